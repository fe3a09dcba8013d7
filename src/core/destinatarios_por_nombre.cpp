#include "core/destinatarios_por_nombre.h"

DestinatariosPorNombre::DestinatariosPorNombre(const Tabla<Destinatario>& destinatarios)
{
    filas_.reserve(destinatarios.Num());
    for (int k = 1; k <= destinatarios.Num(); ++k)
        if (!destinatarios[k].NombreDestinatario.isEmpty())
            filas_[destinatarios[k].NombreDestinatario].push_back(k);
}

std::span<const int> DestinatariosPorNombre::Filas(const QString& nombre) const
{
    const auto it = filas_.constFind(nombre);
    return it == filas_.cend() ? std::span<const int>() : std::span<const int>(*it);
}
