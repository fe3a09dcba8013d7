#pragma once
// Long work (a document of a whole campaign, an export) done on a thread of
// its own while the windows keep answering: after about a second a progress
// dialog shows how far it went and lets the user cancel it.

#include <QString>

#include <atomic>
#include <functional>

class QObject;
class QWidget;

// What the work and the dialog share. The work gives its total and its
// steps, and looks at Cancelado() often enough to stop within a moment.
class Progreso {
public:
    void Total(qint64 pasos) { total_.store(pasos, std::memory_order_relaxed); }
    void Avanza(qint64 pasos = 1) { hechos_.fetch_add(pasos, std::memory_order_relaxed); }
    bool Cancelado() const { return cancelado_.load(std::memory_order_relaxed); }

    qint64 TotalPasos() const { return total_.load(std::memory_order_relaxed); }
    qint64 Hechos() const { return hechos_.load(std::memory_order_relaxed); }
    void Cancela() { cancelado_.store(true, std::memory_order_relaxed); }

private:
    std::atomic<qint64> total_{0};
    std::atomic<qint64> hechos_{0};
    std::atomic<bool> cancelado_{false};
};

// Runs `trabajo` on a thread of its own and returns when it has returned;
// meanwhile the calling thread handles its events. From `esperaMs` on (about a
// second unless a test changed it) the modal dialog "DialogoProgreso" over
// `padre` shows `texto`, the share done and "Cancelar". True when the work
// ran to its end; false when the user cancelled, and the work, having seen
// it, returned leaving nothing behind. The work touches no widget.
bool TrabajoConProgreso(QWidget* padre, const QString& texto, const std::function<void(Progreso&)>& trabajo);

// True while a TrabajoConProgreso waits for its work. Its wait still
// delivers a window's activation (the print dialog just closed, the user
// back from another program or clicking another window), and the work reads
// the tables as they stand: a window does not refresh from its activation
// meanwhile, as a refresh may write what the work reads. A window whose
// tables other windows change refreshes once the work has ended instead
// (TrasTrabajo): it may stay active past the work's end with no activation
// to come.
bool TrabajoEnCurso();

// Posts `paso` to `contexto` once no TrabajoConProgreso waits for its work
// (at once when none does): it runs when the events are next handled, after
// what the work's caller does with its result, or not at all if `contexto`
// is gone by then. It may come inside the wait of a work started since.
void TrasTrabajo(QObject* contexto, std::function<void()> paso);

// The wait before the dialog shows, in milliseconds; tests shorten it.
int EsperaDialogoProgreso();
void EstableceEsperaDialogoProgreso(int ms);

// Tests: `paso` runs on each work's own thread before the work, so that a
// test can hold a work until it has cancelled it; an empty function, the
// default, runs nothing.
void SustituyeAntesDelTrabajo(std::function<void()> paso);
