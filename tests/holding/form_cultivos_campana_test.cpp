#include "base/textos.h"
#include "core/ficheros/cultivos_campana.h"
#include "core/ficheros/estructura.h"
#include "core/ficheros/parcelas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "holding/form_cultivos_campana.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/filas.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace prueba_form_cultivos_campana_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kOtroCultivo = QStringLiteral(
    "Esta parcela ya ha sido introducida anteriormente para otro cultivo, por tanto no se admite.");
const QString kYaIntroducida = QStringLiteral("La parcela ya ha sido introducida");
const QString kCienCultivos =
    QStringLiteral("No se permite mas de 100 cultivos en la campaña. Consulte al distribuidor del programa");
const QString kExisten = QStringLiteral(
    "Existen cultivos añadidos, por lo que debe proceder a eliminarlos individualmente antes de proceder a la copia");
const QString kConfirmaCopia =
    QStringLiteral("Confirmar la copia de los cultivos existentes de la anterior campaña  ¿Esta seguro?");
const QString kConfirmaEliminar = QStringLiteral("Confirmar la eliminación de este cultivo  ¿Esta seguro?");
const QString kConfirmaSalir = QStringLiteral(
    "Ha modificado o introducido datos de cultivos y no se han añadido o modificado. Confirmar salir de la "
    "pantalla de Gestión de cultivos.  ¿Esta seguro?");
const QString kComoGuardar = QStringLiteral(
    "Para añadir un cultivo nuevo pulse el botón -Agregar cultivo-. Para modificar pulsar el botón -Modificar "
    "cambios-. Para eliminar un cultivo pulsar -Eliminar cultivo-");
const QString kMeses =
    QStringLiteral("!Atención, número de meses excesivo. Normalmente la duración será de 12 meses");

// A holding with one campaign, its folder made, its files named as the
// program names them; the crop master offers "Trigo" and "Vid".
struct Plan : ConExplotacion {
    Plan() : ConExplotacion(QStringLiteral("X"), {QStringLiteral("2024")}, 1)
    {
        FilasConTexto(m->Cultivos, &Cultivo::NombreCultivo, {"Trigo", "Vid"});
    }

    QString FicheroCultivos() const { return RutaFicheroCampaña(*m, QStringLiteral("Cultivos ")); }
    QString FicheroParcelas() const { return RutaFicheroCampaña(*m, QStringLiteral("Parcelas ")); }
    QString FicheroModelo() const { return Ruta(QStringLiteral("Cultivos Campaña.Cul")); }

    Parcela& AgregaParcela(const QString& nombre, float superficie = 1, const QString& paraje = QString())
    {
        m->Parcelas.Crece();
        Parcela& p = m->Parcelas.Ultima();
        p.NombreParcela = nombre;
        p.SuperficieUtilParcela = superficie;
        p.ParajeParcela = paraje;
        return p;
    }
    // A crop of the plan holding the plots named, with their areas.
    CultivoCampaña& AgregaCultivo(const QString& nombre, const QStringList& parcelas = {})
    {
        m->CultivosCampaña.Crece();
        CultivoCampaña& c = m->CultivosCampaña.Ultima();
        c.NombreCultivoCampaña = nombre;
        c.NumParcelasCultivoCampaña = qint16(parcelas.size());
        for (int j = 0; j < parcelas.size(); ++j) {
            ParcelaCultivoCampaña& p = c.ParcelasCultivoCampaña[size_t(j + 1)];
            p.NombreParcelaCultivoCampaña = parcelas[j];
            for (const Parcela& q : m->Parcelas)
                if (q.NombreParcela == parcelas[j])
                    p.SuperficieParcelaCultivoCampaña = q.SuperficieUtilParcela;
        }
        return c;
    }

    std::unique_ptr<FormCultivosCampaña> Abre() { return Muestra<FormCultivosCampaña>(*m); }
};

// Picks a plot in ComboListaParcelas and adds it to the crop.
void Agrega(QWidget& ventana, const QString& parcela)
{
    Elige(ventana, "ComboListaParcelas", parcela);
    Pulsa(ventana, "AgregarParcela");
}

Rejilla* Grid(QWidget& ventana) { return Hijo<Rejilla>(ventana, "GridCultivos"); }

void PulsaLinea(QWidget& ventana, int posicion)
{
    PulsaEntrada(ventana, "ListListaParcelas", posicion - 1);
}

QStringList Lineas(QWidget& ventana)
{
    return Entradas(Hijo<QListWidget>(ventana, "ListListaParcelas"));
}

QStringList ParcelasDe(const CultivoCampaña& c)
{
    QStringList l;
    for (int j = 1; j <= c.NumParcelasCultivoCampaña; ++j)
        l << c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña;
    return l;
}

QStringList CultivosDeParcelas(const Modelo& m)
{
    QStringList l;
    for (const Parcela& p : m.Parcelas)
        l << p.CultivoParcela;
    return l;
}

// -------------------------------------------------------- a crop is added

TEST(FormCultivosCampaña, DosParcelasDanLaSumaYSuCultivoTrasSalir)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"), 2.5f);
    e.AgregaParcela(QStringLiteral("P2"), 1.25f);
    e.AgregaParcela(QStringLiteral("P3"), 4).CultivoParcela = QStringLiteral("Olivo");
    auto v = e.Abre();
    GuionTest guion;

    Elige(*v, "ComboCultivos", QStringLiteral("Vid"));
    Pulsa(*v, "BotonFechaCultivos");
    auto* calendario = Hijo<QCalendarWidget>(*v, "calendario");
    ASSERT_TRUE(calendario->isVisible());
    emit calendario->clicked(QDate(2024, 3, 1));
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(Hijo<QLineEdit>(*v, "TextFechaCultivos")->text(), QStringLiteral("01/03/2024"));
    EscribeSinFoco(Hijo<QLineEdit>(*v, "TextDuracion"), QStringLiteral("1,5"));
    EXPECT_EQ(Hijo<QLineEdit>(*v, "TextDuracion")->text(), QStringLiteral("1.5"));
    // Another scheme's name is typed over the prompt.
    EscribeSinFoco(Hijo<QComboBox>(*v, "ComboCertificacion")->lineEdit(), QStringLiteral("Bio"));
    Agrega(*v, QStringLiteral("P1"));
    Agrega(*v, QStringLiteral("P2"));
    EXPECT_EQ(Lineas(*v), (QStringList{QStringLiteral("P1   Sup.=  2.5 Ha"), QStringLiteral("P2   Sup.=  1.25 Ha")}));
    EXPECT_EQ(Hijo<QLabel>(*v, "LabelSup")->text(), QStringLiteral("Superficie útil total=  3.75 Ha"));
    EXPECT_EQ(e.m->NumCultivosCampaña(), 0) << "the crop is stored only by Agregar cultivo";

    Pulsa(*v, "NewCultivos");
    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    const CultivoCampaña& c = e.m->CultivosCampaña[1];
    EXPECT_EQ(c.NombreCultivoCampaña, QStringLiteral("Vid"));
    EXPECT_EQ(ParcelasDe(c), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    EXPECT_FLOAT_EQ(c.SuperficieCultivoCampaña, 3.75f);
    EXPECT_FLOAT_EQ(c.DuracionCultivoCampaña, 1.5f);
    EXPECT_EQ(c.FechaCultivoCampaña, DiaOle(QDate(2024, 3, 1)));
    EXPECT_EQ(c.CertificacionCultivoCampaña, QStringLiteral("Bio"));
    // The plan file puts numbers first, the template names first.
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroCultivos())), HexDe(Hex("01 00"
                                                               "00 00 00 00 00 25 E6 40"
                                                               "00 00 C0 3F"
                                                               "00 00 70 40"
                                                               "02 00"
                                                               "00 00 20 40  00 00 A0 3F"
                                                               "03 00 56 00 69 00 64 00"
                                                               "02 00 50 00 31 00  02 00 50 00 32 00"
                                                               "03 00 42 00 69 00 6F 00")));
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroModelo())), HexDe(Hex("01 00"
                                                             "03 00 56 00 69 00 64 00"
                                                             "00 00 00 00 00 25 E6 40"
                                                             "00 00 C0 3F"
                                                             "00 00 70 40"
                                                             "02 00"
                                                             "02 00 50 00 31 00  02 00 50 00 32 00"
                                                             "00 00 20 40  00 00 A0 3F"
                                                             "03 00 42 00 69 00 6F 00")));
    auto* grid = Hijo<Rejilla>(*v, "GridCultivos");
    EXPECT_EQ(grid->Columnas(), 7);
    EXPECT_EQ(grid->Texto(0, 5), QStringLiteral("                                 Subparcela  1º"));
    QStringList fila;
    for (int col = 0; col < 7; ++col)
        fila << grid->Texto(1, col);
    EXPECT_EQ(fila, (QStringList{QStringLiteral(" 1"), QStringLiteral("Vid"), QStringLiteral("01/03/2024"),
                                 QStringLiteral(" 1.5"), QStringLiteral(" 3.75"), QStringLiteral("P1"),
                                 QStringLiteral("P2")}));
    EXPECT_FALSE(QFile::exists(e.FicheroParcelas()));

    Pulsa(*v, "AceptarCultivos");
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QStringLiteral("Vid"), QStringLiteral("Vid"), QStringLiteral("Olivo")}));
    // "Parcelas " carries the crops: read back, the plots have them.
    for (Parcela& p : e.m->Parcelas)
        p.CultivoParcela.clear();
    e.m->Parcelas.Limpia();
    LeeFicheroParcelas(*e.m);
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QStringLiteral("Vid"), QStringLiteral("Vid"), QStringLiteral("Olivo")}));
    EXPECT_EQ(e.m->EdicionCultivoCampaña.Seleccion, 0);
    EXPECT_TRUE(e.errores.isEmpty());
}

// The crop's area is the sum of its plots' areas as a person adds them up:
// forty plots of 1.3 ha make 52 ha, in the grid, the label and the plan.
TEST(FormCultivosCampaña, CuarentaParcelasDeUnaHaYTresDecimasSuman52)
{
    Plan e;
    QStringList nombres;
    for (int k = 1; k <= 40; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        e.AgregaParcela(nombres.last(), 1.3f);
    }
    e.AgregaCultivo(QStringLiteral("Vid"), nombres);
    auto v = e.Abre();
    GuionTest guion;
    EXPECT_EQ(Grid(*v)->Texto(1, 4), QStringLiteral(" 52"));
    EXPECT_EQ(e.m->CultivosCampaña[1].SuperficieCultivoCampaña, 52.0f);
    PulsaFila(Grid(*v), 1);
    EXPECT_EQ(Hijo<QLabel>(*v, "LabelSup")->text(), QStringLiteral("Superficie útil total=  52 Ha"));
    Pulsa(*v, "ModificarCultivos");
    e.m->CultivosCampaña.Limpia();
    LeeFicheroCultivosCampaña(*e.m);
    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    EXPECT_EQ(e.m->CultivosCampaña[1].SuperficieCultivoCampaña, 52.0f);
    EXPECT_TRUE(e.errores.isEmpty());
}

TEST(FormCultivosCampaña, SinParcelasSeGuardaElPlanYNoSeTocaLaPlantilla)
{
    Plan e;
    const QByteArray plantilla = Hex("01 00  01 00 41 00  00 00 00 00 00 00 00 00  00 00 00 00  00 00 00 00"
                                     "00 00  00 00");
    EscribeBytes(e.FicheroModelo(), plantilla);
    auto v = e.Abre();
    GuionTest guion;
    Elige(*v, "ComboCultivos", QStringLiteral("Trigo"));
    Pulsa(*v, "NewCultivos");
    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    EXPECT_EQ(e.m->CultivosCampaña[1].CertificacionCultivoCampaña, QStringLiteral("Selecciona el tipo"));
    EXPECT_TRUE(QFile::exists(e.FicheroCultivos()));
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroModelo())), HexDe(plantilla));
}

// ------------------------------------------------------ refused plots

struct Rechazo {
    const char* caso;
    int cultivosMas;        // crops without plots after crop 1
    int parcelasCultivo1;   // crop 1 "Trigo" holds P1 … Pn
    bool eligeCultivo1;     // crop 1 chosen in the grid; else "Vid" picked for a new crop
    const char* parcela;
    QString mensaje;
    bool repetida;          // the plot list goes back to all plots
};

class RechazosAlAgregar : public ::testing::TestWithParam<Rechazo> {};

TEST_P(RechazosAlAgregar, NoCambiaNadaYLoDice)
{
    const Rechazo& r = GetParam();
    Plan e;
    QStringList nombres;
    for (int k = 1; k <= 101; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        e.AgregaParcela(nombres.last());
    }
    e.AgregaCultivo(QStringLiteral("Trigo"), nombres.mid(0, r.parcelasCultivo1));
    for (int i = 0; i < r.cultivosMas; ++i)
        e.AgregaCultivo(QStringLiteral("C%1").arg(i));
    const int cultivos = e.m->NumCultivosCampaña();
    auto v = e.Abre();
    GuionTest guion;
    if (r.eligeCultivo1)
        PulsaFila(Grid(*v), 1);
    else
        Elige(*v, "ComboCultivos", QStringLiteral("Vid"));
    const QStringList antes = Lineas(*v);

    guion.Espera(Tipo::Aviso, r.mensaje);
    Agrega(*v, QString::fromLatin1(r.parcela));

    EXPECT_EQ(e.m->NumCultivosCampaña(), cultivos) << r.caso;
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), nombres.mid(0, r.parcelasCultivo1)) << r.caso;
    EXPECT_EQ(Lineas(*v), antes) << r.caso;
    EXPECT_TRUE(CultivosDeParcelas(*e.m).join(QString()).isEmpty()) << r.caso;
    EXPECT_FALSE(Hijo<QPushButton>(*v, "AgregarParcela")->isEnabled()) << r.caso;
    auto* lista = Hijo<QComboBox>(*v, "ComboListaParcelas");
    EXPECT_EQ(Entradas(lista), nombres) << r.caso;
    EXPECT_EQ(lista->currentText(), r.repetida ? QStringLiteral("Selección de sectores") : QString::fromLatin1(r.parcela))
        << r.caso;
    // Nothing was stored: the plan file was never written.
    EXPECT_FALSE(QFile::exists(e.FicheroCultivos())) << r.caso;
}

INSTANTIATE_TEST_SUITE_P(
    FormCultivosCampaña, RechazosAlAgregar,
    ::testing::Values(Rechazo{"de otro cultivo", 0, 1, false, "P1", kOtroCultivo, true},
                      Rechazo{"ya en este cultivo", 0, 1, true, "P1", kYaIntroducida, true},
                      Rechazo{"un cultivo nuevo con cien en el plan", 99, 1, false, "P2", kCienCultivos, false},
                      Rechazo{"la parcela ciento uno", 0, 100, true, "P101", FormCultivosCampaña::kDemasiadasParcelas,
                              false}));

TEST(FormCultivosCampaña, LasListasFiltradasAgreganLaParcelaDeEseNombre)
{
    Plan e;
    const char* nombres[] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < 5; ++k)
        e.AgregaParcela(QString::fromLatin1(nombres[k]), float(k + 1),
                        k % 2 ? QStringLiteral("Sur") : QStringLiteral("Norte"));
    e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("B")});
    auto v = e.Abre();
    GuionTest guion;
    auto* lista = Hijo<QComboBox>(*v, "ComboListaParcelas");
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*v, "ComboParaje")), (QStringList{QStringLiteral("Norte"), QStringLiteral("Sur")}));

    Elige(*v, "ComboCultivos", QStringLiteral("Vid"));
    Elige(*v, "ComboParaje", QStringLiteral("Norte"));
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E")}));
    EligeEntrada(lista, 2);
    Pulsa(*v, "AgregarParcela");
    EXPECT_EQ(Lineas(*v), QStringList{QStringLiteral("E   Sup.=  5 Ha")});

    Pulsa(*v, "ButtonOffice3");
    lista->hidePopup();
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D"),
                                            QStringLiteral("E")}))
        << "only the plan's crops count as assigned";
    Pulsa(*v, "Todo1");
    lista->hidePopup();
    EXPECT_EQ(Entradas(lista).size(), 5);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Selección de sectores"));
}

// ------------------------------------------------- leaving without storing

TEST(FormCultivosCampaña, SalirDeshaceLosCambiosDeParcelasNoGuardados)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"), 2).CultivoParcela = QStringLiteral("Trigo");
    // A crop name seeded from the plot template, in no list of the plan.
    e.AgregaParcela(QStringLiteral("P2"), 3).CultivoParcela = QStringLiteral("Maíz");
    e.AgregaParcela(QStringLiteral("P3"), 4);
    e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("P1")});
    auto v = e.Abre();
    GuionTest guion;

    PulsaFila(Grid(*v), 1);
    EXPECT_EQ(Hijo<QComboBox>(*v, "ComboCultivos")->currentText(), QStringLiteral("Trigo"));
    Agrega(*v, QStringLiteral("P2"));
    PulsaLinea(*v, 1);
    Pulsa(*v, "QuitarParcela");
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), QStringList{QStringLiteral("P2")}) << "the table changes at once";
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QString(), QStringLiteral("Trigo"), QString()}))
        << "a plot that leaves its crop keeps no crop name";
    // A new crop composed and dropped by picking another name.
    Elige(*v, "ComboCultivos", QStringLiteral("Vid"));
    Agrega(*v, QStringLiteral("P3"));
    EXPECT_EQ(e.m->Parcelas[3].CultivoParcela, QStringLiteral("Vid"));
    Elige(*v, "ComboCultivos", QStringLiteral("Trigo"));
    EXPECT_EQ(e.m->Parcelas[3].CultivoParcela, QString());

    // Picking a name touched the crop's data: the question comes first.
    guion.Espera(Tipo::Confirmacion, kConfirmaSalir, Respuesta::Cancelar).Espera(Tipo::Aviso, kComoGuardar);
    Pulsa(*v, "AceptarCultivos");
    EXPECT_TRUE(v->isVisible());
    guion.Espera(Tipo::Confirmacion, kConfirmaSalir, Respuesta::Aceptar);
    Pulsa(*v, "AceptarCultivos");
    EXPECT_FALSE(v->isVisible());

    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), QStringList{QStringLiteral("P1")});
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QStringLiteral("Trigo"), QStringLiteral("Maíz"), QString()}));
    EXPECT_FALSE(QFile::exists(e.FicheroCultivos()));
    EXPECT_TRUE(QFile::exists(e.FicheroParcelas()));
}

// Leaving by the close box or Escape stores nothing, and the plot changes
// not stored do not stay behind in memory for a later write of the plan to
// store: the crops keep their stored plots, and the plots their crops.
struct CierrePlan {
    const char* nombre;
    void (*cierra)(FormCultivosCampaña&);
};

class CierreSinSalir : public ::testing::TestWithParam<CierrePlan> {};

TEST_P(CierreSinSalir, DeshaceLasParcelasNoGuardadas)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"), 2).CultivoParcela = QStringLiteral("Trigo");
    e.AgregaParcela(QStringLiteral("P2"), 3);
    e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("P1")});
    auto v = e.Abre();
    GuionTest guion;
    PulsaFila(Grid(*v), 1);
    Agrega(*v, QStringLiteral("P2"));
    ASSERT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));

    GetParam().cierra(*v);
    EXPECT_FALSE(v->isVisible());
    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), QStringList{QStringLiteral("P1")});
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QStringLiteral("Trigo"), QString()}));
    EXPECT_FALSE(QFile::exists(e.FicheroCultivos()));
    EXPECT_FALSE(QFile::exists(e.FicheroParcelas()));

    // Opened again, the crop shows its stored plots only.
    auto otra = e.Abre();
    PulsaFila(Grid(*otra), 1);
    EXPECT_EQ(Lineas(*otra).size(), 1);
    EXPECT_EQ(otra->ParcelasPendientes(), 0);
}

INSTANTIATE_TEST_SUITE_P(FormCultivosCampaña, CierreSinSalir,
                         ::testing::Values(CierrePlan{"Escape",
                                                      [](FormCultivosCampaña& v) {
                                                          QTest::keyClick(&v, Qt::Key_Escape);
                                                      }},
                                           CierrePlan{"CasillaCerrar", [](FormCultivosCampaña& v) { v.close(); }}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// At the row limit of the plots, each in a term and a place of its own, and
// a full plan of 100 crops of 100 plots: the window opens, lists the plots
// in no crop and leaves at once, each plot looked up once.
TEST(FormCultivosCampaña, AlLimiteDeParcelasAbreListaYSaleDeUnaVez)
{
    Plan e;
    const int n = 32767;
    LlenaParcelasPropias(*e.m, n);
    e.m->CultivosCampaña.Redimensiona(CultivoCampaña::MaxCultivosConParcelas);
    for (int c = 1; c <= CultivoCampaña::MaxCultivosConParcelas; ++c) {
        CultivoCampaña& cultivo = e.m->CultivosCampaña[c];
        cultivo.NombreCultivoCampaña = QStringLiteral("C%1").arg(c);
        cultivo.NumParcelasCultivoCampaña = CultivoCampaña::MaxParcelas;
        for (int j = 1; j <= CultivoCampaña::MaxParcelas; ++j)
            cultivo.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña =
                QStringLiteral("P%1").arg((c - 1) * CultivoCampaña::MaxParcelas + j);
    }
    std::unique_ptr<FormCultivosCampaña> v;
    // Each term compared with every one listed before it, the fault the
    // opening's limit is for, takes 5.3 s against 0.25 to 0.36 s, measured
    // with the machine loaded.
    EXPECT_LT(MejorTiempoDeTrabajo(2, [&] { v = e.Abre(); }), 2000);
    EXPECT_EQ(Hijo<QComboBox>(*v, "ComboTermino")->count(), n);
    auto* lista = Hijo<QComboBox>(*v, "ComboListaParcelas");
    EXPECT_LT(MejorTiempoDeTrabajo(2,
                                   [&] {
                                       Pulsa(*v, "ButtonOffice3");
                                       lista->hidePopup();
                                   }),
              3000);
    ASSERT_EQ(lista->count(), n - 100 * 100);
    EXPECT_EQ(lista->itemText(0), QStringLiteral("P10001"));
    EXPECT_LT(MejorTiempoDeTrabajo(1, [&] { Pulsa(*v, "AceptarCultivos"); }), 3000);
    EXPECT_EQ(e.m->Parcelas[1].CultivoParcela, QStringLiteral("C1"));
    EXPECT_EQ(e.m->Parcelas[10000].CultivoParcela, QStringLiteral("C100"));
    EXPECT_TRUE(e.m->Parcelas[10001].CultivoParcela.isEmpty());
}

TEST(FormCultivosCampaña, SoloLasParcelasNoPreguntanAlSalir)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"));
    e.AgregaParcela(QStringLiteral("P2"));
    e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("P1")});
    auto v = e.Abre();
    GuionTest guion;
    PulsaFila(Grid(*v), 1);
    Agrega(*v, QStringLiteral("P2"));
    // Cancelling the delete does not make the added plot stay.
    guion.Espera(Tipo::Confirmacion, kConfirmaEliminar, Respuesta::Cancelar);
    Pulsa(*v, "EliminarCultivos");
    EXPECT_EQ(v->ParcelasPendientes(), -1);
    Pulsa(*v, "AceptarCultivos");
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), QStringList{QStringLiteral("P1")});
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QStringLiteral("Trigo"), QString()}));
}

// ------------------------------------------------- changing and deleting

struct Duracion {
    const char* tecleado;
    float guardada;
    bool aviso;
};

class DuracionAlModificar : public ::testing::TestWithParam<Duracion> {};

TEST_P(DuracionAlModificar, SeGuardaAunqueElCultivoNoTengaParcelas)
{
    const Duracion& d = GetParam();
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"));
    e.AgregaCultivo(QStringLiteral("Trigo")).DuracionCultivoCampaña = 3;
    auto v = e.Abre();
    GuionTest guion;
    PulsaFila(Grid(*v), 1);
    if (d.aviso)
        guion.Espera(Tipo::Aviso, kMeses);
    EscribeSinFoco(Hijo<QLineEdit>(*v, "TextDuracion"), QString::fromLatin1(d.tecleado));
    EXPECT_EQ(v->DatosCultivoPendientes(), -1);
    Pulsa(*v, "ModificarCultivos");
    EXPECT_FLOAT_EQ(e.m->CultivosCampaña[1].DuracionCultivoCampaña, d.guardada) << d.tecleado;
    EXPECT_EQ(v->DatosCultivoPendientes(), 0);
    e.m->CultivosCampaña.Limpia();
    LeeFicheroCultivosCampaña(*e.m);
    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    EXPECT_FLOAT_EQ(e.m->CultivosCampaña[1].DuracionCultivoCampaña, d.guardada) << d.tecleado;
    // Stored: leaving asks nothing.
    Pulsa(*v, "AceptarCultivos");
    EXPECT_FALSE(v->isVisible());
}

INSTANTIATE_TEST_SUITE_P(FormCultivosCampaña, DuracionAlModificar,
                         ::testing::Values(Duracion{"7", 7, false}, Duracion{"1,5", 1.5f, false},
                                           Duracion{"14", 14, true}, Duracion{"12", 12, false}));

TEST(FormCultivosCampaña, EliminarElPrimeroDeTresSubeLosDemasConSusParcelas)
{
    Plan e;
    QStringList nombres;
    for (int k = 1; k <= 8; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        e.AgregaParcela(nombres.last());
    }
    e.AgregaCultivo(QStringLiteral("Trigo"), nombres.mid(0, 2));
    e.AgregaCultivo(QStringLiteral("Vid"), nombres.mid(2, 5));
    e.AgregaCultivo(QStringLiteral("Olivo"), nombres.mid(7, 1));
    for (Parcela& p : e.m->Parcelas)
        p.CultivoParcela = p.NombreParcela <= QStringLiteral("P2") ? QStringLiteral("Trigo") : QStringLiteral("Otro");
    auto v = e.Abre();
    GuionTest guion;
    PulsaFila(Grid(*v), 1);
    guion.Espera(Tipo::Confirmacion, kConfirmaEliminar);
    Pulsa(*v, "EliminarCultivos");

    ASSERT_EQ(e.m->NumCultivosCampaña(), 2);
    EXPECT_EQ(e.m->CultivosCampaña[1].NombreCultivoCampaña, QStringLiteral("Vid"));
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), nombres.mid(2, 5));
    EXPECT_EQ(e.m->CultivosCampaña[2].NombreCultivoCampaña, QStringLiteral("Olivo"));
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[2]), nombres.mid(7, 1));
    EXPECT_EQ(e.m->Parcelas[1].CultivoParcela, QString()) << "the deleted crop's plots are planned for none";
    EXPECT_EQ(e.m->Parcelas[2].CultivoParcela, QString());
    EXPECT_EQ(e.m->Parcelas[3].CultivoParcela, QStringLiteral("Otro"));
    auto* grid = Hijo<Rejilla>(*v, "GridCultivos");
    EXPECT_EQ(grid->Columnas(), 10);
    EXPECT_EQ(grid->Texto(3, 1), QString()) << "the old last row is emptied";
    e.m->CultivosCampaña.Limpia();
    LeeFicheroCultivosCampaña(*e.m);
    ASSERT_EQ(e.m->NumCultivosCampaña(), 2);
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), nombres.mid(2, 5));
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[2]), nombres.mid(7, 1));
}

// A plan whose file cannot be written stays as the file has it: the writer
// says why, the crop added, changed, deleted or copied is not kept in memory
// for a later write to store, and what was typed stays in the boxes to be
// stored again.
TEST(FormCultivosCampaña, UnPlanQueNoSePuedeGrabarQuedaComoElFichero)
{
    for (const char* orden : {"NewCultivos", "ModificarCultivos", "EliminarCultivos", "CopiarCultivos"}) {
        SCOPED_TRACE(orden);
        const bool copia = QByteArray(orden) == "CopiarCultivos";
        Plan e;
        e.AgregaParcela(QStringLiteral("P1"), 2).CultivoParcela = QStringLiteral("Trigo");
        e.AgregaParcela(QStringLiteral("P2"), 3);
        e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("P1")});
        if (copia) {
            CopiaCultivosAModelo(*e.m);
            ASSERT_TRUE(GrabaFicheroCultivosModelo(*e.m));
            e.m->CultivosModelo.Limpia();
            e.m->CultivosCampaña.Limpia();
        }
        // A folder where the plan's file goes: the file cannot be replaced.
        ASSERT_TRUE(QDir().mkpath(e.FicheroCultivos() + QStringLiteral("/ocupado")));
        const QByteArray modelo = LeeBytes(e.FicheroModelo());
        auto v = e.Abre();
        GuionTest guion;
        auto* duracion = Hijo<QLineEdit>(*v, "TextDuracion");
        if (QByteArray(orden) == "NewCultivos") {
            Elige(*v, "ComboCultivos", QStringLiteral("Vid"));
            Agrega(*v, QStringLiteral("P2"));
        } else if (!copia) {
            PulsaFila(Grid(*v), 1);
            EscribeSinFoco(duracion, QStringLiteral("7"));
        }
        if (QByteArray(orden) == "EliminarCultivos")
            guion.Espera(Tipo::Confirmacion, kConfirmaEliminar);
        if (copia)
            guion.Espera(Tipo::Confirmacion, kConfirmaCopia);
        Pulsa(*v, orden);

        EXPECT_EQ(e.errores.size(), 1);
        ASSERT_EQ(e.m->NumCultivosCampaña(), copia ? 0 : 1);
        EXPECT_EQ(Grid(*v)->Texto(1, 1), copia ? QString() : QStringLiteral("Trigo"));
        EXPECT_EQ(Grid(*v)->Texto(2, 1), QString());
        EXPECT_EQ(LeeBytes(e.FicheroModelo()), modelo) << "the template follows the plan only once it is stored";
        if (!copia) {
            EXPECT_EQ(e.m->CultivosCampaña[1].DuracionCultivoCampaña, 0.0f);
            EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[1]), QStringList{QStringLiteral("P1")});
            EXPECT_EQ(e.m->Parcelas[1].CultivoParcela, QStringLiteral("Trigo"));
        }
        if (QByteArray(orden) == "NewCultivos") {
            EXPECT_EQ(Hijo<QComboBox>(*v, "ComboCultivos")->currentText(), QStringLiteral("Vid"));
            EXPECT_EQ(Lineas(*v), QStringList{QStringLiteral("P2   Sup.=  3 Ha")});
            // Stored once the file can be written.
            ASSERT_TRUE(QDir(e.FicheroCultivos()).removeRecursively());
            Pulsa(*v, orden);
            ASSERT_EQ(e.m->NumCultivosCampaña(), 2);
            EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[2]), QStringList{QStringLiteral("P2")});
        } else if (QByteArray(orden) == "ModificarCultivos") {
            EXPECT_EQ(duracion->text(), QStringLiteral("7"));
            EXPECT_TRUE(Hijo<QPushButton>(*v, orden)->isEnabled());
        }
        e.errores.clear();
    }
}

// ---------------------------------------------- copying from the template

TEST(FormCultivosCampaña, CopiarTodosLlenaElPlanVacioYDespuesSeNiega)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"), 2);
    e.AgregaParcela(QStringLiteral("P2"), 3);
    // The template on disk holds the previous campaign's two crops.
    e.AgregaCultivo(QStringLiteral("Trigo"), {QStringLiteral("P1")});
    e.AgregaCultivo(QStringLiteral("Vid"), {QStringLiteral("P2")});
    CopiaCultivosAModelo(*e.m);
    ASSERT_TRUE(GrabaFicheroCultivosModelo(*e.m));
    e.m->CultivosModelo.Limpia();
    e.m->CultivosCampaña.Limpia();
    auto v = e.Abre();
    GuionTest guion;

    guion.Espera(Tipo::Confirmacion, kConfirmaCopia);
    Pulsa(*v, "CopiarCultivos");
    ASSERT_EQ(e.m->NumCultivosCampaña(), 2);
    EXPECT_EQ(e.m->CopiandoCultivosAnterior, -1);
    EXPECT_EQ(Hijo<Rejilla>(*v, "GridCultivos")->Texto(2, 1), QStringLiteral("Vid"));
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QString(), QString()})) << "the copy leaves the plots alone";
    const QByteArray escrito = LeeBytes(e.FicheroCultivos());
    e.m->CultivosCampaña.Limpia();
    LeeFicheroCultivosCampaña(*e.m);
    ASSERT_EQ(e.m->NumCultivosCampaña(), 2);
    EXPECT_EQ(ParcelasDe(e.m->CultivosCampaña[2]), QStringList{QStringLiteral("P2")});

    guion.Espera(Tipo::Aviso, kExisten);
    Pulsa(*v, "CopiarCultivos");
    EXPECT_EQ(e.m->NumCultivosCampaña(), 2);
    EXPECT_EQ(HexDe(LeeBytes(e.FicheroCultivos())), HexDe(escrito));

    Pulsa(*v, "AceptarCultivos");
    EXPECT_EQ(CultivosDeParcelas(*e.m), (QStringList{QStringLiteral("Trigo"), QStringLiteral("Vid")}));
}

// ------------------------------------------------------ other windows

TEST(FormCultivosCampaña, UnaFincaDeUnCultivoTieneSusParcelasYReferencias)
{
    Plan e;
    QStringList nombres;
    for (int k = 1; k <= 5; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        e.AgregaParcela(nombres.last(), float(k));
    }
    e.AgregaCultivo(QStringLiteral("Trigo"), nombres.mid(0, 1));
    e.AgregaCultivo(QStringLiteral("Vid"), nombres.mid(1, 3));
    e.AgregaCultivo(QStringLiteral("Olivo"), nombres.mid(4, 1));
    auto v = e.Abre();
    GuionTest guion;
    EXPECT_FALSE(Hijo<QPushButton>(*v, "BotonCrearFinca")->isEnabled());
    PulsaFila(Grid(*v), 2);

    QStringList miembrosVistos;
    QString cultivoVisto;
    AlAbrirseModal([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesFinca"));
        cultivoVisto = d->findChild<QLabel*>(QStringLiteral("LabelCultivo"))->text();
        auto* lista = d->findChild<QListWidget*>(QStringLiteral("ListListaParcelas"));
        for (int k = 0; k < lista->count(); ++k)
            miembrosVistos << lista->item(k)->text();
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreFinca"));
        nombre->setFocus();
        QTest::keyClicks(nombre, "Finca Vid");
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("AceptarFinca")), Qt::LeftButton);
    });
    Pulsa(*v, "BotonCrearFinca");

    EXPECT_EQ(cultivoVisto, QStringLiteral("Cultivo: Vid"));
    EXPECT_EQ(miembrosVistos, nombres.mid(1, 3));
    ASSERT_EQ(e.m->NumFincas(), 1);
    const Finca& f = e.m->Fincas[1];
    EXPECT_EQ(f.NombreFinca, QStringLiteral("Finca Vid"));
    EXPECT_EQ(f.CultivoFinca, QStringLiteral("Vid"));
    ASSERT_EQ(f.NumParcelasFinca, 3);
    for (int j = 1; j <= 3; ++j) {
        const ParcelaFinca& p = f.ParcelasFinca[size_t(j)];
        EXPECT_EQ(p.NombreParcelaFinca, nombres[j]);
        EXPECT_EQ(p.ReferenciaParcelaFinca, nombres[j]);
        EXPECT_FLOAT_EQ(p.SuperficieParcelaFinca, float(j + 1));
    }
    EXPECT_FLOAT_EQ(f.SuperficieFinca, 9);
    // Stored as the farm editor stores it: read back, the references stand.
    e.m->Fincas.Limpia();
    LeeFicheroFincas(*e.m);
    ASSERT_EQ(e.m->NumFincas(), 1);
    EXPECT_EQ(e.m->Fincas[1].ParcelasFinca[3].ReferenciaParcelaFinca, QStringLiteral("P4"));
    EXPECT_EQ(e.m->EdicionFinca.Nuevo, 0);
}

TEST(FormCultivosCampaña, UnaParcelaNuevaQuedaListaParaAgregar)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"));
    auto v = e.Abre();
    GuionTest guion;
    Elige(*v, "ComboCultivos", QStringLiteral("Vid"));
    AlAbrirseModal([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesParcelas"));
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextTabla"));
        nombre->setFocus();
        QTest::keyClicks(nombre, "Nueva");
        // The enclosure a new plot needs, as its editor would leave it.
        e.m->Parcelas.Ultima().NumRecintosParcela = 1;
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("AceptarParcelas")), Qt::LeftButton);
    });
    Pulsa(*v, "BotonParcelas");
    ASSERT_EQ(e.m->NumParcelas(), 2);
    EXPECT_EQ(e.m->EdicionParcela.Origen, 2);
    auto* lista = Hijo<QComboBox>(*v, "ComboListaParcelas");
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("P1"), QStringLiteral("Nueva")}));
    EXPECT_EQ(lista->currentText(), QStringLiteral("Nueva"));
    Pulsa(*v, "AgregarParcela");
    EXPECT_EQ(Lineas(*v), QStringList{QStringLiteral("Nueva   Sup.=  0 Ha")});
}

TEST(FormCultivosCampaña, UnCultivoNuevoDelMaestroLlegaALaListaDeCultivos)
{
    Plan e;
    auto v = e.Abre();
    GuionTest guion;
    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesCultivos"));
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombre"));
        nombre->setFocus();
        QTest::keyClicks(nombre, "Almendro");
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Aceptar")), Qt::LeftButton);
    });
    Pulsa(*v, "BotonAgregarCultivos");
    EXPECT_EQ(e.m->EdicionCultivo.Origen, 11);
    ASSERT_EQ(e.m->NumCultivos(), 3);
    auto* combo = Hijo<QComboBox>(*v, "ComboCultivos");
    EXPECT_EQ(Entradas(combo), (QStringList{QStringLiteral("Trigo"), QStringLiteral("Vid"), QStringLiteral("Almendro")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Almendro")) << "the crop added is picked";
    Pulsa(*v, "NewCultivos");
    ASSERT_EQ(e.m->NumCultivosCampaña(), 1);
    EXPECT_EQ(e.m->CultivosCampaña[1].NombreCultivoCampaña, QStringLiteral("Almendro"));
}

TEST(FormCultivosCampaña, SalirRellenaLaListaDeCultivosDeQuienLaAbrio)
{
    Plan e;
    e.AgregaParcela(QStringLiteral("P1"));
    e.AgregaCultivo(QStringLiteral("Trigo"));
    e.AgregaCultivo(QStringLiteral("Vid"));
    const VentanaSuplente<QComboBox, QDialog> tratamientos("FormGesTratamientos", {QStringLiteral("ComboCultivo")},
                                                           QStringLiteral("Viejo"), true);
    QComboBox* combo = tratamientos.Lista();
    GuionTest guion;

    e.m->EdicionCultivoCampaña.Origen = 6;
    {
        auto v = e.Abre();
        Pulsa(*v, "AceptarCultivos");
    }
    EXPECT_EQ(Entradas(combo), (QStringList{QStringLiteral("Trigo"), QStringLiteral("Vid")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Viejo")) << "no crop added: the list keeps what it showed";

    // The main window sets no number: the last caller's stays.
    combo->clear();
    AlAbrirseModal([](QDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("AceptarCultivos")), Qt::LeftButton);
    });
    AbreCultivosCampaña(*e.m, 0, nullptr);
    EXPECT_EQ(e.m->EdicionCultivoCampaña.Origen, 6);
    EXPECT_EQ(combo->count(), 2);
}

TEST(FormCultivosCampaña, UnaExplotacionMasAllaDeCienNoGuardaNada)
{
    Plan e;
    for (int h = 2; h <= 101; ++h) {
        e.m->Explotaciones.Crece();
        e.m->Explotaciones.Ultima().NombreExplotacion = QStringLiteral("H%1").arg(h);
    }
    e.m->ExplotacionActual = 101;
    e.m->CampañaActual = 1;
    EstableceRutaExplotacion(*e.m);
    QDir().mkpath(e.m->RutaExplotacion);
    e.AgregaParcela(QStringLiteral("P1"));
    GuionTest guion;
    guion.Espera(Tipo::Aviso, QStringLiteral("Número de explotaciones excesivas. Consulte al distribuidor del programa"));
    auto v = e.Abre();
    for (const char* b : {"NewCultivos", "ModificarCultivos", "EliminarCultivos", "CopiarCultivos", "BotonCrearFinca",
                          "AgregarParcela", "BotonParcelas", "BotonAgregarCultivos"})
        EXPECT_FALSE(Hijo<QPushButton>(*v, b)->isEnabled()) << b;
    EXPECT_EQ(Hijo<QComboBox>(*v, "ComboCultivos")->count(), 0);
    Pulsa(*v, "AceptarCultivos");
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(QDir(e.m->RutaExplotacion).entryList(QDir::Files).isEmpty());
}

} // namespace

}  // namespace prueba_form_cultivos_campana_test
