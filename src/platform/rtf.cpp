#include "platform/rtf.h"

#include "base/cp1252.h"
#include "platform/progreso.h"
#include "platform/rtf_lector.h"
#include "platform/texto_compacto.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <vector>

namespace {

// ---------------------------------------------------------------- writing

// The character format of a piece of text with everything the document
// leaves to its default font filled in.
struct Caracteres {
    QString familia;
    int medios = 24;     // half points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool conColor = false;
    QRgb color = 0;
};

QString FamiliaDe(const QTextCharFormat& f, const QFont& base)
{
    // The face the text asks for, not the one this system substitutes: the
    // file must show the intended face wherever it is opened.
    for (const QString& familia : f.fontFamilies().toStringList())
        if (!familia.isEmpty())
            return familia;
    for (const QString& familia : base.families())
        if (!familia.isEmpty())
            return familia;
    return base.family();
}

Caracteres CaracteresDe(const QTextCharFormat& f, const QFont& base)
{
    Caracteres c;
    c.familia = FamiliaDe(f, base);
    double puntos = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base.pointSizeF();
    if (puntos <= 0)
        puntos = 12;
    c.medios = std::max(1, qRound(puntos * 2));
    c.negrita = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : base.bold();
    c.cursiva = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
    c.subrayado = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                      ? f.fontUnderline()
                      : base.underline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        c.conColor = true;
        c.color = f.foreground().color().rgb() & 0xFFFFFF;
    }
    return c;
}

const char* ClaseDeFamilia(const QString& familia)
{
    const QString f = familia.toLower();
    for (const char* p : {"mono", "courier", "consol", "fixed", "typewriter", "console"})
        if (f.contains(QLatin1String(p)))
            return "\\fmodern";
    if (f.contains(QLatin1String("sans")))
        return "\\fswiss";
    for (const char* p : {"times", "serif", "roman", "georgia", "garamond", "cambria", "palatino", "antiqua",
                          "century", "bookman"})
        if (f.contains(QLatin1String(p)))
            return "\\froman";
    for (const char* p : {"symbol", "wingdings", "webdings", "dingbats"})
        if (f.contains(QLatin1String(p)))
            return "\\ftech";
    return "\\fswiss";
}

void EscribeNumero(QByteArray& s, const char* palabra, int n)
{
    s += palabra;
    s += QByteArray::number(n);
}

// Text as RTF: ASCII as it is, the rest of the code page as \'hh, anything
// else as \uN? (N a signed 16-bit number, a character beyond the first plane
// as its two surrogates). Braces and backslashes never reach the file bare.
void EscribeTexto(QByteArray& s, QStringView texto, bool nombreFuente = false)
{
    static const char kHex[] = "0123456789abcdef";
    for (const QChar ch : texto) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            s += '\\';
            s += char(u);
        } else if (u == u'\t') {
            s += "\\tab ";
        } else if (u == 0x2028) {
            s += "\\line ";
        } else if (nombreFuente && u == u';') {
            s += "\\'3b";   // a bare ';' would end the font's entry
        } else if (u >= 0x20 && u < 0x7F) {
            s += char(u);
        } else if (u < 0x20 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) {
            // Controls and the document's own structure marks are no text.
        } else if (const int codigo = CodigoDeCaracter(ch); codigo >= 0x80) {
            s += "\\'";
            s += kHex[codigo >> 4];
            s += kHex[codigo & 0xF];
        } else {
            EscribeNumero(s, "\\u", u > 32767 ? int(u) - 65536 : int(u));
            s += '?';
        }
    }
}

// Writes a compact document in two passes: the first finds the fonts and
// colours in the order the text first uses them (each format of the
// document's table looked at once), the second writes the paragraphs,
// handing the bytes on in pieces.
class Escritor {
public:
    explicit Escritor(const TextoCompacto& texto);
    bool Escribe(const std::function<bool(const QByteArray&)>& salida, Progreso* progreso) const;

private:
    int Fuente(const QString& familia);
    int Color(QRgb color);
    void Anota(int formato, std::vector<bool>& visto, int& vistos);

    const TextoCompacto& texto_;
    std::vector<Caracteres> caracteres_;   // by format of the document's table
    std::vector<QString> fuentes_;
    QHash<QString, int> indiceFuente_;
    std::vector<QRgb> colores_;
    QHash<QRgb, int> indiceColor_;
};

Escritor::Escritor(const TextoCompacto& texto) : texto_(texto)
{
    const QFont& base = texto.Fuente();
    Color(qRgb(0, 0, 0));
    for (int i = 0; i < texto.NumFormatos(); ++i)
        caracteres_.push_back(CaracteresDe(texto.Formato(i), base));
    std::vector<bool> visto(caracteres_.size(), false);
    int vistos = 0;
    std::vector<TextoCompacto::Tramo> tramos;
    for (qint64 k = 0; k < texto.NumParrafos() && vistos < int(visto.size()); ++k) {
        texto.Tramos(k, tramos);
        // An empty line keeps the format of its mark.
        if (tramos.empty())
            Anota(texto.Marca(k), visto, vistos);
        for (const TextoCompacto::Tramo& t : tramos)
            Anota(t.formato, visto, vistos);
    }
    if (fuentes_.empty())
        Fuente(FamiliaDe(QTextCharFormat(), base));
}

void Escritor::Anota(int formato, std::vector<bool>& visto, int& vistos)
{
    if (visto[size_t(formato)])
        return;
    visto[size_t(formato)] = true;
    ++vistos;
    const Caracteres& c = caracteres_[size_t(formato)];
    Fuente(c.familia);
    if (c.conColor)
        Color(c.color);
}

int Escritor::Fuente(const QString& familia)
{
    const auto it = indiceFuente_.constFind(familia);
    if (it != indiceFuente_.constEnd())
        return *it;
    const int n = int(fuentes_.size());
    fuentes_.push_back(familia);
    indiceFuente_.insert(familia, n);
    return n;
}

int Escritor::Color(QRgb color)
{
    const auto it = indiceColor_.constFind(color);
    if (it != indiceColor_.constEnd())
        return *it;
    colores_.push_back(color);
    const int n = int(colores_.size());   // entry 0 is "auto"
    indiceColor_.insert(color, n);
    return n;
}

bool Escritor::Escribe(const std::function<bool(const QByteArray&)>& salida, Progreso* progreso) const
{
    constexpr qsizetype kPiezaSalida = 1 << 20;
    constexpr qint64 kParrafosPorPaso = 4096;
    if (progreso)
        progreso->Total(texto_.NumParrafos() / kParrafosPorPaso + 1);

    QByteArray s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (size_t i = 0; i < fuentes_.size(); ++i) {
        EscribeNumero(s, "{\\f", int(i));
        s += ClaseDeFamilia(fuentes_[i]);
        s += ' ';
        EscribeTexto(s, fuentes_[i], true);
        s += ";}";
    }
    s += "}\n{\\colortbl;";
    for (const QRgb c : colores_) {
        EscribeNumero(s, "\\red", qRed(c));
        EscribeNumero(s, "\\green", qGreen(c));
        EscribeNumero(s, "\\blue", qBlue(c));
        s += ';';
    }
    s += "}\n";

    // What the file has stated so far; only changes are written. Font and
    // size are unknown at first so that the first text states them.
    struct Escrito {
        int fuente = -1;
        int medios = -1;
        bool negrita = false;
        bool cursiva = false;
        bool subrayado = false;
        int color = 0;
    } escrito;
    const auto cambia = [&](const Caracteres& c) {
        bool algo = false;
        const auto palabra = [&](const char* p) {
            s += p;
            algo = true;
        };
        const int fuente = indiceFuente_.value(c.familia);
        if (fuente != escrito.fuente) {
            EscribeNumero(s, "\\f", fuente);
            algo = true;
        }
        if (c.medios != escrito.medios) {
            EscribeNumero(s, "\\fs", c.medios);
            algo = true;
        }
        if (c.negrita != escrito.negrita)
            palabra(c.negrita ? "\\b" : "\\b0");
        if (c.cursiva != escrito.cursiva)
            palabra(c.cursiva ? "\\i" : "\\i0");
        if (c.subrayado != escrito.subrayado)
            palabra(c.subrayado ? "\\ul" : "\\ulnone");
        const int color = c.conColor ? indiceColor_.value(c.color) : 0;
        if (color != escrito.color) {
            EscribeNumero(s, "\\cf", color);
            algo = true;
        }
        escrito = Escrito{fuente, c.medios, c.negrita, c.cursiva, c.subrayado, color};
        return algo;
    };

    QString texto;
    std::vector<TextoCompacto::Tramo> tramos;
    const qint64 parrafos = texto_.NumParrafos();
    for (qint64 k = 0; k < parrafos; ++k) {
        if (k % kParrafosPorPaso == kParrafosPorPaso - 1 && progreso) {
            progreso->Avanza();
            if (progreso->Cancelado())
                return false;
        }
        if (s.size() >= kPiezaSalida) {
            if (!salida(s))
                return false;
            s.resize(0);
        }
        texto_.Tramos(k, tramos);
        if (k > 0)
            s += "\\par\n";
        s += "\\pard";
        const Qt::Alignment h = texto_.Alineacion(k) & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignJustify)
            s += "\\qj";
        else if (h & Qt::AlignHCenter)
            s += "\\qc";
        else if (h & Qt::AlignRight)
            s += "\\qr";
        else
            s += "\\ql";
        if (tramos.empty()) {
            // An empty line keeps the size it is drawn in.
            cambia(caracteres_[size_t(texto_.Marca(k))]);
            continue;
        }
        texto_.Texto(k, texto);
        bool primera = true;
        qsizetype inicio = 0;
        for (const TextoCompacto::Tramo& t : tramos) {
            if (cambia(caracteres_[t.formato]) || primera)
                s += ' ';
            primera = false;
            EscribeTexto(s, QStringView(texto).mid(inicio, t.longitud));
            inicio += t.longitud;
        }
    }
    // A last empty line needs a mark of its own, or a reader would drop it
    // (with it, the size that line is drawn in).
    std::vector<TextoCompacto::Tramo> ultimos;
    texto_.Tramos(parrafos - 1, ultimos);
    if (ultimos.empty())
        s += "\\par";
    s += "}\n";
    return salida(s);
}

} // namespace

namespace {

// ---------------------------------------------------------------- reading

QTextCharFormat FormatoQt(const FormatoRtf& f)
{
    QTextCharFormat c;
    if (!f.familia.isEmpty())
        c.setFontFamilies(QStringList{f.familia});
    c.setFontPointSize(f.puntos);
    c.setFontWeight(f.negrita ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.cursiva);
    c.setFontUnderline(f.subrayado);
    if (f.conColor)
        c.setForeground(QColor(f.rojo, f.verde, f.azul));
    return c;
}

Qt::Alignment AlineacionQt(AlineacionRtf a)
{
    switch (a) {
    case AlineacionRtf::Centro:
        return Qt::AlignHCenter;
    case AlineacionRtf::Derecha:
        return Qt::AlignRight;
    case AlineacionRtf::Justificada:
        return Qt::AlignJustify;
    case AlineacionRtf::Izquierda:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

QByteArray EscribeRtf(const QTextDocument& doc)
{
    QByteArray rtf;
    EscribeRtf(*TextoCompacto::De(doc), [&rtf](const QByteArray& pieza) {
        rtf += pieza;
        return true;
    });
    return rtf;
}

bool EscribeRtf(const TextoCompacto& texto, const std::function<bool(const QByteArray&)>& salida, Progreso* progreso)
{
    return Escritor(texto).Escribe(salida, progreso);
}

bool LeeRtf(const QByteArray& datos, QTextDocument& doc, QString* error)
{
    DocumentoRtf leido;
    if (!AnalizaRtf(datos, leido, error))
        return false;

    // Everything that can go wrong went wrong above, in the reading; from
    // here on the document is only filled, so a refused file never touches
    // it. Loading is not an edit the user could undo.
    const bool deshacer = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    bool primero = true;
    for (const ParrafoRtf& p : leido.parrafos) {
        QTextBlockFormat bloque;
        bloque.setAlignment(AlineacionQt(p.alineacion));
        if (primero) {
            c.setBlockFormat(bloque);
            c.setBlockCharFormat(FormatoQt(p.formatoMarca));
            primero = false;
        } else {
            c.insertBlock(bloque, FormatoQt(p.formatoMarca));
        }
        for (const TramoRtf& t : p.tramos)
            c.insertText(t.texto, FormatoQt(t.formato));
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(deshacer);
    doc.setModified(false);
    return true;
}
