#include "core/ficheros/estructura.h"
#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_finca.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/disco_lleno.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <vector>

namespace prueba_fincas_hub_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kConfirmaEliminar = QStringLiteral("Confirmar la eliminación de esta finca  ¿Esta seguro?");
const QString kAvisoLibro = QStringLiteral(
    "Existen gastos e ingresos asociados a la campaña actual. No es congruente eliminar la finca si existen gastos "
    "o ingresos asociados");
const QString kSinExplotacion =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");

// A holding "X" with two campaigns, the first of them current, its folder
// made.
struct Explotacion : ConExplotacion {
    Explotacion() : ConExplotacion(QStringLiteral("X"), {QStringLiteral("2023"), QStringLiteral("2024")}, 1) {}
    QString FicheroFincas() const { return m->RutaExplotacion + QStringLiteral("Finca ") + m->SufijoExplotacion; }

    void AgregaParcela(const QString& nombre, float superficie)
    {
        m->Parcelas.Crece();
        m->Parcelas.Ultima().NombreParcela = nombre;
        m->Parcelas.Ultima().SuperficieUtilParcela = superficie;
    }
    Finca& AgregaFinca(const QString& nombre, const QStringList& miembros)
    {
        m->Fincas.Crece();
        Finca& f = m->Fincas.Ultima();
        f.NombreFinca = nombre;
        f.ExplotacionFinca = QStringLiteral("X");
        f.NumParcelasFinca = qint16(miembros.size());
        for (int j = 0; j < miembros.size(); ++j) {
            f.ParcelasFinca[size_t(j + 1)].NombreParcelaFinca = miembros[j];
            f.ParcelasFinca[size_t(j + 1)].ReferenciaParcelaFinca = miembros[j];
        }
        return f;
    }
};

Rejilla* Grid(QWidget& hub) { return Hijo<Rejilla>(hub, "GridGrupos"); }

QStringList Miembros(const Finca& f)
{
    QStringList l;
    for (int j = 1; j <= f.NumParcelasFinca; ++j)
        l << f.ParcelasFinca[size_t(j)].NombreParcelaFinca;
    return l;
}

// The farms as another run of the program would read them from the file.
Tabla<Finca> FincasDelFichero(const Explotacion& e)
{
    return TablaEnFichero(*e.m, LeeFicheroFincas, &Modelo::Fincas);
}

// ------------------------------------------------------------ the list

TEST(FincasHub, UnaColumnaPorMiembroDeLaMayorMasCinco)
{
    EnEspañol español;
    Explotacion e;
    // Two plots named "P1": a member counts the first one only.
    e.AgregaParcela(QStringLiteral("P1"), 2.0f);
    e.AgregaParcela(QStringLiteral("P2"), 0.5f);
    e.AgregaParcela(QStringLiteral("P1"), 3.0f);
    QStringList siete;
    for (int k = 3; k <= 9; ++k)
        siete << QStringLiteral("P%1").arg(k);
    e.AgregaFinca(QStringLiteral("Norte"), siete).SuperficieFinca = 9;
    e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("P1"), QStringLiteral("P2")});

    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    ASSERT_EQ(hub->SeccionMostrada(), 3);
    Rejilla* g = Grid(*hub);
    ASSERT_TRUE(g->isVisible());
    ASSERT_EQ(g->Columnas(), 12);
    EXPECT_EQ(g->Texto(0, 0), QStringLiteral("   Nº"));
    EXPECT_EQ(g->Texto(0, 1), QStringLiteral("                  Denominación "));
    EXPECT_EQ(g->Texto(0, 2), QStringLiteral("   Explotación a la que pertenece "));
    EXPECT_EQ(g->Texto(0, 3), QStringLiteral(" Superficie útil"));
    EXPECT_EQ(g->Texto(0, 4), QStringLiteral("                               Parcela  1º"));
    EXPECT_EQ(g->Texto(0, 11), QStringLiteral("                               Parcela  8º"));

    EXPECT_EQ(Fila(g, 1), (QStringList{QStringLiteral(" 1"), QStringLiteral("Norte"), QStringLiteral("X"),
                                       QStringLiteral("0"), QStringLiteral("P3"), QStringLiteral("P4"),
                                       QStringLiteral("P5"), QStringLiteral("P6"), QStringLiteral("P7"),
                                       QStringLiteral("P8"), QStringLiteral("P9"), QString()}));
    EXPECT_EQ(Fila(g, 2).mid(0, 7), (QStringList{QStringLiteral(" 2"), QStringLiteral("Sur"), QStringLiteral("X"),
                                                 QStringLiteral("2,5"), QStringLiteral("P1"), QStringLiteral("P2"),
                                                 QString()}));
    // The areas follow the plots in memory; the file waits for a farm command.
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 0.0f);
    EXPECT_EQ(e.m->Fincas[2].SuperficieFinca, 2.5f);
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));

    EXPECT_EQ(hub->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("LISTADO DE GRUPOS DE PARCELAS O FINCAS"));
    EXPECT_TRUE(hub->LabelInformacion()->text().startsWith(QStringLiteral("Crear grupos de parcelas o recintos")));
    EXPECT_TRUE(Boton(*hub, "NewFinca")->isEnabled());
    EXPECT_FALSE(Boton(*hub, "EditaFinca")->isEnabled());
    EXPECT_FALSE(Boton(*hub, "EliminarFinca")->isEnabled());
    EXPECT_EQ(hub->findChild<QPushButton*>(QStringLiteral("CopiaFinca")), nullptr) << "farms are not copied";

    // The plots change: the next showing of the list follows them.
    e.m->Parcelas[1].SuperficieUtilParcela = 4;   // the first "P1"
    hub->Activa();
    EXPECT_EQ(g->Texto(2, 3), QStringLiteral("4,5"));
    EXPECT_EQ(e.m->Fincas[2].SuperficieFinca, 4.5f);
}

// Three thousand farms: a fill measures its two free-text columns and makes
// the other texts only for the rows on screen; a far row when scrolled to.
TEST(FincasHub, MilesDeFincasSoloHacenLasFilasQueSeVen)
{
    Explotacion e;
    const int n = 3000;
    for (int k = 1; k <= n; ++k)
        e.AgregaFinca(QStringLiteral("F%1").arg(k), {QStringLiteral("P1"), QStringLiteral("P%1").arg(k)});
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    ASSERT_EQ(g->Filas(), n + 1);
    hub->Activa();
    EXPECT_EQ(g->TextosPedidos(1), n) << "measured once a row";
    for (int c : {0, 3, 4, 5})
        EXPECT_EQ(g->TextosPedidos(c), 0) << c;
    const int caben = g->FilasQueCaben() + 2;
    g->MuestraArriba(1);
    g->viewport()->repaint();
    EXPECT_GT(g->TextosPedidos(0), 0);
    EXPECT_LE(g->TextosPedidos(0), caben);
    EXPECT_EQ(Fila(g, n).mid(0, 6), (QStringList{QStringLiteral(" 3000"), QStringLiteral("F3000"), QStringLiteral("X"),
                                                 QStringLiteral("0"), QStringLiteral("P1"), QStringLiteral("P3000")}));
}

// The farms' printout reads each farm's area on its own thread while the
// hub may come back active (the print dialog just closed): the hub then
// leaves its list as it is rather than sum the areas into the farms again.
// The layout is held until the hub has come back, so that it comes during
// the printout however fast the printout.
TEST(FincasHub, ActivarElHubMientrasSeImprimeNoEscribeLasFincas)
{
    UnaImpresora impresora;
    CapturaImpresion captura;
    Explotacion e;
    e.AgregaParcela(QStringLiteral("P1"), 2);
    for (int k = 1; k <= 10000; ++k)
        e.AgregaFinca(QStringLiteral("F%1").arg(k), {QStringLiteral("P1")});
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    ASSERT_EQ(e.m->Fincas[1].SuperficieFinca, 2.0f);
    // An area the list would sum again, so that its write shows.
    e.m->Fincas[1].SuperficieFinca = 7;
    const ProgresoInmediato inmediato;
    float durante = 0;
    MaquetacionRetenida retenida;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        DuranteElTrabajo(
            [&](QDialog*) {
                QApplication::setActiveWindow(hub);
                durante = e.m->Fincas[1].SuperficieFinca;
            },
            retenida);
    });
    Pulsa(Boton(*hub, "ImprimirFinca"));
    EXPECT_EQ(durante, 7.0f);
    ASSERT_EQ(captura.documentos.size(), 1u);
    EXPECT_EQ(captura.Textos().filter(QStringLiteral("7 Ha")).size(), 1);
}

// A farm added by another window while the hub lies behind it (the crop
// plan's new farm); the user then clicks the hub while a printout started
// elsewhere is laid out, before its progress dialog shows. The hub comes up
// active and stays so after the work, with no activation to come: it shows
// the new farm once the work has ended, and not during it, nor during a
// second part laid out right after the first (the listings of two parts).
TEST(FincasHub, ActivadoMientrasOtraVentanaImprimeMuestraLaListaAlTerminar)
{
    EnEspañol español;
    const int espera = EsperaDialogoProgreso();
    EstableceEsperaDialogoProgreso(600000);
    for (const int partes : {1, 2}) {
        SCOPED_TRACE(partes);
        Explotacion e;
        e.AgregaParcela(QStringLiteral("P1"), 2);
        e.AgregaFinca(QStringLiteral("Norte"), {QStringLiteral("P1")});
        auto hub = e.AbreHub(3);
        Cierra cierra{hub};
        QWidget principal;
        principal.show();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&principal);
        ASSERT_NE(QApplication::activeWindow(), hub.data());
        // An area the list would sum again, so that a refresh shows.
        e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("P1")}).SuperficieFinca = 7;
        Rejilla* g = Grid(*hub);
        ASSERT_EQ(g->Texto(2, 1), QString());

        std::vector<float> durante;
        for (int parte = 1; parte <= partes; ++parte) {
            std::atomic<bool> visto{false};
            QTimer::singleShot(0, hub, [&, parte] {
                if (parte == 1)
                    QApplication::setActiveWindow(hub);
                durante.push_back(e.m->Fincas[2].SuperficieFinca);
                visto = true;
            });
            TrabajoConProgreso(&principal, QStringLiteral("Preparando la lista..."), [&](Progreso&) {
                while (!visto)
                    QThread::msleep(1);
            });
        }
        EXPECT_EQ(durante, std::vector<float>(size_t(partes), 7.0f));
        EXPECT_EQ(QApplication::activeWindow(), hub.data());
        QCoreApplication::processEvents();
        EXPECT_EQ(Fila(g, 2).mid(0, 5), (QStringList{QStringLiteral(" 2"), QStringLiteral("Sur"), QStringLiteral("X"),
                                                     QStringLiteral("2"), QStringLiteral("P1")}));
        EXPECT_EQ(e.m->Fincas[2].SuperficieFinca, 2.0f);
    }
    EstableceEsperaDialogoProgreso(espera);
}

// With the plots at their row limit and thousands of farms whose members
// the campaign partly lacks, each member is looked up once: the list is
// rebuilt at once, each farm's area the first plot of each member's name.
TEST(FincasHub, LasSuperficiesAlLimiteDeParcelasSeSumanDeUnaVez)
{
    Explotacion e;
    const int n = 32767;
    e.m->Parcelas.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        e.m->Parcelas[k].NombreParcela = QStringLiteral("P%1").arg(k);
        e.m->Parcelas[k].SuperficieUtilParcela = 1;
    }
    // A second plot of an existing name does not count.
    e.m->Parcelas[n].NombreParcela = QStringLiteral("P7");
    e.m->Parcelas[n].SuperficieUtilParcela = 50;
    for (int k = 1; k <= 2000; ++k)
        e.AgregaFinca(QStringLiteral("F%1").arg(k),
                      {QStringLiteral("P7"), QStringLiteral("Falta %1").arg(k), QStringLiteral("Otra %1").arg(k),
                       QStringLiteral("P%1").arg(k), QStringLiteral("Nada %1").arg(k)});
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] { hub->Activa(); });
    EXPECT_LT(ms, 2000);
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 2.0f);
    EXPECT_EQ(e.m->Fincas[2000].SuperficieFinca, 2.0f);
    EXPECT_EQ(Grid(*hub)->Texto(2000, 3), QStringLiteral("2"));
}

// Forty plots of 1.3 ha make a farm of 52 ha, not 51.99998.
TEST(FincasHub, CuarentaParcelasDeUnaHaYTresDecimasSuman52)
{
    Explotacion e;
    QStringList nombres;
    for (int k = 1; k <= 40; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        e.m->Parcelas.Crece();
        e.m->Parcelas.Ultima().NombreParcela = nombres.last();
        e.m->Parcelas.Ultima().SuperficieUtilParcela = 1.3f;
    }
    e.AgregaFinca(QStringLiteral("F"), nombres);
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 52.0f);
    EXPECT_EQ(Grid(*hub)->Texto(1, 3), QStringLiteral("52"));
}

TEST(FincasHub, SinFincasNoHayCabecerasDeMiembros)
{
    Explotacion e;
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    EXPECT_EQ(g->Columnas(), 5);
    EXPECT_EQ(g->Texto(0, 3), QStringLiteral(" Superficie útil"));
    EXPECT_TRUE(g->Texto(0, 4).isEmpty());
    EXPECT_TRUE(g->Texto(1, 1).isEmpty());
}

TEST(FincasHub, SinExplotacionNoSeEntra)
{
    Entorno e;
    e.m->Seccion = 1;
    auto hub = AbreHub(*e.m);
    Cierra cierra{hub};
    hub->Activa();   // no holding at all: the current one goes back to 0
    ASSERT_EQ(e.m->ExplotacionActual, 0);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kSinExplotacion);
        Boton(*hub, "BotonGruposParcelas")->click();
    }
    EXPECT_NE(hub->SeccionMostrada(), 3);
    EXPECT_FALSE(Grid(*hub)->isVisible());
}

// ------------------------------------------------------------ delete

struct CasoLibro {
    const char* caso;
    int campañaApunte;
    const char* fincaApunte;
    bool aviso;
};

class FincasHubEliminar : public ::testing::TestWithParam<CasoLibro> {};

TEST_P(FincasHubEliminar, LaPrimeraDeTresYLasDemasSubenConSusMiembros)
{
    const CasoLibro& c = GetParam();
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Norte"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    e.AgregaFinca(QStringLiteral("Este"), {QStringLiteral("E"), QStringLiteral("F")});
    e.m->Apuntes.Crece();
    e.m->Apuntes[1].CampañaApunte = qint16(c.campañaApunte);
    e.m->Apuntes[1].FincaApunte = QString::fromLatin1(c.fincaApunte);

    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    PulsaFila(g, 1);
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 1);
    ASSERT_TRUE(Boton(*hub, "EliminarFinca")->isEnabled());
    {
        GuionTest guion;
        if (c.aviso)
            guion.Espera(Tipo::Aviso, kAvisoLibro);
        guion.Espera(Tipo::Confirmacion, kConfirmaEliminar);
        Boton(*hub, "EliminarFinca")->click();
    }
    ASSERT_EQ(e.m->NumFincas(), 2) << c.caso;
    EXPECT_EQ(e.m->Fincas[1].NombreFinca, QStringLiteral("Sur"));
    EXPECT_EQ(Miembros(e.m->Fincas[1]), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(Miembros(e.m->Fincas[2]), (QStringList{QStringLiteral("E"), QStringLiteral("F")}));
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 0);
    EXPECT_FALSE(Boton(*hub, "EliminarFinca")->isEnabled());
    EXPECT_EQ(g->Texto(1, 1), QStringLiteral("Sur"));
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("Este"));
    EXPECT_TRUE(g->Texto(3, 1).isEmpty());
    EXPECT_EQ(g->Columnas(), 8);

    // The file holds the two farms left, members and all.
    const Tabla<Finca> leidas = FincasDelFichero(e);
    ASSERT_EQ(leidas.Num(), 2);
    EXPECT_EQ(leidas[1].NombreFinca, QStringLiteral("Sur"));
    EXPECT_EQ(Miembros(leidas[1]), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(leidas[2].ParcelasFinca[2].ReferenciaParcelaFinca, QStringLiteral("F"));
}

INSTANTIATE_TEST_SUITE_P(
    FincasHub, FincasHubEliminar,
    ::testing::Values(CasoLibro{"sin apuntes de la finca", 1, "Otra", false},
                      CasoLibro{"apunte de la campaña actual: aviso", 1, "Norte", true},
                      // The holding's last campaign is not the one being worked on.
                      CasoLibro{"apunte de la última campaña, que no es la actual", 2, "Norte", false}));

// The farm's own file written but the programmes' not (the disk is full for
// files larger than the farms'): the farm is gone from the file, and the
// user is told that the programmes may not follow it, not left to think all
// went well.
TEST(FincasHub, LaProgramacionSinSitioSeDice)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Norte"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("B")});
    e.AgregaFinca(QStringLiteral("Este"), {QStringLiteral("C")});
    PreparaRutaCampaña(*e.m);
    DimensionaProgramacion(*e.m);
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    BorraProgramacion(*e.m);
    ASSERT_TRUE(GrabaFicheroFincas(*e.m));
    const long limite = long(LeeBytes(e.FicheroFincas()).size()) + 1024;
    ASSERT_GT(LeeBytes(RutaFicheroCampaña(*e.m, QStringLiteral("Programacion "))).size(), limite);

    const QString resultado = EnDiscoLleno(limite, [&] {
        auto hub = e.AbreHub(3);
        const qsizetype avisos = e.errores.size();
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kConfirmaEliminar)
            .Espera(Tipo::Aviso, QStringLiteral("La finca se ha eliminado, pero no se ha podido grabar la "
                                                "programación semanal sin ella: los programas de las fincas pueden "
                                                "haber quedado descolocados."));
        PulsaFila(Grid(*hub), 1);
        Boton(*hub, "EliminarFinca")->click();
        return QStringList{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                           QString::number(e.errores.size() > avisos)}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.toStdString(), "1||1");
    const Tabla<Finca> leidas = FincasDelFichero(e);
    ASSERT_EQ(leidas.Num(), 2);
    EXPECT_EQ(leidas[1].NombreFinca, QStringLiteral("Sur"));
}

TEST(FincasHub, CancelarLaEliminacionNoCambiaNada)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Norte"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Sur"), {});
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    PulsaFila(Grid(*hub), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaEliminar, Respuesta::Cancelar);
        Boton(*hub, "EliminarFinca")->click();
    }
    EXPECT_EQ(e.m->NumFincas(), 2);
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 0);
    EXPECT_FALSE(Boton(*hub, "EditaFinca")->isEnabled());
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));
}

TEST(FincasHub, UnClicMasAllaDeLaUltimaEligeLaUltima)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Norte"), {});
    e.AgregaFinca(QStringLiteral("Sur"), {});
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    g->CreceHasta(6);
    PulsaFila(g, 4);
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 2);
    EXPECT_TRUE(Boton(*hub, "EditaFinca")->isEnabled());
}

// ------------------------------------------------------------ the editor from the hub

TEST(FincasHub, NuevaFincaDesdeElHubSeListaYSeGraba)
{
    Explotacion e;
    e.AgregaParcela(QStringLiteral("A"), 1.5f);
    e.m->CultivosCampaña.Crece();
    e.m->CultivosCampaña[1].NombreCultivoCampaña = QStringLiteral("Vid");
    e.m->CultivosCampaña[1].NumParcelasCultivoCampaña = 1;
    e.m->CultivosCampaña[1].ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("A");
    e.AgregaFinca(QStringLiteral("Sur"), {});
    e.m->EdicionFinca.Origen = 5;

    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesFinca"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fincas (nº 2)"));
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreFinca"));
        nombre->setFocus();
        QTest::keyClicks(nombre, QStringLiteral("Norte"));
        auto* lista = d->findChild<QComboBox*>(QStringLiteral("ComboListaParcelas"));
        lista->showPopup();
        lista->view()->setCurrentIndex(lista->view()->model()->index(0, 0));
        QTest::keyClick(lista->view(), Qt::Key_Return);
        Boton(*d, "AgregarParcela")->click();
        Boton(*d, "AceptarFinca")->click();
    });
    Boton(*hub, "NewFinca")->click();
    ASSERT_TRUE(visto);

    ASSERT_EQ(e.m->NumFincas(), 2);
    const Finca& f = e.m->Fincas[2];
    EXPECT_EQ(f.NombreFinca, QStringLiteral("Norte"));
    EXPECT_EQ(f.ExplotacionFinca, QStringLiteral("X"));
    EXPECT_EQ(f.CultivoFinca, QStringLiteral("Vid"));
    EXPECT_EQ(Miembros(f), QStringList{QStringLiteral("A")});
    EXPECT_EQ(e.m->EdicionFinca.Origen, 5) << "the hub leaves the caller number alone";
    Rejilla* g = Grid(*hub);
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("Norte"));
    EXPECT_EQ(g->Texto(2, 4), QStringLiteral("A"));
    EXPECT_EQ(FincasDelFichero(e).Num(), 2);
}

TEST(FincasHub, DobleClicEditaYCancelarNoCambiaNada)
{
    Explotacion e;
    e.AgregaFinca(QStringLiteral("Norte"), {QStringLiteral("A")});
    e.AgregaFinca(QStringLiteral("Sur"), {QStringLiteral("B")});
    auto hub = e.AbreHub(3);
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("TextNombreFinca"))->text(), QStringLiteral("Sur"));
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreFinca"));
        nombre->setFocus();
        QTest::keyClicks(nombre, QStringLiteral("xx"));
        Boton(*d, "Cancelar")->click();
    });
    PulsaFila(Grid(*hub), 2, true);
    ASSERT_TRUE(visto);
    EXPECT_EQ(e.m->Fincas[2].NombreFinca, QStringLiteral("Sur"));
    EXPECT_EQ(e.m->EdicionFinca.Editando, 0);
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 0);
    EXPECT_FALSE(QFile::exists(e.FicheroFincas()));
    EXPECT_EQ(Grid(*hub)->Texto(2, 1), QStringLiteral("Sur"));
}

} // namespace

}  // namespace prueba_fincas_hub_test
