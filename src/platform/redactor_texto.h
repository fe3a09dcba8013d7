#pragma once
// Appending to a rich-text document: texts in the format in effect, line
// breaks as new paragraphs. The rich text box appends through it, and so
// does a report that writes a long document on a thread of its own, into a
// document of no window, before a window shows it.

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

class RedactorTexto {
public:
    // Appends at the end of `documento`, in `formato`, new paragraphs aligned
    // as `alineacion`.
    RedactorTexto(QTextDocument& documento, const QTextCharFormat& formato,
                  Qt::Alignment alineacion = Qt::AlignLeft);

    // An empty document set up as the rich text box starts: its first
    // paragraph in `base`, aligned left.
    static void PreparaDocumento(QTextDocument& documento, const QTextCharFormat& base);

    // The text in the format in effect; "\r\n", "\r" and "\n" start new
    // paragraphs.
    void Anade(const QString& texto);
    // A new paragraph, in the last one's paragraph format with the alignment
    // in effect.
    void SaltoLinea();

    // The format of what is appended next.
    QTextCharFormat& Formato() { return formato_; }
    const QTextCharFormat& Formato() const { return formato_; }

private:
    QTextCursor final_;
    QTextCharFormat formato_;
    // The last paragraph's format with the alignment in effect: that of
    // every new paragraph.
    QTextBlockFormat parrafo_;
};
