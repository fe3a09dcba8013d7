#pragma once
// The rich text box: a QTextEdit whose document the reports write by
// appending texts in the format in effect (face, size, bold, italic,
// underline, colour, alignment), which stays in force until it is changed.
// It saves as RTF or plain text and opens RTF files.

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

class TextoRico : public QTextEdit {
    Q_OBJECT
public:
    // Base font: the face named, the size and the weight of every text
    // appended without a style of its own. The format keeps the name as given
    // (a saved RTF names "Courier New"); the system draws it with the face its
    // font configuration maps that name to (Liberation Mono here).
    explicit TextoRico(QWidget* padre = nullptr, const QString& familia = QStringLiteral("Courier New"),
                       double puntos = 12, bool negrita = true);

    // The base format of a box made with those arguments: what a document
    // written elsewhere for such a box starts from.
    static QTextCharFormat FormatoBase(const QString& familia, double puntos, bool negrita);

    // Shows `documento`, written elsewhere from this box's base format
    // (RedactorTexto::PreparaDocumento), instead of the text it had; the box
    // takes it over, undo as the text it replaces had it. `formato` is then
    // the format in effect, as the last append left it.
    void TomaDocumento(QTextDocument* documento, const QTextCharFormat& formato);

    // Appends at the end of the text, in the format in effect.
    void Anade(const QString& texto);
    // A line break (a new paragraph), in the format in effect.
    void SaltoLinea();

    // The format of what is appended next; each stays until changed.
    void EstableceCursiva(bool si);
    void EstableceNegrita(bool si);
    void EstableceSubrayado(bool si);
    void EstableceTamaño(double puntos);
    void EstableceColor(const QColor& color);
    // Alignment belongs to a paragraph: it applies to the last paragraph (the
    // one being written) and to those SaltoLinea starts after it.
    void EstableceAlineacion(Qt::Alignment alineacion);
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
    bool GuardaRtf(const QString& ruta, QString* error = nullptr) const;
    bool GuardaTextoPlano(const QString& ruta, QString* error = nullptr) const;
    bool AbreRtf(const QString& ruta, QString* error = nullptr);

    // The format in effect for what is appended next.
    const QTextCharFormat& FormatoActual() const { return actual_; }
    const QTextCharFormat& FormatoInicial() const { return base_; }

private:
    void AlineaUltimoParrafo();

    QTextCharFormat base_;
    QTextCharFormat actual_;
    Qt::Alignment alineacion_ = Qt::AlignLeft;
};
