#pragma once
// A named pipe where a data file names a picture, watched: every open of it
// is noted, however brief (AperturasVigiladas). A reader that opens it
// waiting blocks until a writer comes, which would hang the test for good:
// the watch opens it for writing whenever a reader holds it open, so the
// reader ends (it reads nothing).

#include "support/aperturas_vigiladas.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class TuberiaVigilada {
public:
    // Makes the pipe at `ruta` and starts the watch.
    explicit TuberiaVigilada(const QString& ruta);
    ~TuberiaVigilada();
    TuberiaVigilada(const TuberiaVigilada&) = delete;
    TuberiaVigilada& operator=(const TuberiaVigilada&) = delete;

    bool Creada() const { return creada_; }
    // Whether anything opened the pipe so far.
    bool Abierta() { return aperturas_ && aperturas_->Abierta(); }

private:
    QString ruta_;
    bool creada_ = false;
    std::unique_ptr<AperturasVigiladas> aperturas_;
    std::atomic<bool> fin_{false};
    std::thread vigia_;
};
