#pragma once
// A small report bench: a fresh model, a text box and the context a report
// writes through, with the plain text read back line by line.

#include "core/modelo.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

struct BancoInforme {
    std::unique_ptr<Modelo> modelo = std::make_unique<Modelo>();
    Modelo& m = *modelo;
    TextoRico texto;
    ContextoInforme c{m, texto, 0, 0, {}};
    int botonesMostrados = 0;

    BancoInforme()
    {
        m.SignoMoneda = QStringLiteral("€");
        c.MuestraBotonDirecciones = [this] { ++botonesMostrados; };
    }

    // The report of `seccion` from an empty text, as the window writes it.
    QStringList Informe(int seccion, qint16 direcciones = 0)
    {
        texto.Limpia();
        m.Seccion = seccion;
        c.IncluirDirecciones = direcciones;
        EscribeInformeSeccion(c);
        return Lineas();
    }

    QStringList Lineas() const { return texto.TextoPlano().split(QLatin1Char('\n')); }
};

// A field line as the reports write it: five blanks, the label, blanks up to
// the width, the value.
inline QString Campo(const QString& etiqueta, int ancho, const QString& valor)
{
    QString l = QStringLiteral("     ") + etiqueta;
    while (l.size() < ancho)
        l += QLatin1Char(' ');
    return l + valor;
}

inline QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// Line by line, so that a failure names the first line that differs.
inline void ComparaLineas(const QStringList& real, const QStringList& esperado)
{
    for (qsizetype i = 0; i < qMin(real.size(), esperado.size()); ++i)
        EXPECT_EQ(real[i].toStdString(), esperado[i].toStdString()) << "línea " << i;
    EXPECT_EQ(real.size(), esperado.size()) << real.join(QLatin1Char('\n')).toStdString();
}
