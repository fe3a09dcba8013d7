#include "work/programa_semanal.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "ventanas/servicios.h"

#include <QHash>

#include <cmath>

namespace {

struct MesPrograma {
    const char* nombre;
    int semanas;
};

// The months of the programme calendar and their weeks, in order.
constexpr MesPrograma kMesesPrograma[] = {
    {"Enero", 5}, {"Febrero", 4}, {"Marzo", 4},      {"Abril", 4},   {"Mayo", 5},      {"Junio", 4},
    {"Julio", 5}, {"Agosto", 4},  {"Septiembre", 4}, {"Octubre", 5}, {"Noviembre", 4}, {"Diciembre", 4},
};

qint16 Verdad(bool b)
{
    return b ? qint16(-1) : qint16(0);
}

// A count typed into a week box, rounded and kept to what the column holds.
qint16 EnteroSemana(double valor)
{
    return qint16(qBound(-32768.0, RedondeaPar(valor), 32767.0));
}

// A figure of a week rounded to the cent, in the column's single
// precision.
float RedondeaSemana(double valor)
{
    return float(RedondeaPar(valor, 2));
}

int MiembrosFinca(const Finca& f)
{
    return qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas);
}

// The rows of the place's half, grown on demand to the row shown: a place
// beyond the rows read holds an empty programme, as the writer stores it.
void AseguraFila(Modelo& m, LugarPrograma l)
{
    if (l.finca) {
        if (l.fila > m.ProgramasFincas.Num())
            m.ProgramasFincas.Redimensiona(l.fila);
    } else if (l.fila > m.ProgramasParcelas.Num()) {
        m.ProgramasParcelas.Redimensiona(l.fila);
    }
}

} // namespace

// ------------------------------------------------------------ calendar

SemanaCalendario CalendarioSemana(int semanaRiego)
{
    int desde = 0;
    for (const MesPrograma& mes : kMesesPrograma) {
        if (semanaRiego < desde + mes.semanas) {
            const int dentro = qMax(0, semanaRiego - desde);
            return {QString::fromUtf8(mes.nombre), QStringLiteral("Sem-%1").arg(dentro + 1), dentro == 0};
        }
        desde += mes.semanas;
    }
    return {};
}

double FechaSemanaPrograma(int semanaRiego, int año)
{
    // Thirty days a month, counted as Singles.
    const float c = float(semanaRiego * 7) / 30.0f;
    const float entero = std::floor(c);
    const int mes = int(entero) + 1;
    int dia = int(RedondeaPar(double(float((c - entero) * 30.0f))));
    if (dia == 0)
        dia = 1;
    const QDate fecha(año, mes, dia);
    return fecha.isValid() ? DiaOle(fecha) : 0;
}

double InicioPrograma(const Modelo& m, double hoy)
{
    const int h = m.ExplotacionActual;
    const int c = m.CampañaActual;
    double inicio = 0;
    if (h >= 1 && h <= ListaCampañas::MaxExplotaciones && c >= 1 && c <= m.Campañas.Num(h))
        inicio = m.Campañas.filas[size_t(h)][size_t(c)].FechaInicioCampaña;
    if (inicio > 0 && FechaDeDiaOle(inicio).isValid())
        return std::floor(inicio);
    const QDate fecha = FechaDeDiaOle(hoy);
    return DiaOle(QDate(fecha.isValid() ? fecha.year() : QDate::currentDate().year(), 1, 1));
}

double FechaSemanaCampaña(int semanaRiego, double inicio)
{
    const int año = FechaDeDiaOle(inicio).year();
    const double fecha = FechaSemanaPrograma(semanaRiego, año);
    return fecha != 0 && fecha < inicio ? FechaSemanaPrograma(semanaRiego, año + 1) : fecha;
}

// ------------------------------------------------------------ places

bool LugarValido(const Modelo& m, LugarPrograma l)
{
    return l.fila >= 1 && l.fila <= (l.finca ? m.Fincas.Num() : m.Parcelas.Num());
}

QString NombreLugar(const Modelo& m, LugarPrograma l)
{
    if (!LugarValido(m, l))
        return QString();
    return l.finca ? m.Fincas[l.fila].NombreFinca : m.Parcelas[l.fila].NombreParcela;
}

void RefrescaCultivoFinca(Modelo& m, LugarPrograma l)
{
    if (!l.finca || !LugarValido(m, l))
        return;
    Finca& f = m.Fincas[l.fila];
    QHash<QString, int> primero;   // member name -> its first sector
    for (int j = 1; j <= MiembrosFinca(f); ++j)
        primero.insert(f.ParcelasFinca[size_t(j)].NombreParcelaFinca, 0);
    for (int k = 1; k <= m.Parcelas.Num(); ++k) {
        const auto it = primero.find(m.Parcelas[k].NombreParcela);
        if (it != primero.end() && *it == 0)
            *it = k;
    }
    // The last member found wins.
    for (int j = MiembrosFinca(f); j >= 1; --j)
        if (const int k = primero.value(f.ParcelasFinca[size_t(j)].NombreParcelaFinca)) {
            f.CultivoFinca = m.Parcelas[k].CultivoParcela;
            return;
        }
}

QString CultivoLugar(const Modelo& m, LugarPrograma l)
{
    if (!LugarValido(m, l))
        return QString();
    return l.finca ? m.Fincas[l.fila].CultivoFinca : m.Parcelas[l.fila].CultivoParcela;
}

float CaudalLugar(const Modelo& m, LugarPrograma l)
{
    if (!LugarValido(m, l))
        return 0;
    if (!l.finca)
        return m.Parcelas[l.fila].CaudalParcela;
    // A sector counts once for every member that names it.
    const Finca& f = m.Fincas[l.fila];
    QHash<QString, int> veces;
    for (int j = 1; j <= MiembrosFinca(f); ++j)
        ++veces[f.ParcelasFinca[size_t(j)].NombreParcelaFinca];
    double suma = 0;
    int cuenta = 0;
    for (const Parcela& p : m.Parcelas) {
        const int n = veces.value(p.NombreParcela);
        suma += double(n) * double(p.CaudalParcela);
        cuenta += n;
    }
    return cuenta ? float(suma / cuenta) : 0.0f;
}

float SuperficieLugar(const Modelo& m, LugarPrograma l)
{
    if (!LugarValido(m, l))
        return 0;
    return l.finca ? m.Fincas[l.fila].SuperficieFinca : m.Parcelas[l.fila].SuperficieUtilParcela;
}

// ------------------------------------------------------------ opening

LecturaProgramacion AbreProgramacion(Modelo& m, const AvanceProgramacion& avance)
{
    BorraProgramacion(m);
    PreparaRutaCampaña(m);
    return LeeProgramacionExacta(m, RutaFicheroCampaña(m, QStringLiteral("Programacion ")), m.Parcelas.Num(),
                                 m.Fincas.Num(), m, avance);
}

// ------------------------------------------------------------ irrigation

RiegoSemana SemanaRiego(Modelo& m, LugarPrograma l, int semana)
{
    AseguraFila(m, l);
    const size_t s = size_t(qBound(PrimeraSemanaRiego, semana, UltimaSemanaRiego));
    if (l.finca) {
        ProgramaRiegoFinca& w = m.ProgramasFincas[l.fila].ProgramaRiego[s];
        return {w.HorasFincaProgramaRiego,  w.MinutosFincaProgramaRiego, w.RiegosFincaProgramaRiego,
                w.LitrosFincaProgramaRiego, w.VolumenFincaProgramaRiego, w.TerminadoFincaProgramaRiego};
    }
    ProgramaRiegoParcela& w = m.ProgramasParcelas[l.fila].ProgramaRiego[s];
    return {w.HorasParcelaProgramaRiego,  w.MinutosParcelaProgramaRiego, w.RiegosParcelaProgramaRiego,
            w.LitrosParcelaProgramaRiego, w.VolumenParcelaProgramaRiego, w.TerminadoParcelaProgramaRiego};
}

bool CalculaSemanaRiego(RiegoSemana w, CampoRiego campo, double valor, float caudal, float superficie)
{
    if (campo == CampoRiego::Litros) {
        w.Litros = float(valor);
        w.Volumen = RedondeaSemana(double(w.Litros) * double(superficie) * 10);
        if (caudal > 0) {
            const float t = w.Litros / caudal;
            const float horas = std::floor(t);
            const qint16 minutos = EnteroSemana(double(t - horas) * 60);
            // Minutes that round up to a whole hour are that hour.
            w.Horas = EnteroSemana(double(horas) + (minutos >= 60 ? 1 : 0));
            w.Minutos = minutos >= 60 ? qint16(0) : minutos;
            w.Riegos = 1;
        }
        return true;
    }
    const qint16 v = EnteroSemana(valor);
    switch (campo) {
    case CampoRiego::Horas:
        w.Horas = v;
        break;
    case CampoRiego::Minutos:
        w.Minutos = v;
        break;
    default:
        w.Riegos = v == 0 ? qint16(1) : v;
        break;
    }
    if (!(caudal > 0))
        return false;
    w.Litros = RedondeaSemana((double(w.Horas) + double(w.Minutos) / 60) * double(w.Riegos) * double(caudal));
    w.Volumen = RedondeaSemana(double(w.Litros) * double(superficie) * 10);
    return true;
}

void QuitaTerminadosSinVolumen(Modelo& m, LugarPrograma l)
{
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k) {
        RiegoSemana w = SemanaRiego(m, l, k);
        if (w.Volumen == 0)
            w.Terminado = 0;
    }
}

// The year's sums are added in double: in single precision 52 weeks of
// 999.99 made 51,999.45.
double VolumenTotalRiego(Modelo& m, LugarPrograma l)
{
    double total = 0;
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k)
        total += double(SemanaRiego(m, l, k).Volumen);
    return total;
}

std::bitset<52> SemanasRiegoPasadas(const Modelo& m, LugarPrograma l, double inicio)
{
    std::bitset<52> pasadas;
    const QString nombre = NombreLugar(m, l);
    const qint16 tipo = Verdad(!l.finca);
    const double primera = FechaSemanaCampaña(0, inicio);
    // Week 0 carried before its date followed the campaign: 1 January of
    // the start's year.
    const double antes = FechaSemanaPrograma(0, FechaDeDiaOle(inicio).year());
    for (const Riego& r : m.Riegos) {
        if (r.PorParcelaRiego != tipo || r.FincaRiego != nombre)
            continue;
        const int k = l.finca ? r.SemanaFincaRiego : r.SemanaParcelaRiego;
        if (k < PrimeraSemanaRiego || k > UltimaSemanaRiego)
            continue;
        // Rows typed in the notebook carry week 0 too.
        if (k == 0 && r.FechaRiego != primera && r.FechaRiego != antes)
            continue;
        pasadas.set(size_t(k));
    }
    return pasadas;
}

int PasaRiegosAlCuaderno(Modelo& m, LugarPrograma l, double inicio, bool* llena)
{
    if (llena)
        *llena = false;
    if (!LugarValido(m, l))
        return 0;
    const std::bitset<52> pasadas = SemanasRiegoPasadas(m, l, inicio);
    const QString nombre = NombreLugar(m, l);
    const QString cultivo = CultivoLugar(m, l);
    int añadidos = 0;
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k) {
        const RiegoSemana w = SemanaRiego(m, l, k);
        if (w.Terminado != -1 || pasadas[size_t(k)])
            continue;
        if (!m.Riegos.Crece()) {
            if (llena)
                *llena = true;
            break;
        }
        MarcasTrasCambioCuaderno(m, &m.Riegos, m.Riegos.Num(), 1);
        Riego& r = m.Riegos.Ultima();
        r.FechaRiego = FechaSemanaCampaña(k, inicio);
        r.FincaRiego = nombre;
        r.CultivoRiego = cultivo;
        r.PorParcelaRiego = Verdad(!l.finca);
        r.DosisRiego = w.Volumen;
        (l.finca ? r.SemanaFincaRiego : r.SemanaParcelaRiego) = qint16(k);
        ++añadidos;
    }
    if (añadidos)
        m.EdicionRiego.Modificado = -1;
    return añadidos;
}

// ------------------------------------------------------------ fertiliser

AbonadoSemana SemanaAbonado(Modelo& m, LugarPrograma l, int semana)
{
    AseguraFila(m, l);
    const size_t s = size_t(qBound(PrimeraSemanaAbonado, semana, UltimaSemanaAbonado));
    // Week w's done flag stands at position w − 1; week 1's at 52.
    const size_t t = s == 1 ? size_t(UltimaSemanaAbonado) : s - 1;
    if (l.finca) {
        auto& semanas = m.ProgramasFincas[l.fila].ProgramaAbonado;
        ProgramaAbonadoFinca& w = semanas[s];
        return {w.NumAbonosFincaProgramaAbonado, w.AbonoFincaProgramaAbonado,    w.KilosFincaProgramaAbonado,
                w.NitrogenoFincaProgramaAbonado, w.FosforoFincaProgramaAbonado,  w.PotasioFincaProgramaAbonado,
                w.AzufreFincaProgramaAbonado,    w.CalcioFincaProgramaAbonado,   w.MagnesioFincaProgramaAbonado,
                w.CosteFincaProgramaAbonado,     w.ProgramadoFincaProgramaAbonado, semanas[t].TerminadoFincaProgramaAbonado};
    }
    auto& semanas = m.ProgramasParcelas[l.fila].ProgramaAbonado;
    ProgramaAbonadoParcela& w = semanas[s];
    return {w.NumAbonosParcelaProgramaAbonado, w.AbonoParcelaProgramaAbonado,    w.KilosParcelaProgramaAbonado,
            w.NitrogenoParcelaProgramaAbonado, w.FosforoParcelaProgramaAbonado,  w.PotasioParcelaProgramaAbonado,
            w.AzufreParcelaProgramaAbonado,    w.CalcioParcelaProgramaAbonado,   w.MagnesioParcelaProgramaAbonado,
            w.CosteParcelaProgramaAbonado,     w.ProgramadoParcelaProgramaAbonado, semanas[t].TerminadoParcelaProgramaAbonado};
}

RepartoAbono RepartoDe(const Fertilizante& f, float kilos)
{
    RepartoAbono r;
    r.coste = f.PrecioFertilizante * kilos;
    r.nitrogeno = kilos * f.NitrogenoFertilizante / 100;
    r.fosforo = kilos * f.FosforoFertilizante / 100;
    r.potasio = kilos * f.PotasaFertilizante / 100;
    r.azufre = kilos * f.AzufreFertilizante / 100;
    r.calcio = kilos * f.CalcioFertilizante / 100;
    r.magnesio = kilos * f.MagnesioFertilizante / 100;
    return r;
}

int FilaFertilizante(const Modelo& m, const QString& nombre)
{
    for (int k = 1; k <= m.Fertilizantes.Num(); ++k)
        if (m.Fertilizantes[k].NombreComercialFertilizante == nombre)
            return k;
    return 0;
}

void RecalculaSemanaAbonado(const Modelo& m, AbonadoSemana w)
{
    RepartoAbono suma;
    const int n = qBound(0, int(w.NumAbonos), MaxAbonosProgramaAbonado);
    for (int h = 1; h <= n; ++h) {
        const int f = FilaFertilizante(m, w.Abono[size_t(h)]);
        if (!f)
            continue;
        const RepartoAbono r = RepartoDe(m.Fertilizantes[f], w.Kilos[size_t(h)]);
        suma.coste += r.coste;
        suma.nitrogeno += r.nitrogeno;
        suma.fosforo += r.fosforo;
        suma.potasio += r.potasio;
        suma.azufre += r.azufre;
        suma.calcio += r.calcio;
        suma.magnesio += r.magnesio;
    }
    w.Coste = suma.coste;
    w.Nitrogeno = suma.nitrogeno;
    w.Fosforo = suma.fosforo;
    w.Potasio = suma.potasio;
    w.Azufre = suma.azufre;
    w.Calcio = suma.calcio;
    w.Magnesio = suma.magnesio;
}

bool AñadeAbono(const Modelo& m, AbonadoSemana w, const QString& nombre, float kilos)
{
    const int n = qBound(0, int(w.NumAbonos), MaxAbonosProgramaAbonado);
    if (n >= MaxAbonosProgramaAbonado)
        return false;
    w.NumAbonos = qint16(n + 1);
    w.Abono[size_t(n + 1)] = nombre;
    w.Kilos[size_t(n + 1)] = kilos;
    RecalculaSemanaAbonado(m, w);
    return true;
}

void QuitaAbono(const Modelo& m, AbonadoSemana w, int hueco)
{
    const int n = qBound(0, int(w.NumAbonos), MaxAbonosProgramaAbonado);
    if (hueco < 1 || hueco > n)
        return;
    for (int h = hueco; h < n; ++h) {
        w.Abono[size_t(h)] = w.Abono[size_t(h + 1)];
        w.Kilos[size_t(h)] = w.Kilos[size_t(h + 1)];
    }
    w.Abono[size_t(n)].clear();
    w.Kilos[size_t(n)] = 0;
    w.NumAbonos = qint16(n - 1);
    RecalculaSemanaAbonado(m, w);
}

void VaciaSemana(AbonadoSemana w)
{
    for (int h = 1; h <= MaxAbonosProgramaAbonado; ++h) {
        w.Abono[size_t(h)].clear();
        w.Kilos[size_t(h)] = 0;
    }
    w.NumAbonos = 0;
    w.Coste = w.Nitrogeno = w.Fosforo = w.Potasio = w.Azufre = w.Calcio = w.Magnesio = 0;
}

QString TextoUnidades(const AbonadoSemana& w)
{
    return QStringList{TextoNumero(w.Nitrogeno), TextoNumero(w.Fosforo), TextoNumero(w.Potasio),
                       TextoNumero(w.Azufre),    TextoNumero(w.Calcio),  TextoNumero(w.Magnesio)}
        .join(QLatin1Char('-'));
}

void QuitaProgramadosVacios(Modelo& m, LugarPrograma l)
{
    for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
        AbonadoSemana w = SemanaAbonado(m, l, s);
        if (w.NumAbonos <= 0)
            w.Programado = 0;
    }
}

double CosteTotalAbonado(Modelo& m, LugarPrograma l)
{
    double total = 0;
    for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s)
        total += double(SemanaAbonado(m, l, s).Coste);
    return total;
}

std::bitset<52> SemanasAbonadoPasadas(const Modelo& m, LugarPrograma l)
{
    std::bitset<52> pasadas;
    const QString nombre = NombreLugar(m, l);
    const qint16 tipo = Verdad(!l.finca);
    for (const Abonado& a : m.Abonados) {
        if (a.PorParcelaAbonado != tipo || a.FincaAbonado != nombre)
            continue;
        const int s = l.finca ? a.SemanaFincaAbonado : a.SemanaParcelaAbonado;
        if (s >= PrimeraSemanaAbonado && s <= UltimaSemanaAbonado)
            pasadas.set(size_t(s - 1));
    }
    return pasadas;
}

int PasaAbonadosAlCuaderno(Modelo& m, LugarPrograma l, double inicio, bool* llena)
{
    if (llena)
        *llena = false;
    if (!LugarValido(m, l))
        return 0;
    const std::bitset<52> pasadas = SemanasAbonadoPasadas(m, l);
    const QString nombre = NombreLugar(m, l);
    const QString cultivo = CultivoLugar(m, l);
    int añadidos = 0;
    for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
        const AbonadoSemana w = SemanaAbonado(m, l, s);
        if (w.Terminado != -1 || pasadas[size_t(s - 1)])
            continue;
        if (!m.Abonados.Crece()) {
            if (llena)
                *llena = true;
            break;
        }
        MarcasTrasCambioCuaderno(m, &m.Abonados, m.Abonados.Num(), 1);
        Abonado& a = m.Abonados.Ultima();
        a.FechaAbonado = FechaSemanaCampaña(s - 1, inicio);
        a.FincaAbonado = nombre;
        a.CultivoAbonado = cultivo;
        a.PorParcelaAbonado = Verdad(!l.finca);
        (l.finca ? a.SemanaFincaAbonado : a.SemanaParcelaAbonado) = qint16(s);
        for (int h = 1; h <= MaxAbonosProgramaAbonado; ++h) {
            a.ProductoAbonado[size_t(h)] = w.Abono[size_t(h)];
            a.CantidadAbonado[size_t(h)] = w.Kilos[size_t(h)];
        }
        a.CosteAbonado = l.finca ? w.Coste : RedondeaSemana(double(w.Coste));
        ++añadidos;
    }
    if (añadidos)
        m.EdicionAbonado.Modificado = -1;
    return añadidos;
}

// ------------------------------------------------------------ storing

namespace {

bool GrabaCuadernoYPrograma(Modelo& m, bool grabaPrograma, bool conCuaderno, bool* cuaderno,
                            bool (*grabaCuaderno)(Modelo&), const GrabaPrograma& programa)
{
    PreparaRutaCampaña(m);
    bool bien = !conCuaderno || grabaCuaderno(m);
    if (cuaderno)
        *cuaderno = bien;
    if (grabaPrograma)
        bien = programa(m) && bien;
    // The history is made from the notebook: unchanged with it.
    return (!conCuaderno || GrabaOperaciones(m)) && bien;
}

template <class T>
void QuitaUltimasPasadas(Modelo& m, Tabla<T>& tabla, int n)
{
    for (int k = 0; k < n && tabla.Num() > 0; ++k) {
        const int fila = tabla.Num();
        tabla.Borra(fila);
        MarcasTrasCambioCuaderno(m, &tabla, fila, -1);
    }
}

} // namespace

bool GrabaRiegosYPrograma(Modelo& m, bool grabaPrograma, bool conCuaderno, bool* cuaderno,
                          const GrabaPrograma& programa)
{
    return GrabaCuadernoYPrograma(m, grabaPrograma, conCuaderno, cuaderno, GrabaFicheroRiegos, programa);
}

bool GrabaAbonadosYPrograma(Modelo& m, bool grabaPrograma, bool conCuaderno, bool* cuaderno,
                            const GrabaPrograma& programa)
{
    return GrabaCuadernoYPrograma(m, grabaPrograma, conCuaderno, cuaderno, GrabaFicheroAbonados, programa);
}

void QuitaRiegosPasados(Modelo& m, int n)
{
    QuitaUltimasPasadas(m, m.Riegos, n);
}

void QuitaAbonadosPasados(Modelo& m, int n)
{
    QuitaUltimasPasadas(m, m.Abonados, n);
}
