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
    a.Columna(m.Subcategorias, &Subcategoria::TipoSubcategoria);
    a.Columna(m.Subcategorias, &Subcategoria::UnidadSubcategoria);
    a.Columna(m.Subcategorias, &Subcategoria::NombreSubcategoria);
    a.Columna(m.Subcategorias, &Subcategoria::CategoriaSubcategoria);
    a.Columna(m.Subcategorias, &Subcategoria::ObservacionesSubcategoria);
}

template <class A>
void ItemsCuentas(A& a, Modelo& m)
{
    a.Cuenta(m.Cuentas);
    a.Columna(m.Cuentas, &Cuenta::SaldoInicialCuenta);
    a.Columna(m.Cuentas, &Cuenta::SaldoCuenta);
    a.Columna(m.Cuentas, &Cuenta::OcultaCuenta);
    a.Columna(m.Cuentas, &Cuenta::NombreCuenta);
    a.Columna(m.Cuentas, &Cuenta::ComentarioCuenta);
}

} // namespace

LABRANTIS_FICHERO(Categorias, RutaFicheroPrograma(m, QStringLiteral("Categorias .Ges")), ItemsCategorias)
LABRANTIS_FICHERO(Subcategorias, RutaFicheroPrograma(m, QStringLiteral("Subcategorias .Ges")),
                  ItemsSubcategorias)
LABRANTIS_FICHERO(Cuentas, RutaFicheroPrograma(m, QStringLiteral("Cuentas .Ges")), ItemsCuentas)
