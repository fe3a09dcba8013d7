#include "platform/biblioteca_diferida.h"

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
