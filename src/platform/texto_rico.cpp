#include "platform/texto_rico.h"

#include "base/fichero.h"
#include "platform/redactor_texto.h"
#include "platform/rtf.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// No document the program opens comes near this; a larger file is refused
// rather than read whole into memory.
constexpr qint64 kTamañoMaximoFichero = 256LL * 1024 * 1024;

// Whether every character of the cursor's selection has the attribute.
template <class Cumple>
bool TodaLaSeleccion(const QTextCursor& c, Cumple cumple)
{
    const int inicio = c.selectionStart();
    const int fin = c.selectionEnd();
    for (QTextBlock b = c.document()->findBlock(inicio); b.isValid() && b.position() < fin; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= inicio || f.position() >= fin)
                continue;
            if (!cumple(f.charFormat()))
                return false;
        }
    }
    return true;
}

bool EsNegrita(const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; }
bool EsCursiva(const QTextCharFormat& f) { return f.fontItalic(); }
bool EsSubrayado(const QTextCharFormat& f) { return f.fontUnderline(); }

} // namespace

QTextCharFormat TextoRico::FormatoBase(const QString& familia, double puntos, bool negrita)
{
    QTextCharFormat base;
    base.setFontFamilies(QStringList{familia});
    base.setFontPointSize(puntos);
    base.setFontWeight(negrita ? QFont::Bold : QFont::Normal);
    base.setFontItalic(false);
    base.setFontUnderline(false);
    return base;
}

TextoRico::TextoRico(QWidget* padre, const QString& familia, double puntos, bool negrita)
    : QTextEdit(padre), base_(FormatoBase(familia, puntos, negrita))
{

    // The widget's font is the document's default font: an empty line and
    // whatever the user types into an empty text take the base font too.
    QFont letra(familia);
    letra.setPointSizeF(puntos);
    letra.setBold(negrita);
    setFont(letra);

    Limpia();
}

void TextoRico::AlineaUltimoParrafo()
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat parrafo = c.blockFormat();
    parrafo.setAlignment(alineacion_);
    c.setBlockFormat(parrafo);
}

void TextoRico::Anade(const QString& texto) { RedactorTexto(*document(), actual_, alineacion_).Anade(texto); }

void TextoRico::SaltoLinea() { RedactorTexto(*document(), actual_, alineacion_).SaltoLinea(); }

void TextoRico::EstableceCursiva(bool si) { actual_.setFontItalic(si); }

void TextoRico::EstableceNegrita(bool si) { actual_.setFontWeight(si ? QFont::Bold : QFont::Normal); }

void TextoRico::EstableceSubrayado(bool si) { actual_.setFontUnderline(si); }

void TextoRico::EstableceTamaño(double puntos)
{
    if (puntos > 0)
        actual_.setFontPointSize(puntos);
}

void TextoRico::EstableceColor(const QColor& color)
{
    if (color.isValid())
        actual_.setForeground(color);
    else
        actual_.clearForeground();
}

void TextoRico::EstableceAlineacion(Qt::Alignment alineacion)
{
    alineacion_ = alineacion;
    AlineaUltimoParrafo();
}

void TextoRico::FormatoBase()
{
    actual_ = base_;
    EstableceAlineacion(Qt::AlignLeft);
}

void TextoRico::Limpia()
{
    clear();
    actual_ = base_;
    alineacion_ = Qt::AlignLeft;
    RedactorTexto::PreparaDocumento(*document(), base_);
    setCurrentCharFormat(base_);
}

void TextoRico::TomaDocumento(QTextDocument* documento, const QTextCharFormat& formato)
{
    QTextDocument* anterior = document();
    // The box's own first document goes with the change; one taken over
    // before is ours to delete.
    const bool tomadoAntes = anterior->parent() == this;
    documento->setUndoRedoEnabled(anterior->isUndoRedoEnabled());
    documento->setParent(this);
    setDocument(documento);
    // The box's font is the document's default font, as for its own text.
    documento->setDefaultFont(font());
    if (tomadoAntes)
        delete anterior;
    actual_ = formato;
    alineacion_ = Qt::AlignLeft;
}

QString TextoRico::TextoPlano() const { return toPlainText(); }

bool TextoRico::Vacio() const { return document()->isEmpty(); }

QString TextoRico::TextoSeleccionado() const { return textCursor().selection().toPlainText(); }

// A selection that has the attribute throughout loses it; one that has it
// nowhere or only in part gets it throughout, as word processors do.
void TextoRico::InvierteNegrita()
{
    QTextCharFormat cambio;
    if (textCursor().hasSelection()) {
        cambio.setFontWeight(TodaLaSeleccion(textCursor(), EsNegrita) ? QFont::Normal : QFont::Bold);
        textCursor().mergeCharFormat(cambio);
    } else {
        cambio.setFontWeight(EsNegrita(currentCharFormat()) ? QFont::Normal : QFont::Bold);
        mergeCurrentCharFormat(cambio);
    }
}

void TextoRico::InvierteCursiva()
{
    QTextCharFormat cambio;
    if (textCursor().hasSelection()) {
        cambio.setFontItalic(!TodaLaSeleccion(textCursor(), EsCursiva));
        textCursor().mergeCharFormat(cambio);
    } else {
        cambio.setFontItalic(!EsCursiva(currentCharFormat()));
        mergeCurrentCharFormat(cambio);
    }
}

void TextoRico::InvierteSubrayado()
{
    QTextCharFormat cambio;
    if (textCursor().hasSelection()) {
        cambio.setFontUnderline(!TodaLaSeleccion(textCursor(), EsSubrayado));
        textCursor().mergeCharFormat(cambio);
    } else {
        cambio.setFontUnderline(!EsSubrayado(currentCharFormat()));
        mergeCurrentCharFormat(cambio);
    }
}

void TextoRico::ColorSeleccion(const QColor& color)
{
    if (!color.isValid())
        return;
    QTextCharFormat cambio;
    cambio.setForeground(color);
    // With no selection this sets what is typed next.
    mergeCurrentCharFormat(cambio);
}

bool TextoRico::GuardaRtf(const QString& ruta, QString* error) const
{
    return EscribeFicheroAtomico(ruta, EscribeRtf(*document()), error);
}

bool TextoRico::GuardaTextoPlano(const QString& ruta, QString* error) const
{
    return EscribeFicheroAtomico(ruta, toPlainText().toUtf8(), error);
}

bool TextoRico::AbreRtf(const QString& ruta, QString* error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.size() > kTamañoMaximoFichero) {
        if (error)
            *error = QStringLiteral("El archivo es demasiado grande.");
        return false;
    }
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (!LeeRtf(datos, *document(), error))
        return false;
    // What is appended after a loaded document starts from the base again.
    actual_ = base_;
    alineacion_ = Qt::AlignLeft;
    return true;
}
