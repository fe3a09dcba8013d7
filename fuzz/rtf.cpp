// Feeds arbitrary bytes to the RTF reader, and what it reads to the writer
// and back to the reader: no input may crash either or make them allocate
// beyond what the input justifies.

#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The text document measures with fonts, which need a GUI application;
    // the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño)
{
    const QByteArray rtf(reinterpret_cast<const char*>(datos), qsizetype(tamaño));
    QTextDocument doc;
    if (!LeeRtf(rtf, doc))
        return 0;
    const QByteArray escrito = EscribeRtf(doc);
    QTextDocument otra;
    // What the writer writes is RTF by construction: refusing it is a fault.
    if (!LeeRtf(escrito, otra))
        std::abort();
    if (EscribeRtf(otra) != escrito)
        std::abort();
    return 0;
}
