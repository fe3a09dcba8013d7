#include "core/ficheros/programacion.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// The steps of one table's places in each part below: four parts a week
// (irrigation, fertiliser, irrigation counts, S-CaO-MgO) and two of each
// fertiliser slot (names, kilograms).
constexpr qint64 kPasosPorLugarProgramacion =
    4 * 52 + 2 * qint64(MaxAbonosProgramaAbonado) * (UltimaSemanaAbonado - PrimeraSemanaAbonado + 1);

// `n` places of one week done: false when the work is to stop.
bool SigueProgramacion(const AvanceProgramacion* avance, int n)
{
    return !avance || !*avance || (*avance)(n);
}

// f(place, week) for each week desde..hasta and, within a week, each place
// 1..n: the week is the outer loop. A place beyond the rows the table holds
// (only when writing) is an empty programme. False when `avance` stopped it.
template <class T, class F>
bool PorSemana(Tabla<T>& t, int n, int desde, int hasta, const AvanceProgramacion* avance, F&& f)
{
    T vacio{};
    for (int s = desde; s <= hasta; ++s) {
        for (int k = 1; k <= n; ++k)
            f(k <= t.Num() ? t[k] : vacio, size_t(s));
        if (!SigueProgramacion(avance, n))
            return false;
    }
    return true;
}

// f(place, week, slot) with the slot outermost, then the fertiliser week,
// then the place.
template <class T, class F>
bool PorHueco(Tabla<T>& t, int n, const AvanceProgramacion* avance, F&& f)
{
    T vacio{};
    for (int h = 1; h <= MaxAbonosProgramaAbonado; ++h)
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
            for (int k = 1; k <= n; ++k)
                f(k <= t.Num() ? t[k] : vacio, size_t(s), size_t(h));
            if (!SigueProgramacion(avance, n))
                return false;
        }
    return true;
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

// The columns of one week of a sector's and of a farm's programme: the same
// items in the same order, under the names of each.
template <class W>
struct CamposRiegoSemana {
    qint16 W::*horas;
    qint16 W::*minutos;
    float W::*volumen;
    float W::*litros;
    qint16 W::*terminado;
    qint16 W::*riegos;
};

template <class W>
struct CamposAbonadoSemana {
    qint16 W::*numAbonos;
    float W::*nitrogeno;
    float W::*fosforo;
    float W::*potasio;
    float W::*coste;
    qint16 W::*terminado;
    qint16 W::*programado;
    std::array<TextoFila, MaxAbonosProgramaAbonado + 1> W::*abonos;
    std::array<float, MaxAbonosProgramaAbonado + 1> W::*kilos;
    float W::*azufre;
    float W::*calcio;
    float W::*magnesio;
};

const CamposRiegoSemana<ProgramaRiegoParcela> kRiegoParcelaProgramacion{
    &ProgramaRiegoParcela::HorasParcelaProgramaRiego,    &ProgramaRiegoParcela::MinutosParcelaProgramaRiego,
    &ProgramaRiegoParcela::VolumenParcelaProgramaRiego,  &ProgramaRiegoParcela::LitrosParcelaProgramaRiego,
    &ProgramaRiegoParcela::TerminadoParcelaProgramaRiego, &ProgramaRiegoParcela::RiegosParcelaProgramaRiego};

const CamposRiegoSemana<ProgramaRiegoFinca> kRiegoFincaProgramacion{
    &ProgramaRiegoFinca::HorasFincaProgramaRiego,    &ProgramaRiegoFinca::MinutosFincaProgramaRiego,
    &ProgramaRiegoFinca::VolumenFincaProgramaRiego,  &ProgramaRiegoFinca::LitrosFincaProgramaRiego,
    &ProgramaRiegoFinca::TerminadoFincaProgramaRiego, &ProgramaRiegoFinca::RiegosFincaProgramaRiego};

const CamposAbonadoSemana<ProgramaAbonadoParcela> kAbonadoParcelaProgramacion{
    &ProgramaAbonadoParcela::NumAbonosParcelaProgramaAbonado, &ProgramaAbonadoParcela::NitrogenoParcelaProgramaAbonado,
    &ProgramaAbonadoParcela::FosforoParcelaProgramaAbonado,   &ProgramaAbonadoParcela::PotasioParcelaProgramaAbonado,
    &ProgramaAbonadoParcela::CosteParcelaProgramaAbonado,     &ProgramaAbonadoParcela::TerminadoParcelaProgramaAbonado,
    &ProgramaAbonadoParcela::ProgramadoParcelaProgramaAbonado, &ProgramaAbonadoParcela::AbonoParcelaProgramaAbonado,
    &ProgramaAbonadoParcela::KilosParcelaProgramaAbonado,     &ProgramaAbonadoParcela::AzufreParcelaProgramaAbonado,
    &ProgramaAbonadoParcela::CalcioParcelaProgramaAbonado,    &ProgramaAbonadoParcela::MagnesioParcelaProgramaAbonado};

const CamposAbonadoSemana<ProgramaAbonadoFinca> kAbonadoFincaProgramacion{
    &ProgramaAbonadoFinca::NumAbonosFincaProgramaAbonado, &ProgramaAbonadoFinca::NitrogenoFincaProgramaAbonado,
    &ProgramaAbonadoFinca::FosforoFincaProgramaAbonado,   &ProgramaAbonadoFinca::PotasioFincaProgramaAbonado,
    &ProgramaAbonadoFinca::CosteFincaProgramaAbonado,     &ProgramaAbonadoFinca::TerminadoFincaProgramaAbonado,
    &ProgramaAbonadoFinca::ProgramadoFincaProgramaAbonado, &ProgramaAbonadoFinca::AbonoFincaProgramaAbonado,
    &ProgramaAbonadoFinca::KilosFincaProgramaAbonado,     &ProgramaAbonadoFinca::AzufreFincaProgramaAbonado,
    &ProgramaAbonadoFinca::CalcioFincaProgramaAbonado,    &ProgramaAbonadoFinca::MagnesioFincaProgramaAbonado};

// The irrigation weeks of the places of one table.
template <class A, class T, class W>
bool ItemsRiegoSemanas(A& a, Tabla<T>& t, int n, const CamposRiegoSemana<W>& c, const AvanceProgramacion* avance)
{
    return PorSemana(t, n, PrimeraSemanaRiego, UltimaSemanaRiego, avance, [&](T& r, size_t s) {
        W& w = r.ProgramaRiego[s];
        a.item(w.*c.horas);
        a.item(w.*c.minutos);
        a.item(w.*c.volumen);
        a.item(w.*c.litros);
        a.item(w.*c.terminado);
    });
}

// The fertiliser weeks of the places of one table, their names and kilograms.
template <class A, class T, class W>
bool ItemsAbonadoSemanas(A& a, Tabla<T>& t, int n, const CamposAbonadoSemana<W>& c,
                         const AvanceProgramacion* avance)
{
    const bool semanas = PorSemana(t, n, PrimeraSemanaAbonado, UltimaSemanaAbonado, avance, [&](T& r, size_t s) {
        W& w = r.ProgramaAbonado[s];
        ItemNumAbonos(a, w.*c.numAbonos);
        a.item(w.*c.nitrogeno);
        a.item(w.*c.fosforo);
        a.item(w.*c.potasio);
        a.item(w.*c.coste);
        a.item(w.*c.terminado);
        a.item(w.*c.programado);
    });
    return semanas && PorHueco(t, n, avance, [&](T& r, size_t s, size_t h) { a.item((r.ProgramaAbonado[s].*c.abonos)[h]); })
        && PorHueco(t, n, avance, [&](T& r, size_t s, size_t h) { a.item((r.ProgramaAbonado[s].*c.kilos)[h]); });
}

// The irrigation counts of the places of one table.
template <class A, class T, class W>
bool ItemsRiegosSemanas(A& a, Tabla<T>& t, int n, const CamposRiegoSemana<W>& c, const AvanceProgramacion* avance)
{
    return PorSemana(t, n, PrimeraSemanaRiego, UltimaSemanaRiego, avance,
                     [&](T& r, size_t s) { a.item(r.ProgramaRiego[s].*c.riegos); });
}

// S, CaO and MgO of the places of one table.
template <class A, class T, class W>
bool ItemsSecundariosSemanas(A& a, Tabla<T>& t, int n, const CamposAbonadoSemana<W>& c,
                             const AvanceProgramacion* avance)
{
    return PorSemana(t, n, PrimeraSemanaAbonado, UltimaSemanaAbonado, avance, [&](T& r, size_t s) {
        W& w = r.ProgramaAbonado[s];
        a.item(w.*c.azufre);
        a.item(w.*c.calcio);
        a.item(w.*c.magnesio);
    });
}

// False when `avance` stopped it.
template <class A>
bool ItemsProgramacionDe(A& a, int P, int F, DatosProgramacion& d, const AvanceProgramacion* avance = nullptr)
{
    auto& parcelas = d.ProgramasParcelas;
    auto& fincas = d.ProgramasFincas;
    if constexpr (A::Leyendo) {
        parcelas.Redimensiona(P);
        fincas.Redimensiona(F);
    }

    // 1, 2: irrigation weeks.
    return ItemsRiegoSemanas(a, parcelas, P, kRiegoParcelaProgramacion, avance)
        && ItemsRiegoSemanas(a, fincas, F, kRiegoFincaProgramacion, avance)
        // 3, 4, 5: fertiliser weeks of the sectors, their names and
        // kilograms; 6, 7, 8: the same for the farms.
        && ItemsAbonadoSemanas(a, parcelas, P, kAbonadoParcelaProgramacion, avance)
        && ItemsAbonadoSemanas(a, fincas, F, kAbonadoFincaProgramacion, avance)
        // 9 to 12 came later and stand after the rest, so an older file
        // reads with no irrigation counts and no S, CaO or MgO.
        && ItemsRiegosSemanas(a, parcelas, P, kRiegoParcelaProgramacion, avance)
        && ItemsRiegosSemanas(a, fincas, F, kRiegoFincaProgramacion, avance)
        && ItemsSecundariosSemanas(a, parcelas, P, kAbonadoParcelaProgramacion, avance)
        && ItemsSecundariosSemanas(a, fincas, F, kAbonadoFincaProgramacion, avance);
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

qint64 PasosProgramacion(int parcelas, int fincas)
{
    return kPasosPorLugarProgramacion * (qint64(qMax(0, parcelas)) + qMax(0, fincas));
}

LecturaProgramacion LeeProgramacionExacta(Modelo& m, const QString& ruta, int parcelas, int fincas,
                                          DatosProgramacion& d, const AvanceProgramacion& avance)
{
    d.ProgramasParcelas.Limpia();
    d.ProgramasFincas.Limpia();
    QByteArray datos;
    if (!LeeBytesFichero(m, ruta, datos))
        return LecturaProgramacion::Falta;
    // Without LongitudSegunMemoria a byte short or left over is damage: the
    // file then belongs to other numbers of sectors and farms.
    bool completa = true;
    const bool desigual = LeeItems(
        datos, [&](LectorBinario& a) { completa = ItemsProgramacionDe(a, parcelas, fincas, d, &avance); });
    if (completa && !desigual)
        return LecturaProgramacion::Exacta;
    d.ProgramasParcelas.Limpia();
    d.ProgramasFincas.Limpia();
    return completa ? LecturaProgramacion::Desigual : LecturaProgramacion::Detenida;
}

bool GrabaProgramacionDe(Modelo& m, const QString& ruta, int parcelas, int fincas, DatosProgramacion& d)
{
    return GrabaFicheroItems(m, ruta, [&](EscritorBinario& a) { ItemsProgramacionDe(a, parcelas, fincas, d); });
}

bool EscribeFicheroProgramacion(Modelo& m, const AvanceProgramacion& avance, QString* error)
{
    const int parcelas = m.Parcelas.Num();
    const int fincas = m.Fincas.Num();
    return EscribeFicheroItems(
        RutaFicheroCampaña(m, QStringLiteral("Programacion ")),
        [&](EscritorBinario& a) { return ItemsProgramacionDe(a, parcelas, fincas, m, &avance); }, error);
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
