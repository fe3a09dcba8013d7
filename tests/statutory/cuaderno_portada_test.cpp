// The notebook's cover and holding form: the title lines by variant, the
// initial data, the page number's size, the form's observations and the
// administrator's address block; once, a real PDF.

#include "statutory/statutory.h"
#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/impresion.h"


#include <gtest/gtest.h>

#include <QPageSize>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace cuaderno_portada_test {

namespace {

const QString kTituloDecreto = QStringLiteral("CUADERNO DE CAMPO CONFORME AL RD 1311/2012 DEL 14 DE SEPTIEMBRE");
const QString kTituloCondicionalidad =
    QStringLiteral("CUADERNO DE CAMPO PARA CUMPLIR LOS REQUISITOS DE LA CONDICIONALIDAD");

class PortadaCuaderno : public ::testing::Test {
protected:
    PortadaCuaderno()
    {
        PreparaExplotacion(m, QStringLiteral("Los Olivos"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2);
        m.Campañas.Fila(m.ExplotacionActual, 1).FechaInicioCampaña = DiaOle(QDate(2025, 1, 10));
        m.Campañas.Fila(m.ExplotacionActual, 2).FechaInicioCampaña = DiaOle(QDate(2026, 1, 10));
        p.EscalaMilimetros();
        p.CurrentY = 20;
    }
    Explotacion& H() { return m.Explotaciones[m.ExplotacionActual]; }
    QStringList Pagina(int k) const { return p.Documento().paginas.at(size_t(k)).Textos(); }
    std::vector<OperacionImpresa> Ops(int k) const { return TextosDePagina(p.Documento().paginas.at(size_t(k))); }

    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    Impresora p;
};

TEST_F(PortadaCuaderno, LineasDeTituloSegunLaVariante)
{
    const struct {
        qint16 decreto;
        qint16 condicionalidad;
        QStringList titulos;
    } casos[] = {
        {0, 0, {}},
        {-1, 0, {kTituloDecreto}},
        {0, -1, {kTituloCondicionalidad}},
        {-1, -1, {kTituloDecreto, kTituloCondicionalidad}},
    };
    for (const auto& c : casos) {
        Impresora q;
        q.EscalaMilimetros();
        q.CurrentY = 20;
        m.CuadernoConTituloDecreto = c.decreto;
        m.CuadernoConCondicionalidad = c.condicionalidad;
        ImprimePortadaCuaderno(m, q);
        const auto ops = TextosDePagina(q.Documento().paginas[0]);
        QStringList primeros;
        for (size_t k = 0; k < size_t(c.titulos.size()); ++k)
            primeros << ops[k].texto;
        EXPECT_EQ(T(primeros), T(c.titulos));
        // After the titles an empty line, then the holding's name.
        const OperacionImpresa& nombre = ops[size_t(c.titulos.size())];
        EXPECT_EQ(nombre.texto, QStringLiteral("EXPLOTACIÓN: Los Olivos"));
        EXPECT_DOUBLE_EQ(nombre.y, 20 + c.titulos.size() * 5.2 + 5.2);
        EXPECT_DOUBLE_EQ(nombre.fuente.Puntos, 12);
        EXPECT_TRUE(nombre.fuente.Subrayada);
    }
}

TEST_F(PortadaCuaderno, DatosInicialesConLaPrimeraCampaña)
{
    m.Parcelas.Redimensiona(2);
    m.Parcelas[1].SuperficieUtilParcela = 1.25f;
    m.Parcelas[2].SuperficieUtilParcela = 0.5f;
    ImprimePortadaCuaderno(m, p);
    const QStringList t = Pagina(0);
    EXPECT_TRUE(t.contains(QStringLiteral("CAMPAÑA: 2026"))) << T(t);
    EXPECT_TRUE(t.contains(TextoFechaLocalOVacia(DiaOle(QDate(2025, 1, 10))))) << T(t);
    EXPECT_TRUE(t.contains(QStringLiteral(" 2"))) << T(t);
    EXPECT_TRUE(t.contains(QStringLiteral(" 1.75 Hectáreas"))) << T(t);
    // The regulations in the Tahoma face, from column 16.
    const OperacionImpresa* normativa = Busca(p.Documento(), QStringLiteral("NORMATIVA REGULADORA"));
    ASSERT_TRUE(normativa);
    bool vistaTahoma = false;
    for (const OperacionImpresa& op : Ops(0))
        if (op.texto.startsWith(QStringLiteral("Decreto 36/2008"))) {
            vistaTahoma = true;
            EXPECT_DOUBLE_EQ(op.x, 15 * 2.0);
            EXPECT_TRUE(op.fuente.Familia.startsWith(QStringLiteral("Liberation Sans")));
        }
    EXPECT_TRUE(vistaTahoma) << T(t);
    EXPECT_TRUE(t.join(QString()).contains(QStringLiteral("Junta de Andalucía")));
    // Nothing of pest management: the number in 12 pt, laid out at 285 mm,
    // its 4.8 mm line raised to end at the printable area's foot, 287 mm.
    EXPECT_DOUBLE_EQ(Ops(0).back().y, 287 - 4.8);
    EXPECT_DOUBLE_EQ(Ops(0).back().fuente.Puntos, 12);
}

// The total useful area is the sum of the plots' areas as typed: forty
// plots of 1.3 ha make 52 ha, and a thousand of 0.1 ha make 100, not the
// 51.99998 and 99.99905 that adding them up in single precision leaves.
TEST_F(PortadaCuaderno, SuperficieTotalSinErroresDeRedondeo)
{
    const struct {
        int parcelas;
        float superficie;
        const char* total;
    } casos[] = {
        {40, 1.3f, " 52 Hectáreas"},
        {1000, 0.1f, " 100 Hectáreas"},
        {150, 2.37f, " 355.5 Hectáreas"},
    };
    for (const auto& c : casos) {
        m.Parcelas.Redimensiona(c.parcelas);
        for (int i = 1; i <= c.parcelas; ++i)
            m.Parcelas[i].SuperficieUtilParcela = c.superficie;
        Impresora q;
        q.EscalaMilimetros();
        q.CurrentY = 20;
        ImprimePortadaCuaderno(m, q);
        const QStringList t = q.Documento().paginas.at(0).Textos();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.total))) << c.parcelas << T(t);
    }
}

TEST_F(PortadaCuaderno, GestionDePlagasYRiesgo)
{
    H().BajaUtilizacionExplotacion = -1;
    H().GestionPlagasExplotacion = -1;
    H().IntegradaExplotacion = -1;
    H().AsistidaAsesorExplotacion = -1;
    H().RiesgoExplotacion = QStringLiteral("Riesgo  bajo");
    ImprimePortadaCuaderno(m, p);
    const QStringList t = Pagina(0);
    EXPECT_EQ(t.count(QStringLiteral("GESTIÓN DE PLAGAS EN LA EXPLOTACIÓN ")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("Explotación excenta por baja utilización de productos fitosanitarios.")));
    const auto ops = Ops(0);
    const OperacionImpresa* etiqueta = Busca(p.Documento(), QStringLiteral("La explotación realiza gestión de plagas mediante: "));
    const OperacionImpresa* primera = Busca(p.Documento(), QStringLiteral("Gestionada por Producción integrada"));
    const OperacionImpresa* segunda = Busca(p.Documento(), QStringLiteral("Gestionada por asesor"));
    ASSERT_TRUE(etiqueta && primera && segunda);
    EXPECT_DOUBLE_EQ(primera->y, etiqueta->y);
    // The later ways stand under the first, not at the page's left edge.
    EXPECT_DOUBLE_EQ(segunda->x, primera->x);
    EXPECT_GT(segunda->y, primera->y);
    EXPECT_TRUE(t.contains(QStringLiteral("Riesgo bajo"))) << T(t);
    // The page number keeps the 10 pt of the blocks; its 4 mm line ends at
    // the printable area's foot.
    EXPECT_DOUBLE_EQ(ops.back().fuente.Puntos, 10);
    EXPECT_DOUBLE_EQ(ops.back().y, 287 - 4);
}

TEST_F(PortadaCuaderno, ObservacionesDelFormularioHasta84CaracteresEnSuLinea)
{
    for (int largo : {84, 85}) {
        Impresora q;
        q.EscalaMilimetros();
        q.CurrentY = 20;
        m.TabTextoImpresion = 16;
        m.AnchoTextoImpresion = 110;
        QString obs = QStringLiteral("a  b") + QString(largo - 4, QLatin1Char('c'));
        H().ObservacionesExplotacion = obs;
        ImprimeDatosExplotacionCuaderno(m, q);
        const DocumentoImpreso& doc = q.Documento();
        const OperacionImpresa* etiqueta = Busca(doc, QStringLiteral("Observaciones: "));
        ASSERT_TRUE(etiqueta) << largo;
        const QStringList t = doc.paginas[0].Textos();
        if (largo == 84) {
            const OperacionImpresa* valor = Busca(doc, obs);
            ASSERT_TRUE(valor) << T(t);
            EXPECT_NEAR(valor->y, etiqueta->y - 0.4, 1e-9);
        } else {
            // Cleaned of its double blank and wrapped from the next line.
            EXPECT_FALSE(t.contains(obs));
            const QString limpio = QStringLiteral("a b") + QString(largo - 4, QLatin1Char('c'));
            EXPECT_TRUE(t.join(QString()).contains(limpio)) << T(t);
            EXPECT_EQ(m.TabTextoImpresion, 0);
        }
    }
}

TEST_F(PortadaCuaderno, FormularioConSusRayasYElBloqueDelAdministrador)
{
    H().RegistroExplotacion = QString();
    H().CifExplotacion = QStringLiteral("B123");
    H().RepresentanteExplotacion = QStringLiteral("Ana Gil");
    m.Destinatarios.Redimensiona(1);
    Destinatario& d = m.Destinatarios[1];
    d.NombreDestinatario = QStringLiteral("Ana Gil");
    d.DireccionDestinatario = QStringLiteral("C/ Sol 3");
    d.PoblacionDestinatario = QStringLiteral("Úbeda");
    d.Tlf1Destinatario = QStringLiteral("953000000");
    ImprimeDatosExplotacionCuaderno(m, p);
    const QStringList t = Pagina(0);
    for (const char* texto : {"DATOS GENERALES DE LA EXPLOTACIÓN", "Nº de Registro:  ", "NIF ó CIF:  ", "B123",
                              "Dirección:  ", "C/ Sol 3", "Población:  ", "Úbeda", "Tlf. 1:  ", "953000000",
                              "Firma del representante o titular de la explotación"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto << T(t);
    // An empty register number leaves its rule right after the label (at
    // 1.5 × (16 + 17 + 1) mm when the label ends before it; here, two
    // millimetres a character, after the label's end), and the next label
    // after the rule.
    const OperacionImpresa* registro = Busca(p.Documento(), QStringLiteral("Nº de Registro:  "));
    const OperacionImpresa* cif = Busca(p.Documento(), QStringLiteral("NIF ó CIF:  "));
    ASSERT_TRUE(registro && cif);
    const double finEtiqueta = registro->x + 2.0 * double(QStringLiteral("Nº de Registro:").size());
    int rayas = 0;
    for (const OperacionImpresa& op : p.Documento().paginas[0].operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Linea && op.x == op.x2 && op.y == 34.5 && op.y2 == 40.1) {
            ++rayas;
            EXPECT_GT(op.x, finEtiqueta);
            EXPECT_LT(op.x, qMax(51.0, finEtiqueta + 6));
            EXPECT_LT(op.x, cif->x);
        }
    EXPECT_EQ(rayas, 1);
    // The page number's 12 pt line ends at the printable area's foot.
    EXPECT_DOUBLE_EQ(Ops(0).back().y, 287 - 4.8);
}

// Two recipients share the administrator's name: each has its address
// block, in the table's order, the second in three rows of its own under
// the first one's, inside the form's frame, which grows by them; the
// observations and the signature box follow the frame.
TEST_F(PortadaCuaderno, UnBloqueDeDireccionPorCadaDestinatarioDelNombre)
{
    H().RepresentanteExplotacion = QStringLiteral("Ana Gil");
    H().ObservacionesExplotacion = QStringLiteral("Finca de secano");
    m.Destinatarios.Redimensiona(3);
    const struct {
        const char* nombre;
        const char* direccion;
        const char* poblacion;
        const char* cif;
    } destinatarios[] = {{"Ana Gil", "C/ Sol 3", "Úbeda", "11111111H"},
                         {"Otro", "C/ Luna 1", "Baeza", "22222222J"},
                         {"Ana Gil", "Cortijo Alto", "Linares", "33333333P"}};
    for (int k = 1; k <= 3; ++k) {
        Destinatario& d = m.Destinatarios[k];
        d.NombreDestinatario = QString::fromUtf8(destinatarios[k - 1].nombre);
        d.DireccionDestinatario = QString::fromUtf8(destinatarios[k - 1].direccion);
        d.PoblacionDestinatario = QString::fromUtf8(destinatarios[k - 1].poblacion);
        d.CifDestinatario = QString::fromUtf8(destinatarios[k - 1].cif);
    }
    ImprimeDatosExplotacionCuaderno(m, p);
    const auto y = [&](const char* texto) {
        const OperacionImpresa* op = Busca(p.Documento(), QString::fromUtf8(texto));
        return op ? op->y : -1.0;
    };
    for (const char* texto : {"C/ Sol 3", "Úbeda", "11111111H", "Cortijo Alto", "Linares", "33333333P"})
        EXPECT_GT(y(texto), 0) << texto << T(Pagina(0));
    EXPECT_LT(y("C/ Luna 1"), 0) << "another recipient's block";
    // Each block in its three rows: the first in rows 8 to 10, the second
    // 3 × 5.6 mm lower.
    EXPECT_GT(y("C/ Sol 3"), 68.1);
    EXPECT_LT(y("C/ Sol 3"), 73.7);
    EXPECT_NEAR(y("Cortijo Alto") - y("C/ Sol 3"), 3 * 5.6, 1e-9);
    EXPECT_NEAR(y("Linares") - y("Úbeda"), 3 * 5.6, 1e-9);
    EXPECT_NEAR(y("33333333P") - y("11111111H"), 3 * 5.6, 1e-9);
    // The frame holds them: its box ends under the second block's last row.
    const double pie = 84.9 + 3 * 5.6;
    bool caja = false;
    for (const OperacionImpresa& op : p.Documento().paginas[0].operaciones)
        caja = caja || (op.tipo == OperacionImpresa::Tipo::Caja && op.y == 28.5 && qAbs(op.y2 - pie) < 1e-9);
    EXPECT_TRUE(caja);
    EXPECT_GT(y("Observaciones: "), pie);
    EXPECT_GT(y("Firma del representante o titular de la explotación"), y("Observaciones: "));
}

// A user's notebook to a PDF file, read back: each variant with its own
// title and every front section.
void HoldingCompleta(Modelo& m)
{
    PreparaExplotacion(m, QStringLiteral("Los Olivos"), {QStringLiteral("2026")}, 1);
    Explotacion& h = m.Explotaciones[m.ExplotacionActual];
    h.CifExplotacion = QStringLiteral("B12345678");
    h.DomicilioExplotacion = QStringLiteral("Cortijo Alto");
    h.PoblacionExplotacion = QStringLiteral("Baeza");
    h.ProvinciaExplotacion = QStringLiteral("Jaén");
    h.RepresentanteExplotacion = QStringLiteral("Ana Gil");
    h.GestionPlagasExplotacion = -1;
    h.IntegradaExplotacion = -1;
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Ana Gil");
    m.Destinatarios[1].DireccionDestinatario = QStringLiteral("C/ Sol 3");
    m.Destinatarios[1].CodigoPostalDestinatario = QStringLiteral("23440");
    m.Destinatarios[1].PoblacionDestinatario = QStringLiteral("Baeza");
    m.Destinatarios[1].ProvinciaDestinatario = QStringLiteral("Jaén");
    m.Destinatarios[1].CifDestinatario = QStringLiteral("12345678Z");
    m.Destinatarios[1].Tlf1Destinatario = QStringLiteral("953000000");
    m.Asesores.Redimensiona(1);
    m.Asesores[1].NombreAsesor = QStringLiteral("Ana Gil");
    m.Asesores[1].NombreTratadorAsesor = QStringLiteral("Pedro Ruiz");
    m.Asesores[1].CarnetTratadorAsesor = QStringLiteral("C-77");
    m.Asesores[1].TipoTratadorAsesor = 1;
    m.Maquinas.Redimensiona(1);
    m.Maquinas[1].NombreMaquina = QStringLiteral("Atomizador");
    m.Parcelas.Redimensiona(1);
    Parcela& q = m.Parcelas[1];
    q.NombreParcela = QStringLiteral("Norte");
    q.SuperficieUtilParcela = 2.5f;
    q.NumRecintosParcela = 1;
    q.RecintosParcela[1].PoligonoRecintoParcela = 12;
    q.NumCaptacionesParcela = 1;
    q.CaptacionesParcela[1].NombreCaptacionParcela = QStringLiteral("Pozo viejo");
    m.Fincas.Redimensiona(1);
    m.Fincas[1].NombreFinca = QStringLiteral("La Loma");
    m.Fincas[1].NumParcelasFinca = 1;
    m.Fincas[1].ParcelasFinca[1].ReferenciaParcelaFinca = QStringLiteral("Norte");
    m.CultivosCampaña.Redimensiona(1);
    m.CultivosCampaña[1].NombreCultivoCampaña = QStringLiteral("Olivo");
    m.CultivosCampaña[1].NumParcelasCultivoCampaña = 1;
    m.CultivosCampaña[1].ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("Norte");
}

TEST(CuadernoEnPdf, CadaVarianteConSuTituloYSusPaginas)
{
    SALTA_SIN_PDFTOTEXT();
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    HoldingCompleta(m);
    const QString fichero = e.Ruta(QStringLiteral("Cuaderno.pdf"));
    SustituyeAbreDocumento([](const QString&) { return true; });
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = fichero;
    const struct {
        qint16 Modelo::*marca;
        QString titulo;
        QString otro;
    } variantes[] = {
        {&Modelo::CuadernoConTituloDecreto, kTituloDecreto, kTituloCondicionalidad},
        {&Modelo::CuadernoConCondicionalidad, kTituloCondicionalidad, kTituloDecreto},
    };
    for (const auto& v : variantes) {
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"),
                         Dialogo::Respuesta::Aceptar, fichero);
            RespondeImpresion("CmdOk");
            m.*v.marca = -1;
            ImprimeCuadernoCampo(nullptr, m);
        }
        EXPECT_EQ(m.*v.marca, 0);
        const QString texto = TextoDePdf(fichero, {QStringLiteral("-raw")});
        EXPECT_FALSE(texto.contains(v.otro));
        for (const QString& buscado :
             {v.titulo, QStringLiteral("DATOS GENERALES DE LA EXPLOTACIÓN"), QStringLiteral("Los Olivos"),
              QStringLiteral("C/ Sol 3"), QStringLiteral("PERSONAS O EMPRESAS QUE INTERVIENEN"),
              QStringLiteral("Pedro Ruiz"), QStringLiteral("Atomizador"),
              QStringLiteral("DATOS AGRONÓMICOS DE LAS PARCELAS"), QStringLiteral("Pozo viejo"),
              QStringLiteral("FINCAS O AGRUPACIONES DE PARCELAS"), QStringLiteral("La Loma"),
              QStringLiteral("CULTIVOS EXISTENTES EN LA EXPLOTACIÓN"),
              QStringLiteral("DOCUMENTACIÓN A CONSERVAR JUNTO CON EL CUADERNO DE EXPLOTACIÓN")})
            EXPECT_TRUE(texto.contains(buscado)) << buscado.toStdString() << "\n" << texto.toStdString();
    }
    SustituyeAbreDocumento(nullptr);
}

// The notebook of a damaged or foreign holding file, read from the PDF a
// user gets: areas and flows that are not numbers print as 0, never "nan" or
// "inf"; a water point's name whole with its code; a certification cut in
// the treatments register with its note; a harvest's price with its two
// decimals.
TEST(CuadernoEnPdf, CifrasYCortesComoSeLeen)
{
    SALTA_SIN_PDFTOTEXT();
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    HoldingCompleta(m);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m.Parcelas[1].CaudalParcela = nan;
    m.Parcelas[1].SuperficieUtilParcela = std::numeric_limits<float>::infinity();
    m.Fincas[1].SuperficieFinca = nan;
    m.CultivosCampaña[1].SuperficieCultivoCampaña = -std::numeric_limits<float>::infinity();
    m.Parcelas[1].CaptacionesParcela[1].NombreCaptacionParcela = QStringLiteral("Pozo de la NORIA P-0012");
    m.CultivosCampaña[1].CertificacionCultivoCampaña = QStringLiteral("Producción integrada");
    m.Tratamientos.Redimensiona(2);
    for (int k = 1; k <= 2; ++k) {
        Tratamiento& t = m.Tratamientos[k];
        t.FechaTratamiento = DiaOle(QDate(2026, 3, 2 + k));
        t.FincaTratamiento = QStringLiteral("La Loma");
        t.CultivoTratamiento = QStringLiteral("Olivo");
        t.Producto1Tratamiento = QStringLiteral("Azufre");
        t.Cantidad1Tratamiento = 2;
    }
    m.Cosechas.Redimensiona(1);
    m.Cosechas[1].FechaCosecha = DiaOle(QDate(2026, 10, 5));
    m.Cosechas[1].ProductoCosecha = QStringLiteral("Aceituna");
    m.Cosechas[1].CantidadCosecha = 1500;
    m.Cosechas[1].UnidadesCosecha = QStringLiteral("Kg.");
    m.Cosechas[1].PrecioCosecha = 1.7f;
    m.SignoMoneda = QStringLiteral("€");
    const QString fichero = e.Ruta(QStringLiteral("Cuaderno.pdf"));
    SustituyeAbreDocumento([](const QString&) { return true; });
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = fichero;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                     fichero);
        RespondeImpresion("CmdOk");
        m.CuadernoConTituloDecreto = -1;
        ImprimeCuadernoCampo(nullptr, m);
    }
    SustituyeAbreDocumento(nullptr);
    // The text reader joins blanks.
    const QString texto = TextoDePdf(fichero).simplified();
    for (const QString& buscado :
         {QStringLiteral("Pozo de la NORIA P-0012"), QStringLiteral("Nota: Producción inte... = Producción integrada"),
          QStringLiteral("1.70 €")})
        EXPECT_TRUE(texto.contains(buscado)) << buscado.toStdString() << "\n" << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Nota: Producción inte...")), 1) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Pozo de la NORIA P =")));
    static const QRegularExpression noNumero(QStringLiteral("\\b(nan|inf)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(texto.contains(noNumero)) << texto.toStdString();
}

// The holding form's observations in the notebook's PDF, read back: under
// the frame, between its sides, above the signature box. A short text
// follows its label on its line and ends before the frame's right-hand side;
// a long one is wrapped in lines that begin where the label begins and end
// there too. The short one ran on to the paper's edge, the long one began
// further right in its larger face and its lines passed the frame's side.
TEST(CuadernoEnPdf, ObservacionesDelFormularioEntreLosLadosDelMarco)
{
    SALTA_SIN_PDFTOTEXT();
    const QStringList minusculas = {QStringLiteral("Olivar"), QStringLiteral("regadío"), QStringLiteral("goteo"),
                                    QStringLiteral("cabezal"), QStringLiteral("balsa"), QStringLiteral("propia")};
    // A short text of capitals, the widest of its length.
    const struct {
        int veces;
        bool mayusculas;
    } casos[] = {{2, true}, {6, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.veces);
        const int veces = c.veces;
        QStringList palabras = minusculas;
        if (c.mayusculas)
            for (QString& p : palabras)
                p = p.toUpper();
        UnaImpresora impresora;
        Entorno e;
        Modelo& m = *e.m;
        HoldingCompleta(m);
        const QString observaciones = (palabras.join(QLatin1Char(' ')) + QLatin1Char(' ')).repeated(veces).trimmed();
        ASSERT_EQ(observaciones.size() < 85, veces == 2);
        m.Explotaciones[m.ExplotacionActual].ObservacionesExplotacion = observaciones;
        const QString fichero = e.Ruta(QStringLiteral("Cuaderno.pdf"));
        ImprimeEnPdf(fichero, [&](GuionTest&) {
            m.CuadernoConTituloDecreto = -1;
            ImprimeCuadernoCampo(nullptr, m);
        });
        ASSERT_EQ(ImpresoraActual().Papel, QPageSize::A4);
        const std::vector<PalabraPdf> leidas = PalabrasDePdf(fichero);
        const auto busca = [&](const QString& texto) {
            const auto p = std::find_if(leidas.begin(), leidas.end(), [&](const PalabraPdf& w) { return w.texto == texto; });
            return p != leidas.end() ? &*p : nullptr;
        };
        const PalabraPdf* etiqueta = busca(QStringLiteral("Observaciones:"));
        const PalabraPdf* firma = busca(QStringLiteral("Firma"));
        ASSERT_TRUE(etiqueta && firma);
        // The frame of ten rows, on the page in millimetres (the printable
        // area starts 5 mm in).
        const double margen = kMargenImpresionMm;
        const QRectF dentro(QPointF(margen + 22.5, margen + 84.9), QPointF(margen + 190, firma->caja.top()));
        const auto [vistas, lineas] = CompruebaPalabrasEnCaja(leidas, etiqueta->pagina, palabras, dentro);
        EXPECT_EQ(vistas, palabras.size() * veces);
        if (veces == 2) {
            ASSERT_EQ(lineas.size(), 1u);
            EXPECT_GT(lineas.begin()->second, etiqueta->caja.right());
        } else {
            EXPECT_GT(lineas.begin()->first, etiqueta->caja.bottom() - 1);
            for (const auto& [y, x] : lineas)
                EXPECT_NEAR(x, etiqueta->caja.left(), 0.05) << "la línea de " << y << " mm";
        }
    }
}

} // namespace

} // namespace cuaderno_portada_test
