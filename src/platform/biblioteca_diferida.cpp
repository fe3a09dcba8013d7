#include "platform/biblioteca_diferida.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <dlfcn.h>

void* AbreBibliotecaDiferida(const char* nombre)
{
    // Its functions are reached through the table only: nothing else of the
    // program resolves against them, so the library stays local.
    return dlopen(nombre, RTLD_NOW | RTLD_LOCAL);
}

void* FuncionDiferida(void* biblioteca, const char* simbolo)
{
    return biblioteca ? dlsym(biblioteca, simbolo) : nullptr;
}

QString TextoFaltaBiblioteca(const char* nombre)
{
    return QStringLiteral("falta la biblioteca ") + QString::fromLatin1(nombre);
}

const void* CargaModuloPrograma(ModuloPrograma modulo, const char* entrada)
{
    const QStringList candidatos = {QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        QFile::decodeName(FicheroModulo(modulo)),
                                    QFile::decodeName(RutaConstruccionModulo(modulo))};
    for (const QString& ruta : candidatos) {
        void* biblioteca = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!biblioteca)
            continue;
        using Entrada = const void* (*)();
        if (auto funcion = reinterpret_cast<Entrada>(dlsym(biblioteca, entrada)))
            return funcion();
    }
    return nullptr;
}
