#pragma once
// The RTF reader without any document behind it: bytes in, paragraphs of
// runs out. It needs QtCore only, so that the fuzzer can drive it alone.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

enum class AlineacionRtf : std::uint8_t { Izquierda, Centro, Derecha, Justificada };

// The character format of a run, resolved against the font and colour
// tables. An empty family means "the document's own"; no colour means auto.
struct FormatoRtf {
    QString familia;
    double puntos = 12;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool conColor = false;
    std::uint8_t rojo = 0, verde = 0, azul = 0;

    friend bool operator==(const FormatoRtf&, const FormatoRtf&) = default;
};

// Text in one format. Tabs are '\t', a line break inside a paragraph is
// U+2028; paragraph breaks never appear inside a run.
struct TramoRtf {
    QString texto;
    FormatoRtf formato;
};

struct ParrafoRtf {
    AlineacionRtf alineacion = AlineacionRtf::Izquierda;
    std::vector<TramoRtf> tramos;
    // The format in effect at the paragraph mark: what an empty line is
    // drawn in.
    FormatoRtf formatoMarca;
};

struct DocumentoRtf {
    std::vector<ParrafoRtf> parrafos;
};

// Reads `datos` into `doc`. Only a text that does not start with "{\rtf"
// (after blanks) is refused, with the reason in `error`; a damaged or cut
// file gives what could be read, as word processors do. Memory and time
// grow with the input only, and no input can make it crash.
bool AnalizaRtf(const QByteArray& datos, DocumentoRtf& doc, QString* error = nullptr);
