#include "platform/texto_compacto.h"

#include "base/fichero.h"
#include "platform/progreso.h"
#include "platform/rtf.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cstring>

namespace {

// The text is kept in pieces of this size, so that a long document grows
// without copying what it has.
constexpr qint64 kTamañoPieza = 1024 * 1024;

// The formats a run names fit in 16 bits; no document of the program has
// anywhere near as many. Past them, a new format stays the one it came from.
constexpr size_t kMaximoFormatos = 65535;

// The first character from `desde` on that starts a new paragraph when
// appended, as the laid-out document takes them; -1 for none. Searched by
// the library, not character by character here: a long document has
// hundreds of millions of them.
qsizetype PrimerSeparador(QStringView texto, qsizetype desde)
{
    qsizetype primero = -1;
    for (const char16_t separador : {u'\n', u'\r', char16_t(0x2029), char16_t(0xFDD0), char16_t(0xFDD1)}) {
        const qsizetype i = texto.indexOf(QChar(separador), desde);
        if (i >= 0 && (primero < 0 || i < primero))
            primero = i;
    }
    return primero;
}

// The characters a laid-out document gives as others in its plain text.
void PlanoComoDocumento(QString& texto)
{
    for (QChar& c : texto) {
        if (c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
}

} // namespace

TextoCompacto::TextoCompacto(const QTextCharFormat& base, const QFont& fuente) : fuente_(fuente)
{
    formatos_.push_back(base);
}

TextoCompacto::~TextoCompacto() = default;

std::unique_ptr<TextoCompacto> TextoCompacto::De(const QTextDocument& documento)
{
    auto texto = std::make_unique<TextoCompacto>(QTextCharFormat(), documento.defaultFont());
    texto->Sustituye(0, 1, documento);
    return texto;
}

void TextoCompacto::Cambia(const CambioFormato& cambio)
{
    for (const Transicion& t : transiciones_)
        if (t.desde == actual_ && t.cambio == cambio) {
            actual_ = t.hacia;
            return;
        }
    QTextCharFormat nuevo = formatos_[actual_];
    const quint16 hacia = cambio.Aplica(nuevo) ? quint16(IndiceFormato(nuevo)) : actual_;
    transiciones_.push_back(Transicion{actual_, cambio, hacia});
    actual_ = hacia;
}

int TextoCompacto::IndiceFormato(const QTextCharFormat& formato)
{
    for (size_t i = 0; i < formatos_.size(); ++i)
        if (formatos_[i] == formato)
            return int(i);
    if (formatos_.size() >= kMaximoFormatos)
        return actual_;
    formatos_.push_back(formato);
    return int(formatos_.size() - 1);
}

void TextoCompacto::EstableceAlineacion(Qt::Alignment alineacion)
{
    alineacion_ = alineacion;
    ultimo_.alineacion = alineacion;
}

void TextoCompacto::AnadeTramo(QStringView texto, quint16 formato, Abierto& destino) const
{
    if (texto.isEmpty())
        return;
    destino.texto.append(texto);
    if (!destino.tramos.empty() && destino.tramos.back().formato == formato)
        destino.tramos.back().longitud += qint32(texto.size());
    else
        destino.tramos.push_back(Tramo{qint32(texto.size()), formato});
}

void TextoCompacto::Anade(const QString& texto)
{
    const QStringView resto(texto);
    qsizetype inicio = 0;
    for (qsizetype i = PrimerSeparador(resto, 0); i >= 0; i = PrimerSeparador(resto, inicio)) {
        AnadeTramo(resto.mid(inicio, i - inicio), actual_, ultimo_);
        SaltoLinea();
        if (resto[i] == u'\r' && i + 1 < resto.size() && resto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    AnadeTramo(resto.mid(inicio), actual_, ultimo_);
}

void TextoCompacto::SaltoLinea()
{
    parrafos_.push_back(Guarda(ultimo_));
    // Emptied keeping its room: the next paragraph is written into it.
    ultimo_.texto.truncate(0);
    ultimo_.tramos.clear();
    ultimo_.marca = actual_;
    ultimo_.alineacion = alineacion_;
}

qint64 TextoCompacto::GuardaCaracteres(const QString& texto, bool ancho)
{
    const qint64 bytes = ancho ? 2 * qint64(texto.size()) : texto.size();
    if (bytes > libre_) {
        const qint64 tamaño = std::max(kTamañoPieza, bytes);
        piezas_.push_back(std::make_unique<char[]>(size_t(tamaño)));
        libre_ = tamaño;
        usado_ = 0;
    }
    char* destino = piezas_.back().get() + usado_;
    const qint64 lugar = (qint64(piezas_.size() - 1) << 32) | usado_;
    if (ancho)
        std::memcpy(destino, texto.constData(), size_t(bytes));
    else
        QStringEncoder(QStringEncoder::Latin1).appendToBuffer(destino, texto);
    usado_ += bytes;
    libre_ -= bytes;
    return lugar;
}

TextoCompacto::Parrafo TextoCompacto::Guarda(const Abierto& abierto)
{
    Parrafo p;
    p.longitud = qint32(abierto.texto.size());
    p.marca = abierto.marca;
    p.alineacion = quint16(abierto.alineacion.toInt() & ~kAncho);
    const bool ancho = !QtPrivate::isLatin1(QStringView(abierto.texto));
    if (ancho)
        p.alineacion |= kAncho;
    if (p.longitud > 0)
        p.texto = GuardaCaracteres(abierto.texto, ancho);
    // Most paragraphs have one or two runs: kept in the paragraph itself.
    const std::vector<Tramo>& t = abierto.tramos;
    if (t.empty()) {
        p.numTramos = kNinguno;
    } else if (t.size() == 1) {
        p.numTramos = kUno;
        p.tramos = t[0].formato;
    } else if (t.size() == 2 && t[0].longitud < (1 << 30)) {
        p.numTramos = (quint32(t[0].longitud) << 2) | kDos;
        p.tramos = t[0].formato | (quint32(t[1].formato) << 16);
    } else {
        p.numTramos = (quint32(t.size()) << 2) | kVarios;
        p.tramos = quint32(tramos_.size());
        tramos_.insert(tramos_.end(), t.begin(), t.end());
    }
    return p;
}

void TextoCompacto::LeeTexto(const Parrafo& p, QString& texto) const
{
    texto.resize(p.longitud);
    if (p.longitud == 0)
        return;
    const char* origen = piezas_[size_t(p.texto >> 32)].get() + (p.texto & 0xFFFFFFFF);
    if (p.alineacion & kAncho)
        std::memcpy(texto.data(), origen, 2 * size_t(p.longitud));
    else
        QStringDecoder(QStringDecoder::Latin1).appendToBuffer(texto.data(), QByteArrayView(origen, p.longitud));
}

void TextoCompacto::TramosDe(const Parrafo& p, std::vector<Tramo>& tramos) const
{
    tramos.clear();
    switch (p.numTramos & 3) {
    case kNinguno:
        break;
    case kUno:
        tramos.push_back(Tramo{p.longitud, quint16(p.tramos)});
        break;
    case kDos: {
        const qint32 primero = qint32(p.numTramos >> 2);
        tramos.push_back(Tramo{primero, quint16(p.tramos & 0xFFFF)});
        tramos.push_back(Tramo{p.longitud - primero, quint16(p.tramos >> 16)});
        break;
    }
    default:
        tramos.assign(tramos_.begin() + p.tramos, tramos_.begin() + p.tramos + (p.numTramos >> 2));
    }
}

void TextoCompacto::Texto(qint64 k, QString& texto) const
{
    if (k == qint64(parrafos_.size()))
        texto = ultimo_.texto;
    else
        LeeTexto(parrafos_[size_t(k)], texto);
}

void TextoCompacto::Tramos(qint64 k, std::vector<Tramo>& tramos) const
{
    if (k == qint64(parrafos_.size()))
        tramos = ultimo_.tramos;
    else
        TramosDe(parrafos_[size_t(k)], tramos);
}

int TextoCompacto::Marca(qint64 k) const
{
    return k == qint64(parrafos_.size()) ? ultimo_.marca : parrafos_[size_t(k)].marca;
}

Qt::Alignment TextoCompacto::Alineacion(qint64 k) const
{
    if (k == qint64(parrafos_.size()))
        return ultimo_.alineacion;
    return Qt::Alignment::fromInt(parrafos_[size_t(k)].alineacion & ~kAncho);
}

QString TextoCompacto::TextoPlano(qint64 desde, qint64 n) const
{
    if (n < 0)
        n = NumParrafos() - desde;
    QString todo;
    QString parrafo;
    for (qint64 k = desde; k < desde + n; ++k) {
        if (k > desde)
            todo += QLatin1Char('\n');
        Texto(k, parrafo);
        todo += parrafo;
    }
    PlanoComoDocumento(todo);
    return todo;
}

bool TextoCompacto::GuardaRtf(const QString& ruta, QString* error, Progreso* progreso) const
{
    FicheroAtomico fichero(ruta);
    const bool escrito = EscribeRtf(
        *this, [&fichero](const QByteArray& pieza) { return fichero.Escribe(pieza.constData(), pieza.size()); },
        progreso);
    // A cancelled or failed file is dropped with its temporary copy; the
    // old one stays as it was.
    if (!escrito && progreso && progreso->Cancelado())
        return false;
    return fichero.Termina(error) && escrito;
}

bool TextoCompacto::GuardaTextoPlano(const QString& ruta, QString* error, Progreso* progreso) const
{
    constexpr qint64 kParrafosPorPaso = 4096;
    if (progreso)
        progreso->Total(NumParrafos() / kParrafosPorPaso + 1);
    FicheroAtomico fichero(ruta);
    QByteArray bytes;
    QString parrafo;
    for (qint64 k = 0; k < NumParrafos(); ++k) {
        if (progreso && k % kParrafosPorPaso == kParrafosPorPaso - 1) {
            progreso->Avanza();
            if (progreso->Cancelado())
                return false;
        }
        Texto(k, parrafo);
        PlanoComoDocumento(parrafo);
        if (k > 0)
            bytes += '\n';
        bytes += parrafo.toUtf8();
        if (bytes.size() >= (1 << 20)) {
            if (!fichero.Escribe(bytes.constData(), bytes.size()))
                break;
            bytes.resize(0);
        }
    }
    fichero.Escribe(bytes.constData(), bytes.size());
    return fichero.Termina(error);
}

void TextoCompacto::Vuelca(qint64 desde, qint64 n, QTextDocument& documento) const
{
    QTextCursor c(&documento);
    c.movePosition(QTextCursor::End);
    // One edit: a document in a text box is laid out once, not once for
    // each paragraph and run written.
    c.beginEditBlock();
    QString texto;
    std::vector<Tramo> tramos;
    for (qint64 k = desde; k < desde + n; ++k) {
        QTextBlockFormat parrafo;
        parrafo.setAlignment(Alineacion(k));
        if (k == desde) {
            c.setBlockFormat(parrafo);
            c.setBlockCharFormat(formatos_[size_t(Marca(k))]);
        } else {
            c.insertBlock(parrafo, formatos_[size_t(Marca(k))]);
        }
        Texto(k, texto);
        Tramos(k, tramos);
        qsizetype inicio = 0;
        for (const Tramo& t : tramos) {
            c.insertText(texto.mid(inicio, t.longitud), formatos_[t.formato]);
            inicio += t.longitud;
        }
    }
    c.endEditBlock();
}

TextoCompacto::Abierto TextoCompacto::DeBloque(const QTextBlock& bloque, const QList<QTextFormat>& formatos,
                                               std::vector<int>& indices)
{
    const auto indice = [&](int delDocumento) {
        if (delDocumento < 0 || delDocumento >= formatos.size())
            return quint16(0);
        if (size_t(delDocumento) >= indices.size())
            indices.resize(size_t(delDocumento) + 1, -1);
        int& propio = indices[size_t(delDocumento)];
        if (propio < 0)
            propio = IndiceFormato(formatos[delDocumento].toCharFormat());
        return quint16(propio);
    };
    Abierto a;
    a.alineacion = bloque.blockFormat().alignment();
    a.marca = indice(bloque.charFormatIndex());
    for (auto it = bloque.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.isValid())
            AnadeTramo(f.text(), indice(f.charFormatIndex()), a);
    }
    return a;
}

qint64 TextoCompacto::Sustituye(qint64 desde, qint64 n, const QTextDocument& documento)
{
    const bool hastaElFinal = desde + n >= NumParrafos();
    std::vector<Parrafo> nuevos;
    const QList<QTextFormat> formatos = documento.allFormats();
    std::vector<int> indices;
    Abierto ultimo;
    qint64 escritos = 0;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next(), ++escritos) {
        Abierto a = DeBloque(b, formatos, indices);
        if (hastaElFinal && !b.next().isValid())
            ultimo = std::move(a);
        else
            nuevos.push_back(Guarda(a));
    }
    const auto inicio = parrafos_.begin() + desde;
    const auto fin = hastaElFinal ? parrafos_.end() : parrafos_.begin() + desde + n;
    const auto distintos = std::min(fin - inicio, std::ptrdiff_t(nuevos.size()));
    std::copy(nuevos.begin(), nuevos.begin() + distintos, inicio);
    if (fin - inicio > distintos)
        parrafos_.erase(inicio + distintos, fin);
    else
        parrafos_.insert(inicio + distintos, nuevos.begin() + distintos, nuevos.end());
    if (hastaElFinal)
        ultimo_ = std::move(ultimo);
    return escritos;
}

void TextoCompacto::Anexa(TextoCompacto&& otro)
{
    std::vector<quint16> formato(otro.formatos_.size());
    for (size_t i = 0; i < formato.size(); ++i)
        formato[i] = quint16(IndiceFormato(otro.formatos_[i]));
    const auto cambiaFormatos = [&formato](Abierto& a) {
        a.marca = formato[a.marca];
        for (Tramo& t : a.tramos)
            t.formato = formato[t.formato];
    };

    // Its first paragraph goes on the one being written here.
    Abierto primero;
    if (otro.parrafos_.empty())
        primero = std::move(otro.ultimo_);
    else
        otro.Lee(0, primero);
    cambiaFormatos(primero);
    ultimo_.alineacion = primero.alineacion;
    qsizetype inicio = 0;
    for (const Tramo& t : primero.tramos) {
        AnadeTramo(QStringView(primero.texto).mid(inicio, t.longitud), t.formato, ultimo_);
        inicio += t.longitud;
    }

    if (!otro.parrafos_.empty()) {
        parrafos_.push_back(Guarda(ultimo_));
        // The rest keep their characters where they are: the pieces are
        // taken over, the last one cut to what it holds.
        if (!otro.piezas_.empty() && otro.libre_ > 0) {
            auto justa = std::make_unique<char[]>(size_t(std::max<qint64>(1, otro.usado_)));
            std::memcpy(justa.get(), otro.piezas_.back().get(), size_t(otro.usado_));
            otro.piezas_.back() = std::move(justa);
        }
        const qint64 desplazamiento = qint64(piezas_.size()) << 32;
        for (auto& pieza : otro.piezas_)
            piezas_.push_back(std::move(pieza));
        if (!otro.piezas_.empty())
            libre_ = 0;
        parrafos_.reserve(parrafos_.size() + otro.parrafos_.size() - 1);
        for (size_t k = 1; k < otro.parrafos_.size(); ++k) {
            Parrafo p = otro.parrafos_[k];
            p.texto += desplazamiento;
            p.marca = formato[p.marca];
            switch (p.numTramos & 3) {
            case kNinguno:
                break;
            case kUno:
                p.tramos = formato[p.tramos];
                break;
            case kDos:
                p.tramos = formato[p.tramos & 0xFFFF] | (quint32(formato[p.tramos >> 16]) << 16);
                break;
            default: {
                const quint32 inicio = quint32(tramos_.size());
                for (quint32 t = 0; t < (p.numTramos >> 2); ++t) {
                    Tramo tramo = otro.tramos_[p.tramos + t];
                    tramo.formato = formato[tramo.formato];
                    tramos_.push_back(tramo);
                }
                p.tramos = inicio;
            }
            }
            parrafos_.push_back(p);
        }
        ultimo_ = std::move(otro.ultimo_);
        cambiaFormatos(ultimo_);
    }
    actual_ = formato[otro.actual_];
    alineacion_ = otro.alineacion_;
}

void TextoCompacto::Lee(qint64 k, Abierto& destino) const
{
    Texto(k, destino.texto);
    Tramos(k, destino.tramos);
    destino.marca = quint16(Marca(k));
    destino.alineacion = Alineacion(k);
}
