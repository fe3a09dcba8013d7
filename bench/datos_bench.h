#pragma once
// The generator's large data set, shared by the benchmarks.

#include <QString>
#include <QStringList>

#include <memory>

struct Modelo;

// Takes "--datos CARPETA" out of the arguments: the benchmarks then work on
// that program folder, made once by tools/genera_datos, instead of
// generating one. A benchmark writes what the program writes (a list's
// file, its access log, a printout's PDF), so they work on a copy of it and
// the folder given is only read.
void TomaCarpetaDatos(int& argc, char** argv);

// The program folder of the large data set, a temporary one removed at
// exit: a copy of the one given with --datos, made on first use, or one
// generated on first use.
const QString& Carpeta();

// The arguments that hand Carpeta() to another run of a benchmark program
// (a measure made in a fresh process), which works in it as it is, without
// a copy of its own.
QStringList ArgumentosCarpeta();

// Copies the files of the folder `origen`, subfolders included, into
// `destino`; false when one could not be copied.
bool CopiaCarpeta(const QString& origen, const QString& destino);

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
