#pragma once
// The progress dialog in tests: shown at once, and cancelled as it opens.

#include "platform/progreso.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QDialog;
class QProgressDialog;

// While it lives, the progress dialog shows at once instead of after its
// wait; the wait is put back afterwards.
struct ProgresoInmediato {
    ProgresoInmediato() { EstableceEsperaDialogoProgreso(0); }
    ~ProgresoInmediato() { EstableceEsperaDialogoProgreso(antes); }
    int antes = EsperaDialogoProgreso();
};

// A long work held on its own thread until the cancel has been given, so
// that it cannot end, and its progress dialog close, before the cancel has
// come, however fast the work and however busy the machine. The work passes
// a point the test reaches (a measure of its layout: MaquetacionRetenida; a
// page drawn: DibujoRetenido; a function of the test's that the work calls;
// its start: InicioRetenido):
// there Espera() lets the first `libres` passes of the work go on and holds
// the next one until Suelta(), which the cancelling helpers below give once
// they have pressed Cancelar. The window's thread never waits, and its passes
// are not counted; a release that never comes ends the wait after a minute,
// so that a run cannot hang.
class TrabajoRetenido {
public:
    explicit TrabajoRetenido(long long libres = 0);
    ~TrabajoRetenido() { Suelta(); }
    TrabajoRetenido(const TrabajoRetenido&) = delete;
    TrabajoRetenido& operator=(const TrabajoRetenido&) = delete;

    // What the holder and the points that hold the work share: a copy stays
    // good after the holder is gone (metrics left in place, a dialog hook
    // that never ran), and lets go with it.
    class Estado {
    public:
        explicit Estado(long long libres) : libres_(libres) {}
        void Espera();
        void Suelta() { suelta_.store(true); }
        // Whether the work has come to the hold (it waits there, or did).
        bool Alcanzado() const { return pasos_.load() > libres_; }

    private:
        const long long libres_;
        std::atomic<long long> pasos_{0};
        std::atomic<bool> suelta_{false};
    };

    void Espera() const { estado_->Espera(); }
    void Suelta() { estado_->Suelta(); }
    bool Alcanzado() const { return estado_->Alcanzado(); }
    std::shared_ptr<Estado> Compartido() const { return estado_; }

private:
    std::shared_ptr<Estado> estado_;
};

// While it lives, a work run with its progress (TrabajoConProgreso) is held
// (TrabajoRetenido) on its own thread before it starts, for a work that
// passes no point of the test's own (a file read or written, a text report
// written): every work started meanwhile waits there until the release.
class InicioRetenido : public TrabajoRetenido {
public:
    InicioRetenido();
    ~InicioRetenido();
};

// The progress dialog, when it opens as the next modal dialog: its text kept
// in `*texto` when one is given, and its Cancelar pressed; then `retenido`,
// when given, let go.
void CancelaProgresoAlAbrirse(QString* texto = nullptr, const TrabajoRetenido* retenido = nullptr);

// `accion` on the progress dialog when it opens as the next modal dialog,
// while its work is held (`retenido`), so that it comes during the work
// however fast the work; then the work is let go.
void DuranteElTrabajo(std::function<void(QDialog*)> accion, const TrabajoRetenido& retenido);

// The progress dialog, when it opens as the next modal dialog: its text kept
// in `texto`, the work left to run to its end.
void LeeProgresoAlAbrirse(QString& texto);

// The progress dialog, when it opens as the next modal dialog: its text kept
// in `*texto` when one is given, and its Cancelar pressed once `listo` holds
// of it (waited for up to 20 seconds while the events are handled, and only
// while the dialog shows), so that the cancel comes in the middle of the
// work; then `retenido` is let go. `llegado` says whether `listo` held with
// the dialog showing. Held at a point past what `listo` waits for, the work
// cannot end before the cancel.
void CancelaProgresoCuando(bool& llegado, std::function<bool(QProgressDialog&)> listo, const TrabajoRetenido& retenido,
                           QString* texto = nullptr);

// CancelaProgresoCuando the work has come to its hold (`retenido`, past
// enough passes for a step of the progress) and the dialog shows a first
// step done: `avanzado` says whether both came.
void CancelaProgresoTrasAvanzar(bool& avanzado, const TrabajoRetenido& retenido, QString* texto = nullptr);
