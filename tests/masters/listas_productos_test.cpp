#include "masters/apoyo_maestros.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_fitosanitarios.h"
#include "platform/rejilla.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>

namespace prueba_listas_productos_test {

using Dialogo::Tipo;

// An empty register shows the headings alone, and New is the only command.
TEST(ListaFitosanitarios, VaciaSoloCabecerasYNuevo)
{
    const struct {
        int seccion;
        const char* grid;
        QStringList activos, inactivos;
        int columnas;
    } casos[] = {
        {10, "GridFitosanitarios", {QStringLiteral("NewFitosanitarios")},
         {QStringLiteral("EditaFitosanitarios"), QStringLiteral("EliminarFitosanitarios"),
          QStringLiteral("ImprimirFitosanitarios"), QStringLiteral("TextoFitosanitarios"),
          QStringLiteral("BotonExcelFito")},
         18},
        {11, "GridFertilizantes", {QStringLiteral("NewFertilizantes")},
         {QStringLiteral("EditaFertilizantes"), QStringLiteral("EliminarFertilizantes"),
          QStringLiteral("ImprimirFertilizantes"), QStringLiteral("TextoFertilizantes"),
          QStringLiteral("BotonExcelFert")},
         17},
    };
    for (const auto& c : casos) {
        ConProductos e;
        e.Abre(c.seccion);
        Rejilla* g = e.Grid(c.grid);
        EXPECT_EQ(g->Columnas(), c.columnas);
        EXPECT_EQ(Fila(g, 1), QStringList(c.columnas, QString()));
        for (const QString& b : c.activos)
            EXPECT_TRUE(Hijo<QPushButton>(e.v.data(), b)->isEnabled()) << b.toStdString();
        for (const QString& b : c.inactivos)
            EXPECT_FALSE(Hijo<QPushButton>(e.v.data(), b)->isEnabled()) << b.toStdString();
    }
}

TEST(ListaFitosanitarios, CabecerasYCeldas)
{
    EnEspañol españa;
    ConProductos e;
    Fitosanitario& f = e.Producto(QStringLiteral("Azufre"));
    f.RegistroFitosanitario = QStringLiteral("25.123");
    f.EstadoFitosanitario = 2;
    f.DosisFitosanitario = 1.5f;
    f.PrecioFitosanitario = 12.25f;
    f.PlazoSeguridadFitosanitario = 21;
    f.FichaFitosanitario = QStringLiteral("C:\\Fichas\\azufre.pdf");
    e.Producto(QStringLiteral("Cobre")).FichaFitosanitario = QStringLiteral("/home/u/cobre.pdf");
    e.Abre(10);
    Rejilla* g = e.Grid("GridFitosanitarios");
    EXPECT_EQ(Fila(g, 0),
              (QStringList{QStringLiteral("   Nº"), QStringLiteral("Nº Registro"),
                           QStringLiteral("         Nombre comercial"), QStringLiteral("                Formulado"),
                           QStringLiteral("              Cultivo"), QStringLiteral("   Plaga / enfermedad"),
                           QStringLiteral("  Estado"), QStringLiteral("                                  Titular"),
                           QStringLiteral("     Dosis"), QStringLiteral("    Unidad"), QStringLiteral("  P.S. dias"),
                           QStringLiteral("      LMR"), QStringLiteral("     Tipo de aplicación"),
                           QStringLiteral("          Peligrosidad"), QStringLiteral(" Tipo envase"),
                           QStringLiteral("      Precio"), QStringLiteral("                           Ficha técnica"),
                           QStringLiteral("                          Observaciones")}));
    const QStringList fila = Fila(g, 1);
    EXPECT_EQ(fila[0], QStringLiteral(" 1"));
    EXPECT_EQ(fila[1], QStringLiteral("25.123"));
    EXPECT_EQ(fila[6], QStringLiteral("Sólido"));
    EXPECT_EQ(fila[8], QStringLiteral("1,5"));
    EXPECT_EQ(fila[10], QStringLiteral("21"));
    EXPECT_EQ(fila[15], QStringLiteral("12,25"));
    EXPECT_EQ(fila[16], QStringLiteral("azufre.pdf"));
    EXPECT_EQ(g->Texto(2, 16), QStringLiteral("cobre.pdf"));
    EXPECT_EQ(g->Texto(2, 6), QString());
}

// A text column widens to 90 twips a character only while that stays below
// its limit: 55 characters give 4950 twips, 56 leave the start width.
TEST(ListaFitosanitarios, AnchoMientrasQuedaPorDebajo)
{
    const struct {
        int largo;
        int twips;
    } casos[] = {{30, 3000}, {40, 3600}, {55, 4950}, {56, 3000}};
    for (const auto& c : casos) {
        ConProductos e;
        e.Producto(QString(c.largo, QLatin1Char('x')));
        e.Producto(QStringLiteral("Corto"));
        e.Abre(10);
        EXPECT_EQ(e.Grid("GridFitosanitarios")->columnWidth(2), c.twips / 15) << c.largo;
    }
}

// In the window sized for a 1024×768 screen, a composition cut with
// "…" in its column shows whole when the pointer rests on it; a short one,
// which shows whole, has no tooltip.
TEST(ListaFitosanitarios, ElFormuladoCortadoSeVeEnteroAlPosarElPuntero)
{
    const QString largo = QStringLiteral("Bacillus thuringiensis 32% [WP] P/P");
    ConProductos e;
    e.Producto(QStringLiteral("Dipel")).FormuladoFitosanitario = largo;
    e.Producto(QStringLiteral("Azufre")).FormuladoFitosanitario = QStringLiteral("S 80%");
    e.Abre(10);
    e.v->resize(1024, 768);
    QApplication::processEvents();
    Rejilla* g = e.Grid("GridFitosanitarios");
    ASSERT_FALSE(SeVenEnteras(g, {3}, 1)) << "the composition shows cut";
    EXPECT_EQ(AyudaDeCelda(g, 2, 3).toStdString(), "");
    EXPECT_EQ(AyudaDeCelda(g, 1, 3).toStdString(), largo.toStdString());
}

TEST(ListaFitosanitarios, ElegirDebajoEligeElUltimoYEliminarGraba)
{
    ConProductos e;
    for (const char* n : {"A", "B", "C"})
        e.Producto(QString::fromUtf8(n));
    e.Abre(10);
    Rejilla* g = e.Grid("GridFitosanitarios");
    PulsaFila(g, 6);
    EXPECT_EQ(e.m->EdicionFitosanitario.Seleccion, 3);
    EXPECT_TRUE(e.B("EditaFitosanitarios")->isEnabled());
    PulsaFila(g, 2);
    PulsaConfirmando(*e.v, "EliminarFitosanitarios",
                     QStringLiteral("Confirmar la eliminación de este producto fitosanitario ¿Esta seguro?"));
    ASSERT_EQ(e.m->Fitosanitarios.Num(), 2);
    EXPECT_EQ(e.m->Fitosanitarios[2].NombreComercialFitosanitario, QStringLiteral("C"));
    EXPECT_EQ(e.m->EdicionFitosanitario.Seleccion, 0);
    EXPECT_EQ(Columna(g, 2, 3), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QString()}));
    const Tabla<Fitosanitario> t = TablaEnFichero(*e.m, LeeFicheroFitosanitarios, &Modelo::Fitosanitarios);
    EXPECT_EQ(t.Num(), 2);
}

// New from the list opens the editor on a new last row; what it stores is
// listed when the window is activated again.
TEST(ListaFitosanitarios, NuevoYEditar)
{
    ConProductos e;
    e.Producto(QStringLiteral("A"));
    e.Abre(10);
    EnModal<FormGesFitosanitarios>([](FormGesFitosanitarios& f) {
        Teclea(f, "TextRegistro", QStringLiteral("9"));
        Pulsa(f, "Aceptar");
    });
    Pulsa(e.B("NewFitosanitarios"));
    ASSERT_EQ(e.m->Fitosanitarios.Num(), 2);
    EXPECT_EQ(e.Grid("GridFitosanitarios")->Texto(2, 1), QStringLiteral("9"));
    PulsaFila(e.Grid("GridFitosanitarios"), 1);
    EnModal<FormGesFitosanitarios>([](FormGesFitosanitarios& f) {
        EXPECT_EQ(Hijo<QComboBox>(f, "ComboSubcategoria")->currentText(), QStringLiteral("A"));
        Pulsa(f, "Cancelar");
    });
    PulsaFila(e.Grid("GridFitosanitarios"), 1, true);
    EXPECT_EQ(e.m->EdicionFitosanitario.Seleccion, 0);
}

TEST(ListaFertilizantes, CabecerasYTextosPropios)
{
    EnEspañol españa;
    ConProductos e;
    Fertilizante& a = e.Abono(QStringLiteral("Urea"));
    a.EstadoFertilizante = 1;
    a.SolubilidadFertilizante = 3;
    a.TipoFertilizante = 1;
    a.NitrogenoFertilizante = 46;
    a.FosforoFertilizante = 0.5f;
    a.PrecioFertilizante = 0.456f;
    e.Abono(QStringLiteral("Vacío"));
    e.Abre(11);
    Rejilla* g = e.Grid("GridFertilizantes");
    EXPECT_EQ(Fila(g, 0),
              (QStringList{QStringLiteral("   Nº"), QStringLiteral("  Nº Registro"),
                           QStringLiteral("     Nombre comercial"), QStringLiteral("      Nombre genérico"),
                           QStringLiteral("% Nitrógeno"), QStringLiteral("  % Fósforo"), QStringLiteral("  % Potasio"),
                           QStringLiteral("   % Calcio"), QStringLiteral("% Magnesio"), QStringLiteral("   % Azufre"),
                           QStringLiteral("          Otros elementos"), QStringLiteral("     Sólido/líquido"),
                           QStringLiteral("  Soluble/insoluble"), QStringLiteral("Orgánico/inorgánico"),
                           QStringLiteral("Precio Unitario"), QStringLiteral("           Forma aplicación"),
                           QStringLiteral("                         Observaciones")}));
    const QStringList fila = Fila(g, 1);
    EXPECT_EQ(fila.mid(4, 2), (QStringList{QStringLiteral("46"), QStringLiteral("0,5")}));
    EXPECT_EQ(fila.mid(11, 4), (QStringList{QStringLiteral("Solido"), QStringLiteral("Poco soluble"),
                                            QStringLiteral("Organico"), QStringLiteral("0,46")}));
    EXPECT_EQ(Fila(g, 2).mid(11, 3), QStringList(3, QString()));
}

// The application form: the last description whose marks the fertiliser
// has.
TEST(ListaFertilizantes, FormaDeAplicacion)
{
    const struct {
        bool fertirrigacion, voleo, enmienda, foliar;
        const char* texto;
    } casos[] = {
        {false, false, false, false, ""},
        {true, false, false, false, "Fertirrigacion"},
        {false, false, true, true, "Foliar"},
        {true, false, true, false, "Fertirrigación y enmienda"},
        {true, true, false, true, "Fertirrigación,foliar y a voleo"},
        {false, true, true, false, "Enmienda y a voleo"},
    };
    ConProductos e;
    for (const auto& c : casos) {
        Fertilizante& f = e.Abono(QStringLiteral("F"));
        f.FertirrigacionFertilizante = c.fertirrigacion ? -1 : 0;
        f.VoleoFertilizante = c.voleo ? -1 : 0;
        f.EnmiendaFertilizante = c.enmienda ? -1 : 0;
        f.FoliarFertilizante = c.foliar ? -1 : 0;
    }
    e.Abre(11);
    Rejilla* g = e.Grid("GridFertilizantes");
    for (int k = 0; k < int(std::size(casos)); ++k)
        EXPECT_EQ(g->Texto(k + 1, 15), QString::fromUtf8(casos[k].texto)) << k;
}

// Deleting the last row: nothing moves, the count drops, the grid keeps the
// row, now empty.
TEST(ListaFertilizantes, EliminarElUltimo)
{
    ConProductos e;
    e.Abono(QStringLiteral("Urea"));
    e.Abono(QStringLiteral("Nitrato"));
    e.Abre(11);
    Rejilla* g = e.Grid("GridFertilizantes");
    PulsaFila(g, 2);
    PulsaConfirmando(*e.v, "EliminarFertilizantes",
                     QStringLiteral("Confirmar la eliminación de este fertilizante ¿Esta seguro?"));
    ASSERT_EQ(e.m->Fertilizantes.Num(), 1);
    EXPECT_GE(g->Filas(), 3);
    EXPECT_EQ(Fila(g, 2), QStringList(17, QString()));
    EXPECT_TRUE(QFile::exists(e.Ruta(QStringLiteral("Fertilizantes .Ges"))));

    PulsaFila(g, 1);
    PulsaConfirmando(*e.v, "EliminarFertilizantes",
                     QStringLiteral("Confirmar la eliminación de este fertilizante ¿Esta seguro?"),
                     Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(e.m->Fertilizantes.Num(), 1);
    EXPECT_EQ(e.m->EdicionFertilizante.Seleccion, 0);
    EXPECT_FALSE(e.B("EditaFertilizantes")->isEnabled());
}

// The two mode buttons switch between the lists.
TEST(ListaFertilizantes, BotonesDeModo)
{
    ConProductos e;
    e.Abono(QStringLiteral("Urea"));
    e.Abre(7);
    Pulsa(*e.v, "BotonFertilizantes");
    EXPECT_EQ(e.m->Seccion, 11);
    EXPECT_TRUE(e.Grid("GridFertilizantes")->isVisible());
    EXPECT_EQ(Hijo<QLabel>(e.v.data(), "Label1")->text(), QStringLiteral("PRODUCTOS FERTILIZANTES"));
    Pulsa(*e.v, "BotonFitosanitarios");
    EXPECT_EQ(e.m->Seccion, 10);
    EXPECT_FALSE(e.Grid("GridFertilizantes")->isVisible());
    EXPECT_EQ(Hijo<QLabel>(e.v.data(), "Label1")->text(), QStringLiteral("PRODUCTOS FITOSANITARIOS"));
}

} // namespace prueba_listas_productos_test
