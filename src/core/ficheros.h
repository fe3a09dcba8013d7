#pragma once
// Reading and writing a whole data file from its item declaration (items.h).

#include "base/fichero.h"
#include "core/items.h"

#include <QString>

#include <functional>

struct Modelo;

// True for an existing regular file that is not hidden; also sets
// m.ExisteFichero (2 exists, 1 missing).
bool CompruebaFichero(Modelo& m, const QString& ruta);
bool ExisteFicheroRegular(const QString& ruta);

// The bytes of an existing file (or of its in-memory stand-in); false, and
// `datos` empty, when the file is missing. A file that cannot be opened reads
// as an empty one.
bool LeeBytesFichero(Modelo& m, const QString& ruta, QByteArray& datos);

// Reads the file into memory once and decodes its items. A missing file
// changes nothing and returns false. A damaged file is read as far as it goes
// and noted with AnotaFicheroDañado.
bool LeeFicheroItems(Modelo& m, const QString& ruta,
                     const std::function<void(LectorBinario&)>& declaracion);

// Decodes items from bytes already in memory; true when the bytes were
// damaged (LectorBinario::Dañado).
bool LeeItems(const QByteArray& datos, const std::function<void(LectorBinario&)>& declaracion);

// Notes a damaged file once per run: keeps its bytes as read in a copy beside
// it, "<file>.dañado-AAAAMMDD-hhmmss" (a copy of the same bytes kept by an
// earlier run serves again), and queues it for AvisoFicheroDañado.
void AnotaFicheroDañado(Modelo& m, const QString& ruta, const QByteArray& datos);

// Encodes the items and replaces the file atomically (a temporary file in the
// same folder, then renamed over it), so a failed write never leaves a half
// written or shortened file. A failure is reported through
// m.AvisoErrorGrabacion with a message that names the file, and false is
// returned; the tables in memory are never touched by a writer.
bool GrabaFicheroItems(Modelo& m, const QString& ruta,
                       const std::function<void(EscritorBinario&)>& declaracion);

QByteArray CodificaItems(const std::function<void(EscritorBinario&)>& declaracion);

// Writes bytes atomically and reports a failure as every writer does.
bool GrabaBytes(Modelo& m, const QString& ruta, const QByteArray& datos);

// EscribeFicheroAtomico, the atomic write under it, is in base/fichero.h.

// Declares the reader and writer of one data file from its item template:
//   LABRANTIS_FICHERO(Maquinaria, RutaFicheroExplotacion(m, "Maquinaria "), ItemsMaquinaria)
// defines LeeFicheroMaquinaria(Modelo&) and GrabaFicheroMaquinaria(Modelo&).
#define LABRANTIS_FICHERO(Nombre, Ruta, Items)                                           \
    void LeeFichero##Nombre(Modelo& m)                                                    \
    {                                                                                     \
        LeeFicheroItems(m, Ruta, [&](LectorBinario& a) { Items(a, m); });                 \
    }                                                                                     \
    bool GrabaFichero##Nombre(Modelo& m)                                                  \
    {                                                                                     \
        return GrabaFicheroItems(m, Ruta, [&](EscritorBinario& a) { Items(a, m); });      \
    }
