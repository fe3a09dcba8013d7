// The printed reports of the cross-compliance records: which rows print for
// a selection and the picks, every way out of a report, the two runs of the
// planting report, the smaller cleaning title, the data of the person
// responsible, an empty table, undated records, long observations and the
// planting marks; once, a real PDF.

#include "statutory/statutory.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/informe_elegido.h"

#include <QDate>
#include <QDialog>

#include <gtest/gtest.h>

namespace informes_condicionalidad_test {

namespace {

// Fixed metrics: at 12 pt a column is 2.4 mm, at 10 pt 2 mm, at 8 pt 1.6 mm.
constexpr double kCol8 = 1.6;
constexpr double kCol10 = 2.0;

const QString kTituloMantenimiento = QStringLiteral("MANTENIMIENTO DE MAQUINAS Y EQUIPOS");

double Dia5Marzo() { return DiaOle(QDate(2026, 3, 5)); }

class InformeCondicionalidad : public InformeElegido {
protected:
    QStringList ImprimeMantenimientos(std::vector<int> elegidas = {}, const char* boton = "CmdOk")
    {
        return Imprime(ImprimeInformeMantenimientos, m.EdicionMantenimiento, std::move(elegidas), boton);
    }
    QStringList ImprimePlantacion(const Plantacion& p, std::vector<int> elegidas = {})
    {
        m.Plantaciones.Redimensiona(1);
        m.Plantaciones[1] = p;
        return Imprime(ImprimeInformePlantaciones, m.EdicionPlantacion, std::move(elegidas));
    }
    void Mantenimientos(std::initializer_list<const char*> instalaciones)
    {
        m.Mantenimientos.Redimensiona(int(instalaciones.size()));
        int k = 0;
        for (const char* i : instalaciones) {
            Mantenimiento& r = m.Mantenimientos[++k];
            r.FechaMantenimiento = Dia5Marzo();
            r.InstalacionMantenimiento = QString::fromUtf8(i);
        }
    }
    void Destinatario(const char* nombre, const char* direccion)
    {
        const int k = m.Destinatarios.Num() + 1;
        m.Destinatarios.Redimensiona(k);
        m.Destinatarios[k].NombreDestinatario = QString::fromUtf8(nombre);
        m.Destinatarios[k].DireccionDestinatario = QString::fromUtf8(direccion);
    }
    const OperacionImpresa& Op(const QString& texto, int vez = 0) const
    {
        static const OperacionImpresa ninguna;
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        EXPECT_TRUE(op) << texto.toStdString();
        return op ? *op : ninguna;
    }
};

// The texts printed right after each appearance of `etiqueta`.
QStringList TrasEtiqueta(const QStringList& textos, const QString& etiqueta)
{
    QStringList valores;
    for (qsizetype i = 0; i + 1 < textos.size(); ++i)
        if (textos[i] == etiqueta)
            valores << textos[i + 1];
    return valores;
}

TEST_F(InformeCondicionalidad, FilasSegunLaSeleccionYLosElegidos)
{
    const struct {
        int seleccion;
        std::vector<int> elegidas;   // positions in the dialog's list
        const char* impresas;        // the machines printed, in order
    } casos[] = {
        {0, {}, "A B C"},
        {2, {}, "B"},
        // A selection beyond the table is no selection.
        {9, {}, "A B C"},
        {0, {2, 0}, "A C"},
        // The picks decide over the hub's selection.
        {2, {0}, "A"},
        {2, {2, 0}, "A C"},
        // A row picked twice is picked once, and printed once.
        {0, {1, 1}, "B"},
    };
    for (const auto& c : casos) {
        Mantenimientos({"A", "B", "C"});
        m.EdicionMantenimiento.Seleccion = c.seleccion;
        const QStringList textos = ImprimeMantenimientos(c.elegidas);
        EXPECT_EQ(TrasEtiqueta(textos, QStringLiteral("Nombre de máquina, equipo o local: ")).join(QLatin1Char(' ')),
                  QString::fromLatin1(c.impresas))
            << c.seleccion << " " << c.elegidas.size();
        EXPECT_EQ(m.EdicionMantenimiento.Seleccion, 0) << c.seleccion;
    }
    // The dialog listed the rows under the keys the report recognises.
    EXPECT_EQ(T(lista), T({" 1   05/03/2026   A", " 2   05/03/2026   B", " 3   05/03/2026   C"}));
}

TEST_F(InformeCondicionalidad, CancelarNoImprimeYConservaLaSeleccion)
{
    Mantenimientos({"A", "B"});
    m.EdicionMantenimiento.Seleccion = 2;
    EXPECT_TRUE(ImprimeMantenimientos({}, "CmdCancel").isEmpty());
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.EdicionMantenimiento.Seleccion, 2);
}

TEST_F(InformeCondicionalidad, UnaImpresoraQueFallaLoDiceNoSaleNadaYConservaLaSeleccion)
{
    Mantenimientos({"A", "B"});
    m.EdicionMantenimiento.Seleccion = 2;
    ImpresoraQueFalla falla;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        EXPECT_TRUE(ImprimeMantenimientos().isEmpty());
    }
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.EdicionMantenimiento.Seleccion, 2);
}

TEST_F(InformeCondicionalidad, LaPlantacionEnLasDosPasadas)
{
    Plantacion p;
    p.FechaPlantacion = Dia5Marzo();
    p.FincaPlantacion = QStringLiteral("Norte");
    p.SuperficiePlantacion = 2.5f;
    p.ViveroPlantacion = QStringLiteral("Viveros Sol");
    p.LotePlantacion = QStringLiteral("L-7");
    p.CultivoPlantacion = QStringLiteral("Olivo");
    p.VariedadPlantacion = QStringLiteral("Picual");
    p.AlbaranPlantacion = QStringLiteral("F-123");
    p.PlantonesPlantacion = 300;
    p.ProductoSemillaPlantacion = QStringLiteral("Tiram");
    p.ObservacionesPlantacion = QStringLiteral("Con riego");

    const struct {
        std::vector<int> elegidas;
        const char* superficie;
        int columnaVariedad;   // from 1
    } casos[] = {
        // Every record: the area with its unit; the variety at 15 + 8 + "Cultivo: Olivo".
        {{}, " 2.5 Ha", 37},
        // The picked record: no unit, the variety 17 columns further right.
        {{0}, " 2.5", 54},
    };
    for (const auto& c : casos) {
        const QStringList textos = ImprimePlantacion(p, c.elegidas);
        EXPECT_EQ(T(textos),
                  T({"INFORME SOBRE PLANTACIÓN", "Nº:  1   05/03/2026", "Finca: ", "Norte", "Superficie: ",
                     c.superficie, "Procedencia/vivero: ", "Viveros Sol", "Nº de lote: ", "L-7", "Cultivo: ", "Olivo",
                     "Variedad: ", "Picual", "Nº factura/albarán: ", "F-123", "Nº plantones: ", " 300",
                     "Producto utilizado en el tratamiento de la semilla: ", "Tiram", "Observaciones: ",
                     "Con riego", " 1 "}))
            << c.elegidas.size();
        EXPECT_DOUBLE_EQ(Op(QStringLiteral("Variedad: ")).x, (c.columnaVariedad - 1) * kCol8);
        // The invoice follows the variety: + 8 + "Variedad: Picual".
        EXPECT_DOUBLE_EQ(Op(QStringLiteral("Nº factura/albarán: ")).x, (c.columnaVariedad + 24 - 1) * kCol8);
        // Every line stands below the one before it.
        const char* lineas[] = {"Finca: ", "Procedencia/vivero: ", "Cultivo: ", "Nº plantones: ",
                                "Producto utilizado en el tratamiento de la semilla: ", "Observaciones: "};
        for (size_t i = 1; i < std::size(lineas); ++i)
            EXPECT_GT(Op(QString::fromUtf8(lineas[i])).y, Op(QString::fromUtf8(lineas[i - 1])).y) << lineas[i];
    }
}

// A planting picked twice in the print dialog stands once in its list of
// records and is printed once: twice it read as two plantings.
TEST_F(InformeCondicionalidad, PlantacionElegidaDosVecesSeImprimeUnaVez)
{
    Plantacion p;
    p.FechaPlantacion = Dia5Marzo();
    p.FincaPlantacion = QStringLiteral("Norte");
    p.CultivoPlantacion = QStringLiteral("Olivo");
    const QStringList textos = ImprimePlantacion(p, {0, 0});
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(m.NumElegidosImpresion(), 1);
    EXPECT_EQ(textos.count(QStringLiteral("Olivo")), 1) << T(textos);
}

TEST_F(InformeCondicionalidad, LasMarcasDeLaPlantacionUnaBajoOtraEnLaMismaColumna)
{
    Plantacion p;
    p.FechaPlantacion = Dia5Marzo();
    p.PlantonesPlantacion = 300;
    p.TratadaSiPlantacion = -1;
    p.TratadaNoPlantacion = -1;
    p.OmgNoPlantacion = -1;
    const QStringList textos = ImprimePlantacion(p);
    EXPECT_EQ(T(textos.mid(2)),
              T({"Nº plantones: ", " 300", "Semilla tratada", "Semilla no tratada", "Semilla no OMG", " 1 "}));
    // 15 + 8 + "Nº plantones:  300", counted in the marks' 10 pt columns.
    const double x = (15 + 8 + 18 - 1) * kCol10;
    const double y = Op(QStringLiteral("Semilla tratada")).y;
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Semilla tratada")).x, x);
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Semilla no tratada")).x, x);
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Semilla no OMG")).x, x);
    EXPECT_NEAR(Op(QStringLiteral("Semilla no tratada")).y, y + 4, 1e-9);
    EXPECT_NEAR(Op(QStringLiteral("Semilla no OMG")).y, y + 8, 1e-9);
    EXPECT_EQ(Op(QStringLiteral("Semilla tratada")).fuente.Puntos, 10);
    EXPECT_FALSE(Op(QStringLiteral("Semilla tratada")).fuente.Cursiva);
}

TEST_F(InformeCondicionalidad, ElRastrojoNombraSuLugarSegunLaPasada)
{
    m.Rastrojos.Redimensiona(1);
    m.Rastrojos[1].FechaRastrojo = Dia5Marzo();
    m.Rastrojos[1].FincaRastrojo = QStringLiteral("Norte");
    m.Rastrojos[1].CultivoRastrojo = QStringLiteral("Trigo");
    const QStringList todos = Imprime(ImprimeInformeRastrojos, m.EdicionRastrojo);
    EXPECT_TRUE(todos.contains(QStringLiteral("Finca donde se actúa: "))) << T(todos);
    const QStringList elegido = Imprime(ImprimeInformeRastrojos, m.EdicionRastrojo, {0});
    EXPECT_TRUE(elegido.contains(QStringLiteral("Finca a actuar: "))) << T(elegido);
    // The crop follows at 15 + 12 + "Finca a actuar: Norte".
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Cultivo: ")).x, (15 + 12 + 21 - 1) * kCol8);
}

TEST_F(InformeCondicionalidad, ElTituloDeLaLimpiezaEnOnceyLosDemasEnDoce)
{
    const struct {
        Informe informe;
        EstadoEdicion Modelo::*edicion;
        const char* titulo;
        double puntos;
    } casos[] = {
        {ImprimeInformeDesinfecciones, &Modelo::EdicionDesinfeccion,
         "LIMPIEZA, DESINFECCIÓN, DESINSECTACIÓN O DESRATIZACIÓN DE ELEMENTOS DE LA EXPLOTACIÓN", 11},
        {ImprimeInformeMantenimientos, &Modelo::EdicionMantenimiento, "MANTENIMIENTO DE MAQUINAS Y EQUIPOS", 12},
        {ImprimeInformeEstructurales, &Modelo::EdicionEstructural,
         "ACCIONES SOBRE ELEMENTOS ESTRUCTURALES DE LA EXPLOTACIÓN", 12},
        {ImprimeInformeResiduos, &Modelo::EdicionResiduo, "ACCIONES SOBRE RESIDUOS GENERADOS EN LA EXPLOTACIÓN", 12},
        {ImprimeInformeActuaciones, &Modelo::EdicionActuacion,
         "ACCIONES SOBRE OTRAS ACTUACIONES REALIZADAS EN LA EXPLOTACIÓN", 12},
    };
    for (const auto& c : casos) {
        // An empty table: the title, then the page number at 280 mm.
        EXPECT_EQ(T(Imprime(c.informe, m.*c.edicion)), T({c.titulo, " 1 "})) << c.titulo;
        const OperacionImpresa& titulo = Op(QString::fromUtf8(c.titulo));
        EXPECT_EQ(titulo.fuente.Puntos, c.puntos) << c.titulo;
        EXPECT_TRUE(titulo.fuente.Subrayada) << c.titulo;
        EXPECT_DOUBLE_EQ(titulo.x, 9 * 0.2 * c.puntos) << c.titulo;
        EXPECT_DOUBLE_EQ(Op(QStringLiteral(" 1 ")).y, 280) << c.titulo;
        EXPECT_EQ(Doc().paginas.size(), 1u) << c.titulo;
    }
}

TEST_F(InformeCondicionalidad, LosDatosDeLaPersonaResponsableSoloSiEsDestinatario)
{
    Destinatario("Taller Pérez", "C/ Mayor 1");
    Mantenimientos({"Tractor", "Nave"});
    m.Mantenimientos[1].PersonaMantenimiento = QStringLiteral("Taller Pérez");
    m.Mantenimientos[2].PersonaMantenimiento = QStringLiteral("Juan");
    const QStringList textos = ImprimeMantenimientos();
    EXPECT_EQ(T(textos),
              T({kTituloMantenimiento.toUtf8().constData(), "Nº:  1   05/03/2026",
                 "Nombre de máquina, equipo o local: ", "Tractor", "Persona o empresa responsable: ", "Taller Pérez",
                 " ", "Datos: ", "Dirección: ", "C/ Mayor 1", "Nº:  2   05/03/2026",
                 "Nombre de máquina, equipo o local: ", "Nave", "Persona o empresa responsable: ", "Juan", " 1 "}));
    // The person's line 1 mm further down than a line's height.
    EXPECT_NEAR(Op(QStringLiteral("Persona o empresa responsable: ")).y
                    - Op(QStringLiteral("Nombre de máquina, equipo o local: ")).y,
                4 + 1, 1e-9);
}

TEST_F(InformeCondicionalidad, SinFechaOConFechaNegativaNoHayCabecera)
{
    for (const double fecha : {0.0, -3.0}) {
        m.Residuos.Redimensiona(1);
        m.Residuos[1] = Residuo{};
        m.Residuos[1].FechaResiduo = fecha;
        m.Residuos[1].TipoResiduo = QStringLiteral("Plásticos");
        EXPECT_EQ(T(Imprime(ImprimeInformeResiduos, m.EdicionResiduo).mid(1)),
                  T({"Tipo de residuo: ", "Plásticos", " 1 "}))
            << fecha;
    }
}

TEST_F(InformeCondicionalidad, ObservacionesDe74TrasLaEtiquetaYDe75EnvueltasDesdeLaLineaSiguiente)
{
    for (const int largo : {74, 75}) {
        m.Estructurales.Redimensiona(1);
        m.Estructurales[1].FechaEstructural = Dia5Marzo();
        m.Estructurales[1].ObservacionesEstructural = QString(largo, QLatin1Char('o'));
        Imprime(ImprimeInformeEstructurales, m.EdicionEstructural);
        const OperacionImpresa& etiqueta = Op(QStringLiteral("Observaciones: "));
        const OperacionImpresa* texto = Busca(Doc(), m.Estructurales[1].ObservacionesEstructural);
        ASSERT_TRUE(texto) << largo;
        if (largo == 74) {
            EXPECT_DOUBLE_EQ(texto->x, (14 + 15) * kCol8);
            EXPECT_NEAR(texto->y, etiqueta.y - 0.4, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(texto->x, 15 * kCol10);
            EXPECT_NEAR(texto->y, etiqueta.y - 0.4 + 4, 1e-9);
        }
    }
}

// A user's printout: two maintenance records to a PDF file, read back.
TEST_F(InformeCondicionalidad, MantenimientosEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    Destinatario("Taller Pérez", "C/ Mayor 1");
    Mantenimientos({"Tractor", "Nave"});
    m.Mantenimientos[2].PersonaMantenimiento = QStringLiteral("Taller Pérez");
    const QString fichero = e.Ruta(QStringLiteral("Mantenimientos.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) {
        m.EdicionMantenimiento.Imprimiendo = -1;
        ImprimeInformeMantenimientos(nullptr, m);
    });
    EXPECT_EQ(m.EdicionMantenimiento.Imprimiendo, 0);
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(kTituloMantenimiento)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("C/ Mayor 1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Nave"))) << texto.toStdString();
}

} // namespace

} // namespace informes_condicionalidad_test
