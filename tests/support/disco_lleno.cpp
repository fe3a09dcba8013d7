#include "support/disco_lleno.h"

#include <QByteArray>
#include <QThreadPool>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

void LiberaDisco()
{
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = limite.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limite);
}

QString EnDiscoLleno(long bytes, const std::function<QString()>& cuerpo)
{
    // The child has only the thread that forks: a pool thread the parent
    // has would never run the work the child hands it (Qt draws large areas
    // on the global pool and waits for it), and the child would wait for
    // good. The pool lets go of its threads first; the child makes its own.
    QThreadPool::globalInstance()->waitForDone();
    int tubo[2];
    if (pipe(tubo) != 0)
        return QStringLiteral("sin tubería");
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
    QByteArray texto;
    char bloque[4096];
    ssize_t n = 0;
    while ((n = read(tubo[0], bloque, sizeof bloque)) > 0)
        texto.append(bloque, n);
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFSIGNALED(estado))
        return QStringLiteral("terminado por la señal %1").arg(WTERMSIG(estado));
    if (WEXITSTATUS(estado) != 0)
        return QStringLiteral("salida %1").arg(WEXITSTATUS(estado));
    return QString::fromUtf8(texto);
}
