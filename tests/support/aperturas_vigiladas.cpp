#include "support/aperturas_vigiladas.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

AperturasVigiladas::AperturasVigiladas(const QString& ruta)
{
    avisos_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (avisos_ >= 0)
        vigilancia_ = ::inotify_add_watch(avisos_, QFile::encodeName(ruta).constData(), IN_OPEN | IN_DONT_FOLLOW);
}

AperturasVigiladas::~AperturasVigiladas()
{
    if (avisos_ >= 0)
        ::close(avisos_);
}

bool AperturasVigiladas::Abierta()
{
    // Opens, and the end of the watch when the file is removed or
    // replaced: only the opens count.
    alignas(inotify_event) char notas[4096];
    ssize_t n = 0;
    while (vigilancia_ >= 0 && (n = ::read(avisos_, notas, sizeof notas)) > 0)
        for (ssize_t i = 0; i + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto* nota = reinterpret_cast<const inotify_event*>(notas + i);
            abierta_ = abierta_ || (nota->mask & IN_OPEN);
            i += ssize_t(sizeof(inotify_event) + nota->len);
        }
    return abierta_;
}
