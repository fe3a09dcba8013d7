// What a new user meets in the first hour: the hub leaves the main window's
// commands in reach, Qt's dialogs speak Spanish, the buttons carry pictures,
// the holding's name shows whole.

#include "core/arranque.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_explotacion.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/rutas.h"
#include "support/tuberia_vigilada.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace prueba_primera_hora_test {

namespace {

// A started program whose folder holds one holding without campaigns.
struct Programa {
    Entorno e;
    std::unique_ptr<Modelo> m;
    std::unique_ptr<FormGesGeneral> w;

    explicit Programa(const QString& explotacion = QStringLiteral("Olivar"))
    {
        PreparaExplotacion(*e.m, explotacion);
        EXPECT_TRUE(GrabaFicheroExplotaciones(*e.m));
        m = std::make_unique<Modelo>();
        Main(*m, e.carpeta.path());
        w = std::make_unique<FormGesGeneral>(*m);
        EXPECT_TRUE(w->Carga());
        w->show();
    }
    ~Programa()
    {
        if (QWidget* hub = Ventanas::Busca(QStringLiteral("FormGesExplotacion")))
            delete hub;
    }
    FormGesExplotacion* Hub() const
    {
        return qobject_cast<FormGesExplotacion*>(Ventanas::Busca(QStringLiteral("FormGesExplotacion")));
    }
    QRect Global(const QWidget* control) const
    {
        return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
};

} // namespace

TEST(PrimeraHora, ElHubSeAbreDebajoDeLaBandaDeBotones)
{
    for (const QSize pantalla : {QSize(1440, 900), QSize(1024, 768)}) {
        SCOPED_TRACE(pantalla.width());
        Programa p;
        // Where the main window stands, centred on a screen of that size,
        // once shown: a window still to be drawn is fitted to its screen
        // when it is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w.get()));
        const QSize marco = p.w->frameGeometry().size();
        p.w->move(qMax(0, (pantalla.width() - marco.width()) / 2), qMax(0, (pantalla.height() - marco.height()) / 2));
        QApplication::processEvents();
        p.w->ComandoExplotaciones();
        FormGesExplotacion* hub = p.Hub();
        ASSERT_NE(hub, nullptr);
        // Where it stands once shown on the screen: a window is fitted to its
        // screen again when it is first drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hub));
        const QRect h = hub->frameGeometry();
        // Every command the user needs next stays uncovered.
        for (const QWidget* control :
             {static_cast<const QWidget*>(p.w->menuBar()), static_cast<const QWidget*>(p.w->findChild<QToolBar*>(QStringLiteral("BarraBotones"))),
              static_cast<const QWidget*>(p.w->findChild<QWidget*>(QStringLiteral("boton"))), static_cast<const QWidget*>(p.w->ComboCampaña()),
              static_cast<const QWidget*>(p.w->findChild<QPushButton*>(QStringLiteral("BotonCultivos")))}) {
            ASSERT_NE(control, nullptr);
            EXPECT_LE(p.Global(control).bottom(), h.top()) << control->objectName().toStdString();
        }
        const QWidget* banda = p.w->findChild<QWidget*>(QStringLiteral("boton"));
        EXPECT_LE(h.top(), p.Global(banda).bottom() + 40) << "close under the band";
        EXPECT_EQ(h.left(), p.w->frameGeometry().left());
        EXPECT_LE(h.bottom(), pantalla.height()) << "it stays on the screen";
    }
}

TEST(PrimeraHora, TrasCrearLaCampañaDesdeElHubEsteSigueDelanteYLaMuestra)
{
    Programa p;
    p.w->ComandoExplotaciones();
    FormGesExplotacion* hub = p.Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->LabelCampaña()->text().isEmpty());
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Debe entrar primero un ejercicio o campaña"));
    guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, QStringLiteral("Se ha creado la campaña "));
    QString nombre;
    AlAbrirseModal([&](QDialog* d) {
        nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"))->text();
        d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
    });
    hub->findChild<QPushButton*>(QStringLiteral("BotonParcelas"))->click();
    QApplication::processEvents();
    ASSERT_FALSE(nombre.isEmpty());
    ASSERT_EQ(p.m->Campañas.Num(1), 1);
    EXPECT_EQ(QApplication::activeWindow(), hub);
    EXPECT_EQ(hub->LabelCampaña()->text(), QStringLiteral("Campaña seleccionada: ") + nombre);
    EXPECT_EQ(hub->Label14()->text(), QStringLiteral("Expl. Selecc.: Olivar"));
    EXPECT_EQ(p.w->ComboCampaña()->currentText(), nombre);
}

TEST(PrimeraHora, LosDialogosDeQtHablanEspañol)
{
    QFileDialog d(nullptr, QStringLiteral("Abrir"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    auto* buscar = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(buscar, nullptr);
    EXPECT_EQ(buscar->text(), QStringLiteral("Ver en:"));
    auto* nombre = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_TRUE(nombre->text().contains(QStringLiteral("Nombre"))) << nombre->text().toStdString();
}

TEST(PrimeraHora, BarraYBotonesLateralesLlevanDibujosDelTema)
{
    if (!QIcon::hasThemeIcon(QStringLiteral("document-open")))
        GTEST_SKIP() << "el tema de iconos no está instalado";
    Programa p;
    const auto* barra = p.w->findChild<QToolBar*>(QStringLiteral("BarraBotones"));
    ASSERT_EQ(barra->actions().size(), 15);
    for (const QAction* a : barra->actions())
        EXPECT_FALSE(a->icon().name().isEmpty()) << a->text().toStdString();
    const QList<QToolButton*> laterales = p.w->findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^Boton")));
    ASSERT_EQ(laterales.size(), 21);
    for (const QToolButton* b : laterales) {
        EXPECT_FALSE(b->icon().name().isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(b->icon().pixmap(32, 32).isNull()) << b->objectName().toStdString();
    }
}

TEST(PrimeraHora, LaPortadaPropiaOcupaElSitioDeLaImagen)
{
    Entorno e;
    ASSERT_TRUE(QFile::copy(RutaDatos(QStringLiteral("portada.svg")), e.Ruta(QStringLiteral("portada.svg"))));
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const QLabel* portada = w.findChild<QLabel*>(QStringLiteral("ImagenPortada"));
    EXPECT_EQ(portada->pixmap().size(), QSize(480, 300));
}

namespace {

// Where a picture label draws its picture, in the coordinates of `ventana`:
// stretched over the label, or at its own size where the label aligns it.
QRect DondeSeVeLaImagen(const QLabel& l, const QWidget& ventana)
{
    const QRect dentro = l.contentsRect();
    QRect r = dentro;
    if (!l.hasScaledContents()) {
        r = QStyle::alignedRect(l.layoutDirection(), l.alignment(), l.pixmap().size(), dentro);
    }
    return r.translated(l.mapTo(&ventana, QPoint(0, 0)));
}

// Where a label's text stands, in the coordinates of `ventana`: its advance
// and its line, placed in the label as the label aligns it.
QRect DondeSeVeElTexto(const QLabel& l, const QWidget& ventana)
{
    const QFontMetrics letra = l.fontMetrics();
    const QSize tamaño(letra.horizontalAdvance(l.text()), letra.height());
    const QRect r = QStyle::alignedRect(l.layoutDirection(), l.alignment(), tamaño, l.contentsRect());
    return r.translated(l.mapTo(&ventana, QPoint(0, 0)));
}

} // namespace

// The start texts stand on the cover picture and within it at every size the
// main window takes, from the largest the screen gives it to the smallest it
// narrows to, short and wide or tall and narrow.
TEST(PrimeraHora, LosTextosDeLaPortadaDentroDeLaImagen)
{
    Entorno e;
    ASSERT_TRUE(QFile::copy(RutaDatos(QStringLiteral("portada.svg")), e.Ruta(QStringLiteral("portada.svg"))));
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QLabel* portada = w.findChild<QLabel*>(QStringLiteral("ImagenPortada"));
    ASSERT_TRUE(portada);
    const QRect area = w.screen()->availableGeometry();
    const QSize tamaños[] = {area.size(), {1024, 768}, {1440, 900}, {800, 600}, {area.width(), 420},
                             {640, area.height()}, {1, 1}};
    const char* const nombres[] = {"Label1", "Label2", "Label3", "Label7", "Label8", "Label10", "Label11", "Label12"};
    for (const QSize tamaño : tamaños) {
        w.resize(tamaño);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << w.width() << "×" << w.height());
        const QRect imagen = DondeSeVeLaImagen(*portada, w);
        ASSERT_FALSE(imagen.isEmpty());
        EXPECT_TRUE(portada->parentWidget()->rect().translated(portada->parentWidget()->mapTo(&w, QPoint(0, 0)))
                        .contains(imagen));
        for (const char* nombre : nombres) {
            const QLabel* texto = w.findChild<QLabel*>(QString::fromUtf8(nombre));
            ASSERT_TRUE(texto) << nombre;
            if (texto->text().isEmpty())
                continue;
            const QRect donde = DondeSeVeElTexto(*texto, w);
            EXPECT_TRUE(imagen.contains(donde))
                << nombre << " «" << texto->text().toStdString() << "» en " << donde.x() << "," << donde.y() << " "
                << donde.width() << "×" << donde.height() << ", la imagen en " << imagen.x() << "," << imagen.y()
                << " " << imagen.width() << "×" << imagen.height();
        }
    }
}

// A cover picture path that names a pipe is no picture: the start never
// waits on it, and the program's own picture takes its place as for a
// missing file.
TEST(PrimeraHora, UnaPortadaQueEsUnaTuberiaNoDetieneElArranque)
{
    Entorno e;
    ASSERT_TRUE(QFile::copy(RutaDatos(QStringLiteral("portada.svg")), e.Ruta(QStringLiteral("portada.svg"))));
    TuberiaVigilada tuberia(e.Ruta(QStringLiteral("portada.jpg")));
    ASSERT_TRUE(tuberia.Creada());
    e.m->RutaImagenPortada = e.Ruta(QStringLiteral("portada.jpg"));
    ASSERT_TRUE(GrabaFicheroGeneral(*e.m));
    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.Carga());
    EXPECT_FALSE(tuberia.Abierta()) << "the start opened the pipe and waited for a writer";
    EXPECT_EQ(m->RutaImagenPortada, e.Ruta(QStringLiteral("portada.jpg")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("ImagenPortada"))->pixmap().size(), QSize(480, 300));
}

TEST(PrimeraHora, ElNombreDeLaExplotacionSeVeEntero)
{
    // Longer than the box's least width, shorter than half the test screen.
    const QString nombre = QStringLiteral("Cooperativa Agrícola Hermanos Fernández");
    Programa p(nombre);
    QApplication::processEvents();
    QLineEdit* text1 = p.w->Text1();
    const QString texto = QStringLiteral("Expl. Selecc.: ") + nombre;
    EXPECT_EQ(text1->text(), texto);
    EXPECT_GE(text1->width(), text1->fontMetrics().horizontalAdvance(texto));
}

}  // namespace prueba_primera_hora_test
