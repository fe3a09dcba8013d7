#include "ventanas/filas_guardadas.h"

namespace {
// Few at a time: one per editor open, nested by "+" buttons.
std::vector<Ventanas::FilaEnEdicion>& Abiertas()
{
    static std::vector<Ventanas::FilaEnEdicion> filas;
    return filas;
}
} // namespace

namespace Ventanas {

void AbreFilaEnEdicion(const FilaEnEdicion& f)
{
    CierraFilaEnEdicion(f.fila);
    Abiertas().push_back(f);
}

void CierraFilaEnEdicion(const int* fila)
{
    std::erase_if(Abiertas(), [fila](const FilaEnEdicion& f) { return f.fila == fila; });
}

const std::vector<FilaEnEdicion>& FilasEnEdicion()
{
    return Abiertas();
}

} // namespace Ventanas
