// The treatments register of the notebook on one fixture campaign: which
// parts print, the lines per product slot with the treatment's own cells on
// its first printed line, the lookups in the masters, the book and the
// staff, part (3)'s spacing by slot, the note lists and the special
// registers; a campaign of special entries only; the whole notebook in PDF.

#include "statutory/registros_cuaderno.h"
#include "statutory/statutory.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "statutory/cuaderno.h"
#include "statutory/tratamientos_cuaderno.h"
#include "support/cronometro.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"


#include <gtest/gtest.h>

#include <map>

namespace registro_tratamientos_test {

namespace {

// The fixed metrics' column at 10 pt, in the tables' proportion.
constexpr double kAnchoPorPunto = 0.15625;
constexpr double kCol10 = 10 * kAnchoPorPunto;
const QString kTitulo1 = QStringLiteral("REGISTRO DE TRATAMIENTOS FITOSANITARIOS EN LA EXPLOTACIÓN (1)");
const QString kTitulo2 = QStringLiteral("REGISTRO DE TRATAMIENTOS FITOSANITARIOS EN LA EXPLOTACIÓN (2)");
const QString kTitulo3 = QStringLiteral("REGISTRO DE TRATAMIENTOS FITOSANITARIOS EN LA EXPLOTACIÓN (3)");
const QString kTitulo4 = QStringLiteral("REGISTRO DE TRATAMIENTOS FITOSANITARIOS EN LA EXPLOTACIÓN (4)");
const QString kSemilla = QStringLiteral("REGISTRO DE USO DE SEMILLA TRATADA");
const QString kPostcosecha = QStringLiteral("REGISTRO DE TRATAMIENTOS POSTCOSECHA (en producto vegetal)");
const QString kLocales = QStringLiteral("REGISTRO DE TRATAMIENTOS DE LOS LOCALES DE ALMACENAMIENTO");
const QString kVehiculos = QStringLiteral("REGISTRO DE TRATAMIENTOS DE LOS MEDIOS DE TRANSPORTE");
const QString kVeinte = QStringLiteral("Producto de veinte c");      // 20
const QString kVeintiuno = QStringLiteral("Producto de veintiuno");  // 21
const QString kNaranjas = QStringLiteral("Naranjas de calibre grande");
constexpr double kDia1 = 45000;
constexpr double kDia3 = 45010;

QString G(int blancos) { return QString(blancos, QLatin1Char(' ')) + QLatin1Char('-'); }

void Producto(Tratamiento& t, int s, const QString& nombre, float cantidad, const QString& unidad)
{
    const auto& c = LineaTratamiento(s);
    t.*c.Producto = nombre;
    t.*c.Cantidad = cantidad;
    t.*c.Unidad = unidad;
}

void Maestros(Modelo& m)
{
    NuevaFila(m.Asesores).NombreAsesor = QStringLiteral("Ana Gil");
    NuevaFila(m.Asesores).NombreAsociacionAsesor = QStringLiteral("ATRIA Sur");
    NuevaFila(m.Asesores).NombreTratadorAsesor = QStringLiteral("Pepe Ruiz");
    NuevaFila(m.Maquinas).NombreMaquina = QStringLiteral("Atomizador");
    Cultivo& olivo = NuevaFila(m.Cultivos);
    olivo.NombreCultivo = QStringLiteral("Olivo");
    olivo.VariedadCultivo = QStringLiteral("Picual");
    CultivoCampaña& c1 = NuevaFila(m.CultivosCampaña);
    c1.NombreCultivoCampaña = QStringLiteral("Olivo");
    c1.CertificacionCultivoCampaña = QStringLiteral("Agricultura ecológica (R. CE) n.º 834/2007)");
    CultivoCampaña& c2 = NuevaFila(m.CultivosCampaña);
    c2.NombreCultivoCampaña = QStringLiteral("Vid");
    c2.CertificacionCultivoCampaña = QStringLiteral("Producción integrada (Real Decreto 1201/2002)");
    Fitosanitario& cobre = NuevaFila(m.Fitosanitarios);
    cobre.NombreComercialFitosanitario = QStringLiteral("Cobre 50");
    cobre.RegistroFitosanitario = QStringLiteral("ES-123");
    cobre.FormuladoFitosanitario = QStringLiteral("Oxicloruro de cobre 50% WP concentrado");
    const struct {
        const char* articulo;
        const char* lote;
        const char* albaran;
    } compras[] = {{"Cobre 50", "L1", "F-1"}, {"Cobre 50", "L2", "F-2"}, {"Abono foliar", "LA", "FA"}};
    for (const auto& c : compras) {
        Apunte& a = NuevaFila(m.Apuntes);
        a.SubcategoriaApunte = QString::fromUtf8(c.articulo);
        a.LoteApunte = QString::fromUtf8(c.lote);
        a.AlbaranApunte = QString::fromUtf8(c.albaran);
    }
}

// Six treatments: 1 ordinary with slots 1 and 4; 2 without products; 3 with
// slot 2 only; 4 with the 20- and 21-character names; 5 with the seed and
// post-harvest marks; 6 with the premises mark.
void Campaña(Modelo& m)
{
    Maestros(m);
    Tratamiento& t1 = NuevaFila(m.Tratamientos);
    t1.FechaTratamiento = kDia1;
    t1.FincaTratamiento = QStringLiteral("Norte");
    t1.CultivoTratamiento = QStringLiteral("Olivo");
    t1.TecnicoTratamiento = QStringLiteral("ATRIA Sur");
    t1.AplicadorTratamiento = QStringLiteral("Pepe Ruiz");
    t1.MaquinariaTratamiento = QStringLiteral("Atomizador");
    t1.PlagaTratamiento = QStringLiteral("Repilo");
    t1.JustificacionTratamiento = QStringLiteral("Umbral superado");
    t1.VolumenCaldoTratamiento = 1000;
    Producto(t1, 1, QStringLiteral("Cobre 50"), 2.5f, QStringLiteral("lt."));
    t1.Dosis1Tratamiento = 0.25f;
    t1.UnidadDosis1Tratamiento = QStringLiteral("%");
    t1.PlazoSeguridad1Tratamiento = 14;
    Producto(t1, 4, QStringLiteral("Abono foliar"), 2.5f, QStringLiteral("lt."));
    t1.Fertilizante4Tratamiento = -1;
    t1.PlazoSeguridad4Tratamiento = 7;
    t1.ClimaTratamiento = kNaranjas;
    t1.Fauna1Tratamiento = QStringLiteral("Phytoseiulus persimilis");
    t1.Trampas1Tratamiento = 4;
    t1.EficaciaTratamiento = QStringLiteral("Buena");

    Tratamiento& t2 = NuevaFila(m.Tratamientos);
    t2.FincaTratamiento = QStringLiteral("Finca sin productos");
    t2.ObservacionesTratamiento = QStringLiteral("Aplazado");

    Tratamiento& t3 = NuevaFila(m.Tratamientos);
    t3.FechaTratamiento = kDia3;
    t3.FincaTratamiento = QStringLiteral("Sur");
    t3.CultivoTratamiento = QStringLiteral("Vid");
    t3.TecnicoTratamiento = QStringLiteral("Ana Gil");
    t3.PlagaTratamiento = QStringLiteral("Oidio");
    Producto(t3, 2, QStringLiteral("Azufre"), 3, QStringLiteral("kg."));
    Producto(t3, 3, kVeintiuno, 1, QStringLiteral("kg."));

    Tratamiento& t4 = NuevaFila(m.Tratamientos);
    t4.FechaTratamiento = kDia1;
    t4.FincaTratamiento = QStringLiteral("Este");
    Producto(t4, 1, kVeinte, 1, QStringLiteral("kg."));
    Producto(t4, 2, kVeintiuno, 1, QStringLiteral("kg."));

    Tratamiento& t5 = NuevaFila(m.Tratamientos);
    t5.FechaTratamiento = kDia3;
    t5.FincaTratamiento = QStringLiteral("Almacén");
    t5.CultivoTratamiento = QStringLiteral("Olivo");
    t5.SemillaTratamiento = -1;
    t5.PostcosechaTratamiento = -1;
    t5.PlagaTratamiento = QStringLiteral("PODREDUMBRE VERDE");
    t5.ClimaTratamiento = kNaranjas;
    t5.VolumenCaldoTratamiento = 25;
    Producto(t5, 1, QStringLiteral("Cobre 50"), 3, QStringLiteral("kg."));
    Producto(t5, 2, QStringLiteral("Azufre"), 2, QStringLiteral("kg."));

    Tratamiento& t6 = NuevaFila(m.Tratamientos);
    t6.FechaTratamiento = kDia3;
    t6.LocalesTratamiento = -1;
    t6.PlagaTratamiento = QStringLiteral("POLILLA DE ALMACEN");
    t6.ClimaTratamiento = QStringLiteral("Nave 1");
    t6.VolumenCaldoTratamiento = 300;
    Producto(t6, 1, QStringLiteral("Azufre"), 1, QStringLiteral("kg."));
}

using Lineas = std::vector<std::vector<OperacionImpresa>>;

// The fixed metrics of the captures, but a blank a third as wide as the
// other characters, as in the printer's proportional faces: the dash cells
// (blanks and a hyphen) end well before the next column.
class MetricasConBlancos : public MetricasImpresion {
public:
    double AnchoMedio(const FuenteImpresa& f) const override { return kAnchoPorPunto * f.Puntos; }
    double AltoLinea(const FuenteImpresa& f) const override { return 0.4 * f.Puntos; }
    double AnchoTexto(const FuenteImpresa& f, const QString& t) const override
    {
        const auto blancos = double(t.count(QLatin1Char(' ')));
        return kAnchoPorPunto * f.Puntos * (double(t.size()) - blancos * 2 / 3);
    }
};

struct ConBlancosEstrechos {
    ConBlancosEstrechos() { SustituyeMetricasImpresion(std::make_shared<MetricasConBlancos>()); }
};

class RegistroTratamientos : public ::testing::Test {
protected:
    RegistroTratamientos()
    {
        p.EscalaMilimetros();
        p.CurrentY = 20;
    }

    // As the driver does: the product note list when some name is long.
    void Imprime()
    {
        if (HayProductosLargos(m))
            PreparaNotasProductosTratamiento(m);
        ImprimeRegistroTratamientos(m, p);
    }

    const DocumentoImpreso& Doc() const { return p.Documento(); }
    // The page whose first text is `titulo`.
    int Pagina(const QString& titulo) const
    {
        for (size_t k = 0; k < Doc().paginas.size(); ++k) {
            const auto t = TextosDePagina(Doc().paginas[k]);
            if (!t.empty() && t.front().texto == titulo)
                return int(k);
        }
        return -1;
    }
    // The text lines of a page, top to bottom, each left to right.
    Lineas LineasDe(int pagina) const
    {
        std::map<double, std::vector<OperacionImpresa>> porY;
        if (pagina >= 0)
            for (const OperacionImpresa& o : TextosDePagina(Doc().paginas[size_t(pagina)]))
                porY[o.y].push_back(o);
        Lineas lineas;
        for (auto& [y, l] : porY)
            lineas.push_back(l);
        return lineas;
    }
    static QStringList Textos(const std::vector<OperacionImpresa>& l)
    {
        QStringList t;
        for (const OperacionImpresa& o : l)
            t << o.texto;
        return t;
    }
    // The lines of the page `titulo` that start with `primero`.
    std::vector<QStringList> Empiezan(const QString& titulo, const QString& primero) const
    {
        std::vector<QStringList> r;
        for (const auto& l : LineasDe(Pagina(titulo)))
            if (!l.empty() && l.front().texto == primero)
                r.push_back(Textos(l));
        return r;
    }
    // The line of page `titulo` that holds `texto`, as operations.
    std::vector<OperacionImpresa> LineaCon(const QString& titulo, const QString& texto) const
    {
        for (const auto& l : LineasDe(Pagina(titulo)))
            for (const OperacionImpresa& o : l)
                if (o.texto == texto)
                    return l;
        return {};
    }
    int Cuenta(const QString& titulo, const QString& texto) const
    {
        int n = 0;
        for (const auto& l : LineasDe(Pagina(titulo)))
            n += int(Textos(l).count(texto));
        return n;
    }

    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    ConBlancosEstrechos blancos;
    Impresora p;
};

TEST_F(RegistroTratamientos, SinTratamientosNoHayPagina)
{
    Imprime();
    EXPECT_TRUE(Doc().paginas.empty() || Doc().paginas[0].operaciones.empty());
    EXPECT_DOUBLE_EQ(p.CurrentY, 20);
}

TEST_F(RegistroTratamientos, LasPartesEnSuOrdenCadaUnaEnSuPagina)
{
    Campaña(m);
    Imprime();
    const QString titulos[] = {kTitulo1, kTitulo2, kTitulo3, kTitulo4, kSemilla, kPostcosecha, kLocales};
    for (size_t k = 0; k < std::size(titulos); ++k)
        EXPECT_EQ(Pagina(titulos[k]), int(k)) << titulos[k].toStdString();
    EXPECT_EQ(Pagina(kVehiculos), -1);
    // The fresh page of the last close, and the list erased.
    EXPECT_EQ(Doc().paginas.size(), std::size(titulos) + 1);
    EXPECT_TRUE(m.NotasProductosTratamientoRegistro.isEmpty());
    EXPECT_DOUBLE_EQ(p.CurrentY, 20);
}

TEST_F(RegistroTratamientos, ParteUnoNumerosLugaresYPersonal)
{
    Campaña(m);
    Imprime();
    const QString f1 = TextoFechaLocalOVacia(kDia1);
    const QString f3 = TextoFechaLocalOVacia(kDia3);
    // Treatment 2 has no products: numbers 1, 3, 4 (and the special 5 and 6).
    EXPECT_TRUE(Empiezan(kTitulo1, QStringLiteral(" 2")).empty());
    ASSERT_EQ(Empiezan(kTitulo1, QStringLiteral(" 1")).size(), 1u);
    // Adviser through the association (row 2), the applicator of staff row
    // 3, machine 1, the certification label cut to 15.
    EXPECT_EQ(T(Empiezan(kTitulo1, QStringLiteral(" 1"))[0]),
              T({" 1", f1, "Norte", "Olivo", "Picual", "Agricultura eco", " 2 ", " 3 ", " 1 "}));
    ASSERT_EQ(Empiezan(kTitulo1, QStringLiteral(" 3")).size(), 1u);
    EXPECT_EQ(T(Empiezan(kTitulo1, QStringLiteral(" 3"))[0]), T({" 3", f3, "Sur", "Vid", "Producción inte", " 1 "}));
    EXPECT_EQ(T(Empiezan(kTitulo1, QStringLiteral(" 4"))[0]), T({" 4", f1, "Este"}));
    const auto uno = LineaCon(kTitulo1, QStringLiteral("Agricultura eco"));
    ASSERT_EQ(uno.size(), 9u);
    const double columnas[] = {12, 22, 35, 51, 67, 83, 103, 113, 123};
    for (size_t k = 1; k < uno.size(); ++k)
        EXPECT_DOUBLE_EQ(uno[k].x, (columnas[k] - 1) * kCol10) << k;
    // The farm of the treatment without products is still noted.
    EXPECT_EQ(Cuenta(kTitulo1, QStringLiteral("Nota: Finca sin produ...  = Finca sin productos")), 1);
    // Each certification its cells cut has its note, once however many
    // rows show it (the olive's in treatments 1 and 5).
    EXPECT_EQ(Cuenta(kTitulo1, QStringLiteral("Nota: Agricultura eco...  = Agricultura ecológica")), 1);
    EXPECT_EQ(Cuenta(kTitulo1,
                     QStringLiteral("Nota: Producción inte...  = Producción integrada (Real Decreto 1201/2002)")),
              1);
    EXPECT_EQ(Cuenta(kTitulo1, QStringLiteral("Nota: Equipo = Nº de orden de la maquinaria utilizada")), 1);
}

TEST_F(RegistroTratamientos, ParteDosUnaLineaPorProductoConLaFechaEnLaPrimera)
{
    Campaña(m);
    Imprime();
    const QString f1 = TextoFechaLocalOVacia(kDia1);
    const QString f3 = TextoFechaLocalOVacia(kDia3);
    const auto uno = Empiezan(kTitulo2, QStringLiteral(" 1"));
    ASSERT_EQ(uno.size(), 2u);
    // The first entry of the book for a product bought twice.
    EXPECT_EQ(T(uno[0]), T({" 1", f1, "Cobre 50", "Oxicloruro de cobre 50% W", "ES-123", "L1", "F-1"}));
    // A fertiliser-register product: no registration nor formulation, its
    // purchase from the book all the same.
    EXPECT_EQ(T(uno[1]), T({" 1", G(13), "Abono foliar", "LA", "FA"}));
    // Slot 1 empty: the treatment's date stands on its first printed line.
    const auto tres = Empiezan(kTitulo2, QStringLiteral(" 3"));
    ASSERT_EQ(tres.size(), 2u);
    EXPECT_EQ(T(tres[0]), T({" 3", f3, "Azufre"}));
    EXPECT_EQ(T(tres[1]), T({" 3", G(13), "Producto de veintiun"}));
    // Right-aligned registration, batch and invoice.
    const auto linea = LineaCon(kTitulo2, QStringLiteral("ES-123"));
    ASSERT_EQ(linea.size(), 7u);
    EXPECT_DOUBLE_EQ(linea[4].x, (87 - 1) * kCol10);
    EXPECT_DOUBLE_EQ(linea[5].x, (103 - 1) * kCol10);
    EXPECT_DOUBLE_EQ(linea[6].x, (119 - 1) * kCol10);
    // The 21-character name is noted once, the 20-character one never; the
    // long formulation once.
    EXPECT_EQ(Cuenta(kTitulo2, QStringLiteral("Nota: Producto de veintiun...  = Producto de veintiuno")), 1);
    EXPECT_EQ(Cuenta(kTitulo2, QStringLiteral("Producto de veinte c")), 1);
    for (const auto& l : LineasDe(Pagina(kTitulo2)))
        for (const QString& t : Textos(l))
            EXPECT_FALSE(t.endsWith(QStringLiteral("= Producto de veinte c"))) << t.toStdString();
    EXPECT_EQ(Cuenta(kTitulo2,
                     QStringLiteral("Nota: Oxicloruro de cobre 50% W...  = Oxicloruro de cobre 50% WP concentrado")),
              1);
}

TEST_F(RegistroTratamientos, ParteTresCantidadesYPlazoSegunLaLinea)
{
    Campaña(m);
    Imprime();
    const auto uno = Empiezan(kTitulo3, QStringLiteral(" 1"));
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_EQ(T(uno[0]),
              T({" 1", "Repilo", "Umbral superado", "Cobre 50", "ES-123", " 2.5 lt.", " 0.25 %", " 14", " 1000"}));
    // Slot 4: dashes for the treatment's cells, no blank before the units,
    // the safety interval at column 116.
    const auto abono = LineaCon(kTitulo3, QStringLiteral("Abono foliar"));
    EXPECT_EQ(T(Textos(abono)), T({G(13), G(15), "Abono foliar", " 2.5lt.", " 0", " 7 ", G(6)}));
    ASSERT_EQ(abono.size(), 7u);
    EXPECT_DOUBLE_EQ(abono[3].x, (97 - 1) * kCol10);
    EXPECT_DOUBLE_EQ(abono[5].x, (116 - 1) * kCol10);
    EXPECT_DOUBLE_EQ(abono[6].x, (121 - 1) * kCol10);
    const auto cobre = LineaCon(kTitulo3, QStringLiteral(" 14"));
    EXPECT_DOUBLE_EQ(cobre[7].x, (114 - 1) * kCol10);
    // Only slots 2 and 3: the number and the problem on the first line,
    // the slot 2 spacing kept.
    const auto tres = Empiezan(kTitulo3, QStringLiteral(" 3"));
    ASSERT_EQ(tres.size(), 1u);
    EXPECT_EQ(T(tres[0]), T({" 3", "Oidio", "Azufre", " 3 kg.", " 0 ", " 0 ", " 0"}));
    // Efficacy and the observation of the treatment without products.
    EXPECT_EQ(Cuenta(kTitulo3, QStringLiteral("Eficacia: Buena")), 1);
    EXPECT_EQ(Cuenta(kTitulo3, QStringLiteral("Observaciones de nº orden:  2 Aplazado")), 1);
}

// Each product line carries the registration number of its own product:
// a later treatment's second product, registered with a number of its own,
// shows that number in every register that lists products, never the one of
// the product or treatment printed before it.
TEST_F(RegistroTratamientos, CadaLineaConElRegistroDeSuProducto)
{
    Campaña(m);
    Fitosanitario& azufre = NuevaFila(m.Fitosanitarios);
    azufre.NombreComercialFitosanitario = QStringLiteral("Azufre");
    azufre.RegistroFitosanitario = QStringLiteral("ES-456");
    Imprime();
    const QString f3 = TextoFechaLocalOVacia(kDia3);
    EXPECT_EQ(T(Empiezan(kTitulo2, QStringLiteral(" 3")).at(0)), T({" 3", f3, "Azufre", "ES-456"}));
    EXPECT_EQ(T(Textos(LineaCon(kSemilla, QStringLiteral("Azufre")))),
              T({G(10), G(12), G(12), G(12), "Azufre", "ES-456", G(5)}));
    const struct {
        const QString& producto;
        const char* propio;
        const char* ajeno;
    } productos[] = {{QStringLiteral("Azufre"), "ES-456", "ES-123"}, {QStringLiteral("Cobre 50"), "ES-123", "ES-456"}};
    for (const QString& titulo : {kTitulo2, kTitulo3, kSemilla, kPostcosecha, kLocales}) {
        SCOPED_TRACE(titulo.toStdString());
        int lineasAzufre = 0;
        for (const auto& linea : LineasDe(Pagina(titulo))) {
            const QStringList textos = Textos(linea);
            for (const auto& p : productos) {
                if (!textos.contains(p.producto))
                    continue;
                lineasAzufre += p.producto == QStringLiteral("Azufre");
                EXPECT_TRUE(textos.contains(QString::fromUtf8(p.propio))) << T(textos);
                EXPECT_FALSE(textos.contains(QString::fromUtf8(p.ajeno))) << T(textos);
            }
        }
        EXPECT_GT(lineasAzufre, 0);
    }
}

TEST_F(RegistroTratamientos, ParteCuatroYSusLineas)
{
    Campaña(m);
    Imprime();
    const auto uno = Empiezan(kTitulo4, QStringLiteral(" 1"));
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_EQ(T(uno[0]), T({" 1", "Phytoseiulus persim", " 4 ", " 0 "}));
    EXPECT_EQ(Cuenta(kTitulo4, QStringLiteral("Nota: Phytoseiulus persim...  = Phytoseiulus persimilis")), 1);
    // The weather lines take every treatment: the special entry's treated
    // produce too.
    EXPECT_EQ(Cuenta(kTitulo4, QStringLiteral("Climatología: ") + kNaranjas), 2);
    EXPECT_EQ(Cuenta(kTitulo4, QStringLiteral("Climatología: Nave 1")), 1);
}

TEST_F(RegistroTratamientos, RegistrosEspecialesConSusNotas)
{
    Campaña(m);
    Imprime();
    const QString f3 = TextoFechaLocalOVacia(kDia3);
    // Two marks: in the seed and the post-harvest registers.
    const auto semilla = Empiezan(kSemilla, QStringLiteral(" 5"));
    ASSERT_EQ(semilla.size(), 1u);
    EXPECT_EQ(T(semilla[0]), T({" 5", f3, "Almacén", "Olivo", "Picual", "Cobre 50", "ES-123", " 25 Kg"}));
    EXPECT_EQ(T(Textos(LineaCon(kSemilla, QStringLiteral("Azufre")))), T({G(10), G(12), G(12), G(12), "Azufre", G(5)}));
    // The 20-character name, cut to 19 in this register, has its note.
    EXPECT_EQ(Cuenta(kSemilla, QStringLiteral("Nota: Producto de veinte ...  = Producto de veinte c")), 1);

    const auto post = Empiezan(kPostcosecha, QStringLiteral(" 5"));
    ASSERT_EQ(post.size(), 1u);
    EXPECT_EQ(T(post[0]), T({" 5", f3, "PODREDUMBRE VER", "Naranjas de cali", " 25 Kg/Lt", "Cobre 50", "ES-123",
                             " 3 kg."}));
    EXPECT_EQ(T(Textos(LineaCon(kPostcosecha, QStringLiteral("Azufre")))),
              T({G(10), G(12), G(12), G(12), "Azufre", " 2 kg."}));
    // The problem's note keeps its first 15 characters as stored; the
    // treated item is noted although an unmarked treatment used it first.
    EXPECT_EQ(Cuenta(kPostcosecha, QStringLiteral("Nota: PODREDUMBRE VER...  = PODREDUMBRE VERDE")), 1);
    EXPECT_EQ(Cuenta(kPostcosecha, QStringLiteral("Nota: Naranjas de cali...  = ") + kNaranjas), 1);
    EXPECT_EQ(Cuenta(kPostcosecha, QStringLiteral("Nota: Producto de veintiun...  = Producto de veintiuno")), 1);

    // Premises: the problem's cell and note keep their letters too.
    const auto locales = Empiezan(kLocales, QStringLiteral(" 6"));
    ASSERT_EQ(locales.size(), 1u);
    EXPECT_EQ(T(locales[0]), T({" 6", f3, "POLILLA DE ALMA", "Nave 1", " 300 m3", "Azufre", " 1 kg."}));
    EXPECT_EQ(Cuenta(kLocales, QStringLiteral("Nota: POLILLA DE ALMA...  = POLILLA DE ALMACEN")), 1);
    EXPECT_EQ(Cuenta(kLocales, QStringLiteral("Nota: Naranjas de cali...  = ") + kNaranjas), 0);
}

TEST_F(RegistroTratamientos, SoloEntradasEspecialesSinPartesNiPaginaVacia)
{
    Tratamiento& t1 = NuevaFila(m.Tratamientos);
    t1.LocalesTratamiento = -1;
    t1.PlagaTratamiento = QStringLiteral("Gorgojo del arroz");
    Producto(t1, 1, QStringLiteral("Azufre"), 1, QStringLiteral("kg."));
    Tratamiento& t2 = NuevaFila(m.Tratamientos);
    t2.PostcosechaTratamiento = -1;
    t2.VehiculosTratamiento = -1;
    t2.PlagaTratamiento = QStringLiteral("Mosca");
    t2.AlternativasTratamiento = QStringLiteral("Trampeo");
    Producto(t2, 1, QStringLiteral("Azufre"), 1, QStringLiteral("kg."));
    Imprime();
    EXPECT_EQ(Pagina(kPostcosecha), 0);
    EXPECT_EQ(Pagina(kLocales), 1);
    EXPECT_EQ(Pagina(kVehiculos), 2);
    EXPECT_EQ(Pagina(kTitulo1), -1);
    EXPECT_EQ(Pagina(kTitulo4), -1);
    EXPECT_EQ(Doc().paginas.size(), 4u);
    // The problem notes cover every treatment, not only the register's.
    EXPECT_EQ(Cuenta(kPostcosecha, QStringLiteral("Nota: Gorgojo del arr...  = Gorgojo del arroz")), 1);
    EXPECT_EQ(Cuenta(kVehiculos, QStringLiteral("Nota: Gorgojo del arr...  = Gorgojo del arroz")), 1);
}

// With every character as wide as a column, the dash cell of part (2) (13
// blanks and a hyphen at column 22) runs past the product's column 35: the
// product stays on its row's line all the same, inside its frame.
TEST(RegistroTratamientosAnchos, UnaCeldaQueSeAlargaNoPartaLaFila)
{
    Entorno e;
    Modelo& m = *e.m;
    Campaña(m);
    CapturaImpresion captura{kAnchoPorPunto};
    Impresora p;
    p.EscalaMilimetros();
    p.CurrentY = 20;
    ImprimeRegistroTratamientos(m, p);
    const OperacionImpresa* guion = Busca(p.Documento(), G(13));
    const OperacionImpresa* abono = Busca(p.Documento(), QStringLiteral("Abono foliar"));
    ASSERT_TRUE(guion && abono);
    EXPECT_DOUBLE_EQ(abono->y, guion->y);
    EXPECT_DOUBLE_EQ(abono->x, (35 - 1) * kCol10);
}

TEST(RegistrosEnPdf, ElCuadernoConTratamientosYRiegos)
{
    SALTA_SIN_PDFTOTEXT();
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    Campaña(m);
    Riego& r = NuevaFila(m.Riegos);
    r.FincaRiego = QStringLiteral("Norte");
    r.DosisRiego = 40;
    const QString fichero = e.Ruta(QStringLiteral("Cuaderno.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) { ImprimeCuadernoCampo(nullptr, m); });
    const QString texto = TextoDePdf(fichero, {QStringLiteral("-raw")});
    for (const QString& buscado : {kTitulo1, kTitulo2, kTitulo3, kTitulo4, kPostcosecha,
                                   QStringLiteral("Nota: PODREDUMBRE VER..."),
                                   QStringLiteral("REGISTRO DE RIEGOS EN LOS CULTIVOS DE LA EXPLOTACIÓN")})
        EXPECT_TRUE(texto.contains(buscado)) << buscado.toStdString();
}

// Staff and machinery at the row limit, 32767 treatments naming the last
// of them: the numbers of the register's part (1) are found by name once,
// in a fraction of a second, instead of every treatment being compared with
// every row (three thousand million comparisons, more than a minute); the
// first row of a name wins, and an association stands for the adviser only
// when no adviser bears the name.
TEST(RegistroTratamientosAlLimite, NumerosDelPersonalYLaMaquinariaPronto)
{
    Entorno e;
    Modelo& m = *e.m;
    const int n = Tabla<Tratamiento>::MaxFilas;
    m.Asesores.Redimensiona(n);
    m.Maquinas.Redimensiona(n);
    m.Tratamientos.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m.Asesores[k].NombreAsesor = QStringLiteral("Asesor %1").arg(k);
        m.Asesores[k].NombreAsociacionAsesor = QStringLiteral("Asociación %1").arg(k);
        m.Asesores[k].NombreTratadorAsesor = QStringLiteral("Aplicador %1").arg(k);
        m.Maquinas[k].NombreMaquina = QStringLiteral("Máquina %1").arg(k);
        const int j = n + 1 - k;
        Tratamiento& t = m.Tratamientos[k];
        t.TecnicoTratamiento = k % 2 ? QStringLiteral("Asesor %1").arg(j) : QStringLiteral("Asociación %1").arg(j);
        t.AplicadorTratamiento = QStringLiteral("Aplicador %1").arg(j);
        t.MaquinariaTratamiento = QStringLiteral("Máquina %1").arg(j);
    }
    // A second row of a name, an adviser named as another's association,
    // names no row bears and empty ones.
    m.Maquinas[n].NombreMaquina = QStringLiteral("Máquina 1");
    m.Asesores[7].NombreAsesor = QStringLiteral("Asociación 3");
    m.Tratamientos[4].TecnicoTratamiento = QStringLiteral("Asociación 3");
    m.Tratamientos[1].AplicadorTratamiento = QStringLiteral("Nadie");
    m.Tratamientos[2].MaquinariaTratamiento = TextoFila();
    m.Tratamientos[3].TecnicoTratamiento = QStringLiteral("asesor 5");
    long long suma = 0;
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
        const BusquedasTratamientos b(m);
        suma = 0;
        for (int i = 1; i <= n; ++i)
            suma += b.Asesor(i) + b.Aplicador(i) + b.Maquina(i);
    });
    EXPECT_LT(ms, 1000);
    const BusquedasTratamientos b(m);
    EXPECT_EQ(b.Asesor(1), n);
    EXPECT_EQ(b.Asesor(2), n - 1);
    EXPECT_EQ(b.Asesor(3), 0);
    EXPECT_EQ(b.Asesor(4), 7) << "an adviser of the name before the association";
    EXPECT_EQ(b.Aplicador(1), 0);
    EXPECT_EQ(b.Aplicador(5), n - 4);
    EXPECT_EQ(b.Maquina(2), 0);
    EXPECT_EQ(b.Maquina(n), 1) << "the first row of the name";
    EXPECT_EQ(b.Maquina(4), n - 3);
    EXPECT_GT(suma, 0);
}

} // namespace

} // namespace registro_tratamientos_test
