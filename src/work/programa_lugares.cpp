// "Programacion " holds no counts: a programme belongs to its sector or farm
// by row number, and the file is laid out by the numbers of sectors and
// farms. When one is added or removed, the files are rewritten with that
// row inserted or removed, so that every programme stays with its place.

#include "core/ficheros/parcelas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "work/work.h"

#include <functional>
#include <memory>

namespace {

const QString kFicheroProgramacion = QStringLiteral("Programacion ");

// Reads the file laid out for (parcelas, fincas) and, only when it is
// exactly that, applies `cambio` and writes it back for the new numbers.
void RehaceProgramacion(Modelo& m, const QString& ruta, int parcelas, int fincas, int parcelasTras, int fincasTras,
                        const std::function<void(DatosProgramacion&)>& cambio)
{
    DatosProgramacion d;
    if (LeeProgramacionExacta(m, ruta, parcelas, fincas, d) != LecturaProgramacion::Exacta)
        return;
    cambio(d);
    GrabaProgramacionDe(m, ruta, parcelasTras, fincasTras, d);
}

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

// Every campaign's file of the current holding, the farms changed from
// `antes` to the farms in memory.
void RehaceFincas(Modelo& m, int antes, const std::function<void(Tabla<ProgramaFinca>&)>& cambio)
{
    const int actual = m.CampañaActual;
    const QString sufijo = m.SufijoCampaña;
    PreparaRutaExplotacion(m);
    const int campañas = m.Campañas.Num(m.ExplotacionActual);
    for (int c = 1; c <= campañas; ++c) {
        m.CampañaActual = c;
        CalculaSufijoCampaña(m);
        // The current campaign's sectors are those in memory.
        const int p = c == actual ? m.Parcelas.Num() : ParcelasGuardadas(m);
        RehaceProgramacion(m, RutaFicheroCampaña(m, kFicheroProgramacion), p, antes, p, m.Fincas.Num(),
                           [&](DatosProgramacion& d) { cambio(d.ProgramasFincas); });
    }
    m.CampañaActual = actual;
    m.SufijoCampaña = sufijo;
}

// The current campaign's file, the sectors changed from `antes` to the
// sectors in memory.
void RehaceParcelas(Modelo& m, int antes, const std::function<void(Tabla<ProgramaParcela>&)>& cambio)
{
    if (m.CampañaActual <= 0)
        return;
    PreparaRutaCampaña(m);
    RehaceProgramacion(m, RutaFicheroCampaña(m, kFicheroProgramacion), antes, m.Fincas.Num(), m.Parcelas.Num(),
                       m.Fincas.Num(), [&](DatosProgramacion& d) { cambio(d.ProgramasParcelas); });
}

} // namespace

void ProgramacionParcelaAñadida(Modelo& m)
{
    const int n = m.Parcelas.Num();
    RehaceParcelas(m, n - 1, [n](Tabla<ProgramaParcela>& t) { t.Redimensiona(n); });
}

void ProgramacionParcelaEliminada(Modelo& m, int fila)
{
    RehaceParcelas(m, m.Parcelas.Num() + 1, [fila](Tabla<ProgramaParcela>& t) { t.Borra(fila); });
}

void ProgramacionFincaAñadida(Modelo& m)
{
    const int n = m.Fincas.Num();
    RehaceFincas(m, n - 1, [n](Tabla<ProgramaFinca>& t) { t.Redimensiona(n); });
}

void ProgramacionFincaEliminada(Modelo& m, int fila)
{
    RehaceFincas(m, m.Fincas.Num() + 1, [fila](Tabla<ProgramaFinca>& t) { t.Borra(fila); });
}

void ProgramacionFincasVaciadas(Modelo& m, int antes)
{
    RehaceFincas(m, antes, [](Tabla<ProgramaFinca>& t) { t.Limpia(); });
}
