#include "base/textos.h"
#include "core/ficheros/estructura.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_maquinaria.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace prueba_maquinaria_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kSinExplotacion =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");
const QString kConfirmaEliminar = QStringLiteral("Confirmar la eliminación de este apunte  ¿Esta seguro?");
const QString kSinNombre = QStringLiteral("Es recomendable introducir el nombre de la maquinaria");

// A holding "X" with its folder made.
struct Explotacion : ConExplotacion {
    QString FicheroMaquinaria() const
    {
        return m->RutaExplotacion + QStringLiteral("Maquinaria ") + m->SufijoExplotacion;
    }

    Maquina& AgregaMaquina(const QString& nombre, qint16 propiedad = 1, float coste = 0)
    {
        m->Maquinas.Crece();
        Maquina& r = m->Maquinas.Ultima();
        r.NombreMaquina = nombre;
        r.PropiedadMaquina = propiedad;
        r.CosteMaquina = coste;
        return r;
    }

    // The editor as the hub opens it: on a new last row, or on row `fila`.
    std::unique_ptr<FormGesMaquinaria> AbreNueva()
    {
        return EditorNuevo<FormGesMaquinaria>(*m, m->Maquinas, m->EdicionMaquina);
    }
    std::unique_ptr<FormGesMaquinaria> AbreFila(int fila)
    {
        return EditorEnFila<FormGesMaquinaria>(*m, m->EdicionMaquina, fila);
    }
};

Rejilla* Grid(QWidget& hub) { return Hijo<Rejilla>(hub, "GridMaquinaria"); }

// The eight values of a machine, for comparing whole rows.
std::tuple<double, double, qint16, float, QString, QString, QString, QString> Valores(const Maquina& r)
{
    return {r.FechaAdquisicionMaquina, r.FechaInspeccionMaquina, r.PropiedadMaquina, r.CosteMaquina,
            r.NombreMaquina, r.ReferenciaMaquina, r.UtilidadMaquina, r.ObservacionesMaquina};
}

// ------------------------------------------------------------ the list

TEST(MaquinariaHub, ColumnasTextosYBotones)
{
    Explotacion e;
    Maquina& a = e.AgregaMaquina(QStringLiteral("Tractor"), 0, 12.75f);
    a.FechaAdquisicionMaquina = DiaOle(QDate(2024, 3, 15));
    a.ReferenciaMaquina = QStringLiteral("R-1");
    a.UtilidadMaquina = QStringLiteral("Labrar");
    Maquina& b = e.AgregaMaquina(QStringLiteral("Cuba"), 2, 0);
    b.FechaInspeccionMaquina = DiaOle(QDate(2023, 6, 1));
    b.ObservacionesMaquina = QString(60, QLatin1Char('o'));
    e.AgregaMaquina(QStringLiteral("Atomizador"), 1, 3);

    auto hub = e.AbreHub(5);
    Cierra cierra{hub};
    ASSERT_EQ(hub->SeccionMostrada(), 5);
    Rejilla* g = Grid(*hub);
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(Fila(g, 0), (QStringList{QStringLiteral("          Nombre de la máquina"), QStringLiteral("Propiedad"),
                                       QStringLiteral("       Fecha de compra"),
                                       QStringLiteral(" Fecha última inspección"),
                                       QStringLiteral(" Nº ROMA o referencia"), QStringLiteral("Coste unitario"),
                                       QStringLiteral("          Utilidad de la máquina "),
                                       QStringLiteral("                         Observaciones")}));
    // No ownership stored shows as own; an unset date shows nothing.
    EXPECT_EQ(Fila(g, 1), (QStringList{QStringLiteral("Tractor"), QStringLiteral("Propia"),
                                       QStringLiteral("15/03/2024"), QString(), QStringLiteral("R-1"),
                                       QStringLiteral(" 12.75"), QStringLiteral("Labrar"), QString()}));
    EXPECT_EQ(Fila(g, 2).mid(0, 6), (QStringList{QStringLiteral("Cuba"), QStringLiteral("Alquilada"), QString(),
                                                 QStringLiteral("01/06/2023"), QString(), QStringLiteral(" 0")}));
    EXPECT_EQ(g->Texto(3, 1), QStringLiteral("Propia"));
    // The notes column widens to its longest text, 90 twips a character.
    EXPECT_EQ(g->columnWidth(7), 60 * 90 / 15);
    EXPECT_EQ(g->columnWidth(6), 3500 / 15);

    EXPECT_EQ(hub->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("MAQUINARIA EXISTENTE EN LA EXPLOTACIÓN"));
    EXPECT_EQ(hub->LabelInformacion()->text(), QStringLiteral("Registro de la maquinaria existente en la explotación"));
    EXPECT_EQ(Hijo<QPushButton>(*hub, "NewMaquinaria")->toolTip(), QStringLiteral("Nueva maquinaria"));
    EXPECT_EQ(Hijo<QPushButton>(*hub, "EliminarMaquinaria")->toolTip(), QStringLiteral("Eliminar maquinaria"));
    EXPECT_TRUE(Hijo<QPushButton>(*hub, "NewMaquinaria")->isEnabled());
    EXPECT_FALSE(Hijo<QPushButton>(*hub, "EditaMaquinaria")->isEnabled());
    PulsaFila(g, 2);
    EXPECT_EQ(e.m->EdicionMaquina.Seleccion, 2);
    EXPECT_TRUE(Hijo<QPushButton>(*hub, "EditaMaquinaria")->isEnabled());
    EXPECT_TRUE(Hijo<QPushButton>(*hub, "EliminarMaquinaria")->isEnabled());
}

TEST(MaquinariaHub, SinExplotacionSoloAvisa)
{
    Entorno e;
    e.m->Seccion = 6;
    auto hub = AbreHub(*e.m);
    Cierra cierra{hub};
    hub->Activa();
    ASSERT_EQ(e.m->ExplotacionActual, 0);
    PulsaConAviso(*hub, "BotonMaquinaria", kSinExplotacion);
    EXPECT_EQ(hub->SeccionMostrada(), 6);
    EXPECT_EQ(e.m->Seccion, 6);
    EXPECT_FALSE(Grid(*hub)->isVisible());
}

struct CasoEliminar {
    const char* caso;
    Respuesta respuesta;
};

class EliminarMaquina : public ::testing::TestWithParam<CasoEliminar> {};

TEST_P(EliminarMaquina, LaPrimeraDeDos)
{
    const CasoEliminar& c = GetParam();
    Explotacion e;
    e.AgregaMaquina(QStringLiteral("A"), 1, 3);
    Maquina& b = e.AgregaMaquina(QStringLiteral("B"), 2, 1.5f);
    b.FechaAdquisicionMaquina = DiaOle(QDate(2024, 3, 15));
    b.ObservacionesMaquina = QStringLiteral("o");

    auto hub = e.AbreHub(5);
    Cierra cierra{hub};
    PulsaFila(Grid(*hub), 1);
    PulsaConfirmando(*hub, "EliminarMaquinaria", kConfirmaEliminar, c.respuesta);
    EXPECT_EQ(e.m->EdicionMaquina.Seleccion, 0);
    EXPECT_FALSE(Hijo<QPushButton>(*hub, "EliminarMaquinaria")->isEnabled());
    if (c.respuesta == Respuesta::Cancelar) {
        EXPECT_EQ(e.m->NumMaquinas(), 2);
        EXPECT_FALSE(QFile::exists(e.FicheroMaquinaria()));
        return;
    }
    ASSERT_EQ(e.m->NumMaquinas(), 1);
    EXPECT_EQ(e.m->Maquinas[1].NombreMaquina, QStringLiteral("B"));
    EXPECT_EQ(Grid(*hub)->Texto(1, 0), QStringLiteral("B"));
    EXPECT_TRUE(Grid(*hub)->Texto(2, 0).isEmpty());
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroMaquinaria())),
              HexDe(Hex("01 00"
                        "00 00 00 00 C0 26 E6 40"   // purchase 15/03/2024
                        "00 00 00 00 00 00 00 00"   // inspection
                        "02 00"                     // rented
                        "00 00 C0 3F"               // 1.5 an hour
                        "01 00 42 00  00 00  00 00  01 00 6F 00")));
}

INSTANTIATE_TEST_SUITE_P(MaquinariaHub, EliminarMaquina,
                         ::testing::Values(CasoEliminar{"Aceptar", Respuesta::Aceptar},
                                           CasoEliminar{"Cancelar", Respuesta::Cancelar}));

// ------------------------------------------------------------ the editor

TEST(MaquinariaHub, NuevaMaquinaDesdeElHubSeGrabaYSeLista)
{
    Explotacion e;
    auto hub = e.AbreHub(5);
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesMaquinaria"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Maquinaria (nº 1)"));
        EXPECT_EQ(Hijo<QLabel>(*d, "Label16")->text(), QStringLiteral("Nº 1"));
        EXPECT_TRUE(Hijo<QRadioButton>(*d, "OptionPropia")->isChecked());
        EXPECT_TRUE(Hijo<QLineEdit>(*d, "TextPrecio")->text().isEmpty());
        Teclea(Hijo<QLineEdit>(*d, "TextNombreMaquinaria"), QStringLiteral("Tractor"));
        Pulsa(*d, "OptionAlquilada");
        Pulsa(*d, "BotonFechaAdquisicion");
        PulsaFecha(*d, QDate(2024, 3, 15));
        EXPECT_EQ(Hijo<QLineEdit>(*d, "TextFechaCompra")->text(), QStringLiteral("15/03/2024"));
        EXPECT_FALSE(Hijo<QCalendarWidget>(*d, "calendario")->isVisible());
        // The cost is still being typed when Aceptar is pressed: it counts.
        Teclea(Hijo<QLineEdit>(*d, "TextPrecio"), QStringLiteral("12,75"));
        Hijo<QPushButton>(*d, "AceptarMaquinaria")->click();
    });
    Pulsa(*hub, "NewMaquinaria");
    ASSERT_TRUE(visto);

    ASSERT_EQ(e.m->NumMaquinas(), 1);
    EXPECT_EQ(e.m->Maquinas[1].CosteMaquina, 12.75f);
    EXPECT_EQ(e.m->EdicionMaquina.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionMaquina.Modificado, 0);
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroMaquinaria())),
              HexDe(Hex("01 00"
                        "00 00 00 00 C0 26 E6 40"
                        "00 00 00 00 00 00 00 00"
                        "02 00"
                        "00 00 4C 41"   // 12.75
                        "07 00 54 00 72 00 61 00 63 00 74 00 6F 00 72 00"
                        "00 00  00 00  00 00")));
    EXPECT_EQ(Fila(Grid(*hub), 1).mid(0, 6),
              (QStringList{QStringLiteral("Tractor"), QStringLiteral("Alquilada"), QStringLiteral("15/03/2024"),
                           QString(), QString(), QStringLiteral(" 12.75")}));
}

// A machinery file that cannot be written keeps the editor open with what
// was typed; Accept once the disk has room writes it, Cancel puts the row back.
class MaquinaEnDiscoLleno : public ::testing::TestWithParam<bool> {};

TEST_P(MaquinaEnDiscoLleno, ElEditorSigueAbiertoConLoTecleado)
{
    const bool reintenta = GetParam();
    Explotacion e;
    e.AgregaMaquina(QStringLiteral("Arado"));
    ASSERT_TRUE(GrabaFicheroMaquinaria(*e.m));
    const QByteArray antes = LeeBytes(e.FicheroMaquinaria());
    const QString resultado = EnDiscoLleno(16, [&] {
        auto ed = e.AbreFila(1);
        auto* nombre = Hijo<QLineEdit>(*ed, "TextNombreMaquinaria");
        Teclea(nombre, QStringLiteral(" viejo"));
        Pulsa(*ed, "AceptarMaquinaria");
        QStringList r{e.errores.join(QLatin1Char(' ')), QString::number(ed->isVisible()), nombre->text(),
                      e.m->Maquinas[1].NombreMaquina, QString::number(e.m->EdicionMaquina.Modificado)};
        if (reintenta) {
            LiberaDisco();
            Pulsa(*ed, "AceptarMaquinaria");
        } else {
            Pulsa(*ed, "Cancelar");
        }
        r << QString::number(ed->isVisible()) << e.m->Maquinas[1].NombreMaquina
          << QString::number(e.errores.size());
        return r.join(QLatin1Char('|'));
    });
    const QStringList r = resultado.split(QLatin1Char('|'));
    ASSERT_EQ(r.size(), 8) << resultado.toStdString();
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("No se ha podido grabar el fichero \"Maquinaria ")))
        << r[0].toStdString();
    EXPECT_EQ(r.mid(1, 4), (QStringList{"1", "Arado viejo", "Arado viejo", "-1"}));
    EXPECT_EQ(r.mid(5), (QStringList{"0", reintenta ? "Arado viejo" : "Arado", "1"}));
    if (reintenta)
        EXPECT_NE(LeeBytes(e.FicheroMaquinaria()), antes);
    else
        EXPECT_EQ(LeeBytes(e.FicheroMaquinaria()), antes);
}

INSTANTIATE_TEST_SUITE_P(FormGesMaquinaria, MaquinaEnDiscoLleno, ::testing::Bool());

TEST(FormGesMaquinaria, ElCosteSeLimpiaAlDejarLaCaja)
{
    Explotacion e;
    e.AgregaMaquina(QStringLiteral("A"), 1, 3);
    auto ed = e.AbreFila(1);
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("Maquinaria (nº 1)"));
    auto* precio = Hijo<QLineEdit>(*ed, "TextPrecio");
    EXPECT_EQ(precio->text(), QStringLiteral("3"));
    precio->clear();
    Teclea(precio, QStringLiteral("1x2,75"));   // the letter is refused
    EXPECT_EQ(precio->text(), QStringLiteral("12,75"));
    EXPECT_EQ(e.m->EdicionMaquina.Modificado, -1);
    // Enter moves on to the notes and leaves the cost box.
    ed->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ed.get()));
    precio->setFocus();
    QTest::keyClick(precio, Qt::Key_Return);
    EXPECT_TRUE(Hijo<QLineEdit>(*ed, "TextObservacionesMaquinaria")->hasFocus());
    EXPECT_EQ(precio->text(), QStringLiteral("12.75"));
    EXPECT_EQ(e.m->Maquinas[1].CosteMaquina, 12.75f);
    Pulsa(*ed, "AceptarMaquinaria");
    EXPECT_TRUE(QFile::exists(e.FicheroMaquinaria()));
}

struct CasoFecha {
    const char* boton;
    const char* caja;
    double Maquina::*fecha;
    double Maquina::*otra;
};

class FechaMaquina : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(FechaMaquina, CadaBotonPoneSoloSuFecha)
{
    const CasoFecha& c = GetParam();
    Explotacion e;
    Maquina& r = e.AgregaMaquina(QStringLiteral("A"));
    r.FechaAdquisicionMaquina = 100;
    r.FechaInspeccionMaquina = 200;
    const double otra = r.*c.otra;
    auto ed = e.AbreFila(1);
    auto* cal = Hijo<QCalendarWidget>(*ed, "calendario");
    EXPECT_FALSE(cal->isVisible());
    Pulsa(*ed, c.boton);
    EXPECT_TRUE(cal->isVisible());
    // On the day its box shows.
    EXPECT_EQ(cal->selectedDate(), FechaDeDiaOle(r.*c.fecha));
    PulsaFecha(*ed, QDate(2023, 6, 1));
    EXPECT_EQ(e.m->Maquinas[1].*c.fecha, DiaOle(QDate(2023, 6, 1)));
    EXPECT_EQ(e.m->Maquinas[1].*c.otra, otra);
    EXPECT_EQ(Hijo<QLineEdit>(*ed, c.caja)->text(), QStringLiteral("01/06/2023"));
    EXPECT_EQ(e.m->EdicionMaquina.Modificado, -1);

    // A click on the form hides the month view without picking.
    Pulsa(*ed, c.boton);
    ASSERT_TRUE(cal->isVisible());
    QTest::mouseClick(ed.get(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(cal->isVisible());
    Pulsa(*ed, "AceptarMaquinaria");
    EXPECT_TRUE(QFile::exists(e.FicheroMaquinaria()));
}

INSTANTIATE_TEST_SUITE_P(
    FormGesMaquinaria, FechaMaquina,
    ::testing::Values(CasoFecha{"BotonFechaAdquisicion", "TextFechaCompra", &Maquina::FechaAdquisicionMaquina,
                                &Maquina::FechaInspeccionMaquina},
                      CasoFecha{"BotonFechaInspeccion", "TextFechaInspeccion", &Maquina::FechaInspeccionMaquina,
                                &Maquina::FechaAdquisicionMaquina}));

TEST(FormGesMaquinaria, SoloAlquiladaSinNombreAconsejaYSeGuarda)
{
    Explotacion e;
    auto ed = e.AbreNueva();
    Pulsa(*ed, "OptionAlquilada");
    PulsaConAviso(*ed, "AceptarMaquinaria", kSinNombre);
    ASSERT_EQ(e.m->NumMaquinas(), 1);
    EXPECT_EQ(e.m->Maquinas[1].PropiedadMaquina, 2);
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroMaquinaria()).mid(18, 2)), HexDe(Hex("02 00")));
}

// ------------------------------------------------------------ cancel and the close box

struct Cierre {
    const char* caso;
    std::function<void(FormGesMaquinaria&)> cierra;
};

class CancelarMaquina : public ::testing::TestWithParam<Cierre> {};

TEST_P(CancelarMaquina, DevuelveLosOchoValoresYNoGraba)
{
    Explotacion e;
    Maquina& r = e.AgregaMaquina(QStringLiteral("A"), 1, 3);
    r.FechaAdquisicionMaquina = 100;
    r.FechaInspeccionMaquina = 200;
    r.ReferenciaMaquina = QStringLiteral("R");
    r.UtilidadMaquina = QStringLiteral("U");
    r.ObservacionesMaquina = QStringLiteral("O");
    const auto antes = Valores(r);
    e.m->EdicionMaquina.Origen = 2;   // the tillage editor is not open

    auto ed = e.AbreFila(1);
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreMaquinaria"), QStringLiteral("xx"));
    Teclea(Hijo<QLineEdit>(*ed, "TextReferencia"), QStringLiteral("xx"));
    Teclea(Hijo<QLineEdit>(*ed, "TextUtilidad"), QStringLiteral("xx"));
    Teclea(Hijo<QLineEdit>(*ed, "TextObservacionesMaquinaria"), QStringLiteral("xx"));
    Pulsa(*ed, "OptionAlquilada");
    Pulsa(*ed, "BotonFechaAdquisicion");
    PulsaFecha(*ed, QDate(2024, 3, 15));
    Pulsa(*ed, "BotonFechaInspeccion");
    PulsaFecha(*ed, QDate(2024, 3, 15));
    auto* precio = Hijo<CajaDecimal>(*ed, "TextPrecio");
    Teclea(precio, QStringLiteral("9"));
    ASSERT_NE(Valores(e.m->Maquinas[1]), antes);

    GetParam().cierra(*ed);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(Valores(e.m->Maquinas[1]), antes) << GetParam().caso;
    EXPECT_EQ(e.m->EdicionMaquina.Editando, 0);
    EXPECT_EQ(e.m->EdicionMaquina.Modificado, 0);
    EXPECT_EQ(e.m->EdicionMaquina.Seleccion, 0);
    EXPECT_EQ(e.m->MaquinaElegida, 0);
    EXPECT_FALSE(QFile::exists(e.FicheroMaquinaria()));

    // A new machine closed the same way is dropped.
    auto nueva = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*nueva, "TextNombreMaquinaria"), QStringLiteral("N"));
    GetParam().cierra(*nueva);
    EXPECT_EQ(e.m->NumMaquinas(), 1);
    EXPECT_EQ(e.m->EdicionMaquina.Nuevo, 0);
    EXPECT_FALSE(QFile::exists(e.FicheroMaquinaria()));
}

INSTANTIATE_TEST_SUITE_P(
    FormGesMaquinaria, CancelarMaquina,
    ::testing::Values(Cierre{"Cancelar", [](FormGesMaquinaria& ed) { Pulsa(ed, "Cancelar"); }},
                      Cierre{"la caja de cierre", [](FormGesMaquinaria& ed) { SaleSinGuardar(ed, true); }},
                      Cierre{"Escape", [](FormGesMaquinaria& ed) { SaleSinGuardar(ed); }}));

// Escape pressed in the cost box (and the user saying to leave without the
// change): the box loses its focus only as the window goes, after the row
// was settled; its value must not come back.
TEST(FormGesMaquinaria, EscapeEnLaCajaDelCosteNoDevuelveElCoste)
{
    Explotacion e;
    e.AgregaMaquina(QStringLiteral("A"), 1, 3);
    for (bool nueva : {false, true}) {
        auto ed = nueva ? e.AbreNueva() : e.AbreFila(1);
        ed->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ed.get()));
        auto* precio = Hijo<CajaDecimal>(*ed, "TextPrecio");
        precio->setFocus();
        ASSERT_TRUE(precio->hasFocus());
        QTest::keyClicks(precio, "99");
        SaleSinGuardar(*ed);
        EXPECT_FALSE(ed->isVisible());
        QApplication::processEvents();
        EXPECT_FALSE(precio->hasFocus());
        ed.reset();
        ASSERT_EQ(e.m->NumMaquinas(), 1) << nueva;
        EXPECT_EQ(e.m->Maquinas[1].CosteMaquina, 3.0f) << nueva;
        EXPECT_EQ(e.m->EdicionMaquina.Modificado, 0);
    }
    EXPECT_FALSE(QFile::exists(e.FicheroMaquinaria()));
}

// ------------------------------------------------------------ caller numbers

// Stand-ins for the five entry editors that open the machinery editor.
struct Suplentes {
    static constexpr const char* kVentanas[] = {"FormGesTratamientos", "FormGesLaboreo", "FormGesOrden",
                                                "FormGesRevision", "FormGesPartes"};
    std::vector<std::unique_ptr<VentanaSuplente<>>> ventanas;
    std::vector<QComboBox*> listas;
    Suplentes()
    {
        for (const char* nombre : kVentanas) {
            ventanas.push_back(std::make_unique<VentanaSuplente<>>(
                nombre, QStringList{QStringLiteral("ComboMaquinaria")}, QStringLiteral("A")));
            listas.push_back(ventanas.back()->Lista());
        }
    }
};

struct Llamador {
    int origen;
    int lista;            // the stand-in refilled (0-based), -1 none
};

class RellenoMaquinaria : public ::testing::TestWithParam<Llamador> {};

TEST_P(RellenoMaquinaria, SoloLaListaQueNombraElNumero)
{
    const Llamador& l = GetParam();
    Explotacion e;
    e.AgregaMaquina(QStringLiteral("A"));
    e.AgregaMaquina(QStringLiteral("B"));
    Suplentes s;
    e.m->EdicionMaquina.Origen = l.origen;
    e.m->MaquinaElegida = 9;

    auto ed = e.AbreFila(1);
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreMaquinaria"), QStringLiteral("2"));
    Pulsa(*ed, "AceptarMaquinaria");
    ASSERT_TRUE(QFile::exists(e.FicheroMaquinaria()));

    // The list showed the machine renamed: it shows it under its new name.
    for (int k = 0; k < int(s.listas.size()); ++k) {
        if (k == l.lista) {
            EXPECT_EQ(Entradas(s.listas[size_t(k)]), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));
            EXPECT_EQ(s.listas[size_t(k)]->currentText(), QStringLiteral("A2"));
        } else {
            EXPECT_EQ(Entradas(s.listas[size_t(k)]), QStringList{QStringLiteral("A")}) << l.origen << " " << k;
        }
    }
    EXPECT_EQ(e.m->MaquinaElegida, 9) << "only a pick in the caller chooses a machine";
    EXPECT_EQ(e.m->EdicionMaquina.Origen, l.origen) << "the accept keeps the caller number";

    // An untouched new machine is dropped, and the list is refilled all the
    // same, showing the machine it showed.
    if (l.lista >= 0) {
        auto nueva = e.AbreNueva();
        Pulsa(*nueva, "AceptarMaquinaria");
        EXPECT_EQ(e.m->NumMaquinas(), 2);
        EXPECT_EQ(Entradas(s.listas[size_t(l.lista)]), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));
        EXPECT_EQ(s.listas[size_t(l.lista)]->currentText(), QStringLiteral("A2"));
    }
}

INSTANTIATE_TEST_SUITE_P(FormGesMaquinaria, RellenoMaquinaria,
                         ::testing::Values(Llamador{1, 0}, Llamador{2, 1}, Llamador{3, 2}, Llamador{4, 3},
                                           Llamador{5, 4}, Llamador{0, -1}, Llamador{6, -1}, Llamador{-2, -1}));

// The number outlives the window that set it: the hub's next opening must
// not reach a window that has closed, nor choose a machine for it.
TEST(FormGesMaquinaria, UnLlamadorCerradoSeDejaEnPaz)
{
    Explotacion e;
    e.AgregaMaquina(QStringLiteral("A"));
    {
        VentanaSuplente<> laboreo("FormGesLaboreo", {QStringLiteral("ComboMaquinaria")});
    }
    e.m->EdicionMaquina.Origen = 2;
    e.m->MaquinaElegida = 1;

    auto hub = e.AbreHub(5);
    Cierra cierra{hub};
    AlAbrirseModal([&](QDialog* d) {
        Teclea(Hijo<QLineEdit>(*d, "TextNombreMaquinaria"), QStringLiteral("Nueva"));
        Pulsa(*d, "AceptarMaquinaria");
    });
    Pulsa(*hub, "NewMaquinaria");
    ASSERT_EQ(e.m->NumMaquinas(), 2);
    EXPECT_EQ(e.m->MaquinaElegida, 1);
    EXPECT_EQ(e.m->EdicionMaquina.Origen, 2);
    EXPECT_EQ(Grid(*hub)->Texto(2, 0), QStringLiteral("Nueva"));
}

} // namespace

}  // namespace prueba_maquinaria_test
