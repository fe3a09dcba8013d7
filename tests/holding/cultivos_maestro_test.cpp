#include "core/ficheros/catalogo_agronomico.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_explotacion.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace prueba_cultivos_maestro_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kConfirmaEliminar = QStringLiteral("Confirmar la eliminación de este cultivo ¿Esta seguro?");
const QString kExcesivo = QStringLiteral("Número de cultivos excesivo. Consulte al distribuidor del programa");
const QString kSinNombre = QStringLiteral("Es recomendable introducir el nombre del cultivo");

struct Maestro : Entorno {
    QString Fichero() const { return Ruta(QStringLiteral("Cultivos .Ges")); }

    // A crop with its agents, each agent with its products.
    Cultivo& AgregaCultivo(const QString& nombre, qint16 sistema = 1, qint16 modalidad = 1, qint16 intensidad = 2,
                           qint16 tipo = 1, const QList<QPair<QString, QStringList>>& plagas = {})
    {
        m->Cultivos.Crece();
        Cultivo& c = m->Cultivos.Ultima();
        c.NombreCultivo = nombre;
        c.SistemaCultivo = sistema;
        c.ModalidadCultivo = modalidad;
        c.IntensidadCultivo = intensidad;
        c.TipoCultivo = tipo;
        c.NumPlagasCultivo = qint16(plagas.size());
        for (int j = 0; j < plagas.size(); ++j) {
            PlagaCultivo& p = c.PlagasCultivo[size_t(j + 1)];
            p.NombrePlagaCultivo = plagas[j].first;
            p.NumProductosPlagaCultivo = qint16(plagas[j].second.size());
            for (int k = 0; k < plagas[j].second.size(); ++k)
                p.NombreProductoPlagaCultivo[size_t(k + 1)] = plagas[j].second[k];
        }
        return c;
    }

    QPointer<FormGesExplotacion> AbreHub(int seccion = 6)
    {
        m->Seccion = seccion;
        return ::AbreHub(*m);
    }

    std::unique_ptr<FormGesCultivos> AbreNueva(int origen = 0)
    {
        EXPECT_TRUE(FormGesCultivos::CreceTabla(*m, nullptr));
        m->EdicionCultivo.Nuevo = -1;
        if (origen)
            m->EdicionCultivo.Origen = origen;
        auto editor = Muestra<FormGesCultivos>(*m);
        // As the "+" of caller `origen` opens it.
        editor->AbiertoPorMas(origen);
        return editor;
    }
    std::unique_ptr<FormGesCultivos> AbreFila(int fila)
    {
        return EditorEnFila<FormGesCultivos>(*m, m->EdicionCultivo, fila);
    }
};

// The crop master as another run of the program reads it from the file.
Tabla<Cultivo> CultivosDelFichero(const Maestro& e)
{
    return TablaEnFichero(*e.m, LeeFicheroCultivos, &Modelo::Cultivos);
}

Rejilla* Grid(QWidget& hub) { return Hijo<Rejilla>(hub, "GridCultivos"); }

QStringList Agentes(const Cultivo& c)
{
    QStringList l;
    for (int j = 1; j <= c.NumPlagasCultivo; ++j) {
        const PlagaCultivo& p = c.PlagasCultivo[size_t(j)];
        QStringList productos;
        for (int k = 1; k <= p.NumProductosPlagaCultivo; ++k)
            productos << p.NombreProductoPlagaCultivo[size_t(k)];
        l << p.NombrePlagaCultivo + QStringLiteral(":") + productos.join(QLatin1Char(','));
    }
    return l;
}

// Every column of a crop but its agent tree, for comparing whole rows.
QStringList Valores(const Cultivo& c)
{
    return {c.NombreCultivo, c.VariedadCultivo, c.ProteccionCultivo, c.SistemaRiegoCultivo, c.MarcoCultivo,
            c.ObservacionesCultivo, QString::number(c.SistemaCultivo), QString::number(c.ModalidadCultivo),
            QString::number(c.IntensidadCultivo), QString::number(c.TipoCultivo),
            QString::number(c.SuperficieCultivo), QString::number(c.PlantasCultivo), QString::number(c.EdadCultivo),
            QString::number(c.FechaPlantacionCultivo)};
}

// A text as the files hold it: its length and one 16-bit code a character
// (ASCII here).
QByteArray Texto(const char* t)
{
    QByteArray b;
    const int n = int(qstrlen(t));
    b.append(char(n & 0xFF)).append(char(n >> 8));
    for (int i = 0; i < n; ++i)
        b.append(t[i]).append('\0');
    return b;
}

QByteArray Ceros(int n)
{
    return QByteArray(n, '\0');
}

// ------------------------------------------------------------ the list

TEST(CultivosMaestroHub, SinExplotacionSeMuestraLaLista)
{
    Maestro e;
    e.AgregaCultivo(QStringLiteral("Vid"));
    GuionTest guion;   // no message at all
    auto hub = e.AbreHub(1);
    Cierra cierra{hub};
    hub->Activa();
    ASSERT_EQ(e.m->ExplotacionActual, 0);
    Pulsa(*hub, "BotonCultivos");
    EXPECT_EQ(hub->SeccionMostrada(), 6);
    EXPECT_EQ(e.m->Seccion, 6);
    ASSERT_TRUE(Grid(*hub)->isVisible());
    EXPECT_EQ(Grid(*hub)->Texto(1, 0), QStringLiteral("Vid"));
    EXPECT_EQ(hub->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("DENOMINACIÓN DE LOS CULTIVOS PREVISTOS"));
    EXPECT_EQ(hub->LabelInformacion()->text(),
              QStringLiteral("Nombres y variedades de cultivos existentes en la explotación"));
    EXPECT_EQ(Hijo<QPushButton>(*hub, "NewCultivos")->toolTip(), QStringLiteral("Nuevo cultivo"));
    EXPECT_EQ(Hijo<QPushButton>(*hub, "EditaCultivos")->toolTip(), QStringLiteral("Editar cultivo"));
}

TEST(CultivosMaestroHub, CabecerasYTextosDeLosCodigos)
{
    struct Caso {
        qint16 sistema, modalidad, intensidad, tipo;
        const char* textos[4];
    };
    // Sistema, modalidad, intensidad, tipo → columns 2, 4, 6, 7.
    const Caso casos[] = {
        {0, 0, 0, 0, {"Ecológico", "Riego", "Intensivo", "Frutales"}},
        {1, 1, 1, 1, {"Ecológico", "Riego", "Extensivo", "Frutales"}},
        {2, 2, 2, 2, {"Convencional", "Secano", "Intensivo", "Hortícolas"}},
        {3, -1, 3, 7, {"", "", "", ""}},
    };
    Maestro e;
    for (const Caso& c : casos) {
        Cultivo& r = e.AgregaCultivo(QStringLiteral("C"), c.sistema, c.modalidad, c.intensidad, c.tipo);
        r.VariedadCultivo = QStringLiteral("V");
        r.ProteccionCultivo = QStringLiteral("Invernadero");
        r.SistemaRiegoCultivo = QStringLiteral("Goteo");
        r.MarcoCultivo = QStringLiteral("3x2");
    }
    e.m->Cultivos[1].ObservacionesCultivo = QString(70, QLatin1Char('o'));

    auto hub = e.AbreHub();
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    EXPECT_EQ(Fila(g, 0),
              (QStringList{QStringLiteral("                 Nombre "), QStringLiteral("                Variedad"),
                           QStringLiteral("Ecológico/convencional"), QStringLiteral("     Tipo protección"),
                           QStringLiteral("       Riego/secano "), QStringLiteral("    Sistema de riego"),
                           QStringLiteral("Extensivo/Intensivo"), QStringLiteral("Frutal/Herbáceo"),
                           QStringLiteral(" Marco"), QStringLiteral("                         Observaciones")}));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const QStringList fila = Fila(g, i + 1);
        EXPECT_EQ(fila[2], QString::fromUtf8(casos[i].textos[0])) << i;
        EXPECT_EQ(fila[4], QString::fromUtf8(casos[i].textos[1])) << i;
        EXPECT_EQ(fila[6], QString::fromUtf8(casos[i].textos[2])) << i;
        EXPECT_EQ(fila[7], QString::fromUtf8(casos[i].textos[3])) << i;
    }
    EXPECT_EQ(Fila(g, 2).mid(0, 2), (QStringList{QStringLiteral("C"), QStringLiteral("V")}));
    EXPECT_EQ(g->Texto(2, 3), QStringLiteral("Invernadero"));
    EXPECT_EQ(g->Texto(2, 5), QStringLiteral("Goteo"));
    EXPECT_EQ(g->Texto(2, 8), QStringLiteral("3x2"));
    EXPECT_EQ(g->columnWidth(9), 70 * 90 / 15);
}

// ------------------------------------------------------------ delete

TEST(CultivosMaestroHub, EliminarElSegundoDeTresSeLlevaSusAgentes)
{
    Maestro e;
    e.AgregaCultivo(QStringLiteral("A"), 1, 1, 2, 1, {{QStringLiteral("x"), {QStringLiteral("p"), QStringLiteral("q")}}});
    e.AgregaCultivo(QStringLiteral("B"), 2, 2, 1, 2, {{QStringLiteral("z"), {}}});
    e.AgregaCultivo(QStringLiteral("C"), 2, 1, 1, 1, {{QStringLiteral("y"), {QStringLiteral("r")}}})
        .ObservacionesCultivo = QStringLiteral("o");
    ASSERT_TRUE(GrabaFicheroCultivos(*e.m));
    const QByteArray antes = Hex("03 00  00 00  00 00"
                                 "01 00 02 00 02 00"   // system
                                 "01 00 02 00 01 00"   // modality
                                 "02 00 01 00 01 00"   // intensity
                                 "01 00 02 00 01 00")  // type
                             + Ceros(3 * 4 * 3 + 3 * 8)
                             + Hex("01 00 01 00 01 00"   // agents of each crop
                                   "02 00  00 00  01 00") // products of each agent
                             + Texto("A") + Texto("B") + Texto("C") + Ceros(4 * 3 * 2)
                             + Texto("x") + Texto("z") + Texto("y")
                             + Texto("p") + Texto("q") + Texto("r")
                             + Ceros(4) + Texto("o");
    ASSERT_EQ(HexDe(LeeBytes(e.Fichero())), HexDe(antes));

    auto hub = e.AbreHub();
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    PulsaFila(g, 2);
    ASSERT_EQ(e.m->EdicionCultivo.Seleccion, 2);
    PulsaConfirmando(*hub, "EliminarCultivos", kConfirmaEliminar);
    ASSERT_EQ(e.m->NumCultivos(), 2);
    EXPECT_EQ(Agentes(e.m->Cultivos[1]), QStringList{QStringLiteral("x:p,q")});
    EXPECT_EQ(e.m->Cultivos[2].NombreCultivo, QStringLiteral("C"));
    EXPECT_EQ(Agentes(e.m->Cultivos[2]), QStringList{QStringLiteral("y:r")});
    EXPECT_EQ(e.m->EdicionCultivo.Seleccion, 0);
    EXPECT_EQ(g->Texto(2, 0), QStringLiteral("C"));
    EXPECT_TRUE(g->Texto(3, 0).isEmpty());

    const QByteArray despues = Hex("02 00  00 00  00 00"
                                   "01 00 02 00"
                                   "01 00 01 00"
                                   "02 00 01 00"
                                   "01 00 01 00")
                               + Ceros(2 * 4 * 3 + 2 * 8)
                               + Hex("01 00 01 00"
                                     "02 00  01 00")
                               + Texto("A") + Texto("C") + Ceros(4 * 2 * 2)
                               + Texto("x") + Texto("y")
                               + Texto("p") + Texto("q") + Texto("r")
                               + Ceros(2) + Texto("o");
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero())), HexDe(despues));
}

// The crop and agent the product catalogue shows last, as the file holds
// them (its second and third items, 16 bits each).
QList<int> ActualEnFichero(const Maestro& e)
{
    const QByteArray b = LeeBytes(e.Fichero());
    if (b.size() < 6)
        return {};
    return {quint8(b[2]) | quint8(b[3]) << 8, quint8(b[4]) | quint8(b[5]) << 8};
}

struct CasoActual {
    qint16 cultivo;  // the catalogue's crop before deleting crop 2 of 3
    qint16 despues;  // and after
    qint16 plaga;    // its agent after (3 before)
};

class ActualTrasEliminar : public ::testing::TestWithParam<CasoActual> {};

// Deleting a crop keeps the catalogue on the crop it showed; the crop deleted
// itself leaves none chosen, with no agent of another crop.
TEST_P(ActualTrasEliminar, SigueEnSuCultivo)
{
    const CasoActual c = GetParam();
    Maestro e;
    for (const char* n : {"A", "B", "C"})
        e.AgregaCultivo(QString::fromLatin1(n));
    e.m->CultivoActualProductos = c.cultivo;
    e.m->PlagaActualProductos = 3;
    auto hub = e.AbreHub();
    Cierra cierra{hub};
    PulsaFila(Grid(*hub), 2);
    PulsaConfirmando(*hub, "EliminarCultivos", kConfirmaEliminar);
    ASSERT_EQ(e.m->NumCultivos(), 2);
    EXPECT_EQ(e.m->CultivoActualProductos, c.despues);
    EXPECT_EQ(e.m->PlagaActualProductos, c.plaga);
    EXPECT_EQ(ActualEnFichero(e), (QList<int>{c.despues, c.plaga}));
}

INSTANTIATE_TEST_SUITE_P(CultivosMaestroHub, ActualTrasEliminar,
                         ::testing::Values(CasoActual{3, 2, 3}, CasoActual{2, 0, 0}, CasoActual{1, 1, 3},
                                           CasoActual{0, 0, 3}));

// A crop master that cannot be written keeps the deleted crop, and the
// catalogue keeps the crop it showed.
TEST(CultivosMaestroHub, EliminarSinGrabarDejaElCultivoActual)
{
    Maestro e;
    for (const char* n : {"A", "B", "C"})
        e.AgregaCultivo(QString::fromLatin1(n));
    e.m->CultivoActualProductos = 3;
    e.m->PlagaActualProductos = 1;
    const QString resultado = EnDiscoLleno(0, [&] {
        auto hub = e.AbreHub();
        Dialogo::Guion guion([](const QString&) {});
        guion.Espera(Tipo::Confirmacion, kConfirmaEliminar);
        PulsaFila(Grid(*hub), 2);
        Boton(*hub, "EliminarCultivos")->click();
        return QStringList{QString::number(e.m->NumCultivos()), QString::number(e.m->CultivoActualProductos),
                           QString::number(e.m->PlagaActualProductos), QString::number(!e.errores.isEmpty())}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.toStdString(), "3|3|1|1");
}

TEST(CultivosMaestroHub, CancelarLaEliminacionNoTocaNada)
{
    Maestro e;
    e.AgregaCultivo(QStringLiteral("A"));
    auto hub = e.AbreHub();
    Cierra cierra{hub};
    Rejilla* g = Grid(*hub);
    PulsaFila(g, 1);
    PulsaConfirmando(*hub, "EliminarCultivos", kConfirmaEliminar, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(e.m->NumCultivos(), 1);
    EXPECT_EQ(e.m->EdicionCultivo.Seleccion, 0);
    EXPECT_FALSE(Hijo<QPushButton>(*hub, "EliminarCultivos")->isEnabled());
    EXPECT_FALSE(QFile::exists(e.Fichero()));
}

// ------------------------------------------------------------ the 51st crop

// Closes, and counts, every modal window that opens while it lives.
struct Modales {
    QTimer t;
    int vistos = 0;
    Modales()
    {
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                ++vistos;
                d->reject();
            }
        });
        t.start(10);
    }
};

struct CasoCapacidad {
    int cultivos;
    bool cabe;
};

class CapacidadCultivos : public ::testing::TestWithParam<CasoCapacidad> {};

TEST_P(CapacidadCultivos, ElAgenteSoloCabeEnLosCincuentaPrimeros)
{
    const CasoCapacidad& c = GetParam();
    Maestro e;
    for (int i = 1; i <= c.cultivos; ++i)
        e.AgregaCultivo(QStringLiteral("C%1").arg(i));
    auto hub = e.AbreHub();
    Cierra cierra{hub};
    Modales modales;
    {
        GuionTest guion;
        if (!c.cabe)
            guion.Espera(Tipo::Aviso, kExcesivo);
        Pulsa(*hub, "NewCultivos");
    }
    EXPECT_EQ(modales.vistos, c.cabe ? 1 : 0);
    EXPECT_EQ(e.m->NumCultivos(), c.cultivos) << "a new crop left as it opened is dropped";
    EXPECT_EQ(e.m->EdicionCultivo.Nuevo, 0);
    EXPECT_FALSE(QFile::exists(e.Fichero()));

    // The openers of other windows grow the master through the same rule.
    {
        GuionTest guion;
        if (!c.cabe)
            guion.Espera(Tipo::Aviso, kExcesivo);
        EXPECT_EQ(FormGesCultivos::CreceTabla(*e.m, nullptr), c.cabe);
    }
    EXPECT_EQ(e.m->NumCultivos(), c.cultivos + (c.cabe ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(CultivosMaestroHub, CapacidadCultivos,
                         ::testing::Values(CasoCapacidad{49, true}, CasoCapacidad{50, false},
                                           // An older file may list more.
                                           CasoCapacidad{53, false}));

// ------------------------------------------------------------ the editor

TEST(CultivosMaestroHub, NuevoConSoloElNombreTomaLosValoresDeUnNuevo)
{
    Maestro e;
    auto hub = e.AbreHub();
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesCultivos"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Cultivos existentes"));
        EXPECT_EQ(Hijo<QLabel>(*d, "Label16")->text(), QStringLiteral("Nº 1"));
        auto* proteccion = Hijo<QComboBox>(*d, "ComboProteccion");
        EXPECT_EQ(proteccion->currentText(), QStringLiteral("Aire libre"));
        EXPECT_EQ(proteccion->count(), 7);
        for (const char* marcada : {"OptionAire", "OptionRegadio", "OptionFrutal", "OptionIntensivo"})
            EXPECT_TRUE(Hijo<QRadioButton>(*d, marcada)->isChecked()) << marcada;
        Teclea(Hijo<QLineEdit>(*d, "TextNombre"), QStringLiteral("Tomate"));
        Pulsa(*d, "Aceptar");
    });
    Pulsa(*hub, "NewCultivos");
    ASSERT_TRUE(visto);

    ASSERT_EQ(e.m->NumCultivos(), 1);
    EXPECT_EQ(e.m->EdicionCultivo.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionCultivo.Modificado, 0);
    const QByteArray esperado = Hex("01 00  00 00  00 00"
                                    "01 00  01 00  02 00  01 00")
                                + Ceros(3 * 4 + 8) + Hex("00 00") + Texto("Tomate") + Ceros(2) + Texto("Aire libre")
                                + Ceros(2 + 2 + 2);
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero())), HexDe(esperado));
    EXPECT_EQ(Fila(Grid(*hub), 1).mid(0, 8),
              (QStringList{QStringLiteral("Tomate"), QString(), QStringLiteral("Ecológico"),
                           QStringLiteral("Aire libre"), QStringLiteral("Riego"), QString(),
                           QStringLiteral("Intensivo"), QStringLiteral("Frutales")}));
}

TEST(CultivosMaestroHub, NuevoSinCambiosDesapareceYNoSeGraba)
{
    Maestro e;
    e.AgregaCultivo(QStringLiteral("Vid"));
    auto hub = e.AbreHub();
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(Hijo<QLabel>(*d, "Label16")->text(), QStringLiteral("Nº 2"));
        Pulsa(*d, "Aceptar");
    });
    Pulsa(*hub, "NewCultivos");
    ASSERT_TRUE(visto);
    EXPECT_EQ(e.m->NumCultivos(), 1);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
    EXPECT_TRUE(Grid(*hub)->Texto(2, 0).isEmpty());

    // The next new crop opens clean, as the dropped one left nothing behind.
    auto ed = e.AbreNueva();
    EXPECT_EQ(Valores(e.m->Cultivos[2]),
              (QStringList{QString(), QString(), QStringLiteral("Aire libre"), QString(), QString(), QString(),
                           QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    Pulsa(*ed, "Cancelar");
    EXPECT_EQ(e.m->NumCultivos(), 1);
}

TEST(FormGesCultivos, UnClicEnElNombreVacioAconsejaYGuarda)
{
    Maestro e;
    auto ed = e.AbreNueva();
    QTest::mouseClick(Hijo<QLineEdit>(*ed, "TextNombre"), Qt::LeftButton);
    PulsaConAviso(*ed, "Aceptar", kSinNombre);
    ASSERT_EQ(e.m->NumCultivos(), 1);
    EXPECT_TRUE(e.m->Cultivos[1].NombreCultivo.isEmpty());
    ASSERT_EQ(CultivosDelFichero(e).Num(), 1);
}

TEST(FormGesCultivos, SoloHerbaceoGrabaElTipoYConservaLaProteccion)
{
    Maestro e;
    Cultivo& c = e.AgregaCultivo(QStringLiteral("Pimiento"), 2, 1, 1, 1,
                                 {{QStringLiteral("Pulgón"), {QStringLiteral("Jabón")}}});
    c.ProteccionCultivo = QStringLiteral("Invernadero");
    e.AgregaCultivo(QStringLiteral("Sin protección")).ProteccionCultivo.clear();

    auto ed = e.AbreFila(1);
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboProteccion")->currentText(), QStringLiteral("Invernadero"));
    EXPECT_TRUE(Hijo<QRadioButton>(*ed, "OptionInvernadero")->isChecked());
    EXPECT_TRUE(Hijo<QRadioButton>(*ed, "OptionExtensivo")->isChecked());
    EXPECT_TRUE(Hijo<QRadioButton>(*ed, "OptionFrutal")->isChecked());
    EXPECT_EQ(e.m->EdicionCultivo.Modificado, 0) << "showing the crop is no change";
    Pulsa(*ed, "OptionHerbaceo");
    EXPECT_EQ(e.m->EdicionCultivo.Modificado, -1);
    Pulsa(*ed, "Aceptar");

    const Tabla<Cultivo> leidos = CultivosDelFichero(e);
    ASSERT_EQ(leidos.Num(), 2);
    EXPECT_EQ(leidos[1].TipoCultivo, 2);
    EXPECT_EQ(leidos[1].SistemaCultivo, 2);
    EXPECT_EQ(leidos[1].ProteccionCultivo, QStringLiteral("Invernadero"));
    EXPECT_EQ(Agentes(leidos[1]), QStringList{QString::fromUtf8("Pulgón:Jabón")});
    EXPECT_TRUE(leidos[2].ProteccionCultivo.isEmpty());

    // A crop stored without protection opens as it is and is not given one.
    auto otra = e.AbreFila(2);
    EXPECT_TRUE(Hijo<QComboBox>(*otra, "ComboProteccion")->currentText().isEmpty());
    Teclea(Hijo<QLineEdit>(*otra, "TextVariedad"), QStringLiteral("v"));
    Pulsa(*otra, "Aceptar");
    EXPECT_TRUE(e.m->Cultivos[2].ProteccionCultivo.isEmpty());
}

TEST(FormGesCultivos, EscribirEnLaProteccionDejaLaUltimaElegida)
{
    Maestro e;
    e.AgregaCultivo(QStringLiteral("Vid")).ProteccionCultivo = QStringLiteral("Aire libre");
    auto ed = e.AbreFila(1);
    auto* proteccion = Hijo<QComboBox>(*ed, "ComboProteccion");
    Teclea(proteccion->lineEdit(), QStringLiteral("xyz"));
    EXPECT_EQ(proteccion->currentText(), QStringLiteral("Aire libre"));
    EXPECT_EQ(e.m->Cultivos[1].ProteccionCultivo, QStringLiteral("Aire libre"));

    Elige(proteccion, QString::fromUtf8("Microtúnel"));
    EXPECT_EQ(e.m->Cultivos[1].ProteccionCultivo, QString::fromUtf8("Microtúnel"));
    EXPECT_EQ(e.m->EdicionCultivo.Modificado, -1);
    Teclea(proteccion->lineEdit(), QStringLiteral("q"));
    EXPECT_EQ(proteccion->currentText(), QString::fromUtf8("Microtúnel"));
    Pulsa(*ed, "Aceptar");
    EXPECT_EQ(CultivosDelFichero(e)[1].ProteccionCultivo, QString::fromUtf8("Microtúnel"));
}

struct Cierre {
    const char* caso;
    std::function<void(FormGesCultivos&)> cierra;
};

class CancelarCultivo : public ::testing::TestWithParam<Cierre> {};

TEST_P(CancelarCultivo, DevuelveElCultivoComoEraYNoGraba)
{
    Maestro e;
    e.AgregaCultivo(QStringLiteral("Vid"));
    Cultivo& c = e.AgregaCultivo(QStringLiteral("Olivo"), 1, 2, 1, 1, {{QStringLiteral("Mosca"), {QStringLiteral("P")}}});
    c.VariedadCultivo = QStringLiteral("Picual");
    c.ProteccionCultivo = QStringLiteral("Malla sombra");
    c.SistemaRiegoCultivo = QStringLiteral("Goteo");
    c.MarcoCultivo = QStringLiteral("7x7");
    c.ObservacionesCultivo = QStringLiteral("Notas");
    c.SuperficieCultivo = 2.5f;
    c.FechaPlantacionCultivo = 40000;
    const QStringList antes = Valores(c);

    auto ed = e.AbreFila(2);
    EXPECT_EQ(Hijo<QLabel>(*ed, "Label16")->text(), QStringLiteral("Nº 2"));
    Teclea(Hijo<QLineEdit>(*ed, "TextNombre"), QStringLiteral("x"));
    Teclea(Hijo<QLineEdit>(*ed, "TextVariedad"), QStringLiteral("x"));
    Teclea(Hijo<QLineEdit>(*ed, "TextRegadio"), QStringLiteral("x"));
    Teclea(Hijo<QLineEdit>(*ed, "TextMarco"), QStringLiteral("x"));
    Teclea(Hijo<QPlainTextEdit>(*ed, "TextObservaciones"), QStringLiteral("x"));
    for (const char* opcion : {"OptionInvernadero", "OptionRegadio", "OptionHerbaceo", "OptionIntensivo"})
        Pulsa(*ed, opcion);
    Elige(Hijo<QComboBox>(*ed, "ComboProteccion"), QStringLiteral("Mulching"));
    ASSERT_NE(Valores(e.m->Cultivos[2]), antes);

    GetParam().cierra(*ed);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(Valores(e.m->Cultivos[2]), antes) << GetParam().caso;
    EXPECT_EQ(Agentes(e.m->Cultivos[2]), QStringList{QStringLiteral("Mosca:P")});
    EXPECT_EQ(e.m->NumCultivos(), 2);
    EXPECT_EQ(e.m->EdicionCultivo.Editando, 0);
    EXPECT_EQ(e.m->EdicionCultivo.Modificado, 0);
    EXPECT_EQ(e.m->EdicionCultivo.Seleccion, 0);
    EXPECT_FALSE(QFile::exists(e.Fichero()));

    // A new crop closed the same way is dropped, and a later untouched new
    // crop is dropped too rather than some crop that is not new.
    auto nueva = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*nueva, "TextNombre"), QStringLiteral("N"));
    GetParam().cierra(*nueva);
    EXPECT_EQ(e.m->NumCultivos(), 2);
    EXPECT_EQ(e.m->EdicionCultivo.Nuevo, 0);
    auto edicion = e.AbreFila(1);
    Pulsa(*edicion, "Aceptar");
    EXPECT_EQ(e.m->NumCultivos(), 2);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
}

INSTANTIATE_TEST_SUITE_P(
    FormGesCultivos, CancelarCultivo,
    ::testing::Values(Cierre{"Cancelar", [](FormGesCultivos& ed) { Pulsa(ed, "Cancelar"); }},
                      Cierre{"la caja de cierre", [](FormGesCultivos& ed) { SaleSinGuardar(ed, true); }},
                      Cierre{"Escape", [](FormGesCultivos& ed) { SaleSinGuardar(ed); }}));

// ------------------------------------------------------------ caller numbers

// Stand-ins for the four windows whose "+" crop button opens the editor.
struct Suplentes {
    struct Ventana {
        const char* nombre;
        const char* lista;
    };
    static constexpr Ventana kVentanas[] = {{"FormGesFenologia", "ComboFenologia"},
                                            {"FormGesPlagasCultivo", "ComboCultivo"},
                                            {"FormGesFitosanitarios", "ComboCultivo"},
                                            {"FormCultivosCampaña", "ComboCultivos"}};
    std::vector<std::unique_ptr<VentanaSuplente<ComboElegir>>> ventanas;
    std::vector<ComboElegir*> listas;
    Suplentes()
    {
        for (const Ventana& v : kVentanas) {
            ventanas.push_back(std::make_unique<VentanaSuplente<ComboElegir>>(
                v.nombre, QStringList{QString::fromUtf8(v.lista)}, QStringLiteral("viejo")));
            listas.push_back(ventanas.back()->Lista());
            listas.back()->EstableceTexto(QStringLiteral("viejo"));
        }
    }
};

struct Llamador {
    int origen;
    int lista;            // the stand-in refilled (0-based), -1 none
    const char* texto;    // what it shows afterwards
};

class RellenoCultivos : public ::testing::TestWithParam<Llamador> {};

TEST_P(RellenoCultivos, SoloLaListaQueNombraElNumero)
{
    const Llamador& l = GetParam();
    Maestro e;
    e.AgregaCultivo(QStringLiteral("Vid"));
    Suplentes s;
    auto ed = e.AbreNueva(l.origen);
    Teclea(Hijo<QLineEdit>(*ed, "TextNombre"), QStringLiteral("Olivo"));
    Pulsa(*ed, "Aceptar");
    ASSERT_EQ(e.m->NumCultivos(), 2);

    for (int k = 0; k < int(s.listas.size()); ++k) {
        if (k == l.lista) {
            EXPECT_EQ(Entradas(s.listas[size_t(k)]), (QStringList{QStringLiteral("Vid"), QStringLiteral("Olivo")}));
            EXPECT_EQ(s.listas[size_t(k)]->currentText(), QString::fromUtf8(l.texto)) << l.origen;
        } else {
            EXPECT_EQ(Entradas(s.listas[size_t(k)]), QStringList{QStringLiteral("viejo")}) << l.origen << " " << k;
        }
    }
    EXPECT_EQ(e.m->EdicionCultivo.Origen, l.origen) << "the accept keeps the caller number";

    // The hub sets no number: its Cancel refills the same list again.
    if (l.lista >= 0) {
        s.listas[size_t(l.lista)]->clear();
        auto otra = e.AbreFila(1);
        Pulsa(*otra, "Cancelar");
        EXPECT_EQ(Entradas(s.listas[size_t(l.lista)]), (QStringList{QStringLiteral("Vid"), QStringLiteral("Olivo")}));
    }
}

INSTANTIATE_TEST_SUITE_P(FormGesCultivos, RellenoCultivos,
                         ::testing::Values(Llamador{1, 0, "Olivo"}, Llamador{3, 1, "Olivo"}, Llamador{9, 2, "Olivo"},
                                           Llamador{11, 3, "Olivo"}, Llamador{0, -1, ""},
                                           Llamador{2, -1, ""}, Llamador{12, -1, ""}));

TEST(FormGesCultivos, UnLlamadorCerradoSeDejaEnPaz)
{
    Maestro e;
    {
        Suplentes s;
        e.m->EdicionCultivo.Origen = 11;
    }
    auto ed = e.AbreNueva();
    Teclea(Hijo<QLineEdit>(*ed, "TextNombre"), QStringLiteral("Olivo"));
    Pulsa(*ed, "Aceptar");
    EXPECT_EQ(e.m->NumCultivos(), 1);
    EXPECT_EQ(e.m->EdicionCultivo.Origen, 11);
    EXPECT_EQ(CultivosDelFichero(e).Num(), 1);
}

} // namespace

}  // namespace prueba_cultivos_maestro_test
