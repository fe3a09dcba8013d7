#include "masters/apoyo_maestros.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/form_ges_plagas.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace prueba_fitosanitarios_test {

const QString kFicheroFitosanitarios = QStringLiteral("Fitosanitarios .Ges");

// Categories Fitosanitarios (two expense articles and a sale) and Abonos,
// crops Vid and Olivo, a pest with its scientific name, a weed and a fauna.
struct EscenaFitosanitarios : Entorno {
    EscenaFitosanitarios()
    {
        AñadeCategorias(*m, {QStringLiteral("Abonos"), QStringLiteral("Fitosanitarios")});
        AñadeSubcategorias(*m, {{"Azufre", "Fitosanitarios", 0},
                                {"Urea", "Abonos", 0},
                                {"Cobre", "Fitosanitarios", 2},
                                {"Venta", "Fitosanitarios", 1}});
        FilasConTexto(m->Cultivos, &Cultivo::NombreCultivo, {"Vid", "Olivo"});
        AñadePlaga(*m, 1, "Pulgón", "Aphis");
        AñadePlaga(*m, 4, "Grama", "");
        AñadePlaga(*m, 5, "Mariquita", "Coccinella");
    }
    Fitosanitario& Producto(const QString& nombre, const QString& registro = QString())
    {
        m->Fitosanitarios.Crece();
        Fitosanitario& f = m->Fitosanitarios.Ultima();
        f.NombreComercialFitosanitario = nombre;
        f.RegistroFitosanitario = registro;
        f.EstadoFitosanitario = 1;
        return f;
    }
    std::unique_ptr<FormGesFitosanitarios> Nuevo()
    {
        return EditorNuevo<FormGesFitosanitarios>(*m, m->Fitosanitarios, m->EdicionFitosanitario);
    }
    std::unique_ptr<FormGesFitosanitarios> EnFila(int fila)
    {
        return EditorEnFila<FormGesFitosanitarios>(*m, m->EdicionFitosanitario, fila);
    }
};

TEST(FichaMinisterio, DireccionSinElPrimerPuntoYCodificada)
{
    const struct {
        const char* registro;
        const char* documento;
    } casos[] = {{"25.123", "25123.pdf"}, {"1.234.5", "1234.5.pdf"}, {"ES 12&3", "ES%2012%263.pdf"},
                 {"123", "123.pdf"}};
    for (const auto& c : casos) {
        const QString d = FormGesFitosanitarios::DireccionFicha(QString::fromUtf8(c.registro));
        EXPECT_TRUE(d.startsWith(QStringLiteral("https://"))) << d.toStdString();
        EXPECT_TRUE(d.endsWith(QStringLiteral("/") + QString::fromUtf8(c.documento))) << d.toStdString();
    }
}

// The box takes the point in place of the first comma, and the sheet is
// opened by the address made from it; an empty box opens nothing.
TEST(EditorFitosanitarios, BotonMinisterioCorrigeElRegistroYAbreLaFicha)
{
    const struct {
        const char* registro;
        const char* caja;
        const char* documento;
    } casos[] = {{"25,123", "25.123", "/25123.pdf"}, {"1.234,5", "1.234.5", "/1234.5.pdf"}};
    for (const auto& c : casos) {
        EscenaFitosanitarios e;
        e.Producto(QStringLiteral("Azufre"), QString::fromUtf8(c.registro));
        Escritorio escritorio({QStringLiteral("https")});
        Red red(true);
        auto f = e.EnFila(1);
        Pulsa(*f, "BotonMinisterio");
        EXPECT_EQ(Caja(*f, "TextRegistro")->text(), QString::fromUtf8(c.caja));
        ASSERT_EQ(escritorio.abiertos.size(), 1);
        EXPECT_TRUE(escritorio.abiertos[0].endsWith(QString::fromUtf8(c.documento)))
            << escritorio.abiertos[0].toStdString();
        Pulsa(*f, "Aceptar");
        EXPECT_EQ(e.m->Fitosanitarios[1].RegistroFitosanitario, QString::fromUtf8(c.caja));
    }
    EscenaFitosanitarios e;
    e.Producto(QStringLiteral("Azufre"));
    Escritorio escritorio({QStringLiteral("https")});
    Red red(true);
    auto f = e.EnFila(1);
    Pulsa(*f, "BotonMinisterio");
    Pulsa(*f, "BotonLMR");
    EXPECT_EQ(escritorio.abiertos, QStringList{FormGesFitosanitarios::kPaginaLmr});
    Pulsa(*f, "Cancelar");
}

TEST(EditorFitosanitarios, SinRedLosEnlacesNoAbrenNada)
{
    EscenaFitosanitarios e;
    e.Producto(QStringLiteral("Azufre"), QStringLiteral("7"));
    Escritorio escritorio({QStringLiteral("https")});
    Red red(false);
    auto f = e.EnFila(1);
    Pulsa(*f, "BotonMinisterio");
    Pulsa(*f, "BotonLMR");
    EXPECT_TRUE(escritorio.abiertos.isEmpty());
    Pulsa(*f, "Cancelar");
}

// The link label turns blue under the mouse and red again when the mouse
// moves on; a click opens the register's page.
TEST(EditorFitosanitarios, EtiquetaEnlace)
{
    EscenaFitosanitarios e;
    Escritorio escritorio({QStringLiteral("https")});
    Red red(true);
    auto f = e.Nuevo();
    auto* enlace = Hijo<QLabel>(*f, "Label13");
    EXPECT_EQ(ColorDe(enlace), QColor(255, 0, 0));
    Entra(enlace);
    EXPECT_EQ(ColorDe(enlace), QColor(0, 0, 255));
    EXPECT_EQ(enlace->cursor().shape(), Qt::PointingHandCursor);
    Sale(enlace);
    EXPECT_EQ(ColorDe(enlace), QColor(255, 0, 0));
    QTest::mouseClick(enlace, Qt::LeftButton);
    EXPECT_EQ(escritorio.abiertos, QStringList{FormGesFitosanitarios::kPaginaRegistro});
    Pulsa(*f, "Cancelar");
}

// Price and dose keep digits and points; the interval rounds half to even
// and refuses a key that would take it past 32767.
TEST(EditorFitosanitarios, CajasNumericas)
{
    const struct {
        const char* caja;
        const char* tecleado;
        const char* mostrado;
        double valor;
    } casos[] = {{"TextPrecioFito", "12,5", "12.5", 12.5}, {"TextPrecioFito", "-3", "3", 3},
                 {"TextDosisHectolitro", "0,25", "0.25", 0.25}, {"TextPs", "2.5", "2.5", 2},
                 {"TextPs", "3.5", "3.5", 4}, {"TextPs", "40000", "4000", 4000}, {"TextPs", "2x1", "21", 21}};
    for (const auto& c : casos) {
        EscenaFitosanitarios e;
        e.Producto(QStringLiteral("Azufre"));
        auto f = e.EnFila(1);
        QLineEdit* caja = Caja(*f, c.caja);
        Escribe(caja, QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.mostrado)) << c.caja << " " << c.tecleado;
        Pulsa(*f, "Aceptar");
        const Fitosanitario& r = e.m->Fitosanitarios[1];
        const double valor = QString::fromUtf8(c.caja) == QStringLiteral("TextPrecioFito") ? r.PrecioFitosanitario
                             : QString::fromUtf8(c.caja) == QStringLiteral("TextPs") ? r.PlazoSeguridadFitosanitario
                                                                                      : r.DosisFitosanitario;
        EXPECT_FLOAT_EQ(float(valor), float(c.valor)) << c.caja << " " << c.tecleado;
        EXPECT_TRUE(QFile::exists(e.Ruta(kFicheroFitosanitarios)));
    }
}

TEST(EditorFitosanitarios, NuevoSinTocarNoQueda)
{
    EscenaFitosanitarios e;
    e.Producto(QStringLiteral("Azufre"));
    auto f = e.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*f, "Label17")->text(), QStringLiteral("Nº 2"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(e.m->Fitosanitarios.Num(), 1);
    EXPECT_FALSE(QFile::exists(e.Ruta(kFicheroFitosanitarios)));
}

// A new product opens on the plant-protection category with its expense
// articles listed; the lists left on their prompts store nothing, and the
// file holds the new row byte for byte.
TEST(EditorFitosanitarios, NuevoConCategoriaYNombreNoGuardaLosAvisos)
{
    EscenaFitosanitarios e;
    auto f = e.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCategoria")->currentText(), QStringLiteral("Fitosanitarios"));
    auto* nombres = Hijo<ComboElegir>(*f, "ComboSubcategoria");
    EXPECT_EQ(Entradas(nombres), (QStringList{QStringLiteral("Azufre"), QStringLiteral("Cobre")}));
    EXPECT_EQ(nombres->currentText(), QStringLiteral("SELECCIÓN DE SUBCATEGORÍA"));
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCultivo")->currentText(), QStringLiteral("Selecciona el cultivo"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboPlagas")),
              (QStringList{QStringLiteral("Pulgón (Aphis)"), QStringLiteral("Grama")}));
    Elige(*f, "ComboCategoria", QStringLiteral("Abonos"));
    EXPECT_EQ(Entradas(nombres), QStringList{QStringLiteral("Urea")});
    Elige(*f, "ComboSubcategoria", QStringLiteral("Urea"));
    Pulsa(*f, "Aceptar");
    ASSERT_EQ(e.m->Fitosanitarios.Num(), 1);
    const Fitosanitario& r = e.m->Fitosanitarios[1];
    EXPECT_EQ(r.NombreComercialFitosanitario, QStringLiteral("Urea"));
    EXPECT_EQ(r.CategoriaFitosanitario, QStringLiteral("Abonos"));
    EXPECT_EQ(r.CultivoFitosanitario, QString());
    EXPECT_EQ(r.PlagaFitosanitario, QString());
    EXPECT_EQ(r.EstadoFitosanitario, 1);
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFicheroFitosanitarios))),
              HexDe(Hex("01 00"
                        "00 00 00 00  00 00  00 00 00 00  01 00  00 00 00 00"   // dose, interval, price, state, dose/ha
                        "04 00 55 00 72 00 65 00 61 00"                         // "Urea"
                        "00 00  00 00  00 00  00 00  00 00  00 00  00 00  00 00" // formulation … holder
                        "01 00 25 00"                                           // dose unit "%"
                        "00 00  00 00"                                          // crop, pest
                        "03 00 4B 00 67 00 2E 00"                               // "Kg."
                        "06 00 41 00 62 00 6F 00 6E 00 6F 00 73 00"             // "Abonos"
                        "00 00")));
}

// An edited product keeps its stored crop when the list still shows it,
// and Cancel gives back its state.
TEST(EditorFitosanitarios, CancelarDevuelveElEstado)
{
    EscenaFitosanitarios e;
    Fitosanitario& p = e.Producto(QStringLiteral("Azufre"));
    p.CultivoFitosanitario = QStringLiteral("Vid");
    p.CategoriaFitosanitario = QStringLiteral("Fitosanitarios");
    auto f = e.EnFila(1);
    EXPECT_TRUE(Hijo<QRadioButton>(*f, "OptionLiquido")->isChecked());
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboSubcategoria")->currentText(), QStringLiteral("Azufre"));
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCultivo")->currentText(), QStringLiteral("Vid"));
    Pulsa(*f, "OptionSolido");
    EXPECT_EQ(e.m->Fitosanitarios[1].EstadoFitosanitario, 2);
    Pulsa(*f, "Cancelar");
    EXPECT_EQ(e.m->Fitosanitarios[1].EstadoFitosanitario, 1);
    EXPECT_FALSE(QFile::exists(e.Ruta(kFicheroFitosanitarios)));
}

TEST(EditorFitosanitarios, LaPeligrosidadElegidaTraeSuAyuda)
{
    EscenaFitosanitarios e;
    e.Producto(QStringLiteral("Azufre"));
    auto f = e.EnFila(1);
    auto* combo = Hijo<QComboBox>(*f, "ComboPeligrosidad");
    EXPECT_EQ(combo->currentText(), QStringLiteral("Peligrosidad"));
    Elige(*f, "ComboPeligrosidad", QStringLiteral("T - Tóxicos"));
    EXPECT_TRUE(combo->toolTip().startsWith(QStringLiteral("Sustancias y preparaciones"))) << combo->toolTip().toStdString();
    Elige(*f, "ComboPeligrosidad", QStringLiteral("N - Medio ambiente"));
    EXPECT_TRUE(combo->toolTip().contains(QStringLiteral("no debe ser liberado en las cañerías")));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(e.m->Fitosanitarios[1].PeligrosidadFitosanitario, QStringLiteral("N - Medio ambiente"));
}

// The residue limit keeps the decimal comma; a stored sheet path written
// with "\" shows its file name.
TEST(EditorFitosanitarios, LmrConComaYFichaPorSuNombre)
{
    EscenaFitosanitarios e;
    e.Producto(QStringLiteral("Azufre")).FichaFitosanitario = QStringLiteral("C:\\Fichas\\azufre.pdf");
    auto f = e.EnFila(1);
    EXPECT_EQ(Caja(*f, "TextFicha")->text(), QStringLiteral("azufre.pdf"));
    Escribe(Caja(*f, "TextLmr"), QStringLiteral("0.05"));
    EXPECT_EQ(Caja(*f, "TextLmr")->text(), QStringLiteral("0,05"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(e.m->Fitosanitarios[1].LmrFitosanitario, QStringLiteral("0,05"));
}

// The "+" of the pests opens the agent editor with caller 7; its accept
// refills the pest list with the harmful agents by their labels, the new
// one among them, and picks the new one.
TEST(EditorFitosanitarios, MasPlagaRellenaLaListaConEtiquetas)
{
    EscenaFitosanitarios e;
    auto f = e.Nuevo();
    EnModal<FormGesPlagas>([](FormGesPlagas& p) {
        Teclea(p, "TextNombreComun", QStringLiteral("Mildiu"));
        Teclea(p, "TextNombreCientifico", QStringLiteral("Plasmopara"));
        Pulsa(p, "OptionEnfermedad");
        Pulsa(p, "Aceptar");
    });
    Pulsa(*f, "BotonPerjudicial");
    EXPECT_EQ(e.m->EdicionPlaga.Origen, 7);
    auto* plagas = Hijo<QComboBox>(*f, "ComboPlagas");
    EXPECT_EQ(Entradas(plagas), (QStringList{QStringLiteral("Pulgón (Aphis)"), QStringLiteral("Grama"),
                                             QStringLiteral("Mildiu (Plasmopara)")}));
    EXPECT_EQ(plagas->currentText(), QStringLiteral("Mildiu (Plasmopara)"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(e.m->Fitosanitarios[1].PlagaFitosanitario, QStringLiteral("Mildiu (Plasmopara)"));
}

// The "+" of the commercial names opens the subcategory editor with caller
// 3; its closing lists every subcategory, of every category, and picks the
// one added, as the user would: the product takes its name and category.
TEST(EditorFitosanitarios, MasSubcategoriaListaTodas)
{
    EscenaFitosanitarios e;
    auto f = e.Nuevo();
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& s) {
        Teclea(s, "TextNombreSubcategoria", QStringLiteral("Caldo bordelés"));
        Elige(s, "ComboSubcategoria", QStringLiteral("Abonos"));
        Pulsa(s, "AceptarSubcategoria");
    });
    Pulsa(*f, "BotonSubcategoria");
    EXPECT_EQ(e.m->EdicionSubcategoria.Origen, 3);
    auto* nombres = Hijo<QComboBox>(*f, "ComboSubcategoria");
    EXPECT_EQ(Entradas(nombres), (QStringList{QStringLiteral("Azufre"), QStringLiteral("Urea"), QStringLiteral("Cobre"),
                                              QStringLiteral("Venta"), QStringLiteral("Caldo bordelés")}));
    EXPECT_EQ(nombres->currentText(), QStringLiteral("Caldo bordelés"));
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCategoria")->currentText(), QStringLiteral("Abonos"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(e.m->Fitosanitarios[1].NombreComercialFitosanitario, QStringLiteral("Caldo bordelés"));
    EXPECT_EQ(e.m->Fitosanitarios[1].CategoriaFitosanitario, QStringLiteral("Abonos"));
}

// The crop "+" opens the crop master with caller 9; its accept lists every
// crop in the product's crop list, which picks the one added.
TEST(EditorFitosanitarios, MasCultivoRellenaLaLista)
{
    EscenaFitosanitarios e;
    auto f = e.Nuevo();
    EnModal<QDialog>([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FormGesCultivos"));
        Teclea(d, "TextNombre", QStringLiteral("Almendro"));
        Pulsa(d, "Aceptar");
    });
    Pulsa(*f, "BotonCultivo");
    auto* cultivos = Hijo<QComboBox>(*f, "ComboCultivo");
    EXPECT_EQ(Entradas(cultivos),
              (QStringList{QStringLiteral("Vid"), QStringLiteral("Olivo"), QStringLiteral("Almendro")}));
    EXPECT_EQ(cultivos->currentText(), QStringLiteral("Almendro"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(e.m->Fitosanitarios[1].CultivoFitosanitario, QStringLiteral("Almendro"));
}

// ------------------------------------------------------------ refills

TEST(EditorFitosanitarios, LlamadoresRellenanSuLista)
{
    const struct {
        int origen;
        const char* ventana;
        const char* lista;
        QStringList entradas;
        const char* texto;
    } casos[] = {
        {7, "FormGesPlagasCultivo", "ComboProductos",
         {QStringLiteral("Azufre (S 80%)"), QStringLiteral("Cobre"), QStringLiteral("Nuevo")}, "Cobre"},
        {1, "FormGesTratamientos", "ComboProducto1",
         {QStringLiteral("Azufre"), QStringLiteral("Cobre"), QStringLiteral("Nuevo")}, "Cobre"},
        {13, "FormGesOrden", "ComboProducto6",
         {QStringLiteral("Azufre"), QStringLiteral("Cobre"), QStringLiteral("Nuevo")}, "Cobre"},
    };
    for (const auto& c : casos) {
        EscenaFitosanitarios e;
        e.Producto(QStringLiteral("Azufre")).FormuladoFitosanitario = QStringLiteral("S 80%");
        e.Producto(QStringLiteral("Cobre"));
        const VentanaSuplente<> llamador(c.ventana, {QString::fromUtf8(c.lista)}, QStringLiteral("Cobre"), true);
        // Opened on a product without a caller of its own, the editor
        // refills the list of the caller number left by an earlier opener,
        // also when nothing changed; the list keeps the product it showed.
        e.m->EdicionFitosanitario.Origen = c.origen;
        e.m->Fitosanitarios.Crece();
        e.m->Fitosanitarios.Ultima().NombreComercialFitosanitario = QStringLiteral("Nuevo");
        e.m->EdicionFitosanitario.Editando = -1;
        e.m->EdicionFitosanitario.Seleccion = 3;
        {
            FormGesFitosanitarios f(*e.m);
            f.show();
            Pulsa(f, "Aceptar");
        }
        EXPECT_EQ(Entradas(llamador.Lista(c.lista)), c.entradas) << c.origen;
        EXPECT_EQ(llamador.Lista(c.lista)->currentText(), QString::fromUtf8(c.texto)) << c.origen;
    }
}

} // namespace prueba_fitosanitarios_test
