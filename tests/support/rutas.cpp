#include "support/rutas.h"

QString RutaFixture(const QString& relativa)
{
    return QStringLiteral(LABRANTIS_FIXTURES "/") + relativa;
}

QString RutaDatos(const QString& relativa)
{
    return QStringLiteral(LABRANTIS_DATOS "/") + relativa;
}
