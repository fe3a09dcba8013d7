// The work-report editor: the costs from the times and the masters' rates,
// the time boxes, the rates of a worker or machine that left its master,
// what Accept stores (and what it never stores), and its "+" buttons.

#include "base/textos.h"
#include "core/ficheros/entradas_cuaderno.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_personal.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/ventanas.h"
#include "ventanas/operaciones.h"
#include "work/costes_parte.h"
#include "work/form_ges_operaciones.h"
#include "work/form_ges_partes.h"
#include "work/form_grupos_operaciones.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <limits>

namespace prueba_form_ges_partes_test {

using Dialogo::Tipo;

// Holding "Sur", campaign "2026", its sectors, farms and crops; workers Ana
// (10 normal, 15 overtime, 3 social security an hour) and Luis (social
// security 5.01); the machine "Tractor" at 20 an hour; groups "Poda" and
// "Recogida" with their operations.
struct Banco : Entorno {
    Banco()
    {
        PreparaExplotacion(*m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        LlenaSectoresFincasCultivos(*m, 2.5f);
        Trabajador(QStringLiteral("Ana"), 10, 15, 3);
        Trabajador(QStringLiteral("Luis"), 8, 12, 5.01f);
        m->Maquinas.Crece();
        m->Maquinas.Ultima().NombreMaquina = QStringLiteral("Tractor");
        m->Maquinas.Ultima().CosteMaquina = 20;
        FilasConTexto(m->GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones, {"Poda", "Recogida"});
        const char* const operaciones[][2] = {{"Cortar", "Poda"}, {"Coger", "Recogida"}, {"Atar", "Poda"}};
        for (const auto& [nombre, grupo] : operaciones) {
            m->OperacionesTrabajo.Crece();
            m->OperacionesTrabajo.Ultima() = {QString::fromUtf8(nombre), QString::fromUtf8(grupo)};
        }
        m->ModoParcela = 0;
    }
    void Trabajador(const QString& nombre, float normal, float extra, float social)
    {
        m->Personas.Crece();
        Persona& p = m->Personas.Ultima();
        p.NombrePersona = nombre;
        p.CostoNormalPersona = normal;
        p.CostoExtraPersona = extra;
        p.CostoSocialPersona = social;
    }
    std::unique_ptr<FormGesPartes> Nuevo() { return EditorNuevo<FormGesPartes>(*m, m->Partes, m->EdicionParte); }
    std::unique_ptr<FormGesPartes> Edita(int fila) { return EditorEnFila<FormGesPartes>(*m, m->EdicionParte, fila); }
    void Guarda(const Parte& p)
    {
        m->Partes.Crece();
        m->Partes.Ultima() = p;
    }
    QString Fichero() const { return RutaFicheroCampaña(*m, QStringLiteral("Partes ")); }
};

QString Texto(QObject& w, const char* etiqueta)
{
    return Hijo<QLabel>(w, etiqueta)->text();
}

QLineEdit* Tiempo(QObject& w, const char* caja)
{
    return Caja(w, caja);
}

TEST(FormGesPartes, ManoDeObraMaquinariaYTotalConSusEtiquetas)
{
    Banco b;
    GuionTest guion;
    auto w = b.Nuevo();
    Activa(*w);
    Elige(*w, "ComboTrabajador", QStringLiteral("Ana"));
    Escribe(Tiempo(*w, "TextHorasNormal"), QStringLiteral("8"));
    Escribe(Tiempo(*w, "TextHorasExtra"), QStringLiteral("2"));
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Escribe(Tiempo(*w, "TextHorasMaquinaria"), QStringLiteral("3"));
    const Parte& p = b.m->Partes[1];
    EXPECT_FLOAT_EQ(p.CosteManoObraParte, 134);
    EXPECT_FLOAT_EQ(p.CosteMaquinariaParte, 60);
    EXPECT_EQ(Texto(*w, "LabelMO"), QStringLiteral(" 134"));
    EXPECT_EQ(Texto(*w, "LabelMaquinaria"), QStringLiteral(" 60"));
    EXPECT_EQ(Texto(*w, "LabelCoste"), QStringLiteral(" 194"));
    EXPECT_EQ(Texto(*w, "Label9"), QStringLiteral(" 8 h"));
    EXPECT_EQ(Texto(*w, "Label7"), QStringLiteral("Nº orden:  1"));
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(b.m->Partes.Num(), 0);
}

// The revision message at the pick and at every entry into a normal or
// overtime box while the rate is above 5; never for the machine's boxes.
TEST(FormGesPartes, SeguridadSocialPorEncimaDeCincoAvisaEnCadaEntrada)
{
    for (const float social : {5.01f, 5.0f}) {
        SCOPED_TRACE(social);
        Banco b;
        b.m->Personas[2].CostoSocialPersona = social;
        GuionTest guion;
        const int avisos = social > 5 ? 5 : 0;
        for (int i = 0; i < avisos; ++i)
            guion.Espera(Tipo::Aviso, kRevisaSeguridadSocial);
        auto w = b.Nuevo();
        Activa(*w);
        Elige(*w, "ComboTrabajador", QStringLiteral("Luis"));
        for (const char* caja :
             {"TextHorasNormal", "TextMinutosNormal", "TextHorasExtra", "TextMinutosExtra", "TextHorasMaquinaria"})
            Tiempo(*w, caja)->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(guion.Completo()) << guion.Pendientes().join(QStringLiteral(" | ")).toStdString();
        Pulsa(*w, "Cancelar");
    }
}

// A report whose stored times are not numbers or lie at a Single's limits
// (a damaged or foreign file) opens with its time boxes at 0, never with
// the garbage of an integer that cannot hold them.
TEST(FormGesPartes, TiemposGuardadosImposiblesSeMuestranComoCero)
{
    Banco b;
    GuionTest guion;
    Parte p;
    p.HorasNormalParte = std::numeric_limits<float>::quiet_NaN();
    p.HorasExtraParte = std::numeric_limits<float>::infinity();
    p.HorasMaquinariaParte = -std::numeric_limits<float>::max();
    b.Guarda(p);
    auto w = b.Edita(1);
    for (const char* caja : {"TextHorasNormal", "TextMinutosNormal", "TextHorasExtra", "TextMinutosExtra",
                             "TextHorasMaquinaria", "TextMinutosMaquinaria"})
        EXPECT_EQ(Tiempo(*w, caja)->text(), QStringLiteral("0")) << caja;
    Pulsa(*w, "Cancelar");
}

TEST(FormGesPartes, TiemposDeHorasYMinutos)
{
    struct Caso {
        const char* caso;
        // The boxes typed into, in order, with their texts.
        std::vector<std::pair<const char*, const char*>> tecleo;
        float Parte::*columna;
        float esperado;
    };
    const Caso casos[] = {
        {"2 h 30", {{"TextHorasNormal", "2"}, {"TextMinutosNormal", "30"}}, &Parte::HorasNormalParte, 2.5f},
        {"20 min, minutes last", {{"TextMinutosNormal", "20"}}, &Parte::HorasNormalParte, 0.33f},
        {"20 min, hours last",
         {{"TextMinutosNormal", "20"}, {"TextHorasNormal", "0"}},
         &Parte::HorasNormalParte,
         float(20.0 / 60)},
        {"overtime unrounded", {{"TextMinutosExtra", "20"}}, &Parte::HorasExtraParte, float(20.0 / 60)},
        {"machine 1 h 59", {{"TextHorasMaquinaria", "1"}, {"TextMinutosMaquinaria", "59"}},
         &Parte::HorasMaquinariaParte, float(1 + 59.0 / 60)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Banco b;
        GuionTest guion;
        auto w = b.Nuevo();
        for (const auto& [caja, texto] : c.tecleo)
            Escribe(Tiempo(*w, caja), QString::fromUtf8(texto));
        EXPECT_EQ(b.m->Partes[1].*c.columna, c.esperado);
        Pulsa(*w, "Cancelar");
    }
}

TEST(FormGesPartes, SesentaMinutosSeRechazanYLasLetrasNoCambianNada)
{
    Banco b;
    GuionTest guion;
    auto w = b.Nuevo();
    Activa(*w);
    Elige(*w, "ComboTrabajador", QStringLiteral("Ana"));
    Escribe(Tiempo(*w, "TextHorasNormal"), QStringLiteral("2"));
    QLineEdit* minutos = Tiempo(*w, "TextMinutosNormal");
    Escribe(minutos, QStringLiteral("6"));
    const Parte& p = b.m->Partes[1];
    EXPECT_FLOAT_EQ(p.HorasNormalParte, 2.1f);
    guion.Espera(Tipo::Aviso, kMinutosInvalidos);
    Teclea(minutos, QStringLiteral("0"));
    EXPECT_TRUE(guion.Completo());
    EXPECT_FLOAT_EQ(p.HorasNormalParte, 2.1f) << "60 minutes store nothing";
    EXPECT_FLOAT_EQ(p.CosteManoObraParte, 2.1f * 13);
    EXPECT_TRUE(minutos->hasFocus());
    Escribe(minutos, QStringLiteral("59"));
    EXPECT_FLOAT_EQ(p.HorasNormalParte, 2.98f);

    // A letter replacing the hours stores nothing; a digit after it takes
    // the box's leading number, which is none.
    QLineEdit* horas = Tiempo(*w, "TextHorasNormal");
    horas->setFocus();
    horas->selectAll();
    QTest::keyClick(horas, Qt::Key_A);
    EXPECT_EQ(horas->text(), QStringLiteral("a"));
    EXPECT_FLOAT_EQ(p.HorasNormalParte, 2.98f);
    QTest::keyClick(horas, Qt::Key_5);
    EXPECT_FLOAT_EQ(p.HorasNormalParte, float(59.0 / 60));
    Pulsa(*w, "Cancelar");
}

// A stored report is costed again at today's rates when it is opened;
// Cancel gives back the stored costs. One whose worker and machine left
// their masters keeps its stored costs, and is not costed with the rates of
// the report opened before; its times changed, it is costed at 0.
TEST(FormGesPartes, AlAbrirSeRecalculaSalvoSiElTrabajadorYaNoEsta)
{
    Banco b;
    GuionTest guion;
    Parte ana;
    ana.TrabajadorParte = QStringLiteral("Ana");
    ana.MaquinariaParte = QStringLiteral("Tractor");
    ana.HorasNormalParte = 2;
    ana.HorasMaquinariaParte = 1;
    ana.CosteManoObraParte = 99;
    ana.CosteMaquinariaParte = 5;
    b.Guarda(ana);
    Parte pedro;
    pedro.TrabajadorParte = QStringLiteral("Pedro");
    pedro.MaquinariaParte = QStringLiteral("Grúa");
    pedro.HorasNormalParte = 4;
    pedro.HorasMaquinariaParte = 1;
    pedro.CosteManoObraParte = 77;
    pedro.CosteMaquinariaParte = 11;
    b.Guarda(pedro);

    auto w = b.Edita(1);
    EXPECT_FLOAT_EQ(b.m->Partes[1].CosteManoObraParte, 26);
    EXPECT_FLOAT_EQ(b.m->Partes[1].CosteMaquinariaParte, 20);
    EXPECT_EQ(Texto(*w, "LabelCoste"), QStringLiteral(" 46"));
    Pulsa(*w, "Cancelar");
    EXPECT_FLOAT_EQ(b.m->Partes[1].CosteManoObraParte, 99);

    w = b.Edita(2);
    EXPECT_FLOAT_EQ(b.m->Partes[2].CosteManoObraParte, 77);
    EXPECT_FLOAT_EQ(b.m->Partes[2].CosteMaquinariaParte, 11);
    EXPECT_EQ(Texto(*w, "LabelMO"), QStringLiteral(" 77"));
    Escribe(Tiempo(*w, "TextHorasNormal"), QStringLiteral("5"));
    EXPECT_FLOAT_EQ(b.m->Partes[2].CosteManoObraParte, 0);
    EXPECT_FLOAT_EQ(b.m->Partes[2].CosteMaquinariaParte, 11) << "only the time changed is costed again";
    Pulsa(*w, "Cancelar");
}

// Costs stored as NaN or infinity (a damaged or foreign file), of a worker
// and a machine the holding no longer has, show as 0 in the cost labels,
// never as "-INF" or "NAN".
TEST(FormGesPartes, CostesQueNoSonNumerosSeMuestranComoCero)
{
    Banco b;
    GuionTest guion;
    Parte p;
    p.TrabajadorParte = QStringLiteral("Pedro");
    p.MaquinariaParte = QStringLiteral("Grúa");
    p.CosteManoObraParte = std::numeric_limits<float>::quiet_NaN();
    p.CosteMaquinariaParte = -std::numeric_limits<float>::infinity();
    b.Guarda(p);
    auto w = b.Edita(1);
    EXPECT_EQ(Texto(*w, "LabelMO"), QStringLiteral(" 0"));
    EXPECT_EQ(Texto(*w, "LabelMaquinaria"), QStringLiteral(" 0"));
    EXPECT_EQ(Texto(*w, "LabelCoste"), QStringLiteral(" 0"));
    Pulsa(*w, "Cancelar");
}

TEST(FormGesPartes, UnParteNuevoSinCambiosDesapareceSinEscribir)
{
    Banco b;
    GuionTest guion;
    auto w = b.Nuevo();
    Pulsa(*w, "Aceptar");
    EXPECT_EQ(b.m->Partes.Num(), 0);
    EXPECT_FALSE(QFile::exists(b.Fichero()));
    EXPECT_EQ(b.m->EdicionParte.Nuevo, 0);
}

// A report entered through every list, stored byte for byte; the
// operations history follows.
TEST(FormGesPartes, AceptarGuardaPartesByteAByte)
{
    Banco b;
    GuionTest guion;
    auto w = b.Nuevo();
    Activa(*w);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGruposOperaciones")->currentText(), QStringLiteral("Selecciona un Grupo"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboOperacion")->currentText(), QStringLiteral("Selecciona una operación"));
    EligeFecha(*w, "BotonFecha", QDate(2026, 3, 5));
    Pulsa(*w, "OptionParcela");
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
    Elige(*w, "ComboTrabajador", QStringLiteral("Ana"));
    Elige(*w, "ComboGruposOperaciones", QStringLiteral("Poda"));
    auto* operacion = Hijo<QComboBox>(*w, "ComboOperacion");
    EXPECT_EQ(Entradas(operacion), (QStringList{QStringLiteral("Cortar"), QStringLiteral("Atar")}));
    EXPECT_EQ(operacion->currentText(), QStringLiteral("Selecciona la operación"));
    Elige(*w, "ComboOperacion", QStringLiteral("Cortar"));
    Escribe(Tiempo(*w, "TextHorasNormal"), QStringLiteral("8"));
    Escribe(Tiempo(*w, "TextHorasExtra"), QStringLiteral("2"));
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Escribe(Tiempo(*w, "TextHorasMaquinaria"), QStringLiteral("3"));
    Teclea(*w, "TextObservacionesPartes", QStringLiteral("ok"));
    Pulsa(*w, "Aceptar");
    EXPECT_FALSE(w->isVisible());

    EXPECT_EQ(HexDe(LeeBytes(b.Fichero())), HexDe(Hex("01 00"
                                                      "00 00 00 00 C0 80 E6 40" // 5 March 2026
                                                      "00 00 00 41"             // 8 normal hours
                                                      "00 00 00 40"             // 2 overtime
                                                      "00 00 40 40"             // 3 machine hours
                                                      "00 00 06 43"             // labour 134
                                                      "00 00 70 42"             // machinery 60
                                                      "FF FF"                   // a sector
                                                      "02 00 53 00 31 00"       // S1
                                                      "05 00 4F 00 6C 00 69 00 76 00 6F 00"
                                                      "03 00 41 00 6E 00 61 00"
                                                      "04 00 50 00 6F 00 64 00 61 00"
                                                      "06 00 43 00 6F 00 72 00 74 00 61 00 72 00"
                                                      "07 00 54 00 72 00 61 00 63 00 74 00 6F 00 72 00"
                                                      "02 00 6F 00 6B 00")));
    EXPECT_TRUE(QFile::exists(RutaOperaciones(*b.m)));
    EXPECT_EQ(b.m->EdicionParte.Seleccion, 0);
    EXPECT_EQ(b.m->ModoParcela, -1);
}

// A time typed with a comma, from the main keys (which store nothing by
// themselves) or from the keypad's decimal key, is read as every number box
// reads it, and so stored; a letter still ends the number.
TEST(FormGesPartes, LosTiemposConComaSeLeenComoLasCajas)
{
    const struct {
        const char* caja;
        const char* tecleado;
        bool teclado;   // each "," from the keypad's decimal key
        float Parte::*columna;
        float horas;
        const char* etiqueta;
    } casos[] = {
        {"TextHorasExtra", "2,5", false, &Parte::HorasExtraParte, 2.5f, "Label22"},
        {"TextHorasExtra", "2,5", true, &Parte::HorasExtraParte, 2.5f, "Label22"},
        {"TextHorasExtra", "1.234,5", false, &Parte::HorasExtraParte, 1234.5f, "Label22"},
        {"TextHorasExtra", "2h30", false, &Parte::HorasExtraParte, 2, "Label22"},
        {"TextHorasMaquinaria", "1,25", true, &Parte::HorasMaquinariaParte, 1.25f, "Label26"},
        {"TextMinutosExtra", "7,5", false, &Parte::HorasExtraParte, 0.125f, "Label22"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.tecleado + (c.teclado ? " keypad" : ""));
        Banco b;
        GuionTest guion;
        auto w = b.Nuevo();
        Activa(*w);
        Elige(*w, "ComboTrabajador", QStringLiteral("Ana"));
        QLineEdit* caja = Tiempo(*w, c.caja);
        Borra(caja);
        for (const QChar k : QString::fromUtf8(c.tecleado)) {
            if (c.teclado && k == QLatin1Char(','))
                QTest::keyClick(caja, Qt::Key_Comma, Qt::KeypadModifier);
            else
                Teclea(caja, QString(k));
        }
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.tecleado));
        EXPECT_FLOAT_EQ(b.m->Partes[1].*c.columna, c.horas);
        EXPECT_EQ(Texto(*w, c.etiqueta), TextoNumero(RedondeaPar(double(c.horas), 2)) + QStringLiteral(" h"));
        guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
        Pulsa(*w, "Aceptar");
        EXPECT_TRUE(guion.Completo());
        auto otra = OtraEjecucion(*b.m);
        LeeFicheroPartes(*otra);
        ASSERT_EQ(otra->Partes.Num(), 1);
        EXPECT_FLOAT_EQ(otra->Partes[1].*c.columna, c.horas);
    }
}

// Accept with every list on its prompt: the advice, no prompt stored, an
// undated report dated today; a group picked and the operation left on its
// prompt stores the group and no operation.
TEST(FormGesPartes, NingunAvisoSeGuardaYSinFechaEsHoy)
{
    Banco b;
    FormGesPartes::FijaHoy([] { return 46000.0; });
    GuionTest guion;
    guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
    guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre al trabajador"));
    auto w = b.Nuevo();
    Elige(*w, "ComboGruposOperaciones", QStringLiteral("Recogida"));
    Pulsa(*w, "Aceptar");
    FormGesPartes::FijaHoy({});
    EXPECT_TRUE(guion.Completo());
    ASSERT_EQ(b.m->Partes.Num(), 1);
    const Parte& p = b.m->Partes[1];
    EXPECT_EQ(p.FechaParte, 46000.0);
    EXPECT_EQ(p.GrupoOperacionesParte, QStringLiteral("Recogida"));
    for (const QString& t : {p.FincaParte, p.CultivoParte, p.TrabajadorParte, p.OperacionParte, p.MaquinariaParte})
        EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    EXPECT_EQ(p.PorParcelaParte, 0);
    auto otra = OtraEjecucion(*b.m);
    LeeFicheroPartes(*otra);
    EXPECT_EQ(otra->Partes.Num(), 1);
}

// A worker taken on through the staff "+" is listed and shown; a machine
// added through its "+" is the one the machine time is costed with.
TEST(FormGesPartes, LosMasRellenanSusListas)
{
    Banco b;
    b.m->Destinatarios.Crece();
    b.m->Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Eva");
    GuionTest guion;
    auto w = b.Nuevo();
    Activa(*w);
    EnModal<FormGesPersonal>([](FormGesPersonal& f) {
        Elige(f, "ComboPerceptor", QStringLiteral("Eva"));
        Pulsa(f, "AceptarPersonal");
    });
    Pulsa(*w, "BotonPersona");
    auto* trabajador = Hijo<QComboBox>(*w, "ComboTrabajador");
    EXPECT_EQ(Entradas(trabajador),
              (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Eva")}));
    EXPECT_EQ(trabajador->currentText(), QStringLiteral("Eva"));

    EnModal<FormGesMaquinaria>([](FormGesMaquinaria& q) {
        Escribe(Caja(q, "TextNombreMaquinaria"), QStringLiteral("Motosierra"));
        Escribe(Caja(q, "TextPrecio"), QStringLiteral("12.5"));
        Pulsa(q, "AceptarMaquinaria");
    });
    Pulsa(*w, "BotonMaquinaria");
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Motosierra"));
    Activa(*w);
    Escribe(Tiempo(*w, "TextHorasMaquinaria"), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(b.m->Partes.Ultima().CosteMaquinariaParte, 25);

    // The worker made is picked, so the report names one.
    guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
    Pulsa(*w, "Aceptar");
    EXPECT_EQ(b.m->Partes.Ultima().TrabajadorParte, QStringLiteral("Eva"));
    EXPECT_EQ(b.m->Partes.Ultima().MaquinariaParte, QStringLiteral("Motosierra"));
}

// The costs follow the worker and the machine as they follow the times: one
// made with "+" after the times were typed costs the report at its own
// rates at once, and Accept stores those costs.
TEST(FormGesPartes, LosCostesSiguenAlTrabajadorYLaMaquinaHechosConMas)
{
    Banco b;
    b.m->Destinatarios.Crece();
    b.m->Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Eva");
    GuionTest guion;
    auto w = b.Nuevo();
    Activa(*w);
    Pulsa(*w, "OptionParcela");
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    Elige(*w, "ComboTrabajador", QStringLiteral("Ana"));
    Escribe(Tiempo(*w, "TextHorasNormal"), QStringLiteral("8"));
    Escribe(Tiempo(*w, "TextHorasExtra"), QStringLiteral("2"));
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Escribe(Tiempo(*w, "TextHorasMaquinaria"), QStringLiteral("3"));
    EXPECT_EQ(Texto(*w, "LabelCoste"), QStringLiteral(" 194"));

    // Eva: 12 an hour, 18 overtime, 2 social security.
    EnModal<FormGesPersonal>([](FormGesPersonal& f) {
        Elige(f, "ComboPerceptor", QStringLiteral("Eva"));
        Escribe(Caja(f, "TextCostoNormalPersonal"), QStringLiteral("12"));
        Escribe(Caja(f, "TextCostoExtraPersonal"), QStringLiteral("18"));
        Escribe(Caja(f, "TextCostoSocialPersonal"), QStringLiteral("2"));
        Pulsa(f, "AceptarPersonal");
    });
    Pulsa(*w, "BotonPersona");
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboTrabajador")->currentText(), QStringLiteral("Eva"));
    EXPECT_EQ(Texto(*w, "LabelMO"), QStringLiteral(" 148"));   // 8 × 12 + 2 × 18 + 8 × 2

    EnModal<FormGesMaquinaria>([](FormGesMaquinaria& q) {
        Escribe(Caja(q, "TextNombreMaquinaria"), QStringLiteral("Cuba"));
        Escribe(Caja(q, "TextPrecio"), QStringLiteral("40"));
        Pulsa(q, "AceptarMaquinaria");
    });
    Pulsa(*w, "BotonMaquinaria");
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Cuba"));
    EXPECT_EQ(Texto(*w, "LabelMaquinaria"), QStringLiteral(" 120"));
    EXPECT_EQ(Texto(*w, "LabelCoste"), QStringLiteral(" 268"));

    Pulsa(*w, "Aceptar");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(guion.Completo()) << guion.Pendientes().join(QStringLiteral(" | ")).toStdString();
    auto otra = OtraEjecucion(*b.m);
    LeeFicheroPartes(*otra);
    ASSERT_EQ(otra->Partes.Num(), 1);
    const Parte& p = otra->Partes[1];
    EXPECT_EQ(p.TrabajadorParte, QStringLiteral("Eva"));
    EXPECT_EQ(p.MaquinariaParte, QStringLiteral("Cuba"));
    EXPECT_FLOAT_EQ(p.CosteManoObraParte, 148);
    EXPECT_FLOAT_EQ(p.CosteMaquinariaParte, 120);
}

// The revision message comes once per worker chosen: a worker made with "+"
// whose social-security rate is above 5 is asked about once, as a worker
// picked is; a "+" left without storing chooses no one and asks nothing,
// though the worker shown has such a rate.
TEST(FormGesPartes, ElMasDeTrabajadorAvisaUnaVezDeLaSeguridadSocial)
{
    const struct {
        const char* nombre;
        bool guarda;
        int avisos;   // after the one of Luis's pick
        const char* trabajador;
    } casos[] = {
        {"Eva hecha con + a 6 de seguridad social", true, 1, "Eva"},
        {"un + cancelado", false, 0, "Luis"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.m->Destinatarios.Crece();
        b.m->Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Eva");
        auto w = b.Nuevo();
        Activa(*w);
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, kRevisaSeguridadSocial);
            Elige(*w, "ComboTrabajador", QStringLiteral("Luis"));
            EXPECT_TRUE(guion.Completo());
        }
        GuionTest guion;
        for (int i = 0; i < c.avisos; ++i)
            guion.Espera(Tipo::Aviso, kRevisaSeguridadSocial);
        EnModal<FormGesPersonal>([&c](FormGesPersonal& f) {
            Elige(f, "ComboPerceptor", QStringLiteral("Eva"));
            Escribe(Caja(f, "TextCostoSocialPersonal"), QStringLiteral("6"));
            Pulsa(f, c.guarda ? "AceptarPersonal" : "Cancelar");
        });
        Pulsa(*w, "BotonPersona");
        EXPECT_TRUE(guion.Completo()) << guion.Pendientes().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(Hijo<QComboBox>(*w, "ComboTrabajador")->currentText(), QString::fromUtf8(c.trabajador));
        EXPECT_EQ(b.m->Partes.Ultima().TrabajadorParte, QString::fromUtf8(c.trabajador));
        Pulsa(*w, "Cancelar");
    }
}

// The term filter in sector mode: each term once, a pick lists its sectors;
// in farm mode it cannot be used. Neither marks the report.
TEST(FormGesPartesMas, FiltroPorTerminoSoloConSectores)
{
    Banco b;
    GuionTest guion;
    auto w = b.Nuevo();
    Pulsa(*w, "OptionParcela");
    auto* terminos = Hijo<QComboBox>(*w, "ComboTermino");
    EXPECT_EQ(Entradas(terminos), (QStringList{QStringLiteral("Lorca"), QStringLiteral("Águilas")}));
    Elige(terminos, QStringLiteral("Lorca"));
    auto* lugares = Hijo<QComboBox>(*w, "ComboFinca");
    EXPECT_EQ(Entradas(lugares), (QStringList{QStringLiteral("S1"), QStringLiteral("S3")}));
    EXPECT_EQ(lugares->currentText(), QStringLiteral("Selección de sector"));
    Pulsa(*w, "OptionFinca");
    EXPECT_FALSE(terminos->isEnabled());
    EXPECT_FALSE(Boton(*w, "ButtonOffice1")->isEnabled());
    Pulsa(*w, "Aceptar");
    EXPECT_EQ(b.m->Partes.Num(), 0) << "options and filter change nothing of the report";
}

// The group "+" and the operation "+" refill their lists, each picking what
// it made, which Accept stores.
TEST(FormGesPartesMas, GruposYOperacionesDesdeSusMas)
{
    Banco b;
    GuionTest guion;
    auto w = b.Nuevo();
    EnModal<FormGruposOperaciones>([](FormGruposOperaciones& g) {
        Escribe(Caja(g, "TextNombreGruposOperaciones"), QStringLiteral("Riego"));
        Pulsa(g, "BotonNuevoOperaciones");
        Pulsa(g, "BotonAgregar");
    });
    Pulsa(*w, "BotonGrupo");
    auto* grupos = Hijo<QComboBox>(*w, "ComboGruposOperaciones");
    EXPECT_EQ(Entradas(grupos),
              (QStringList{QStringLiteral("Poda"), QStringLiteral("Recogida"), QStringLiteral("Riego")}));
    EXPECT_EQ(grupos->currentText(), QStringLiteral("Riego"));

    EnModal<FormGesOperaciones>([](FormGesOperaciones& o) {
        Escribe(Caja(o, "TextNombreOperaciones"), QStringLiteral("Regar"));
        Pulsa(o, "BotonNuevo");
        Pulsa(o, "BotonAgregar");
    });
    Pulsa(*w, "BotonOperacion");
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboOperacion")->currentText(), QStringLiteral("Regar"));
    Elige(*w, "ComboTrabajador", QStringLiteral("Ana"));
    guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
    Pulsa(*w, "Aceptar");
    ASSERT_EQ(b.m->Partes.Num(), 1);
    EXPECT_EQ(b.m->Partes[1].OperacionParte, QStringLiteral("Regar"));
    EXPECT_EQ(b.m->Partes[1].GrupoOperacionesParte, QStringLiteral("Riego"));
}

} // namespace prueba_form_ges_partes_test
