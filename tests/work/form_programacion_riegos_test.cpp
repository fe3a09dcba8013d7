#include "base/textos.h"
#include "core/ficheros/entradas_cuaderno.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/progreso.h"
#include "support/ventanas.h"
#include "holding/form_ges_parcelas.h"
#include "shell/form_ges_general.h"
#include "ventanas/operaciones.h"
#include "work/form_programacion_riegos.h"
#include "work/programa_semanal.h"
#include "work/work.h"
#include "semanas_desplazables.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

namespace prueba_form_programacion_riegos_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

const QString kConfirmaPaso =
    QStringLiteral("Confirmar pasar los datos al cuaderno de campo sobre riego  ¿Esta seguro?");
const QString kPasados = QStringLiteral("Se han añadido los nuevos riegos al cuaderno de campo de riegos. Para ver los "
                                        "cambios ir a Cuadernos básicos - Riegos.");

const QString kSalirSinGuardar = QStringLiteral(
    "No se ha podido guardar la programación y se perderá al salir. Salir sin guardarla  ¿Esta seguro?");

// A holding with its 2024 campaign: sectors A (flow 4, 0.5 ha, "Olivo") and
// B (no flow), the farm "F" of both.
struct ConSectores : Entorno {
    ConSectores()
    {
        PreparaExplotacion(*m, QStringLiteral("X"), {QStringLiteral("2024")}, 1);
        m->Campañas.Fila(1, 1).FechaInicioCampaña = DiaOle(QDate(2024, 1, 1));
        m->Parcelas.Redimensiona(2);
        m->Parcelas[1].NombreParcela = QStringLiteral("A");
        m->Parcelas[1].CaudalParcela = 4;
        m->Parcelas[1].SuperficieUtilParcela = 0.5f;
        m->Parcelas[1].CultivoParcela = QStringLiteral("Olivo");
        m->Parcelas[2].NombreParcela = QStringLiteral("B");
        m->Parcelas[2].CultivoParcela = QStringLiteral("Vid");
        m->Fincas.Redimensiona(1);
        m->Fincas[1].NombreFinca = QStringLiteral("F");
        m->Fincas[1].SuperficieFinca = 3;
        m->Fincas[1].NumParcelasFinca = 1;
        m->Fincas[1].ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("B");
    }
    QString Programacion() const { return RutaFicheroCampaña(*m, QStringLiteral("Programacion ")); }
    QString Riego() const { return RutaFicheroCampaña(*m, QStringLiteral("Riego ")); }
};

// The week box or tick of week k.
template <class W>
W* DeSemana(const QWidget& ventana, const char* nombre, int semana)
{
    for (W* w : ventana.findChildren<W*>(QString::fromLatin1(nombre)))
        if (w->property("semana").toInt() == semana)
            return w;
    ADD_FAILURE() << nombre << " " << semana;
    return nullptr;
}

QLineEdit* CajaSemana(const QWidget& v, const char* nombre, int semana)
{
    return DeSemana<QLineEdit>(v, nombre, semana);
}

TEST(FormProgramacionRiegos, TituloLugarYCalendario)
{
    ConSectores e;
    FormProgramacionRiegos f(*e.m, {false, 1});
    f.show();
    EXPECT_EQ(Hijo<QLabel>(f, "LabelTitulo")->text(),
              QStringLiteral("Programación de riegos en parcela A con cultivo de Olivo. Campaña: 2024"));
    EXPECT_EQ(e.m->ModoParcela, -1);
    EXPECT_EQ(e.m->ModoProgramaRiego, 1);
    auto* g1 = Hijo<Rejilla>(f, "GridLista1");
    auto* g2 = Hijo<Rejilla>(f, "GridLista2");
    EXPECT_EQ(g1->rowCount(), 26);
    EXPECT_TRUE(g1->isColumnHidden(0));
    EXPECT_EQ(Fila(g1, 18).mid(1, 2), (QStringList{QStringLiteral("Mayo"), QStringLiteral("Sem-1")}));
    EXPECT_EQ(Fila(g1, 19).mid(1, 2), (QStringList{QStringLiteral("="), QStringLiteral("Sem-2")}));
    EXPECT_EQ(Fila(g2, 26).mid(1, 2), (QStringList{QStringLiteral("="), QStringLiteral("Sem-4")}));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(f, "ComboFinca")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(Hijo<QComboBox>(f, "ComboFinca")->currentText(), QStringLiteral("A"));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelVolumen")->text(), TextoImporte(0));
    EXPECT_EQ(f.findChildren<QLineEdit*>(QStringLiteral("Riego")).size(), 52);
}

TEST(FormProgramacionRiegos, LaSemanaSeCalculaAlDejarCadaCaja)
{
    ConSectores e;
    FormProgramacionRiegos f(*e.m, {false, 1});
    Activa(f);
    Escribe(CajaSemana(f, "Hora", 3), QStringLiteral("1"));
    Escribe(CajaSemana(f, "Minuto", 3), QStringLiteral("30"));
    Escribe(CajaSemana(f, "Riego", 3), QStringLiteral("2"));
    EXPECT_EQ(CajaSemana(f, "TextLitros", 3)->text(), QStringLiteral("12"));
    EXPECT_EQ(Hijo<Rejilla>(f, "GridLista1")->Texto(4, 7), TextoNumeroSistema(60));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelVolumen")->text(), TextoImporte(60));

    // Litres give one irrigation at the flow; 0 irrigations are one.
    Escribe(CajaSemana(f, "TextLitros", 4), QStringLiteral("7.5"));
    EXPECT_EQ(CajaSemana(f, "Hora", 4)->text(), QStringLiteral("1"));
    EXPECT_EQ(CajaSemana(f, "Minuto", 4)->text(), QStringLiteral("52"));
    Escribe(CajaSemana(f, "Riego", 4), QStringLiteral("0"));
    EXPECT_EQ(CajaSemana(f, "Riego", 4)->text(), QStringLiteral("1"));

    // A letter is refused.
    QLineEdit* hora = CajaSemana(f, "Hora", 5);
    Borra(hora);
    Teclea(hora, QStringLiteral("2a"));
    EXPECT_EQ(hora->text(), QStringLiteral("2"));

    // Enter goes down to week 6; in week 51 it stays.
    QTest::keyClick(hora, Qt::Key_Return);
    EXPECT_TRUE(CajaSemana(f, "Hora", 6)->hasFocus());
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaRiego[5].HorasParcelaProgramaRiego, 2);
    QLineEdit* ultima = CajaSemana(f, "Minuto", 51);
    ultima->setFocus();
    Teclea(ultima, QStringLiteral("9"));
    QTest::keyClick(ultima, Qt::Key_Return);
    EXPECT_TRUE(ultima->hasFocus());
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaRiego[51].MinutosParcelaProgramaRiego, 0);
}

TEST(FormProgramacionRiegos, SinCaudalSeAvisaYSeGuardaLoTecleado)
{
    ConSectores e;
    FormProgramacionRiegos f(*e.m, {true, 1});
    Activa(f);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelTitulo")->text(),
              QStringLiteral("Programación de riegos en finca F con cultivo de Vid. Campaña: 2024"));
    GuionTest guion;
    guion.Espera(Tipo::Aviso, QStringLiteral("Introduce un caudal de riego para las parcelas que componen la finca en "
                                             "litros/m2-hora en el apartado Explotaciones - Parcelas"));
    Escribe(CajaSemana(f, "Hora", 0), QStringLiteral("2"));
    EXPECT_TRUE(guion.Completo());
    const ProgramaRiegoFinca& w = e.m->ProgramasFincas[1].ProgramaRiego[0];
    EXPECT_EQ(w.HorasFincaProgramaRiego, 2);
    EXPECT_EQ(w.LitrosFincaProgramaRiego, 0.0f);
}

TEST(FormProgramacionRiegos, SemanasTerminadasPasanAlCuadernoUnaVez)
{
    ConSectores e;
    {
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        // A week without volume cannot be ticked.
        Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
        EXPECT_FALSE(DeSemana<QCheckBox>(f, "Check", 2)->isChecked());
        Escribe(CajaSemana(f, "TextLitros", 2), QStringLiteral("10"));
        Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
        EXPECT_TRUE(DeSemana<QCheckBox>(f, "Check", 2)->isChecked());

        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaPaso).Espera(Tipo::Aviso, kPasados);
        guion.Espera(Tipo::Confirmacion, kConfirmaPaso);   // nothing new: no message
        Pulsa(f, "BotonAñadir");
        Pulsa(f, "BotonAñadir");
        EXPECT_TRUE(guion.Completo());
        ASSERT_EQ(e.m->Riegos.Num(), 1);
        EXPECT_EQ(e.m->Riegos[1].SemanaParcelaRiego, 2);
        EXPECT_EQ(e.m->Riegos[1].DosisRiego, 50.0f);
        EXPECT_EQ(e.m->Riegos[1].FechaRiego, DiaOle(QDate(2024, 1, 14)));
        EXPECT_EQ(e.m->EdicionRiego.Modificado, 0);
        Pulsa(f, "BotonSalir");
    }
    // What another run reads back.
    auto otra = OtraEjecucion(*e.m);
    otra->Parcelas.Redimensiona(2);
    otra->Fincas.Redimensiona(1);
    LeeFicheroRiegos(*otra);
    ASSERT_EQ(otra->Riegos.Num(), 1);
    EXPECT_EQ(otra->Riegos[1].FincaRiego, QStringLiteral("A"));
    EXPECT_EQ(otra->Riegos[1].CultivoRiego, QStringLiteral("Olivo"));
    ASSERT_EQ(LeeProgramacionExacta(*otra, e.Programacion(), 2, 1, *otra), LecturaProgramacion::Exacta);
    const ProgramaRiegoParcela& w = otra->ProgramasParcelas[1].ProgramaRiego[2];
    EXPECT_EQ(w.LitrosParcelaProgramaRiego, 10.0f);
    EXPECT_EQ(w.TerminadoParcelaProgramaRiego, -1);
    // Closing empties both programmes.
    EXPECT_EQ(e.m->ProgramasParcelas.Num(), 0);
}

// On a full disk the weeks carried are not reported as added, and Salir
// asks before the programme typed goes unstored: the user stays. Once the
// disk has room, Salir stores the notebook entry and the programme.
TEST(FormProgramacionRiegos, UnaEscrituraQueFallaNoSeDaPorHechaNiCierra)
{
    ConSectores e;
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kConfirmaPaso)
            .Espera(Tipo::Confirmacion, kSalirSinGuardar, Respuesta::Cancelar);
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        Escribe(CajaSemana(f, "TextLitros", 2), QStringLiteral("10"));
        Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
        Pulsa(f, "BotonAñadir");
        Pulsa(f, "BotonSalir");
        QStringList r{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                      QString::number(!e.errores.isEmpty()), QString::number(f.isVisible()),
                      QString::number(e.m->ProgramasParcelas[1].ProgramaRiego[2].LitrosParcelaProgramaRiego)};
        LiberaDisco();
        Pulsa(f, "BotonSalir");
        r << QString::number(f.isVisible());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||1|1|10|0");
    auto otra = OtraEjecucion(*e.m);
    otra->Parcelas.Redimensiona(2);
    otra->Fincas.Redimensiona(1);
    LeeFicheroRiegos(*otra);
    ASSERT_EQ(otra->Riegos.Num(), 1);
    EXPECT_EQ(otra->Riegos[1].SemanaParcelaRiego, 2);
    ASSERT_EQ(LeeProgramacionExacta(*otra, e.Programacion(), 2, 1, *otra), LecturaProgramacion::Exacta);
    EXPECT_EQ(otra->ProgramasParcelas[1].ProgramaRiego[2].LitrosParcelaProgramaRiego, 10.0f);
}

// Leaving after a carry whose notebook could not be written, and choosing
// to go without it: the irrigations carried go too, none is left in the
// notebook for a later write to store.
TEST(FormProgramacionRiegos, SalirSinGuardarTrasUnPaseFallidoNoDejaRiegos)
{
    ConSectores e;
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kConfirmaPaso).Espera(Tipo::Confirmacion, kSalirSinGuardar);
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        Escribe(CajaSemana(f, "TextLitros", 2), QStringLiteral("10"));
        Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
        Pulsa(f, "BotonAñadir");
        Pulsa(f, "BotonSalir");
        return QStringList{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                           QString::number(f.isVisible()), QString::number(e.m->Riegos.Num())}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||0|0");
}

// A notebook at its last row: the done weeks that find no room are told,
// not left out in silence.
TEST(FormProgramacionRiegos, ElCuadernoLlenoLoDice)
{
    ConSectores e;
    e.m->Riegos.Redimensiona(Tabla<Riego>::MaxFilas);
    QStringList fuera;
    Dialogo::Guion guion([&](const QString& t) { fuera << t; });
    guion.Espera(Tipo::Confirmacion, kConfirmaPaso)
        .Espera(Tipo::Aviso, QStringLiteral("No caben más riegos en esta campaña: se ha llegado al máximo de 32767."));
    FormProgramacionRiegos f(*e.m, {false, 1});
    Activa(f);
    Escribe(CajaSemana(f, "TextLitros", 2), QStringLiteral("10"));
    Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
    Pulsa(f, "BotonAñadir");
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(fuera, QStringList());
    EXPECT_EQ(e.m->Riegos.Num(), Tabla<Riego>::MaxFilas);
    EXPECT_FALSE(QFile::exists(e.Riego()));
}

TEST(FormProgramacionRiegos, SinCambiosNoSeEscribeNada)
{
    ConSectores e;
    FormProgramacionRiegos f(*e.m, {false, 2});
    Activa(f);
    Pulsa(f, "BotonSalir");
    EXPECT_FALSE(QFile::exists(e.Programacion()));
    EXPECT_FALSE(QFile::exists(e.Riego()));
}

// Leaving after typing a programme writes the programme alone: the
// notebook and the history made from it are not written again. Weeks
// carried into the notebook write it and its history.
TEST(FormProgramacionRiegos, SoloSeEscribeLoQueCambio)
{
    ConSectores e;
    PreparaRutaCampaña(*e.m);
    ASSERT_TRUE(GrabaFicheroRiegos(*e.m));
    ASSERT_TRUE(GrabaOperaciones(*e.m));
    const QString programa = e.Programacion().mid(e.m->RutaPrograma.size());
    const QStringList cuaderno{e.Riego().mid(e.m->RutaPrograma.size()),
                               RutaFicheroCampaña(*e.m, QStringLiteral("Historial ")).mid(e.m->RutaPrograma.size()),
                               RutaOperaciones(*e.m).mid(e.m->RutaPrograma.size())};
    EnvejeceFicheros(*e.m);
    {
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        Escribe(CajaSemana(f, "TextLitros", 2), QStringLiteral("10"));
        Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
        Pulsa(f, "BotonSalir");
    }
    EXPECT_EQ(FicherosEscritos(*e.m), QStringList{programa});

    EnvejeceFicheros(*e.m);
    {
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaPaso).Espera(Tipo::Aviso, kPasados);
        Pulsa(f, "BotonAñadir");
        EXPECT_TRUE(guion.Completo());
        Pulsa(f, "BotonSalir");
    }
    ASSERT_EQ(e.m->Riegos.Num(), 1);
    QStringList escritos = cuaderno;
    escritos << programa;
    escritos.sort();
    EXPECT_EQ(FicherosEscritos(*e.m), escritos);
}

TEST(FormProgramacionRiegos, OtroLugarSeEligeEnLaLista)
{
    ConSectores e;
    e.m->ProgramasParcelas.Redimensiona(2);
    FormProgramacionRiegos f(*e.m, {false, 1});
    Activa(f);
    Pulsa(f, "OptionFinca");
    EXPECT_EQ(e.m->ModoParcela, 0);
    auto* combo = Hijo<QComboBox>(f, "ComboFinca");
    EXPECT_EQ(combo->currentText(), QStringLiteral("Selección de finca"));
    EligeEntrada(combo, 0);
    EXPECT_EQ(e.m->ModoProgramaRiego, 2);
    EXPECT_EQ(f.Lugar().finca, true);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelTitulo")->text(),
              QStringLiteral("Programación de riegos en finca F con cultivo de Vid. Campaña: 2024"));
}

// Enough sectors that their programmes take a while to read and to store,
// so that a cancel pressed as the progress dialog opens finds the work
// still running. Sector 1 has 2 hours in week 3.
struct ConMuchosSectores : ConSectores {
    static constexpr int kSectores = 3000;
    QByteArray guardada;
    ConMuchosSectores()
    {
        m->Parcelas.Redimensiona(kSectores);
        PreparaRutaCampaña(*m);
        DimensionaProgramacion(*m);
        m->ProgramasParcelas[1].ProgramaRiego[3].HorasParcelaProgramaRiego = 2;
        EXPECT_TRUE(GrabaFicheroProgramacion(*m));
        BorraProgramacion(*m);
        guardada = LeeBytes(Programacion());
    }
    QStringList Ficheros() const { return QFileInfo(Programacion()).dir().entryList(QDir::Files); }
};

// A read cancelled in its progress dialog opens no window and leaves no
// programme in memory.
TEST(FormProgramacionRiegos, LecturaCanceladaNoAbreLaVentana)
{
    ConMuchosSectores e;
    const ProgresoInmediato inmediato;
    QString texto;
    const InicioRetenido retenido;
    CancelaProgresoAlAbrirse(&texto, &retenido);
    AlAbrirseModal([](QDialog* d) {
        ADD_FAILURE() << d->objectName().toStdString() << " se abrió";
        d->reject();
    }, true);
    AbreProgramacionRiegos(*e.m, false, 1, nullptr);
    EXPECT_EQ(texto, QStringLiteral("Leyendo la programación..."));
    EXPECT_EQ(e.m->ProgramasParcelas.Num(), 0);
    EXPECT_EQ(e.m->ProgramasFincas.Num(), 0);
}

// The programmes are read before the window has its week grids: while the
// progress dialog waits, no grid's timer can ask for a week of the tables
// the read is filling.
TEST(FormProgramacionRiegos, MientrasSeLeeNoHayRejillaQuePregunte)
{
    ConMuchosSectores e;
    const ProgresoInmediato inmediato;
    int rejillas = -1;
    auto retenido = std::make_unique<InicioRetenido>();
    DuranteElTrabajo(
        [&rejillas](QDialog*) {
            rejillas = 0;
            for (QWidget* w : QApplication::allWidgets())
                rejillas += qobject_cast<Rejilla*>(w) != nullptr;
        },
        *retenido);
    FormProgramacionRiegos f(*e.m, {false, 1});
    retenido.reset();
    EXPECT_TRUE(f.Abierta());
    EXPECT_EQ(rejillas, 0);
}

// A save cancelled at Salir keeps the window open with what was typed, the
// file stored before whole and nothing said; Salir again stores it.
TEST(FormProgramacionRiegos, GrabacionCanceladaSigueEnLaVentana)
{
    ConMuchosSectores e;
    const QStringList ficheros = e.Ficheros();
    FormProgramacionRiegos f(*e.m, {false, 1});
    ASSERT_TRUE(f.Abierta());
    Activa(f);
    EXPECT_EQ(CajaSemana(f, "Hora", 3)->text(), QStringLiteral("2"));
    Escribe(CajaSemana(f, "Hora", 3), QStringLiteral("5"));
    {
        const ProgresoInmediato inmediato;
        QString texto;
        const InicioRetenido retenido;
        CancelaProgresoAlAbrirse(&texto, &retenido);
        GuionTest sinAvisos;
        Pulsa(f, "BotonSalir");
        EXPECT_EQ(texto, QStringLiteral("Guardando la programación..."));
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(LeeBytes(e.Programacion()) == e.guardada);
    EXPECT_EQ(e.Ficheros(), ficheros);
    EXPECT_EQ(CajaSemana(f, "Hora", 3)->text(), QStringLiteral("5"));
    EXPECT_EQ(SemanaRiego(*e.m, {false, 1}, 3).Horas, 5);

    Pulsa(f, "BotonSalir");
    EXPECT_FALSE(f.isVisible());
    DatosProgramacion d;
    ASSERT_EQ(LeeProgramacionExacta(*e.m, e.Programacion(), ConMuchosSectores::kSectores, 1, d),
              LecturaProgramacion::Exacta);
    EXPECT_EQ(d.ProgramasParcelas[1].ProgramaRiego[3].HorasParcelaProgramaRiego, 5);
}

TEST(FormProgramacionRiegos, FicheroDeOtrasCuentasSoloSeSustituyeConPermiso)
{
    ConSectores e;
    e.m->Fincas.Redimensiona(0);
    QByteArray tres(5720 * 3, '\0');
    tres[0] = 7;
    EscribeBytes(e.Programacion(), tres);
    GuionTest guion;
    const QString aviso = QStringLiteral("La programación guardada de esta campaña no corresponde a las parcelas y "
                                         "fincas actuales. Se abre vacía y no se sustituirá sin su confirmación.");
    const QString pregunta = QStringLiteral("La programación guardada no corresponde a las parcelas y fincas actuales. "
                                            "Sustituirla por la que se muestra  ¿Esta seguro?");
    guion.Espera(Tipo::Aviso, aviso).Espera(Tipo::Confirmacion, pregunta, Respuesta::Cancelar);
    {
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        EXPECT_EQ(CajaSemana(f, "Hora", 0)->text(), QStringLiteral("0"));
        Escribe(CajaSemana(f, "Hora", 1), QStringLiteral("1"));
        Pulsa(f, "BotonSalir");
    }
    EXPECT_EQ(LeeBytes(e.Programacion()), tres);
    guion.Espera(Tipo::Aviso, aviso).Espera(Tipo::Confirmacion, pregunta);
    {
        FormProgramacionRiegos f(*e.m, {false, 1});
        Activa(f);
        Escribe(CajaSemana(f, "Hora", 1), QStringLiteral("1"));
        Pulsa(f, "BotonSalir");
    }
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(LeeBytes(e.Programacion()).size(), 5720 * 2);
}

// A campaign from October: a January week carried into the notebook is
// dated in the January of that campaign, not before its start.
TEST(FormProgramacionRiegos, UnaSemanaDeEneroCaeEnLaCampañaQueEmpiezaEnOctubre)
{
    ConSectores e;
    e.m->Campañas.Fila(1, 1).FechaInicioCampaña = DiaOle(QDate(2024, 10, 1));
    FormProgramacionRiegos f(*e.m, {false, 1});
    Activa(f);
    Escribe(CajaSemana(f, "TextLitros", 2), QStringLiteral("10"));
    Pulsa(DeSemana<QCheckBox>(f, "Check", 2));
    GuionTest guion;
    guion.Espera(Tipo::Confirmacion, kConfirmaPaso).Espera(Tipo::Aviso, kPasados);
    Pulsa(f, "BotonAñadir");
    ASSERT_EQ(e.m->Riegos.Num(), 1);
    EXPECT_EQ(e.m->Riegos[1].FechaRiego, DiaOle(QDate(2025, 1, 14)));
    Pulsa(f, "BotonSalir");
}

} // namespace prueba_form_programacion_riegos_test

namespace prueba_form_programacion_riegos_test {

// "Utilidades": the programmes of the campaign's last plot, once there is one.
TEST(FormProgramacionRiegos, ElMenuAbreElProgramaDeLaUltimaParcela)
{
    ConSectores e;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    auto* riegos = w.findChild<QAction*>(QStringLiteral("MenuUtilidadesRiegos"));
    auto* abonado = w.findChild<QAction*>(QStringLiteral("MenuUtilidadesAbonado"));
    ASSERT_TRUE(riegos && abonado);
    EXPECT_TRUE(riegos->isEnabled());
    EXPECT_TRUE(abonado->isEnabled());
    EnModal<FormProgramacionRiegos>([](FormProgramacionRiegos& f) {
        EXPECT_EQ(f.Lugar().fila, 2);
        EXPECT_FALSE(f.Lugar().finca);
        Pulsa(f, "BotonSalir");
    });
    riegos->trigger();

    e.m->Parcelas.Redimensiona(0);
    GuionTest guion;
    guion.Espera(Tipo::Aviso, QStringLiteral("Debe entrar los datos de la primera parcela"));
    abonado->trigger();
    EXPECT_TRUE(guion.Completo());
}

// The plot editor opens the programmes of a stored plot, not of a new one.
TEST(FormProgramacionRiegos, ElEditorDeParcelasAbreSuPrograma)
{
    ConSectores e;
    {
        auto editor = EditorEnFila<FormGesParcelas>(*e.m, e.m->EdicionParcela, 1);
        EnModal<FormProgramacionRiegos>([](FormProgramacionRiegos& f) {
            EXPECT_EQ(f.Lugar().fila, 1);
            Pulsa(f, "BotonSalir");
        });
        Pulsa(*editor, "BotonRiegos");
        Pulsa(*editor, "Cancelar");
    }
    auto nuevo = EditorNuevo<FormGesParcelas>(*e.m, e.m->Parcelas, e.m->EdicionParcela);
    EXPECT_FALSE(Boton(*nuevo, "BotonRiegos")->isEnabled());
    EXPECT_FALSE(Boton(*nuevo, "BotonAbonado")->isEnabled());
    Pulsa(*nuevo, "Cancelar");
}

// On a screen too short for all its weeks.
TEST(FormProgramacionRiegos, EnUnaPantallaBajaLasSemanasSeDesplazan)
{
    ConSectores e;
    FormProgramacionRiegos f(*e.m, {false, 1});
    SemanasDesplazables(f);
}

} // namespace prueba_form_programacion_riegos_test
