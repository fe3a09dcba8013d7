#include "ventanas/operaciones.h"

#include "base/textos.h"
#include "core/ficheros.h"
#include "core/modelo.h"


#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The listing runs to hundreds of thousands of lines at the tables' row
// limits and is rebuilt at every stored entry: every piece is appended in
// place, each text read where it stands (a row's text is never copied), and
// each day's date is written once for all the lines of that day.

QStringView Vista(const QString& t) { return t; }
QStringView Vista(const TextoFila& t) { return t.Vista(); }

void Numero(QString& s, float valor) { s += TextoNumero(valor); }

QString FechaTexto(double dia)
{
    return FechaDeDiaOle(dia).toString(QStringLiteral("dd/MM/yyyy"));
}

// One dated row to list: its day, the position of its table in the listing
// order, and its row in that table.
struct Entrada {
    double dia;
    int orden;
    int fila;
};

// The piece is added when its field is filled: a row with nothing filled in
// still gives its date.
void Pieza(QString& s, QStringView prefijo, QStringView valor)
{
    if (!valor.isEmpty()) {
        s += prefijo;
        s += valor;
    }
}

// Each text that is filled in, after its prefix, in the order given.
using PiezasTexto = std::initializer_list<std::pair<QStringView, QStringView>>;

void Piezas(QString& s, PiezasTexto piezas)
{
    for (const auto& [prefijo, valor] : piezas)
        Pieza(s, prefijo, valor);
}

// The products of a fertilisation or an order: each quantity in Kg/lt, then
// its product; only the first quantity goes without the " +" that joins it
// to the one before.
void ConProductos(QString& s, std::initializer_list<std::pair<float, QStringView>> productos)
{
    bool primero = true;
    for (const auto& [cantidad, producto] : productos) {
        if (cantidad != 0) {
            if (!primero)
                s += u" +";
            Numero(s, cantidad);
            s += u" Kg/lt";
        }
        Pieza(s, u" de ", producto);
        primero = false;
    }
}

// What one row of each table says after its date, appended to the listing.

void FraseLabor(const Modelo&, const Labor& r, QString& s)
{
    Pieza(s, u"Labor de ", Vista(r.NombreLabor));
    s += u" tiempo de";
    Numero(s, r.DuracionLabor);
    s += u" horas";
    Piezas(s, {{u" en finca ", Vista(r.FincaLabor)}, {u" con ", Vista(r.MaquinariaLabor)}});
}

void FraseTratamiento(const Modelo&, const Tratamiento& r, QString& s)
{
    Piezas(s, {{u"Tratamiento en finca: ", Vista(r.FincaTratamiento)},
               {u" realizado por ", Vista(r.AplicadorTratamiento)},
               {u" con producto ", Vista(r.Producto1Tratamiento)},
               {u" mas ", Vista(r.Producto2Tratamiento)},
               {u" mas ", Vista(r.Producto3Tratamiento)}});
}

void FraseAnalisis(const Modelo&, const Analisis& r, QString& s)
{
    Piezas(s, {{u"Analítica en laboratorio: ", Vista(r.LaboratorioAnalisis)},
               {u". Nº boletín: ", Vista(r.BoletinAnalisis)},
               {u". Objeto: ", Vista(r.ObjetoAnalisis)}});
}

void FraseAbonado(const Modelo&, const Abonado& r, QString& s)
{
    Piezas(s, {{u"Finca a fertilizar: ", Vista(r.FincaAbonado)}, {u" con cultivo de: ", Vista(r.CultivoAbonado)}});
    s += u". Fertilizantes aplicados: ";
    ConProductos(s, {{r.Cantidad1Abonado, Vista(r.Producto1Abonado)},
                     {r.Cantidad2Abonado, Vista(r.Producto2Abonado)},
                     {r.Cantidad3Abonado, Vista(r.Producto3Abonado)},
                     {r.Cantidad4Abonado, Vista(r.Producto4Abonado)}});
}

void FraseRiego(const Modelo&, const Riego& r, QString& s)
{
    Piezas(s, {{u"Finca a regar: ", Vista(r.FincaRiego)}, {u" Modalidad: ", Vista(r.ModalidadRiego)}});
    if (r.DosisRiego != 0) {
        s += u" .Dosis: ";
        Numero(s, r.DosisRiego);
    }
}

void FraseCosecha(const Modelo& m, const Cosecha& r, QString& s)
{
    Piezas(s, {{u"Venta cosecha obtenido de finca: ", Vista(r.FincaCosecha)},
               {u"Vendido a: ", Vista(r.ReceptorCosecha)}});
    if (r.CantidadCosecha != 0) {
        s += u"     Son:";
        Numero(s, r.CantidadCosecha);
        s += u' ';
        s += Vista(r.UnidadesCosecha);
    }
    if (r.PrecioCosecha != 0) {
        s += u" a:";
        Numero(s, r.PrecioCosecha);
        s += u' ';
        s += m.SignoMoneda;
    }
    Pieza(s, u" de:", Vista(r.ProductoCosecha));
}

void FraseRevision(const Modelo&, const Revision& r, QString& s)
{
    Piezas(s, {{u"Maquinaria a o equipo a revisar: ", Vista(r.MaquinariaRevision)},
               {u". Realizado por: ", Vista(r.EmpresaRevision)}});
}

void FrasePlantacion(const Modelo&, const Plantacion& r, QString& s)
{
    Piezas(s, {{u"Plantación en finca: ", Vista(r.FincaPlantacion)}, {u". Procedente de: ", Vista(r.ViveroPlantacion)}});
}

// The registers of a "what, and where or by whom" kind: the first piece
// names the what; the second joins it with `junto`, or stands alone as
// `solo` when there is no what.
void QueYDonde(QString& s, QStringView que, QStringView prefijo, QStringView donde, QStringView junto,
               QStringView solo)
{
    Pieza(s, prefijo, que);
    Pieza(s, que.isEmpty() ? solo : junto, donde);
}

void FraseMantenimiento(const Modelo&, const Mantenimiento& r, QString& s)
{
    QueYDonde(s, Vista(r.TipoMantenimiento), u"Operación de mantenimiento de: ", Vista(r.InstalacionMantenimiento),
              u" en equipo: ", u"Máquina/equipo: ");
    Pieza(s, u", realizado por: ", Vista(r.PersonaMantenimiento));
}

void FraseDesinfeccion(const Modelo&, const Desinfeccion& r, QString& s)
{
    Piezas(s, {{u"Desinfección/limpieza de: ", Vista(r.TipoDesinfeccion)},
               {u" de local/equipo: ", Vista(r.NombreDesinfeccion)},
               {u" realizado por: ", Vista(r.PersonaDesinfeccion)}});
}

void FraseEstructural(const Modelo&, const Estructural& r, QString& s)
{
    QueYDonde(s, Vista(r.NombreEstructural), u"Actuación sobre el elemento estructural: ", Vista(r.FincaEstructural),
              u" realizado en la finca: ", u"Cambios estructurales realizados en la finca: ");
    Pieza(s, u" por el motivo: ", Vista(r.MotivoEstructural));
}

void FraseRastrojo(const Modelo&, const Rastrojo& r, QString& s)
{
    QueYDonde(s, Vista(r.TratamientoRastrojo), u"Tratamiento de rastrojos: ", Vista(r.FincaRastrojo),
              u" realizado en la finca: ", u"Tratamiento de rastrojos realizado en la finca: ");
}

void FraseResiduo(const Modelo&, const Residuo& r, QString& s)
{
    QueYDonde(s, Vista(r.TipoResiduo), u"Residuo generado: ", Vista(r.EmpresaResiduo),
              u" gestionado por la empresa: ", u" Residuos generados gestionados por la empresa: ");
}

void FraseActuacion(const Modelo&, const Actuacion& r, QString& s)
{
    QueYDonde(s, Vista(r.TipoActuacion), u"Actuaciones de: ", Vista(r.FincaActuacion), u" realizado en la finca: ",
              u"Otras actuaciones realizadas en la finca: ");
}

void FraseJustificacion(const Modelo&, const Justificacion& r, QString& s)
{
    Piezas(s, {{u"Justificación del tratamiento en cultivo: ", Vista(r.CultivoJustificacion)},
               {u"  en estado fenológico: ", Vista(r.FenologiaJustificacion)},
               {u". Justificación: ", Vista(r.ObservacionesJustificacion)}});
}

void FraseOrden(const Modelo&, const Orden& r, QString& s)
{
    Piezas(s, {{u"Orden de tratamiento. Finca a tratar: ", Vista(r.FincaOrden)},
               {u". Cultivo a tratar: ", Vista(r.CultivoOrden)},
               {u". Plaga a tratar: ", Vista(r.PlagaOrden)}});
    s += u". Producto:";
    ConProductos(s, {{r.Cantidad1Orden, Vista(r.Producto1Orden)},
                     {r.Cantidad2Orden, Vista(r.Producto2Orden)},
                     {r.Cantidad3Orden, Vista(r.Producto3Orden)}});
}

void FraseApunte(const Modelo& m, const Apunte& r, QString& s)
{
    // Transfers and notes carry no quantity or no price and give no amount;
    // their date still shows.
    if (r.CantidadApunte == 0 || r.PrecioApunte == 0)
        return;
    QStringView clase;
    if (r.GastoApunte == -1)
        clase = u" de gasto de ";
    else if (r.GastoApunte == 0)
        clase = u" de ingreso de ";
    else
        return;
    // Computed from the stored Singles in double precision, so that an
    // amount of many digits keeps its cents.
    s += TextoNumero(RedondeaPar(double(r.CantidadApunte) * double(r.PrecioApunte), 2));
    s += u' ';
    s += m.SignoMoneda;
    s += clase;
    s += Vista(r.SubcategoriaApunte);
}

// About what a line of the listing takes, to make room for them at once.
constexpr qsizetype kCaracteresPorLinea = 128;

// A table of the listing: its dated rows, and what each says after the date.
struct Fuente {
    void (*recoge)(const Modelo&, std::vector<Entrada>&, int, double, double);
    void (*frase)(const Modelo&, int, QString&);
    // Book entries put a bare ":" after the date.
    bool libro = false;
};

// The source of one table: `fecha` dates its rows, `frase` says what a row
// says; `orden` is the table's place in kFuentes.
template <auto tabla, auto fecha, auto frase>
constexpr Fuente De(bool libro = false)
{
    auto recoge = [](const Modelo& m, std::vector<Entrada>& entradas, int orden, double desde, double hasta) {
        const auto& t = m.*tabla;
        for (int i = 1; i <= t.Num(); ++i) {
            const double d = t[i].*fecha;
            // Only a whole day is listed: a date with a time of day never
            // matches one, and an empty date (0) is no date at all.
            if (d != 0 && d >= desde && d <= hasta && d == std::floor(d))
                entradas.push_back({d, orden, i});
        }
    };
    auto dice = [](const Modelo& m, int i, QString& s) { frase(m, (m.*tabla)[i], s); };
    return {recoge, dice, libro};
}

// The tables in the listing's order, which is also the order of the rows
// of one day.
const Fuente kFuentes[] = {
    De<&Modelo::Labores, &Labor::FechaLabor, FraseLabor>(),
    De<&Modelo::Tratamientos, &Tratamiento::FechaTratamiento, FraseTratamiento>(),
    De<&Modelo::Analisis, &Analisis::FechaAnalisis, FraseAnalisis>(),
    De<&Modelo::Abonados, &Abonado::FechaAbonado, FraseAbonado>(),
    De<&Modelo::Riegos, &Riego::FechaRiego, FraseRiego>(),
    De<&Modelo::Cosechas, &Cosecha::FechaCosecha, FraseCosecha>(),
    De<&Modelo::Revisiones, &Revision::FechaRevision, FraseRevision>(),
    De<&Modelo::Plantaciones, &Plantacion::FechaPlantacion, FrasePlantacion>(),
    De<&Modelo::Mantenimientos, &Mantenimiento::FechaMantenimiento, FraseMantenimiento>(),
    De<&Modelo::Desinfecciones, &Desinfeccion::FechaDesinfeccion, FraseDesinfeccion>(),
    De<&Modelo::Estructurales, &Estructural::FechaEstructural, FraseEstructural>(),
    De<&Modelo::Rastrojos, &Rastrojo::FechaRastrojo, FraseRastrojo>(),
    De<&Modelo::Residuos, &Residuo::FechaResiduo, FraseResiduo>(),
    De<&Modelo::Actuaciones, &Actuacion::FechaActuacion, FraseActuacion>(),
    De<&Modelo::Justificaciones, &Justificacion::FechaJustificacion, FraseJustificacion>(),
    De<&Modelo::Ordenes, &Orden::FechaOrden, FraseOrden>(),
    // The whole book of the holding, whatever campaign an entry belongs to.
    De<&Modelo::Apuntes, &Apunte::FechaApunte, FraseApunte>(true),
};

// A listing's days lie close together: up to this many days apart they are
// counted rather than compared (about 2,900 years; the counts take 4 MiB).
constexpr double kDiasContados = 1 << 20;

// The entries, gathered table by table and each table's rows in order, put
// in day order; within a day they keep the order they were gathered in. At
// the tables' row limits there are half a million of them.
std::vector<Entrada> PorDias(const std::vector<Entrada>& entradas)
{
    if (entradas.empty())
        return {};
    double primero = entradas.front().dia;
    double ultimo = primero;
    for (const Entrada& e : entradas) {
        primero = std::min(primero, e.dia);
        ultimo = std::max(ultimo, e.dia);
    }
    if (ultimo - primero >= kDiasContados) {
        std::vector<Entrada> ordenadas = entradas;
        std::stable_sort(ordenadas.begin(), ordenadas.end(),
                         [](const Entrada& a, const Entrada& b) { return a.dia < b.dia; });
        return ordenadas;
    }
    // Where each day's entries begin, from the count of the days before it.
    std::vector<int> inicio(size_t(ultimo - primero) + 2, 0);
    for (const Entrada& e : entradas)
        ++inicio[size_t(e.dia - primero) + 1];
    for (size_t d = 1; d < inicio.size(); ++d)
        inicio[d] += inicio[d - 1];
    std::vector<Entrada> ordenadas(entradas.size());
    for (const Entrada& e : entradas)
        ordenadas[size_t(inicio[size_t(e.dia - primero)]++)] = e;
    return ordenadas;
}

} // namespace

QString TextoOperaciones(const Modelo& m, double hoy)
{
    // A selection that names no existing holding or campaign lists nothing
    // rather than reading past the tables.
    const int h = m.ExplotacionActual;
    const int c = m.CampañaActual;
    if (h < 1 || h > m.Explotaciones.Num() || c < 1 || c > m.Campañas.Num(h)
        || c > ListaCampañas::MaxCampañas)
        return {};

    const QString explotacion = m.Explotaciones[h].NombreExplotacion;
    const Campaña& campaña = m.Campañas.filas[size_t(h)][size_t(c)];

    const QString titulo = QStringLiteral("EXPLOTACIÓN: ") + explotacion + QStringLiteral("   CAMPAÑA: ")
                           + campaña.NombreCampaña;
    const QString margen(20, QLatin1Char(' '));
    QString s;
    s += QLatin1Char('\n') + QString(28, QLatin1Char(' ')) + QStringLiteral("HISTORIAL DE OPERACIONES\n");
    s += QString(28, QLatin1Char(' ')) + QString(24, QLatin1Char('-')) + QStringLiteral("\n\n");
    s += margen + titulo + QLatin1Char('\n');
    s += margen + QString(titulo.size(), QLatin1Char('-')) + QLatin1Char('\n');

    // The listing runs over whole days, from the day the campaign starts.
    const double desde = std::floor(campaña.FechaInicioCampaña);
    const double hasta = std::floor(hoy);

    // Gathered once and put in day order: the order of a day-by-day pass
    // over every table, at the cost of the rows alone.
    std::vector<Entrada> entradas;
    for (int orden = 0; orden < int(std::size(kFuentes)); ++orden)
        kFuentes[orden].recoge(m, entradas, orden, desde, hasta);
    entradas = PorDias(entradas);

    s.reserve(s.size() + qsizetype(entradas.size()) * kCaracteresPorLinea + 2);
    // The entries come day by day: each day's date is written once.
    bool hayDia = false;
    double dia = 0;
    QString fecha;
    for (const Entrada& e : entradas) {
        if (!hayDia || e.dia != dia) {
            hayDia = true;
            dia = e.dia;
            fecha = FechaTexto(dia);
        }
        const Fuente& f = kFuentes[e.orden];
        s += u"\n ";
        s += fecha;
        s += f.libro ? QStringView(u":") : QStringView(u": ");
        f.frase(m, e.fila, s);
    }
    s += QStringLiteral("\n\n");
    return s;
}

QString TextoOperaciones(const Modelo& m) { return TextoOperaciones(m, HoyOle()); }

QString RutaOperaciones(const Modelo& m)
{
    const QString& sufijo = m.SufijoCampaña;
    return m.RutaPrograma + QStringLiteral("Operaciones ") + sufijo.left(std::max<qsizetype>(0, sufijo.size() - 4))
           + QStringLiteral(".rtf");
}

bool GrabaOperaciones(Modelo& m)
{
    if (m.ExplotacionActual == 0 || m.CampañaActual == 0)
        return true;
    const QString texto = TextoOperaciones(m);
    if (texto.isEmpty())
        return true;

    bool bien = GrabaBytes(m, RutaOperaciones(m), texto.toUtf8());
    // The index is stored even when the document could not be: the two are
    // independent and the index is data the campaign load reads back.
    if (!GrabaFicheroHistorial(m))
        bien = false;
    return bien;
}
