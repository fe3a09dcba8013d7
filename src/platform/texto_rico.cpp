#include "platform/texto_rico.h"

#include "base/fichero.h"
#include "base/motivo_error.h"
#include "platform/redactor_texto.h"
#include "platform/impresion_texto.h"
#include "platform/rtf.h"
#include "platform/texto_compacto.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QScrollBar>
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
    // The scroll bar over the whole of a long text, beside the window's.
    barra_ = new QScrollBar(Qt::Vertical, this);
    barra_->setObjectName(QStringLiteral("BarraDocumento"));
    barra_->hide();
    connect(barra_, &QScrollBar::valueChanged, this, [this](int parrafo) { MuestraParrafo(parrafo); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { AlDesplazar(); });
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!cargando_)
            modificada_ = true;
    });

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

void TextoRico::EstableceCursiva(bool si) { CambioFormato::Cursiva(si).Aplica(actual_); }

void TextoRico::EstableceNegrita(bool si) { CambioFormato::Negrita(si).Aplica(actual_); }

void TextoRico::EstableceSubrayado(bool si) { CambioFormato::Subrayado(si).Aplica(actual_); }

void TextoRico::EstableceTamaño(double puntos) { CambioFormato::Tamaño(puntos).Aplica(actual_); }

void TextoRico::EstableceColor(const QColor& color) { CambioFormato::Color(color).Aplica(actual_); }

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

TextoRico::~TextoRico() = default;

void TextoRico::Limpia()
{
    DejaVentanas();
    clear();
    actual_ = base_;
    alineacion_ = Qt::AlignLeft;
    RedactorTexto::PreparaDocumento(*document(), base_);
    setCurrentCharFormat(base_);
}

QString TextoRico::TextoPlano() const
{
    if (!completo_)
        return toPlainText();
    // The whole text: the window as it stands between the rest.
    const qint64 despues = inicio_ + enVentana_;
    QString todo = completo_->TextoPlano(0, inicio_);
    if (inicio_ > 0)
        todo += QLatin1Char('\n');
    todo += toPlainText();
    if (despues < completo_->NumParrafos())
        todo += QLatin1Char('\n') + completo_->TextoPlano(despues);
    return todo;
}

bool TextoRico::Vacio() const { return !completo_ && document()->isEmpty(); }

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

bool TextoRico::GuardaRtf(const QString& ruta, QString* error)
{
    if (completo_)
        return Completo()->GuardaRtf(ruta, error);
    return EscribeFicheroAtomico(ruta, EscribeRtf(*document()), error);
}

bool TextoRico::GuardaTextoPlano(const QString& ruta, QString* error)
{
    if (completo_)
        return Completo()->GuardaTextoPlano(ruta, error);
    return EscribeFicheroAtomico(ruta, toPlainText().toUtf8(), error);
}

bool TextoRico::Imprime(QPagedPaintDevice& impresora)
{
    if (completo_)
        return ImprimeTextoCompacto(*Completo(), document()->defaultTextOption(), impresora);
    return ImprimeDocumentoTexto(*document(), impresora);
}

bool TextoRico::AbreRtf(const QString& ruta, QString* error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = MotivoErrorFichero(f);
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
            *error = MotivoErrorFichero(f);
        return false;
    }
    if (!LeeRtf(datos, *document(), error))
        return false;
    DejaVentanas();
    // What is appended after a loaded document starts from the base again.
    actual_ = base_;
    alineacion_ = Qt::AlignLeft;
    return true;
}
