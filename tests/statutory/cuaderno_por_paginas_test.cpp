// The statutory notebook of a long campaign printed into a PDF file as the
// user prints it: its pages go to the file as they are laid out, a few of
// them held at a time, and the file is the one the whole document drawn at
// its end gave; cancelled midway, no file and no part of one is left.

#include "statutory/statutory.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include <gtest/gtest.h>

namespace cuaderno_por_paginas_test {

namespace {

// A campaign whose cross-compliance notebook runs to some 150 pages: its
// treatments (with product names long enough for note lines), harvests,
// works and waste in every register and annex table they fill.
void CampañaLarga(Modelo& m)
{
    PreparaExplotacion(m, QStringLiteral("Los Olivos"), {QStringLiteral("2026")}, 1);
    for (int k = 0; k < 1000; ++k) {
        Tratamiento& t = NuevaFila(m.Tratamientos);
        t.FechaTratamiento = 45000 + k % 300;
        t.FincaTratamiento = QStringLiteral("Finca %1").arg(k % 7);
        t.CultivoTratamiento = QStringLiteral("Olivo");
        t.Producto1Tratamiento = QStringLiteral("Oxicloruro de cobre %1 concentrado").arg(k % 40);
        t.PlagaTratamiento = QStringLiteral("Repilo");
        Cosecha& c = NuevaFila(m.Cosechas);
        c.ProductoCosecha = QStringLiteral("Aceituna");
        c.ReceptorCosecha = QStringLiteral("Almazara del Sur");
        NuevaFila(m.Labores).MaquinariaLabor = QStringLiteral("Tractor %1").arg(k % 5);
        NuevaFila(m.Residuos).TipoResiduo = QStringLiteral("Envases");
    }
    m.CuadernoConCondicionalidad = -1;
}

class CuadernoPorPaginas : public ::testing::Test {
protected:
    CuadernoPorPaginas() { CampañaLarga(m); }

    // The notebook printed into `fichero` as the user prints it (as
    // ImprimeEnPdf does), the files the desktop is asked to open kept in
    // `abiertos`; `alMostrarse` runs as the print dialog shows, before it is
    // accepted.
    void Imprime(const QString& fichero, const std::function<void()>& alMostrarse = {})
    {
        SustituyeAbreDocumento([this](const QString& ruta) {
            abiertos << ruta;
            return true;
        });
        SustituyeSalidaImpresion(nullptr);
        SustituyeMetricasImpresion(nullptr);
        ImpresoraActual().Pdf = true;
        ImpresoraActual().FicheroPdf = fichero;
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"),
                         Dialogo::Respuesta::Aceptar, fichero);
            RespondeImpresion("CmdOk", [&](QDialog*) {
                if (alMostrarse)
                    alMostrarse();
            });
            m.CuadernoConCondicionalidad = -1;
            ImprimeCuadernoCampo(nullptr, m);
        }
        SustituyeSalidaImpresion(nullptr);
        SustituyeAbreDocumento(nullptr);
    }

    QStringList Ficheros() const
    {
        return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    QTemporaryDir carpeta;
    QString pdf = carpeta.filePath(QStringLiteral("Cuaderno.pdf"));
    QStringList abiertos;
};

// The notebook printed page by page is, byte for byte, the PDF file its
// document gave when it was laid out whole and then drawn (the file's date
// of creation apart).
TEST_F(CuadernoPorPaginas, ElMismoPdfQueElDocumentoEntero)
{
    Imprime(pdf);
    EXPECT_EQ(abiertos, QStringList{pdf});

    // The same notebook caught whole, then sent as the document it was.
    DocumentoImpreso entero;
    const QString otro = carpeta.filePath(QStringLiteral("Entero.pdf"));
    Imprime(otro, [&] {
        SustituyeSalidaImpresion([&](const DocumentoImpreso& doc) {
            entero = doc;
            return true;
        });
    });
    ASSERT_GE(entero.paginas.size(), 100u);
    ASSERT_EQ(entero.ajustes.FicheroPdf, otro);
    EXPECT_TRUE(MismoPdfQueEntero(pdf, entero));
}

// While the notebook prints, a few of its pages are held at a time, not
// the document: the most alive at once stays far below its page count.
TEST_F(CuadernoPorPaginas, PocasPaginasALaVez)
{
    ReiniciaMaximoPaginasVivas();
    const qint64 antes = PaginasVivas();
    Imprime(pdf);
    const int paginas = PaginasDePdf(pdf);
    ASSERT_GE(paginas, 100);
    EXPECT_LE(MaximoPaginasVivas() - antes, 40) << paginas << " páginas";
    EXPECT_EQ(PaginasVivas(), antes);
}

// Cancelled while its pages are being written: the file that was there
// stays as it was, no part of the new one is left beside it, nothing is
// said and nothing is opened. The drawing is held at a page of its middle
// until the cancel has come, as a slow printer would hold it, and the
// layout with it once the pages waiting for it fill their queue: however
// fast the pages before it went, the notebook cannot end first.
TEST_F(CuadernoPorPaginas, CanceladoAMitadNoDejaNada)
{
    EscribeBytes(pdf, QByteArray("el de ayer"));
    const ProgresoInmediato inmediato;
    bool amitad = false;
    QString texto;
    DibujoRetenido retenido(80);
    // Cancelled once pages have reached the disk.
    const auto escritas = [&](QProgressDialog&) {
        for (const QFileInfo& f : QDir(carpeta.path()).entryInfoList(QDir::Files | QDir::Hidden))
            if (f.fileName() != QStringLiteral("Cuaderno.pdf") && f.size() >= 64 * 1024)
                return true;
        return false;
    };
    Imprime(pdf, [&] { CancelaProgresoCuando(amitad, escritas, retenido, &texto); });
    EXPECT_TRUE(amitad);
    EXPECT_EQ(texto, QStringLiteral("Preparando el cuaderno de explotación..."));
    EXPECT_EQ(LeeBytes(pdf), QByteArray("el de ayer"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("Cuaderno.pdf")});
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(m.CuadernoConCondicionalidad, 0);
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

} // namespace

} // namespace cuaderno_por_paginas_test
