#include "tools/generador.h"

#include "base/fichero.h"
#include "core/cargas.h"
#include "core/catalogo_ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "tools/generador_interno.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>

using namespace generador;

OpcionesGenerador OpcionesGenerador::Pequeñas()
{
    OpcionesGenerador o;
    o.Explotaciones = 6;
    o.Grupos = 5;
    o.GruposOperaciones = 3;
    o.OperacionesTrabajo = 6;
    o.Categorias = 6;
    o.Subcategorias = 8;
    o.Cuentas = 3;
    o.Destinatarios = 9;
    o.Fitosanitarios = 7;
    o.Fertilizantes = 5;
    o.Fenologias = 4;
    o.Plagas = 6;
    o.Cultivos = 4;
    o.PlagasPorCultivo = 3;
    o.ProductosPorPlaga = 2;
    o.ExplotacionesConFicheros = 2;
    o.Campañas = 3;
    o.Fincas = 4;
    o.Maquinas = 3;
    o.Personas = 3;
    o.Asesores = 2;
    o.Amortizaciones = 2;
    o.Apuntes = 15;
    o.FacturasCompra = 3;
    o.FacturasVenta = 2;
    o.MovimientosAlmacen = 5;
    o.MovimientosCosecha = 4;
    o.FacturasCosecha = 2;
    o.Tratamientos = 25;
    o.Parcelas = 6;
    o.FilasCampaña = 7;
    o.ProgramasConDatos = 2;
    o.JustificacionesSinInsectos = 0;
    o.FilasPequeñas = 3;
    o.CampañasPequeñas = 1;
    return o;
}

namespace {

void GrabaPrograma(Modelo& m)
{
    GrabaFicheroGeneral(m);
    GrabaFicheroExplotaciones(m);
    GrabaFicheroCategorias(m);
    GrabaFicheroSubcategorias(m);
    GrabaFicheroCuentas(m);
    GrabaFicheroDestinatarios(m);
    GrabaFicheroFitosanitarios(m);
    GrabaFicheroFertilizantes(m);
    GrabaFicheroFenologia(m);
    GrabaFicheroPlagas(m);
    GrabaFicheroCultivos(m);
}

void GrabaExplotacion(Modelo& m)
{
    GrabaFicheroCampañas(m);
    GrabaFicheroFincas(m);
    GrabaFicheroAsesores(m);
    GrabaFicheroMaquinaria(m);
    GrabaFicheroAlmacen(m);
    GrabaFicheroPersonal(m);
    GrabaFicheroAmortizaciones(m);
    GrabaFicheroApuntes(m);
    GrabaFicheroFacturasCompra(m);
    GrabaFicheroFacturasVenta(m);
}

void GrabaCampaña(Modelo& m)
{
    GrabaFicheroTratamientos(m);
    GrabaFicheroCosechas(m);
    GrabaFicheroAbonados(m);
    GrabaFicheroAnalisis(m);
    GrabaFicheroCultivosCampaña(m);
    GrabaFicheroOrdenes(m);
    GrabaFicheroParcelas(m);
    GrabaFicheroPartes(m);
    GrabaFicheroLabores(m);
    GrabaFicheroRiegos(m);
    GrabaFicheroPlantaciones(m);
    GrabaFicheroMantenimientos(m);
    GrabaFicheroDesinfecciones(m);
    GrabaFicheroEstructurales(m);
    GrabaFicheroRastrojos(m);
    GrabaFicheroResiduos(m);
    GrabaFicheroActuaciones(m);
    GrabaFicheroRevisiones(m);
    GrabaFicheroJustificaciones(m);
    GrabaFicheroHistorial(m);
    GrabaFicheroOperaciones(m);
    // The programmes file is written by the programme windows only, so a
    // campaign where they were never opened has none.
    if (!m.ProgramasParcelas.Vacia() || !m.ProgramasFincas.Vacia())
        GrabaFicheroProgramacion(m);
}

TamañosExplotacion TamañosGrande(const OpcionesGenerador& o)
{
    TamañosExplotacion t;
    t.Campañas = o.Campañas;
    t.Fincas = o.Fincas;
    t.Maquinas = o.Maquinas;
    t.Personas = o.Personas;
    t.Asesores = o.Asesores;
    t.Amortizaciones = o.Amortizaciones;
    t.Apuntes = o.Apuntes;
    t.FacturasCompra = o.FacturasCompra;
    t.FacturasVenta = o.FacturasVenta;
    t.MovimientosAlmacen = o.MovimientosAlmacen;
    t.MovimientosCosecha = o.MovimientosCosecha;
    t.FacturasCosecha = o.FacturasCosecha;
    t.Sectores = qMax(o.Parcelas, o.FilasPequeñas);
    return t;
}

TamañosExplotacion TamañosPequeña(const OpcionesGenerador& o)
{
    const int n = o.FilasPequeñas;
    TamañosExplotacion t;
    t.Campañas = o.CampañasPequeñas;
    t.Fincas = n;
    t.Maquinas = n;
    t.Personas = n;
    t.Asesores = n;
    t.Amortizaciones = n;
    t.Apuntes = n;
    t.FacturasCompra = n;
    t.FacturasVenta = n;
    t.MovimientosAlmacen = n;
    t.MovimientosCosecha = n;
    t.FacturasCosecha = n;
    t.Sectores = n;
    return t;
}

// Holding h with its campaigns: the large holding's last campaign is the
// large one, every other campaign is small.
void GeneraExplotacionConCampañas(Modelo& m, Azar& azar, const OpcionesGenerador& o, int h)
{
    const bool grande = h == 1;
    const TamañosExplotacion te = grande ? TamañosGrande(o) : TamañosPequeña(o);

    m.ExplotacionActual = h;
    BorraTablasExplotacion(m);
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    if (m.RutaExplotacion.isEmpty() || !QDir().mkpath(m.RutaExplotacion)) {
        if (m.AvisoErrorGrabacion)
            m.AvisoErrorGrabacion(QStringLiteral("No se puede crear la carpeta de la explotación %1")
                                      .arg(m.Explotaciones[h].NombreExplotacion));
        return;
    }

    const std::vector<Sector> sectores = GeneraSectores(azar, te.Sectores);
    GeneraExplotacion(m, azar, te, sectores);
    GrabaExplotacion(m);

    const int campañas = m.Campañas.Num(h);
    for (int c = 1; c <= campañas; ++c) {
        m.CampañaActual = c;
        CalculaSufijoCampaña(m);
        BorraTablasCampaña(m);
        BorraProgramacion(m);

        TamañosCampaña tc;
        if (grande && c == campañas) {
            tc.Tratamientos = o.Tratamientos;
            tc.Parcelas = o.Parcelas;
            tc.Filas = o.FilasCampaña;
            tc.ProgramasConDatos = o.ProgramasConDatos;
            tc.JustificacionesSinInsectos = o.JustificacionesSinInsectos;
            tc.Llenas = true;
        } else {
            tc.Tratamientos = o.FilasPequeñas;
            tc.Parcelas = o.FilasPequeñas;
            tc.Filas = o.FilasPequeñas;
        }
        GeneraCampaña(m, azar, tc, sectores);
        GrabaCampaña(m);

        // The templates a new campaign starts from: the plots and crop plan
        // of the large campaign.
        if (grande && c == campañas) {
            m.ParcelasModelo = m.Parcelas;
            m.CultivosModelo = m.CultivosCampaña;
            GrabaFicheroParcelasModelo(m);
            GrabaFicheroCultivosModelo(m);
        }
    }
    BorraTablasCampaña(m);
    BorraProgramacion(m);
}

} // namespace

void GeneraDatos(const QString& carpeta, const OpcionesGenerador& o)
{
    // Every table of a campaign at its row limit is large: the model lives
    // on the heap.
    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = RutaConBarra(QDir::fromNativeSeparators(carpeta));
    m->AvisoErrorGrabacion = o.AvisoError ? o.AvisoError : [](const QString& texto) { qWarning().noquote() << texto; };
    if (!QDir().mkpath(m->RutaPrograma)) {
        m->AvisoErrorGrabacion(QStringLiteral("No se puede crear la carpeta %1").arg(carpeta));
        return;
    }

    Azar azar(o.Semilla);
    GeneraPrograma(*m, azar, o, NombresExplotaciones(azar, qBound(0, o.Explotaciones, Tabla<Explotacion>::MaxFilas)));
    GeneraCatalogosPlg(*m);

    const int conFicheros = qMin(o.ExplotacionesConFicheros, m->NumExplotaciones());
    for (int h = 1; h <= conFicheros; ++h)
        GeneraExplotacionConCampañas(*m, azar, o, h);

    // The program opens on the large holding and its last campaign.
    m->ExplotacionActual = m->NumExplotaciones() > 0 ? 1 : 0;
    m->CampañaActual = m->NumExplotaciones() > 0 ? qBound(0, o.Campañas, ListaCampañas::MaxCampañas) : 0;
    if (conFicheros == 0)
        m->CampañaActual = 0;
    GrabaPrograma(*m);
}

QStringList FicherosQueNoVuelvenIguales(Modelo& m, int* comparados)
{
    QStringList distintos;
    const auto& lista = FicherosDatos();
    QHash<QString, QByteArray> leidos;
    for (const FicheroDatos& f : lista) {
        const QString ruta = RutaFicheroDatos(m, f);
        QByteArray bytes;
        if (!QFileInfo(ruta).isFile() || !LeeFicheroEntero(ruta, bytes))
            continue;
        leidos.insert(ruta, bytes);
        f.lee(m);
    }
    for (const auto& d : m.FicherosDañadosPorAvisar)
        distintos << QFileInfo(d.Ruta).fileName() + QStringLiteral(" (dañado)");

    // The writers write to memory, so a codec that went wrong spoils nothing.
    QHash<QString, QByteArray> escritos;
    UsaFicherosEnMemoria(&escritos);
    for (const FicheroDatos& f : lista)
        if (leidos.contains(RutaFicheroDatos(m, f)))
            f.graba(m);
    UsaFicherosEnMemoria(nullptr);
    for (auto it = leidos.cbegin(); it != leidos.cend(); ++it)
        if (escritos.value(it.key()) != it.value())
            distintos << QFileInfo(it.key()).fileName();
    if (comparados)
        *comparados = int(leidos.size());
    return distintos;
}
