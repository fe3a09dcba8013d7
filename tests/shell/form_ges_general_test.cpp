#include "base/textos.h"
#include "core/arranque.h"
#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/rutas.h"
#include "platform/escritorio.h"
#include "shell/avisos.h"
#include "shell/contrasenas.h"
#include "holding/form_ges_explotacion.h"
#include "masters/masters.h"
#include "notebook/notebook.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "shell/shell.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/impresion.h"
#include "support/temporales.h"
#include "support/ventanas.h"
#include "ventanas/controles.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

#include <limits>

#include <unistd.h>

namespace prueba_form_ges_general_test {

using GrupoLateral = FormGesGeneral::GrupoLateral;

namespace {

// A program folder with holdings and, for holding `conCampañas`, campaigns.
void PreparaExplotaciones(Entorno& e, const QStringList& nombres, int conCampañas = 0, int campañas = 0)
{
    Modelo& m = *e.m;
    for (const QString& n : nombres) {
        m.Explotaciones.Crece();
        m.Explotaciones.Ultima().NombreExplotacion = n;
        QDir().mkpath(m.RutaPrograma + n);   // the holding editor makes the folder
    }
    ASSERT_TRUE(GrabaFicheroExplotaciones(m));
    if (conCampañas > 0) {
        m.ExplotacionActual = conCampañas;
        for (int c = 1; c <= campañas; ++c) {
            m.Campañas.NumCampañas[size_t(conCampañas)] = qint16(c);
            Campaña& fila = m.Campañas.Fila(conCampañas, c);
            fila.NombreCampaña = QStringLiteral("C%1").arg(c);
            fila.FechaInicioCampaña = 41275 + c;
            fila.FechaFinCampaña = 41640 + c;
        }
        CalculaSufijoExplotacion(m);
        EstableceRutaExplotacion(m);
        QDir().mkpath(m.RutaExplotacion);
        ASSERT_TRUE(GrabaFicheroCampañas(m));
    }
    // Start from what the files hold, as a real start does.
    auto limpio = std::make_unique<Modelo>();
    limpio->RutaPrograma = m.RutaPrograma;
    limpio->AvisoErrorGrabacion = m.AvisoErrorGrabacion;
    e.m = std::move(limpio);
}

void EscribeAjustes(Entorno& e, int explotacion, int campaña)
{
    e.m->ExplotacionActual = explotacion;
    e.m->CampañaActual = campaña;
    ASSERT_TRUE(GrabaFicheroGeneral(*e.m));
    e.m->ExplotacionActual = 0;
    e.m->CampañaActual = 0;
}

// A Campaña row with its tables filled, to see that the tables follow the
// current campaign.
// The campaign dialog, when it opens, given the name `nombre` and accepted;
// then, with `yCancela`, closed by Cancelar, as a dialog that keeps open
// after the name is refused or after a rename.
void NombraCampaña(const QString& nombre, bool yCancela = false)
{
    AlAbrirseModal([nombre, yCancela](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"))->setText(nombre);
        Pulsa(*d, "AceptarCampaña");
        if (yCancela)
            Pulsa(*d, "Cancelar");
    });
}

void GrabaTratamientos(Modelo& m, int filas)
{
    m.Tratamientos.Limpia();
    for (int k = 0; k < filas; ++k)
        m.Tratamientos.Crece();
    ASSERT_TRUE(GrabaFicheroTratamientos(m));
}

// The first holding's campaigns as "Campañas " holds them on disk.
std::unique_ptr<Modelo> CampañasEnDisco(const Modelo& m)
{
    auto leido = std::make_unique<Modelo>();
    leido->RutaPrograma = m.RutaPrograma;
    LeeFicheroExplotaciones(*leido);
    leido->ExplotacionActual = 1;
    CalculaSufijoExplotacion(*leido);
    EstableceRutaExplotacion(*leido);
    LeeFicheroCampañas(*leido);
    return leido;
}

} // namespace

TEST(FormGesGeneral, PrimerArranqueEnCarpetaVacia)
{
    Entorno e;
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    w.show();

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gestión explotaciones agrícolas"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral(" 3.53"));
    ASSERT_EQ(e.m->NumAccesos(), 1);
    EXPECT_EQ(e.m->Accesos[1].FechaAcceso, HoyOle());
    EXPECT_EQ(e.m->ExplotacionActual, 0);

    // The settings were written with the tax name and the cover path.
    auto leido = std::make_unique<Modelo>();
    leido->RutaPrograma = e.m->RutaPrograma;
    LeeFicheroGeneral(*leido);
    EXPECT_EQ(leido->NombreImpuesto, QStringLiteral("Iva"));
    EXPECT_EQ(leido->RutaImagenPortada, e.m->RutaPrograma + QStringLiteral("acerca.jpg"));
    EXPECT_EQ(leido->ExplotacionActual, 0);

    // The first tick replaces the start screen by the first-steps hint; the
    // fifth empties it.
    auto* novedades = w.findChild<QLabel*>(QStringLiteral("LabelNovedades"));
    w.TickTimer1();
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label1"))->isHidden());
    EXPECT_TRUE(novedades->text().startsWith(QStringLiteral("Si ha entrado por primera vez al programa")));
    for (int k = 0; k < 3; ++k)
        w.TickTimer1();
    EXPECT_FALSE(novedades->text().isEmpty());
    w.TickTimer1();
    EXPECT_TRUE(novedades->text().isEmpty());
}

// Every file a first start makes in an empty folder is whole from its first
// write, before the program is left (a run that ends by a crash leaves them
// so): none is empty, and another start reads them all without damage.
TEST(FormGesGeneral, PrimerArranqueDejaFicherosEnterosAntesDeSalir)
{
    Entorno e;
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const QFileInfoList ficheros = QDir(e.carpeta.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_FALSE(ficheros.isEmpty());
    QStringList nombres;
    for (const QFileInfo& f : ficheros) {
        nombres << f.fileName();
        EXPECT_GT(f.size(), 0) << f.fileName().toStdString();
    }
    EXPECT_TRUE(nombres.contains(QStringLiteral("Accesos.Acc"))) << nombres.join(QLatin1Char('|')).toStdString();

    auto otro = std::make_unique<Modelo>();
    Main(*otro, e.carpeta.path());
    FormGesGeneral segunda(*otro);
    ASSERT_TRUE(segunda.Carga());
    EXPECT_TRUE(otro->FicherosDañadosVistos.isEmpty()) << otro->FicherosDañadosVistos.join(QLatin1Char('|')).toStdString();
}

// The first holding created while the window is up does not widen it: the
// holding's line takes the room it has and tells the whole name as its
// tooltip.
TEST(FormGesGeneral, LaPrimeraExplotacionNoEnsanchaLaVentana)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    QApplication::processEvents();
    const int ancho = w.width();
    e.m->Explotaciones.Crece();
    e.m->Explotaciones.Ultima().NombreExplotacion = QStringLiteral("Cooperativa Agrícola Hermanos Fernández");
    e.m->ExplotacionActual = 1;
    RefrescaPrincipal();
    QApplication::processEvents();
    EXPECT_EQ(w.width(), ancho);
    EXPECT_EQ(w.Text1()->toolTip(), QStringLiteral("Expl. Selecc.: Cooperativa Agrícola Hermanos Fernández"));
}

// Where a box's text begins within the box as last painted: the cursor's
// place less the width of what stands before it. A box scrolled to show
// its end gives less than one showing its start.
int InicioDelTexto(QLineEdit* caja)
{
    caja->grab();
    return caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().x()
           - caja->fontMetrics().horizontalAdvance(caja->text().left(caja->cursorPosition()));
}

// The holding's box, narrower than its text (the first holding chosen
// while the window is up), shows the text's beginning, "Expl. Selecc.:",
// whatever the user does in the window: the keyboard walked through all its
// controls, a click at the box's end.
TEST(FormGesGeneral, ElCuadroDeLaExplotacionMuestraSuPrincipio)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    Activa(w);
    e.m->Explotaciones.Crece();
    e.m->Explotaciones.Ultima().NombreExplotacion = QStringLiteral("Cooperativa Agrícola San Isidro de Lorca");
    e.m->ExplotacionActual = 1;
    RefrescaPrincipal();
    QApplication::processEvents();
    QLineEdit* caja = w.Text1();
    ASSERT_GT(caja->fontMetrics().horizontalAdvance(caja->text()), caja->width());
    const int principio = InicioDelTexto(caja);
    for (int k = 0; k < 20; ++k) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
        ASSERT_EQ(InicioDelTexto(caja), principio)
            << "tras " << k + 1 << " tabuladores, en "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    }
    QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() - 4, caja->height() / 2));
    EXPECT_EQ(InicioDelTexto(caja), principio);
}

// The holding's box shows the beginning of its text whenever it is set,
// the same text again too (a new campaign shows the holding's line again),
// and whenever the window is resized.
TEST(FormGesGeneral, ElCuadroDeLaExplotacionMuestraSuPrincipioAlCambiar)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    Activa(w);
    e.m->Explotaciones.Crece();
    e.m->Explotaciones.Ultima().NombreExplotacion = QStringLiteral("S.A.T. Explotación Agraria Número 0041");
    e.m->ExplotacionActual = 1;
    RefrescaPrincipal();
    QApplication::processEvents();
    QLineEdit* caja = w.Text1();
    ASSERT_GT(caja->fontMetrics().horizontalAdvance(caja->text()), caja->width());
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "set";
    RefrescaPrincipal();
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "the same text again";
    w.resize(w.width() - 60, w.height());
    QApplication::processEvents();
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "the window resized";
}

TEST(FormGesGeneral, ExplotacionYCampañaFueraDeRangoSeAjustan)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}, 3, 4);
    EscribeAjustes(e, 5, 0);
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    EXPECT_EQ(e.m->ExplotacionActual, 3);
    EXPECT_EQ(e.m->CampañaActual, 4);
    EXPECT_EQ(w.Text1()->text(), QStringLiteral("Expl. Selecc.: Tres"));
    EXPECT_EQ(w.ComboCampaña()->count(), 4);
    EXPECT_EQ(w.ComboCampaña()->currentText(), QStringLiteral("C4"));
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("Tres Ejercicio C4.Cam"));

    // The holding was written into the settings at once.
    auto leido = std::make_unique<Modelo>();
    leido->RutaPrograma = e.m->RutaPrograma;
    LeeFicheroGeneral(*leido);
    EXPECT_EQ(leido->ExplotacionActual, 3);
}

TEST(FormGesGeneral, ColumnasDeLosBotonesLaterales)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    w.show();
    const struct {
        bool campo, explotacion, maestros;
        int columnaCampo, columnaExplotacion, columnaMaestros;
    } casos[] = {
        {true, true, true, 790, 1430, 2060}, {true, true, false, 790, 1430, 0},
        {true, false, true, 790, 0, 1430},   {true, false, false, 790, 0, 0},
        {false, true, true, 0, 790, 1430},   {false, true, false, 0, 790, 0},
        {false, false, true, 0, 0, 790},     {false, false, false, 0, 0, 0},
    };
    for (const auto& c : casos) {
        w.GrupoVisible(GrupoLateral::Campo, c.campo);
        w.GrupoVisible(GrupoLateral::Explotacion, c.explotacion);
        w.GrupoVisible(GrupoLateral::Maestros, c.maestros);
        EXPECT_EQ(w.ColumnaGrupo(GrupoLateral::Campo), c.columnaCampo);
        EXPECT_EQ(w.ColumnaGrupo(GrupoLateral::Explotacion), c.columnaExplotacion);
        EXPECT_EQ(w.ColumnaGrupo(GrupoLateral::Maestros), c.columnaMaestros);
    }
    // Shown groups stand right to left: notebook, holding, masters.
    w.GrupoVisible(GrupoLateral::Campo, true);
    w.GrupoVisible(GrupoLateral::Explotacion, true);
    w.GrupoVisible(GrupoLateral::Maestros, true);
    const int xCampo = w.findChild<QWidget*>(QStringLiteral("BotonLabores"))->x();
    const int xExplotacion = w.findChild<QWidget*>(QStringLiteral("BotonExplotaciones"))->x();
    const int xMaestros = w.findChild<QWidget*>(QStringLiteral("BotonCategorias"))->x();
    EXPECT_GT(xCampo, xExplotacion);
    EXPECT_GT(xExplotacion, xMaestros);
    w.GrupoVisible(GrupoLateral::Explotacion, false);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("BotonCategorias"))->x(), xExplotacion);
}

TEST(FormGesGeneral, SalirGuardaGruposYRegistroDeAccesos)
{
    Entorno e;
    Main(*e.m, e.carpeta.path());
    {
        FormGesGeneral w(*e.m);
        ASSERT_TRUE(w.Carga());
        w.GrupoVisible(GrupoLateral::Campo, true);
        w.GrupoVisible(GrupoLateral::Explotacion, false);
        w.GrupoVisible(GrupoLateral::Maestros, true);
        w.close();   // the close box leaves as "Salir" does
    }
    auto leido = std::make_unique<Modelo>();
    leido->RutaPrograma = e.m->RutaPrograma;
    LeeFicheroGeneral(*leido);
    LeeFicheroAccesos(*leido);
    EXPECT_EQ(leido->BotonesCampoVisible, -1);
    EXPECT_EQ(leido->BotonesExplotacionesVisible, 0);
    EXPECT_EQ(leido->BotonesMaestrosVisible, -1);
    ASSERT_EQ(leido->NumAccesos(), 1);
    EXPECT_GT(leido->Accesos[1].HoraFinAcceso + 1, leido->Accesos[1].HoraInicioAcceso);

    // The next start shows the holding group hidden.
    FormGesGeneral otra(*leido);
    leido->Accesos.Limpia();
    ASSERT_TRUE(otra.Carga());
    EXPECT_FALSE(otra.GrupoMostrado(GrupoLateral::Explotacion));
    EXPECT_TRUE(otra.GrupoMostrado(GrupoLateral::Campo));
}

TEST(FormGesGeneral, ComprobacionDeCampañaSinExplotacion)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se ha entrado aún ninguna explotación. Ir al apartado "
                                                      "*Explotaciones* y entrar los datos de la primera explotación"));
    EXPECT_FALSE(w.CompruebaCampaña());
    EXPECT_EQ(e.m->Seccion, 1);
}

// "Ordenes de tratamiento" without a holding says so and opens nothing, not
// even the holdings list the other commands lead to.
TEST(FormGesGeneral, OrdenesSinExplotacionNoAbrenNada)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se ha entrado aún ninguna explotación. Ir al apartado "
                                                      "*Explotaciones* y entrar los datos de la primera explotación"));
    w.findChild<QAction*>(QStringLiteral("MenuOpcionesOrdenTratamiento"))->trigger();
    EXPECT_TRUE(guion.Completo());
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesExplotacion")));
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesPI")));
    EXPECT_EQ(e.m->Seccion, 0);
    EXPECT_EQ(e.m->AbrirOrdenes, 0);
}

TEST(FormGesGeneral, ComprobacionDeCampañaSinCampañasAbreLaNueva)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")});
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Debe entrar primero un ejercicio o campaña"));
    bool abierto = false;
    AlAbrirseModal([&](QDialog* d) {
        abierto = d->objectName() == QStringLiteral("FormCampaña");
        d->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
    });
    EXPECT_FALSE(w.CompruebaCampaña());
    EXPECT_TRUE(abierto);
    EXPECT_EQ(e.m->Campañas.Num(1), 0) << "cancel takes the new row back";
    EXPECT_EQ(e.m->EdicionCampaña.Nuevo, 0);
}

// "Gastos-ingresos" opens the book only of a holding with a campaign; then
// its register, and the menu entry brings the same one forward.
TEST(FormGesGeneral, GastosIngresosPideExplotacionYAbreElRegistro)
{
    {
        Entorno e;
        FormGesGeneral w(*e.m);
        auto* boton = w.findChild<QPushButton*>(QStringLiteral("BotonGI"));
        ASSERT_TRUE(boton);
        ASSERT_TRUE(boton->isEnabled());
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se ha entrado aún ninguna explotación. Ir al apartado "
                                                          "*Explotaciones* y entrar los datos de la primera "
                                                          "explotación"));
        boton->click();
        EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesGastosIngresos")));
    }
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 2);
    EscribeAjustes(e, 1, 2);
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    ASSERT_EQ(e.m->CampañaActual, 2);
    w.findChild<QPushButton*>(QStringLiteral("BotonGI"))->click();
    QPointer<QWidget> registro = Ventanas::Busca(QStringLiteral("FormGesGastosIngresos"));
    ASSERT_TRUE(registro);
    EXPECT_TRUE(registro->isVisible());
    w.findChild<QAction*>(QStringLiteral("MenuIrGastosIngresos"))->trigger();
    EXPECT_EQ(Ventanas::Busca(QStringLiteral("FormGesGastosIngresos")), registro.data());
    registro->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(registro.isNull());
}

TEST(FormGesGeneral, NuevaCampañaConNombrePropuestoYPlantillaDeParcelas)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")});
    // A plot template of two plots.
    e.m->ParcelasModelo.Crece();
    e.m->ParcelasModelo.Crece();
    ASSERT_TRUE(GrabaFicheroParcelasModelo(*e.m));
    e.m->ParcelasModelo.Limpia();
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const int año = QDate::currentDate().year();
    const QString nombre = QStringLiteral("%1-%2").arg(año).arg(año + 1);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha creado la campaña ") + nombre);
    AlAbrirseModal([&](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"))->text(), nombre);
        d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
    });
    w.AñadeCampaña();
    ASSERT_EQ(e.m->Campañas.Num(1), 1);
    EXPECT_EQ(e.m->CampañaActual, 1);
    const Campaña& c = e.m->Campañas.Fila(1, 1);
    EXPECT_EQ(c.NombreCampaña, nombre);
    EXPECT_EQ(c.FechaInicioCampaña, DiaOle(QDate(año, 1, 1)));
    EXPECT_EQ(c.FechaFinCampaña, DiaOle(QDate(año + 1, 1, 1))) << "the end date shown is the one stored";
    EXPECT_EQ(e.m->NumParcelas(), 2);
    EXPECT_EQ(w.ComboCampaña()->currentText(), nombre);
    EXPECT_TRUE(ExisteFicheroRegular(RutaFicheroCampaña(*e.m, QStringLiteral("Parcelas "))));

    // "Campañas " on disk holds the one campaign.
    const std::unique_ptr<Modelo> leido = CampañasEnDisco(*e.m);
    EXPECT_EQ(leido->Campañas.Num(1), 1);
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
}

TEST(FormGesGeneral, NombreDeCampañaRepetido)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 2);
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    // Capitals do not make another name: on a disk that does not tell them
    // apart "c1" would use the files of "C1".
    const struct {
        QString nombre;
        bool repetido;
    } casos[] = {{QStringLiteral("C1"), true}, {QStringLiteral("c1"), true}, {QStringLiteral("C1 "), false}};
    for (const auto& c : casos) {
        const int antes = e.m->Campañas.Num(1);
        GuionTest guion;
        if (c.repetido)
            guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Campaña repetida"));
        const QString otra = QStringLiteral("Otra %1").arg(antes);
        const QString creada = c.repetido ? otra : c.nombre;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha creado la campaña ") + creada);
        AlAbrirseModal([&](QDialog* d) {
            auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"));
            nombre->setText(c.nombre);
            d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
            if (d->isVisible()) {
                // After a repeated name the dialog waits for another one.
                EXPECT_TRUE(nombre->text().isEmpty());
                nombre->setText(otra);
                d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
            }
        });
        w.AñadeCampaña();
        ASSERT_EQ(e.m->Campañas.Num(1), antes + 1) << c.nombre.toStdString();
        EXPECT_EQ(e.m->Campañas.Nombre(1, antes + 1), creada);
        EXPECT_EQ(e.m->CampañaActual, antes + 1);
    }
    // Cancelled after a repeated name, nothing is created.
    const int antes = e.m->Campañas.Num(1);
    const int actual = e.m->CampañaActual;
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Campaña repetida"));
    NombraCampaña(QStringLiteral("C1"), true);
    w.AñadeCampaña();
    EXPECT_EQ(e.m->Campañas.Num(1), antes);
    EXPECT_EQ(e.m->CampañaActual, actual);
    EXPECT_EQ(e.m->EdicionCampaña.Nuevo, 0);
}

// A NUL, a tab or a line feed typed or pasted into a campaign's name would
// cut or garble the name of every file of the campaign: the name is kept
// with "_" in their place, and the files land under it and read back whole.
TEST(FormGesGeneral, NombreDeCampañaConCaracteresDeControl)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")});
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const QString tecleado = QStringLiteral("C") + QChar(0) + QStringLiteral("1\t2\n3");
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha creado la campaña C_1_2_3"));
    AlAbrirseModal([&](QDialog* d) {
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"));
        nombre->setText(tecleado);
        ASSERT_EQ(nombre->text(), tecleado);
        d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
    });
    w.AñadeCampaña();
    ASSERT_EQ(e.m->Campañas.Num(1), 1);
    EXPECT_EQ(e.m->Campañas.Nombre(1, 1), QStringLiteral("C_1_2_3"));
    GrabaTratamientos(*e.m, 25);
    EXPECT_TRUE(QFile::exists(e.m->RutaExplotacion + QStringLiteral("Tratamientos Olivar Ejercicio C_1_2_3.Cam")));
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroTratamientos(*otra);
    EXPECT_EQ(otra->Tratamientos.Num(), 25);
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
}

// "Notas.txt" goes through the same checks as every other document: one
// that turned into a script is not handed to the desktop.
TEST(FormGesGeneral, BlocDeNotasSoloAbreUnDocumento)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const VisorFalso visor;
    const QString ruta = e.Ruta(QStringLiteral("Notas.txt"));
    auto* accion = w.findChild<QAction*>(QStringLiteral("MenuBlocNotasWindows"));
    ASSERT_NE(accion, nullptr);
    accion->trigger();
    EXPECT_EQ(visor.abiertos, QStringList{QFileInfo(ruta).canonicalFilePath()}) << "made empty and opened";

    EscribeBytes(ruta, "#!/bin/sh\nrm -rf ~\n");
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Por seguridad no se abre ") + ruta
                                               + QStringLiteral(": es un programa o un lanzador, no un documento."));
        accion->trigger();
    }
    EXPECT_EQ(visor.abiertos.size(), 1);
}

// "Contrato de asesoramiento" opens the contract the user keeps in the
// program folder, network or not; without it, it says where it was looked
// for.
TEST(FormGesGeneral, ContratoDeAsesoramientoAbreElDeLaCarpeta)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const VisorFalso visor;
    const Red sinRed(false);
    auto* accion = w.findChild<QAction*>(QStringLiteral("MenuContratoAsesoramiento"));
    ASSERT_NE(accion, nullptr);
    EXPECT_TRUE(accion->isEnabled());
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso,
                     QStringLiteral("No se encuentra el fichero Contrato asesor.rtf en la carpeta del programa"));
        accion->trigger();
    }
    EXPECT_TRUE(visor.abiertos.isEmpty());
    const QString ruta = e.Ruta(QStringLiteral("Contrato asesor.rtf"));
    EscribeBytes(ruta, "{\\rtf1\\ansi Contrato}");
    accion->trigger();
    EXPECT_EQ(visor.abiertos, QStringList{QFileInfo(ruta).canonicalFilePath()});
}

// The current holding's folder loses the writer's leftover temporaries at
// start too; a file of another name stays.
TEST(FormGesGeneral, ElArranqueLimpiaLaCarpetaDeLaExplotacion)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 1);
    EscribeAjustes(e, 1, 1);
    const QString carpeta = e.m->RutaPrograma + QStringLiteral("Olivar/");
    const QString resto = carpeta + QStringLiteral("Campañas Olivar.Exp.labrantis-tmp-Qw3rTy");
    EscribeBytes(resto, "resto");
    ASSERT_NO_FATAL_FAILURE(prueba_temporales::Envejece(resto, 120));
    EscribeBytes(carpeta + QStringLiteral("Plano.pdf"), "%PDF-1.4");
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    EXPECT_FALSE(QFile::exists(resto));
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("Plano.pdf")));
    EXPECT_EQ(e.m->Campañas.Num(1), 1);
}

TEST(FormGesGeneral, EliminarCampañaDosDeCuatro)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 4);
    EscribeAjustes(e, 1, 2);
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    // Campaign C3 has five treatments on disk.
    e.m->CampañaActual = 3;
    CalculaSufijoCampaña(*e.m);
    GrabaTratamientos(*e.m, 5);
    e.m->CampañaActual = 2;
    CalculaSufijoCampaña(*e.m);

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de esta campaña  ¿Esta seguro?"));
    w.EliminaCampaña();
    ASSERT_EQ(e.m->Campañas.Num(1), 3);
    EXPECT_EQ(e.m->Campañas.Nombre(1, 2), QStringLiteral("C3"));
    EXPECT_EQ(e.m->Campañas.Fila(1, 2).FechaInicioCampaña, 41278);
    EXPECT_EQ(e.m->Campañas.Fila(1, 3).FechaFinCampaña, 41644);
    EXPECT_EQ(e.m->Campañas.Nombre(1, 4), QString());
    EXPECT_EQ(e.m->CampañaActual, 3);
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("Olivar Ejercicio C4.Cam"));
    EXPECT_EQ(w.ComboCampaña()->currentText(), QStringLiteral("C4"));
}

TEST(FormGesGeneral, EliminarLaUnicaCampañaVaciaSusTablas)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 1);
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    GrabaTratamientos(*e.m, 3);
    LeeFicheroTratamientos(*e.m);
    ASSERT_EQ(e.m->Tratamientos.Num(), 3);

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de esta campaña  ¿Esta seguro?"));
    w.EliminaCampaña();
    EXPECT_EQ(e.m->CampañaActual, 0);
    EXPECT_EQ(e.m->Tratamientos.Num(), 0);
    EXPECT_TRUE(e.m->SufijoCampaña.isEmpty());
    EXPECT_EQ(w.ComboCampaña()->currentIndex(), -1);
    // Nothing can be stored under the deleted campaign's name any more.
    EXPECT_FALSE(GrabaFicheroTratamientos(*e.m));
}

// The holding "Olivar" with two campaigns, the settings opening its first.
void PreparaOlivarEnSuPrimeraCampaña(Entorno& e)
{
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 2);
    EscribeAjustes(e, 1, 1);
}

// The main window loaded on the holding "Olivar", in the first of its two
// campaigns.
class FormGesGeneralEnElOlivar : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(w.Carga()); }

    struct EntornoDelOlivar : Entorno {
        EntornoDelOlivar() { PreparaOlivarEnSuPrimeraCampaña(*this); }
    };
    EntornoDelOlivar e;
    FormGesGeneral w{*e.m};
};

const QString kConfirmaRenombrar =
    QStringLiteral("Confirmar modificar el nombre de la campaña. Los ficheros de la campaña se renombrarán con el "
                   "nuevo nombre y conservarán sus datos ¿Esta seguro?");

TEST_F(FormGesGeneralEnElOlivar, RenombrarCampañaLlevaSusFicheros)
{
    GrabaTratamientos(*e.m, 2);
    const QString antiguo = RutaFicheroCampaña(*e.m, QStringLiteral("Tratamientos "));

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar)
        .Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha modificado la campaña 2013/2014"));
    NombraCampaña(QStringLiteral("2013/2014"));
    w.ModificaCampaña();
    EXPECT_EQ(e.m->Campañas.Nombre(1, 1), QStringLiteral("2013/2014"));
    EXPECT_FALSE(QFile::exists(antiguo));
    EXPECT_TRUE(QFile::exists(e.m->RutaExplotacion + QStringLiteral("Tratamientos Olivar Ejercicio 2013_2014.Cam")));
    EXPECT_EQ(w.ComboCampaña()->itemText(0), QStringLiteral("2013/2014"));
}

// Changing only a campaign's dates renames nothing, so nothing is asked:
// the list of campaigns takes the dates and every file of the holding keeps
// its name and bytes.
TEST_F(FormGesGeneralEnElOlivar, CambiarSoloLasFechasNoPreguntaNadaYGuardaLasFechas)
{
    GrabaTratamientos(*e.m, 2);
    const QString nombre = e.m->Campañas.Nombre(1, 1);
    const QString tratamientos = RutaFicheroCampaña(*e.m, QStringLiteral("Tratamientos "));
    const QByteArray bytes = LeeBytes(tratamientos);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha modificado la campaña ") + nombre);
    AlAbrirseModal([](QDialog* d) {
        EligeFecha(*d, "BotonFecha2", QDate(2031, 4, 5));
        Pulsa(*d, "AceptarCampaña");
    });
    w.ModificaCampaña();
    EXPECT_EQ(e.m->Campañas.Nombre(1, 1), nombre);
    EXPECT_EQ(LeeBytes(tratamientos), bytes);
    const std::unique_ptr<Modelo> leido = CampañasEnDisco(*e.m);
    EXPECT_EQ(leido->Campañas.Nombre(1, 1), nombre);
    EXPECT_EQ(leido->Campañas.Fila(1, 1).FechaFinCampaña, DiaOle(QDate(2031, 4, 5)));
    EXPECT_EQ(e.m->EdicionCampaña.Editando, 0);
}

// The hubs open behind the main window follow its change of campaign and a
// campaign's new name at once, before the user comes back to them: their
// holding and campaign lines, and the list shown, headings and rows, from
// the new campaign's data.
TEST_F(FormGesGeneralEnElOlivar, LosHubsAbiertosSiguenLaCampañaAlMomento)
{
    Modelo& m = *e.m;
    // The second campaign holds a treatment at "La Vega", and a plot: a
    // campaign without plots starts from the template as it opens, and
    // that start refreshes the hubs too, whether the switch does or not.
    m.CampañaActual = 2;
    CalculaSufijoCampaña(m);
    m.Tratamientos.Crece();
    m.Tratamientos[1].FincaTratamiento = QStringLiteral("La Vega");
    ASSERT_TRUE(GrabaFicheroTratamientos(m));
    m.Tratamientos.Limpia();
    m.Parcelas.Crece();
    m.Parcelas[1].NombreParcela = QStringLiteral("Norte");
    ASSERT_TRUE(GrabaFicheroParcelas(m));
    m.Parcelas.Limpia();
    m.CampañaActual = 1;
    CalculaSufijoCampaña(m);

    m.Seccion = 13;
    QPointer<QWidget> cuaderno = CreaFormGesCampo(m, &w);
    m.Seccion = 9;
    QPointer<QWidget> maestros = CreaMaestros(m, &w);
    for (QWidget* hub : {cuaderno.data(), maestros.data()})
        hub->show();
    Activa(w);
    auto* tratamientos = Hijo<Rejilla>(cuaderno.data(), "GridTratamientos");
    ASSERT_EQ(tratamientos->Texto(1, 2), QString());
    const QString cabecera = tratamientos->Texto(0, 2);
    ASSERT_FALSE(cabecera.isEmpty());

    Elige(w.ComboCampaña(), QStringLiteral("C2"));
    ASSERT_EQ(m.CampañaActual, 2);
    ASSERT_EQ(m.Parcelas.Num(), 1) << "the campaign's own plot, not the template's";
    EXPECT_FALSE(cuaderno->isActiveWindow());
    for (QWidget* hub : {cuaderno.data(), maestros.data()}) {
        EXPECT_EQ(Hijo<QLabel>(hub, "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada: C2"))
            << hub->objectName().toStdString();
        EXPECT_EQ(Hijo<QLabel>(hub, "Label14")->text(), QStringLiteral("Explotación seleccionada: Olivar"));
    }
    EXPECT_EQ(tratamientos->Texto(0, 2), cabecera) << "the list keeps its headings";
    EXPECT_EQ(tratamientos->Texto(1, 2), QStringLiteral("La Vega")) << "and shows the new campaign's rows";

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar)
        .Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha modificado la campaña 2027-2028"));
    NombraCampaña(QStringLiteral("2027-2028"));
    w.ModificaCampaña();
    for (QWidget* hub : {cuaderno.data(), maestros.data()})
        EXPECT_EQ(Hijo<QLabel>(hub, "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada: 2027-2028"))
            << hub->objectName().toStdString();
    EXPECT_EQ(tratamientos->Texto(1, 2), QStringLiteral("La Vega"));
    for (QWidget* hub : {cuaderno.data(), maestros.data()})
        delete hub;
}

// The month view stretches the campaign dialog while it is open; a day
// picked closes it and the dialog takes back its size, its buttons where
// they stood before, so that they do not move under the mouse.
TEST_F(FormGesGeneralEnElOlivar, ElCalendarioDeLaCampañaDevuelveSuTamaño)
{
    AlAbrirseModal([](QDialog* d) {
        QApplication::processEvents();
        const QSize tamaño = d->size();
        auto* aceptar = Hijo<QPushButton>(*d, "AceptarCampaña");
        const QPoint sitio = aceptar->mapTo(d, QPoint(0, 0));
        for (const char* boton : {"BotonFecha1", "BotonFecha2"}) {
            SCOPED_TRACE(boton);
            Pulsa(*d, boton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return d->height() > tamaño.height(); }, 5000))
                << "the month view opens below the dates";
            PulsaFecha(*d, QDate(2013, 3, 4));
            QApplication::processEvents();
            EXPECT_FALSE(Hijo<QCalendarWidget>(*d, "calendario")->isVisible());
            EXPECT_EQ(d->size(), tamaño);
            EXPECT_EQ(aceptar->mapTo(d, QPoint(0, 0)), sitio);
        }
        Pulsa(*d, "Cancelar");
    });
    w.AñadeCampaña();
}

// Dates picked while renaming are dropped by every way of not accepting:
// Cancelar, the close box and Cancel at the confirmation leave the campaign's
// dates as the list of campaigns on disk holds them.
TEST(FormGesGeneral, RenombrarCampañaCanceladoNoCambiaSusFechas)
{
    enum class Salida { Cancelar, Escape, NoConfirmar };
    for (const Salida salida : {Salida::Cancelar, Salida::Escape, Salida::NoConfirmar}) {
        SCOPED_TRACE(int(salida));
        Entorno e;
        PreparaOlivarEnSuPrimeraCampaña(e);
        FormGesGeneral w(*e.m);
        ASSERT_TRUE(w.Carga());
        const Campaña antes = e.m->Campañas.Fila(1, 1);
        GuionTest guion;
        if (salida == Salida::NoConfirmar)
            guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar, Dialogo::Respuesta::Cancelar);
        AlAbrirseModal([salida](QDialog* d) {
            EligeFecha(*d, "BotonFecha1", QDate(2020, 3, 2));
            EligeFecha(*d, "BotonFecha2", QDate(2021, 4, 5));
            if (salida == Salida::Cancelar) {
                Pulsa(*d, "Cancelar");
            } else if (salida == Salida::Escape) {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                // The question comes with a new name.
                d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"))->setText(QStringLiteral("Otra"));
                Pulsa(*d, "AceptarCampaña");
            }
        });
        w.ModificaCampaña();
        EXPECT_EQ(e.m->Campañas.Fila(1, 1).FechaInicioCampaña, antes.FechaInicioCampaña);
        EXPECT_EQ(e.m->Campañas.Fila(1, 1).FechaFinCampaña, antes.FechaFinCampaña);
        EXPECT_EQ(e.m->Campañas.Nombre(1, 1), antes.NombreCampaña);
    }
}

// The holding's campaign list in memory, the rows past the count included:
// what a campaign dialog that creates nothing leaves as it found it.
QStringList FilasCampañas(Modelo& m)
{
    QStringList r{QStringLiteral("%1 de %2").arg(m.CampañaActual).arg(m.Campañas.Num(1))};
    for (int c = 0; c <= m.Campañas.Num(1) + 1; ++c) {
        const Campaña& f = m.Campañas.Fila(1, c);
        r << QStringLiteral("%1|%2|%3").arg(f.NombreCampaña).arg(f.FechaInicioCampaña).arg(f.FechaFinCampaña);
    }
    return r;
}

// A new campaign not created leaves the holding's campaigns in memory as
// they were, the empty start dates the opening set to 1 January too, and
// writes nothing; whether by Cancelar, the close box, an Aceptar with the
// name emptied or Cancelar after a repeated name.
TEST(FormGesGeneral, CampañaNuevaNoCreadaDejaLasCampañasComoEstaban)
{
    enum class Salida { Cancelar, Escape, NombreVacio, Repetida };
    for (const Salida salida : {Salida::Cancelar, Salida::Escape, Salida::NombreVacio, Salida::Repetida}) {
        SCOPED_TRACE(int(salida));
        Entorno e;
        PreparaOlivarEnSuPrimeraCampaña(e);
        FormGesGeneral w(*e.m);
        ASSERT_TRUE(w.Carga());
        // Start dates empty and in 1899, as old lists of campaigns hold them.
        e.m->Campañas.Fila(1, 1).FechaInicioCampaña = 0;
        e.m->Campañas.Fila(1, 2).FechaInicioCampaña = 1;
        ASSERT_TRUE(GrabaFicheroCampañas(*e.m));
        const QStringList antes = FilasCampañas(*e.m);
        const QMap<QString, QByteArray> ficheros = FicherosDePrograma(*e.m);

        GuionTest guion;
        if (salida == Salida::Repetida)
            guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Campaña repetida"));
        AlAbrirseModal([salida](QDialog* d) {
            EligeFecha(*d, "BotonFecha1", QDate(2030, 3, 2));
            EligeFecha(*d, "BotonFecha2", QDate(2031, 4, 5));
            auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"));
            if (salida == Salida::Escape) {
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            if (salida == Salida::NombreVacio || salida == Salida::Repetida) {
                nombre->setText(salida == Salida::Repetida ? QStringLiteral("C2") : QString());
                Pulsa(*d, "AceptarCampaña");
            }
            if (d->isVisible())
                Pulsa(*d, "Cancelar");
        });
        w.AñadeCampaña();
        EXPECT_EQ(FilasCampañas(*e.m), antes);
        EXPECT_TRUE(FicherosDePrograma(*e.m) == ficheros)
            << FicherosCambiados(ficheros, FicherosDePrograma(*e.m)).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(e.m->EdicionCampaña.Nuevo, 0);
        EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
    }
}

// A campaign name that differs from another's only in characters that file
// names replace by "_", or in capitals (one set of files on a disk that does
// not tell them apart), would share that campaign's files and overwrite them:
// a new campaign and a rename into it are refused as a repeated name, and
// no file changes.
TEST_F(FormGesGeneralEnElOlivar, NombreDeCampañaQueCompartiriaSusFicheros)
{
    for (const QString& nombre : {QStringLiteral("24/25"), QStringLiteral("Otra")}) {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha creado la campaña ") + nombre);
        NombraCampaña(nombre);
        w.AñadeCampaña();
        GrabaTratamientos(*e.m, e.m->CampañaActual);
    }
    ASSERT_EQ(e.m->CampañaActual, 4);
    ASSERT_TRUE(QFile::exists(e.m->RutaExplotacion + QStringLiteral("Tratamientos Olivar Ejercicio 24_25.Cam")));
    const QMap<QString, QByteArray> antes = FicherosDePrograma(*e.m);
    const QStringList campañas = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("24/25"),
                                  QStringLiteral("Otra")};

    const struct {
        const char* nombre;
        bool renombre;
    } casos[] = {{"24_25", false}, {"24¿25", false}, {"24:25", false}, {"c1", false}, {"oTRA", false},
                 {"24_25", true},  {"24?25", true},  {"24,25", true},  {"c2", true}};
    for (const auto& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre);
        SCOPED_TRACE(nombre.toStdString() + (c.renombre ? " renombrando" : " nueva"));
        GuionTest guion;
        if (c.renombre)
            guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar);
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Campaña repetida"));
        bool esperaOtro = false;
        AlAbrirseModal([&](QDialog* d) {
            auto* caja = d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"));
            caja->setText(nombre);
            d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
            esperaOtro = d->isVisible() && caja->text().isEmpty();
            d->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
        });
        if (c.renombre)
            w.ModificaCampaña();
        else
            w.AñadeCampaña();
        EXPECT_TRUE(esperaOtro) << "the dialog waits for another name";
        QStringList nombres;
        for (int k = 1; k <= e.m->Campañas.Num(1); ++k)
            nombres << e.m->Campañas.Nombre(1, k);
        EXPECT_EQ(nombres, campañas);
        EXPECT_EQ(e.m->CampañaActual, 4);
        EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("Olivar Ejercicio Otra.Cam"));
        EXPECT_TRUE(FicherosDePrograma(*e.m) == antes) << "no file changed";
    }
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
}

// A holding "Olivar" whose list of campaigns was written before names were
// compared as files, so that some of them share one set of files: the
// campaigns `nombres`, campaign `actual` opened by the settings, and a
// treatments file of `filas` rows under each name of `tratamientos`.
void PreparaCampañasQueChocan(Entorno& e, const QStringList& nombres, int actual,
                              const QList<QPair<QString, int>>& tratamientos)
{
    Modelo& m = *e.m;
    m.Explotaciones.Crece();
    m.Explotaciones.Ultima().NombreExplotacion = QStringLiteral("Olivar");
    ASSERT_TRUE(GrabaFicheroExplotaciones(m));
    m.ExplotacionActual = 1;
    for (int c = 1; c <= nombres.size(); ++c) {
        m.Campañas.NumCampañas[1] = qint16(c);
        Campaña& fila = m.Campañas.Fila(1, c);
        fila.NombreCampaña = nombres[c - 1];
        fila.FechaInicioCampaña = 45658;
        fila.FechaFinCampaña = 46022;
    }
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    QDir().mkpath(m.RutaExplotacion);
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    for (const auto& [nombre, filas] : tratamientos) {
        m.SufijoCampaña = SufijoCampaña(QStringLiteral("Olivar"), nombre);
        GrabaTratamientos(m, filas);
    }
    auto limpio = std::make_unique<Modelo>();
    limpio->RutaPrograma = m.RutaPrograma;
    limpio->AvisoErrorGrabacion = m.AvisoErrorGrabacion;
    e.m = std::move(limpio);
    EscribeAjustes(e, 1, actual);
}

// The files of a campaign suffix in the holding folder, by name, with their
// bytes.
QMap<QString, QByteArray> FicherosDeCampaña(const Modelo& m, const QString& sufijo)
{
    QMap<QString, QByteArray> r;
    for (const QFileInfo& f : QDir(m.RutaExplotacion).entryInfoList(QDir::Files))
        if (f.fileName().endsWith(QLatin1Char(' ') + sufijo))
            r[f.fileName().chopped(sufijo.size() + 1)] = LeeBytes(f.filePath());
    return r;
}

QString NombresCampañas(const Modelo& m)
{
    QStringList r;
    for (int c = 1; c <= m.Campañas.Num(1); ++c)
        r << m.Campañas.Nombre(1, c);
    return r.join(QLatin1Char('|'));
}

QString CompartidosAlRenombrar(const QString& otra)
{
    return QStringLiteral("Los ficheros de esta campaña eran también los de la campaña ") + otra
           + QStringLiteral(": se han copiado con el nuevo nombre y la campaña ") + otra
           + QStringLiteral(" conserva los suyos.");
}

// Deleting one of two listed campaigns that share their files ("24/25" and
// "24_25") takes no file away: the other one still loads its rows.
TEST(FormGesGeneral, EliminarUnaCampañaQueCompartiaSusFicherosLosDeja)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCampañasQueChocan(
        e, {QStringLiteral("24/25"), QStringLiteral("Otra"), QStringLiteral("24_25")}, 1,
        {{QStringLiteral("24_25"), 3}, {QStringLiteral("Otra"), 1}}));
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    ASSERT_EQ(e.m->Tratamientos.Num(), 3);
    const QString sufijo = QStringLiteral("Olivar Ejercicio 24_25.Cam");
    const QMap<QString, QByteArray> compartidos = FicherosDeCampaña(*e.m, sufijo);
    ASSERT_TRUE(compartidos.contains(QStringLiteral("Tratamientos")));

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de esta campaña  ¿Esta seguro?"));
    w.EliminaCampaña();
    EXPECT_EQ(NombresCampañas(*e.m), QStringLiteral("Otra|24_25"));
    EXPECT_EQ(e.m->CampañaActual, 2);
    EXPECT_EQ(e.m->SufijoCampaña, sufijo);
    EXPECT_EQ(e.m->Tratamientos.Num(), 3);
    EXPECT_TRUE(FicherosDeCampaña(*e.m, sufijo) == compartidos) << "the files of 24_25 stay as they were";
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
}

// Renaming one of two listed campaigns that share their files copies the
// files under the new name instead of moving them, and says so: the other
// campaign keeps its files and rows, and the renamed one finds its own.
// Names that differ only in capitals share their files on a disk that does
// not tell them apart (a hard link stands for it here); on one that does,
// each has its own and the rename moves them as usual.
TEST(FormGesGeneral, RenombrarUnaCampañaQueCompartiaSusFicherosLosCopia)
{
    const struct {
        const char* caso;
        QStringList nombres;
        bool enlazados;   // the second name's treatments are the first one's file
        bool compartidos;
        int filasOtra;    // the rows the other campaign loads afterwards
    } casos[] = {
        {"24/25 y 24_25", {"24/25", "Otra", "24_25"}, false, true, 3},
        {"c1 y C1 en un disco sin mayúsculas", {"c1", "Otra", "C1"}, true, true, 3},
        {"c1 y C1 en un disco con mayúsculas", {"c1", "Otra", "C1"}, false, false, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Entorno e;
        QList<QPair<QString, int>> tratamientos = {{c.nombres[0], 3}, {QStringLiteral("Otra"), 1}};
        if (!c.enlazados && SufijoCampaña(QString(), c.nombres[0]) != SufijoCampaña(QString(), c.nombres[2]))
            tratamientos.append({c.nombres[2], 2});
        PreparaCampañasQueChocan(e, c.nombres, 1, tratamientos);
        if (HasFatalFailure())
            return;
        const QString viejo = SufijoCampaña(QStringLiteral("Olivar"), c.nombres[0]);
        const QString otro = SufijoCampaña(QStringLiteral("Olivar"), c.nombres[2]);
        const QString carpeta = e.m->RutaPrograma + QStringLiteral("Olivar/");
        if (c.enlazados) {
            ASSERT_EQ(::link(QFile::encodeName(carpeta + QStringLiteral("Tratamientos ") + viejo).constData(),
                             QFile::encodeName(carpeta + QStringLiteral("Tratamientos ") + otro).constData()),
                      0);
        }
        FormGesGeneral w(*e.m);
        ASSERT_TRUE(w.Carga());
        ASSERT_EQ(e.m->Tratamientos.Num(), 3);
        const QMap<QString, QByteArray> antes = FicherosDeCampaña(*e.m, viejo);
        const QMap<QString, QByteArray> deLaOtra = FicherosDeCampaña(*e.m, otro);

        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar);
        if (c.compartidos)
            guion.Espera(Dialogo::Tipo::Aviso, CompartidosAlRenombrar(c.nombres[2]));
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Se ha modificado la campaña 2025-2026"));
        NombraCampaña(QStringLiteral("2025-2026"));
        w.ModificaCampaña();
        EXPECT_TRUE(guion.Pendientes().isEmpty());
        EXPECT_EQ(NombresCampañas(*e.m), QStringLiteral("2025-2026|Otra|") + c.nombres[2]);
        EXPECT_TRUE(FicherosDeCampaña(*e.m, QStringLiteral("Olivar Ejercicio 2025-2026.Cam")) == antes);
        EXPECT_EQ(FicherosDeCampaña(*e.m, viejo).isEmpty(), !c.compartidos);
        EXPECT_TRUE(FicherosDeCampaña(*e.m, otro) == deLaOtra) << "the other campaign's files stay";

        w.EligeCampaña(3);
        EXPECT_EQ(e.m->Tratamientos.Num(), c.filasOtra);
        w.EligeCampaña(1);
        EXPECT_EQ(e.m->Tratamientos.Num(), 3);
        EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
    }
}

// A rename whose list of campaigns cannot be written leaves the files under
// the name that list still holds, so the campaign keeps finding them; the
// dialog stays open with the new name until it is cancelled.
TEST_F(FormGesGeneralEnElOlivar, RenombrarCampañaEnDiscoLlenoDejaSusFicheros)
{
    GrabaTratamientos(*e.m, 2);
    const QString antiguo = RutaFicheroCampaña(*e.m, QStringLiteral("Tratamientos "));
    const QString nuevo = e.m->RutaExplotacion + QStringLiteral("Tratamientos Olivar Ejercicio 2013_2014.Cam");
    const QString nombre = e.m->Campañas.Nombre(1, 1);
    const QString resultado = EnDiscoLleno(16, [&] {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar);
        QStringList r;
        AlAbrirseModal([&](QDialog* d) {
            auto* caja = d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"));
            caja->setText(QStringLiteral("2013/2014"));
            d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
            r << QString::number(d->isVisible()) << caja->text();
            d->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
        });
        w.ModificaCampaña();
        r << QString::number(e.errores.size()) << QString::number(QFile::exists(antiguo))
          << QString::number(QFile::exists(nuevo)) << e.m->Campañas.Nombre(1, 1) << w.ComboCampaña()->itemText(0)
          << QString::number(guion.Vistas().size());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.split(QLatin1Char('|')),
              (QStringList{"1", "2013/2014", "1", "1", "0", nombre, nombre, "1"}))
        << resultado.toStdString();
}

// The list of campaigns cannot be replaced while a folder has its name.
bool ImpideGrabarListaDeCampañas(const Modelo& m)
{
    const QString lista = m.RutaExplotacion + QStringLiteral("Campañas Olivar.Exp");
    return QFile::remove(lista) && QDir().mkpath(lista + QStringLiteral("/dentro"));
}

// Renames the current campaign in its dialog, which the rename leaves open
// and Cancelar then closes.
void RenombraCampaña(FormGesGeneral& w, const QString& nombre)
{
    NombraCampaña(nombre, true);
    w.ModificaCampaña();
}

// A rename whose list of campaigns cannot be written, and whose files then
// cannot go back to the old name (another file took one of the old names
// meanwhile), tells the user which files keep the new name: the campaign,
// back under its old name, will not find them.
TEST_F(FormGesGeneralEnElOlivar, RenombrarCampañaSinVueltaDiceQueFicherosConservanElNuevoNombre)
{
    GrabaTratamientos(*e.m, 2);
    e.m->Ordenes.Crece();
    ASSERT_TRUE(GrabaFicheroOrdenes(*e.m));
    const QString nombre = e.m->Campañas.Nombre(1, 1);
    const QString antiguo = RutaFicheroCampaña(*e.m, QStringLiteral("Tratamientos "));
    const QByteArray tratamientos = LeeBytes(antiguo);
    ASSERT_TRUE(ImpideGrabarListaDeCampañas(*e.m));
    // The failed write is told; meanwhile another file takes an old name.
    const auto avisa = e.m->AvisoErrorGrabacion;
    e.m->AvisoErrorGrabacion = [&, avisa](const QString& texto) {
        avisa(texto);
        EscribeBytes(antiguo, "otro");
    };

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar)
        .Espera(Dialogo::Tipo::Aviso,
                QStringLiteral("No se han podido devolver los ficheros de la campaña a su nombre anterior "
                               "(Tratamientos Olivar Ejercicio C1.Cam: ya existe un fichero con ese nombre). La "
                               "campaña sigue con su nombre, pero estos ficheros conservan el nuevo: Tratamientos "
                               "Olivar Ejercicio Nueva.Cam, Orden Olivar Ejercicio Nueva.Cam."));
    RenombraCampaña(w, QStringLiteral("Nueva"));
    EXPECT_EQ(guion.Vistas().size(), 2);
    EXPECT_EQ(e.errores.size(), 1);
    EXPECT_EQ(LeeBytes(e.m->RutaExplotacion + QStringLiteral("Tratamientos Olivar Ejercicio Nueva.Cam")), tratamientos);
    EXPECT_EQ(LeeBytes(antiguo), "otro");
    EXPECT_EQ(e.m->Campañas.Nombre(1, 1), nombre);
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("Olivar Ejercicio C1.Cam"));
}

// A rename of a campaign that shares its files with another copies them
// under the new name; when the list of campaigns cannot be written, the
// copies are removed again, and one that cannot be (a folder took its name
// meanwhile) is named to the user, who would otherwise find a stray file
// under a name no campaign has.
TEST(FormGesGeneral, RenombrarCampañaCompartidaSinBorrarLasCopiasDiceCualesQuedan)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCampañasQueChocan(
        e, {QStringLiteral("24/25"), QStringLiteral("Otra"), QStringLiteral("24_25")}, 1,
        {{QStringLiteral("24_25"), 3}, {QStringLiteral("Otra"), 1}}));
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    const QString viejo = QStringLiteral("Olivar Ejercicio 24_25.Cam");
    const QMap<QString, QByteArray> compartidos = FicherosDeCampaña(*e.m, viejo);
    ASSERT_TRUE(compartidos.contains(QStringLiteral("Tratamientos")));
    ASSERT_TRUE(ImpideGrabarListaDeCampañas(*e.m));
    // The failed write is told; meanwhile a folder takes a copy's name.
    const QString copia = e.m->RutaExplotacion + QStringLiteral("Tratamientos Olivar Ejercicio Nueva.Cam");
    const auto avisa = e.m->AvisoErrorGrabacion;
    e.m->AvisoErrorGrabacion = [&, avisa](const QString& texto) {
        avisa(texto);
        QFile::remove(copia);
        QDir().mkpath(copia + QStringLiteral("/dentro"));
    };

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar)
        .Espera(Dialogo::Tipo::Aviso,
                QStringLiteral("No se han podido borrar las copias de los ficheros de la campaña hechas con el nuevo "
                               "nombre (Tratamientos Olivar Ejercicio Nueva.Cam: es una carpeta, no un fichero). La "
                               "campaña sigue con su nombre y sus ficheros, pero estas copias quedan en la carpeta "
                               "de la explotación: Tratamientos Olivar Ejercicio Nueva.Cam."));
    RenombraCampaña(w, QStringLiteral("Nueva"));
    EXPECT_EQ(guion.Vistas().size(), 2);
    EXPECT_EQ(e.errores.size(), 1);
    EXPECT_EQ(FicherosDeCampaña(*e.m, QStringLiteral("Olivar Ejercicio Nueva.Cam")).keys(), QStringList());
    EXPECT_TRUE(FicherosDeCampaña(*e.m, viejo) == compartidos) << "the shared files stay as they were";
    EXPECT_EQ(NombresCampañas(*e.m), QStringLiteral("24/25|Otra|24_25"));
}

// A rename the disk refuses part way (the new name too long for the longer
// file words, not for the shorter ones) takes back the renames made: every
// file of the campaign stays under its old name, the campaign keeps its
// name, and the user is told, instead of a campaign told renamed whose
// treatments were left behind under the old name.
TEST_F(FormGesGeneralEnElOlivar, RenombrarCampañaQueElDiscoRechazaAMitadDejaTodosSusFicheros)
{
    GrabaTratamientos(*e.m, 2);
    e.m->Ordenes.Crece();
    ASSERT_TRUE(GrabaFicheroOrdenes(*e.m));
    const QString nombre = e.m->Campañas.Nombre(1, 1);
    const QStringList antiguos = {RutaFicheroCampaña(*e.m, QStringLiteral("Orden ")),
                                  RutaFicheroCampaña(*e.m, QStringLiteral("Tratamientos "))};
    // "Orden Olivar Ejercicio <225>.Cam" takes 252 bytes, the treatments' 259.
    const QString largo(225, QLatin1Char('c'));
    const QMap<QString, QByteArray> antes = FicherosDePrograma(*e.m);

    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Confirmacion, kConfirmaRenombrar)
        .Espera(Dialogo::Tipo::Aviso,
                QStringLiteral("No se han podido renombrar los ficheros de la campaña con el nuevo nombre "
                               "(Tratamientos Olivar Ejercicio ")
                    + largo
                    + QStringLiteral(".Cam: el nombre del fichero es demasiado largo). La campaña sigue con su "
                                     "nombre."));
    RenombraCampaña(w, largo);
    EXPECT_EQ(guion.Vistas().size(), 2);
    for (const QString& antiguo : antiguos)
        EXPECT_TRUE(QFile::exists(antiguo)) << antiguo.toStdString();
    EXPECT_EQ(QDir(e.m->RutaExplotacion)
                  .entryList({QStringLiteral("*") + largo + QStringLiteral("*")}, QDir::Files)
                  .join(QLatin1Char('|'))
                  .toStdString(),
              "");
    EXPECT_TRUE(e.m->Campañas.Nombre(1, 1) == nombre);
    EXPECT_TRUE(w.ComboCampaña()->itemText(0) == nombre);
    EXPECT_TRUE(FicherosDePrograma(*e.m) == antes) << "every file, the list of campaigns too, byte for byte";
}

// A new campaign whose list of campaigns cannot be written is not created:
// the campaign in use stays current and loaded, the dialog waits, and
// Cancelar leaves the holding's campaigns as they were.
TEST_F(FormGesGeneralEnElOlivar, CampañaNuevaEnDiscoLlenoNoSeCrea)
{
    GrabaTratamientos(*e.m, 2);
    LeeFicheroTratamientos(*e.m);
    const QString resultado = EnDiscoLleno(16, [&] {
        GuionTest guion;
        QStringList r;
        AlAbrirseModal([&](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("TextNombreCampaña"))->setText(QStringLiteral("Nueva"));
            d->findChild<QPushButton*>(QStringLiteral("AceptarCampaña"))->click();
            r << QString::number(d->isVisible()) << QString::number(e.m->CampañaActual)
              << QString::number(e.m->Tratamientos.Num());
            d->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
        });
        w.AñadeCampaña();
        r << QString::number(e.errores.size()) << QString::number(e.m->Campañas.Num(1))
          << QString::number(e.m->CampañaActual) << QString::number(guion.Vistas().size());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.split(QLatin1Char('|')), (QStringList{"1", "1", "2", "1", "2", "1", "0"}))
        << resultado.toStdString();
}

// A campaign whose deletion cannot be written to the list of campaigns is
// not deleted: the list, the current campaign and its loaded tables stay as
// they were, as the next start would find them.
TEST(FormGesGeneral, EliminarCampañaEnDiscoLlenoLaConserva)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")}, 1, 4);
    EscribeAjustes(e, 1, 2);
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    GrabaTratamientos(*e.m, 3);
    LeeFicheroTratamientos(*e.m);
    const QString resultado = EnDiscoLleno(16, [&] {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Confirmacion,
                     QStringLiteral("Confirmar la eliminación de esta campaña  ¿Esta seguro?"));
        w.EliminaCampaña();
        QStringList r;
        r << QString::number(e.errores.size()) << QString::number(e.m->Campañas.Num(1));
        for (int c = 1; c <= 4; ++c)
            r << e.m->Campañas.Nombre(1, c);
        r << QString::number(e.m->CampañaActual) << e.m->SufijoCampaña
          << QString::number(e.m->Tratamientos.Num()) << w.ComboCampaña()->currentText()
          << QString::number(w.ComboCampaña()->count());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.split(QLatin1Char('|')),
              (QStringList{"1", "4", "C1", "C2", "C3", "C4", "2", "Olivar Ejercicio C2.Cam", "3", "C2", "4"}))
        << resultado.toStdString();
}

TEST(FormGesGeneral, UnaEscrituraFallidaSeAvisaConUnMensaje)
{
    Entorno e;
    // A program folder that is a file cannot take the users file.
    const QString carpeta = e.Ruta(QStringLiteral("no es carpeta"));
    EscribeBytes(carpeta, "x");
    auto m = std::make_unique<Modelo>();
    InstalaAvisoErrores(*m);
    GuionTest guion;
    guion.EsperaQueEmpiece(Dialogo::Tipo::Mensaje, QStringLiteral("No se ha podido grabar el fichero \"Version.ver\".\n"));
    m->RutaPrograma = carpeta + QLatin1Char('/');
    LeeFicheroUsuarios(*m);
    ASSERT_EQ(guion.Vistas().size(), 1);
    EXPECT_EQ(guion.Vistas()[0].titulo, Dialogo::kTituloAviso);
}

TEST(FormGesGeneral, MenusDeUsuariosYAccesosAbrenSusVentanas)
{
    Entorno e;
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    for (const char* nombre : {"MenuControlUsuarios", "MenuAccesos"}) {
        QString abierta;
        AlAbrirseModal([&](QDialog* d) {
            abierta = d->objectName();
            d->reject();
        });
        auto* accion = w.findChild<QAction*>(QString::fromUtf8(nombre));
        ASSERT_TRUE(accion && accion->isEnabled()) << nombre;
        accion->trigger();
        EXPECT_FALSE(abierta.isEmpty()) << nombre;
    }
    // The toolbar key acts as its menu entry.
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("BarraBotonesContraseña"))->isEnabled());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("BarraBotonesImprimir"))->isEnabled());
}

// A key follows its entry whenever the entry is enabled or disabled.
TEST(FormGesGeneral, LaTeclaDeLaBarraSigueASuEntrada)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    const struct {
        const char* entrada;
        const char* tecla;
    } pares[] = {{"MenuUtilidadesImprimirDecreto", "BarraBotonesImprimir"},
                 {"MenuResumen", "BarraBotonesInformes"}};
    for (const auto& p : pares) {
        auto* entrada = w.findChild<QAction*>(QString::fromUtf8(p.entrada));
        auto* tecla = w.findChild<QAction*>(QString::fromUtf8(p.tecla));
        ASSERT_TRUE(entrada && tecla) << p.entrada;
        entrada->setEnabled(false);
        ASSERT_FALSE(tecla->isEnabled()) << p.tecla;
        entrada->setEnabled(true);
        EXPECT_TRUE(tecla->isEnabled()) << p.tecla;
        // Only the key's relay is looked at: the entry's own command is not run.
        QObject::disconnect(entrada, &QAction::triggered, &w, nullptr);
        int disparos = 0;
        QObject::connect(entrada, &QAction::triggered, &w, [&] { ++disparos; });
        tecla->trigger();
        EXPECT_EQ(disparos, 1) << p.tecla;
        entrada->setEnabled(false);
        EXPECT_FALSE(tecla->isEnabled()) << p.tecla;
    }
}

// Each notebook entry, and the "Imprimir" key, prints the notebook with its
// own variant flag and no other; the notebook puts it back to 0.
TEST(FormGesGeneral, CadaEntradaDelCuadernoPoneSoloSuMarca)
{
    Entorno e;
    UnaImpresora impresora;
    PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("2026")}, 1);
    FormGesGeneral w(*e.m);
    const struct {
        const char* accion;
        qint16 decreto;
        qint16 condicionalidad;
    } casos[] = {
        {"MenuUtilidadesImprimirDecreto", -1, 0},
        {"BarraBotonesImprimir", -1, 0},
        {"MenuUtilidadesImprimirCondicionalidad", 0, -1},
    };
    for (const auto& c : casos) {
        auto* accion = w.findChild<QAction*>(QString::fromUtf8(c.accion));
        ASSERT_TRUE(accion && accion->isEnabled()) << c.accion;
        qint16 decreto = 1;
        qint16 condicionalidad = 1;
        RespondeImpresion("CmdCancel", [&](QDialog*) {
            decreto = e.m->CuadernoConTituloDecreto;
            condicionalidad = e.m->CuadernoConCondicionalidad;
        });
        accion->trigger();
        EXPECT_EQ(decreto, c.decreto) << c.accion;
        EXPECT_EQ(condicionalidad, c.condicionalidad) << c.accion;
        EXPECT_EQ(e.m->CuadernoConTituloDecreto, 0) << c.accion;
        EXPECT_EQ(e.m->CuadernoConCondicionalidad, 0) << c.accion;
    }
}

// The entries other windows and the manual name, by their names.
TEST(FormGesGeneral, EntradasDelMenuPorSuNombre)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    const std::pair<const char*, const char*> entradas[] = {
        {"MenuUtilidadesImprimirDecreto", "Cuaderno campo RD 1311/2012"},
        {"MenuUtilidadesImprimirCondicionalidad", "Cuaderno campo + condicionalidad"},
        {"MenuListadoCampo", "Cuaderno en word"},
        {"MenuOpcionesOrdenTratamiento", "Ordenes de tratamiento"},
        {"MenuUtilidadesRiegos", "Programación de riegos"},
        {"MenuUtilidadesAbonado", "Programación de abonado"},
        {"MenuHistorialCultivos", "Listado del historial"},
        {"MenuAyudaFormulados", "Formulados según plaga y cultivo"},
        {"MenuOpcionesGestionInversiones", "Amortización de equipos e instalaciones"},
        {"MenuAyudaManual", "Manual básico"},
        {"MenuUtilidadesBloc", "Bloc de notas"},
    };
    for (const auto& [nombre, texto] : entradas) {
        const auto acciones = w.findChildren<QAction*>(QString::fromUtf8(nombre));
        ASSERT_EQ(acciones.size(), 1) << nombre;
        EXPECT_EQ(acciones[0]->text(), QString::fromUtf8(texto)) << nombre;
    }
}

TEST(FormGesGeneral, DejarElLoginTerminaSinFilaDeAccesos)
{
    Entorno e;
    e.m->Usuarios.Crece();
    e.m->Usuarios[1].ClaveUsuario = QStringLiteral("ana");
    e.m->Usuarios[1].ContrasenaUsuario = QStringLiteral("x");
    FormGesGeneral w(*e.m);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Mensaje,
                 QStringLiteral("Con esta acción se sale del programa, ¿Desea salir igualmente?"),
                 Dialogo::Respuesta::Si);
    AlAbrirseModal([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("CancelarEntrar"))->click(); });
    EXPECT_FALSE(w.Carga());
    EXPECT_EQ(e.m->NumAccesos(), 0);
    EXPECT_FALSE(QFile::exists(e.Ruta(QStringLiteral("General .Ges"))));
}

TEST(FormGesGeneral, GraficoDeGastosEIngresosDeLaCampaña)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    w.show();
    e.m->ExplotacionActual = 1;
    e.m->CampañaActual = 2;
    const struct {
        qint16 campaña, gasto;
        float cantidad, precio, iva;
    } apuntes[] = {
        {2, -1, 2, 50, 21},   // 121 of expense
        {2, -1, 1, 179, 0},   // 179
        {2, 0, 1, 100, 0},    // 100 of income
        {1, 0, 1, 5000, 0},   // another campaign
        {2, 0, 0, 70, 0},     // a transfer adds nothing
    };
    for (const auto& a : apuntes) {
        e.m->Apuntes.Crece();
        Apunte& f = e.m->Apuntes.Ultima();
        f.CampañaApunte = a.campaña;
        f.GastoApunte = a.gasto;
        f.CantidadApunte = a.cantidad;
        f.PrecioApunte = a.precio;
        f.IvaApunte = a.iva;
    }
    w.ActivateGrafico();
    EXPECT_FLOAT_EQ(e.m->TotalGastos, 300);
    EXPECT_FLOAT_EQ(e.m->TotalIngresos, 100);
    auto* grafico = w.findChild<QWidget*>(QStringLiteral("MSChart1"));
    ASSERT_TRUE(grafico);
    EXPECT_TRUE(grafico->isVisible());
    QStringList etiquetas;
    auto* vista = qobject_cast<QChartView*>(grafico);
    ASSERT_TRUE(vista && vista->chart()->series().size() == 1);
    for (QPieSlice* p : static_cast<QPieSeries*>(vista->chart()->series()[0])->slices())
        etiquetas << p->label();
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("75%")) && etiquetas.contains(QStringLiteral("25%")))
        << etiquetas.join(QLatin1Char(',')).toStdString();

    QTest::keyClick(grafico, Qt::Key_Escape);
    EXPECT_FALSE(grafico->isVisible());
    e.m->Apuntes.Limpia();
    w.ActivateGrafico();
    EXPECT_FALSE(grafico->isVisible()) << "no amounts, no chart";
}

// A damaged book: amounts that are not numbers, infinite ones and a product
// beyond a Single count as nothing; the program starts, ticks and shows the
// chart of what is left.
TEST(FormGesGeneral, UnLibroConImportesQueNoSonNumerosArrancaYMuestraElGrafico)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Uno")}, 1, 1);
    EscribeAjustes(e, 1, 1);
    {
        auto libro = OtraEjecucion(*e.m);
        libro->ExplotacionActual = 1;
        libro->Explotaciones.Crece();
        libro->Explotaciones[1].NombreExplotacion = QStringLiteral("Uno");
        CalculaSufijoExplotacion(*libro);
        EstableceRutaExplotacion(*libro);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        const struct {
            qint16 gasto;
            float cantidad, precio, iva;
        } apuntes[] = {
            {-1, 1, 100, 0}, {0, 1, 300, 0}, {-1, nan, 5, 0}, {0, 1, inf, 0},
            {-1, 1, -inf, 0}, {0, 3e38f, 10, 0}, {-1, 1, 1, nan},
        };
        for (const auto& a : apuntes) {
            libro->Apuntes.Crece();
            Apunte& f = libro->Apuntes.Ultima();
            f.CampañaApunte = 1;
            f.GastoApunte = a.gasto;
            f.CantidadApunte = a.cantidad;
            f.PrecioApunte = a.precio;
            f.IvaApunte = a.iva;
        }
        ASSERT_TRUE(GrabaFicheroApuntes(*libro));
    }
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    ASSERT_EQ(e.m->Apuntes.Num(), 7);
    w.TickTimer1();
    w.TickTimer1();
    EXPECT_EQ(e.m->TotalGastos, 100);
    EXPECT_EQ(e.m->TotalIngresos, 300);
    auto* vista = w.findChild<QChartView*>(QStringLiteral("MSChart1"));
    ASSERT_TRUE(vista && vista->isVisible());
    ASSERT_EQ(vista->chart()->series().size(), 1);
    QStringList etiquetas;
    for (QPieSlice* p : static_cast<QPieSeries*>(vista->chart()->series()[0])->slices())
        etiquetas << p->label();
    EXPECT_EQ(etiquetas, (QStringList{"25%", "75%"}));
}

// The chart's totals are the sums of the entries' totals as the book shows
// them, to the cent: 45,375 and 123,42 make 168,80, not 168,79; 112,255005
// and 3,025 make 115,29.
TEST(FormGesGeneral, LosTotalesDelGraficoSonLosDelLibro)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    e.m->ExplotacionActual = 1;
    e.m->CampañaActual = 1;
    const struct {
        qint16 gasto;
        float cantidad, precio, iva, total;
    } apuntes[] = {{-1, 30, 1.25f, 21, 45.375f},
                   {-1, 120, 0.85f, 21, float(120.0 * double(0.85f) * 121 / 100)},
                   {0, 1, 102.05f, 10, 112.255005f},
                   {0, 1, 2.5f, 21, 3.025f}};
    for (const auto& a : apuntes) {
        e.m->Apuntes.Crece();
        Apunte& f = e.m->Apuntes.Ultima();
        f.CampañaApunte = 1;
        f.GastoApunte = a.gasto;
        f.CantidadApunte = a.cantidad;
        f.PrecioApunte = a.precio;
        f.IvaApunte = a.iva;
        f.TotalApunte = a.total;
    }
    w.ActivateGrafico();
    EXPECT_DOUBLE_EQ(e.m->TotalGastos, 168.80);
    EXPECT_DOUBLE_EQ(e.m->TotalIngresos, 115.29);
}

// An expense and an income of opposite signs that nearly cancel out give
// percentages far past any integer: the slices show no figure rather than
// the garbage of an integer that cannot hold them.
TEST(FormGesGeneral, PorcentajesFueraDeLosEnterosNoSeMuestran)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    e.m->ExplotacionActual = 1;
    e.m->CampañaActual = 1;
    const struct {
        qint16 gasto;
        float precio;
    } apuntes[] = {{-1, 1e12f}, {-1, 1}, {0, -1e12f}};
    for (const auto& a : apuntes) {
        e.m->Apuntes.Crece();
        Apunte& f = e.m->Apuntes.Ultima();
        f.CampañaApunte = 1;
        f.GastoApunte = a.gasto;
        f.CantidadApunte = 1;
        f.PrecioApunte = a.precio;
    }
    w.ActivateGrafico();
    auto* vista = w.findChild<QChartView*>(QStringLiteral("MSChart1"));
    ASSERT_TRUE(vista && vista->isVisible());
    ASSERT_EQ(vista->chart()->series().size(), 1);
    QStringList etiquetas;
    for (QPieSlice* p : static_cast<QPieSeries*>(vista->chart()->series()[0])->slices())
        etiquetas << p->label();
    EXPECT_EQ(etiquetas, (QStringList{QString(), QString()}));
}

// Passwords an older installation kept as typed are hashes on disk after a
// start, whether the login is skipped or left.
class ArranqueConContrasenasClaras : public ::testing::TestWithParam<bool> {};

TEST_P(ArranqueConContrasenasClaras, ElFicheroDeUsuariosSoloGuardaHashes)
{
    const bool sinContrasena = GetParam();
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("Version.ver")),
                 Hex("02 00"
                     "03 00 41 00 6E 00 61 00  03 00 42 00 65 00 61 00"   // "Ana", "Bea"
                     "03 00 61 00 6E 00 61 00  03 00 62 00 65 00 61 00"   // "ana", "bea"
                     "04 00 31 00 32 00 33 00 34 00  02 00 F1 00 58 00"   // "1234", "ñX"
                     "04 00 31 00 32 00 33 00 34 00  02 00 F1 00 58 00")
                     + (sinContrasena ? Hex("01") : Hex("00"))
                     + Hex("03 00 61 00 6E 00 61 00"                     // last key "ana"
                           "04 00 31 00 32 00 33 00 34 00"));            // last password
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    if (!sinContrasena)
        AlAbrirseModal([](QDialog* d) { d->done(QDialog::Rejected); });
    EXPECT_EQ(w.Carga(), sinContrasena);

    const QByteArray escrito = LeeBytes(e.Ruta(QStringLiteral("Version.ver")));
    EXPECT_FALSE(escrito.contains(Hex("31 00 32 00 33 00 34 00"))) << HexDe(escrito);
    EXPECT_FALSE(escrito.contains(Hex("F1 00 58 00"))) << HexDe(escrito);
    auto leido = OtraEjecucion(*e.m);
    LeeFicheroUsuarios(*leido);
    ASSERT_EQ(leido->NumUsuarios(), 2);
    EXPECT_EQ(leido->EntrarSinContrasena, sinContrasena ? 1 : 0);
    EXPECT_TRUE(CompruebaContrasena(leido->Usuarios[1].ContrasenaUsuario, QStringLiteral("1234")));
    EXPECT_TRUE(CompruebaContrasena(leido->Usuarios[2].RepetirContrasenaUsuario, QStringLiteral("ñX")));
    EXPECT_FALSE(CompruebaContrasena(leido->Usuarios[2].ContrasenaUsuario, QStringLiteral("ñx")));
    EXPECT_TRUE(leido->ContrasenaUltimoAcceso.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FormGesGeneral, ArranqueConContrasenasClaras, ::testing::Bool());

TEST(FormGesGeneral, OpcionesDeImpuestoYMoneda)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    e.m->NombreImpuesto = QStringLiteral("Iva");
    const QString tipo = QStringLiteral("Introduce el tipo de impuesto válido en %");
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Entrada, QStringLiteral("El nombre de Impuesto actual es: Iva. Introduce un nombre de "
                                                        "Impuesto válido para modificarlo"),
                 Dialogo::Respuesta::Aceptar, QStringLiteral("Igic"))
        .Espera(Dialogo::Tipo::Entrada, tipo, Dialogo::Respuesta::Aceptar, QStringLiteral("10,5 %"))
        .Espera(Dialogo::Tipo::Entrada, tipo, Dialogo::Respuesta::Aceptar, QStringLiteral("-4"))
        .Espera(Dialogo::Tipo::Entrada, tipo, Dialogo::Respuesta::Aceptar, QStringLiteral("-4"))
        .Espera(Dialogo::Tipo::Entrada, QStringLiteral("Introduce un signo de moneda válido"),
                Dialogo::Respuesta::Aceptar, QStringLiteral("   "))
        .Espera(Dialogo::Tipo::Entrada, tipo, Dialogo::Respuesta::Cancelar);
    w.OpcionNombreImpuesto();
    EXPECT_EQ(e.m->NombreImpuesto, QStringLiteral("Igic"));
    w.OpcionTipoIva(true);
    EXPECT_FLOAT_EQ(e.m->TipoIvaCompras, 10.5f);
    w.OpcionTipoIva(true);
    EXPECT_FLOAT_EQ(e.m->TipoIvaCompras, -4);
    w.OpcionTipoIva(false);
    EXPECT_FLOAT_EQ(e.m->TipoIvaVentas, 4);
    w.OpcionMoneda();
    EXPECT_EQ(e.m->SignoMoneda, QStringLiteral("   "));
    e.m->TipoIvaVentas = 0;
    w.OpcionTipoIva(false);
    EXPECT_FLOAT_EQ(e.m->TipoIvaVentas, 12) << "a cancelled answer leaves the proposal in memory";

    auto leido = std::make_unique<Modelo>();
    leido->RutaPrograma = e.m->RutaPrograma;
    LeeFicheroGeneral(*leido);
    EXPECT_EQ(leido->NombreImpuesto, QStringLiteral("Igic"));
    EXPECT_FLOAT_EQ(leido->TipoIvaCompras, -4);
    EXPECT_FLOAT_EQ(leido->TipoIvaVentas, 4);
}

// A rate answered is read as every number box reads it: with both marks the
// last is the decimal point; a minus sign counts for purchases only.
TEST(FormGesGeneral, ElTipoRespondidoSeLeeComoLasCajas)
{
    const struct {
        bool compras;
        const char* respuesta;
        float tipo;
    } casos[] = {
        {true, "1.234,5", 1234.5f}, {true, "1,234.5", 1234.5f}, {true, "7,5 %", 7.5f}, {true, "-4", -4},
        {true, "4-2", 4},           {true, "1.234", 1.234f},    {false, "-4", 4},      {false, "1.234,5", 1234.5f},
        {false, "12,5", 12.5f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        Entorno e;
        FormGesGeneral w(*e.m);
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Entrada, QStringLiteral("Introduce el tipo de impuesto válido en %"),
                     Dialogo::Respuesta::Aceptar, QString::fromUtf8(c.respuesta));
        w.OpcionTipoIva(c.compras);
        EXPECT_TRUE(guion.Completo());
        auto leido = std::make_unique<Modelo>();
        leido->RutaPrograma = e.m->RutaPrograma;
        LeeFicheroGeneral(*leido);
        EXPECT_FLOAT_EQ(c.compras ? leido->TipoIvaCompras : leido->TipoIvaVentas, c.tipo);
    }
}

namespace {

int VentanasDeNombre(const QString& nombre)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && !w->isHidden())
            ++n;
    return n;
}

} // namespace

TEST(FormGesGeneral, ExplotacionesAbreElHubUnaSolaVez)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar"), QStringLiteral("Viña")});
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    auto* inicio = w.findChild<QPushButton*>(QStringLiteral("BotonInicio"));
    ASSERT_TRUE(inicio->isEnabled());
    e.m->Seccion = 12;
    inicio->click();
    EXPECT_EQ(e.m->Seccion, 1);
    EXPECT_EQ(VentanasDeNombre(QStringLiteral("FormGesExplotacion")), 1);
    inicio->click();
    EXPECT_EQ(VentanasDeNombre(QStringLiteral("FormGesExplotacion")), 1) << "an open hub is only brought forward";
    auto* hub = qobject_cast<FormGesExplotacion*>(Ventanas::Busca(QStringLiteral("FormGesExplotacion")));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("Inicio"));
    EXPECT_TRUE(w.LabelNovedades()->text().isEmpty()) << "the hub empties the news line";
    hub->Salir();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ventanas::Busca(QStringLiteral("FormGesExplotacion")), nullptr);
    // Closed, the hub is made again by the next command.
    w.findChild<QAction*>(QStringLiteral("MenuIrExplotaciones"))->trigger();
    EXPECT_EQ(VentanasDeNombre(QStringLiteral("FormGesExplotacion")), 1);
}

TEST(FormGesGeneral, AbrirExplotacionDiceDondeEstaElBotonAbrir)
{
    Entorno e;
    PreparaExplotaciones(e, {QStringLiteral("Olivar")});
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    auto* barra = w.findChild<QAction*>(QStringLiteral("BarraBotonesAbrir"));
    ASSERT_TRUE(barra->isEnabled());
    barra->trigger();
    auto* hub = qobject_cast<FormGesExplotacion*>(Ventanas::Busca(QStringLiteral("FormGesExplotacion")));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->LabelInformacion()->text(),
              QStringLiteral("Seleccione la explotación y haz clic en el botón Abrir, situado abajo a la derecha"));
    EXPECT_EQ(e.m->Seccion, 1);
}

// On a narrow screen the band of large buttons wraps onto a second row:
// the window narrows below the band's one-row width with every button, the
// holding's box and the campaign list inside it, and the list's prompt
// shows whole.
TEST(FormGesGeneralBanda, EstrechaLaBandaPasaASegundaFila)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(760, w.height());
    QTest::qWait(20);
    EXPECT_LE(w.width(), 760);
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("ComboCampaña"));
    ASSERT_TRUE(combo);
    QList<QWidget*> banda{combo, w.findChild<QLineEdit*>(QStringLiteral("Text1"))};
    for (const char* nombre : {"BotonInicio", "BotonMaestros", "BotonGI", "BotonCuaderno", "BotonCondicionalidad",
                               "BotonPI", "BotonCultivos"})
        banda << w.findChild<QPushButton*>(QString::fromLatin1(nombre));
    for (QWidget* b : banda) {
        ASSERT_TRUE(b);
        const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(b->isVisible() && w.rect().contains(r)) << b->objectName().toStdString();
    }
    EXPECT_GT(combo->mapTo(&w, QPoint(0, 0)).y(), banda.last()->mapTo(&w, QPoint(0, 0)).y() - 1);
    EXPECT_GE(combo->width(), AnchoComboPara(*combo, QStringLiteral("Seleccionar campaña")));
    // The hubs still open below the band, however many rows it takes.
    const QWidget* fila = w.findChild<QWidget*>(QStringLiteral("boton"));
    ASSERT_TRUE(fila);
    EXPECT_GE(BajoLaBanda(w), fila->mapToGlobal(QPoint(0, fila->height())).y());
}

}  // namespace prueba_form_ges_general_test
