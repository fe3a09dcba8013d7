// The harvest sold of the notebook: one row per batch that left the holding,
// entered and changed in the harvest editor; the income report's button
// stands beside this list only.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_cosecha.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int kColumnasCosechas = 14;

const ColumnaLista kColumnaCosechas[kColumnasCosechas] = {
    {"    Nº", 700, 0, Qt::AlignHCenter},
    {"     Fecha", 1200, 0, Qt::AlignHCenter},
    {"            Finca afectada", 3000, 3000, Qt::AlignLeft},
    {"              Cultivo", 2400, 2400, Qt::AlignLeft},
    {"           Producto cosechado", 3200, 3200, Qt::AlignLeft},
    {"      Calidad", 1500, 1500, Qt::AlignLeft},
    {"Cantidad", 1000, 0, Qt::AlignHCenter},
    {"  Unidad", 1000, 0, Qt::AlignHCenter},
    {"  Precio", 1000, 0, Qt::AlignHCenter},
    {"                    Receptor", 3500, 3500, Qt::AlignLeft},
    {"  Nº Lote", 1000, 0, Qt::AlignHCenter},
    {"Nº Albarán/factura", 2000, 0, Qt::AlignHCenter},
    {"   Coste", 1000, 0, Qt::AlignHCenter},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

class SeccionCosechas : public SeccionCampo {
public:
    SeccionCosechas(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(6))
    {
        ingresos_ = new QPushButton(Barra());
        ingresos_->setObjectName(QStringLiteral("BotonIngresoCosechas"));
        ingresos_->setFlat(true);
        ingresos_->setText(QStringLiteral("Ingresos"));
        ingresos_->setToolTip(QStringLiteral("Ingresos por venta de productos cosechados"));
        // The income report comes with the cost windows; until then it waits.
        ingresos_->setEnabled(false);
        auto* capa = static_cast<QHBoxLayout*>(Barra()->layout());
        capa->insertWidget(capa->count() - 1, ingresos_);
    }

    void Alinea() override { AlineaColumnas(kColumnaCosechas, kColumnasCosechas); }
    void Cabecera() override { CabeceraColumnas(kColumnaCosechas, kColumnasCosechas); }

    void Rellena() override
    {
        RellenaTextos(
            m_.Cosechas.Num(),
            [this](int i, int c) { return i <= m_.Cosechas.Num() ? Celda(m_.Cosechas[i], i, c) : QString(); },
            kColumnaCosechas, kColumnasCosechas);
    }

protected:
    void AbreEditor() override
    {
        FormGesCosecha editor(m_, ventana_);
        editor.exec();
    }

private:
    static QString Celda(const Cosecha& c, int i, int k)
    {
        switch (k) {
        case 0: return TextoNumero(i);
        case 1: return TextoFechaOVacia(c.FechaCosecha);
        case 2: return c.FincaCosecha;
        case 3: return c.CultivoCosecha;
        case 4: return c.ProductoCosecha;
        case 5: return c.CalidadCosecha;
        case 6: return NumeroListaCampo(c.CantidadCosecha);
        case 7: return c.UnidadesCosecha;
        case 8: return NumeroListaCampo(c.PrecioCosecha);
        case 9: return c.ReceptorCosecha;
        case 10: return c.LoteCosecha;
        case 11: return c.AlbaranCosecha;
        case 12: return TextoNumero(c.CosteCosecha);
        case 13: return c.ObservacionesCosecha;
        default: return {};
        }
    }

    QPushButton* ingresos_ = nullptr;
};

} // namespace

SeccionCampo* CreaSeccionCosecha(FormGesCampo& hub, Modelo& m)
{
    return new SeccionCosechas(hub, m);
}
