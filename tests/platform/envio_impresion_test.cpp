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
#include "support/progreso.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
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

class EnvioImpresion : public ::testing::Test {
protected:
    EnvioImpresion()
    {
        SustituyeAbreDocumento([this](const QString& ruta) {
            abiertos << ruta;
            return true;
        });
    }
    ~EnvioImpresion() override { SustituyeAbreDocumento(nullptr); }

    QStringList Ficheros() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }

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
    CancelaProgresoAlAbrirse(&texto);
    const ResultadoEnvio envio = EnviaDocumento(Documento(pdf, 20000));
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

} // namespace envio_impresion_test
