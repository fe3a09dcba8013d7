#include "shell/operaciones.h"

#include "base/textos.h"
#include "core/ficheros.h"
#include "core/modelo.h"


#include <algorithm>
#include <cmath>
#include <functional>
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

// A table of the listing: what each of its rows says after the date.
struct Fuente {
    std::function<QString(int)> texto;
    // Book entries put a bare ":" after the date.
    bool libro = false;
};

// The pieces of each table, in the listing's order. A piece with an empty
// field is left out, so a row with nothing filled in still gives its date.
std::vector<Fuente> Fuentes(const Modelo& m)
{
    auto si = [](QString& s, bool condicion, const QString& pieza) {
        if (condicion)
            s += pieza;
    };
    std::vector<Fuente> f;

    f.push_back({[&m, si](int i) {
        const Labor& r = m.Labores[i];
        QString s;
        si(s, !r.NombreLabor.isEmpty(), QStringLiteral("Labor de ") + r.NombreLabor);
        s += QStringLiteral(" tiempo de") + Numero(r.DuracionLabor) + QStringLiteral(" horas");
        si(s, !r.FincaLabor.isEmpty(), QStringLiteral(" en finca ") + r.FincaLabor);
        si(s, !r.MaquinariaLabor.isEmpty(), QStringLiteral(" con ") + r.MaquinariaLabor);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Tratamiento& r = m.Tratamientos[i];
        QString s;
        si(s, !r.FincaTratamiento.isEmpty(), QStringLiteral("Tratamiento en finca: ") + r.FincaTratamiento);
        si(s, !r.AplicadorTratamiento.isEmpty(), QStringLiteral(" realizado por ") + r.AplicadorTratamiento);
        si(s, !r.Producto1Tratamiento.isEmpty(), QStringLiteral(" con producto ") + r.Producto1Tratamiento);
        si(s, !r.Producto2Tratamiento.isEmpty(), QStringLiteral(" mas ") + r.Producto2Tratamiento);
        si(s, !r.Producto3Tratamiento.isEmpty(), QStringLiteral(" mas ") + r.Producto3Tratamiento);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Analisis& r = m.Analisis[i];
        QString s;
        si(s, !r.LaboratorioAnalisis.isEmpty(), QStringLiteral("Analítica en laboratorio: ") + r.LaboratorioAnalisis);
        si(s, !r.BoletinAnalisis.isEmpty(), QStringLiteral(". Nº boletín: ") + r.BoletinAnalisis);
        si(s, !r.ObjetoAnalisis.isEmpty(), QStringLiteral(". Objeto: ") + r.ObjetoAnalisis);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Abonado& r = m.Abonados[i];
        QString s;
        si(s, !r.FincaAbonado.isEmpty(), QStringLiteral("Finca a fertilizar: ") + r.FincaAbonado);
        si(s, !r.CultivoAbonado.isEmpty(), QStringLiteral(" con cultivo de: ") + r.CultivoAbonado);
        s += QStringLiteral(". Fertilizantes aplicados: ");
        const float cantidades[] = {r.Cantidad1Abonado, r.Cantidad2Abonado, r.Cantidad3Abonado,
                                    r.Cantidad4Abonado};
        const QString* productos[] = {&r.Producto1Abonado, &r.Producto2Abonado, &r.Producto3Abonado,
                                      &r.Producto4Abonado};
        for (int k = 0; k < 4; ++k) {
            // Only the first quantity goes without the " +" that joins it to
            // the one before.
            si(s, cantidades[k] != 0,
               (k ? QStringLiteral(" +") : QString()) + Numero(cantidades[k]) + QStringLiteral(" Kg/lt"));
            si(s, !productos[k]->isEmpty(), QStringLiteral(" de ") + *productos[k]);
        }
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Riego& r = m.Riegos[i];
        QString s;
        si(s, !r.FincaRiego.isEmpty(), QStringLiteral("Finca a regar: ") + r.FincaRiego);
        si(s, !r.ModalidadRiego.isEmpty(), QStringLiteral(" Modalidad: ") + r.ModalidadRiego);
        si(s, r.DosisRiego != 0, QStringLiteral(" .Dosis: ") + Numero(r.DosisRiego));
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Cosecha& r = m.Cosechas[i];
        QString s;
        si(s, !r.FincaCosecha.isEmpty(), QStringLiteral("Venta cosecha obtenido de finca: ") + r.FincaCosecha);
        si(s, !r.ReceptorCosecha.isEmpty(), QStringLiteral("Vendido a: ") + r.ReceptorCosecha);
        si(s, r.CantidadCosecha != 0,
           QStringLiteral("     Son:") + Numero(r.CantidadCosecha) + QLatin1Char(' ') + r.UnidadesCosecha);
        si(s, r.PrecioCosecha != 0, QStringLiteral(" a:") + Numero(r.PrecioCosecha) + QLatin1Char(' ') + m.SignoMoneda);
        si(s, !r.ProductoCosecha.isEmpty(), QStringLiteral(" de:") + r.ProductoCosecha);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Revision& r = m.Revisiones[i];
        QString s;
        si(s, !r.MaquinariaRevision.isEmpty(),
           QStringLiteral("Maquinaria a o equipo a revisar: ") + r.MaquinariaRevision);
        si(s, !r.EmpresaRevision.isEmpty(), QStringLiteral(". Realizado por: ") + r.EmpresaRevision);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Plantacion& r = m.Plantaciones[i];
        QString s;
        si(s, !r.FincaPlantacion.isEmpty(), QStringLiteral("Plantación en finca: ") + r.FincaPlantacion);
        si(s, !r.ViveroPlantacion.isEmpty(), QStringLiteral(". Procedente de: ") + r.ViveroPlantacion);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Mantenimiento& r = m.Mantenimientos[i];
        const bool tipo = !r.TipoMantenimiento.isEmpty();
        const bool instalacion = !r.InstalacionMantenimiento.isEmpty();
        QString s;
        si(s, tipo, QStringLiteral("Operación de mantenimiento de: ") + r.TipoMantenimiento);
        si(s, tipo && instalacion, QStringLiteral(" en equipo: ") + r.InstalacionMantenimiento);
        si(s, !tipo && instalacion, QStringLiteral("Máquina/equipo: ") + r.InstalacionMantenimiento);
        si(s, !r.PersonaMantenimiento.isEmpty(), QStringLiteral(", realizado por: ") + r.PersonaMantenimiento);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Desinfeccion& r = m.Desinfecciones[i];
        QString s;
        si(s, !r.TipoDesinfeccion.isEmpty(), QStringLiteral("Desinfección/limpieza de: ") + r.TipoDesinfeccion);
        si(s, !r.NombreDesinfeccion.isEmpty(), QStringLiteral(" de local/equipo: ") + r.NombreDesinfeccion);
        si(s, !r.PersonaDesinfeccion.isEmpty(), QStringLiteral(" realizado por: ") + r.PersonaDesinfeccion);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Estructural& r = m.Estructurales[i];
        const bool elemento = !r.NombreEstructural.isEmpty();
        const bool finca = !r.FincaEstructural.isEmpty();
        QString s;
        si(s, elemento, QStringLiteral("Actuación sobre el elemento estructural: ") + r.NombreEstructural);
        si(s, elemento && finca, QStringLiteral(" realizado en la finca: ") + r.FincaEstructural);
        si(s, !elemento && finca,
           QStringLiteral("Cambios estructurales realizados en la finca: ") + r.FincaEstructural);
        si(s, !r.MotivoEstructural.isEmpty(), QStringLiteral(" por el motivo: ") + r.MotivoEstructural);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Rastrojo& r = m.Rastrojos[i];
        const bool tratamiento = !r.TratamientoRastrojo.isEmpty();
        const bool finca = !r.FincaRastrojo.isEmpty();
        QString s;
        si(s, tratamiento, QStringLiteral("Tratamiento de rastrojos: ") + r.TratamientoRastrojo);
        si(s, tratamiento && finca, QStringLiteral(" realizado en la finca: ") + r.FincaRastrojo);
        si(s, !tratamiento && finca,
           QStringLiteral("Tratamiento de rastrojos realizado en la finca: ") + r.FincaRastrojo);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Residuo& r = m.Residuos[i];
        const bool tipo = !r.TipoResiduo.isEmpty();
        const bool empresa = !r.EmpresaResiduo.isEmpty();
        QString s;
        si(s, tipo, QStringLiteral("Residuo generado: ") + r.TipoResiduo);
        si(s, tipo && empresa, QStringLiteral(" gestionado por la empresa: ") + r.EmpresaResiduo);
        si(s, !tipo && empresa,
           QStringLiteral(" Residuos generados gestionados por la empresa: ") + r.EmpresaResiduo);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Actuacion& r = m.Actuaciones[i];
        const bool tipo = !r.TipoActuacion.isEmpty();
        const bool finca = !r.FincaActuacion.isEmpty();
        QString s;
        si(s, tipo, QStringLiteral("Actuaciones de: ") + r.TipoActuacion);
        si(s, tipo && finca, QStringLiteral(" realizado en la finca: ") + r.FincaActuacion);
        si(s, !tipo && finca, QStringLiteral("Otras actuaciones realizadas en la finca: ") + r.FincaActuacion);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Justificacion& r = m.Justificaciones[i];
        QString s;
        si(s, !r.CultivoJustificacion.isEmpty(),
           QStringLiteral("Justificación del tratamiento en cultivo: ") + r.CultivoJustificacion);
        si(s, !r.FenologiaJustificacion.isEmpty(),
           QStringLiteral("  en estado fenológico: ") + r.FenologiaJustificacion);
        si(s, !r.ObservacionesJustificacion.isEmpty(),
           QStringLiteral(". Justificación: ") + r.ObservacionesJustificacion);
        return s;
    }});
    f.push_back({[&m, si](int i) {
        const Orden& r = m.Ordenes[i];
        QString s;
        si(s, !r.FincaOrden.isEmpty(), QStringLiteral("Orden de tratamiento. Finca a tratar: ") + r.FincaOrden);
        si(s, !r.CultivoOrden.isEmpty(), QStringLiteral(". Cultivo a tratar: ") + r.CultivoOrden);
        si(s, !r.PlagaOrden.isEmpty(), QStringLiteral(". Plaga a tratar: ") + r.PlagaOrden);
        s += QStringLiteral(". Producto:");
        const float cantidades[] = {r.Cantidad1Orden, r.Cantidad2Orden, r.Cantidad3Orden};
        const QString* productos[] = {&r.Producto1Orden, &r.Producto2Orden, &r.Producto3Orden};
        for (int k = 0; k < 3; ++k) {
            si(s, cantidades[k] != 0,
               (k ? QStringLiteral(" +") : QString()) + Numero(cantidades[k]) + QStringLiteral(" Kg/lt"));
            si(s, !productos[k]->isEmpty(), QStringLiteral(" de ") + *productos[k]);
        }
        return s;
    }});
    f.push_back({[&m](int i) {
        const Apunte& r = m.Apuntes[i];
        // Transfers and notes carry no quantity or no price and give no
        // amount; their date still shows.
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
    }, true});
    return f;
}

// Adds the rows of one table that fall on a listed day; `orden` is the
// table's place in Fuentes.
template <class T>
void Recoge(std::vector<Entrada>& entradas, const Tabla<T>& t, double T::*fecha, int orden,
            double desde, double hasta)
{
    for (int i = 1; i <= t.Num(); ++i) {
        const double d = t[i].*fecha;
        // Only a whole day is listed: a date with a time of day never
        // matches one, and an empty date (0) is no date at all.
        if (d != 0 && d >= desde && d <= hasta && d == std::floor(d))
            entradas.push_back({d, orden, i});
    }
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

    // Gathered once and sorted by day, table and row: the order of a
    // day-by-day pass over every table, at the cost of the rows alone.
    std::vector<Entrada> entradas;
    int orden = 0;
    Recoge(entradas, m.Labores, &Labor::FechaLabor, orden++, desde, hasta);
    Recoge(entradas, m.Tratamientos, &Tratamiento::FechaTratamiento, orden++, desde, hasta);
    Recoge(entradas, m.Analisis, &Analisis::FechaAnalisis, orden++, desde, hasta);
    Recoge(entradas, m.Abonados, &Abonado::FechaAbonado, orden++, desde, hasta);
    Recoge(entradas, m.Riegos, &Riego::FechaRiego, orden++, desde, hasta);
    Recoge(entradas, m.Cosechas, &Cosecha::FechaCosecha, orden++, desde, hasta);
    Recoge(entradas, m.Revisiones, &Revision::FechaRevision, orden++, desde, hasta);
    Recoge(entradas, m.Plantaciones, &Plantacion::FechaPlantacion, orden++, desde, hasta);
    Recoge(entradas, m.Mantenimientos, &Mantenimiento::FechaMantenimiento, orden++, desde, hasta);
    Recoge(entradas, m.Desinfecciones, &Desinfeccion::FechaDesinfeccion, orden++, desde, hasta);
    Recoge(entradas, m.Estructurales, &Estructural::FechaEstructural, orden++, desde, hasta);
    Recoge(entradas, m.Rastrojos, &Rastrojo::FechaRastrojo, orden++, desde, hasta);
    Recoge(entradas, m.Residuos, &Residuo::FechaResiduo, orden++, desde, hasta);
    Recoge(entradas, m.Actuaciones, &Actuacion::FechaActuacion, orden++, desde, hasta);
    Recoge(entradas, m.Justificaciones, &Justificacion::FechaJustificacion, orden++, desde, hasta);
    Recoge(entradas, m.Ordenes, &Orden::FechaOrden, orden++, desde, hasta);
    // The whole book of the holding, whatever campaign an entry belongs to.
    Recoge(entradas, m.Apuntes, &Apunte::FechaApunte, orden++, desde, hasta);

    std::sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        if (a.dia != b.dia)
            return a.dia < b.dia;
        if (a.orden != b.orden)
            return a.orden < b.orden;
        return a.fila < b.fila;
    });

    const std::vector<Fuente> fuentes = Fuentes(m);
    for (const Entrada& e : entradas) {
        const Fuente& f = fuentes[size_t(e.orden)];
        s += QStringLiteral("\n ") + FechaTexto(e.dia) + (f.libro ? QStringLiteral(":") : QStringLiteral(": "))
             + f.texto(e.fila);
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
