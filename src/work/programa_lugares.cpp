// "Programacion " holds no counts: a programme belongs to its sector or farm
// by row number, and the file is laid out by the numbers of sectors and
// farms. When one is added or removed, the files are rewritten with that
// row inserted or removed, so that every programme stays with its place.
// Only the bytes of the places that change are touched: the rest is copied
// as it stands, never decoded.

#include "base/fichero.h"
#include "core/ficheros.h"
#include "core/ficheros/parcelas.h"
#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/progreso.h"
#include "work/work.h"

#include <QString>

#include <memory>
#include <numeric>

namespace {

const QString kFicheroProgramacion = QStringLiteral("Programacion ");

// The sectors stored in the plots file of the campaign whose suffix is set.
int ParcelasGuardadas(const Modelo& m)
{
    auto otra = std::make_unique<Modelo>();
    otra->RutaPrograma = m.RutaPrograma;
    otra->RutaExplotacion = m.RutaExplotacion;
    otra->SufijoCampaña = m.SufijoCampaña;
    LeeFicheroParcelas(*otra);
    return otra->Parcelas.Num();
}

bool CambiaTabla(const std::vector<int>& quitadas, int añadidas)
{
    return !quitadas.empty() || añadidas > 0;
}

} // namespace

CambioLugares CambioLugares::ParcelaNueva(const Modelo& m)
{
    return {m.Parcelas.Num() - 1, m.Fincas.Num(), {}, 1, {}, 0};
}

CambioLugares CambioLugares::FincaNueva(const Modelo& m)
{
    return {m.Parcelas.Num(), m.Fincas.Num() - 1, {}, 0, {}, 1};
}

CambioLugares CambioLugares::ParcelaQuitada(const Modelo& m, int fila, std::vector<int> fincas)
{
    return {m.Parcelas.Num(), m.Fincas.Num(), {fila}, 0, std::move(fincas), 0};
}

CambioLugares CambioLugares::FincaQuitada(const Modelo& m, int fila)
{
    return {m.Parcelas.Num(), m.Fincas.Num(), {}, 0, {fila}, 0};
}

CambioLugares CambioLugares::FincasQuitadas(const Modelo& m, int guardadas)
{
    std::vector<int> filas(size_t(qMax(0, guardadas)));
    std::iota(filas.begin(), filas.end(), 1);
    return {m.Parcelas.Num(), guardadas, {}, 0, std::move(filas), 0};
}

// One file to rewrite: where, for which places, and what became of it.
struct ProgramacionRehecha::Fichero {
    QString ruta;
    int parcelas = 0;
    int fincas = 0;
    CambioFilasProgramacion enParcelas;
    CambioFilasProgramacion enFincas;
    std::unique_ptr<FicheroAtomico> nuevo;   // prepared, to be put in place
    QString error;                           // why it could not be written
};

ProgramacionRehecha::ProgramacionRehecha(Modelo& m, const CambioLugares& cambio) : m_(m)
{
    const bool parcelas = CambiaTabla(cambio.parcelasQuitadas, cambio.parcelasAñadidas);
    if (!CambiaTabla(cambio.fincasQuitadas, cambio.fincasAñadidas)) {
        if (!parcelas || m.CampañaActual <= 0)
            return;
        PreparaRutaCampaña(m);
        const QString ruta = RutaFicheroCampaña(m, kFicheroProgramacion);
        if (CompruebaFichero(m, ruta))
            Añade(ruta, cambio.parcelas, true, cambio);
        return;
    }
    // A farm belongs to every campaign of the holding; each campaign's file
    // is laid out by its own sectors, the current one's those in memory.
    const int actual = m.CampañaActual;
    const QString sufijo = m.SufijoCampaña;
    PreparaRutaExplotacion(m);
    const int campañas = m.Campañas.Num(m.ExplotacionActual);
    for (int c = 1; c <= campañas; ++c) {
        m.CampañaActual = c;
        CalculaSufijoCampaña(m);
        const QString ruta = RutaFicheroCampaña(m, kFicheroProgramacion);
        // A campaign without programmes is not asked for its sectors.
        if (!CompruebaFichero(m, ruta))
            continue;
        Añade(ruta, c == actual ? cambio.parcelas : ParcelasGuardadas(m), c == actual, cambio);
    }
    m.CampañaActual = actual;
    m.SufijoCampaña = sufijo;
}

ProgramacionRehecha::~ProgramacionRehecha() = default;

void ProgramacionRehecha::Añade(const QString& ruta, int parcelas, bool conParcelas, const CambioLugares& cambio)
{
    auto f = std::make_unique<Fichero>();
    f->ruta = ruta;
    f->parcelas = parcelas;
    f->fincas = cambio.fincas;
    if (conParcelas)
        f->enParcelas = {cambio.parcelasQuitadas, cambio.parcelasAñadidas};
    f->enFincas = {cambio.fincasQuitadas, cambio.fincasAñadidas};
    ficheros_.push_back(std::move(f));
}

bool ProgramacionRehecha::Prepara(const std::function<bool(int)>& avance)
{
    bool detenida = false;
    const AvanceProgramacion sigue = [&](int n) {
        detenida = avance && !avance(n);
        return !detenida;
    };
    for (auto& f : ficheros_) {
        f->nuevo = std::make_unique<FicheroAtomico>(f->ruta);
        FicheroAtomico& nuevo = *f->nuevo;
        const LecturaProgramacion lectura = CambiaLugaresProgramacion(
            f->ruta, f->parcelas, f->fincas, f->enParcelas, f->enFincas,
            [&nuevo](const char* datos, qsizetype n) { return nuevo.Escribe(datos, n); }, sigue);
        if (detenida) {
            for (auto& g : ficheros_)
                g->nuevo.reset();
            return false;
        }
        // A write that failed on the way says why as it is prepared.
        const bool escrita = lectura == LecturaProgramacion::Exacta || lectura == LecturaProgramacion::Detenida;
        if (!escrita || !nuevo.Prepara(&f->error))
            f->nuevo.reset();
    }
    return true;
}

bool ProgramacionRehecha::PreparaConProgreso(QWidget* padre)
{
    qint64 pasos = 0;
    for (const auto& f : ficheros_)
        pasos += PasosCambioProgramacion(f->parcelas, f->fincas, f->enParcelas, f->enFincas);
    if (pasos == 0)
        return true;
    bool preparada = false;
    TrabajoConProgreso(padre, QStringLiteral("Guardando la programación..."), [&](Progreso& progreso) {
        progreso.Total(pasos);
        preparada = Prepara([&progreso](int n) {
            progreso.Avanza(n);
            return !progreso.Cancelado();
        });
    });
    // A cancel as the work ended finds it done.
    return preparada;
}

bool ProgramacionRehecha::Coloca()
{
    bool bien = true;
    for (auto& f : ficheros_) {
        QString error = f->error;
        if (f->nuevo ? f->nuevo->Coloca(&error) : error.isEmpty())
            continue;
        bien = RechazaGrabacion(m_, f->ruta, error) && bien;
    }
    ficheros_.clear();
    return bien;
}

namespace {

void RehaceProgramacion(Modelo& m, const CambioLugares& cambio)
{
    ProgramacionRehecha programas(m, cambio);
    if (programas.Prepara())
        programas.Coloca();
}

} // namespace

void ProgramacionParcelaAñadida(Modelo& m)
{
    RehaceProgramacion(m, CambioLugares::ParcelaNueva(m));
}

void ProgramacionParcelaEliminada(Modelo& m, int fila)
{
    CambioLugares cambio = CambioLugares::ParcelaQuitada(m, fila, {});
    ++cambio.parcelas;
    RehaceProgramacion(m, cambio);
}

void ProgramacionFincaAñadida(Modelo& m)
{
    RehaceProgramacion(m, CambioLugares::FincaNueva(m));
}

void ProgramacionFincaEliminada(Modelo& m, int fila)
{
    CambioLugares cambio = CambioLugares::FincaQuitada(m, fila);
    ++cambio.fincas;
    RehaceProgramacion(m, cambio);
}

void ProgramacionFincasVaciadas(Modelo& m, int antes)
{
    RehaceProgramacion(m, CambioLugares::FincasQuitadas(m, antes));
}
