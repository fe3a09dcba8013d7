// The work-report list of the notebook: its grouped, flat and one-group
// layouts, the row clicked as the selection, Delete and Text.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/cronometro.h"
#include "support/disco_lleno.h"
#include "support/filas.h"
#include "support/ventana_texto.h"
#include "ventanas/sesion.h"
#include "work/form_ges_imprimir_partes.h"
#include "work/form_ges_partes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace prueba_seccion_partes_test {

namespace {

// Groups "Poda", "Riegos" (no reports) and "Recogida"; reports 1 and 2 of
// "Poda", 3 of "Recogida", 4 of a group that is gone.
struct Banco : ConCampaña {
    explicit Banco(bool conVacio = false)
    {
        QStringList grupos = {QStringLiteral("Poda"), QStringLiteral("Recogida")};
        if (conVacio)
            grupos.insert(1, QStringLiteral("Riegos"));
        for (const QString& g : grupos) {
            m->GruposOperaciones.Crece();
            m->GruposOperaciones.Ultima().NombreGrupoOperaciones = g;
        }
        const char* const partes[][2] = {{"Poda", "Ana"}, {"Poda", "Luis"}, {"Recogida", "Eva"}, {"Antiguo", "Pío"}};
        for (const auto& [grupo, trabajador] : partes) {
            m->Partes.Crece();
            Parte& p = m->Partes.Ultima();
            p.GrupoOperacionesParte = QString::fromUtf8(grupo);
            p.TrabajadorParte = QString::fromUtf8(trabajador);
            p.HorasNormalParte = 1.5f;
            p.CosteManoObraParte = 1234.5f;
        }
        CalculaSufijoCampaña(*m);
        EstableceRutaExplotacion(*m);
        EXPECT_TRUE(GrabaFicheroPartes(*m));
    }
    Rejilla* Grid() { return Hijo<Rejilla>(hub, "GridPartes"); }
    Tabla<Parte> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroPartes, &Modelo::Partes);
    }
};

// The 14 columns of a report as texts.
QStringList Columnas(const Parte& p)
{
    QStringList r;
    for (const double d : {p.FechaParte, double(p.HorasNormalParte), double(p.HorasExtraParte),
                           double(p.HorasMaquinariaParte), double(p.CosteManoObraParte),
                           double(p.CosteMaquinariaParte), double(p.PorParcelaParte)})
        r << QString::number(d);
    return r << p.FincaParte << p.CultivoParte << p.TrabajadorParte << p.GrupoOperacionesParte << p.OperacionParte
             << p.MaquinariaParte << p.ObservacionesParte;
}

QStringList Trabajadores(const Tabla<Parte>& t)
{
    QStringList r;
    for (const Parte& p : t)
        r << p.TrabajadorParte;
    return r;
}

} // namespace

TEST(SeccionPartes, AgrupadosPorGrupoConCabecerasYFilasEnBlanco)
{
    Banco b;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    ASSERT_EQ(g->Columnas(), 14);
    EXPECT_EQ(g->Texto(0, 1), QStringLiteral("           Grupo de trabajo"));
    EXPECT_EQ(Fila(g, 1).mid(0, 2), (QStringList{QStringLiteral("Nº 1"), QStringLiteral("Poda")}));
    EXPECT_TRUE(g->Negrita(1, 0));
    EXPECT_EQ(Fila(g, 2).mid(0, 2), (QStringList{QStringLiteral("Nº 1"), QStringLiteral("Poda")}));
    EXPECT_FALSE(g->Negrita(2, 0));
    EXPECT_EQ(g->Texto(2, 6), QStringLiteral("Ana"));
    EXPECT_EQ(g->Texto(3, 0), QStringLiteral("Nº 2"));
    EXPECT_EQ(Fila(g, 4), QStringList(14, QString()));
    EXPECT_EQ(Fila(g, 5).mid(0, 2), (QStringList{QStringLiteral("Nº 2"), QStringLiteral("Recogida")}));
    EXPECT_EQ(g->Texto(6, 6), QStringLiteral("Eva"));
    EXPECT_EQ(g->Texto(6, 8), QStringLiteral("1.50"));
    EXPECT_EQ(g->Texto(6, 11), QStringLiteral("1,234.50"));
    EXPECT_EQ(g->Texto(7, 6), QString()) << "the report of a group that is gone is not listed";
    for (const char* n : {"ComboGrupos", "BotonListado1", "BotonListado2"})
        EXPECT_TRUE(Hijo<QWidget>(b.hub, n)->isVisible()) << n;
    EXPECT_TRUE(Boton(b.hub, "NewPartes")->isEnabled());
    EXPECT_TRUE(Boton(b.hub, "TextoPartes")->isEnabled());

    // The list's rows end at row 6: Edit, Copy and Delete are there for row
    // 6, not for 7.
    const char* const conFila[] = {"EditaPartes", "CopiarPartes", "EliminarPartes"};
    PulsaFila(g, 6);
    for (const char* n : conFila)
        EXPECT_TRUE(Boton(b.hub, n)->isEnabled()) << n;
    EXPECT_EQ(FilasResaltadas(g), QList<int>{6});
    PulsaFila(g, 7);
    for (const char* n : conFila)
        EXPECT_FALSE(Boton(b.hub, n)->isEnabled()) << n;

    Pulsa(*b.hub, "BotonTratamientos");
    EXPECT_FALSE(Hijo<QWidget>(b.hub, "ComboGrupos")->isVisible());
}

// Times that are not numbers (a damaged or foreign file) show as 0 in both
// views, as every number the program shows does: never "nan" or "inf".
TEST(SeccionPartes, TiemposQueNoSonNumeroSeMuestranComoCero)
{
    Banco b;
    const float inf = std::numeric_limits<float>::infinity();
    const float valores[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf};
    for (int k = 1; k <= 3; ++k)
        for (float Parte::*horas : {&Parte::HorasNormalParte, &Parte::HorasExtraParte, &Parte::HorasMaquinariaParte})
            b.m->Partes[k].*horas = valores[k - 1];
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    const QStringList ceros(3, QStringLiteral("0.00"));
    // Grouped: Ana and Luis of "Poda" in rows 2 and 3, Eva in row 6.
    for (int fila : {2, 3, 6})
        EXPECT_EQ(Fila(g, fila).mid(8, 3), ceros) << fila;
    Pulsa(*b.hub, "BotonListado2");
    for (int fila : {1, 2, 3})
        EXPECT_EQ(Fila(g, fila).mid(8, 3), ceros) << fila;
}

TEST(SeccionPartes, UnGrupoSinPartesCuentaDosFilasQueNoSeVen)
{
    Banco b(true);
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    EXPECT_EQ(g->Texto(5, 1), QStringLiteral("Recogida"));
    EXPECT_EQ(g->Texto(5, 0), QStringLiteral("Nº 3"));
    // Rows 7 and 8 are counted for the empty group: row 8 can be chosen, and
    // Delete there deletes nothing.
    PulsaFila(g, 8);
    EXPECT_TRUE(Boton(b.hub, "EliminarPartes")->isEnabled());
    Pulsa(*b.hub, "EliminarPartes");
    EXPECT_EQ(b.m->Partes.Num(), 4);
}

TEST(SeccionPartes, TrasElegirUnParteUnaCabeceraNoDejaBorrarlo)
{
    Banco b;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    PulsaFila(g, 2);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{2});
    PulsaFila(g, 5);
    EXPECT_TRUE(FilasResaltadas(g).isEmpty());
    Pulsa(*b.hub, "EliminarPartes");
    EXPECT_EQ(Trabajadores(b.EnFichero()),
              (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Eva"), QStringLiteral("Pío")}));
}

TEST(SeccionPartes, PlanosYDeUnGrupoConSuTexto)
{
    Banco b;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    Pulsa(*b.hub, "BotonListado2");
    EXPECT_EQ(b.m->ModoListado, 2);
    EXPECT_EQ(g->Texto(0, 1), QStringLiteral("     Fecha"));
    EXPECT_EQ(Columna(g, 4, 4), (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Eva"),
                                             QStringLiteral("Pío")}));
    EXPECT_EQ(g->Texto(4, 5), QStringLiteral("Antiguo")) << "a report of a group that is gone is listed flat";

    Elige(Hijo<QComboBox>(b.hub, "ComboGrupos"), QStringLiteral("Recogida"));
    EXPECT_EQ(b.m->ModoListado, 3);
    EXPECT_EQ(g->Texto(1, 0), QStringLiteral(" 3"));
    EXPECT_EQ(g->Texto(1, 4), QStringLiteral("Eva"));
    EXPECT_EQ(g->Texto(2, 4), QString());
    PulsaFila(g, 1);
    EXPECT_FALSE(Boton(b.hub, "EliminarPartes")->isEnabled());
    const QString texto = TextoDelInforme(*b.hub, "TextoPartes");
    EXPECT_TRUE(texto.contains(QStringLiteral("Eva"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Ana"))) << "the report of the row alone";
    EXPECT_EQ(b.m->Seccion, 33);
}

TEST(SeccionPartes, EliminarDesdeLaListaPlanaVuelveAAgrupados)
{
    Banco b;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    Pulsa(*b.hub, "BotonListado2");
    PulsaFila(g, 2);
    PulsaConfirmando(*b.hub, "EliminarPartes",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de Partess  ¿Esta seguro?"));
    const char* const esperado =
        "03 00"
        "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"   // Fecha
        "00 00 C0 3F  00 00 C0 3F  00 00 C0 3F"                                        // HorasNormal 1.5
        "00 00 00 00  00 00 00 00  00 00 00 00"                                        // HorasExtra
        "00 00 00 00  00 00 00 00  00 00 00 00"                                        // HorasMaquinaria
        "00 50 9A 44  00 50 9A 44  00 50 9A 44"                                        // CosteManoObra 1234.5
        "00 00 00 00  00 00 00 00  00 00 00 00"                                        // CosteMaquinaria
        "00 00 00 00 00 00"                                                            // PorParcela
        "00 00 00 00 00 00  00 00 00 00 00 00"                                         // Finca, Cultivo
        "03 00 41 00 6E 00 61 00  03 00 45 00 76 00 61 00  03 00 50 00 ED 00 6F 00"   // "Ana" "Eva" "Pío"
        "04 00 50 00 6F 00 64 00 61 00"                                                // "Poda"
        "08 00 52 00 65 00 63 00 6F 00 67 00 69 00 64 00 61 00"                        // "Recogida"
        "07 00 41 00 6E 00 74 00 69 00 67 00 75 00 6F 00"                              // "Antiguo"
        "00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00";                     // Operacion, Maquinaria, Observaciones
    EXPECT_EQ(HexDe(LeeBytes(RutaFicheroCampaña(*b.m, QStringLiteral("Partes ")))), HexDe(Hex(esperado)));
    EXPECT_EQ(b.m->ModoListado, 1);
    EXPECT_EQ(g->Texto(0, 1), QStringLiteral("           Grupo de trabajo"));
    EXPECT_EQ(g->Texto(4, 1), QStringLiteral("Recogida"));
    EXPECT_FALSE(Boton(b.hub, "EliminarPartes")->isEnabled());
}

// A deletion whose file cannot be written: the report is back on the row
// it was deleted from, in the layout shown and still selected, and the file
// is as it was; with room again the same deletion goes through. Grouped,
// Eva's report (the third) stands in row 6; flat, in row 3.
TEST(SeccionPartes, EliminarSinSitioDejaElParteEnSuFila)
{
    const QString pregunta =
        QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de Partess  ¿Esta seguro?");
    for (const int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Banco b;
        const QString fichero = RutaFicheroCampaña(*b.m, QStringLiteral("Partes "));
        const QByteArray antes = LeeBytes(fichero);
        const int fila = modo == 1 ? 6 : 3;
        const QString resultado = EnDiscoLleno(16, [&] {
            b.AbreCuaderno(33);
            if (modo == 2)
                Pulsa(*b.hub, "BotonListado2");
            Rejilla* g = b.Grid();
            QStringList lista;
            for (int f = 1; f <= 7; ++f)
                lista << Fila(g, f).join(QLatin1Char('\t'));
            // What opening the window wrote is not the deletion's.
            const qsizetype avisos = b.errores.size();
            const qint16 listado = b.m->ModoListado;
            PulsaFila(g, fila);
            PulsaConfirmando(*b.hub, "EliminarPartes", pregunta);
            QStringList despues;
            for (int f = 1; f <= 7; ++f)
                despues << Fila(g, f).join(QLatin1Char('\t'));
            QStringList r{QString::number(b.errores.size() - avisos),
                          Trabajadores(b.m->Partes).join(QLatin1Char(',')),
                          QString::number(despues == lista),
                          QString::number(b.m->EdicionParte.Seleccion),
                          QString::number(FilasResaltadas(g) == QList<int>{fila}),
                          QString::number(Boton(b.hub, "EliminarPartes")->isEnabled()),
                          QString::number(b.m->ModoListado == listado),
                          QString::number(LeeBytes(fichero) == antes)};
            LiberaDisco();
            PulsaConfirmando(*b.hub, "EliminarPartes", pregunta);
            r << QString::number(b.errores.size() - avisos) << Trabajadores(b.m->Partes).join(QLatin1Char(','))
              << QString::number(b.m->ModoListado);
            delete b.hub.data();
            return r.join(QLatin1Char('|'));
        });
        const QString todos = QStringLiteral("Ana,Luis,Eva,Pío");
        const QString sinEva = QStringLiteral("Ana,Luis,Pío");
        const QString seleccion = QString::number(fila);
        // Told once; the report, the list, the selection, the layout and the
        // file as before.
        EXPECT_EQ(resultado.section(QLatin1Char('|'), 0, 7).toStdString(),
                  QStringList({"1", todos, "1", seleccion, "1", "1", "1", "1"}).join(QLatin1Char('|')).toStdString());
        // With room again it is deleted, nothing more is told and the list
        // comes back grouped.
        EXPECT_EQ(resultado.section(QLatin1Char('|'), 8).toStdString(),
                  QStringList({"1", sinEva, "1"}).join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(Trabajadores(b.EnFichero()).join(QLatin1Char(',')).toStdString(), sinEva.toStdString());
    }
}

// The double click and Edit open the report the row shows; when the editor
// closes nothing is selected.
TEST(SeccionPartes, DobleClicYEditarAbrenElParteDeLaFila)
{
    Banco b;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    QString trabajador;
    EnModal<FormGesPartes>([&](FormGesPartes& f) {
        trabajador = Hijo<QComboBox>(f, "ComboTrabajador")->currentText();
        EXPECT_EQ(Hijo<QLabel>(f, "Label7")->text(), QStringLiteral("Nº orden:  3"));
        Pulsa(f, "Cancelar");
    });
    PulsaFila(g, 6, true);
    EXPECT_EQ(trabajador, QStringLiteral("Eva"));
    EXPECT_EQ(b.m->EdicionParte.Seleccion, 0);
    EXPECT_EQ(b.m->EdicionParte.Editando, 0);
    EXPECT_FALSE(Boton(b.hub, "EditaPartes")->isEnabled());

    Pulsa(*b.hub, "BotonListado2");
    PulsaFila(g, 2);
    EnModal<FormGesPartes>([&](FormGesPartes& f) {
        trabajador = Hijo<QComboBox>(f, "ComboTrabajador")->currentText();
        Pulsa(f, "Cancelar");
    });
    Pulsa(*b.hub, "EditaPartes");
    EXPECT_EQ(trabajador, QStringLiteral("Luis"));
    EXPECT_EQ(b.m->EdicionParte.Seleccion, 0);
    EXPECT_EQ(b.m->Partes.Num(), 4);
}

// Copy: the new last row starts as the chosen report, all 14 columns, and
// is stored only when accepted.
TEST(SeccionPartes, CopiarLlevaLasCatorceColumnasYSoloSeGuardaAlAceptar)
{
    Banco b;
    Parte& eva = b.m->Partes[3];
    eva.FechaParte = 46000;
    eva.HorasExtraParte = 0.25f;
    eva.HorasMaquinariaParte = 2;
    eva.CosteMaquinariaParte = 7.5f;
    eva.PorParcelaParte = -1;
    eva.FincaParte = QStringLiteral("S9");
    eva.CultivoParte = QStringLiteral("Olivo");
    eva.OperacionParte = QStringLiteral("Coger");
    eva.MaquinariaParte = QStringLiteral("Remolque");
    eva.ObservacionesParte = QStringLiteral("nota");
    const QStringList esperado = Columnas(eva);
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();

    PulsaFila(g, 6);
    EnModal<FormGesPartes>([](FormGesPartes& f) { Pulsa(f, "Cancelar"); });
    Pulsa(*b.hub, "CopiarPartes");
    EXPECT_EQ(b.m->Partes.Num(), 4);
    EXPECT_EQ(b.EnFichero().Num(), 4);

    PulsaFila(g, 6);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
    EnModal<FormGesPartes>([](FormGesPartes& f) {
        EXPECT_EQ(Hijo<QLabel>(f, "Label7")->text(), QStringLiteral("Nº orden:  5"));
        Pulsa(f, "Aceptar");
    });
    Pulsa(*b.hub, "CopiarPartes");
    ASSERT_EQ(b.m->Partes.Num(), 5);
    EXPECT_EQ(Columnas(b.m->Partes[5]), esperado);
    const Tabla<Parte> leidos = b.EnFichero();
    ASSERT_EQ(leidos.Num(), 5);
    EXPECT_EQ(Columnas(leidos[5]), esperado);
    EXPECT_EQ(b.m->EdicionParte.Seleccion, 0);
}

// Print, like Text, hands the printing window this section, the layout its
// list shows and the report of the row clicked.
TEST(SeccionPartes, ImprimirLlevaLaSeccionElModoYElParteDeLaFila)
{
    Banco b;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    EXPECT_TRUE(Boton(b.hub, "ImprimirPartes")->isEnabled());
    PulsaFila(g, 6);
    b.m->Seccion = 1;
    b.m->ModoListado = 2;
    int seleccion = -1;
    EnModal<FormGesImprimirPartes>([&](FormGesImprimirPartes& f) {
        seleccion = b.m->EdicionParte.Seleccion;
        EXPECT_EQ(b.m->EdicionParte.Imprimiendo, 0) << "the dialog lists reports for the information report only";
        Pulsa(f, "Cancelar");
    });
    Pulsa(*b.hub, "ImprimirPartes");
    EXPECT_EQ(seleccion, 3);
    EXPECT_EQ(b.m->Seccion, 33);
    EXPECT_EQ(b.m->ModoListado, 1);
    EXPECT_EQ(b.m->EdicionParte.Imprimiendo, 0);
}

// The layout tools stand at the left of the information line: the command
// row keeps for the holding's line the room it has beside the other lists.
TEST(SeccionPartes, LosListadosVanEnLaLineaDeInformacion)
{
    Banco b;
    b.m->Explotaciones[b.m->ExplotacionActual].NombreExplotacion =
        QStringLiteral("Sociedad Agraria de Transformación Hermanos Fernández-Villaverde");
    FormGesCampo* hub = b.AbreCuaderno(13);
    auto* label14 = Hijo<QLabel>(hub, "Label14");
    const int alto = label14->height();
    Pulsa(*hub, "BotonPartes");
    QApplication::processEvents();
    EXPECT_EQ(label14->height(), alto) << "the holding's line takes as many lines as beside the treatments";
    auto* combo = Hijo<QComboBox>(hub, "ComboGrupos");
    auto* informacion = Hijo<QLabel>(hub, "LabelInformacion");
    const auto abajo = [hub](const QWidget* w) { return w->mapTo(hub, QPoint(0, w->height())).y(); };
    const auto arriba = [hub](const QWidget* w) { return w->mapTo(hub, QPoint(0, 0)).y(); };
    for (const char* nombre : {"ComboGrupos", "BotonListado1", "BotonListado2"}) {
        QWidget* w = Hijo<QWidget>(hub, nombre);
        EXPECT_TRUE(w->isVisible()) << nombre;
        EXPECT_GE(arriba(w), abajo(Boton(hub, "NewPartes"))) << nombre << " below the command row";
        EXPECT_LT(w->mapTo(hub, QPoint(0, 0)).x(), informacion->mapTo(hub, QPoint(0, 0)).x())
            << nombre << " at the left of the information line";
    }
    EXPECT_LT(arriba(informacion), abajo(combo));
    Pulsa(*hub, "BotonRiego");
    EXPECT_FALSE(combo->isVisible());
}

// The campaign let go while the list shows: its reports go from the grid
// with those of the other lists, and the next activation lists the new
// campaign's reports under their own groups, never under the old headings.
TEST(SeccionPartes, OtraCampañaNoSeMuestraBajoLosGruposDeLaAnterior)
{
    Banco b;
    FormGesCampo* hub = b.AbreCuaderno(33);
    auto* g = Hijo<Rejilla>(hub, "GridPartes");
    ASSERT_EQ(Fila(g, 2).mid(0, 2), (QStringList{QStringLiteral("Nº 1"), QStringLiteral("Poda")}));
    Sesion::SueltaCampaña(*b.m);
    b.m->Partes.Crece();
    b.m->Partes.Ultima().GrupoOperacionesParte = QStringLiteral("Recogida");
    b.m->Partes.Ultima().TrabajadorParte = QStringLiteral("Otra campaña");
    QApplication::processEvents();
    for (int fila = 1; fila < g->Filas(); ++fila)
        EXPECT_EQ(Fila(g, fila).join(QString()), QString()) << "row " << fila;
    hub->Activa();
    EXPECT_EQ(Fila(g, 1).mid(0, 2), (QStringList{QStringLiteral("Nº 2"), QStringLiteral("Recogida")}));
    EXPECT_EQ(Fila(g, 2).mid(0, 2), (QStringList{QStringLiteral("Nº 1"), QStringLiteral("Recogida")}));
    EXPECT_EQ(g->Texto(2, 6), QStringLiteral("Otra campaña"));
}

// The grouped rows of a small campaign: groups in their order, two of one
// name each listing that name's reports, a group without reports counting its
// two empty rows after the list, and a report of a group that is gone left
// out; within a group the reports in table order, numbered from 1.
TEST(SeccionPartes, ElOrdenDeLosAgrupadosSeMantiene)
{
    ConCampaña e;
    FilasConTexto(e.m->GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones,
                  {"Poda", "Riegos", "Poda", "Vacío"});
    const char* const partes[][2] = {
        {"Riegos", "Ana"}, {"Poda", "Luis"}, {"Antiguo", "Pío"}, {"Riegos", "Eva"}, {"Poda", "Sara"}};
    for (const auto& [grupo, trabajador] : partes) {
        e.m->Partes.Crece();
        e.m->Partes.Ultima().GrupoOperacionesParte = QString::fromUtf8(grupo);
        e.m->Partes.Ultima().TrabajadorParte = QString::fromUtf8(trabajador);
    }
    FormGesCampo* hub = e.AbreCuaderno(33);
    Rejilla* g = Hijo<Rejilla>(hub, "GridPartes");
    const QStringList esperadas = {"Nº 1|Poda|",   "Nº 1|Poda|Luis",  "Nº 2|Poda|Sara",  "||",
                                   "Nº 2|Riegos|", "Nº 1|Riegos|Ana", "Nº 2|Riegos|Eva", "||",
                                   "Nº 3|Poda|",   "Nº 1|Poda|Luis",  "Nº 2|Poda|Sara",  "||", "||"};
    // The grid may keep more empty rows below, to fill its height.
    ASSERT_GE(g->Filas(), esperadas.size() + 1);
    QStringList filas;
    for (int fila = 1; fila < g->Filas(); ++fila)
        filas << g->Texto(fila, 0) + QLatin1Char('|') + g->Texto(fila, 1) + QLatin1Char('|') + g->Texto(fila, 6);
    EXPECT_EQ(filas.mid(0, esperadas.size()), esperadas);
    EXPECT_EQ(filas.mid(esperadas.size()), QStringList(filas.size() - esperadas.size(), QStringLiteral("||")));
    // The row clicked reaches the report it shows.
    PulsaFila(g, 7);
    PulsaConfirmando(*hub, "EliminarPartes",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de Partess  ¿Esta seguro?"));
    EXPECT_EQ(Trabajadores(e.m->Partes), (QStringList{"Ana", "Luis", "Pío", "Sara"}));
}

// The costs of a large holding's reports, of nine figures, and their
// negatives show whole in the grouped and the flat layouts: each cost's
// column takes the width its largest figure needs.
TEST(SeccionPartes, LosCostesGrandesSeVenEnteros)
{
    Banco b;
    b.m->Partes[1].CosteManoObraParte = 987654336;
    b.m->Partes[2].CosteManoObraParte = -123456792;
    b.m->Partes[3].CosteMaquinariaParte = -876543232;
    b.AbreCuaderno(33);
    Rejilla* g = b.Grid();
    ASSERT_EQ(Columna(g, 11, 3).join(QLatin1Char(' ')).toStdString(), " 987,654,336.00 -123,456,792.00");
    EXPECT_TRUE(SeVenEnteras(g, {11, 12}, 6));
    Pulsa(*b.hub, "BotonListado2");
    ASSERT_EQ(g->Texto(3, 12), QStringLiteral("-876,543,232.00"));
    EXPECT_TRUE(SeVenEnteras(g, {11, 12}, 4));
}

// A campaign at the row limit: 32767 reports in 4096 groups of operations,
// each group's reports spread over the whole table. The grouped list finds
// each group's reports by name once, so it is drawn within a list's time
// instead of asking every group about every report (some 134 million
// comparisons).
TEST(SeccionPartes, AgrupadosAlLimiteDeFilas)
{
    const int n = Tabla<Parte>::MaxFilas;
    const int grupos = 4096;
    ConCampaña e;
    for (int k = 1; k <= grupos; ++k) {
        e.m->GruposOperaciones.Crece();
        e.m->GruposOperaciones.Ultima().NombreGrupoOperaciones = QStringLiteral("Grupo %1").arg(k);
    }
    // Report j in group grupos, grupos − 1, … 1, grupos, …
    for (int j = 1; j <= n; ++j) {
        e.m->Partes.Crece();
        e.m->Partes.Ultima().GrupoOperacionesParte = QStringLiteral("Grupo %1").arg(grupos - (j - 1) % grupos);
        e.m->Partes.Ultima().TrabajadorParte = QStringLiteral("Trabajador %1").arg(j);
    }
    FormGesCampo* hub = e.AbreCuaderno(33);
    Rejilla* g = Hijo<Rejilla>(hub, "GridPartes");
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
        hub->Seccion(8)->Reconstruye();
        QApplication::processEvents();
    });
    // Each report asked of every group, the fault this is for, takes 2.1 s
    // against 0.06 s, measured with the machine loaded.
    EXPECT_LT(ms, 400);
    // Group 1 holds reports 4096, 8192, … 28672: its heading, those 7 in
    // table order and a blank row; group 4096's 8, from report 1, close the
    // list.
    const int filas = n + 2 * grupos - 1;
    ASSERT_GE(g->Filas(), filas + 1);
    EXPECT_EQ(g->Texto(1, 1), QStringLiteral("Grupo 1"));
    EXPECT_EQ(g->Texto(2, 6), QStringLiteral("Trabajador 4096"));
    EXPECT_EQ(g->Texto(8, 6), QStringLiteral("Trabajador 28672"));
    EXPECT_EQ(Fila(g, 9).join(QString()), QString());
    EXPECT_EQ(g->Texto(10, 1), QStringLiteral("Grupo 2"));
    EXPECT_EQ(g->Texto(filas - 8, 1), QStringLiteral("Grupo 4096"));
    EXPECT_EQ(g->Texto(filas - 7, 6), QStringLiteral("Trabajador 1"));
    EXPECT_EQ(g->Texto(filas, 6), QStringLiteral("Trabajador 28673"));
}

} // namespace prueba_seccion_partes_test
