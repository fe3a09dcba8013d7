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

QString FraseLabor(const Modelo& m, int i)
{
    const Labor& r = m.Labores[i];
    QString s;
    Pieza(s, !r.NombreLabor.isEmpty(), QStringLiteral("Labor de ") + r.NombreLabor);
    s += QStringLiteral(" tiempo de") + Numero(r.DuracionLabor) + QStringLiteral(" horas");
    Pieza(s, !r.FincaLabor.isEmpty(), QStringLiteral(" en finca ") + r.FincaLabor);
    Pieza(s, !r.MaquinariaLabor.isEmpty(), QStringLiteral(" con ") + r.MaquinariaLabor);
    return s;
}

QString FraseTratamiento(const Modelo& m, int i)
{
    const Tratamiento& r = m.Tratamientos[i];
    QString s;
    Pieza(s, !r.FincaTratamiento.isEmpty(), QStringLiteral("Tratamiento en finca: ") + r.FincaTratamiento);
    Pieza(s, !r.AplicadorTratamiento.isEmpty(), QStringLiteral(" realizado por ") + r.AplicadorTratamiento);
    Pieza(s, !r.Producto1Tratamiento.isEmpty(), QStringLiteral(" con producto ") + r.Producto1Tratamiento);
    Pieza(s, !r.Producto2Tratamiento.isEmpty(), QStringLiteral(" mas ") + r.Producto2Tratamiento);
    Pieza(s, !r.Producto3Tratamiento.isEmpty(), QStringLiteral(" mas ") + r.Producto3Tratamiento);
    return s;
}

QString FraseAnalisis(const Modelo& m, int i)
{
    const Analisis& r = m.Analisis[i];
    QString s;
    Pieza(s, !r.LaboratorioAnalisis.isEmpty(), QStringLiteral("Analítica en laboratorio: ") + r.LaboratorioAnalisis);
    Pieza(s, !r.BoletinAnalisis.isEmpty(), QStringLiteral(". Nº boletín: ") + r.BoletinAnalisis);
    Pieza(s, !r.ObjetoAnalisis.isEmpty(), QStringLiteral(". Objeto: ") + r.ObjetoAnalisis);
    return s;
}

QString FraseAbonado(const Modelo& m, int i)
{
    const Abonado& r = m.Abonados[i];
    QString s;
    Pieza(s, !r.FincaAbonado.isEmpty(), QStringLiteral("Finca a fertilizar: ") + r.FincaAbonado);
    Pieza(s, !r.CultivoAbonado.isEmpty(), QStringLiteral(" con cultivo de: ") + r.CultivoAbonado);
    s += QStringLiteral(". Fertilizantes aplicados: ");
    ConProductos(s, {{r.Cantidad1Abonado, &r.Producto1Abonado},
                     {r.Cantidad2Abonado, &r.Producto2Abonado},
                     {r.Cantidad3Abonado, &r.Producto3Abonado},
                     {r.Cantidad4Abonado, &r.Producto4Abonado}});
    return s;
}

QString FraseRiego(const Modelo& m, int i)
{
    const Riego& r = m.Riegos[i];
    QString s;
    Pieza(s, !r.FincaRiego.isEmpty(), QStringLiteral("Finca a regar: ") + r.FincaRiego);
    Pieza(s, !r.ModalidadRiego.isEmpty(), QStringLiteral(" Modalidad: ") + r.ModalidadRiego);
    Pieza(s, r.DosisRiego != 0, QStringLiteral(" .Dosis: ") + Numero(r.DosisRiego));
    return s;
}

QString FraseCosecha(const Modelo& m, int i)
{
    const Cosecha& r = m.Cosechas[i];
    QString s;
    Pieza(s, !r.FincaCosecha.isEmpty(), QStringLiteral("Venta cosecha obtenido de finca: ") + r.FincaCosecha);
    Pieza(s, !r.ReceptorCosecha.isEmpty(), QStringLiteral("Vendido a: ") + r.ReceptorCosecha);
    Pieza(s, r.CantidadCosecha != 0,
          QStringLiteral("     Son:") + Numero(r.CantidadCosecha) + QLatin1Char(' ') + r.UnidadesCosecha);
    Pieza(s, r.PrecioCosecha != 0, QStringLiteral(" a:") + Numero(r.PrecioCosecha) + QLatin1Char(' ') + m.SignoMoneda);
    Pieza(s, !r.ProductoCosecha.isEmpty(), QStringLiteral(" de:") + r.ProductoCosecha);
    return s;
}

QString FraseRevision(const Modelo& m, int i)
{
    const Revision& r = m.Revisiones[i];
    QString s;
    Pieza(s, !r.MaquinariaRevision.isEmpty(),
          QStringLiteral("Maquinaria a o equipo a revisar: ") + r.MaquinariaRevision);
    Pieza(s, !r.EmpresaRevision.isEmpty(), QStringLiteral(". Realizado por: ") + r.EmpresaRevision);
    return s;
}

QString FrasePlantacion(const Modelo& m, int i)
{
    const Plantacion& r = m.Plantaciones[i];
    QString s;
    Pieza(s, !r.FincaPlantacion.isEmpty(), QStringLiteral("Plantación en finca: ") + r.FincaPlantacion);
    Pieza(s, !r.ViveroPlantacion.isEmpty(), QStringLiteral(". Procedente de: ") + r.ViveroPlantacion);
    return s;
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

QString FraseMantenimiento(const Modelo& m, int i)
{
    const Mantenimiento& r = m.Mantenimientos[i];
    QString s = QueYDonde(r.TipoMantenimiento, QStringLiteral("Operación de mantenimiento de: "),
                          r.InstalacionMantenimiento, QStringLiteral(" en equipo: "),
                          QStringLiteral("Máquina/equipo: "));
    Pieza(s, !r.PersonaMantenimiento.isEmpty(), QStringLiteral(", realizado por: ") + r.PersonaMantenimiento);
    return s;
}

QString FraseDesinfeccion(const Modelo& m, int i)
{
    const Desinfeccion& r = m.Desinfecciones[i];
    QString s;
    Pieza(s, !r.TipoDesinfeccion.isEmpty(), QStringLiteral("Desinfección/limpieza de: ") + r.TipoDesinfeccion);
    Pieza(s, !r.NombreDesinfeccion.isEmpty(), QStringLiteral(" de local/equipo: ") + r.NombreDesinfeccion);
    Pieza(s, !r.PersonaDesinfeccion.isEmpty(), QStringLiteral(" realizado por: ") + r.PersonaDesinfeccion);
    return s;
}

QString FraseEstructural(const Modelo& m, int i)
{
    const Estructural& r = m.Estructurales[i];
    QString s = QueYDonde(r.NombreEstructural, QStringLiteral("Actuación sobre el elemento estructural: "),
                          r.FincaEstructural, QStringLiteral(" realizado en la finca: "),
                          QStringLiteral("Cambios estructurales realizados en la finca: "));
    Pieza(s, !r.MotivoEstructural.isEmpty(), QStringLiteral(" por el motivo: ") + r.MotivoEstructural);
    return s;
}

QString FraseRastrojo(const Modelo& m, int i)
{
    const Rastrojo& r = m.Rastrojos[i];
    return QueYDonde(r.TratamientoRastrojo, QStringLiteral("Tratamiento de rastrojos: "), r.FincaRastrojo,
                     QStringLiteral(" realizado en la finca: "),
                     QStringLiteral("Tratamiento de rastrojos realizado en la finca: "));
}

QString FraseResiduo(const Modelo& m, int i)
{
    const Residuo& r = m.Residuos[i];
    return QueYDonde(r.TipoResiduo, QStringLiteral("Residuo generado: "), r.EmpresaResiduo,
                     QStringLiteral(" gestionado por la empresa: "),
                     QStringLiteral(" Residuos generados gestionados por la empresa: "));
}

QString FraseActuacion(const Modelo& m, int i)
{
    const Actuacion& r = m.Actuaciones[i];
    return QueYDonde(r.TipoActuacion, QStringLiteral("Actuaciones de: "), r.FincaActuacion,
                     QStringLiteral(" realizado en la finca: "),
                     QStringLiteral("Otras actuaciones realizadas en la finca: "));
}

QString FraseJustificacion(const Modelo& m, int i)
{
    const Justificacion& r = m.Justificaciones[i];
    QString s;
    Pieza(s, !r.CultivoJustificacion.isEmpty(),
          QStringLiteral("Justificación del tratamiento en cultivo: ") + r.CultivoJustificacion);
    Pieza(s, !r.FenologiaJustificacion.isEmpty(),
          QStringLiteral("  en estado fenológico: ") + r.FenologiaJustificacion);
    Pieza(s, !r.ObservacionesJustificacion.isEmpty(),
          QStringLiteral(". Justificación: ") + r.ObservacionesJustificacion);
    return s;
}

QString FraseOrden(const Modelo& m, int i)
{
    const Orden& r = m.Ordenes[i];
    QString s;
    Pieza(s, !r.FincaOrden.isEmpty(), QStringLiteral("Orden de tratamiento. Finca a tratar: ") + r.FincaOrden);
    Pieza(s, !r.CultivoOrden.isEmpty(), QStringLiteral(". Cultivo a tratar: ") + r.CultivoOrden);
    Pieza(s, !r.PlagaOrden.isEmpty(), QStringLiteral(". Plaga a tratar: ") + r.PlagaOrden);
    s += QStringLiteral(". Producto:");
    ConProductos(s, {{r.Cantidad1Orden, &r.Producto1Orden},
                     {r.Cantidad2Orden, &r.Producto2Orden},
                     {r.Cantidad3Orden, &r.Producto3Orden}});
    return s;
}

QString FraseApunte(const Modelo& m, int i)
{
    const Apunte& r = m.Apuntes[i];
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

// Adds the rows of one table that fall on a listed day; `orden` is the
// table's place in kFuentes.
template <auto tabla, auto fecha>
void Recoge(const Modelo& m, std::vector<Entrada>& entradas, int orden, double desde, double hasta)
{
    const auto& t = m.*tabla;
    for (int i = 1; i <= t.Num(); ++i) {
        const double d = t[i].*fecha;
        // Only a whole day is listed: a date with a time of day never
        // matches one, and an empty date (0) is no date at all.
        if (d != 0 && d >= desde && d <= hasta && d == std::floor(d))
            entradas.push_back({d, orden, i});
    }
}

// A table of the listing: its dated rows, and what each says after the date.
struct Fuente {
    void (*recoge)(const Modelo&, std::vector<Entrada>&, int, double, double);
    QString (*frase)(const Modelo&, int);
    // Book entries put a bare ":" after the date.
    bool libro = false;
};

// The tables in the listing's order, which is also the order of the rows
// of one day.
const Fuente kFuentes[] = {
    {Recoge<&Modelo::Labores, &Labor::FechaLabor>, FraseLabor},
    {Recoge<&Modelo::Tratamientos, &Tratamiento::FechaTratamiento>, FraseTratamiento},
    {Recoge<&Modelo::Analisis, &Analisis::FechaAnalisis>, FraseAnalisis},
    {Recoge<&Modelo::Abonados, &Abonado::FechaAbonado>, FraseAbonado},
    {Recoge<&Modelo::Riegos, &Riego::FechaRiego>, FraseRiego},
    {Recoge<&Modelo::Cosechas, &Cosecha::FechaCosecha>, FraseCosecha},
    {Recoge<&Modelo::Revisiones, &Revision::FechaRevision>, FraseRevision},
    {Recoge<&Modelo::Plantaciones, &Plantacion::FechaPlantacion>, FrasePlantacion},
    {Recoge<&Modelo::Mantenimientos, &Mantenimiento::FechaMantenimiento>, FraseMantenimiento},
    {Recoge<&Modelo::Desinfecciones, &Desinfeccion::FechaDesinfeccion>, FraseDesinfeccion},
    {Recoge<&Modelo::Estructurales, &Estructural::FechaEstructural>, FraseEstructural},
    {Recoge<&Modelo::Rastrojos, &Rastrojo::FechaRastrojo>, FraseRastrojo},
    {Recoge<&Modelo::Residuos, &Residuo::FechaResiduo>, FraseResiduo},
    {Recoge<&Modelo::Actuaciones, &Actuacion::FechaActuacion>, FraseActuacion},
    {Recoge<&Modelo::Justificaciones, &Justificacion::FechaJustificacion>, FraseJustificacion},
    {Recoge<&Modelo::Ordenes, &Orden::FechaOrden>, FraseOrden},
    // The whole book of the holding, whatever campaign an entry belongs to.
    {Recoge<&Modelo::Apuntes, &Apunte::FechaApunte>, FraseApunte, true},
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
