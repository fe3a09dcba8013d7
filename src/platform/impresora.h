#pragma once
// The printed page model. A printout draws lines of text placed by a text
// cursor in millimetres from the top-left corner of the printable area, with a
// handful of font settings, character columns measured in the average width
// of the font in effect and line ends measured in its height. What it draws is
// recorded as pages of operations; when the document ends it is handed to the
// output in effect: the current printer, a PDF file, or a test's recorder. A
// long document's pages go to the printer or file as they are laid out
// instead (Impresora::EnviaPorPaginas), a few held at a time.

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class EnvioPaginas;
class Progreso;
class QPagedPaintDevice;

struct FuenteImpresa {
    QString Familia;   // "" = the printer's default face
    double Puntos = 10;
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayada = false;
    // Horizontal scale in percent: a text squeezed to end at the right edge
    // of the paper.
    double Ancho = 100;
    bool operator==(const FuenteImpresa&) const = default;
};

// The face a routine names, mapped to one this system has with the same
// metrics ("Arial" -> "Liberation Sans", "Arial Narrow" -> "Liberation Sans
// Narrow", "Courier New" -> "Liberation Mono"), or the nearest ("Tahoma" ->
// "Liberation Sans", "Perpetua" -> "Liberation Serif"), in any case; "" gives
// the default face.
QString FamiliaImpresa(const QString& familia);
// The narrower face of the same family, or "" when the family has none.
QString FamiliaEstrecha(const QString& familia);

struct OperacionImpresa {
    enum class Tipo { Texto, Linea, Caja, Imagen };
    Tipo tipo = Tipo::Texto;
    // Millimetres from the top-left of the printable area. A text stands with
    // the top of its line at y; lines and boxes go from (x, y) to (x2, y2),
    // pictures fill that rectangle.
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
    QString texto;
    FuenteImpresa fuente;
    QColor color = Qt::black;
    bool relleno = false;
    QImage imagen;
};

// Counts the pages alive in the process: what printing holds in memory at
// once is about that many pages (PaginasVivas).
class VidaPagina {
public:
    VidaPagina();
    VidaPagina(const VidaPagina&);
    VidaPagina& operator=(const VidaPagina&) = default;
    ~VidaPagina();
};

struct PaginaImpresa {
    std::vector<OperacionImpresa> operaciones;
    // The texts of the page, in drawing order (for tests and searches).
    QStringList Textos() const;
    VidaPagina vida;
};

// The pages alive now (laid out and not yet drawn or dropped), and the most
// alive at once since ReiniciaMaximoPaginasVivas().
qint64 PaginasVivas();
qint64 MaximoPaginasVivas();
void ReiniciaMaximoPaginasVivas();

// The application's current printer, as the print dialog leaves it; every
// later printout uses it until the program ends.
struct AjustesImpresora {
    QString Impresora;      // device name; "" = the system's default printer
    bool Pdf = false;       // print into a PDF file instead of a printer
    QString FicheroPdf;     // the PDF file the next document is written to
    QPageSize::PageSizeId Papel = QPageSize::A4;
    QPageLayout::Orientation Orientacion = QPageLayout::Portrait;
    int Copias = 1;
};
AjustesImpresora& ImpresoraActual();

// The printable area of a sheet in the settings given, in millimetres.
QSizeF AreaImprimible(const AjustesImpresora& a);
// The margin kept around the printable area of the program's own outputs.
inline constexpr double kMargenImpresionMm = 5.0;

struct DocumentoImpreso {
    std::vector<PaginaImpresa> paginas;
    AjustesImpresora ajustes;   // the printer's settings when the document began
};

// How large a font prints, in millimetres.
class MetricasImpresion {
public:
    virtual ~MetricasImpresion() = default;
    virtual double AnchoMedio(const FuenteImpresa& f) const = 0;
    virtual double AltoLinea(const FuenteImpresa& f) const = 0;
    virtual double AnchoTexto(const FuenteImpresa& f, const QString& texto) const = 0;
    // The box the ink of `texto` covers, descenders and accents included,
    // from where the text stands (the left of its advance, the top of its
    // line); by default the whole advance and line.
    virtual QRectF CajaTinta(const FuenteImpresa& f, const QString& texto) const
    {
        return QRectF(0, 0, AnchoTexto(f, texto), AltoLinea(f));
    }
};

// Tests' metrics: every character is `anchoPorPunto` × points wide and a
// line `altoPorPunto` × points high, whatever the face, style and scale.
class MetricasFijas : public MetricasImpresion {
public:
    MetricasFijas(double anchoPorPunto, double altoPorPunto)
        : ancho_(anchoPorPunto), alto_(altoPorPunto) {}
    double AnchoMedio(const FuenteImpresa& f) const override { return ancho_ * f.Puntos; }
    double AltoLinea(const FuenteImpresa& f) const override { return alto_ * f.Puntos; }
    double AnchoTexto(const FuenteImpresa& f, const QString& t) const override
    {
        return ancho_ * f.Puntos * double(t.size());
    }
    // The ink of a text takes the middle of its line, as a face's capitals
    // and descenders take about two thirds of it.
    QRectF CajaTinta(const FuenteImpresa& f, const QString& t) const override
    {
        const double alto = AltoLinea(f);
        return QRectF(0, 0.175 * alto, AnchoTexto(f, t), 0.65 * alto);
    }

private:
    double ancho_;
    double alto_;
};

// The metrics of the installed fonts, measured at printer resolution.
const MetricasImpresion& MetricasSistema();

// Where an ended document goes; false when it could not be delivered.
using SalidaImpresion = std::function<bool(const DocumentoImpreso&)>;
// Tests catch documents and choose the metrics; an empty function (a null
// pointer) gives the system's back.
void SustituyeSalidaImpresion(SalidaImpresion salida);
void SustituyeMetricasImpresion(std::shared_ptr<const MetricasImpresion> metricas);

// Draws a document on a printer already set up (paper, orientation, output);
// false when the printer could not be started. Given `progreso`, it counts
// the pages drawn and at a cancel aborts the job and returns false.
bool RenderizaDocumento(const DocumentoImpreso& doc, QPagedPaintDevice& impresora, Progreso* progreso = nullptr);
enum class ResultadoEnvio { Enviado, Fallido, Cancelado };
// The system output: the document on the current printer, or written to its
// PDF file and opened with the desktop's viewer. Drawn on a thread of its own
// (TrabajoConProgreso); cancelled, no job is printed and the PDF file is
// left as it was.
ResultadoEnvio EnviaDocumento(const DocumentoImpreso& doc);

// Thrown out of a printing routine whose progress was cancelled (see
// Impresora::SigueProgreso); the pages recorded go with the Impresora.
struct ImpresionCancelada {};

// One printed document, as the printing routines see the printer. The
// settings of ImpresoraActual() are taken when it is made.
class Impresora {
public:
    Impresora();
    // A document that did not end leaves nothing behind: no job printed, no
    // PDF file.
    ~Impresora();
    Impresora(const Impresora&) = delete;
    Impresora& operator=(const Impresora&) = delete;

    // ScaleMode 6: coordinates in millimetres (the only scale unless a
    // routine sets its own).
    void EscalaMilimetros();
    // A user scale: the printable area is `ancho` units wide and `alto` high.
    void EscalaUsuario(double ancho, double alto);
    // A form's user scale: `ancho` × `alto` units over a printable area of
    // `diseño` millimetres (the sheet the form was drawn for), as
    // EscalaUsuario lays them over the area. On an area shorter or narrower
    // than that the whole form shrinks in the one proportion at which it
    // fits, its text with it, so that every text keeps its place among the
    // form's frames; its columns are then brought no closer (AnchoDiseño is
    // cleared).
    void EscalaFormulario(double ancho, double alto, QSizeF diseño);

    // The text cursor, in the units of the scale.
    double CurrentX = 0;
    double CurrentY = 0;
    // The font of the text that follows.
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QString FontName;   // "" = the printer's default face

    // The printable width, in millimetres, that the routine's columns were
    // laid out for (0: none). On a narrower printable area every column is
    // brought closer to the left edge in that proportion, so that a field
    // laid out for a wider sheet still starts on the paper; on an area as
    // wide or wider the columns stay where they are.
    double AnchoDiseño = 0;
    // While true, a column left of the cursor keeps the line when the last
    // thing drawn is a text on it that starts left of that column: the text
    // is fitted instead to end a blank short of the column (in the narrower
    // face of its family or, when even that does not fit, squeezed), as the
    // right edge fits a text. The cells of a table row laid out for a wider
    // sheet, brought closer, then keep to their row and to their cells.
    bool CeldasEnLinea = false;

    // Number of the page being drawn, from 1.
    int Page() const { return paginas_; }

    // The items of a print statement, left to right at the cursor.
    // Column n: (n - 1) average widths of the font in effect from the left
    // edge (brought closer as AnchoDiseño says); below 1 counts as 1; a
    // cursor already right of it goes to the next line first
    // (SiguienteLinea's height).
    void Tab(int columna);
    // To the next line without ending the print statement's line by the
    // font in effect: back to the left edge, and down by the tallest text
    // of the line the cursor stands within (a label a little lower, or a
    // gap further down, than a value of the line), at least one line of the
    // font in effect, so that the next line keeps clear of every text of
    // this one.
    void SiguienteLinea();
    double AltoLineaActual() const;
    // A text that would pass the right edge of the printable area is
    // printed in the narrower face of its family or, when even that does
    // not fit, squeezed to end at the edge; one that starts past the edge
    // has no room and stands as it is.
    void Texto(const QString& texto);
    // Texto, ending by `fin` (in the units of the scale) as it ends by the
    // right edge: the cell of a ruled table, whose rule stands before the
    // edge. A `fin` at or left of the cursor leaves only the edge.
    void TextoHasta(const QString& texto, double fin);
    // A whole number, with a blank before it (the place of its sign) and
    // one after it.
    void Numero(qint64 numero);
    // The line end: back to the left edge, down one line of the font in effect.
    void FinLinea();
    // Print Tab(columna); texto, with or without a line end.
    void Imprime(int columna, const QString& texto, bool finLinea = true);
    // An empty text at column 10 with a line end: down one line.
    void LineaVacia();

    void NewPage();
    // From here on the pages go to the system's output as they are laid
    // out, each one once the next is begun, instead of all when the document
    // ends: a document of thousands of pages then holds a few of them at a
    // time (EnvioPaginas). Called on the window's thread, before the pages
    // are laid out; an output that cannot be opened is told at EndDoc. A
    // test's output (SustituyeSalidaImpresion) still takes the document
    // whole. Documento() then holds the page being drawn alone.
    void EnviaPorPaginas();
    // A long document counts its work on `progreso` (its rows, through
    // Cuenta, and its pages); from a cancel seen there on, the next count or
    // page throws ImpresionCancelada. Null: nothing counted.
    void SigueProgreso(Progreso* progreso) { progreso_ = progreso; }
    void Cuenta(qint64 pasos = 1);
    // Ends the document and hands it (or its last page) to the output; a
    // NewPage right before it leaves no empty page. False when the output
    // failed.
    bool EndDoc();
    bool Terminado() const { return terminado_; }
    // The user cancelled the output while EndDoc drew it: nothing went out,
    // and there is no failure to tell.
    bool EnvioCancelado() const { return cancelado_; }

    void Linea(double x1, double y1, double x2, double y2, const QColor& color = Qt::black);
    void Caja(double x1, double y1, double x2, double y2, const QColor& color = Qt::black,
              bool relleno = false);
    void Imagen(double x1, double y1, double x2, double y2, const QImage& imagen);

    // Sizes in the units of the scale, in the font in effect.
    double TextWidth(const QString& texto) const;
    // The width of `texto` narrowed as far as the page model narrows it to
    // a room (TextoHasta) short of `ancho` percent: its family's narrow face
    // squeezed to that share. Trailing blanks leave no ink.
    double TextWidthEstrecho(const QString& texto, double ancho) const;
    double TextHeight() const;
    // The box the ink of `texto` covers in the font in effect (descenders
    // and accents included), from where the text would stand: the left of
    // its advance and the top of its line.
    QRectF CajaTinta(const QString& texto) const;
    double AnchoColumna() const;
    // Where column n stands (Tab), in the units of the scale.
    double XColumna(int columna) const;
    // The printable area in the units of the scale.
    double ScaleWidth() const;
    double ScaleHeight() const;

    const AjustesImpresora& Ajustes() const { return doc_.ajustes; }
    const DocumentoImpreso& Documento() const { return doc_; }

private:
    FuenteImpresa Fuente() const;
    // Whether the cursor stands on the line of the texts drawn last, for a
    // text `alto` high.
    bool EnLaLinea(double alto) const;
    // `f`, or the narrower or squeezed font `texto` fits in `hueco` mm with.
    FuenteImpresa FuenteQueCabe(FuenteImpresa f, const QString& texto, double hueco) const;
    // The last text drawn, fitted to end a blank short of `x` when it stands
    // on the cursor's line left of it (CeldasEnLinea); false when it does not.
    bool AjustaTextoAnterior(double x);
    PaginaImpresa& PaginaActual();
    OperacionImpresa& Anade(OperacionImpresa::Tipo tipo);

    DocumentoImpreso doc_;
    int paginas_ = 1;   // pages begun, those sent by pages included
    std::unique_ptr<EnvioPaginas> envio_;
    std::shared_ptr<const MetricasImpresion> metricas_;
    QSizeF area_;           // printable area, mm
    double escalaX_ = 1;    // mm per unit
    double escalaY_ = 1;
    double escalaLetra_ = 1;   // the text's size against FontSize (EscalaFormulario)
    bool paginaNueva_ = false;   // NewPage called and nothing drawn since
    // The line of the texts drawn last: where it stands and the height of
    // its tallest text (0: none yet on this page).
    double yLinea_ = 0;
    double altoLinea_ = 0;
    bool terminado_ = false;
    bool cancelado_ = false;
    Progreso* progreso_ = nullptr;
    // FontName and the face it maps to, as last asked for.
    mutable QString nombreFuente_;
    mutable QString familiaFuente_ = FamiliaImpresa(QString());
};
