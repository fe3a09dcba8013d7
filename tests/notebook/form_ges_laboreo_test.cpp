// The tillage section and its editor: how the notebook opens on it, the list,
// the pricing of the work by the machine's hourly cost, and what Accept
// writes.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "notebook/form_ges_laboreo.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"
#include "ventanas/operaciones.h"
#include "shell/form_ges_general.h"
#include "holding/form_ges_maquinaria.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>

namespace prueba_form_ges_laboreo_test {

namespace {

using Editor = FormGesLaboreo;

// The registers with two priced machines: "Atomizador" at 35 and "Tractor"
// at 20 an hour.
struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        m->Maquinas[1].CosteMaquina = 35;
        m->Maquinas.Crece();
        m->Maquinas.Ultima().NombreMaquina = QStringLiteral("Tractor");
        m->Maquinas.Ultima().CosteMaquina = 20;
    }
    std::unique_ptr<Editor> Nuevo() { return EditorNuevo<Editor>(*m, m->Labores, m->EdicionLabor); }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionLabor, fila); }
    // One stored entry: 3 hours of "Poda" with the tractor, priced 60.
    void Guarda()
    {
        m->Labores.Crece();
        Labor& l = m->Labores.Ultima();
        l.FechaLabor = DiaOle(QDate(2026, 2, 3));
        l.FincaLabor = QStringLiteral("S1");
        l.PorParcelaLabor = -1;
        l.CultivoLabor = QStringLiteral("Olivo");
        l.NombreLabor = QStringLiteral("Poda");
        l.MaquinariaLabor = QStringLiteral("Tractor");
        l.DuracionLabor = 3;
        l.CosteLabor = 60;
        PreparaRutaCampaña(*m);
        ASSERT_TRUE(GrabaFicheroLabores(*m));
    }
    QString Fichero() const { return RutaFicheroCampaña(*m, QStringLiteral("Labores ")); }
};

QLineEdit* Duracion(QObject& w)
{
    return Caja(w, "TextDuracionLabor");
}

QString Coste(QObject& w)
{
    return Caja(w, "TextCoste")->text();
}

} // namespace

// ---------------------------------------------------------------- opening

TEST(Laboreo, LosCuadernosBasicosAbrenElCuadernoEnLasLabores)
{
    for (const char* orden : {"BotonCuaderno", "MenuIrCuadernos", "BotonLabores"}) {
        SCOPED_TRACE(orden);
        ConCampaña e;
        e.m->Seccion = 13;
        FormGesGeneral principal(*e.m);
        principal.show();
        if (auto* a = principal.findChild<QAction*>(QString::fromUtf8(orden))) {
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
        } else {
            auto* b = principal.findChild<QAbstractButton*>(QString::fromUtf8(orden));
            ASSERT_TRUE(b);
            ASSERT_TRUE(b->isEnabled());
            b->click();
        }
        e.hub = Ventanas::Busca<FormGesCampo>(QStringLiteral("FormGesCampo"));
        ASSERT_TRUE(e.hub);
        EXPECT_EQ(e.hub->SeccionVisible(), 1);
        EXPECT_EQ(e.m->Seccion, 12);
        EXPECT_EQ(Hijo<QLabel>(e.hub.data(), "Label1")->text(), QStringLiteral("CONTROL DE LABOREO"));
    }
}

TEST(Laboreo, UnaSeccionGuardadaPorDebajoDeLasDelCuadernoMuestraLasLabores)
{
    ConCampaña e;
    FormGesCampo* hub = e.AbreCuaderno(5);
    EXPECT_EQ(hub->SeccionVisible(), 1);
    EXPECT_EQ(e.m->Seccion, 12);
    EXPECT_TRUE(Hijo<Rejilla>(hub, "GridLaboreo")->isVisible());
}

TEST(Laboreo, ListaLasNueveColumnasDeCadaLabor)
{
    Banco b;
    FormGesCampo* hub = b.AbreCuaderno(12);
    Rejilla* g = Hijo<Rejilla>(hub, "GridLaboreo");
    ASSERT_EQ(g->Columnas(), 9);
    EXPECT_EQ(Fila(g, 0), (QStringList{"Número", "Fecha labor", "            Finca afectada", "            Cultivo",
                                      "        Denominación labor", "        Maquinaria utilizada", "Tiempo (horas)",
                                      "Coste de la labor", "                         Observaciones"}));
    // An empty table: only New.
    EXPECT_TRUE(Boton(hub, "NewLaboreo")->isEnabled());
    for (const char* n : {"EditaLaboreo", "CopiarLaboreo", "EliminarLaboreo", "ImprimirLaboreo", "TextoLaboreo"})
        EXPECT_FALSE(Boton(hub, n)->isEnabled()) << n;

    b.Guarda();
    b.m->Labores[1].DuracionLabor = 2.5f;
    b.m->Labores[1].ObservacionesLabor = QStringLiteral("bien");
    hub->Activa();
    EXPECT_EQ(Fila(g, 1), (QStringList{"1", "03/02/2026", "S1", "Olivo", "Poda", "Tractor", "2.5", "60", "bien"}));
    EXPECT_TRUE(g->Alineacion(7) & Qt::AlignLeft) << "the cost starts at the left";
    EXPECT_TRUE(g->Alineacion(6) & Qt::AlignHCenter);
}

// Hours and a cost stored as NaN or infinity (a damaged or foreign file)
// show as 0 in the list, never as "nan" or "inf".
TEST(Laboreo, LoQueNoEsNumeroSeListaComoCero)
{
    Banco b;
    FormGesCampo* hub = b.AbreCuaderno(12);
    Rejilla* g = Hijo<Rejilla>(hub, "GridLaboreo");
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float horas, coste;
    } casos[] = {{std::numeric_limits<float>::quiet_NaN(), inf}, {inf, -inf}, {-inf, std::nanf("")}};
    for (const auto& c : casos) {
        b.Guarda();
        b.m->Labores.Ultima().DuracionLabor = c.horas;
        b.m->Labores.Ultima().CosteLabor = c.coste;
    }
    hub->Activa();
    for (int fila = 1; fila <= 3; ++fila) {
        EXPECT_EQ(g->Texto(fila, 6), QStringLiteral("0")) << fila;
        EXPECT_EQ(g->Texto(fila, 7), QStringLiteral("0")) << fila;
    }
}

// ---------------------------------------------------------------- pricing

TEST(Laboreo, ElCosteEsLaDuracionPorElCosteHorarioDeLaMaquinaElegida)
{
    enum class Paso { Elige, EligeOtraFuera, AñadeMaquina, ElegidaFueraDeTabla };
    struct Caso {
        const char* nombre;
        bool guardada;        // a stored entry (with the tractor) instead of a new one
        Paso paso;
        const char* horas;
        const char* coste;
    };
    const Caso casos[] = {
        {"tractor elegido, 2,5 horas", false, Paso::Elige, "2,5", "50"},
        {"su propia máquina aunque otra se eligiera fuera", true, Paso::EligeOtraFuera, "4", "80"},
        {"una máquina añadida con + pone su precio", false, Paso::AñadeMaquina, "2", "24.5"},
        {"una máquina elegida que no está en la tabla", false, Paso::ElegidaFueraDeTabla, "3", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        std::unique_ptr<Editor> w;
        if (c.guardada) {
            b.Guarda();
            // Another window chose the atomiser meanwhile.
            b.m->MaquinaElegida = 1;
            w = b.Edita(1);
        } else {
            w = b.Nuevo();
        }
        switch (c.paso) {
        case Paso::Elige:
            Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
            EXPECT_EQ(b.m->MaquinaElegida, 2);
            break;
        case Paso::EligeOtraFuera:
            break;
        case Paso::AñadeMaquina:
            EnModal<FormGesMaquinaria>([](FormGesMaquinaria& q) {
                Escribe(Caja(q, "TextNombreMaquinaria"), QStringLiteral("Motosierra"));
                Escribe(Caja(q, "TextPrecio"), QStringLiteral("12.25"));
                Pulsa(q, "AceptarMaquinaria");
            });
            Pulsa(*w, "BotonMaquinaria");
            EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Motosierra"));
            EXPECT_EQ(b.m->MaquinaElegida, 3);
            break;
        case Paso::ElegidaFueraDeTabla:
            // A number left from a holding with more machines.
            b.m->MaquinaElegida = 7;
            break;
        }
        Escribe(Duracion(*w), QString::fromUtf8(c.horas));
        EXPECT_EQ(Coste(*w), QString::fromUtf8(c.coste));
        EXPECT_FLOAT_EQ(b.m->Labores.Ultima().CosteLabor, QString::fromUtf8(c.coste).toFloat());
        Pulsa(*w, "Cancelar");
    }
}

TEST(Laboreo, UnCosteEscritoAManoSeSustituyeAlDejarOtraVezLaDuracion)
{
    Banco b;
    auto w = b.Nuevo();
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Escribe(Duracion(*w), QStringLiteral("1,5"));
    EXPECT_EQ(Duracion(*w)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(Coste(*w), QStringLiteral("30"));
    Escribe(Caja(*w, "TextCoste"), QStringLiteral("44"));
    EXPECT_FLOAT_EQ(b.m->Labores[1].CosteLabor, 44) << "the typed cost stays while the duration is not touched";
    Duracion(*w)->setFocus();
    Deja(Duracion(*w));
    EXPECT_EQ(Coste(*w), QStringLiteral("30"));
    EXPECT_FLOAT_EQ(b.m->Labores[1].CosteLabor, 30);
    Pulsa(*w, "Cancelar");
}

// The cost follows the machine as it follows the hours: another machine
// picked or made with "+" prices the hours again, and Accept stores that
// cost. A cost the former machine priced does not outlive it; one typed by
// hand stays while no machine prices the hours.
TEST(Laboreo, ElCosteSigueALaMaquinaElegidaOHechaConMas)
{
    enum class Cambio { Mas, Elige };
    struct Caso {
        const char* nombre;
        bool guardada;        // the stored entry (the tractor, 3 hours) instead of a new one
        const char* primera;  // the machine picked first, in a new entry
        const char* coste;    // typed into the cost box before the change; none when empty
        Cambio cambio;
        const char* otra;     // the machine then picked, or made with "+" at `precio`
        const char* precio;
        float esperado;
    };
    const Caso casos[] = {
        {"otra máquina hecha con +", false, "Tractor", "", Cambio::Mas, "Cuba", "40", 120},
        {"otra máquina elegida", false, "Tractor", "", Cambio::Elige, "Atomizador", "", 105},
        {"una máquina sin precio tras una con precio", false, "Tractor", "", Cambio::Elige, "Grada", "", 0},
        {"una hecha con + sin precio tras una con precio", false, "Tractor", "", Cambio::Mas, "Cuba", "", 0},
        {"coste escrito y otra sin precio", false, "Grada", "44", Cambio::Mas, "Cuba", "", 44},
        {"coste escrito y otra con precio", false, "Grada", "44", Cambio::Mas, "Cuba", "40", 120},
        {"entrada guardada y otra máquina hecha con +", true, "", "", Cambio::Mas, "Cuba", "40", 120},
        {"entrada guardada y una máquina sin precio", true, "", "", Cambio::Elige, "Grada", "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.m->Maquinas[2].CosteMaquina = 25.5f;
        b.m->Maquinas.Crece();
        b.m->Maquinas.Ultima().NombreMaquina = QStringLiteral("Grada");
        GuionTest g;
        std::unique_ptr<Editor> w;
        if (c.guardada) {
            b.Guarda();
            b.m->Labores[1].CosteLabor = 76.5f;
            w = b.Edita(1);
        } else {
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
            w = b.Nuevo();
            Elige(*w, "ComboMaquinaria", QString::fromUtf8(c.primera));
            Escribe(Duracion(*w), QStringLiteral("3"));
        }
        if (*c.coste)
            Escribe(Caja(*w, "TextCoste"), QString::fromUtf8(c.coste));
        const QString otra = QString::fromUtf8(c.otra);
        if (c.cambio == Cambio::Mas) {
            EnModal<FormGesMaquinaria>([&](FormGesMaquinaria& q) {
                Escribe(Caja(q, "TextNombreMaquinaria"), otra);
                if (*c.precio)
                    Escribe(Caja(q, "TextPrecio"), QString::fromUtf8(c.precio));
                Pulsa(q, "AceptarMaquinaria");
            });
            Pulsa(*w, "BotonMaquinaria");
        } else {
            Elige(*w, "ComboMaquinaria", otra);
        }
        EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), otra);
        EXPECT_EQ(Coste(*w), TextoCaja(c.esperado));
        Pulsa(*w, "AceptarLaboreo");
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(g.Completo()) << g.Pendientes().join(QStringLiteral(" | ")).toStdString();
        const Tabla<Labor> enFichero = TablaEnFichero(*b.m, LeeFicheroLabores, &Modelo::Labores);
        ASSERT_EQ(enFichero.Num(), 1);
        EXPECT_EQ(enFichero[1].MaquinariaLabor, otra);
        EXPECT_FLOAT_EQ(enFichero[1].DuracionLabor, 3);
        EXPECT_FLOAT_EQ(enFichero[1].CosteLabor, c.esperado);
    }
}

// A machine "+" left without storing changes no machine: the cost stays as
// it stood, typed by hand or stored, and an entry nothing else touched is
// not one to store (Accept leaves its file as it was).
TEST(Laboreo, UnMasDeMaquinaCanceladoNoTocaElCoste)
{
    const struct {
        const char* nombre;
        bool guardada;   // the stored entry (the tractor, 3 hours) at 76.5, else a new one typed at 44
        const char* coste;
    } casos[] = {
        {"entrada guardada con su coste", true, "76.5"},
        {"coste escrito a mano", false, "44"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        GuionTest g;
        std::unique_ptr<Editor> w;
        QByteArray antes;
        if (c.guardada) {
            b.Guarda();
            b.m->Labores[1].CosteLabor = 76.5f;
            ASSERT_TRUE(GrabaFicheroLabores(*b.m));
            antes = LeeBytes(b.Fichero());
            w = b.Edita(1);
        } else {
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
            w = b.Nuevo();
            Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
            Escribe(Duracion(*w), QStringLiteral("3"));
            Escribe(Caja(*w, "TextCoste"), QString::fromUtf8(c.coste));
        }
        EXPECT_EQ(Coste(*w), QString::fromUtf8(c.coste));
        EnModal<FormGesMaquinaria>([](FormGesMaquinaria& q) {
            Escribe(Caja(q, "TextNombreMaquinaria"), QStringLiteral("Cuba"));
            Pulsa(q, "Cancelar");
        });
        Pulsa(*w, "BotonMaquinaria");
        EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Tractor"));
        EXPECT_EQ(Coste(*w), QString::fromUtf8(c.coste));
        Pulsa(*w, "AceptarLaboreo");
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(g.Completo()) << g.Pendientes().join(QStringLiteral(" | ")).toStdString();
        if (c.guardada) {
            EXPECT_EQ(LeeBytes(b.Fichero()), antes) << "nothing changed, nothing stored";
        }
        const Tabla<Labor> enFichero = TablaEnFichero(*b.m, LeeFicheroLabores, &Modelo::Labores);
        ASSERT_EQ(enFichero.Num(), 1);
        EXPECT_EQ(enFichero[1].MaquinariaLabor, QStringLiteral("Tractor"));
        EXPECT_FLOAT_EQ(enFichero[1].CosteLabor, QString::fromUtf8(c.coste).toFloat());
    }
}

// The hours are read at every key as the box keeps them once left, so the
// cost shown while typing is already that of the hours typed.
TEST(Laboreo, LasHorasTecleadasSeLeenComoLaCajaLasDeja)
{
    const struct {
        const char* tecleado;
        float horas;
        const char* coste;   // with the tractor, at 20 an hour
    } casos[] = {
        {"2,5", 2.5f, "50"},
        {"1.234,5", 1234.5f, "24690"},
        {"1,234.5", 1234.5f, "24690"},
        {"1.5", 1.5f, "30"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Banco b;
        auto w = b.Nuevo();
        Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
        Teclea(Duracion(*w), QString::fromUtf8(c.tecleado));
        EXPECT_FLOAT_EQ(b.m->Labores[1].DuracionLabor, c.horas);
        EXPECT_EQ(Coste(*w), QString::fromUtf8(c.coste));
        Pulsa(*w, "Cancelar");
    }
}

// The hours price the work only with a machine that has an hourly cost; with
// none chosen, or one without a cost, the cost typed stays whatever the hours.
TEST(Laboreo, LasHorasSoloCambianElCosteConUnaMaquinaConPrecio)
{
    struct Caso {
        const char* nombre;
        const char* maquina;   // the stored entry's machine
        const char* coste;     // after the hours are typed again
    };
    const Caso casos[] = {
        {"copia sin máquina: se queda el coste escrito", "", "60"},
        {"copia con una máquina sin precio: se queda el coste escrito", "Grada", "60"},
        {"copia con el tractor: horas por su precio", "Tractor", "100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.m->Maquinas.Crece();
        b.m->Maquinas.Ultima().NombreMaquina = QStringLiteral("Grada");
        b.Guarda();
        b.m->Labores[1].MaquinariaLabor = QString::fromUtf8(c.maquina);
        b.m->EdicionLabor.Seleccion = 1;
        b.m->EdicionLabor.Copiando = -1;
        auto w = b.Nuevo();
        EXPECT_EQ(Coste(*w), QStringLiteral("60"));
        Escribe(Duracion(*w), QStringLiteral("5"));
        Deja(Duracion(*w));
        EXPECT_EQ(Coste(*w), QString::fromUtf8(c.coste));
        Pulsa(*w, "AceptarLaboreo");
        auto otra = OtraEjecucion(*b.m);
        LeeFicheroLabores(*otra);
        ASSERT_EQ(otra->Labores.Num(), 2);
        EXPECT_FLOAT_EQ(otra->Labores[2].DuracionLabor, 5);
        EXPECT_FLOAT_EQ(otra->Labores[2].CosteLabor, QString::fromUtf8(c.coste).toFloat());
    }
}

// ---------------------------------------------------------------- accept

TEST(Laboreo, AceptarEscribeLasLaboresByteAByte)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label17")->text(), QStringLiteral("Nº 1"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Selección de maquinaria"));
    Pulsa(*w, "OptionParcela");
    EXPECT_EQ(Hijo<QLabel>(*w, "Label12")->text(), QStringLiteral("Sector afectado"));
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
    Escribe(Caja(*w, "TextNombreLabor"), QStringLiteral("Poda"));
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Escribe(Duracion(*w), QStringLiteral("2.5"));
    Escribe(Caja(*w, "TextObservacionesLaboreo"), QStringLiteral("ñ"));
    Pulsa(*w, "AceptarLaboreo");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(HexDe(LeeBytes(b.Fichero())),
              HexDe(Hex("01 00"                       // NumLabores
                        "00 00 00 00 80 88 E6 40"     // FechaLabor 46148 (6 May 2026)
                        "00 00 20 40"                 // DuracionLabor 2.5
                        "FF FF"                       // PorParcelaLabor
                        "00 00 48 42"                 // CosteLabor 50
                        "02 00 53 00 31 00"           // FincaLabor "S1"
                        "04 00 50 00 6F 00 64 00 61 00"  // NombreLabor "Poda"
                        "07 00 54 00 72 00 61 00 63 00 74 00 6F 00 72 00"  // MaquinariaLabor "Tractor"
                        "05 00 4F 00 6C 00 69 00 76 00 6F 00"  // CultivoLabor "Olivo"
                        "01 00 F1 00")));             // ObservacionesLabor "ñ"
    const EstadoEdicion& ed = b.m->EdicionLabor;
    EXPECT_EQ(ed.Nuevo | ed.Editando | ed.Copiando | ed.Modificado, 0);
}

TEST(Laboreo, SalidasDelEditor)
{
    enum class Salida { NuevaSinTocar, NuevaSoloHoras, CopiaAceptada, EdicionCancelada, EdicionCerrada };
    struct Caso {
        const char* nombre;
        Salida salida;
        int filas;
        bool escrito;   // the editor wrote the file
    };
    const Caso casos[] = {
        {"nueva sin cambios", Salida::NuevaSinTocar, 1, false},
        {"nueva con horas, sin lugar ni fecha", Salida::NuevaSoloHoras, 2, true},
        {"copia aceptada", Salida::CopiaAceptada, 2, true},
        {"edición cancelada", Salida::EdicionCancelada, 1, false},
        {"edición cerrada con la ventana", Salida::EdicionCerrada, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.Guarda();
        const Labor guardada = b.m->Labores[1];
        const QByteArray antes = LeeBytes(b.Fichero());
        std::unique_ptr<Editor> w;
        GuionTest g;
        switch (c.salida) {
        case Salida::NuevaSinTocar:
            w = b.Nuevo();
            Pulsa(*w, "AceptarLaboreo");
            break;
        case Salida::NuevaSoloHoras:
            w = b.Nuevo();
            Escribe(Duracion(*w), QStringLiteral("1"));
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
            Pulsa(*w, "AceptarLaboreo");
            break;
        case Salida::CopiaAceptada:
            b.m->EdicionLabor.Seleccion = 1;
            b.m->EdicionLabor.Copiando = -1;
            w = b.Nuevo();
            EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("S1"));
            EXPECT_TRUE(Hijo<QAbstractButton>(*w, "OptionParcela")->isChecked());
            Pulsa(*w, "AceptarLaboreo");
            break;
        case Salida::EdicionCancelada:
        case Salida::EdicionCerrada:
            w = b.Edita(1);
            Elige(*w, "ComboMaquinaria", QStringLiteral("Atomizador"));
            Escribe(Duracion(*w), QStringLiteral("9"));
            Escribe(Caja(*w, "TextNombreLabor"), QStringLiteral("Siega"));
            if (c.salida == Salida::EdicionCancelada)
                Pulsa(*w, "Cancelar");
            else
                w->close();
            break;
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(b.m->Labores.Num(), c.filas);
        EXPECT_EQ(LeeBytes(b.Fichero()) != antes, c.escrito);
        const Labor& primera = b.m->Labores[1];
        EXPECT_EQ(primera.NombreLabor, guardada.NombreLabor);
        EXPECT_EQ(primera.MaquinariaLabor, guardada.MaquinariaLabor);
        EXPECT_FLOAT_EQ(primera.DuracionLabor, guardada.DuracionLabor);
        EXPECT_FLOAT_EQ(primera.CosteLabor, guardada.CosteLabor);
        const EstadoEdicion& ed = b.m->EdicionLabor;
        EXPECT_EQ(ed.Nuevo | ed.Editando | ed.Copiando | ed.Modificado, 0);
        if (c.salida == Salida::NuevaSoloHoras) {
            EXPECT_EQ(b.m->Labores[2].FechaLabor, HoyOle()) << "a stored entry is dated today";
            EXPECT_EQ(b.m->Labores[2].MaquinariaLabor, QString()) << "the prompt is no machine";
            EXPECT_EQ(b.m->Labores[2].CultivoLabor, QString());
        }
        if (c.salida == Salida::CopiaAceptada) {
            const Labor& copia = b.m->Labores[2];
            EXPECT_EQ(copia.FincaLabor, guardada.FincaLabor);
            EXPECT_EQ(copia.PorParcelaLabor, -1);
            EXPECT_EQ(copia.MaquinariaLabor, guardada.MaquinariaLabor);
            EXPECT_FLOAT_EQ(copia.CosteLabor, guardada.CosteLabor);
        }
    }
}

// The operations history is rebuilt from the tables at every accept: when it
// cannot be written, the entry already stored in its file is accepted all the
// same (the writer has said why), so that the list and the file never part
// over it: a Cancel after that failure would take back in memory alone a new
// or changed entry the file already holds.
TEST(Laboreo, UnHistorialQueNoSeGrabaNoRetieneLaEntradaGuardada)
{
    for (const bool nueva : {true, false}) {
        SCOPED_TRACE(nueva ? "nueva" : "editada");
        Banco b;
        b.Guarda();
        // A folder where the history goes: its write fails.
        ASSERT_TRUE(QDir().mkpath(RutaOperaciones(*b.m)));
        std::unique_ptr<Editor> w = nueva ? b.Nuevo() : b.Edita(1);
        {
            GuionTest g;
            if (nueva)
                g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
            Escribe(Caja(*w, "TextNombreLabor"), QStringLiteral("Siega"));
            Pulsa(*w, "AceptarLaboreo");
            if (w->isVisible())
                Pulsa(*w, "Cancelar");
        }
        ASSERT_FALSE(b.errores.isEmpty());
        EXPECT_TRUE(b.errores[0].contains(QStringLiteral("Operaciones"))) << b.errores[0].toStdString();
        const int filas = nueva ? 2 : 1;
        ASSERT_EQ(b.m->Labores.Num(), filas);
        EXPECT_EQ(b.m->Labores[filas].NombreLabor, QStringLiteral("Siega"));
        const Tabla<Labor> enFichero = TablaEnFichero(*b.m, LeeFicheroLabores, &Modelo::Labores);
        ASSERT_EQ(enFichero.Num(), filas);
        EXPECT_EQ(enFichero[filas].NombreLabor, QStringLiteral("Siega"));
        const EstadoEdicion& ed = b.m->EdicionLabor;
        EXPECT_EQ(ed.Nuevo | ed.Editando | ed.Copiando | ed.Modificado | ed.Seleccion, 0);
    }
}

// A look at an entry from another window (the history's) shows its place kind,
// place and machine without making them the notebook's picks, and writes
// nothing: the editor knows it is a look from its first step.
TEST(Laboreo, UnaVistaNoCambiaLoElegidoEnElCuadernoNiEscribe)
{
    Banco b;
    b.Guarda();
    const QByteArray antes = LeeBytes(b.Fichero());
    b.m->ModoParcela = 0;
    b.m->IndiceLugarElegido = 0;
    b.m->CultivoLugarElegido = QStringLiteral("Vid");
    b.m->MaquinaElegida = 1;
    QPointer<Editor> w = AbreSoloVista<Editor>(*b.m, b.m->EdicionLabor, 1, b.m->Labores.Num(), nullptr, {"Cancelar"});
    ASSERT_TRUE(w);
    EXPECT_TRUE(Hijo<QAbstractButton>(*w, "OptionParcela")->isChecked());
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("S1"));
    EXPECT_EQ(Coste(*w), QStringLiteral("60"));
    EXPECT_EQ(b.m->ModoParcela, 0) << "the notebook keeps working by farms";
    EXPECT_EQ(b.m->IndiceLugarElegido, 0);
    EXPECT_EQ(b.m->CultivoLugarElegido, QStringLiteral("Vid"));
    EXPECT_EQ(b.m->MaquinaElegida, 1);
    Pulsa(*w, "Cancelar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_EQ(b.m->ModoParcela, 0);
    EXPECT_EQ(b.m->MaquinaElegida, 1);
    EXPECT_EQ(LeeBytes(b.Fichero()), antes);
    const EstadoEdicion& ed = b.m->EdicionLabor;
    EXPECT_EQ(ed.Nuevo | ed.Editando | ed.Copiando | ed.Modificado | ed.Seleccion, 0);
}

} // namespace prueba_form_ges_laboreo_test
