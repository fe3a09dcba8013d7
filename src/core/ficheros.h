#pragma once
// Reading and writing a whole data file from its item declaration (items.h).

#include "base/fichero.h"
#include "core/items.h"

#include <QString>

#include <QFile>

#include <functional>
#include <future>
#include <memory>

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

// LeeFicheroItems in its three steps. Opening (on the model's thread) sets
// m.ExisteFichero and notes the read (AnotaLecturas); decoding touches only
// the tables the declaration names, so it may run on another thread; the
// end (on the model's thread again) notes a damaged file.
struct LecturaFichero {
    QString ruta;
    bool existe = false;
    bool enMemoria = false;   // the bytes came from FicherosEnMemoria
    bool abierto = false;
    bool dañado = false;
    QByteArray datos;         // bytes in memory, or a damaged file's bytes as read
    QFile fichero;
};
bool AbreLecturaFichero(Modelo& m, const QString& ruta, LecturaFichero& l);
void DecodificaLecturaFichero(LecturaFichero& l, const std::function<void(LectorBinario&)>& declaracion);
void TerminaLecturaFichero(Modelo& m, LecturaFichero& l);

// One file of a group read on a thread of its own while the model's thread
// reads the group's other files: opened at once, in the group's order;
// Termina waits for the decoding and notes the damage. A damage note of a
// later file first calls Termina, so notes keep the files' order. The
// destructor waits for the thread (no thread outlives the load).
//
// A failure (an exception, such as running out of memory) leaves as it would
// from the files read one after another: the decoding's own at Termina or at
// the first later damage note, before that note; a later read's through
// TerminaTras, after this file's damage note, and replaced by the decoding's
// own failure if that failed too. Only the later files read before the
// failure surfaces differ, and those are in memory alone.
class LecturaAparte {
public:
    LecturaAparte(Modelo& m, const QString& ruta, std::function<void(LectorBinario&)> declaracion);
    ~LecturaAparte();
    LecturaAparte(const LecturaAparte&) = delete;
    LecturaAparte& operator=(const LecturaAparte&) = delete;
    void Termina(Modelo& m);
    // Runs `lecturas`, the reads of the files that follow this one, on this
    // thread, then Termina; Termina also when one of them fails.
    void TerminaTras(Modelo& m, const std::function<void()>& lecturas);

private:
    LecturaFichero lectura_;
    std::future<void> hilo_;
};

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
// The same write telling nothing, for a write away from the windows'
// thread: `declaracion` gives false to stop it, and the file stored before
// is then left whole (false, `error` empty); false with the reason in
// `error` when the file could not be written (RechazaGrabacion tells it).
bool EscribeFicheroItems(const QString& ruta, const std::function<bool(EscritorBinario&)>& declaracion,
                         QString* error);

// A write refused before it starts, told and counted as a failed write:
// `motivo` says why the file `ruta` was not written. Gives false.
bool RechazaGrabacion(Modelo& m, const QString& ruta, const QString& motivo);

QByteArray CodificaItems(const std::function<void(EscritorBinario&)>& declaracion);

// Writes bytes atomically and reports a failure as every writer does.
bool GrabaBytes(Modelo& m, const QString& ruta, const QByteArray& datos);

// EscribeFicheroAtomico, the atomic write under it, is in base/fichero.h.

// Removes from `carpeta` the temporary files of the atomic writer that a run
// ended between writing and renaming left behind: regular files with the
// writer's mark (base/fichero.h, NombreTemporalJunto), of any kind of file,
// untouched for a minute and held by no writer. Nothing else is ever
// removed: not a user's copy of a data file, whatever its name, nor a link.
void BorraTemporalesAbandonados(const QString& carpeta);

// Reads a file's items into `m` by `declaracion` (a generic lambda calling
// the item template with any archive and a model), with the fewest bytes a
// row of each of its tables takes (MedidaBinaria), measured once over an
// empty model: a count the file's bytes cannot hold is then damage.
template <class M, class D>
void LeeDeclaracion(LectorBinario& a, M& m, D declaracion)
{
    static const FilasMinimas minimas = [&] {
        const auto vacio = std::make_unique<M>();
        MedidaBinaria medida(vacio.get());
        declaracion(medida, *vacio);
        return medida.Minimas();
    }();
    a.UsaFilasMinimas(&m, &minimas);
    declaracion(a, m);
}

// Declares the reader and writer of one data file from its item template:
//   LABRANTIS_FICHERO(Maquinaria, RutaFicheroExplotacion(m, "Maquinaria "), ItemsMaquinaria)
// defines LeeFicheroMaquinaria(Modelo&) and GrabaFicheroMaquinaria(Modelo&), and
// LeeAparteFicheroMaquinaria(Modelo&), its read on a thread of its own
// (LecturaAparte: only for a declaration that touches nothing but its tables).
#define LABRANTIS_FICHERO(Nombre, Ruta, Items)                                           \
    std::unique_ptr<LecturaAparte> LeeAparteFichero##Nombre(Modelo& m)                    \
    {                                                                                     \
        return std::make_unique<LecturaAparte>(m, Ruta, [&m](LectorBinario& a) {          \
            LeeDeclaracion(a, m, [](auto& x, Modelo& y) { Items(x, y); });                \
        });                                                                               \
    }                                                                                     \
    void LeeFichero##Nombre(Modelo& m)                                                    \
    {                                                                                     \
        LeeFicheroItems(m, Ruta, [&](LectorBinario& a) {                                  \
            LeeDeclaracion(a, m, [](auto& x, Modelo& y) { Items(x, y); });                \
        });                                                                               \
    }                                                                                     \
    bool GrabaFichero##Nombre(Modelo& m)                                                  \
    {                                                                                     \
        return GrabaFicheroItems(m, Ruta, [&](EscritorBinario& a) { Items(a, m); });      \
    }
