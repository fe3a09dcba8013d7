// The text report of the treatment orders: a whole record with its six
// product lines and the three address blocks, the variety from the crop
// master without touching the order, and which orders a selection writes.

#include "base/textos.h"
#include "informe_ayuda_test.h"

#include <QDate>

namespace prueba_informe_ordenes_test {

namespace {

const QString kTituloOrdenes = Blancos(10) + QStringLiteral("ORDEN DE TRATAMIENTO");
const QString kReglaOrdenes = Blancos(11) + QString(20, QLatin1Char('-'));

Orden& NuevaOrden(Modelo& m, const QString& clima)
{
    m.Ordenes.Crece();
    m.Ordenes.Ultima().ClimaOrden = clima;
    return m.Ordenes.Ultima();
}

void CultivoOrden(Modelo& m, const QString& nombre, const QString& variedad)
{
    m.Cultivos.Crece();
    m.Cultivos.Ultima().NombreCultivo = nombre;
    m.Cultivos.Ultima().VariedadCultivo = variedad;
}

} // namespace

TEST(InformeOrdenes, UnaOrdenCompletaConSusSeisLineasYLasTresDirecciones)
{
    BancoInforme b;
    // The crop master names "Olivo" twice: the later row's variety shows.
    CultivoOrden(b.m, QStringLiteral("Olivo"), QStringLiteral("Hojiblanca"));
    CultivoOrden(b.m, QStringLiteral("Olivo"), QStringLiteral("Picual"));
    for (const char* nombre : {"Ana", "Luis", "Eva"}) {
        b.m.Destinatarios.Crece();
        b.m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
        b.m.Destinatarios.Ultima().PoblacionDestinatario = QStringLiteral("Lorca");
    }
    Orden& o = NuevaOrden(b.m, QStringLiteral("Soleado"));
    o.FechaOrden = DiaOle(QDate(2026, 4, 2));
    o.FincaOrden = QStringLiteral("S1");
    o.CultivoOrden = QStringLiteral("Olivo");
    o.VariedadOrden = QStringLiteral("Arbequina");
    o.PlagaOrden = QStringLiteral("Mosca");
    o.VolumenCaldoOrden = 800;
    o.Producto1Orden = QStringLiteral("Cobre");
    o.Cantidad1Orden = 2.5f;
    o.Unidad1Orden = QStringLiteral("kg.");
    o.Dosis1Orden = 0.5f;
    o.UnidadDosis1Orden = QStringLiteral("%");
    o.PlazoSeguridad1Orden = 14;
    o.Producto5Orden = QStringLiteral("Azufre");
    o.Cantidad5Orden = 3;
    o.Unidad5Orden = QStringLiteral("kg.");
    o.PlazoSeguridad5Orden = 7;
    o.Producto6Orden = QStringLiteral("Foliar K");
    o.TecnicoOrden = QStringLiteral("Ana");
    o.RecibidorOrden = QStringLiteral("Luis");
    o.AplicadorOrden = QStringLiteral("Eva");
    o.Fauna1Orden = QStringLiteral("Crisopa");
    o.Trampas1Orden = 12;

    const QStringList lineas = b.Informe(30, -1);
    const QString poblacion = Campo(QStringLiteral("Población: "), 38, QStringLiteral("Lorca"));
    ComparaLineas(lineas, {
        QString(),
        kTituloOrdenes,
        kReglaOrdenes,
        Campo(QStringLiteral("Número de orden: "), 37, QStringLiteral(" 1")),
        Campo(QStringLiteral("Fecha: "), 37, QStringLiteral("02/04/2026")),
        Campo(QStringLiteral("Finca a tratar: "), 38, QStringLiteral("S1")),
        Campo(QStringLiteral("Cultivo: "), 38, QStringLiteral("Olivo")),
        Campo(QStringLiteral("Variedad: "), 38, QStringLiteral("Picual")),
        Campo(QStringLiteral("Plaga/enfermedad a tratar: "), 38, QStringLiteral("Mosca")),
        Campo(QStringLiteral("Volumen de caldo: "), 37, QStringLiteral(" 800 litros")),
        Campo(QStringLiteral("Producto 1: "), 37, QStringLiteral(" 2.5 kg. de Cobre a dosis de 0.5 %  P.S.: 14 días")),
        Campo(QStringLiteral("Producto 5: "), 37, QStringLiteral(" 3 kg. de Azufre  P.S.: 7 días")),
        Campo(QStringLiteral("Producto 6: "), 37, QStringLiteral(" 0  de Foliar K")),
        Campo(QStringLiteral("Técnico asesor: "), 38, QStringLiteral("Ana")),
        poblacion,
        Campo(QStringLiteral("Recibidor o firmante de orden: "), 38, QStringLiteral("Luis")),
        poblacion,
        Campo(QStringLiteral("Aplicador del producto: "), 38, QStringLiteral("Eva")),
        poblacion,
        Campo(QStringLiteral("Clima en la aplicación: "), 38, QStringLiteral("Soleado")),
        Campo(QStringLiteral("Suelta de insecto beneficioso 1: "), 38,
              QStringLiteral("Crisopa en cantidad de: 12 trampas/difusores")),
        QString(),
        QString(),
    });
    EXPECT_EQ(b.m.Ordenes[1].VariedadOrden, QStringLiteral("Arbequina")) << "the order is not touched";
    EXPECT_EQ(b.c.AnchoEtiqueta, 38);

    // Without address blocks the persons stand alone.
    EXPECT_FALSE(b.Informe(30, 0).contains(poblacion));
}

// The selected order alone; with none, or one beyond the table, every
// order.
TEST(InformeOrdenes, LasOrdenesQueEscribeCadaSeleccion)
{
    const struct {
        int seleccion;
        QStringList climas;
    } casos[] = {
        {0, {"Uno", "Dos", "Tres"}},
        {2, {"Dos"}},
        {7, {"Uno", "Dos", "Tres"}},
    };
    for (const auto& caso : casos) {
        BancoInforme b;
        for (const char* clima : {"Uno", "Dos", "Tres"})
            NuevaOrden(b.m, QString::fromUtf8(clima));
        b.m.EdicionOrden.Seleccion = caso.seleccion;
        QStringList climas;
        for (const QString& l : b.Informe(30))
            if (l.contains(QStringLiteral("Clima en la aplicación: ")))
                climas << l.section(QLatin1Char(' '), -1);
        EXPECT_EQ(climas, caso.climas) << caso.seleccion;
    }
    BancoInforme vacio;
    EXPECT_EQ(vacio.Informe(30), (QStringList{QString(), QString()})) << "an empty table: one line break";
}

} // namespace prueba_informe_ordenes_test
