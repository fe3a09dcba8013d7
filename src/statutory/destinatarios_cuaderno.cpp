#include "statutory/destinatarios_cuaderno.h"

#include "core/modelo.h"

DestinatariosCuaderno::DestinatariosCuaderno(const Modelo& m) : m_(m)
{
    primero_.reserve(m.Destinatarios.Num());
    for (int i = 1; i <= m.Destinatarios.Num(); ++i) {
        const QString nombre = m.Destinatarios[i].NombreDestinatario;
        if (!primero_.contains(nombre))
            primero_.insert(nombre, i);
    }
}

const Destinatario* DestinatariosCuaderno::Busca(const QString& nombre) const
{
    if (nombre.isEmpty())
        return nullptr;
    const auto k = primero_.constFind(nombre);
    return k == primero_.cend() ? nullptr : &m_.Destinatarios[*k];
}

QString DestinatariosCuaderno::Cif(const QString& nombre) const
{
    const Destinatario* d = Busca(nombre);
    return d ? d->CifDestinatario : QString();
}

QString DestinatariosCuaderno::Identificacion(const QString& nombre) const
{
    const Destinatario* d = Busca(nombre);
    return d ? d->IdentificacionDestinatario : QString();
}

QString DestinatariosCuaderno::Direccion(const QString& nombre) const
{
    const Destinatario* d = Busca(nombre);
    if (!d)
        return {};
    QString direccion = d->DireccionDestinatario;
    if (!d->CodigoPostalDestinatario.isEmpty())
        direccion += QStringLiteral(", ") + d->CodigoPostalDestinatario;
    if (!d->PoblacionDestinatario.isEmpty())
        direccion += QLatin1Char(' ') + d->PoblacionDestinatario;
    if (!d->ProvinciaDestinatario.isEmpty())
        direccion += QStringLiteral(" (") + d->ProvinciaDestinatario + QLatin1Char(')');
    return direccion;
}
