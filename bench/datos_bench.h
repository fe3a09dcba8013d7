#pragma once
// The generator's large data set, shared by the benchmarks.

#include <QString>

#include <memory>

struct Modelo;

// Takes "--datos CARPETA" out of the arguments: the benchmarks then read that
// program folder, made once by tools/genera_datos, instead of generating one.
void TomaCarpetaDatos(int& argc, char** argv);

// The program folder of the large data set: the one given with --datos, or
// one made on first use and removed at exit.
const QString& Carpeta();

// A model on the large holding and its large campaign, every group loaded.
std::unique_ptr<Modelo> ModeloCargado();
// The three table groups of the holding and campaign the program folder
// names, loaded as the start loads them.
void CargaGrupos(Modelo& m);
// The loaded model a benchmark program shares between its benchmarks: made
// on first use, let go with reset() (before the application object goes,
// where windows use it).
std::unique_ptr<Modelo>& ModeloCompartido();
// Every selection of the holding hub cleared: a printout or a report of the
// hub then covers every row of its table.
void SinSelecciones(Modelo& m);

// The book's summaries at the row limit: the book grown with copies of its
// entries to 32767, all of the current campaign, the subcategories and the
// recipients grown to 32767 names of their own, and entry k naming the k-th
// of each, so that every summary by either has a line per entry.
void UnMiembroPorApunte(Modelo& m);

// Prints the machine's load average (1, 5 and 15 minutes) and when it was
// read: a timing means little on a loaded machine.
void InformaCargaMedia(const char* momento);

// A benchmark program's main: the data folder taken out of the arguments,
// then the benchmarks they name run. Returns the exit status.
int CorreBenchmarks(int argc, char** argv);
