#pragma once
// The start's waits that need not hold up the main thread: the libraries Qt
// loads for the first paint of a window with pictures (the image format
// plugins, with what they link) and the font list of its first texts are
// made ready on threads of their own while the main thread builds the window
// and reads the first files. Qt then finds them done; nothing else changes.

#include <thread>

// Loads the image format plugins' libraries from Qt's plugin folder. Needs
// no QApplication; the destructor waits for the thread.
class PrecargaBibliotecas {
public:
    PrecargaBibliotecas();
    ~PrecargaBibliotecas();
    PrecargaBibliotecas(const PrecargaBibliotecas&) = delete;
    PrecargaBibliotecas& operator=(const PrecargaBibliotecas&) = delete;

private:
    std::thread hilo_;
};

// Fills the font database. Made once the QApplication exists and destroyed
// before it; the destructor waits for the thread.
class PrecargaFuentes {
public:
    PrecargaFuentes();
    ~PrecargaFuentes();
    PrecargaFuentes(const PrecargaFuentes&) = delete;
    PrecargaFuentes& operator=(const PrecargaFuentes&) = delete;

private:
    std::thread hilo_;
};
