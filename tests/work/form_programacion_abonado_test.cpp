#include "base/textos.h"
#include "core/ficheros/abonado_cosecha.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "masters/form_ges_fertilizantes.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/disco_lleno.h"
#include "support/progreso.h"
#include "support/ventanas.h"
#include "ventanas/form_numeros.h"
#include "ventanas/operaciones.h"
#include "work/form_programacion_abonado.h"
#include "work/form_programacion_riegos.h"
#include "work/form_seleccionar_abono.h"
#include "work/programa_semanal.h"
#include "semanas_desplazables.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace prueba_form_programacion_abonado_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

const QString kConfirmaPaso =
    QStringLiteral("Confirmar pasar los datos al cuaderno de campo sobre fertilización  ¿Esta seguro?");
const QString kSalirSinGuardar = QStringLiteral(
    "No se ha podido guardar la programación y se perderá al salir. Salir sin guardarla  ¿Esta seguro?");

const QString kLimite =
    QStringLiteral("Se ha superado el número de abonos. Si utiliza mas abonos, consulte al autor del programa");

// A 2024 campaign with sector A ("Olivo") and the fertilisers "Nitro"
// (10 % N, 0.5 a kg) and "Mix".
struct ConAbonos : Entorno {
    ConAbonos()
    {
        PreparaExplotacion(*m, QStringLiteral("X"), {QStringLiteral("2024")}, 1);
        m->Campañas.Fila(1, 1).FechaInicioCampaña = DiaOle(QDate(2024, 1, 1));
        m->SignoMoneda = QStringLiteral("€");
        m->Parcelas.Redimensiona(1);
        m->Parcelas[1].NombreParcela = QStringLiteral("A");
        m->Parcelas[1].CultivoParcela = QStringLiteral("Olivo");
        m->Fertilizantes.Redimensiona(2);
        m->Fertilizantes[1].NombreComercialFertilizante = QStringLiteral("Nitro");
        m->Fertilizantes[1].NitrogenoFertilizante = 10;
        m->Fertilizantes[1].PrecioFertilizante = 0.5f;
        m->Fertilizantes[2].NombreComercialFertilizante = QStringLiteral("Mix");
    }
};

// Week 2 of sector A programmed with "Nitro" (3.33) and the programmes
// stored.
struct ConSemanaDos : ConAbonos {
    bool grabada = false;
    ConSemanaDos()
    {
        AbonadoSemana w = SemanaAbonado(*m, {false, 1}, 2);
        AñadeAbono(*m, w, QStringLiteral("Nitro"), 3.33f);
        w.Programado = -1;
        grabada = GrabaFicheroProgramacion(*m);
    }
};

// A click on the mix cell of week w's row.
void PulsaMezcla(FormProgramacionAbonado& f, int semana)
{
    auto* grid = Hijo<Rejilla>(f, semana <= 26 ? "GridLista1" : "GridLista2");
    const int fila = semana <= 26 ? semana : semana - 26;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->RectanguloCelda(fila, 3).center());
}

QCheckBox* Tick(const QWidget& f, int tick)
{
    for (QCheckBox* c : f.findChildren<QCheckBox*>(QStringLiteral("Check")))
        if (c->property("semana").toInt() == tick)
            return c;
    ADD_FAILURE() << tick;
    return nullptr;
}

// Picks a fertiliser of the register, types its kilograms and moves it in.
void AñadeEnSemana(FormSeleccionarAbono& s, int fila, const QString& kilos)
{
    PulsaEntrada(s, "ListaAbonos", fila);
    Teclea(Caja(s, "TextKilos"), kilos);
    Pulsa(s, "Seleccionar");
}

TEST(FormProgramacionAbonado, UnaSemanaSeProgramaEnSuVentanaDeEleccion)
{
    ConAbonos e;
    FormProgramacionAbonado f(*e.m, {false, 1});
    Activa(f);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelTitulo")->text(),
              QStringLiteral("Programación de abonado en parcela A con cultivo de Olivo. Campaña: 2024"));
    auto* g1 = Hijo<Rejilla>(f, "GridLista1");
    EXPECT_EQ(g1->Texto(22, 3), QStringLiteral("Calc. mezcla"));
    EXPECT_EQ(Fila(g1, 22).mid(1, 2), (QStringList{QStringLiteral("="), QStringLiteral("Sem-5")}));

    EnModal<FormSeleccionarAbono>([](FormSeleccionarAbono& s) {
        EXPECT_EQ(Hijo<QLabel>(s, "LabelTitulo")->text(), QStringLiteral("Parcela A con cultivo de Olivo"));
        EXPECT_EQ(Hijo<QLabel>(s, "LabelMes")->text(), QStringLiteral("Mayo"));
        EXPECT_EQ(Hijo<QLabel>(s, "LabelSemana")->text(), QStringLiteral("Sem-5"));
        EXPECT_EQ(Hijo<QLabel>(s, "LabelRiegos")->text(), QStringLiteral(" 1"));
        EXPECT_EQ(Entradas(Hijo<QListWidget>(s, "ListaAbonos")),
                  (QStringList{QStringLiteral("Nitro"), QStringLiteral("Mix")}));
        for (int i = 0; i < 3; ++i)
            AñadeEnSemana(s, 0, QStringLiteral("100"));
        EXPECT_EQ(Hijo<QLabel>(s, "LabelNitrogenoAnual")->text(), QStringLiteral(" 30"));
        EXPECT_EQ(Hijo<QLabel>(s, "LabelCosto")->text(), QStringLiteral(" 150"));
        // The left arrow without a line chosen changes nothing.
        Pulsa(s, "Deseleccionar");
        EXPECT_EQ(Hijo<QLabel>(s, "LabelNitrogenoAnual")->text(), QStringLiteral(" 30"));
        PulsaEntrada(s, "ListAbonosSeleccionados", 1);
        Pulsa(s, "Deseleccionar");
        EXPECT_EQ(Hijo<QLabel>(s, "LabelNitrogenoAnual")->text(), QStringLiteral(" 20"));
        EXPECT_EQ(Entradas(Hijo<QListWidget>(s, "ListAbonosSeleccionados")),
                  (QStringList{QStringLiteral(" 100 Nitro"), QStringLiteral(" 100 Nitro")}));
        Pulsa(s, "AceptarNitrogeno");
    });
    PulsaMezcla(f, 22);
    EXPECT_EQ(e.m->SemanaProgramaAbonado, 22);
    // The irrigation count of the same week became 1.
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaRiego[21].RiegosParcelaProgramaRiego, 1);
    EXPECT_EQ(g1->Texto(22, 3), QStringLiteral(" 20- 0- 0- 0- 0- 0"));
    EXPECT_EQ(g1->ColorDeCelda(22, 3), QColor(255, 224, 192));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelCosto")->text(), TextoImporte(100));
    EXPECT_EQ(e.m->EdicionAbonado.Modificado, -1);

    Pulsa(f, "BotonSalir");
    // Stored: another run reads the week back.
    auto otra = OtraEjecucion(*e.m);
    ASSERT_EQ(LeeProgramacionExacta(*otra, RutaFicheroCampaña(*e.m, QStringLiteral("Programacion ")), 1, 0, *otra),
              LecturaProgramacion::Exacta);
    EXPECT_EQ(otra->ProgramasParcelas[1].ProgramaAbonado[22].NumAbonosParcelaProgramaAbonado, 2);
    EXPECT_EQ(otra->ProgramasParcelas[1].ProgramaAbonado[22].ProgramadoParcelaProgramaAbonado, -1);
    EXPECT_EQ(e.m->EdicionAbonado.Modificado, 0);
}

// At Salir a save cancelled in its progress dialog keeps the window open
// with the week ticked, the file stored before whole and nothing said;
// Salir again stores the tick. Enough sectors that the write is still
// running when the cancel is pressed.
TEST(FormProgramacionAbonado, GrabacionCanceladaSigueEnLaVentana)
{
    constexpr int kSectores = 3000;
    ConSemanaDos e;
    e.m->Parcelas.Redimensiona(kSectores);
    DimensionaProgramacion(*e.m);
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    BorraProgramacion(*e.m);
    const QString ruta = RutaFicheroCampaña(*e.m, QStringLiteral("Programacion "));
    const QByteArray antes = LeeBytes(ruta);

    FormProgramacionAbonado f(*e.m, {false, 1});
    Activa(f);
    Pulsa(Tick(f, 1));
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
    EXPECT_TRUE(LeeBytes(ruta) == antes);
    EXPECT_EQ(Tick(f, 1)->checkState(), Qt::Checked);

    Pulsa(f, "BotonSalir");
    EXPECT_FALSE(f.isVisible());
    DatosProgramacion d;
    ASSERT_EQ(LeeProgramacionExacta(*e.m, ruta, kSectores, 0, d), LecturaProgramacion::Exacta);
    // Week 2's done flag stands at position 1.
    EXPECT_EQ(d.ProgramasParcelas[1].ProgramaAbonado[1].TerminadoParcelaProgramaAbonado, -1);
}

// While the programme is saved on its thread the window coming back active
// (the question before the save closing, the user back from another
// program) does not redraw: the redraw clears the flag of a week without
// fertilisers, in the tables the save is writing out. Enough sectors that
// the save still runs as its progress dialog opens.
TEST(FormProgramacionAbonado, MientrasSeGuardaActivarLaVentanaNoTocaElPrograma)
{
    ConSemanaDos e;
    e.m->Parcelas.Redimensiona(3000);
    DimensionaProgramacion(*e.m);
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    BorraProgramacion(*e.m);
    e.m->SemanaProgramaAbonado = 2;
    FormProgramacionAbonado f(*e.m, {false, 1});
    Activa(f);
    Pulsa(Tick(f, 1));
    // A flag the redraw would clear, so that its write shows.
    qint16& programada = e.m->ProgramasParcelas[1].ProgramaAbonado[9].ProgramadoParcelaProgramaAbonado;
    programada = -1;
    const ProgresoInmediato inmediato;
    qint16 durante = 0;
    const InicioRetenido retenido;
    DuranteElTrabajo(
        [&](QDialog*) {
            QApplication::setActiveWindow(&f);
            durante = programada;
        },
        retenido);
    Pulsa(f, "BotonSalir");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(durante, -1);
}

TEST(FormProgramacionAbonado, DiezAbonosYElUndecimoSeRechaza)
{
    ConAbonos e;
    AbonadoSemana w = SemanaAbonado(*e.m, {false, 1}, 5);
    for (int i = 0; i < 9; ++i)
        AñadeAbono(*e.m, w, QStringLiteral("Mix"), 1);
    FormSeleccionarAbono s(*e.m, {false, 1}, 5);
    Activa(s);
    AñadeEnSemana(s, 0, QStringLiteral("1"));
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaAbonado[5].NumAbonosParcelaProgramaAbonado, 10);
    GuionTest guion;
    guion.Espera(Tipo::Aviso, kLimite).Espera(Tipo::Aviso, kLimite);
    PulsaEntrada(s, "ListaAbonos", 1);
    Teclea(Caja(s, "TextKilos"), QStringLiteral("2"));
    Pulsa(s, "Seleccionar");
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaAbonado[5].NumAbonosParcelaProgramaAbonado, 10);
}

TEST(FormProgramacionAbonado, VaciarLaSemanaSeGuarda)
{
    ConAbonos e;
    AbonadoSemana w = SemanaAbonado(*e.m, {false, 1}, 3);
    AñadeAbono(*e.m, w, QStringLiteral("Nitro"), 4);
    FormSeleccionarAbono s(*e.m, {false, 1}, 3);
    Activa(s);
    GuionTest guion;
    guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar el borrado de todos los abonos  ¿Esta seguro?"));
    Pulsa(s, "BotonEliminar");
    EXPECT_EQ(w.NumAbonos, 0);
    EXPECT_TRUE(w.Abono[1].isEmpty());
    EXPECT_EQ(e.m->EdicionAbonado.Modificado, -1);
    EXPECT_TRUE(Entradas(Hijo<QListWidget>(s, "ListAbonosSeleccionados")).isEmpty());
}

TEST(FormProgramacionAbonado, ElTecladoYElNuevoAbono)
{
    ConAbonos e;
    FormSeleccionarAbono s(*e.m, {false, 1}, 3);
    Activa(s);
    EXPECT_FALSE(Boton(s, "Numeros1")->isEnabled());
    PulsaEntrada(s, "ListaAbonos", 0);
    EnModal<FormNumeros>([](FormNumeros& n) {
        n.Pulsa(QStringLiteral("7"));
        n.Pulsa(QStringLiteral("."));
        n.Pulsa(QStringLiteral("5"));
        n.Pulsa(QStringLiteral("Aceptar"));
    });
    Pulsa(s, "Numeros1");
    EXPECT_EQ(Caja(s, "TextKilos")->text(), QStringLiteral("7.5"));
    Pulsa(s, "Seleccionar");
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaAbonado[3].KilosParcelaProgramaAbonado[1], 7.5f);

    // A fertiliser added through "+" is listed at once.
    EnModal<FormGesFertilizantes>([](FormGesFertilizantes& ed) {
        Teclea(ed, "TextNombreGenerico", QStringLiteral("NPK"));
        Pulsa(ed, "AceptarFer");
    });
    Pulsa(s, "AgregarAbono");
    ASSERT_EQ(e.m->Fertilizantes.Num(), 3);
    EXPECT_EQ(Entradas(Hijo<QListWidget>(s, "ListaAbonos")).size(), 3);
}

TEST(FormProgramacionAbonado, SemanasTerminadasPasanAlCuadernoYSeVenGrises)
{
    ConAbonos e;
    for (int semana : {1, 2}) {
        AbonadoSemana w = SemanaAbonado(*e.m, {false, 1}, semana);
        AñadeAbono(*e.m, w, QStringLiteral("Nitro"), 3.33f);
        w.Programado = -1;
    }
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    FormProgramacionAbonado f(*e.m, {false, 1});
    Activa(f);
    // Week 3 has no fertilisers: its tick records nothing.
    Pulsa(Tick(f, 2));
    EXPECT_FALSE(Tick(f, 2)->isChecked());
    Pulsa(Tick(f, 0));
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaAbonado[52].TerminadoParcelaProgramaAbonado, -1);
    GuionTest guion;
    guion.Espera(Tipo::Confirmacion,
                 kConfirmaPaso)
        .Espera(Tipo::Aviso, QStringLiteral("Se han añadido los nuevos abonos al cuaderno de campo de abonado. Para "
                                            "ver los cambios ir a Cuadernos básicos - Fertilización."));
    Pulsa(f, "BotonAñadir");
    EXPECT_TRUE(guion.Completo());
    ASSERT_EQ(e.m->Abonados.Num(), 1);
    const Abonado& a = e.m->Abonados[1];
    EXPECT_EQ(a.SemanaParcelaAbonado, 1);
    EXPECT_EQ(a.FechaAbonado, DiaOle(QDate(2024, 1, 1)));
    EXPECT_EQ(a.ProductoAbonado[1], QStringLiteral("Nitro"));
    EXPECT_EQ(a.CosteAbonado, 1.66f);
    EXPECT_EQ(Tick(f, 0)->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Tick(f, 0)->isEnabled());
    // Stored in the notebook's file.
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroAbonados(*otra);
    ASSERT_EQ(otra->Abonados.Num(), 1);
    EXPECT_EQ(otra->Abonados[1].SemanaParcelaAbonado, 1);
}

// Leaving after ticking a week writes the programme alone: the notebook
// and the history made from it are not written again. Weeks carried into
// the notebook write it and its history.
TEST(FormProgramacionAbonado, SoloSeEscribeLoQueCambio)
{
    ConSemanaDos e;
    ASSERT_TRUE(e.grabada);
    ASSERT_TRUE(GrabaFicheroAbonados(*e.m));
    ASSERT_TRUE(GrabaOperaciones(*e.m));
    const auto relativa = [&e](const QString& ruta) { return ruta.mid(e.m->RutaPrograma.size()); };
    const QString programa = relativa(RutaFicheroCampaña(*e.m, QStringLiteral("Programacion ")));
    const QStringList cuaderno{relativa(RutaFicheroCampaña(*e.m, QStringLiteral("Fertilizantes "))),
                               relativa(RutaFicheroCampaña(*e.m, QStringLiteral("Historial "))),
                               relativa(RutaOperaciones(*e.m))};
    EnvejeceFicheros(*e.m);
    {
        FormProgramacionAbonado f(*e.m, {false, 1});
        Activa(f);
        Pulsa(Tick(f, 1));
        ASSERT_TRUE(Tick(f, 1)->isChecked());
        Pulsa(f, "BotonSalir");
    }
    EXPECT_EQ(FicherosEscritos(*e.m), QStringList{programa});

    EnvejeceFicheros(*e.m);
    {
        FormProgramacionAbonado f(*e.m, {false, 1});
        Activa(f);
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaPaso)
            .Espera(Tipo::Aviso, QStringLiteral("Se han añadido los nuevos abonos al cuaderno de campo de abonado. "
                                                "Para ver los cambios ir a Cuadernos básicos - Fertilización."));
        Pulsa(f, "BotonAñadir");
        EXPECT_TRUE(guion.Completo());
        Pulsa(f, "BotonSalir");
    }
    ASSERT_EQ(e.m->Abonados.Num(), 1);
    QStringList escritos = cuaderno;
    escritos << programa;
    escritos.sort();
    EXPECT_EQ(FicherosEscritos(*e.m), escritos);
}

// A fertiliser's long trade name shows whole in the register's list and,
// with its kilograms, in the week's list, within a 1024-pixel screen.
TEST(FormProgramacionAbonado, LosNombresLargosSeVenEnterosEnLasListas)
{
    ConAbonos e;
    const QString largo = QStringLiteral("Fertiberia Fosfato monoamónico 12-61-0");
    e.m->Fertilizantes[2].NombreComercialFertilizante = largo;
    FormSeleccionarAbono s(*e.m, {false, 1}, 3);
    s.show();
    AñadeEnSemana(s, 1, QStringLiteral("12345.5"));
    QApplication::processEvents();
    EXPECT_LE(s.frameGeometry().width(), 1024);
    for (const char* nombre : {"ListaAbonos", "ListAbonosSeleccionados"}) {
        auto* lista = Hijo<QListWidget>(s, nombre);
        ASSERT_GE(lista->count(), 1) << nombre;
        QListWidgetItem* ultimo = lista->item(lista->count() - 1);
        EXPECT_TRUE(ultimo->text().endsWith(largo)) << nombre;
        const int ancho = lista->fontMetrics().horizontalAdvance(ultimo->text());
        EXPECT_LE(ancho + 2 * lista->spacing() + 8, lista->viewport()->width()) << nombre;
    }
}

// On a full disk the weeks carried are not reported as added, and Salir
// asks before what was not stored goes with the window: the user stays.
// Once the disk has room, Salir stores the notebook entry.
TEST(FormProgramacionAbonado, UnaEscrituraQueFallaNoSeDaPorHechaNiCierra)
{
    ConSemanaDos e;
    ASSERT_TRUE(e.grabada);
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion
            .Espera(Tipo::Confirmacion,
                    kConfirmaPaso)
            .Espera(Tipo::Confirmacion,
                    kSalirSinGuardar,
                    Respuesta::Cancelar);
        FormProgramacionAbonado f(*e.m, {false, 1});
        Activa(f);
        Pulsa(Tick(f, 1));
        Pulsa(f, "BotonAñadir");
        Pulsa(f, "BotonSalir");
        QStringList r{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                      QString::number(!e.errores.isEmpty()), QString::number(f.isVisible()),
                      QString::number(e.m->Abonados.Num())};
        LiberaDisco();
        Pulsa(f, "BotonSalir");
        r << QString::number(f.isVisible());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||1|1|1|0");
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroAbonados(*otra);
    ASSERT_EQ(otra->Abonados.Num(), 1);
    EXPECT_EQ(otra->Abonados[1].SemanaParcelaAbonado, 2);
}

// A notebook at its last row: the done weeks that find no room are told.
TEST(FormProgramacionAbonado, ElCuadernoLlenoLoDice)
{
    ConSemanaDos e;
    ASSERT_TRUE(e.grabada);
    e.m->Abonados.Redimensiona(Tabla<Abonado>::MaxFilas);
    QStringList fuera;
    Dialogo::Guion guion([&](const QString& t) { fuera << t; });
    guion
        .Espera(Tipo::Confirmacion,
                kConfirmaPaso)
        .Espera(Tipo::Aviso,
                QStringLiteral("No caben más abonados en esta campaña: se ha llegado al máximo de 32767."));
    FormProgramacionAbonado f(*e.m, {false, 1});
    Activa(f);
    Pulsa(Tick(f, 1));
    Pulsa(f, "BotonAñadir");
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(fuera, QStringList());
    EXPECT_EQ(e.m->Abonados.Num(), Tabla<Abonado>::MaxFilas);
}

// Leaving after a carry whose notebook could not be written, and choosing
// to go without it: the fertilisations carried go too.
TEST(FormProgramacionAbonado, SalirSinGuardarTrasUnPaseFallidoNoDejaAbonados)
{
    ConSemanaDos e;
    ASSERT_TRUE(e.grabada);
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion
            .Espera(Tipo::Confirmacion,
                    kConfirmaPaso)
            .Espera(Tipo::Confirmacion,
                    kSalirSinGuardar);
        FormProgramacionAbonado f(*e.m, {false, 1});
        Activa(f);
        Pulsa(Tick(f, 1));
        Pulsa(f, "BotonAñadir");
        Pulsa(f, "BotonSalir");
        return QStringList{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                           QString::number(f.isVisible()), QString::number(e.m->Abonados.Num())}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||0|0");
}

} // namespace prueba_form_programacion_abonado_test

namespace prueba_form_programacion_abonado_test {

// ------------------------------------------------------------ at the limit

// Plots, fertilisers, irrigations and fertilisations at the tables' limit;
// the last rows of the notebook carry weeks of sector 1.
struct AlLimite : ConAbonos {
    AlLimite()
    {
        const int n = Tabla<Parcela>::MaxFilas;
        m->Parcelas.Redimensiona(n);
        m->Fertilizantes.Redimensiona(n);
        m->Riegos.Redimensiona(n);
        m->Abonados.Redimensiona(n);
        for (int k = 2; k <= n; ++k) {
            m->Parcelas[k].NombreParcela = QStringLiteral("Sector %1").arg(k);
            m->Fertilizantes[k].NombreComercialFertilizante = QStringLiteral("Abono %1").arg(k);
            m->Riegos[k].FincaRiego = m->Parcelas[k].NombreParcela;
            m->Abonados[k].FincaAbonado = m->Parcelas[k].NombreParcela;
        }
        for (int k = n - 3; k <= n; ++k) {
            m->Abonados[k].FincaAbonado = QStringLiteral("A");
            m->Abonados[k].PorParcelaAbonado = -1;
            m->Abonados[k].SemanaParcelaAbonado = qint16(n - k + 1);
        }
    }
};

// Each window at the sectors' row limit opens at once: 19 to 93 ms measured
// with the machine loaded.
TEST(FormProgramacionAbonado, AlLimiteSeAbreYSeRedibujaPronto)
{
    AlLimite e;
    EXPECT_LE(MejorTiempoDeTrabajo(5, [&] {
                  FormProgramacionAbonado f(*e.m, {false, 1});
                  f.show();
                  QCoreApplication::processEvents();
              }),
              400);
    EXPECT_LE(MejorTiempoDeTrabajo(5, [&] {
                  FormSeleccionarAbono s(*e.m, {false, 1}, 5);
                  s.show();
                  QCoreApplication::processEvents();
                  EXPECT_EQ(Hijo<QListWidget>(s, "ListaAbonos")->count(), Tabla<Parcela>::MaxFilas);
              }),
              100);
    EXPECT_LE(MejorTiempoDeTrabajo(5, [&] {
                  FormProgramacionRiegos r(*e.m, {false, 1});
                  r.show();
                  QCoreApplication::processEvents();
              }),
              400);

    FormProgramacionAbonado f(*e.m, {false, 1});
    Activa(f);
    EXPECT_EQ(Tick(f, 3)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Hijo<QComboBox>(f, "ComboFinca")->count(), Tabla<Parcela>::MaxFilas);
    e.m->SemanaProgramaAbonado = 5;
    QEvent activacion(QEvent::ActivationChange);
    // Ten activations with nothing changed: the place list of every sector
    // filled again at each, the fault this is for, takes ten times its
    // filling at the opening (20 to 35 ms here with the machine loaded,
    // 200 ms or more in all); without it they take under a millisecond.
    EXPECT_LE(MejorTiempoDeTrabajo(3,
                                   [&] {
                                       for (int vez = 0; vez < 10; ++vez)
                                           QApplication::sendEvent(&f, &activacion);
                                   }),
              40);
    // What the activation redraws: a week carried meanwhile turns grey.
    e.m->Abonados[2].FincaAbonado = QStringLiteral("A");
    e.m->Abonados[2].PorParcelaAbonado = -1;
    e.m->Abonados[2].SemanaParcelaAbonado = 10;
    QApplication::sendEvent(&f, &activacion);
    EXPECT_EQ(Tick(f, 9)->checkState(), Qt::PartiallyChecked);
}

// On a screen too short for all its weeks.
TEST(FormProgramacionAbonado, EnUnaPantallaBajaLasSemanasSeDesplazan)
{
    ConAbonos e;
    FormProgramacionAbonado f(*e.m, {false, 1});
    SemanasDesplazables(f);
}

} // namespace prueba_form_programacion_abonado_test
