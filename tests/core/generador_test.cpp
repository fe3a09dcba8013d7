#include "core/cargas.h"
#include "core/catalogos_plg.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "support/ayuda.h"
#include "support/datos_generados.h"
#include "tools/generador.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace prueba_generador_test {

namespace {

// Generates into the test's program folder; a failed write fails the test.
OpcionesGenerador Genera(Entorno& e, OpcionesGenerador o = OpcionesGenerador::Pequeñas())
{
    GeneraEnEntorno(e, o);
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
    return o;
}

struct FilasTabla {
    const char* tabla;
    int leidas;
    int escritas;
};

void CompruebaFilas(const std::vector<FilasTabla>& tablas)
{
    for (const FilasTabla& c : tablas)
        EXPECT_EQ(c.leidas, c.escritas) << c.tabla;
}

int LineasDeFacturas(const Modelo& m)
{
    int n = 0;
    for (const FacturaCompra& f : m.FacturasCompra)
        n += LineasDeCuenta(f.NumLineasFacturaCompra);
    for (const FacturaVenta& f : m.FacturasVenta)
        n += LineasDeCuenta(f.NumLineasFacturaVenta);
    return n;
}

// Every file under a folder, by its path relative to it, with its bytes.
std::map<QString, QByteArray> Ficheros(const QString& carpeta)
{
    std::map<QString, QByteArray> ficheros;
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        ficheros[QDir(carpeta).relativeFilePath(ruta)] = LeeBytes(ruta);
    }
    return ficheros;
}

} // namespace

TEST(Generador, LasTresCargasDevuelvenLasFilasEscritas)
{
    Entorno e;
    const OpcionesGenerador o = Genera(e);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);
    // What the writers made reads whole: no file counts as damaged, those
    // read by their own windows included.
    LeeFicheroFacturasCompra(m);
    LeeFicheroFacturasVenta(m);
    LeeFicheroProgramacion(m);
    for (const auto& f : m.FicherosDañadosPorAvisar)
        ADD_FAILURE() << "dañado: " << f.Ruta.toStdString();

    // The program opens on the large holding and its last campaign.
    ASSERT_EQ(m.ExplotacionActual, 1);
    ASSERT_EQ(m.CampañaActual, o.Campañas);
    ASSERT_EQ(m.Campañas.Num(1), o.Campañas);

    LeeFicheroFacturasCompra(m);
    LeeFicheroFacturasVenta(m);
    const int historial = m.Apuntes.Num() + m.Labores.Num() + m.Tratamientos.Num() + m.Analisis.Num()
        + m.Abonados.Num() + m.Riegos.Num() + m.Cosechas.Num() + m.Revisiones.Num() + m.Plantaciones.Num()
        + m.Mantenimientos.Num() + m.Desinfecciones.Num() + m.Estructurales.Num() + m.Rastrojos.Num()
        + m.Residuos.Num() + m.Actuaciones.Num();
    const int n = o.FilasCampaña;
    CompruebaFilas({
        {"Explotaciones", m.Explotaciones.Num(), o.Explotaciones},
        {"Grupos", m.Grupos.Num(), o.Grupos},
        {"GruposOperaciones", m.GruposOperaciones.Num(), o.GruposOperaciones},
        {"OperacionesTrabajo", m.OperacionesTrabajo.Num(), o.OperacionesTrabajo},
        {"Categorias", m.Categorias.Num(), o.Categorias},
        // The commercial names of the products are articles of the book too.
        {"Subcategorias", m.Subcategorias.Num(), o.Subcategorias + o.Fitosanitarios + o.Fertilizantes},
        {"Cuentas", m.Cuentas.Num(), o.Cuentas},
        {"Destinatarios", m.Destinatarios.Num(), o.Destinatarios},
        {"Fitosanitarios", m.Fitosanitarios.Num(), o.Fitosanitarios},
        {"Fertilizantes", m.Fertilizantes.Num(), o.Fertilizantes},
        {"Fenologias", m.Fenologias.Num(), o.Fenologias},
        {"Plagas", m.Plagas.Num(), o.Plagas},
        {"Cultivos", m.Cultivos.Num(), qMin(o.Cultivos, Cultivo::MaxCultivosConPlagas)},
        {"Fincas", m.Fincas.Num(), o.Fincas},
        {"Maquinas", m.Maquinas.Num(), o.Maquinas},
        {"Personas", m.Personas.Num(), o.Personas},
        {"Asesores", m.Asesores.Num(), o.Asesores},
        {"Amortizaciones", m.Amortizaciones.Num(), o.Amortizaciones},
        {"FacturasCompra", m.FacturasCompra.Num(), o.FacturasCompra},
        {"FacturasVenta", m.FacturasVenta.Num(), o.FacturasVenta},
        // Each invoice line has its mirror in the book.
        {"Apuntes", m.Apuntes.Num(), o.Apuntes + LineasDeFacturas(m)},
        {"MovimientosAlmacen", m.MovimientosAlmacen.Num(), o.MovimientosAlmacen},
        {"MovimientosCosecha", m.MovimientosCosecha.Num(), o.MovimientosCosecha},
        {"FacturasCosecha", m.FacturasCosecha.Num(), o.FacturasCosecha},
        {"Tratamientos", m.Tratamientos.Num(), o.Tratamientos},
        {"Parcelas", m.Parcelas.Num(), o.Parcelas},
        {"CultivosCampaña", m.CultivosCampaña.Num(), qMin(n, CultivoCampaña::MaxCultivosConParcelas)},
        {"Ordenes", m.Ordenes.Num(), n},
        {"Abonados", m.Abonados.Num(), n},
        {"Cosechas", m.Cosechas.Num(), n},
        {"Analisis", m.Analisis.Num(), n},
        {"Riegos", m.Riegos.Num(), n},
        {"Labores", m.Labores.Num(), n},
        {"Revisiones", m.Revisiones.Num(), n},
        {"Partes", m.Partes.Num(), n},
        {"Plantaciones", m.Plantaciones.Num(), n},
        {"Mantenimientos", m.Mantenimientos.Num(), n},
        {"Desinfecciones", m.Desinfecciones.Num(), n},
        {"Estructurales", m.Estructurales.Num(), n},
        {"Rastrojos", m.Rastrojos.Num(), n},
        {"Residuos", m.Residuos.Num(), n},
        {"Actuaciones", m.Actuaciones.Num(), n},
        {"Justificaciones", m.Justificaciones.Num(), qMin(n, Justificacion::MaxConInsectos)},
        {"Historiales", m.Historiales.Num(), historial},
        {"GastosCultivoOperacion", m.NumGastosCultivoOperacion, CapacidadMarcasOperacion(m).GastosCultivo},
        {"GastosGeneralesOperacion", m.NumGastosGeneralesOperacion, m.Apuntes.Num()},
    });

    // The templates in the program folder are the large campaign's.
    LeeFicheroParcelasModelo(m);
    LeeFicheroCultivosModelo(m);
    EXPECT_EQ(m.ParcelasModelo.Num(), o.Parcelas);
    EXPECT_EQ(m.CultivosModelo.Num(), qMin(o.FilasCampaña, CultivoCampaña::MaxCultivosConParcelas));
    // The programme file is laid out by the plots and farms in memory.
    LeeFicheroProgramacion(m);
    EXPECT_EQ(m.ProgramasParcelas.Num(), o.Parcelas);
    EXPECT_GT(m.ProgramasParcelas[1].ProgramaRiego[0].HorasParcelaProgramaRiego
                  + m.ProgramasParcelas[1].ProgramaRiego[1].HorasParcelaProgramaRiego
                  + m.ProgramasParcelas[1].ProgramaRiego[2].HorasParcelaProgramaRiego,
              0);
}

TEST(Generador, LasExplotacionesPequenasYLasDemasCampanas)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.ExplotacionesConFicheros = 3;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaFicherosPrograma(m);

    // An older campaign of the large holding is small, and has no programmes.
    m.ExplotacionActual = 1;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    CargaFicherosExplotacion(m);
    m.CampañaActual = 1;
    CalculaSufijoCampaña(m);
    CargaFicherosCampaña(m);
    EXPECT_EQ(m.Campañas.Nombre(1, 1), QStringLiteral("%1-%2").arg(2026 - o.Campañas).arg(2027 - o.Campañas));
    EXPECT_EQ(m.Tratamientos.Num(), o.FilasPequeñas);
    EXPECT_EQ(m.Parcelas.Num(), o.FilasPequeñas);
    EXPECT_EQ(m.Labores.Num(), o.FilasPequeñas);
    EXPECT_FALSE(QFileInfo::exists(RutaFicheroCampaña(m, QStringLiteral("Programacion "))));

    // A small holding: a few rows in each table and campaign.
    for (int h = 2; h <= 3; ++h) {
        BorraTablasExplotacion(m);
        BorraTablasCampaña(m);
        m.ExplotacionActual = h;
        CalculaSufijoExplotacion(m);
        EstableceRutaExplotacion(m);
        CargaFicherosExplotacion(m);
        ASSERT_EQ(m.Campañas.Num(h), o.CampañasPequeñas) << h;
        EXPECT_EQ(m.Fincas.Num(), o.FilasPequeñas) << h;
        EXPECT_EQ(m.Maquinas.Num(), o.FilasPequeñas) << h;
        EXPECT_GE(m.Apuntes.Num(), o.FilasPequeñas) << h;
        m.CampañaActual = o.CampañasPequeñas;
        CalculaSufijoCampaña(m);
        CargaFicherosCampaña(m);
        EXPECT_EQ(m.Tratamientos.Num(), o.FilasPequeñas) << h;
        EXPECT_EQ(m.Partes.Num(), o.FilasPequeñas) << h;
    }

    // Holdings beyond those have no folder.
    for (int h = 4; h <= m.Explotaciones.Num(); ++h)
        EXPECT_FALSE(QFileInfo::exists(m.RutaPrograma + m.Explotaciones[h].NombreExplotacion))
            << m.Explotaciones[h].NombreExplotacion.toStdString();
}

// Every file of the current holding and campaign, decoded and encoded again,
// gives back its bytes: the guard of the codec's speed-ups.
TEST(Generador, CadaFicheroLeidoSeGrabaConLosMismosBytes)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Tratamientos = 300;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);
    int comparados = 0;
    const QStringList distintos = FicherosQueNoVuelvenIguales(m, &comparados);
    EXPECT_TRUE(distintos.isEmpty()) << distintos.join(QLatin1Char(',')).toStdString();
    EXPECT_GT(comparados, 40);
}

TEST(Generador, LasMismasOpcionesDanLosMismosBytes)
{
    Entorno a;
    Entorno b;
    Genera(a);
    Genera(b);
    const auto fa = Ficheros(a.carpeta.path());
    const auto fb = Ficheros(b.carpeta.path());
    ASSERT_GT(fa.size(), 40u);
    ASSERT_EQ(fa.size(), fb.size());
    for (const auto& [nombre, bytes] : fa) {
        ASSERT_TRUE(fb.count(nombre)) << nombre.toStdString();
        EXPECT_TRUE(bytes == fb.at(nombre)) << nombre.toStdString();
    }

    // Another seed gives another data set.
    Entorno c;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Semilla += 1;
    Genera(c, o);
    const auto fc = Ficheros(c.carpeta.path());
    EXPECT_NE(fa.at(QStringLiteral("Destinatarios .Ges")), fc.at(QStringLiteral("Destinatarios .Ges")));
}

TEST(Generador, NombresDeExplotacionDistintosYUtilizablesComoCarpeta)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Explotaciones = 300;
    Genera(e, o);
    Modelo& m = *e.m;
    LeeFicheroExplotaciones(m);
    ASSERT_EQ(m.Explotaciones.Num(), 300);

    QSet<QString> nombres;
    int conEñe = 0;
    int conTilde = 0;
    int conComa = 0;
    for (const Explotacion& x : m.Explotaciones) {
        const QString& n = x.NombreExplotacion;
        EXPECT_TRUE(NombreCarpetaValido(n)) << n.toStdString();
        EXPECT_FALSE(nombres.contains(n)) << n.toStdString();
        nombres.insert(n);
        conEñe += n.contains(QChar(0x00F1)) ? 1 : 0;
        conTilde += n.contains(QRegularExpression(QStringLiteral("[\u00E1\u00E9\u00ED\u00F3\u00FA\u00C1\u00C9\u00CD\u00D3\u00DA]"))) ? 1 : 0;
        conComa += n.contains(QLatin1Char(',')) ? 1 : 0;
    }
    // Not only the first: names of every kind throughout the table.
    EXPECT_GT(conEñe, 5);
    EXPECT_GT(conTilde, 20);
    EXPECT_GT(conComa, 20);

    // The large holding's name has all three, and its files are found under it.
    EXPECT_EQ(m.Explotaciones[1].NombreExplotacion, QStringLiteral("Agr\u00EDcola Pe\u00F1alver, S.L."));
    EXPECT_TRUE(QFileInfo::exists(m.RutaPrograma + QStringLiteral("Agr\u00EDcola Pe\u00F1alver, S.L./Campa\u00F1as "
                                                                  "Agr\u00EDcola Pe_alver_ S.L..Exp")));
}

TEST(Generador, CadaLineaDeFacturaTieneSuApunteEnElLibro)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.FacturasCompra = 30;
    o.FacturasVenta = 20;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);
    LeeFicheroFacturasCompra(m);
    LeeFicheroFacturasVenta(m);

    std::vector<int> espejos(size_t(m.Apuntes.Num() + 1), 0);
    auto compruebaLinea = [&](qint16 apunte, const QString& subcategoria, float total, qint16 gasto) {
        ASSERT_GE(apunte, 1);
        ASSERT_LE(apunte, m.Apuntes.Num());
        const Apunte& a = m.Apuntes[apunte];
        EXPECT_EQ(a.FacturaApunte, -1);
        EXPECT_EQ(a.NumeroApunte, apunte);
        EXPECT_EQ(a.SubcategoriaApunte, subcategoria);
        EXPECT_FLOAT_EQ(a.TotalApunte, total);
        EXPECT_EQ(a.GastoApunte, gasto);
        ++espejos[size_t(apunte)];
    };
    bool unaLlena = false;
    for (const FacturaCompra& f : m.FacturasCompra) {
        const int n = LineasDeCuenta(f.NumLineasFacturaCompra);
        unaLlena = unaLlena || n == FacturaCompra::MaxLineas;
        for (int j = 1; j <= n; ++j) {
            const LineaFacturaCompra& l = f.LineasFacturaCompra[size_t(j)];
            compruebaLinea(l.ApunteLineaFacturaCompra, l.SubcategoriaLineaFacturaCompra, l.TotalLineaFacturaCompra, -1);
        }
    }
    for (const FacturaVenta& f : m.FacturasVenta)
        for (int j = 1; j <= LineasDeCuenta(f.NumLineasFacturaVenta); ++j) {
            const LineaFacturaVenta& l = f.LineasFacturaVenta[size_t(j)];
            compruebaLinea(l.ApunteLineaFacturaVenta, l.SubcategoriaLineaFacturaVenta, l.TotalLineaFacturaVenta, 0);
        }

    // Every mirror belongs to exactly one line, and the book is in date order.
    for (int p = 1; p <= m.Apuntes.Num(); ++p) {
        EXPECT_EQ(espejos[size_t(p)], m.Apuntes[p].FacturaApunte == -1 ? 1 : 0) << p;
        if (p > 1) {
            EXPECT_LE(m.Apuntes[p - 1].FechaApunte, m.Apuntes[p].FechaApunte) << p;
        }
    }
}

// Asked for more plots, crops and pest counts than the sub-tables keep rows
// for: plots beyond the catchment rows keep none, and the crop master, the
// crop plan and the pest counts stop at the rows their files hold, each full.
TEST(Generador, LasSubtablasLlenasHastaSuCapacidad)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Parcelas = Parcela::MaxParcelasConCaptaciones + 3;
    o.FilasCampaña = CultivoCampaña::MaxCultivosConParcelas + 2;
    o.Cultivos = Cultivo::MaxCultivosConPlagas + 2;
    o.Fitosanitarios = 60;
    o.Plagas = 60;
    o.ProductosPorPlaga = PlagaCultivo::MaxProductos;
    o.Tratamientos = 3;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);

    ASSERT_EQ(m.Parcelas.Num(), o.Parcelas);
    for (int k = 1; k <= m.Parcelas.Num(); ++k) {
        const Parcela& p = m.Parcelas[k];
        EXPECT_EQ(p.NumRecintosParcela, Parcela::MaxRecintos) << k;
        EXPECT_EQ(p.NumCaptacionesParcela, k <= Parcela::MaxParcelasConCaptaciones ? Parcela::MaxCaptaciones : 0) << k;
        EXPECT_FALSE(p.RecintosParcela[Parcela::MaxRecintos].UsoRecintoParcela.isEmpty()) << k;
    }

    ASSERT_EQ(m.Cultivos.Num(), Cultivo::MaxCultivosConPlagas);
    for (int k = 1; k <= m.Cultivos.Num(); ++k) {
        const Cultivo& c = m.Cultivos[k];
        ASSERT_EQ(c.NumPlagasCultivo, o.PlagasPorCultivo) << k;
        if (c.NumPlagasCultivo > 0) {
            const PlagaCultivo& p = c.PlagasCultivo[size_t(c.NumPlagasCultivo)];
            EXPECT_EQ(p.NumProductosPlagaCultivo, PlagaCultivo::MaxProductos) << k;
            EXPECT_FALSE(p.NombreProductoPlagaCultivo[PlagaCultivo::MaxProductos].isEmpty()) << k;
        }
    }

    ASSERT_EQ(m.Justificaciones.Num(), Justificacion::MaxConInsectos);
    for (int k = 1; k <= m.Justificaciones.Num(); ++k)
        EXPECT_EQ(m.Justificaciones[k].NumInsectosJustificacion, Justificacion::MaxInsectos) << k;

    // The crop plan shares the sectors out among its first 100 crops, and
    // each sector carries the crop that lists it.
    ASSERT_EQ(m.CultivosCampaña.Num(), CultivoCampaña::MaxCultivosConParcelas);
    int asignadas = 0;
    for (int k = 1; k <= m.CultivosCampaña.Num(); ++k) {
        const CultivoCampaña& c = m.CultivosCampaña[k];
        for (int j = 1; j <= c.NumParcelasCultivoCampaña; ++j) {
            const QString& nombre = c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña;
            bool encontrada = false;
            for (const Parcela& p : m.Parcelas)
                if (p.NombreParcela == nombre) {
                    EXPECT_EQ(p.CultivoParcela, c.NombreCultivoCampaña) << nombre.toStdString();
                    encontrada = true;
                }
            EXPECT_TRUE(encontrada) << nombre.toStdString();
            ++asignadas;
        }
    }
    EXPECT_EQ(asignadas, m.Parcelas.Num());

    // The first farm gathers a full farm's worth of member plots.
    EXPECT_EQ(m.Fincas[1].NumParcelasFinca, Finca::MaxParcelas);
}

// The large set's pest counts go on past the 50 that keep insect lines, as
// far as the row limit; those after keep none, and every file still gives
// back its bytes.
TEST(Generador, LasJustificacionesSinInsectosTrasLasCincuenta)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.FilasCampaña = Justificacion::MaxConInsectos + 4;
    o.JustificacionesSinInsectos = 6;
    o.Tratamientos = 3;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);

    ASSERT_EQ(m.Justificaciones.Num(), Justificacion::MaxConInsectos + 6);
    for (int k = 1; k <= m.Justificaciones.Num(); ++k) {
        const Justificacion& j = m.Justificaciones[k];
        EXPECT_EQ(j.NumInsectosJustificacion, k <= Justificacion::MaxConInsectos ? Justificacion::MaxInsectos : 0) << k;
        EXPECT_FALSE(j.FincaJustificacion.isEmpty()) << k;
    }
    const QStringList distintos = FicherosQueNoVuelvenIguales(m);
    EXPECT_TRUE(distintos.isEmpty()) << distintos.join(QLatin1Char(',')).toStdString();
}

TEST(Generador, LasFechasCaenDentroDeSuCampana)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Tratamientos = 1000;
    o.Apuntes = 1000;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);
    const Campaña& c = m.Campañas.Fila(1, m.CampañaActual);
    EXPECT_EQ(c.NombreCampaña, QStringLiteral("2025-2026"));
    auto dentro = [&](double fecha) { return fecha >= c.FechaInicioCampaña && fecha <= c.FechaFinCampaña; };
    for (const Tratamiento& t : m.Tratamientos)
        EXPECT_TRUE(dentro(t.FechaTratamiento)) << t.FechaTratamiento;
    for (const Riego& r : m.Riegos)
        EXPECT_TRUE(dentro(r.FechaRiego)) << r.FechaRiego;
    // Book entries of this campaign fall within it too.
    for (const Apunte& a : m.Apuntes) {
        if (a.CampañaApunte == m.CampañaActual) {
            EXPECT_TRUE(dentro(a.FechaApunte)) << a.FechaApunte;
        }
    }

    // The history index points at real rows with their dates, in date order.
    ASSERT_GT(m.Historiales.Num(), 0);
    for (int p = 1; p <= m.Historiales.Num(); ++p) {
        const Historial& h = m.Historiales[p];
        if (p > 1) {
            EXPECT_LE(m.Historiales[p - 1].FechaHistorial, h.FechaHistorial);
        }
        if (h.TipoHistorial == QLatin1String("Tratamientos")) {
            ASSERT_LE(h.IndiceHistorial, m.Tratamientos.Num());
            EXPECT_EQ(h.FechaHistorial, m.Tratamientos[h.IndiceHistorial].FechaTratamiento);
        } else if (h.TipoHistorial == QLatin1String("GI")) {
            ASSERT_LE(h.IndiceHistorial, m.Apuntes.Num());
            EXPECT_EQ(h.FechaHistorial, m.Apuntes[h.IndiceHistorial].FechaApunte);
        }
    }
}

// The traps of the beneficial-insect releases, as the readers give them
// back: a count of traps (never a ticked box's -1) where an insect was
// released, none where not, in the treatments and in the orders; some of
// each have a second release. Every file still gives back its bytes.
TEST(Generador, LasTrampasSonCuentasDeLasSueltasHechas)
{
    Entorno e;
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Tratamientos = 400;
    o.FilasCampaña = 400;
    Genera(e, o);
    Modelo& m = *e.m;
    CargaComoAlEmpezar(m);
    ASSERT_EQ(m.Tratamientos.Num(), 400);
    ASSERT_EQ(m.Ordenes.Num(), 400);
    struct Suelta {
        QString fauna1, fauna2;
        qint16 trampas1, trampas2;
    };
    std::vector<Suelta> sueltas;
    for (const Tratamiento& t : m.Tratamientos)
        sueltas.push_back({t.Fauna1Tratamiento, t.Fauna2Tratamiento, t.Trampas1Tratamiento, t.Trampas2Tratamiento});
    const size_t deTratamientos = sueltas.size();
    for (const Orden& r : m.Ordenes)
        sueltas.push_back({r.Fauna1Orden, r.Fauna2Orden, r.Trampas1Orden, r.Trampas2Orden});
    int primeras[2] = {0, 0};
    int segundas[2] = {0, 0};
    for (size_t k = 0; k < sueltas.size(); ++k) {
        const Suelta& s = sueltas[k];
        const int donde = k < deTratamientos ? 0 : 1;
        SCOPED_TRACE((donde == 0 ? "tratamiento " : "orden ") + std::to_string(k + 1 - (donde ? deTratamientos : 0)));
        EXPECT_EQ(s.trampas1 > 0, !s.fauna1.isEmpty()) << s.trampas1;
        EXPECT_EQ(s.trampas2 > 0, !s.fauna2.isEmpty()) << s.trampas2;
        EXPECT_TRUE(s.trampas1 >= 0 && s.trampas1 <= 40) << s.trampas1;
        EXPECT_TRUE(s.trampas2 >= 0 && s.trampas2 <= 40) << s.trampas2;
        EXPECT_TRUE(s.fauna2.isEmpty() || !s.fauna1.isEmpty()) << "no second release without a first";
        primeras[donde] += s.trampas1 > 0;
        segundas[donde] += s.trampas2 > 0;
    }
    for (int donde : {0, 1}) {
        EXPECT_GT(primeras[donde], 20) << donde;
        EXPECT_GT(segundas[donde], 2) << donde;
    }
    const QStringList distintos = FicherosQueNoVuelvenIguales(m);
    EXPECT_TRUE(distintos.isEmpty()) << distintos.join(QLatin1Char(',')).toStdString();
}

// The set carries the five integrated-production catalogues: crops in both
// of the browser's places (19 open-air, then protected ones), each with its
// disorders, and for every disorder substances in its system's file whose
// disorder text is the disorder's "common (scientific)".
TEST(Generador, CatalogosDeProduccionIntegrada)
{
    Entorno e;
    Genera(e);
    CatalogosPlg c;
    LeeFicheroCultivosPlg(*e.m, c);
    LeeFicheroPlagasPlg(*e.m, c);
    LeeFicheroNotasPlg(*e.m, c);
    LeeFicheroFormulados(*e.m, c);
    LeeFicheroFormuladosP(*e.m, c);
    EXPECT_TRUE(e.m->FicherosDañadosPorAvisar.isEmpty());
    ASSERT_EQ(c.CultivosPlg.Num(), 27);
    EXPECT_GT(c.NotasPlg.Num(), 0);
    for (int k = 1; k <= c.CultivosPlg.Num(); ++k) {
        const CultivoPlg& cultivo = c.CultivosPlg[k];
        EXPECT_EQ(cultivo.SistemaCultivoPlg == QLatin1String("Aire libre"), k <= 19) << k;
        const Tabla<Formulado>& formulados = k <= 19 ? c.Formulados : c.FormuladosP;
        int plagas = 0;
        for (const PlagaPlg& p : c.PlagasPlg) {
            if (p.CultivoPlagaPlg != cultivo.NombreCultivoPlg)
                continue;
            ++plagas;
            const QString fisiopatia = p.NombreComunPlagaPlg + QStringLiteral(" (") + p.NombreCientificoPlagaPlg + QLatin1Char(')');
            int sustancias = 0;
            for (const Formulado& f : formulados)
                if (f.CultivoFormulado == cultivo.NombreCultivoPlg && f.FisiopatiaFormulado == fisiopatia)
                    ++sustancias;
            EXPECT_GT(sustancias, 0) << cultivo.NombreCultivoPlg.toStdString() << " " << fisiopatia.toStdString();
        }
        EXPECT_GT(plagas, 0) << cultivo.NombreCultivoPlg.toStdString();
    }
}

TEST(Generador, UnaCarpetaQueNoSePuedeCrearSeAvisa)
{
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("fichero")), QByteArray("x"));
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    QStringList avisos;
    o.AvisoError = [&avisos](const QString& texto) { avisos << texto; };
    GeneraDatos(e.Ruta(QStringLiteral("fichero/datos")), o);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().contains(QStringLiteral("fichero/datos"))) << avisos.first().toStdString();
}

}  // namespace prueba_generador_test
