// The text reports of the notebook's tillage, fertiliser applications and
// irrigations.

#include "base/textos.h"
#include "informe_ayuda_test.h"

namespace prueba_informe_labores_abonados_riegos_test {

namespace {

QStringList Cabeza(const char* titulo, int guiones)
{
    return {QString(), Blancos(16) + QString::fromUtf8(titulo), Blancos(16) + QString(guiones, QLatin1Char('-'))};
}

QString L(const char* etiqueta, int ancho, const QString& valor)
{
    return Campo(QString::fromUtf8(etiqueta), ancho, valor);
}

} // namespace

TEST(InformesCampo, UnaTablaVaciaDaTituloReglaYUnSalto)
{
    struct Caso {
        int seccion;
        const char* titulo;
        int guiones;
    };
    for (const Caso& c : {Caso{12, "REALIZACIÓN DE LABORES", 22}, Caso{15, "REALIZACIÓN DE ABONADO", 22},
                          Caso{16, "REALIZACIÓN DE RIEGO", 20}}) {
        SCOPED_TRACE(c.seccion);
        BancoInforme b;
        ComparaLineas(b.Informe(c.seccion), Cabeza(c.titulo, c.guiones) + QStringList{QString()});
        EXPECT_EQ(b.botonesMostrados, 0);
    }
}

TEST(InformesCampo, LaboresPorFincaYPorSector)
{
    BancoInforme b;
    for (qint16 tipo : {qint16(0), qint16(-1)}) {
        b.m.Labores.Crece();
        Labor& l = b.m.Labores.Ultima();
        l.FincaLabor = tipo ? QStringLiteral("S1") : QStringLiteral("Norte");
        l.PorParcelaLabor = tipo;
    }
    Labor& l = b.m.Labores[1];
    l.FechaLabor = DiaOle(QDate(2026, 2, 3));
    l.CultivoLabor = QStringLiteral("Olivo");
    l.NombreLabor = QStringLiteral("Poda");
    l.MaquinariaLabor = QStringLiteral("Tractor");
    l.DuracionLabor = 2.5f;
    l.CosteLabor = 50;
    l.ObservacionesLabor = QStringLiteral("bien");
    ComparaLineas(b.Informe(12), Cabeza("REALIZACIÓN DE LABORES", 22) + QStringList{
        L("Número de orden: ", 26, QStringLiteral(" 1")),
        L("Fecha de labor:", 26, QStringLiteral("03/02/2026")),
        L("En la finca: ", 27, QStringLiteral("Norte")),
        L("Cultivo: ", 27, QStringLiteral("Olivo")),
        L("Nombre de labor: ", 27, QStringLiteral("Poda")),
        L("Maquinaria utilizada: ", 27, QStringLiteral("Tractor")),
        L("Tiempo de laboreo: ", 26, QStringLiteral(" 2.5 horas")),
        L("Observaciones: ", 27, QStringLiteral("bien")),
        QString(),
        L("Número de orden: ", 26, QStringLiteral(" 2")),
        L("En la parcela: ", 27, QStringLiteral("S1")),
        QString(), QString(),
    });
}

TEST(InformesCampo, AbonadosConSusDiezHuecosOConLosCuatroDeAntes)
{
    BancoInforme b;
    b.m.Abonados.Crece();
    Abonado& diez = b.m.Abonados.Ultima();
    diez.FechaAbonado = DiaOle(QDate(2026, 4, 1));
    diez.FincaAbonado = QStringLiteral("S1");
    diez.PorParcelaAbonado = -1;
    diez.CultivoAbonado = QStringLiteral("Olivo");
    diez.ProductoAbonado[3] = QStringLiteral("Quelato Fe");
    diez.CantidadAbonado[3] = 12.5f;
    diez.ProductoAbonado[7] = QStringLiteral("Foliar NPK");
    diez.CosteAbonado = 250;
    // An older column left over is not this application's product.
    diez.Producto1Abonado = QStringLiteral("viejo");
    b.m.Abonados.Crece();
    Abonado& cuatro = b.m.Abonados.Ultima();
    cuatro.Producto2Abonado = QStringLiteral("Sulfato");
    cuatro.Cantidad2Abonado = 40;
    cuatro.Cantidad4Abonado = -2;
    cuatro.ObservacionesAbonado = QStringLiteral("antiguo");
    ComparaLineas(b.Informe(15), Cabeza("REALIZACIÓN DE ABONADO", 22) + QStringList{
        L("Número de orden: ", 25, QStringLiteral(" 1")),
        L("Fecha del abonado:", 25, QStringLiteral("01/04/2026")),
        L("En la finca: ", 26, QStringLiteral("S1")),
        L("Cultivo: ", 26, QStringLiteral("Olivo")),
        L("Producto 3: ", 26, QStringLiteral("Quelato Fe")),
        L("Cantidad 3: ", 25, QStringLiteral(" 12.5 Kg.")),
        L("Producto 7: ", 26, QStringLiteral("Foliar NPK")),
        QString(),
        L("Número de orden: ", 25, QStringLiteral(" 2")),
        L("Producto 2: ", 26, QStringLiteral("Sulfato")),
        L("Cantidad 2: ", 25, QStringLiteral(" 40 Kg.")),
        L("Cantidad 4: ", 25, QStringLiteral("-2 Kg.")),
        L("Observaciones: ", 26, QStringLiteral("antiguo")),
        QString(), QString(),
    });
}

TEST(InformesCampo, RiegosEnLaFincaConSuCosteEnMoneda)
{
    BancoInforme b;
    b.m.SignoMoneda = QStringLiteral("$");
    b.m.Riegos.Crece();
    Riego& r = b.m.Riegos.Ultima();
    r.FechaRiego = DiaOle(QDate(2026, 6, 9));
    r.FincaRiego = QStringLiteral("S2");
    r.PorParcelaRiego = -1;
    r.CultivoRiego = QStringLiteral("Almendro");
    r.ModalidadRiego = QStringLiteral("Goteo");
    r.DosisRiego = 30.5f;
    r.CosteRiego = 12.75f;
    r.ObservacionesRiego = QStringLiteral("noche");
    b.m.Riegos.Crece();
    ComparaLineas(b.Informe(16), Cabeza("REALIZACIÓN DE RIEGO", 20) + QStringList{
        L("Número de orden: ", 28, QStringLiteral(" 1")),
        L("Fecha del riego:", 28, QStringLiteral("09/06/2026")),
        L("en la finca: ", 29, QStringLiteral("S2")),
        L("Cultivo: ", 29, QStringLiteral("Almendro")),
        L("Modalidad de riego: ", 29, QStringLiteral("Goteo")),
        L("Dosis de riego: ", 28, QStringLiteral(" 30.5")),
        L("Coste del riego: ", 28, QStringLiteral(" 12.75 $")),
        L("Observaciones: ", 29, QStringLiteral("noche")),
        QString(),
        L("Número de orden: ", 28, QStringLiteral(" 2")),
        QString(), QString(),
    });
}

// An irrigation's cost is written to the cent, as typed and rounded once:
// never the three decimals of a cost worked out unrounded.
TEST(InformesCampo, ElCosteDelRiegoAlCentimo)
{
    const struct {
        float coste;
        const char* texto;
    } casos[] = {{4087.436f, " 4087.44 €"}, {0.125f, " 0.13 €"}, {-7.5f, "-7.50 €"}};
    for (const auto& c : casos) {
        BancoInforme b;
        b.m.SignoMoneda = QStringLiteral("€");
        b.m.Riegos.Crece();
        b.m.Riegos.Ultima().CosteRiego = c.coste;
        const QStringList lineas = b.Informe(16);
        EXPECT_TRUE(lineas.contains(L("Coste del riego: ", 28, QString::fromUtf8(c.texto))))
            << c.coste << "\n" << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(InformesCampo, ConUnaFilaElegidaSoloEsa)
{
    BancoInforme b;
    for (int k = 0; k < 3; ++k) {
        b.m.Riegos.Crece();
        b.m.Riegos.Ultima().ModalidadRiego = QStringLiteral("M%1").arg(k + 1);
    }
    b.m.EdicionRiego.Seleccion = 2;
    ComparaLineas(b.Informe(16), Cabeza("REALIZACIÓN DE RIEGO", 20) + QStringList{
        L("Número de orden: ", 28, QStringLiteral(" 2")),
        L("Modalidad de riego: ", 29, QStringLiteral("M2")),
        QString(), QString(),
    });
}

} // namespace prueba_informe_labores_abonados_riegos_test
