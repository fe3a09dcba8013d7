// A treatment order issued from a notebook treatment: what the new order
// takes from the treatment, what it keeps of its own, and that the
// treatment is left as it was.

#include "cuaderno.h"

#include "base/textos.h"
#include "compliance/form_ges_orden.h"
#include "core/rutas.h"
#include "notebook/form_ges_tratamientos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace prueba_orden_tratamiento_test {

namespace {

// Treatment 1 of sector S1, written to its file: two product lines (line 1
// a product the register does not hold, so that the editor looks nothing
// up for it; line 5 a fertiliser) and every mapped text.
struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        Tratamiento t;
        t.FechaTratamiento = DiaOle(QDate(2026, 4, 2));
        t.FincaTratamiento = QStringLiteral("S1");
        t.PorParcelaTratamiento = -1;
        t.CultivoTratamiento = QStringLiteral("Olivo");
        t.PlagaTratamiento = QStringLiteral("Mosca");
        t.TecnicoTratamiento = QStringLiteral("Ana Ruiz");
        t.AplicadorTratamiento = QStringLiteral("Luis Gil (aplicador)");
        t.MaquinariaTratamiento = QStringLiteral("Atomizador");
        t.Producto1Tratamiento = QStringLiteral("Cobre Nordox");
        t.Cantidad1Tratamiento = 500;
        t.Unidad1Tratamiento = QStringLiteral("cc.");
        t.Dosis1Tratamiento = 0.5f;
        t.UnidadDosis1Tratamiento = QStringLiteral("cc./lt.");
        t.PlazoSeguridad1Tratamiento = 30;
        t.Producto5Tratamiento = QStringLiteral("Foliar K");
        t.Fertilizante5Tratamiento = -1;
        t.Cantidad5Tratamiento = 2.5f;
        t.PlazoSeguridad5Tratamiento = 7;
        t.VolumenCaldoTratamiento = 800;
        t.ObservacionesTratamiento = QStringLiteral("Sin viento");
        t.ClimaTratamiento = QStringLiteral("Soleado");
        t.AlternativasTratamiento = QStringLiteral("Trampas cromáticas");
        t.JustificacionTratamiento = QStringLiteral("Reducir poblaciones");
        t.Fauna1Tratamiento = QStringLiteral("Crisopa");
        t.Trampas1Tratamiento = 12;
        m->Tratamientos.Crece();
        m->Tratamientos.Ultima() = t;
        CalculaSufijoCampaña(*m);
        EstableceRutaExplotacion(*m);
        EXPECT_TRUE(GrabaFicheroTratamientos(*m));
    }
    QString Ordenes() const { return RutaFicheroCampaña(*m, QStringLiteral("Orden ")); }
    QByteArray BytesTratamientos() const
    {
        QFile f(RutaFicheroCampaña(*m, QStringLiteral("Tratamientos ")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QString Texto(const QObject& w, const char* lista)
{
    auto* c = Hijo<QComboBox>(w, lista);
    return c ? c->currentText() : QString();
}

} // namespace

TEST(OrdenDeTratamiento, LaNuevaOrdenTomaElTratamientoYElTratamientoNoCambia)
{
    Banco b;
    const QByteArray ficheroAntes = b.BytesTratamientos();
    auto w = EditorEnFila<FormGesTratamientos>(*b.m, b.m->EdicionTratamiento, 1);
    // As the treatment editor shows it (its costs looked up).
    const Tratamiento antes = b.m->Tratamientos[1];
    EnModal<FormGesOrden>([&](FormGesOrden& o) {
        EXPECT_EQ(b.m->FilaOrden, 1);
        EXPECT_EQ(Hijo<QLabel>(o, "Label10")->text(), QStringLiteral("Nº1"));
        EXPECT_EQ(Texto(o, "ComboFinca"), QStringLiteral("S1"));
        EXPECT_EQ(Texto(o, "ComboCultivo"), QStringLiteral("Olivo"));
        EXPECT_EQ(Texto(o, "ComboPlaga"), QStringLiteral("Mosca"));
        EXPECT_EQ(Texto(o, "ComboProducto1"), QStringLiteral("Cobre Nordox"));
        EXPECT_EQ(Texto(o, "ComboProducto2"), QStringLiteral("Selecciona el producto nº2"));
        EXPECT_EQ(Caja(o, "TextCantidad1")->text(), QStringLiteral("500"));
        EXPECT_EQ(Caja(o, "TextCantidad2")->text(), QString());
        EXPECT_EQ(Caja(o, "TextPs5")->text(), QStringLiteral("7"));
        EXPECT_TRUE(Hijo<QCheckBox>(o, "Check5")->isChecked());
        EXPECT_EQ(Texto(o, "ComboJustificacion"), QStringLiteral("Reducir poblaciones"));
        // What the treatment does not give keeps the order's own prompt.
        EXPECT_EQ(Texto(o, "ComboRecibidor"), QStringLiteral("Selecciona el aplicador firmante"));
        EXPECT_EQ(Texto(o, "ComboFenologia"), QStringLiteral("Selecciona la fenología"));
        Escribe(Caja(o, "TextClima"), QStringLiteral("Soleado, 20 ºC"));
        Pulsa(o, "AceptarOrden");
    });
    Pulsa(*w, "BotonNuevaOrden");

    ASSERT_EQ(b.m->Ordenes.Num(), 1);
    Modelo leido;
    leido.RutaExplotacion = b.m->RutaExplotacion;
    leido.SufijoCampaña = b.m->SufijoCampaña;
    LeeFicheroOrdenes(leido);
    ASSERT_EQ(leido.Ordenes.Num(), 1);
    const Orden& o = leido.Ordenes[1];
    EXPECT_EQ(o.FechaOrden, DiaOle(QDate(2026, 4, 2)));
    EXPECT_EQ(o.FincaOrden, QStringLiteral("S1"));
    EXPECT_EQ(o.PorParcelaOrden, -1);
    EXPECT_EQ(o.CultivoOrden, QStringLiteral("Olivo"));
    EXPECT_EQ(o.PlagaOrden, QStringLiteral("Mosca"));
    EXPECT_EQ(o.TecnicoOrden, QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(o.AplicadorOrden, QStringLiteral("Luis Gil (aplicador)"));
    EXPECT_EQ(o.MaquinariaOrden, QStringLiteral("Atomizador"));
    EXPECT_EQ(o.Producto1Orden, QStringLiteral("Cobre Nordox"));
    EXPECT_EQ(o.Cantidad1Orden, 500.0f);
    EXPECT_EQ(o.Unidad1Orden, QStringLiteral("cc."));
    EXPECT_EQ(o.Dosis1Orden, 0.5f);
    EXPECT_EQ(o.UnidadDosis1Orden, QStringLiteral("cc./lt."));
    EXPECT_EQ(o.PlazoSeguridad1Orden, 30.0f);
    EXPECT_EQ(o.Producto2Orden, QString());
    EXPECT_EQ(o.Producto5Orden, QStringLiteral("Foliar K"));
    EXPECT_EQ(o.Fertilizante5Orden, -1);
    EXPECT_EQ(o.Cantidad5Orden, 2.5f);
    EXPECT_EQ(o.PlazoSeguridad5Orden, 7);
    EXPECT_EQ(o.VolumenCaldoOrden, 800.0f);
    EXPECT_EQ(o.ObservacionesOrden, QStringLiteral("Sin viento"));
    EXPECT_EQ(o.ClimaOrden, QStringLiteral("Soleado, 20 ºC"));
    EXPECT_EQ(o.AlternativasOrden, QStringLiteral("Trampas cromáticas"));
    EXPECT_EQ(o.JustificacionOrden, QStringLiteral("Reducir poblaciones"));
    EXPECT_EQ(o.Fauna1Orden, QStringLiteral("Crisopa"));
    EXPECT_EQ(o.Trampas1Orden, 12);
    // The order's own: no receiver, stage or technique, in process.
    EXPECT_EQ(o.RecibidorOrden, QString());
    EXPECT_EQ(o.FenologiaOrden, QString());
    EXPECT_EQ(o.TecnicaAplicacionOrden, QString());
    EXPECT_EQ(o.TerminadaOrden, 0);

    EXPECT_TRUE(w->isVisible()) << "the treatment editor stays open";
    EXPECT_EQ(b.m->Tratamientos[1], antes);
    EXPECT_EQ(b.BytesTratamientos(), ficheroAntes);
    EXPECT_EQ(b.m->EdicionOrden.Nuevo, 0);
    EXPECT_EQ(b.m->FilaOrden, 0);
    w->reject();
}

// The treatment's values are the program's: an order accepted without a
// change of the user's is not added, and no file is written.
TEST(OrdenDeTratamiento, AceptadaSinTocarNoSeAñade)
{
    Banco b;
    auto w = EditorEnFila<FormGesTratamientos>(*b.m, b.m->EdicionTratamiento, 1);
    EnModal<FormGesOrden>([](FormGesOrden& o) { Pulsa(o, "AceptarOrden"); });
    Pulsa(*w, "BotonNuevaOrden");
    EXPECT_EQ(b.m->Ordenes.Num(), 0);
    EXPECT_FALSE(QFileInfo::exists(b.Ordenes()));
    EXPECT_EQ(b.m->EdicionOrden.Nuevo, 0);
    w->reject();
}

// What was typed in the treatment editor and reaches the treatment only with
// its Accept goes into the order all the same; the treatment is not changed.
TEST(OrdenDeTratamiento, LoEscritoEnElTratamientoLlegaALaOrden)
{
    Banco b;
    const QByteArray ficheroAntes = b.BytesTratamientos();
    auto w = EditorEnFila<FormGesTratamientos>(*b.m, b.m->EdicionTratamiento, 1);
    Escribe(Caja(*w, "TextObservaciones"), QStringLiteral("Viento en calma"));
    Escribe(Caja(*w, "TextAlternativas"), QStringLiteral("Confusión sexual"));
    auto* justificacion = Hijo<QComboBox>(*w, "ComboJustificacion");
    Borra(justificacion->lineEdit());
    Teclea(justificacion, QStringLiteral("Trampas llenas"));
    const Tratamiento antes = b.m->Tratamientos[1];
    EnModal<FormGesOrden>([&](FormGesOrden& o) {
        EXPECT_EQ(Hijo<QPlainTextEdit>(o, "TextObservacionesOrden")->toPlainText(), QStringLiteral("Viento en calma"));
        EXPECT_EQ(Hijo<QPlainTextEdit>(o, "TextAlternativas")->toPlainText(), QStringLiteral("Confusión sexual"));
        EXPECT_EQ(Texto(o, "ComboJustificacion"), QStringLiteral("Trampas llenas"));
        Escribe(Caja(o, "TextClima"), QStringLiteral("Nublado"));
        Pulsa(o, "AceptarOrden");
    });
    Pulsa(*w, "BotonNuevaOrden");

    Modelo leido;
    leido.RutaExplotacion = b.m->RutaExplotacion;
    leido.SufijoCampaña = b.m->SufijoCampaña;
    LeeFicheroOrdenes(leido);
    ASSERT_EQ(leido.Ordenes.Num(), 1);
    EXPECT_EQ(leido.Ordenes[1].ObservacionesOrden, QStringLiteral("Viento en calma"));
    EXPECT_EQ(leido.Ordenes[1].AlternativasOrden, QStringLiteral("Confusión sexual"));
    EXPECT_EQ(leido.Ordenes[1].JustificacionOrden, QStringLiteral("Trampas llenas"));
    EXPECT_EQ(leido.Ordenes[1].ClimaOrden, QStringLiteral("Nublado"));
    EXPECT_EQ(b.m->Tratamientos[1], antes) << "the treatment takes what was typed only with its Accept";
    EXPECT_EQ(b.BytesTratamientos(), ficheroAntes);
    Pulsa(*w, "Cancelar");
}

} // namespace prueba_orden_tratamiento_test
