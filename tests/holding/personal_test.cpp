#include "base/textos.h"
#include "core/ficheros/estructura.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_personal.h"
#include "support/ayuda.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace prueba_personal_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kConfirmaEliminar = QStringLiteral("Confirmar la eliminación de este apunte  ¿Esta seguro?");
const QString kSinNombre = QStringLiteral("Es recomendable introducir el nombre de la Persona");

// A holding "X" with its folder and three recipients in two groups.
struct Explotacion : ConExplotacion {
    Explotacion()
    {
        AñadeGrupos(*m, {"Fijos", "Eventuales"});
        AñadeDestinatarios(*m, {"Ana"}, "Fijos");
        AñadeDestinatarios(*m, {"Luis", "Eva"}, "Eventuales");
    }
    Persona& AgregaPersona(const QString& nombre)
    {
        m->Personas.Crece();
        Persona& p = m->Personas.Ultima();
        p.NombrePersona = nombre;
        return p;
    }
    QString Fichero() const { return m->RutaExplotacion + QStringLiteral("Personal ") + m->SufijoExplotacion; }

    std::unique_ptr<FormGesPersonal> AbreNueva()
    {
        return EditorNuevo<FormGesPersonal>(*m, m->Personas, m->EdicionPersona);
    }
    std::unique_ptr<FormGesPersonal> AbreFila(int fila)
    {
        return EditorEnFila<FormGesPersonal>(*m, m->EdicionPersona, fila);
    }
};

// The eleven values of a worker, for comparing whole rows.
QStringList Valores(const Persona& p)
{
    return {QString::number(p.FechaContratoPersona, 'g', 17),
            QString::number(p.ContratacionPersona),
            QString::number(p.CostoNormalPersona),
            QString::number(p.CostoExtraPersona),
            QString::number(p.CostoSocialPersona),
            p.NombrePersona,
            p.CargoPersona,
            p.TipoContratoPersona,
            p.EntidadPersona,
            p.CuentaPersona,
            p.ObservacionesPersona};
}

Tabla<Persona> DelFichero(const Explotacion& e)
{
    return TablaEnFichero(*e.m, LeeFicheroPersonal, &Modelo::Personas);
}

void FlagsACero(const EstadoEdicion& ed)
{
    EXPECT_EQ(ed.Nuevo, 0);
    EXPECT_EQ(ed.Editando, 0);
    EXPECT_EQ(ed.Modificado, 0);
    EXPECT_EQ(ed.Seleccion, 0);
}

// ------------------------------------------------------------ the list

// The editor's small buttons show the theme's icons: "+" beside a list, the
// view button and the calendar.
TEST(EditorPersonal, BotonesPequeñosConIconosDelTema)
{
    Explotacion e;
    auto w = e.AbreNueva();
    const struct {
        const char* boton;
        const char* tema;
    } casos[] = {
        {"BotonGrupos", "list-add"}, {"BotonPersonal", "list-add"}, {"VerArchivo", "document-preview"},
        {"BotonFecha", "x-office-calendar"},
    };
    for (const auto& c : casos) {
        const QString tema = QString::fromLatin1(c.tema);
        EXPECT_EQ(Hijo<QPushButton>(*w, QString::fromLatin1(c.boton))->icon().name(),
                  QIcon::hasThemeIcon(tema) ? tema : QString())
            << c.boton;
    }
    Pulsa(*w, "Cancelar");
}

TEST(PersonalHub, ListaConSusTextosYSinFilaPintadaAlCargar)
{
    Explotacion e;
    Persona& a = e.AgregaPersona(QStringLiteral("Ana"));
    a.FechaContratoPersona = DiaOle(QDate(2024, 3, 15));
    a.CargoPersona = QStringLiteral("Capataz");
    a.ContratacionPersona = 1;
    a.TipoContratoPersona = QStringLiteral("Contrato indefinido");
    a.CostoNormalPersona = 12.5f;
    a.CostoExtraPersona = 15;
    a.CostoSocialPersona = 0.25f;
    a.EntidadPersona = QStringLiteral("Caja");
    a.CuentaPersona = QStringLiteral("ES00");
    a.ObservacionesPersona = QStringLiteral("Nada");
    e.AgregaPersona(QStringLiteral("Luis")).ContratacionPersona = 2;
    e.AgregaPersona(QStringLiteral("Eva"));

    auto hub = e.AbreHub(32);
    Cierra cierra{hub};
    ASSERT_EQ(hub->SeccionMostrada(), 7);
    EXPECT_EQ(e.m->Seccion, 32);
    EXPECT_EQ(hub->Seccion(7)->FilaAnterior(), 0);
    auto* g = Hijo<Rejilla>(*hub, "GridPersonal");
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->isVisible());
    ASSERT_EQ(g->Columnas(), 11);
    EXPECT_EQ(g->Texto(0, 0), QStringLiteral("           Nombre de la persona"));
    EXPECT_EQ(g->Texto(0, 7), QStringLiteral(" Hora Seg.S"));
    EXPECT_EQ(g->Texto(0, 10), QStringLiteral("                     Observaciones"));
    EXPECT_EQ(Fila(g, 1), (QStringList{QStringLiteral("Ana"), QLocale().toString(QDate(2024, 3, 15), QLocale::ShortFormat),
                                       QStringLiteral("Capataz"), QStringLiteral("Si"),
                                       QStringLiteral("Contrato indefinido"), QStringLiteral(" 12.5"),
                                       QStringLiteral(" 15"), QStringLiteral(" 0.25"), QStringLiteral("Caja"),
                                       QStringLiteral("ES00"), QStringLiteral("Nada")}));
    EXPECT_EQ(g->Texto(2, 3), QStringLiteral("No"));
    EXPECT_TRUE(g->Texto(3, 3).isEmpty());
    EXPECT_TRUE(g->Texto(3, 1).isEmpty()) << "no date shows none";
    EXPECT_EQ(Hijo<QLabel>(*hub, "Label1")->text(),
              QStringLiteral("DENOMINACIÓN DEL PERSONAL QUE TRABAJA EN LA EXPLOTACIÓN"));
    EXPECT_EQ(hub->LabelInformacion()->text(),
              QStringLiteral("Nombres y relaciones del personal que trabaja en la explotación"));

    // The first click paints no earlier row.
    const QColor fondo = g->ColorDeFila(1);
    PulsaFila(g, 2);
    EXPECT_EQ(g->ColorDeFila(1), fondo);
    EXPECT_EQ(e.m->EdicionPersona.Seleccion, 2);
    EXPECT_TRUE(Hijo<QPushButton>(*hub, "EditaPersonal")->isEnabled());
}

TEST(PersonalHub, EliminarPideConfirmacionYGraba)
{
    Explotacion e;
    e.AgregaPersona(QStringLiteral("Ana"));
    e.AgregaPersona(QStringLiteral("Luis")).CostoNormalPersona = 9;
    auto hub = e.AbreHub(32);
    Cierra cierra{hub};
    auto* g = Hijo<Rejilla>(*hub, "GridPersonal");
    PulsaFila(g, 1);
    PulsaConfirmando(*hub, "EliminarPersonal", kConfirmaEliminar, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(e.m->NumPersonas(), 2);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
    PulsaFila(g, 1);
    PulsaConfirmando(*hub, "EliminarPersonal", kConfirmaEliminar);
    ASSERT_EQ(e.m->NumPersonas(), 1);
    EXPECT_EQ(g->Texto(1, 0), QStringLiteral("Luis"));
    EXPECT_TRUE(g->Texto(2, 0).isEmpty());
    const Tabla<Persona> leidas = DelFichero(e);
    ASSERT_EQ(leidas.Num(), 1);
    EXPECT_EQ(Valores(leidas[1]), Valores(e.m->Personas[1]));
}

// ------------------------------------------------------------ the staff editor

TEST(FormGesPersonal, NuevoDesdeElHubGrabaElFichero)
{
    Explotacion e;
    auto hub = e.AbreHub(32);
    Cierra cierra{hub};
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesPersonal"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Personal (nº 1)"));
        EXPECT_EQ(Hijo<QLabel>(*d, "Label16")->text(), QStringLiteral("Nº 1"));
        EXPECT_EQ(Hijo<QComboBox>(*d, "ComboPerceptor")->currentText(), QStringLiteral("Selecciona el destinatario"));
        EXPECT_EQ(Hijo<QComboBox>(*d, "ComboGrupos")->currentText(), QStringLiteral("Selecciona el Grupo"));
        EXPECT_EQ(Hijo<QComboBox>(*d, "ComboContrato")->currentText(), QStringLiteral("Contrato temporal"));
        EXPECT_EQ(Entradas(Hijo<QComboBox>(*d, "ComboContrato")), FormGesPersonal::TiposContrato());
        EXPECT_TRUE(Hijo<QRadioButton>(*d, "OptionContratado")->isChecked());

        Elige(*d, "ComboPerceptor", QStringLiteral("Luis"));
        EXPECT_EQ(Hijo<QComboBox>(*d, "ComboGrupos")->currentText(), QStringLiteral("Eventuales"));
        EligeFecha(*d, "BotonFecha", QDate(2024, 3, 15));
        EXPECT_FALSE(Hijo<QCalendarWidget>(*d, "calendario")->isVisible());
        EXPECT_EQ(Hijo<QLineEdit>(*d, "FechaPersonal")->text(),
                  QLocale().toString(QDate(2024, 3, 15), QLocale::ShortFormat));
        Teclea(*d, "TextCargoPersonal", QStringLiteral("Peón"));
        Elige(*d, "ComboContrato", QStringLiteral("Contrato temporal"));
        Pulsa(*d, "OptionNoContratado");
        // A comma is a point; Enter leaves the box for the next one.
        // A list's popup closes with a short fade and keeps the focus until
        // it is gone; on a loaded machine that takes a while.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000));
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        auto* normal = Hijo<QLineEdit>(*d, "TextCostoNormalPersonal");
        normal->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([normal] { return normal->hasFocus(); }, 3000));
        normal->selectAll();
        QTest::keyClicks(normal, QStringLiteral("1,5"));
        QTest::keyClick(normal, Qt::Key_Return);
        auto* extra = Hijo<QLineEdit>(*d, "TextCostoExtraPersonal");
        EXPECT_TRUE(QTest::qWaitFor([extra] { return extra->hasFocus(); }, 3000));
        EXPECT_EQ(normal->text(), QStringLiteral("1.5"));
        // Typed and not left: the accept takes it all the same.
        auto* social = Hijo<QLineEdit>(*d, "TextCostoSocialPersonal");
        social->setFocus();
        social->selectAll();
        QTest::keyClicks(social, QStringLiteral("12x.25"));   // the letter is refused
        EXPECT_EQ(social->text(), QStringLiteral("12.25"));
        Pulsa(*d, "AceptarPersonal");
    });
    Pulsa(*hub, "NewPersonal");
    ASSERT_TRUE(visto);

    ASSERT_EQ(e.m->NumPersonas(), 1);
    FlagsACero(e.m->EdicionPersona);
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero())),
              HexDe(Hex("01 00"
                        "00 00 00 00 C0 26 E6 40"   // 15 March 2024
                        "02 00"                     // not hired
                        "00 00 C0 3F"               // 1.5
                        "00 00 00 00"
                        "00 00 44 41"               // 12.25
                        "04 00 4C 00 75 00 69 00 73 00"
                        "04 00 50 00 65 00 F3 00 6E 00"
                        "11 00 43 00 6F 00 6E 00 74 00 72 00 61 00 74 00 6F 00 20 00"
                        "      74 00 65 00 6D 00 70 00 6F 00 72 00 61 00 6C 00"
                        "00 00 00 00 00 00")));
    EXPECT_EQ(Hijo<Rejilla>(*hub, "GridPersonal")->Texto(1, 0), QStringLiteral("Luis"));
}

// Every way out of an untouched new worker drops the row, writes nothing
// and leaves no flag behind for the next opening.
struct Salida {
    const char* caso;
    void (*sal)(FormGesPersonal&);
};

const Salida kSalidas[] = {
    {"Aceptar", [](FormGesPersonal& ed) { Pulsa(ed, "AceptarPersonal"); }},
    {"Cancelar", [](FormGesPersonal& ed) { Pulsa(ed, "Cancelar"); }},
    {"la caja de cierre", [](FormGesPersonal& ed) { CierraConLaCaja(ed); }},
    {"Escape", [](FormGesPersonal& ed) { QTest::keyClick(&ed, Qt::Key_Escape); }},
};

// The ways out that drop typed changes; Escape and the close box ask first.
const Salida kSalidasConCambios[] = {
    {"Cancelar", [](FormGesPersonal& ed) { Pulsa(ed, "Cancelar"); }},
    {"la caja de cierre", [](FormGesPersonal& ed) { SaleSinGuardar(ed, true); }},
    {"Escape", [](FormGesPersonal& ed) { SaleSinGuardar(ed); }},
};

class PersonalNuevoSinCambios : public ::testing::TestWithParam<Salida> {};

TEST_P(PersonalNuevoSinCambios, LaFilaSeQuitaYNadaSeGraba)
{
    Explotacion e;
    e.AgregaPersona(QStringLiteral("Ana")).CargoPersona = QStringLiteral("Capataz");
    const QStringList ana = Valores(e.m->Personas[1]);
    {
        auto ed = e.AbreNueva();
        GetParam().sal(*ed);
        EXPECT_FALSE(ed->isVisible());
    }
    EXPECT_EQ(e.m->NumPersonas(), 1) << GetParam().caso;
    EXPECT_FALSE(QFile::exists(e.Fichero()));
    FlagsACero(e.m->EdicionPersona);

    // The next opening inherits nothing: an accept without changes keeps
    // the last worker.
    auto ed = e.AbreFila(1);
    Pulsa(*ed, "AceptarPersonal");
    ASSERT_EQ(e.m->NumPersonas(), 1);
    EXPECT_EQ(Valores(e.m->Personas[1]), ana);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
}

INSTANTIATE_TEST_SUITE_P(FormGesPersonal, PersonalNuevoSinCambios, ::testing::ValuesIn(kSalidas));

class CancelarPersonal : public ::testing::TestWithParam<Salida> {};

// Cancelar, Escape and the close box put back all eleven values.
TEST_P(CancelarPersonal, LosOnceValoresVuelven)
{
    Explotacion e;
    e.AgregaPersona(QStringLiteral("Eva"));
    Persona& p = e.AgregaPersona(QStringLiteral("Ana"));
    p.FechaContratoPersona = DiaOle(QDate(2020, 1, 2));
    p.ContratacionPersona = 2;
    p.CostoNormalPersona = 8;
    p.CargoPersona = QStringLiteral("Peón");
    p.TipoContratoPersona = QStringLiteral("Contrato en prácticas");
    p.CuentaPersona = QStringLiteral("ES11");
    const QStringList antes = Valores(p);

    auto ed = e.AbreFila(2);
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("Personal (nº 2)"));
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboPerceptor")->currentText(), QStringLiteral("Ana"));
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboContrato")->currentText(), QStringLiteral("Contrato en prácticas"));
    EXPECT_TRUE(Hijo<QRadioButton>(*ed, "OptionNoContratado")->isChecked());
    EXPECT_EQ(Hijo<QLineEdit>(*ed, "TextCostoNormalPersonal")->text(), QStringLiteral("8"));
    EXPECT_EQ(e.m->EdicionPersona.Modificado, 0) << "showing the row is no change";

    Elige(*ed, "ComboPerceptor", QStringLiteral("Luis"));
    EligeFecha(*ed, "BotonFecha", QDate(2024, 3, 15));
    Pulsa(*ed, "OptionContratado");
    Elige(*ed, "ComboContrato", QStringLiteral("Contrato indefinido"));
    Teclea(*ed, "TextCargoPersonal", QStringLiteral("x"));
    Teclea(*ed, "TextCuentaPersonal", QStringLiteral("9"));
    Teclea(*ed, "TextObservacionesPersonal", QStringLiteral("o"));
    EXPECT_NE(Valores(e.m->Personas[2]), antes);
    GetParam().sal(*ed);

    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(e.m->NumPersonas(), 2);
    EXPECT_EQ(Valores(e.m->Personas[2]), antes) << GetParam().caso;
    EXPECT_FALSE(QFile::exists(e.Fichero()));
    FlagsACero(e.m->EdicionPersona);
}

INSTANTIATE_TEST_SUITE_P(FormGesPersonal, CancelarPersonal, ::testing::ValuesIn(kSalidasConCambios));

TEST(FormGesPersonal, SinNombreSeAconsejaYSeGrabaVacio)
{
    Explotacion e;
    e.AgregaPersona(QStringLiteral("Ana"));
    auto ed = e.AbreFila(1);
    // The filter puts the prompt back in the person list.
    Elige(*ed, "ComboGrupos", QStringLiteral("Eventuales"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*ed, "ComboPerceptor")), (QStringList{QStringLiteral("Luis"), QStringLiteral("Eva")}));
    EXPECT_EQ(Hijo<QComboBox>(*ed, "ComboPerceptor")->currentText(), QStringLiteral("Selecciona el destinatario"));
    EXPECT_EQ(e.m->EdicionPersona.Modificado, 0) << "the filter is no change";
    Teclea(*ed, "TextEntidadPersonal", QStringLiteral("Caja"));
    PulsaConAviso(*ed, "AceptarPersonal", kSinNombre);
    EXPECT_TRUE(e.m->Personas[1].NombrePersona.isEmpty());
    const Tabla<Persona> leidas = DelFichero(e);
    ASSERT_EQ(leidas.Num(), 1);
    EXPECT_TRUE(leidas[1].NombrePersona.isEmpty());
    EXPECT_EQ(leidas[1].EntidadPersona, QStringLiteral("Caja"));
}

TEST(FormGesPersonal, SinElegirContratoSeGuardaVacio)
{
    Explotacion e;
    auto ed = e.AbreNueva();
    Elige(*ed, "ComboPerceptor", QStringLiteral("Eva"));
    Pulsa(*ed, "AceptarPersonal");
    ASSERT_EQ(e.m->NumPersonas(), 1);
    EXPECT_EQ(e.m->Personas[1].NombrePersona, QStringLiteral("Eva"));
    EXPECT_TRUE(e.m->Personas[1].TipoContratoPersona.isEmpty()) << "the list only showed \"Contrato temporal\"";
    EXPECT_EQ(e.m->Personas[1].ContratacionPersona, 1);
    EXPECT_EQ(DelFichero(e).Num(), 1);
}

TEST(FormGesPersonal, EnterRecorreLaCadenaYAceptaAlFinal)
{
    Explotacion e;
    e.AgregaPersona(QStringLiteral("Ana"));
    auto ed = e.AbreFila(1);
    ed->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ed.get()));
    const char* cadena[] = {"TextCargoPersonal",      "ComboContrato",       "TextCostoNormalPersonal",
                            "TextCostoExtraPersonal", "TextCostoSocialPersonal", "TextEntidadPersonal",
                            "TextCuentaPersonal",     "TextObservacionesPersonal", "AceptarPersonal"};
    Hijo<QComboBox>(*ed, "ComboPerceptor")->lineEdit()->setFocus();
    for (const char* siguiente : cadena) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco);
        // A combo box's focus lies in its edit line.
        if (qobject_cast<QLineEdit*>(foco) && qobject_cast<QComboBox*>(foco->parentWidget()))
            foco = foco->parentWidget();
        ASSERT_EQ(foco->objectName(), QString::fromUtf8(siguiente));
    }
    Hijo<QLineEdit>(*ed, "FechaPersonal")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(*ed, "TextCargoPersonal"));
    // Enter on Aceptar accepts: nothing changed, nothing is written.
    Hijo<QWidget>(*ed, "AceptarPersonal")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(e.m->NumPersonas(), 1);
    EXPECT_FALSE(QFile::exists(e.Fichero()));
}

// ------------------------------------------------------------ caller refills

TEST(FormGesPersonal, ElAceptarRellenaElLlamadorAbiertoYDejaEnPazElCerrado)
{
    Explotacion e;
    e.AgregaPersona(QStringLiteral("Ana"));
    auto partes = std::make_unique<VentanaSuplente<ComboElegir>>(
        "FormGesPartes", QStringList{QStringLiteral("ComboTrabajador")}, QStringLiteral("viejo"));
    ComboElegir* trabajador = partes->Lista();

    // Opened by the work-report editor's "+": its list picks the worker.
    e.m->EdicionPersona.Origen = 1;
    {
        auto ed = e.AbreNueva();
        ed->AbiertoPorMas(1);
        Elige(*ed, "ComboPerceptor", QStringLiteral("Luis"));
        Pulsa(*ed, "AceptarPersonal");
    }
    EXPECT_EQ(Entradas(trabajador), (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis")}));
    EXPECT_EQ(trabajador->currentText(), QStringLiteral("Luis"));
    EXPECT_EQ(e.m->EdicionPersona.Origen, 1) << "the caller number stays";

    // An accept without changes refills nothing.
    trabajador->clear();
    {
        auto ed = e.AbreFila(1);
        Pulsa(*ed, "AceptarPersonal");
    }
    EXPECT_EQ(trabajador->count(), 0);

    // From the hub, with the work-report editor open: refilled again.
    {
        auto ed = e.AbreFila(1);
        Teclea(*ed, "TextCargoPersonal", QStringLiteral("Jefe"));
        Pulsa(*ed, "AceptarPersonal");
    }
    EXPECT_EQ(Entradas(trabajador), (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis")}));

    // Once it has closed, the stale number touches nothing and the worker
    // is still stored.
    partes.reset();
    {
        auto ed = e.AbreFila(2);
        Teclea(*ed, "TextCargoPersonal", QStringLiteral("Peón"));
        Pulsa(*ed, "AceptarPersonal");
    }
    EXPECT_EQ(e.m->Personas[2].CargoPersona, QStringLiteral("Peón"));
    const Tabla<Persona> leidas = DelFichero(e);
    ASSERT_EQ(leidas.Num(), 2);
    EXPECT_EQ(leidas[1].CargoPersona, QStringLiteral("Jefe"));
    EXPECT_EQ(leidas[2].CargoPersona, QStringLiteral("Peón"));
    EXPECT_EQ(e.m->EdicionPersona.Origen, 1);
}

} // namespace

}  // namespace prueba_personal_test
