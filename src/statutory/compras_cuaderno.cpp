#include "statutory/compras_cuaderno.h"

#include "core/modelo.h"

PrimerasComprasCuaderno::PrimerasComprasCuaderno(const Modelo& m) : m_(m)
{
    primera_.reserve(m.Apuntes.Num());
    for (int i = 1; i <= m.Apuntes.Num(); ++i) {
        const QString articulo = m.Apuntes[i].SubcategoriaApunte;
        if (!primera_.contains(articulo))
            primera_.insert(articulo, i);
    }
}

const Apunte* PrimerasComprasCuaderno::Busca(const QString& articulo) const
{
    if (articulo.isEmpty())
        return nullptr;
    const auto k = primera_.constFind(articulo);
    return k == primera_.cend() ? nullptr : &m_.Apuntes[*k];
}

QString PrimerasComprasCuaderno::Lote(const QString& articulo) const
{
    const Apunte* a = Busca(articulo);
    return a ? QString(a->LoteApunte) : QString();
}

QString PrimerasComprasCuaderno::Albaran(const QString& articulo) const
{
    const Apunte* a = Busca(articulo);
    return a ? QString(a->AlbaranApunte) : QString();
}
