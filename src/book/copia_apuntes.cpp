#include "book/copia_apuntes.h"

#include "base/cp1252.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <numeric>

ConstructorCopia EligeConstructor(const EstadoCopia& e)
{
    if (e.generales)
        return ConstructorCopia::Generales;
    if (e.cuenta > 0)
        return e.campaña > 0 ? ConstructorCopia::CuentaCampaña : ConstructorCopia::Cuenta;
    return e.campaña > 0 ? ConstructorCopia::Campaña : ConstructorCopia::Todos;
}

namespace {

bool TomaCopia(ConstructorCopia c, const EstadoCopia& e, const Apunte& a)
{
    if (c == ConstructorCopia::Generales)
        return a.GeneralApunte == -1;
    if (e.sinTransferencias && !(a.CantidadApunte > 0))
        return false;
    if ((c == ConstructorCopia::Campaña || c == ConstructorCopia::CuentaCampaña) && a.CampañaApunte != e.campaña)
        return false;
    if (c == ConstructorCopia::Cuenta || c == ConstructorCopia::CuentaCampaña)
        return CuentaDeApunte(a) == e.nombreCuenta;
    return true;
}

} // namespace

CopiaApuntes EligeCopiaApuntes(const Modelo& m, const EstadoCopia& e)
{
    const ConstructorCopia c = EligeConstructor(e);
    CopiaApuntes copia;
    copia.MarcaDeUnaCuenta(c == ConstructorCopia::Cuenta || c == ConstructorCopia::CuentaCampaña);
    copia.Filas().reserve(size_t(m.Apuntes.Num()));
    for (int j = 1; j <= m.Apuntes.Num(); ++j)
        if (TomaCopia(c, e, m.Apuntes[j]))
            copia.IgualarCuentas(j);
    return copia;
}

namespace {

const TextoFila& TextoClaveCopia(const Apunte& a, ClaveOrden clave)
{
    switch (clave) {
    case ClaveOrden::Cultivo:
        return a.CultivoApunte;
    case ClaveOrden::Subcategoria:
        return a.SubcategoriaApunte;
    case ClaveOrden::Finca:
        return a.FincaApunte;
    case ClaveOrden::Destinatario:
    case ClaveOrden::Fecha:
        break;
    }
    return a.DestinatarioApunte;
}

// Sorts positions 0 … n-1 ascending by `menor`, equal keys by descending
// book row (the copy is in book order, so later entries come first).
template <class Menor>
void OrdenaPosicionesCopia(CopiaApuntes& copia, Menor menor)
{
    std::vector<int>& filas = copia.Filas();
    std::vector<size_t> orden(filas.size());
    std::iota(orden.begin(), orden.end(), size_t(0));
    std::sort(orden.begin(), orden.end(), [&](size_t i, size_t j) {
        if (menor(i, j))
            return true;
        if (menor(j, i))
            return false;
        return filas[i] > filas[j];
    });
    std::vector<int> nuevas(filas.size());
    for (size_t k = 0; k < orden.size(); ++k)
        nuevas[k] = filas[orden[k]];
    filas = std::move(nuevas);
}

} // namespace

void OrdenaCopiaApuntes(const Modelo& m, CopiaApuntes& copia, ClaveOrden clave)
{
    const std::vector<int>& filas = copia.Filas();
    if (clave == ClaveOrden::Fecha) {
        std::vector<double> fechas;
        fechas.reserve(filas.size());
        // A date that is not a number (a damaged file) sorts as no date: the
        // sort needs an order in which every two keys compare.
        for (int j : filas) {
            const double fecha = m.Apuntes[j].FechaApunte;
            fechas.push_back(std::isnan(fecha) ? 0.0 : fecha);
        }
        OrdenaPosicionesCopia(copia, [&](size_t i, size_t j) { return fechas[i] < fechas[j]; });
        return;
    }
    // The stored codes, made once per row: byte order is code order.
    std::vector<QByteArray> textos;
    textos.reserve(filas.size());
    for (int j : filas)
        textos.push_back(Cp1252DeTexto(TextoClaveCopia(m.Apuntes[j], clave)));
    OrdenaPosicionesCopia(copia, [&](size_t i, size_t j) { return textos[i] < textos[j]; });
}

namespace {

bool MuestraFilaCopia(const Apunte& a, TipoRegistro tipo, int campaña)
{
    if (campaña >= 1 && a.CampañaApunte != campaña)
        return false;
    if (tipo == TipoRegistro::Ambos)
        return true;
    const qint16 gasto = tipo == TipoRegistro::Gastos ? -1 : 0;
    return a.GastoApunte == gasto && a.CantidadApunte > 0 && a.TransferenciaApunte == 0;
}

} // namespace

Listado ListaCopiaOrdenada(const Modelo& m, const CopiaApuntes& copia, TipoRegistro tipo, int campaña)
{
    Listado l;
    Centimos saldo = 0;
    int r = 0;
    for (int j : copia.Filas()) {
        const Apunte& a = m.Apuntes[j];
        if (!MuestraFilaCopia(a, tipo, campaña))
            continue;
        const Centimos total = ImporteConSigno(a);
        if (a.PendienteApunte == 0)
            saldo += total;
        l.mapa.Agrega(FilaTabla{j, 0, ++r});
        l.filas.push_back(FilaListada{total, saldo, VistaFila::Entera});
        if (EsPierna(a) && !copia.DeUnaCuenta())
            continue;
        const ClaseApunte clase = ClaseDe(a);
        if (clase == ClaseApunte::Gasto || clase == ClaseApunte::Origen)
            l.gastos -= total;
        else
            l.ingresos += total;
    }
    // The export's ranges end past the rows shown (the mixed listings count
    // the whole copy, as their rows are the copy's).
    l.filaFinal = tipo == TipoRegistro::Ambos ? copia.Num() + 2 : r + 1;
    return l;
}
