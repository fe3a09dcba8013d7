// The treatments report: place, adviser and applicator with their data,
// the products with quantity, dose and safety interval, crop and pest,
// machinery, spray volume and cost, safety distance and efficacy.

#include "notebook/informes_cuaderno.h"

#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"

namespace {

// A person's line and, when it names someone, the data of every recipient
// of that name.
void ImprimePersonaTratamiento(BloqueRegistro& b, const QString& etiqueta, const QString& nombre)
{
    b.Linea();
    b.Campo(!nombre.isEmpty(), etiqueta, nombre, true, QString(), 1);
    b.DatosDestinatario(nombre);
    b.Salto();
}

// "q unit de name", " al dose unit", "  P.S.: n días": the quantity, the
// dose and the interval each only when positive, the name whatever the
// quantity holds (a negative one, or one that is not a number in a damaged
// file, leaves it alone on its line). A product without a quantity prints
// nothing; all six slots print, so that no product of a treatment goes
// missing.
void ImprimeProductoTratamiento(BloqueRegistro& b, const Tratamiento& t, int n)
{
    const ColumnasLineaTratamiento& l = LineaTratamiento(n);
    const float cantidad = t.*l.Cantidad;
    const float dosis = t.*l.Dosis;
    const int plazo = t.*l.PlazoSeguridad;
    QString valor;
    if (cantidad > 0)
        valor += TextoNumero(cantidad) + QLatin1Char(' ') + t.*l.Unidad + QStringLiteral(" de ");
    valor += t.*l.Producto;
    if (dosis > 0)
        valor += QStringLiteral(" al ") + TextoNumero(dosis) + QLatin1Char(' ') + t.*l.UnidadDosis;
    if (plazo > 0)
        valor += QStringLiteral("  P.S.: ") + TextoNumero(plazo) + QStringLiteral(" días");
    b.Linea();
    b.Campo(!(t.*l.Producto).isEmpty() && cantidad != 0, QStringLiteral("Producto %1: ").arg(n), valor, plazo > 0,
            QString(), 1);
    b.Salto();
}

void ImprimeTratamiento(BloqueRegistro& b, int fila, bool)
{
    const Tratamiento& t = b.m.Tratamientos[fila];
    b.Cabecera(fila, t.FechaTratamiento);

    b.Linea();
    b.Lugar(t.PorParcelaTratamiento, QStringLiteral("Finca afectada: "), QStringLiteral("Parcela afectada: "),
            t.FincaTratamiento, true);
    b.Salto();
    ImprimePersonaTratamiento(b, QStringLiteral("Técnico responsable: "), t.TecnicoTratamiento);
    ImprimePersonaTratamiento(b, QStringLiteral("Aplicador: "), t.AplicadorTratamiento);
    for (int n = 1; n <= kLineasTratamiento; ++n)
        ImprimeProductoTratamiento(b, t, n);

    b.Hueco(!t.CultivoTratamiento.isEmpty() || !t.PlagaTratamiento.isEmpty());
    b.Linea();
    b.Campo(!t.CultivoTratamiento.isEmpty(), QStringLiteral("Cultivo a tratar:  "), t.CultivoTratamiento, false,
            QString(), 1);
    b.Campo(!t.PlagaTratamiento.isEmpty(), QStringLiteral("Plaga a tratar:  "), t.PlagaTratamiento, false);
    b.Salto();

    b.Hueco(!t.MaquinariaTratamiento.isEmpty() || t.VolumenCaldoTratamiento != 0 || t.CosteTratamiento != 0);
    b.Linea();
    b.Campo(!t.MaquinariaTratamiento.isEmpty(), QStringLiteral("Maquinaria utilizada:  "), t.MaquinariaTratamiento,
            false, QStringLiteral("Maquinaria utilizada: "));
    b.Campo(t.VolumenCaldoTratamiento != 0, QStringLiteral("Volumen caldo: "), TextoNumero(t.VolumenCaldoTratamiento),
            false);
    b.Campo(t.CosteTratamiento != 0, QStringLiteral("Coste del tratamiento: "),
            TextoAlCentimo(t.CosteTratamiento) + QLatin1Char(' ') + b.m.SignoMoneda, true);
    b.Salto();

    b.Hueco(!t.DistanciaTratamiento.isEmpty() || !t.EficaciaTratamiento.isEmpty());
    b.Linea();
    b.Campo(!t.DistanciaTratamiento.isEmpty(), QStringLiteral("Distancia de seguridad a pozos o masas de agua potable: "),
            t.DistanciaTratamiento, false);
    b.Campo(!t.EficaciaTratamiento.isEmpty(), QStringLiteral("Eficacia:  "), t.EficaciaTratamiento, false);
    b.Salto();

    b.Observaciones(t.ObservacionesTratamiento, 1);
    b.Fin();
}

} // namespace

void ImprimeInformeTratamientos(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME DE TRATAMIENTOS REALIZADOS");
    informe.Edicion = &Modelo::EdicionTratamiento;
    informe.Filas = [](const Modelo& modelo) { return modelo.Tratamientos.Num(); };
    informe.Clave = ClaveTratamiento;
    informe.Bloque = ImprimeTratamiento;
    ImprimeInformeRegistros(padre, m, informe);
}
