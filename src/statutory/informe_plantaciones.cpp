// The planting and sowing report: place and area, nursery and batch with the
// nursery's data, crop, variety and invoice, seedlings, seed and frame with
// the seed's marks, the seed's treatment product and the observations.

#include "statutory/statutory.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "printing/claves_impresion.h"
#include "statutory/bloque_condicionalidad.h"

namespace {

// The marks of a planting, each word on a line of its own.
struct MarcaInformePlantacion {
    qint16 Plantacion::*columna;
    const char* palabra;
};

constexpr MarcaInformePlantacion kMarcasInformePlantacion[] = {
    {&Plantacion::TratadaSiPlantacion, "Semilla tratada"},
    {&Plantacion::TratadaNoPlantacion, "Semilla no tratada"},
    {&Plantacion::PatronSemillaPlantacion, "Patrón de semilla"},
    {&Plantacion::PatronClonadoPlantacion, "Patrón clonado"},
    {&Plantacion::OmgSiPlantacion, "Semilla OMG"},
    {&Plantacion::OmgNoPlantacion, "Semilla no OMG"},
};

bool AlgunaMarcaInformePlantacion(const Plantacion& p)
{
    for (const MarcaInformePlantacion& k : kMarcasInformePlantacion)
        if (p.*k.columna == -1)
            return true;
    return false;
}

// Seedlings, seed and frame on one line; the marks one under another at the
// column the line reached, in 10 pt upright.
void ImprimeSiembraPlantacion(BloqueRegistro& b, const Plantacion& p)
{
    b.Hueco(p.PlantonesPlantacion != 0 || p.SemillaPlantacion != 0 || !p.MarcoPlantacion.isEmpty()
                || AlgunaMarcaInformePlantacion(p),
            1.4);
    b.Linea();
    b.Campo(p.PlantonesPlantacion != 0, QStringLiteral("Nº plantones: "), TextoNumero(p.PlantonesPlantacion), false);
    b.Campo(p.SemillaPlantacion != 0, QStringLiteral("Kg semilla: "), TextoNumero(p.SemillaPlantacion), false);
    b.Campo(!p.MarcoPlantacion.isEmpty(), QStringLiteral("Marco plantación: "), p.MarcoPlantacion, false);
    const int columna = b.Columna();
    for (const MarcaInformePlantacion& k : kMarcasInformePlantacion) {
        if (p.*k.columna != -1)
            continue;
        b.p.FontSize = 10;
        b.p.FontItalic = false;
        b.p.Imprime(columna, QString::fromUtf8(k.palabra), true);
    }
    b.Salto();
}

void ImprimePlantacion(BloqueRegistro& b, int fila, bool todos)
{
    const Plantacion& p = b.m.Plantaciones[fila];
    CabeceraCondicionalidad(b, fila, p.FechaPlantacion);

    b.Linea();
    b.Lugar(p.PorParcelaPlantacion, QStringLiteral("Finca: "), QStringLiteral("Sector: "), p.FincaPlantacion, false);
    // Only the listing of every record gives the area its unit.
    b.Campo(p.SuperficiePlantacion != 0, QStringLiteral("Superficie: "),
            TextoNumero(p.SuperficiePlantacion) + (todos ? QStringLiteral(" Ha") : QString()), true);
    b.Salto();

    b.Hueco(!p.ViveroPlantacion.isEmpty() || !p.LotePlantacion.isEmpty());
    b.Linea();
    b.Campo(!p.ViveroPlantacion.isEmpty(), QStringLiteral("Procedencia/vivero: "), p.ViveroPlantacion, false);
    b.Campo(!p.LotePlantacion.isEmpty(), QStringLiteral("Nº de lote: "), p.LotePlantacion, true);
    b.DatosDestinatario(p.ViveroPlantacion);
    b.Salto();

    b.Hueco(!p.CultivoPlantacion.isEmpty() || !p.VariedadPlantacion.isEmpty() || !p.AlbaranPlantacion.isEmpty(),
            1.4);
    b.Linea();
    // The records picked in the dialog print their variety 17 columns
    // further right than the listing of every record.
    b.Campo(!p.CultivoPlantacion.isEmpty(), QStringLiteral("Cultivo: "), p.CultivoPlantacion, false,
            QStringLiteral("Cultivo: ") + QString(todos ? 0 : 17, QLatin1Char(' ')));
    b.Campo(!p.VariedadPlantacion.isEmpty(), QStringLiteral("Variedad: "), p.VariedadPlantacion, false);
    // The invoice or delivery note the planting form captures, under the
    // label the form and the notebook give it.
    b.Campo(!p.AlbaranPlantacion.isEmpty(), QStringLiteral("Nº factura/albarán: "), p.AlbaranPlantacion, true);
    b.Salto();

    ImprimeSiembraPlantacion(b, p);

    b.Linea();
    b.Campo(!p.ProductoSemillaPlantacion.isEmpty(),
            QStringLiteral("Producto utilizado en el tratamiento de la semilla: "), p.ProductoSemillaPlantacion, true,
            QString(), 2);
    b.Salto();

    ObservacionesCondicionalidad(b, p.ObservacionesPlantacion);
    b.Fin();
}

} // namespace

void ImprimeInformePlantaciones(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME SOBRE PLANTACIÓN");
    informe.Edicion = &Modelo::EdicionPlantacion;
    informe.Filas = [](const Modelo& modelo) { return modelo.Plantaciones.Num(); };
    informe.Clave = ClavePlantacion;
    informe.Bloque = ImprimePlantacion;
    ImprimeInformeRegistros(padre, m, informe);
}
