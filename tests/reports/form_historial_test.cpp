// The campaign history window driven as a user drives it: the full listing
// it opens with, the kind combo and its cost total, the check box of the
// book, the four filters, the marked row, the refresh after a stored change,
// the menu entry and the layout of its combos.

#include "base/textos.h"
#include "book/form_ges_gasto_ingreso.h"
#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "notebook/form_ges_laboreo.h"
#include "notebook/notebook.h"
#include "platform/dialogos.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "reports/form_historial.h"
#include "reports/historial.h"
#include "shell/form_ges_general.h"
#include "shell/shell.h"
#include "support/cronometro.h"
#include "support/ventanas.h"
#include "support/filas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <random>

namespace prueba_form_historial_test {

namespace {

// A holding with one campaign and a few entries: two book entries and a
// tillage entry of one day, a treatment, a fertiliser application by
// sector and one by farm, on other days.
struct ConHistorial : Entorno {
    ConHistorial()
    {
        PreparaExplotacion(*m, QStringLiteral("Huerta"), {QStringLiteral("2025")}, 1);
        m->SignoMoneda = QStringLiteral("€");
        NuevaFila(m->Fincas).NombreFinca = QStringLiteral("Norte");
        NuevaFila(m->Fincas).NombreFinca = QStringLiteral("Sur");
        NuevaFila(m->Destinatarios).NombreDestinatario = QStringLiteral("Luis");
        Apunte& a1 = NuevaFila(m->Apuntes);
        a1.FechaApunte = Dia(10);
        a1.CantidadApunte = 10;
        a1.PrecioApunte = 11;
        a1.IvaApunte = 10;
        a1.GastoApunte = -1;
        a1.SubcategoriaApunte = QStringLiteral("Abonos");
        NuevaFila(m->Apuntes).FechaApunte = Dia(10);
        Labor& l = NuevaFila(m->Labores);
        l.FechaLabor = Dia(10);
        l.NombreLabor = QStringLiteral("Arado");
        l.FincaLabor = QStringLiteral("Norte");
        l.CosteLabor = 120;
        Tratamiento& t = NuevaFila(m->Tratamientos);
        t.FechaTratamiento = Dia(5);
        t.FincaTratamiento = QStringLiteral("Norte");
        t.TecnicoTratamiento = QStringLiteral("Luis");
        t.AplicadorTratamiento = QStringLiteral("Luis");
        Abonado& sector = NuevaFila(m->Abonados);
        sector.FechaAbonado = Dia(12);
        sector.FincaAbonado = QStringLiteral("Norte");
        sector.PorParcelaAbonado = -1;
        Abonado& finca = NuevaFila(m->Abonados);
        finca.FechaAbonado = Dia(13);
        finca.FincaAbonado = QStringLiteral("Norte");
    }
    static double Dia(int d) { return DiaOle(QDate(2025, 3, d)); }

    std::unique_ptr<FormHistorial> Abre()
    {
        auto w = std::make_unique<FormHistorial>(*m, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        Activa(*w);
        return w;
    }
};

Rejilla* Grid(const FormHistorial& w) { return Hijo<Rejilla>(w, "GridHistorial"); }

QStringList Frases(const FormHistorial& w)
{
    return Columna(Grid(w), 1, w.NumListado());
}

// Two more tillage entries, stored: "Poda" (row 2, day 20) and "Siega"
// (row 3, day 5), so that the tillage listing reads Siega, Arado, Poda and
// its third row is the table's second.
void DosLaboresMas(Modelo& m)
{
    Labor& poda = NuevaFila(m.Labores);
    poda.FechaLabor = ConHistorial::Dia(20);
    poda.NombreLabor = QStringLiteral("Poda");
    poda.FincaLabor = QStringLiteral("Sur");
    poda.DuracionLabor = 3;
    poda.ObservacionesLabor = QStringLiteral("Olivar viejo");
    Labor& siega = NuevaFila(m.Labores);
    siega.FechaLabor = ConHistorial::Dia(5);
    siega.NombreLabor = QStringLiteral("Siega");
    ASSERT_TRUE(GrabaFicheroLabores(m));
}

QList<FormGesLaboreo*> Editores(const FormHistorial& w)
{
    return w.findChildren<FormGesLaboreo*>();
}

// The editor shown for the double-clicked row, which must be the only one.
QPointer<FormGesLaboreo> AbreFila(FormHistorial& w, int fila)
{
    PulsaFila(Grid(w), fila, true);
    const auto editores = Editores(w);
    EXPECT_EQ(editores.size(), 1);
    return editores.isEmpty() ? nullptr : editores[0];
}

void CierraSoloVista(QPointer<FormGesLaboreo>& editor)
{
    Pulsa(*editor, "Cancelar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

} // namespace

TEST(FormHistorial, AbreConTodoPorFechaYLaCopiaDelIndice)
{
    ConHistorial e;
    auto w = e.Abre();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Historial"));
    Rejilla* g = Grid(*w);
    EXPECT_EQ(g->Texto(0, 0), QStringLiteral("     Fecha"));
    EXPECT_TRUE(g->Texto(0, 1).endsWith(QStringLiteral("  Actuación realizada")));
    EXPECT_EQ(w->ListadoHistorial(), QStringLiteral("Todo"));
    // Equal days in the reverse of their sources' order.
    EXPECT_EQ(Frases(*w), (QStringList{"Tratamiento. En finca Norte. ",
                                       "Laboreo. Labor de Arado. En finca Norte. Coste=  120.00 Euros. ",
                                       "Movimientos monetarios. ",
                                       "Movimientos monetarios.  121.00 € de gasto de Abonos. ",
                                       "Fertilización. En parcela Norte. ", "Fertilización. En finca Norte. "}));
    EXPECT_EQ(g->Texto(1, 0), QStringLiteral("05/03/2025"));
    EXPECT_EQ(Hijo<QComboBox>(w.get(), "ComboOperacion")->currentText(), QStringLiteral("Listar todo"));
    EXPECT_EQ(Hijo<QLabel>(w.get(), "LabelListado")->text(), QStringLiteral("Listados"));
    ASSERT_EQ(e.m->Historiales.Num(), 6);
    EXPECT_EQ(e.m->Historiales[2].TipoHistorial, QStringLiteral("Laboreo"));
}

TEST(FormHistorial, SinLibroSeQuitanSusFilasYLasDemasSuben)
{
    ConHistorial e;
    auto w = e.Abre();
    Pulsa(*w, "Check1");
    ASSERT_EQ(w->NumListado(), 4);
    EXPECT_EQ(Frases(*w)[2], QStringLiteral("Fertilización. En parcela Norte. "));
    // The rows below the listing stay, empty.
    EXPECT_EQ(Fila(Grid(*w), 5), (QStringList{"", ""}));
    EXPECT_EQ(w->Listado()[2].Entrada, 5);
    Pulsa(*w, "Check1");
    EXPECT_EQ(w->NumListado(), 6);
}

TEST(FormHistorial, CadaClaseConSuCosteTotal)
{
    ConHistorial e;
    e.m->Labores.Limpia();
    auto w = e.Abre();
    QLabel* costo = Hijo<QLabel>(w.get(), "LabelCosto");
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    EXPECT_EQ(w->NumListado(), 0);
    EXPECT_EQ(w->ListadoHistorial(), QStringLiteral("Laboreo"));
    EXPECT_TRUE(costo->isVisible());
    EXPECT_EQ(costo->text(), QStringLiteral("Costo total = 0.00 Euros"));

    Elige(*w, "ComboOperacion", QStringLiteral("Control de análisis"));
    EXPECT_FALSE(costo->isVisible());

    Elige(*w, "ComboOperacion", QStringLiteral("Fertilización"));
    EXPECT_EQ(w->NumListado(), 2);
    EXPECT_EQ(costo->text(), QStringLiteral("Costo total = 0.00 Euros"));
    // Clearing the book's box leaves a kind listing as it is.
    Pulsa(*w, "Check1");
    EXPECT_EQ(w->NumListado(), 2);
}

// The cost total adds the costs as each entry shows them, as a person adds
// them: in single precision a thousand tillage costs of 0.1 made 99.99905
// and forty irrigations of 1.3 made 51.99998; two costs of 4087.436, shown
// as 4087.44 each, made 8174.872 unrounded.
TEST(FormHistorial, ElCosteTotalDeMuchasEntradasNoDeriva)
{
    const struct {
        const char* clase;
        int veces;
        float coste;
        const char* total;
    } casos[] = {
        {"Realización de labores", 1000, 0.1f, "Costo total = 100.00 Euros"},
        {"Riegos", 40, 1.3f, "Costo total = 52.00 Euros"},
        {"Realización de labores", 2, 4087.436f, "Costo total = 8174.88 Euros"},
        {"Riegos", 3, 0.005f, "Costo total = 0.03 Euros"},
    };
    for (const auto& c : casos) {
        ConHistorial e;
        e.m->Labores.Limpia();
        for (int k = 0; k < c.veces; ++k) {
            if (QString::fromUtf8(c.clase) == QStringLiteral("Riegos")) {
                Riego& r = NuevaFila(e.m->Riegos);
                r.FechaRiego = ConHistorial::Dia(1 + k % 28);
                r.CosteRiego = c.coste;
            } else {
                Labor& l = NuevaFila(e.m->Labores);
                l.FechaLabor = ConHistorial::Dia(1 + k % 28);
                l.CosteLabor = c.coste;
            }
        }
        auto w = e.Abre();
        Elige(*w, "ComboOperacion", QString::fromUtf8(c.clase));
        EXPECT_EQ(w->NumListado(), c.veces) << c.clase;
        EXPECT_EQ(Hijo<QLabel>(w.get(), "LabelCosto")->text(), QString::fromUtf8(c.total)) << c.clase;
        // Each entry's cost as its row shows it: what the total adds.
        EXPECT_TRUE(Frases(*w)[0].contains(QStringLiteral("Coste= ") + TextoAlCentimo(c.coste) + QStringLiteral(" Euros")))
            << c.clase << " " << Frases(*w)[0].toStdString();
    }
}

TEST(FormHistorial, MovimientosSoloConLaCasillaMarcada)
{
    ConHistorial e;
    auto w = e.Abre();
    Pulsa(*w, "Check1");
    Elige(*w, "ComboOperacion", QStringLiteral("Movimientos monetarios"));
    EXPECT_EQ(w->NumListado(), 0);
    Pulsa(*w, "Check1");
    EXPECT_EQ(Frases(*w), (QStringList{"Movimientos monetarios. ", "Movimientos monetarios.  121.00 € de gasto de Abonos. "}));
}

TEST(FormHistorial, PorFincaSinElLugarYSinAbonadoPorSector)
{
    ConHistorial e;
    auto w = e.Abre();
    Elige(*w, "ComboListarFincas", QStringLiteral("Norte"));
    EXPECT_EQ(w->ListadoHistorial(), QStringLiteral("Fincas"));
    EXPECT_EQ(Hijo<QLabel>(w.get(), "LabelListado")->text(), QStringLiteral("Listado de la finca: Norte"));
    EXPECT_EQ(Frases(*w), (QStringList{"Tratamiento. ", "Laboreo. Labor de Arado. Coste=  120.00 Euros. ", "Fertilización. "}));
    EXPECT_EQ(w->Listado()[2].Entrada, 6);
    // A kind listing keeps the filter's caption.
    Elige(*w, "ComboOperacion", QStringLiteral("Riegos"));
    EXPECT_EQ(Hijo<QLabel>(w.get(), "LabelListado")->text(), QStringLiteral("Listado de la finca: Norte"));
    Elige(*w, "ComboListarFincas", QStringLiteral("Sur"));
    EXPECT_EQ(w->NumListado(), 0);
}

TEST(FormHistorial, ElDestinatarioVeDosVecesElTratamientoQueAsesoraYAplica)
{
    ConHistorial e;
    auto w = e.Abre();
    Elige(*w, "ComboListarDestinatario", QStringLiteral("Luis"));
    ASSERT_EQ(w->NumListado(), 2);
    EXPECT_EQ(Frases(*w), (QStringList{"Tratamiento. En finca Norte. ", "Tratamiento. En finca Norte. "}));
    EXPECT_EQ(w->Listado()[0].Entrada, w->Listado()[1].Entrada);
}

TEST(FormHistorial, UnaPulsacionMarcaLaFilaYDevuelveElVerdeALaAnterior)
{
    ConHistorial e;
    auto w = e.Abre();
    Rejilla* g = Grid(*w);
    PulsaFila(g, 3);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{3});
    PulsaFila(g, 2);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{2});
    EXPECT_EQ(g->ColorDeFila(3), QColor(0xB3, 0xFF, 0xB3));
}

// The index names rows by position: a row deleted and stored elsewhere
// while the window stays open is gone from its listing when it comes back.
TEST(FormHistorial, AlVolverTrasUnCambioGuardadoListaDeNuevo)
{
    ConHistorial e;
    NuevaFila(e.m->Labores).FechaLabor = ConHistorial::Dia(20);
    auto w = e.Abre();
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    ASSERT_EQ(w->NumListado(), 2);

    QWidget otra;
    Activa(otra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isActiveWindow(); }));
    e.m->Labores.Borra(1);
    ASSERT_TRUE(GrabaFicheroLabores(*e.m));
    Activa(*w);
    // QTRY_ macros report to QTest, not here: a wait that fails must fail.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->NumListado() == 1; }));
    EXPECT_EQ(w->ListadoHistorial(), QStringLiteral("Laboreo"));
    const Historial& h = w->Indice()[w->Listado()[0].Entrada];
    EXPECT_EQ(h.IndiceHistorial, 1);
    EXPECT_EQ(h.FechaHistorial, ConHistorial::Dia(20));
    EXPECT_EQ(e.m->Historiales.Num(), 6);
}

// A row deleted elsewhere while the window is not active, and the listing
// painted meanwhile: the window lists again at once, so that no row shows
// the sentence of the record that took the deleted one's place.
TEST(FormHistorial, UnCambioVistoAlPintarSinActivarListaDeNuevo)
{
    ConHistorial e;
    DosLaboresMas(*e.m);
    auto w = e.Abre();
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    ASSERT_EQ(w->NumListado(), 3);
    QWidget otra;
    Activa(otra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isActiveWindow(); }));
    e.m->Labores.Borra(1);
    Grid(*w)->viewport()->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->NumListado() == 2; }));
    EXPECT_FALSE(w->isActiveWindow());
    EXPECT_EQ(Frases(*w), (QStringList{"Laboreo. Labor de Siega. ",
                                       "Laboreo. Labor de Poda. Tiempo de 3 horas. En finca Sur. "}));
}

// A listing of an index at the row limits makes only the sentences of the
// rows on screen: listed again, whole or by kind, it answers at once. Each
// entry is filled in as a notebook's are, its sentence of several clauses
// with figures.
TEST(FormHistorial, ListarDeNuevoUnHistorialGrandeEsInmediato)
{
    ConHistorial e;
    for (int k = 0; k < 32000; ++k) {
        const double dia = ConHistorial::Dia(1 + k % 28);
        Labor& l = NuevaFila(e.m->Labores);
        l.FechaLabor = dia;
        l.NombreLabor = QStringLiteral("Poda");
        l.DuracionLabor = 3.5f;
        l.FincaLabor = QStringLiteral("Norte");
        l.CultivoLabor = QStringLiteral("Olivo");
        l.MaquinariaLabor = QStringLiteral("Tractor de cadenas");
        l.CosteLabor = 120.25f;
        Tratamiento& t = NuevaFila(e.m->Tratamientos);
        t.FechaTratamiento = dia;
        t.FincaTratamiento = QStringLiteral("Norte");
        t.CultivoTratamiento = QStringLiteral("Olivo");
        t.MaquinariaTratamiento = QStringLiteral("Atomizador");
        t.Producto1Tratamiento = QStringLiteral("Oxicloruro de cobre 50%");
        t.Producto2Tratamiento = QStringLiteral("Dimetoato 40%");
        t.PlagaTratamiento = QStringLiteral("Mosca del olivo");
        t.CosteTratamiento = 48.75f;
        Riego& r = NuevaFila(e.m->Riegos);
        r.FechaRiego = dia;
        r.FincaRiego = QStringLiteral("Sur");
        r.CultivoRiego = QStringLiteral("Olivo");
        r.ModalidadRiego = QStringLiteral("Goteo");
        r.DosisRiego = 30.5f;
        r.CosteRiego = 12.4f;
        Abonado& a = NuevaFila(e.m->Abonados);
        a.FechaAbonado = dia;
        a.FincaAbonado = QStringLiteral("Sur");
        a.CultivoAbonado = QStringLiteral("Olivo");
        a.ProductoAbonado[1] = QStringLiteral("Nitrato amónico 33,5%");
        a.ProductoAbonado[2] = QStringLiteral("Sulfato potásico");
        a.ProductoAbonado[3] = QStringLiteral("Quelato de hierro");
        a.CosteAbonado = 86.3f;
    }
    auto w = e.Abre();
    ASSERT_GT(w->NumListado(), 128000);
    // The fault this limit is for: every listed entry's sentence made as
    // the listing is made. Everything listed again then takes at least as
    // long as making every entry's sentence, which is timed in turns with
    // each listing as its reference; a listing, whole or by kind, takes under
    // a quarter of it. Measured on a machine building other work (load 6 to
    // 8) and with 8 and 16 busy loops added: without the fault everything
    // listed again took 0.027 to 0.040 of the reference in a debug build (11
    // to 16 ms against 358 to 550 ms) and 0.017 to 0.031 in a release build
    // (3 to 8 ms against 168 to 272 ms), a kind 0.041 to 0.075 of it; with
    // the fault everything took 0.95 to 1.8 times it (0.41 to 0.73 s in a
    // debug build, 0.19 to 0.42 s in a release build), a kind, which makes
    // only its own quarter of the sentences, 0.23 to 0.37. A limit of 200 ms
    // let the fault through in a release build.
    qsizetype letras = 0;
    auto frases = [&] {
        for (int k = 1; k <= w->Indice().Num(); ++k)
            letras += FraseHistorial(*e.m, w->Indice()[k]).size();
    };
    for (const char* item : {"Listar todo", "Realización de labores", "Riegos"}) {
        const QString texto = QString::fromUtf8(item);
        const TiemposAlternos t = MejoresTiemposAlternos(3, [&] { Elige(*w, "ComboOperacion", texto); }, frases);
        EXPECT_LT(4 * t.paso, t.referencia) << item << ": " << t.paso << " µs listed, " << t.referencia
                                            << " µs every sentence";
    }
    EXPECT_GT(letras, 0);
    EXPECT_EQ(w->NumListado(), 32000);
}

// A row below the listing opens nothing; a book entry opens in the entry
// editor, view-only, on the book row the index names.
TEST(FormHistorial, UnaFilaEnBlancoNoAbreNadaYUnApunteAbreSuEditor)
{
    ConHistorial e;
    auto w = e.Abre();
    struct Caso {
        const char* listado;
        int fila;
    };
    for (const Caso& c : {Caso{"Realización de labores", 2}, Caso{"Realización de labores", 5},
                          Caso{"Movimientos monetarios", 3}}) {
        Elige(*w, "ComboOperacion", QString::fromUtf8(c.listado));
        PulsaFila(Grid(*w), c.fila, true);
        EXPECT_TRUE(Editores(*w).isEmpty()) << c.listado << " " << c.fila;
        EXPECT_TRUE(w->findChildren<FormGesGastoIngreso*>().isEmpty()) << c.listado << " " << c.fila;
    }
    Elige(*w, "ComboOperacion", QStringLiteral("Movimientos monetarios"));
    const int fila = w->Indice()[w->Listado()[0].Entrada].IndiceHistorial;
    PulsaFila(Grid(*w), 1, true);
    const auto apuntes = w->findChildren<FormGesGastoIngreso*>();
    ASSERT_EQ(apuntes.size(), 1);
    EXPECT_EQ(apuntes[0]->Fila(), fila);
    EXPECT_FALSE(apuntes[0]->isModal());
    EXPECT_FALSE(Boton(*apuntes[0], "BotonAceptar")->isEnabled());
    Pulsa(*apuntes[0], "BotonCancelar");
}

// A recipient who advises and applies a treatment sees it twice, so that
// the listing can be longer than the index: its last row, past the index's
// count, is still marked and opens the book entry it shows.
TEST(FormHistorial, UnaFilaMasAllaDelIndiceSeMarcaYAbreSuApunte)
{
    Entorno e;
    PreparaExplotacion(*e.m, QStringLiteral("Huerta"), {QStringLiteral("2025")}, 1);
    NuevaFila(e.m->Destinatarios).NombreDestinatario = QStringLiteral("Luis");
    Tratamiento& t = NuevaFila(e.m->Tratamientos);
    t.FechaTratamiento = ConHistorial::Dia(5);
    t.TecnicoTratamiento = QStringLiteral("Luis");
    t.AplicadorTratamiento = QStringLiteral("Luis");
    Apunte& a = NuevaFila(e.m->Apuntes);
    a.FechaApunte = ConHistorial::Dia(10);
    a.DestinatarioApunte = QStringLiteral("Luis");
    auto w = std::make_unique<FormHistorial>(*e.m, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    Activa(*w);
    Elige(*w, "ComboListarDestinatario", QStringLiteral("Luis"));
    ASSERT_EQ(w->Indice().Num(), 2);
    ASSERT_EQ(w->NumListado(), 3);
    ASSERT_EQ(w->Indice()[w->Listado()[2].Entrada].TipoHistorial, QStringLiteral("GI"));

    PulsaFila(Grid(*w), 3);
    EXPECT_EQ(FilasResaltadas(Grid(*w)), QList<int>{3});
    PulsaFila(Grid(*w), 3, true);
    const auto apuntes = w->findChildren<FormGesGastoIngreso*>();
    ASSERT_EQ(apuntes.size(), 1);
    EXPECT_EQ(apuntes[0]->Fila(), 1);
    Pulsa(*apuntes[0], "BotonCancelar");
}

// The third row of the tillage listing opens the table's second row in its
// editor, view-only: nothing can be typed or picked, Accept is greyed, and
// neither closing it nor another window's accept meanwhile puts anything
// into the row or its file.
TEST(FormHistorial, DobleClicEnUnaLaborLaMuestraSinPoderCambiarla)
{
    ConHistorial e;
    DosLaboresMas(*e.m);
    const QString ruta = RutaFicheroCampaña(*e.m, QStringLiteral("Labores "));
    const QByteArray antes = LeeBytes(ruta);
    const Labor poda = e.m->Labores[2];
    e.m->EdicionLabor.Seleccion = 1;
    const EstadoEdicion edicion = e.m->EdicionLabor;
    auto w = e.Abre();
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    ASSERT_EQ(Columna(Grid(*w), 1, 3)[2], QStringLiteral("Laboreo. Labor de Poda. Tiempo de 3 horas. En finca Sur. "));

    QPointer<FormGesLaboreo> editor = AbreFila(*w, 3);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->isModal());
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(editor->frameGeometry().bottomRight(), editor->screen()->availableGeometry().bottomRight());
    EXPECT_FALSE(Boton(*editor, "AceptarLaboreo")->isEnabled());
    EXPECT_TRUE(Boton(*editor, "Cancelar")->isEnabled());
    for (const char* n : {"ComboMaquinaria", "ComboCultivo", "BotonMaquinaria", "BotonCultivo"})
        EXPECT_FALSE(Hijo<QWidget>(*editor, n)->isEnabled()) << n;
    EXPECT_EQ(Caja(*editor, "TextNombreLabor")->text(), QStringLiteral("Poda"));
    for (const char* n : {"TextNombreLabor", "TextDuracionLabor", "TextObservacionesLaboreo", "TextCoste",
                          "TextFechaLabor"}) {
        QLineEdit* caja = Caja(*editor, n);
        const QString texto = caja->text();
        QTest::mouseClick(caja, Qt::LeftButton);
        QTest::keyClicks(caja, "97");
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClick(caja, Qt::Key_Tab);
        EXPECT_EQ(caja->text(), texto) << n;
    }
    EXPECT_EQ(e.m->Labores[2].NombreLabor, poda.NombreLabor);
    EXPECT_EQ(e.m->Labores[2].DuracionLabor, poda.DuracionLabor);
    EXPECT_EQ(e.m->Labores[2].ObservacionesLabor, poda.ObservacionesLabor);
    EXPECT_EQ(e.m->EdicionLabor.Seleccion, edicion.Seleccion);
    EXPECT_EQ(e.m->EdicionLabor.Editando, 0);
    EXPECT_EQ(e.m->EdicionLabor.Modificado, 0);
    EXPECT_EQ(LeeBytes(ruta), antes);

    // The notebook's editor changes the same entry and accepts it while the
    // view-only one stays open.
    {
        auto otro = EditorEnFila<FormGesLaboreo>(*e.m, e.m->EdicionLabor, 2);
        Escribe(Caja(*otro, "TextNombreLabor"), QStringLiteral("Poda tardía"));
        Pulsa(*otro, "AceptarLaboreo");
    }
    const QByteArray aceptado = LeeBytes(ruta);
    ASSERT_NE(aceptado, antes);
    CierraSoloVista(editor);
    EXPECT_EQ(e.m->Labores[2].NombreLabor, QStringLiteral("Poda tardía"));
    EXPECT_EQ(e.m->Labores[2].ObservacionesLabor, poda.ObservacionesLabor);
    EXPECT_EQ(LeeBytes(ruta), aceptado);
    ASSERT_TRUE(GrabaFicheroLabores(*e.m));
    EXPECT_EQ(LeeBytes(ruta), aceptado);
}

// A view-only editor is nobody's caller: a machine added from the
// notebook's editor refills that editor's list, not the one only shown.
TEST(FormHistorial, UnaLaborSoloVistaNoEsLaVentanaQueLlama)
{
    ConHistorial e;
    DosLaboresMas(*e.m);
    auto w = e.Abre();
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    QPointer<FormGesLaboreo> vista = AbreFila(*w, 3);
    ASSERT_TRUE(vista);
    auto otro = EditorEnFila<FormGesLaboreo>(*e.m, e.m->EdicionLabor, 1);
    EXPECT_EQ(Ventanas::Busca<FormGesLaboreo>(QStringLiteral("FormGesLaboreo")), otro.get());
    otro->reject();
    CierraSoloVista(vista);
}

// After a tillage row is deleted in the notebook, coming back to the
// history lists the rest and a double-click opens the entry it names; a
// listing made before the delete is made again instead of opening the row
// its stale position names.
TEST(FormHistorial, TrasBorrarUnaLaborEnElCuadernoAbreLaQueSeVe)
{
    ConHistorial e;
    DosLaboresMas(*e.m);
    auto w = e.Abre();
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    ASSERT_EQ(w->NumListado(), 3);

    e.m->Seccion = 12;
    std::unique_ptr<QWidget> hub(CreaFormGesCampo(*e.m, nullptr));
    hub->setAttribute(Qt::WA_DeleteOnClose, false);
    Activa(*hub);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isActiveWindow(); }));
    PulsaFila(Hijo<Rejilla>(*hub, "GridLaboreo"), 1);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion,
                 QStringLiteral("Confirmar la eliminación de este apunte sobre parcela o recinto  ¿Esta seguro?"));
        Pulsa(*hub, "EliminarLaboreo");
    }
    ASSERT_EQ(e.m->Labores.Num(), 2);

    Activa(*w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->NumListado() == 2; }));
    EXPECT_EQ(Columna(Grid(*w), 1, 2),
              (QStringList{"Laboreo. Labor de Siega. ", "Laboreo. Labor de Poda. Tiempo de 3 horas. En finca Sur. "}));
    QPointer<FormGesLaboreo> editor = AbreFila(*w, 2);
    ASSERT_TRUE(editor);
    EXPECT_EQ(Caja(*editor, "TextNombreLabor")->text(), QStringLiteral("Poda"));
    EXPECT_EQ(Hijo<QLabel>(*editor, "Label17")->text(), QStringLiteral("Nº") + TextoNumero(1));
    CierraSoloVista(editor);

    // Deleted behind the window's back, with no activation in between.
    e.m->Labores.Borra(1);
    ASSERT_TRUE(GrabaFicheroLabores(*e.m));
    PulsaFila(Grid(*w), 2, true);
    EXPECT_TRUE(Editores(*w).isEmpty());
    EXPECT_EQ(Columna(Grid(*w), 1, w->NumListado()), QStringList{"Laboreo. Labor de Siega. "});
}

// A change of campaign while the window is open: a listing of the other
// campaign's rows opens nothing and is made again; back in the first
// campaign, its rows open their entries again.
TEST(FormHistorial, TrasCambiarDeCampañaNoAbreLaFilaDeLaOtra)
{
    ConHistorial e;
    DosLaboresMas(*e.m);
    const int h = e.m->ExplotacionActual;
    e.m->Campañas.NumCampañas[size_t(h)] = 2;
    e.m->Campañas.Fila(h, 2).NombreCampaña = QStringLiteral("2026");
    auto cambia = [&](int campaña) {
        e.m->CampañaActual = campaña;
        BorraTablasCampaña(*e.m);
        PreparaRutaCampaña(*e.m);
        CargaFicherosCampaña(*e.m);
    };
    auto w = e.Abre();
    Elige(*w, "ComboOperacion", QStringLiteral("Realización de labores"));
    ASSERT_EQ(w->NumListado(), 3);

    cambia(2);
    PulsaFila(Grid(*w), 1, true);
    EXPECT_TRUE(Editores(*w).isEmpty());
    EXPECT_EQ(w->ListadoHistorial(), QStringLiteral("Laboreo"));
    EXPECT_EQ(w->NumListado(), 0);

    // Its listing is empty: a click on a blank row makes it again too.
    cambia(1);
    PulsaFila(Grid(*w), 1, true);
    EXPECT_TRUE(Editores(*w).isEmpty());
    ASSERT_EQ(w->NumListado(), 3);
    QPointer<FormGesLaboreo> editor = AbreFila(*w, 1);
    ASSERT_TRUE(editor);
    EXPECT_EQ(Caja(*editor, "TextNombreLabor")->text(), QStringLiteral("Siega"));
    CierraSoloVista(editor);
}

TEST(FormHistorial, ElMenuLaAbreUnaSolaVez)
{
    Entorno e;
    FormGesGeneral principal(*e.m);
    QAction* entrada = principal.findChild<QAction*>(QStringLiteral("MenuHistorialCultivos"));
    ASSERT_TRUE(entrada);
    ASSERT_TRUE(entrada->isEnabled());
    entrada->trigger();
    entrada->trigger();
    const auto ventanas = principal.findChildren<FormHistorial*>();
    ASSERT_EQ(ventanas.size(), 1);
    EXPECT_TRUE(ventanas[0]->isVisible());
    ventanas[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal.findChildren<FormHistorial*>().isEmpty());
}

TEST(FormHistorial, LasCombosBajanASegundaFilaSegunElAncho)
{
    ConHistorial e;
    auto w = e.Abre();
    auto* operacion = Hijo<QWidget>(w.get(), "ComboOperacion");
    auto* cultivo = Hijo<QWidget>(w.get(), "ComboListarCultivo");
    auto* destinatario = Hijo<QWidget>(w.get(), "ComboListarDestinatario");
    struct Caso {
        int twips;
        bool cultivoAbajo;
        bool destinatarioAbajo;
    };
    const Caso casos[] = {{15399, true, true}, {15405, false, true}, {18495, false, true}, {18510, false, false}};
    for (const Caso& c : casos) {
        w->resize(c.twips / 15 - (w->frameGeometry().width() - w->width()), 600);
        QApplication::processEvents();
        const int ancho = w->frameGeometry().width() * 15;
        ASSERT_EQ(ancho >= FormHistorial::kAnchoCultivoArribaHistorial, c.twips >= 15400) << ancho;
        EXPECT_EQ(cultivo->y() > operacion->y(), c.cultivoAbajo) << c.twips;
        EXPECT_EQ(destinatario->y() > operacion->y(), c.destinatarioAbajo) << c.twips;
    }
}

// A holding's whole book and a campaign at the row limits: the window lists
// them without a 16-bit limit, and the stored index keeps what its count holds.
TEST(FormHistorial, UnHistorialGrandeSeListaEnSegundos)
{
    ConHistorial e;
    for (int k = 0; k < 32000; ++k)
        NuevaFila(e.m->Tratamientos).FechaTratamiento = ConHistorial::Dia(1 + k % 28);
    for (int k = 0; k < 6000; ++k)
        NuevaFila(e.m->Apuntes).FechaApunte = ConHistorial::Dia(1 + k % 28);
    std::unique_ptr<FormHistorial> w;
    EXPECT_LT(MejorTiempoDeTrabajo(1, [&] { w = e.Abre(); }), 20000);
    EXPECT_EQ(w->NumListado(), 38006);
    EXPECT_EQ(Grid(*w)->Texto(38006, 0).isEmpty(), false);
    ASSERT_TRUE(GrabaOperaciones(*e.m));
    const QByteArray datos = LeeBytes(e.m->RutaExplotacion + QStringLiteral("Historial ") + e.m->SufijoCampaña);
    ASSERT_GE(datos.size(), 2);
    EXPECT_EQ(datos.left(2), Hex("FF 7F"));
}

// Thousands of rows: the listing makes the texts of the rows on screen, and
// a far row when it is scrolled to, with the date and sentence it lists.
TEST(FormHistorial, UnHistorialLargoSoloHaceLasFilasQueSeVen)
{
    ConHistorial e;
    for (int k = 0; k < 3000; ++k)
        NuevaFila(e.m->Tratamientos).FechaTratamiento = ConHistorial::Dia(1 + k % 28);
    auto w = e.Abre();
    QApplication::processEvents();
    Rejilla* g = Grid(*w);
    const int n = w->NumListado();
    ASSERT_GT(n, 3000);
    const int caben = g->FilasQueCaben() + 2;
    for (int c = 0; c < 2; ++c) {
        EXPECT_GT(g->TextosPedidos(c), 0) << c;
        EXPECT_LE(g->TextosPedidos(c), 3 * caben) << c;
    }
    const qint64 antes = g->TextosPedidos(0);
    g->MuestraArriba(n - 5);
    g->viewport()->repaint();
    EXPECT_GT(g->TextosPedidos(0), antes);
    EXPECT_LE(g->TextosPedidos(0), antes + caben);
    const FormHistorial::FilaListado& ultima = w->Listado().back();
    EXPECT_EQ(g->Texto(n, 0), TextoFechaCorta(ultima.Fecha));
    EXPECT_EQ(g->Texto(n, 1), FraseHistorial(*e.m, w->Indice()[ultima.Entrada]));
    EXPECT_EQ(w->TextoListado(n), g->Texto(n, 1));
}

// The index is made at once in its order from the tables' dates: the rows
// listed are the sources' entries sorted, each with its date and sentence,
// whatever days and times of day they hold.
TEST(FormHistorial, LasFilasSonLasDeLasTablasEnSuOrden)
{
    ConHistorial e;
    std::mt19937 azar(3);
    for (int k = 0; k < 200; ++k) {
        double dia = ConHistorial::Dia(1 + int(azar() % 28));
        if (azar() % 3 == 0)
            dia += double(azar() % 1440) / 1440;
        switch (azar() % 4) {
        case 0:
            NuevaFila(e.m->Riegos).FechaRiego = dia;
            break;
        case 1: {
            Labor& l = NuevaFila(e.m->Labores);
            l.FechaLabor = dia;
            l.NombreLabor = QString::number(k);
            break;
        }
        case 2:
            NuevaFila(e.m->Residuos).FechaResiduo = dia;
            break;
        default:
            NuevaFila(e.m->Apuntes).FechaApunte = dia;
        }
    }
    IndiceHistoriales esperado = ConstruyeIndiceHistorial(*e.m);
    OrdenaIndiceHistorial(esperado);
    auto w = e.Abre();
    ASSERT_EQ(w->Indice().Num(), esperado.Num());
    ASSERT_EQ(w->NumListado(), esperado.Num());
    Rejilla* g = Grid(*w);
    for (int k = 1; k <= esperado.Num(); ++k) {
        const Historial& h = esperado[k];
        EXPECT_EQ(w->Indice()[k].TipoHistorial, h.TipoHistorial) << k;
        EXPECT_EQ(w->Indice()[k].IndiceHistorial, h.IndiceHistorial) << k;
        EXPECT_EQ(g->Texto(k, 0), TextoFechaCorta(h.FechaHistorial)) << k;
        EXPECT_EQ(g->Texto(k, 1), FraseHistorial(*e.m, h)) << k;
    }
}

} // namespace prueba_form_historial_test
