#include "platform/modulos_programa.h"

const char* FicheroModulo(ModuloPrograma modulo)
{
    switch (modulo) {
    case ModuloPrograma::Red:
        return LABRANTIS_FICHERO_MODULO_RED;
    case ModuloPrograma::Graficos:
        return LABRANTIS_FICHERO_MODULO_GRAFICOS;
    case ModuloPrograma::Impresion:
        return LABRANTIS_FICHERO_MODULO_IMPRESION;
    }
    return "";
}

const char* RutaConstruccionModulo(ModuloPrograma modulo)
{
    switch (modulo) {
    case ModuloPrograma::Red:
        return LABRANTIS_MODULO_RED;
    case ModuloPrograma::Graficos:
        return LABRANTIS_MODULO_GRAFICOS;
    case ModuloPrograma::Impresion:
        return LABRANTIS_MODULO_IMPRESION;
    }
    return "";
}
