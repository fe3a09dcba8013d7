// The long printouts of the integrated-production hub, the cost reports,
// the crop listing, the two summaries of the book and the work reports'
// listings, each over several pages, held byte for byte to the pages they
// gave before their layout moved onto a thread of its own with a progress
// dialog: a printout that can be cancelled must print the same when it is
// not.

#include "book/resumen_libro.h"
#include "compliance/impresion_pi.h"
#include "core/modelo.h"
#include "costs/costs.h"
#include "costs/definiciones_costes.h"
#include "costs/form_ges_coste.h"
#include "costs/form_ges_gastos_resumen.h"
#include "filters/resumen_campana.h"
#include "printing/frm_prt_dlg.h"
#include "support/datos_generados.h"
#include "support/impresion.h"
#include "support/volcado.h"
#include "work/impresion_partes.h"

#include <gtest/gtest.h>

#include <functional>

namespace prueba_impresos_largos_sin_cambios_test {

namespace {

class ImpresosLargosSinCambios : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The small set with rows enough for every printout to go on over
        // several pages.
        OpcionesGenerador o = OpcionesGenerador::Pequeñas();
        o.Fenologias = 50;
        o.Plagas = 50;
        o.ProductosPorPlaga = 5;
        o.Subcategorias = 80;
        o.Destinatarios = 80;
        o.Apuntes = 300;
        o.FilasCampaña = 70;
        GeneraEnEntorno(e, o);
        ASSERT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
        CargaComoAlEmpezar(m);
        ASSERT_GE(m.Partes.Num(), 70);
    }

    // A printout (through the print dialog's OK when it shows one), its
    // document written out under `titulo`.
    QString Impreso(const char* titulo, const std::function<void()>& imprime)
    {
        const size_t antes = captura.documentos.size();
        RespondeImpresion("CmdOk");
        imprime();
        EXPECT_EQ(captura.documentos.size(), antes + 1) << titulo;
        if (captura.documentos.size() <= antes)
            return QString();
        EXPECT_GE(captura.documentos.back().paginas.size(), 2u) << titulo;
        return QStringLiteral("=== ") + QString::fromUtf8(titulo) + QLatin1Char('\n')
               + VolcadoDocumento(captura.documentos.back());
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

TEST_F(ImpresosLargosSinCambios, ListasDeProduccionIntegrada)
{
    QString todo;
    todo += Impreso("fenologías", [&] { ImprimeFenologiasPI(nullptr, m); });
    todo += Impreso("plagas", [&] { ImprimePlagasPI(nullptr, m); });
    todo += Impreso("productos", [&] { ImprimeProductosPI(nullptr, m); });
    todo += Impreso("justificaciones", [&] { ImprimeJustificacionesPI(nullptr, m); });
    ComparaConSalida(todo, QStringLiteral("impresos_pi"));
}

// A cost report's list of 150 entries and its sums by 150 farms; the crop
// listing of 150 expenses and of 150 income lines.
TEST_F(ImpresosLargosSinCambios, CostesYListadoDeCultivo)
{
    FormGesCoste::Bloque b;
    b.def = &DefinicionDe(InformeCostes::Tratamientos).rejillas.front();
    ListadoCultivo l;
    l.cultivo = QStringLiteral("Olivo");
    for (int k = 1; k <= 150; ++k) {
        const QString finca = QStringLiteral("Finca %1").arg(k);
        b.filas.push_back({45000.0 + k, finca, float(k) * 12.5f});
        l.lineas.push_back({k, 45000.0 + k, QStringLiteral("Subcategoría %1").arg(k),
                            QStringLiteral("Categoría %1").arg(k % 7), finca, -float(k) * 3.25f});
        l.total += -double(k) * 3.25;
    }
    l.conTotal = true;
    QString todo;
    todo += Impreso("entradas", [&] { ImprimeInformeCoste(nullptr, m, b, false); });
    b.estado = EstadoCoste::Fincas;
    todo += Impreso("sumas por fincas", [&] { ImprimeInformeCoste(nullptr, m, b, false); });
    todo += Impreso("gastos del cultivo", [&] { ImprimeListadoCultivo(nullptr, m, l); });
    l.gastos = false;
    todo += Impreso("ingresos del cultivo", [&] { ImprimeListadoCultivo(nullptr, m, l); });
    ComparaConSalida(todo, QStringLiteral("impresos_costes"));
}

// The campaign summary by recipients and the book's summary by
// subcategories over every campaign.
TEST_F(ImpresosLargosSinCambios, ResumenesDelLibro)
{
    QString todo;
    todo += Impreso("resumen de campaña", [&] { ImprimeResumenCampaña(nullptr, m, TipoResumen::Destinatarios); });
    // Printed without a dialog of its own, on the paper the book listing's
    // dialog left.
    todo += Impreso("resumen del libro", [&] {
        m.EdicionApunte.Imprimiendo = -1;
        if (PideImpresion(nullptr, m))
            ImprimeResumen(nullptr, m, ClaseResumen::Subcategorias, 0);
        m.EdicionApunte.Imprimiendo = 0;
    });
    ComparaConSalida(todo, QStringLiteral("impresos_resumenes"));
}

TEST_F(ImpresosLargosSinCambios, ListadosDePartes)
{
    // Every report of one worker, operation and group, so that each
    // table runs over pages.
    const Parte& primero = m.Partes[1];
    const QString trabajador = primero.TrabajadorParte;
    const QString operacion = primero.OperacionParte;
    const QString grupo = primero.GrupoOperacionesParte;
    for (Parte& r : m.Partes) {
        r.TrabajadorParte = trabajador;
        r.OperacionParte = operacion;
    }
    for (int k = 1; k <= m.Partes.Num(); k += 2)
        m.Partes[k].GrupoOperacionesParte = grupo;
    QString todo;
    todo += Impreso("del trabajador", [&] { ImprimePartesTrabajador(nullptr, m, trabajador, RangoPartes{}); });
    todo += Impreso("de la operación", [&] { ImprimePartesOperacion(nullptr, m, operacion, RangoPartes{}); });
    todo += Impreso("relación", [&] { ImprimeRelacionPartes(nullptr, m, RangoPartes{}); });
    todo += Impreso("relación del grupo", [&] { ImprimeRelacionPartesGrupo(nullptr, m, grupo, RangoPartes{}); });
    ComparaConSalida(todo, QStringLiteral("impresos_partes"));
}

} // namespace

} // namespace prueba_impresos_largos_sin_cambios_test
