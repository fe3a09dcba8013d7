// The printed lists of the holding hub, the masters' relations, the
// per-record reports, the users list and the history listing on the
// generator's large data set, whose tables stand at the row limit: every
// record printed (no row selected, the print dialog accepted with nothing
// picked), the pages kept in memory and measured with the installed fonts.
// Then the work reports' tables and listings with every report of one
// worker, operation and group (the most a table can hold), and the book's
// summaries by subcategories and by recipients over every campaign.

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "book/resumen_libro.h"
#include "core/modelo.h"
#include "holding/impresiones_explotacion.h"
#include "masters/impresion_maestros.h"
#include "notebook/informes_cuaderno.h"
#include "reports/form_historial.h"
#include "shell/lista_usuarios.h"
#include "statutory/statutory.h"
#include "work/impresion_partes.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>

namespace {

struct Impreso {
    const char* nombre;
    void (*imprime)(QWidget*, Modelo&);
    EstadoEdicion Modelo::*edicion;   // its kind flag set before the dialog; null for the lists
};

const Impreso kImpresos[] = {
    {"Explotaciones", ImprimeListaExplotaciones, nullptr},
    {"Fincas", ImprimeListaFincas, nullptr},
    {"Asesores", ImprimeListaAsesores, nullptr},
    {"Maquinaria", ImprimeListaMaquinaria, nullptr},
    {"Cultivos", ImprimeListaCultivos, nullptr},
    {"Personal", ImprimeListaPersonal, nullptr},
    {"Parcelas", ImprimeInformeParcelas, &Modelo::EdicionParcela},
    {"Riegos", ImprimeInformeRiegos, &Modelo::EdicionRiego},
    {"Tratamientos", ImprimeInformeTratamientos, &Modelo::EdicionTratamiento},
    {"Labores", ImprimeInformeLabores, &Modelo::EdicionLabor},
    {"Analisis", ImprimeInformeAnalisis, &Modelo::EdicionAnalisis},
    {"Abonados", ImprimeInformeAbonados, &Modelo::EdicionAbonado},
    {"Cosechas", ImprimeInformeCosechas, &Modelo::EdicionCosecha},
    {"Revisiones", ImprimeInformeRevisiones, &Modelo::EdicionRevision},
    {"Plantaciones", ImprimeInformePlantaciones, &Modelo::EdicionPlantacion},
    {"Mantenimientos", ImprimeInformeMantenimientos, &Modelo::EdicionMantenimiento},
    {"Desinfecciones", ImprimeInformeDesinfecciones, &Modelo::EdicionDesinfeccion},
    {"Estructurales", ImprimeInformeEstructurales, &Modelo::EdicionEstructural},
    {"Rastrojos", ImprimeInformeRastrojos, &Modelo::EdicionRastrojo},
    {"Residuos", ImprimeInformeResiduos, &Modelo::EdicionResiduo},
    {"Actuaciones", ImprimeInformeActuaciones, &Modelo::EdicionActuacion},
};

// The masters' relations and the users list, each grown to the row limit.
const Impreso kMaestros[] = {
    {"Categorias", ImprimeRelacionCategorias, nullptr},
    {"Subcategorias agrupadas", [](QWidget* w, Modelo& m) { ImprimeSubcategorias(w, m, 1, {}); }, nullptr},
    {"Subcategorias", [](QWidget* w, Modelo& m) { ImprimeSubcategorias(w, m, 2, {}); }, nullptr},
    {"Subcategorias de una categoria",
     [](QWidget* w, Modelo& m) { ImprimeSubcategorias(w, m, 3, m.Subcategorias[1].CategoriaSubcategoria); }, nullptr},
    {"Destinatarios agrupados", [](QWidget* w, Modelo& m) { ImprimeDestinatarios(w, m, 1, {}, -1); }, nullptr},
    {"Fichas de destinatarios", [](QWidget* w, Modelo& m) { ImprimeDestinatarios(w, m, 2, {}, -1); }, nullptr},
    {"Destinatarios de un grupo",
     [](QWidget* w, Modelo& m) { ImprimeDestinatarios(w, m, 3, m.Destinatarios[1].GrupoDestinatario, 1); }, nullptr},
    {"Fitosanitarios", ImprimeRelacionFitosanitarios, nullptr},
    {"Fertilizantes", ImprimeRelacionFertilizantes, nullptr},
    {"Usuarios", ImprimeListaUsuarios, nullptr},
};

// A table grown to the row limit with copies of the generator's rows, each
// copy's name made its own by `renombra`.
template <class T>
void CreceAlLimite(Tabla<T>& t, void (*renombra)(T&, int))
{
    const int generadas = qMax(t.Num(), 1);
    if (t.Num() == 0)
        t.Crece();
    for (int k = t.Num() + 1; t.Crece(); ++k) {
        t.Ultima() = t[(k - 1) % generadas + 1];
        renombra(t.Ultima(), k);
    }
}

// The masters at the row limit, and the users, whom the generator does not
// make, each with a name and a key as an office gives them.
void MaestrosAlLimite(Modelo& m)
{
    if (m.Usuarios.Num() == Tabla<Usuario>::MaxFilas)
        return;
    CreceAlLimite<Categoria>(m.Categorias,
                             [](Categoria& c, int k) { c.NombreCategoria += QStringLiteral(" %1").arg(k); });
    CreceAlLimite<Subcategoria>(
        m.Subcategorias, [](Subcategoria& s, int k) { s.NombreSubcategoria += QStringLiteral(" %1").arg(k); });
    CreceAlLimite<Destinatario>(
        m.Destinatarios, [](Destinatario& d, int k) { d.NombreDestinatario += QStringLiteral(" %1").arg(k); });
    CreceAlLimite<Fitosanitario>(m.Fitosanitarios, [](Fitosanitario& f, int k) {
        f.NombreComercialFitosanitario += QStringLiteral(" %1").arg(k);
    });
    CreceAlLimite<Fertilizante>(m.Fertilizantes, [](Fertilizante& f, int k) {
        f.NombreComercialFertilizante += QStringLiteral(" %1").arg(k);
    });
    m.Usuarios.Redimensiona(Tabla<Usuario>::MaxFilas);
    for (int k = 1; k <= m.Usuarios.Num(); ++k) {
        m.Usuarios[k].NombreUsuario = QStringLiteral("Usuario de la oficina %1").arg(k);
        m.Usuarios[k].ClaveUsuario = QStringLiteral("U%1").arg(k);
    }
}

void ImprimeMaestro(benchmark::State& estado)
{
    const Impreso& impreso = kMaestros[estado.range(0)];
    Modelo& m = *ModeloCompartido();
    MaestrosAlLimite(m);
    estado.SetLabel(impreso.nombre);
    MideImpresion(estado, [&] {
        SinSelecciones(m);
        impreso.imprime(nullptr, m);
    });
}
BENCHMARK(ImprimeMaestro)
    ->DenseRange(0, int(std::size(kMaestros)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The history window's full listing printed through its button.
void ImprimeHistorial(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    FormHistorial h(m, nullptr);
    h.setAttribute(Qt::WA_DeleteOnClose, false);
    h.show();
    QApplication::processEvents();
    auto* imprimir = &Control<QAbstractButton>(h, QStringLiteral("ImprimirListado"));
    MideImpresion(estado, [&] { imprimir->click(); });
    estado.counters["filas"] = h.NumListado();
}
BENCHMARK(ImprimeHistorial)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Every work report of the large campaign given to the first one's worker,
// operation and group, once.
void PartesDeUnoSolo(Modelo& m)
{
    static bool hecho = false;
    if (hecho || m.Partes.Num() == 0)
        return;
    hecho = true;
    const Parte primero = m.Partes[1];
    for (Parte& r : m.Partes) {
        r.TrabajadorParte = primero.TrabajadorParte;
        r.OperacionParte = primero.OperacionParte;
        r.GrupoOperacionesParte = primero.GrupoOperacionesParte;
    }
}

struct Listado {
    const char* nombre;
    void (*imprime)(Modelo&);
};

const Listado kListados[] = {
    {"PartesTrabajador",
     [](Modelo& m) { ImprimePartesTrabajador(nullptr, m, m.Partes[1].TrabajadorParte, RangoPartes{}); }},
    {"PartesOperacion",
     [](Modelo& m) { ImprimePartesOperacion(nullptr, m, m.Partes[1].OperacionParte, RangoPartes{}); }},
    {"RelacionPartesGrupo",
     [](Modelo& m) { ImprimeRelacionPartesGrupo(nullptr, m, m.Partes[1].GrupoOperacionesParte, RangoPartes{}); }},
    // Printed without a dialog of their own, after the book listing's.
    {"ResumenLibroSubcategorias",
     [](Modelo& m) {
         m.EdicionApunte.Imprimiendo = -1;
         if (PideImpresion(nullptr, m))
             ImprimeResumen(nullptr, m, ClaseResumen::Subcategorias, 0);
     }},
    {"ResumenLibroDestinatarios",
     [](Modelo& m) {
         m.EdicionApunte.Imprimiendo = -1;
         if (PideImpresion(nullptr, m))
             ImprimeResumen(nullptr, m, ClaseResumen::Destinatarios, 0);
     }},
};

void ImprimeListado(benchmark::State& estado)
{
    const Listado& listado = kListados[estado.range(0)];
    Modelo& m = *ModeloCompartido();
    PartesDeUnoSolo(m);
    estado.SetLabel(listado.nombre);
    MideImpresion(estado, [&] { listado.imprime(m); });
}
BENCHMARK(ImprimeListado)
    ->DenseRange(0, int(std::size(kListados)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The book's summaries by subcategories (range 1) and by recipients (5)
// over every campaign, a line per entry (UnMiembroPorApunte): the window's
// thread from the printout asked for to the wait for its progress dialog.
void ResumenLibroHastaDialogo(benchmark::State& estado)
{
    static const std::unique_ptr<Modelo> limite = [] {
        auto m = ModeloCargado();
        UnMiembroPorApunte(*m);
        return m;
    }();
    Modelo& m = *limite;
    const auto clase = ClaseResumen(estado.range(0));
    UnaImpresoraBench impresora;
    PaginasContadas contadas;
    m.EdicionApunte.Imprimiendo = -1;
    // The printer the book listing's dialog chose, as before a summary.
    AceptaDialogoImpresion();
    PideImpresion(nullptr, m);
    MideHastaDialogo(estado, [&] { ImprimeResumen(nullptr, m, clase, 0); });
    m.EdicionApunte.Imprimiendo = 0;
    estado.counters["filas"] = double(ResumeLibro(m, clase, 0).filas.size());
    estado.counters["apuntes"] = m.Apuntes.Num();
}
BENCHMARK(ResumenLibroHastaDialogo)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCompartido().reset(); });
}
