#include "platform/filas_hoja_calculo.h"

namespace {

// Rows per run, and runs made ahead of the writer: enough to keep it fed
// while holding only a few MiB of texts.
constexpr qint64 kFilasPorLote = 2048;
constexpr size_t kLotesPorDelante = 8;

} // namespace

FilasHojaPorDelante::FilasHojaPorDelante(const HojaCalculo& hoja) : hoja_(hoja), hilo_([this] { Haz(); }) {}

FilasHojaPorDelante::~FilasHojaPorDelante()
{
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        parar_ = true;
    }
    cambio_.notify_all();
    hilo_.join();
}

LoteFilasHoja FilasHojaPorDelante::Siguiente()
{
    std::unique_lock<std::mutex> l(cerrojo_);
    cambio_.wait(l, [this] { return !hechos_.empty() || terminado_; });
    if (hechos_.empty())
        return {};
    LoteFilasHoja lote = std::move(hechos_.front());
    hechos_.pop_front();
    l.unlock();
    cambio_.notify_all();
    return lote;
}

void FilasHojaPorDelante::Haz()
{
    const qint64 filas = hoja_.DeRejilla ? qint64(hoja_.DeRejilla->Filas()) : qint64(hoja_.Filas.size());
    for (qint64 desde = 0; desde < filas; desde += kFilasPorLote) {
        LoteFilasHoja lote = Lote(desde, qMin(filas, desde + kFilasPorLote));
        std::unique_lock<std::mutex> l(cerrojo_);
        cambio_.wait(l, [this] { return hechos_.size() < kLotesPorDelante || parar_; });
        if (parar_)
            return;
        hechos_.push_back(std::move(lote));
        l.unlock();
        cambio_.notify_all();
    }
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        terminado_ = true;
    }
    cambio_.notify_all();
}

LoteFilasHoja FilasHojaPorDelante::Lote(qint64 desde, qint64 hasta) const
{
    LoteFilasHoja lote;
    const auto añade = [&lote](const QString& texto) {
        lote.inicio.push_back(lote.textos.size());
        lote.textos += texto.toUtf8();
        lote.textos += '\0';
    };
    for (qint64 f = desde; f < hasta; ++f) {
        if (hoja_.DeRejilla) {
            const TextosRejilla& textos = *hoja_.DeRejilla;
            lote.celdas.push_back(textos.Columnas());
            for (int c = 0; c < textos.Columnas(); ++c)
                añade(textos.Texto(int(f), c));
        } else {
            const QStringList& fila = hoja_.Filas[size_t(f)];
            lote.celdas.push_back(int(fila.size()));
            for (const QString& texto : fila)
                añade(texto);
        }
    }
    return lote;
}
