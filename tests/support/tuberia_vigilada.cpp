#include "support/tuberia_vigilada.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TuberiaVigilada::TuberiaVigilada(const QString& ruta) : ruta_(ruta)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    creada_ = ::mkfifo(nombre.constData(), 0600) == 0;
    if (!creada_)
        return;
    aperturas_ = std::make_unique<AperturasVigiladas>(ruta);
    creada_ = aperturas_->Vigilada();
    vigia_ = std::thread([this, nombre] {
        while (!fin_.load()) {
            // Opening for writing without waiting only succeeds while a
            // reader has the pipe open.
            const int fd = ::open(nombre.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

TuberiaVigilada::~TuberiaVigilada()
{
    fin_ = true;
    if (vigia_.joinable())
        vigia_.join();
}
