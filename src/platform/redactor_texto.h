#pragma once
// Appending to a laid-out rich-text document: texts in the format in
// effect, line breaks as new paragraphs. The rich text box appends through
// it; a long document written away from any window goes into a compact
// text instead (TextoCompacto).

#include "platform/escritor_texto.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

class RedactorTexto : public EscritorTexto {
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
    void Anade(const QString& texto) override;
    // A new paragraph, in the last one's paragraph format with the alignment
    // in effect.
    void SaltoLinea() override;

    void EstableceCursiva(bool si) override { CambioFormato::Cursiva(si).Aplica(formato_); }
    void EstableceNegrita(bool si) override { CambioFormato::Negrita(si).Aplica(formato_); }
    void EstableceSubrayado(bool si) override { CambioFormato::Subrayado(si).Aplica(formato_); }
    void EstableceTamaño(double puntos) override { CambioFormato::Tamaño(puntos).Aplica(formato_); }
    void EstableceColor(const QColor& color) override { CambioFormato::Color(color).Aplica(formato_); }
    void EstableceAlineacion(Qt::Alignment alineacion) override;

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
