// Costing a treatment's product lines and the lines in the editor: picks,
// the price lock, the fertiliser marks and the list buttons.

#include "cuaderno.h"

#include "notebook/costes_tratamiento.h"
#include "notebook/form_ges_tratamientos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace prueba_costes_tratamiento_test {

namespace {

struct Modelo1 {
    std::unique_ptr<Modelo> m = std::make_unique<Modelo>();
    void Producto(const char* nombre, float precio, const char* envase)
    {
        m->Fitosanitarios.Crece();
        Fitosanitario& f = m->Fitosanitarios.Ultima();
        f.NombreComercialFitosanitario = QString::fromUtf8(nombre);
        f.PrecioFitosanitario = precio;
        f.UnidadEnvaseFitosanitario = QString::fromUtf8(envase);
    }
};

} // namespace

TEST(CostesTratamiento, ParesDeUnidades)
{
    struct Caso {
        float cantidad;
        const char* unidad;
        const char* envase;
        float precio;
        float coste;
    };
    const Caso casos[] = {
        {500, "gr.", "Kg.", 12, 6.0f},    {500, "gr.", "Gr.", 12, 6000},  {2, "lt.", "M3.", 100, 0.2f},
        {3, "kg.", "Lt.", 7, 21},         {3, "kg.", "", 7, 21},          {250, "cc.", "Lt.", 8, 2},
        {2, "kg.", "Tn.", 500, 1},        {5, "lt.", "Tn.", 200, 1},      {100, "cc.", "Kg.", 10, 1},
        {10, "kg.", "M3.", 100, 1},       {100, "gr.", "Lt.", 10, 1},     {4, "cc.", "Cc.", 2, 8},
        {2, "gr.", "kg.", 3, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.unidad) + " " + c.envase);
        EXPECT_FLOAT_EQ(CosteLinea(c.cantidad, c.precio, QString::fromUtf8(c.unidad), QString::fromUtf8(c.envase)),
                        c.coste);
    }
}

TEST(CostesTratamiento, RedondeoAlParEnCadaLineaYTotal)
{
    EXPECT_FLOAT_EQ(RedondeaCoste(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(RedondeaCoste(0.375f), 0.38f);
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        SCOPED_TRACE(n);
        Modelo1 x;
        x.Producto("Spinosad", 100, "M3.");
        Tratamiento t;
        const ColumnasLineaTratamiento& l = LineaTratamiento(n);
        t.*l.Producto = QStringLiteral("Spinosad");
        t.*l.Cantidad = 2;
        t.*l.Unidad = QStringLiteral("lt.");
        t.CosteMOTratamiento = 10;
        CalculaCostesTratamiento(*x.m, t);
        EXPECT_FLOAT_EQ(t.*l.Precio, 100);
        EXPECT_FLOAT_EQ(t.CosteProductosTratamiento, 0.2f);
        EXPECT_FLOAT_EQ(t.CosteTratamiento, 10.2f);
    }
}

TEST(CostesTratamiento, DosNombresIgualesElUltimoPaLosCostes)
{
    Modelo1 x;
    x.Producto("A", 1, "");
    x.Producto("A", 2, "");
    EXPECT_FLOAT_EQ(UltimoFitosanitario(*x.m, QStringLiteral("A"))->PrecioFitosanitario, 2);
    EXPECT_FLOAT_EQ(PrimerFitosanitario(*x.m, QStringLiteral("A"))->PrecioFitosanitario, 1);
    Tratamiento t;
    t.Producto1Tratamiento = QStringLiteral("A");
    t.Cantidad1Tratamiento = 3;
    t.BloquearPrecioTratamiento = -1;
    t.Precio1Tratamiento = 5;
    CalculaCostesTratamiento(*x.m, t);
    EXPECT_FLOAT_EQ(t.Precio1Tratamiento, 5) << "the lock keeps the typed price";
    EXPECT_FLOAT_EQ(t.CosteProductosTratamiento, 15);
}

// The same rule for fertilisers: costs take the last row of the name, the
// store the first.
TEST(CostesTratamiento, DosFertilizantesIgualesElUltimoPaLosCostes)
{
    Modelo1 x;
    for (float precio : {1.0f, 2.0f}) {
        x.m->Fertilizantes.Crece();
        Fertilizante& f = x.m->Fertilizantes.Ultima();
        f.NombreComercialFertilizante = QStringLiteral("N-32");
        f.PrecioFertilizante = precio;
        f.UnidadEnvaseFertilizante = QStringLiteral("Kg.");
    }
    EXPECT_FLOAT_EQ(UltimoFertilizante(*x.m, QStringLiteral("N-32"))->PrecioFertilizante, 2);
    EXPECT_FLOAT_EQ(PrimerFertilizante(*x.m, QStringLiteral("N-32"))->PrecioFertilizante, 1);
    Tratamiento t;
    t.Producto1Tratamiento = QStringLiteral("N-32");
    t.Fertilizante1Tratamiento = -1;
    t.Cantidad1Tratamiento = 3;
    t.Unidad1Tratamiento = QStringLiteral("kg.");
    CalculaCostesTratamiento(*x.m, t);
    EXPECT_FLOAT_EQ(t.Precio1Tratamiento, 2);
    EXPECT_FLOAT_EQ(t.CosteProductosTratamiento, 6);
}

// ---------------------------------------------------------------- the editor

namespace {

struct Banco : ConCampaña {
    Banco() { LlenaRegistros(); }
    std::unique_ptr<FormGesTratamientos> Nuevo()
    {
        return EditorNuevo<FormGesTratamientos>(*m, m->Tratamientos, m->EdicionTratamiento);
    }
    // A stored treatment of 1000 gr. of "Dimetoato 40" against "Mosca",
    // priced 12 when it was written; the register sells it at 15 now.
    Tratamiento& ConPrecioViejo()
    {
        m->Tratamientos.Crece();
        Tratamiento& t = m->Tratamientos.Ultima();
        t.Producto1Tratamiento = QStringLiteral("Dimetoato 40");
        t.Cantidad1Tratamiento = 1000;
        t.Unidad1Tratamiento = QStringLiteral("gr.");
        t.Precio1Tratamiento = 12;
        t.PlagaTratamiento = QStringLiteral("Mosca");
        m->Fitosanitarios[1].PrecioFitosanitario = 15;
        return t;
    }
};

ComboElegir* Combo(QObject& w, const QString& nombre)
{
    return Hijo<ComboElegir>(&w, nombre);
}

} // namespace

TEST(LineasTratamiento, PlagaProductoCantidadYCoste)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_TRUE(Entradas(Combo(*w, "ComboProducto1")).isEmpty()) << "no problem picked yet";
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    EXPECT_EQ(Combo(*w, "ComboProducto1")->currentText(), QStringLiteral("Selecciona el producto nº1"));
    Elige(*w, "ComboPlaga", QStringLiteral("Mosca"));
    EXPECT_EQ(Entradas(Combo(*w, "ComboProducto1")), (QStringList{"Dimetoato 40", "Spinosad"}));
    Elige(*w, "ComboProducto1", QStringLiteral("Dimetoato 40"));
    Escribe(Caja(*w, "TextCantidad1"), QStringLiteral("500"));
    const Tratamiento& t = b.m->Tratamientos[1];
    EXPECT_FLOAT_EQ(t.Precio1Tratamiento, 12);
    EXPECT_EQ(Caja(*w, "TextPrecio1")->text(), QStringLiteral("12"));
    EXPECT_EQ(Caja(*w, "TextDosis1")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Combo(*w, "ComboUnidadDosis1")->currentText(), QStringLiteral("l./Ha"));
    EXPECT_EQ(Caja(*w, "TextPs1")->text(), QStringLiteral("30"));
    EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QStringLiteral("6"));
    Escribe(Caja(*w, "TextCosteMO"), QStringLiteral("4"));
    EXPECT_EQ(Caja(*w, "TextCoste")->text(), QStringLiteral("10"));

    // The problem picked again: the line keeps its product, the others
    // show their prompt.
    Elige(*w, "ComboPlaga", QStringLiteral("Mosca"));
    EXPECT_EQ(Combo(*w, "ComboProducto1")->currentText(), QStringLiteral("Dimetoato 40"));
    EXPECT_EQ(Combo(*w, "ComboProducto2")->currentText(), QStringLiteral("Selecciona el producto nº2"));
    GuionTest g;
    g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
    Pulsa(*w, "AceptarTratamiento");
    const Tratamiento f = b.TratamientosEnFichero()[1];
    EXPECT_EQ(f.Producto1Tratamiento, QStringLiteral("Dimetoato 40"));
    EXPECT_FLOAT_EQ(f.Cantidad1Tratamiento, 500);
    EXPECT_FLOAT_EQ(f.CosteTratamiento, 10);
    EXPECT_EQ(f.PlazoSeguridad1Tratamiento, 30);
}

TEST(LineasTratamiento, BloqueoMarcaDeFertilizanteYTodo)
{
    Banco b;
    auto w = b.Nuevo();
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    Elige(*w, "ComboPlaga", QStringLiteral("Repilo"));
    Pulsa(Hijo<QCheckBox>(*w, "CheckPrecio"));
    EXPECT_FALSE(Caja(*w, "TextPrecio1")->isReadOnly());
    Elige(*w, "ComboProducto1", QStringLiteral("Cobre 50"));
    EXPECT_FLOAT_EQ(b.m->Tratamientos[1].Precio1Tratamiento, 0) << "with the lock a pick brings no price";
    Elige(*w, "ComboUnidad1", QStringLiteral("kg."));
    Escribe(Caja(*w, "TextCantidad1"), QStringLiteral("3"));
    Teclea(Caja(*w, "TextPrecio1"), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(b.m->Tratamientos[1].Precio1Tratamiento, 2.5f) << "the comma is the decimal point at once";
    Deja(Caja(*w, "TextPrecio1"));
    EXPECT_EQ(Caja(*w, "TextPrecio1")->text(), QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(b.m->Tratamientos[1].Precio1Tratamiento, 2.5f);

    Pulsa(Hijo<QCheckBox>(*w, "Check2"));
    EXPECT_EQ(Entradas(Combo(*w, "ComboProducto2")), (QStringList{"Quelato Fe", "Foliar NPK"}));
    Elige(*w, "ComboProducto2", QStringLiteral("Quelato Fe"));
    Escribe(Caja(*w, "TextCantidad2"), QStringLiteral("500"));
    // Locked: the fertiliser line costs its typed price, 0 until typed.
    EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QStringLiteral("7.5"));
    Pulsa(Hijo<QCheckBox>(*w, "CheckPrecio"));
    // Unlocked: 500 gr. of a fertiliser sold by the "Kg." at 20 → 10; 3 kg.
    // of a product sold by the "Lt." at 8 → 24, no conversion.
    EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QStringLiteral("34"));
    // A problem pick leaves the fertiliser line's list alone.
    Elige(*w, "ComboPlaga", QStringLiteral("Repilo"));
    EXPECT_EQ(Entradas(Combo(*w, "ComboProducto2")), (QStringList{"Quelato Fe", "Foliar NPK"}));

    Pulsa(*w, "Todo3");
    EXPECT_EQ(Entradas(Combo(*w, "ComboProducto3")), (QStringList{"Dimetoato 40", "Cobre 50", "Spinosad", "Azufre"}));
    Pulsa(*w, "Cancelar");
}

TEST(LineasTratamiento, AlActivarseTomaLosPreciosDelMaestro)
{
    Banco b;
    b.ConPrecioViejo();
    auto w = EditorEnFila<FormGesTratamientos>(*b.m, b.m->EdicionTratamiento, 1);
    EXPECT_EQ(Caja(*w, "TextPrecio1")->text(), QStringLiteral("15"));
    EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QStringLiteral("15"));
    Pulsa(*w, "Cancelar");
    EXPECT_FLOAT_EQ(b.m->Tratamientos[1].Precio1Tratamiento, 12) << "Cancel puts the stored price back";
}

// Accepted without a change, a stored treatment keeps what it held: the
// master's new price it was shown with does not stay in the row, where the
// next write of another treatment would store it.
TEST(LineasTratamiento, AceptadoSinCambiosNoSeQuedaConLosPreciosNuevos)
{
    Banco b;
    Tratamiento& t = b.ConPrecioViejo();
    t.CosteProductosTratamiento = 12;
    t.CosteTratamiento = 12;
    const Tratamiento antes = t;
    auto w = EditorEnFila<FormGesTratamientos>(*b.m, b.m->EdicionTratamiento, 1);
    EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QStringLiteral("15"));
    Pulsa(*w, "AceptarTratamiento");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(b.m->Tratamientos[1], antes);
}

// The fertiliser mark says which register the line's product comes from: a
// tick or an untick keeps the product only when the other register has it,
// and the cost always follows what the line then holds, units converted.
TEST(LineasTratamiento, LaMarcaDeFertilizanteCambiaElRegistroDelProductoYElCoste)
{
    struct Caso {
        const char* nombre;
        bool fertilizanteAntes;   // the line's mark when the product is picked
        const char* producto;
        const char* cantidad;     // in "gr."
        const char* costeAntes;
        const char* productoDespues;   // "" when the line is emptied
        const char* costeDespues;
    };
    const Caso casos[] = {
        {"un fitosanitario que no es fertilizante se quita al marcar", false, "Dimetoato 40", "3000", "36", "", "0"},
        {"un fertilizante que no es fitosanitario se quita al desmarcar", true, "Quelato Fe", "500", "10", "", "0"},
        // 2000 gr. at 5 the "Kg." → 10; as the fertiliser, 4 the "Lt." → 8.
        {"un nombre de los dos registros se queda y toma el precio del otro al marcar", false, "Foliar NPK", "2000",
         "10", "Foliar NPK", "8"},
        {"y al desmarcar vuelve al precio del fitosanitario", true, "Foliar NPK", "2000", "8", "Foliar NPK", "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.m->Fitosanitarios.Crece();
        Fitosanitario& f = b.m->Fitosanitarios.Ultima();
        f.NombreComercialFitosanitario = QStringLiteral("Foliar NPK");
        f.PlagaFitosanitario = QStringLiteral("Mosca");
        f.PrecioFitosanitario = 5;
        f.UnidadEnvaseFitosanitario = QStringLiteral("Kg.");
        auto w = b.Nuevo();
        Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
        Elige(*w, "ComboPlaga", QStringLiteral("Mosca"));
        if (c.fertilizanteAntes)
            Pulsa(Hijo<QCheckBox>(*w, "Check1"));
        Elige(*w, "ComboProducto1", QString::fromUtf8(c.producto));
        Escribe(Caja(*w, "TextCantidad1"), QString::fromUtf8(c.cantidad));
        ASSERT_EQ(Caja(*w, "TextCosteProducto")->text(), QString::fromUtf8(c.costeAntes));

        Pulsa(Hijo<QCheckBox>(*w, "Check1"));
        const Tratamiento& t = b.m->Tratamientos[1];
        EXPECT_EQ(t.Fertilizante1Tratamiento, c.fertilizanteAntes ? 0 : -1);
        const QString despues = QString::fromUtf8(c.productoDespues);
        EXPECT_EQ(t.Producto1Tratamiento, despues);
        EXPECT_EQ(Combo(*w, "ComboProducto1")->currentText(),
                  despues.isEmpty() ? QStringLiteral("Selecciona el producto nº1") : despues);
        EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QString::fromUtf8(c.costeDespues));
        EXPECT_EQ(QString::number(double(t.CosteProductosTratamiento)), QString::fromUtf8(c.costeDespues));
        // The window's activation recomputes the same.
        Activa(*w);
        EXPECT_EQ(Caja(*w, "TextCosteProducto")->text(), QString::fromUtf8(c.costeDespues));

        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
        Pulsa(*w, "AceptarTratamiento");
        const Tratamiento guardado = b.TratamientosEnFichero()[1];
        EXPECT_EQ(guardado.Producto1Tratamiento, despues);
        EXPECT_EQ(QString::number(double(guardado.CosteTratamiento)), QString::fromUtf8(c.costeDespues));
    }
}

}  // namespace prueba_costes_tratamiento_test
