#include "support/disco_lleno.h"

#include <csignal>
#include <sys/resource.h>

void LiberaDisco()
{
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = limite.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limite);
}

QString EnDiscoLleno(long bytes, const std::function<QString()>& cuerpo)
{
    // A write past the limit fails with EFBIG instead of ending the process.
    struct sigaction ignora {}, antes {};
    ignora.sa_handler = SIG_IGN;
    sigemptyset(&ignora.sa_mask);
    sigaction(SIGXFSZ, &ignora, &antes);
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit libre = limite;
    limite.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limite);
    const QString texto = cuerpo();
    setrlimit(RLIMIT_FSIZE, &libre);
    sigaction(SIGXFSZ, &antes, nullptr);
    return texto;
}
