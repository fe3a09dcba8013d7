#include "ventanas/controles.h"

#include "platform/en_pantalla.h"
#include "platform/medidas.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

QLabel* Titulo(QWidget* padre, const QString& texto, double escala)
{
    auto* titulo = new QLabel(padre);
    titulo->setTextFormat(Qt::PlainText);
    titulo->setText(texto);
    QFont grande = titulo->font();
    grande.setBold(true);
    if (escala != 1.0)
        grande.setPointSizeF(grande.pointSizeF() * escala);
    titulo->setFont(grande);
    return titulo;
}

QLineEdit* Caja(QWidget* padre, const char* nombre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    return c;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    if (nombre)
        l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

QPlainTextEdit* CajaNotas(QWidget* padre, const char* nombre)
{
    auto* notas = new QPlainTextEdit(padre);
    notas->setObjectName(QString::fromUtf8(nombre));
    notas->setTabChangesFocus(true);
    // A text of a data file holds at most 32767 characters: the notes take
    // no more, as a one-line box takes no more, so that nothing typed or
    // pasted is cut unseen when the record is stored. What passes the limit
    // is the end of what was just put in, which stands before the cursor.
    QObject::connect(notas, &QPlainTextEdit::textChanged, notas, [notas] {
        const int sobran = notas->document()->characterCount() - 1 - kMaxCaracteresNotas;
        if (sobran <= 0)
            return;
        QTextCursor cursor = notas->textCursor();
        const int fin = cursor.position();
        cursor.setPosition(qMax(0, fin - sobran));
        cursor.setPosition(fin, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        notas->setTextCursor(cursor);
    });
    return notas;
}

QHBoxLayout* FilaPartida(std::initializer_list<QWidget*> izquierda, std::initializer_list<QWidget*> derecha)
{
    auto* fila = new QHBoxLayout;
    for (QWidget* w : izquierda)
        fila->addWidget(w);
    fila->addStretch(1);
    for (QWidget* w : derecha)
        fila->addWidget(w);
    return fila;
}

QVBoxLayout* ColumnaEditor(QWidget* ventana, std::initializer_list<QObject*> partes, QWidget* notas,
                           QLayout* ordenes)
{
    auto* todo = new QVBoxLayout(ventana);
    for (QObject* parte : partes) {
        if (auto* capa = qobject_cast<QLayout*>(parte))
            todo->addLayout(capa);
        else if (auto* w = qobject_cast<QWidget*>(parte))
            todo->addWidget(w);
    }
    todo->addWidget(new QLabel(QStringLiteral("Observaciones"), ventana));
    todo->addWidget(notas, 1);
    todo->addLayout(ordenes);
    return todo;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setAutoDefault(false);
    if (!ayuda.isEmpty())
        b->setToolTip(ayuda);
    return b;
}

void OrdenConEnter(QObject* filtro, QHash<QObject*, QWidget*>& tabla,
                   std::span<const std::pair<QWidget*, QWidget*>> orden)
{
    for (const auto& [desde, hacia] : orden) {
        tabla.insert(desde, hacia);
        desde->installEventFilter(filtro);
        if (auto* combo = qobject_cast<QComboBox*>(desde); combo && combo->lineEdit()) {
            tabla.insert(combo->lineEdit(), hacia);
            combo->lineEdit()->installEventFilter(filtro);
        }
    }
}

QPushButton* BotonDespliegue(QWidget* padre, const char* nombre)
{
    QPushButton* b = Boton(padre, nombre, QStringLiteral("▼"), QStringLiteral("Ver la lista completa"));
    b->setFixedWidth(PixelesDeTwips(400));
    return b;
}

QPushButton* BotonAlta(QWidget* padre, const char* nombre, const QString& ayuda)
{
    QPushButton* b = Boton(padre, nombre, QStringLiteral("+"), ayuda);
    b->setFixedWidth(PixelesDeTwips(400));
    return b;
}

void CentraEnPantalla(QWidget* ventana)
{
    // Not shown yet, its size is not known: the window is left unplaced,
    // and so opens centred.
    if (!ventana->isVisible()) {
        ventana->setAttribute(Qt::WA_Moved, false);
        return;
    }
    CentraSobreVentana(ventana);
}

int AnchoComboPara(const QComboBox& combo, const QString& texto)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(&combo);
    opcion.editable = combo.isEditable();
    const QFontMetrics& medidas = combo.fontMetrics();
    const QSize contenido(medidas.horizontalAdvance(texto), medidas.height());
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, contenido, &combo).width();
}

int AnchoMayorTexto(const QFontMetrics& medidas, const QStringList& textos)
{
    std::array<int, 256> anchos;
    anchos.fill(-1);
    int mayor = 0;
    qsizetype elegido = -1;
    for (qsizetype i = 0; i < textos.size(); ++i) {
        int suma = 0;
        for (const QChar c : textos[i]) {
            const char16_t u = c.unicode();
            if (u >= anchos.size()) {
                suma += medidas.horizontalAdvance(c);
                continue;
            }
            if (anchos[u] < 0)
                anchos[u] = medidas.horizontalAdvance(c);
            suma += anchos[u];
        }
        if (suma > mayor) {
            mayor = suma;
            elegido = i;
        }
    }
    if (elegido >= 0)
        mayor = qMax(mayor, medidas.horizontalAdvance(textos[elegido]));
    return mayor;
}
