#include "masters/apoyo_maestros.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace prueba_fertilizantes_test {

const QString kFicheroFertilizantes = QStringLiteral("Fertilizantes .Ges");

struct EscenaFertilizantes : Entorno {
    EscenaFertilizantes()
    {
        AñadeCategorias(*m, {QStringLiteral("Fertilizantes"), QStringLiteral("Riego")});
        AñadeSubcategorias(*m, {{"Urea", "Fertilizantes", 0},
                                {"Nitrato", "Fertilizantes", 0},
                                {"Tubo", "Riego", 0},
                                {"Estiércol vendido", "Fertilizantes", 1}});
    }
    Fertilizante& Abono(const QString& nombre)
    {
        m->Fertilizantes.Crece();
        Fertilizante& f = m->Fertilizantes.Ultima();
        f.NombreComercialFertilizante = nombre;
        f.EstadoFertilizante = 2;
        f.SolubilidadFertilizante = 3;
        f.TipoFertilizante = 3;
        f.VoleoFertilizante = -1;
        return f;
    }
    std::unique_ptr<FormGesFertilizantes> Nuevo()
    {
        return EditorNuevo<FormGesFertilizantes>(*m, m->Fertilizantes, m->EdicionFertilizante);
    }
};

bool Marcada(const QWidget& f, const char* nombre)
{
    auto* b = Hijo<QAbstractButton>(f, nombre);
    return b && b->isChecked();
}

// "Orgánico" brings "Insoluble" with it and "Soluble" brings "Inorgánico";
// the other options carry nothing.
TEST(EditorFertilizantes, OpcionesAcopladas)
{
    const struct {
        QStringList pulsadas;
        qint16 solubilidad;
        qint16 tipo;
    } casos[] = {
        {{QStringLiteral("OptionPocoSoluble"), QStringLiteral("OptionOrganico")}, 2, 1},
        {{QStringLiteral("OptionOrganico"), QStringLiteral("OptionPocoSoluble")}, 3, 1},
        {{QStringLiteral("OptionOrganoMineral"), QStringLiteral("OptionSoluble")}, 1, 2},
        {{QStringLiteral("OptionInsoluble"), QStringLiteral("OptionOrganoMineral")}, 2, 3},
    };
    for (const auto& c : casos) {
        EscenaFertilizantes e;
        e.Abono(QStringLiteral("Urea"));
        {
            auto f = EditorEnFila<FormGesFertilizantes>(*e.m, e.m->EdicionFertilizante, 1);
            for (const QString& o : c.pulsadas)
                Pulsa(*f, o);
            Pulsa(*f, "AceptarFer");
        }
        EXPECT_EQ(e.m->Fertilizantes[1].SolubilidadFertilizante, c.solubilidad) << c.pulsadas.join(' ').toStdString();
        EXPECT_EQ(e.m->Fertilizantes[1].TipoFertilizante, c.tipo) << c.pulsadas.join(' ').toStdString();
        // Opened again, it shows what was stored.
        auto f = EditorEnFila<FormGesFertilizantes>(*e.m, e.m->EdicionFertilizante, 1);
        const char* solubles[] = {"OptionSoluble", "OptionInsoluble", "OptionPocoSoluble"};
        const char* tipos[] = {"OptionOrganico", "OptionInorganico", "OptionOrganoMineral"};
        EXPECT_TRUE(Marcada(*f, solubles[c.solubilidad - 1]));
        EXPECT_TRUE(Marcada(*f, tipos[c.tipo - 1]));
        EXPECT_TRUE(Marcada(*f, "OptionLiquido"));
        EXPECT_TRUE(Marcada(*f, "CheckVoleo"));
        EXPECT_FALSE(Marcada(*f, "CheckFertirrigacion"));
        Pulsa(*f, "Cancelar");
    }
}

TEST(EditorFertilizantes, NuevoSinTocarNoQueda)
{
    EscenaFertilizantes e;
    auto f = e.Nuevo();
    Pulsa(*f, "AceptarFer");
    EXPECT_EQ(e.m->Fertilizantes.Num(), 0);
    EXPECT_FALSE(QFile::exists(e.Ruta(kFicheroFertilizantes)));
}

// Only a generic name typed: the defaults are stored, the commercial name
// list left on its prompt stores no name, and the category the editor
// opened on is kept.
TEST(EditorFertilizantes, NuevoConSoloNombreGenerico)
{
    EscenaFertilizantes e;
    auto f = e.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*f, "Label16")->text(), QStringLiteral("Nº 1"));
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCategoria")->currentText(), QStringLiteral("Fertilizantes"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboSubcategoria")),
              (QStringList{QStringLiteral("Urea"), QStringLiteral("Nitrato")}));
    Teclea(*f, "TextNombreGenerico", QStringLiteral("NPK"));
    Pulsa(*f, "AceptarFer");
    ASSERT_EQ(e.m->Fertilizantes.Num(), 1);
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFicheroFertilizantes))),
              HexDe(Hex("01 00"
                        "01 00  01 00  02 00"                         // state, solubility, type
                        "FF FF  00 00  00 00  00 00"                  // fertigation, broadcast, amendment, foliar
                        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
                        "00 00 00 00"                                 // the six nutrients, price
                        "00 00  00 00"                                // registration, commercial name
                        "03 00 4E 00 50 00 4B 00"                     // "NPK"
                        "00 00"                                       // other elements
                        "03 00 4B 00 67 00 2E 00"                     // "Kg."
                        "0D 00 46 00 65 00 72 00 74 00 69 00 6C 00 69 00 7A 00 61 00 6E 00 74 00 65 00 73 00"
                        "00 00")));
}

// Numbers keep digits and points; a pick of a commercial name shows its
// category; Cancel gives every value back.
TEST(EditorFertilizantes, NumerosNombreYCancelar)
{
    EscenaFertilizantes e;
    e.Abono(QStringLiteral("Tubo")).NitrogenoFertilizante = 20;
    {
        auto f = EditorEnFila<FormGesFertilizantes>(*e.m, e.m->EdicionFertilizante, 1);
        EXPECT_EQ(Caja(*f, "TextNitrogeno")->text(), QStringLiteral("20"));
        Escribe(Caja(*f, "TextNitrogeno"), QStringLiteral("12,5"));
        Escribe(Caja(*f, "TextFosforo"), QStringLiteral("-3"));
        Escribe(Caja(*f, "TextPotasa"), QStringLiteral("a"));
        EXPECT_EQ(Caja(*f, "TextNitrogeno")->text(), QStringLiteral("12.5"));
        EXPECT_EQ(Caja(*f, "TextPotasa")->text(), QString());
        Elige(*f, "ComboCategoria", QStringLiteral("Riego"));
        Elige(*f, "ComboSubcategoria", QStringLiteral("Tubo"));
        Pulsa(*f, "CheckFoliar");
        Pulsa(*f, "Cancelar");
    }
    const Fertilizante& r = e.m->Fertilizantes[1];
    EXPECT_EQ(r.NitrogenoFertilizante, 20);
    EXPECT_EQ(r.FoliarFertilizante, 0);
    {
        auto f = EditorEnFila<FormGesFertilizantes>(*e.m, e.m->EdicionFertilizante, 1);
        Escribe(Caja(*f, "TextNitrogeno"), QStringLiteral("12,5"));
        Escribe(Caja(*f, "TextFosforo"), QStringLiteral("-3"));
        Elige(*f, "ComboCategoria", QStringLiteral("Fertilizantes"));
        Elige(*f, "ComboSubcategoria", QStringLiteral("Nitrato"));
        EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCategoria")->currentText(), QStringLiteral("Fertilizantes"));
        Pulsa(*f, "AceptarFer");
    }
    EXPECT_FLOAT_EQ(r.NitrogenoFertilizante, 12.5f);
    EXPECT_FLOAT_EQ(r.FosforoFertilizante, 3.0f);
    EXPECT_EQ(r.NombreComercialFertilizante, QStringLiteral("Nitrato"));
    EXPECT_EQ(r.CategoriaFertilizante, QStringLiteral("Fertilizantes"));
}

// The "+" beside the commercial names makes a subcategory, which the list
// picks as the user picks it: the fertiliser takes its name and category.
TEST(EditorFertilizantes, LaSubcategoriaHechaConMasQuedaElegida)
{
    EscenaFertilizantes e;
    auto f = e.Nuevo();
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& s) {
        Teclea(s, "TextNombreSubcategoria", QStringLiteral("Sulfato potásico"));
        Elige(s, "ComboSubcategoria", QStringLiteral("Fertilizantes"));
        Pulsa(s, "AceptarSubcategoria");
    });
    Pulsa(*f, "BotonSubcategoria");
    EXPECT_EQ(e.m->EdicionSubcategoria.Origen, 4);
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboSubcategoria")->currentText(), QStringLiteral("Sulfato potásico"));
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCategoria")->currentText(), QStringLiteral("Fertilizantes"));
    Pulsa(*f, "AceptarFer");
    ASSERT_EQ(e.m->Fertilizantes.Num(), 1);
    EXPECT_EQ(e.m->Fertilizantes[1].NombreComercialFertilizante, QStringLiteral("Sulfato potásico"));
    EXPECT_EQ(e.m->Fertilizantes[1].CategoriaFertilizante, QStringLiteral("Fertilizantes"));
}

// Caller 17 refills the weekly programme's list box, which picks the
// fertiliser added; a "+" of the treatment editor left without a new
// fertiliser refills its product list, which keeps the product it showed.
TEST(EditorFertilizantes, LlamadoresRellenanSuLista)
{
    EscenaFertilizantes e;
    e.Abono(QStringLiteral("Urea"));
    const VentanaSuplente<QListWidget> programa("FormSeleccionarAbono", {QStringLiteral("ListaAbonos")});
    QListWidget* abonos = programa.Lista();
    const VentanaSuplente<> tratamiento("FormGesTratamientos", {QStringLiteral("ComboProducto4")},
                                        QStringLiteral("Urea"), true);
    QComboBox* producto = tratamiento.Lista();

    EnModal<FormGesFertilizantes>([](FormGesFertilizantes& f) {
        Elige(f, "ComboSubcategoria", QStringLiteral("Nitrato"));
        Pulsa(f, "AceptarFer");
    });
    NuevoFertilizante(*e.m, 17, nullptr);
    EXPECT_EQ(Entradas(abonos), (QStringList{QStringLiteral("Urea"), QStringLiteral("Nitrato")}));
    ASSERT_TRUE(abonos->currentItem());
    EXPECT_EQ(abonos->currentItem()->text(), QStringLiteral("Nitrato"));

    EnModal<FormGesFertilizantes>([](FormGesFertilizantes& f) { Pulsa(f, "Cancelar"); });
    NuevoFertilizante(*e.m, 8, nullptr);
    EXPECT_EQ(Entradas(producto), (QStringList{QStringLiteral("Urea"), QStringLiteral("Nitrato")}));
    EXPECT_EQ(producto->currentText(), QStringLiteral("Urea"));
    EXPECT_EQ(e.m->Fertilizantes.Num(), 2);
}

} // namespace prueba_fertilizantes_test
