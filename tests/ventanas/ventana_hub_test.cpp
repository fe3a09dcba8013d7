// The kit's hub window through a small hub of three lists: which list the
// load shows, the switch and its precondition, the activation, the grid's
// rows and the placement over a main window.

#include "core/estado.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace prueba_ventana_hub_test {

namespace {

SeccionHub::Controles ControlesPrueba(int seccion, const char* boton)
{
    SeccionHub::Controles c;
    c.seccion = seccion;
    c.boton = boton;
    c.textoBoton = QString::fromUtf8(boton);
    c.grid = "Grid";
    c.imagen = "Imagen";
    c.titulo = QStringLiteral("LISTA %1").arg(seccion);
    c.informacion = QStringLiteral("Información %1").arg(seccion);
    c.nuevo = "Nuevo";
    return c;
}

// A list of `registros` rows that counts nothing but its rebuilds.
class SeccionPrueba : public SeccionHub {
public:
    SeccionPrueba(QWidget* hub, Modelo& m, EstadoEdicion& ed, int seccion, const char* boton)
        : SeccionHub(hub, m, ed, ControlesPrueba(seccion, boton))
    {
    }
    int NumRegistros() const override { return registros; }
    // The stamp of the table the list shows; none, unknown.
    quint64 EstadoDatos() const override { return tabla ? tabla->Cambios() : 0; }
    bool Precondicion() override { return permitida; }
    void Cabecera() override { Grid()->EstableceColumnas(1); }
    void Rellena() override { RellenaTextos(registros, [](int f, int) { return QString::number(f); }, nullptr, 0); }

    int registros = 3;
    bool permitida = true;
    const Tabla<Grupo>* tabla = nullptr;

protected:
    bool CreceTabla() override { return false; }
    void AbreEditor() override {}
    QString TextoEliminar() const override { return QString(); }
    void EliminaRegistro(int) override {}
};

class HubPrueba : public VentanaHub {
public:
    HubPrueba(Modelo& m, QWidget* principal = nullptr)
        : VentanaHub(m, principal, nullptr, "HubPrueba", QStringLiteral("Prueba"),
                     {QStringLiteral("Explotación: "), QStringLiteral("Sin explotación"), QStringLiteral("Sin campaña")})
    {
        for (int k = 0; k < 3; ++k) {
            secciones[k] = new SeccionPrueba(this, m, ediciones[k], 40 + k, kBotones[k]);
            AñadeSeccion(secciones[k]);
        }
        AñadeAbajo(BotonHub("BotonExtra", QStringLiteral("Extra")));
        Dispone();
    }

    static constexpr const char* kBotones[3] = {"BotonUno", "BotonDos", "BotonTres"};
    EstadoEdicion ediciones[3];
    SeccionPrueba* secciones[3] = {};
    int filasMinimas = 0;
    QStringList pasos;
    std::function<void()> alActivar;

protected:
    void AlCargar() override { pasos << QStringLiteral("carga"); }
    void AlActivar() override
    {
        pasos << QStringLiteral("activa");
        if (alActivar)
            alActivar();
    }
    void AlMostrar(int mostrada) override { pasos << QStringLiteral("muestra %1").arg(mostrada); }
    int FilasMinimas(const SeccionHub&) const override { return filasMinimas; }
};

} // namespace

TEST(VentanaHub, LaCargaMuestraLaListaDeLaSeccionGuardada)
{
    const struct {
        int guardada;
        int mostrada;   // 0: none
        int seccion;    // Seccion after the load
    } casos[] = {
        {0, 1, 40},    // nothing stored yet: the first list
        {12, 1, 40},   // a list of a hub before this one: the first
        {41, 2, 41},
        {42, 3, 42},
        {50, 0, 50},   // a list of a hub after this one: none, Seccion kept
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardada);
        Entorno e;
        e.m->Seccion = c.guardada;
        HubPrueba hub(*e.m);
        hub.Carga();
        EXPECT_EQ(hub.SeccionMostrada(), c.mostrada);
        EXPECT_EQ(e.m->Seccion, c.seccion);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(hub.Seccion(k)->Reconstrucciones(), k == c.mostrada ? 1 : 0) << k;
        EXPECT_EQ(hub.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  c.mostrada ? QStringLiteral("LISTA %1").arg(c.seccion) : QString());
        EXPECT_EQ(hub.pasos.value(0), QStringLiteral("carga"));
    }
}

TEST(VentanaHub, LineasDeExplotacionYCampaña)
{
    Entorno e;
    HubPrueba sin(*e.m);
    sin.Carga();
    EXPECT_EQ(sin.Label14()->text(), QStringLiteral("Sin explotación"));
    EXPECT_EQ(sin.LabelCampaña()->text(), QStringLiteral("Sin campaña"));

    PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("2024"), QStringLiteral("2025")}, 2);
    HubPrueba con(*e.m);
    con.Carga();
    EXPECT_EQ(con.Label14()->text(), QStringLiteral("Explotación: Olivar"));
    EXPECT_EQ(con.LabelCampaña()->text(), QStringLiteral("Campaña seleccionada: 2025"));
}

// Holding and campaign names are the user's own: one typed like markup is
// shown as typed, neither read as formatting nor as a picture to fetch.
TEST(VentanaHub, LosNombresConMarcasSeMuestranTalCual)
{
    const struct {
        const char* explotacion;
        const char* campaña;
    } casos[] = {
        {"<b>Olivar</b>", "<i>2025</i>"},
        {"Finca <img src=\"x.png\">", "24 & 25 <br>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.explotacion);
        Entorno e;
        const QString explotacion = QString::fromUtf8(c.explotacion);
        const QString campaña = QString::fromUtf8(c.campaña);
        PreparaExplotacion(*e.m, explotacion, {campaña}, 1);
        HubPrueba hub(*e.m);
        hub.Carga();
        for (QLabel* l : {hub.Label14(), hub.LabelCampaña(), hub.findChild<QLabel*>(QStringLiteral("Label1"))})
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
        EXPECT_EQ(hub.Label14()->text(), QStringLiteral("Explotación: ") + explotacion);
        EXPECT_EQ(hub.LabelCampaña()->text(), QStringLiteral("Campaña seleccionada: ") + campaña);
    }
}

TEST(VentanaHub, ElBotonDeSeccionCambiaDeListaSiSuCondicionSeCumple)
{
    Entorno e;
    HubPrueba hub(*e.m);
    hub.Carga();
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    hub.ediciones[0].Seleccion = 2;

    Pulsa(hub, "BotonTres");
    EXPECT_EQ(hub.SeccionMostrada(), 3);
    EXPECT_EQ(e.m->Seccion, 42);
    EXPECT_EQ(hub.ediciones[0].Seleccion, 0) << "a switch clears every list's selection";
    EXPECT_TRUE(hub.secciones[2]->Grid()->isVisible());
    EXPECT_FALSE(hub.secciones[0]->Grid()->isVisible());
    EXPECT_EQ(hub.LabelInformacion()->text(), QStringLiteral("Información 42"));
    EXPECT_TRUE(hub.pasos.contains(QStringLiteral("muestra 3")));

    // A list that may not show yet leaves the one shown.
    hub.secciones[1]->permitida = false;
    Pulsa(hub, "BotonDos");
    EXPECT_EQ(hub.SeccionMostrada(), 3);
    EXPECT_EQ(e.m->Seccion, 42);
    EXPECT_TRUE(hub.secciones[2]->Grid()->isVisible());
    EXPECT_EQ(hub.secciones[1]->Reconstrucciones(), 0);
}

TEST(VentanaHub, LaActivacionRefrescaSoloLaListaMostrada)
{
    Entorno e;
    e.m->Seccion = 41;
    HubPrueba hub(*e.m);
    hub.Carga();
    hub.pasos.clear();
    hub.Activa();
    EXPECT_EQ(hub.pasos, QStringList{QStringLiteral("activa")});
    EXPECT_EQ(hub.secciones[1]->Reconstrucciones(), 2);
    EXPECT_EQ(hub.secciones[0]->Reconstrucciones(), 0);
    EXPECT_EQ(hub.secciones[2]->Reconstrucciones(), 0);
    // Whatever another window left in Seccion meanwhile.
    e.m->Seccion = 42;
    hub.Activa();
    EXPECT_EQ(hub.SeccionMostrada(), 2);
    EXPECT_EQ(hub.secciones[1]->Reconstrucciones(), 3);
    EXPECT_EQ(hub.secciones[2]->Reconstrucciones(), 0);
}

// A change another window stores (a file written) shows at once in a hub in
// the background, as its activation shows it: once per command however many
// files it stores, and only when the tables of the list shown moved. A table
// changed and not stored (a key typed in an editor), a stored change of a
// table the list does not show, and a list that names no tables leave the
// hub as it was; what the hub stores as it follows is not followed again.
TEST(VentanaHub, UnCambioGrabadoSeVeEnElHubDeFondo)
{
    Entorno e;
    e.m->Seccion = 41;
    HubPrueba hub(*e.m);
    hub.secciones[1]->tabla = &e.m->Grupos;
    hub.Carga();
    SeccionPrueba& mostrada = *hub.secciones[1];
    const auto graba = [&] { EXPECT_TRUE(GrabaBytes(*e.m, e.Ruta(QStringLiteral("Prueba.dat")), "x")); };
    int reconstrucciones = mostrada.Reconstrucciones();
    // What the event loop runs once the command that stored has ended.
    const auto tras = [&](const char* caso, const std::function<void()>& orden, int mas) {
        SCOPED_TRACE(caso);
        hub.pasos.clear();
        orden();
        EXPECT_EQ(mostrada.Reconstrucciones(), reconstrucciones) << "not before the command ends";
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        reconstrucciones += mas;
        EXPECT_EQ(mostrada.Reconstrucciones(), reconstrucciones);
        EXPECT_EQ(hub.pasos, mas ? QStringList{QStringLiteral("activa")} : QStringList());
        EXPECT_EQ(hub.secciones[0]->Reconstrucciones(), 0);
        EXPECT_EQ(hub.secciones[2]->Reconstrucciones(), 0);
    };
    tras("a table not shown, stored", [&] { e.m->Categorias.Crece(); graba(); }, 0);
    tras("the table shown, changed and not stored", [&] { e.m->Grupos.Crece(); }, 0);
    tras("then stored", graba, 1);
    tras("three files of one command", [&] { e.m->Grupos.Crece(); graba(); graba(); graba(); }, 1);
    hub.alActivar = graba;
    tras("the hub stores as it follows", [&] { e.m->Grupos.Crece(); graba(); }, 1);
    hub.alActivar = nullptr;
    tras("nothing stored since", [] {}, 0);
    mostrada.tabla = nullptr;
    tras("a list that names no tables", [&] { e.m->Grupos.Crece(); graba(); }, 0);
}

TEST(VentanaHub, LaRejillaTieneAlMenosLasFilasQueLaListaPide)
{
    Entorno e;
    HubPrueba hub(*e.m);
    hub.resize(800, 600);
    hub.filasMinimas = 250;
    hub.Carga();
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    Rejilla* g = hub.secciones[0]->Grid();
    EXPECT_GE(g->Filas(), 250);
    hub.filasMinimas = 0;
    hub.resize(800, 900);
    QApplication::processEvents();
    EXPECT_GE(g->Filas(), g->FilasQueCaben() + 1) << "a taller window shows more rows";
}

TEST(VentanaHub, SeColocaBajoLaBandaDeLaVentanaPrincipalOEnMedioSinElla)
{
    Entorno e;
    QMainWindow principal;
    principal.menuBar()->addMenu(QStringLiteral("Archivo"));
    principal.addToolBar(QStringLiteral("Barra"))->addAction(QStringLiteral("Salir"));
    auto* centro = new QWidget(&principal);
    auto* capa = new QVBoxLayout(centro);
    auto* banda = new QWidget(centro);
    banda->setObjectName(QStringLiteral("boton"));
    banda->setFixedHeight(50);
    capa->addWidget(banda);
    capa->addStretch();
    principal.setCentralWidget(centro);
    principal.setGeometry(60, 60, 900, 700);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));

    HubPrueba hub(*e.m, &principal);
    hub.Carga();
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    EXPECT_EQ(hub.frameGeometry().top(), banda->mapToGlobal(QPoint(0, banda->height())).y());
    EXPECT_EQ(hub.frameGeometry().left(), principal.frameGeometry().left());
    EXPECT_EQ(hub.width(), principal.width());
    EXPECT_EQ(hub.frameGeometry().bottom(), principal.frameGeometry().bottom());

    HubPrueba solo(*e.m);
    solo.Carga();
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(solo.size(), QSize(pantalla.width() * 3 / 4, pantalla.height() * 3 / 4));
    EXPECT_LE(std::abs(solo.geometry().center().x() - pantalla.center().x()), 1);
}

} // namespace prueba_ventana_hub_test
