#include "platform/envio_paginas.h"

#include "platform/impresion_sistema.h"
#include "platform/progreso.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QThread>

#include <utility>

namespace {

std::function<void(qint64)>& AntesDeDibujarPagina()
{
    static std::function<void(qint64)> paso;
    return paso;
}

} // namespace

void SustituyeAntesDeDibujarPagina(std::function<void(qint64)> paso)
{
    AntesDeDibujarPagina() = std::move(paso);
}

EnvioPaginas::EnvioPaginas(const AjustesImpresora& ajustes) : ajustes_(ajustes)
{
    impresora_ = AbreSalidaSistema(ajustes_, temporal_);
    if (!impresora_) {
        fallida_ = true;
        return;
    }
    // A thread of Qt's own, as the text it draws is shaped with timers.
    hilo_.reset(QThread::create([this] { Dibuja(); }));
    hilo_->start();
}

EnvioPaginas::~EnvioPaginas()
{
    if (!hilo_)
        return;
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        abandonada_ = true;
    }
    hayPagina_.notify_all();
    hilo_->wait();
}

void EnvioPaginas::Pagina(PaginaImpresa&& pagina)
{
    std::unique_lock<std::mutex> cerrojo(mutex_);
    hayHueco_.wait(cerrojo, [this] { return cola_.size() < kPaginasEnEspera || fallida_ || abandonada_; });
    ++entregadas_;
    if (fallida_ || abandonada_)
        return;
    cola_.push_back(std::move(pagina));
    cerrojo.unlock();
    hayPagina_.notify_one();
}

void EnvioPaginas::Dibuja()
{
    QPainter p;
    bool bien = p.begin(impresora_.get());
    bool primera = true;
    bool abandonada = false;
    qint64 numero = 0;
    for (;;) {
        PaginaImpresa pagina;
        {
            std::unique_lock<std::mutex> cerrojo(mutex_);
            if (!bien && !fallida_) {
                // Nothing more is drawn: the layout does not wait for it.
                fallida_ = true;
                cola_.clear();
                hayHueco_.notify_all();
            }
            hayPagina_.wait(cerrojo, [this] { return !cola_.empty() || cerrada_ || abandonada_; });
            abandonada_ = abandonada_ || (progreso_ && progreso_->Cancelado());
            if (abandonada_) {
                abandonada = true;
                cola_.clear();
                hayHueco_.notify_all();
                break;
            }
            if (cola_.empty())
                break;
            pagina = std::move(cola_.front());
            cola_.pop_front();
        }
        hayHueco_.notify_one();
        if (AntesDeDibujarPagina())
            AntesDeDibujarPagina()(++numero);
        if (bien && !primera && !impresora_->newPage())
            bien = false;
        if (bien)
            DibujaPaginaImpresa(p, pagina, *impresora_);
        primera = false;
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        ++dibujadas_;
        if (progreso_)
            progreso_->Avanza();
    }
    if (abandonada && p.isActive())
        AbortaImpresion(*impresora_);
    if (p.isActive())
        bien = p.end() && bien;
    const std::lock_guard<std::mutex> cerrojo(mutex_);
    fallida_ = fallida_ || !bien;
    dibujada_ = true;
    acabado_.notify_all();
}

ResultadoEnvio EnvioPaginas::Termina()
{
    if (!hilo_)
        return ResultadoEnvio::Fallido;
    // The last pages are drawn while the windows keep answering, with their
    // progress and a cancel past a second.
    const bool completo =
        TrabajoConProgreso(QApplication::activeWindow(), QStringLiteral("Imprimiendo..."), [this](Progreso& progreso) {
            std::unique_lock<std::mutex> cerrojo(mutex_);
            progreso.Total(entregadas_);
            progreso.Avanza(dibujadas_);
            progreso_ = &progreso;
            cerrada_ = true;
            hayPagina_.notify_all();
            acabado_.wait(cerrojo, [this] { return dibujada_; });
            progreso_ = nullptr;
        });
    hilo_->wait();
    if (!completo)
        return ResultadoEnvio::Cancelado;
    if (fallida_)
        return ResultadoEnvio::Fallido;
    return EntregaSalidaSistema(ajustes_, temporal_);
}
