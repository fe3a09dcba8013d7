// The harvest-sold report (place, product, buyer with the buyer's data,
// quantity, price and quality) and the machinery-inspection report (machine,
// inspecting company with its data, delivery note and final state). Both ask
// for the currency sign first when none is set.

#include "notebook/informes_cuaderno.h"

#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"
#include "ventanas/signo_moneda.h"

namespace {

void ImprimeCosecha(BloqueRegistro& b, int fila, bool)
{
    const Cosecha& c = b.m.Cosechas[fila];
    b.Cabecera(fila, c.FechaCosecha);

    b.Hueco(!c.FincaCosecha.isEmpty());
    b.Linea();
    b.Lugar(c.PorParcelaCosecha, QStringLiteral("Finca: "), QStringLiteral("Sector: "), c.FincaCosecha, false);
    b.Salto();

    b.Hueco(!c.ProductoCosecha.isEmpty());
    b.Linea();
    b.Campo(!c.ProductoCosecha.isEmpty(), QStringLiteral("Producto cosechado: "), c.ProductoCosecha, false);
    b.Salto();

    b.Hueco(!c.ReceptorCosecha.isEmpty());
    b.Linea();
    b.Campo(!c.ReceptorCosecha.isEmpty(), QStringLiteral("Destinatario: "), c.ReceptorCosecha, true);
    b.DatosDestinatario(c.ReceptorCosecha);
    b.Salto();

    b.Hueco(c.CantidadCosecha != 0 || c.PrecioCosecha != 0 || !c.CalidadCosecha.isEmpty());
    b.Linea();
    b.Campo(c.CantidadCosecha != 0, QStringLiteral("Cantidad recogida: "),
            TextoNumero(c.CantidadCosecha) + QLatin1Char(' ') + c.UnidadesCosecha, false);
    b.Campo(c.PrecioCosecha != 0, QStringLiteral("Precio:  "),
            TextoPrecio(c.PrecioCosecha) + QLatin1Char(' ') + b.m.SignoMoneda, false, QStringLiteral("Precio: "));
    b.Campo(!c.CalidadCosecha.isEmpty(), QStringLiteral("Calidad: "), c.CalidadCosecha, true);
    b.Salto();

    b.Observaciones(c.ObservacionesCosecha, 2);
    b.Fin();
}

// The inspections' lines step by 25 from column 0, though their first field
// stands at column 15; the company goes 10 further.
void ImprimeRevision(BloqueRegistro& b, int fila, bool todos)
{
    const Revision& r = b.m.Revisiones[fila];
    b.Cabecera(fila, r.FechaRevision, QStringLiteral("   Fecha: "));

    b.Linea(0, 25);
    b.CampoEn(15, !r.MaquinariaRevision.isEmpty(), QStringLiteral("Máquina: "), r.MaquinariaRevision, false);
    b.CampoEn(b.Columna() + 10, !r.EmpresaRevision.isEmpty(),
              todos ? QStringLiteral("Revisor:  ") : QStringLiteral("Revisor: "), r.EmpresaRevision, true);
    b.DatosDestinatario(r.EmpresaRevision);
    b.Salto();

    b.Hueco(!r.AlbaranRevision.isEmpty() || !r.EstadoRevision.isEmpty());
    b.Linea(0, 25);
    b.CampoEn(15, !r.AlbaranRevision.isEmpty(), QStringLiteral("Nº Albarán/Factura: "), r.AlbaranRevision, false);
    b.Campo(!r.EstadoRevision.isEmpty(), QStringLiteral("Estado al final: "), r.EstadoRevision, false);
    b.Salto();

    b.Observaciones(r.ObservacionesRevision, 2);
    b.Fin();
}

// The sign the prices are printed with, asked once: kept in memory even
// when the prompt is cancelled, written to the settings only when answered.
} // namespace

void ImprimeInformeCosechas(QWidget* padre, Modelo& m)
{
    PreguntaSignoMoneda(m, padre, MonedaSinRespuesta::Euro);
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME DE COSECHA RECOLECTADA");
    informe.Edicion = &Modelo::EdicionCosecha;
    informe.Filas = [](const Modelo& modelo) { return modelo.Cosechas.Num(); };
    informe.Clave = ClaveCosecha;
    informe.Bloque = ImprimeCosecha;
    ImprimeInformeRegistros(padre, m, informe);
}

void ImprimeInformeRevisiones(QWidget* padre, Modelo& m)
{
    PreguntaSignoMoneda(m, padre, MonedaSinRespuesta::Euro);
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME DE REVISIÓN DE MAQUINARIA Y EQUIPOS");
    informe.Edicion = &Modelo::EdicionRevision;
    informe.Filas = [](const Modelo& modelo) { return modelo.Revisiones.Num(); };
    informe.Clave = ClaveRevision;
    informe.Bloque = ImprimeRevision;
    ImprimeInformeRegistros(padre, m, informe);
}
