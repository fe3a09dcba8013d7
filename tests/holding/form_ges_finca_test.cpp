#include "core/ficheros/estructura.h"
#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_finca.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/programas_guardados.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace prueba_form_ges_finca_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kCien = QStringLiteral("No se permite mas de 100 recintos por finca. Consulte al distribuidor del programa");
const QString kSinCultivos = QStringLiteral(
    "Antes de asignar fincas o grupos de parcelas añada los cultivos de la campaña en el apartado -Gestión de "
    "cultivos- del menú general.");
const QString kErronea = QStringLiteral(
    "Parcela errónea. Las parcelas que forman parte de la finca deben tener el mismo cultivo. Para asignar un "
    "cultivo a la parcela ir al apartado -Gestión de cultivos- del menú general.");
const QString kEliminarTodo =
    QStringLiteral("Confirmar la eliminación de todas las fincas o agrupación de sectores  ¿Esta seguro?");

// A holding with one campaign, its folder made, its files named as the
// program names them.
struct Explotacion : ConExplotacion {
    explicit Explotacion(const QString& nombre = QStringLiteral("X"))
        : ConExplotacion(nombre, {QStringLiteral("2024")}, 1)
    {
    }
    QString FicheroFincas() const { return m->RutaExplotacion + QStringLiteral("Finca ") + m->SufijoExplotacion; }

    Parcela& AgregaParcela(const QString& nombre, float superficie = 0, const QString& termino = QString())
    {
        m->Parcelas.Crece();
        Parcela& p = m->Parcelas.Ultima();
        p.NombreParcela = nombre;
        p.SuperficieUtilParcela = superficie;
        p.TerminoParcela = termino;
        return p;
    }
    // A crop of the plan and the plots it holds.
    void AgregaCultivo(const QString& nombre, const QStringList& parcelas = {})
    {
        m->CultivosCampaña.Crece();
        CultivoCampaña& c = m->CultivosCampaña.Ultima();
        c.NombreCultivoCampaña = nombre;
        c.NumParcelasCultivoCampaña = qint16(parcelas.size());
        for (int j = 0; j < parcelas.size(); ++j)
            c.ParcelasCultivoCampaña[size_t(j + 1)].NombreParcelaCultivoCampaña = parcelas[j];
    }
    Finca& AgregaFinca(const QString& nombre, const QStringList& miembros = {})
    {
        m->Fincas.Crece();
        Finca& f = m->Fincas.Ultima();
        f.NombreFinca = nombre;
        f.NumParcelasFinca = qint16(miembros.size());
        for (int j = 0; j < miembros.size(); ++j) {
            f.ParcelasFinca[size_t(j + 1)].NombreParcelaFinca = miembros[j];
            f.ParcelasFinca[size_t(j + 1)].ReferenciaParcelaFinca = miembros[j];
        }
        return f;
    }

    // The editor as the hub opens it: on a new last row, or on row `fila`.
    std::unique_ptr<FormGesFinca> AbreNueva()
    {
        return EditorNuevo<FormGesFinca>(*m, m->Fincas, m->EdicionFinca);
    }
    std::unique_ptr<FormGesFinca> AbreFila(int fila)
    {
        return EditorEnFila<FormGesFinca>(*m, m->EdicionFinca, fila);
    }
};

// Picks a plot in ComboListaParcelas, by keyboard, and adds it.
void Agrega(QWidget& ventana, const QString& parcela)
{
    EligeConTeclado(ventana, "ComboListaParcelas", parcela);
    Pulsa(ventana, "AgregarParcela");
}

QStringList Miembros(const Finca& f)
{
    QStringList l;
    for (int j = 1; j <= f.NumParcelasFinca; ++j)
        l << f.ParcelasFinca[size_t(j)].NombreParcelaFinca;
    return l;
}

QStringList Lista(QWidget& ventana)
{
    return Entradas(Hijo<QListWidget>(ventana, "ListListaParcelas"));
}

void PulsaMiembro(QWidget& ventana, int posicion)
{
    PulsaEntrada(ventana, "ListListaParcelas", posicion - 1);
}

// ------------------------------------------------------------ adding plots

struct Rechazo {
    const char* caso;
    // Members of the farm before the add (a count of names "M1" … "Mn").
    int miembros;
    bool conCultivos;
    const char* parcela;        // the plot picked
    QStringList mensajes;       // in the order they show
};

class FincaRechazosAlAgregar : public ::testing::TestWithParam<Rechazo> {};

TEST_P(FincaRechazosAlAgregar, NoSeAgregaYDiceLoQueToca)
{
    const Rechazo& r = GetParam();
    Explotacion e;
    // Plots M1 … M100 grow vines; "Otra" grows olives.
    QStringList nombres;
    for (int k = 1; k <= 100; ++k) {
        e.AgregaParcela(QStringLiteral("M%1").arg(k), 1).CultivoParcela = QStringLiteral("Vid");
        nombres << QStringLiteral("M%1").arg(k);
    }
    e.AgregaParcela(QStringLiteral("Otra"), 1).CultivoParcela = QStringLiteral("Olivo");
    if (r.conCultivos)
        e.AgregaCultivo(QStringLiteral("Vid"));
    e.AgregaFinca(QStringLiteral("F"), nombres.mid(0, r.miembros));

    auto ed = e.AbreFila(1);
    GuionTest guion;
    for (const QString& t : r.mensajes)
        guion.Espera(Tipo::Aviso, t);
    Agrega(*ed, QString::fromLatin1(r.parcela));

    EXPECT_EQ(e.m->Fincas[1].NumParcelasFinca, r.miembros) << r.caso;
    EXPECT_EQ(Lista(*ed).size(), r.miembros) << r.caso;
    EXPECT_FALSE(Hijo<QPushButton>(*ed, "AgregarParcela")->isEnabled()) << r.caso;
    ed->Cancela();
}

INSTANTIATE_TEST_SUITE_P(
    FormGesFinca, FincaRechazosAlAgregar,
    ::testing::Values(Rechazo{"ya es miembro, sin mensaje", 3, true, "M2", {}},
                      Rechazo{"cien miembros", 100, true, "Otra", {kCien}},
                      Rechazo{"campaña sin cultivos", 1, false, "M2", {kSinCultivos}},
                      Rechazo{"cien miembros y sin cultivos: los dos mensajes", 100, false, "Otra",
                              {kCien, kSinCultivos}},
                      Rechazo{"otro cultivo", 2, true, "Otra", {kErronea}}));

TEST(FormGesFinca, LaPrimeraParcelaDaElCultivoYLaCienSeAdmite)
{
    Explotacion e;
    QStringList nombres;
    for (int k = 1; k <= 101; ++k) {
        e.AgregaParcela(QStringLiteral("M%1").arg(k), 1);
        nombres << QStringLiteral("M%1").arg(k);
    }
    // The crop plan gives the plots their crops when the editor opens.
    e.AgregaCultivo(QStringLiteral("Vid"), nombres.mid(0, 100));
    e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("M101")});

    auto ed = e.AbreNueva();
    Agrega(*ed, QStringLiteral("M1"));
    const Finca& f = e.m->Fincas[1];
    EXPECT_EQ(f.CultivoFinca, QStringLiteral("Vid"));
    EXPECT_EQ(Hijo<QLabel>(*ed, "LabelCultivo")->text(), QStringLiteral("Cultivo: Vid"));
    EXPECT_EQ(f.ParcelasFinca[1].ReferenciaParcelaFinca, QStringLiteral("M1"));

    // Up to 99 members by hand, then the 100th through the window.
    Finca& g = e.m->Fincas[1];
    for (int k = 2; k <= 99; ++k) {
        g.ParcelasFinca[size_t(k)].NombreParcelaFinca = nombres[k - 1];
        g.ParcelasFinca[size_t(k)].ReferenciaParcelaFinca = nombres[k - 1];
    }
    g.NumParcelasFinca = 99;
    Agrega(*ed, QStringLiteral("M100"));
    EXPECT_EQ(f.NumParcelasFinca, 100);
    EXPECT_EQ(f.ParcelasFinca[100].NombreParcelaFinca, QStringLiteral("M100"));
    EXPECT_EQ(Lista(*ed).size(), 100);

    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kCien);
        Agrega(*ed, QStringLiteral("M101"));
    }
    EXPECT_EQ(f.NumParcelasFinca, 100);
    EXPECT_TRUE(f.ParcelasFinca[0].NombreParcelaFinca.isEmpty()) << "the spare slot is never written";
    ed->Cancela();
}

TEST(FormGesFinca, ElFiltroPorTerminoDaLaParcelaSieteComoSegundaEntrada)
{
    Explotacion e;
    for (int k = 1; k <= 8; ++k)
        e.AgregaParcela(QStringLiteral("P%1").arg(k), 1,
                        k == 4 || k == 7 ? QStringLiteral("Lorca") : QStringLiteral("Águilas"));
    e.AgregaCultivo(QStringLiteral("Vid"));

    auto ed = e.AbreNueva();
    auto* termino = Hijo<QComboBox>(*ed, "ComboTermino");
    EXPECT_EQ(Entradas(termino), (QStringList{QStringLiteral("Águilas"), QStringLiteral("Lorca")}));
    EXPECT_EQ(termino->currentText(), QStringLiteral("Término municipal"));
    EligeConTeclado(*ed, "ComboTermino", QStringLiteral("Lorca"));
    auto* lista = Hijo<QComboBox>(*ed, "ComboListaParcelas");
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("P4"), QStringLiteral("P7")}));
    EXPECT_EQ(lista->currentText(), QStringLiteral("Selección de sectores"));

    EligeConTeclado(lista, 1);
    Pulsa(*ed, "AgregarParcela");
    EXPECT_EQ(Miembros(e.m->Fincas[1]), QStringList{QStringLiteral("P7")});
    EXPECT_EQ(lista->currentText(), QStringLiteral("Selección de sectores"));
    ed->Cancela();
}

TEST(FormGesFinca, UnFiltroNuevoQuitaLaEleccionAnterior)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1, QStringLiteral("Lorca"));
    e.AgregaParcela(QStringLiteral("B"), 1, QStringLiteral("Mula"));
    e.AgregaCultivo(QStringLiteral("Vid"));
    auto ed = e.AbreNueva();
    EligeConTeclado(*ed, "ComboListaParcelas", QStringLiteral("A"));
    EXPECT_TRUE(Hijo<QPushButton>(*ed, "AgregarParcela")->isEnabled());
    // The list shows no pick any more, so the add has nothing to add.
    EligeConTeclado(*ed, "ComboTermino", QStringLiteral("Mula"));
    EXPECT_FALSE(Hijo<QPushButton>(*ed, "AgregarParcela")->isEnabled());
    ed->Cancela();
}

TEST(FormGesFinca, TodoDosVecesListaCadaParcelaUnaVez)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1, QStringLiteral("Lorca"));
    e.AgregaParcela(QStringLiteral("B"), 1, QStringLiteral("Mula"));
    auto ed = e.AbreNueva();
    EligeConTeclado(*ed, "ComboTermino", QStringLiteral("Mula"));
    auto* lista = Hijo<QComboBox>(*ed, "ComboListaParcelas");
    EXPECT_EQ(Entradas(lista), QStringList{QStringLiteral("B")});
    Pulsa(*ed, "Todo1");
    Pulsa(*ed, "Todo1");
    lista->hidePopup();
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    ed->Cancela();
}

TEST(FormGesFinca, TeclearEnLaListaDeParcelasVuelveALaEleccion)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    auto ed = e.AbreNueva();
    auto* lista = Hijo<QComboBox>(*ed, "ComboListaParcelas");
    EligeConTeclado(*ed, "ComboListaParcelas", QStringLiteral("A"));
    Teclea(lista->lineEdit(), QStringLiteral("zz"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("A"));
    ed->Cancela();
}

// ------------------------------------------------------------ area and crop

TEST(FormGesFinca, LaSuperficieSumaLasDosParcelasDelMismoNombre)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1.5f);
    e.AgregaParcela(QStringLiteral("B"), 4);
    e.AgregaParcela(QStringLiteral("A"), 1.0f);
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("A")});
    Finca& f = e.AgregaFinca(QStringLiteral("F"), {QStringLiteral("A")});
    f.SuperficieFinca = 9;

    auto ed = e.AbreFila(1);
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 2.5f);
    EXPECT_EQ(Hijo<QLabel>(*ed, "LabelCultivada")->text(), QStringLiteral(" 2.5 Ha"));
    EXPECT_EQ(Hijo<QLabel>(*ed, "LabelCultivo")->text(), QStringLiteral("Cultivo: Vid"));
    EXPECT_EQ(Hijo<QLabel>(*ed, "Label22")->text(), QStringLiteral("Nº 1"));
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("Fincas (nº 1)"));
    EXPECT_EQ(Lista(*ed), QStringList{QStringLiteral("A")});
    EXPECT_EQ(Hijo<QLineEdit>(*ed, "TextNombreFinca")->text(), QStringLiteral("F"));
    EXPECT_FALSE(ed->Modificado()) << "showing the farm changes nothing";
    ed->Cancela();
}

// Forty plots of 1.3 ha make a farm of 52 ha, not 51.99998.
TEST(FormGesFinca, CuarentaParcelasDeUnaHaYTresDecimasSuman52)
{
    Explotacion e;
    QStringList nombres;
    for (int k = 1; k <= 40; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        e.AgregaParcela(nombres.last(), 1.3f);
    }
    e.AgregaFinca(QStringLiteral("F"), nombres);
    auto ed = e.AbreFila(1);
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 52.0f);
    EXPECT_EQ(Hijo<QLabel>(*ed, "LabelCultivada")->text(), QStringLiteral(" 52 Ha"));
    ed->Cancela();
}

TEST(FormGesFinca, QuitarMueveLosMiembrosYRecalcula)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaParcela(QStringLiteral("B"), 2);
    e.AgregaParcela(QStringLiteral("C"), 4);
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Finca& f = e.AgregaFinca(QStringLiteral("F"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    f.ParcelasFinca[3].SuperficieParcelaFinca = 7;

    auto ed = e.AbreFila(1);
    EXPECT_FALSE(Hijo<QPushButton>(*ed, "QuitarParcela")->isEnabled());
    PulsaMiembro(*ed, 2);
    Pulsa(*ed, "QuitarParcela");
    const Finca& g = e.m->Fincas[1];
    EXPECT_EQ(Miembros(g), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(g.ParcelasFinca[2].SuperficieParcelaFinca, 7.0f) << "a member's area moves with it";
    EXPECT_TRUE(g.ParcelasFinca[3].NombreParcelaFinca.isEmpty());
    EXPECT_EQ(g.SuperficieFinca, 5.0f);
    EXPECT_EQ(Hijo<QLabel>(*ed, "LabelCultivada")->text(), QStringLiteral(" 5 Ha"));
    EXPECT_TRUE(ed->Modificado());

    PulsaMiembro(*ed, 1);
    Pulsa(*ed, "QuitarParcela");
    PulsaMiembro(*ed, 1);
    Pulsa(*ed, "QuitarParcela");
    EXPECT_EQ(g.NumParcelasFinca, 0);
    EXPECT_TRUE(Hijo<QLabel>(*ed, "LabelCultivada")->text().isEmpty());
    EXPECT_TRUE(Hijo<QLabel>(*ed, "LabelCultivo")->text().isEmpty());
    EXPECT_EQ(g.CultivoFinca, QStringLiteral("Vid")) << "removing keeps the farm's crop";
    ed->Cancela();
}

// ------------------------------------------------------------ accept and file

TEST(FormGesFinca, AceptarGrabaLaFincaByteAByte)
{
    Explotacion e;
    e.m->CosteFijoRiego = 0.25f;
    e.m->ConsumoUnitarioRiego = 1.5f;
    e.AgregaParcela(QStringLiteral("P1"), 1.5f);
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("P1")});

    auto ed = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreFinca"), QStringLiteral("Peña"));
    Agrega(*ed, QStringLiteral("P1"));
    Pulsa(*ed, "AceptarFinca");

    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(e.m->NumFincas(), 1);
    const QByteArray esperado = Hex("01 00"
                                    "00 00 80 3E  00 00 C0 3F"       // the two irrigation prices
                                    "01 00"                          // one member
                                    "00 00 C0 3F"                    // area 1.5
                                    "00 00 00 00"                    // the member's own area, never set here
                                    "02 00 50 00 31 00"              // "P1"
                                    "03 00 56 00 69 00 64 00"        // crop "Vid"
                                    "04 00 50 00 65 00 F1 00 61 00"  // "Peña"
                                    "01 00 58 00"                    // holding "X"
                                    "02 00 50 00 31 00");            // reference "P1"
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroFincas())), HexDe(esperado));
    EXPECT_EQ(e.m->EdicionFinca.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionFinca.Modificado, 0);
    EXPECT_TRUE(e.errores.isEmpty());
}

TEST(FormGesFinca, NuevaSinCambiosSeQuitaYNoSeGraba)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Sur"));
    auto ed = e.AbreNueva();
    ASSERT_EQ(e.m->NumFincas(), 2);
    Pulsa(*ed, "AceptarFinca");
    EXPECT_EQ(e.m->NumFincas(), 1);
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));
}

struct Cierre {
    const char* caso;
    std::function<void(FormGesFinca&)> cierra;
};

class CancelarFinca : public ::testing::TestWithParam<Cierre> {};

TEST_P(CancelarFinca, LaNuevaSeQuitaSinGrabar)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Sur"));
    auto ed = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreFinca"), QStringLiteral("Norte"));
    Agrega(*ed, QStringLiteral("A"));
    GetParam().cierra(*ed);
    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(e.m->NumFincas(), 1) << GetParam().caso;
    EXPECT_EQ(e.m->Fincas[1].NombreFinca, QStringLiteral("Sur"));
    EXPECT_EQ(e.m->EdicionFinca.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionFinca.Modificado, 0);
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));
}

TEST_P(CancelarFinca, LaEditadaRecuperaNombreYMiembros)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaParcela(QStringLiteral("B"), 2);
    e.AgregaParcela(QStringLiteral("C"), 3);
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Finca& f = e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("A"), QStringLiteral("B")});
    f.ParcelasFinca[2].SuperficieParcelaFinca = 2;
    const Finca antes = f;

    auto ed = e.AbreFila(1);
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreFinca"), QStringLiteral("xx"));
    PulsaMiembro(*ed, 1);
    Pulsa(*ed, "QuitarParcela");
    Agrega(*ed, QStringLiteral("C"));
    ASSERT_EQ(Miembros(e.m->Fincas[1]), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));

    GetParam().cierra(*ed);
    const Finca& g = e.m->Fincas[1];
    EXPECT_EQ(g.NombreFinca, QStringLiteral("Sur")) << GetParam().caso;
    EXPECT_EQ(Miembros(g), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(g.ParcelasFinca[2].SuperficieParcelaFinca, 2.0f);
    EXPECT_EQ(g.ParcelasFinca[2].ReferenciaParcelaFinca, QStringLiteral("B"));
    EXPECT_TRUE(g.ParcelasFinca[3].NombreParcelaFinca.isEmpty());
    EXPECT_EQ(g.SuperficieFinca, antes.SuperficieFinca);
    EXPECT_EQ(e.m->EdicionFinca.Editando, 0);
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 0);
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));
}

INSTANTIATE_TEST_SUITE_P(
    FormGesFinca, CancelarFinca,
    ::testing::Values(Cierre{"Cancelar", [](FormGesFinca& ed) { Pulsa(ed, "Cancelar"); }},
                      Cierre{"la caja de cierre", [](FormGesFinca& ed) { SaleSinGuardar(ed, true); }},
                      Cierre{"Escape", [](FormGesFinca& ed) { SaleSinGuardar(ed); }}));

// ------------------------------------------------------------ caller refills

struct Llamador {
    int origen;
    // The stand-in list expected to be refilled; none for a number that
    // names no list.
    const char* ventana;
};

class FincaRellenoDelLlamador : public ::testing::TestWithParam<Llamador> {};

TEST_P(FincaRellenoDelLlamador, SoloLaListaQueNombraElNumero)
{
    const Llamador& l = GetParam();
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Sur"));

    // Two entry forms stand in for the ones that call the editor.
    const VentanaSuplente<> tratamientos("FormGesTratamientos", {QStringLiteral("ComboFinca")},
                                         QStringLiteral("viejo"));
    const VentanaSuplente<> gastos("FormGesGastoIngreso", {QStringLiteral("ComboFincaGI")}, QStringLiteral("viejo"));
    const VentanaSuplente<>* const suplentes[] = {&tratamientos, &gastos};

    e.m->EdicionFinca.Origen = l.origen;
    auto ed = e.AbreNueva();
    // As the "+" of that caller opens it: its list picks the farm made.
    ed->AbiertoPorMas(l.origen);
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreFinca"), QStringLiteral("Norte"));
    Pulsa(*ed, "AceptarFinca");
    ASSERT_EQ(e.m->NumFincas(), 2);

    for (const VentanaSuplente<>* s : suplentes) {
        if (l.ventana && s->Nombre() == QString::fromLatin1(l.ventana)) {
            EXPECT_EQ(Entradas(s->Lista()), (QStringList{QStringLiteral("Sur"), QStringLiteral("Norte")})) << l.origen;
            EXPECT_EQ(s->Lista()->currentText(), QStringLiteral("Norte"));
        } else {
            EXPECT_EQ(Entradas(s->Lista()), QStringList{QStringLiteral("viejo")})
                << l.origen << " " << s->Nombre().toStdString();
        }
    }
    EXPECT_EQ(e.m->EdicionFinca.Origen, l.origen) << "the accept keeps the caller number";

    // A later opening that sets no number refills the same list again.
    if (l.ventana) {
        auto otra = e.AbreFila(1);
        Teclea(Hijo<QLineEdit>(*otra, "TextNombreFinca"), QStringLiteral("2"));
        Pulsa(*otra, "AceptarFinca");
        for (const VentanaSuplente<>* s : suplentes) {
            if (s->Nombre() == QString::fromLatin1(l.ventana)) {
                EXPECT_EQ(Entradas(s->Lista()), (QStringList{QStringLiteral("Sur2"), QStringLiteral("Norte")}));
                EXPECT_EQ(s->Lista()->currentText(), QStringLiteral("Norte")) << "another farm renamed";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FormGesFinca, FincaRellenoDelLlamador,
                         ::testing::Values(Llamador{2, "FormGesTratamientos"}, Llamador{12, "FormGesGastoIngreso"},
                                           Llamador{0, nullptr}, Llamador{17, nullptr}, Llamador{-1, nullptr},
                                           Llamador{3, nullptr}));

TEST(FormGesFinca, ConLaVentanaDelLlamadorCerradaNoPasaNada)
{
    Explotacion e;
    e.m->EdicionFinca.Origen = 2;
    auto ed = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreFinca"), QStringLiteral("N"));
    Pulsa(*ed, "AceptarFinca");
    EXPECT_EQ(e.m->NumFincas(), 1);
    EXPECT_TRUE(QFile::exists(e.FicheroFincas()));
}

// ------------------------------------------------------------ delete all

TEST(FormGesFinca, EliminarTodoDejaElFicheroSinFincasYAceptarSoloCierra)
{
    Explotacion e;
    e.m->CosteFijoRiego = 0.75f;
    e.m->ConsumoUnitarioRiego = 12;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Norte"));

    auto ed = e.AbreFila(2);
    PulsaConfirmando(*ed, "EliminarTodo", kEliminarTodo, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(e.m->NumFincas(), 2);
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));

    PulsaConfirmando(*ed, "EliminarTodo", kEliminarTodo);
    EXPECT_EQ(e.m->NumFincas(), 0);
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroFincas())), HexDe(Hex("00 00  00 00 40 3F  00 00 40 41")));
    EXPECT_TRUE(Hijo<QLineEdit>(*ed, "TextNombreFinca")->text().isEmpty());
    EXPECT_TRUE(Lista(*ed).isEmpty());
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboListaParcelas")->currentText(), QStringLiteral("Selección de sectores"));

    // Nothing is left to write: Aceptar closes and writes nothing more.
    QFile::remove(e.FicheroFincas());
    Pulsa(*ed, "AceptarFinca");
    EXPECT_FALSE(ed->isVisible());
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));
    EXPECT_EQ(e.m->EdicionFinca.Editando, 0);
    EXPECT_EQ(e.m->EdicionFinca.Modificado, 0);

    // The next opening works in the mode its caller sets.
    auto otra = e.AbreNueva();
    EXPECT_EQ(otra->Fila(), 1);
    EXPECT_TRUE(otra->EsNueva());
    otra->Cancela();
    EXPECT_EQ(e.m->NumFincas(), 0);
}

TEST(FormGesFinca, TrasEliminarTodoCancelarCierraSinTocarNada)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Sur"));
    auto ed = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*ed, "TextNombreFinca"), QStringLiteral("N"));
    PulsaConfirmando(*ed, "EliminarTodo", kEliminarTodo);
    Pulsa(*ed, "Cancelar");
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(e.m->NumFincas(), 0);
    EXPECT_EQ(e.m->EdicionFinca.Nuevo, 0);
}

// ------------------------------------------------------------ other controls

TEST(FormGesFinca, BotonesDeProgramasPresentesYDesactivados)
{
    Explotacion e;
    auto ed = e.AbreNueva();
    EXPECT_EQ(Hijo<QPushButton>(*ed, "BotonProg")->text(), QStringLiteral("Programación de riegos"));
    EXPECT_FALSE(Hijo<QPushButton>(*ed, "BotonProg")->isEnabled());
    EXPECT_EQ(Hijo<QPushButton>(*ed, "BotonAbonado")->text(), QStringLiteral("Programación de abonado"));
    EXPECT_FALSE(Hijo<QPushButton>(*ed, "BotonAbonado")->isEnabled());
    EXPECT_EQ(Hijo<QPushButton>(*ed, "EliminarTodo")->text(), QStringLiteral("Eliminar todos las fincas"));
    ed->Cancela();
}

TEST(FormGesFinca, BotonParcelasCreaUnaParcelaQueLuegoSeElige)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaCultivo(QStringLiteral("Vid"));
    e.m->EdicionParcela.Origen = 7;
    auto ed = e.AbreNueva();
    EligeConTeclado(*ed, "ComboListaParcelas", QStringLiteral("A"));

    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesParcelas"));
        EXPECT_EQ(e.m->EdicionParcela.Origen, 1);
        EXPECT_EQ(e.m->NumParcelas(), 2) << "the plot editor works on a new last plot";
        Teclea(Hijo<QLineEdit>(*d, "TextTabla"), QStringLiteral("Nueva"));
        // The plot's enclosure, as the enclosure editor would leave it.
        Parcela& p = e.m->Parcelas[2];
        p.NumRecintosParcela = 1;
        p.RecintosParcela[1].SuperficieRecintoParcela = 1;
        Pulsa(*d, "AceptarParcelas");
    });
    Pulsa(*ed, "BotonParcelas");
    ASSERT_TRUE(visto);
    ASSERT_EQ(e.m->NumParcelas(), 2);

    // The plot list holds every plot and shows the new one; the earlier pick
    // is gone, and the new plot is picked and added as any other.
    auto* lista = Hijo<QComboBox>(*ed, "ComboListaParcelas");
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("A"), QStringLiteral("Nueva")}));
    EXPECT_EQ(lista->currentText(), QStringLiteral("Nueva"));
    EXPECT_FALSE(Hijo<QPushButton>(*ed, "AgregarParcela")->isEnabled());
    Agrega(*ed, QStringLiteral("Nueva"));
    EXPECT_EQ(Miembros(e.m->Fincas[1]), QStringList{QStringLiteral("Nueva")});
    ed->Cancela();
}

TEST(FormGesFinca, BotonParcelasCanceladoNoCambiaNada)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1);
    e.AgregaCultivo(QStringLiteral("Vid"));
    auto ed = e.AbreNueva();
    EligeConTeclado(*ed, "ComboListaParcelas", QStringLiteral("A"));
    AlAbrirseModal([&](QDialog* d) { Pulsa(*d, "Cancelar"); });
    Pulsa(*ed, "BotonParcelas");
    EXPECT_EQ(e.m->NumParcelas(), 1);
    EXPECT_EQ(e.m->EdicionParcela.Nuevo, 0);
    // The pick made before still stands.
    Pulsa(*ed, "AgregarParcela");
    EXPECT_EQ(Miembros(e.m->Fincas[1]), QStringList{QStringLiteral("A")});
    ed->Cancela();
}

TEST(FormGesFinca, IntroPasaDelNombreALaParcelaALaListaYAcepta)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Sur"));
    auto ed = e.AbreFila(1);
    ed->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ed.get()));
    auto* nombre = Hijo<QLineEdit>(*ed, "TextNombreFinca");
    Teclea(nombre, QStringLiteral("e"));
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_TRUE(ed->isVisible()) << "Enter in the name does not accept";
    auto* lista = Hijo<QComboBox>(*ed, "ComboListaParcelas");
    EXPECT_TRUE(lista->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* miembros = Hijo<QListWidget>(*ed, "ListListaParcelas");
    EXPECT_TRUE(miembros->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Hijo<QPushButton>(*ed, "AceptarFinca")->hasFocus());
    EXPECT_TRUE(ed->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(e.m->Fincas[1].NombreFinca, QStringLiteral("Sure"));
    EXPECT_TRUE(QFile::exists(e.FicheroFincas()));
}

// A new farm whose file cannot be written has no place in the weekly
// programmes either: the programmes file keeps its layout for the farms
// stored, so that the programmes are still read with them.
TEST(FormGesFinca, SiNoSeGrabaLaFincaLosProgramasNoLaCuentan)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("P1"), 1);
    e.AgregaFinca(QStringLiteral("F1"), {QStringLiteral("P1")});
    const ProgramasGuardados programas(
        *e.m, [](Modelo& m) { m.ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego = 7; },
        e.FicheroFincas());
    ASSERT_FALSE(HasFailure());

    auto ed = e.AbreNueva();
    Teclea(*ed, "TextNombreFinca", QStringLiteral("F2"));
    Pulsa(*ed, "AceptarFinca");
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(LeeBytes(programas.ruta), programas.bytes);
    Pulsa(*ed, "Cancelar");
    EXPECT_EQ(e.m->NumFincas(), 1);
    programas.CompruebaIntacto(*e.m, 1, 1);
}

// At the row limit of the plots, each in a term and a place of its own, and
// a full crop plan: the editor opens at once, each plot looked up once for
// its crop and its filters.
TEST(FormGesFinca, AlLimiteDeParcelasSeAbreDeUnaVez)
{
    Explotacion e;
    const int n = 32767;
    LlenaParcelasPropias(*e.m, n);
    for (int k = 1; k <= n; ++k)
        e.m->Parcelas[k].SuperficieUtilParcela = 1;
    for (int c = 1; c <= CultivoCampaña::MaxCultivosConParcelas; ++c) {
        QStringList parcelas;
        for (int j = 1; j <= CultivoCampaña::MaxParcelas; ++j)
            parcelas << QStringLiteral("P%1").arg((c - 1) * CultivoCampaña::MaxParcelas + j);
        e.AgregaCultivo(QStringLiteral("C%1").arg(c), parcelas);
    }
    QStringList miembros;
    for (int j = 1; j <= Finca::MaxParcelas; ++j)
        miembros << QStringLiteral("P%1").arg(j);
    e.AgregaFinca(QStringLiteral("F1"), miembros);
    std::unique_ptr<FormGesFinca> ed;
    const qint64 ms = MejorTiempoDeTrabajo(2, [&] {
        ed.reset();
        ed = e.AbreFila(1);
    });
    // Each term compared with every one listed before it, the fault this is
    // for, takes 5.6 s against 0.37 s, measured with the machine loaded.
    EXPECT_LT(ms, 2000);
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboTermino")->count(), n);
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboParaje")->count(), n);
    EXPECT_EQ(e.m->Parcelas[100].CultivoParcela, QStringLiteral("C1"));
    EXPECT_EQ(e.m->Fincas[1].CultivoFinca, QStringLiteral("C1"));
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 100.0f);
    Pulsa(*ed, "Cancelar");
}

} // namespace

}  // namespace prueba_form_ges_finca_test
