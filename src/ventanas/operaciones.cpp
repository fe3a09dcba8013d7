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

QString Numero(float valor) { return TextoNumero(valor); }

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
void Pieza(QString& s, bool si, const QString& pieza)
{
    if (si)
        s += pieza;
}

// Each text that is filled in, after its prefix, in the order given.
using PiezasTexto = std::initializer_list<std::pair<QString, QString>>;

void Piezas(QString& s, PiezasTexto piezas)
{
    for (const auto& [prefijo, valor] : piezas)
        Pieza(s, !valor.isEmpty(), prefijo + valor);
}

QString Piezas(PiezasTexto piezas)
{
    QString s;
    Piezas(s, piezas);
    return s;
}

// The products of a fertilisation or an order: each quantity in Kg/lt, then
// its product; only the first quantity goes without the " +" that joins it
// to the one before.
void ConProductos(QString& s, std::initializer_list<std::pair<float, const QString*>> productos)
{
    bool primero = true;
    for (const auto& [cantidad, producto] : productos) {
        Pieza(s, cantidad != 0,
              (primero ? QString() : QStringLiteral(" +")) + Numero(cantidad) + QStringLiteral(" Kg/lt"));
        Pieza(s, !producto->isEmpty(), QStringLiteral(" de ") + *producto);
        primero = false;
    }
}

// What one row of each table says after its date.

QString FraseLabor(const Modelo&, const Labor& r)
{
    QString s = Piezas({{QStringLiteral("Labor de "), r.NombreLabor}});
    s += QStringLiteral(" tiempo de") + Numero(r.DuracionLabor) + QStringLiteral(" horas");
    Piezas(s, {{QStringLiteral(" en finca "), r.FincaLabor}, {QStringLiteral(" con "), r.MaquinariaLabor}});
    return s;
}

QString FraseTratamiento(const Modelo&, const Tratamiento& r)
{
    return Piezas({{QStringLiteral("Tratamiento en finca: "), r.FincaTratamiento},
                   {QStringLiteral(" realizado por "), r.AplicadorTratamiento},
                   {QStringLiteral(" con producto "), r.Producto1Tratamiento},
                   {QStringLiteral(" mas "), r.Producto2Tratamiento},
                   {QStringLiteral(" mas "), r.Producto3Tratamiento}});
}

QString FraseAnalisis(const Modelo&, const Analisis& r)
{
    return Piezas({{QStringLiteral("Analítica en laboratorio: "), r.LaboratorioAnalisis},
                   {QStringLiteral(". Nº boletín: "), r.BoletinAnalisis},
                   {QStringLiteral(". Objeto: "), r.ObjetoAnalisis}});
}

QString FraseAbonado(const Modelo&, const Abonado& r)
{
    QString s = Piezas({{QStringLiteral("Finca a fertilizar: "), r.FincaAbonado},
                        {QStringLiteral(" con cultivo de: "), r.CultivoAbonado}});
    s += QStringLiteral(". Fertilizantes aplicados: ");
    ConProductos(s, {{r.Cantidad1Abonado, &r.Producto1Abonado},
                     {r.Cantidad2Abonado, &r.Producto2Abonado},
                     {r.Cantidad3Abonado, &r.Producto3Abonado},
                     {r.Cantidad4Abonado, &r.Producto4Abonado}});
    return s;
}

QString FraseRiego(const Modelo&, const Riego& r)
{
    QString s = Piezas({{QStringLiteral("Finca a regar: "), r.FincaRiego},
                        {QStringLiteral(" Modalidad: "), r.ModalidadRiego}});
    Pieza(s, r.DosisRiego != 0, QStringLiteral(" .Dosis: ") + Numero(r.DosisRiego));
    return s;
}

QString FraseCosecha(const Modelo& m, const Cosecha& r)
{
    QString s = Piezas({{QStringLiteral("Venta cosecha obtenido de finca: "), r.FincaCosecha},
                        {QStringLiteral("Vendido a: "), r.ReceptorCosecha}});
    Pieza(s, r.CantidadCosecha != 0,
          QStringLiteral("     Son:") + Numero(r.CantidadCosecha) + QLatin1Char(' ') + r.UnidadesCosecha);
    Pieza(s, r.PrecioCosecha != 0, QStringLiteral(" a:") + Numero(r.PrecioCosecha) + QLatin1Char(' ') + m.SignoMoneda);
    Pieza(s, !r.ProductoCosecha.isEmpty(), QStringLiteral(" de:") + r.ProductoCosecha);
    return s;
}

QString FraseRevision(const Modelo&, const Revision& r)
{
    return Piezas({{QStringLiteral("Maquinaria a o equipo a revisar: "), r.MaquinariaRevision},
                   {QStringLiteral(". Realizado por: "), r.EmpresaRevision}});
}

QString FrasePlantacion(const Modelo&, const Plantacion& r)
{
    return Piezas({{QStringLiteral("Plantación en finca: "), r.FincaPlantacion},
                   {QStringLiteral(". Procedente de: "), r.ViveroPlantacion}});
}

// The registers of a "what, and where or by whom" kind: the first piece
// names the what; the second joins it with `junto`, or stands alone as
// `solo` when there is no what.
QString QueYDonde(const QString& que, const QString& prefijo, const QString& donde, const QString& junto,
                  const QString& solo)
{
    QString s;
    Pieza(s, !que.isEmpty(), prefijo + que);
    Pieza(s, !que.isEmpty() && !donde.isEmpty(), junto + donde);
    Pieza(s, que.isEmpty() && !donde.isEmpty(), solo + donde);
    return s;
}

QString FraseMantenimiento(const Modelo&, const Mantenimiento& r)
{
    QString s = QueYDonde(r.TipoMantenimiento, QStringLiteral("Operación de mantenimiento de: "),
                          r.InstalacionMantenimiento, QStringLiteral(" en equipo: "),
                          QStringLiteral("Máquina/equipo: "));
    Pieza(s, !r.PersonaMantenimiento.isEmpty(), QStringLiteral(", realizado por: ") + r.PersonaMantenimiento);
    return s;
}

QString FraseDesinfeccion(const Modelo&, const Desinfeccion& r)
{
    return Piezas({{QStringLiteral("Desinfección/limpieza de: "), r.TipoDesinfeccion},
                   {QStringLiteral(" de local/equipo: "), r.NombreDesinfeccion},
                   {QStringLiteral(" realizado por: "), r.PersonaDesinfeccion}});
}

QString FraseEstructural(const Modelo&, const Estructural& r)
{
    QString s = QueYDonde(r.NombreEstructural, QStringLiteral("Actuación sobre el elemento estructural: "),
                          r.FincaEstructural, QStringLiteral(" realizado en la finca: "),
                          QStringLiteral("Cambios estructurales realizados en la finca: "));
    Pieza(s, !r.MotivoEstructural.isEmpty(), QStringLiteral(" por el motivo: ") + r.MotivoEstructural);
    return s;
}

QString FraseRastrojo(const Modelo&, const Rastrojo& r)
{
    return QueYDonde(r.TratamientoRastrojo, QStringLiteral("Tratamiento de rastrojos: "), r.FincaRastrojo,
                     QStringLiteral(" realizado en la finca: "),
                     QStringLiteral("Tratamiento de rastrojos realizado en la finca: "));
}

QString FraseResiduo(const Modelo&, const Residuo& r)
{
    return QueYDonde(r.TipoResiduo, QStringLiteral("Residuo generado: "), r.EmpresaResiduo,
                     QStringLiteral(" gestionado por la empresa: "),
                     QStringLiteral(" Residuos generados gestionados por la empresa: "));
}

QString FraseActuacion(const Modelo&, const Actuacion& r)
{
    return QueYDonde(r.TipoActuacion, QStringLiteral("Actuaciones de: "), r.FincaActuacion,
                     QStringLiteral(" realizado en la finca: "),
                     QStringLiteral("Otras actuaciones realizadas en la finca: "));
}

QString FraseJustificacion(const Modelo&, const Justificacion& r)
{
    return Piezas({{QStringLiteral("Justificación del tratamiento en cultivo: "), r.CultivoJustificacion},
                   {QStringLiteral("  en estado fenológico: "), r.FenologiaJustificacion},
                   {QStringLiteral(". Justificación: "), r.ObservacionesJustificacion}});
}

QString FraseOrden(const Modelo&, const Orden& r)
{
    QString s = Piezas({{QStringLiteral("Orden de tratamiento. Finca a tratar: "), r.FincaOrden},
                        {QStringLiteral(". Cultivo a tratar: "), r.CultivoOrden},
                        {QStringLiteral(". Plaga a tratar: "), r.PlagaOrden}});
    s += QStringLiteral(". Producto:");
    ConProductos(s, {{r.Cantidad1Orden, &r.Producto1Orden},
                     {r.Cantidad2Orden, &r.Producto2Orden},
                     {r.Cantidad3Orden, &r.Producto3Orden}});
    return s;
}

QString FraseApunte(const Modelo& m, const Apunte& r)
{
    // Transfers and notes carry no quantity or no price and give no amount;
    // their date still shows.
    if (r.CantidadApunte == 0 || r.PrecioApunte == 0)
        return QString();
    QString clase;
    if (r.GastoApunte == -1)
        clase = QStringLiteral(" de gasto de ");
    else if (r.GastoApunte == 0)
        clase = QStringLiteral(" de ingreso de ");
    else
        return QString();
    // Computed from the stored Singles in double precision, so that an
    // amount of many digits keeps its cents.
    const double importe = RedondeaPar(double(r.CantidadApunte) * double(r.PrecioApunte), 2);
    return TextoNumero(importe) + QLatin1Char(' ') + m.SignoMoneda + clase + r.SubcategoriaApunte;
}

// A table of the listing: its dated rows, and what each says after the date.
struct Fuente {
    void (*recoge)(const Modelo&, std::vector<Entrada>&, int, double, double);
    QString (*frase)(const Modelo&, int);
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
    auto dice = [](const Modelo& m, int i) { return frase(m, (m.*tabla)[i]); };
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

    // Gathered once and sorted by day, table and row: the order of a
    // day-by-day pass over every table, at the cost of the rows alone.
    std::vector<Entrada> entradas;
    for (int orden = 0; orden < int(std::size(kFuentes)); ++orden)
        kFuentes[orden].recoge(m, entradas, orden, desde, hasta);

    std::sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        if (a.dia != b.dia)
            return a.dia < b.dia;
        if (a.orden != b.orden)
            return a.orden < b.orden;
        return a.fila < b.fila;
    });

    for (const Entrada& e : entradas) {
        const Fuente& f = kFuentes[e.orden];
        s += QStringLiteral("\n ") + FechaTexto(e.dia) + (f.libro ? QStringLiteral(":") : QStringLiteral(": "))
             + f.frase(m, e.fila);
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
