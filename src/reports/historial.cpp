#include "reports/historial.h"

#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "reports/orden_historial.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>

namespace {

// The clauses of one sentence, appended in the order the kind gives them.
class FraseEnCursoHistorial {
public:
    FraseEnCursoHistorial(const QString& encabezado, OmisionHistorial omite)
        : s_(encabezado + QStringLiteral(". ")), omite_(omite)
    {
    }

    void Texto(const char* etiqueta, const QString& valor)
    {
        if (!valor.isEmpty())
            s_ += QString::fromUtf8(etiqueta) + valor + QStringLiteral(". ");
    }
    void Cultivo(const QString& valor)
    {
        if (omite_ != OmisionHistorial::Cultivo)
            Texto("Cultivo de ", valor);
    }
    // A flag other than 0 (farm) or -1 (sector) names no known place.
    void Lugar(const QString& lugar, qint16 porParcela)
    {
        if (lugar.isEmpty() || omite_ == OmisionHistorial::Lugar)
            return;
        if (porParcela == 0)
            s_ += QStringLiteral("En finca ") + lugar + QStringLiteral(". ");
        else if (porParcela == -1)
            s_ += QStringLiteral("En parcela ") + lugar + QStringLiteral(". ");
    }
    void Coste(float coste)
    {
        if (coste != 0)
            s_ += QStringLiteral("Coste= ") + TextoAlCentimo(coste) + QStringLiteral(" Euros. ");
    }
    // Where and on what crop: most kinds open with both.
    void LugarYCultivo(const QString& lugar, qint16 porParcela, const QString& cultivo)
    {
        Lugar(lugar, porParcela);
        Cultivo(cultivo);
    }
    void Anade(const QString& texto) { s_ += texto; }
    const QString& Texto() const { return s_; }

private:
    QString s_;
    OmisionHistorial omite_;
};

using NombresFiltroHistorial = std::vector<QString>;

// One source of the index: its kind word and heading, and what is read of
// one of its rows.
struct FuenteHistorial {
    QString palabra;
    QString encabezado;
    std::function<int(const Modelo&)> filas;
    std::function<quint64(const Modelo&)> cambios;
    // Appends the date of each of its rows, in row order, with the row.
    std::function<void(const Modelo&, FechasHistorial&, quint32 fuente)> fechas;
    std::function<void(const Modelo&, int, FraseEnCursoHistorial&)> clausulas;
    std::function<float(const Modelo&, int)> coste;
    // The compared columns of row r for a filter; none: never listed.
    std::function<NombresFiltroHistorial(const Modelo&, int, FiltroHistorial)> comparados;
};

// The kind word stays in the literal: the index copies it into every entry,
// and copies of a literal's text share its characters without counting them.
template <class T>
struct DefinicionFuenteHistorial {
    const char16_t* palabra;
    const char* encabezado;
    Tabla<T> Modelo::*tabla;
    double T::*fecha;
    void (*clausulas)(const Modelo&, const T&, FraseEnCursoHistorial&);
    float T::*coste = nullptr;
    NombresFiltroHistorial (*comparados)(const T&, FiltroHistorial) = nullptr;
};

// A source's row as the sort carries it: the source (its place among the
// sources) above, the row (at most 32767) below.
constexpr quint32 EntradaFuenteHistorial(quint32 fuente, quint32 fila)
{
    return fuente << 16 | fila;
}

// Every read of a row is bounds-checked: a row the table no longer has adds
// no clause, costs nothing and matches no filter.
template <class T>
FuenteHistorial FuenteTablaHistorial(const DefinicionFuenteHistorial<T>& d)
{
    auto fila = [t = d.tabla](const Modelo& m, int r) -> const T* {
        const Tabla<T>& tabla = m.*t;
        return r >= 1 && r <= tabla.Num() ? &tabla[r] : nullptr;
    };
    FuenteHistorial f;
    f.palabra = QString::fromRawData(reinterpret_cast<const QChar*>(d.palabra),
                                     qsizetype(std::char_traits<char16_t>::length(d.palabra)));
    f.encabezado = QString::fromUtf8(d.encabezado);
    f.filas = [t = d.tabla](const Modelo& m) { return (m.*t).Num(); };
    f.cambios = [t = d.tabla](const Modelo& m) { return (m.*t).Cambios(); };
    f.fechas = [t = d.tabla, c = d.fecha](const Modelo& m, FechasHistorial& fechas, quint32 fuente) {
        quint32 r = 0;
        for (const T& x : m.*t)
            fechas.push_back(FechaHistorial{x.*c, EntradaFuenteHistorial(fuente, ++r)});
    };
    f.clausulas = [fila, c = d.clausulas](const Modelo& m, int r, FraseEnCursoHistorial& s) {
        if (const T* x = fila(m, r))
            c(m, *x, s);
    };
    f.coste = [fila, c = d.coste](const Modelo& m, int r) {
        const T* x = fila(m, r);
        return x && c ? x->*c : 0.0f;
    };
    f.comparados = [fila, c = d.comparados](const Modelo& m, int r, FiltroHistorial filtro) {
        const T* x = fila(m, r);
        return x && c ? c(*x, filtro) : NombresFiltroHistorial{};
    };
    return f;
}

// The usual compared columns: the place for the farm and plot filters, the
// crop for the crop filter, the recipient's column when the kind has one.
template <class T, TextoDeColumna S>
NombresFiltroHistorial ComparadosLugar(const T& r, FiltroHistorial filtro, S T::*lugar, S T::*cultivo,
                                       S T::*destinatario = nullptr)
{
    switch (filtro) {
    case FiltroHistorial::Fincas:
    case FiltroHistorial::Parcelas:
        return {r.*lugar};
    case FiltroHistorial::Cultivo:
        return {r.*cultivo};
    case FiltroHistorial::Destinatario:
        if (destinatario)
            return {r.*destinatario};
    }
    return {};
}

template <class T, TextoDeColumna S>
NombresFiltroHistorial ComparadoDestinatario(const T& r, FiltroHistorial filtro, S T::*destinatario)
{
    if (filtro == FiltroHistorial::Destinatario)
        return {r.*destinatario};
    return {};
}

// The same two as a source's comparison, for the kinds that compare no more.
template <class T, auto lugar, auto cultivo, auto destinatario = nullptr>
NombresFiltroHistorial PorLugarHistorial(const T& r, FiltroHistorial filtro)
{
    if constexpr (std::is_null_pointer_v<decltype(destinatario)>)
        return ComparadosLugar(r, filtro, lugar, cultivo);
    else
        return ComparadosLugar(r, filtro, lugar, cultivo, destinatario);
}

template <class T, auto destinatario>
NombresFiltroHistorial PorDestinatarioHistorial(const T& r, FiltroHistorial filtro)
{
    return ComparadoDestinatario(r, filtro, destinatario);
}

// An amount of a book line with its two decimals: " 121.00".
QString ImporteApunteHistorial(Centimos importe)
{
    return TextoAlCentimo(EnEuros(importe));
}

// The history tells what a book line holds: the total of its price ×
// quantity as the book shows it, and the amount a transfer leg moves, as
// the book's listings show it.
void ClausulasApunte(const Modelo& m, const Apunte& a, FraseEnCursoHistorial& s)
{
    if (a.CantidadApunte != 0 && a.PrecioApunte != 0 && (a.GastoApunte == -1 || a.GastoApunte == 0)) {
        const QString clase = a.GastoApunte == -1 ? QStringLiteral(" de gasto de ") : QStringLiteral(" de ingreso de ");
        const Centimos total = CifrasDeImporte(a.PrecioApunte, a.CantidadApunte, a.IvaApunte, a.TotalApunte).total;
        s.Anade(ImporteApunteHistorial(total) + QStringLiteral(" ") + m.SignoMoneda + clase + a.SubcategoriaApunte
                + QStringLiteral(". "));
    }
    if (a.TransferenciaApunte == -1)
        s.Anade(ImporteApunteHistorial(ImporteMovidoApunte(a)) + QStringLiteral(" ") + m.SignoMoneda + QStringLiteral(" de ")
                + a.SubcategoriaApunte + QStringLiteral(" de la cuenta ") + a.CuentaOrigenApunte
                + QStringLiteral(" a la cuenta ") + a.CuentaFinalApunte + QStringLiteral(". "));
}

void ClausulasLabor(const Modelo&, const Labor& r, FraseEnCursoHistorial& s)
{
    s.Texto("Labor de ", r.NombreLabor);
    if (r.DuracionLabor != 0)
        s.Anade(QStringLiteral("Tiempo de") + TextoNumero(r.DuracionLabor) + QStringLiteral(" horas") + QStringLiteral(". "));
    s.LugarYCultivo(r.FincaLabor, r.PorParcelaLabor, r.CultivoLabor);
    s.Texto("Realizado con ", r.MaquinariaLabor);
    s.Coste(r.CosteLabor);
}

void ClausulasTratamiento(const Modelo&, const Tratamiento& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaTratamiento, r.PorParcelaTratamiento, r.CultivoTratamiento);
    s.Texto("Realizado con ", r.MaquinariaTratamiento);
    s.Texto("Producto 1 ", r.Producto1Tratamiento);
    s.Texto("Producto 2 ", r.Producto2Tratamiento);
    s.Texto("Producto 3 ", r.Producto3Tratamiento);
    s.Texto("Producto 4 ", r.Producto4Tratamiento);
    s.Texto("Plaga ", r.PlagaTratamiento);
    s.Coste(r.CosteTratamiento);
}

void ClausulasAnalisis(const Modelo&, const Analisis& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaAnalisis, r.PorParcelaAnalisis, r.CultivoAnalisis);
    s.Texto("Laboratorio ", r.LaboratorioAnalisis);
    s.Texto("Objeto ", r.ObjetoAnalisis);
}

// The editor fills the ten product slots; the older four columns are named
// only for a row of an older version, whose ten slots are all empty. A slot
// still showing its prompt names no product.
void ClausulasAbonado(const Modelo&, const Abonado& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaAbonado, r.PorParcelaAbonado, r.CultivoAbonado);
    bool algunaRanura = false;
    for (int k = 1; k <= Abonado::MaxProductos; ++k) {
        const QString& producto = r.ProductoAbonado[size_t(k)];
        algunaRanura = algunaRanura || !producto.isEmpty();
        if (!producto.isEmpty() && producto != QStringLiteral("Selecciona el producto nº") + QString::number(k))
            s.Anade(QStringLiteral("Producto %1 ").arg(k) + producto + QStringLiteral(". "));
    }
    if (!algunaRanura) {
        s.Texto("Producto 1 ", r.Producto1Abonado);
        s.Texto("Producto 2 ", r.Producto2Abonado);
        s.Texto("Producto 3 ", r.Producto3Abonado);
        s.Texto("Producto 4 ", r.Producto4Abonado);
    }
    s.Coste(r.CosteAbonado);
}

void ClausulasRiego(const Modelo&, const Riego& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaRiego, r.PorParcelaRiego, r.CultivoRiego);
    s.Texto(" Modalidad ", r.ModalidadRiego);
    if (r.DosisRiego != 0)
        s.Anade(QStringLiteral("Dosis") + TextoNumero(r.DosisRiego) + QStringLiteral(". "));
    s.Coste(r.CosteRiego);
}

void ClausulasCosecha(const Modelo& m, const Cosecha& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaCosecha, r.PorParcelaCosecha, r.CultivoCosecha);
    if (r.CantidadCosecha != 0 && r.PrecioCosecha != 0 && !r.ProductoCosecha.isEmpty())
        s.Anade(QStringLiteral("Son") + TextoNumero(r.CantidadCosecha) + QStringLiteral(" ") + r.UnidadesCosecha
                + QStringLiteral(" a") + TextoPrecio(r.PrecioCosecha) + QStringLiteral(" ") + m.SignoMoneda
                + QStringLiteral(" de ") + r.ProductoCosecha + QStringLiteral(". "));
    s.Texto("Vendido a ", r.ReceptorCosecha);
}

void ClausulasRevision(const Modelo&, const Revision& r, FraseEnCursoHistorial& s)
{
    s.Texto("Maquina a o equipo a revisar ", r.MaquinariaRevision);
    s.Texto("Realizado por ", r.EmpresaRevision);
}

void ClausulasPlantacion(const Modelo&, const Plantacion& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaPlantacion, r.PorParcelaPlantacion, r.CultivoPlantacion);
    s.Texto("Procedente de ", r.ViveroPlantacion);
}

// Maintenance and disinfection say the same three things.
void OperacionEnEquipoHistorial(FraseEnCursoHistorial& s, const QString& tipo, const QString& equipo,
                                const QString& persona)
{
    s.Texto("Operación de ", tipo);
    s.Texto("En equipo  ", equipo);
    s.Texto("Realizado por  ", persona);
}

void ClausulasMantenimiento(const Modelo&, const Mantenimiento& r, FraseEnCursoHistorial& s)
{
    OperacionEnEquipoHistorial(s, r.TipoMantenimiento, r.InstalacionMantenimiento, r.PersonaMantenimiento);
}

void ClausulasDesinfeccion(const Modelo&, const Desinfeccion& r, FraseEnCursoHistorial& s)
{
    OperacionEnEquipoHistorial(s, r.TipoDesinfeccion, r.NombreDesinfeccion, r.PersonaDesinfeccion);
}

void ClausulasEstructural(const Modelo&, const Estructural& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaEstructural, r.PorParcelaEstructural, r.CultivoEstructural);
    s.Texto("Elemento ", r.NombreEstructural);
    s.Texto("Motivado por ", r.MotivoEstructural);
}

void ClausulasRastrojo(const Modelo&, const Rastrojo& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaRastrojo, r.PorParcelaRastrojo, r.CultivoRastrojo);
    s.Texto("Tratamiento ", r.TratamientoRastrojo);
}

void ClausulasResiduo(const Modelo&, const Residuo& r, FraseEnCursoHistorial& s)
{
    s.Texto("Tipo ", r.TipoResiduo);
    s.Texto("Gestionado por ", r.EmpresaResiduo);
}

void ClausulasActuacion(const Modelo&, const Actuacion& r, FraseEnCursoHistorial& s)
{
    s.LugarYCultivo(r.FincaActuacion, r.PorParcelaActuacion, r.CultivoActuacion);
    s.Texto("Tipo ", r.TipoActuacion);
}

NombresFiltroHistorial ComparadosApunte(const Apunte& r, FiltroHistorial f)
{
    return ComparadosLugar(r, f, &Apunte::FincaApunte, &Apunte::CultivoApunte, &Apunte::DestinatarioApunte);
}

// Treatments name their adviser and applicator from the advisers table: a
// recipient of the same name lists the treatment once for each.
NombresFiltroHistorial ComparadosTratamiento(const Tratamiento& r, FiltroHistorial f)
{
    if (f == FiltroHistorial::Destinatario)
        return {r.TecnicoTratamiento, r.AplicadorTratamiento};
    return ComparadosLugar(r, f, &Tratamiento::FincaTratamiento, &Tratamiento::CultivoTratamiento);
}

// An application entered by sector is not one of the farm's, whatever the
// sector is called.
NombresFiltroHistorial ComparadosAbonado(const Abonado& r, FiltroHistorial f)
{
    if (f == FiltroHistorial::Fincas && r.PorParcelaAbonado != 0)
        return {};
    return ComparadosLugar(r, f, &Abonado::FincaAbonado, &Abonado::CultivoAbonado);
}

const std::vector<FuenteHistorial>& FuentesHistorial()
{
    static const std::vector<FuenteHistorial> fuentes = {
        FuenteTablaHistorial<Apunte>({u"GI", "Movimientos monetarios", &Modelo::Apuntes, &Apunte::FechaApunte,
                                      ClausulasApunte, nullptr, ComparadosApunte}),
        FuenteTablaHistorial<Labor>({u"Laboreo", "Laboreo", &Modelo::Labores, &Labor::FechaLabor, ClausulasLabor,
                                     &Labor::CosteLabor,
                                     PorLugarHistorial<Labor, &Labor::FincaLabor, &Labor::CultivoLabor>}),
        FuenteTablaHistorial<Tratamiento>({u"Tratamientos", "Tratamiento", &Modelo::Tratamientos,
                                           &Tratamiento::FechaTratamiento, ClausulasTratamiento,
                                           &Tratamiento::CosteTratamiento, ComparadosTratamiento}),
        FuenteTablaHistorial<Analisis>({u"Analisis", "Analisis", &Modelo::Analisis, &Analisis::FechaAnalisis,
                                        ClausulasAnalisis, nullptr,
                                        PorLugarHistorial<Analisis, &Analisis::FincaAnalisis,
                                                          &Analisis::CultivoAnalisis, &Analisis::LaboratorioAnalisis>}),
        FuenteTablaHistorial<Abonado>({u"Nitrogeno", "Fertilización", &Modelo::Abonados, &Abonado::FechaAbonado,
                                       ClausulasAbonado, &Abonado::CosteAbonado, ComparadosAbonado}),
        FuenteTablaHistorial<Riego>({u"Riego", "Riego", &Modelo::Riegos, &Riego::FechaRiego, ClausulasRiego,
                                     &Riego::CosteRiego,
                                     PorLugarHistorial<Riego, &Riego::FincaRiego, &Riego::CultivoRiego>}),
        FuenteTablaHistorial<Cosecha>({u"Cosecha", "Cosecha", &Modelo::Cosechas, &Cosecha::FechaCosecha,
                                       ClausulasCosecha, nullptr,
                                       PorLugarHistorial<Cosecha, &Cosecha::FincaCosecha, &Cosecha::CultivoCosecha,
                                                         &Cosecha::ReceptorCosecha>}),
        FuenteTablaHistorial<Revision>({u"Revision", "Revisión", &Modelo::Revisiones, &Revision::FechaRevision,
                                        ClausulasRevision, nullptr,
                                        PorDestinatarioHistorial<Revision, &Revision::EmpresaRevision>}),
        FuenteTablaHistorial<Plantacion>({u"Plantacion", "Plantación", &Modelo::Plantaciones,
                                          &Plantacion::FechaPlantacion, ClausulasPlantacion, nullptr,
                                          PorLugarHistorial<Plantacion, &Plantacion::FincaPlantacion,
                                                            &Plantacion::CultivoPlantacion,
                                                            &Plantacion::ViveroPlantacion>}),
        FuenteTablaHistorial<Mantenimiento>({u"Mantenimiento", "Mantenimiento", &Modelo::Mantenimientos,
                                             &Mantenimiento::FechaMantenimiento, ClausulasMantenimiento, nullptr,
                                             PorDestinatarioHistorial<Mantenimiento,
                                                                      &Mantenimiento::PersonaMantenimiento>}),
        FuenteTablaHistorial<Desinfeccion>({u"Desinfeccion", "Desinfección", &Modelo::Desinfecciones,
                                            &Desinfeccion::FechaDesinfeccion, ClausulasDesinfeccion, nullptr,
                                            PorDestinatarioHistorial<Desinfeccion,
                                                                     &Desinfeccion::PersonaDesinfeccion>}),
        FuenteTablaHistorial<Estructural>({u"Estructurales", "Mantenimiento de elementos estructurales",
                                           &Modelo::Estructurales, &Estructural::FechaEstructural,
                                           ClausulasEstructural, nullptr,
                                           PorLugarHistorial<Estructural, &Estructural::FincaEstructural,
                                                             &Estructural::CultivoEstructural>}),
        FuenteTablaHistorial<Rastrojo>({u"Rastrojos", "Rastrojos", &Modelo::Rastrojos, &Rastrojo::FechaRastrojo,
                                        ClausulasRastrojo, nullptr,
                                        PorLugarHistorial<Rastrojo, &Rastrojo::FincaRastrojo,
                                                          &Rastrojo::CultivoRastrojo>}),
        FuenteTablaHistorial<Residuo>({u"Residuos", "Residuos", &Modelo::Residuos, &Residuo::FechaResiduo,
                                       ClausulasResiduo, nullptr,
                                       PorDestinatarioHistorial<Residuo, &Residuo::EmpresaResiduo>}),
        FuenteTablaHistorial<Actuacion>({u"Actuaciones", "Actuaciones", &Modelo::Actuaciones,
                                         &Actuacion::FechaActuacion, ClausulasActuacion, nullptr,
                                         PorLugarHistorial<Actuacion, &Actuacion::FincaActuacion,
                                                           &Actuacion::CultivoActuacion>}),
    };
    return fuentes;
}

// The source of a kind word, compared as a whole, case-sensitive string.
const FuenteHistorial* FuenteDePalabraHistorial(const QString& palabra)
{
    for (const FuenteHistorial& f : FuentesHistorial())
        if (f.palabra == palabra)
            return &f;
    return nullptr;
}

} // namespace

const QStringList& PalabrasHistorial()
{
    static const QStringList palabras = [] {
        QStringList p;
        for (const FuenteHistorial& f : FuentesHistorial())
            p << f.palabra;
        return p;
    }();
    return palabras;
}

std::vector<quint64> CambiosFuentesHistorial(const Modelo& m)
{
    std::vector<quint64> cambios;
    for (const FuenteHistorial& f : FuentesHistorial())
        cambios.push_back(f.cambios(m));
    return cambios;
}

namespace {

// The dates of every row of the fifteen sources, in the index's first order.
FechasHistorial LeeFechasHistorial(const Modelo& m)
{
    const std::vector<FuenteHistorial>& fuentes = FuentesHistorial();
    size_t total = 0;
    for (const FuenteHistorial& f : fuentes)
        total += size_t(f.filas(m));
    FechasHistorial fechas;
    fechas.reserve(total);
    for (size_t s = 0; s < fuentes.size(); ++s)
        fuentes[s].fechas(m, fechas, quint32(s));
    return fechas;
}

// The entries of the dates, in the dates' order.
IndiceHistoriales IndiceDeFechasHistorial(const FechasHistorial& fechas)
{
    const std::vector<FuenteHistorial>& fuentes = FuentesHistorial();
    IndiceHistoriales indice;
    indice.Entradas().reserve(fechas.size());
    for (const FechaHistorial& f : fechas)
        indice.Entradas().push_back(
            Historial{f.fecha, qint16(f.entrada & 0xFFFF), fuentes[f.entrada >> 16].palabra});
    return indice;
}

} // namespace

IndiceHistoriales ConstruyeIndiceHistorial(const Modelo& m)
{
    return IndiceDeFechasHistorial(LeeFechasHistorial(m));
}

// The program's exchange sort puts later-or-equal entries behind each one it
// compares with, which leaves ascending dates with equal dates reversed:
// OrdenaFechasHistorial's order, without n² comparisons.
void OrdenaIndiceHistorial(IndiceHistoriales& indice)
{
    EntradasHistorial& e = indice.Entradas();
    FechasHistorial fechas;
    fechas.reserve(e.size());
    for (const Historial& h : e)
        fechas.push_back(FechaHistorial{h.FechaHistorial, quint32(fechas.size())});
    OrdenaFechasHistorial(fechas);
    IndiceHistoriales ordenado;
    ordenado.Entradas().reserve(e.size());
    for (const FechaHistorial& f : fechas)
        ordenado.Entradas().push_back(std::move(e[f.entrada]));
    e.swap(ordenado.Entradas());
}

// Each entry made once, in its sorted place, from the dates alone.
IndiceHistoriales IndiceOrdenadoHistorial(const Modelo& m)
{
    FechasHistorial fechas = LeeFechasHistorial(m);
    OrdenaFechasHistorial(fechas);
    return IndiceDeFechasHistorial(fechas);
}

void GuardaIndiceHistorial(Modelo& m, const IndiceHistoriales& indice)
{
    const int n = std::min(indice.Num(), Tabla<Historial>::MaxFilas);
    m.Historiales.Limpia();
    m.Historiales.Redimensiona(n);
    for (int k = 1; k <= n; ++k)
        m.Historiales[k] = indice[k];
}

QString FraseHistorial(const Modelo& m, const Historial& h, OmisionHistorial omite)
{
    const FuenteHistorial* f = FuenteDePalabraHistorial(h.TipoHistorial);
    if (!f)
        return QString();
    FraseEnCursoHistorial s(f->encabezado, omite);
    f->clausulas(m, h.IndiceHistorial, s);
    return s.Texto();
}

float CosteHistorial(const Modelo& m, const Historial& h)
{
    const FuenteHistorial* f = FuenteDePalabraHistorial(h.TipoHistorial);
    return f ? f->coste(m, h.IndiceHistorial) : 0.0f;
}

int VecesEnFiltroHistorial(const Modelo& m, const Historial& h, FiltroHistorial filtro, const QString& nombre)
{
    const FuenteHistorial* f = FuenteDePalabraHistorial(h.TipoHistorial);
    if (!f)
        return 0;
    int veces = 0;
    for (const QString& comparado : f->comparados(m, h.IndiceHistorial, filtro))
        veces += comparado == nombre ? 1 : 0;
    return veces;
}
