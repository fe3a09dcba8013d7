#pragma once
// The network, which only the update check and the question "is there a
// network" use. Qt's network library (and the Kerberos and proxy libraries
// it brings) is loaded with the module that holds them, "liblabrantis_red.so"
// beside the program, the first time one of them is asked for, not at every
// start.

#include <QByteArray>

#include <functional>

class QObject;
class QUrl;

// Fetches `direccion` and calls `alTerminar` with whether the whole reply came
// and its bytes. It returns at once; `alTerminar` runs later from the event
// loop, and never once `contexto` is gone. A reply that has not come whole in
// `esperaMs`, or that is larger than `maxBytes`, is cut and fails; so does
// every download when the module is missing.
void DescargaRed(const QUrl& direccion, int esperaMs, qint64 maxBytes, QObject* contexto,
                 std::function<void(bool bien, const QByteArray& datos)> alTerminar);

// Whether the system says the network is reachable; true when it cannot tell
// (no means to ask it, or the module missing).
bool RedAlcanzable();

// What the module offers, through the one function it exports
// (kEntradaModuloRed, answering a const ModuloRed*).
struct ModuloRed {
    void (*Descarga)(const QUrl& direccion, int esperaMs, qint64 maxBytes, QObject* contexto,
                     std::function<void(bool bien, const QByteArray& datos)> alTerminar);
    bool (*Alcanzable)();
};
inline constexpr const char* kEntradaModuloRed = "LabrantisModuloRed";
