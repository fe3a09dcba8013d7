// The fertiliser applications of the notebook: one row each in table order,
// entered and changed in the fertilisation editor. The product columns come
// in pairs, as many as the highest product slot any application uses; each
// row shows its products packed into the first pairs.

#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_nitrogeno.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

#include <vector>

namespace {

constexpr int kSlotsNitrogeno = Abonado::MaxProductos;

// The highest product slot holding a name in any application, 0 for none.
int SlotMayor(const Modelo& m)
{
    int mayor = 0;
    for (const Abonado& a : m.Abonados)
        for (int k = mayor + 1; k <= kSlotsNitrogeno; ++k)
            if (!a.ProductoAbonado[size_t(k)].isEmpty())
                mayor = k;
    return mayor;
}

// The list's columns with `pares` product pairs: 2 × pares + 6.
std::vector<ColumnaLista> ColumnasNitrogeno(int pares)
{
    static const std::vector<QByteArray> nombres = [] {
        std::vector<QByteArray> n;
        for (int j = 1; j <= kSlotsNitrogeno; ++j) {
            n.push_back("        Nombre producto " + QByteArray::number(j));
            n.push_back("Cantidad " + QByteArray::number(j));
        }
        return n;
    }();
    std::vector<ColumnaLista> c = {
        {"    Nº", 700, 0, Qt::AlignHCenter},
        {"     Fecha", 1200, 0, Qt::AlignHCenter},
        {"       Finca donde se aplica", 3000, 3000, Qt::AlignLeft},
        {"             Cultivo", 2300, 2300, Qt::AlignLeft},
    };
    for (int j = 1; j <= pares; ++j) {
        c.push_back({nombres[size_t(2 * j - 2)].constData(), 3000, 0, Qt::AlignLeft});
        c.push_back({nombres[size_t(2 * j - 1)].constData(), 1200, 0, Qt::AlignHCenter});
    }
    c.push_back({"Coste total", 1200, 0, Qt::AlignHCenter});
    c.push_back({"                         Observaciones", 5000, 0, Qt::AlignLeft});
    return c;
}

class SeccionNitrogeno : public SeccionCampo {
public:
    SeccionNitrogeno(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(4)) {}

    // Only the section button aligns: a refresh that adds pairs leaves the
    // new columns as the grid has them.
    void Alinea() override
    {
        const std::vector<ColumnaLista> c = ColumnasNitrogeno(SlotMayor(m_));
        AlineaColumnas(c.data(), int(c.size()));
    }
    void Cabecera() override
    {
        pares_ = SlotMayor(m_);
        const std::vector<ColumnaLista> c = ColumnasNitrogeno(pares_);
        CabeceraColumnas(c.data(), int(c.size()));
    }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = m_.Abonados.Num();
        const std::vector<ColumnaLista> columnas = ColumnasNitrogeno(pares_);
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i) {
            const Abonado& a = m_.Abonados[i];
            g->EstableceTexto(i, 0, QString::number(i));
            g->EstableceTexto(i, 1, FechaListaCampo(a.FechaAbonado));
            g->EstableceTexto(i, 2, a.FincaAbonado);
            g->EstableceTexto(i, 3, a.CultivoAbonado);
            int j = 0;
            for (int k = 1; k <= kSlotsNitrogeno; ++k) {
                if (a.ProductoAbonado[size_t(k)].isEmpty())
                    continue;
                ++j;
                g->EstableceTexto(i, 2 * j + 2, a.ProductoAbonado[size_t(k)]);
                g->EstableceTexto(i, 2 * j + 3, NumeroListaCampo(a.CantidadAbonado[size_t(k)]));
            }
            g->EstableceTexto(i, 2 * pares_ + 4, NumeroListaCampo(a.CosteAbonado));
            g->EstableceTexto(i, 2 * pares_ + 5, a.ObservacionesAbonado);
        }
        EnsanchaColumnas(columnas.data(), int(columnas.size()));
        g->setUpdatesEnabled(true);
    }

protected:
    void AbreEditor() override
    {
        FormGesNitrogeno editor(m_, ventana_);
        editor.exec();
    }

private:
    int pares_ = 0;
};

} // namespace

SeccionCampo* CreaSeccionNitrogeno(FormGesCampo& hub, Modelo& m)
{
    return new SeccionNitrogeno(hub, m);
}
