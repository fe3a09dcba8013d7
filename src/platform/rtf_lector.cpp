#include "platform/rtf_lector.h"

#include "base/cp1252.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>

namespace {

// Groups nested deeper than this are skipped whole: no real document comes
// near it, and the state stack stays small whatever the input.
constexpr int kProfundidadMaxima = 256;
// Tables larger than any real document: the rest of their entries is ignored.
constexpr int kMaxFuentes = 4096;
constexpr int kMaxColores = 4096;
constexpr int kMaxNombreFuente = 256;
// 1638 points, the largest size word processors offer.
constexpr int kMaxMediosPuntos = 3276;

enum class Destino : std::uint8_t { Texto, Fuentes, Colores, Ignora };

// The characters a text document keeps for its own structure (frames,
// objects) and the byte-order mark: no text, in the body or in a font's
// name. The writer leaves them out, so a name read with them would come
// back as another (an empty one, the default font's) from its own file.
bool MarcaDeEstructuraRtf(char16_t c)
{
    return c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == 0xFEFF;
}

// The character format as the file states it: numbers into the tables.
struct FormatoCrudo {
    int fuente = -1;     // -1: the default font (\deff)
    int medios = 24;     // half points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    int color = 0;       // 0: auto
    bool oculto = false; // hidden text (\v): not shown, so not read

    friend bool operator==(const FormatoCrudo&, const FormatoCrudo&) = default;
};

// What a group carries and gives back when it closes.
struct Estado {
    FormatoCrudo car;
    AlineacionRtf alineacion = AlineacionRtf::Izquierda;
    int uc = 1;
    Destino destino = Destino::Texto;
};

struct TramoCrudo {
    QString texto;
    FormatoCrudo formato;
};

struct ParrafoCrudo {
    AlineacionRtf alineacion = AlineacionRtf::Izquierda;
    std::vector<TramoCrudo> tramos;
    FormatoCrudo marca;
};

struct ColorTabla {
    bool automatico = true;
    std::uint8_t rojo = 0, verde = 0, azul = 0;
};

enum class Palabra : std::uint8_t {
    // destinations
    TablaFuentes, TablaColores, Ignorar,
    // text
    Par, Pard, Line, Tab, Plain, B, I, Ul, UlNone, V, Fs, F, Cf, Ql, Qc, Qr, Qj, U, Uc, Deff,
    Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote, Emspace, Enspace, Qmspace,
    Celda, Fila,
    // colour table
    Red, Green, Blue,
};

const std::unordered_map<std::string_view, Palabra>& Palabras()
{
    static const std::unordered_map<std::string_view, Palabra> tabla = [] {
        std::unordered_map<std::string_view, Palabra> t = {
            {"fonttbl", Palabra::TablaFuentes}, {"colortbl", Palabra::TablaColores},
            {"par", Palabra::Par}, {"pard", Palabra::Pard}, {"line", Palabra::Line}, {"tab", Palabra::Tab},
            {"plain", Palabra::Plain}, {"b", Palabra::B}, {"i", Palabra::I}, {"ul", Palabra::Ul},
            {"ulnone", Palabra::UlNone}, {"v", Palabra::V}, {"fs", Palabra::Fs}, {"f", Palabra::F}, {"cf", Palabra::Cf},
            {"ql", Palabra::Ql}, {"qc", Palabra::Qc}, {"qr", Palabra::Qr}, {"qj", Palabra::Qj},
            {"u", Palabra::U}, {"uc", Palabra::Uc}, {"deff", Palabra::Deff},
            {"emdash", Palabra::Emdash}, {"endash", Palabra::Endash}, {"bullet", Palabra::Bullet},
            {"lquote", Palabra::Lquote}, {"rquote", Palabra::Rquote}, {"ldblquote", Palabra::Ldblquote},
            {"rdblquote", Palabra::Rdblquote}, {"emspace", Palabra::Emspace}, {"enspace", Palabra::Enspace},
            {"qmspace", Palabra::Qmspace},
            // Tables degrade to tab-separated lines.
            {"cell", Palabra::Celda}, {"nestcell", Palabra::Celda}, {"row", Palabra::Fila},
            {"nestrow", Palabra::Fila}, {"page", Palabra::Fila}, {"sect", Palabra::Fila},
            {"red", Palabra::Red}, {"green", Palabra::Green}, {"blue", Palabra::Blue},
        };
        // The other underline styles are still underlines.
        for (std::string_view u : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                                   "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                                   "ulwave"})
            t.emplace(u, Palabra::Ul);
        // Destinations whose content is not text of the document.
        for (std::string_view d :
             {"stylesheet", "info", "pict", "object", "objdata", "objclass", "result", "header", "headerl", "headerr",
              "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "themedata",
              "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable",
              "rsidtbl", "generator", "filetbl", "revtbl", "pgdsctbl", "annotation", "atnid", "atnauthor",
              "atndate", "atnref", "atnparent", "atrfstart", "atrfend", "bkmkstart", "bkmkend", "txe", "xe", "tc",
              "tcn", "comment", "author", "operator", "title", "subject", "keywords", "doccomm", "company",
              "category", "manager", "hlinkbase", "buptim", "creatim", "revtim", "printim", "userprops",
              "nonshppict", "shppict", "shp", "shpinst", "shptxt", "do", "private", "template", "pn", "pnseclvl",
              "pntxta", "pntxtb", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "mmathPr",
              "defchp", "defpap", "wgrffmtfilter", "fchars", "lchars", "blipuid", "docvar", "formfield",
              "panose", "falt", "fname", "upr", "ud", "xmlopen", "xmlclose", "mhtmltag", "htmltag",
              "listpicture", "pgptbl", "protusertbl", "background", "passwordhash", "ts", "tsrowd"})
            t.emplace(d, Palabra::Ignorar);
        return t;
    }();
    return tabla;
}

bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EsCifra(char c) { return c >= '0' && c <= '9'; }
int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Analizador {
public:
    Analizador(const char* inicio, const char* fin) : p_(inicio), fin_(fin) {}

    void Analiza();
    DocumentoRtf Resultado() const;

private:
    Estado& Actual() { return pila_.back(); }
    bool Ignorando() const { return exceso_ > 0 || pila_.empty() || pila_.back().destino == Destino::Ignora; }

    void AbreGrupo();
    void CierraGrupo();
    void Control();
    void Ejecuta(std::string_view nombre, bool conParametro, int parametro);
    void Caracter(char16_t c, bool literal);
    void AnadeTexto(char16_t c);
    void CierraParrafo();
    void CierraFuente();
    void CierraColor();
    FormatoRtf Resuelve(const FormatoCrudo& f) const;

    const char* p_;
    const char* fin_;
    std::vector<Estado> pila_;
    int exceso_ = 0;      // open groups beyond the depth bound
    int saltar_ = 0;      // fallback characters of a \u still to skip

    std::vector<ParrafoCrudo> parrafos_;
    ParrafoCrudo parrafo_;
    AlineacionRtf alineacionTexto_ = AlineacionRtf::Izquierda;

    int deff_ = 0;
    QHash<int, QString> fuentes_;
    int fuenteEnCurso_ = -1;
    QString nombreFuente_;
    std::vector<ColorTabla> colores_;
    ColorTabla colorEnCurso_;
    bool colorConComponentes_ = false;
};

void Analizador::Analiza()
{
    while (p_ < fin_) {
        const char c = *p_++;
        switch (c) {
        case '{':
            saltar_ = 0;
            AbreGrupo();
            break;
        case '}':
            saltar_ = 0;
            CierraGrupo();
            if (pila_.empty() && exceso_ == 0)
                return;   // the document's group is closed: what follows is not part of it
            break;
        case '\\':
            Control();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (saltar_ > 0) {
                --saltar_;
                break;
            }
            Caracter(CaracterDeCodigo(static_cast<quint8>(c)).unicode(), true);
            break;
        }
    }
    // A file cut short: what was read stands, as word processors show it.
    if (!parrafo_.tramos.empty()) {
        parrafo_.alineacion = alineacionTexto_;
        if (!pila_.empty())
            parrafo_.marca = pila_.back().car;
        parrafos_.push_back(std::move(parrafo_));
        parrafo_ = {};
    }
}

void Analizador::AbreGrupo()
{
    if (exceso_ > 0 || int(pila_.size()) >= kProfundidadMaxima) {
        ++exceso_;
        return;
    }
    pila_.push_back(pila_.empty() ? Estado{} : pila_.back());
}

void Analizador::CierraGrupo()
{
    if (exceso_ > 0) {
        --exceso_;
        return;
    }
    if (pila_.empty())
        return;
    // Entries whose closing ';' is missing still count.
    if (pila_.back().destino == Destino::Fuentes && !nombreFuente_.trimmed().isEmpty())
        CierraFuente();
    if (pila_.back().destino == Destino::Colores && colorConComponentes_)
        CierraColor();
    if (pila_.size() == 1 && !parrafo_.tramos.empty()) {
        // The last paragraph needs no \par.
        parrafo_.alineacion = alineacionTexto_;
        parrafo_.marca = pila_.back().car;
        parrafos_.push_back(std::move(parrafo_));
        parrafo_ = {};
    }
    pila_.pop_back();
}

void Analizador::Control()
{
    if (p_ >= fin_)
        return;
    const char c = *p_;
    if (EsLetra(c)) {
        // Names are at most 32 letters; longer ones are read whole and
        // cut, so that they match nothing.
        char nombre[33];
        int largo = 0;
        while (p_ < fin_ && EsLetra(*p_)) {
            if (largo < 33)
                nombre[largo++] = *p_;
            ++p_;
        }
        bool negativo = false;
        if (p_ + 1 < fin_ && *p_ == '-' && EsCifra(p_[1])) {
            negativo = true;
            ++p_;
        }
        bool conParametro = false;
        long long valor = 0;
        while (p_ < fin_ && EsCifra(*p_)) {
            conParametro = true;
            if (valor <= INT_MAX)
                valor = valor * 10 + (*p_ - '0');
            ++p_;
        }
        valor = std::min<long long>(valor, INT_MAX);
        const int parametro = int(negativo ? -valor : valor);
        if (p_ < fin_ && *p_ == ' ')
            ++p_;   // the delimiting blank belongs to the word
        const std::string_view palabra(nombre, size_t(largo));

        if (palabra == "bin") {
            // Raw bytes follow: they are data, never braces or words.
            const long long resto = fin_ - p_;
            p_ += std::clamp<long long>(parametro, 0, resto);
            return;
        }
        if (saltar_ > 0) {
            --saltar_;
            return;
        }
        Ejecuta(palabra, conParametro, parametro);
        return;
    }

    ++p_;
    if (c == '\'') {
        int valor = 0;
        int cifras = 0;
        while (cifras < 2 && p_ < fin_ && ValorHex(*p_) >= 0) {
            valor = valor * 16 + ValorHex(*p_);
            ++p_;
            ++cifras;
        }
        if (saltar_ > 0) {
            --saltar_;
            return;
        }
        if (cifras > 0)
            Caracter(CaracterDeCodigo(quint8(valor)).unicode(), false);
        return;
    }
    if (saltar_ > 0) {
        --saltar_;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        Caracter(char16_t(c), false);
        break;
    case '~':
        Caracter(0x00A0, false);
        break;
    case '_':
        Caracter(0x2011, false);
        break;
    case '\t':
        Caracter(u'\t', false);
        break;
    case '*':
        // An ignorable destination: this reader knows none worth reading.
        if (exceso_ == 0 && !pila_.empty())
            Actual().destino = Destino::Ignora;
        break;
    case '\r':
    case '\n':
        // A backslash before a line end is a paragraph mark.
        if (!Ignorando() && Actual().destino == Destino::Texto)
            CierraParrafo();
        break;
    default:
        // "\-" (optional hyphen) and the rest of the symbols show nothing.
        break;
    }
}

void Analizador::Ejecuta(std::string_view nombre, bool conParametro, int parametro)
{
    if (Ignorando())
        return;
    const auto& palabras = Palabras();
    const auto it = palabras.find(nombre);
    if (it == palabras.end())
        return;
    Estado& e = Actual();
    const Palabra palabra = it->second;

    // What applies in every destination.
    switch (palabra) {
    case Palabra::Ignorar:
        e.destino = Destino::Ignora;
        return;
    case Palabra::TablaFuentes:
        e.destino = Destino::Fuentes;
        return;
    case Palabra::TablaColores:
        e.destino = Destino::Colores;
        colorEnCurso_ = {};
        colorConComponentes_ = false;
        return;
    case Palabra::Uc:
        e.uc = std::clamp(conParametro ? parametro : 1, 0, 16);
        return;
    case Palabra::U: {
        int codigo = parametro;
        if (codigo < 0)
            codigo += 65536;
        if (codigo >= 0 && codigo <= 0xFFFF)
            Caracter(char16_t(codigo), false);
        saltar_ = e.uc;
        return;
    }
    default:
        break;
    }

    if (e.destino == Destino::Fuentes) {
        if (palabra == Palabra::F) {
            if (!nombreFuente_.trimmed().isEmpty())
                CierraFuente();
            fuenteEnCurso_ = std::max(0, parametro);
            nombreFuente_.clear();
        }
        return;
    }
    if (e.destino == Destino::Colores) {
        const auto componente = std::uint8_t(std::clamp(parametro, 0, 255));
        if (palabra == Palabra::Red)
            colorEnCurso_.rojo = componente;
        else if (palabra == Palabra::Green)
            colorEnCurso_.verde = componente;
        else if (palabra == Palabra::Blue)
            colorEnCurso_.azul = componente;
        else
            return;
        colorConComponentes_ = true;
        return;
    }

    const bool activa = !conParametro || parametro != 0;
    switch (palabra) {
    case Palabra::Par:
    case Palabra::Fila:
        CierraParrafo();
        break;
    case Palabra::Pard:
        e.alineacion = AlineacionRtf::Izquierda;
        break;
    case Palabra::Line:
        Caracter(0x2028, false);
        break;
    case Palabra::Tab:
    case Palabra::Celda:
        Caracter(u'\t', false);
        break;
    case Palabra::Plain:
        e.car = FormatoCrudo{};
        break;
    case Palabra::B:
        e.car.negrita = activa;
        break;
    case Palabra::I:
        e.car.cursiva = activa;
        break;
    case Palabra::Ul:
        e.car.subrayado = activa;
        break;
    case Palabra::UlNone:
        e.car.subrayado = false;
        break;
    case Palabra::V:
        e.car.oculto = activa;
        break;
    case Palabra::Fs:
        e.car.medios = parametro > 0 ? std::min(parametro, kMaxMediosPuntos) : 24;
        break;
    case Palabra::F:
        e.car.fuente = std::max(0, parametro);
        break;
    case Palabra::Cf:
        e.car.color = std::max(0, parametro);
        break;
    case Palabra::Ql:
        e.alineacion = AlineacionRtf::Izquierda;
        break;
    case Palabra::Qc:
        e.alineacion = AlineacionRtf::Centro;
        break;
    case Palabra::Qr:
        e.alineacion = AlineacionRtf::Derecha;
        break;
    case Palabra::Qj:
        e.alineacion = AlineacionRtf::Justificada;
        break;
    case Palabra::Deff:
        deff_ = std::max(0, parametro);
        break;
    case Palabra::Emdash:
        Caracter(0x2014, false);
        break;
    case Palabra::Endash:
        Caracter(0x2013, false);
        break;
    case Palabra::Bullet:
        Caracter(0x2022, false);
        break;
    case Palabra::Lquote:
        Caracter(0x2018, false);
        break;
    case Palabra::Rquote:
        Caracter(0x2019, false);
        break;
    case Palabra::Ldblquote:
        Caracter(0x201C, false);
        break;
    case Palabra::Rdblquote:
        Caracter(0x201D, false);
        break;
    case Palabra::Emspace:
        Caracter(0x2003, false);
        break;
    case Palabra::Enspace:
        Caracter(0x2002, false);
        break;
    case Palabra::Qmspace:
        Caracter(0x2005, false);
        break;
    default:
        break;
    }
}

// A character of the current destination. `literal` tells a ';' typed in the
// file (which ends a table entry) from one written as an escape.
void Analizador::Caracter(char16_t c, bool literal)
{
    if (Ignorando())
        return;
    switch (Actual().destino) {
    case Destino::Fuentes:
        if (literal && c == u';')
            CierraFuente();
        else if (c >= 0x20 && c != 0x2029 && !MarcaDeEstructuraRtf(c) && nombreFuente_.size() < kMaxNombreFuente)
            nombreFuente_ += QChar(c);
        return;
    case Destino::Colores:
        if (literal && c == u';')
            CierraColor();
        return;
    case Destino::Texto:
        AnadeTexto(c);
        return;
    case Destino::Ignora:
        return;
    }
}

void Analizador::AnadeTexto(char16_t c)
{
    if (c == 0x2029) {
        CierraParrafo();
        return;
    }
    // Controls other than the tab are not text either.
    if ((c < 0x20 && c != u'\t') || MarcaDeEstructuraRtf(c))
        return;
    const FormatoCrudo& f = Actual().car;
    if (f.oculto)
        return;
    if (parrafo_.tramos.empty() || !(parrafo_.tramos.back().formato == f))
        parrafo_.tramos.push_back(TramoCrudo{QString(), f});
    parrafo_.tramos.back().texto += QChar(c);
    alineacionTexto_ = Actual().alineacion;
}

void Analizador::CierraParrafo()
{
    parrafo_.alineacion = Actual().alineacion;
    parrafo_.marca = Actual().car;
    parrafos_.push_back(std::move(parrafo_));
    parrafo_ = {};
}

void Analizador::CierraFuente()
{
    if (fuenteEnCurso_ >= 0 && (fuentes_.size() < kMaxFuentes || fuentes_.contains(fuenteEnCurso_)))
        fuentes_.insert(fuenteEnCurso_, nombreFuente_.trimmed());
    fuenteEnCurso_ = -1;
    nombreFuente_.clear();
}

void Analizador::CierraColor()
{
    if (int(colores_.size()) < kMaxColores) {
        colorEnCurso_.automatico = !colorConComponentes_;
        colores_.push_back(colorEnCurso_);
    }
    colorEnCurso_ = {};
    colorConComponentes_ = false;
}

FormatoRtf Analizador::Resuelve(const FormatoCrudo& f) const
{
    FormatoRtf r;
    auto familia = fuentes_.constFind(f.fuente < 0 ? deff_ : f.fuente);
    if (familia == fuentes_.constEnd())
        familia = fuentes_.constFind(deff_);
    if (familia != fuentes_.constEnd())
        r.familia = *familia;
    r.puntos = f.medios / 2.0;
    r.negrita = f.negrita;
    r.cursiva = f.cursiva;
    r.subrayado = f.subrayado;
    if (f.color > 0 && f.color < int(colores_.size()) && !colores_[size_t(f.color)].automatico) {
        const ColorTabla& c = colores_[size_t(f.color)];
        r.conColor = true;
        r.rojo = c.rojo;
        r.verde = c.verde;
        r.azul = c.azul;
    }
    return r;
}

// Half of a surrogate pair whose other half is missing is not a character.
void ReparaSustitutos(QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            s[i] = QChar::ReplacementCharacter;
    }
}

DocumentoRtf Analizador::Resultado() const
{
    DocumentoRtf doc;
    doc.parrafos.reserve(parrafos_.size());
    for (const ParrafoCrudo& p : parrafos_) {
        ParrafoRtf r;
        r.alineacion = p.alineacion;
        r.formatoMarca = Resuelve(p.marca);
        r.tramos.reserve(p.tramos.size());
        for (const TramoCrudo& t : p.tramos) {
            TramoRtf tramo{t.texto, Resuelve(t.formato)};
            // Two formats that differ only in table numbers may be the same.
            if (!r.tramos.empty() && r.tramos.back().formato == tramo.formato)
                r.tramos.back().texto += tramo.texto;
            else
                r.tramos.push_back(std::move(tramo));
        }
        for (TramoRtf& t : r.tramos)
            ReparaSustitutos(t.texto);
        doc.parrafos.push_back(std::move(r));
    }
    return doc;
}

} // namespace

bool AnalizaRtf(const QByteArray& datos, DocumentoRtf& doc, QString* error)
{
    const char* p = datos.constBegin();
    const char* fin = datos.constEnd();
    if (fin - p >= 3 && std::string_view(p, 3) == "\xEF\xBB\xBF")
        p += 3;
    while (p < fin && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
        ++p;
    if (fin - p < 5 || std::string_view(p, 5) != "{\\rtf") {
        if (error)
            *error = QStringLiteral("El archivo no está en formato RTF.");
        return false;
    }
    Analizador a(p, fin);
    a.Analiza();
    doc = a.Resultado();
    return true;
}
