#pragma once
// A large, realistic data set written through the program's own writers: the
// program folder's masters, many holdings, one holding with a long campaign
// history and, in it, one campaign at the row limits of the files. Used by the
// genera_datos tool, the file benchmark and the tests, with sizes of their own.

#include "core/ficheros/justificacion.h"
#include "core/tabla.h"

#include <QString>
#include <QStringList>

#include <functional>

// The most rows a table's file holds (a 16-bit row count).
inline constexpr int kLimiteFilas = Tabla<int>::MaxFilas;

struct OpcionesGenerador {
    // The same seed and sizes always give the same bytes.
    quint64 Semilla = 1953;

    // Program folder.
    int Explotaciones = 1000;
    int Grupos = 12;
    int GruposOperaciones = 10;
    int OperacionesTrabajo = 80;
    int Categorias = 40;
    int Subcategorias = 400;   // articles besides the products' commercial names
    int Cuentas = 12;
    int Destinatarios = 2000;
    int Fitosanitarios = 1500;
    int Fertilizantes = 600;
    int Fenologias = 400;
    int Plagas = 300;
    // Crop master rows, at most the 50 that keep their agents, each with
    // products.
    int Cultivos = 50;
    int PlagasPorCultivo = 50;
    int ProductosPorPlaga = 50;

    // Holdings that get a folder with their files: the first one is the large
    // holding, the others are small. Only holdings 1 to 100 keep campaigns.
    int ExplotacionesConFicheros = 3;

    // The large holding. Its book, stores, harvest invoices and investments
    // stand at the row limit of their files; the invoices are as many as the
    // book can mirror (each line is one book entry), the book's other
    // entries filling it to its limit.
    int Campañas = 100;   // its last one is the large campaign
    int Fincas = 200;     // the first farm has the full 100 member plots
    int Maquinas = 120;
    int Personas = 150;
    int Asesores = 40;
    int Amortizaciones = kLimiteFilas;
    int Apuntes = kLimiteFilas;   // book entries besides the mirrors of invoice lines, as many as fit
    int FacturasCompra = 3200;
    int FacturasVenta = 1500;
    int MovimientosAlmacen = kLimiteFilas;
    int MovimientosCosecha = kLimiteFilas;
    int FacturasCosecha = kLimiteFilas;

    // The large campaign.
    int Tratamientos = 32767;
    int Parcelas = 2000;         // each with 20 enclosures; the first 200 with 10 catchment points
    // Every other table of the campaign, at the row limit; the crop plan (and
    // its copy, the template) at most 100 crops and the pest counts with
    // insect lines at most 50, as their files hold.
    int FilasCampaña = kLimiteFilas;
    // Pest counts after those 50, which keep no insect lines: with them the
    // pest counts reach the row limit.
    int JustificacionesSinInsectos = kLimiteFilas - Justificacion::MaxConInsectos;
    int ProgramasConDatos = 40;  // sectors and farms with a weekly programme filled in

    // Every other campaign and every table of the small holdings.
    int FilasPequeñas = 12;
    int CampañasPequeñas = 2;    // campaigns of each small holding

    // A failed write, with the message the program would show. Unset, it
    // goes to the debug output.
    std::function<void(const QString&)> AvisoError;

    // Sizes for tests: a few rows everywhere, the shapes of the large set.
    static OpcionesGenerador Pequeñas();
};

// Fills the program folder `carpeta` (created when missing); files already
// there with the same names are replaced. The program's settings select the
// large holding and its large campaign.
void GeneraDatos(const QString& carpeta, const OpcionesGenerador& opciones);

struct Modelo;

// Reads every data file of the current holding and campaign of `m` (every
// listed reader, into `m`) and writes each back to memory with its writer:
// the names of the files whose bytes differ from those on disk, or that
// read as damaged. Empty when the codec keeps every byte; `comparados`
// counts the files read and written.
QStringList FicherosQueNoVuelvenIguales(Modelo& m, int* comparados = nullptr);
