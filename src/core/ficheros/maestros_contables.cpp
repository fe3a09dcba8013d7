#include "core/ficheros/maestros_contables.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsCategorias(A& a, Modelo& m)
{
    a.Cuenta(m.Categorias);
    a.Columna(m.Categorias, &Categoria::NombreCategoria);
}

template <class A>
void ItemsSubcategorias(A& a, Modelo& m)
{
    a.Cuenta(m.Subcategorias);
    a.Columnas(m.Subcategorias,
               &Subcategoria::TipoSubcategoria,
               &Subcategoria::UnidadSubcategoria,
               &Subcategoria::NombreSubcategoria,
               &Subcategoria::CategoriaSubcategoria,
               &Subcategoria::ObservacionesSubcategoria);
}

template <class A>
void ItemsCuentas(A& a, Modelo& m)
{
    a.Cuenta(m.Cuentas);
    a.Columnas(m.Cuentas,
               &Cuenta::SaldoInicialCuenta,
               &Cuenta::SaldoCuenta,
               &Cuenta::OcultaCuenta,
               &Cuenta::NombreCuenta,
               &Cuenta::ComentarioCuenta);
}

} // namespace

LABRANTIS_FICHERO(Categorias, RutaFicheroPrograma(m, QStringLiteral("Categorias .Ges")), ItemsCategorias)
LABRANTIS_FICHERO(Subcategorias, RutaFicheroPrograma(m, QStringLiteral("Subcategorias .Ges")),
                  ItemsSubcategorias)
LABRANTIS_FICHERO(Cuentas, RutaFicheroPrograma(m, QStringLiteral("Cuentas .Ges")), ItemsCuentas)
