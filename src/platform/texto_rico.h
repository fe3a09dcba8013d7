#pragma once
// The rich text box: a QTextEdit whose document the reports write by
// appending texts in the format in effect (face, size, bold, italic,
// underline, colour, alignment), which stays in force until it is changed.
// It saves as RTF or plain text and opens RTF files. A long document is
// shown a window of paragraphs at a time (TomaTexto).

#include "platform/escritor_texto.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

class QPagedPaintDevice;
class QScrollBar;
class TextoCompacto;

class TextoRico : public QTextEdit, public EscritorTexto {
    Q_OBJECT
public:
    // Base font: the face named, the size and the weight of every text
    // appended without a style of its own. The format keeps the name as given
    // (a saved RTF names "Courier New"); the system draws it with the face its
    // font configuration maps that name to (Liberation Mono here).
    explicit TextoRico(QWidget* padre = nullptr, const QString& familia = QStringLiteral("Courier New"),
                       double puntos = 12, bool negrita = true);
    ~TextoRico() override;

    // The base format of a box made with those arguments: what a document
    // written elsewhere for such a box starts from.
    static QTextCharFormat FormatoBase(const QString& familia, double puntos, bool negrita);

    // Shows `texto`, written elsewhere from this box's base format, instead
    // of the text it had; the format in effect is then the one its writing
    // left. A text of at most ParrafosVentana() paragraphs goes whole into
    // the box. A longer one is shown a window of that many paragraphs at a
    // time around what is on screen, with a scroll bar over the whole
    // ("BarraDocumento"): scrolling near the window's edge writes what was
    // edited in it back into the whole and loads the paragraphs around.
    // Editing, selections and the formats work within the window; the
    // files and printing take the whole.
    void TomaTexto(std::unique_ptr<TextoCompacto> texto);
    // Whether a long text is shown by windows.
    bool EnVentanas() const { return completo_ != nullptr; }
    // The whole text with the window's edits written back; nullptr when the
    // box holds its whole text itself.
    const TextoCompacto* Completo();
    // The paragraphs of the whole text, and the first of the window in it
    // (0 when the box holds its whole text).
    qint64 NumParrafos() const;
    qint64 PrimerParrafoVentana() const { return inicio_; }
    // Paragraph `k` of the whole text at the top of the box, its window
    // loaded when it is not in the one shown.
    void MuestraParrafo(qint64 k);
    // The paragraphs of a window; tests make it small.
    static int ParrafosVentana();
    static void EstableceParrafosVentana(int parrafos);

    // Appends at the end of the text, in the format in effect: each append
    // is laid out as it comes, so a long text is written apart
    // (TextoCompacto) and shown with TomaTexto.
    void Anade(const QString& texto) override;
    // A line break (a new paragraph), in the format in effect.
    void SaltoLinea() override;

    // The format of what is appended next; each stays until changed.
    void EstableceCursiva(bool si) override;
    void EstableceNegrita(bool si) override;
    void EstableceSubrayado(bool si) override;
    void EstableceTamaño(double puntos) override;
    void EstableceColor(const QColor& color) override;
    // Alignment belongs to a paragraph: it applies to the last paragraph (the
    // one being written) and to those SaltoLinea starts after it.
    void EstableceAlineacion(Qt::Alignment alineacion) override;
    // Back to the base font (upright, base size and weight, black, left).
    void FormatoBase();

    // Empties the text; the format in effect goes back to the base.
    void Limpia();
    QString TextoPlano() const;
    bool Vacio() const;

    // The selection: its plain text, and the attributes the toolbar inverts
    // or sets (on the selection, or on what is typed next when none).
    QString TextoSeleccionado() const;
    void InvierteNegrita();
    void InvierteCursiva();
    void InvierteSubrayado();
    void ColorSeleccion(const QColor& color);

    // Files. A failed write or read returns false with the reason in `error`;
    // a file that cannot be read leaves the text as it was.
    bool GuardaRtf(const QString& ruta, QString* error = nullptr);
    bool GuardaTextoPlano(const QString& ruta, QString* error = nullptr);
    bool AbreRtf(const QString& ruta, QString* error = nullptr);
    // The whole text on `impresora`, as a document prints itself. False when
    // the printer could not be opened or the PDF file not written whole.
    bool Imprime(QPagedPaintDevice& impresora);

    // The format in effect for what is appended next.
    const QTextCharFormat& FormatoActual() const { return actual_; }
    const QTextCharFormat& FormatoInicial() const { return base_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void AlineaUltimoParrafo();
    // The windows of a long text.
    void DejaVentanas();
    void EscribeVentana();
    void CargaVentana(qint64 centro);
    void AlDesplazar();
    void RevisaVentana();
    void ColocaBarra();
    void ActualizaBarra();
    qint64 PrimerParrafoVisible() const;

    QTextCharFormat base_;
    QTextCharFormat actual_;
    Qt::Alignment alineacion_ = Qt::AlignLeft;

    std::unique_ptr<TextoCompacto> completo_;
    qint64 inicio_ = 0;      // the window's first paragraph in the whole
    qint64 enVentana_ = 0;   // paragraphs of the whole the window stands for
    bool modificada_ = false;
    bool cargando_ = false;
    bool revisionPendiente_ = false;
    QScrollBar* barra_ = nullptr;
};
