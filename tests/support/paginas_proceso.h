#pragma once
// What the system says of this process's memory: the flags of the mapping
// that holds an address ("hg" marks memory advised for 2 MiB pages).

#include <QString>

// The VmFlags of the mapping of /proc/self/smaps that holds `direccion`;
// empty when none does.
QString FlagsDeLaRegion(const void* direccion);

// True when the memory at `direccion` was advised for 2 MiB pages.
bool EnPaginasGrandes(const void* direccion);

// False where the system gives no 2 MiB pages (built without them, or
// turned off): tests of the advice are skipped there.
bool SistemaConPaginasGrandes();
