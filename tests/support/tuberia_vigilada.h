#pragma once
// A named pipe where a data file names a picture, watched: a reader that
// opens it blocks until a writer comes, which would hang the test for good.
// The watch opens it for writing whenever a reader holds it open, so the
// reader ends (it reads nothing), and notes that it had to.

#include <QString>

#include <atomic>
#include <thread>

class TuberiaVigilada {
public:
    // Makes the pipe at `ruta` and starts the watch.
    explicit TuberiaVigilada(const QString& ruta);
    ~TuberiaVigilada();
    TuberiaVigilada(const TuberiaVigilada&) = delete;
    TuberiaVigilada& operator=(const TuberiaVigilada&) = delete;

    bool Creada() const { return creada_; }
    // Whether anything opened the pipe to read it so far.
    bool Abierta() const { return abierta_.load(); }

private:
    QString ruta_;
    bool creada_ = false;
    std::atomic<bool> abierta_{false};
    std::atomic<bool> fin_{false};
    std::thread vigia_;
};
