// The fertiliser applications of the notebook: one row each in table order,
// entered and changed in the fertilisation editor. The product columns come
// in pairs, as many as the highest product slot any application uses; each
// row shows its products packed into the first pairs.

#include "base/textos.h"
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
        const std::vector<ColumnaLista> columnas = ColumnasNitrogeno(pares_);
        RellenaTextos(
            m_.Abonados.Num(),
            [this, pares = pares_](int i, int c) {
                return i <= m_.Abonados.Num() ? Celda(m_.Abonados[i], i, c, pares) : QString();
            },
            columnas.data(), int(columnas.size()));
    }

protected:
    void AbreEditor() override
    {
        FormGesNitrogeno editor(m_, ventana_);
        editor.exec();
    }

private:
    // The list laid out with `pares` product pairs; the products of a row
    // fill the first pairs in slot order, skipping empty slots.
    static QString Celda(const Abonado& a, int i, int c, int pares)
    {
        switch (c) {
        case 0: return QString::number(i);
        case 1: return TextoFechaOVacia(a.FechaAbonado);
        case 2: return a.FincaAbonado;
        case 3: return a.CultivoAbonado;
        default: break;
        }
        if (c == 2 * pares + 4)
            return NumeroListaCampo(a.CosteAbonado);
        if (c == 2 * pares + 5)
            return a.ObservacionesAbonado;
        if (c > 2 * pares + 5)
            return {};
        const int par = (c - 2) / 2;
        int j = 0;
        for (int k = 1; k <= kSlotsNitrogeno; ++k)
            if (!a.ProductoAbonado[size_t(k)].isEmpty() && ++j == par)
                return c % 2 == 0 ? a.ProductoAbonado[size_t(k)] : NumeroListaCampo(a.CantidadAbonado[size_t(k)]);
        return {};
    }

    int pares_ = 0;
};

} // namespace

SeccionCampo* CreaSeccionNitrogeno(FormGesCampo& hub, Modelo& m)
{
    return new SeccionNitrogeno(hub, m);
}
