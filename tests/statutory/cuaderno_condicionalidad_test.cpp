// The cross-compliance notebook of a small campaign printed to a PDF file
// and read back: every register and annex table that has rows is there,
// those without rows are not.

#include "statutory/statutory.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"


#include <gtest/gtest.h>

namespace cuaderno_condicionalidad_test {

namespace {

void CampañaConRegistros(Modelo& m)
{
    PreparaExplotacion(m, QStringLiteral("Los Olivos"), {QStringLiteral("2026")}, 1);
    Destinatario& d = NuevaFila(m.Destinatarios);
    d.NombreDestinatario = QStringLiteral("Almazara del Sur");
    d.CifDestinatario = QStringLiteral("B23000001");
    Analisis& a = NuevaFila(m.Analisis);
    a.LaboratorioAnalisis = QStringLiteral("Lab Sur");
    a.ObjetoAnalisis = QStringLiteral("(Fo) Foliar");
    Cosecha& c = NuevaFila(m.Cosechas);
    c.ProductoCosecha = QStringLiteral("Aceituna");
    c.ReceptorCosecha = QStringLiteral("Almazara del Sur");
    Abonado& ab = NuevaFila(m.Abonados);
    ab.ProductoAbonado[1] = QStringLiteral("Urea");
    ab.ProductoAbonado[2] = QStringLiteral("Potasa");
    NuevaFila(m.Labores).MaquinariaLabor = QStringLiteral("Tractor");
    NuevaFila(m.Revisiones).MaquinariaRevision = QStringLiteral("Atomizador");
    NuevaFila(m.Residuos).TipoResiduo = QStringLiteral("Envases");
}

TEST(CuadernoCondicionalidad, EnPdfCadaRegistroConFilasYNingunoSinEllas)
{
    SALTA_SIN_PDFTOTEXT();
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CampañaConRegistros(m);
    const QString fichero = e.Ruta(QStringLiteral("Cuaderno.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) {
        m.CuadernoConCondicionalidad = -1;
        ImprimeCuadernoCampo(nullptr, m);
    });
    const QString texto = TextoDePdf(fichero, {QStringLiteral("-raw")});

    for (const char* titulo : {"REGISTRO DE ANÁLISIS DE RESIDUOS, VEGETAL Y DE ELEMENTOS DE LA EXPLOTACIÓN",
                               "REGISTRO DE COSECHA COMERCIALIZADA PRODUCIDA EN LA EXPLOTACIÓN",
                               "DATOS DEL CLIENTE O RECEPTOR DE LA COSECHA", "B23000001",
                               "REGISTRO DE FERTILIZACIÓN EN LOS CULTIVOS DE LA EXPLOTACIÓN", "Potasa",
                               "REGISTRO DE LABORES EN LOS CULTIVOS DE LA EXPLOTACIÓN",
                               "REVISIÓN DE MAQUINARIA DE LA EXPLOTACIÓN", "GESTIÓN DE RESIDUOS", "Envases"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(titulo))) << titulo << "\n" << texto.toStdString();
    for (const char* titulo : {"REGISTRO DE RIEGOS EN LOS CULTIVOS DE LA EXPLOTACIÓN", "PLANTACIÓN DEL CULTIVO",
                               "GESTIÓN DE MALEZAS Y RESTOS DE COSECHA", "LIMPIEZA, D.D.D.", "OTRAS ACTUACIONES"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(titulo))) << titulo;
}

} // namespace

} // namespace cuaderno_condicionalidad_test
