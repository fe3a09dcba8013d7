#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

QByteArray Hex(const char* texto)
{
    QByteArray limpio;
    for (const char* p = texto; *p; ++p)
        if (!QChar::isSpace(uchar(*p)))
            limpio.append(*p);
    return QByteArray::fromHex(limpio);
}

std::string HexDe(const QByteArray& datos)
{
    return datos.toHex(' ').toUpper().toStdString();
}

QByteArray LeeBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EscribeBytes(const QString& ruta, const QByteArray& datos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(datos);
}

Entorno::Entorno() : m(std::make_unique<Modelo>())
{
    m->RutaPrograma = carpeta.path() + QLatin1Char('/');
    m->RutaExplotacion = m->RutaPrograma;
    m->AvisoErrorGrabacion = [this](const QString& e) { errores << e; };
}

GuionTest::GuionTest() : Dialogo::Guion([](const QString& e) { ADD_FAILURE() << e.toStdString(); }) {}

GuionTest::~GuionTest()
{
    EXPECT_TRUE(Completo()) << "Diálogos esperados que no llegaron: "
                            << Pendientes().join(QStringLiteral("; ")).toStdString();
}
