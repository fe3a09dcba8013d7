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

namespace {

// The file size limit and the signal as they were, put back however the body
// ends, an exception included: a limit left behind would fail every write of
// the tests after it.
class LimiteDeDisco {
public:
    explicit LimiteDeDisco(long bytes)
    {
        // A write past the limit fails with EFBIG instead of ending the
        // process.
        struct sigaction ignora {};
        ignora.sa_handler = SIG_IGN;
        sigemptyset(&ignora.sa_mask);
        sigaction(SIGXFSZ, &ignora, &senal_);
        getrlimit(RLIMIT_FSIZE, &libre_);
        rlimit limite = libre_;
        limite.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeDisco()
    {
        setrlimit(RLIMIT_FSIZE, &libre_);
        sigaction(SIGXFSZ, &senal_, nullptr);
    }
    LimiteDeDisco(const LimiteDeDisco&) = delete;
    LimiteDeDisco& operator=(const LimiteDeDisco&) = delete;

private:
    struct sigaction senal_ {};
    rlimit libre_{};
};

} // namespace

QString EnDiscoLleno(long bytes, const std::function<QString()>& cuerpo)
{
    const LimiteDeDisco limite(bytes);
    return cuerpo();
}
