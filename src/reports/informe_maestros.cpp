// The text reports of the master data: categories, subcategories and
// recipients, the last two in the layout the window "Maestros" shows
// (grouped, flat, or the category or group its filter names). Several are
// compact lists: a record starts on the current line.

#include "base/textos.h"
#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"
#include "ventanas/registros_por_grupo.h"

#include <span>

namespace {

const QString kTituloSubcategorias = QStringLiteral("SUBCATEGORÍAS DE GASTOS E INGRESOS");
const QString kTituloDestinatarios = QStringLiteral("DESTINATARIOS DE LA EXPLOTACIÓN");

QString BlancosMaestros(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

// A label in label style, then its value in value style, on the current line.
void EtiquetaValor(ContextoInforme& c, const QString& etiqueta, const QString& valor)
{
    EstiloEtiqueta(c);
    c.texto.Anade(etiqueta);
    EstiloValor(c);
    c.texto.Anade(valor);
}

QString NombreYUnidad(const Subcategoria& s)
{
    if (s.UnidadSubcategoria.isEmpty())
        return s.NombreSubcategoria;
    return s.NombreSubcategoria + QStringLiteral(" (") + s.UnidadSubcategoria + QLatin1Char(')');
}

// A subcategory under its category heading.
void RegistroSubcategoria(ContextoInforme& c, const Subcategoria& s)
{
    if (!s.NombreSubcategoria.isEmpty())
        EtiquetaValor(c, BlancosMaestros(8) + QStringLiteral("Subcategoría: "), NombreYUnidad(s));
    if (!s.ObservacionesSubcategoria.isEmpty()) {
        c.texto.SaltoLinea();
        EtiquetaValor(c, BlancosMaestros(8) + QStringLiteral("Observaciones: "), s.ObservacionesSubcategoria);
    }
    c.texto.SaltoLinea();
}

// A recipient under its group heading: each line only when it has a value.
void RegistroMiembro(ContextoInforme& c, const Destinatario& d)
{
    const QString sangria = BlancosMaestros(8);
    const struct {
        QString etiqueta;
        const QString& valor;
    } lineas[] = {{sangria + QStringLiteral("Nombre de destinatario: "), d.NombreDestinatario},
                  {sangria + QStringLiteral("Nº de registro / identificación: "), d.IdentificacionDestinatario},
                  {sangria + QStringLiteral("Tipo de carnet: ") + BlancosMaestros(6), d.TipoCarnetDestinatario},
                  {sangria + QStringLiteral("Observaciones: "), d.ObservacionesDestinatario}};
    for (const auto& l : lineas)
        if (!l.valor.isEmpty())
            EscribeCampo(c, l.etiqueta, 0, l.valor);
    c.texto.SaltoLinea();
}

// The one row a grouped report is narrowed to (the row selected, as
// FilasInforme takes it), or 0 for every row. Every group of the table still
// heads the report when any row belongs to it.
int SeleccionMaestros(int seleccion, int numFilas)
{
    return seleccion >= 1 && seleccion <= numFilas ? seleccion : 0;
}

// "    Categoría nº" with the number, four blanks and the name.
void CabeceraGrupo(ContextoInforme& c, int numero, const QString& nombre)
{
    c.texto.Anade(QStringLiteral("    Categoría nº") + TextoNumero(numero) + BlancosMaestros(4) + nombre);
}

} // namespace

void EscribeInformeCategorias(ContextoInforme& c)
{
    EscribeTitulo(c, 16, QStringLiteral("CATEGORÍAS DE GASTOS E INGRESOS"), 31);
    c.texto.SaltoLinea();
    const QString etiqueta = SangriaEtiqueta() + QStringLiteral("Nombre de categoría: ");
    const std::vector<int> filas = FilasInforme(c.m.EdicionCategoria.Seleccion, c.m.Categorias.Num());
    PasosInforme(c, qint64(filas.size()));
    for (int k : filas) {
        const QString& nombre = c.m.Categorias[k].NombreCategoria;
        if (!nombre.isEmpty())
            EtiquetaValor(c, etiqueta + BlancosMaestros(27 - int(etiqueta.size())), nombre);
        c.texto.SaltoLinea();
        if (!SigueInforme(c))
            break;
    }
    c.texto.SaltoLinea();
}

// Name and category share a line: the category label starts at the column
// of the longest name. A subcategory without a name pads from the last one
// that had a name (the table's last row before any).
void EscribeInformeSubcategorias(ContextoInforme& c)
{
    const auto& subs = c.m.Subcategorias;
    const QString etiquetaNombre = SangriaEtiqueta() + QStringLiteral("Nombre de subcategoría: ");
    EscribeTitulo(c, 20, kTituloSubcategorias, 34);
    int columna = 0;
    int largo = 0;
    for (const Subcategoria& s : subs) {
        largo = int((etiquetaNombre + s.NombreSubcategoria).size());
        columna = qMax(columna, largo);
    }
    c.texto.SaltoLinea();
    const std::vector<int> filas = FilasInforme(c.m.EdicionSubcategoria.Seleccion, subs.Num());
    PasosInforme(c, qint64(filas.size()));
    for (int k : filas) {
        const Subcategoria& s = subs[k];
        if (!s.NombreSubcategoria.isEmpty()) {
            const QString valor = NombreYUnidad(s);
            EtiquetaValor(c, etiquetaNombre, valor);
            largo = int((etiquetaNombre + valor).size());
        }
        if (!s.CategoriaSubcategoria.isEmpty()) {
            c.texto.Anade(BlancosMaestros(columna - largo));
            EtiquetaValor(c, SangriaEtiqueta() + QStringLiteral("Categoría a que pertenece: "),
                          s.CategoriaSubcategoria);
        }
        if (!s.ObservacionesSubcategoria.isEmpty()) {
            c.texto.SaltoLinea();
            EtiquetaValor(c, SangriaEtiqueta() + QStringLiteral("Observaciones: "), s.ObservacionesSubcategoria);
        }
        c.texto.SaltoLinea();
        if (!SigueInforme(c))
            break;
    }
    c.texto.SaltoLinea();
}

void EscribeInformeSubcategoriasPorCategoria(ContextoInforme& c)
{
    const auto& subs = c.m.Subcategorias;
    EscribeTitulo(c, 20, kTituloSubcategorias, 34);
    c.texto.SaltoLinea();
    const int seleccion = SeleccionMaestros(c.m.EdicionSubcategoria.Seleccion, subs.Num());
    const auto& categorias = c.m.Categorias;
    const RegistrosPorGrupo porCategoria(
        categorias.Num(), [&](int k) -> const QString& { return categorias[k].NombreCategoria; }, subs.Num(),
        [&](int j) -> const QString& { return subs[j].CategoriaSubcategoria; });
    PasosInforme(c, categorias.Num());
    for (int k = 1; k <= categorias.Num() && SigueInforme(c); ++k) {
        const std::span<const int> filas = porCategoria.De(k);
        if (filas.empty())
            continue;
        c.texto.SaltoLinea();
        CabeceraGrupo(c, k, categorias[k].NombreCategoria);
        c.texto.SaltoLinea();
        for (const int j : filas)
            if (seleccion == 0 || j == seleccion)
                RegistroSubcategoria(c, subs[j]);
    }
    c.texto.SaltoLinea();
}

void EscribeInformeSubcategoriasDeCategoria(ContextoInforme& c)
{
    EscribeTitulo(c, 20, kTituloSubcategorias, 34);
    c.texto.SaltoLinea();
    const QString& categoria = c.FiltroMaestros;
    c.texto.Anade(BlancosMaestros(4) + categoria);
    c.texto.SaltoLinea();
    PasosInforme(c, c.m.Subcategorias.Num());
    for (const Subcategoria& s : c.m.Subcategorias) {
        if (s.CategoriaSubcategoria == categoria)
            RegistroSubcategoria(c, s);
        if (!SigueInforme(c))
            break;
    }
    c.texto.SaltoLinea();
}

void EscribeInformeDestinatarios(ContextoInforme& c)
{
    using D = Destinatario;
    static const std::vector<CampoInforme<D>> kCampos = {
        NumeroDeFila<D>(QStringLiteral("Número de destinatario: "), 28),
        Texto(QStringLiteral("Nombre de destinatario: "), 27, &D::NombreDestinatario),
        Texto(QStringLiteral("Cif / Nif destinatario: "), 27, &D::CifDestinatario),
        Texto(QStringLiteral("Responsable / administrador: "), 27, &D::AdministradorDestinatario),
        Texto(QStringLiteral("Nº de registro / identificación: "), 27, &D::IdentificacionDestinatario),
        Texto(QStringLiteral("Tipo de carnet: "), 27, &D::TipoCarnetDestinatario),
        Texto(QStringLiteral("Dirección: "), 27, &D::DireccionDestinatario),
        Texto(QStringLiteral("Código postal: "), 27, &D::CodigoPostalDestinatario),
        Texto(QStringLiteral("Población: "), 27, &D::PoblacionDestinatario),
        Texto(QStringLiteral("Provincia: "), 27, &D::ProvinciaDestinatario),
        Texto(QStringLiteral("Correo electrónico: "), 27, &D::CorreoDestinatario),
        Texto(QStringLiteral("Página web: "), 27, &D::WebDestinatario),
        Texto(QStringLiteral("Teléfono 1: "), 27, &D::Tlf1Destinatario),
        Texto(QStringLiteral("Teléfono 2: "), 27, &D::Tlf2Destinatario),
        Texto(QStringLiteral("Grupo de destinatario al que pertenece: "), 27, &D::GrupoDestinatario),
        Texto(QStringLiteral("Observaciones: "), 27, &D::ObservacionesDestinatario),
    };
    EscribeInformeTabla(c, {16, kTituloDestinatarios, 31}, c.m.Destinatarios, c.m.EdicionDestinatario.Seleccion,
                        kCampos);
}

void EscribeInformeDestinatariosPorGrupo(ContextoInforme& c)
{
    const auto& dest = c.m.Destinatarios;
    EscribeTitulo(c, 22, kTituloDestinatarios, 32);
    c.texto.SaltoLinea();
    const int seleccion = SeleccionMaestros(c.m.EdicionDestinatario.Seleccion, dest.Num());
    const auto& grupos = c.m.Grupos;
    const RegistrosPorGrupo porGrupo(
        grupos.Num(), [&](int k) -> const QString& { return grupos[k].NombreGrupo; }, dest.Num(),
        [&](int j) -> const QString& { return dest[j].GrupoDestinatario; });
    // After the groups, the recipients of no group, or of a group that is
    // gone, under "Sin grupo", as the list shows them: every recipient is in
    // the report.
    const int n = grupos.Num();
    const int encabezados = n + (porGrupo.SinGrupo().empty() ? 0 : 1);
    PasosInforme(c, encabezados);
    for (int g = 1; g <= encabezados && SigueInforme(c); ++g) {
        const std::span<const int> filas = g <= n ? porGrupo.De(g) : porGrupo.SinGrupo();
        if (filas.empty())
            continue;
        c.texto.SaltoLinea();
        if (g <= n)
            CabeceraGrupo(c, g, grupos[g].NombreGrupo);
        else
            c.texto.Anade(BlancosMaestros(4) + QStringLiteral("Sin grupo"));
        for (const int k : filas)
            if (seleccion == 0 || k == seleccion)
                RegistroMiembro(c, dest[k]);
    }
    c.texto.SaltoLinea();
}

void EscribeInformeDestinatariosDeGrupo(ContextoInforme& c)
{
    EscribeTitulo(c, 22, kTituloDestinatarios, 32);
    c.texto.SaltoLinea();
    const QString& grupo = c.FiltroMaestros;
    c.texto.Anade(BlancosMaestros(4) + grupo);
    c.texto.SaltoLinea();
    PasosInforme(c, c.m.Destinatarios.Num());
    for (const Destinatario& d : c.m.Destinatarios) {
        if (d.GrupoDestinatario == grupo)
            RegistroMiembro(c, d);
        if (!SigueInforme(c))
            break;
    }
    c.texto.SaltoLinea();
}
