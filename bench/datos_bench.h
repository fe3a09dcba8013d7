#pragma once
// The generator's large data set, shared by the benchmarks.

#include <QString>

#include <memory>

struct Modelo;

// The program folder of the large data set, made once on first use and
// removed at exit.
const QString& Carpeta();

// A model on the large holding and its large campaign, every group loaded.
std::unique_ptr<Modelo> ModeloCargado();
