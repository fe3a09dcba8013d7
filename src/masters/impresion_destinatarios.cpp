// "RELACIÓN DE DESTINATARIOS" grouped (the recipients of no group last) and
// of one group, and the recipient sheets "RELACIÓN DE PROVEEDORES,
// ALMACENISTAS, ETC.".

#include "masters/impresion_maestros.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"
#include "printing/claves_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "ventanas/registros_por_grupo.h"

#include <span>

namespace {

void CabeceraRelacion(Impresora& p)
{
    EscalaListado(p);
    p.FontSize = 10;
    p.FontItalic = false;
    p.FontUnderline = true;
    p.CurrentY = 20;
    p.Imprime(48, QStringLiteral("RELACIÓN DE DESTINATARIOS"));
    p.LineaVacia();
    p.Imprime(14, QStringLiteral("Nº"), false);
    p.Imprime(36, QStringLiteral("Nombre"), false);
    p.Imprime(60, QString::fromUtf8("Identificación"), false);
    p.Imprime(94, QStringLiteral("Observaciones"));
}

// One recipient's line: its number, its name up to 30 characters, its
// identification from column 62 and its notes up to 58 characters from
// column 76. Each keeps to its column's room, narrowed as far as it must:
// the identification is never cut, as its first characters would read as
// another registration number, and goes on in pieces under its start when
// even narrowed it does not fit; a name or notes cut are remembered for the
// legend.
void LineaMiembro(Impresora& p, LeyendaCortes& leyenda, int k, const Destinatario& d)
{
    p.Imprime(10, QStringLiteral("Dest. nº") + TextoNumero(k), false);
    const double blanco = p.TextWidth(QStringLiteral(" "));
    p.Tab(32);
    p.TextoHasta(leyenda.Corta(d.NombreDestinatario, 30), p.XColumna(62) - blanco);
    p.Tab(62);
    int lineas = 1;
    if (!d.IdentificacionDestinatario.isEmpty())
        lineas = ImprimeIdentificador(p, d.IdentificacionDestinatario, p.XColumna(76) - blanco);
    p.Imprime(76, leyenda.Corta(d.ObservacionesDestinatario, 58));
    p.CurrentY += double(lineas - 1) * p.TextHeight();
}

// The legend of the names and notes cut in the relation, after its last
// line, in 8 points.
void LeyendaRelacion(Impresora& p, const LeyendaCortes& leyenda)
{
    if (leyenda.Vacia())
        return;
    p.LineaVacia();
    CompruebaSaltoPagina(p);
    p.FontSize = 8;
    ImprimeLeyendaCortes(p, leyenda, 12, [&p] { CompruebaSaltoPagina(p); });
    p.FontSize = 10;
}

// The recipients of `grupo`, numbered within it, with the page check after
// each recipient of the table; each row of the table is a step.
void MiembrosDeGrupo(Modelo& m, Impresora& p, LeyendaCortes& leyenda, const QString& grupo)
{
    int k = 0;
    for (const Destinatario& d : m.Destinatarios) {
        if (d.GrupoDestinatario == grupo)
            LineaMiembro(p, leyenda, ++k, d);
        CompruebaSaltoPagina(p);
        p.Cuenta();
    }
}

// The recipients `filas` of one heading, numbered under it; each is a step.
void LineasDeGrupo(Impresora& p, LeyendaCortes& leyenda, const Tabla<Destinatario>& dest,
                   std::span<const int> filas)
{
    int k = 0;
    for (const int j : filas) {
        LineaMiembro(p, leyenda, ++k, dest[j]);
        CompruebaSaltoPagina(p);
        p.Cuenta();
    }
}

// Each group's recipients found by name once: the lines of each are printed
// as MiembrosDeGrupo prints them, the page checks the table's other rows
// would make before the first one made once. Each group and each recipient
// printed is a step. The recipients of no group, or of a group that is gone,
// follow the groups under "Sin grupo", as the list shows them, so that every
// recipient is on paper; their heading stands where a group's name does.
void DestinatariosAgrupados(Modelo& m, Impresora& p)
{
    CabeceraRelacion(p);
    p.FontUnderline = false;
    p.CurrentY += 2;
    LeyendaCortes leyenda;
    const auto& grupos = m.Grupos;
    const auto& dest = m.Destinatarios;
    const RegistrosPorGrupo porGrupo(
        grupos.Num(), [&](int k) -> const QString& { return grupos[k].NombreGrupo; }, dest.Num(),
        [&](int j) -> const QString& { return dest[j].GrupoDestinatario; });
    for (int i = 1; i <= grupos.Num(); ++i) {
        p.Cuenta();
        const std::span<const int> filas = porGrupo.De(i);
        if (filas.empty())
            continue;
        ImprimeEncabezadoGrupo(p, QStringLiteral("GRUPO Nº"), i, grupos[i].NombreGrupo, 9, 30);
        if (filas.front() > 1)
            CompruebaSaltoPagina(p);
        LineasDeGrupo(p, leyenda, dest, filas);
    }
    const std::span<const int> sinGrupo = porGrupo.SinGrupo();
    if (sinGrupo.empty()) {
        LeyendaRelacion(p, leyenda);
        return;
    }
    // Spaced as a group numbered after the last one.
    p.FontBold = true;
    if (grupos.Num() > 0)
        p.LineaVacia();
    p.Imprime(30, QStringLiteral("Sin grupo"));
    p.FontBold = false;
    CompruebaSaltoPagina(p);
    LineasDeGrupo(p, leyenda, dest, sinGrupo);
    LeyendaRelacion(p, leyenda);
}

void DestinatariosDeGrupo(Modelo& m, Impresora& p, const QString& grupo)
{
    CabeceraRelacion(p);
    p.CurrentY += 2;
    ImprimeEncabezadoGrupo(p, QStringLiteral("Grupo de:"), grupo, 10, 30);
    p.FontUnderline = false;
    LeyendaCortes leyenda;
    MiembrosDeGrupo(m, p, leyenda, grupo);
    LeyendaRelacion(p, leyenda);
}

// One recipient's sheet; `conCarnet` false leaves out the card type.
void FichaDestinatario(Modelo& m, Impresora& p, int fila, bool conCarnet)
{
    const Destinatario& d = m.Destinatarios[fila];
    BloqueRegistro b(m, p, 0.25);
    p.FontSize = 12;
    p.FontUnderline = true;
    p.Imprime(10, QStringLiteral("Destinatario nº: ") + TextoNumero(fila));
    p.FontUnderline = false;
    p.FontSize = 10;
    auto campo = [&b](const QString& valor, const char* etiqueta, int medida, bool fin) {
        b.Campo(!valor.isEmpty(), QString::fromUtf8(etiqueta), valor, fin, QString(medida, QLatin1Char(' ')));
    };
    b.Linea(15, 8);
    campo(d.NombreDestinatario, "Nombre: ", 8, false);
    campo(d.CifDestinatario, "CIF::  ", 0, true);

    b.Hueco(!d.AdministradorDestinatario.isEmpty() || !d.IdentificacionDestinatario.isEmpty());
    b.Linea(15, 8);
    campo(d.AdministradorDestinatario, "Administrador:  ", 15, false);
    campo(d.IdentificacionDestinatario, "Registro/identificación:  ", 26, !conCarnet);
    if (conCarnet)
        campo(d.TipoCarnetDestinatario, "Tipo carnet:  ", 0, true);

    b.Hueco(!d.DireccionDestinatario.isEmpty() || !d.CodigoPostalDestinatario.isEmpty() ||
            !d.PoblacionDestinatario.isEmpty() || !d.ProvinciaDestinatario.isEmpty());
    b.Linea(15, 8);
    campo(d.DireccionDestinatario, "Dirección:  ", 11, false);
    campo(d.CodigoPostalDestinatario, "C.P.:  ", 6, false);
    campo(d.PoblacionDestinatario, "Población: ", 11, false);
    campo(d.ProvinciaDestinatario, "Provincia: ", 0, true);

    b.Hueco(!d.Tlf1Destinatario.isEmpty() || !d.Tlf2Destinatario.isEmpty() || !d.CorreoDestinatario.isEmpty() ||
            !d.WebDestinatario.isEmpty());
    b.Linea(15, 8);
    campo(d.Tlf1Destinatario, "Tlf 1: ", 7, false);
    campo(d.Tlf2Destinatario, "Tlf 2: ", 7, false);
    campo(d.CorreoDestinatario, "E-mail: ", 8, false);
    campo(d.WebDestinatario, "Web: ", 0, true);

    b.Hueco(!d.GrupoDestinatario.isEmpty());
    b.Linea(15, 8);
    campo(d.GrupoDestinatario, "Categoría:  ", 0, true);

    const QString& notas = d.ObservacionesDestinatario;
    if (!notas.isEmpty()) {
        p.CurrentY += 1;
        if (notas.size() < 75) {
            ImprimeEtiquetaValor(p, 15, QStringLiteral("Observaciones:  "), notas, 0.25, true);
        } else {
            ImprimeEtiquetaValor(p, 15, QStringLiteral("Observaciones:  "), QString(), 0.25, true);
            m.TextoImpresion = notas;
            LimpiaTexto(m.TextoImpresion);
            ImprimeObservacionesSubcategoria(m, p);
        }
    }
    p.LineaVacia();
}

// Each row of the table is a step.
void FichasDestinatarios(Modelo& m, Impresora& p, const QString& grupo, int posicionGrupo)
{
    EscalaListado(p);
    p.FontSize = 12;
    p.FontUnderline = true;
    p.CurrentY = 20;
    p.Imprime(10, QStringLiteral("RELACIÓN DE PROVEEDORES, ALMACENISTAS, ETC."));
    p.LineaVacia();
    const int n = m.Destinatarios.Num();
    const int seleccion = m.EdicionDestinatario.Seleccion;
    const bool todos = m.ImprimirTodos == -1;
    // Read once: a recipient picked twice has its sheet printed twice.
    const ElegidosImpresion elegidos(todos ? QStringList() : m.ElegidoImpresion);
    for (int k = 1; k <= n; ++k) {
        const Destinatario& d = m.Destinatarios[k];
        const bool tomado = seleccion >= 1 && seleccion <= n
                                ? k == seleccion
                                : posicionGrupo <= 0 || d.GrupoDestinatario == grupo;
        if (tomado) {
            if (todos)
                FichaDestinatario(m, p, k, false);
            else
                for (int vez = elegidos.Veces(d.NombreDestinatario); vez > 0; --vez)
                    FichaDestinatario(m, p, k, true);
        }
        CompruebaSaltoPagina(p);
        p.Cuenta();
    }
}

// A cancelled relation keeps the selection; the sheets of every recipient,
// printed, leave none selected.
void RelacionDestinatarios(QWidget* padre, Modelo& m, int modo, const QString& grupo, int posicionGrupo)
{
    Impresora p;
    const qint64 pasos = m.Destinatarios.Num() + (modo == 1 ? m.Grupos.Num() : 0);
    if (!PreparaPaginas(padre, m, p, QStringLiteral("Preparando la lista..."), pasos, [&] {
            if (modo == 1)
                DestinatariosAgrupados(m, p);
            else if (modo == 3)
                DestinatariosDeGrupo(m, p, grupo);
            else
                FichasDestinatarios(m, p, grupo, posicionGrupo);
        }))
        return;
    if (modo == 2 && m.ImprimirTodos == -1)
        m.EdicionDestinatario.Seleccion = 0;
    TerminaDocumento(padre, m, p);
}

} // namespace

void ImprimeDestinatarios(QWidget* padre, Modelo& m, int modo, const QString& grupo, int posicionGrupo)
{
    EstadoEdicion& ed = m.EdicionDestinatario;
    if (modo == 2)
        ed.Imprimiendo = -1;
    // The kind flag goes back to 0 however the printout ends.
    if (PideImpresion(padre, m))
        RelacionDestinatarios(padre, m, modo, grupo, posicionGrupo);
    ed.Imprimiendo = 0;
}
