// The printed treatment order and the printed list of orders: where the
// form puts its justification and safety intervals, the dose with its unit,
// the editor's prompts, an applicator the register does not hold, a real
// PDF; the list's long texts, a release count without insect, the variety
// from the crop master, which orders a selection prints.

#include "statutory/statutory.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/progreso.h"
#include "printing/ayudas_impresion.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QComboBox>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace prueba_ordenes_impresas_test {

namespace {

// Fixed metrics: at 10 pt a column is 2 mm and a line 4 mm.
constexpr double kCol10 = 2.0;
constexpr double kLinea10 = 4.0;

class OrdenesImpresas : public ::testing::Test {
protected:
    OrdenesImpresas()
    {
        m.Explotaciones.Redimensiona(1);
        m.Explotaciones[1].NombreExplotacion = QStringLiteral("Sur");
        m.Explotaciones[1].ProvinciaExplotacion = QStringLiteral("Murcia");
        m.ExplotacionActual = 1;
        m.Campañas.NumCampañas[1] = 1;
        m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2026");
        m.CampañaActual = 1;
    }
    Orden& Nueva()
    {
        m.Ordenes.Crece();
        Orden& o = m.Ordenes.Ultima();
        o.FechaOrden = DiaOle(QDate(2026, 4, 2));
        return o;
    }
    // Prints through the dialog's "&Imprimir"; false when no document went
    // out.
    bool Imprime(void (*impreso)(QWidget*, Modelo&))
    {
        const size_t antes = captura.documentos.size();
        RespondeImpresion("CmdOk");
        impreso(nullptr, m);
        EXPECT_EQ(m.ImpresionCancelada, 0);
        return captura.documentos.size() > antes;
    }
    const DocumentoImpreso& Doc() const { return captura.documentos.back(); }
    const OperacionImpresa& Op(const QString& texto, int vez = 0) const
    {
        static const OperacionImpresa ninguna;
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        EXPECT_TRUE(op) << texto.toStdString() << " en " << T(captura.Textos());
        return op ? *op : ninguna;
    }
    // Millimetres per unit of the form's 210 × 296 page.
    double EscalaY() const { return AreaImprimible(Doc().ajustes).height() / 296; }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

// ------------------------------------------------------------------ form

// The justification's heading stands at 57 after a stage, at 53 without
// one, a line lower when the crop or variety left their line open.
TEST_F(OrdenesImpresas, AlturaDeLaJustificacionSegunElEstadio)
{
    const struct {
        const char* nombre;
        const char* cultivo;
        const char* estadio;
        double y;   // units of the form
        int lineas; // lines of 10 pt below it
    } casos[] = {
        {"con estadio", "Olivo", "Floración", 57, 0},
        {"sin nada", "", "", 53, 0},
        {"cultivo sin estadio", "Olivo", "", 53, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        m.Ordenes.Limpia();
        Orden& o = Nueva();
        o.CultivoOrden = QString::fromUtf8(c.cultivo);
        o.FenologiaOrden = QString::fromUtf8(c.estadio);
        m.EdicionOrden.Seleccion = 1;
        ASSERT_TRUE(Imprime(ImprimeOrdenTratamiento));
        EXPECT_NEAR(Op(QStringLiteral("JUSTIFICACIÓN DEL TRATAMIENTO")).y, c.y * EscalaY() + c.lineas * kLinea10,
                    1e-6);
    }
}

// On A4 the form's units are millimetres: with the printer's own fonts the
// headings of the products table stand each inside its ruled cell, and the
// table's rules stand where the form puts them, not squeezed into the
// printable width under text that is not.
TEST_F(OrdenesImpresas, LosTitulosDeLaTablaDentroDeSusCeldas)
{
    SustituyeMetricasImpresion(nullptr);
    ImpresoraActual().Papel = QPageSize::A4;
    ImpresoraActual().Orientacion = QPageLayout::Portrait;
    Nueva().Producto1Orden = QStringLiteral("Cobre");
    m.EdicionOrden.Seleccion = 1;
    ASSERT_TRUE(Imprime(ImprimeOrdenTratamiento));
    // The products box: its rules from x 22.5 to 190 with the inner ones.
    std::vector<double> rayas;
    for (const OperacionImpresa& op : Doc().paginas.front().operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Linea && op.x == op.x2 && qMin(op.y, op.y2) < 100
            && qMax(op.y, op.y2) > 120)
            rayas.push_back(op.x);
    std::sort(rayas.begin(), rayas.end());
    rayas.erase(std::unique(rayas.begin(), rayas.end()), rayas.end());
    const std::vector<double> esperadas{22.5, 45, 84, 132, 148, 157, 168, 177.5, 190};
    ASSERT_EQ(rayas.size(), esperadas.size());
    for (size_t i = 0; i < rayas.size(); ++i)
        EXPECT_NEAR(rayas[i], esperadas[i], 1e-6) << i;
    for (const char* titulo : {"Nº registro", "Nombre comercial", "Composición", "Cantidad", "Und.", "Dosis", "P.Seg."}) {
        const OperacionImpresa& op = Op(QString::fromUtf8(titulo));
        const double fin = op.x + MetricasSistema().AnchoTexto(op.fuente, op.texto);
        for (double raya : rayas)
            EXPECT_FALSE(raya > op.x + 0.5 && raya < fin - 0.5) << titulo << " de " << op.x << " a " << fin
                                                              << " cruza la raya en " << raya;
        EXPECT_LT(fin, 190) << titulo;
    }
}

// On A4, with the installed fonts: the place and the problem stand in their
// boxes of the row between 36.5 and 43.5, the crop, variety and stage in
// theirs between 43.5 and 50.5, whether the heading's line above ended
// with the province or was left open without one, and however long the
// values: a label never left of its box nor a value past its box's rule. A
// value too long for its box legibly is cut and explained under the form.
TEST_F(OrdenesImpresas, LugarYCultivoEnSusCajas)
{
    SustituyeMetricasImpresion(nullptr);
    const struct {
        const char* nombre;
        const char* provincia;
        const char* finca;
        const char* plaga;
        const char* cultivo;
        const char* variedad;
        const char* estadio;
    } casos[] = {
        {"cortos", "Murcia", "Norte", "Repilo", "Olivo", "Picual", "Floración"},
        {"cortos sin provincia", "", "Norte", "Repilo", "Olivo", "Picual", "Floración"},
        {"sin lugar ni cultivo, sin provincia", "", "", "Repilo", "", "", "Floración"},
        {"largos", "Murcia", "Finca Norte de la Loma Alta y Cañada Honda", "Repilo del olivo y mosca del olivo adulta",
         "Olivo de almazara en regadío por goteo", "Picual de Jaén temprana de hoja ancha",
         "Floración y cuajado del fruto en la mitad del árbol"},
        {"largos sin provincia", "", "Finca Norte de la Loma Alta y Cañada Honda",
         "Repilo del olivo y mosca del olivo adulta", "Olivo de almazara en regadío por goteo",
         "Picual de Jaén temprana de hoja ancha", "Floración y cuajado del fruto en la mitad del árbol"},
    };
    // Each label and value with its row (top and bottom) and its box (left
    // and right), in the form's units, which are millimetres across on A4.
    struct Celda {
        QString etiqueta;
        QString valor;
        double arriba, abajo, izquierda, derecha;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        m.Explotaciones[1].ProvinciaExplotacion = QString::fromUtf8(c.provincia);
        m.Ordenes.Limpia();
        Orden& o = Nueva();
        o.FincaOrden = QString::fromUtf8(c.finca);
        o.PlagaOrden = QString::fromUtf8(c.plaga);
        o.CultivoOrden = QString::fromUtf8(c.cultivo);
        o.VariedadOrden = QString::fromUtf8(c.variedad);
        o.FenologiaOrden = QString::fromUtf8(c.estadio);
        m.EdicionOrden.Seleccion = 1;
        ASSERT_TRUE(Imprime(ImprimeOrdenTratamiento));
        const Celda celdas[] = {
            {QStringLiteral("Finca: "), o.FincaOrden, 36.5, 43.5, 22.5, 105},
            {QStringLiteral("Patógeno: "), o.PlagaOrden, 36.5, 43.5, 105, 190},
            {QStringLiteral("Cultivo: "), o.CultivoOrden, 43.5, 50.5, 22.5, 82},
            {QStringLiteral("Variedad: "), o.VariedadOrden, 43.5, 50.5, 82, 135},
            {QStringLiteral("Estadio: "), o.FenologiaOrden, 43.5, 50.5, 135, 190},
        };
        const QStringList textos = captura.Textos();
        for (const Celda& celda : celdas) {
            if (celda.valor.isEmpty())
                continue;
            // The value whole, or as much of it as its box holds legibly,
            // with the legend line of that cut under the form.
            const qsizetype i = textos.indexOf(celda.etiqueta);
            ASSERT_GE(i, 0) << celda.etiqueta.toStdString();
            ASSERT_LT(i + 1, textos.size());
            const QString mostrado = textos[i + 1];
            EXPECT_TRUE(mostrado == celda.valor || (celda.valor.startsWith(mostrado) && mostrado.size() >= 10))
                << mostrado.toStdString();
            if (mostrado != celda.valor) {
                EXPECT_TRUE(textos.contains(QStringLiteral("Nota: ") + mostrado + QStringLiteral("...  = ") +
                                            celda.valor))
                    << T(textos);
            }
            for (const QString& texto : {celda.etiqueta, mostrado}) {
                const OperacionImpresa& op = Op(texto);
                const double medio = (op.y + MetricasSistema().AltoLinea(op.fuente) / 2) / EscalaY();
                const double fin = op.x + MetricasSistema().AnchoTexto(op.fuente, texto.trimmed());
                EXPECT_TRUE(medio > celda.arriba && medio < celda.abajo) << texto.toStdString() << " en " << medio;
                EXPECT_GE(op.x, celda.izquierda) << texto.toStdString();
                EXPECT_LE(fin, celda.derecha) << texto.toStdString();
            }
        }
    }
}

// Lines 1 to 4 keep their interval at column 116, lines 5 and 6 two
// columns further; a dose without quantity prints with its unit, the
// quantity's unit does not.
TEST_F(OrdenesImpresas, LineasDeProductos)
{
    Orden& o = Nueva();
    o.Producto1Orden = QStringLiteral("Cobre");
    o.Cantidad1Orden = 3;
    o.Unidad1Orden = QStringLiteral("kg.");
    o.PlazoSeguridad1Orden = 14;
    o.Producto2Orden = QStringLiteral("Aceite");
    o.Unidad2Orden = QStringLiteral("lt.");
    o.Dosis2Orden = 2.5f;
    o.UnidadDosis2Orden = QStringLiteral("cc./lt.");
    o.Producto5Orden = QStringLiteral("Azufre");
    o.PlazoSeguridad5Orden = 7;
    m.Fitosanitarios.Redimensiona(2);
    m.Fitosanitarios[1].NombreComercialFitosanitario = QStringLiteral("Cobre");
    m.Fitosanitarios[1].RegistroFitosanitario = QStringLiteral("12345");
    m.Fitosanitarios[1].FormuladoFitosanitario = QStringLiteral("Oxicloruro 50%");
    m.Fitosanitarios[2].NombreComercialFitosanitario = QStringLiteral("Cobre");
    m.Fitosanitarios[2].RegistroFitosanitario = QStringLiteral("99999");
    m.EdicionOrden.Seleccion = 1;
    ASSERT_TRUE(Imprime(ImprimeOrdenTratamiento));
    const QStringList textos = captura.Textos();

    // A column is as wide whatever the page's scale.
    const double columna = kCol10;
    EXPECT_NEAR(Op(QStringLiteral(" 14 ")).x, 115 * columna, 1e-6);
    EXPECT_NEAR(Op(QStringLiteral(" 7 ")).x, 117 * columna, 1e-6);
    EXPECT_TRUE(textos.contains(QStringLiteral(" 2.5 "))) << T(textos);
    EXPECT_NEAR(Op(QStringLiteral("cc./lt.")).x, (116 - 7 - 1) * columna, 1e-6);
    EXPECT_FALSE(textos.contains(QStringLiteral("lt."))) << "no quantity, no quantity unit";
    // The first register row of the name gives number and composition.
    EXPECT_TRUE(textos.contains(QStringLiteral("12345")));
    EXPECT_FALSE(textos.contains(QStringLiteral("99999")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Oxicloruro 50%")));
}

// The editor's prompts print as nothing and the row keeps them empty, with
// no change marked; an applicator the register does not hold prints with an
// empty card number.
TEST_F(OrdenesImpresas, AvisosVaciosYAplicadorSinCarnet)
{
    Orden& o = Nueva();
    o.FenologiaOrden = QStringLiteral("Selecciona la fenología");
    o.MaquinariaOrden = QStringLiteral("Selección de maquinaria");
    o.TecnicoOrden = QStringLiteral("Selecciona el asesor técnico");
    o.RecibidorOrden = QStringLiteral("Selecciona el recibidor y que firma la orden");
    o.AplicadorOrden = QStringLiteral("Pepe");
    m.Asesores.Redimensiona(1);
    m.Asesores[1].NombreTratadorAsesor = QStringLiteral("Otro");
    m.Asesores[1].CarnetTratadorAsesor = QStringLiteral("C-1");
    m.EdicionOrden.Seleccion = 1;
    ASSERT_TRUE(Imprime(ImprimeOrdenTratamiento));
    const QStringList textos = captura.Textos();
    for (const QString& aviso :
         {QStringLiteral("Selecciona la fenología"), QStringLiteral("Selección de maquinaria"),
          QStringLiteral("Selecciona el asesor técnico"), QStringLiteral("Selecciona el recibidor y que firma la orden")})
        EXPECT_FALSE(textos.join(QLatin1Char('|')).contains(aviso)) << aviso.toStdString();
    const qsizetype pepe = textos.indexOf(QStringLiteral("Pepe"));
    ASSERT_GE(pepe, 0) << T(textos);
    EXPECT_EQ(textos.value(pepe + 1), QStringLiteral("Nºcarnet: ")) << T(textos);
    const Orden& r = m.Ordenes[1];
    EXPECT_TRUE(r.FenologiaOrden.isEmpty() && r.MaquinariaOrden.isEmpty() && r.TecnicoOrden.isEmpty()
                && r.RecibidorOrden.isEmpty());
    EXPECT_EQ(m.EdicionOrden.Modificado, 0);
    EXPECT_EQ(m.EdicionOrden.Seleccion, 1) << "the form keeps the selection";
    EXPECT_TRUE(textos.contains(QStringLiteral("ORDEN DE TRATAMIENTO FITOSANITARIO  Campaña: 2026")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Murcia")));
}

// Without a selection nothing is asked and nothing printed.
TEST_F(OrdenesImpresas, SinOrdenElegidaNoHayFormulario)
{
    Nueva();
    m.EdicionOrden.Seleccion = 0;
    ImprimeOrdenTratamiento(nullptr, m);
    EXPECT_TRUE(captura.documentos.empty());
}

// A user's printout: the form to a PDF file, read back.
TEST_F(OrdenesImpresas, FormularioEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    Orden& o = Nueva();
    o.Producto1Orden = QStringLiteral("Oxicloruro Cobre");
    o.Cantidad1Orden = 3;
    o.Unidad1Orden = QStringLiteral("kg.");
    o.Dosis1Orden = 0.5f;
    o.UnidadDosis1Orden = QStringLiteral("%");
    o.PlazoSeguridad1Orden = 14;
    o.FincaOrden = QStringLiteral("Finca Norte");
    o.PlagaOrden = QStringLiteral("Repilo");
    o.CultivoOrden = QStringLiteral("Olivo");
    o.FenologiaOrden = QStringLiteral("Floración");
    o.JustificacionOrden = QStringLiteral("Se ha superado el umbral de daños, con manchas en las hojas.");
    o.TecnicoOrden = QStringLiteral("Ana Ruiz");
    o.RecibidorOrden = QStringLiteral("Luis Gil");
    m.EdicionOrden.Seleccion = 1;
    const QString fichero = e.Ruta(QStringLiteral("Orden.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) {
        ImprimeOrdenTratamiento(nullptr, m);
    });
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("ORDEN DE TRATAMIENTO FITOSANITARIO"))) << texto.toStdString();
    for (const char* esperado : {"Oxicloruro Cobre", "Repilo", "Ana Ruiz", "Luis Gil", "manchas en las hojas"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// The three boxes of an order's texts, read back from its PDF: each text
// begins where its heading begins, and every word of it lies inside its
// box's rules. A short text started left of the box and on its top rule
// when an earlier printout (the notebook's zones) had left the long texts'
// column and width set, and above the box when no stage lowered its
// heading; a long one, narrowed to fit, started right.
TEST_F(OrdenesImpresas, CadaTextoDentroDeSuCajaLeidoDelPdf)
{
    SALTA_SIN_PDFTOTEXT();
    struct Caja {
        const char* encabezado; // its first word
        QString Orden::*texto;
        QStringList palabras;   // each text's words are its own
        double arriba, abajo;   // units of the form
    };
    const Caja cajas[] = {
        {"JUSTIFICACIÓN", &Orden::JustificacionOrden,
         {QStringLiteral("Preventivo"), QStringLiteral("por"), QStringLiteral("lluvias")}, 62, 80.5},
        {"OTRAS", &Orden::ObservacionesOrden, {QStringLiteral("Viento"), QStringLiteral("en"), QStringLiteral("calma")},
         181, 196},
        {"ALTERNATIVAS", &Orden::AlternativasOrden,
         {QStringLiteral("Trampeo"), QStringLiteral("masivo"), QStringLiteral("cromático")}, 209, 225},
    };
    const struct {
        const char* nombre;
        int veces;  // the box's words, over and over
        bool estadio;
    } casos[] = {{"corto", 1, false}, {"dos líneas", 8, true}, {"estrechado", 30, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        m.Ordenes.Limpia();
        Orden& o = Nueva();
        if (c.estadio) {
            o.CultivoOrden = QStringLiteral("Olivo");
            o.FenologiaOrden = QStringLiteral("Floración");
        }
        for (const Caja& caja : cajas)
            o.*caja.texto = (caja.palabras.join(QLatin1Char(' ')) + QLatin1Char(' ')).repeated(c.veces).trimmed();
        m.EdicionOrden.Seleccion = 1;
        // As the notebook's zones leave them.
        m.TabTextoImpresion = 10;
        m.AnchoTextoImpresion = 115;
        const QString fichero = e.Ruta(QStringLiteral("Orden.pdf"));
        ImprimeEnPdf(fichero, [&](GuionTest&) { ImprimeOrdenTratamiento(nullptr, m); });
        ASSERT_EQ(ImpresoraActual().Papel, QPageSize::A4);
        // On an upright A4 sheet a unit of the form across is a millimetre,
        // down its 296 units fill the printable height.
        const QSizeF area = AreaImprimible(ImpresoraActual());
        const auto enHoja = [&](double x, double y) {
            return QPointF(kMargenImpresionMm + x * area.width() / kAnchoAreaVertical,
                           kMargenImpresionMm + y * area.height() / 296);
        };
        const std::vector<PalabraPdf> palabras = PalabrasDePdf(fichero);
        for (const Caja& caja : cajas) {
            SCOPED_TRACE(caja.encabezado);
            const QRectF dentro(enHoja(22.5, caja.arriba), enHoja(190, caja.abajo));
            const auto [leidas, lineas] = CompruebaPalabrasEnCaja(palabras, 0, caja.palabras, dentro);
            const auto encabezado = std::find_if(palabras.begin(), palabras.end(), [&](const PalabraPdf& p) {
                return p.texto == QString::fromUtf8(caja.encabezado);
            });
            EXPECT_EQ(leidas, caja.palabras.size() * c.veces);
            ASSERT_NE(encabezado, palabras.end());
            for (const auto& [y, x] : lineas)
                EXPECT_NEAR(x, encabezado->caja.left(), 0.05) << "la línea de " << y << " mm";
        }
    }
}

// ------------------------------------------------------------------ list

// A text of 94 characters prints whole; of 95, its first 94, a hyphen and
// the last character on the next line at column 12.
TEST_F(OrdenesImpresas, ListaCortaLosTextosEn94)
{
    const QString a94 = QString(93, QLatin1Char('a')) + QLatin1Char('Z');
    const QString b95 = QString(94, QLatin1Char('b')) + QLatin1Char('Y');
    Nueva().ObservacionesOrden = a94;
    Nueva().AlternativasOrden = b95;
    ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(a94)) << T(textos);
    EXPECT_TRUE(textos.contains(b95.left(94) + QLatin1Char('-')));
    EXPECT_NEAR(Op(QStringLiteral("Y")).x, 11 * kCol10, 1e-6);
}

// A text longer than two lines goes on in lines of 94 and a hyphen at column
// 12, none of it past the paper's edge.
TEST_F(OrdenesImpresas, ListaSigueLosTextosLargosEnLineasDe94)
{
    QString largo;
    for (int k = 0; k < 300; ++k)
        largo += QChar(QLatin1Char('a' + k % 26));
    Nueva().ObservacionesOrden = largo;
    ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(largo.left(94) + QLatin1Char('-'))) << T(textos);
    for (const QString& resto : {largo.mid(94, 94) + QLatin1Char('-'), largo.mid(188, 94) + QLatin1Char('-'),
                                 largo.mid(282)}) {
        EXPECT_TRUE(textos.contains(resto)) << resto.toStdString() << " en " << T(textos);
        EXPECT_NEAR(Op(resto).x, 11 * kCol10, 1e-6);
    }
    EXPECT_LT(Op(largo.mid(188, 94) + QLatin1Char('-')).y, Op(largo.mid(282)).y);
}

// The justification, the observations and the alternatives each print
// under a label of their own, the text on the label's line right after it:
// the justification is not a second "Observaciones".
TEST_F(OrdenesImpresas, ListaConCadaTextoBajoSuEtiqueta)
{
    Orden& o = Nueva();
    o.JustificacionOrden = QStringLiteral("Umbral de daños superado");
    o.ObservacionesOrden = QStringLiteral("Viento en calma");
    o.AlternativasOrden = QStringLiteral("Trampeo masivo");
    ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
    const struct {
        const char* etiqueta;
        const QString& texto;
    } bloques[] = {{"Justificación del tratamiento:  ", o.JustificacionOrden},
                   {"Observaciones:  ", o.ObservacionesOrden},
                   {"Alternativas no químicas:  ", o.AlternativasOrden}};
    const QStringList textos = captura.Textos();
    double y = 0;
    for (const auto& b : bloques) {
        SCOPED_TRACE(b.etiqueta);
        const QString etiqueta = QString::fromUtf8(b.etiqueta);
        EXPECT_EQ(textos.count(etiqueta), 1) << T(textos);
        const OperacionImpresa& rotulo = Op(etiqueta);
        const OperacionImpresa& texto = Op(b.texto);
        EXPECT_NEAR(texto.y, rotulo.y, 0.5);
        EXPECT_NEAR(texto.x, rotulo.x + 8 * 0.2 * etiqueta.size(), 1e-6);
        EXPECT_GT(texto.y, y);
        y = texto.y;
    }
}

// A product line of the orders list names its product whatever its
// quantity holds: a negative one, or one that is not a number (a damaged
// or foreign file), leaves the name with the dose and interval, never the
// interval alone.
TEST_F(OrdenesImpresas, ListaConElNombreDelProductoSeaCualSeaLaCantidad)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float cantidad;
        const char* linea;
    } casos[] = {
        {5, "5 gr. de Azufre"},
        {-5, "Azufre"},
        {std::numeric_limits<float>::quiet_NaN(), "Azufre"},
        {-inf, "Azufre"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cantidad);
        m.Ordenes.Limpia();
        Orden& o = Nueva();
        const ColumnasLineaOrden& l = LineaOrden(1);
        o.*l.Producto = QStringLiteral("Azufre");
        o.*l.Cantidad = c.cantidad;
        o.*l.Unidad = QStringLiteral("gr.");
        o.*l.PsDecimal = 7;
        ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
        const QStringList textos = captura.Textos();
        const qsizetype producto = textos.indexOf(QStringLiteral("Producto 1: "));
        ASSERT_GE(producto, 0) << T(textos);
        EXPECT_EQ(textos.mid(producto + 1, 2), (QStringList{QString::fromUtf8(c.linea), QStringLiteral("  P.S.: 7 días")}))
            << T(textos);
    }
}

// A release count without an insect stands at the left edge; with one,
// after it.
TEST_F(OrdenesImpresas, ListaSueltaSinInsectoAlBordeIzquierdo)
{
    Orden& o = Nueva();
    o.Trampas1Orden = 6;
    o.Fauna2Orden = QStringLiteral("Crisopa");
    o.Trampas2Orden = 4;
    ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
    EXPECT_NEAR(Op(QStringLiteral("Nº trampas, difusores, etc. 1:  ")).x, 0, 1e-6);
    EXPECT_TRUE(captura.Textos().contains(QStringLiteral("6 trampas/difusores")));
    // 25 + the length of "Suelta insecto beneficioso 2:  Crisopa", at 8 pt.
    EXPECT_NEAR(Op(QStringLiteral("Nº trampas, difusores, etc. 2:  ")).x, (25 + 38 - 1) * 1.6, 1e-6);
}

// The variety printed is the crop master's (the later of two rows of the
// crop's name); the order keeps its own, and nothing is marked to store.
TEST_F(OrdenesImpresas, ListaConLaVariedadDelMaestroSinTocarLaOrden)
{
    m.Cultivos.Redimensiona(2);
    m.Cultivos[1].NombreCultivo = QStringLiteral("Olivo");
    m.Cultivos[1].VariedadCultivo = QStringLiteral("Hojiblanca");
    m.Cultivos[2].NombreCultivo = QStringLiteral("Olivo");
    m.Cultivos[2].VariedadCultivo = QStringLiteral("Picual");
    Orden& o = Nueva();
    o.CultivoOrden = QStringLiteral("Olivo");
    o.VariedadOrden = QStringLiteral("Arbequina");
    CalculaSufijoCampaña(m);
    EstableceRutaExplotacion(m);
    ASSERT_TRUE(QDir().mkpath(m.RutaExplotacion));
    ASSERT_TRUE(GrabaFicheroOrdenes(m));
    ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Picual"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Arbequina")));
    EXPECT_EQ(m.Ordenes[1].VariedadOrden, QStringLiteral("Arbequina"));
    EXPECT_EQ(m.EdicionOrden.Modificado, 0);
    auto leido = OtraEjecucion(m);
    LeeFicheroOrdenes(*leido);
    EXPECT_EQ(leido->Ordenes[1].VariedadOrden, QStringLiteral("Arbequina"));
}

// The selected order alone, then no selection; with none, or one beyond
// the table, every order.
TEST_F(OrdenesImpresas, ListaSegunLaSeleccion)
{
    const struct {
        int seleccion;
        const char* impresas;
    } casos[] = {{0, "1 2 3"}, {2, "2"}, {9, "1 2 3"}};
    for (const auto& c : casos) {
        m.Ordenes.Limpia();
        for (int i = 0; i < 3; ++i)
            Nueva();
        m.EdicionOrden.Seleccion = c.seleccion;
        ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
        QStringList numeros;
        for (const QString& t : captura.Textos())
            if (t.startsWith(QStringLiteral("Nº: ")))
                numeros << t.mid(4).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(numeros.join(QLatin1Char(' ')), QString::fromUtf8(c.impresas)) << c.seleccion;
        EXPECT_EQ(m.EdicionOrden.Seleccion, 0);
    }
}

// The three persons, each with the data block of the recipient of that name.
TEST_F(OrdenesImpresas, ListaConLasTresPersonasYSusDatos)
{
    for (const char* nombre : {"Ana", "Luis", "Eva"}) {
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
        m.Destinatarios.Ultima().PoblacionDestinatario = QStringLiteral("Lorca");
    }
    Orden& o = Nueva();
    o.TecnicoOrden = QStringLiteral("Ana");
    o.AplicadorOrden = QStringLiteral("Luis");
    o.RecibidorOrden = QStringLiteral("Eva");
    ASSERT_TRUE(Imprime(ImprimeListaOrdenes));
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(QStringLiteral("Lorca")), 3) << T(textos);
    for (const char* etiqueta : {"Persona que asesora la orden de tratamiento:  ",
                                 "Persona que realiza el tratamiento fitosanitario:  ",
                                 "Persona que recibe y firma la orden de tratamiento:  "})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(etiqueta))) << etiqueta;
}

// The sheets a list is printed on, as the print dialog picks them.
struct HojaLista {
    const char* nombre;
    int indice;   // in ComboTamaño
    QPageSize::PageSizeId papel;
    bool horizontal;
};

// An order with long but ordinary values in every field: names of 40 to 60
// characters, a product named in 70, quantities with decimals and safety
// intervals at their largest, texts of a paragraph, both releases, and the
// persons' address blocks whole.
void LlenaOrdenLarga(Modelo& m)
{
    const QString persona = QStringLiteral("María Dolores Fernández-Sánchez Martínez de la Torre");
    m.Destinatarios.Redimensiona(1);
    Destinatario& d = m.Destinatarios[1];
    d.NombreDestinatario = persona;
    d.DireccionDestinatario = QStringLiteral("Carretera de la Unión, kilómetro doce, paraje Los Vientos");
    d.CodigoPostalDestinatario = QStringLiteral("30360");
    d.PoblacionDestinatario = QStringLiteral("La Unión de los Campos de Cartagena");
    d.ProvinciaDestinatario = QStringLiteral("Santa Cruz de Tenerife");
    d.CifDestinatario = QStringLiteral("ES-30-0123456789");
    d.Tlf1Destinatario = QStringLiteral("+34 968 123 456");
    d.Tlf2Destinatario = QStringLiteral("+34 968 654 321");
    m.Cultivos.Redimensiona(1);
    m.Cultivos[1].NombreCultivo = QStringLiteral("Olivo de almazara en regadío por goteo");
    m.Cultivos[1].VariedadCultivo = QStringLiteral("Picual de Jaén temprana de hoja ancha");
    m.Ordenes.Redimensiona(1);
    Orden& o = m.Ordenes[1];
    o.FechaOrden = DiaOle(QDate(2026, 4, 2));
    o.FincaOrden = QStringLiteral("Finca Norte de la Loma Alta y Cañada Honda");
    o.CultivoOrden = m.Cultivos[1].NombreCultivo;
    o.PlagaOrden = QStringLiteral("Repilo del olivo y mosca del olivo adulta");
    o.FenologiaOrden = QStringLiteral("Floración y cuajado del fruto en la mitad del árbol");
    o.ClimaOrden = QStringLiteral("Nublado con viento de levante flojo y humedad alta");
    for (int k = 1; k <= kLineasOrden; ++k) {
        const ColumnasLineaOrden& l = LineaOrden(k);
        o.*l.Producto = k == 1 ? QStringLiteral("OXICLORURO DE COBRE 50 WP")
                               : QStringLiteral("OXICLORURO DE COBRE 50 WP MOJABLE EN SUSPENSIÓN CONCENTRADA DE USO");
        o.*l.Cantidad = 123456.7f;
        o.*l.Unidad = QStringLiteral("Litros.");
        o.*l.Dosis = 12345.6f;
        o.*l.UnidadDosis = QStringLiteral("gr./Hl.");
        if (l.PsEntero)
            o.*l.PsEntero = 32767;
        else
            o.*l.PsDecimal = 12345.6f;
    }
    o.TecnicoOrden = persona;
    o.AplicadorOrden = persona;
    o.RecibidorOrden = persona;
    o.MaquinariaOrden = QStringLiteral("Pulverizador hidroneumático arrastrado de 2000 litros");
    o.TecnicaAplicacionOrden = QStringLiteral("Pulverización hidráulica a baja presión");
    o.Fauna1Orden = QStringLiteral("Crisopa verde común de los olivares");
    o.Trampas1Orden = 32767;
    o.Fauna2Orden = QStringLiteral("Orius laevigatus de los invernaderos del sur");
    o.Trampas2Orden = 32767;
    const QString parrafo = QStringLiteral("Se ha superado el umbral de daños en las hojas del olivar tras las "
                                           "lluvias de la semana, con manchas en más de la mitad de los árboles "
                                           "revisados en la parcela. ");
    o.JustificacionOrden = parrafo + parrafo;
    o.ObservacionesOrden = parrafo.toUpper();
    o.AlternativasOrden = QStringLiteral("WWWWWWWWWW ").repeated(20);
}

// Where the ink of a text ends (its trailing blanks leave none), with the
// installed fonts.
double FinTinta(const OperacionImpresa& op)
{
    QString tinta = op.texto;
    while (tinta.endsWith(QLatin1Char(' ')))
        tinta.chop(1);
    return op.x + MetricasSistema().AnchoTexto(op.fuente, tinta);
}

// The texts that run into the next one on their line: each item of a line
// is printed left to right, the next on the same line (a label 0.4 mm
// lower than its value) starting where the one before ends at the earliest.
QStringList TextosQueSeMontan(const DocumentoImpreso& doc)
{
    QStringList montados;
    for (const PaginaImpresa& pagina : doc.paginas) {
        const std::vector<OperacionImpresa> textos = TextosDePagina(pagina);
        for (size_t k = 1; k < textos.size(); ++k) {
            const OperacionImpresa& a = textos[k - 1];
            const OperacionImpresa& b = textos[k];
            if (qAbs(b.y - a.y) < 1 && !b.texto.trimmed().isEmpty() && FinTinta(a) > b.x + 0.01)
                montados << QStringLiteral("«%1» hasta %2 mm, «%3» desde %4 mm")
                                .arg(a.texto.trimmed(), QString::number(FinTinta(a), 'f', 1), b.texto.trimmed(),
                                     QString::number(b.x, 'f', 1));
        }
    }
    return montados;
}

// On every sheet, with the installed fonts: every value of an order with
// long values is printed whole, in its face at its full width, on the
// paper and clear of the item before it. A field that does not fit after
// the others on its line (the problem, the weather, the technique) goes on
// the next line under the first; a dose or safety interval that does not
// fit after a long product name goes on the next line under the product.
// They were squeezed to a sliver at the right edge or printed past it.
TEST_F(OrdenesImpresas, ListaConValoresLargosEnCadaHoja)
{
    SustituyeMetricasImpresion(nullptr);
    const HojaLista hojas[] = {{"A4", 1, QPageSize::A4, false},
                                 {"A4 horizontal", 1, QPageSize::A4, true},
                                 {"A5", 2, QPageSize::A5, false}};
    LlenaOrdenLarga(m);
    const Orden& o = m.Ordenes[1];
    const QStringList valores = {o.FincaOrden,
                                 o.CultivoOrden,
                                 m.Cultivos[1].VariedadCultivo,
                                 o.PlagaOrden,
                                 o.FenologiaOrden,
                                 o.ClimaOrden,
                                 QStringLiteral("al 12345.6 gr./Hl."),
                                 QStringLiteral("P.S.: 12345.6 días"),
                                 QStringLiteral("P.S.: 32767 días"),
                                 o.MaquinariaOrden,
                                 o.TecnicaAplicacionOrden,
                                 o.Fauna1Orden,
                                 QStringLiteral("32767 trampas/difusores")};
    for (const HojaLista& hoja : hojas) {
        SCOPED_TRACE(hoja.nombre);
        m.EdicionOrden.Seleccion = 0;
        RespondeImpresion("CmdOk", [&](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("ComboTamaño"))->setCurrentIndex(hoja.indice);
            auto* horizontal = d->findChild<QRadioButton*>(QStringLiteral("OptionHorizontal"));
            horizontal->setEnabled(true);
            horizontal->setChecked(hoja.horizontal);
        });
        ImprimeListaOrdenes(nullptr, m);
        ASSERT_FALSE(captura.documentos.empty());
        const DocumentoImpreso& doc = captura.documentos.back();
        ASSERT_EQ(doc.ajustes.Papel, hoja.papel);
        ASSERT_EQ(doc.ajustes.Orientacion, hoja.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_EQ(T(FueraDelArea(doc)), T({}));
        EXPECT_EQ(T(TextosQueSeMontan(doc)), T({}));
        for (const QString& valor : valores) {
            int veces = 0;
            for (const PaginaImpresa& pagina : doc.paginas)
                for (const OperacionImpresa& op : TextosDePagina(pagina))
                    if (op.texto.trimmed() == valor) {
                        ++veces;
                        EXPECT_EQ(op.fuente.Ancho, 100) << valor.toStdString();
                    }
            EXPECT_GE(veces, 1) << valor.toStdString() << " en " << T(captura.Textos());
        }
    }
}

// `n` orders, each with its three persons, every person a recipient with an
// address; by default as many as a campaign holds, some 8,500 pages.
void OrdenesAlLimite(Modelo& m, int n = Tabla<Orden>::MaxFilas)
{
    m.Destinatarios.Redimensiona(n);
    m.Ordenes.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m.Destinatarios[k].NombreDestinatario = QStringLiteral("Persona %1").arg(k);
        m.Destinatarios[k].PoblacionDestinatario = QStringLiteral("Lorca");
        Orden& o = m.Ordenes[k];
        o.FechaOrden = DiaOle(QDate(2026, 4, 2));
        o.TecnicoOrden = QStringLiteral("Persona %1").arg(n + 1 - k);
        o.AplicadorOrden = QStringLiteral("Persona %1").arg(k);
        o.RecibidorOrden = QStringLiteral("Persona %1").arg((k * 7) % n + 1);
    }
}

// The list of 32767 orders is laid out on a thread of its own, with its
// progress dialog (shown at once here) while the windows keep answering;
// what it prints is every order with its persons' data blocks.
TEST_F(OrdenesImpresas, ListaAlLimiteConSuProgresoFueraDeLasVentanas)
{
    OrdenesAlLimite(m);
    const int n = m.Ordenes.Num();
    const ProgresoInmediato inmediato;
    QString texto;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        LeeProgresoAlAbrirse(texto);
    });
    ImprimeListaOrdenes(nullptr, m);
    EXPECT_EQ(texto, QStringLiteral("Preparando las órdenes de tratamiento..."));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(QStringLiteral("Lorca")), 3 * n);
    EXPECT_EQ(textos.count(QStringLiteral("Nº: %1   ").arg(n) + TextoFechaCorta(m.Ordenes[n].FechaOrden)), 1);
    EXPECT_EQ(m.DestinatarioBloqueDatos, m.Ordenes[n].RecibidorOrden);
    EXPECT_EQ(m.EdicionOrden.Seleccion, 0);
}

// Cancelled, the list of 32767 orders prints nothing, says nothing, and
// leaves the selection and the last address block's name as they were.
TEST_F(OrdenesImpresas, ListaCanceladaNoImprimeNada)
{
    OrdenesAlLimite(m);
    m.DestinatarioBloqueDatos = QStringLiteral("Antes");
    m.EdicionOrden.Seleccion = 99999;
    const ProgresoInmediato inmediato;
    MaquetacionRetenida retenida;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        CancelaProgresoAlAbrirse(nullptr, &retenida);
    });
    {
        GuionTest sinAvisos;
        ImprimeListaOrdenes(nullptr, m);
    }
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.ImpresionCancelada, 0);
    EXPECT_EQ(m.DestinatarioBloqueDatos, QStringLiteral("Antes"));
    EXPECT_EQ(m.EdicionOrden.Seleccion, 99999);
}

// A list of 600 orders, some 160 pages, printed into a PDF file as the user
// prints it: the pages go to the file as they are laid out, a few held at a
// time, not the whole list (at the row limit it held some 8,500 at once).
TEST_F(OrdenesImpresas, ListaLargaConPocasPaginasALaVez)
{
    OrdenesAlLimite(m, 600);
    const QString pdf = e.Ruta(QStringLiteral("Ordenes.pdf"));
    ReiniciaMaximoPaginasVivas();
    const qint64 antes = PaginasVivas();
    ImprimeEnPdf(pdf, [&](GuionTest&) { ImprimeListaOrdenes(nullptr, m); });
    const int paginas = PaginasDePdf(pdf);
    ASSERT_GE(paginas, 100);
    EXPECT_LE(MaximoPaginasVivas() - antes, 40) << paginas << " páginas";
    EXPECT_EQ(PaginasVivas(), antes);
    EXPECT_EQ(m.EdicionOrden.Seleccion, 0);
}

// The list printed page by page is, byte for byte, the PDF file its whole
// document gives (the file's date of creation apart): the same pages.
TEST_F(OrdenesImpresas, ListaPorPaginasComoEntera)
{
    OrdenesAlLimite(m, 600);
    const QString pdf = e.Ruta(QStringLiteral("Ordenes.pdf"));
    ImprimeEnPdf(pdf, [&](GuionTest&) { ImprimeListaOrdenes(nullptr, m); });

    // The same list caught whole, then sent as the document it was.
    DocumentoImpreso entero;
    const QString otro = e.Ruta(QStringLiteral("Entera.pdf"));
    ImprimeEnPdf(otro, [&](GuionTest&) {
        SustituyeSalidaImpresion([&](const DocumentoImpreso& doc) {
            entero = doc;
            return true;
        });
        ImprimeListaOrdenes(nullptr, m);
        SustituyeSalidaImpresion(nullptr);
    });
    ASSERT_GE(entero.paginas.size(), 100u);
    ASSERT_EQ(entero.ajustes.FicheroPdf, otro);
    EXPECT_TRUE(MismoPdfQueEntero(pdf, entero));
}

} // namespace

} // namespace prueba_ordenes_impresas_test

