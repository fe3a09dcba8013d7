// The treatments of the notebook: the campaign's plant-protection treatments,
// one row each in table order, entered and changed in the treatment editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_tratamientos.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

#include <vector>

namespace {

constexpr int kColumnasTratamientos = 49;

const std::vector<ColumnaLista>& Columnas()
{
    static const std::vector<ColumnaLista> columnas = [] {
        const auto centro = Qt::AlignHCenter;
        const auto izquierda = Qt::AlignLeft;
        std::vector<ColumnaLista> c = {
            {"    Nº", 700, 0, centro},
            {"     Fecha", 1200, 0, centro},
            {"             Finca a tratar", 3000, 3000, izquierda},
            {"                   Cultivo", 3000, 3000, izquierda},
            {"               Técnico responsable ", 4000, 4000, izquierda},
            {"              Aplicador responsable", 4000, 4000, centro},
            {"Volumen caldo", 1500, 0, izquierda},
            {"          Plaga a controlar", 3000, 3000, izquierda},
            {"         Maquinaria utilizada", 3000, 3000, izquierda},
            {"Distancia a agua potable", 2600, 0, izquierda},
            {"Eficacia tratamiento", 2100, 0, centro},
            {"Coste total", 1200, 0, centro},
        };
        static const char* const kNombres[] = {"        Nombre producto 1", "        Nombre producto 2",
                                               "        Nombre producto 3", "        Nombre producto 4",
                                               "        Nombre producto 5", "        Nombre producto 6"};
        static const char* const kCantidades[] = {"Cantidad 1", "Cantidad 2", "Cantidad 3",
                                                  "Cantidad 4", "Cantidad 5", "Cantidad 6"};
        for (int n = 0; n < kLineasTratamiento; ++n) {
            // The name of product 1 is centred, the others left-aligned.
            c.push_back({kNombres[n], 3000, 3000, n == 0 ? centro : izquierda});
            c.push_back({kCantidades[n], 1200, 0, centro});
            c.push_back({"Unidad", 800, 0, centro});
            c.push_back({" Dosis", 800, 0, centro});
            c.push_back({"Unidad", 800, 0, centro});
            c.push_back({"  P.S.", 800, 0, centro});
        }
        c.push_back({"                         Observaciones", 5000, 5000, izquierda});
        return c;
    }();
    return columnas;
}

class SeccionTratamientos : public SeccionCampo {
public:
    SeccionTratamientos(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(2)) {}

    void Alinea() override { AlineaColumnas(Columnas().data(), kColumnasTratamientos); }
    void Cabecera() override { CabeceraColumnas(Columnas().data(), kColumnasTratamientos); }

    void Rellena() override
    {
        RellenaTextos(
            m_.Tratamientos.Num(),
            [this](int i, int c) { return i <= m_.Tratamientos.Num() ? Celda(m_.Tratamientos[i], i, c) : QString(); },
            Columnas().data(), kColumnasTratamientos);
    }

protected:
    void AbreEditor() override
    {
        FormGesTratamientos editor(m_, ventana_);
        editor.exec();
    }

private:
    // Columns 12 … 47 are the six product lines, six columns each.
    static QString Celda(const Tratamiento& t, int i, int c)
    {
        if (c >= 12 && c < 12 + 6 * kLineasTratamiento)
            return CeldaLinea(t, LineaTratamiento((c - 12) / 6 + 1), (c - 12) % 6);
        switch (c) {
        case 0: return QString::number(i);
        case 1: return TextoFechaOVacia(t.FechaTratamiento);
        case 2: return t.FincaTratamiento;
        case 3: return t.CultivoTratamiento;
        case 4: return t.TecnicoTratamiento;
        case 5: return t.AplicadorTratamiento;
        case 6: return NumeroListaCampo(t.VolumenCaldoTratamiento);
        case 7: return t.PlagaTratamiento;
        case 8: return t.MaquinariaTratamiento;
        case 9: return t.DistanciaTratamiento;
        case 10: return t.EficaciaTratamiento;
        case 11: return NumeroListaCampo(t.CosteTratamiento);
        case 48: return t.ObservacionesTratamiento;
        default: return {};
        }
    }

    static QString CeldaLinea(const Tratamiento& t, const ColumnasLineaTratamiento& l, int k)
    {
        switch (k) {
        case 0: return t.*l.Producto;
        case 1: return NumeroListaCampo(t.*l.Cantidad);
        case 2: return t.*l.Unidad;
        case 3: return NumeroListaCampo(t.*l.Dosis);
        case 4: return t.*l.UnidadDosis;
        default: return QString::number(t.*l.PlazoSeguridad);
        }
    }
};

} // namespace

SeccionCampo* CreaSeccionTratamientos(FormGesCampo& hub, Modelo& m)
{
    return new SeccionTratamientos(hub, m);
}
