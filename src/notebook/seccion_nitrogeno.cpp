// The fertiliser applications of the notebook: one row each in table order,
// entered and changed in the fertilisation editor. The product columns come
// in pairs, as many as the highest product slot any application uses; each
// row shows its products packed into the first pairs.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_nitrogeno.h"
#include "notebook/seccion_campo.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace {

using Abn = Abonado;
constexpr int kSlotsNitrogeno = Abonado::MaxProductos;

// The highest product slot holding a name in any application listed, 0 for
// none.
int SlotMayor(const FilasGuardadas<Abonado>& abonados)
{
    int mayor = 0;
    for (int i = 1; i <= abonados.Num(); ++i)
        for (int k = mayor + 1; k <= kSlotsNitrogeno; ++k)
            if (!abonados[i].ProductoAbonado[size_t(k)].isEmpty())
                mayor = k;
    return mayor;
}

// The slot of the application's J-th product, skipping empty slots; 0 when
// it has fewer.
int SlotDelPar(const Abonado& a, int par)
{
    int j = 0;
    for (int k = 1; k <= kSlotsNitrogeno; ++k)
        if (!a.ProductoAbonado[size_t(k)].isEmpty() && ++j == par)
            return k;
    return 0;
}

template <int J>
QString ProductoDelPar(const Abonado& a)
{
    const int k = SlotDelPar(a, J);
    return k ? a.ProductoAbonado[size_t(k)] : QString();
}

template <int J>
QString CantidadDelPar(const Abonado& a)
{
    const int k = SlotDelPar(a, J);
    return k ? NumeroListaCampo(a.CantidadAbonado[size_t(k)]) : QString();
}

// The columns of the product pairs 1 … kSlotsNitrogeno, name then quantity.
template <int J>
void AgregaParNitrogeno(std::vector<ColumnaTabla<Abonado>>& c)
{
    static const QByteArray nombre = "        Nombre producto " + QByteArray::number(J);
    static const QByteArray cantidad = "Cantidad " + QByteArray::number(J);
    c.push_back({{nombre.constData(), 3000, 0, Qt::AlignLeft}, ProductoDelPar<J>});
    c.push_back({{cantidad.constData(), 1200, 0, Qt::AlignHCenter}, CantidadDelPar<J>});
}

const std::vector<ColumnaTabla<Abonado>>& ParesNitrogeno()
{
    static const std::vector<ColumnaTabla<Abonado>> pares = [] {
        std::vector<ColumnaTabla<Abonado>> c;
        [&c]<std::size_t... J>(std::index_sequence<J...>) {
            (AgregaParNitrogeno<int(J) + 1>(c), ...);
        }(std::make_index_sequence<kSlotsNitrogeno>{});
        return c;
    }();
    return pares;
}

// The list's columns with `pares` product pairs: 2 × pares + 6.
std::vector<ColumnaTabla<Abonado>> ColumnasNitrogeno(int pares)
{
    std::vector<ColumnaTabla<Abonado>> c = {
        {{"    Nº", 700, 0, Qt::AlignHCenter}, nullptr,
         [](const Abn&, const FilaTabla& f) { return QString::number(f.registro); }},
        {{"     Fecha", 1200, 0, Qt::AlignHCenter}, [](const Abn& a) { return TextoFechaOVacia(a.FechaAbonado); }},
        {{"       Finca donde se aplica", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Abn::FincaAbonado>},
        {{"             Cultivo", 2300, 2300, Qt::AlignLeft}, TextoCampo<&Abn::CultivoAbonado>},
    };
    c.insert(c.end(), ParesNitrogeno().begin(), ParesNitrogeno().begin() + 2 * pares);
    c.push_back({{"Coste total", 1200, 0, Qt::AlignHCenter},
                 [](const Abn& a) { return NumeroListaCampo(a.CosteAbonado); }});
    c.push_back({{"                         Observaciones", 5000, 0, Qt::AlignLeft},
                 TextoCampo<&Abn::ObservacionesAbonado>});
    return c;
}

class SeccionNitrogeno : public SeccionDeCampo<Abonado, FormGesNitrogeno> {
public:
    SeccionNitrogeno(FormGesCampo& hub, Modelo& m)
        : SeccionTabla(&hub, m, m.EdicionAbonado, m.Abonados, ControlesCampo(4), ColumnasNitrogeno(0),
                       GrabaFicheroAbonados,
                       QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de nitrógeno "),
                       QStringLiteral("abonados"))
    {
    }

    // Only the section button aligns: a refresh that adds pairs leaves the
    // new columns as the grid has them.
    void Alinea() override
    {
        CambiaColumnas(ColumnasNitrogeno(SlotMayor(Guardadas())));
        SeccionTabla::Alinea();
    }
    void Cabecera() override
    {
        CambiaColumnas(ColumnasNitrogeno(SlotMayor(Guardadas())));
        SeccionTabla::Cabecera();
    }
};

} // namespace

SeccionCampo* CreaSeccionNitrogeno(FormGesCampo& hub, Modelo& m)
{
    return new SeccionNitrogeno(hub, m);
}
