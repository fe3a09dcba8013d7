// The statutory notebook as one print job: every way out leaves its flags at
// 0, a failed output is told and delivers nothing, and the closing page with
// its signature line.

#include "statutory/statutory.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "platform/progreso.h"
#include "statutory/registros_cuaderno.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace cuaderno_campo_test {

namespace {

const QString kCierreCuaderno = QStringLiteral("DOCUMENTACIÓN A CONSERVAR JUNTO CON EL CUADERNO DE EXPLOTACIÓN");

void TodasLasMarcas(Modelo& m)
{
    m.CuadernoConTituloDecreto = -1;
    m.CuadernoConCondicionalidad = -1;
    m.EdicionParcela.Imprimiendo = -1;
}

void ExpectSinMarcas(const Modelo& m)
{
    EXPECT_EQ(m.CuadernoConTituloDecreto, 0);
    EXPECT_EQ(m.CuadernoConCondicionalidad, 0);
    EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);
    EXPECT_EQ(m.ImpresionCancelada, 0);
    EXPECT_TRUE(m.NotasProductosTratamientoRegistro.isEmpty());
}

class CuadernoCampo : public ::testing::Test {
protected:
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
};

TEST_F(CuadernoCampo, CancelarNoImprimeYBajaLasMarcas)
{
    CapturaImpresion captura;
    TodasLasMarcas(m);
    bool sinElementos = false;
    RespondeImpresion("CmdCancel", [&](QDialog* d) {
        // The plots' flag was down before the dialog: no records to pick.
        sinElementos = m.EdicionParcela.Imprimiendo == 0;
        (void)d;
    });
    ImprimeCuadernoCampo(nullptr, m);
    EXPECT_TRUE(sinElementos);
    EXPECT_TRUE(captura.documentos.empty());
    ExpectSinMarcas(m);
}

TEST_F(CuadernoCampo, UnaSalidaQueFallaLoDiceYNoEntregaNada)
{
    CapturaImpresion captura;
    ImpresoraQueFalla falla;
    TodasLasMarcas(m);
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        RespondeImpresion("CmdOk");
        ImprimeCuadernoCampo(nullptr, m);
    }
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_TRUE(captura.documentos.empty());
    ExpectSinMarcas(m);
}

// The closing page's text takes 192 line-heights per point from 20 mm down:
// with the line height chosen it ends at 240, 260 or 285 mm.
TEST_F(CuadernoCampo, LineaDeFirmasSegunDondeAcabaElTexto)
{
    const struct {
        double finTexto;
        bool firmas;
        double yFirmas;
    } casos[] = {
        {240, true, 250},
        {260, true, 260},
        {285, false, 0},
    };
    for (const auto& c : casos) {
        CapturaImpresion captura(0.2, (c.finTexto - 20) / 192);
        ASSERT_TRUE(captura.ImprimeUnDocumento([&] { ImprimeCuadernoCampo(nullptr, m); })) << c.finTexto;
        const DocumentoImpreso& doc = captura.documentos[0];
        const PaginaImpresa& ultima = doc.paginas.back();
        const QStringList textos = ultima.Textos();
        ASSERT_TRUE(textos.contains(kCierreCuaderno)) << T(textos);
        const auto ops = TextosDePagina(ultima);
        EXPECT_EQ(ops.front().y, 20) << c.finTexto;
        EXPECT_EQ(textos.count(QStringLiteral("Firmas:")), c.firmas ? 2 : 0) << c.finTexto;
        if (c.firmas) {
            const OperacionImpresa* firma = Busca(doc, QStringLiteral("Firmas:"), 1);
            ASSERT_TRUE(firma);
            EXPECT_NEAR(firma->y, c.yFirmas, 1e-6) << c.finTexto;
            // "tahoma" (narrowed at the test metrics' edge).
            EXPECT_TRUE(firma->fuente.Familia.startsWith(QStringLiteral("Liberation Sans")));
        }
        // The last page number in 12 pt, laid out at 285 mm: the line of
        // these metrics would end below the printable area's foot (287 mm)
        // there, so it ends at the foot.
        EXPECT_EQ(ops.back().texto, QStringLiteral(" ") + QString::number(doc.paginas.size()) + QStringLiteral(" "));
        EXPECT_NEAR(ops.back().y + 12 * (c.finTexto - 20) / 192, 287, 1e-9);
        EXPECT_DOUBLE_EQ(ops.back().fuente.Puntos, 12);
    }
}

TEST_F(CuadernoCampo, LosSieteDocumentosEnLaColumna16)
{
    CapturaImpresion captura;
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { ImprimeCuadernoCampo(nullptr, m); }));
    int documentos = 0;
    for (const OperacionImpresa& op : TextosDePagina(captura.documentos[0].paginas.back()))
        if (op.texto.startsWith(QStringLiteral("*  "))) {
            ++documentos;
            EXPECT_DOUBLE_EQ(op.x, 15 * 2.0) << op.texto.toStdString();
        }
    EXPECT_EQ(documentos, 7);
    EXPECT_TRUE(captura.Textos().contains(
        QStringLiteral("*  Albaranes de entrega o facturas de venta de la cosecha.")));
}

// A notebook that takes a while shows its progress; cancelled there, nothing
// reaches the printer, nothing is said, and its flags are down. Its layout
// is held until the cancel has come, as a long notebook would still be
// under way: on its own the notebook is ready in a few tens of
// milliseconds, and its dialog could close before the cancel.
TEST_F(CuadernoCampo, CanceladoNoEntregaNada)
{
    CapturaImpresion captura;
    MaquetacionRetenida retenida;
    for (int k = 0; k < 20000; ++k) {
        Tratamiento& t = NuevaFila(m.Tratamientos);
        t.FechaTratamiento = 45000 + k % 300;
        t.FincaTratamiento = QStringLiteral("Norte");
        t.CultivoTratamiento = QStringLiteral("Olivo");
    }
    TodasLasMarcas(m);
    const ProgresoInmediato inmediato;
    QString texto;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        CancelaProgresoAlAbrirse(&texto, &retenida);
    });
    {
        GuionTest sinAvisos;
        ImprimeCuadernoCampo(nullptr, m);
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando el cuaderno de explotación..."));
    EXPECT_TRUE(captura.documentos.empty());
    ExpectSinMarcas(m);
    EXPECT_EQ(m.Tratamientos.Num(), 20000);
}

// The progress of the notebook counts every line of every register and
// annex table it prints, and every row its front pages go through (each of
// the three staff tables the whole staff register, the plots two tables),
// and nothing else: when its last page is drawn the steps done are the
// total it announced, so the bar reaches its end with the work and not
// before, nor moves on past it. The treatments fill up to eight tables,
// the plantings two.
TEST_F(CuadernoCampo, ElProgresoTerminaConElTrabajo)
{
    using T = Tratamiento;
    const struct {
        const char* caso;
        // One treatment with each mark (none: an ordinary one), then a copy
        // of the first.
        std::vector<qint16 T::*> marcas;
        bool alternativas;
        bool condicionalidad;
        bool delanteras;   // staff, a machine, plots, farms and crops
        qint64 pasos;
    } casos[] = {
        {"sin registros", {}, false, false, false, 0},
        {"ordinarios", {nullptr}, false, false, false, 3 * 2},
        {"con alternativas", {nullptr}, true, false, false, 4 * 2},
        {"todas las tablas",
         {nullptr, &T::SemillaTratamiento, &T::PostcosechaTratamiento, &T::LocalesTratamiento,
          &T::VehiculosTratamiento},
         true, false, false, 8 * 6},
        {"solo especiales", {&T::SemillaTratamiento, &T::LocalesTratamiento}, true, false, false, 2 * 3},
        {"anexo y cosechas", {nullptr}, false, true, false, 3 * 2 + 2 * 2 + 1 + 2 * 1},
        {"páginas delanteras", {}, false, false, true, 3 * 2 + 1 + 2 * 3 + 2 + 2},
        {"delanteras y registros", {nullptr}, false, false, true, 3 * 2 + 1 + 2 * 3 + 2 + 2 + 3 * 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Entorno limpio;
        Modelo& modelo = *limpio.m;
        for (qint16 T::*marca : c.marcas) {
            T& t = NuevaFila(modelo.Tratamientos);
            t.FechaTratamiento = 45000;
            t.Producto1Tratamiento = QStringLiteral("Cobre");
            if (marca)
                t.*marca = -1;
        }
        // A copy first: the table's growth moves its rows.
        if (!c.marcas.empty()) {
            const T primera = modelo.Tratamientos[1];
            NuevaFila(modelo.Tratamientos) = primera;
        }
        if (c.alternativas)
            modelo.Tratamientos[1].AlternativasTratamiento = QStringLiteral("Trampas cromáticas");
        if (c.condicionalidad) {
            modelo.CuadernoConCondicionalidad = -1;
            NuevaFila(modelo.Plantaciones).PlantonesPlantacion = 100;
            NuevaFila(modelo.Plantaciones).ViveroPlantacion = QStringLiteral("Vivero");
            NuevaFila(modelo.Residuos).TipoResiduo = QStringLiteral("Envases");
            NuevaFila(modelo.Cosechas).ProductoCosecha = QStringLiteral("Aceituna");
        }
        if (c.delanteras) {
            NuevaFila(modelo.Asesores).NombreAsesor = QStringLiteral("Ana");
            NuevaFila(modelo.Asesores).NombreTratadorAsesor = QStringLiteral("Luis");
            NuevaFila(modelo.Maquinas).NombreMaquina = QStringLiteral("Atomizador");
            for (const char* nombre : {"Norte", "", "Sur"}) {
                Parcela& q = NuevaFila(modelo.Parcelas);
                q.NombreParcela = QString::fromUtf8(nombre);
                q.NumRecintosParcela = 1;
            }
            for (int k = 0; k < 2; ++k) {
                Finca& f = NuevaFila(modelo.Fincas);
                f.NombreFinca = QStringLiteral("Finca");
                f.NumParcelasFinca = 1;
                f.ParcelasFinca[1].ReferenciaParcelaFinca = QStringLiteral("Norte");
                CultivoCampaña& cultivo = NuevaFila(modelo.CultivosCampaña);
                cultivo.NombreCultivoCampaña = QStringLiteral("Olivar");
                cultivo.NumParcelasCultivoCampaña = 1;
                cultivo.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("Sur");
            }
        }
        Impresora p;
        p.EscalaMilimetros();
        Progreso progreso;
        p.SigueProgreso(&progreso);
        ImprimePaginasCuaderno(modelo, p);
        EXPECT_EQ(PasosCuadernoCampo(modelo), c.pasos);
        EXPECT_EQ(progreso.Hechos(), c.pasos);
    }
}

} // namespace

} // namespace cuaderno_campo_test
