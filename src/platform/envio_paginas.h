#pragma once
// A document sent to the system's output a page at a time, as its pages are
// laid out (Impresora::EnviaPorPaginas): each page is drawn on the printer,
// or into the PDF file, on a thread of its own while the next ones are laid
// out, so that a document of thousands of pages never lies whole in memory.
// The pages wait for it in a short queue; the layout waits while the queue
// is full. Nothing goes out before the document ends: a job is only printed
// once the painter ends it, and a PDF file is written beside its name and
// takes it only once complete. Dropped or cancelled, no job is printed and
// no part of a PDF file is left.

#include "platform/impresora.h"

#include <QTemporaryFile>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QPainter;
class QPagedPaintDevice;
class QThread;

class EnvioPaginas {
public:
    // The most pages that wait to be drawn.
    static constexpr size_t kPaginasEnEspera = 16;

    // Opens the output `ajustes` name, on the window's thread. When it cannot
    // be opened every page is dropped and Termina says Fallido.
    explicit EnvioPaginas(const AjustesImpresora& ajustes);
    // Without Termina: whatever was drawn is dropped.
    ~EnvioPaginas();
    EnvioPaginas(const EnvioPaginas&) = delete;
    EnvioPaginas& operator=(const EnvioPaginas&) = delete;

    // The document's next page. Waits while the queue is full; dropped once
    // the output has failed.
    void Pagina(PaginaImpresa&& pagina);
    // No more pages: the last ones drawn (past a second under the progress
    // dialog "Imprimiendo...", which can cancel it), then the job printed or
    // the PDF file put in its place and opened, as EnviaDocumento does.
    ResultadoEnvio Termina();

private:
    // The drawing thread: the pages in order, until the queue is closed and
    // empty, or the document dropped.
    void Dibuja();

    AjustesImpresora ajustes_;
    // Before the printer: the printer, which writes into it, goes first.
    QTemporaryFile temporal_;
    std::unique_ptr<QPagedPaintDevice> impresora_;
    std::unique_ptr<QThread> hilo_;

    std::mutex mutex_;
    std::condition_variable hayPagina_;
    std::condition_variable hayHueco_;
    std::condition_variable acabado_;
    std::deque<PaginaImpresa> cola_;
    bool cerrada_ = false;     // no more pages come
    bool abandonada_ = false;  // dropped: nothing more is drawn
    bool fallida_ = false;     // the printer or the file failed
    bool dibujada_ = false;    // the drawing thread has ended the painter
    qint64 entregadas_ = 0;
    qint64 dibujadas_ = 0;
    Progreso* progreso_ = nullptr;   // Termina's, while it waits
};

// Tests: `paso` is called on the drawing thread with the number of each
// page (1 the first) before the page is drawn, outside the queue's lock, so
// that a test can hold the drawing at a page; an empty function, the
// default, calls nothing.
void SustituyeAntesDeDibujarPagina(std::function<void(qint64)> paso);

// What the whole document's output (EnviaDocumento) and the one by pages
// share.
// The page's operations drawn with `p` on `impresora`.
void DibujaPaginaImpresa(QPainter& p, const PaginaImpresa& pagina, QPagedPaintDevice& impresora);
// The system's printer set up as `ajustes` say; a PDF goes into `temporal`,
// made beside its file. Null when it cannot be opened.
std::unique_ptr<QPagedPaintDevice> AbreSalidaSistema(const AjustesImpresora& ajustes, QTemporaryFile& temporal);
// After the painter has ended well: a PDF checked whole, put in its
// place and opened with the desktop's viewer.
ResultadoEnvio EntregaSalidaSistema(const AjustesImpresora& ajustes, QTemporaryFile& temporal);
