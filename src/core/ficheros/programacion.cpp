#include "core/ficheros/programacion.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// f(place, week) for each week desde..hasta and, within a week, each place
// 1..n: the week is the outer loop. A place beyond the rows the table holds
// (only when writing) is an empty programme.
template <class T, class F>
void PorSemana(Tabla<T>& t, int n, int desde, int hasta, F&& f)
{
    T vacio{};
    for (int s = desde; s <= hasta; ++s)
        for (int k = 1; k <= n; ++k)
            f(k <= t.Num() ? t[k] : vacio, size_t(s));
}

// f(place, week, slot) with the slot outermost, then the fertiliser week,
// then the place.
template <class T, class F>
void PorHueco(Tabla<T>& t, int n, F&& f)
{
    T vacio{};
    for (int h = 1; h <= MaxAbonosProgramaAbonado; ++h)
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s)
            for (int k = 1; k <= n; ++k)
                f(k <= t.Num() ? t[k] : vacio, size_t(s), size_t(h));
}

// The number of fertilisers of a week indexes the ten slots: a damaged one is
// kept within them.
template <class A>
void ItemNumAbonos(A& a, qint16& num)
{
    a.item(num);
    if constexpr (A::Leyendo) {
        if (num < 0 || num > MaxAbonosProgramaAbonado)
            a.MarcaDaño();
        num = qint16(qBound(0, int(num), MaxAbonosProgramaAbonado));
    }
}

template <class A>
void ItemsProgramacionDe(A& a, int P, int F, DatosProgramacion& d)
{
    auto& parcelas = d.ProgramasParcelas;
    auto& fincas = d.ProgramasFincas;
    if constexpr (A::Leyendo) {
        parcelas.Redimensiona(P);
        fincas.Redimensiona(F);
    }

    // 1, 2: irrigation weeks.
    PorSemana(parcelas, P, PrimeraSemanaRiego, UltimaSemanaRiego, [&](ProgramaParcela& r, size_t s) {
        ProgramaRiegoParcela& w = r.ProgramaRiego[s];
        a.item(w.HorasParcelaProgramaRiego);
        a.item(w.MinutosParcelaProgramaRiego);
        a.item(w.VolumenParcelaProgramaRiego);
        a.item(w.LitrosParcelaProgramaRiego);
        a.item(w.TerminadoParcelaProgramaRiego);
    });
    PorSemana(fincas, F, PrimeraSemanaRiego, UltimaSemanaRiego, [&](ProgramaFinca& r, size_t s) {
        ProgramaRiegoFinca& w = r.ProgramaRiego[s];
        a.item(w.HorasFincaProgramaRiego);
        a.item(w.MinutosFincaProgramaRiego);
        a.item(w.VolumenFincaProgramaRiego);
        a.item(w.LitrosFincaProgramaRiego);
        a.item(w.TerminadoFincaProgramaRiego);
    });

    // 3, 4, 5: fertiliser weeks of the sectors, their names and kilograms.
    PorSemana(parcelas, P, PrimeraSemanaAbonado, UltimaSemanaAbonado, [&](ProgramaParcela& r, size_t s) {
        ProgramaAbonadoParcela& w = r.ProgramaAbonado[s];
        ItemNumAbonos(a, w.NumAbonosParcelaProgramaAbonado);
        a.item(w.NitrogenoParcelaProgramaAbonado);
        a.item(w.FosforoParcelaProgramaAbonado);
        a.item(w.PotasioParcelaProgramaAbonado);
        a.item(w.CosteParcelaProgramaAbonado);
        a.item(w.TerminadoParcelaProgramaAbonado);
        a.item(w.ProgramadoParcelaProgramaAbonado);
    });
    PorHueco(parcelas, P, [&](ProgramaParcela& r, size_t s, size_t h) {
        a.item(r.ProgramaAbonado[s].AbonoParcelaProgramaAbonado[h]);
    });
    PorHueco(parcelas, P, [&](ProgramaParcela& r, size_t s, size_t h) {
        a.item(r.ProgramaAbonado[s].KilosParcelaProgramaAbonado[h]);
    });

    // 6, 7, 8: the same for the farms.
    PorSemana(fincas, F, PrimeraSemanaAbonado, UltimaSemanaAbonado, [&](ProgramaFinca& r, size_t s) {
        ProgramaAbonadoFinca& w = r.ProgramaAbonado[s];
        ItemNumAbonos(a, w.NumAbonosFincaProgramaAbonado);
        a.item(w.NitrogenoFincaProgramaAbonado);
        a.item(w.FosforoFincaProgramaAbonado);
        a.item(w.PotasioFincaProgramaAbonado);
        a.item(w.CosteFincaProgramaAbonado);
        a.item(w.TerminadoFincaProgramaAbonado);
        a.item(w.ProgramadoFincaProgramaAbonado);
    });
    PorHueco(fincas, F, [&](ProgramaFinca& r, size_t s, size_t h) {
        a.item(r.ProgramaAbonado[s].AbonoFincaProgramaAbonado[h]);
    });
    PorHueco(fincas, F, [&](ProgramaFinca& r, size_t s, size_t h) {
        a.item(r.ProgramaAbonado[s].KilosFincaProgramaAbonado[h]);
    });

    // 9 to 12 came later and stand after the rest, so an older file reads
    // with no irrigation counts and no S, CaO or MgO.
    PorSemana(parcelas, P, PrimeraSemanaRiego, UltimaSemanaRiego, [&](ProgramaParcela& r, size_t s) {
        a.item(r.ProgramaRiego[s].RiegosParcelaProgramaRiego);
    });
    PorSemana(fincas, F, PrimeraSemanaRiego, UltimaSemanaRiego, [&](ProgramaFinca& r, size_t s) {
        a.item(r.ProgramaRiego[s].RiegosFincaProgramaRiego);
    });
    PorSemana(parcelas, P, PrimeraSemanaAbonado, UltimaSemanaAbonado, [&](ProgramaParcela& r, size_t s) {
        ProgramaAbonadoParcela& w = r.ProgramaAbonado[s];
        a.item(w.AzufreParcelaProgramaAbonado);
        a.item(w.CalcioParcelaProgramaAbonado);
        a.item(w.MagnesioParcelaProgramaAbonado);
    });
    PorSemana(fincas, F, PrimeraSemanaAbonado, UltimaSemanaAbonado, [&](ProgramaFinca& r, size_t s) {
        ProgramaAbonadoFinca& w = r.ProgramaAbonado[s];
        a.item(w.AzufreFincaProgramaAbonado);
        a.item(w.CalcioFincaProgramaAbonado);
        a.item(w.MagnesioFincaProgramaAbonado);
    });
}

template <class A>
void ItemsProgramacion(A& a, Modelo& m)
{
    if constexpr (A::Leyendo)
        a.LongitudSegunMemoria();
    ItemsProgramacionDe(a, m.Parcelas.Num(), m.Fincas.Num(), m);
}

} // namespace

// A failed write is reported like any other: the programme window goes on,
// but the user learns that the programme was not stored.
LABRANTIS_FICHERO(Programacion, RutaFicheroCampaña(m, QStringLiteral("Programacion ")), ItemsProgramacion)

LecturaProgramacion LeeProgramacionExacta(Modelo& m, const QString& ruta, int parcelas, int fincas,
                                          DatosProgramacion& d)
{
    d.ProgramasParcelas.Limpia();
    d.ProgramasFincas.Limpia();
    QByteArray datos;
    if (!LeeBytesFichero(m, ruta, datos))
        return LecturaProgramacion::Falta;
    // Without LongitudSegunMemoria a byte short or left over is damage: the
    // file then belongs to other numbers of sectors and farms.
    const bool desigual = LeeItems(datos, [&](LectorBinario& a) { ItemsProgramacionDe(a, parcelas, fincas, d); });
    if (!desigual)
        return LecturaProgramacion::Exacta;
    d.ProgramasParcelas.Limpia();
    d.ProgramasFincas.Limpia();
    return LecturaProgramacion::Desigual;
}

bool GrabaProgramacionDe(Modelo& m, const QString& ruta, int parcelas, int fincas, DatosProgramacion& d)
{
    return GrabaFicheroItems(m, ruta, [&](EscritorBinario& a) { ItemsProgramacionDe(a, parcelas, fincas, d); });
}

void DimensionaProgramacion(Modelo& m)
{
    m.ProgramasParcelas.Redimensiona(m.Parcelas.Num());
    m.ProgramasFincas.Redimensiona(m.Fincas.Num());
}

void VaciaProgramaRiego(Modelo& m)
{
    for (ProgramaParcela& r : m.ProgramasParcelas)
        r.ProgramaRiego = {};
    for (ProgramaFinca& r : m.ProgramasFincas)
        r.ProgramaRiego = {};
}

void VaciaProgramaAbonado(Modelo& m)
{
    for (ProgramaParcela& r : m.ProgramasParcelas)
        r.ProgramaAbonado = {};
    for (ProgramaFinca& r : m.ProgramasFincas)
        r.ProgramaAbonado = {};
}

void BorraProgramacion(Modelo& m)
{
    m.ProgramasParcelas.Limpia();
    m.ProgramasFincas.Limpia();
}
