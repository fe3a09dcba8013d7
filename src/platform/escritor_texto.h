#pragma once
// What a report writes a rich-text document with: texts appended in the
// format in effect, which stays until it is changed, and line breaks that
// start new paragraphs. The writer of a laid-out document (RedactorTexto,
// under the rich text box) and the compact store of a long document
// (TextoCompacto) both take it, so one report writes into either.

#include <QColor>
#include <QString>
#include <QTextCharFormat>

// One change of the format in effect, applied the same way by every writer
// (and compared, as a value, by the store that remembers what each change
// of each of its formats gives).
struct CambioFormato {
    enum class Tipo : quint8 { Cursiva, Negrita, Subrayado, Tamaño, Color };
    Tipo tipo;
    quint64 valor;

    static CambioFormato Cursiva(bool si) { return {Tipo::Cursiva, si}; }
    static CambioFormato Negrita(bool si) { return {Tipo::Negrita, si}; }
    static CambioFormato Subrayado(bool si) { return {Tipo::Subrayado, si}; }
    static CambioFormato Tamaño(double puntos);
    static CambioFormato Color(const QColor& color);

    // False for a change that changes nothing (a size of 0 or less).
    bool Aplica(QTextCharFormat& formato) const;
    bool operator==(const CambioFormato&) const = default;
};

class EscritorTexto {
public:
    virtual ~EscritorTexto() = default;

    // The text in the format in effect; "\r\n", "\r" and "\n" start new
    // paragraphs.
    virtual void Anade(const QString& texto) = 0;
    // A new paragraph, aligned as the alignment in effect.
    virtual void SaltoLinea() = 0;

    // The format of what is appended next; each stays until changed.
    virtual void EstableceCursiva(bool si) = 0;
    virtual void EstableceNegrita(bool si) = 0;
    virtual void EstableceSubrayado(bool si) = 0;
    // A size of 0 or less changes nothing.
    virtual void EstableceTamaño(double puntos) = 0;
    // An invalid colour goes back to the text's own (none set).
    virtual void EstableceColor(const QColor& color) = 0;
    // Alignment belongs to a paragraph: it applies to the one being written
    // and to those started after it.
    virtual void EstableceAlineacion(Qt::Alignment alineacion) = 0;
};
