#pragma once
// The section text reports: one procedure per hub section, written into the
// rich-text window with one grammar (an indented title over a rule, then one
// record per row, each field an italic label padded to its width followed by
// the value in a larger upright type).

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DestinatariosPorNombre;
class EscritorTexto;
class Progreso;
class QTextCharFormat;
class QWidget;
class TextoCompacto;
struct Destinatario;
struct Modelo;
struct Plantacion;

// What a report writes into and the window variables it reads and sets.
struct ContextoInforme {
    ContextoInforme(Modelo& modelo, EscritorTexto& escritor, qint16 direcciones = 0, qint16 ancho = 0,
                    std::function<void()> muestraBoton = {})
        : m(modelo), texto(escritor), IncluirDirecciones(direcciones), AnchoEtiqueta(ancho),
          MuestraBotonDirecciones(std::move(muestraBoton))
    {
    }

    Modelo& m;
    EscritorTexto& texto;
    // -1 when the recipients' address blocks are wanted.
    qint16 IncluirDirecciones = 0;
    // The label column of the reports that pad through it.
    qint16 AnchoEtiqueta = 0;
    // Reports that offer address blocks show the window's button through it.
    std::function<void()> MuestraBotonDirecciones;
    // A report written away from the window counts its records here and
    // stops when the user cancels.
    Progreso* progreso = nullptr;
    // The filter list of the masters hub (its category in section 8, its
    // group in 9), read from that window before the report is written.
    QString FiltroMaestros;
    // The recipients by name, found once at the report's first address
    // block (EscribeDatosDestinatario).
    std::shared_ptr<const DestinatariosPorNombre> destinatarios;
};

// Writes the report of m.Seccion (with m.ModoListado for sections 8 and 9)
// into the empty text; a section without a report writes nothing.
void EscribeInformeSeccion(ContextoInforme& c);

// The report of m.Seccion as the report window shows it: what it takes of
// the windows read here, then the text written apart from `base`, away
// from the windows, which keep answering; past a second a progress dialog
// over `padre` offers to cancel it. `muestraBoton` is run here when the
// report offers address blocks. Nullptr when the user cancelled.
std::unique_ptr<TextoCompacto> InformeSeccion(QWidget* padre, Modelo& m, qint16 direcciones,
                                              const QTextCharFormat& base,
                                              const std::function<void()>& muestraBoton = {});

// A report's loop over `pasos` records: counted in the progress, if any.
void PasosInforme(ContextoInforme& c, qint64 pasos);
// One record written; false when the user cancelled, and the report stops
// (what it wrote is dropped).
bool SigueInforme(ContextoInforme& c);

// The sections whose reports offer address blocks.
bool SeccionConDirecciones(int seccion);

// ---- The grammar every report writes with ----

// The three styles, all in the text's base font: base (upright, 12 pt, what
// a report starts in), label (italic, 10 pt) and value (upright, 12 pt).
void EstiloBase(ContextoInforme& c);
void EstiloEtiqueta(ContextoInforme& c);
void EstiloValor(ContextoInforme& c);

// A line break, the title, a line break, the rule, in the style in force.
// Both texts carry their own leading blanks.
void EscribeTitulo(ContextoInforme& c, const QString& titulo, const QString& regla);
// `blancos` blanks before the title, and as many before a rule of `guiones`
// dashes.
void EscribeTitulo(ContextoInforme& c, int blancos, const QString& titulo, int guiones);

// One field line: a line break, the label padded with blanks to `ancho`
// characters (a longer label gets none) in label style, then the value in
// value style. The label is written as given, leading blanks included.
void EscribeCampo(ContextoInforme& c, const QString& etiqueta, int ancho, const QString& valor);

// The lines of a recipient's address block, in their order: the label and
// the column it shows. A line whose value is empty is left out.
struct LineaDestinatario {
    const char* etiqueta;
    QString Destinatario::*columna;
};
const std::vector<LineaDestinatario>& LineasDestinatario();

// The marks ticked on a planting, each with its leading blank (" Semilla
// tratada"), in the planting form's order: the seed's treatment first.
QStringList MarcasDePlantacion(const Plantacion& p);

// The address lines of every recipient named exactly m.DestinatarioBloqueDatos,
// labels padded to c.AnchoEtiqueta - 1. An empty name writes nothing.
void EscribeDatosDestinatario(ContextoInforme& c);
// The same for the recipient `nombre`, which becomes m.DestinatarioBloqueDatos.
void EscribeDatosDestinatario(ContextoInforme& c, const QString& nombre);

// The rows a report covers: the selected row alone when it is one of the
// table's rows, otherwise (nothing selected, or a selection left over from a
// longer table) every row in table order.
std::vector<int> FilasInforme(int seleccion, int numFilas);

// Five blanks: the indent every label starts with.
inline const QString& SangriaEtiqueta()
{
    static const QString s(5, QLatin1Char(' '));
    return s;
}
