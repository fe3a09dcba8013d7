// The treatment's special registers and the booking of its products out of
// the raw-material store.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "notebook/form_ges_tratamientos.h"
#include "notebook/notebook.h"
#include "ventanas/form_sugerencia.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace prueba_registros_almacen_test {

namespace {

struct Banco : ConCampaña {
    Banco() { LlenaRegistros(); }
    std::unique_ptr<FormGesTratamientos> Nuevo()
    {
        return EditorNuevo<FormGesTratamientos>(*m, m->Tratamientos, m->EdicionTratamiento);
    }
    void Entrada(const char* producto, float cantidad, bool entrada = true)
    {
        m->MovimientosAlmacen.Crece();
        MovimientoAlmacen& mov = m->MovimientosAlmacen.Ultima();
        mov.ProductoMovimientoAlmacen = QString::fromUtf8(producto);
        mov.CantidadMovimientoAlmacen = cantidad;
        mov.EntradaMovimientoAlmacen = entrada ? -1 : 0;
    }
};

// Closes the help window the next press opens, counting it; the editor below
// it is modal too, so the help is told apart by its type.
void AlAbrirseAyuda(Modelo& m, int& ayudas, int tema)
{
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, [reloj, &m, &ayudas, tema] {
        if (auto* f = qobject_cast<FormSugerencia*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(m.TemaAyuda, tema);
            ++ayudas;
            reloj->stop();
            reloj->deleteLater();
            f->reject();
        }
    });
    reloj->start(10);
    QTimer::singleShot(3000, reloj, [reloj] { reloj->deleteLater(); });
}

QColor FondoDe(QLineEdit* caja)
{
    return caja->palette().color(QPalette::Base);
}

} // namespace

TEST(RegistrosEspeciales, UnaSolaMarcaConSusTextosYColores)
{
    Banco b;
    b.m->Tratamientos.Crece();
    b.m->Tratamientos.Ultima().SemillaTratamiento = -1;   // the register is in use: no help
    b.m->Tratamientos.Ultima().LocalesTratamiento = -1;
    auto w = b.Nuevo();
    Pulsa(Hijo<QCheckBox>(*w, "CheckSemilla"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label9")->text(), QStringLiteral("Cantidad de semilla"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label10")->text(), QStringLiteral("Condiciones climatológicas"));
    Pulsa(Hijo<QCheckBox>(*w, "CheckLocales"));
    const Tratamiento& t = b.m->Tratamientos[2];
    EXPECT_FALSE(Hijo<QCheckBox>(*w, "CheckSemilla")->isChecked());
    EXPECT_EQ(t.SemillaTratamiento, 0);
    EXPECT_EQ(t.LocalesTratamiento, -1);
    EXPECT_EQ(Hijo<QLabel>(*w, "LabelExplotacion")->text(),
              QStringLiteral("Registro de tratamiento de los locales de almacenamiento"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label9")->text(), QStringLiteral("Volumen tratado"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label37")->text(), QStringLiteral("m3"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label10")->text(), QStringLiteral("Local tratado (tipo y dirección)"));
    EXPECT_EQ(FondoDe(Caja(*w, "TextVolumenCaldo")), QColor(192, 192, 255));
    EXPECT_EQ(FondoDe(Caja(*w, "TextClima")), QColor(192, 192, 255));
    Pulsa(Hijo<QCheckBox>(*w, "CheckLocales"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label9")->text(), QStringLiteral("Volumen caldo"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label37")->text(), QStringLiteral("Litros"));
    EXPECT_EQ(FondoDe(Caja(*w, "TextClima")), QColor(Qt::white));
    Pulsa(*w, "Cancelar");
}

TEST(RegistrosEspeciales, AyudaSoloMientrasNingunTratamientoLoUsa)
{
    Banco b;
    auto w = b.Nuevo();
    int ayudas = 0;
    AlAbrirseAyuda(*b.m, ayudas, 17);
    Pulsa(Hijo<QCheckBox>(*w, "CheckPostcosecha"));
    EXPECT_EQ(ayudas, 1);
    EXPECT_TRUE(Hijo<QCheckBox>(*w, "CheckPostcosecha")->isChecked()) << "the click follows the help";
    EXPECT_EQ(w->TemaAyuda(), 17);
    // Ticked: a press clears it without help; the row then has no mark and
    // the help comes again.
    Pulsa(Hijo<QCheckBox>(*w, "CheckPostcosecha"));
    EXPECT_EQ(ayudas, 1);
    AlAbrirseAyuda(*b.m, ayudas, 17);
    Pulsa(Hijo<QCheckBox>(*w, "CheckPostcosecha"));
    EXPECT_EQ(ayudas, 2);
    Pulsa(*w, "Cancelar");
}

// ---------------------------------------------------------------- the store

TEST(AlmacenCuaderno, ExistenciasYFaltas)
{
    Banco b;
    b.Entrada("Dimetoato 40", 10);
    b.Entrada("Dimetoato 40", 5);
    b.Entrada("Dimetoato 40", 4, false);
    b.Entrada("Otro", 100);
    EXPECT_FLOAT_EQ(ExistenciasAlmacen(*b.m, QStringLiteral("Dimetoato 40")), 11);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No existe cantidad suficiente del producto nº 1 en almacén"));
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Existencias=  11 Unidades"));
        EXPECT_FALSE(DescuentaAlmacen(*b.m, nullptr, 46000, {{QStringLiteral("Dimetoato 40"), 12, "kg.", false}}));
    }
    EXPECT_EQ(b.m->MovimientosAlmacen.Num(), 4);
    // Two lines of one product: the second sees the first's exit. Grams of
    // a product kept by the "Kg." are booked in Kg.
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No existe cantidad suficiente del producto nº 2 en almacén"));
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Existencias=  0.5 Unidades"));
        EXPECT_TRUE(DescuentaAlmacen(*b.m, nullptr, 46000,
                                     {{QStringLiteral("Dimetoato 40"), 10500, "gr.", false},
                                      {QStringLiteral("Dimetoato 40"), 600, "gr.", false}}));
    }
    ASSERT_EQ(b.m->MovimientosAlmacen.Num(), 5);
    const MovimientoAlmacen& mov = b.m->MovimientosAlmacen[5];
    EXPECT_FLOAT_EQ(mov.CantidadMovimientoAlmacen, 10.5f);
    EXPECT_EQ(mov.UnidadMovimientoAlmacen, QStringLiteral("Kg."));
    EXPECT_FLOAT_EQ(mov.PrecioMovimientoAlmacen, 12);
    EXPECT_EQ(mov.EntradaMovimientoAlmacen, 0);
    EXPECT_EQ(mov.FechaMovimientoAlmacen, 46000);
    EXPECT_FLOAT_EQ(ExistenciasAlmacen(*b.m, QStringLiteral("Dimetoato 40")), 0.5f);
}

TEST(AlmacenCuaderno, ElEditorDescuentaUnaVezYNoSePuedeCancelar)
{
    Banco b;
    b.Entrada("Dimetoato 40", 11);
    auto w = b.Nuevo();
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    Elige(*w, "ComboPlaga", QStringLiteral("Mosca"));
    Elige(*w, "ComboProducto1", QStringLiteral("Dimetoato 40"));
    Elige(*w, "ComboUnidad1", QStringLiteral("kg."));
    Escribe(Caja(*w, "TextCantidad1"), QStringLiteral("11"));
    PulsaConAviso(*w, "ImageSubcategorias", QStringLiteral("Producto descontado en almacén de materias primas"));
    EXPECT_FALSE(Boton(*w, "ImageSubcategorias")->isEnabled());
    EXPECT_FALSE(Boton(*w, "Cancelar")->isEnabled());
    EXPECT_EQ(Caja(*w, "TextFechaTratamiento")->text(), TextoFechaCorta(HoyOle())) << "undated: today";
    // The store is written at once.
    auto otra = OtraEjecucion(*b.m);
    LeeFicheroAlmacen(*otra);
    ASSERT_EQ(otra->MovimientosAlmacen.Num(), 2);
    EXPECT_EQ(otra->MovimientosAlmacen[2].FechaMovimientoAlmacen, HoyOle());
    EXPECT_FLOAT_EQ(otra->MovimientosAlmacen[2].CantidadMovimientoAlmacen, 11);
    // The close box then accepts, the treatment written with its mark.
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
        w->close();
    }
    EXPECT_FALSE(w->isVisible());
    const Tabla<Tratamiento> f = b.TratamientosEnFichero();
    ASSERT_EQ(f.Num(), 1);
    EXPECT_EQ(f[1].DescontadoTratamiento, -1);

    // Opened again the button waits; a copy starts unbooked.
    auto otraVez = EditorEnFila<FormGesTratamientos>(*b.m, b.m->EdicionTratamiento, 1);
    EXPECT_FALSE(Boton(*otraVez, "ImageSubcategorias")->isEnabled());
    Pulsa(*otraVez, "Cancelar");
    b.m->EdicionTratamiento.Seleccion = 1;
    b.m->EdicionTratamiento.Copiando = -1;
    auto copia = b.Nuevo();
    EXPECT_TRUE(Boton(*copia, "ImageSubcategorias")->isEnabled());
    EXPECT_EQ(b.m->Tratamientos[2].DescontadoTratamiento, 0);
    Pulsa(*copia, "Cancelar");
}

// A store file that cannot be written books nothing: the exits leave the
// store again, the treatment stays unbooked and may still be cancelled, and
// the booking may be tried again once the file can be written.
TEST(AlmacenCuaderno, SinGrabarElAlmacenNadaQuedaDescontado)
{
    Banco b;
    b.Entrada("Dimetoato 40", 11);
    PreparaRutaExplotacion(*b.m);
    // A folder where the file goes: its write fails.
    const QString fichero = RutaFicheroExplotacion(*b.m, QStringLiteral("Almacen "));
    ASSERT_TRUE(QDir().mkpath(fichero));
    auto w = b.Nuevo();
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    Elige(*w, "ComboPlaga", QStringLiteral("Mosca"));
    Elige(*w, "ComboProducto1", QStringLiteral("Dimetoato 40"));
    Elige(*w, "ComboUnidad1", QStringLiteral("kg."));
    Escribe(Caja(*w, "TextCantidad1"), QStringLiteral("11"));
    {
        GuionTest g;   // no message but the writer's
        Pulsa(*w, "ImageSubcategorias");
    }
    ASSERT_EQ(b.errores.size(), 1);
    EXPECT_TRUE(b.errores[0].startsWith(QStringLiteral("No se ha podido grabar el fichero \"Almacen "))) << b.errores[0].toStdString();
    EXPECT_EQ(b.m->MovimientosAlmacen.Num(), 1);
    EXPECT_FLOAT_EQ(ExistenciasAlmacen(*b.m, QStringLiteral("Dimetoato 40")), 11);
    EXPECT_EQ(b.m->Tratamientos[1].DescontadoTratamiento, 0);
    EXPECT_TRUE(Boton(*w, "ImageSubcategorias")->isEnabled());
    EXPECT_TRUE(Boton(*w, "Cancelar")->isEnabled());

    ASSERT_TRUE(QDir(fichero).removeRecursively());
    PulsaConAviso(*w, "ImageSubcategorias", QStringLiteral("Producto descontado en almacén de materias primas"));
    EXPECT_EQ(b.m->MovimientosAlmacen.Num(), 2);
    EXPECT_EQ(b.m->Tratamientos[1].DescontadoTratamiento, -1);
    auto otra = OtraEjecucion(*b.m);
    LeeFicheroAlmacen(*otra);
    EXPECT_EQ(otra->MovimientosAlmacen.Num(), 2);
    GuionTest g;
    g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
    w->close();
}

}  // namespace prueba_registros_almacen_test
