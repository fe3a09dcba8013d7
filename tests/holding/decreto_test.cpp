#include "core/ficheros/asesores_amortizaciones.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_decreto.h"
#include "holding/form_ges_explotacion.h"
#include "masters/form_ges_destinatarios1.h"
#include "support/ayuda.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace prueba_decreto_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kConfirmaEliminar = QStringLiteral("Confirmar la eliminación de este apunte  ¿Esta seguro?");
const QString kSinExplotacion =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");

// A holding "X" with its folder, three recipients in three groups.
struct Explotacion : ConExplotacion {
    Explotacion()
    {
        AñadeGrupos(*m, {"Asesores", "Aplicadores", "Asociaciones"});
        AgregaDestinatario(QStringLiteral("Ana"), QStringLiteral("R-1"), QString(), QStringLiteral("Asesores"));
        AgregaDestinatario(QStringLiteral("Luis"), QStringLiteral("C-9"), QStringLiteral("Básico"),
                           QStringLiteral("Aplicadores"));
        AgregaDestinatario(QStringLiteral("Coop"), QString(), QString(), QStringLiteral("Asociaciones"));
    }
    void AgregaDestinatario(const QString& nombre, const QString& numero, const QString& carnet, const QString& grupo)
    {
        m->Destinatarios.Crece();
        Destinatario& d = m->Destinatarios.Ultima();
        d.NombreDestinatario = nombre;
        d.IdentificacionDestinatario = numero;
        d.TipoCarnetDestinatario = carnet;
        d.GrupoDestinatario = grupo;
    }
    Asesor& AgregaAsesor(const QString& nombre)
    {
        m->Asesores.Crece();
        Asesor& a = m->Asesores.Ultima();
        a.NombreAsesor = nombre;
        return a;
    }
    QString Fichero() const { return m->RutaExplotacion + QStringLiteral("Asesores ") + m->SufijoExplotacion; }

    // The editor as the hub opens it: on a new last row, or on row `fila`.
    std::unique_ptr<FormGesDecreto> AbreNueva()
    {
        return EditorNuevo<FormGesDecreto>(*m, m->Asesores, m->EdicionAsesor);
    }
    std::unique_ptr<FormGesDecreto> AbreFila(int fila)
    {
        return EditorEnFila<FormGesDecreto>(*m, m->EdicionAsesor, fila);
    }
};

// The fifteen values of a record, for comparing whole rows.
QStringList Valores(const Asesor& a)
{
    return {QString::number(a.TipoAsesor),
            QString::number(a.TipoTratadorAsesor),
            QString::number(a.EcologicaAsesor),
            QString::number(a.IntegradaAsesor),
            QString::number(a.CertificacionAsesor),
            QString::number(a.AtriaAsesor),
            a.NombreAsesor,
            a.NombreTratadorAsesor,
            a.RopoAsesor,
            a.CarnetTratadorAsesor,
            a.TipoCarnetTratadorAsesor,
            a.NombreAsociacionAsesor,
            a.GrupoAsesor,
            a.GrupoTratadorAsesor,
            a.GrupoAsociacionAsesor};
}

// The register as another run of the program reads it from the file.
Tabla<Asesor> DelFichero(const Explotacion& e)
{
    return TablaEnFichero(*e.m, LeeFicheroAsesores, &Modelo::Asesores);
}

void FlagsACero(const EstadoEdicion& ed)
{
    EXPECT_EQ(ed.Nuevo, 0);
    EXPECT_EQ(ed.Editando, 0);
    EXPECT_EQ(ed.Modificado, 0);
    EXPECT_EQ(ed.Seleccion, 0);
    EXPECT_EQ(ed.Origen, 0);
}

// ------------------------------------------------------------ the list

struct CasoLista {
    qint16 tipo, tipoTratador, ecologica, integrada, certificacion, atria;
    const char* asesor;      // column 1
    const char* aplicador;   // column 4
    const char* gestion;     // column 8
};

// The two kinds are coded the opposite way round; the schemes show the last
// one set.
const CasoLista kCasosLista[] = {
    {0, 0, -1, 0, 0, -1, "Contratado", "Autónomo", "Agrupación en Atria"},
    {1, 1, 0, -1, 0, 0, "Autónomo", "Contratado", "Producción integrada"},
    {-1, 2, 0, 0, 0, 0, "", "", ""},
    {0, 1, -1, 0, 0, 0, "Contratado", "Contratado", "Agricultura ecológica"},
    {1, 0, 0, -1, -1, 0, "Autónomo", "Autónomo", "Certificación privada"},
};

TEST(DecretoHub, ListaLosDosTiposConSusCodigos)
{
    Explotacion e;
    int k = 0;
    for (const CasoLista& c : kCasosLista) {
        Asesor& a = e.AgregaAsesor(QStringLiteral("Asesor %1").arg(++k));
        a.TipoAsesor = c.tipo;
        a.TipoTratadorAsesor = c.tipoTratador;
        a.EcologicaAsesor = c.ecologica;
        a.IntegradaAsesor = c.integrada;
        a.CertificacionAsesor = c.certificacion;
        a.AtriaAsesor = c.atria;
    }
    Asesor& primero = e.m->Asesores[1];
    primero.RopoAsesor = QStringLiteral("R-1");
    primero.NombreTratadorAsesor = QStringLiteral("Luis");
    primero.CarnetTratadorAsesor = QStringLiteral("C-9");
    primero.TipoCarnetTratadorAsesor = QStringLiteral("Básico");
    primero.NombreAsociacionAsesor = QStringLiteral("Coop");

    auto hub = e.AbreHub(4);
    Cierra cierra{hub};
    ASSERT_EQ(hub->SeccionMostrada(), 4);
    auto* g = Hijo<Rejilla>(*hub, "GridDecreto");
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->isVisible());
    ASSERT_EQ(g->Columnas(), 9);
    EXPECT_EQ(Fila(g, 0), (QStringList{QStringLiteral("               Nombre asesor "),
                                       QStringLiteral("Asesor contratado/autónomo"), QStringLiteral("    Nº ROPO"),
                                       QStringLiteral("              Nombre aplicador "),
                                       QStringLiteral("Aplicador contratado/autónomo"), QStringLiteral("   Nº Carnet "),
                                       QStringLiteral("        Tipo de Carnet "),
                                       QStringLiteral("  Nombre asociación a que pertenece"),
                                       QStringLiteral("    Gestión de plagas")}));
    EXPECT_EQ(Fila(g, 1), (QStringList{QStringLiteral("Asesor 1"), QStringLiteral("Contratado"), QStringLiteral("R-1"),
                                       QStringLiteral("Luis"), QStringLiteral("Autónomo"), QStringLiteral("C-9"),
                                       QStringLiteral("Básico"), QStringLiteral("Coop"),
                                       QStringLiteral("Agrupación en Atria")}));
    k = 0;
    for (const CasoLista& c : kCasosLista) {
        ++k;
        EXPECT_EQ(g->Texto(k, 1), QString::fromUtf8(c.asesor)) << k;
        EXPECT_EQ(g->Texto(k, 4), QString::fromUtf8(c.aplicador)) << k;
        EXPECT_EQ(g->Texto(k, 8), QString::fromUtf8(c.gestion)) << k;
    }
    EXPECT_EQ(Hijo<QLabel>(*hub, "Label1")->text(),
              QStringLiteral("ASESORES Y PERSONAL DE TRATAMIENTOS RECONOCIDOS POR EXPLOTACIÓN"));
    EXPECT_EQ(hub->LabelInformacion()->text(),
              QStringLiteral("Indicar el personal y técnicos responsables de los tratamientos fitosanitarioa en la "
                             "explotación"));
    EXPECT_TRUE(Hijo<QPushButton>(*hub, "NewDecreto")->isEnabled());
    EXPECT_FALSE(Hijo<QPushButton>(*hub, "EditaDecreto")->isEnabled());
    EXPECT_EQ(hub->findChild<QPushButton*>(QStringLiteral("CopiaDecreto")), nullptr);
    // What the list shows is what is stored: nothing was rewritten.
    EXPECT_EQ(e.m->Asesores[3].TipoAsesor, -1);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
}

// Without a holding the two sections of the holding's staff do not open.
class DecretoPersonalSinExplotacion : public ::testing::TestWithParam<const char*> {};

TEST_P(DecretoPersonalSinExplotacion, ElBotonLoDiceYNoCambiaDeSeccion)
{
    Entorno e;
    e.m->Seccion = 1;
    auto hub = AbreHub(*e.m);
    Cierra cierra{hub};
    hub->Activa();
    ASSERT_EQ(e.m->ExplotacionActual, 0);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kSinExplotacion);
        Pulsa(*hub, GetParam());
    }
    EXPECT_EQ(hub->SeccionMostrada(), 1);
    EXPECT_EQ(e.m->Seccion, 1);
}

INSTANTIATE_TEST_SUITE_P(DecretoHub, DecretoPersonalSinExplotacion, ::testing::Values("BotonDecreto", "BotonPersonal"));

TEST(DecretoHub, EliminarElPrimeroDeTresSubeLosOtrosConSusGrupos)
{
    Explotacion e;
    for (int k = 1; k <= 3; ++k) {
        Asesor& a = e.AgregaAsesor(QStringLiteral("A%1").arg(k));
        a.TipoAsesor = qint16(k % 2);
        a.GrupoAsesor = QStringLiteral("GA%1").arg(k);
        a.GrupoTratadorAsesor = QStringLiteral("GT%1").arg(k);
        a.GrupoAsociacionAsesor = QStringLiteral("GS%1").arg(k);
        a.AtriaAsesor = k == 3 ? -1 : 0;
    }
    const QStringList segundo = Valores(e.m->Asesores[2]);
    const QStringList tercero = Valores(e.m->Asesores[3]);

    auto hub = e.AbreHub(4);
    Cierra cierra{hub};
    auto* g = Hijo<Rejilla>(*hub, "GridDecreto");
    PulsaFila(g, 1);
    ASSERT_EQ(e.m->EdicionAsesor.Seleccion, 1);
    PulsaConfirmando(*hub, "EliminarDecreto", kConfirmaEliminar, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(e.m->Asesores.Num(), 3);
    EXPECT_EQ(e.m->EdicionAsesor.Seleccion, 0);
    EXPECT_FALSE(QFile::exists(e.Fichero()));

    PulsaFila(g, 1);
    PulsaConfirmando(*hub, "EliminarDecreto", kConfirmaEliminar);
    ASSERT_EQ(e.m->Asesores.Num(), 2);
    EXPECT_EQ(Valores(e.m->Asesores[1]), segundo);
    EXPECT_EQ(Valores(e.m->Asesores[2]), tercero);
    EXPECT_EQ(e.m->EdicionAsesor.Seleccion, 0);
    EXPECT_FALSE(Hijo<QPushButton>(*hub, "EliminarDecreto")->isEnabled());
    EXPECT_EQ(g->Texto(1, 0), QStringLiteral("A2"));
    EXPECT_EQ(g->Texto(2, 8), QStringLiteral("Agrupación en Atria"));
    EXPECT_TRUE(g->Texto(3, 0).isEmpty());

    const Tabla<Asesor> leidos = DelFichero(e);
    ASSERT_EQ(leidos.Num(), 2);
    EXPECT_EQ(Valores(leidos[1]), segundo);
    EXPECT_EQ(Valores(leidos[2]), tercero);
}

// ------------------------------------------------------------ the register editor

TEST(FormGesDecreto, NuevoDesdeElHubGrabaAsesoresConLasMarcasPorFila)
{
    Explotacion e;
    Asesor& pepe = e.AgregaAsesor(QStringLiteral("Pepe"));
    pepe.TipoAsesor = 1;
    pepe.TipoTratadorAsesor = 1;
    pepe.IntegradaAsesor = -1;

    auto hub = e.AbreHub(4);
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesDecreto"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Registro sobre decreto 1311/2012"));
        EXPECT_EQ(Hijo<QLabel>(*d, "Label16")->text(), QStringLiteral("Nº 2"));
        auto* asesor = Hijo<QComboBox>(*d, "ComboAsesor");
        auto* tratador = Hijo<QComboBox>(*d, "ComboTratador");
        auto* asociacion = Hijo<QComboBox>(*d, "ComboAsociacion");
        EXPECT_EQ(asesor->currentText(), QStringLiteral("Selecciona asesor"));
        EXPECT_EQ(tratador->currentText(), QStringLiteral("Selecciona aplicador"));
        EXPECT_EQ(asociacion->currentText(), QStringLiteral("Selecciona asociación"));
        EXPECT_EQ(Entradas(asesor), (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Coop")}));
        // With recipients, no name matches the prompt.
        EXPECT_EQ(Hijo<QComboBox>(*d, "ComboGrupoAsesor")->currentText(), QStringLiteral("GRUPOS DE DESTINATARIO"));
        // A new row's kinds are both 0: hired adviser, self-employed applicator.
        EXPECT_TRUE(Hijo<QRadioButton>(*d, "OptionAsesorPropio")->isChecked());
        EXPECT_TRUE(Hijo<QRadioButton>(*d, "OptionAplicadorExterno")->isChecked());

        Elige(*d, "ComboAsesor", QStringLiteral("Ana"));
        EXPECT_EQ(Hijo<QLabel>(*d, "Label5")->text(), QStringLiteral("R-1"));
        EXPECT_EQ(Hijo<QComboBox>(*d, "ComboGrupoAsesor")->currentText(), QStringLiteral("Asesores"));
        Pulsa(*d, "CheckEcológica");
        Pulsa(*d, "CheckAtria");
        Pulsa(*d, "OptionAplicadorPropio");
        Pulsa(*d, "AceptarRd");
    });
    Pulsa(*hub, "NewDecreto");
    ASSERT_TRUE(visto);

    ASSERT_EQ(e.m->Asesores.Num(), 2);
    EXPECT_EQ(Valores(e.m->Asesores[2]),
              (QStringList{"0", "1", "-1", "0", "0", "-1", "Ana", "", "R-1", "", "", "", "", "", ""}));
    FlagsACero(e.m->EdicionAsesor);
    // The two kinds, then the four schemes row by row, then the strings
    // column by column; the prompts were never stored.
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero())),
              HexDe(Hex("02 00"
                        "01 00 00 00"
                        "01 00 01 00"
                        "00 00 FF FF 00 00 00 00"
                        "FF FF 00 00 00 00 FF FF"
                        "04 00 50 00 65 00 70 00 65 00   03 00 41 00 6E 00 61 00"
                        "00 00 00 00"
                        "00 00 03 00 52 00 2D 00 31 00"
                        "00 00 00 00"
                        "00 00 00 00"
                        "00 00 00 00"
                        "00 00 00 00"
                        "00 00 00 00"
                        "00 00 00 00")));
    EXPECT_EQ(Hijo<Rejilla>(*hub, "GridDecreto")->Texto(2, 0), QStringLiteral("Ana"));
    EXPECT_EQ(Hijo<Rejilla>(*hub, "GridDecreto")->Texto(2, 8), QStringLiteral("Agrupación en Atria"));
}

struct CasoMarcador {
    const char* lista;
    const char* texto;
    QString Asesor::*columna;
};

class DecretoMarcadorNoSeGraba : public ::testing::TestWithParam<CasoMarcador> {};

// Every prompt a person list can show is blanked, also "Selecciona
// tratador", the one the recipient editor leaves in the applicator list.
TEST_P(DecretoMarcadorNoSeGraba, AlAceptarQuedaVacio)
{
    const CasoMarcador& c = GetParam();
    Explotacion e;
    Asesor& a = e.AgregaAsesor(QStringLiteral("Ana"));
    a.NombreTratadorAsesor = QStringLiteral("Luis");
    a.NombreAsociacionAsesor = QStringLiteral("Coop");
    auto ed = e.AbreFila(1);
    // What the recipient editor's accept does to its caller's list.
    auto* lista = Hijo<ComboElegir>(*ed, c.lista);
    ASSERT_TRUE(lista);
    lista->EstableceTexto(QString::fromUtf8(c.texto));
    Pulsa(*ed, "CheckIntegrada");
    Pulsa(*ed, "AceptarRd");

    EXPECT_TRUE((e.m->Asesores[1].*(c.columna)).isEmpty()) << c.texto;
    const Tabla<Asesor> leidos = DelFichero(e);
    ASSERT_EQ(leidos.Num(), 1);
    EXPECT_TRUE((leidos[1].*(c.columna)).isEmpty()) << c.texto;
    EXPECT_EQ(leidos[1].IntegradaAsesor, -1);
}

INSTANTIATE_TEST_SUITE_P(
    FormGesDecreto, DecretoMarcadorNoSeGraba,
    ::testing::Values(CasoMarcador{"ComboTratador", "Selecciona tratador", &Asesor::NombreTratadorAsesor},
                      CasoMarcador{"ComboTratador", "Selecciona aplicador", &Asesor::NombreTratadorAsesor},
                      CasoMarcador{"ComboAsesor", "Selecciona asesor", &Asesor::NombreAsesor},
                      CasoMarcador{"ComboAsociacion", "Selecciona asociación", &Asesor::NombreAsociacionAsesor}));

TEST(FormGesDecreto, ElFiltroDeGrupoEligeElPrimeroYGuardaElGrupo)
{
    Explotacion e;
    e.AgregaDestinatario(QStringLiteral("Marta"), QStringLiteral("C-2"), QStringLiteral("Cualificado"),
                         QStringLiteral("Aplicadores"));
    e.m->Grupos.Crece();
    e.m->Grupos.Ultima().NombreGrupo = QStringLiteral("Vacío");
    e.AgregaAsesor(QStringLiteral("Ana")).NombreAsociacionAsesor = QStringLiteral("Coop");
    auto ed = e.AbreFila(1);
    Elige(*ed, "ComboGrupoTratador", QStringLiteral("Aplicadores"));
    auto* tratador = Hijo<QComboBox>(*ed, "ComboTratador");
    EXPECT_EQ(Entradas(tratador), (QStringList{QStringLiteral("Luis"), QStringLiteral("Marta")}));
    EXPECT_EQ(tratador->currentText(), QStringLiteral("Luis"));
    EXPECT_EQ(Hijo<QLabel>(*ed, "Label7")->text(), QStringLiteral("C-9"));
    EXPECT_EQ(Hijo<QLabel>(*ed, "Label8")->text(), QStringLiteral("Básico"));
    // A group without recipients leaves the association empty at once.
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboAsociacion")->currentText(), QStringLiteral("Coop"));
    Elige(*ed, "ComboGrupoAsociacion", QStringLiteral("Vacío"));
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboAsociacion")->count(), 0);
    EXPECT_TRUE(e.m->Asesores[1].NombreAsociacionAsesor.isEmpty());
    Pulsa(*ed, "AceptarRd");

    const Asesor& a = e.m->Asesores[1];
    EXPECT_EQ(a.NombreTratadorAsesor, QStringLiteral("Luis"));
    EXPECT_EQ(a.CarnetTratadorAsesor, QStringLiteral("C-9"));
    EXPECT_EQ(a.TipoCarnetTratadorAsesor, QStringLiteral("Básico"));
    EXPECT_EQ(a.GrupoTratadorAsesor, QStringLiteral("Aplicadores"));
    EXPECT_EQ(a.GrupoAsociacionAsesor, QStringLiteral("Vacío"));
    EXPECT_TRUE(a.GrupoAsesor.isEmpty());
    EXPECT_EQ(DelFichero(e).Num(), 1);
}

// The close box, Escape and Cancelar settle an edit alike: the row as it was
// at the opening, nothing written, every flag back to 0.
struct Salida {
    const char* caso;
    void (*sal)(FormGesDecreto&);
};

class CancelarDecreto : public ::testing::TestWithParam<Salida> {};

TEST_P(CancelarDecreto, ElRegistroVuelveYNadaSeGraba)
{
    Explotacion e;
    e.AgregaAsesor(QStringLiteral("Otro"));
    Asesor& a = e.AgregaAsesor(QStringLiteral("Ana"));
    a.TipoAsesor = 1;
    a.TipoTratadorAsesor = 1;
    a.RopoAsesor = QStringLiteral("R-0");
    a.NombreTratadorAsesor = QStringLiteral("Luis");
    a.GrupoAsesor = QStringLiteral("Asesores");
    a.CertificacionAsesor = -1;
    const QStringList antes = Valores(a);

    auto ed = e.AbreFila(2);
    EXPECT_EQ(Hijo<QLabel>(*ed, "Label16")->text(), QStringLiteral("Nº 2"));
    EXPECT_TRUE(Hijo<QRadioButton>(*ed, "OptionAsesorExterno")->isChecked());
    EXPECT_TRUE(Hijo<QRadioButton>(*ed, "OptionAplicadorPropio")->isChecked());
    EXPECT_TRUE(Hijo<QCheckBox>(*ed, "CheckCertificacion")->isChecked());
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboGrupoAsesor")->currentText(), QStringLiteral("Asesores"));
    // The recipient's number as it stands now.
    EXPECT_EQ(Hijo<QLabel>(*ed, "Label5")->text(), QStringLiteral("R-1"));
    EXPECT_EQ(e.m->EdicionAsesor.Modificado, 0) << "showing the row is no change";

    Elige(*ed, "ComboAsesor", QStringLiteral("Coop"));
    Pulsa(*ed, "OptionAsesorPropio");
    Pulsa(*ed, "CheckAtria");
    Elige(*ed, "ComboGrupoAsociacion", QStringLiteral("Asociaciones"));
    GetParam().sal(*ed);

    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(e.m->Asesores.Num(), 2);
    EXPECT_EQ(Valores(e.m->Asesores[2]), antes) << GetParam().caso;
    EXPECT_FALSE(QFile::exists(e.Fichero()));
    FlagsACero(e.m->EdicionAsesor);
}

INSTANTIATE_TEST_SUITE_P(
    FormGesDecreto, CancelarDecreto,
    ::testing::Values(Salida{"Cancelar", [](FormGesDecreto& ed) { Pulsa(ed, "Cancelar"); }},
                      Salida{"la caja de cierre", [](FormGesDecreto& ed) { SaleSinGuardar(ed, true); }},
                      Salida{"Escape", [](FormGesDecreto& ed) { SaleSinGuardar(ed); }}));

TEST(FormGesDecreto, UnNumeroCambiadoEnElMaestroLlegaAlFichero)
{
    Explotacion e;
    Asesor& a = e.AgregaAsesor(QStringLiteral("Ana"));
    a.RopoAsesor = QStringLiteral("R-0");
    auto ed = e.AbreFila(1);
    Pulsa(*ed, "AceptarRd");
    // The label showed the recipient's new number and the accept took it:
    // the file tells the same as the table.
    EXPECT_EQ(e.m->Asesores[1].RopoAsesor, QStringLiteral("R-1"));
    const Tabla<Asesor> leidos = DelFichero(e);
    ASSERT_EQ(leidos.Num(), 1);
    EXPECT_EQ(leidos[1].RopoAsesor, QStringLiteral("R-1"));

    // Nothing changed at all: nothing is written.
    QFile::remove(e.Fichero());
    auto otra = e.AbreFila(1);
    Pulsa(*otra, "AceptarRd");
    EXPECT_FALSE(QFile::exists(e.Fichero()));
}

TEST(FormGesDecreto, EnterPasaDeUnaListaALaSiguiente)
{
    Explotacion e;
    e.AgregaAsesor(QStringLiteral("Ana"));
    auto ed = e.AbreFila(1);
    ed->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ed.get()));
    const std::pair<const char*, const char*> pasos[] = {
        {"ComboGrupoAsesor", "ComboAsesor"},       {"ComboAsesor", "ComboTratador"},
        {"ComboTratador", "ComboAsociacion"},      {"ComboAsociacion", "AceptarRd"},
        {"ComboGrupoTratador", "ComboTratador"},   {"ComboGrupoAsociacion", "ComboAsociacion"},
    };
    for (const auto& [desde, hacia] : pasos) {
        Hijo<QComboBox>(*ed, desde)->lineEdit()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco) << desde;
        if (qobject_cast<QComboBox*>(foco->parentWidget()))
            foco = foco->parentWidget();
        EXPECT_EQ(foco->objectName(), QString::fromUtf8(hacia)) << desde;
    }
    // Enter on the accept button accepts.
    Hijo<QWidget>(*ed, "AceptarRd")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(e.m->EdicionAsesor.Editando, 0);
}

// ------------------------------------------------------------ caller refills

struct CasoLlamador {
    int origen;
    // "window/list" of every list the number names.
    std::vector<const char*> rellenas;
};

class RellenoDecreto : public ::testing::TestWithParam<CasoLlamador> {};

// A new row opened by a "+" of a caller and accepted untouched is dropped,
// and the caller's lists still take every name of the register, each
// showing what it showed.
TEST_P(RellenoDecreto, CadaSalidaRellenaLasListasDelLlamador)
{
    const CasoLlamador& c = GetParam();
    Explotacion e;
    Asesor& a1 = e.AgregaAsesor(QStringLiteral("Ana"));
    a1.NombreTratadorAsesor = QStringLiteral("Luis");
    e.AgregaAsesor(QString());   // an entry with an adviser only in name

    // Stand-ins of the treatment and order editors.
    struct Lista {
        QString ventana, nombre;
        QComboBox* combo;
    };
    const VentanaSuplente<ComboElegir> tratamientos(
        "FormGesTratamientos", {QStringLiteral("ComboTecnico"), QStringLiteral("ComboAplicador")},
        QStringLiteral("viejo"));
    const VentanaSuplente<ComboElegir> orden(
        "FormGesOrden",
        {QStringLiteral("ComboRecibidor"), QStringLiteral("ComboTecnico"), QStringLiteral("ComboAplicador")},
        QStringLiteral("viejo"));
    std::vector<Lista> listas;
    for (const VentanaSuplente<ComboElegir>* v : {&tratamientos, &orden})
        for (ComboElegir* combo : v->Listas())
            listas.push_back({v->Nombre(), combo->objectName(), combo});

    e.m->EdicionAsesor.Origen = c.origen;
    auto ed = e.AbreNueva();
    Pulsa(*ed, "AceptarRd");
    EXPECT_EQ(e.m->Asesores.Num(), 2);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
    FlagsACero(e.m->EdicionAsesor);

    for (const Lista& l : listas) {
        const QString clave = l.ventana + QLatin1Char('/') + l.nombre;
        bool rellena = false;
        for (const char* r : c.rellenas)
            rellena = rellena || QString::fromUtf8(r) == clave;
        if (!rellena) {
            EXPECT_EQ(Entradas(l.combo), QStringList{QStringLiteral("viejo")}) << clave.toStdString();
            continue;
        }
        const bool aplicadores = l.nombre != QStringLiteral("ComboTecnico");
        EXPECT_EQ(Entradas(l.combo), aplicadores ? (QStringList{QStringLiteral("Luis"), QString()})
                                                 : (QStringList{QStringLiteral("Ana"), QString()}))
            << clave.toStdString();
        EXPECT_EQ(l.combo->currentText(), QStringLiteral("viejo")) << clave.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormGesDecreto, RellenoDecreto,
    ::testing::Values(CasoLlamador{0, {}},
                      CasoLlamador{1, {"FormGesTratamientos/ComboTecnico", "FormGesTratamientos/ComboAplicador"}},
                      CasoLlamador{2, {"FormGesOrden/ComboRecibidor"}}, CasoLlamador{3, {"FormGesOrden/ComboTecnico"}},
                      CasoLlamador{4, {"FormGesOrden/ComboAplicador"}},
                      CasoLlamador{5, {"FormGesTratamientos/ComboTecnico", "FormGesTratamientos/ComboAplicador"}},
                      CasoLlamador{7, {}}));

TEST(FormGesDecreto, ConElLlamadorCerradoSoloSeGraba)
{
    Explotacion e;
    {
        // The order editor was open once and has closed since.
        VentanaSuplente<> orden("FormGesOrden", {});
    }
    e.m->EdicionAsesor.Origen = 2;
    auto ed = e.AbreNueva();
    Elige(*ed, "ComboTratador", QStringLiteral("Luis"));
    Pulsa(*ed, "AceptarRd");
    ASSERT_EQ(e.m->Asesores.Num(), 1);
    EXPECT_EQ(e.m->Asesores[1].NombreTratadorAsesor, QStringLiteral("Luis"));
    EXPECT_EQ(DelFichero(e).Num(), 1);
    EXPECT_EQ(e.m->EdicionAsesor.Origen, 0);
}

} // namespace

// ------------------------------------------------------------ new persons

// A person added through any of the three "+" is offered at once in every
// person list of the editor; the list whose "+" was pressed shows it (with
// its numbers) and the others keep what they showed.
TEST(FormGesDecreto, UnaPersonaNuevaLlegaATodasLasListasYLaPulsadaLaMuestra)
{
    struct Caso {
        const char* boton;
        const char* lista;
        QString Asesor::*columna;
    };
    const Caso casos[] = {
        {"BotonAsesor", "ComboAsesor", &Asesor::NombreAsesor},
        {"BotonTratador", "ComboTratador", &Asesor::NombreTratadorAsesor},
        {"BotonAsociacion", "ComboAsociacion", &Asesor::NombreAsociacionAsesor},
    };
    const QStringList listas = {QStringLiteral("ComboAsesor"), QStringLiteral("ComboTratador"),
                                QStringLiteral("ComboAsociacion")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        Explotacion e;
        auto ed = e.AbreNueva();
        Elige(*ed, "ComboAsesor", QStringLiteral("Ana"));
        Elige(*ed, "ComboTratador", QStringLiteral("Luis"));
        Elige(*ed, "ComboAsociacion", QStringLiteral("Coop"));
        QHash<QString, QString> antes;
        for (const QString& l : listas)
            antes.insert(l, Hijo<QComboBox>(*ed, l)->currentText());
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
            Escribe(Caja(f, "TextNombreDestinatario"), QStringLiteral("Eva"));
            Escribe(Caja(f, "TextIdentificacion"), QStringLiteral("R-7"));
            Pulsa(f, "AceptarDestinatario");
        });
        Pulsa(*ed, c.boton);
        for (const QString& l : listas) {
            SCOPED_TRACE(l.toStdString());
            auto* combo = Hijo<QComboBox>(*ed, l);
            EXPECT_EQ(Entradas(combo), (QStringList{"Ana", "Luis", "Coop", "Eva"}));
            EXPECT_EQ(combo->currentText(), l == QString::fromUtf8(c.lista) ? QStringLiteral("Eva") : antes.value(l));
        }
        Pulsa(*ed, "AceptarRd");
        ASSERT_EQ(e.m->Asesores.Num(), 1);
        const Asesor a = DelFichero(e)[1];
        EXPECT_EQ(a.*c.columna, QStringLiteral("Eva"));
        if (c.columna == &Asesor::NombreAsesor) {
            EXPECT_EQ(a.RopoAsesor, QStringLiteral("R-7"));
        }
        if (c.columna == &Asesor::NombreTratadorAsesor) {
            EXPECT_EQ(a.CarnetTratadorAsesor, QStringLiteral("R-7"));
        }
    }
}

// Opened at its own size, no list or button of the three person frames is
// squashed below the height it needs.
TEST(FormGesDecreto, LasFilasNoSeAplastan)
{
    Explotacion e;
    auto ed = e.AbreNueva();
    ed->adjustSize();
    QApplication::processEvents();
    for (const char* nombre :
         {"ComboGrupoAsesor", "ComboAsesor", "BotonAsesor", "VerArchivo1", "ComboGrupoTratador", "BotonGrupoTratador",
          "ComboTratador", "BotonTratador", "VerArchivo2", "ComboGrupoAsociacion", "ComboAsociacion", "VerArchivo3"}) {
        SCOPED_TRACE(nombre);
        auto* w = Hijo<QWidget>(*ed, nombre);
        EXPECT_GE(w->height(), w->sizeHint().height());
    }
    Pulsa(*ed, "Cancelar");
}

}  // namespace prueba_decreto_test
