// The harvest sold of the notebook: one row per batch that left the holding,
// entered and changed in the harvest editor; the income report's button
// stands beside this list only.

#include "base/textos.h"
#include "core/modelo.h"
#include "costs/costs.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_cosecha.h"
#include "notebook/seccion_campo.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

using Csc = Cosecha;

const std::vector<ColumnaTabla<Cosecha>> kColumnasListaCosechas = {
    {{"    Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Csc&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"     Fecha", 1200, 0, Qt::AlignHCenter}, [](const Csc& c) { return TextoFechaOVacia(c.FechaCosecha); }},
    {{"            Finca afectada", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Csc::FincaCosecha>},
    {{"              Cultivo", 2400, 2400, Qt::AlignLeft}, TextoCampo<&Csc::CultivoCosecha>},
    {{"           Producto cosechado", 3200, 3200, Qt::AlignLeft}, TextoCampo<&Csc::ProductoCosecha>},
    {{"      Calidad", 1500, 1500, Qt::AlignLeft}, TextoCampo<&Csc::CalidadCosecha>},
    {{"Cantidad", 1000, 0, Qt::AlignHCenter}, [](const Csc& c) { return NumeroListaCampo(c.CantidadCosecha); }},
    {{"  Unidad", 1000, 0, Qt::AlignHCenter}, TextoCampo<&Csc::UnidadesCosecha>},
    {{"  Precio", 1000, 0, Qt::AlignHCenter}, [](const Csc& c) { return NumeroListaCampo(c.PrecioCosecha); }},
    {{"                    Receptor", 3500, 3500, Qt::AlignLeft}, TextoCampo<&Csc::ReceptorCosecha>},
    {{"  Nº Lote", 1000, 0, Qt::AlignHCenter}, TextoCampo<&Csc::LoteCosecha>},
    {{"Nº Albarán/factura", 2000, 0, Qt::AlignHCenter}, TextoCampo<&Csc::AlbaranCosecha>},
    {{"   Coste", 1000, 0, Qt::AlignHCenter}, [](const Csc& c) { return TextoNumero(c.CosteCosecha); }},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft}, TextoCampo<&Csc::ObservacionesCosecha>},
};

class SeccionCosechas : public SeccionDeCampo<Cosecha, FormGesCosecha> {
public:
    SeccionCosechas(FormGesCampo& hub, Modelo& m)
        : SeccionTabla(&hub, m, m.EdicionCosecha, m.Cosechas, ControlesCampo(6), kColumnasListaCosechas,
                       GrabaFicheroCosechas, QStringLiteral("Confirmar la eliminación de este apunte sobre cosecha "),
                       QStringLiteral("cosechas"))
    {
        auto* ingresos = new QPushButton(Barra());
        ingresos->setObjectName(QStringLiteral("BotonIngresoCosechas"));
        ingresos->setFlat(true);
        ingresos->setText(QStringLiteral("Ingresos"));
        ingresos->setToolTip(QStringLiteral("Ingresos por venta de productos cosechados"));
        QObject::connect(ingresos, &QPushButton::clicked, ingresos,
                         [&m, ingresos] { AbreInformeCostes(m, InformeCostes::IngresoCosechas, ingresos->window()); });
        auto* capa = static_cast<QHBoxLayout*>(Barra()->layout());
        capa->insertWidget(capa->count() - 1, ingresos);
    }
};

} // namespace

SeccionCampo* CreaSeccionCosecha(FormGesCampo& hub, Modelo& m)
{
    return new SeccionCosechas(hub, m);
}
