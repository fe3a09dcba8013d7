#include "ventanas/sesion.h"

#include "core/cargas.h"
#include "core/ficheros/estructura.h"
#include "core/ficheros/general.h"
#include "core/ficheros/parcelas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "ventanas/ventanas.h"

namespace Sesion {

bool ExigeExplotacion(const Modelo& m, QWidget* padre)
{
    if (m.ExplotacionActual >= 1 && m.ExplotacionActual <= m.NumExplotaciones())
        return true;
    AvisaSinExplotacion(padre);
    return false;
}

void AvisaSinExplotacion(QWidget* padre)
{
    Dialogo::Aviso(padre, QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar "
                                         "nueva explotación."));
}

bool AjustaExplotacionActual(Modelo& m)
{
    // A folder with no holdings keeps 0: no change, so the start does not
    // write and sync the settings again every time.
    if ((m.ExplotacionActual > 0 && m.ExplotacionActual <= m.NumExplotaciones())
        || m.ExplotacionActual == m.NumExplotaciones())
        return false;
    m.ExplotacionActual = m.NumExplotaciones();
    return true;
}

bool AjustaCampañaActual(Modelo& m)
{
    if (m.ExplotacionActual <= 0)
        return false;
    const int n = m.Campañas.Num(m.ExplotacionActual);
    if (m.CampañaActual > 0 && m.CampañaActual <= n)
        return false;
    m.CampañaActual = n;
    return true;
}

void AjustaExplotacionAlCargarHub(Modelo& m)
{
    if (m.ExplotacionActual != 0)
        return;
    m.ExplotacionActual = 1;
    GrabaFicheroGeneral(m);
}

void AjustaExplotacionAlActivarHub(Modelo& m)
{
    const int n = m.NumExplotaciones();
    if (n == 1 && m.ExplotacionActual <= 1)
        m.ExplotacionActual = 1;
    else if (m.ExplotacionActual > n)
        m.ExplotacionActual = n;
    else
        return;
    GrabaFicheroGeneral(m);
}

bool ExplotacionEliminada(Modelo& m, int fila)
{
    const int actual = m.ExplotacionActual;
    if (fila < actual) {
        m.ExplotacionActual = actual - 1;
        GrabaFicheroGeneral(m);
    }
    return fila == actual;
}

void SueltaExplotacion(Modelo& m)
{
    LimpiaGridsExplotacion();
    LimpiaGridsCampaña();
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
    // The invoice files are read when the book opens, not with the holding:
    // until then the empty tables are no holding's to write.
    m.FacturasCompraPorLeer = true;
    m.FacturasVentaPorLeer = true;
}

void SueltaCampaña(Modelo& m)
{
    LimpiaGridsCampaña();
    BorraTablasCampaña(m);
}

int AbreExplotacion(Modelo& m, int h)
{
    SueltaExplotacion(m);
    m.ExplotacionActual = h;
    PreparaRutaExplotacion(m);
    CargaFicherosExplotacion(m);
    // Holdings beyond the 100th keep no campaigns: they count none.
    const int campañas = m.Campañas.Num(h);
    m.CampañaActual = campañas;
    GrabaFicheroGeneral(m);
    if (m.CampañaActual > 0) {
        CalculaSufijoCampaña(m);
        CargaFicherosCampaña(m);
    }
    RefrescaHubs();
    return campañas;
}

void CierraExplotacion(Modelo& m)
{
    SueltaExplotacion(m);
    m.ExplotacionActual = 0;
    m.SufijoExplotacion.clear();
    EstableceRutaExplotacion(m);
    GrabaFicheroGeneral(m);
    RefrescaHubs();
}

void AbreCampaña(Modelo& m, int c)
{
    SueltaCampaña(m);
    m.CampañaActual = c;
    GrabaFicheroGeneral(m);
    PreparaRutaCampaña(m);
    CargaFicherosCampaña(m);
    RefrescaHubs();
}

bool EliminaCampaña(Modelo& m)
{
    const int h = m.ExplotacionActual;
    const int n = m.Campañas.Num(h);
    if (h <= 0 || m.CampañaActual <= 0 || m.CampañaActual > n)
        return false;
    SueltaCampaña(m);
    const auto antes = m.Campañas.filas[size_t(h)];
    for (int c = m.CampañaActual; c < n; ++c)
        m.Campañas.Fila(h, c) = m.Campañas.Fila(h, c + 1);
    m.Campañas.Fila(h, n) = Campaña{};
    --m.Campañas.NumCampañas[size_t(h)];
    PreparaRutaExplotacion(m);
    // The list of campaigns on disk is what the next start finds: when it
    // cannot be written (the reason has been shown), the campaign is not
    // deleted and comes back loaded as it was.
    if (!GrabaFicheroCampañas(m)) {
        m.Campañas.filas[size_t(h)] = antes;
        m.Campañas.NumCampañas[size_t(h)] = qint16(n);
        PreparaRutaCampaña(m);
        CargaFicherosCampaña(m);
        RefrescaHubs();
        return false;
    }
    m.CampañaActual = m.Campañas.Num(h);
    GrabaFicheroGeneral(m);
    if (m.CampañaActual > 0) {
        PreparaRutaCampaña(m);
        CargaFicherosCampaña(m);
    } else {
        m.SufijoCampaña.clear();
    }
    RefrescaHubs();
    return true;
}

void IniciaCampañaDesdePlantilla(Modelo& m)
{
    LeeFicheroParcelasModelo(m);
    CopiaModeloAParcelas(m);
    PreparaRutaCampaña(m);
    GrabaFicheroParcelas(m);
    RefrescaHubs();
}

void EmpiezaCampañaNueva(Modelo& m, int c)
{
    SueltaCampaña(m);
    m.CampañaActual = c;
    PreparaRutaExplotacion(m);
    GrabaFicheroCampañas(m);
    GrabaFicheroGeneral(m);
    IniciaCampañaDesdePlantilla(m);
}

} // namespace Sesion
