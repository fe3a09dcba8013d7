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
        Rejilla* g = Grid();
        const int n = m_.Tratamientos.Num();
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i)
            EscribeFila(g, i, m_.Tratamientos[i]);
        EnsanchaColumnas(Columnas().data(), kColumnasTratamientos);
        g->setUpdatesEnabled(true);
    }

protected:
    void AbreEditor() override
    {
        FormGesTratamientos editor(m_, ventana_);
        editor.exec();
    }

private:
    static void EscribeFila(Rejilla* g, int i, const Tratamiento& t)
    {
        g->EstableceTexto(i, 0, QString::number(i));
        g->EstableceTexto(i, 1, FechaListaCampo(t.FechaTratamiento));
        g->EstableceTexto(i, 2, t.FincaTratamiento);
        g->EstableceTexto(i, 3, t.CultivoTratamiento);
        g->EstableceTexto(i, 4, t.TecnicoTratamiento);
        g->EstableceTexto(i, 5, t.AplicadorTratamiento);
        g->EstableceTexto(i, 6, NumeroListaCampo(t.VolumenCaldoTratamiento));
        g->EstableceTexto(i, 7, t.PlagaTratamiento);
        g->EstableceTexto(i, 8, t.MaquinariaTratamiento);
        g->EstableceTexto(i, 9, t.DistanciaTratamiento);
        g->EstableceTexto(i, 10, t.EficaciaTratamiento);
        g->EstableceTexto(i, 11, NumeroListaCampo(t.CosteTratamiento));
        for (int n = 1; n <= kLineasTratamiento; ++n) {
            const ColumnasLineaTratamiento& l = LineaTratamiento(n);
            const int c = 12 + (n - 1) * 6;
            g->EstableceTexto(i, c, t.*l.Producto);
            g->EstableceTexto(i, c + 1, NumeroListaCampo(t.*l.Cantidad));
            g->EstableceTexto(i, c + 2, t.*l.Unidad);
            g->EstableceTexto(i, c + 3, NumeroListaCampo(t.*l.Dosis));
            g->EstableceTexto(i, c + 4, t.*l.UnidadDosis);
            g->EstableceTexto(i, c + 5, QString::number(t.*l.PlazoSeguridad));
        }
        g->EstableceTexto(i, 48, t.ObservacionesTratamiento);
    }
};

} // namespace

SeccionCampo* CreaSeccionTratamientos(FormGesCampo& hub, Modelo& m)
{
    return new SeccionTratamientos(hub, m);
}
