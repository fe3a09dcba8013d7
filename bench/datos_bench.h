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

// Prints the machine's load average (1, 5 and 15 minutes) and when it was
// read: a timing means little on a loaded machine.
void InformaCargaMedia(const char* momento);

// A benchmark program's main: the data folder taken out of the arguments,
// then the benchmarks they name run. Returns the exit status.
int CorreBenchmarks(int argc, char** argv);
