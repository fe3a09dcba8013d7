#include "support/impresion.h"

#include "platform/envio_paginas.h"
#include "platform/escritorio.h"
#include "printing/frm_prt_dlg.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

QString TextoDePdf(const QString& pdf, const QStringList& opciones, int esperaMs)
{
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), opciones + QStringList{pdf, QStringLiteral("-")});
    EXPECT_TRUE(proceso.waitForFinished(esperaMs)) << "pdftotext " << pdf.toStdString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

std::vector<PalabraPdf> PalabrasDePdf(const QString& pdf)
{
    constexpr double kMmPorPunto = 25.4 / 72;
    static const QRegularExpression kEtiqueta(QStringLiteral(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    std::vector<PalabraPdf> palabras;
    int pagina = 0;
    const QString xml = TextoDePdf(pdf, {QStringLiteral("-bbox")});
    for (const QRegularExpressionMatch& e : kEtiqueta.globalMatch(xml)) {
        if (e.captured(1).isEmpty()) {
            ++pagina;
            continue;
        }
        const QPointF arriba(e.captured(1).toDouble() * kMmPorPunto, e.captured(2).toDouble() * kMmPorPunto);
        const QPointF abajo(e.captured(3).toDouble() * kMmPorPunto, e.captured(4).toDouble() * kMmPorPunto);
        // The reader writes its words as XML text.
        QString texto = e.captured(5);
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        palabras.push_back({texto, pagina, QRectF(arriba, abajo)});
    }
    return palabras;
}

PalabrasEnCaja CompruebaPalabrasEnCaja(const std::vector<PalabraPdf>& palabras, int pagina,
                                       const QStringList& buscadas, const QRectF& dentro)
{
    PalabrasEnCaja r;
    for (const PalabraPdf& p : palabras) {
        if ((pagina != 0 && p.pagina != pagina) || !buscadas.contains(p.texto))
            continue;
        ++r.vistas;
        EXPECT_TRUE(dentro.contains(p.caja))
            << p.texto.toStdString() << " en (" << p.caja.left() << ", " << p.caja.top() << ") - ("
            << p.caja.right() << ", " << p.caja.bottom() << ") mm, la caja (" << dentro.left() << ", "
            << dentro.top() << ") - (" << dentro.right() << ", " << dentro.bottom() << ")";
        const auto [linea, nueva] = r.lineas.try_emplace(std::round(p.caja.top() * 10) / 10, p.caja.left());
        if (!nueva)
            linea->second = qMin(linea->second, p.caja.left());
    }
    return r;
}

CapturaImpresion::CapturaImpresion(double anchoPorPunto, double altoPorPunto)
{
    SustituyeMetricasImpresion(std::make_shared<MetricasFijas>(anchoPorPunto, altoPorPunto));
    SustituyeSalidaImpresion([this](const DocumentoImpreso& doc) {
        documentos.push_back(doc);
        return true;
    });
}

CapturaImpresion::~CapturaImpresion()
{
    SustituyeSalidaImpresion(nullptr);
    SustituyeMetricasImpresion(nullptr);
}

namespace {

class MetricasQueEsperan : public MetricasFijas {
public:
    MetricasQueEsperan(double ancho, double alto, std::function<void()> paso)
        : MetricasFijas(ancho, alto), paso_(std::move(paso)) {}
    double AnchoMedio(const FuenteImpresa& f) const override
    {
        paso_();
        return MetricasFijas::AnchoMedio(f);
    }
    double AltoLinea(const FuenteImpresa& f) const override
    {
        paso_();
        return MetricasFijas::AltoLinea(f);
    }
    double AnchoTexto(const FuenteImpresa& f, const QString& t) const override
    {
        paso_();
        return MetricasFijas::AnchoTexto(f, t);
    }
    QRectF CajaTinta(const FuenteImpresa& f, const QString& t) const override
    {
        paso_();
        return MetricasFijas::CajaTinta(f, t);
    }

private:
    std::function<void()> paso_;
};

} // namespace

MaquetacionRetenida::MaquetacionRetenida(long long libres, double anchoPorPunto, double altoPorPunto)
    : TrabajoRetenido(libres)
{
    SustituyeMetricasImpresion(std::make_shared<MetricasQueEsperan>(anchoPorPunto, altoPorPunto,
                                                                    [estado = Compartido()] { estado->Espera(); }));
}

DibujoRetenido::DibujoRetenido(long long pagina) : TrabajoRetenido(pagina - 1)
{
    SustituyeAntesDeDibujarPagina([estado = Compartido()](qint64) { estado->Espera(); });
}

DibujoRetenido::~DibujoRetenido()
{
    SustituyeAntesDeDibujarPagina(nullptr);
}

ImpresoraQueFalla::ImpresoraQueFalla()
{
    SustituyeSalidaImpresion([this](const DocumentoImpreso&) {
        ++entregas;
        return false;
    });
}

ImpresoraQueFalla::~ImpresoraQueFalla()
{
    SustituyeSalidaImpresion(nullptr);
}

testing::AssertionResult CapturaImpresion::ImprimeUnDocumento(const std::function<void()>& imprime)
{
    const size_t antes = documentos.size();
    RespondeImpresion("CmdOk");
    imprime();
    if (documentos.size() == antes + 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "salieron " << documentos.size() - antes << " documentos, no uno";
}

QStringList CapturaImpresion::Textos() const
{
    QStringList textos;
    if (!documentos.empty())
        for (const auto& pagina : documentos.back().paginas)
            textos << pagina.Textos();
    return textos;
}

std::vector<OperacionImpresa> TextosDePagina(const PaginaImpresa& pagina)
{
    std::vector<OperacionImpresa> ops;
    for (const auto& op : pagina.operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Texto)
            ops.push_back(op);
    return ops;
}

std::vector<QStringList> LineasImpresas(const PaginaImpresa& pagina)
{
    std::map<long, std::vector<std::pair<double, QString>>> porAltura;
    for (const OperacionImpresa& op : TextosDePagina(pagina))
        porAltura[std::lround(op.y * 10)].push_back({op.x, op.texto.trimmed()});
    std::vector<QStringList> lineas;
    for (auto& [y, textos] : porAltura) {
        std::sort(textos.begin(), textos.end());
        QStringList l;
        for (const auto& [x, t] : textos)
            l << t;
        lineas.push_back(l);
    }
    return lineas;
}

const OperacionImpresa* Busca(const DocumentoImpreso& doc, const QString& texto, int vez)
{
    for (const auto& pagina : doc.paginas)
        for (const auto& op : pagina.operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Texto && op.texto == texto && vez-- == 0)
                return &op;
    return nullptr;
}

std::string T(const QStringList& textos)
{
    return ("[" + textos.join(QStringLiteral("|")) + "]").toStdString();
}

UnaImpresora::UnaImpresora()
{
    ImpresoraActual() = AjustesImpresora{};
    frmPrtDlg::SustituyeImpresoras([] {
        return frmPrtDlg::ImpresorasSistema{{{QStringLiteral("Oficina"), QString()}}, QStringLiteral("Oficina")};
    });
}

UnaImpresora::~UnaImpresora()
{
    frmPrtDlg::SustituyeImpresoras({});
    ImpresoraActual() = AjustesImpresora{};
}

void RespondeImpresion(const char* boton, std::function<void(QDialog*)> antes)
{
    AlAbrirseModal([boton, antes](QDialog* d) {
        EXPECT_TRUE(qobject_cast<frmPrtDlg*>(d)) << d->objectName().toStdString();
        if (antes)
            antes(d);
        auto* b = d->findChild<QPushButton*>(QString::fromLatin1(boton));
        EXPECT_TRUE(b) << boton;
        if (b)
            b->click();
        else
            d->reject();
    });
}

void ImprimeEnPdf(const QString& fichero, const std::function<void(GuionTest& guion)>& imprime,
                  std::function<bool(const QString&)> abre)
{
    SustituyeAbreDocumento(std::move(abre));
    SustituyeSalidaImpresion(nullptr);
    SustituyeMetricasImpresion(nullptr);
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = fichero;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                     fichero);
        RespondeImpresion("CmdOk");
        imprime(guion);
    }
    SustituyeAbreDocumento(nullptr);
}

QByteArray PdfSinFecha(const QString& pdf)
{
    QByteArray bytes = LeeBytes(pdf);
    static const QByteArray kFecha("/CreationDate (D:");
    for (qsizetype i = bytes.indexOf(kFecha); i >= 0; i = bytes.indexOf(kFecha, i + 1))
        for (qsizetype k = i + kFecha.size(); k < bytes.size() && bytes[k] != ')'; ++k)
            bytes[k] = '0';
    return bytes;
}

int PaginasDePdf(const QString& pdf)
{
    return int(LeeBytes(pdf).count(QByteArrayLiteral("/Type /Page\n")));
}

::testing::AssertionResult MismoPdfQueEntero(const QString& pdf, const DocumentoImpreso& entero)
{
    SustituyeAbreDocumento([](const QString&) { return true; });
    const ResultadoEnvio enviado = EnviaDocumento(entero);
    SustituyeAbreDocumento(nullptr);
    if (enviado != ResultadoEnvio::Enviado)
        return ::testing::AssertionFailure() << "el documento entero no llegó a " << entero.ajustes.FicheroPdf.toStdString();
    const int paginas = PaginasDePdf(pdf);
    if (paginas != int(entero.paginas.size()))
        return ::testing::AssertionFailure() << paginas << " páginas por páginas, " << entero.paginas.size() << " enteras";
    // Told apart by where they first differ.
    const QByteArray a = PdfSinFecha(pdf);
    const QByteArray b = PdfSinFecha(entero.ajustes.FicheroPdf);
    qsizetype diferencia = 0;
    while (diferencia < qMin(a.size(), b.size()) && a[diferencia] == b[diferencia])
        ++diferencia;
    if (a != b)
        return ::testing::AssertionFailure()
               << "distintos desde el byte " << diferencia << " (" << a.size() << " y " << b.size() << " bytes)";
    return ::testing::AssertionSuccess();
}

QStringList FueraDelArea(const DocumentoImpreso& doc)
{
    // Sums of measured widths: a hair past the edge is rounding, not ink.
    constexpr double kHolgura = 0.01;
    const QSizeF area = AreaImprimible(doc.ajustes);
    const auto dentro = [&](double x, double y) {
        return x >= -kHolgura && y >= -kHolgura && x <= area.width() + kHolgura && y <= area.height() + kHolgura;
    };
    QStringList fuera;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        for (const auto& op : doc.paginas[n].operaciones) {
            double x2 = op.x2;
            double y2 = op.y2;
            QString que;
            if (op.tipo == OperacionImpresa::Tipo::Texto) {
                QString tinta = op.texto;
                while (tinta.endsWith(QLatin1Char(' ')))
                    tinta.chop(1);
                x2 = op.x + MetricasSistema().AnchoTexto(op.fuente, tinta);
                y2 = op.y + MetricasSistema().AltoLinea(op.fuente);
                que = QStringLiteral("«%1» (%2 %3 pt)").arg(op.texto, op.fuente.Familia).arg(op.fuente.Puntos);
            } else {
                que = op.tipo == OperacionImpresa::Tipo::Linea ? QStringLiteral("línea")
                      : op.tipo == OperacionImpresa::Tipo::Caja ? QStringLiteral("caja")
                                                                 : QStringLiteral("imagen");
            }
            if (!dentro(op.x, op.y) || !dentro(x2, y2))
                fuera << QStringLiteral("página %1: %2 de (%3, %4) a (%5, %6) mm")
                             .arg(n + 1)
                             .arg(que)
                             .arg(op.x, 0, 'f', 1)
                             .arg(op.y, 0, 'f', 1)
                             .arg(x2, 0, 'f', 1)
                             .arg(y2, 0, 'f', 1);
        }
    }
    return fuera;
}
