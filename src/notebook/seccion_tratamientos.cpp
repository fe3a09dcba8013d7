// The treatments of the notebook: the campaign's plant-protection treatments,
// one row each in table order, entered and changed in the treatment editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_tratamientos.h"
#include "notebook/seccion_campo.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace {

using Trt = Tratamiento;
constexpr Qt::Alignment kCentroTratamientos = Qt::AlignHCenter;
constexpr Qt::Alignment kIzquierdaTratamientos = Qt::AlignLeft;

// Column K (0 … 5) of product line N (1 … 6): the product, its quantity and
// unit, its dose and unit, its safety period.
template <int N, int K>
QString CeldaLineaTratamiento(const Tratamiento& t)
{
    const ColumnasLineaTratamiento& l = LineaTratamiento(N);
    if constexpr (K == 0)
        return t.*l.Producto;
    else if constexpr (K == 1)
        return NumeroListaCampo(t.*l.Cantidad);
    else if constexpr (K == 2)
        return t.*l.Unidad;
    else if constexpr (K == 3)
        return NumeroListaCampo(t.*l.Dosis);
    else if constexpr (K == 4)
        return t.*l.UnidadDosis;
    else
        return QString::number(t.*l.PlazoSeguridad);
}

// The name of product 1 is centred, the others left-aligned.
template <int N>
void AgregaLineaTratamiento(std::vector<ColumnaTabla<Tratamiento>>& c)
{
    static const QByteArray nombre = "        Nombre producto " + QByteArray::number(N);
    static const QByteArray cantidad = "Cantidad " + QByteArray::number(N);
    c.push_back({{nombre.constData(), 3000, 3000, N == 1 ? kCentroTratamientos : kIzquierdaTratamientos},
                 CeldaLineaTratamiento<N, 0>});
    c.push_back({{cantidad.constData(), 1200, 0, kCentroTratamientos}, CeldaLineaTratamiento<N, 1>});
    c.push_back({{"Unidad", 800, 0, kCentroTratamientos}, CeldaLineaTratamiento<N, 2>});
    c.push_back({{" Dosis", 800, 0, kCentroTratamientos}, CeldaLineaTratamiento<N, 3>});
    c.push_back({{"Unidad", 800, 0, kCentroTratamientos}, CeldaLineaTratamiento<N, 4>});
    c.push_back({{"  P.S.", 800, 0, kCentroTratamientos}, CeldaLineaTratamiento<N, 5>});
}

// Twelve columns of the treatment, six for each product line, then the notes.
std::vector<ColumnaTabla<Tratamiento>> ColumnasListaTratamientos()
{
    const auto centro = kCentroTratamientos;
    const auto izquierda = kIzquierdaTratamientos;
    std::vector<ColumnaTabla<Tratamiento>> c = {
        {{"    Nº", 700, 0, centro}, nullptr,
         [](const Trt&, const FilaTabla& f) { return QString::number(f.registro); }},
        {{"     Fecha", 1200, 0, centro}, [](const Trt& t) { return TextoFechaOVacia(t.FechaTratamiento); }},
        {{"             Finca a tratar", 3000, 3000, izquierda}, TextoCampo<&Trt::FincaTratamiento>},
        {{"                   Cultivo", 3000, 3000, izquierda}, TextoCampo<&Trt::CultivoTratamiento>},
        {{"               Técnico responsable ", 4000, 4000, izquierda}, TextoCampo<&Trt::TecnicoTratamiento>},
        {{"              Aplicador responsable", 4000, 4000, centro}, TextoCampo<&Trt::AplicadorTratamiento>},
        {{"Volumen caldo", 1500, 0, izquierda},
         [](const Trt& t) { return NumeroListaCampo(t.VolumenCaldoTratamiento); }},
        {{"          Plaga a controlar", 3000, 3000, izquierda}, TextoCampo<&Trt::PlagaTratamiento>},
        {{"         Maquinaria utilizada", 3000, 3000, izquierda}, TextoCampo<&Trt::MaquinariaTratamiento>},
        {{"Distancia a agua potable", 2600, 0, izquierda}, TextoCampo<&Trt::DistanciaTratamiento>},
        {{"Eficacia tratamiento", 2100, 0, centro}, TextoCampo<&Trt::EficaciaTratamiento>},
        {{"Coste total", 1200, 0, centro}, [](const Trt& t) { return NumeroListaCampo(t.CosteTratamiento); }},
    };
    [&c]<std::size_t... N>(std::index_sequence<N...>) {
        (AgregaLineaTratamiento<int(N) + 1>(c), ...);
    }(std::make_index_sequence<kLineasTratamiento>{});
    c.push_back({{"                         Observaciones", 5000, 5000, izquierda},
                 TextoCampo<&Trt::ObservacionesTratamiento>});
    return c;
}

} // namespace

SeccionCampo* CreaSeccionTratamientos(FormGesCampo& hub, Modelo& m)
{
    return new SeccionDeCampo<Tratamiento, FormGesTratamientos>(
        &hub, m, m.EdicionTratamiento, m.Tratamientos, ControlesCampo(2), ColumnasListaTratamientos(),
        GrabaFicheroTratamientos, QStringLiteral("Confirmar la eliminación de este apunte sobre tratamiento "),
        QStringLiteral("tratamientos"));
}
