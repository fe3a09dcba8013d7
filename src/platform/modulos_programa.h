#pragma once
// Where the program's own modules are found (platform/red.h,
// platform/graficos.h, platform/impresion_sistema.h): the file beside the
// program, and the build's own copy that the tests and the benchmarks load.
// The build folder is known to this module's source only, so that no other
// source of the platform library names it on its compile line and each is the
// same object in every checkout.

enum class ModuloPrograma { Red, Graficos, Impresion };

// The module's file name, as installed beside the program.
const char* FicheroModulo(ModuloPrograma modulo);

// The full path of the build's own copy.
const char* RutaConstruccionModulo(ModuloPrograma modulo);
