#include "compliance/impresion_pi.h"

#include "base/textos.h"
#include "compliance/form_ges_justificacion.h"
#include "compliance/secciones_pi.h"
#include "core/arbol_productos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

#include <QHash>

#include <functional>

namespace {

// How much lower than its value a label prints, in millimetres.
constexpr double kBajaEtiquetaPI = 0.4;
// Notes longer than this go on in a second line.
constexpr qsizetype kLargoNotasPI = 94;

// The frame of every list: the dialog, the title, the records, the
// selection let go, the end of the document. `registros` prints the rows
// given: the selected one of the table of `filasTabla` rows when there is
// one, else all of them (every entry of the tree, for the list without a
// selection), each a step of the progress dialog. A cancelled list prints
// nothing and keeps its selection.
void ImprimeListaPI(QWidget* padre, Modelo& m, const QString& titulo, EstadoEdicion* edicion, int filasTabla,
                    const std::function<void(Impresora&, const FilasImpresas&)>& registros)
{
    if (!PideImpresion(padre, m))
        return;
    const FilasImpresas filas = edicion ? FilasAImprimir(edicion->Seleccion, filasTabla) : FilasImpresas{1, filasTabla};
    Impresora p;
    EscalaListado(p);
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando la lista..."), filas.Hasta - filas.Desde + 1, [&] {
            p.FontUnderline = true;
            p.FontSize = 12;
            p.Imprime(10, QString());
            p.Imprime(10, titulo);
            p.Imprime(10, QString());
            registros(p, filas);
        }))
        return;
    if (edicion)
        edicion->Seleccion = 0;
    TerminaDocumento(padre, m, p);
}

// A record's heading in 12 pt underlined at column 10, when `cuando`; then
// 4 mm down in any case.
void EncabezadoPI(Impresora& p, const QString& texto, bool cuando = true)
{
    p.FontSize = 12;
    p.FontUnderline = true;
    if (cuando)
        p.Imprime(10, texto);
    p.FontUnderline = false;
    p.CurrentY += 4;
}

// The characters of a field, from which the next field's column is
// reckoned.
int LargoCampoPI(const QString& etiqueta, const QString& valor)
{
    return int(etiqueta.size() + valor.size());
}

// How many characters of `texto` the next line at column 12 takes: as many
// as fit before the paper's right edge, ended at the last blank among them
// when the text goes on, and one at least so that the lines move on. Only a
// line's length or two is measured, however long the notes.
qsizetype LineaRestoNotasPI(const Impresora& p, const QString& texto)
{
    const double ancho = p.ScaleWidth() - p.XColumna(12);
    qsizetype cabe = 1;
    qsizetype no = qMin(texto.size(), qsizetype(ancho / p.AnchoColumna()) + 1);
    while (p.TextWidth(texto.left(no)) <= ancho) {
        if (no == texto.size())
            return no;
        cabe = no;
        no = qMin(texto.size(), 2 * no);
    }
    while (no - cabe > 1) {
        const qsizetype medio = (cabe + no) / 2;
        (p.TextWidth(texto.left(medio)) <= ancho ? cabe : no) = medio;
    }
    const qsizetype blanco = texto.lastIndexOf(QLatin1Char(' '), cabe - 1);
    return blanco > 0 ? blanco + 1 : cabe;
}

// The rest of long notes at column 12, in as many lines as it takes within
// the paper's width, a page check after each but the last (the block's end
// makes that one): long notes keep the face of the others instead of being
// squeezed into one line until they cannot be read.
void RestoNotasPI(Impresora& p, QString resto)
{
    while (!resto.isEmpty()) {
        const qsizetype n = LineaRestoNotasPI(p, resto);
        p.Imprime(12, resto.left(n));
        resto.remove(0, n);
        if (!resto.isEmpty())
            CompruebaSaltoPagina(p);
    }
}

void NotasPI(Impresora& p, const QString& notas)
{
    if (notas.isEmpty())
        return;
    p.CurrentY += 2.4;
    ImprimeEtiquetaValor(p, 15, QStringLiteral("Observaciones:  "), QString(), kBajaEtiquetaPI, false);
    if (notas.size() <= kLargoNotasPI) {
        p.Texto(notas);
        p.FinLinea();
        return;
    }
    p.Texto(notas.left(kLargoNotasPI) + QLatin1Char('-'));
    p.FinLinea();
    RestoNotasPI(p, notas.mid(kLargoNotasPI));
}

void FinBloquePI(Impresora& p)
{
    p.LineaVacia();
    CompruebaSaltoPagina(p);
}

QString NumeroPI(int n)
{
    return QStringLiteral("Nº: ") + TextoNumero(n);
}

void BloqueFenologiaPI(Impresora& p, const Fenologia& f, int k)
{
    EncabezadoPI(p, NumeroPI(k));
    CompruebaSaltoPagina(p);
    const QString& nombre = f.NombreFenologia;
    const QString& cultivo = f.CultivoFenologia;
    if (!nombre.isEmpty() || !cultivo.isEmpty())
        p.CurrentY += 1;
    LineaCampos linea(p, kBajaEtiquetaPI);
    int d = 1;
    if (const QString etiqueta = QStringLiteral("Nombre del estado fenológico: "); !nombre.isEmpty())
        d = linea.Campo(15, etiqueta, nombre, false) + LargoCampoPI(etiqueta, nombre) + 10;
    if (!cultivo.isEmpty())
        linea.Campo(d, QStringLiteral("Cultivo: "), cultivo, true);
    CompruebaSaltoPagina(p);
    NotasPI(p, f.ObservacionesFenologia);
    FinBloquePI(p);
}

void BloquePlagaPI(Impresora& p, const Plaga& a, int k)
{
    EncabezadoPI(p, NumeroPI(k));
    const QString& comun = a.NombreComunPlaga;
    const QString& cientifico = a.NombreCientificoPlaga;
    if (!comun.isEmpty() || !cientifico.isEmpty())
        p.CurrentY += 1;
    LineaCampos linea(p, kBajaEtiquetaPI);
    int s = 0;
    if (const QString etiqueta = QStringLiteral("Nombre común: "); !comun.isEmpty())
        s = linea.Campo(15, etiqueta, comun, false) + LargoCampoPI(etiqueta, comun) + 12;
    if (const QString etiqueta = QStringLiteral("Nombre científico: "); !cientifico.isEmpty())
        s = linea.Campo(s, etiqueta, cientifico, false) + LargoCampoPI(etiqueta, cientifico) + 13;
    if (const QString tipo = TipoPlagaTexto(a.TipoPlaga); !tipo.isEmpty())
        linea.Campo(s, QStringLiteral("Es una: "), tipo, true);
    CompruebaSaltoPagina(p);
    NotasPI(p, a.ObservacionesPlaga);
    FinBloquePI(p);
}

// Product `q` of agent `a` of crop `j`, numbered `n`.
void BloqueProductoPI(Impresora& p, const Modelo& m, const ProductoRecomendado& productos, int j, int a, int q,
                      int n)
{
    const Cultivo& c = m.Cultivos[j];
    const PlagaCultivo& agente = c.PlagasCultivo[size_t(a)];
    const QString& entrada = agente.NombreProductoPlagaCultivo[size_t(q)];
    EncabezadoPI(p, NumeroPI(n));
    if (!c.NombreCultivo.isEmpty() || !agente.NombrePlagaCultivo.isEmpty())
        p.CurrentY += 1;
    LineaCampos primera(p, kBajaEtiquetaPI);
    int col = 0;
    if (const QString etiqueta = QStringLiteral("Nombre cultivo: "); !c.NombreCultivo.isEmpty())
        col = primera.Campo(15, etiqueta, c.NombreCultivo, false) + LargoCampoPI(etiqueta, c.NombreCultivo) + 12;
    if (!agente.NombrePlagaCultivo.isEmpty())
        primera.Campo(col, QStringLiteral("Nombre patógeno: "), agente.NombrePlagaCultivo, true);
    const int i = productos.Busca(entrada);
    static const Fitosanitario kNingunoPI{};
    const Fitosanitario& f = i >= 1 && i <= m.NumFitosanitarios() ? m.Fitosanitarios[i] : kNingunoPI;
    CompruebaSaltoPagina(p);
    if (!entrada.isEmpty() || f.DosisFitosanitario != 0 || f.PlazoSeguridadFitosanitario != 0)
        p.CurrentY += 1;
    LineaCampos segunda(p, kBajaEtiquetaPI);
    int s = 0;
    if (const QString etiqueta = QStringLiteral("Nombre producto: "); !entrada.isEmpty())
        s = segunda.Campo(15, etiqueta, entrada, false) + LargoCampoPI(etiqueta, entrada) + 12;
    if (f.DosisFitosanitario != 0) {
        const QString etiqueta = QStringLiteral("Dosis: ");
        const QString dosis = TextoNumero(f.DosisFitosanitario) + QStringLiteral(" %");
        s = segunda.Campo(s, etiqueta, dosis, false) + LargoCampoPI(etiqueta, dosis) + 15;
    }
    if (f.PlazoSeguridadFitosanitario != 0)
        segunda.Campo(s, QStringLiteral("P.S.: "),
                      TextoNumero(int(f.PlazoSeguridadFitosanitario)) + QStringLiteral(" días"), true);
    CompruebaSaltoPagina(p);
    NotasPI(p, f.ObservacionesFitosanitario);
    FinBloquePI(p);
}

// An insect line: its label in "courier new", its counts and name in
// "tahoma", which stays for the rest of the document.
void LineaInsectoPI(Impresora& p, const QString& etiqueta, const QString& linea)
{
    p.FontName = QStringLiteral("courier new");
    p.Imprime(10, etiqueta, false);
    p.CurrentY -= kBajaEtiquetaPI;
    p.FontName = QStringLiteral("tahoma");
    p.Texto(linea);
    p.FinLinea();
    p.CurrentY += kBajaEtiquetaPI;
}

// How many agents of the master bear each display name: a line prints once
// for each agent its insect names, whatever the agent's type.
QHash<QString, int> AgentesPorNombrePI(const Modelo& m)
{
    QHash<QString, int> n;
    for (int j = 1; j <= m.NumPlagas(); ++j)
        ++n[EtiquetaPlagaCultivo(m.Plagas[j].NombreComunPlaga, m.Plagas[j].NombreCientificoPlaga)];
    return n;
}

void InsectosPI(Impresora& p, const Justificacion& r, int lineas, const QHash<QString, int>& agentes, bool util)
{
    const QString etiqueta = util ? QStringLiteral("Fauna beneficiosa: ") : QStringLiteral("Fauna perjudicial: ");
    for (int k = 1; k <= lineas; ++k) {
        const InsectoJustificacion& i = r.InsectosJustificacion[size_t(k)];
        const QString& insecto = util ? i.UtilInsectoJustificacion : i.PerjudicialInsectoJustificacion;
        const QString linea = util ? FormGesJustificacion::TextoLinea(i.UtilHuevosInsectoJustificacion,
                                                                      i.UtilLarvasInsectoJustificacion,
                                                                      i.UtilAdultosInsectoJustificacion, insecto)
                                   : FormGesJustificacion::TextoLinea(i.PerjudicialHuevosInsectoJustificacion,
                                                                      i.PerjudicialLarvasInsectoJustificacion,
                                                                      i.PerjudicialAdultosInsectoJustificacion,
                                                                      insecto);
        for (int n = agentes.value(insecto); n > 0; --n) {
            LineaInsectoPI(p, etiqueta, linea);
            CompruebaSaltoPagina(p);
        }
        CompruebaSaltoPagina(p);
    }
}

void BloqueJustificacionPI(Impresora& p, const Justificacion& r, int k, const QHash<QString, int>& agentes)
{
    EncabezadoPI(p, NumeroPI(k) + QStringLiteral("   ") + TextoFechaCorta(r.FechaJustificacion),
                 r.FechaJustificacion != 0);
    LineaCampos linea(p, kBajaEtiquetaPI);
    int c = 15;
    if (!r.FincaJustificacion.isEmpty()) {
        const QString etiqueta =
            r.PorParcelaJustificacion == -1 ? QStringLiteral("Sector: ") : QStringLiteral("Finca: ");
        c = linea.Campo(15, etiqueta, r.FincaJustificacion, false) + LargoCampoPI(etiqueta, r.FincaJustificacion)
            + 10;
    }
    if (const QString etiqueta = QStringLiteral("Cultivo: "); !r.CultivoJustificacion.isEmpty())
        c = linea.Campo(c, etiqueta, r.CultivoJustificacion, false) + LargoCampoPI(etiqueta, r.CultivoJustificacion)
            + 15;
    if (!r.FenologiaJustificacion.isEmpty())
        linea.Campo(c, QStringLiteral("Fenología: "), r.FenologiaJustificacion, true);
    CompruebaSaltoPagina(p);
    const int lineas = qBound(0, int(r.NumInsectosJustificacion), Justificacion::CapacidadInsectos(k));
    InsectosPI(p, r, lineas, agentes, false);
    InsectosPI(p, r, lineas, agentes, true);
    NotasPI(p, r.ObservacionesJustificacion);
    FinBloquePI(p);
}

} // namespace

void ImprimeFenologiasPI(QWidget* padre, Modelo& m)
{
    ImprimeListaPI(padre, m, QStringLiteral("FENOLOGÍA DEL CULTIVO"), &m.EdicionFenologia, m.NumFenologias(),
                   [&m](Impresora& p, const FilasImpresas& filas) {
                       for (int k = filas.Desde; k <= filas.Hasta; ++k) {
                           BloqueFenologiaPI(p, m.Fenologias[k], k);
                           p.Cuenta();
                       }
                   });
}

void ImprimePlagasPI(QWidget* padre, Modelo& m)
{
    ImprimeListaPI(padre, m, QStringLiteral("PLAGAS Y ENFERMEDADES DEL CULTIVO"), &m.EdicionPlaga, m.NumPlagas(),
                   [&m](Impresora& p, const FilasImpresas& filas) {
                       for (int k = filas.Desde; k <= filas.Hasta; ++k) {
                           BloquePlagaPI(p, m.Plagas[k], k);
                           p.Cuenta();
                       }
                   });
}

void ImprimeProductosPI(QWidget* padre, Modelo& m)
{
    int entradas = 0;
    for (int j = 1; j <= m.NumCultivos(); ++j)
        for (int a = 1, plagas = PlagasDeCultivo(m, j); a <= plagas; ++a)
            entradas += ProductosDePlaga(m, j, a);
    ImprimeListaPI(padre, m, QStringLiteral("PRODUCTOS DE LUCHA RECOMENDADOS SEGÚN CULTIVO Y PLAGA"), nullptr,
                   entradas, [&m](Impresora& p, const FilasImpresas&) {
                       const ProductoRecomendado productos(m);
                       int n = 0;
                       for (int j = 1; j <= m.NumCultivos(); ++j)
                           for (int a = 1, plagas = PlagasDeCultivo(m, j); a <= plagas; ++a)
                               for (int q = 1, total = ProductosDePlaga(m, j, a); q <= total; ++q) {
                                   BloqueProductoPI(p, m, productos, j, a, q, ++n);
                                   p.Cuenta();
                               }
                   });
}

void ImprimeJustificacionesPI(QWidget* padre, Modelo& m)
{
    ImprimeListaPI(padre, m, QStringLiteral("JUSTIFICACIÓN DE LOS TRATAMIENTOS"), &m.EdicionJustificacion,
                   m.Justificaciones.Num(), [&m](Impresora& p, const FilasImpresas& filas) {
                       const QHash<QString, int> agentes = AgentesPorNombrePI(m);
                       for (int k = filas.Desde; k <= filas.Hasta; ++k) {
                           BloqueJustificacionPI(p, m.Justificaciones[k], k, agentes);
                           p.Cuenta();
                       }
                   });
}
