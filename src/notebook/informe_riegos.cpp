// The irrigation report: place and crop, method, dose and cost of every
// irrigation of the campaign.

#include "notebook/informes_cuaderno.h"

#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"

namespace {

void ImprimeRiego(BloqueRegistro& b, int fila, bool todos)
{
    const Riego& r = b.m.Riegos[fila];
    b.Cabecera(fila, r.FechaRiego);

    b.Linea();
    b.Lugar(r.PorParcelaRiego, QStringLiteral("Finca: "), QStringLiteral("Sector: "), r.FincaRiego, false,
            QStringLiteral("Sector: "));
    b.Campo(!r.CultivoRiego.isEmpty(), QStringLiteral("Cultivo: "), r.CultivoRiego, true);
    b.Salto();

    b.Hueco(!r.ModalidadRiego.isEmpty() || r.CosteRiego != 0 || r.DosisRiego != 0);
    b.Linea();
    b.Campo(!r.ModalidadRiego.isEmpty(), QStringLiteral("Modalidad: "), r.ModalidadRiego, false, QString(),
            todos ? 1 : 0);
    b.Campo(r.DosisRiego != 0, QStringLiteral("Dosis: "), TextoNumero(r.DosisRiego), false);
    // The irrigation has no duration: this is what it cost, as the notebook
    // document calls it.
    b.Campo(r.CosteRiego != 0, QStringLiteral("Coste del riego: "),
            TextoAlCentimo(r.CosteRiego) + QLatin1Char(' ') + b.m.SignoMoneda, true);
    b.Salto();

    b.Observaciones(r.ObservacionesRiego, 2);
    b.Fin();
}

} // namespace

void ImprimeInformeRiegos(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME SOBRE RIEGO");
    informe.Edicion = &Modelo::EdicionRiego;
    informe.Filas = [](const Modelo& modelo) { return modelo.Riegos.Num(); };
    informe.Clave = ClaveRiego;
    informe.Bloque = ImprimeRiego;
    ImprimeInformeRegistros(padre, m, informe);
}
