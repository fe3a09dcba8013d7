// The cross-compliance hub: opening on the planting list, the selection and
// its buttons, the section buttons, the activation, the lists' columns and
// cells, deleting, and the main window's button.

#include "condicionalidad_prueba.h"

#include "base/textos.h"
#include "compliance/form_ges_condicionalidad.h"
#include "compliance/form_ges_pi.h"
#include "compliance/form_ges_plantacion.h"
#include "core/ficheros/condicionalidad.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace prueba_form_ges_condicionalidad_test {

struct Hub : ConCondicionalidad {
    Hub() { LlenaRegistros(); }
    FormGesCondicionalidad* Abre() { return AbreHub(); }
    void Residuos(int n)
    {
        for (int k = 1; k <= n; ++k) {
            m->Residuos.Crece();
            Residuo& r = m->Residuos.Ultima();
            r.FechaResiduo = DiaOle(QDate(2026, 1, k));
            r.TipoResiduo = QStringLiteral("Envases %1").arg(k);
            r.EmpresaResiduo = QStringLiteral("Gestora %1").arg(k);
            r.FichaResiduo = QStringLiteral("/docs/factura%1.pdf").arg(k);
            r.ObservacionesResiduo = QStringLiteral("Nota %1").arg(k);
            r.GrupoEmpresaResiduo = QStringLiteral("Grupo %1").arg(k);
        }
        PreparaRutaCampaña(*m);
        ASSERT_TRUE(GrabaFicheroResiduos(*m));
    }
    Tabla<Residuo> ResiduosEnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroResiduos, &Modelo::Residuos);
    }
};

const char* const kBotonesFila[] = {"EditarPlantacion", "CopiarPlantacion", "EliminarPlantacion"};

TEST(FormGesCondicionalidad, AbreEnLasPlantacionesSinSeleccion)
{
    Hub h;
    h.m->Plantaciones.Crece();
    h.m->Seccion = 13;
    h.m->EdicionPlantacion.Seleccion = 1;
    h.Abre();
    EXPECT_EQ(h.hub->windowTitle(), QStringLiteral("Condicionalidad"));
    EXPECT_EQ(h.m->Seccion, 19);
    EXPECT_EQ(h.hub->SeccionMostrada(), 1);
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "Label1")->text(), QStringLiteral("Plantación o siembra"));
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "Label14")->text(), QStringLiteral("Explotación seleccionada: Sur"));
    EXPECT_TRUE(h.Grid("GridPlantacion")->isVisible());
    EXPECT_FALSE(h.Grid("GridMantenimiento")->isVisible());
    EXPECT_EQ(h.m->EdicionPlantacion.Seleccion, 0);
    for (const char* b : kBotonesFila)
        EXPECT_FALSE(Boton(h.hub.data(), b)->isEnabled()) << b;
    EXPECT_TRUE(Boton(h.hub.data(), "NewPlantacion")->isEnabled());
    // A list with records prints and opens as text, selected or not.
    EXPECT_TRUE(Boton(h.hub.data(), "ImprimirPlantacion")->isEnabled());
    EXPECT_TRUE(Boton(h.hub.data(), "TextoPlantacion")->isEnabled());
    EXPECT_EQ(Boton(h.hub.data(), "NewResiduos")->toolTip(), QStringLiteral("Nueva gestión de reisduos"));
    EXPECT_EQ(Boton(h.hub.data(), "EditarEstructurales")->toolTip(), QStringLiteral("Editar  elementos estructurales"));
}

TEST(FormGesCondicionalidad, UnClicBajoElUltimoEligeElUltimo)
{
    Hub h;
    for (int k = 0; k < 2; ++k)
        h.m->Plantaciones.Crece();
    h.Abre();
    Rejilla* g = h.Grid("GridPlantacion");
    ASSERT_GT(g->Filas(), 4);
    PulsaFila(g, 4);
    EXPECT_EQ(h.m->EdicionPlantacion.Seleccion, 2);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{2});
    for (const char* b : kBotonesFila)
        EXPECT_TRUE(Boton(h.hub.data(), b)->isEnabled()) << b;

    // An empty table: nothing is chosen.
    Pulsa(*h.hub, "BotonMantenimiento");
    PulsaFila(h.Grid("GridMantenimiento"), 1);
    EXPECT_EQ(h.m->EdicionMantenimiento.Seleccion, 0);
    EXPECT_FALSE(Boton(h.hub.data(), "EditarMantenimiento")->isEnabled());
}

TEST(FormGesCondicionalidad, UnBotonDeSeccionQuitaLasSieteSelecciones)
{
    Hub h;
    h.m->Plantaciones.Crece();
    h.m->Residuos.Crece();
    h.Abre();
    PulsaFila(h.Grid("GridPlantacion"), 1);
    h.m->EdicionResiduo.Seleccion = 1;
    Pulsa(*h.hub, "BotonActuaciones");
    EXPECT_EQ(h.m->Seccion, 25);
    EXPECT_EQ(h.m->EdicionPlantacion.Seleccion, 0);
    EXPECT_EQ(h.m->EdicionResiduo.Seleccion, 0);
    Pulsa(*h.hub, "BotonPlantacion");
    EXPECT_FALSE(Boton(h.hub.data(), "EditarPlantacion")->isEnabled());
    EXPECT_TRUE(FilasResaltadas(h.Grid("GridPlantacion")).isEmpty());
}

// Another hub set Seccion meanwhile: the activation refreshes the list shown
// and leaves Seccion as the other hub left it.
TEST(FormGesCondicionalidad, LaActivacionRefrescaLaListaVisible)
{
    Hub h;
    h.Abre();
    Pulsa(*h.hub, "BotonMantenimiento");
    h.m->Seccion = 13;
    h.m->Mantenimientos.Crece();
    h.m->Mantenimientos.Ultima().InstalacionMantenimiento = QStringLiteral("Tractor");
    h.hub->Activa();
    EXPECT_EQ(h.m->Seccion, 13);
    EXPECT_EQ(h.hub->SeccionMostrada(), 2);
    EXPECT_EQ(h.Grid("GridMantenimiento")->Texto(1, 2), QStringLiteral("Tractor"));
}

// Both hubs list the current campaign's records: once the main window opens
// another campaign, the next activation shows its records under its own
// holding and campaign lines, not the names the hub was opened with.
TEST(FormGesCondicionalidad, LasLineasSiguenALaCampañaAbierta)
{
    struct Caso {
        const char* hub;
        std::function<VentanaHub*(Modelo&)> crea;
        const char* grid;
    };
    const Caso casos[] = {
        {"Condicionalidad", [](Modelo& m) { return new FormGesCondicionalidad(m, nullptr); }, "GridPlantacion"},
        {"Producción integrada",
         [](Modelo& m) {
             m.AbrirOrdenes = -1;
             return new FormGesPI(m, nullptr);
         },
         "GridOrden"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hub);
        ConExplotacion e(QStringLiteral("Sur"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1);
        e.m->Plantaciones.Crece();
        e.m->Plantaciones[1].FincaPlantacion = QStringLiteral("Norte");
        e.m->Ordenes.Crece();
        e.m->Ordenes[1].FincaOrden = QStringLiteral("Norte");
        std::unique_ptr<VentanaHub> hub(c.crea(*e.m));
        hub->Carga();
        hub->Activa();
        auto* grid = Hijo<Rejilla>(hub.get(), c.grid);
        EXPECT_EQ(grid->Texto(1, 2), QStringLiteral("Norte"));
        EXPECT_EQ(hub->LabelCampaña()->text().toStdString(), "Campaña seleccionada: 2025");
        Sesion::AbreCampaña(*e.m, 2);
        hub->Activa();
        EXPECT_EQ(grid->Texto(1, 2), QString()) << "the new campaign has no records";
        EXPECT_EQ(hub->Label14()->text().toStdString(), "Explotación seleccionada: Sur");
        EXPECT_EQ(hub->LabelCampaña()->text().toStdString(), "Campaña seleccionada: 2026");
    }
}

// New on a table already at its last row opens nothing and says why.
TEST(FormGesCondicionalidad, NuevaEnUnaTablaLlenaLoDice)
{
    struct Caso {
        const char* seccion;
        const char* nueva;
        std::function<int(Modelo&, int)> filas;   // grows to n, gives the count
        const char* entradas;
    };
    const auto llena = [](auto& t, int n) {
        t.Redimensiona(n);
        return t.Num();
    };
    const Caso casos[] = {
        {"BotonPlantacion", "NewPlantacion", [&](Modelo& m, int n) { return llena(m.Plantaciones, n); },
         "plantaciones o siembras"},
        {"BotonMantenimiento", "NewMantenimiento", [&](Modelo& m, int n) { return llena(m.Mantenimientos, n); },
         "mantenimientos o revisiones"},
        {"BotonDesinfeccion", "NewDesinfeccion", [&](Modelo& m, int n) { return llena(m.Desinfecciones, n); },
         "limpiezas o desinfecciones"},
        {"BotonEstructurales", "NewEstructurales", [&](Modelo& m, int n) { return llena(m.Estructurales, n); },
         "actuaciones sobre elementos estructurales"},
        {"BotonRastrojos", "NewRastrojos", [&](Modelo& m, int n) { return llena(m.Rastrojos, n); },
         "gestiones de malezas y rastrojos"},
        {"BotonResiduos", "NewResiduos", [&](Modelo& m, int n) { return llena(m.Residuos, n); },
         "gestiones de residuos"},
        {"BotonActuaciones", "NewActuaciones", [&](Modelo& m, int n) { return llena(m.Actuaciones, n); },
         "otras actuaciones medioambientales"},
        {"BotonOrden", "NewOrden", [&](Modelo& m, int n) { return llena(m.Ordenes, n); },
         "órdenes de tratamiento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.seccion);
        Hub h;
        ASSERT_EQ(c.filas(*h.m, Tabla<int>::MaxFilas), Tabla<int>::MaxFilas);
        const bool pi = QByteArray(c.seccion) == "BotonOrden";
        std::unique_ptr<FormGesPI> hubPI;
        QWidget* ventana = nullptr;
        if (pi) {
            hubPI = std::make_unique<FormGesPI>(*h.m, nullptr);
            hubPI->Carga();
            hubPI->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(hubPI.get()));
            ventana = hubPI.get();
        } else {
            ventana = h.Abre();
        }
        Pulsa(*ventana, c.seccion);
        PulsaConAviso(*ventana, c.nueva,
                      QStringLiteral("No caben más ") + QString::fromUtf8(c.entradas)
                          + QStringLiteral(" en esta campaña: se ha llegado al máximo de 32767."));
        EXPECT_EQ(c.filas(*h.m, Tabla<int>::MaxFilas), Tabla<int>::MaxFilas);
    }
}

TEST(FormGesCondicionalidad, SinCambiosLaActivacionNoReconstruye)
{
    Hub h;
    h.Abre();
    SeccionHub* s = h.hub->Seccion(1);
    const int antes = s->Reconstrucciones();
    h.hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes);
    AlAbrirseModal([](QDialog* d) {
        Teclea(Hijo<QLineEdit>(*d, "TextLote"), QStringLiteral("L-1"));
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
        Hijo<QPushButton>(*d, "AceptarPlantacion")->click();
    });
    Pulsa(*h.hub, "NewPlantacion");
    ASSERT_EQ(h.m->Plantaciones.Num(), 1);
    EXPECT_GT(s->Reconstrucciones(), antes);
    EXPECT_EQ(h.Grid("GridPlantacion")->Texto(1, 7), QStringLiteral("L-1"));
    const int despues = s->Reconstrucciones();
    h.hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), despues);
}

// ------------------------------------------------------------------ lists

// A free-text column widens to 90 twips a character of its longest text
// only beyond its base width.
TEST(ListasCondicionalidad, EnsanchaA50CaracteresNoA40)
{
    for (const int largo : {50, 40}) {
        Hub h;
        h.m->Mantenimientos.Crece();
        h.m->Mantenimientos.Ultima().TipoMantenimiento = QString(largo, QLatin1Char('x'));
        h.Abre();
        Pulsa(*h.hub, "BotonMantenimiento");
        EXPECT_EQ(h.Grid("GridMantenimiento")->columnWidth(3), (largo == 50 ? 4500 : 4000) / 15) << largo;
    }
}

TEST(ListasCondicionalidad, NombreDelDocumento)
{
    Hub h;
    const QString rutas[] = {QStringLiteral("C:\\a\\b.pdf"), QStringLiteral("/x/b.pdf"), QStringLiteral("b.pdf"),
                             QString()};
    for (const QString& r : rutas) {
        h.m->Residuos.Crece();
        h.m->Residuos.Ultima().FichaResiduo = r;
    }
    h.Abre();
    Pulsa(*h.hub, "BotonResiduos");
    EXPECT_EQ(Columna(h.Grid("GridResiduos"), 4, 4),
              (QStringList{QStringLiteral("b.pdf"), QStringLiteral("b.pdf"), QStringLiteral("b.pdf"), QString()}));
}

// The planting list brings the place's area and the crop's variety up to
// date: a sector's area when the record names a sector, also when a farm has
// the same name.
TEST(ListasCondicionalidad, SuperficieYVariedadDeLaPlantacion)
{
    Hub h;
    h.m->Fincas.Crece();
    h.m->Fincas.Ultima().NombreFinca = QStringLiteral("S1");
    h.m->Fincas.Ultima().SuperficieFinca = 9;
    h.m->Cultivos.Crece();
    h.m->Cultivos.Ultima().NombreCultivo = QStringLiteral("Olivo");
    h.m->Cultivos.Ultima().VariedadCultivo = QStringLiteral("Picual");
    for (const qint16 clase : {qint16(-1), qint16(0)}) {
        h.m->Plantaciones.Crece();
        Plantacion& p = h.m->Plantaciones.Ultima();
        p.FincaPlantacion = QStringLiteral("S1");
        p.PorParcelaPlantacion = clase;
        p.CultivoPlantacion = QStringLiteral("Olivo");
        p.PatronSemillaPlantacion = -1;
        p.PatronClonadoPlantacion = clase;
    }
    h.Abre();
    Rejilla* g = h.Grid("GridPlantacion");
    EXPECT_EQ(Columna(g, 3, 2), (QStringList{TextoNumeroSistema(2.5), TextoNumeroSistema(9)}));
    EXPECT_EQ(Columna(g, 6, 2), (QStringList{QStringLiteral("Picual"), QStringLiteral("Picual")}));
    EXPECT_EQ(Columna(g, 13, 2), (QStringList{QStringLiteral("Clonado"), QStringLiteral("Semilla")}));
    EXPECT_EQ(h.m->Plantaciones[1].SuperficiePlantacion, 2.5f);
    EXPECT_EQ(h.m->Plantaciones[2].VariedadPlantacion, QStringLiteral("Picual"));

    // A change in the crop master reaches the list at the next activation.
    h.m->Cultivos[1].VariedadCultivo = QStringLiteral("Arbequina");
    h.m->Cultivos.AnotaCambio();
    h.hub->Activa();
    EXPECT_EQ(g->Texto(1, 6), QStringLiteral("Arbequina"));
}

// ------------------------------------------------------------------ deleting

const QString kBorraResiduo =
    QStringLiteral("Confirmar la eliminación de este apunte sobre limpieza o Residuos  ¿Esta seguro?");

TEST(EliminarCondicionalidad, DosDeTresSubeTodasLasColumnas)
{
    Hub h;
    h.Residuos(3);
    h.Abre();
    Pulsa(*h.hub, "BotonResiduos");
    PulsaFila(h.Grid("GridResiduos"), 2);
    PulsaConfirmando(*h.hub, "EliminarResiduos", kBorraResiduo);
    const Tabla<Residuo> t = h.ResiduosEnFichero();
    ASSERT_EQ(t.Num(), 2);
    const Residuo& r = t[2];
    EXPECT_EQ(r.FechaResiduo, DiaOle(QDate(2026, 1, 3)));
    EXPECT_EQ(r.TipoResiduo, QStringLiteral("Envases 3"));
    EXPECT_EQ(r.EmpresaResiduo, QStringLiteral("Gestora 3"));
    EXPECT_EQ(r.FichaResiduo, QStringLiteral("/docs/factura3.pdf"));
    EXPECT_EQ(r.ObservacionesResiduo, QStringLiteral("Nota 3"));
    EXPECT_EQ(r.GrupoEmpresaResiduo, QStringLiteral("Grupo 3"));
    EXPECT_EQ(h.m->EdicionResiduo.Seleccion, 0);
    EXPECT_EQ(h.Grid("GridResiduos")->Texto(2, 2), QStringLiteral("Envases 3"));
    EXPECT_EQ(h.Grid("GridResiduos")->Texto(3, 2), QString());
    EXPECT_FALSE(QFile::exists(h.Fichero(QStringLiteral("Historial ")))) << "a deletion rebuilds no history";
}

TEST(EliminarCondicionalidad, ElUnicoDejaCuentaCeroYCancelarNada)
{
    Hub h;
    h.Residuos(1);
    const QByteArray antes = h.Bytes(QStringLiteral("Residuos "));
    h.Abre();
    Pulsa(*h.hub, "BotonResiduos");
    PulsaFila(h.Grid("GridResiduos"), 1);
    PulsaConfirmando(*h.hub, "EliminarResiduos", kBorraResiduo, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(h.Bytes(QStringLiteral("Residuos ")), antes);
    EXPECT_EQ(h.m->EdicionResiduo.Seleccion, 0);
    EXPECT_FALSE(Boton(h.hub.data(), "EliminarResiduos")->isEnabled());
    PulsaFila(h.Grid("GridResiduos"), 1);
    PulsaConfirmando(*h.hub, "EliminarResiduos", kBorraResiduo);
    EXPECT_EQ(HexDe(h.Bytes(QStringLiteral("Residuos "))), HexDe(Hex("00 00")));
}

// Salir leaves the tables unmarked.
TEST(FormGesCondicionalidad, SalirQuitaLasMarcasDeCambio)
{
    Hub h;
    h.Abre();
    h.m->EdicionPlantacion.Modificado = -1;
    h.m->EdicionActuacion.Modificado = -1;
    Pulsa(*h.hub, "Salir");
    EXPECT_EQ(h.m->EdicionPlantacion.Modificado, 0);
    EXPECT_EQ(h.m->EdicionActuacion.Modificado, 0);
}

// The campaign's grids are emptied only in a hub that is open.
TEST(FormGesCondicionalidad, LimpiaGridsCampaña)
{
    Hub h;
    h.m->Plantaciones.Crece();
    h.m->Plantaciones.Ultima().LotePlantacion = QStringLiteral("L");
    LimpiaGridsCampaña();
    EXPECT_EQ(Ventanas::Busca(QStringLiteral("FormGesCondicionalidad")), nullptr) << "no hub is loaded hidden";
    h.Abre();
    EXPECT_EQ(h.Grid("GridPlantacion")->Texto(1, 7), QStringLiteral("L"));
    LimpiaGridsCampaña();
    EXPECT_EQ(h.Grid("GridPlantacion")->Texto(1, 7), QString());
}

// ------------------------------------------------------------------ main window

TEST(FormGesCondicionalidad, ElBotonDeLaPrincipalLaAbre)
{
    Hub h;
    h.m->Seccion = 13;
    FormGesGeneral principal(*h.m);
    principal.show();
    auto* boton = principal.findChild<QPushButton*>(QStringLiteral("BotonCondicionalidad"));
    ASSERT_TRUE(boton);
    ASSERT_TRUE(boton->isEnabled());
    boton->click();
    h.hub = Ventanas::Busca<FormGesCondicionalidad>(QStringLiteral("FormGesCondicionalidad"));
    ASSERT_TRUE(h.hub);
    EXPECT_EQ(h.m->Seccion, 19);
    EXPECT_EQ(h.hub->SeccionMostrada(), 1);
    auto* menu = principal.findChild<QAction*>(QStringLiteral("MenuIrCondicionalidad"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isEnabled());
    delete h.hub.data();
}

} // namespace prueba_form_ges_condicionalidad_test
