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
        Rejilla* g = Grid();
        const int n = m_.Cosechas.Num();
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i)
            EscribeFila(g, i, m_.Cosechas[i]);
        EnsanchaColumnas(kColumnaCosechas, kColumnasCosechas);
        g->setUpdatesEnabled(true);
    }

protected:
    void AbreEditor() override
    {
        FormGesCosecha editor(m_, ventana_);
        editor.exec();
    }

private:
    static void EscribeFila(Rejilla* g, int i, const Cosecha& c)
    {
        const QString textos[kColumnasCosechas] = {
            TextoNumero(i),
            FechaListaCampo(c.FechaCosecha),
            c.FincaCosecha,
            c.CultivoCosecha,
            c.ProductoCosecha,
            c.CalidadCosecha,
            NumeroListaCampo(c.CantidadCosecha),
            c.UnidadesCosecha,
            NumeroListaCampo(c.PrecioCosecha),
            c.ReceptorCosecha,
            c.LoteCosecha,
            c.AlbaranCosecha,
            TextoNumero(c.CosteCosecha),
            c.ObservacionesCosecha,
        };
        for (int k = 0; k < kColumnasCosechas; ++k)
            g->EstableceTexto(i, k, textos[k]);
    }

    QPushButton* ingresos_ = nullptr;
};

} // namespace

SeccionCampo* CreaSeccionCosecha(FormGesCampo& hub, Modelo& m)
{
    return new SeccionCosechas(hub, m);
}
