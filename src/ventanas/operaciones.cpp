#include "ventanas/operaciones.h"

#include "base/textos.h"
#include "base/fichero.h"
#include "core/ficheros.h"
#include "core/importes.h"
#include "core/modelo.h"

#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The listing runs to hundreds of thousands of lines (tens of megabytes) at
// the tables' row limits and is rebuilt at every stored entry. It is written
// at once in UTF-8, as the document is saved, piece by piece into the file:
// never a whole text to be converted, nor the whole document in memory,
// whose fresh pages cost more than the writing itself. The rows are put in
// day order by their places alone, and each day's date is written once.

std::string_view Trozo(const QByteArray& b) { return {b.constData(), size_t(b.size())}; }

// The listing's bytes, gathered in a small buffer that is handed on each
// time it fills: the document, tens of megabytes at the row limits, is
// never held whole, and the memory it passes through is touched once.
class Salida {
public:
    explicit Salida(const VuelcaBytes& vuelca) : vuelca_(vuelca), datos_(new char[kCapacidad]) {}

    void Literal(std::string_view t)
    {
        if (qsizetype(t.size()) > kCapacidad) {
            Vacia();
            Entrega(t.data(), qsizetype(t.size()));
            return;
        }
        std::memcpy(Sitio(qsizetype(t.size())), t.data(), t.size());
        fin_ += qsizetype(t.size());
    }
    void Texto(QStringView t);
    void Numero(float valor) { Texto(TextoNumero(valor)); }
    void Numero(double valor) { Texto(TextoNumero(valor)); }
    // A line's start: a line feed, a blank and the date of `dia`, whose text
    // is made once for all the lines of a day.
    void Fecha(double dia);

    // Hands on what is left; false when any piece could not be.
    bool Termina()
    {
        Vacia();
        return bien_;
    }

private:
    static constexpr qsizetype kCapacidad = qsizetype(1) << 16;

    // Room for n more bytes (n at most kCapacidad).
    char* Sitio(qsizetype n)
    {
        if (kCapacidad - fin_ < n)
            Vacia();
        return datos_.get() + fin_;
    }
    void Vacia()
    {
        Entrega(datos_.get(), fin_);
        fin_ = 0;
    }
    void Entrega(const char* p, qsizetype n)
    {
        if (n > 0 && bien_)
            bien_ = vuelca_(p, n);
    }

    const VuelcaBytes& vuelca_;
    std::unique_ptr<char[]> datos_;
    qsizetype fin_ = 0;
    bool bien_ = true;
    QStringEncoder utf8_{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    bool hayDia_ = false;
    double dia_ = 0;
    QByteArray fecha_;
};

void Salida::Texto(QStringView t)
{
    if (t.isEmpty())
        return;
    // A UTF-16 unit never takes more than three bytes.
    if (3 * t.size() > kCapacidad) {
        const QByteArray b = t.toUtf8();
        Literal(Trozo(b));
        return;
    }
    char* inicio = Sitio(3 * t.size());
    char* final = utf8_.appendToBuffer(inicio, t);
    if (utf8_.hasError()) {
        // A lone surrogate half: the encoder writes U+FFFD for it, where a
        // text converted whole writes "?", as the document always had it.
        // Every text stands between plain characters, so converting it alone
        // gives the bytes of the whole.
        utf8_.resetState();
        const QByteArray b = t.toUtf8();
        std::memcpy(inicio, b.constData(), size_t(b.size()));
        final = inicio + b.size();
    }
    fin_ += final - inicio;
}

void Salida::Fecha(double dia)
{
    if (!hayDia_ || dia != dia_) {
        hayDia_ = true;
        dia_ = dia;
        fecha_ = FechaDeDiaOle(dia).toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
    }
    Literal("\n ");
    Literal(Trozo(fecha_));
}

QStringView Vista(const QString& t) { return t; }
QStringView Vista(const TextoFila& t) { return t.Vista(); }

// The piece is added when its field is filled: a row with nothing filled in
// still gives its date.
void Pieza(Salida& s, std::string_view prefijo, QStringView valor)
{
    if (!valor.isEmpty()) {
        s.Literal(prefijo);
        s.Texto(valor);
    }
}

// Each text that is filled in, after its prefix, in the order given.
using PiezasTexto = std::initializer_list<std::pair<std::string_view, QStringView>>;

void Piezas(Salida& s, PiezasTexto piezas)
{
    for (const auto& [prefijo, valor] : piezas)
        Pieza(s, prefijo, valor);
}

// The products of a fertilisation or an order: each quantity in Kg/lt, then
// its product; only the first quantity goes without the " +" that joins it
// to the one before.
void ConProductos(Salida& s, std::initializer_list<std::pair<float, QStringView>> productos)
{
    bool primero = true;
    for (const auto& [cantidad, producto] : productos) {
        if (cantidad != 0) {
            if (!primero)
                s.Literal(" +");
            s.Numero(cantidad);
            s.Literal(" Kg/lt");
        }
        Pieza(s, " de ", producto);
        primero = false;
    }
}

// What one row of each table says after its date, appended to the listing.

void FraseLabor(const Modelo&, const Labor& r, Salida& s)
{
    Pieza(s, "Labor de ", Vista(r.NombreLabor));
    s.Literal(" tiempo de");
    s.Numero(r.DuracionLabor);
    s.Literal(" horas");
    Piezas(s, {{" en finca ", Vista(r.FincaLabor)}, {" con ", Vista(r.MaquinariaLabor)}});
}

void FraseTratamiento(const Modelo&, const Tratamiento& r, Salida& s)
{
    Piezas(s, {{"Tratamiento en finca: ", Vista(r.FincaTratamiento)},
               {" realizado por ", Vista(r.AplicadorTratamiento)},
               {" con producto ", Vista(r.Producto1Tratamiento)},
               {" mas ", Vista(r.Producto2Tratamiento)},
               {" mas ", Vista(r.Producto3Tratamiento)}});
}

void FraseAnalisis(const Modelo&, const Analisis& r, Salida& s)
{
    Piezas(s, {{"Analítica en laboratorio: ", Vista(r.LaboratorioAnalisis)},
               {". Nº boletín: ", Vista(r.BoletinAnalisis)},
               {". Objeto: ", Vista(r.ObjetoAnalisis)}});
}

void FraseAbonado(const Modelo&, const Abonado& r, Salida& s)
{
    Piezas(s, {{"Finca a fertilizar: ", Vista(r.FincaAbonado)}, {" con cultivo de: ", Vista(r.CultivoAbonado)}});
    s.Literal(". Fertilizantes aplicados: ");
    ConProductos(s, {{r.Cantidad1Abonado, Vista(r.Producto1Abonado)},
                     {r.Cantidad2Abonado, Vista(r.Producto2Abonado)},
                     {r.Cantidad3Abonado, Vista(r.Producto3Abonado)},
                     {r.Cantidad4Abonado, Vista(r.Producto4Abonado)}});
}

void FraseRiego(const Modelo&, const Riego& r, Salida& s)
{
    Piezas(s, {{"Finca a regar: ", Vista(r.FincaRiego)}, {" Modalidad: ", Vista(r.ModalidadRiego)}});
    if (r.DosisRiego != 0) {
        s.Literal(" Dosis: ");
        s.Numero(r.DosisRiego);
    }
}

void FraseCosecha(const Modelo& m, const Cosecha& r, Salida& s)
{
    Piezas(s, {{"Venta cosecha obtenido de finca: ", Vista(r.FincaCosecha)},
               {"Vendido a: ", Vista(r.ReceptorCosecha)}});
    if (r.CantidadCosecha != 0) {
        s.Literal("     Son:");
        s.Numero(r.CantidadCosecha);
        s.Literal(" ");
        s.Texto(Vista(r.UnidadesCosecha));
    }
    if (r.PrecioCosecha != 0) {
        // A price keeps the decimals it was typed with, two at least.
        s.Literal(" a:");
        s.Texto(TextoPrecio(r.PrecioCosecha));
        s.Literal(" ");
        s.Texto(m.SignoMoneda);
    }
    Pieza(s, " de:", Vista(r.ProductoCosecha));
}

void FraseRevision(const Modelo&, const Revision& r, Salida& s)
{
    Piezas(s, {{"Maquinaria a o equipo a revisar: ", Vista(r.MaquinariaRevision)},
               {". Realizado por: ", Vista(r.EmpresaRevision)}});
}

void FrasePlantacion(const Modelo&, const Plantacion& r, Salida& s)
{
    Piezas(s, {{"Plantación en finca: ", Vista(r.FincaPlantacion)}, {". Procedente de: ", Vista(r.ViveroPlantacion)}});
}

// The registers of a "what, and where or by whom" kind: the first piece
// names the what; the second joins it with `junto`, or stands alone as
// `solo` when there is no what.
void QueYDonde(Salida& s, QStringView que, std::string_view prefijo, QStringView donde, std::string_view junto,
               std::string_view solo)
{
    Pieza(s, prefijo, que);
    Pieza(s, que.isEmpty() ? solo : junto, donde);
}

void FraseMantenimiento(const Modelo&, const Mantenimiento& r, Salida& s)
{
    QueYDonde(s, Vista(r.TipoMantenimiento), "Operación de mantenimiento de: ", Vista(r.InstalacionMantenimiento),
              " en equipo: ", "Máquina/equipo: ");
    Pieza(s, ", realizado por: ", Vista(r.PersonaMantenimiento));
}

void FraseDesinfeccion(const Modelo&, const Desinfeccion& r, Salida& s)
{
    Piezas(s, {{"Desinfección/limpieza de: ", Vista(r.TipoDesinfeccion)},
               {" de local/equipo: ", Vista(r.NombreDesinfeccion)},
               {" realizado por: ", Vista(r.PersonaDesinfeccion)}});
}

void FraseEstructural(const Modelo&, const Estructural& r, Salida& s)
{
    QueYDonde(s, Vista(r.NombreEstructural), "Actuación sobre el elemento estructural: ", Vista(r.FincaEstructural),
              " realizado en la finca: ", "Cambios estructurales realizados en la finca: ");
    Pieza(s, " por el motivo: ", Vista(r.MotivoEstructural));
}

void FraseRastrojo(const Modelo&, const Rastrojo& r, Salida& s)
{
    QueYDonde(s, Vista(r.TratamientoRastrojo), "Tratamiento de rastrojos: ", Vista(r.FincaRastrojo),
              " realizado en la finca: ", "Tratamiento de rastrojos realizado en la finca: ");
}

void FraseResiduo(const Modelo&, const Residuo& r, Salida& s)
{
    QueYDonde(s, Vista(r.TipoResiduo), "Residuo generado: ", Vista(r.EmpresaResiduo),
              " gestionado por la empresa: ", " Residuos generados gestionados por la empresa: ");
}

void FraseActuacion(const Modelo&, const Actuacion& r, Salida& s)
{
    QueYDonde(s, Vista(r.TipoActuacion), "Actuaciones de: ", Vista(r.FincaActuacion), " realizado en la finca: ",
              "Otras actuaciones realizadas en la finca: ");
}

void FraseJustificacion(const Modelo&, const Justificacion& r, Salida& s)
{
    Piezas(s, {{"Justificación del tratamiento en cultivo: ", Vista(r.CultivoJustificacion)},
               {"  en estado fenológico: ", Vista(r.FenologiaJustificacion)},
               {". Justificación: ", Vista(r.ObservacionesJustificacion)}});
}

void FraseOrden(const Modelo&, const Orden& r, Salida& s)
{
    Piezas(s, {{"Orden de tratamiento. Finca a tratar: ", Vista(r.FincaOrden)},
               {". Cultivo a tratar: ", Vista(r.CultivoOrden)},
               {". Plaga a tratar: ", Vista(r.PlagaOrden)}});
    s.Literal(". Producto:");
    ConProductos(s, {{r.Cantidad1Orden, Vista(r.Producto1Orden)},
                     {r.Cantidad2Orden, Vista(r.Producto2Orden)},
                     {r.Cantidad3Orden, Vista(r.Producto3Orden)}});
}

void FraseApunte(const Modelo& m, const Apunte& r, Salida& s)
{
    // Transfers and notes carry no quantity or no price and give no amount;
    // their date still shows.
    if (r.CantidadApunte == 0 || r.PrecioApunte == 0)
        return;
    std::string_view clase;
    if (r.GastoApunte == -1)
        clase = " de gasto de ";
    else if (r.GastoApunte == 0)
        clase = " de ingreso de ";
    else
        return;
    // Price × quantity as the book works it out, to the cent from the
    // figures as typed, written with its two decimals: " 121.00".
    s.Texto(TextoAlCentimo(EnEuros(CifrasDeApunte(r).base)));
    s.Literal(" ");
    s.Texto(m.SignoMoneda);
    s.Literal(clase);
    s.Texto(Vista(r.SubcategoriaApunte));
}

// A listed row: its table's place in the listing (high half) and its row.
using Clave = quint32;

// Days that lie close together are counted rather than compared: a
// listing over up to this many days (about 2,900 years; the counts take
// 4 MiB) is put in order by counting its rows.
constexpr double kDiasContados = 1 << 20;

// The listed rows in day order; within a day, in the order they are told
// (table by table, each table's rows in order). The rows are told twice
// when the days are counted: a first time to count each day's rows, a
// second to put each in its day's place; only their places are moved.
class PorDias {
public:
    PorDias(double desde, double hasta) : desde_(desde), contados_(hasta - desde < kDiasContados)
    {
        if (contados_ && hasta >= desde)
            inicio_.assign(size_t(hasta - desde) + 2, 0);
    }
    // Whether the rows are told a second time.
    bool Contados() const { return contados_; }

    void Anota(double dia, Clave clave)
    {
        const size_t d = size_t(dia - desde_);
        if (!contados_)
            sueltas_.push_back({dia, clave});
        else if (contando_)
            ++inicio_[d + 1];
        else
            claves_[size_t(inicio_[d]++)] = clave;
    }

    // After the first telling: where each day's rows begin, from the count
    // of the days before it.
    void Reparte()
    {
        contando_ = false;
        if (!contados_) {
            std::stable_sort(sueltas_.begin(), sueltas_.end(),
                             [](const Suelta& a, const Suelta& b) { return a.dia < b.dia; });
            for (const Suelta& s : sueltas_)
                claves_.push_back(s.clave);
            return;
        }
        for (size_t d = 1; d < inicio_.size(); ++d)
            inicio_[d] += inicio_[d - 1];
        claves_.resize(inicio_.empty() ? 0 : size_t(inicio_.back()));
    }

    const std::vector<Clave>& Claves() const { return claves_; }

private:
    struct Suelta {
        double dia;
        Clave clave;
    };
    double desde_;
    bool contados_;
    bool contando_ = true;
    std::vector<int> inicio_;
    std::vector<Suelta> sueltas_;
    std::vector<Clave> claves_;
};

// One table of the listing: its rows within the listed days told to the
// order, and the line of one of its rows written.
struct TablaListada {
    void (*cuenta)(const Modelo&, Clave orden, double desde, double hasta, PorDias&);
    void (*linea)(const Modelo&, int fila, Salida&);
};

// `fecha` dates the rows of the table, `frase` says what a row says after
// its date; book entries put a bare ":" after the date.
template <auto tabla, auto fecha, auto frase, bool libro = false>
constexpr TablaListada De()
{
    auto cuenta = [](const Modelo& m, Clave orden, double desde, double hasta, PorDias& dias) {
        const auto& t = m.*tabla;
        for (int i = 1; i <= t.Num(); ++i) {
            const double d = t[i].*fecha;
            // Only a whole day is listed: a date with a time of day never
            // matches one, and an empty date (0) is no date at all.
            if (d != 0 && d >= desde && d <= hasta && d == std::floor(d))
                dias.Anota(d, orden << 16 | Clave(i));
        }
    };
    auto linea = [](const Modelo& m, int i, Salida& s) {
        const auto& fila = (m.*tabla)[i];
        s.Fecha(fila.*fecha);
        s.Literal(libro ? ":" : ": ");
        frase(m, fila, s);
    };
    return {cuenta, linea};
}

// The tables in the listing's order, which is also the order of the rows
// of one day.
const TablaListada kTablasListadas[] = {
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
    De<&Modelo::Apuntes, &Apunte::FechaApunte, FraseApunte, true>(),
};

// The campaign listed: none when the selection names no existing holding
// or campaign, so that nothing is read past the tables.
const Campaña* CampañaListada(const Modelo& m)
{
    const int h = m.ExplotacionActual;
    const int c = m.CampañaActual;
    if (h < 1 || h > m.Explotaciones.Num() || c < 1 || c > m.Campañas.Num(h) || c > ListaCampañas::MaxCampañas)
        return nullptr;
    return &m.Campañas.filas[size_t(h)][size_t(c)];
}

} // namespace

bool EscribeOperaciones(const Modelo& m, double hoy, const VuelcaBytes& vuelca)
{
    const Campaña* campaña = CampañaListada(m);
    if (!campaña)
        return true;
    Salida s(vuelca);

    const QString titulo = QStringLiteral("EXPLOTACIÓN: ") + m.Explotaciones[m.ExplotacionActual].NombreExplotacion
                           + QStringLiteral("   CAMPAÑA: ") + campaña->NombreCampaña;
    const QString margen(20, QLatin1Char(' '));
    QString cabecera = QLatin1Char('\n') + QString(28, QLatin1Char(' ')) + QStringLiteral("HISTORIAL DE OPERACIONES\n");
    cabecera += QString(28, QLatin1Char(' ')) + QString(24, QLatin1Char('-')) + QStringLiteral("\n\n");
    cabecera += margen + titulo + QLatin1Char('\n');
    cabecera += margen + QString(titulo.size(), QLatin1Char('-')) + QLatin1Char('\n');
    s.Texto(cabecera);

    // The listing runs over whole days, from the day the campaign starts.
    const double desde = std::floor(campaña->FechaInicioCampaña);
    const double hasta = std::floor(hoy);
    PorDias dias(desde, hasta);
    for (Clave orden = 0; orden < std::size(kTablasListadas); ++orden)
        kTablasListadas[orden].cuenta(m, orden, desde, hasta, dias);
    dias.Reparte();
    if (dias.Contados())
        for (Clave orden = 0; orden < std::size(kTablasListadas); ++orden)
            kTablasListadas[orden].cuenta(m, orden, desde, hasta, dias);

    for (const Clave clave : dias.Claves())
        kTablasListadas[clave >> 16].linea(m, int(clave & 0xFFFF), s);
    s.Literal("\n\n");
    return s.Termina();
}

QString RutaOperaciones(const Modelo& m)
{
    const QString& sufijo = m.SufijoCampaña;
    return m.RutaPrograma + QStringLiteral("Operaciones ") + sufijo.left(std::max<qsizetype>(0, sufijo.size() - 4))
           + QStringLiteral(".rtf");
}

bool GrabaOperaciones(Modelo& m)
{
    if (!CampañaListada(m))
        return true;
    // The document goes to its file as it is written, never whole in memory.
    const QString ruta = RutaOperaciones(m);
    FicheroAtomico fichero(ruta);
    EscribeOperaciones(m, HoyOle(), [&fichero](const char* p, qsizetype n) { return fichero.Escribe(p, n); });
    QString error;
    // A failure is told and counted as every writer's is.
    bool bien = fichero.Termina(&error) || RechazaGrabacion(m, ruta, error);
    // The index is stored even when the document could not be: the two are
    // independent and the index is data the campaign load reads back.
    if (!GrabaFicheroHistorial(m))
        bien = false;
    return bien;
}
