// A document sent to a PDF file: written whole under its name, or, when the
// user cancels it on its progress, no file changed and none left beside it.

#include "platform/escritorio.h"
#include "platform/impresion_sistema.h"
#include "platform/impresion_texto.h"
#include "platform/impresora.h"
#include "platform/texto_compacto.h"
#include "platform/progreso.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

namespace envio_impresion_test {

DocumentoImpreso Documento(const QString& pdf, int paginas)
{
    DocumentoImpreso doc;
    doc.ajustes.Pdf = true;
    doc.ajustes.FicheroPdf = pdf;
    for (int k = 1; k <= paginas; ++k) {
        PaginaImpresa pagina;
        OperacionImpresa texto;
        texto.x = 20;
        texto.y = 20;
        texto.texto = QStringLiteral("Página %1 del cuaderno").arg(k);
        pagina.operaciones.push_back(texto);
        OperacionImpresa linea;
        linea.tipo = OperacionImpresa::Tipo::Linea;
        linea.x = 20;
        linea.y = 30;
        linea.x2 = 180;
        linea.y2 = 30;
        pagina.operaciones.push_back(linea);
        doc.paginas.push_back(pagina);
    }
    return doc;
}

// Pages `desde` to `hasta` of a document on `p`, each with what a printout
// draws:
// texts in two faces, one squeezed to end at the right edge, a rule, a
// frame, a filled box and a picture (the same on every page, as a logo,
// written once into the file); a page break after the last one.
void LlenaPaginas(Impresora& p, int desde, int hasta)
{
    static const QImage imagen = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        return i;
    }();
    for (int k = desde; k <= hasta; ++k) {
        p.FontName = QStringLiteral("Arial");
        p.FontSize = 12;
        p.Imprime(10, QStringLiteral("REGISTRO DE TRATAMIENTOS, página %1").arg(k));
        p.FontName = QStringLiteral("Courier New");
        p.FontSize = 9;
        p.FontBold = k % 2 == 0;
        p.Imprime(60, QStringLiteral("Oxicloruro de cobre 50%, polvo mojable, dosis de 300 g/hl").repeated(2));
        p.FontBold = false;
        p.Linea(10, 40, 190, 40);
        p.Caja(10, 50, 100, 60);
        p.Caja(110, 50, 120, 60, Qt::lightGray, true);
        p.Imagen(130, 50, 140, 60, imagen);
        p.NewPage();
    }
}

class EnvioImpresion : public ::testing::Test {
protected:
    EnvioImpresion()
    {
        SustituyeAbreDocumento([this](const QString& ruta) {
            abiertos << ruta;
            return true;
        });
        ImpresoraActual().Pdf = true;
        ImpresoraActual().FicheroPdf = pdf;
    }
    ~EnvioImpresion() override
    {
        SustituyeAbreDocumento(nullptr);
        ImpresoraActual() = antes;
    }

    QStringList Ficheros() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }

    const AjustesImpresora antes = ImpresoraActual();
    QTemporaryDir carpeta;
    QString pdf = carpeta.filePath(QStringLiteral("Cuaderno.pdf"));
    QStringList abiertos;
};

TEST_F(EnvioImpresion, PdfCompletoConSuNombreYSinRestos)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    EXPECT_EQ(EnviaDocumento(Documento(pdf, 3)), ResultadoEnvio::Enviado);
    EXPECT_TRUE(LeeBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
    EXPECT_EQ(abiertos, QStringList{pdf});
}

// Cancelled on its progress: the file that was there stays as it was, and
// no part of the new one is left.
TEST_F(EnvioImpresion, CanceladoDejaElFicheroComoEstaba)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    const ProgresoInmediato inmediato;
    QString texto;
    const DocumentoImpreso documento = Documento(pdf, 20000);
    const InicioRetenido retenido;
    CancelaProgresoAlAbrirse(&texto, &retenido);
    const ResultadoEnvio envio = EnviaDocumento(documento);
    EXPECT_EQ(envio, ResultadoEnvio::Cancelado);
    EXPECT_EQ(texto, QStringLiteral("Imprimiendo..."));
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
    EXPECT_TRUE(abiertos.isEmpty());
}

// A folder that cannot be written to fails without leaving anything.
TEST_F(EnvioImpresion, CarpetaInexistenteFalla)
{
    const QString otro = carpeta.filePath(QStringLiteral("no/existe/Cuaderno.pdf"));
    EXPECT_EQ(EnviaDocumento(Documento(otro, 1)), ResultadoEnvio::Fallido);
    EXPECT_TRUE(Ficheros().isEmpty());
    EXPECT_TRUE(abiertos.isEmpty());
}

// On a full disk the PDF cannot be written whole: the document is not
// taken as sent, the file that was there stays as it was, no cut file is
// left beside it and none is handed to the viewer. One page: the printer
// finds out about the failed writes at a new page, never at the end.
TEST_F(EnvioImpresion, DiscoLlenoFallaYDejaElFicheroComoEstaba)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    const QString resultado = EnDiscoLleno(3000, [&] {
        const ResultadoEnvio envio = EnviaDocumento(Documento(pdf, 1));
        const QString texto = envio == ResultadoEnvio::Enviado    ? QStringLiteral("enviado")
                              : envio == ResultadoEnvio::Fallido ? QStringLiteral("fallido")
                                                                 : QStringLiteral("cancelado");
        return texto + QStringLiteral("; abiertos: ") + abiertos.join(QLatin1Char(','));
    });
    EXPECT_EQ(resultado.toStdString(), "fallido; abiertos: ");
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
}

// A long report's text printed into a PDF file on a full disk: false, the
// file that was there kept and no part of the new one left.
TEST_F(EnvioImpresion, TextoLargoEnDiscoLlenoDejaElFicheroComoEstaba)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    const QString resultado = EnDiscoLleno(3000, [&] {
        TextoCompacto texto{QTextCharFormat()};
        texto.Anade(QStringLiteral("Tratamientos de la campaña"));
        const std::unique_ptr<QPagedPaintDevice> impresora = CreaImpresoraSistema();
        AjustesImpresora a;
        a.Pdf = true;
        a.FicheroPdf = pdf;
        PreparaImpresoraSistema(*impresora, a);
        SalidaPdf(*impresora, pdf);
        return ImprimeTextoCompacto(texto, QTextOption(), *impresora) ? QStringLiteral("impreso")
                                                                       : QStringLiteral("fallido");
    });
    EXPECT_EQ(resultado.toStdString(), "fallido");
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
}

// A rich text printed into a PDF file: written whole under its name; on a
// full disk, or in a folder that cannot be written, false, the file that
// was there kept and no part of the new one left.
TEST_F(EnvioImpresion, DocumentoDeTextoEnPdfEnteroOFallido)
{
    const auto imprime = [](const QString& fichero) {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Tratamientos de la campaña"));
        const std::unique_ptr<QPagedPaintDevice> impresora = CreaImpresoraSistema();
        SalidaPdf(*impresora, fichero);
        return ImprimeDocumentoTexto(doc, *impresora) ? QStringLiteral("impreso") : QStringLiteral("fallido");
    };
    EscribeBytes(pdf, QByteArray("el de ayer"));
    EXPECT_EQ(EnDiscoLleno(3000, [&] { return imprime(pdf); }).toStdString(), "fallido");
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});

    EXPECT_EQ(imprime(carpeta.filePath(QStringLiteral("no existe/Cuaderno.pdf"))).toStdString(), "fallido");

    EXPECT_EQ(imprime(pdf).toStdString(), "impreso");
    EXPECT_TRUE(PdfCompleto(pdf));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
}

// A document sent page by page as it is laid out gives the PDF file the
// same document gave sent whole at its end (its date of creation apart):
// the pages laid out before the sending began go first, every page in its
// order, and the page break before the end leaves no empty page.
TEST_F(EnvioImpresion, PorPaginasElMismoPdfQueEntero)
{
    Impresora porPaginas;
    LlenaPaginas(porPaginas, 1, 3);
    porPaginas.EnviaPorPaginas();
    LlenaPaginas(porPaginas, 4, 63);
    EXPECT_EQ(porPaginas.Page(), 64);
    ASSERT_TRUE(porPaginas.EndDoc());
    EXPECT_EQ(porPaginas.Page(), 63);

    const QString otro = carpeta.filePath(QStringLiteral("Entero.pdf"));
    ImpresoraActual().FicheroPdf = otro;
    Impresora entera;
    LlenaPaginas(entera, 1, 63);
    ASSERT_TRUE(entera.EndDoc());
    ASSERT_EQ(entera.Documento().paginas.size(), 63u);

    EXPECT_EQ(PaginasDePdf(pdf), 63);
    EXPECT_TRUE(PdfSinFecha(pdf) == PdfSinFecha(otro));
    EXPECT_EQ(abiertos, (QStringList{pdf, otro}));
    EXPECT_EQ(Ficheros(), (QStringList{QStringLiteral("Cuaderno.pdf"), QStringLiteral("Entero.pdf")}));
}

// A document sent page by page that does not end (its printout cancelled
// or given up while laid out) leaves nothing: the file that was there
// stays as it was, no part of the new one is left and nothing is opened.
TEST_F(EnvioImpresion, PorPaginasSinTerminarNoDejaNada)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    {
        Impresora p;
        p.EnviaPorPaginas();
        LlenaPaginas(p, 1, 200);
    }
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
    EXPECT_TRUE(abiertos.isEmpty());
}

// Cancelled on the progress of its last pages: the same as a document
// sent whole and cancelled, nothing printed and nothing said. The drawing
// is held at the last page until the cancel has come, as a slow printer
// would hold it, however fast the pages before it went.
TEST_F(EnvioImpresion, PorPaginasCanceladoAlFinal)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    DibujoRetenido retenido(40);
    Impresora p;
    p.EnviaPorPaginas();
    LlenaPaginas(p, 1, 40);
    const ProgresoInmediato inmediato;
    QString texto;
    CancelaProgresoAlAbrirse(&texto, &retenido);
    EXPECT_FALSE(p.EndDoc());
    EXPECT_TRUE(p.EnvioCancelado());
    EXPECT_EQ(texto, QStringLiteral("Imprimiendo..."));
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
    EXPECT_TRUE(abiertos.isEmpty());
}

// An output that cannot be opened (a folder that is not there) or that
// fails while pages are drawn (a full disk): the pages are laid out to the
// end all the same, without waiting for a drawing that does not come, and
// the document fails without leaving anything; the file that was there
// stays as it was.
TEST_F(EnvioImpresion, PorPaginasSalidaQueFalla)
{
    const auto envia = [](Impresora& p) {
        p.EnviaPorPaginas();
        LlenaPaginas(p, 1, 300);
        const bool enviado = p.EndDoc();
        return QStringLiteral("%1 %2").arg(enviado ? QStringLiteral("enviado") : QStringLiteral("fallido")).arg(
            p.EnvioCancelado() ? QStringLiteral("cancelado") : QStringLiteral("sin cancelar"));
    };
    ImpresoraActual().FicheroPdf = carpeta.filePath(QStringLiteral("no existe/Cuaderno.pdf"));
    {
        Impresora p;
        EXPECT_EQ(envia(p).toStdString(), "fallido sin cancelar");
    }
    EXPECT_TRUE(Ficheros().isEmpty());

    ImpresoraActual().FicheroPdf = pdf;
    EscribeBytes(pdf, QByteArray("el de ayer"));
    const QString resultado = EnDiscoLleno(20000, [&] {
        Impresora p;
        return envia(p);
    });
    EXPECT_EQ(resultado.toStdString(), "fallido sin cancelar");
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
    EXPECT_TRUE(abiertos.isEmpty());
}

} // namespace envio_impresion_test
