#include "core/ficheros/programacion.h"

#include "base/fichero.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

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

// The archive told that its next items are place k of table t: only the
// rewrite for a change of places asks (EmpalmeProgramacion).
template <class A, class T>
void EmpiezaLugar(A& a, const Tabla<T>& t, int k)
{
    if constexpr (requires { a.EmpiezaLugar(t, k); })
        a.EmpiezaLugar(t, k);
}

// f(place, week) for each week desde..hasta and, within a week, each place
// 1..n: the week is the outer loop. A place beyond the rows the table holds
// (when writing, or walking the bytes without keeping them) is an empty
// programme. False when `avance` stopped it.
template <class A, class T, class F>
bool PorSemana(A& a, Tabla<T>& t, int n, int desde, int hasta, const AvanceProgramacion* avance, F&& f)
{
    T vacio{};
    for (int s = desde; s <= hasta; ++s) {
        for (int k = 1; k <= n; ++k) {
            EmpiezaLugar(a, t, k);
            f(k <= t.Num() ? t[k] : vacio, size_t(s));
        }
        if (!SigueProgramacion(avance, n))
            return false;
    }
    return true;
}

// f(place, week, slot) with the slot outermost, then the fertiliser week,
// then the place.
template <class A, class T, class F>
bool PorHueco(A& a, Tabla<T>& t, int n, const AvanceProgramacion* avance, F&& f)
{
    T vacio{};
    for (int h = 1; h <= MaxAbonosProgramaAbonado; ++h)
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
            for (int k = 1; k <= n; ++k) {
                EmpiezaLugar(a, t, k);
                f(k <= t.Num() ? t[k] : vacio, size_t(s), size_t(h));
            }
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
    return PorSemana(a, t, n, PrimeraSemanaRiego, UltimaSemanaRiego, avance, [&](T& r, size_t s) {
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
    const bool semanas = PorSemana(a, t, n, PrimeraSemanaAbonado, UltimaSemanaAbonado, avance, [&](T& r, size_t s) {
        W& w = r.ProgramaAbonado[s];
        ItemNumAbonos(a, w.*c.numAbonos);
        a.item(w.*c.nitrogeno);
        a.item(w.*c.fosforo);
        a.item(w.*c.potasio);
        a.item(w.*c.coste);
        a.item(w.*c.terminado);
        a.item(w.*c.programado);
    });
    return semanas && PorHueco(a, t, n, avance, [&](T& r, size_t s, size_t h) { a.item((r.ProgramaAbonado[s].*c.abonos)[h]); })
        && PorHueco(a, t, n, avance, [&](T& r, size_t s, size_t h) { a.item((r.ProgramaAbonado[s].*c.kilos)[h]); });
}

// The irrigation counts of the places of one table.
template <class A, class T, class W>
bool ItemsRiegosSemanas(A& a, Tabla<T>& t, int n, const CamposRiegoSemana<W>& c, const AvanceProgramacion* avance)
{
    return PorSemana(a, t, n, PrimeraSemanaRiego, UltimaSemanaRiego, avance,
                     [&](T& r, size_t s) { a.item(r.ProgramaRiego[s].*c.riegos); });
}

// S, CaO and MgO of the places of one table.
template <class A, class T, class W>
bool ItemsSecundariosSemanas(A& a, Tabla<T>& t, int n, const CamposAbonadoSemana<W>& c,
                             const AvanceProgramacion* avance)
{
    return PorSemana(a, t, n, PrimeraSemanaAbonado, UltimaSemanaAbonado, avance, [&](T& r, size_t s) {
        W& w = r.ProgramaAbonado[s];
        a.item(w.*c.azufre);
        a.item(w.*c.calcio);
        a.item(w.*c.magnesio);
    });
}

// False when `avance` stopped it. A reader sizes the tables to P and F
// first (DimensionaDatos); places beyond the rows are walked as empty
// programmes.
template <class A>
bool ItemsProgramacionDe(A& a, int P, int F, DatosProgramacion& d, const AvanceProgramacion* avance = nullptr)
{
    auto& parcelas = d.ProgramasParcelas;
    auto& fincas = d.ProgramasFincas;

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

void DimensionaDatos(DatosProgramacion& d, int parcelas, int fincas)
{
    d.ProgramasParcelas.Redimensiona(parcelas);
    d.ProgramasFincas.Redimensiona(fincas);
}

template <class A>
void ItemsProgramacion(A& a, Modelo& m)
{
    if constexpr (A::Leyendo) {
        a.LongitudSegunMemoria();
        DimensionaDatos(m, m.Parcelas.Num(), m.Fincas.Num());
    }
    ItemsProgramacionDe(a, m.Parcelas.Num(), m.Fincas.Num(), m);
}

// The rows of one table a change takes out, looked up once a place.
struct LugaresEmpalme {
    int antes = 0;
    std::vector<char> quitada;   // by row before the change, 1..antes

    LugaresEmpalme(int n, const CambioFilasProgramacion& cambio) : antes(qMax(0, n)), quitada(size_t(antes) + 1, 0)
    {
        for (const int k : cambio.quitadas)
            if (k >= 1 && k <= antes)
                quitada[size_t(k)] = 1;
    }
};

// The bytes of a file laid out for some places given again for the places
// after a change. The declaration walks the places the file had, then the
// added ones, and says at each which it is (EmpiezaLugar): a place kept
// gives its items' bytes as they are, a place removed is passed over, and
// an added one gives an empty programme's bytes, all zeros, as the writer
// encodes a zero number and an empty name (a zero length). The bytes kept
// are given in runs, so that each run of places goes out in one write. As
// a reader it checks what the reader checks (lengths, the fertiliser
// counts): a file that would read as damaged is not rewritten.
class EmpalmeProgramacion {
public:
    static constexpr bool Leyendo = true;

    EmpalmeProgramacion(const uchar* p, qsizetype n, LugaresEmpalme parcelas, LugaresEmpalme fincas,
                        const SalidaBytes& escribe)
        : p_(p), n_(n), parcelas_(std::move(parcelas)), fincas_(std::move(fincas)), escribe_(escribe)
    {
    }

    void EmpiezaLugar(const Tabla<ProgramaParcela>&, int k) { Pasa(parcelas_, k); }
    void EmpiezaLugar(const Tabla<ProgramaFinca>&, int k) { Pasa(fincas_, k); }

    // The fertiliser count is looked at; other numbers are only passed.
    void item(qint16& v)
    {
        if (modo_ == Modo::Vacio) {
            v = 0;
            ceros_ += qsizetype(sizeof v);
        } else if (Avanza(qsizetype(sizeof v))) {
            std::memcpy(&v, p_ + pos_ - qsizetype(sizeof v), sizeof v);
            v = qFromLittleEndian(v);
        }
    }
    void item(float&) { modo_ == Modo::Vacio ? void(ceros_ += 4) : void(Avanza(4)); }
    void item(TextoFila&)
    {
        if (modo_ == Modo::Vacio) {
            ceros_ += 2;
            return;
        }
        qint16 longitud = 0;
        item(longitud);
        if (longitud < 0)
            MarcaDaño();
        Avanza(2 * qsizetype(qMax<qint16>(longitud, 0)));
    }
    void MarcaDaño() { dañado_ = true; }

    bool Dañado() const { return dañado_; }
    // Every byte walked, none left over.
    bool Exacto() const { return !dañado_ && pos_ == n_; }
    // The walk goes on while the bytes hold and the writes go.
    bool Sigue() const { return !dañado_ && bien_; }
    // What is pending given: false when a write failed.
    bool Vuelca()
    {
        if (modo_ == Modo::Copia && pos_ > inicio_)
            bien_ = bien_ && escribe_(reinterpret_cast<const char*>(p_ + inicio_), pos_ - inicio_);
        static const char kCeros[65536] = {};
        for (; ceros_ > 0 && bien_; ceros_ -= qMin<qsizetype>(ceros_, sizeof kCeros))
            bien_ = escribe_(kCeros, qMin<qsizetype>(ceros_, sizeof kCeros));
        ceros_ = 0;
        inicio_ = pos_;
        return bien_;
    }

private:
    enum class Modo { Copia, Salta, Vacio };

    void Pasa(const LugaresEmpalme& t, int k)
    {
        const Modo modo = k > t.antes ? Modo::Vacio : t.quitada[size_t(k)] ? Modo::Salta : Modo::Copia;
        if (modo == modo_)
            return;
        Vuelca();
        modo_ = modo;
    }

    // Past the end the file is damaged: it holds less than its layout.
    bool Avanza(qsizetype bytes)
    {
        if (bytes > n_ - pos_) {
            MarcaDaño();
            pos_ = n_;
            return false;
        }
        pos_ += bytes;
        return true;
    }

    const uchar* p_;
    qsizetype n_;
    qsizetype pos_ = 0;
    LugaresEmpalme parcelas_;
    LugaresEmpalme fincas_;
    const SalidaBytes& escribe_;
    Modo modo_ = Modo::Copia;
    qsizetype inicio_ = 0;   // where the run to copy starts
    qsizetype ceros_ = 0;    // the zero bytes pending
    bool dañado_ = false;
    bool bien_ = true;
};

// The bytes of "Programacion " at `ruta`: mapped from the disk, so that a
// file of hundreds of megabytes is not copied into memory, or the
// in-memory file.
struct BytesProgramacion {
    QFile fichero;
    QByteArray datos;
    const uchar* p = nullptr;
    qsizetype n = 0;

    bool Abre(const QString& ruta)
    {
        if (const auto* enMemoria = FicherosEnMemoria()) {
            if (!enMemoria->contains(ruta))
                return false;
            datos = enMemoria->value(ruta);
        } else {
            if (!AbreFicheroLectura(ruta, fichero))
                return false;
            const qint64 tamaño = fichero.size();
            p = tamaño > 0 ? fichero.map(0, tamaño) : nullptr;
            if (p) {
                n = qsizetype(tamaño);
                return true;
            }
            LeeRestoFichero(fichero, datos);
        }
        p = reinterpret_cast<const uchar*>(datos.constData());
        n = datos.size();
        return true;
    }
};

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
    const bool desigual = LeeItems(datos, [&](LectorBinario& a) {
        DimensionaDatos(d, parcelas, fincas);
        completa = ItemsProgramacionDe(a, parcelas, fincas, d, &avance);
    });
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

qint64 PasosCambioProgramacion(int parcelas, int fincas, const CambioFilasProgramacion& enParcelas,
                               const CambioFilasProgramacion& enFincas)
{
    return PasosProgramacion(parcelas + enParcelas.añadidas, fincas + enFincas.añadidas);
}

LecturaProgramacion CambiaLugaresProgramacion(const QString& ruta, int parcelas, int fincas,
                                              const CambioFilasProgramacion& enParcelas,
                                              const CambioFilasProgramacion& enFincas, const SalidaBytes& escribe,
                                              const AvanceProgramacion& avance)
{
    BytesProgramacion bytes;
    if (!bytes.Abre(ruta))
        return LecturaProgramacion::Falta;
    EmpalmeProgramacion a(bytes.p, bytes.n, LugaresEmpalme(parcelas, enParcelas), LugaresEmpalme(fincas, enFincas),
                          escribe);
    const AvanceProgramacion sigue = [&](int n) { return a.Sigue() && (!avance || avance(n)); };
    // No rows: every place is walked as an empty one, its bytes only passed.
    DatosProgramacion vacios;
    const bool completa = ItemsProgramacionDe(a, qMax(0, parcelas) + qMax(0, enParcelas.añadidas),
                                              qMax(0, fincas) + qMax(0, enFincas.añadidas), vacios, &sigue);
    if (a.Dañado() || (completa && !a.Exacto()))
        return LecturaProgramacion::Desigual;
    if (!completa || !a.Vuelca())
        return LecturaProgramacion::Detenida;
    return LecturaProgramacion::Exacta;
}
