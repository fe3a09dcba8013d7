#include "book/resumen_libro.h"

#include "base/textos.h"
#include "core/importes.h"
#include "book/listado_libro.h"
#include "core/modelo.h"

#include <QHash>

#include <cmath>

namespace {

template <class T, class Campo>
QStringList NombresDeTabla(const Tabla<T>& t, Campo campo)
{
    QStringList l;
    l.reserve(t.Num());
    for (const T& fila : t)
        l << QString(fila.*campo);
    return l;
}

} // namespace

QStringList NombresResumen(const Modelo& m, ClaseResumen clase)
{
    switch (clase) {
    case ClaseResumen::Categorias:
        return NombresDeTabla(m.Categorias, &Categoria::NombreCategoria);
    case ClaseResumen::Subcategorias:
        return NombresDeTabla(m.Subcategorias, &Subcategoria::NombreSubcategoria);
    case ClaseResumen::Fincas:
        return NombresDeTabla(m.Fincas, &Finca::NombreFinca);
    case ClaseResumen::Parcelas:
        return NombresDeTabla(m.Parcelas, &Parcela::NombreParcela);
    case ClaseResumen::Cultivos:
        return NombresDeTabla(m.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña);
    case ClaseResumen::Destinatarios:
        return NombresDeTabla(m.Destinatarios, &Destinatario::NombreDestinatario);
    }
    return {};
}

QString CampoResumen(const Apunte& a, ClaseResumen clase)
{
    switch (clase) {
    case ClaseResumen::Categorias:
        return a.CategoriaApunte;
    case ClaseResumen::Subcategorias:
        return a.SubcategoriaApunte;
    case ClaseResumen::Fincas:
    case ClaseResumen::Parcelas:
        return a.FincaApunte;
    case ClaseResumen::Cultivos:
        return a.CultivoApunte;
    case ClaseResumen::Destinatarios:
        return a.DestinatarioApunte;
    }
    return {};
}

ResumenLibro ResumeLibro(const Modelo& m, ClaseResumen clase, int campaña)
{
    ResumenLibro r;
    r.clase = clase;
    const QStringList nombres = NombresResumen(m, clase);
    // Each name once, at its first row.
    QHash<QString, int> grupo;
    std::vector<FilaResumen> grupos;
    for (const QString& n : nombres)
        if (!grupo.contains(n)) {
            grupo.insert(n, int(grupos.size()));
            grupos.push_back(FilaResumen{n});
        }
    struct Sumas {
        Centimos ingresos = 0;
        Centimos gastos = 0;
    };
    std::vector<Sumas> sumas(grupos.size());
    for (const Apunte& a : m.Apuntes) {
        if (campaña >= 1 && a.CampañaApunte != campaña)
            continue;
        // A transfer moves money between accounts, neither spent nor
        // earned: a leg adds to no group, even one named as its fields are
        // (a subcategory "Transferencia", a master row with no name).
        if (EsPierna(a))
            continue;
        const auto g = grupo.constFind(CampoResumen(a, clase));
        if (g == grupo.constEnd())
            continue;
        FilaResumen& f = grupos[size_t(*g)];
        // An entry whose amount is not a number adds nothing anywhere.
        if (!std::isfinite(a.PrecioApunte * a.CantidadApunte) || !std::isfinite(a.IvaApunte))
            continue;
        const Cifras c = CifrasDeApunte(a);
        const bool gasto = a.GastoApunte == -1;
        f.cantidad += a.CantidadApunte;
        f.importe += gasto ? -c.base : c.base;
        f.iva += gasto ? -c.impuesto : c.impuesto;
        (gasto ? sumas[size_t(*g)].gastos : sumas[size_t(*g)].ingresos) += c.total;
    }
    for (size_t k = 0; k < grupos.size(); ++k)
        if (grupos[k].cantidad > 0) {
            r.ingresos += sumas[k].ingresos;
            r.gastos += sumas[k].gastos;
            r.filas.push_back(std::move(grupos[k]));
        }
    return r;
}

QString TituloResumen(ClaseResumen clase)
{
    switch (clase) {
    case ClaseResumen::Categorias:
        return QStringLiteral("                   Categoría");
    case ClaseResumen::Subcategorias:
        return {};
    case ClaseResumen::Fincas:
    case ClaseResumen::Parcelas:
        return QStringLiteral("                   Parcela");
    case ClaseResumen::Cultivos:
        return QStringLiteral("                   Cultivo");
    case ClaseResumen::Destinatarios:
        return QStringLiteral("                   Destinatario");
    }
    return {};
}

QString TextoCeldaResumen(const ResumenLibro& r, int fila, int columna)
{
    if (fila < 1 || fila > int(r.filas.size()))
        return {};
    const FilaResumen& f = r.filas[size_t(fila - 1)];
    switch (columna) {
    case 0:
        return QString::number(fila);
    case 2:
        return QLatin1Char(' ') + f.nombre;
    case 3:
        return TextoImporte(f.cantidad);
    case 4:
        return TextoImporte(f.Precio());
    case 5:
        return TextoImporte(f.ImporteMostrado());
    case 6:
        return TextoImporte(f.IvaMostrado());
    case 7:
        return TextoImporte(f.Total());
    }
    return {};
}

Rejilla::ColoresCelda ColoresCeldaResumen(const ResumenLibro& r, int fila, int columna)
{
    Rejilla::ColoresCelda c;
    if (fila >= 1 && fila <= int(r.filas.size()) && columna == 7)
        c.texto = r.filas[size_t(fila - 1)].Total() < 0 ? RojoListado() : VerdeListado();
    return c;
}
