// The plot list: every plot of the campaign with its area, place, protection
// and flow and, when all plots are printed, its SIGPAC enclosures.

#include "holding/impresiones_explotacion.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"

namespace {

// The enclosures of a plot, one line each, closer together than the fields
// of a record.
void ImprimeRecintos(BloqueRegistro& b, const Parcela& parcela)
{
    Impresora& p = b.p;
    p.FinLinea();
    p.CurrentY += 1;
    ImprimeEtiquetaValor(p, 15, QStringLiteral("Total parcelas SigPac: "), TextoNumero(int(parcela.NumRecintosParcela)),
                         0, true);
    const int recintos = qBound(0, int(parcela.NumRecintosParcela), Parcela::MaxRecintos);
    for (int k = 1; k <= recintos; ++k) {
        const RecintoParcela& r = parcela.RecintosParcela[size_t(k)];
        // An enclosure is one row of figures: in the narrow face of the
        // family its eight fields stay on one line within the paper.
        p.FontName = QStringLiteral("Arial Narrow");
        b.Linea(15, 3, true);
        b.Campo(r.NumeroRecintoParcela != 0, QStringLiteral("Recinto: "), TextoNumero(int(r.NumeroRecintoParcela)),
                false);
        b.Campo(r.ProvinciaRecintoParcela != 0, QStringLiteral("Código prov.: "),
                TextoNumero(int(r.ProvinciaRecintoParcela)), false);
        b.Campo(r.MunicipioRecintoParcela != 0, QStringLiteral("Código muni.: "),
                TextoNumero(int(r.MunicipioRecintoParcela)), false);
        b.Campo(r.PoligonoRecintoParcela != 0, QStringLiteral("Polígono: "), TextoNumero(int(r.PoligonoRecintoParcela)),
                false);
        b.Campo(r.ParcelaRecintoParcela != 0, QStringLiteral("Sector: "), TextoNumero(int(r.ParcelaRecintoParcela)),
                false);
        b.Campo(r.SuperficieRecintoParcela != 0, QStringLiteral("Superficie SigPac: "),
                TextoNumero(r.SuperficieRecintoParcela) + QStringLiteral(" Ha"), false);
        b.Campo(r.PendienteRecintoParcela != 0, QStringLiteral("Pendiente: "), TextoNumero(r.PendienteRecintoParcela),
                false);
        b.Campo(!r.UsoRecintoParcela.isEmpty(), QStringLiteral("Uso de suelo:  "), r.UsoRecintoParcela, false);
        p.FinLinea();
        p.FontName.clear();
        b.Salto();
    }
    b.Salto();
}

void ImprimeParcela(BloqueRegistro& b, int fila, bool todos)
{
    const Parcela& r = b.m.Parcelas[fila];
    b.p.FontSize = 12;
    b.p.CurrentY += 4;

    b.Linea();
    b.Campo(!r.NombreParcela.isEmpty(), QStringLiteral("Denominación: "), r.NombreParcela, false);
    b.Campo(r.SuperficieUtilParcela != 0, QStringLiteral("Superficie cultivada: "), TextoNumero(r.SuperficieUtilParcela),
            true);
    b.Salto();

    b.Hueco(!r.TerminoParcela.isEmpty() || !r.ParajeParcela.isEmpty() || !r.ProteccionParcela.isEmpty()
            || r.CaudalParcela != 0 || (!todos && r.SuperficieUtilParcela != 0));
    b.Linea();
    b.Campo(!r.TerminoParcela.isEmpty(), QStringLiteral("Término municipal: "), r.TerminoParcela, false);
    b.Campo(!r.ParajeParcela.isEmpty(), QStringLiteral("Paraje: "), r.ParajeParcela, false);
    b.Campo(!r.ProteccionParcela.isEmpty(), QStringLiteral("Protección: "), r.ProteccionParcela, false);
    b.Campo(r.CaudalParcela != 0, todos ? QStringLiteral("Caudal parcela: ") : QStringLiteral("Caudal: "),
            TextoNumero(r.CaudalParcela) + QStringLiteral(" litros/m2-hora"), false);
    b.Salto();

    if (todos)
        ImprimeRecintos(b, r);

    b.Observaciones(r.ObservacionesParcela, 1);
    b.Fin();
}

} // namespace

void ImprimeInformeParcelas(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("RELACIÓN DE PARCELAS CATASTRALES Y RECINTOS");
    informe.Edicion = &Modelo::EdicionParcela;
    informe.Filas = [](const Modelo& modelo) { return modelo.Parcelas.Num(); };
    informe.Clave = ClaveParcela;
    informe.Bloque = ImprimeParcela;
    informe.TrasTitulo = [](Impresora& p) { p.FontUnderline = false; };
    ImprimeInformeRegistros(padre, m, informe);
}
