#pragma once
// A long rich-text document kept compactly, with nothing laid out: each
// paragraph's characters (one byte each when every one fits in a byte, else
// two), its runs of one format as indices into a small table of the
// document's distinct formats, the format of its mark (what an empty line is
// drawn in) and its alignment. A report writes it through EscritorTexto on
// any thread; the rich text box shows a window of its paragraphs at a time
// and writes the window's edits back; the files are written from it.

#include "base/paginas_grandes.h"

#include "platform/escritor_texto.h"

#include <QFont>
#include <QTextCharFormat>

#include <memory>
#include <vector>

class Progreso;
class QTextBlock;
class QTextDocument;
class QTextFormat;

class TextoCompacto : public EscritorTexto {
public:
    // One empty paragraph in `base`, aligned left, as the rich text box
    // starts; `fuente` is the font of what has no format of its own (the
    // box's font).
    explicit TextoCompacto(const QTextCharFormat& base, const QFont& fuente = QFont());
    ~TextoCompacto() override;

    // The whole of a laid-out document, as it stands.
    static std::unique_ptr<TextoCompacto> De(const QTextDocument& documento);

    // Writing, at the end (EscritorTexto).
    void Anade(const QString& texto) override;
    void SaltoLinea() override;
    void EstableceCursiva(bool si) override { Cambia(CambioFormato::Cursiva(si)); }
    void EstableceNegrita(bool si) override { Cambia(CambioFormato::Negrita(si)); }
    void EstableceSubrayado(bool si) override { Cambia(CambioFormato::Subrayado(si)); }
    void EstableceTamaño(double puntos) override { Cambia(CambioFormato::Tamaño(puntos)); }
    void EstableceColor(const QColor& color) override { Cambia(CambioFormato::Color(color)); }
    void EstableceAlineacion(Qt::Alignment alineacion) override;
    // The format of what is appended next, and the alignment of the
    // paragraphs started next.
    const QTextCharFormat& FormatoActual() const { return formatos_[actual_]; }
    Qt::Alignment AlineacionActual() const { return alineacion_; }

    // Appends `otro`, written as if after this text: its first paragraph
    // goes on this one's last (its alignment too), its formats are taken
    // as this text's own. What is left of `otro` is not to be read.
    void Anexa(TextoCompacto&& otro);

    // Reading. Paragraphs are numbered from 0; there is always at least one.
    qint64 NumParrafos() const { return qint64(parrafos_.size()) + 1; }
    const QFont& Fuente() const { return fuente_; }
    void EstableceFuente(const QFont& fuente) { fuente_ = fuente; }
    int NumFormatos() const { return int(formatos_.size()); }
    const QTextCharFormat& Formato(int indice) const { return formatos_[size_t(indice)]; }

    // One run of characters in one format.
    struct Tramo {
        qint32 longitud;
        quint16 formato;
    };
    // Paragraph `k`: its text into `texto` (its room reused), its runs into
    // `tramos` (idem), its mark's format and its alignment.
    void Texto(qint64 k, QString& texto) const;
    void Tramos(qint64 k, std::vector<Tramo>& tramos) const;
    int Marca(qint64 k) const;
    Qt::Alignment Alineacion(qint64 k) const;
    // The plain text of paragraphs [desde, desde + n) (of the whole when
    // not given), joined by "\n", as a laid-out document gives it.
    QString TextoPlano(qint64 desde = 0, qint64 n = -1) const;

    // The files, written beside and renamed over the old one when complete,
    // each paragraph a share of `progreso`; false, with the reason in
    // `error` and the old file untouched, when a write failed or `progreso`
    // was cancelled. The bytes are those the laid-out document of the same
    // text writes.
    bool GuardaRtf(const QString& ruta, QString* error = nullptr, Progreso* progreso = nullptr) const;
    bool GuardaTextoPlano(const QString& ruta, QString* error = nullptr, Progreso* progreso = nullptr) const;

    // Paragraphs [desde, desde + n) at the end of `documento`, written as
    // the rich text box writes them: its last paragraph takes the first.
    void Vuelca(qint64 desde, qint64 n, QTextDocument& documento) const;
    // Paragraphs [desde, desde + n) replaced by every paragraph of
    // `documento`; returns how many those are.
    qint64 Sustituye(qint64 desde, qint64 n, const QTextDocument& documento);

private:
    struct Parrafo {
        qint64 texto = 0;        // the piece of text (high 32 bits) and the place in it
        // Its runs: none; one, its format in `tramos`; two, their formats in
        // `tramos` (the second in the high half) and the first one's
        // length in `numTramos` above its kind; more, the first of them in
        // tramos_ and their number above the kind.
        quint32 tramos = 0;
        quint32 numTramos = 0;   // the kind in the low two bits (kNinguno...)
        qint32 longitud = 0;     // characters
        quint16 marca = 0;
        quint16 alineacion = 0;  // Qt::Alignment, with kAncho when two bytes a character
    };
    static constexpr quint16 kAncho = 0x8000;
    enum : quint32 { kNinguno = 0, kUno = 1, kDos = 2, kVarios = 3 };

    // The paragraph being written, the last one, kept apart until it ends.
    struct Abierto {
        QString texto;
        std::vector<Tramo> tramos;
        quint16 marca = 0;
        Qt::Alignment alineacion = Qt::AlignLeft;
    };

    struct Transicion {
        quint16 desde;
        CambioFormato cambio;
        quint16 hacia;
    };

    void Cambia(const CambioFormato& cambio);
    int IndiceFormato(const QTextCharFormat& formato);
    void AnadeTramo(QStringView texto, quint16 formato, Abierto& destino) const;
    Parrafo Guarda(const Abierto& abierto);
    qint64 GuardaCaracteres(const QString& texto, bool ancho);
    void Lee(qint64 k, Abierto& destino) const;
    void LeeTexto(const Parrafo& p, QString& texto) const;
    void TramosDe(const Parrafo& p, std::vector<Tramo>& tramos) const;
    Abierto DeBloque(const QTextBlock& bloque, const QList<QTextFormat>& formatos, std::vector<int>& indices);

    QFont fuente_;
    std::vector<QTextCharFormat> formatos_;
    std::vector<Transicion> transiciones_;
    quint16 actual_ = 0;
    Qt::Alignment alineacion_ = Qt::AlignLeft;

    std::vector<Parrafo, AsignadorPaginasGrandes<Parrafo>> parrafos_;   // every paragraph but the last
    Abierto ultimo_;
    std::vector<Tramo, AsignadorPaginasGrandes<Tramo>> tramos_;
    std::vector<std::unique_ptr<char[]>> piezas_;
    qint64 libre_ = 0;                // room left in the last piece
    qint64 usado_ = 0;                // room used in the last piece
};
