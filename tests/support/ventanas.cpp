#include "support/ventanas.h"

#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "shell/form_ges_general.h"
#include "ventanas/editor_registro.h"
#include "ventanas/ventanas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QtTest/qtestspontaneevent.h>

QPushButton* Boton(const QObject* ventana, const NombreObjeto& nombre)
{
    return Hijo<QPushButton>(ventana, nombre);
}

QPushButton* Boton(const QObject& ventana, const NombreObjeto& nombre)
{
    return Hijo<QPushButton>(ventana, nombre);
}

QLineEdit* Caja(const QObject* ventana, const NombreObjeto& nombre)
{
    return Hijo<QLineEdit>(ventana, nombre);
}

QLineEdit* Caja(const QObject& ventana, const NombreObjeto& nombre)
{
    return Hijo<QLineEdit>(ventana, nombre);
}

void Pulsa(QAbstractButton* boton)
{
    ASSERT_TRUE(boton);
    const std::string nombre = boton->objectName().toStdString();
    ASSERT_TRUE(boton->isVisible()) << nombre << " no se ve";
    ASSERT_TRUE(boton->isEnabled()) << nombre << " está desactivado";
    const QPoint punto =
        qobject_cast<QPushButton*>(boton) ? boton->rect().center() : QPoint(8, boton->height() / 2);
    QTest::mouseClick(boton, Qt::LeftButton, {}, punto);
}

void Pulsa(const QObject& ventana, const NombreObjeto& nombre)
{
    Pulsa(Hijo<QAbstractButton>(ventana, nombre));
}

bool CierraConLaCaja(QWidget& ventana)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QCoreApplication::instance()->notify(&ventana, &e);
    if (!e.isAccepted())
        return false;
    // What the window system's close does after the event is accepted.
    ventana.hide();
    if (ventana.testAttribute(Qt::WA_DeleteOnClose))
        ventana.deleteLater();
    return true;
}

void SaleSinGuardar(QWidget& editor, bool conCaja, Dialogo::Respuesta respuesta)
{
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Mensaje, kSalirSinGuardarCambios, respuesta);
    if (conCaja)
        CierraConLaCaja(editor);
    else
        // Where the user presses it: the box with the cursor, if any.
        QTest::keyClick(editor.focusWidget() ? editor.focusWidget() : &editor, Qt::Key_Escape);
    EXPECT_TRUE(guion.Completo()) << "the question before the changes go";
}

void PulsaConAviso(const QObject& ventana, const NombreObjeto& nombre, const QString& aviso)
{
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, aviso);
    Pulsa(ventana, nombre);
}

void PulsaConfirmando(const QObject& ventana, const NombreObjeto& nombre, const QString& pregunta,
                      Dialogo::Respuesta respuesta)
{
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, pregunta, respuesta);
    Pulsa(ventana, nombre);
}

void Teclea(QWidget* caja, const QString& texto)
{
    ASSERT_TRUE(caja);
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_End);
    for (QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(caja, char(c.unicode()));
        } else {
            QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &pulsa);
        }
    }
}

void Teclea(const QObject& ventana, const NombreObjeto& caja, const QString& texto)
{
    Teclea(Hijo<QLineEdit>(ventana, caja), texto);
}

void Borra(QLineEdit* caja)
{
    ASSERT_TRUE(caja);
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
}

void Deja(QWidget* caja)
{
    ASSERT_TRUE(caja);
    QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &fuera);
}

void Escribe(QLineEdit* caja, const QString& texto)
{
    Borra(caja);
    Teclea(caja, texto);
    Deja(caja);
}

void EscribeSinFoco(QLineEdit* caja, const QString& texto)
{
    ASSERT_TRUE(caja);
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, texto);
    Deja(caja);
}

void Selecciona(QTextEdit& texto, int desde, int hasta)
{
    QTextCursor c(texto.document());
    c.setPosition(desde);
    c.setPosition(hasta, QTextCursor::KeepAnchor);
    texto.setTextCursor(c);
}

namespace {

// Drops the list of `combo`, picks entry `indice` by mouse or by keyboard
// and waits until the list is gone.
void EligeEnLista(QComboBox* combo, int indice, bool conTeclado)
{
    ASSERT_TRUE(combo);
    ASSERT_GE(indice, 0) << combo->objectName().toStdString();
    ASSERT_LT(indice, combo->count()) << combo->objectName().toStdString();
    combo->showPopup();
    QAbstractItemView* vista = combo->view();
    const QModelIndex i = vista->model()->index(indice, 0);
    if (conTeclado) {
        vista->setCurrentIndex(i);
        QTest::keyClick(vista, Qt::Key_Return);
    } else {
        vista->scrollTo(i);
        const QPoint punto = vista->visualRect(i).center();
        QTest::mouseMove(vista->viewport(), punto);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    }
    if (vista->isVisible())
        combo->hidePopup();
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000))
        << combo->objectName().toStdString() << ": la lista sigue abierta";
}

} // namespace

void EligeEntrada(QComboBox* combo, int indice)
{
    EligeEnLista(combo, indice, false);
}

void Elige(QComboBox* combo, const QString& texto)
{
    ASSERT_TRUE(combo);
    const int indice = combo->findText(texto);
    ASSERT_GE(indice, 0) << texto.toStdString();
    EligeEntrada(combo, indice);
}

void Elige(const QObject& ventana, const NombreObjeto& combo, const QString& texto)
{
    Elige(Hijo<QComboBox>(ventana, combo), texto);
}

void Elige(const QObject& ventana, const NombreObjeto& combo, int indice)
{
    EligeEntrada(Hijo<QComboBox>(ventana, combo), indice);
}

void EligeConTeclado(QComboBox* combo, int indice)
{
    EligeEnLista(combo, indice, true);
}

void EligeConTeclado(const QObject& ventana, const NombreObjeto& combo, const QString& texto)
{
    auto* c = Hijo<QComboBox>(ventana, combo);
    ASSERT_TRUE(c);
    EligeConTeclado(c, c->findText(texto));
}

QStringList Entradas(const QComboBox* combo)
{
    QStringList l;
    for (int i = 0; combo && i < combo->count(); ++i)
        l << combo->itemText(i);
    return l;
}

QStringList Entradas(const QListWidget* lista)
{
    QStringList l;
    for (int i = 0; lista && i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

void PulsaEntrada(QListWidget* lista, int fila)
{
    ASSERT_TRUE(lista);
    ASSERT_GE(fila, 0);
    ASSERT_LT(fila, lista->count()) << lista->objectName().toStdString();
    QListWidgetItem* item = lista->item(fila);
    lista->scrollToItem(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(item).center());
}

void PulsaEntrada(const QObject& ventana, const NombreObjeto& lista, int fila)
{
    PulsaEntrada(Hijo<QListWidget>(ventana, lista), fila);
}

void PulsaFecha(const QObject& ventana, const QDate& fecha)
{
    auto* calendario = Hijo<QCalendarWidget>(ventana, "calendario");
    ASSERT_TRUE(calendario);
    ASSERT_TRUE(calendario->isVisible());
    calendario->setSelectedDate(fecha);
    auto* vista = calendario->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_TRUE(vista);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(vista->currentIndex()).center());
}

void EligeFecha(const QObject& ventana, const NombreObjeto& boton, const QDate& fecha)
{
    Pulsa(ventana, boton);
    PulsaFecha(ventana, fecha);
}

QStringList Fila(const Rejilla* rejilla, int fila)
{
    QStringList l;
    for (int c = 0; rejilla && c < rejilla->Columnas(); ++c)
        l << rejilla->Texto(fila, c);
    return l;
}

QStringList Columna(const Rejilla* rejilla, int columna, int filas)
{
    QStringList l;
    for (int f = 1; rejilla && f <= filas; ++f)
        l << rejilla->Texto(f, columna);
    return l;
}

::testing::AssertionResult SeVenEnteras(const Rejilla* rejilla, std::initializer_list<int> columnas, int filas)
{
    if (!rejilla)
        return ::testing::AssertionFailure() << "no grid";
    const int margen = rejilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rejilla) + 1;
    for (int f = 1; f <= filas; ++f)
        for (int c : columnas) {
            const QString texto = rejilla->Texto(f, c);
            const int ancho = rejilla->fontMetrics().horizontalAdvance(texto);
            if (rejilla->columnWidth(c) - 2 * margen < ancho)
                return ::testing::AssertionFailure()
                       << "row " << f << ", column " << c << ": \"" << texto.toStdString() << "\" needs " << ancho
                       << " px in a column of " << rejilla->columnWidth(c) << " px";
        }
    return ::testing::AssertionSuccess();
}

QString AyudaDeCelda(Rejilla* rejilla, int fila, int columna)
{
    // A tooltip hidden goes on showing a moment before it closes.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000)) << "a tooltip stays";
    const QModelIndex celda = rejilla->model()->index(fila - 1, columna);
    EXPECT_TRUE(celda.isValid()) << "the grid has no cell " << fila << ", " << columna;
    rejilla->scrollTo(celda);
    const QPoint punto = rejilla->visualRect(celda).center();
    QHelpEvent ayuda(QEvent::ToolTip, punto, rejilla->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(rejilla->viewport(), &ayuda);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void PulsaFila(Rejilla* rejilla, int fila, bool doble)
{
    ASSERT_TRUE(rejilla);
    // The first column that shows: a hidden column cannot be clicked.
    int columna = 0;
    while (columna + 1 < rejilla->columnCount()
           && (rejilla->isColumnHidden(columna) || rejilla->columnWidth(columna) == 0))
        ++columna;
    const QModelIndex celda = rejilla->model()->index(fila - 1, columna);
    ASSERT_TRUE(celda.isValid()) << "the grid has no row " << fila;
    rejilla->scrollTo(celda);
    const QPoint punto = rejilla->visualRect(celda).center();
    // A double click is a click and then the second press.
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
    if (doble)
        QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
}

QColor Resaltado()
{
    return QApplication::palette().color(QPalette::Highlight);
}

QList<int> FilasResaltadas(const Rejilla* rejilla)
{
    QList<int> filas;
    for (int f = 1; rejilla && f < rejilla->Filas(); ++f)
        if (rejilla->ColorDeFila(f) == Resaltado())
            filas << f;
    return filas;
}

void Activa(QWidget& ventana)
{
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
}

SinDialogo::SinDialogo(int espera)
{
    reloj_.setSingleShot(true);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            abierto_ = true;
            ADD_FAILURE() << "se abrió un diálogo: " << w->objectName().toStdString();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    });
    reloj_.start(espera);
}

bool SinDialogo::Abierto()
{
    QApplication::processEvents();
    return abierto_;
}

QPointer<FormGesExplotacion> AbreHub(Modelo& m, FormGesGeneral* principal, QSize tamaño)
{
    QPointer<FormGesExplotacion> hub = new FormGesExplotacion(m, principal);
    if (tamaño.isValid())
        hub->resize(tamaño);
    hub->Carga();
    hub->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(hub));
    QApplication::processEvents();
    return hub;
}

void CierraHub(QPointer<FormGesExplotacion>& hub)
{
    CierraHub<FormGesExplotacion>(hub);
}

ConExplotacion::ConExplotacion(const QString& nombre, const QStringList& campañas, int actual)
{
    PreparaExplotacion(*m, nombre, campañas, actual);
}

QPointer<FormGesExplotacion> ConExplotacion::AbreHub(int seccion)
{
    m->Seccion = seccion;
    return ::AbreHub(*m);
}

Escritorio::Escritorio(const QStringList& esquemas) : esquemas_(esquemas)
{
    for (const QString& e : esquemas_)
        QDesktopServices::setUrlHandler(e, this, "Abre");
}

Escritorio::~Escritorio()
{
    for (const QString& e : esquemas_)
        QDesktopServices::unsetUrlHandler(e);
}

QStringList DocumentosAbiertos(const std::function<void()>& accion, bool abre)
{
    const VisorFalso visor(abre);
    accion();
    return visor.abiertos;
}

VisorFalso::VisorFalso(bool abre)
{
    SustituyeAbreDocumento([this, abre](const QString& ruta) {
        abiertos << ruta;
        return abre;
    });
}

VisorFalso::~VisorFalso()
{
    SustituyeAbreDocumento(nullptr);
}

void Escritorio::Abre(const QUrl& url)
{
    abiertos << (url.isLocalFile() ? url.toLocalFile() : url.toString());
}

Red::Red(bool hay)
{
    SustituyeHayRed([hay] { return hay; });
}

Red::~Red()
{
    SustituyeHayRed(nullptr);
}

void Entra(QWidget* w)
{
    QEnterEvent ev(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &ev);
}

void Sale(QWidget* w)
{
    QEvent ev(QEvent::Leave);
    QCoreApplication::sendEvent(w, &ev);
}

QColor ColorDe(QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

LlamadorSuplente::LlamadorSuplente(const char* ventana, const char* lista)
{
    dialogo.setObjectName(QString::fromUtf8(ventana));
    combo = new ComboElegir(&dialogo);
    combo->setObjectName(QString::fromUtf8(lista));
    combo->addItem(QStringLiteral("antes"));
    Ventanas::Registra(&dialogo);
}

QString AvisoTablaLlena(const char* registros)
{
    return QStringLiteral("No caben más ") + QString::fromUtf8(registros)
           + QStringLiteral(": se ha llegado al máximo de 32767.");
}

void SoloAviso(const QString& aviso, const std::function<void()>& accion, QWidget* encima)
{
    GuionTest g;
    g.Espera(Dialogo::Tipo::Aviso, aviso);
    bool abierto = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != encima) {
            abierto = true;
            ADD_FAILURE() << "se abrió " << d->objectName().toStdString();
            d->reject();
        }
    });
    accion();
    QApplication::processEvents();
    EXPECT_FALSE(abierto);
}
