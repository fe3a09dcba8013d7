#include "core/arbol_productos.h"

#include "core/modelo.h"

int PlagasDeCultivo(const Modelo& m, int cultivo)
{
    if (cultivo < 1 || cultivo > m.NumCultivos())
        return 0;
    return qBound(0, int(m.Cultivos[cultivo].NumPlagasCultivo), Cultivo::CapacidadPlagas(cultivo));
}

int ProductosDePlaga(const Modelo& m, int cultivo, int plaga)
{
    if (plaga < 1 || plaga > PlagasDeCultivo(m, cultivo))
        return 0;
    return qBound(0, int(m.Cultivos[cultivo].PlagasCultivo[plaga].NumProductosPlagaCultivo),
                  PlagaCultivo::MaxProductos);
}

ProductoRecomendado::ProductoRecomendado(const Modelo& m)
{
    primeros_.reserve(m.NumFitosanitarios());
    for (int i = m.NumFitosanitarios(); i >= 1; --i) {
        const QString& nombre = m.Fitosanitarios[i].NombreComercialFitosanitario;
        if (!nombre.isEmpty())
            primeros_.insert(nombre, i);
    }
}

int ProductoRecomendado::Busca(const QString& entrada) const
{
    int mejor = primeros_.value(entrada);
    for (qsizetype p = entrada.indexOf(QLatin1String(" (")); p > 0; p = entrada.indexOf(QLatin1String(" ("), p + 1)) {
        const int i = primeros_.value(entrada.left(p));
        if (i > 0 && (mejor == 0 || i < mejor))
            mejor = i;
    }
    return mejor;
}
