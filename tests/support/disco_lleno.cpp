#include "support/disco_lleno.h"

#include <QByteArray>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Long enough for any body on a loaded machine.
constexpr int kEsperaHijoMs = 300000;

} // namespace

void LiberaDisco()
{
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = limite.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limite);
}

QString EnDiscoLleno(long bytes, const std::function<QString()>& cuerpo)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return QStringLiteral("sin tubería");
    // The child has this thread alone. Qt draws and converts large pictures
    // on the threads of its global pool, which stay after an earlier test's
    // drawing, idle, and which the child would wait for for ever: they are
    // ended first, and the child's pool starts threads of its own.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t hijo = fork();
    if (hijo < 0)
        return QStringLiteral("sin proceso hijo");
    if (hijo == 0) {
        close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limite);
        const QByteArray texto = cuerpo().toUtf8();
        for (qsizetype hecho = 0; hecho < texto.size();) {
            const ssize_t n = write(tubo[1], texto.constData() + hecho, size_t(texto.size() - hecho));
            if (n <= 0)
                break;
            hecho += n;
        }
        close(tubo[1]);
        // No destructors and no exit handlers of the parent's objects.
        _exit(0);
    }
    close(tubo[1]);
    // A child that hangs fails its test instead of the whole run.
    QByteArray texto;
    char bloque[4096];
    pollfd espera{tubo[0], POLLIN, 0};
    bool colgado = false;
    for (;;) {
        const int listo = poll(&espera, 1, kEsperaHijoMs);
        if (listo < 0 && errno == EINTR)
            continue;
        colgado = listo == 0;
        const ssize_t n = listo > 0 ? read(tubo[0], bloque, sizeof bloque) : 0;
        if (n <= 0)
            break;
        texto.append(bloque, n);
    }
    close(tubo[0]);
    if (colgado)
        kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (colgado)
        return QStringLiteral("sin respuesta en %1 s").arg(kEsperaHijoMs / 1000);
    if (WIFSIGNALED(estado))
        return QStringLiteral("terminado por la señal %1").arg(WTERMSIG(estado));
    if (WEXITSTATUS(estado) != 0)
        return QStringLiteral("salida %1").arg(WEXITSTATUS(estado));
    return QString::fromUtf8(texto);
}
