// The printouts and text reports that look records up by name (recipients'
// address blocks, staff and machinery numbers, grouped masters) on the
// generator's small data set, held byte for byte to the outputs they gave
// before their lookups were made once per report: a faster report must
// print the same.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/impresion_maestros.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"
#include "statutory/cuaderno.h"
#include "statutory/registros_cuaderno.h"
#include "statutory/statutory.h"
#include "support/datos_generados.h"
#include "support/impresion.h"
#include "support/volcado.h"

#include <gtest/gtest.h>

namespace prueba_salidas_sin_cambios_test {

namespace {

class SalidasSinCambios : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The small set, with subcategories and recipients enough for their
        // grouped lists to run over several pages.
        OpcionesGenerador o = OpcionesGenerador::Pequeñas();
        o.Subcategorias = 150;
        o.Destinatarios = 150;
        GeneraEnEntorno(e, o);
        ASSERT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
        CargaComoAlEmpezar(m);
        ASSERT_GE(m.Ordenes.Num(), 3);
        ASSERT_GE(m.Destinatarios.Num(), 6);
        ASSERT_GE(m.Tratamientos.Num(), 2);
        // Recipients named as the persons of the orders and treatments, one
        // name twice, so that address blocks are printed.
        m.Destinatarios[2].NombreDestinatario = m.Ordenes[1].TecnicoOrden;
        m.Destinatarios[5].NombreDestinatario = m.Ordenes[1].TecnicoOrden;
        m.Destinatarios[3].NombreDestinatario = m.Ordenes[2].RecibidorOrden;
        m.Destinatarios[4].NombreDestinatario = m.Tratamientos[1].AplicadorTratamiento;
        m.Destinatarios[6].NombreDestinatario = m.Ordenes[3].AplicadorOrden;
    }

    // A printout through the print dialog's OK, its document written out.
    QString Impreso(const std::function<void()>& imprime)
    {
        const size_t antes = captura.documentos.size();
        EXPECT_TRUE(captura.ImprimeUnDocumento(imprime));
        return captura.documentos.size() > antes ? VolcadoDocumento(captura.documentos.back()) : QString();
    }

    // The text report of `seccion` (in `modo` for the masters' lists) with
    // the address blocks on, as plain text.
    QString Informe(int seccion, int modo = 0)
    {
        TextoRico texto;
        ContextoInforme c{m, texto, -1, 0, {}};
        m.Seccion = qint16(seccion);
        m.ModoListado = qint16(modo);
        EscribeInformeSeccion(c);
        return texto.TextoPlano();
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

TEST_F(SalidasSinCambios, ListaDeOrdenes)
{
    ComparaConSalida(Impreso([&] { ImprimeListaOrdenes(nullptr, m); }), QStringLiteral("lista_ordenes"));
}

TEST_F(SalidasSinCambios, RegistroDeTratamientos)
{
    Impresora p;
    p.EscalaMilimetros();
    p.CurrentY = 20;
    if (HayProductosLargos(m))
        PreparaNotasProductosTratamiento(m);
    ImprimeRegistroTratamientos(m, p);
    ComparaConSalida(VolcadoDocumento(p.Documento()), QStringLiteral("registro_tratamientos"));
}

// The whole statutory notebook as the driver prints it on an upright A4
// sheet: what narrower sheets change leaves A4 as it was. The cover is dated
// the day it prints; that date is held as a mark, so the dump holds on any
// day.
TEST_F(SalidasSinCambios, CuadernoDeCampoEnA4)
{
    QString volcado = Impreso([&] { ImprimeCuadernoCampo(nullptr, m); });
    const QString hoy = QStringLiteral("|Fecha: ") + TextoFechaLocalOVacia(HoyOle()) + QLatin1Char('|');
    ASSERT_EQ(volcado.count(hoy), 1) << hoy.toStdString();
    volcado.replace(hoy, QStringLiteral("|Fecha: (hoy)|"));
    ComparaConSalida(volcado, QStringLiteral("cuaderno_campo_a4"));
}

TEST_F(SalidasSinCambios, MaestrosAgrupadosImpresos)
{
    ComparaConSalida(Impreso([&] { ImprimeSubcategorias(nullptr, m, 1, {}); }),
                     QStringLiteral("subcategorias_agrupadas"));
    ComparaConSalida(Impreso([&] { ImprimeDestinatarios(nullptr, m, 1, QString(), -1); }),
                     QStringLiteral("destinatarios_agrupados"));
}

// The text report of every section that offers address blocks, with them,
// the masters' in their grouped and flat layouts, and the grouped ones
// narrowed to a selected row.
TEST_F(SalidasSinCambios, InformesDeTexto)
{
    QString todo;
    for (int seccion = 1; seccion <= 33; ++seccion) {
        if (!SeccionConDirecciones(seccion))
            continue;
        todo += QStringLiteral("== sección %1\n").arg(seccion) + Informe(seccion) + QLatin1Char('\n');
    }
    for (int modo = 1; modo <= 2; ++modo) {
        todo += QStringLiteral("== sección 8 modo %1\n").arg(modo) + Informe(8, modo) + QLatin1Char('\n');
        todo += QStringLiteral("== sección 9 modo %1\n").arg(modo) + Informe(9, modo) + QLatin1Char('\n');
    }
    m.EdicionSubcategoria.Seleccion = 3;
    m.EdicionDestinatario.Seleccion = 4;
    todo += QStringLiteral("== sección 8 modo 1, fila 3\n") + Informe(8, 1) + QLatin1Char('\n');
    todo += QStringLiteral("== sección 9 modo 1, fila 4\n") + Informe(9, 1) + QLatin1Char('\n');
    ComparaConSalida(todo, QStringLiteral("informes_texto"));
}

} // namespace

} // namespace prueba_salidas_sin_cambios_test
