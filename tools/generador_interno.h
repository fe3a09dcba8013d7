#pragma once
// What the parts of the data-set generator share: the random source, the
// vocabulary of names and the sizes of one holding and one campaign.

#include "tools/generador.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

struct Modelo;

namespace generador {

// A small generator of our own (splitmix64): the standard distributions may
// give other numbers on another library, and the data set must not change.
class Azar {
public:
    explicit Azar(quint64 semilla) : estado_(semilla) {}

    quint64 Siguiente();
    // desde..hasta, both included; `hasta` below `desde` gives `desde`.
    int Entero(int desde, int hasta);
    double Real(double desde, double hasta);
    // A quantity rounded to `decimales`, as a person would type it.
    float Cantidad(double desde, double hasta, int decimales = 2);
    bool Probabilidad(double p);
    // -1 with probability p, else 0: the stored form of a ticked box.
    qint16 Marca(double p) { return Probabilidad(p) ? qint16(-1) : qint16(0); }

    const QString& Elige(const QStringList& lista);
    QString Elige(std::initializer_list<const char*> lista);

private:
    quint64 estado_;
};

QString Texto(const char* utf8);
QStringList Lista(std::initializer_list<const char*> textos);
// The OLE day number of a date (day 0 is 30 December 1899).
double Ole(const QDate& fecha);

// Element k (0-based) of a list of base names; once the list is used up the
// names come round again with a number, so every k gives its own name.
QString NombreUnico(const QStringList& bases, int k);

// Vocabulary.
const QStringList& Apellidos();
const QStringList& NombresPila();
const QStringList& Parajes();
const QStringList& Pueblos();      // "Town (Province)"
QString NombrePersona(Azar& azar);
QString Pueblo(Azar& azar);
QString Provincia(Azar& azar);
// A town and the province it is in.
void PuebloYProvincia(Azar& azar, QString* pueblo, QString* provincia);
QString CodigoPostal(Azar& azar);
QString Telefono(Azar& azar, bool movil);
QString Cif(Azar& azar);
QString Nif(Azar& azar);
QString Domicilio(Azar& azar);
QString Iban(Azar& azar);
QString Observacion(Azar& azar, double probabilidad);

// The holding names: all different, valid folder names, some with "ñ",
// accents or commas. The first is fixed and has all three.
QStringList NombresExplotaciones(Azar& azar, int n);

// Sizes of one holding's files.
struct TamañosExplotacion {
    int Campañas = 0;
    int Fincas = 0;
    int Maquinas = 0;
    int Personas = 0;
    int Asesores = 0;
    int Amortizaciones = 0;
    int Apuntes = 0;
    int FacturasCompra = 0;
    int FacturasVenta = 0;
    int MovimientosAlmacen = 0;
    int MovimientosCosecha = 0;
    int FacturasCosecha = 0;
    int Sectores = 0;   // the sector names its campaigns draw from
};

// Sizes of one campaign's files.
struct TamañosCampaña {
    int Tratamientos = 0;
    int Parcelas = 0;
    int Filas = 0;
    int ProgramasConDatos = 0;
    // Pest counts after the first 50, which keep no insect lines.
    int JustificacionesSinInsectos = 0;
    // Every sub-table as full as its capacity (enclosures, catchment points,
    // insect lines, crop plots); otherwise a few sub-rows each.
    bool Llenas = false;
};

// A sector (campaign plot) of a holding: the same name, area and place in
// every campaign, so farms and book entries can name it.
struct Sector {
    QString Nombre;
    float Superficie = 0;
    QString Termino;
    QString Paraje;
    QString Referencia;
};

// The campaign c (1-based) of n: the last one is the 2025-2026 season.
int AñoCampaña(int c, int n);

// Program folder: settings, holdings and masters in memory.
void GeneraPrograma(Modelo& m, Azar& azar, const OpcionesGenerador& o, const QStringList& explotaciones);
// The current holding's tables (campaign list included), in memory.
void GeneraExplotacion(Modelo& m, Azar& azar, const TamañosExplotacion& t, const std::vector<Sector>& sectores);
// The current campaign's tables, in memory; the holding's tables stay loaded.
void GeneraCampaña(Modelo& m, Azar& azar, const TamañosCampaña& t, const std::vector<Sector>& sectores);
// The history index of the current campaign, from the tables in memory.
void GeneraHistorial(Modelo& m);

std::vector<Sector> GeneraSectores(Azar& azar, int n);

// The catalogues of integrated production in the program folder: a few
// crops of both systems with their disorders and substances, the same in
// every set.
void GeneraCatalogosPlg(Modelo& m);

} // namespace generador
