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

double FinitoResumen(double valor)
{
    return std::isfinite(valor) ? valor : 0.0;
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
    for (const Apunte& a : m.Apuntes) {
        if (campaña >= 1 && a.CampañaApunte != campaña)
            continue;
        const auto g = grupo.constFind(CampoResumen(a, clase));
        if (g == grupo.constEnd())
            continue;
        FilaResumen& f = grupos[size_t(*g)];
        // An entry whose amount is not a number adds nothing anywhere.
        const float importe = a.PrecioApunte * a.CantidadApunte;
        if (!std::isfinite(importe) || !std::isfinite(a.IvaApunte))
            continue;
        const double signo = a.GastoApunte == -1 ? -1 : 1;
        f.cantidad += a.CantidadApunte;
        f.importe += signo * importe;
        f.iva += signo * FinitoResumen(double(importe) * a.IvaApunte / 100);
        if (a.GastoApunte == -1)
            r.gastos += FinitoResumen(a.TotalApunte);
        else if (a.GastoApunte == 0)
            r.ingresos += FinitoResumen(a.TotalApunte);
    }
    for (FilaResumen& f : grupos)
        if (f.cantidad > 0)
            r.filas.push_back(std::move(f));
    return r;
}

double FilaResumen::ImporteMostrado() const
{
    return RedondeaCentimos(importe);
}

double FilaResumen::IvaMostrado() const
{
    return RedondeaCentimos(iva);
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
