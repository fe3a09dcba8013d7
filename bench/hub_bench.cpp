// The holding hub's plots list at the row limit (the large campaign's plots,
// one row per enclosure): switching to it, and an activation of the hub with
// the plots unchanged, each up to the grid painted; the notebook's
// treatments list at the row limit, shown; the seven cross-compliance lists
// at the row limit, shown and activated; the work-report list at the row
// limit in its three layouts, shown and activated; the book's register at
// the row limit, listed and activated, sorted, summarised, exported, its
// book listing printed and its monthly chart drawn.

#include "bench/datos_bench.h"
#include "bench/hub_grande.h"
#include "bench/ventanas_bench.h"
#include "book/copia_apuntes.h"
#include "book/form_ges_gastos_ingresos.h"
#include "book/impresion_listado.h"
#include "compliance/form_ges_condicionalidad.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/seccion_campo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "ventanas/seccion_hub.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPushButton>

#include <cstdio>
#include <memory>

namespace {

constexpr int kParcelas = 2;
constexpr int kExplotaciones = 1;

HubGrande<FormGesExplotacion>& Hub() { return HubGrande<FormGesExplotacion>::Uno(); }
HubGrande<FormGesCampo>& Cuaderno() { return HubGrande<FormGesCampo>::Uno(); }
HubGrande<FormGesCondicionalidad>& Condicionalidad() { return HubGrande<FormGesCondicionalidad>::Uno(); }

void MuestraParcelas(benchmark::State& estado)
{
    Hub().MideCambio(estado, kExplotaciones, kParcelas);
}
BENCHMARK(MuestraParcelas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaSinCambios(benchmark::State& estado)
{
    // What the activation changed is painted when its events are handled.
    Hub().MideActivacion(estado, kParcelas);
}
BENCHMARK(ActivaSinCambios)->Unit(benchmark::kMillisecond)->Iterations(200);

// The notebook's treatments list at the row limit (the large campaign's
// treatments): switching to it up to the grid painted, and for comparison
// the same texts written cell by cell into a grid, as every fill did before
// the grid asked for the texts of the rows shown.
constexpr int kRiego = 5;
constexpr int kTratamientos = 2;

void MuestraTratamientos(benchmark::State& estado)
{
    Cuaderno().MideCambio(estado, kRiego, kTratamientos);
}
BENCHMARK(MuestraTratamientos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Every cell of the treatments list made and written, as a fill of the whole
// list cost before; the texts are those the list shows.
void TratamientosCeldaACelda(benchmark::State& estado)
{
    auto& c = Cuaderno();
    c.hub.CambiaSeccion(kTratamientos);
    const Rejilla* lista = c.hub.Seccion(kTratamientos)->Grid();
    Rejilla escrita;
    for (auto _ : estado) {
        escrita.Limpia();
        escrita.EstableceColumnas(lista->Columnas());
        for (int f = 1; f < lista->Filas(); ++f)
            for (int k = 0; k < lista->Columnas(); ++k)
                escrita.EstableceTexto(f, k, lista->Texto(f, k));
    }
    estado.counters["celdas"] = double(lista->Filas() - 1) * lista->Columnas();
}
BENCHMARK(TratamientosCeldaACelda)->Unit(benchmark::kMillisecond)->Iterations(3);

// The seven cross-compliance lists, each with its table at the row limit:
// switching to it up to the grid painted (the planting list brings the
// areas and varieties of its 32 767 records up to date first), and an
// activation with its tables unchanged.
void MuestraCondicionalidad(benchmark::State& estado)
{
    const int seccion = int(estado.range(0));
    Condicionalidad().MideCambio(estado, seccion == 1 ? 2 : 1, seccion);
}
BENCHMARK(MuestraCondicionalidad)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaCondicionalidadSinCambios(benchmark::State& estado)
{
    Condicionalidad().MideActivacion(estado, int(estado.range(0)));
}
BENCHMARK(ActivaCondicionalidadSinCambios)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->Iterations(200);

// The notebook's work-report list with its table at the row limit, in each
// layout (1 grouped by group of operations, 2 flat, 3 the first group's),
// up to the grid painted; and an activation with the reports and groups
// unchanged.
constexpr int kPartes = 8;

// The layout tools stand beside the hub's information line, not in the
// list's command row: they are looked for in the whole hub.
void MuestraLayoutPartes(FormGesCampo& hub, int layout)
{
    if (layout == 3) {
        emit Control<QComboBox>(hub, QStringLiteral("ComboGrupos")).activated(1);
        return;
    }
    Control<QPushButton>(hub, layout == 1 ? QStringLiteral("BotonListado1") : QStringLiteral("BotonListado2")).click();
}

void MuestraPartes(benchmark::State& estado)
{
    auto& c = Cuaderno();
    const int layout = int(estado.range(0));
    for (auto _ : estado) {
        c.hub.CambiaSeccion(kRiego);
        c.Pinta();
        c.hub.CambiaSeccion(kPartes);
        c.Pinta();
        CronometraVuelta(estado, [&] {
            MuestraLayoutPartes(c.hub, layout);
            c.Pinta();
        });
    }
    estado.counters["partes"] = c.m->Partes.Num();
    estado.counters["filas"] = c.Filas(kPartes);
}
BENCHMARK(MuestraPartes)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaPartesSinCambios(benchmark::State& estado)
{
    auto& c = Cuaderno();
    c.hub.CambiaSeccion(kPartes);
    MuestraLayoutPartes(c.hub, int(estado.range(0)));
    c.Pinta();
    c.MideActivacionMostrada(estado, kPartes);
}
BENCHMARK(ActivaPartesSinCambios)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(200);

// The book's register on the large holding's book (the row limit of "GI "):
// the whole book listed ("Listado completo") up to the grid painted, and an
// activation with nothing changed.
struct LibroGrande {
    std::unique_ptr<Modelo> m = ModeloCargado();
    FormGesGastosIngresos registro{*m, nullptr};
    LibroGrande()
    {
        registro.setAttribute(Qt::WA_DeleteOnClose, false);
        registro.Carga();
        registro.setWindowState(Qt::WindowNoState);
        registro.resize(1200, 800);
        registro.show();
        registro.Activa();
        Pinta();
    }
    void Pinta()
    {
        QApplication::processEvents();
        registro.repaint();
        registro.Grid()->viewport()->repaint();
    }
    static inline std::unique_ptr<LibroGrande> uno;
    static LibroGrande& Uno()
    {
        if (!uno)
            uno = std::make_unique<LibroGrande>();
        return *uno;
    }
};

void MuestraLibro(benchmark::State& estado)
{
    auto& l = LibroGrande::Uno();
    auto* completo = &Control<QPushButton>(l.registro, QStringLiteral("ListadoCompleto"));
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            completo->click();
            l.Pinta();
        });
    }
    estado.counters["filas"] = l.registro.ListadoMostrado().mapa.Num();
}
BENCHMARK(MuestraLibro)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaLibroSinCambios(benchmark::State& estado)
{
    auto& l = LibroGrande::Uno();
    l.registro.Activa();
    l.Pinta();
    const int antes = l.registro.Listados();
    for (auto _ : estado) {
        l.registro.Activa();
        QApplication::processEvents();
    }
    estado.counters["filas"] = l.registro.ListadoMostrado().mapa.Num();
    estado.counters["listados"] = l.registro.Listados() - antes;
}
BENCHMARK(ActivaLibroSinCambios)->Unit(benchmark::kMillisecond)->Iterations(200);

// A button of the register clicked and the grid painted, timed.
void PulsaEnLibro(benchmark::State& estado, const char* boton)
{
    auto& l = LibroGrande::Uno();
    auto* b = &Control<QAbstractButton>(l.registro, QString::fromUtf8(boton));
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            b->click();
            l.Pinta();
        });
    }
    // The rows the grid shows, a summary's or the listing's, without its
    // header row.
    estado.counters["filas"] = l.registro.Grid()->Filas() - 1;
}

// The five sorted views of the whole book.
void OrdenaLibro(benchmark::State& estado)
{
    static const char* const opciones[] = {"OptionFecha", "OptionCultivo", "OptionSubcategoria", "OptionFinca",
                                           "OptionDestinatario"};
    Control<QPushButton>(LibroGrande::Uno().registro, QStringLiteral("ListadoCompleto")).click();
    PulsaEnLibro(estado, opciones[estado.range(0)]);
}
BENCHMARK(OrdenaLibro)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The seven summaries of the whole book.
void ResumeLibroGrande(benchmark::State& estado)
{
    static const char* const botones[] = {"ResumenCat",      "ResumenSub",  "ResumenFincas",   "ResumenParcelas",
                                          "ResumenCultivos", "ResumenDest", "ResumenGenerales"};
    Control<QPushButton>(LibroGrande::Uno().registro, QStringLiteral("ListadoCompleto")).click();
    PulsaEnLibro(estado, botones[estado.range(0)]);
}
BENCHMARK(ResumeLibroGrande)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The whole book's listing exported (the workbook written; the desktop
// opens nothing).
void ExportaLibro(benchmark::State& estado)
{
    auto& l = LibroGrande::Uno();
    Control<QPushButton>(l.registro, QStringLiteral("ListadoCompleto")).click();
    SustituyeAbreDocumento([](const QString&) { return true; });
    for (auto _ : estado)
        l.registro.Exporta();
    SustituyeAbreDocumento(nullptr);
    estado.counters["filas"] = l.registro.Grid()->Filas();
}
BENCHMARK(ExportaLibro)->Unit(benchmark::kMillisecond)->Iterations(1);

// The book listing of the whole book printed (every entry in the period):
// in one part with five fields (landscape) and in two parts with the
// second part confirmed (portrait); arg 1 = 0 the document made and caught,
// 1 the document drawn into a PDF file as well.
void ImprimeListadoLibroGrande(benchmark::State& estado)
{
    auto& l = LibroGrande::Uno();
    Modelo& m = *l.m;
    const bool dosPartes = estado.range(0) == 1;
    const bool pdf = estado.range(1) == 1;
    const CopiaApuntes copia = EligeCopiaApuntes(m, EstadoCopia{});
    m.FechaDesdeImpresion = 1;
    m.FechaHastaImpresion = 2958465;   // 31 December 9999
    m.CampoElegidoImpresion = {QStringLiteral("Categoría"), QStringLiteral("Subcategoría"),
                               QStringLiteral("Finca afectada"), QStringLiteral("Cultivo"),
                               QStringLiteral("Destinatario")};
    if (dosPartes)
        m.CampoElegidoImpresion << QStringLiteral("Cuenta");
    ImpresoraActual() = AjustesImpresora{};
    ImpresoraActual().Orientacion = dosPartes ? QPageLayout::Portrait : QPageLayout::Landscape;
    QTemporaryDir carpeta;
    int paginas = 0;
    if (pdf) {
        ImpresoraActual().Pdf = true;
        ImpresoraActual().FicheroPdf = carpeta.filePath(QStringLiteral("Libro.pdf"));
        SustituyeAbreDocumento([](const QString&) { return true; });
    } else {
        SustituyeSalidaImpresion([&paginas](const DocumentoImpreso& doc) {
            paginas = int(doc.paginas.size());
            return true;
        });
    }
    Dialogo::Guion guion([](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); });
    for (auto _ : estado) {
        if (dosPartes)
            guion.EsperaQueEmpiece(Dialogo::Tipo::Confirmacion, QStringLiteral("Confirmar imprimir la segunda parte"));
        CronometraVuelta(estado, [&] { ImprimeListadoPedido(&l.registro, m, copia, QString()); });
    }
    SustituyeSalidaImpresion(nullptr);
    SustituyeAbreDocumento(nullptr);
    ImpresoraActual() = AjustesImpresora{};
    estado.counters["filas"] = copia.Num();
    if (pdf)
        estado.counters["MB_pdf"] = double(QFileInfo(carpeta.filePath(QStringLiteral("Libro.pdf"))).size()) / 1e6;
    else
        estado.counters["paginas"] = paginas;
}
BENCHMARK(ImprimeListadoLibroGrande)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The monthly chart of the whole book drawn in the grid's place.
void GraficoLibroGrande(benchmark::State& estado)
{
    Control<QPushButton>(LibroGrande::Uno().registro, QStringLiteral("ListadoCompleto")).click();
    PulsaEnLibro(estado, "GraficoGI");
}
BENCHMARK(GraficoLibroGrande)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {
        HubGrande<FormGesExplotacion>::uno.reset();
        HubGrande<FormGesCampo>::uno.reset();
        HubGrande<FormGesCondicionalidad>::uno.reset();
        LibroGrande::uno.reset();
    });
}
