#pragma once
// Where the tests find their fixtures and the program's data folder in the
// source tree. The paths are known to one source file only, so that no other
// test's compile line names the tree it stands in and a test compiled in one
// checkout is the same object in another.

#include <QString>

// `relativa` under tests/fixtures, e.g. "salidas/x.txt".
QString RutaFixture(const QString& relativa);
// `relativa` under the program's data folder, e.g. "portada.svg".
QString RutaDatos(const QString& relativa);
