#include "platform/cajas.h"

#include "base/textos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {

bool SoloCaracteres(const QString& texto, const QString& permitidos)
{
    for (QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (!permitidos.contains(c))
            return false;
    }
    return true;
}

} // namespace

CajaDecimal::CajaDecimal(QWidget* padre) : QLineEdit(padre)
{
    connect(this, &QLineEdit::textEdited, this, &CajaDecimal::AlEditar);
}

void CajaDecimal::EstableceTexto(const QString& texto)
{
    aceptado_ = texto;
    setText(texto);
}

bool CajaDecimal::TextoPermitido(const QString& texto) const
{
    return SoloCaracteres(texto, QStringLiteral(",-."));
}

QString CajaDecimal::TextoAlDejar(const QString& texto) const
{
    return CifrasDeTexto(texto);
}

double CajaDecimal::Valor() const
{
    return NumeroInicial(TextoAlDejar(text()));
}

void CajaDecimal::AlEditar(const QString& texto)
{
    if (!TextoPermitido(texto)) {
        const int cursor = qMax(0, cursorPosition() - (texto.size() - aceptado_.size()));
        setText(aceptado_);
        setCursorPosition(qMin(cursor, aceptado_.size()));
        return;
    }
    aceptado_ = texto;
    emit Modificada();
}

void CajaDecimal::focusOutEvent(QFocusEvent* e)
{
    const QString limpio = TextoAlDejar(text());
    if (limpio != text())
        EstableceTexto(limpio);
    QLineEdit::focusOutEvent(e);
    emit Dejada(Valor());
}

CajaImporte::CajaImporte(QWidget* padre) : CajaDecimal(padre) {}

QString CajaImporte::TextoAlDejar(const QString& texto) const
{
    const QString limpio = CajaDecimal::TextoAlDejar(texto);
    return texto.trimmed().startsWith(QLatin1Char('-')) && !limpio.isEmpty() ? QLatin1Char('-') + limpio : limpio;
}

CajaEntera::CajaEntera(QWidget* padre) : CajaDecimal(padre) {}

QSize CajaEntera::minimumSizeHint() const
{
    const QSize base = CajaDecimal::minimumSizeHint();
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    // The figure, the two pixels Qt keeps clear on each side of a box's text
    // and the cursor's pixel after it.
    const QMargins margenes = textMargins();
    const int texto = fontMetrics().horizontalAdvance(QString::number(Maximo)) + 2 * 2 + 1 + margenes.left()
                      + margenes.right();
    const QSize caja = style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, QSize(texto, base.height()), this);
    return {qMax(base.width(), caja.width()), base.height()};
}

bool CajaEntera::TextoPermitido(const QString& texto) const
{
    if (!SoloCaracteres(texto, punto_ ? QStringLiteral(".") : QString()))
        return false;
    // Leading zeros may make a long text of a small number.
    return RedondeaPar(NumeroInicial(texto)) <= Maximo;
}

double CajaEntera::Valor() const
{
    return qBound(0.0, RedondeaPar(CajaDecimal::Valor()), double(Maximo));
}

CajaCantidad::CajaCantidad(QWidget* padre) : CajaDecimal(padre) {}

bool CajaCantidad::TextoPermitido(const QString& texto) const
{
    return SoloCaracteres(texto, QStringLiteral("."));
}

void CajaCantidad::keyPressEvent(QKeyEvent* e)
{
    const bool decimal = e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma;
    if (decimal && !(e->modifiers() & Qt::KeypadModifier))
        return;
    // The keypad's decimal key writes a point whatever the keyboard's
    // language makes of it.
    if (decimal && e->text() != QStringLiteral(".")) {
        QKeyEvent punto(e->type(), Qt::Key_Period, e->modifiers(), QStringLiteral("."));
        CajaDecimal::keyPressEvent(&punto);
        return;
    }
    CajaDecimal::keyPressEvent(e);
}

ComboElegir::ComboElegir(QWidget* padre) : QComboBox(padre)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        lineEdit()->setText(elegido_);
    });
    // A name longer than the box shows its beginning, not its end: the
    // cursor goes back to it once the list has set its text.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { lineEdit()->setCursorPosition(0); },
            Qt::QueuedConnection);
    connect(this, &QComboBox::activated, this, [this](int indice) {
        elegido_ = itemText(indice);
        emit Elegido(indice, elegido_);
    });
}

void ComboElegir::EstableceTexto(const QString& texto)
{
    elegido_ = texto;
    const int i = findText(texto, Qt::MatchExactly);
    if (i >= 0)
        setCurrentIndex(i);
    setEditText(texto);
    // The text it already showed changes nothing, yet the box is left at
    // its end: its beginning is shown again here.
    lineEdit()->setCursorPosition(0);
}

void ComboElegir::Despliega(const QStringList& textos, const QString& aviso)
{
    clear();
    addItems(textos);
    EstableceTexto(aviso);
    showPopup();
}

ComboElegir* CreaComboElegir(QWidget* padre, const char* nombre, int ancho)
{
    auto* c = new ComboElegir(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setMinimumContentsLength(ancho);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

