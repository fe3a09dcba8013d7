// The program folder's tables: settings, holdings and the shared masters.

#include "core/modelo.h"
#include "tools/generador_interno.h"

namespace generador {

namespace {

// Crop, then the varieties a crop of that name is usually planted with.
struct CultivoBase {
    const char* nombre;
    std::vector<const char*> variedades;
    qint16 tipo;   // 1 fruit tree, 2 herbaceous
};

const std::vector<CultivoBase>& CultivosBase()
{
    static const std::vector<CultivoBase> l = {
        {"Olivo", {"Picual", "Hojiblanca", "Arbequina", "Cornicabra", "Manzanilla"}, 1},
        {"Vid", {"Tempranillo", "Airén", "Garnacha", "Verdejo", "Albariño"}, 1},
        {"Almendro", {"Marcona", "Guara", "Largueta", "Lauranne"}, 1},
        {"Naranjo", {"Navelina", "Valencia Late", "Lane Late"}, 1},
        {"Limonero", {"Verna", "Fino"}, 1},
        {"Mandarino", {"Clemenules", "Ortanique"}, 1},
        {"Trigo blando", {"Artur Nick", "Califa Sur"}, 2},
        {"Trigo duro", {"Amilcar", "Simeto"}, 2},
        {"Cebada", {"Pewter", "Planet"}, 2},
        {"Avena", {"Chambord"}, 2},
        {"Maíz", {"Pioneer P1570"}, 2},
        {"Girasol", {"Alto oleico"}, 2},
        {"Colza", {"Hornet"}, 2},
        {"Tomate", {"Raf", "Pera", "Cherry"}, 2},
        {"Pimiento", {"Lamuyo", "Italiano", "California"}, 2},
        {"Lechuga", {"Romana", "Iceberg", "Trocadero"}, 2},
        {"Melón", {"Piel de sapo", "Galia", "Cantalupo"}, 2},
        {"Sandía", {"Sin pepitas", "Crimson Sweet"}, 2},
        {"Pepino", {"Almería", "Español"}, 2},
        {"Calabacín", {"Blanco", "Verde"}, 2},
        {"Patata", {"Agria", "Monalisa", "Spunta"}, 2},
        {"Cebolla", {"Grano de oro", "Babosa"}, 2},
        {"Ajo", {"Morado de Las Pedroñeras", "Spring"}, 2},
        {"Alcachofa", {"Blanca de Tudela"}, 2},
        {"Espárrago", {"Grande", "Placosesp"}, 2},
        {"Fresa", {"Fortuna", "Sabrina"}, 2},
        {"Frambuesa", {"Adelita"}, 1},
        {"Arándano", {"Duke", "Ventura"}, 1},
        {"Cerezo", {"Picota", "Burlat", "Lapins"}, 1},
        {"Melocotonero", {"Baby Gold", "Catherine"}, 1},
        {"Nectarino", {"Big Top", "Venus"}, 1},
        {"Ciruelo", {"Golden Japan", "Angeleno"}, 1},
        {"Peral", {"Conferencia", "Ercolini"}, 1},
        {"Manzano", {"Golden", "Reineta", "Fuji"}, 1},
        {"Albaricoquero", {"Búlida", "Canino"}, 1},
        {"Aguacate", {"Hass", "Bacon"}, 1},
        {"Mango", {"Osteen", "Keitt"}, 1},
        {"Pistachero", {"Kerman", "Sirora"}, 1},
        {"Nogal", {"Chandler", "Lara"}, 1},
        {"Avellano", {"Negret"}, 1},
        {"Algarrobo", {"Rojal"}, 1},
        {"Higuera", {"Calabacita", "Cuello de dama"}, 1},
        {"Granado", {"Mollar de Elche"}, 1},
        {"Caqui", {"Rojo Brillante"}, 1},
        {"Níspero", {"Algar"}, 1},
        {"Garbanzo", {"Blanco lechoso", "Pedrosillano"}, 2},
        {"Lenteja", {"Pardina", "Castellana"}, 2},
        {"Alfalfa", {"Aragón"}, 2},
        {"Arroz", {"Bomba", "J. Sendra"}, 2},
        {"Algodón", {"Celia"}, 2},
        {"Remolacha", {"Azucarera"}, 2},
        {"Brócoli", {"Parthenon"}, 2},
        {"Coliflor", {"Skywalker"}, 2},
        {"Zanahoria", {"Nantesa"}, 2},
        {"Berenjena", {"Larga morada"}, 2},
        {"Judía verde", {"Helda"}, 2},
        {"Guisante", {"Lincoln"}, 2},
        {"Haba", {"Aguadulce"}, 2},
        {"Cáñamo", {"Futura 75"}, 2},
        {"Chirimoyo", {"Fino de Jete"}, 1},
    };
    return l;
}

struct PlagaBase {
    const char* comun;
    const char* cientifico;
    qint16 tipo;
};

const std::vector<PlagaBase>& PlagasBase()
{
    static const std::vector<PlagaBase> l = {
        {"Mosca del olivo", "Bactrocera oleae", 1},
        {"Prays del olivo", "Prays oleae", 1},
        {"Repilo", "Fusicladium oleagineum", 2},
        {"Tuberculosis del olivo", "Pseudomonas savastanoi", 2},
        {"Polilla del racimo", "Lobesia botrana", 1},
        {"Mildiu", "Plasmopara viticola", 2},
        {"Oídio", "Erysiphe necator", 2},
        {"Podredumbre gris", "Botrytis cinerea", 2},
        {"Araña roja", "Tetranychus urticae", 1},
        {"Pulgón verde", "Myzus persicae", 1},
        {"Mosca blanca", "Bemisia tabaci", 1},
        {"Trips", "Frankliniella occidentalis", 1},
        {"Piojo rojo de California", "Aonidiella aurantii", 1},
        {"Minador de los cítricos", "Phyllocnistis citrella", 1},
        {"Mosca mediterránea de la fruta", "Ceratitis capitata", 1},
        {"Carpocapsa", "Cydia pomonella", 1},
        {"Psila del peral", "Cacopsylla pyri", 1},
        {"Roya parda", "Puccinia triticina", 2},
        {"Septoriosis", "Zymoseptoria tritici", 2},
        {"Helmintosporiosis", "Pyrenophora teres", 2},
        {"Polilla del tomate", "Tuta absoluta", 1},
        {"Gusano del fruto", "Helicoverpa armigera", 1},
        {"Gusano de alambre", "Agriotes lineatus", 1},
        {"Escarabajo de la patata", "Leptinotarsa decemlineata", 1},
        {"Fusariosis", "Fusarium oxysporum", 2},
        {"Verticilosis", "Verticillium dahliae", 2},
        {"Lepra del melocotonero", "Taphrina deformans", 2},
        {"Moteado del manzano", "Venturia inaequalis", 2},
        {"Monilia", "Monilinia laxa", 2},
        {"Cochinilla algodonosa", "Planococcus citri", 1},
        {"Barrenillo del olivo", "Phloeotribus scarabaeoides", 1},
        {"Abichado", "Euzophera pinguis", 1},
        {"Clorosis férrica", "", 3},
        {"Golpe de sol", "", 3},
        {"Bitter pit", "", 3},
        {"Rajado del fruto", "", 3},
        {"Avena loca", "Avena sterilis", 4},
        {"Vallico", "Lolium rigidum", 4},
        {"Amapola", "Papaver rhoeas", 4},
        {"Correhuela", "Convolvulus arvensis", 4},
        {"Juncia", "Cyperus rotundus", 4},
        {"Cerraja", "Sonchus oleraceus", 4},
        {"Mariquita de siete puntos", "Coccinella septempunctata", 5},
        {"Crisopa", "Chrysoperla carnea", 5},
        {"Chinche depredador", "Orius laevigatus", 5},
        {"Ácaro depredador", "Phytoseiulus persimilis", 5},
        {"Avispilla parasitoide", "Aphidius colemani", 5},
        {"Chinche de los tomates", "Nesidiocoris tenuis", 5},
    };
    return l;
}

const QStringList& MarcasProducto()
{
    static const QStringList l = Lista({"Agro", "Fito", "Campo", "Verde", "Oliv", "Vit", "Cupro", "Sulfo", "Tria",
                                        "Pire", "Abam", "Herbi", "Cítri", "Hortí", "Fruti", "Semi", "Bio",
                                        "Terra", "Sol", "Vega"});
    return l;
}

const QStringList& SufijosProducto()
{
    static const QStringList l = Lista({"sol", "cur", "max", "plus", "tec", "dan", "zeb", "fort", "gard",
                                        "net", "vit", "cid", "lux", "tán", "ñal"});
    return l;
}

struct Materia {
    const char* formulado;
    const char* codigo;
    const char* unidadDosis;
    float dosisMin;
    float dosisMax;
    qint16 estado;   // 1 liquid, 2 solid
};

const std::vector<Materia>& Materias()
{
    static const std::vector<Materia> l = {
        {"Deltametrina 2,5% [EC] P/V", "EC", "cc/hl", 30, 50, 1},
        {"Oxicloruro de cobre 50% [WP] P/P", "WP", "kg/ha", 2, 4, 2},
        {"Azufre 80% [WG] P/P", "WG", "kg/ha", 3, 8, 2},
        {"Glifosato 36% [SL] P/V", "SL", "l/ha", 2, 6, 1},
        {"Abamectina 1,8% [EC] P/V", "EC", "cc/hl", 50, 100, 1},
        {"Spinosad 48% [SC] P/V", "SC", "cc/hl", 15, 25, 1},
        {"Mancozeb 80% [WP] P/P", "WP", "kg/ha", 1.5f, 2.5f, 2},
        {"Lambda cihalotrin 10% [CS] P/V", "CS", "cc/hl", 10, 20, 1},
        {"Tebuconazol 25% [EW] P/V", "EW", "l/ha", 0.5f, 1, 1},
        {"Acetamiprid 20% [SP] P/P", "SP", "g/hl", 25, 50, 2},
        {"Fosetil-Al 80% [WG] P/P", "WG", "kg/ha", 2.5f, 3, 2},
        {"Clorantraniliprol 35% [WG] P/P", "WG", "g/hl", 12, 18, 2},
        {"Piriproxifen 10% [EC] P/V", "EC", "cc/hl", 50, 75, 1},
        {"Aceite de parafina 83% [EC] P/V", "EC", "l/hl", 1, 1.5f, 1},
        {"Bacillus thuringiensis 32% [WP] P/P", "WP", "g/hl", 50, 100, 2},
        {"Metil tiofanato 70% [WG] P/P", "WG", "g/hl", 100, 150, 2},
        {"Ciprodinil 37,5% + Fludioxonil 25% [WG] P/P", "WG", "kg/ha", 0.6f, 1, 2},
        {"MCPA 40% [SL] P/V", "SL", "l/ha", 1, 2, 1},
        {"Pendimetalina 33% [EC] P/V", "EC", "l/ha", 3, 5, 1},
        {"Caolín 95% [WP] P/P", "WP", "kg/ha", 30, 50, 2},
    };
    return l;
}

// Nutrients of a fertiliser: N, P2O5, K2O, S, CaO, MgO in %.
struct Abono {
    const char* generico;
    float n, p, k, s, ca, mg;
    qint16 tipo;     // 1 organic, 2 inorganic, 3 organo-mineral
    qint16 estado;   // 1 solid, 2 liquid
};

const std::vector<Abono>& Abonos()
{
    static const std::vector<Abono> l = {
        {"Nitrato amónico cálcico 27%", 27, 0, 0, 0, 12, 0, 2, 1},
        {"Urea 46%", 46, 0, 0, 0, 0, 0, 2, 1},
        {"Sulfato amónico 21%", 21, 0, 0, 24, 0, 0, 2, 1},
        {"Fosfato monoamónico 12-61-0", 12, 61, 0, 0, 0, 0, 2, 1},
        {"Nitrato potásico 13-0-46", 13, 0, 46, 0, 0, 0, 2, 1},
        {"Sulfato potásico 0-0-50", 0, 0, 50, 18, 0, 0, 2, 1},
        {"Complejo 15-15-15", 15, 15, 15, 0, 0, 0, 2, 1},
        {"Complejo 8-15-15", 8, 15, 15, 6, 0, 0, 2, 1},
        {"Ácido fosfórico 54%", 0, 54, 0, 0, 0, 0, 2, 2},
        {"Quelato de hierro EDDHA 6%", 0, 0, 0, 0, 0, 0, 2, 1},
        {"Estiércol de oveja", 0.8f, 0.5f, 0.9f, 0, 1.5f, 0.3f, 1, 1},
        {"Compost vegetal", 1.5f, 0.8f, 1.2f, 0, 3, 0.6f, 1, 1},
        {"Ácidos húmicos 15%", 0, 0, 3, 0, 0, 0, 1, 2},
        {"Nitrato de magnesio", 11, 0, 0, 0, 0, 15, 2, 1},
        {"Sulfato de magnesio", 0, 0, 0, 13, 0, 16, 2, 1},
        {"Solución nitrogenada N32", 32, 0, 0, 0, 0, 0, 2, 2},
        {"Aminoácidos 24%", 4, 0, 0, 0, 0, 0, 3, 2},
        {"Extracto de algas", 1, 0.5f, 4, 0, 0, 0, 1, 2},
        {"Nitrato cálcico", 15.5f, 0, 0, 0, 26, 0, 2, 1},
        {"Orgánico-mineral 6-4-8", 6, 4, 8, 0, 0, 2, 3, 1},
    };
    return l;
}

const QStringList& Etapas()
{
    static const QStringList l =
        Lista({"Yema de invierno (A)", "Brotación (B)", "Aparición de hojas (C)", "Botones florales (D)",
               "Floración (F)", "Cuajado (G)", "Endurecimiento del hueso (H)", "Envero (I)", "Maduración (J)"});
    return l;
}

void GeneraGeneral(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    m.TipoIvaCompras = 10;
    m.TipoIvaVentas = 4;
    m.SignoMoneda = Texto("€");
    m.NombreImpuesto = QStringLiteral("Iva");
    m.RutaImagenPortada.clear();
    m.EntradaPorFacturas = -1;
    m.BotonesExplotacionesVisible = -1;
    m.BotonesMaestrosVisible = -1;
    m.BotonesCampoVisible = -1;

    const QStringList grupos =
        Lista({"Proveedores", "Clientes", "Laboratorios", "Asesores", "Aplicadores", "Viveros", "Talleres",
               "Gestores de residuos", "Cooperativas", "Transportistas", "Bancos", "Administración"});
    m.Grupos.Redimensiona(o.Grupos);
    for (int k = 1; k <= m.Grupos.Num(); ++k)
        m.Grupos[k].NombreGrupo = NombreUnico(grupos, k - 1);

    const QStringList gruposOperaciones = Lista({"Poda", "Recolección", "Riego", "Tratamientos", "Abonado",
                                                 "Laboreo", "Mantenimiento", "Plantación", "Transporte",
                                                 "Administración"});
    m.GruposOperaciones.Redimensiona(o.GruposOperaciones);
    for (int k = 1; k <= m.GruposOperaciones.Num(); ++k)
        m.GruposOperaciones[k].NombreGrupoOperaciones = NombreUnico(gruposOperaciones, k - 1);

    const QStringList operaciones =
        Lista({"Poda de formación", "Poda de producción", "Vareo", "Recogida del suelo", "Apertura de surcos",
               "Reparación de goteros", "Limpieza de filtros", "Aplicación de herbicida", "Abonado de fondo",
               "Desbrozado", "Pase de grada", "Picado de restos de poda", "Acarreo a la almazara",
               "Plantación de plantones", "Entutorado", "Aclareo de frutos", "Vendimia manual", "Despunte",
               "Atado de sarmientos", "Mantenimiento del tractor"});
    m.OperacionesTrabajo.Redimensiona(o.OperacionesTrabajo);
    for (int k = 1; k <= m.OperacionesTrabajo.Num(); ++k) {
        OperacionTrabajo& r = m.OperacionesTrabajo[k];
        r.NombreOperacionTrabajo = NombreUnico(operaciones, k - 1);
        if (!m.GruposOperaciones.Vacia())
            r.GrupoOperacionTrabajo =
                m.GruposOperaciones[azar.Entero(1, m.GruposOperaciones.Num())].NombreGrupoOperaciones;
    }
}

QString GrupoAlAzar(const Modelo& m, Azar& azar)
{
    if (m.Grupos.Vacia())
        return {};
    return m.Grupos[azar.Entero(1, m.Grupos.Num())].NombreGrupo;
}

void GeneraExplotaciones(Modelo& m, Azar& azar, const QStringList& nombres)
{
    m.Explotaciones.Redimensiona(int(nombres.size()));
    for (int k = 1; k <= m.Explotaciones.Num(); ++k) {
        Explotacion& r = m.Explotaciones[k];
        r.NombreExplotacion = nombres[k - 1];
        r.CifExplotacion = azar.Probabilidad(0.6) ? Cif(azar) : Nif(azar);
        r.DomicilioExplotacion = Domicilio(azar);
        r.CodigoPostalExplotacion = CodigoPostal(azar);
        PuebloYProvincia(azar, &r.PoblacionExplotacion, &r.ProvinciaExplotacion);
        r.Telefono1Explotacion = Telefono(azar, false);
        r.Telefono2Explotacion = azar.Probabilidad(0.7) ? Telefono(azar, true) : QString();
        r.WebExplotacion = azar.Probabilidad(0.2) ? QStringLiteral("www.explotacion%1.es").arg(k) : QString();
        r.CorreoExplotacion = QStringLiteral("oficina%1@correo.es").arg(k);
        r.RepresentanteExplotacion = NombrePersona(azar);
        r.ObservacionesExplotacion = Observacion(azar, 0.2);
        r.RegistroExplotacion = QStringLiteral("REA %1/%2").arg(azar.Entero(1, 52), 2, 10, QLatin1Char('0'))
                                    .arg(azar.Entero(1, 9999999), 7, 10, QLatin1Char('0'));
        r.RiesgoExplotacion = azar.Elige({"Bajo", "Medio", "Alto"});
        r.GrupoExplotacion = GrupoAlAzar(m, azar);
        r.CertificacionExplotacion = azar.Marca(0.3);
        r.BajaUtilizacionExplotacion = azar.Marca(0.2);
        r.GestionPlagasExplotacion = azar.Marca(0.5);
        r.EcologicaExplotacion = azar.Marca(0.15);
        r.IntegradaExplotacion = r.EcologicaExplotacion ? qint16(0) : azar.Marca(0.4);
        r.AtriaExplotacion = azar.Marca(0.3);
        r.AsistidaAsesorExplotacion = azar.Marca(0.6);
        r.Zona1Explotacion = azar.Marca(0.1);
        r.Zona2Explotacion = azar.Marca(0.1);
        r.Zona3Explotacion = azar.Marca(0.05);
        r.Zona4Explotacion = azar.Marca(0.05);
        // A quarter of the holdings have water points near them.
        if (azar.Probabilidad(0.25)) {
            r.DistanciaPuntoAgua1Explotacion = azar.Cantidad(5, 500, 0);
            r.SuperficiePuntoAgua1Explotacion = azar.Cantidad(10, 5000, 0);
            r.CoordXPuntoAgua1Explotacion = azar.Cantidad(380000, 520000, 0);
            r.CoordYPuntoAgua1Explotacion = azar.Cantidad(4100000, 4250000, 0);
            r.ProfundidadPuntoAgua1Explotacion = azar.Cantidad(1, 80, 1);
            r.EsCaptacionPuntoAgua1Explotacion = azar.Marca(0.5);
            r.DistanciaPuntoAgua2Explotacion = azar.Cantidad(5, 500, 0);
            r.SuperficiePuntoAgua2Explotacion = azar.Cantidad(10, 5000, 0);
            r.CoordXPuntoAgua2Explotacion = azar.Cantidad(380000, 520000, 0);
            r.CoordYPuntoAgua2Explotacion = azar.Cantidad(4100000, 4250000, 0);
            r.ProfundidadPuntoAgua2Explotacion = azar.Cantidad(1, 80, 1);
            r.EsCaptacionPuntoAgua2Explotacion = azar.Marca(0.5);
        }
    }
}

void GeneraCategorias(Modelo& m, const OpcionesGenerador& o)
{
    const QStringList categorias = Lista(
        {"Fitosanitarios", "Fertilizantes", "Combustibles", "Suministros", "Mano de obra", "Maquinaria",
         "Seguros", "Arrendamientos", "Ventas de cosecha", "Subvenciones", "Servicios", "Semillas y plantas",
         "Impuestos y tasas", "Reparaciones", "Material de riego", "Envases", "Transporte",
         "Gastos financieros", "Cuotas", "Otros ingresos"});
    m.Categorias.Redimensiona(o.Categorias);
    for (int k = 1; k <= m.Categorias.Num(); ++k)
        m.Categorias[k].NombreCategoria = NombreUnico(categorias, k - 1);
}

void GeneraSubcategorias(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    auto categoria = [&](int k) { return m.Categorias.Vacia() ? QString() : m.Categorias[1 + (k % m.Categorias.Num())].NombreCategoria; };

    // Articles: the commercial names of the products first, as the product
    // masters add them, then the other expenses and incomes.
    struct Articulo {
        const char* nombre;
        const char* unidad;
        int categoria;   // index into the category names
        qint16 tipo;
    };
    static const Articulo otros[] = {
        {"Gasóleo agrícola", "Lt.", 2, 0},         {"Electricidad del pozo", "Nada", 3, 0},
        {"Agua de riego", "M3.", 3, 0},            {"Seguro agrario combinado", "Nada", 6, 0},
        {"Peonadas de recolección", "Ud.", 4, 0},  {"Reparación del tractor", "Nada", 13, 0},
        {"Neumáticos", "Ud.", 13, 0},              {"Cinta de goteo", "M3.", 14, 0},
        {"Cajas de campo", "Ud.", 15, 0},          {"Plantones", "Ud.", 11, 0},
        {"Semilla certificada", "Kg.", 11, 0},     {"Aceite de oliva virgen extra", "Lt.", 8, 1},
        {"Aceituna de almazara", "Kg.", 8, 1},     {"Uva de vinificación", "Kg.", 8, 1},
        {"Almendra en cáscara", "Kg.", 8, 1},      {"Naranja de industria", "Tn.", 8, 1},
        {"Trigo duro", "Tn.", 8, 1},               {"Subvención PAC", "Nada", 9, 1},
        {"Alquiler de tierras", "Nada", 7, 0},     {"Cuota de la cooperativa", "Nada", 18, 0},
        {"Asesoramiento técnico", "Nada", 10, 0},  {"Análisis de suelo", "Ud.", 10, 0},
        {"IBI rústico", "Nada", 12, 0},            {"Comisiones bancarias", "Nada", 17, 0},
        {"Portes", "Nada", 16, 0},                 {"Venta de leña", "Tn.", 19, 1},
    };
    QStringList nombres;
    QStringList unidades;
    QList<int> cats;
    QList<qint16> tipos;
    for (const Fitosanitario& f : m.Fitosanitarios) {
        nombres << f.NombreComercialFitosanitario;
        unidades << f.UnidadEnvaseFitosanitario;
        cats << 0;
        tipos << 0;
    }
    for (const Fertilizante& f : m.Fertilizantes) {
        nombres << f.NombreComercialFertilizante;
        unidades << f.UnidadEnvaseFertilizante;
        cats << 1;
        tipos << 0;
    }
    const int nOtros = int(std::size(otros));
    for (int k = 0; k < o.Subcategorias; ++k) {
        const Articulo& a = otros[k % nOtros];
        nombres << (k < nOtros ? Texto(a.nombre) : QStringLiteral("%1 %2").arg(Texto(a.nombre)).arg(k / nOtros + 1));
        unidades << Texto(a.unidad);
        cats << a.categoria;
        tipos << a.tipo;
    }
    m.Subcategorias.Redimensiona(int(nombres.size()));
    for (int k = 1; k <= m.Subcategorias.Num(); ++k) {
        Subcategoria& r = m.Subcategorias[k];
        r.NombreSubcategoria = nombres[k - 1];
        r.UnidadSubcategoria = unidades[k - 1];
        r.CategoriaSubcategoria = categoria(cats[k - 1]);
        r.TipoSubcategoria = tipos[k - 1];
        r.ObservacionesSubcategoria = Observacion(azar, 0.05);
    }
}

void GeneraCuentas(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    const QStringList cuentas = Lista({"Caja", "Caja Rural de Jaén", "CaixaBank", "BBVA", "Banco Santander",
                                       "Unicaja", "Ibercaja", "Cajamar", "Banco Sabadell", "Kutxabank", "Abanca",
                                       "Bankinter"});
    m.Cuentas.Redimensiona(o.Cuentas);
    for (int k = 1; k <= m.Cuentas.Num(); ++k) {
        Cuenta& r = m.Cuentas[k];
        r.NombreCuenta = NombreUnico(cuentas, k - 1);
        r.SaldoInicialCuenta = azar.Cantidad(0, 60000);
        r.SaldoCuenta = azar.Cantidad(-5000, 90000);
        r.OcultaCuenta = k > 8 ? azar.Marca(0.5) : qint16(0);
        r.ComentarioCuenta = k == 1 ? QStringLiteral("Efectivo") : Iban(azar);
    }
}

void GeneraDestinatarios(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    m.Destinatarios.Redimensiona(o.Destinatarios);
    for (int k = 1; k <= m.Destinatarios.Num(); ++k) {
        Destinatario& r = m.Destinatarios[k];
        const QString a = azar.Elige(Apellidos());
        const bool persona = azar.Probabilidad(0.35);
        switch (persona ? 99 : azar.Entero(0, 7)) {
        case 0: r.NombreDestinatario = Texto("Suministros Agrícolas %1, S.L.").arg(a); break;
        case 1: r.NombreDestinatario = Texto("Almazara %1, S.C.A.").arg(azar.Elige(Parajes())); break;
        case 2: r.NombreDestinatario = QStringLiteral("Laboratorio Agroalimentario de %1").arg(Provincia(azar)); break;
        case 3: r.NombreDestinatario = Texto("Cooperativa Nuestra Señora de %1").arg(azar.Elige(Parajes())); break;
        case 4: r.NombreDestinatario = QStringLiteral("Talleres %1 Hermanos").arg(a); break;
        case 5: r.NombreDestinatario = QStringLiteral("Viveros %1").arg(azar.Elige(Parajes())); break;
        case 6: r.NombreDestinatario = Texto("Transportes %1 e Hijos, S.L.").arg(a); break;
        case 7: r.NombreDestinatario = Texto("Gestión de Envases %1, S.A.").arg(Pueblo(azar)); break;
        default: r.NombreDestinatario = NombrePersona(azar); break;
        }
        // Two suppliers of the same name are two rows all the same; the
        // number keeps them apart in the lists.
        r.NombreDestinatario += QStringLiteral(" (%1)").arg(k);
        r.CifDestinatario = persona ? Nif(azar) : Cif(azar);
        r.AdministradorDestinatario = persona ? QString() : NombrePersona(azar);
        r.IdentificacionDestinatario =
            azar.Probabilidad(0.3) ? QStringLiteral("ROPO %1").arg(azar.Entero(100000, 999999)) : QString();
        r.DireccionDestinatario = Domicilio(azar);
        r.CodigoPostalDestinatario = CodigoPostal(azar);
        PuebloYProvincia(azar, &r.PoblacionDestinatario, &r.ProvinciaDestinatario);
        r.Tlf1Destinatario = Telefono(azar, false);
        r.Tlf2Destinatario = azar.Probabilidad(0.5) ? Telefono(azar, true) : QString();
        r.CorreoDestinatario = QStringLiteral("contacto%1@empresa.es").arg(k);
        r.WebDestinatario = azar.Probabilidad(0.3) ? QStringLiteral("www.empresa%1.com").arg(k) : QString();
        r.GrupoDestinatario = GrupoAlAzar(m, azar);
        r.ObservacionesDestinatario = Observacion(azar, 0.1);
        r.TipoCarnetDestinatario = r.IdentificacionDestinatario.isEmpty()
            ? QString()
            : azar.Elige({Texto("Básico"), Texto("Cualificado"), Texto("Fumigador"), Texto("Piloto")});
    }
}

void GeneraFitosanitarios(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    QStringList marcas;
    for (const QString& p : MarcasProducto())
        for (const QString& s : SufijosProducto())
            marcas << p + s;
    const auto& materias = Materias();
    m.Fitosanitarios.Redimensiona(o.Fitosanitarios);
    for (int k = 1; k <= m.Fitosanitarios.Num(); ++k) {
        Fitosanitario& r = m.Fitosanitarios[k];
        const Materia& mat = materias[size_t(azar.Entero(0, int(materias.size()) - 1))];
        r.NombreComercialFitosanitario = NombreUnico(marcas, k - 1) + QLatin1Char(' ') + Texto(mat.codigo);
        r.FormuladoFitosanitario = Texto(mat.formulado);
        r.RegistroFitosanitario = QStringLiteral("%1.%2").arg(azar.Entero(10, 26)).arg(azar.Entero(100, 999));
        r.FichaFitosanitario = azar.Probabilidad(0.2)
            ? QStringLiteral("/home/oficina/Fichas/%1.pdf").arg(r.RegistroFitosanitario)
            : QString();
        r.EstadoFitosanitario = mat.estado;
        r.UnidadDosisFitosanitario = Texto(mat.unidadDosis);
        r.DosisFitosanitario = azar.Cantidad(mat.dosisMin, mat.dosisMax);
        r.DosisHectareaFitosanitario = azar.Cantidad(0.5, 5);
        r.PlazoSeguridadFitosanitario = qint16(azar.Elige({"3", "7", "14", "21", "28", "30"}).toInt());
        r.PrecioFitosanitario = azar.Cantidad(4, 180);
        r.UnidadEnvaseFitosanitario = mat.estado == 1 ? QStringLiteral("Lt.") : QStringLiteral("Kg.");
        r.EnvaseFitosanitario = azar.Elige({"1", "5", "10", "20"}) + QLatin1Char(' ') + r.UnidadEnvaseFitosanitario;
        r.LmrFitosanitario = QStringLiteral("%1 mg/kg").arg(azar.Elige({"0,01", "0,05", "0,1", "0,5", "1", "2"}));
        r.AplicacionFitosanitario = azar.Elige({"Pulverización foliar", "Pulverización al suelo", "Espolvoreo",
                                                "Riego por goteo", "Cebo", "Pincelado"});
        r.PeligrosidadFitosanitario = azar.Elige({"Xn", "Xi", "N", "T", "Sin clasificar"});
        r.TitularFitosanitario = azar.Elige({"Agroquímicos del Sur, S.A.", "Fitoibérica, S.L.",
                                             "Protección Vegetal Levante, S.A.", "Químicas del Ebro, S.A.",
                                             "Sanidad Agrícola Peñíscola, S.L."});
        const auto& cultivos = CultivosBase();
        r.CultivoFitosanitario = Texto(cultivos[size_t(azar.Entero(0, int(cultivos.size()) - 1))].nombre);
        const auto& plagas = PlagasBase();
        r.PlagaFitosanitario = Texto(plagas[size_t(azar.Entero(0, int(plagas.size()) - 1))].comun);
        r.CategoriaFitosanitario = m.Categorias.Vacia() ? QString() : m.Categorias[1].NombreCategoria;
        r.ObservacionesFitosanitario = Observacion(azar, 0.1);
    }
}

void GeneraFertilizantes(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    const auto& abonos = Abonos();
    const QStringList casas = Lista({"Fertiberia", "Abonos del Campo", "Nutrición Vegetal", "Huerta Viva",
                                     "Tierras del Sur", "Agronutrientes Peñalara", "Compostajes Ruiz"});
    m.Fertilizantes.Redimensiona(o.Fertilizantes);
    for (int k = 1; k <= m.Fertilizantes.Num(); ++k) {
        Fertilizante& r = m.Fertilizantes[k];
        const int a = (k - 1) % int(abonos.size());
        const Abono& ab = abonos[size_t(a)];
        const int vuelta = (k - 1) / int(abonos.size());
        r.NombreGenericoFertilizante = Texto(ab.generico);
        r.NombreComercialFertilizante = QStringLiteral("%1 %2").arg(casas[vuelta % casas.size()], Texto(ab.generico));
        if (vuelta >= casas.size())
            r.NombreComercialFertilizante += QStringLiteral(" %1").arg(vuelta / casas.size() + 1);
        r.RegistroFertilizante = QStringLiteral("F%1").arg(azar.Entero(1000, 99999), 7, 10, QLatin1Char('0'));
        r.OtrosElementosFertilizante = azar.Probabilidad(0.3) ? Texto("Microelementos quelatados (Fe, Zn, Mn)") : QString();
        r.UnidadEnvaseFertilizante = ab.estado == 1 ? QStringLiteral("Kg.") : QStringLiteral("Lt.");
        r.CategoriaFertilizante = m.Categorias.Num() >= 2 ? m.Categorias[2].NombreCategoria : QString();
        r.ObservacionesFertilizante = Observacion(azar, 0.1);
        r.EstadoFertilizante = ab.estado;
        r.SolubilidadFertilizante = qint16(ab.estado == 2 ? 1 : azar.Entero(1, 3));
        r.TipoFertilizante = ab.tipo;
        r.FertirrigacionFertilizante = ab.estado == 2 ? qint16(-1) : qint16(0);
        r.VoleoFertilizante = ab.estado == 1 ? qint16(-1) : qint16(0);
        r.EnmiendaFertilizante = ab.tipo == 1 ? qint16(-1) : qint16(0);
        r.FoliarFertilizante = azar.Marca(0.2);
        r.NitrogenoFertilizante = ab.n;
        r.FosforoFertilizante = ab.p;
        r.PotasaFertilizante = ab.k;
        r.AzufreFertilizante = ab.s;
        r.CalcioFertilizante = ab.ca;
        r.MagnesioFertilizante = ab.mg;
        r.PrecioFertilizante = azar.Cantidad(0.15, 3.5);
    }
}

void GeneraFenologias(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    QStringList nombres;
    for (const CultivoBase& b : CultivosBase())
        nombres << Texto(b.nombre);
    m.Fenologias.Redimensiona(o.Fenologias);
    for (int k = 1; k <= m.Fenologias.Num(); ++k) {
        Fenologia& r = m.Fenologias[k];
        const int c = (k - 1) / int(Etapas().size());
        r.NombreFenologia = Etapas()[(k - 1) % Etapas().size()];
        r.CultivoFenologia = NombreUnico(nombres, c);
        r.ObservacionesFenologia = Observacion(azar, 0.05);
    }
}

void GeneraPlagas(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    const auto& plagas = PlagasBase();
    m.Plagas.Redimensiona(o.Plagas);
    for (int k = 1; k <= m.Plagas.Num(); ++k) {
        Plaga& r = m.Plagas[k];
        const int n = int(plagas.size());
        const PlagaBase& p = plagas[size_t((k - 1) % n)];
        const int vuelta = (k - 1) / n;
        r.NombreComunPlaga = Texto(p.comun);
        if (vuelta > 0)
            r.NombreComunPlaga += QStringLiteral(" (raza %1)").arg(vuelta + 1);
        r.NombreCientificoPlaga = Texto(p.cientifico);
        r.TipoPlaga = p.tipo;
        r.FichaPlaga = azar.Probabilidad(0.2) ? QStringLiteral("/home/oficina/Plagas/ficha%1.pdf").arg(k) : QString();
        r.FotoPlaga = azar.Probabilidad(0.2) ? QStringLiteral("/home/oficina/Plagas/foto%1.jpg").arg(k) : QString();
        r.ObservacionesPlaga = Observacion(azar, 0.1);
    }
}

void GeneraCultivos(Modelo& m, Azar& azar, const OpcionesGenerador& o)
{
    const auto& base = CultivosBase();
    // Only the first 50 crops of the master keep their agents.
    m.Cultivos.Redimensiona(qMin(o.Cultivos, Cultivo::MaxCultivosConPlagas));
    for (int k = 1; k <= m.Cultivos.Num(); ++k) {
        Cultivo& r = m.Cultivos[k];
        const int n = int(base.size());
        const CultivoBase& b = base[size_t((k - 1) % n)];
        const int vuelta = (k - 1) / n;
        r.NombreCultivo = Texto(b.nombre);
        if (vuelta > 0)
            r.NombreCultivo += QStringLiteral(" %1").arg(vuelta + 1);
        const int v = azar.Entero(0, int(b.variedades.size()) - 1);
        r.VariedadCultivo = Texto(*(b.variedades.begin() + v));
        r.TipoCultivo = b.tipo;
        r.SistemaCultivo = qint16(azar.Probabilidad(0.15) ? 1 : 2);
        r.ModalidadCultivo = qint16(azar.Entero(1, 2));
        r.IntensidadCultivo = qint16(azar.Entero(1, 2));
        r.SuperficieCultivo = azar.Cantidad(0.5, 120);
        r.PlantasCultivo = b.tipo == 1 ? azar.Cantidad(100, 40000, 0) : 0;
        r.EdadCultivo = b.tipo == 1 ? azar.Cantidad(1, 60, 0) : 0;
        r.FechaPlantacionCultivo = b.tipo == 1 ? Ole(QDate(2025 - int(r.EdadCultivo), 2, 15)) : 0;
        r.ProteccionCultivo = azar.Elige({"Integrada", "Ecológica", "Convencional"});
        r.SistemaRiegoCultivo = r.ModalidadCultivo == 1 ? azar.Elige({"Goteo", "Aspersión", "Pivot", "Inundación"})
                                                        : QString();
        r.MarcoCultivo = b.tipo == 1 ? azar.Elige({"7 x 7", "6 x 4", "3 x 1,2", "8 x 6", "4 x 1,5"}) : QString();
        r.ObservacionesCultivo = Observacion(azar, 0.1);

        // The agents and products of the tree are labels copied from the
        // masters, as the crop view adds them.
        const int agentes = qMin(o.PlagasPorCultivo, Cultivo::CapacidadPlagas(k));
        r.NumPlagasCultivo = qint16(qMax(0, agentes));
        for (int j = 1; j <= r.NumPlagasCultivo; ++j) {
            PlagaCultivo& pc = r.PlagasCultivo[size_t(j)];
            if (!m.Plagas.Vacia()) {
                const Plaga& p = m.Plagas[1 + ((k * 7 + j) % m.Plagas.Num())];
                pc.NombrePlagaCultivo = EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga);
            }
            pc.NumProductosPlagaCultivo = qint16(qBound(0, o.ProductosPorPlaga, PlagaCultivo::MaxProductos));
            for (int q = 1; q <= pc.NumProductosPlagaCultivo; ++q) {
                if (m.Fitosanitarios.Vacia())
                    break;
                const Fitosanitario& f = m.Fitosanitarios[1 + ((k * 31 + j * 17 + q) % m.Fitosanitarios.Num())];
                pc.NombreProductoPlagaCultivo[size_t(q)] =
                    EtiquetaProductoPlagaCultivo(f.NombreComercialFitosanitario, f.FormuladoFitosanitario);
            }
        }
    }
    m.CultivoActualProductos = qint16(m.Cultivos.Vacia() ? 0 : 1);
    m.PlagaActualProductos = qint16(m.Cultivos.Vacia() || m.Cultivos[1].NumPlagasCultivo == 0 ? 0 : 1);
}

} // namespace

void GeneraPrograma(Modelo& m, Azar& azar, const OpcionesGenerador& o, const QStringList& explotaciones)
{
    GeneraGeneral(m, azar, o);
    GeneraExplotaciones(m, azar, explotaciones);
    GeneraCategorias(m, o);
    GeneraCuentas(m, azar, o);
    GeneraDestinatarios(m, azar, o);
    GeneraFitosanitarios(m, azar, o);
    GeneraFertilizantes(m, azar, o);
    // After the products: their commercial names are articles of the book.
    GeneraSubcategorias(m, azar, o);
    GeneraFenologias(m, azar, o);
    GeneraPlagas(m, azar, o);
    GeneraCultivos(m, azar, o);
}

} // namespace generador
