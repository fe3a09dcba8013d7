#pragma once
// The rows of a sheet being exported, made ahead of the workbook's writer on
// a thread of their own: a grid's texts asked of its fill's function and
// every text turned to UTF-8 there, while the writer hands the rows before
// them to the spreadsheet library. The fill's function is still asked by one
// thread only, and never by the window's.

#include "platform/hoja_calculo.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// A run of consecutive rows: row k has celdas[k] cells, cell j of the run
// starts at inicio[j] in `textos`, each cell's UTF-8 ended by a '\0' (an
// empty text is that '\0' alone).
struct LoteFilasHoja {
    std::vector<int> celdas;
    std::vector<qsizetype> inicio;
    QByteArray textos;
};

class FilasHojaPorDelante {
public:
    // Starts making the rows of `hoja`, which must outlive this.
    explicit FilasHojaPorDelante(const HojaCalculo& hoja);
    // Stops making rows (a cancelled export) and waits for its thread.
    ~FilasHojaPorDelante();
    FilasHojaPorDelante(const FilasHojaPorDelante&) = delete;
    FilasHojaPorDelante& operator=(const FilasHojaPorDelante&) = delete;

    // The next run of rows in order, waiting for it; an empty run once every
    // row was handed over.
    LoteFilasHoja Siguiente();

private:
    void Haz();
    LoteFilasHoja Lote(qint64 desde, qint64 hasta) const;

    const HojaCalculo& hoja_;
    std::mutex cerrojo_;
    std::condition_variable cambio_;
    std::deque<LoteFilasHoja> hechos_;
    bool terminado_ = false;
    bool parar_ = false;
    std::thread hilo_;
};
