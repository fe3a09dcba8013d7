// The history window's printout and export, driven through its buttons: the
// title by the listing shown, the dates and sentences of the listing, a real
// PDF, and the spreadsheet read back from its sheet XML.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/escritorio.h"
#include "reports/form_historial.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "support/filas.h"
#include "support/hoja_leida.h"

#include <QMap>

namespace prueba_form_historial_salidas_test {

namespace {

// A holding "Huerta" with two farms, two tillage entries on farm Norte (one
// with a name that looks like a formula), a book entry and a treatment.
struct ConSalidas : Entorno {
    ConSalidas()
    {
        PreparaExplotacion(*m, QStringLiteral("Huerta"), {QStringLiteral("2025")}, 1);
        m->SignoMoneda = QStringLiteral("€");
        NuevaFila(m->Fincas).NombreFinca = QStringLiteral("Norte");
        NuevaFila(m->Fincas).NombreFinca = QStringLiteral("Sur");
        Labor& arado = NuevaFila(m->Labores);
        arado.FechaLabor = Dia(10);
        arado.NombreLabor = QStringLiteral("Arado");
        arado.FincaLabor = QStringLiteral("Norte");
        Labor& formula = NuevaFila(m->Labores);
        formula.FechaLabor = Dia(11);
        formula.NombreLabor = QStringLiteral("=1+1");
        formula.FincaLabor = QStringLiteral("Norte");
        NuevaFila(m->Apuntes).FechaApunte = Dia(12);
        Tratamiento& t = NuevaFila(m->Tratamientos);
        t.FechaTratamiento = Dia(5);
        t.FincaTratamiento = QStringLiteral("Sur");
    }
    static double Dia(int d) { return DiaOle(QDate(2025, 3, d)); }

    std::unique_ptr<FormHistorial> Abre()
    {
        auto w = std::make_unique<FormHistorial>(*m, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        Activa(*w);
        return w;
    }
};

} // namespace

// Each listing prints under its own title at its column; the dates and
// sentences are those of the listing shown.
TEST(SalidasHistorial, CadaListadoConSuTitulo)
{
    struct Caso {
        const char* combo;
        const char* eleccion;
        const char* titulo;
        int columna;
        int entradas;
    };
    const Caso casos[] = {
        {nullptr, nullptr, "LISTADO DE LA EXPLOTACIÓN: Huerta", 40, 4},
        {"ComboOperacion", "Movimientos monetarios", "MOVIMIENTOS MONETARIOS", 45, 1},
        {"ComboOperacion", "Realización de labores", "APLICACIÓN DE LABORES AL CULTIVO", 40, 2},
        {"ComboOperacion", "Revisión de maquinaria", "REVISIÓN E INSPECCIÓN DE MAQUINARIA", 28, 0},
        {"ComboListarFincas", "Norte", "LISTADO DE LA FINCA: Norte", 35, 2},
    };
    for (const Caso& c : casos) {
        ConSalidas e;
        UnaImpresora impresora;
        CapturaImpresion captura;
        auto w = e.Abre();
        if (c.combo)
            Elige(*w, c.combo, QString::fromUtf8(c.eleccion));
        ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(*w, "ImprimirListado"); })) << c.titulo;
        const QStringList textos = captura.Textos();
        ASSERT_EQ(textos.size(), 2 + 2 * c.entradas) << T(textos);
        EXPECT_EQ(textos[0], QStringLiteral("FECHA"));
        EXPECT_EQ(textos[1], QString::fromUtf8(c.titulo));
        const OperacionImpresa* titulo = Busca(captura.documentos[0], textos[1]);
        EXPECT_NEAR(titulo->x, (c.columna - 1) * 12 * 0.2, 1e-9) << c.titulo;
        for (int k = 0; k < c.entradas; ++k) {
            EXPECT_EQ(textos[2 + 2 * k], TextoFechaCorta(w->Listado()[size_t(k)].Fecha));
            EXPECT_EQ(textos[3 + 2 * k], w->TextoListado(k + 1));
        }
    }
}

TEST(SalidasHistorial, CanceladaNoImprimeNada)
{
    ConSalidas e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    auto w = e.Abre();
    RespondeImpresion("CmdCancel");
    Pulsa(*w, "ImprimirListado");
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(e.m->ImpresionCancelada, 0);
}

// Once through the real output: a PDF file whose text holds the heading and
// a sentence.
TEST(SalidasHistorial, ImpresoEnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    ConSalidas e;
    UnaImpresora impresora;
    auto w = e.Abre();
    const QString fichero = e.Ruta(QStringLiteral("Historial.pdf"));
    QString abierto;
    ImprimeEnPdf(
        fichero, [&](GuionTest&) { Pulsa(*w, "ImprimirListado"); },
        [&abierto](const QString& ruta) {
            abierto = ruta;
            return true;
        });
    EXPECT_EQ(abierto, fichero);
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("FECHA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTADO DE LA EXPLOTACIÓN: Huerta"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Labor de Arado"))) << texto.toStdString();
}

// With no spreadsheet program on the desktop the export says where it saved
// the workbook, and nothing is handed over; a second click is not needed to
// find it.
TEST(SalidasHistorial, ExportarSinProgramaDiceDondeSeGuardo)
{
    ConSalidas e;
    auto w = e.Abre();
    const VisorFalso visor;
    SustituyeHayPrograma([](const QString&) { return false; });
    QStringList avisos;
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso,
                               QStringLiteral("Documento guardado en ") + e.Ruta(QStringLiteral("Exportaciones/Historial 20")));
        Pulsa(*w, "ExportarListado");
        for (const Dialogo::Peticion& p : guion.Vistas())
            avisos << p.texto;
    }
    SustituyeHayPrograma(nullptr);
    EXPECT_TRUE(visor.abiertos.isEmpty());
    const QStringList hojas = QDir(e.Ruta(QStringLiteral("Exportaciones"))).entryList(QDir::Files);
    ASSERT_EQ(hojas.size(), 1);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], QStringLiteral("Documento guardado en ") + e.Ruta(QStringLiteral("Exportaciones/") + hojas[0]));
}

// After a filter the export still writes every grid row: the header, the
// listing, then the empty rows below it, as many as the index has entries;
// every cell a string, widths 12, the dates centred.
TEST(SalidasHistorial, ExportaLaRejillaEntera)
{
    ConSalidas e;
    auto w = e.Abre();
    Elige(*w, "ComboListarFincas", QStringLiteral("Norte"));
    ASSERT_EQ(w->NumListado(), 2);
    const QStringList abiertos = DocumentosAbiertos([&w] {
        GuionTest sinAvisos;
        Pulsa(*w, "ExportarListado");
    });
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].startsWith(e.Ruta(QStringLiteral("Exportaciones/Historial 20"))));
    EXPECT_TRUE(abiertos[0].endsWith(QStringLiteral(".xlsx")));
    const HojaLeida h = LeeHojaLeida(abiertos[0]);

    EXPECT_EQ(h.textos.value(QStringLiteral("A1")), QStringLiteral("     Fecha"));
    EXPECT_TRUE(h.textos.value(QStringLiteral("B1")).endsWith(QStringLiteral("  Actuación realizada")));
    EXPECT_EQ(h.textos.value(QStringLiteral("A2")), QStringLiteral("10/03/2025"));
    EXPECT_EQ(h.textos.value(QStringLiteral("B3")), QStringLiteral("Laboreo. Labor de =1+1. "));
    EXPECT_FALSE(h.formulas);
    for (const QString& celda : {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B3")})
        EXPECT_EQ(h.tipos.value(celda), QStringLiteral("s")) << celda.toStdString();
    // Rows 4 and 5 are the grid's empty rows: blank, still centred in A;
    // the ranges end at row NumHistoriales + 1 = 5.
    for (const QString& celda : {QStringLiteral("A4"), QStringLiteral("A5")}) {
        ASSERT_TRUE(h.celdas.contains(celda)) << celda.toStdString();
        EXPECT_EQ(h.textos.value(celda), QString()) << celda.toStdString();
        EXPECT_EQ(h.alineaciones.value(celda), QStringLiteral("center")) << celda.toStdString();
    }
    EXPECT_FALSE(h.celdas.contains(QStringLiteral("A6")));
    EXPECT_FALSE(h.celdas.contains(QStringLiteral("B4")));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("B1")), QStringLiteral("center"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("B2")), QString());
    // The file stores a width with the cell margins added.
    ASSERT_EQ(h.anchos.size(), 2);
    EXPECT_NEAR(h.anchos.value(1), 12, 1);
    EXPECT_NEAR(h.anchos.value(2), 12, 1);
    // Exporting changes neither the listing nor the grid.
    EXPECT_EQ(w->NumListado(), 2);
    EXPECT_EQ(w->ListadoHistorial(), QStringLiteral("Fincas"));
}

} // namespace prueba_form_historial_salidas_test
