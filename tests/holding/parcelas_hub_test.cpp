#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_parcelas.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/sesion.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace prueba_parcelas_hub_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kSinExplotacion =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");
const QString kConfirma = QStringLiteral("Confirmar la eliminación de esta parcela o recinto  ¿Esta seguro?");
const QString kEnFinca = QStringLiteral(
    "! Atención¡ esta parcela esta incluida en una finca o grupo de parcelas, por lo tanto tiene la opción de "
    "eliminarla igualmente del grupo ¿Esta seguro?");
const QString kEnCultivo = QStringLiteral(
    "! Atención¡ esta parcela esta incluida como componente de un cultivo de la campaña, por lo tanto tiene la "
    "opción de eliminarla igualmente del cultivo ¿Esta seguro?");
const QString kConApuntes = QStringLiteral(
    "No se puede eliminar esta parcela de cultivo porque existen gastos e ingresos asociados a la campaña actual. "
    "Elimine primero los apuntes de gastos e ingresos asociados.");

// Holding "Norte" with campaigns 2023 and 2024, the second current.
struct EnCampaña : ConExplotacion {
    explicit EnCampaña(int campañas = 2)
        : ConExplotacion(QStringLiteral("Norte"),
                         QStringList{QStringLiteral("2023"), QStringLiteral("2024")}.mid(0, campañas), campañas)
    {
    }
    QString Parcelas() const { return m->RutaExplotacion + QStringLiteral("Parcelas Norte Ejercicio 2024.Cam"); }
    QString Fincas() const { return m->RutaExplotacion + QStringLiteral("Finca Norte.Exp"); }
    QString Cultivos() const { return m->RutaExplotacion + QStringLiteral("Cultivos Norte Ejercicio 2024.Cam"); }

    // The tables as a fresh reading of the files finds them.
    std::unique_ptr<Modelo> Relee() const
    {
        auto otro = OtraEjecucion(*m);
        LeeFicheroParcelas(*otro);
        LeeFicheroFincas(*otro);
        LeeFicheroCultivosCampaña(*otro);
        return otro;
    }
};

Parcela& AñadeParcela(Modelo& m, const QString& nombre, float superficie, int recintos)
{
    m.Parcelas.Crece();
    Parcela& p = m.Parcelas.Ultima();
    p.NombreParcela = nombre;
    p.SuperficieUtilParcela = superficie;
    p.TerminoParcela = QStringLiteral("Término de ") + nombre;
    p.ObservacionesParcela = QStringLiteral("Notas de ") + nombre;
    p.NumRecintosParcela = qint16(recintos);
    for (int k = 1; k <= recintos; ++k) {
        p.RecintosParcela[size_t(k)].NumeroRecintoParcela = qint16(k);
        p.RecintosParcela[size_t(k)].SuperficieRecintoParcela = superficie;
    }
    return p;
}

void AñadeFinca(Modelo& m, const QString& nombre, const QStringList& miembros)
{
    m.Fincas.Crece();
    Finca& f = m.Fincas.Ultima();
    f.NombreFinca = nombre;
    f.NumParcelasFinca = qint16(miembros.size());
    for (int j = 0; j < miembros.size(); ++j) {
        f.ParcelasFinca[size_t(j + 1)].NombreParcelaFinca = miembros[j];
        f.ParcelasFinca[size_t(j + 1)].ReferenciaParcelaFinca = miembros[j];
    }
}

void AñadeCultivo(Modelo& m, const QString& nombre, const QStringList& parcelas, const QList<float>& superficies)
{
    m.CultivosCampaña.Crece();
    CultivoCampaña& c = m.CultivosCampaña.Ultima();
    c.NombreCultivoCampaña = nombre;
    c.NumParcelasCultivoCampaña = qint16(parcelas.size());
    for (int j = 0; j < parcelas.size(); ++j) {
        c.ParcelasCultivoCampaña[size_t(j + 1)].NombreParcelaCultivoCampaña = parcelas[j];
        c.ParcelasCultivoCampaña[size_t(j + 1)].SuperficieParcelaCultivoCampaña = superficies[j];
        c.SuperficieCultivoCampaña += superficies[j];
    }
}

QStringList Miembros(const Finca& f)
{
    QStringList l;
    for (int j = 1; j <= f.NumParcelasFinca; ++j)
        l << f.ParcelasFinca[size_t(j)].NombreParcelaFinca;
    return l;
}

QStringList Parcelas(const CultivoCampaña& c)
{
    QStringList l;
    for (int j = 1; j <= c.NumParcelasCultivoCampaña; ++j)
        l << c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña;
    return l;
}

QStringList Nombres(const Modelo& m)
{
    QStringList l;
    for (const Parcela& p : m.Parcelas)
        l << QStringLiteral("%1/%2").arg(p.NombreParcela).arg(p.NumRecintosParcela);
    return l;
}

// A campaign of three plots: P1 with one enclosure, P2 with one, P3 with
// three and two catchment points; farms and crops that list them.
void TresParcelas(Modelo& m)
{
    AñadeParcela(m, QStringLiteral("P1"), 1, 1);
    AñadeParcela(m, QStringLiteral("P2"), 2, 1);
    Parcela& p3 = AñadeParcela(m, QStringLiteral("P3"), 3, 3);
    p3.NumCaptacionesParcela = 2;
    p3.CaptacionesParcela[1].NombreCaptacionParcela = QStringLiteral("Pozo");
    p3.CaptacionesParcela[2].NombreCaptacionParcela = QStringLiteral("Balsa");
    AñadeFinca(m, QStringLiteral("Solo P2"), {QStringLiteral("P2")});
    AñadeFinca(m, QStringLiteral("Todas"), {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")});
    AñadeFinca(m, QStringLiteral("Otra"), {QStringLiteral("P1")});
    AñadeCultivo(m, QStringLiteral("Vid"), {QStringLiteral("P2"), QStringLiteral("P3")}, {2, 3});
    AñadeCultivo(m, QStringLiteral("Olivo"), {QStringLiteral("P1")}, {1});
}

// The hub on the plots section; it deletes itself when it is closed.
struct HubParcelas {
    QPointer<FormGesExplotacion> v;
    explicit HubParcelas(Modelo& m, int seccion = 2)
    {
        m.Seccion = seccion;
        v = AbreHub(m, nullptr, QSize(1400, 800));
    }
    ~HubParcelas() { delete v.data(); }
    Rejilla* Grid() const { return Hijo<Rejilla>(v.data(), "GridParcelas"); }
    QPushButton* Boton(const char* nombre) const { return ::Boton(v.data(), nombre); }
    void PulsaFila(int fila) const { ::PulsaFila(Grid(), fila); }
};

// Deletes the plot selected in `hub`, each question answered Yes: the
// deletion, then taking it out of its farms and of its crops.
void EliminaConfirmando(HubParcelas& hub)
{
    GuionTest guion;
    guion.Espera(Tipo::Confirmacion, kConfirma);
    guion.Espera(Tipo::Confirmacion, kEnFinca);
    guion.Espera(Tipo::Confirmacion, kEnCultivo);
    hub.Boton("EliminarParcelas")->click();
}

} // namespace

// A list longer than the grid opens at its first row and first column, not
// at the last row its rebuild brought into view.
TEST(ParcelasHub, LaListaSeAbrePorSuPrincipio)
{
    EnCampaña e;
    for (int k = 1; k <= 3; ++k)
        AñadeParcela(*e.m, QStringLiteral("P%1").arg(k), 1, 20);
    e.m->Seccion = 2;
    QPointer<FormGesExplotacion> v = AbreHub(*e.m, nullptr, QSize(700, 500));
    Rejilla* g = Hijo<Rejilla>(v.data(), "GridParcelas");
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(g->verticalScrollBar()->value(), 0);
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g->rowAt(0), 0);
    delete v.data();
}

TEST(ParcelasHub, SinExplotacionNiCampañaNoSeEntra)
{
    {
        // No holding at all: the activation leaves no current holding.
        Entorno e;
        HubParcelas hub(*e.m, 3);
        hub.v->Activa();
        ASSERT_EQ(e.m->ExplotacionActual, 0);
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kSinExplotacion);
        hub.Boton("BotonParcelas")->click();
        EXPECT_NE(hub.v->SeccionMostrada(), 2);
        EXPECT_FALSE(hub.Grid()->isVisible());
    }
    {
        EnCampaña e(0);
        HubParcelas hub(*e.m, 3);
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Debe entrar primero un ejercicio o campaña"));
        hub.Boton("BotonParcelas")->click();
        EXPECT_NE(hub.v->SeccionMostrada(), 2);
        EXPECT_FALSE(hub.Grid()->isVisible());
    }
}

// One grid row per enclosure; the plot's own columns on its first row only,
// a plot without enclosures not listed; a click on the third enclosure row
// of a plot selects that plot and highlights only that row.
TEST(ParcelasHub, UnaFilaPorRecintoYSeleccionPorFila)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, 1);
    AñadeParcela(*e.m, QStringLiteral("Sin recintos"), 2, 0);
    AñadeParcela(*e.m, QStringLiteral("P3"), 3.5f, 3);
    HubParcelas hub(*e.m);
    ASSERT_EQ(hub.v->SeccionMostrada(), 2);
    Rejilla* g = hub.Grid();
    EXPECT_EQ(g->Texto(0, 1), QStringLiteral("   Denominación de parcela"));
    EXPECT_EQ(g->Texto(1, 1), QStringLiteral("P1"));
    EXPECT_EQ(g->Texto(2, 0), QStringLiteral(" 3"));
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("P3"));
    EXPECT_EQ(g->Texto(2, 12), QStringLiteral("Término de P3"));
    EXPECT_EQ(g->Texto(2, 15), QStringLiteral("Notas de P3"));
    for (int fila : {3, 4}) {
        EXPECT_TRUE(g->Texto(fila, 0).isEmpty()) << fila;
        EXPECT_TRUE(g->Texto(fila, 1).isEmpty()) << fila;
        EXPECT_TRUE(g->Texto(fila, 12).isEmpty()) << fila;
    }
    EXPECT_EQ(g->Texto(4, 8), QStringLiteral(" 3"));
    EXPECT_TRUE(g->Texto(5, 1).isEmpty()) << "a plot without enclosures is not listed";

    EXPECT_FALSE(hub.Boton("EditaParcela")->isEnabled());
    hub.PulsaFila(1);
    hub.PulsaFila(4);
    EXPECT_EQ(e.m->EdicionParcela.Seleccion, 3);
    EXPECT_EQ(g->ColorDeFila(4), Resaltado());
    EXPECT_NE(g->ColorDeFila(2), Resaltado());
    EXPECT_NE(g->ColorDeFila(3), Resaltado());
    EXPECT_EQ(g->ColorDeFila(1), kVerdeClaro);
    for (const char* b : {"EditaParcela", "CopiaParcelas", "EliminarParcelas"})
        EXPECT_TRUE(hub.Boton(b)->isEnabled()) << b;

    // A row without an enclosure keeps the plot selected before.
    hub.PulsaFila(5);
    EXPECT_EQ(e.m->EdicionParcela.Seleccion, 3);
}

TEST(ParcelasHub, EliminarConFincasYCultivos)
{
    EnCampaña e;
    TresParcelas(*e.m);
    // A book entry of an earlier campaign does not keep the plot.
    e.m->Apuntes.Crece();
    e.m->Apuntes[1].CampañaApunte = 1;
    e.m->Apuntes[1].FincaApunte = QStringLiteral("P2");
    HubParcelas hub(*e.m);
    hub.PulsaFila(2);
    ASSERT_EQ(e.m->EdicionParcela.Seleccion, 2);
    EliminaConfirmando(hub);
    EXPECT_EQ(e.m->EdicionParcela.Seleccion, 0);
    EXPECT_FALSE(hub.Boton("EditaParcela")->isEnabled());
    EXPECT_EQ(hub.Grid()->Texto(2, 1), QStringLiteral("P3"));
    EXPECT_EQ(hub.Grid()->Texto(2, 0), QStringLiteral(" 2"));

    const auto leido = e.Relee();
    for (const Modelo* m : {e.m.get(), leido.get()}) {
        SCOPED_TRACE(m == e.m.get() ? "memoria" : "ficheros");
        EXPECT_EQ(Nombres(*m), (QStringList{QStringLiteral("P1/1"), QStringLiteral("P3/3")}));
        const Parcela& p3 = m->Parcelas[2];
        EXPECT_EQ(p3.RecintosParcela[3].NumeroRecintoParcela, 3);
        EXPECT_EQ(p3.NumCaptacionesParcela, 2);
        EXPECT_EQ(p3.CaptacionesParcela[2].NombreCaptacionParcela, QStringLiteral("Balsa"));
        ASSERT_EQ(m->NumFincas(), 2) << "a farm left without members goes";
        EXPECT_EQ(m->Fincas[1].NombreFinca, QStringLiteral("Todas"));
        EXPECT_EQ(Miembros(m->Fincas[1]), (QStringList{QStringLiteral("P1"), QStringLiteral("P3")}));
        EXPECT_EQ(m->Fincas[1].SuperficieFinca, 4.0f);
        EXPECT_EQ(Miembros(m->Fincas[2]), QStringList{QStringLiteral("P1")});
        ASSERT_EQ(m->NumCultivosCampaña(), 2);
        EXPECT_EQ(Parcelas(m->CultivosCampaña[1]), QStringList{QStringLiteral("P3")});
        EXPECT_EQ(m->CultivosCampaña[1].SuperficieCultivoCampaña, 3.0f);
        EXPECT_EQ(Parcelas(m->CultivosCampaña[2]), QStringList{QStringLiteral("P1")});
    }
    EXPECT_TRUE(e.errores.isEmpty());
}

// What stays of a farm and a crop is added up as a person adds it: forty
// plots of 1.3 ha make 52 ha, not 51.99998.
TEST(ParcelasHub, EliminarDejaCuarentaParcelasDeUnaHaYTresDecimasEn52)
{
    EnCampaña e;
    QStringList nombres;
    for (int k = 1; k <= 41; ++k) {
        nombres << QStringLiteral("P%1").arg(k);
        AñadeParcela(*e.m, nombres.last(), 1.3f, 1);
    }
    AñadeFinca(*e.m, QStringLiteral("F"), nombres);
    AñadeCultivo(*e.m, QStringLiteral("Vid"), nombres, QList<float>(41, 1.3f));
    HubParcelas hub(*e.m);
    hub.PulsaFila(41);
    EliminaConfirmando(hub);
    EXPECT_EQ(e.m->Fincas[1].SuperficieFinca, 52.0f);
    EXPECT_EQ(e.m->CultivosCampaña[1].SuperficieCultivoCampaña, 52.0f);
    EXPECT_TRUE(e.errores.isEmpty());
}

// Every question comes before any change: whichever is answered Cancel,
// plots, farms and crop plan stay as they were and nothing is written.
TEST(ParcelasHub, CancelarEnCualquierPreguntaNoCambiaNada)
{
    for (int cancelada = 1; cancelada <= 3; ++cancelada) {
        SCOPED_TRACE(cancelada);
        EnCampaña e;
        TresParcelas(*e.m);
        const QStringList parcelas = Nombres(*e.m);
        HubParcelas hub(*e.m);
        hub.PulsaFila(2);
        {
            GuionTest guion;
            const QString preguntas[] = {kConfirma, kEnFinca, kEnCultivo};
            for (int k = 1; k <= cancelada; ++k)
                guion.Espera(Tipo::Confirmacion, preguntas[k - 1],
                             k == cancelada ? Respuesta::Cancelar : Respuesta::Aceptar);
            hub.Boton("EliminarParcelas")->click();
        }
        EXPECT_EQ(Nombres(*e.m), parcelas);
        EXPECT_EQ(e.m->NumFincas(), 3);
        EXPECT_EQ(Miembros(e.m->Fincas[2]).size(), 3);
        EXPECT_EQ(Parcelas(e.m->CultivosCampaña[1]).size(), 2);
        EXPECT_FALSE(QFile::exists(e.Parcelas()));
        EXPECT_FALSE(QFile::exists(e.Fincas()));
        EXPECT_FALSE(QFile::exists(e.Cultivos()));
        if (cancelada == 1) {
            EXPECT_EQ(e.m->EdicionParcela.Seleccion, 0);
            EXPECT_FALSE(hub.Boton("EditaParcela")->isEnabled());
        }
    }
}

// Only the book entries of the current campaign keep a plot from going.
TEST(ParcelasHub, ApuntesDeLaCampañaActualImpidenEliminar)
{
    for (int campañaApunte : {2, 1}) {
        EnCampaña e;
        AñadeParcela(*e.m, QStringLiteral("P1"), 1, 1);
        e.m->Apuntes.Crece();
        e.m->Apuntes[1].CampañaApunte = qint16(campañaApunte);
        e.m->Apuntes[1].FincaApunte = QStringLiteral("P1");
        HubParcelas hub(*e.m);
        hub.PulsaFila(1);
        {
            GuionTest guion;
            if (campañaApunte == e.m->CampañaActual)
                guion.Espera(Tipo::Aviso, kConApuntes);
            else
                guion.Espera(Tipo::Confirmacion, kConfirma, Respuesta::Cancelar);
            hub.Boton("EliminarParcelas")->click();
        }
        EXPECT_EQ(e.m->NumParcelas(), 1) << campañaApunte;
    }
}

// Through the hub: the copy opens the editor on a new row with the plot's
// fields and no enclosure, so that its accept asks for one and keeps the
// editor open; cancelled, the copy goes.
TEST(ParcelasHub, CopiaYNuevaPasanPorElEditor)
{
    EnCampaña e;
    TresParcelas(*e.m);
    HubParcelas hub(*e.m);
    hub.PulsaFila(4);
    ASSERT_EQ(e.m->EdicionParcela.Seleccion, 3);
    AlAbrirseModal([&](QDialog* d) {
        auto* ed = dynamic_cast<FormGesParcelas*>(d);
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->Fila(), 4);
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("TextTabla"))->text(), QStringLiteral("P3"));
        d->findChild<QLineEdit*>(QStringLiteral("TextParaje"))->setText(QStringLiteral("Bajo"));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Tiene que rellenar los recintos de parcela"));
        ed->AceptarParcelas();
        EXPECT_TRUE(ed->isVisible());
        ed->Cancela();
    });
    hub.Boton("CopiaParcelas")->click();
    EXPECT_EQ(Nombres(*e.m), (QStringList{QStringLiteral("P1/1"), QStringLiteral("P2/1"), QStringLiteral("P3/3")}));
    EXPECT_EQ(e.m->EdicionParcela.Copiando, 0);
    EXPECT_EQ(e.m->EdicionParcela.Nuevo, 0);

    // A new plot left untouched leaves the list as it was.
    AlAbrirseModal([](QDialog* d) { d->reject(); });
    hub.Boton("NewParcelas")->click();
    EXPECT_EQ(e.m->NumParcelas(), 3);
    EXPECT_EQ(hub.Grid()->Texto(3, 1), QStringLiteral("P3"));
}

// An activation with the plots unchanged does not rebuild the list, and
// shows what a rebuild would: the colours of the rows clicked since taken
// back and the selected row highlighted. A changed table is rebuilt.
TEST(ParcelasHub, UnaActivacionSinCambiosNoReconstruyeLaLista)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, 1);
    AñadeParcela(*e.m, QStringLiteral("P2"), 2, 2);
    HubParcelas hub(*e.m);
    SeccionHub* s = hub.v->Seccion(2);
    ASSERT_TRUE(s);
    Rejilla* g = hub.Grid();
    const auto colores = [g] {
        QList<QColor> c;
        for (int f = 1; f < g->Filas(); ++f)
            c << g->ColorDeFila(f);
        return c;
    };
    const int antes = s->Reconstrucciones();
    hub.PulsaFila(1);
    hub.PulsaFila(2);
    hub.v->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes);
    const QList<QColor> sinReconstruir = colores();

    e.m->Parcelas.AnotaCambio();
    hub.v->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 1);
    EXPECT_EQ(colores(), sinReconstruir);

    AñadeParcela(*e.m, QStringLiteral("P3"), 3, 1);
    hub.v->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 2);
    EXPECT_EQ(g->Texto(4, 1), QStringLiteral("P3"));
}

}  // namespace prueba_parcelas_hub_test

namespace prueba_parcelas_hub_test {

// The programmes of the three plots and their farms stored with hours that
// tell them apart (plot k: k, farm k: 10 + k), then cleared from memory as
// the hub finds them.
bool GrabaProgramasDeTres(Modelo& m)
{
    PreparaRutaCampaña(m);
    DimensionaProgramacion(m);
    for (int k = 1; k <= 3; ++k) {
        m.ProgramasParcelas[k].ProgramaRiego[0].HorasParcelaProgramaRiego = qint16(k);
        m.ProgramasFincas[k].ProgramaRiego[0].HorasFincaProgramaRiego = qint16(10 + k);
    }
    const bool grabado = GrabaFicheroProgramacion(m);
    BorraProgramacion(m);
    return grabado;
}

// The weekly programmes stay with their places: the plot deleted and the
// farm it emptied take their rows out of the programmes file.
TEST(ParcelasHub, EliminarUnaParcelaLlevaLosProgramasConSusLugares)
{
    EnCampaña e;
    TresParcelas(*e.m);
    ASSERT_TRUE(GrabaProgramasDeTres(*e.m));
    HubParcelas hub(*e.m);
    hub.PulsaFila(2);
    EliminaConfirmando(hub);
    ASSERT_EQ(e.m->Parcelas.Num(), 2);
    ASSERT_EQ(e.m->Fincas.Num(), 2);
    DatosProgramacion d;
    ASSERT_EQ(LeeProgramacionExacta(*e.m, RutaFicheroCampaña(*e.m, QStringLiteral("Programacion ")), 2, 2, d),
              LecturaProgramacion::Exacta);
    EXPECT_EQ(d.ProgramasParcelas[1].ProgramaRiego[0].HorasParcelaProgramaRiego, 1);
    EXPECT_EQ(d.ProgramasParcelas[2].ProgramaRiego[0].HorasParcelaProgramaRiego, 3);
    EXPECT_EQ(d.ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego, 12);
    EXPECT_EQ(d.ProgramasFincas[2].ProgramaRiego[0].HorasFincaProgramaRiego, 13);
}

// The farms and crops of a model as "name:members" texts, in order.
QString FincasYCultivos(const Modelo& m)
{
    QStringList l;
    for (const Finca& f : m.Fincas)
        l << f.NombreFinca + QLatin1Char(':') + Miembros(f).join(QLatin1Char(','));
    for (const CultivoCampaña& c : m.CultivosCampaña)
        l << c.NombreCultivoCampaña + QLatin1Char(':') + Parcelas(c).join(QLatin1Char(','));
    return l.join(QLatin1Char(';'));
}

// A plot whose own file cannot be written stays, and so does every other
// file and table: the programmes, the farms and the crop plan let go of it
// only once its deletion is stored. The disk is full only for the plots'
// file (long notes make it the largest), so that the others could be
// written. With room again the deletion reaches them all.
TEST(ParcelasHub, SinSitioParaSuFicheroNingunOtroCambia)
{
    EnCampaña e;
    TresParcelas(*e.m);
    for (const int k : {1, 3})
        e.m->Parcelas[k].ObservacionesParcela = QString(30000, QLatin1Char('n'));
    ASSERT_TRUE(GrabaProgramasDeTres(*e.m));
    ASSERT_TRUE(GrabaFicheroParcelas(*e.m));
    ASSERT_TRUE(GrabaFicheroFincas(*e.m));
    ASSERT_TRUE(GrabaFicheroCultivosCampaña(*e.m));
    const QString programacion = RutaFicheroCampaña(*e.m, QStringLiteral("Programacion "));
    qsizetype otros = 0;
    for (const QString& f : {e.Fincas(), e.Cultivos(), programacion})
        otros = qMax(otros, LeeBytes(f).size());
    const long limite = long(otros) + 4096;
    ASSERT_GT(LeeBytes(e.Parcelas()).size(), 2 * limite) << "the plots' file without P2 must not fit";
    const QString fincasYCultivos = FincasYCultivos(*e.m);

    const QString resultado = EnDiscoLleno(limite, [&] {
        HubParcelas hub(*e.m);
        // What opening the window wrote is not the deletion's.
        const auto ficheros = FicherosDePrograma(*e.m);
        const qsizetype avisos = e.errores.size();
        QStringList lista;
        for (int f = 1; f <= 5; ++f)
            lista << Fila(hub.Grid(), f).join(QLatin1Char('\t'));
        hub.PulsaFila(2);
        EliminaConfirmando(hub);
        QStringList despues;
        for (int f = 1; f <= 5; ++f)
            despues << Fila(hub.Grid(), f).join(QLatin1Char('\t'));
        QStringList r{QString::number(e.errores.size() - avisos),
                      Nombres(*e.m).join(QLatin1Char(',')),
                      FincasYCultivos(*e.m),
                      QString::number(despues == lista),
                      QString::number(e.m->EdicionParcela.Seleccion),
                      QString::number(FilasResaltadas(hub.Grid()) == QList<int>{2}),
                      FicherosCambiados(ficheros, FicherosDePrograma(*e.m)).join(QLatin1Char(','))};
        LiberaDisco();
        EliminaConfirmando(hub);
        r << QString::number(e.errores.size() - avisos)
          << FicherosCambiados(ficheros, FicherosDePrograma(*e.m)).join(QLatin1Char(','));
        return r.join(QLatin1Char('|'));
    });
    // Told once; plots, farms, crops, list, selection and files as before.
    EXPECT_EQ(resultado.section(QLatin1Char('|'), 0, 6).toStdString(),
              QStringList({"1", "P1/1,P2/1,P3/3", fincasYCultivos, "1", "2", "1", ""}).join(QLatin1Char('|')).toStdString());
    const QString carpeta = e.m->RutaExplotacion.mid(e.m->RutaPrograma.size());
    const QStringList cambiados{carpeta + QStringLiteral("Cultivos Norte Ejercicio 2024.Cam"),
                                carpeta + QStringLiteral("Finca Norte.Exp"),
                                carpeta + QStringLiteral("Parcelas Norte Ejercicio 2024.Cam"),
                                carpeta + QStringLiteral("Programacion Norte Ejercicio 2024.Cam")};
    // With room again every file that named it follows, and nothing more is
    // told.
    EXPECT_EQ(resultado.section(QLatin1Char('|'), 7).toStdString(),
              (QStringLiteral("1|") + cambiados.join(QLatin1Char(','))).toStdString());
    const auto leido = e.Relee();
    EXPECT_EQ(Nombres(*leido), (QStringList{QStringLiteral("P1/1"), QStringLiteral("P3/3")}));
    EXPECT_EQ(FincasYCultivos(*leido), QStringLiteral("Todas:P1,P3;Otra:P1;Vid:P3;Olivo:P1"));
    DatosProgramacion d;
    ASSERT_EQ(LeeProgramacionExacta(*e.m, programacion, 2, 2, d), LecturaProgramacion::Exacta);
    EXPECT_EQ(d.ProgramasParcelas[1].ProgramaRiego[0].HorasParcelaProgramaRiego, 1);
    EXPECT_EQ(d.ProgramasParcelas[2].ProgramaRiego[0].HorasParcelaProgramaRiego, 3);
    EXPECT_EQ(d.ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego, 12);
    EXPECT_EQ(d.ProgramasFincas[2].ProgramaRiego[0].HorasFincaProgramaRiego, 13);
}

// The plot's own file written but the programmes' not (the disk is full
// for files larger than the plots'): the plot is gone, and the user is told
// that what named it may still do so, not left to think all went well.
TEST(ParcelasHub, UnFicheroQueLaNombraSinSitioSeDice)
{
    EnCampaña e;
    TresParcelas(*e.m);
    PreparaRutaCampaña(*e.m);
    DimensionaProgramacion(*e.m);
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    BorraProgramacion(*e.m);
    ASSERT_TRUE(GrabaFicheroParcelas(*e.m));
    const QString programacion = RutaFicheroCampaña(*e.m, QStringLiteral("Programacion "));
    const long limite = long(LeeBytes(e.Parcelas()).size()) + 1024;
    ASSERT_GT(LeeBytes(programacion).size(), limite);

    const QString resultado = EnDiscoLleno(limite, [&] {
        HubParcelas hub(*e.m);
        const qsizetype avisos = e.errores.size();
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kConfirma)
            .Espera(Tipo::Confirmacion, kEnFinca)
            .Espera(Tipo::Confirmacion, kEnCultivo)
            .Espera(Tipo::Aviso, QStringLiteral("La parcela se ha eliminado, pero no se han podido grabar todos los "
                                                "cambios que la quitan de la programación semanal, de las fincas y "
                                                "de los cultivos de la campaña: esos datos pueden seguir "
                                                "nombrándola."));
        hub.PulsaFila(2);
        hub.Boton("EliminarParcelas")->click();
        return QStringList{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                           QString::number(e.errores.size() > avisos), Nombres(*e.m).join(QLatin1Char(','))}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.toStdString(), "1||1|P1/1,P3/3");
    EXPECT_EQ(Nombres(*e.Relee()), (QStringList{QStringLiteral("P1/1"), QStringLiteral("P3/3")}));
}

// Another campaign opened while the plots list shows: the old campaign's
// rows go from the grid, not to show the new plots through the old rows of
// enclosures, and the next activation lists the new plots.
TEST(ParcelasHub, OtraCampañaNoSeMuestraEnLasFilasDeLaAnterior)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, 3);
    AñadeParcela(*e.m, QStringLiteral("P2"), 2, 1);
    HubParcelas hub(*e.m);
    Rejilla* g = hub.Grid();
    ASSERT_EQ(g->Texto(4, 1), QStringLiteral("P2"));
    Sesion::SueltaCampaña(*e.m);
    AñadeParcela(*e.m, QStringLiteral("Q1"), 1, 2);
    AñadeParcela(*e.m, QStringLiteral("Q2"), 1, 2);
    QApplication::processEvents();
    for (int fila = 1; fila < g->Filas(); ++fila)
        EXPECT_EQ(Fila(g, fila).join(QString()), QString()) << "row " << fila;
    hub.v->Activa();
    EXPECT_EQ(Columna(g, 1, 4), (QStringList{QStringLiteral("Q1"), QString(), QStringLiteral("Q2"), QString()}));
    EXPECT_EQ(Columna(g, 8, 4), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 1"),
                                             QStringLiteral(" 2")}));
}

} // namespace prueba_parcelas_hub_test
