#pragma once
// A full disk as a writer sees it, for tests that run as root too (root
// writes through file permissions): the body runs in a child process whose
// files may not grow past a size limit, so every write beyond it fails with
// EFBIG (SIGXFSZ is ignored).

#include <QString>

#include <functional>

// Runs `cuerpo` in a forked child with RLIMIT_FSIZE set to `bytes` and gives
// back the text it returned. The child reports only through that text: test
// assertions inside it would not reach the parent. A child that dies gives
// "terminado por la señal N" or "salida N"; one that gives no answer in five
// minutes is ended and gives "sin respuesta en 300 s".
QString EnDiscoLleno(long bytes, const std::function<QString()>& cuerpo);

// In the child: the disk has room again (the limit goes back to the hard one).
void LiberaDisco();
