#pragma once
// A full disk as a writer sees it, for tests that run as root too (root
// writes through file permissions): while the body runs, no file of this
// process may grow past a size limit, so every write beyond it fails with
// EFBIG (SIGXFSZ is ignored meanwhile). It runs in this process, on this
// thread, never in a forked child: a child has only the thread that forked,
// and waits for ever on any lock another thread held at that moment. Qt's
// pool threads, for one, go on ending for a while after Qt has let them go,
// and a child forked then hung once in a few dozen runs.

#include <QString>

#include <functional>

// Runs `cuerpo` with RLIMIT_FSIZE set to `bytes` for the whole process and
// gives back the text it returned; the limit goes back to what it was
// afterwards. The body reports through that text, so that what it found is
// checked once the disk has room again.
QString EnDiscoLleno(long bytes, const std::function<QString()>& cuerpo);

// In the body: the disk has room again (the limit goes back to the hard one).
void LiberaDisco();
