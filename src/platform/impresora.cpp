#include "platform/impresora.h"

#include "platform/dialogos.h"
#include "platform/envio_paginas.h"
#include "platform/escritorio.h"
#include "platform/impresion_sistema.h"
#include "platform/progreso.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryFile>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Tab() compares positions that are sums of measured widths.
constexpr double kTolerancia = 1e-9;
constexpr double kMmPorPulgada = 25.4;

QFont FuenteQt(const FuenteImpresa& f)
{
    QFont fuente(FamiliaImpresa(f.Familia));
    fuente.setPointSizeF(f.Puntos > 0 ? f.Puntos : 1);
    fuente.setBold(f.Negrita);
    fuente.setItalic(f.Cursiva);
    fuente.setUnderline(f.Subrayada);
    fuente.setKerning(false);
    return fuente;
}

// Measured at a fine resolution, so that rounding to device pixels does not
// move columns.
class MetricasDelSistema : public MetricasImpresion {
public:
    MetricasDelSistema() : referencia_(1, 1, QImage::Format_Mono)
    {
        const int puntosPorMetro = int(std::lround(kPpp / kMmPorPulgada * 1000.0));
        referencia_.setDotsPerMeterX(puntosPorMetro);
        referencia_.setDotsPerMeterY(puntosPorMetro);
    }
    // The weighted average of the lower-case letters and the blank that the
    // printed layouts were measured in. Newer fonts declare an average over
    // all their glyphs, about a third wider, which would push the right-hand
    // columns off the sheet.
    double AnchoMedio(const FuenteImpresa& f) const override
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        Medidas& m = Metricas(f);
        if (m.anchoMedio < 0) {
            static constexpr int kPeso[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                              56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
            double suma = 0;
            for (int i = 0; i < 26; ++i)
                suma += kPeso[i] * m.medidas.horizontalAdvance(QChar(u'a' + i));
            suma += kPeso[26] * m.medidas.horizontalAdvance(QLatin1Char(' '));
            m.anchoMedio = Mm(suma / 1000.0);
        }
        return m.anchoMedio;
    }
    double AltoLinea(const FuenteImpresa& f) const override
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        return Mm(Metricas(f).medidas.lineSpacing());
    }
    double AnchoTexto(const FuenteImpresa& f, const QString& texto) const override
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        Medidas& m = Metricas(f);
        // A long printout measures the same few texts (labels, dates,
        // names, figures) over and over; shaping them is what costs.
        auto it = m.anchos.constFind(texto);
        if (it == m.anchos.cend()) {
            if (m.anchos.size() >= kTextosRecordados)
                m.anchos.clear();
            it = m.anchos.insert(texto, Mm(m.medidas.horizontalAdvance(texto)));
        }
        return *it * f.Ancho / 100.0;
    }
    QRectF CajaTinta(const FuenteImpresa& f, const QString& texto) const override
    {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        const QFontMetricsF& medidas = Metricas(f).medidas;
        // Blanks leave no ink: those before the text move it on, and the
        // glyphs' box is measured without them.
        qsizetype inicio = 0;
        while (inicio < texto.size() && texto.at(inicio) == QLatin1Char(' '))
            ++inicio;
        qsizetype fin = texto.size();
        while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' '))
            --fin;
        if (fin == inicio)
            return {};
        const double antes = medidas.horizontalAdvance(texto.left(inicio));
        // The text is drawn with its baseline an ascent below its place.
        const QRectF tinta = medidas.tightBoundingRect(texto.mid(inicio, fin - inicio));
        if (tinta.isEmpty())
            return {};
        const double escala = f.Ancho / 100.0;
        return QRectF(Mm(antes + tinta.left()) * escala, Mm(medidas.ascent() + tinta.top()),
                      Mm(tinta.width()) * escala, Mm(tinta.height()));
    }

private:
    static constexpr double kPpp = 1200.0;
    static constexpr qsizetype kTextosRecordados = 200000;
    static double Mm(double puntos) { return puntos * kMmPorPulgada / kPpp; }

    // What a face measures: its metrics, its average width once asked for,
    // and the widths of the texts measured in it.
    struct Medidas {
        explicit Medidas(const QFontMetricsF& m) : medidas(m) {}
        QFontMetricsF medidas;
        double anchoMedio = -1;
        QHash<QString, double> anchos;
    };
    struct Cara {
        QString familia;
        double puntos;
        bool negrita, cursiva;
        bool operator==(const Cara&) const = default;
        bool De(const FuenteImpresa& f) const
        {
            return puntos == f.Puntos && negrita == f.Negrita && cursiva == f.Cursiva && familia == f.Familia;
        }
    };

    Medidas& Metricas(const FuenteImpresa& f) const
    {
        // Most measures come in the face of the one before; it is compared
        // as it stands, without a copy of its family's name per measure.
        if (ultima_ && ultimaCara_.De(f))
            return *ultima_;
        const Cara cara{f.Familia, f.Puntos, f.Negrita, f.Cursiva};
        for (auto& [c, m] : caras_)
            if (c == cara) {
                ultimaCara_ = cara;
                ultima_ = m.get();
                return *m;
            }
        caras_.emplace_back(cara, std::make_unique<Medidas>(QFontMetricsF(FuenteQt(f), &referencia_)));
        ultimaCara_ = cara;
        ultima_ = caras_.back().second.get();
        return *ultima_;
    }

    QImage referencia_;
    // Printing may run on a thread of its own while the windows go on.
    mutable std::mutex mutex_;
    mutable std::vector<std::pair<Cara, std::unique_ptr<Medidas>>> caras_;
    mutable Cara ultimaCara_;
    mutable Medidas* ultima_ = nullptr;
};

std::shared_ptr<const MetricasImpresion>& MetricasSustitutas()
{
    static std::shared_ptr<const MetricasImpresion> metricas;
    return metricas;
}

SalidaImpresion& Salida()
{
    static SalidaImpresion salida;
    return salida;
}

// The face of the texts drawn last, kept while the next ones share it: a
// long document draws thousands of texts in a handful of faces.
struct FuenteDibujada {
    FuenteImpresa fuente;   // its Ancho left at 100: the scale is applied apart
    QFont qt;
    double ascenso = 0;
    bool lista = false;

    void Toma(const FuenteImpresa& f, QPainter& p, QPaintDevice* dispositivo)
    {
        FuenteImpresa clave = f;
        clave.Ancho = 100;
        if (lista && clave == fuente)
            return;
        fuente = clave;
        qt = QFont(FuenteQt(f), dispositivo);
        ascenso = QFontMetricsF(qt, dispositivo).ascent();
        lista = true;
        p.setFont(qt);
    }
};

void DibujaOperacion(QPainter& p, const OperacionImpresa& op, double pxPorMm, QPaintDevice* dispositivo,
                     FuenteDibujada& dibujada)
{
    const QPointF a(op.x * pxPorMm, op.y * pxPorMm);
    const QPointF b(op.x2 * pxPorMm, op.y2 * pxPorMm);
    switch (op.tipo) {
    case OperacionImpresa::Tipo::Texto: {
        dibujada.Toma(op.fuente, p, dispositivo);
        p.setPen(op.color);
        if (op.fuente.Ancho == 100) {
            p.drawText(QPointF(a.x(), a.y() + dibujada.ascenso), op.texto);
            break;
        }
        p.save();
        p.translate(a.x(), a.y() + dibujada.ascenso);
        p.scale(op.fuente.Ancho / 100.0, 1);
        p.drawText(QPointF(0, 0), op.texto);
        p.restore();
        break;
    }
    case OperacionImpresa::Tipo::Linea:
        p.setPen(QPen(op.color, 0.2 * pxPorMm));
        p.drawLine(a, b);
        break;
    case OperacionImpresa::Tipo::Caja:
        p.setPen(QPen(op.color, 0.2 * pxPorMm));
        if (op.relleno)
            p.fillRect(QRectF(a, b).normalized(), op.color);
        else
            p.drawRect(QRectF(a, b).normalized());
        break;
    case OperacionImpresa::Tipo::Imagen:
        p.drawImage(QRectF(a, b).normalized(), op.imagen);
        break;
    }
}

} // namespace

QString FamiliaImpresa(const QString& familia)
{
    const QString f = familia.trimmed();
    if (f.isEmpty() || f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || f.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0
        || f.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (f.compare(QLatin1String("Arial Narrow"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans Narrow");
    if (f.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0
        || f.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
        || f.compare(QLatin1String("Perpetua"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return f;
}

QString FamiliaEstrecha(const QString& familia)
{
    if (FamiliaImpresa(familia) == QLatin1String("Liberation Sans"))
        return QStringLiteral("Liberation Sans Narrow");
    return {};
}

namespace {

std::atomic<qint64> paginasVivas{0};
std::atomic<qint64> maximoPaginasVivas{0};

} // namespace

VidaPagina::VidaPagina()
{
    const qint64 vivas = paginasVivas.fetch_add(1, std::memory_order_relaxed) + 1;
    qint64 maximo = maximoPaginasVivas.load(std::memory_order_relaxed);
    while (vivas > maximo && !maximoPaginasVivas.compare_exchange_weak(maximo, vivas, std::memory_order_relaxed)) {
    }
}

VidaPagina::VidaPagina(const VidaPagina&) : VidaPagina() {}

VidaPagina::~VidaPagina() { paginasVivas.fetch_sub(1, std::memory_order_relaxed); }

qint64 PaginasVivas() { return paginasVivas.load(std::memory_order_relaxed); }

qint64 MaximoPaginasVivas() { return maximoPaginasVivas.load(std::memory_order_relaxed); }

void ReiniciaMaximoPaginasVivas() { maximoPaginasVivas.store(PaginasVivas(), std::memory_order_relaxed); }

QStringList PaginaImpresa::Textos() const
{
    QStringList textos;
    for (const auto& op : operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Texto)
            textos << op.texto;
    return textos;
}

AjustesImpresora& ImpresoraActual()
{
    static AjustesImpresora ajustes;
    return ajustes;
}

QSizeF AreaImprimible(const AjustesImpresora& a)
{
    QSizeF hoja = QPageSize(a.Papel).size(QPageSize::Millimeter);
    if (a.Orientacion == QPageLayout::Landscape)
        hoja.transpose();
    return {hoja.width() - 2 * kMargenImpresionMm, hoja.height() - 2 * kMargenImpresionMm};
}

const MetricasImpresion& MetricasSistema()
{
    static const MetricasDelSistema metricas;
    return metricas;
}

void SustituyeSalidaImpresion(SalidaImpresion salida)
{
    Salida() = std::move(salida);
}

void SustituyeMetricasImpresion(std::shared_ptr<const MetricasImpresion> metricas)
{
    MetricasSustitutas() = std::move(metricas);
}

void DibujaPaginaImpresa(QPainter& p, const PaginaImpresa& pagina, QPagedPaintDevice& impresora)
{
    const double pxPorMm = impresora.logicalDpiX() / kMmPorPulgada;
    // A new page starts with the painter's font as it was.
    FuenteDibujada dibujada;
    for (const auto& op : pagina.operaciones)
        DibujaOperacion(p, op, pxPorMm, &impresora, dibujada);
}

bool RenderizaDocumento(const DocumentoImpreso& doc, QPagedPaintDevice& impresora, Progreso* progreso)
{
    QPainter p;
    if (!p.begin(&impresora))
        return false;
    if (progreso)
        progreso->Total(qint64(doc.paginas.size()));
    bool primera = true;
    for (const auto& pagina : doc.paginas) {
        if (progreso && progreso->Cancelado()) {
            AbortaImpresion(impresora);
            p.end();
            return false;
        }
        if (!primera && !impresora.newPage()) {
            p.end();
            return false;
        }
        primera = false;
        DibujaPaginaImpresa(p, pagina, impresora);
        if (progreso)
            progreso->Avanza();
    }
    return p.end();
}

std::unique_ptr<QPagedPaintDevice> AbreSalidaSistema(const AjustesImpresora& a, QTemporaryFile& temporal)
{
    if (a.Pdf && a.FicheroPdf.isEmpty())
        return nullptr;
    // A PDF file is written beside its name and takes it only once complete:
    // a cancel or a failure leaves the file that was there, if any, as it was.
    if (a.Pdf) {
        temporal.setFileTemplate(QFileInfo(a.FicheroPdf).absolutePath() + QStringLiteral("/.impresion-XXXXXX.pdf"));
        if (!temporal.open())
            return nullptr;
        temporal.close();
    }
    std::unique_ptr<QPagedPaintDevice> impresora = CreaImpresoraSistema();
    if (!impresora)
        return nullptr;
    PreparaImpresoraSistema(*impresora, a);
    if (a.Pdf)
        SalidaPdf(*impresora, temporal.fileName());
    if (!a.Pdf && !ImpresoraValida(*impresora))
        return nullptr;
    return impresora;
}

ResultadoEnvio EntregaSalidaSistema(const AjustesImpresora& a, QTemporaryFile& temporal)
{
    if (!a.Pdf)
        return ResultadoEnvio::Enviado;
    // The printer reports no failed write: a file cut short by a full
    // disk is not a document, and the old one stays.
    if (!PdfCompleto(temporal.fileName()))
        return ResultadoEnvio::Fallido;
    // As a file written in place would be, not private to its owner.
    temporal.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::rename(QFile::encodeName(temporal.fileName()).constData(), QFile::encodeName(a.FicheroPdf).constData())
        != 0)
        return ResultadoEnvio::Fallido;
    temporal.setAutoRemove(false);
    // Without a viewer the user still learns where the document went.
    AbreDocumentoEscrito(QApplication::activeWindow(), a.FicheroPdf, true);
    return ResultadoEnvio::Enviado;
}

ResultadoEnvio EnviaDocumento(const DocumentoImpreso& doc)
{
    if (Salida())
        return Salida()(doc) ? ResultadoEnvio::Enviado : ResultadoEnvio::Fallido;
    QTemporaryFile temporal;
    const std::unique_ptr<QPagedPaintDevice> impresora = AbreSalidaSistema(doc.ajustes, temporal);
    if (!impresora)
        return ResultadoEnvio::Fallido;
    // A long document is drawn on a thread of its own while the windows keep
    // answering, with its progress and a cancel past a second.
    bool dibujado = false;
    const bool completo = TrabajoConProgreso(QApplication::activeWindow(), QStringLiteral("Imprimiendo..."),
                                             [&](Progreso& progreso) {
                                                 dibujado = RenderizaDocumento(doc, *impresora, &progreso);
                                             });
    if (!completo)
        return ResultadoEnvio::Cancelado;
    if (!dibujado)
        return ResultadoEnvio::Fallido;
    return EntregaSalidaSistema(doc.ajustes, temporal);
}

// --- Impresora ---

Impresora::Impresora()
{
    doc_.ajustes = ImpresoraActual();
    doc_.paginas.emplace_back();
    metricas_ = MetricasSustitutas();
    if (!metricas_)
        metricas_ = std::shared_ptr<const MetricasImpresion>(&MetricasSistema(), [](const MetricasImpresion*) {});
    area_ = AreaImprimible(doc_.ajustes);
}

Impresora::~Impresora() = default;

void Impresora::EnviaPorPaginas()
{
    if (envio_ || terminado_ || Salida())
        return;
    envio_ = std::make_unique<EnvioPaginas>(doc_.ajustes);
    // The pages laid out before go at once; the one being drawn stays.
    for (size_t k = 0; k + 1 < doc_.paginas.size(); ++k)
        envio_->Pagina(std::move(doc_.paginas[k]));
    doc_.paginas.erase(doc_.paginas.begin(), doc_.paginas.end() - 1);
}

void Impresora::EscalaMilimetros()
{
    escalaX_ = 1;
    escalaY_ = 1;
    escalaLetra_ = 1;
}

void Impresora::EscalaUsuario(double ancho, double alto)
{
    if (ancho > 0 && alto > 0) {
        escalaX_ = area_.width() / ancho;
        escalaY_ = area_.height() / alto;
        escalaLetra_ = 1;
    }
}

void Impresora::EscalaFormulario(double ancho, double alto, QSizeF diseño)
{
    EscalaUsuario(ancho, alto);
    AnchoDiseño = 0;
    if (ancho <= 0 || alto <= 0 || diseño.isEmpty())
        return;
    const double proporcion = qMin(area_.width() / diseño.width(), area_.height() / diseño.height());
    // On the sheet it was drawn for, or a larger one, the units fill the
    // area as they always did.
    if (proporcion >= 1)
        return;
    escalaX_ = diseño.width() / ancho * proporcion;
    escalaY_ = diseño.height() / alto * proporcion;
    escalaLetra_ = proporcion;
}

FuenteImpresa Impresora::Fuente() const
{
    FuenteImpresa f;
    if (FontName != nombreFuente_) {
        nombreFuente_ = FontName;
        familiaFuente_ = FamiliaImpresa(FontName);
    }
    f.Familia = familiaFuente_;
    f.Puntos = FontSize * escalaLetra_;
    f.Negrita = FontBold;
    f.Cursiva = FontItalic;
    f.Subrayada = FontUnderline;
    return f;
}

double Impresora::TextWidth(const QString& texto) const
{
    return metricas_->AnchoTexto(Fuente(), texto) / escalaX_;
}

double Impresora::TextWidthEstrecho(const QString& texto, double ancho) const
{
    qsizetype fin = texto.size();
    while (fin > 0 && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    FuenteImpresa f = Fuente();
    const QString estrecha = FamiliaEstrecha(f.Familia);
    if (!estrecha.isEmpty())
        f.Familia = estrecha;
    return metricas_->AnchoTexto(f, texto.left(fin)) * ancho / 100.0 / escalaX_;
}

QRectF Impresora::CajaTinta(const QString& texto) const
{
    const QRectF mm = metricas_->CajaTinta(Fuente(), texto);
    return QRectF(mm.left() / escalaX_, mm.top() / escalaY_, mm.width() / escalaX_, mm.height() / escalaY_);
}

double Impresora::TextHeight() const
{
    return metricas_->AltoLinea(Fuente()) / escalaY_;
}

double Impresora::AnchoColumna() const
{
    return metricas_->AnchoMedio(Fuente()) / escalaX_;
}

double Impresora::ScaleWidth() const
{
    return area_.width() / escalaX_;
}

double Impresora::ScaleHeight() const
{
    return area_.height() / escalaY_;
}

PaginaImpresa& Impresora::PaginaActual()
{
    return doc_.paginas.back();
}

OperacionImpresa& Impresora::Anade(OperacionImpresa::Tipo tipo)
{
    paginaNueva_ = false;
    auto& ops = PaginaActual().operaciones;
    ops.emplace_back();
    ops.back().tipo = tipo;
    return ops.back();
}

double Impresora::XColumna(int columna) const
{
    const double x = double(qMax(1, columna) - 1) * AnchoColumna();
    if (AnchoDiseño <= area_.width())
        return x;
    return x * area_.width() / AnchoDiseño;
}

void Impresora::Tab(int columna)
{
    const double x = XColumna(columna);
    if (CurrentX > x + kTolerancia && !AjustaTextoAnterior(x))
        CurrentY += AltoLineaActual();
    CurrentX = x;
}

double Impresora::AltoLineaActual() const
{
    const double alto = TextHeight();
    // The cursor still within the line's texts (moved down a gap, or up to
    // a value above its label): the next line starts that line's height on.
    if (altoLinea_ > 0 && std::abs(CurrentY - yLinea_) < altoLinea_)
        return qMax(alto, altoLinea_);
    return alto;
}

bool Impresora::EnLaLinea(double alto) const
{
    return altoLinea_ > 0 && std::abs(CurrentY - yLinea_) < qMin(alto, altoLinea_) / 2;
}

void Impresora::SiguienteLinea()
{
    CurrentY += AltoLineaActual();
    CurrentX = 0;
}

bool Impresora::AjustaTextoAnterior(double x)
{
    if (!CeldasEnLinea || paginaNueva_ || doc_.paginas.empty() || PaginaActual().operaciones.empty())
        return false;
    OperacionImpresa& op = PaginaActual().operaciones.back();
    const double fin = x * escalaX_;
    if (op.tipo != OperacionImpresa::Tipo::Texto || std::abs(op.y - CurrentY * escalaY_) > kTolerancia ||
        op.x >= fin)
        return false;
    FuenteImpresa f = op.fuente;
    f.Ancho = 100;
    const double blanco = metricas_->AnchoTexto(f, QStringLiteral(" "));
    op.fuente = FuenteQueCabe(f, op.texto, qMax(fin - blanco, op.x + blanco) - op.x);
    return true;
}

FuenteImpresa Impresora::FuenteQueCabe(FuenteImpresa f, const QString& texto, double hueco) const
{
    // Trailing blanks leave no ink.
    qsizetype fin = texto.size();
    while (fin > 0 && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    const QString tinta = texto.left(fin);
    const auto ancho = [&] { return metricas_->AnchoTexto(f, tinta); };
    if (hueco <= 0 || ancho() <= hueco + kTolerancia)
        return f;
    const QString estrecha = FamiliaEstrecha(f.Familia);
    if (!estrecha.isEmpty()) {
        f.Familia = estrecha;
        if (ancho() <= hueco + kTolerancia)
            return f;
    }
    // A hair narrower than exact, so that rounding never leaves it past
    // the edge.
    f.Ancho = std::floor(100.0 * hueco / ancho() * 1000.0) / 1000.0;
    return f;
}

void Impresora::Texto(const QString& texto)
{
    TextoHasta(texto, ScaleWidth());
}

void Impresora::TextoHasta(const QString& texto, double fin)
{
    if (texto.isEmpty())
        return;
    if (fin <= CurrentX + kTolerancia || fin > ScaleWidth())
        fin = ScaleWidth();
    // The line the text stands on, and the tallest text of it so far: a
    // label a little lower than its value stands on the value's line.
    const double alto = TextHeight();
    if (EnLaLinea(alto)) {
        altoLinea_ = qMax(altoLinea_, alto);
    } else {
        yLinea_ = CurrentY;
        altoLinea_ = alto;
    }
    OperacionImpresa& op = Anade(OperacionImpresa::Tipo::Texto);
    op.x = CurrentX * escalaX_;
    op.y = CurrentY * escalaY_;
    op.texto = texto;
    const FuenteImpresa f = Fuente();
    const double hueco = (fin - CurrentX) * escalaX_;
    // A text without trailing blanks is all ink: when it fits as it is, the
    // width it was fitted with is the width the cursor moves by, and it is
    // measured once instead of twice.
    if (!texto.endsWith(QLatin1Char(' '))) {
        const double ancho = metricas_->AnchoTexto(f, texto);
        if (hueco <= 0 || ancho <= hueco + kTolerancia) {
            op.fuente = f;
            CurrentX += ancho / escalaX_;
            return;
        }
    }
    op.fuente = FuenteQueCabe(f, texto, hueco);
    CurrentX += metricas_->AnchoTexto(op.fuente, texto) / escalaX_;
}

void Impresora::Numero(qint64 numero)
{
    Texto((numero < 0 ? QString() : QStringLiteral(" ")) + QString::number(numero) + QLatin1Char(' '));
}

void Impresora::FinLinea()
{
    CurrentX = 0;
    CurrentY += TextHeight();
}

void Impresora::Imprime(int columna, const QString& texto, bool finLinea)
{
    Tab(columna);
    Texto(texto);
    if (finLinea)
        FinLinea();
}

void Impresora::LineaVacia()
{
    Imprime(10, QString(), true);
}

void Impresora::Cuenta(qint64 pasos)
{
    if (!progreso_)
        return;
    progreso_->Avanza(pasos);
    if (progreso_->Cancelado())
        throw ImpresionCancelada{};
}

void Impresora::NewPage()
{
    Cuenta(0);
    // A page mostly holds about as much as the one before: grown from
    // nothing, each page of a long list moved its operations a dozen times.
    const size_t anteriores = PaginaActual().operaciones.size();
    if (envio_) {
        envio_->Pagina(std::move(PaginaActual()));
        PaginaActual() = PaginaImpresa();
    } else {
        doc_.paginas.emplace_back();
    }
    PaginaActual().operaciones.reserve(anteriores);
    ++paginas_;
    paginaNueva_ = true;
    CurrentX = 0;
    CurrentY = 0;
    altoLinea_ = 0;
}

bool Impresora::EndDoc()
{
    if (terminado_)
        return false;
    terminado_ = true;
    const bool vacia = paginaNueva_ && paginas_ > 1 && PaginaActual().operaciones.empty();
    if (vacia)
        --paginas_;
    ResultadoEnvio envio;
    if (envio_) {
        if (!vacia)
            envio_->Pagina(std::move(PaginaActual()));
        PaginaActual() = PaginaImpresa();
        envio = envio_->Termina();
        envio_.reset();
    } else {
        if (vacia)
            doc_.paginas.pop_back();
        envio = EnviaDocumento(doc_);
    }
    cancelado_ = envio == ResultadoEnvio::Cancelado;
    return envio == ResultadoEnvio::Enviado;
}

void Impresora::Linea(double x1, double y1, double x2, double y2, const QColor& color)
{
    OperacionImpresa& op = Anade(OperacionImpresa::Tipo::Linea);
    op.x = x1 * escalaX_;
    op.y = y1 * escalaY_;
    op.x2 = x2 * escalaX_;
    op.y2 = y2 * escalaY_;
    op.color = color;
}

void Impresora::Caja(double x1, double y1, double x2, double y2, const QColor& color, bool relleno)
{
    OperacionImpresa& op = Anade(OperacionImpresa::Tipo::Caja);
    op.x = x1 * escalaX_;
    op.y = y1 * escalaY_;
    op.x2 = x2 * escalaX_;
    op.y2 = y2 * escalaY_;
    op.color = color;
    op.relleno = relleno;
}

void Impresora::Imagen(double x1, double y1, double x2, double y2, const QImage& imagen)
{
    OperacionImpresa& op = Anade(OperacionImpresa::Tipo::Imagen);
    op.x = x1 * escalaX_;
    op.y = y1 * escalaY_;
    op.x2 = x2 * escalaX_;
    op.y2 = y2 * escalaY_;
    op.imagen = imagen;
}
