#pragma once
// Outputs written out line by line, to hold a printout or a text report to
// the one a fixture keeps: a change meant to make a report faster must leave
// every text, position and font of it as it was.
//
// LABRANTIS_ESCRIBE_SALIDAS=1 in the environment writes the fixtures instead
// of comparing with them (once, from the code whose output is the reference).

#include "platform/impresora.h"
#include "support/rutas.h"

#include <QColor>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Every drawing operation of every page: kind, position, font and text.
inline QString VolcadoDocumento(const DocumentoImpreso& doc)
{
    const auto mm = [](double v) { return QString::number(v, 'f', 3); };
    QString s;
    for (size_t i = 0; i < doc.paginas.size(); ++i) {
        s += QStringLiteral("== página %1\n").arg(i + 1);
        for (const OperacionImpresa& o : doc.paginas[i].operaciones) {
            const FuenteImpresa& f = o.fuente;
            s += QString::number(int(o.tipo)) + QLatin1Char(' ') + mm(o.x) + QLatin1Char(' ') + mm(o.y);
            const auto marca = [](bool si, const char* letra) { return si ? QString::fromLatin1(letra) : QString(); };
            if (o.tipo != OperacionImpresa::Tipo::Texto)
                s += QLatin1Char(' ') + mm(o.x2) + QLatin1Char(' ') + mm(o.y2) + marca(o.relleno, " R");
            else
                s += QStringLiteral(" [%1 %2%3%4%5 %6]")
                         .arg(f.Familia, mm(f.Puntos), marca(f.Negrita, "N"), marca(f.Cursiva, "C"),
                              marca(f.Subrayada, "S"), mm(f.Ancho));
            if (o.color != QColor(Qt::black))
                s += QLatin1Char(' ') + o.color.name();
            if (o.tipo == OperacionImpresa::Tipo::Imagen)
                s += QStringLiteral(" %1x%2").arg(o.imagen.width()).arg(o.imagen.height());
            s += QStringLiteral(" |") + o.texto + QStringLiteral("|\n");
        }
    }
    return s;
}

// `volcado` against the fixture salidas/`nombre`.txt, byte for byte; on a
// difference the first line that differs is named.
inline void ComparaConSalida(const QString& volcado, const QString& nombre)
{
    const QString ruta = RutaFixture(QStringLiteral("salidas/") + nombre + QStringLiteral(".txt"));
    const QByteArray real = volcado.toUtf8();
    if (qEnvironmentVariableIntValue("LABRANTIS_ESCRIBE_SALIDAS") == 1) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
        f.write(real);
        return;
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QByteArray esperado = f.readAll();
    if (real == esperado)
        return;
    const QList<QByteArray> a = real.split('\n');
    const QList<QByteArray> b = esperado.split('\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    ADD_FAILURE() << nombre.toStdString() << ": la línea " << i + 1 << " cambió\n  antes:   "
                  << (i < b.size() ? b[i].toStdString() : std::string("(nada)")) << "\n  ahora:   "
                  << (i < a.size() ? a[i].toStdString() : std::string("(nada)"))
                  << "\n(un cambio querido de la salida o del juego generado: LABRANTIS_ESCRIBE_SALIDAS=1 "
                     "reescribe las salidas; revise su diff)";
}
