#include "costs/hoja_costes.h"

#include "costs/cuotas_amortizacion.h"
#include "core/importes.h"
#include "core/modelo.h"

#include <algorithm>

namespace {

const QString kAmortizacionesHoja = QStringLiteral("Amortizaciones");

bool DeLaCampañaHoja(const Apunte& a, int filtro) { return filtro == 0 || a.CampañaApunte == filtro; }

// One book entry as a row: Nº is its position, the mark its position too.
LineaHoja LineaApunte(const Apunte& a, int i)
{
    // A transfer leg (an entry with no crop) keeps its row, and its mark's
    // place, at 0: a transfer is no cost.
    return {i, a.FechaApunte, a.SubcategoriaApunte, a.CategoriaApunte, a.FincaApunte,
            EnEuros(-CifrasDeApunte(a).total), i};
}

void AñadeFila(const Modelo& m, ListaHoja lista, ListaCostes& l, LineaHoja linea)
{
    if (!Excluida(m, lista, linea))
        l.total -= CentimosDe(linea.importe);
    l.filas.push_back(std::move(linea));
}

// The instalments fallen due: by the filtered campaign's dates, or all.
PeriodoCuotas PeriodoHoja(const Modelo& m, int filtro)
{
    PeriodoCuotas p;
    if (filtro == 0)
        return p;
    p.todas = false;
    const int h = m.ExplotacionActual;
    if (h >= 1 && h <= ListaCampañas::MaxExplotaciones && filtro <= m.Campañas.Num(h)) {
        const Campaña& c = m.Campañas.filas[size_t(h)][size_t(filtro)];
        p.desde = c.FechaInicioCampaña;
        p.hasta = c.FechaFinCampaña;
    }
    return p;
}

// The instalments fallen due, by investment: their sum now, their rows
// when shown.
template <class Toma>
void AñadeCuotas(const Modelo& m, const SeleccionCostes& s, ListaCostes& l, Toma toma)
{
    const PeriodoCuotas periodo = PeriodoHoja(m, s.filtro);
    l.numeroCuotas = m.Apuntes.Num() + 1;
    int hasta = 0;
    for (int i = 1; i <= m.Amortizaciones.Num(); ++i) {
        const Amortizacion& a = m.Amortizaciones[i];
        if (a.InactivaAmortizacion != 0 || (a.PeriodoAmortizacion != 1 && a.PeriodoAmortizacion != 2) || !toma(a))
            continue;
        const RangoCuotas r = CuotasDebidasDe(a, periodo, s.hoy);
        if (r.cuantas == 0)
            continue;
        hasta += r.cuantas;
        l.cuotas.push_back({i, r.primera, r.cuantas, hasta});
        // Every one the instalment but the last of the period, which is what
        // is left of the value; summed as the rows show them, each to the
        // cent.
        const int n = NumeroCuotas(a.AñosAmortizacion, a.PeriodoAmortizacion);
        CuotasLista& c = l.cuotas.back();
        c.conUltima = r.primera + r.cuantas == n;
        c.ordinaria = CentimosDe(CuotaAmortizacion(a.ValorAmortizacion, a.AñosAmortizacion, a.PeriodoAmortizacion));
        c.ultima = c.conUltima ? CentimosDe(ImporteCuota(a, n - 1)) : 0;
        l.total += c.ordinaria * (r.cuantas - (c.conUltima ? 1 : 0)) + c.ultima;
    }
}

template <class Toma>
ListaCostes ListaDelLibro(const Modelo& m, const SeleccionCostes& s, ListaHoja lista, Toma toma)
{
    ListaCostes l;
    for (int i = 1; i <= m.Apuntes.Num(); ++i) {
        const Apunte& a = m.Apuntes[i];
        if (a.GastoApunte == -1 && DeLaCampañaHoja(a, s.filtro) && toma(a))
            AñadeFila(m, lista, l, LineaApunte(a, i));
    }
    l.filasMarcables = int(l.filas.size());
    return l;
}

// One notebook table's rows of the crop with a cost above 0.
template <class T, class Coste>
void FilasCuaderno(const Modelo& m, const SeleccionCostes& s, ListaCostes& l, const Tabla<T>& tabla,
                   TablaCuaderno t, const QString& concepto, double T::*fecha, QString T::*finca,
                   QString T::*cultivo, Coste coste)
{
    const int inicio = InicioMarcasCuaderno(m, t);
    for (int r = 1; r <= tabla.Num(); ++r) {
        const T& e = tabla[r];
        const float c = coste(e);
        if (e.*cultivo != s.cultivo || !(c > 0))
            continue;
        AñadeFila(m, ListaHoja::Operaciones, l,
                  {int(l.filas.size()) + 1, e.*fecha, concepto, QString(), e.*finca, -EnEuros(CentimosDe(c)),
                   inicio + r});
    }
}

// An instalment as a row: Nº counts on from the book's last entry; no mark.
LineaHoja LineaCuota(const Amortizacion& a, int numeroCuotas, const CuotaDebida& d)
{
    return {numeroCuotas + d.k, d.fecha, a.NombreAmortizacion, kAmortizacionesHoja, a.FincaAmortizacion,
            -EnEuros(CentimosDe(d.importe)), 0};
}

} // namespace

LineaHoja ListaCostes::Fila(const Modelo& m, int r) const
{
    if (r >= 1 && r <= int(filas.size()))
        return filas[size_t(r - 1)];
    const int j = r - int(filas.size());   // from 1 among the instalments
    const auto c = std::lower_bound(cuotas.begin(), cuotas.end(), j,
                                    [](const CuotasLista& t, int fila) { return t.hasta < fila; });
    if (j < 1 || c == cuotas.end() || c->amortizacion > m.Amortizaciones.Num())
        return {};
    const Amortizacion& a = m.Amortizaciones[c->amortizacion];
    return LineaCuota(a, numeroCuotas, CuotaDe(a, c->primera + j - (c->hasta - c->cuantas) - 1));
}

void ListaCostes::FilasCuotas(const Modelo& m, const std::function<void(LineaHoja&&)>& fila) const
{
    for (const CuotasLista& c : cuotas) {
        if (c.amortizacion > m.Amortizaciones.Num()) {
            // An investment gone since the fill: blank rows, as Fila gives.
            for (int j = 0; j < c.cuantas; ++j)
                fila({});
            continue;
        }
        const Amortizacion& a = m.Amortizaciones[c.amortizacion];
        RecorreCuotas(a, c.primera, c.cuantas, [&](const CuotaDebida& d) { fila(LineaCuota(a, numeroCuotas, d)); });
    }
}

Centimos ListaCostes::Parte(const Modelo& m, ListaHoja lista, float porcentaje) const
{
    Centimos parte = 0;
    for (const LineaHoja& l : filas)
        if (!Excluida(m, lista, l))
            parte -= ParteDeFila(l.importe, porcentaje);
    for (const CuotasLista& c : cuotas) {
        const int ordinarias = c.cuantas - (c.conUltima ? 1 : 0);
        parte -= ordinarias * ParteDeFila(-EnEuros(c.ordinaria), porcentaje);
        if (c.conUltima)
            parte -= ParteDeFila(-EnEuros(c.ultima), porcentaje);
    }
    return parte;
}

Centimos ParteDeFila(double importe, float porcentaje)
{
    return CentimosDe(importe * double(porcentaje) / 100);
}

Tabla<qint16>& MarcasHoja(Modelo& m, ListaHoja lista)
{
    switch (lista) {
    case ListaHoja::Generales:
        return m.ExcluidoGastoGeneralOperacion;
    case ListaHoja::Comunes:
        return m.ExcluidoGastoComunOperacion;
    case ListaHoja::Operaciones:
        break;
    }
    return m.ExcluidoGastoCultivoOperacion;
}

const Tabla<qint16>& MarcasHoja(const Modelo& m, ListaHoja lista)
{
    return MarcasHoja(const_cast<Modelo&>(m), lista);
}

bool Excluida(const Modelo& m, ListaHoja lista, const LineaHoja& l)
{
    const Tabla<qint16>& marcas = MarcasHoja(m, lista);
    return l.marca >= 1 && l.marca <= marcas.Num() && marcas[l.marca] == -1;
}

bool Marcable(const Modelo& m, ListaHoja lista, const LineaHoja& l)
{
    const CapacidadOperacion c = CapacidadMarcasOperacion(m);
    const int sitio = lista == ListaHoja::Generales ? c.GastosGenerales
                      : lista == ListaHoja::Comunes ? c.GastosComunes
                                                    : c.GastosCultivo;
    return l.marca >= 1 && l.marca <= sitio;
}

ListaCostes RellenaGastosGenerales(const Modelo& m, const SeleccionCostes& s)
{
    ListaCostes l = ListaDelLibro(m, s, ListaHoja::Generales, [](const Apunte& a) { return a.GeneralApunte == -1; });
    AñadeCuotas(m, s, l, [](const Amortizacion& a) { return a.GeneralAmortizacion == -1; });
    return l;
}

ListaCostes RellenaGastosComunes(const Modelo& m, const SeleccionCostes& s)
{
    ListaCostes l = ListaDelLibro(m, s, ListaHoja::Comunes,
                                  [&](const Apunte& a) { return a.CultivoApunte == s.cultivo; });
    AñadeCuotas(m, s, l, [&](const Amortizacion& a) {
        return a.GeneralAmortizacion == 0 && a.CultivoAmortizacion == s.cultivo;
    });
    return l;
}

ListaCostes RellenaGastosOperaciones(const Modelo& m, const SeleccionCostes& s)
{
    ListaCostes l;
    if (s.filtro != 0 && s.filtro != m.CampañaActual)
        return l;
    const auto simple = [](auto campo) { return [campo](const auto& e) { return e.*campo; }; };
    using TC = TablaCuaderno;
    FilasCuaderno(m, s, l, m.Labores, TC::Labores, QStringLiteral("Operaciones de labores"), &Labor::FechaLabor,
                  &Labor::FincaLabor, &Labor::CultivoLabor, simple(&Labor::CosteLabor));
    // A treatment's place is a row text: read through its own column.
    const int inicio = InicioMarcasCuaderno(m, TC::Tratamientos);
    for (int r = 1; r <= m.Tratamientos.Num(); ++r) {
        const Tratamiento& t = m.Tratamientos[r];
        if (!(t.CultivoTratamiento == s.cultivo) || !(t.CosteTratamiento > 0))
            continue;
        AñadeFila(m, ListaHoja::Operaciones, l,
                  {int(l.filas.size()) + 1, t.FechaTratamiento, QStringLiteral("Operaciones de tratamientos"),
                   QString(), t.FincaTratamiento, -EnEuros(CentimosDe(t.CosteTratamiento)), inicio + r});
    }
    FilasCuaderno(m, s, l, m.Analisis, TC::Analisis, QStringLiteral("Operaciones de analítica"),
                  &Analisis::FechaAnalisis, &Analisis::FincaAnalisis, &Analisis::CultivoAnalisis,
                  simple(&Analisis::CosteAnalisis));
    FilasCuaderno(m, s, l, m.Abonados, TC::Abonados, QStringLiteral("Operaciones de fertilización"),
                  &Abonado::FechaAbonado, &Abonado::FincaAbonado, &Abonado::CultivoAbonado,
                  simple(&Abonado::CosteAbonado));
    FilasCuaderno(m, s, l, m.Riegos, TC::Riegos, QStringLiteral("Operaciones de riego"), &Riego::FechaRiego,
                  &Riego::FincaRiego, &Riego::CultivoRiego, simple(&Riego::CosteRiego));
    FilasCuaderno(m, s, l, m.Cosechas, TC::Cosechas, QStringLiteral("Operaciones de recolección"),
                  &Cosecha::FechaCosecha, &Cosecha::FincaCosecha, &Cosecha::CultivoCosecha,
                  simple(&Cosecha::CosteCosecha));
    FilasCuaderno(m, s, l, m.Plantaciones, TC::Plantaciones, QStringLiteral("Operaciones de plantación"),
                  &Plantacion::FechaPlantacion, &Plantacion::FincaPlantacion, &Plantacion::CultivoPlantacion,
                  simple(&Plantacion::CostePlantacion));
    FilasCuaderno(m, s, l, m.Estructurales, TC::Estructurales, QStringLiteral("Operaciones de estructura"),
                  &Estructural::FechaEstructural, &Estructural::FincaEstructural,
                  &Estructural::CultivoEstructural, simple(&Estructural::CosteEstructural));
    FilasCuaderno(m, s, l, m.Rastrojos, TC::Rastrojos, QStringLiteral("Operaciones de rastrojos"),
                  &Rastrojo::FechaRastrojo, &Rastrojo::FincaRastrojo, &Rastrojo::CultivoRastrojo,
                  simple(&Rastrojo::CosteRastrojo));
    FilasCuaderno(m, s, l, m.Partes, TC::Partes, QStringLiteral("Partes de trabajo (M. de obra)"),
                  &Parte::FechaParte, &Parte::FincaParte, &Parte::CultivoParte,
                  [](const Parte& p) { return p.CosteManoObraParte + p.CosteMaquinariaParte; });
    l.filasMarcables = int(l.filas.size());
    return l;
}

HojaCostes RellenaHoja(const Modelo& m, const SeleccionCostes& s)
{
    HojaCostes h;
    h.listas[0] = RellenaGastosGenerales(m, s);
    h.listas[1] = RellenaGastosComunes(m, s);
    h.listas[2] = RellenaGastosOperaciones(m, s);
    return h;
}

quint64 CambiosHoja(const Modelo& m)
{
    return std::max({m.Apuntes.Cambios(), m.Amortizaciones.Cambios(), m.Labores.Cambios(), m.Tratamientos.Cambios(),
                     m.Analisis.Cambios(), m.Abonados.Cambios(), m.Riegos.Cambios(), m.Cosechas.Cambios(),
                     m.Plantaciones.Cambios(), m.Estructurales.Cambios(), m.Rastrojos.Cambios(),
                     m.Partes.Cambios()});
}

TotalesHoja CalculaTotales(const Modelo& m, const HojaCostes& h, float porcentaje)
{
    TotalesHoja t;
    const Centimos parte = h.Lista(ListaHoja::Generales).Parte(m, ListaHoja::Generales, porcentaje);
    t.SumaGastosGenerales = EnEuros(h.listas[0].total);
    t.ParteGastosGenerales = EnEuros(parte);
    t.TotalGastosComunes = EnEuros(h.listas[1].total);
    t.TotalGastosOperaciones = EnEuros(h.listas[2].total);
    t.GastosTotales = EnEuros(parte + h.listas[1].total + h.listas[2].total);
    return t;
}

std::vector<LineaListado> ListadoGastos(const Modelo& m, const HojaCostes& h, float porcentaje, double* total)
{
    // Every row but those struck out is a line: at the row limits over
    // every campaign some 700 000, which a growing vector would copy about
    // twice over.
    size_t filas = 0;
    for (const ListaCostes& l : h.listas)
        filas += size_t(l.NumFilas());
    std::vector<LineaListado> lineas;
    lineas.reserve(filas);
    Centimos suma = 0;
    for (size_t k = 0; k < h.listas.size(); ++k) {
        const ListaHoja lista = ListaHoja(k);
        // Only the general expenses are shared out by surface; each line's
        // share to the cent, and the total the sum of the lines.
        const bool generales = lista == ListaHoja::Generales;
        const auto añade = [&](LineaHoja&& l) {
            if (Excluida(m, lista, l))
                return;
            const Centimos importe = generales ? ParteDeFila(l.importe, porcentaje) : CentimosDe(l.importe);
            lineas.push_back({int(lineas.size()) + 1, l.fecha, std::move(l.concepto), std::move(l.categoria),
                              std::move(l.finca), EnEuros(importe)});
            suma -= importe;
        };
        for (const LineaHoja& l : h.listas[k].filas)
            añade(LineaHoja(l));
        h.listas[k].FilasCuotas(m, añade);
    }
    if (total)
        *total = EnEuros(suma);
    return lineas;
}

std::vector<LineaListado> ListadoIngresos(const Modelo& m, const SeleccionCostes& s, double* total)
{
    std::vector<LineaListado> lineas;
    Centimos suma = 0;
    for (const Apunte& a : m.Apuntes) {
        if (a.GastoApunte != 0 || a.CultivoApunte != s.cultivo || !(a.CantidadApunte > 0)
            || !DeLaCampañaHoja(a, s.filtro))
            continue;
        const Centimos importe = CifrasDeApunte(a).total;
        lineas.push_back({int(lineas.size()) + 1, a.FechaApunte, a.SubcategoriaApunte, a.CategoriaApunte,
                          a.FincaApunte, EnEuros(importe)});
        suma += importe;
    }
    if (total)
        *total = EnEuros(suma);
    return lineas;
}

int CuentaIngresos(const Modelo& m, const QString& cultivo)
{
    int n = 0;
    for (const Apunte& a : m.Apuntes)
        n += a.GastoApunte == 0 && a.CultivoApunte == cultivo ? 1 : 0;
    return n;
}
