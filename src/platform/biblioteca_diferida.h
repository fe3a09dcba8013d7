#pragma once
// The system libraries that only some commands need (the backup's archives,
// the spreadsheet export, the password hashes) are loaded the first time one
// of those commands runs, not at every start: the start then maps and
// relocates only what the first window needs. The build compiles against
// their headers and links none of them; it is told the file name the loader
// knows each by (LABRANTIS_BIBLIOTECA_...).
//
// A library's functions are gathered in a table of pointers, named as the
// library's own functions, made once and kept to the end:
//
//   #define FUNCIONES_ZIP(X) X(zip_open) X(zip_discard)
//   LABRANTIS_TABLA_DIFERIDA(FuncionesZip, FUNCIONES_ZIP)
//   const FuncionesZip* zip = CargaTabla<FuncionesZip>(LABRANTIS_BIBLIOTECA_ZIP);
//   if (zip) zip->zip_discard(archivo);

#include "platform/modulos_programa.h"

#include <QString>

// The library `nombre` loaded (once; it stays loaded), or null when the
// system has none of that name.
void* AbreBibliotecaDiferida(const char* nombre);

// The address of the function `simbolo` of a library opened above, or null.
void* FuncionDiferida(void* biblioteca, const char* simbolo);

// What a command says when its library is missing: "falta la biblioteca …".
QString TextoFaltaBiblioteca(const char* nombre);

// A module of the program itself (a Qt library and the little code of ours
// that uses it): its file beside the program, else the build's own copy (the
// tests' programs are not beside it). Answers what the module's function
// `entrada` (of type const void* ()) returns, or null when neither loads;
// kept loaded to the end.
const void* CargaModuloPrograma(ModuloPrograma modulo, const char* entrada);

// The table type `Tabla`: one pointer per function of the list `LISTA`, typed
// as the function its header declares, and `Llena`, which finds them all.
#define LABRANTIS_TABLA_DIFERIDA(Tabla, LISTA)                                                                 \
    struct Tabla {                                                                                            \
        LISTA(LABRANTIS_PUNTERO_DIFERIDO_)                                                                    \
        bool Llena(void* biblioteca)                                                                          \
        {                                                                                                     \
            bool bien = biblioteca != nullptr;                                                                \
            LISTA(LABRANTIS_BUSCA_DIFERIDO_)                                                                  \
            return bien;                                                                                      \
        }                                                                                                     \
    };
#define LABRANTIS_PUNTERO_DIFERIDO_(funcion) decltype(&::funcion) funcion = nullptr;
#define LABRANTIS_BUSCA_DIFERIDO_(funcion)                                                                    \
    bien = bien && (funcion = reinterpret_cast<decltype(&::funcion)>(FuncionDiferida(biblioteca, #funcion)));

// The table of the library `nombre`, made the first time it is asked for
// (from any thread), or null when the library or one of its functions is
// missing; every later call answers the same.
template <typename Tabla>
const Tabla* CargaTabla(const char* nombre)
{
    static Tabla tabla;
    static const bool cargada = tabla.Llena(AbreBibliotecaDiferida(nombre));
    return cargada ? &tabla : nullptr;
}
