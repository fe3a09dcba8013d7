#include "shell/contrasenas.h"

#include "core/ficheros/usuarios.h"
#include "core/modelo.h"
#include "platform/biblioteca_diferida.h"

#include <QByteArray>

#include <sodium.h>

namespace {

// libsodium, loaded by the first password hashed or checked.
#define FUNCIONES_SODIUM(X)                                                                                     \
    X(sodium_init) X(sodium_memzero) X(sodium_memcmp) X(crypto_generichash) X(crypto_pwhash_str_alg)          \
    X(crypto_pwhash_str_verify)
LABRANTIS_TABLA_DIFERIDA(FuncionesSodium, FUNCIONES_SODIUM)
#undef FUNCIONES_SODIUM

const FuncionesSodium* Sodium() { return CargaTabla<FuncionesSodium>(LABRANTIS_BIBLIOTECA_SODIUM); }

bool SodiumListo()
{
    static const bool listo = Sodium() && Sodium()->sodium_init() >= 0;
    return listo;
}

// A copy of the password's bytes that is wiped when it goes out of scope, so
// the clear text does not linger in freed memory.
struct BytesSecretos {
    QByteArray datos;
    explicit BytesSecretos(const QString& texto) : datos(texto.toUtf8()) {}
    ~BytesSecretos() { Sodium()->sodium_memzero(datos.data(), size_t(datos.size())); }
    BytesSecretos(const BytesSecretos&) = delete;
    BytesSecretos& operator=(const BytesSecretos&) = delete;
};

// Clear text is compared through digests of equal size, so the time taken
// tells nothing of where the two texts differ nor of their lengths.
bool IgualesEnTiempoConstante(const QString& a, const QString& b)
{
    unsigned char resumenes[2][crypto_generichash_BYTES];
    const QString* textos[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        BytesSecretos bytes(*textos[k]);
        Sodium()->crypto_generichash(resumenes[k], sizeof resumenes[k],
                           reinterpret_cast<const unsigned char*>(bytes.datos.constData()),
                           quint64(bytes.datos.size()), nullptr, 0);
    }
    const bool iguales = Sodium()->sodium_memcmp(resumenes[0], resumenes[1], sizeof resumenes[0]) == 0;
    Sodium()->sodium_memzero(resumenes, sizeof resumenes);
    return iguales;
}

} // namespace

QString CifraContrasena(const QString& clara)
{
    if (!SodiumListo())
        return {};
    BytesSecretos bytes(clara);
    char hash[crypto_pwhash_STRBYTES] = {};
    if (Sodium()->crypto_pwhash_str_alg(hash, bytes.datos.constData(), quint64(bytes.datos.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool EsContrasenaCifrada(const QString& guardada)
{
    return guardada.startsWith(QLatin1String("$argon2"));
}

bool CompruebaContrasena(const QString& guardada, const QString& tecleada)
{
    if (tecleada.isEmpty() || guardada.isEmpty())
        return false;
    if (!SodiumListo())
        return false;
    if (!EsContrasenaCifrada(guardada))
        return IgualesEnTiempoConstante(guardada, tecleada);
    const QByteArray hash = guardada.toLatin1();
    BytesSecretos bytes(tecleada);
    return Sodium()->crypto_pwhash_str_verify(hash.constData(), bytes.datos.constData(), quint64(bytes.datos.size())) == 0;
}

bool CifraContrasenasClaras(Modelo& m)
{
    bool cambio = false;
    for (Usuario& u : m.Usuarios) {
        if (!u.ContrasenaUsuario.isEmpty() && !EsContrasenaCifrada(u.ContrasenaUsuario)) {
            const QString hash = CifraContrasena(u.ContrasenaUsuario);
            // Without a hash the row keeps what it had: a login that cannot
            // be checked is worse than clear text left for the next try.
            if (hash.isEmpty())
                continue;
            u.ContrasenaUsuario = hash;
            cambio = true;
        }
        if (u.RepetirContrasenaUsuario != u.ContrasenaUsuario
            && (u.ContrasenaUsuario.isEmpty() || EsContrasenaCifrada(u.ContrasenaUsuario))) {
            u.RepetirContrasenaUsuario = u.ContrasenaUsuario;
            cambio = true;
        }
    }
    return cambio;
}

void CifraUsuariosAlArrancar(Modelo& m)
{
    bool cambio = CifraContrasenasClaras(m);
    if (!m.ContrasenaUltimoAcceso.isEmpty()) {
        m.ContrasenaUltimoAcceso.clear();
        cambio = true;
    }
    if (cambio)
        GrabaFicheroUsuarios(m);
}
