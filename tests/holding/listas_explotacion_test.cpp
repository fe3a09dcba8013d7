// The printed lists of the holding hub, run through the real print dialog and
// caught as documents with fixed metrics: at 10 pt a column is 2 mm and a
// line 4 mm, at 8 pt 1.6 mm and 3.2 mm, at 12 pt 2.4 mm and 4.8 mm.

#include "holding/impresiones_explotacion.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/escritorio.h"
#include "platform/progreso.h"
#include "printing/frm_prt_dlg.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace prueba_listas_explotacion_test {

namespace {

using Listado = void (*)(QWidget*, Modelo&);

constexpr double kCol8 = 1.6;
constexpr double kCol10 = 2.0;
constexpr double kLinea10 = 4.0;

double Dia(int a, int m, int d)
{
    return DiaOle(QDate(a, m, d));
}

class Lista : public ::testing::Test {
protected:
    // Prints with the dialog accepted and gives the document's texts.
    QStringList Imprime(Listado listado)
    {
        const size_t antes = captura.documentos.size();
        EXPECT_TRUE(captura.ImprimeUnDocumento([&] { listado(nullptr, m); }));
        EXPECT_EQ(m.ImpresionCancelada, 0);
        return captura.documentos.size() > antes ? captura.Textos() : QStringList();
    }
    const DocumentoImpreso& Doc() const { return captura.documentos.back(); }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

// ----------------------------------------------------------------- frame

TEST_F(Lista, TablaVaciaNoAbreElDialogo)
{
    for (Listado listado : {ImprimeListaExplotaciones, ImprimeListaFincas, ImprimeListaAsesores,
                            ImprimeListaMaquinaria, ImprimeListaCultivos, ImprimeListaPersonal}) {
        SinDialogo vigilante;
        listado(nullptr, m);
    }
    EXPECT_TRUE(captura.documentos.empty());
}

// Each list, its selection variable and a way to tell its records apart.
struct CasoLista {
    const char* nombre;
    Listado listado;
    int& (*seleccion)(Modelo&);
    void (*llena)(Modelo&);   // three records named "A", "B", "C"
};

const CasoLista kListas[] = {
    {"explotaciones", ImprimeListaExplotaciones, [](Modelo& m) -> int& { return m.EdicionExplotacion.Seleccion; },
     [](Modelo& m) {
         m.Explotaciones.Redimensiona(3);
         for (int k = 1; k <= 3; ++k)
             m.Explotaciones[k].NombreExplotacion = QString(QChar('A' + k - 1));
     }},
    {"fincas", ImprimeListaFincas, [](Modelo& m) -> int& { return m.EdicionFinca.Seleccion; },
     [](Modelo& m) {
         m.Fincas.Redimensiona(3);
         for (int k = 1; k <= 3; ++k)
             m.Fincas[k].NombreFinca = QString(QChar('A' + k - 1));
     }},
    {"asesores", ImprimeListaAsesores, [](Modelo& m) -> int& { return m.EdicionAsesor.Seleccion; },
     [](Modelo& m) {
         m.Asesores.Redimensiona(3);
         for (int k = 1; k <= 3; ++k)
             m.Asesores[k].NombreAsesor = QString(QChar('A' + k - 1));
     }},
    {"maquinaria", ImprimeListaMaquinaria, [](Modelo& m) -> int& { return m.EdicionMaquina.Seleccion; },
     [](Modelo& m) {
         m.Maquinas.Redimensiona(3);
         for (int k = 1; k <= 3; ++k)
             m.Maquinas[k].NombreMaquina = QString(QChar('A' + k - 1));
     }},
    {"cultivos", ImprimeListaCultivos, [](Modelo& m) -> int& { return m.EdicionCultivo.Seleccion; },
     [](Modelo& m) {
         m.Cultivos.Redimensiona(3);
         for (int k = 1; k <= 3; ++k)
             m.Cultivos[k].NombreCultivo = QString(QChar('A' + k - 1));
     }},
    {"personal", ImprimeListaPersonal, [](Modelo& m) -> int& { return m.EdicionPersona.Seleccion; },
     [](Modelo& m) {
         m.Personas.Redimensiona(3);
         for (int k = 1; k <= 3; ++k)
             m.Personas[k].NombrePersona = QString(QChar('A' + k - 1));
     }},
};

// Which of the records "A", "B", "C" a document holds.
QString Registros(const QStringList& textos)
{
    QString r;
    for (const QString& t : textos)
        if (t == QLatin1String("A") || t == QLatin1String("B") || t == QLatin1String("C"))
            r += t;
    return r;
}

TEST_F(Lista, SoloLaFilaSeleccionadaYLuegoLaSeleccionVuelveACero)
{
    const struct {
        int seleccion;
        const char* impresos;
    } casos[] = {
        {2, "B"},
        {3, "C"},
        {0, "ABC"},
        // A selection left behind by a longer table is no selection.
        {4, "ABC"},
        {-1, "ABC"},
    };
    for (const CasoLista& lista : kListas) {
        lista.llena(m);
        for (const auto& c : casos) {
            lista.seleccion(m) = c.seleccion;
            const QStringList textos = Imprime(lista.listado);
            EXPECT_EQ(Registros(textos), QString::fromLatin1(c.impresos)) << lista.nombre << " " << c.seleccion;
            EXPECT_EQ(lista.seleccion(m), 0) << lista.nombre << " " << c.seleccion;
        }
    }
}

TEST_F(Lista, CancelarNoImprimeYConservaLaSeleccion)
{
    for (const CasoLista& lista : kListas) {
        lista.llena(m);
        lista.seleccion(m) = 2;
        m.FilaGridExplotacion = 2;
        RespondeImpresion("CmdCancel");
        lista.listado(nullptr, m);
        EXPECT_EQ(lista.seleccion(m), 2) << lista.nombre;
        EXPECT_EQ(m.FilaGridExplotacion, 2) << lista.nombre;
        EXPECT_EQ(m.ImpresionCancelada, 0) << lista.nombre;
    }
    EXPECT_TRUE(captura.documentos.empty());
}

// Every list of more than a page: each full page ends with its number at
// 282 mm, column 58, the last page with its own at 280 mm, column 65.
TEST_F(Lista, ListaDeVariasPaginasNumeraCadaPagina)
{
    m.Maquinas.Redimensiona(40);
    for (int k = 1; k <= 40; ++k)
        m.Maquinas[k].NombreMaquina = QStringLiteral("Máquina ") + QString::number(k);
    Imprime(ImprimeListaMaquinaria);
    const DocumentoImpreso& doc = Doc();
    ASSERT_GE(doc.paginas.size(), 2u);
    for (size_t i = 0; i < doc.paginas.size(); ++i) {
        const auto ops = TextosDePagina(doc.paginas[i]);
        ASSERT_FALSE(ops.empty());
        const OperacionImpresa& numero = ops.back();
        const bool ultima = i + 1 == doc.paginas.size();
        EXPECT_EQ(numero.texto, QStringLiteral(" %1 ").arg(i + 1));
        EXPECT_DOUBLE_EQ(numero.y, ultima ? 280 : 282) << i;
        EXPECT_DOUBLE_EQ(numero.x, (ultima ? 64 : 57) * kCol10) << i;
        for (size_t k = 0; k + 1 < ops.size(); ++k) {
            EXPECT_LE(ops[k].y, 270) << ops[k].texto.toStdString();
        }
        if (i > 0) {
            EXPECT_GE(ops.front().y, 20) << "a new page starts at 20 mm";
        }
    }
    for (int k = 1; k <= 40; ++k)
        EXPECT_TRUE(Busca(doc, QStringLiteral("Máquina ") + QString::number(k))) << k;
}

// -------------------------------------------------------------- holdings

void UnaExplotacionCompleta(Modelo& m)
{
    m.Explotaciones.Redimensiona(1);
    Explotacion& x = m.Explotaciones[1];
    x.NombreExplotacion = QStringLiteral("Agrícola Sur");
    x.RegistroExplotacion = QStringLiteral("R-1");
    x.CifExplotacion = QStringLiteral("B123");
    x.DomicilioExplotacion = QStringLiteral("Calle Mayor 1");
    x.CodigoPostalExplotacion = QStringLiteral("30001");
    x.PoblacionExplotacion = QStringLiteral("Murcia");
    x.ProvinciaExplotacion = QStringLiteral("Murcia");
    x.Telefono1Explotacion = QStringLiteral("968000000");
    x.WebExplotacion = QStringLiteral("sur.es");
    x.CorreoExplotacion = QStringLiteral("a@sur.es");
    x.RepresentanteExplotacion = QStringLiteral("Ana");
    x.GestionPlagasExplotacion = -1;
    x.IntegradaExplotacion = -1;
    x.ObservacionesExplotacion = QStringLiteral("Sin {incidencias} %1");
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Ana");
    m.Destinatarios[1].PoblacionDestinatario = QStringLiteral("Lorca");
}

TEST_F(Lista, ExplotacionConTodosSusDatosEnOrden)
{
    UnaExplotacionCompleta(m);
    const QStringList textos = Imprime(ImprimeListaExplotaciones);
    const QStringList esperados = {
        "RELACIÓN DE EXPLOTACIONES", "Agrícola Sur",
        "Nº registro: ", "R-1", "CIF: ", "B123", "Dirección: ", "Calle Mayor 1",
        "Código postal: ", "30001", "Población: ", "Murcia", "Provincia: ", "Murcia",
        "Teléfono 1: ", "968000000", "Web: ", "sur.es", "E-mail: ", "a@sur.es",
        "Representante de la explotación: ", "Ana", " ", "Datos: ", "Población: ", "Lorca",
        "Gestión de plagas: ", "Producción integrada",
        "Observaciones: ", "Sin {incidencias} %1",
        "Firma del titular o representante de la explotación (*)", "Firmado:",
        "(*) La persona firmante se hace responsable de la veracidad de los datos de la explotación.",
        " 1 "};
    EXPECT_EQ(T(textos), T(esperados));

    const DocumentoImpreso& doc = Doc();
    const OperacionImpresa* titulo = Busca(doc, QStringLiteral("RELACIÓN DE EXPLOTACIONES"));
    EXPECT_DOUBLE_EQ(titulo->y, 20);
    EXPECT_DOUBLE_EQ(titulo->x, 9 * 2.4);
    EXPECT_TRUE(titulo->fuente.Subrayada);
    EXPECT_EQ(titulo->fuente.Puntos, 12);
    // The label 0.25 mm below its value, small and italic.
    const OperacionImpresa* etiqueta = Busca(doc, QStringLiteral("Nº registro: "));
    const OperacionImpresa* valor = Busca(doc, QStringLiteral("R-1"));
    EXPECT_DOUBLE_EQ(etiqueta->x, 17 * kCol8);
    EXPECT_NEAR(etiqueta->y - valor->y, 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(valor->x, etiqueta->x + 13 * kCol8);
    EXPECT_TRUE(etiqueta->fuente.Cursiva);
    EXPECT_EQ(etiqueta->fuente.Puntos, 8);
    EXPECT_FALSE(valor->fuente.Cursiva);
    EXPECT_EQ(valor->fuente.Puntos, 10);
    // The signature block in 8 pt upright, its footnote in 6 pt italic.
    const OperacionImpresa* firma = Busca(doc, QStringLiteral("Firmado:"));
    EXPECT_EQ(firma->fuente.Puntos, 8);
    EXPECT_FALSE(firma->fuente.Cursiva);
    const OperacionImpresa* nota = Busca(doc, esperados[esperados.size() - 2]);
    EXPECT_EQ(nota->fuente.Puntos, 6);
    EXPECT_TRUE(nota->fuente.Cursiva);
    EXPECT_DOUBLE_EQ(nota->x, 19 * 1.2);
}

TEST_F(Lista, PoblacionEnLaLineaDelCodigoPostalOEnLaSiguiente)
{
    const struct {
        const char* codigo;
        bool mismaLinea;
    } casos[] = {
        // Label 27.2 + 24 mm, value 10 mm: ends at 61.2, before column 55 (86.4 mm).
        {"30001", true},
        // A value of 18 characters ends at 87.2 mm, past column 55.
        {"123456789012345678", false},
    };
    for (const auto& c : casos) {
        m.Explotaciones.Redimensiona(1);
        m.Explotaciones[1].CodigoPostalExplotacion = QString::fromLatin1(c.codigo);
        m.Explotaciones[1].PoblacionExplotacion = QStringLiteral("Murcia");
        Imprime(ImprimeListaExplotaciones);
        const OperacionImpresa* cp = Busca(Doc(), QStringLiteral("Código postal: "));
        const OperacionImpresa* poblacion = Busca(Doc(), QStringLiteral("Población: "));
        ASSERT_TRUE(cp && poblacion);
        EXPECT_DOUBLE_EQ(poblacion->x, 54 * kCol8) << c.codigo;
        // The column move to the next line goes down by the line it leaves,
        // whose value is in 10 pt: the labels' 8 pt line would bring the
        // next line into it.
        EXPECT_NEAR(poblacion->y - cp->y, c.mismaLinea ? 0 : kLinea10, 1e-9) << c.codigo;
    }
}

TEST_F(Lista, GestionDePlagasPrimerTextoTrasLaEtiquetaYLosDemasAlMargen)
{
    const struct {
        qint16 baja, gestion, ecologica, integrada, certificacion, atria, asistida;
        QStringList textos;
    } casos[] = {
        {0, -1, -1, 0, -1, 0, 0, {"Agricultura ecológica", "Certificación privada"}},
        {-1, -1, 0, -1, 0, -1, -1, {"Excenta", "Producción integrada", "Agrupación en Atria", "Asistida por asesor"}},
        // Without pest management the certifications are not printed.
        {0, 0, -1, -1, -1, -1, -1, {}},
        {-1, 0, -1, 0, 0, 0, 0, {"Excenta"}},
    };
    for (const auto& c : casos) {
        m.Explotaciones.Redimensiona(1);
        Explotacion& x = m.Explotaciones[1];
        x.BajaUtilizacionExplotacion = c.baja;
        x.GestionPlagasExplotacion = c.gestion;
        x.EcologicaExplotacion = c.ecologica;
        x.IntegradaExplotacion = c.integrada;
        x.CertificacionExplotacion = c.certificacion;
        x.AtriaExplotacion = c.atria;
        x.AsistidaAsesorExplotacion = c.asistida;
        const QStringList textos = Imprime(ImprimeListaExplotaciones);
        const qsizetype i = textos.indexOf(QStringLiteral("Gestión de plagas: "));
        ASSERT_GE(i, 0);
        EXPECT_EQ(T(textos.mid(i + 1, c.textos.size())), T(c.textos));
        EXPECT_EQ(textos.value(i + 1 + c.textos.size()), QStringLiteral("Firma del titular o representante de la "
                                                                         "explotación (*)"));
        const OperacionImpresa* etiqueta = Busca(Doc(), QStringLiteral("Gestión de plagas: "));
        double y = etiqueta->y - 0.25;
        for (qsizetype k = 0; k < c.textos.size(); ++k) {
            const OperacionImpresa* t = Busca(Doc(), c.textos[k]);
            EXPECT_DOUBLE_EQ(t->x, k == 0 ? 17 * kCol8 + 19 * kCol8 : 0) << c.textos[k].toStdString();
            EXPECT_NEAR(t->y, y, 1e-9) << c.textos[k].toStdString();
            y += kLinea10;
        }
    }
}

TEST_F(Lista, ObservacionesDe74CaracteresEnLaLineaYDe75EnLaSiguiente)
{
    for (int largo : {74, 75}) {
        m.Explotaciones.Redimensiona(1);
        // Two blanks in a row: the long text is cleaned before it is wrapped.
        const QString texto = QStringLiteral("a  ") + QString(largo - 3, QLatin1Char('b'));
        m.Explotaciones[1].ObservacionesExplotacion = texto;
        const QStringList textos = Imprime(ImprimeListaExplotaciones);
        const OperacionImpresa* etiqueta = Busca(Doc(), QStringLiteral("Observaciones: "));
        ASSERT_TRUE(etiqueta);
        const double yValor = etiqueta->y - 0.25;
        if (largo == 74) {
            const OperacionImpresa* t = Busca(Doc(), texto);
            ASSERT_TRUE(t);
            EXPECT_DOUBLE_EQ(t->x, 17 * kCol8 + 15 * kCol8);
            EXPECT_NEAR(t->y, yValor, 1e-9);
        } else {
            const QString limpio = QStringLiteral("a ") + QString(largo - 3, QLatin1Char('b'));
            const OperacionImpresa* t = Busca(Doc(), limpio);
            ASSERT_TRUE(t) << T(textos);
            EXPECT_DOUBLE_EQ(t->x, 15 * kCol10);
            EXPECT_NEAR(t->y, yValor + kLinea10, 1e-9);
        }
    }
}

TEST_F(Lista, ExplotacionesFirmaUnaSolaVezAlFinal)
{
    m.Explotaciones.Redimensiona(2);
    m.Explotaciones[1].NombreExplotacion = QStringLiteral("Primera");
    m.Explotaciones[2].NombreExplotacion = QStringLiteral("Segunda");
    m.FilaGridExplotacion = 7;
    const QStringList textos = Imprime(ImprimeListaExplotaciones);
    EXPECT_EQ(textos.count(QStringLiteral("Firmado:")), 1);
    EXPECT_LT(textos.indexOf(QStringLiteral("Segunda")), textos.indexOf(QStringLiteral("Firmado:")));
    // The grid row clicked goes with the selection.
    EXPECT_EQ(m.FilaGridExplotacion, 0);
}

TEST_F(Lista, FirmaQueNoCabeSobreElPieVaALaPaginaSiguiente)
{
    const QString kNota =
        QStringLiteral("(*) La persona firmante se hace responsable de la veracidad de los datos de la explotación.");
    // Lists of 1 to 20 holdings leave the last one ending at every height of
    // the page; some leave no room for the block above the page number.
    int movidas = 0;
    for (int n = 1; n <= 20; ++n) {
        m.Explotaciones.Redimensiona(n);
        m.Explotaciones[n].NombreExplotacion = QStringLiteral("E") + QString::number(n);
        Imprime(ImprimeListaExplotaciones);
        const DocumentoImpreso& doc = Doc();
        const auto ultima = TextosDePagina(doc.paginas.back());
        const auto nota = std::find_if(ultima.begin(), ultima.end(),
                                       [&](const OperacionImpresa& op) { return op.texto == kNota; });
        ASSERT_NE(nota, ultima.end()) << n;
        // The whole block on the last page, clear of its number at 280 mm.
        EXPECT_LE(nota->y + 2.4, 280) << n;
        EXPECT_TRUE(std::any_of(ultima.begin(), ultima.end(),
                                [](const OperacionImpresa& op) { return op.texto == QLatin1String("Firmado:"); }))
            << n;
        const bool sola = std::none_of(ultima.begin(), ultima.end(), [&](const OperacionImpresa& op) {
            return op.texto == QStringLiteral("E") + QString::number(n);
        });
        if (sola) {
            ++movidas;
            // Two empty 8 pt lines below the top of the page.
            EXPECT_NEAR(ultima.front().y, 20 + 2 * 3.2, 1e-9) << n;
            // The page it left carries its number at the foot.
            const auto anterior = TextosDePagina(doc.paginas[doc.paginas.size() - 2]);
            EXPECT_EQ(anterior.back().texto, QStringLiteral(" %1 ").arg(doc.paginas.size() - 1));
            EXPECT_DOUBLE_EQ(anterior.back().y, 282);
        }
    }
    EXPECT_GT(movidas, 0);
}

// ------------------------------------------------------------------ farms

TEST_F(Lista, FincasConSuperficieEnHectareasYSusParcelas)
{
    m.Fincas.Redimensiona(2);
    Finca& a = m.Fincas[1];
    a.NombreFinca = QStringLiteral("La Vega");
    a.ExplotacionFinca = QStringLiteral("Agrícola Sur");
    a.SuperficieFinca = 12.5f;
    a.NumParcelasFinca = 2;
    a.ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("P1");
    a.ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("P2");
    // No name, no area, and an unnamed first plot: no heading over its plots.
    Finca& b = m.Fincas[2];
    b.ExplotacionFinca = QStringLiteral("Agrícola Sur");
    b.NumParcelasFinca = 2;
    b.ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("Q2");

    const QStringList textos = Imprime(ImprimeListaFincas);
    EXPECT_EQ(T(textos), T({"RELACIÓN DE FINCAS",
                            "Finca nº: ", " 1 ", "Nombre finca:  ", "La Vega", "Nombre explotación asociada:  ",
                            "Agrícola Sur", " Superficie=", " 12.5 Ha", "Parcelas que componen la finca: ",
                            "Parcela:  ", "P1", "Parcela:  ", "P2",
                            "Finca nº: ", " 2 ", "Nombre explotación asociada:  ", "Agrícola Sur", "Parcela:  ",
                            "Parcela:  ", "Q2", " 1 "}));

    const DocumentoImpreso& doc = Doc();
    // After the name: Len("Nombre finca:  La Vega") + 20 = column 42, in 8 pt.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Nombre explotación asociada:  "), 0)->x, 41 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Nombre explotación asociada:  "), 1)->x, 11 * kCol8);
    const OperacionImpresa* superficie = Busca(doc, QStringLiteral(" Superficie="));
    const OperacionImpresa* ha = Busca(doc, QStringLiteral(" 12.5 Ha"));
    EXPECT_NEAR(superficie->y - ha->y, 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(superficie->x, 10 * kCol8);
    EXPECT_TRUE(Busca(doc, QStringLiteral("Parcelas que componen la finca: "))->fuente.Subrayada);
    // One line per plot, the unnamed one included.
    const OperacionImpresa* p1 = Busca(doc, QStringLiteral("Parcela:  "), 2);
    const OperacionImpresa* p2 = Busca(doc, QStringLiteral("Parcela:  "), 3);
    EXPECT_GT(p2->y, p1->y + 3);
    EXPECT_FALSE(Busca(doc, QStringLiteral("Parcela:  "), 0)->fuente.Subrayada);
}

// --------------------------------------------------------------- advisers

TEST_F(Lista, AsesoresSoloConAplicador)
{
    m.Asesores.Redimensiona(1);
    Asesor& a = m.Asesores[1];
    a.NombreTratadorAsesor = QStringLiteral("Luis");
    a.CarnetTratadorAsesor = QStringLiteral("C-9");
    a.TipoCarnetTratadorAsesor = QStringLiteral("Cualificado");
    a.TipoTratadorAsesor = 0;
    a.NombreAsociacionAsesor = QStringLiteral("ATRIA Norte");
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Luis");
    m.Destinatarios[1].Tlf1Destinatario = QStringLiteral("600");

    const QStringList textos = Imprime(ImprimeListaAsesores);
    EXPECT_EQ(T(textos),
              T({"ASESORES RECONOCIDOS Y APLICADORES DE PRODUCTOS FITOSANITARIOS",
                 "QUE PRESTAN SUS SERVICIOS A LA EXPLOTACIÓN", "Nº: ", " 1 ", "Nombre aplicador: ", "Luis",
                 "Carnet: ", "C-9", "Tipo de carnet: ", "Cualificado", "Contratación: ",
                 "Aplicador que presta sus servicios como autónomo", "Datos del aplicador: ", " ", "Datos: ",
                 "Tlf. 1: ", "600", "Nombre asociación: ", "ATRIA Norte", "Datos de la asociación: ", " 1 "}));
    const DocumentoImpreso& doc = Doc();
    // Len("Carnet: C-9") + 23 = column 34; then Len("Tipo de carnet: Cualificado") + 8 more.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Tipo de carnet: "))->x, 33 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Contratación: "))->x, 68 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Contratación: "))->y, Busca(doc, QStringLiteral("Carnet: "))->y);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("QUE PRESTAN SUS SERVICIOS A LA EXPLOTACIÓN"))->x, 25 * 2.4);
}

TEST_F(Lista, AsesoresContratacionSegunSuCodigo)
{
    const struct {
        qint16 tipoAsesor, tipoAplicador;
        const char* asesor;
        const char* aplicador;
    } casos[] = {
        {0, 1, "Asesor contratado por la explotación", "Aplicador contratado por la explotación"},
        {1, 0, "Asesor que presta sus servicios como autónomo", "Aplicador que presta sus servicios como autónomo"},
        {-1, 2, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        m.Asesores.Redimensiona(1);
        Asesor& a = m.Asesores[1];
        a.NombreAsesor = QStringLiteral("Pepe");
        a.RopoAsesor = QStringLiteral("R7");
        a.TipoAsesor = c.tipoAsesor;
        a.NombreTratadorAsesor = QStringLiteral("Luis");
        a.TipoTratadorAsesor = c.tipoAplicador;
        const QStringList textos = Imprime(ImprimeListaAsesores);
        QStringList esperados = {"Nº: ", " 1 ", "Nombre asesor: ", "Pepe", "Carnet: ", "R7", "Contratación: "};
        if (c.asesor)
            esperados << QString::fromUtf8(c.asesor);
        esperados << "Datos del asesor: " << "Nombre aplicador: " << "Luis" << "Contratación: ";
        if (c.aplicador)
            esperados << QString::fromUtf8(c.aplicador);
        esperados << "Datos del aplicador: " << " 1 ";
        EXPECT_EQ(T(textos.mid(2)), T(esperados)) << c.tipoAsesor;
    }
}

// -------------------------------------------------------------- machinery

TEST_F(Lista, MaquinariaConFechasEnColumnasCalculadas)
{
    m.Maquinas.Redimensiona(1);
    Maquina& q = m.Maquinas[1];
    q.NombreMaquina = QStringLiteral("Tractor");
    q.PropiedadMaquina = 2;
    q.FechaAdquisicionMaquina = Dia(2020, 3, 5);
    q.FechaInspeccionMaquina = Dia(2021, 4, 6);
    q.ReferenciaMaquina = QStringLiteral("ROMA-1");
    q.UtilidadMaquina = QStringLiteral("Arar");
    q.ObservacionesMaquina = QStringLiteral("Nuevo");
    const QString compra = TextoFechaCorta(q.FechaAdquisicionMaquina);
    const QString inspeccion = TextoFechaCorta(q.FechaInspeccionMaquina);

    const QStringList textos = Imprime(ImprimeListaMaquinaria);
    EXPECT_EQ(T(textos), T({"MAQUINARIA DE LA EXPLOTACIÓN", "Nº: ", " 1 ", "Nombre máquina: ", "Tractor",
                            "Propiedad: ", "Alquilada", "Fecha compra: ", compra, "Fecha inspección: ", inspeccion,
                            "Nº ROMA o referencia: ", "ROMA-1", "Utilidad o uso: ", "Arar", "Observaciones: ",
                            "Nuevo", " 1 "}));
    const DocumentoImpreso& doc = Doc();
    const int c = int(QStringLiteral("Fecha compra: ").size() + compra.size()) + 40;
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Fecha inspección: "))->x, (c - 1) * kCol8);
    const int c2 = c + int(QStringLiteral("Fecha inspección: ").size() + inspeccion.size()) + 8;
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Nº ROMA o referencia: "))->x, (c2 - 1) * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Propiedad: "))->x, 64 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Propiedad: "))->y, Busca(doc, QStringLiteral("Nombre máquina: "))->y);
}

TEST_F(Lista, MaquinariaPropiaSalvoAlquilada)
{
    const struct {
        qint16 propiedad;
        const char* texto;
    } casos[] = {{0, "Propia"}, {1, "Propia"}, {2, "Alquilada"}, {3, "Propia"}};
    for (const auto& c : casos) {
        m.Maquinas.Redimensiona(1);
        m.Maquinas[1].PropiedadMaquina = c.propiedad;
        const QStringList textos = Imprime(ImprimeListaMaquinaria);
        EXPECT_EQ(textos.value(textos.indexOf(QStringLiteral("Propiedad: ")) + 1), QString::fromLatin1(c.texto))
            << c.propiedad;
    }
}

// ------------------------------------------------------------------ crops

TEST_F(Lista, CultivosSistemaModalidadYTipoSegunSusCodigos)
{
    const struct {
        qint16 sistema, modalidad, tipo, intensidad;
        QStringList textos;   // from "Sistema: " to the end of the kind line
    } casos[] = {
        {2, 2, 2, 0, {"Sistema: ", "Convencional", "Modalidad: ", "Secano", "Tipo cultivo: ", "hortícolas en ",
                      "Intensivo"}},
        {1, 1, 1, 1, {"Sistema: ", "Ecológico", "Modalidad: ", "Riego", "Tipo cultivo: ", "Frutales en ",
                      "Extensivo"}},
        {0, 0, 0, 2, {"Sistema: ", "Ecológico", "Modalidad: ", "Riego", "Tipo cultivo: ", "Frutales en ",
                      "Intensivo"}},
        {3, 3, 3, 3, {"Sistema: ", "Modalidad: ", "Tipo cultivo: "}},
    };
    for (const auto& c : casos) {
        m.Cultivos.Redimensiona(1);
        Cultivo& k = m.Cultivos[1];
        k.SistemaCultivo = c.sistema;
        k.ModalidadCultivo = c.modalidad;
        k.TipoCultivo = c.tipo;
        k.IntensidadCultivo = c.intensidad;
        const QStringList textos = Imprime(ImprimeListaCultivos);
        EXPECT_EQ(T(textos.mid(3)), T(c.textos + QStringList{" 1 "})) << c.sistema;
    }
    // "hortícolas en" and "Intensivo" one blank apart on one line.
    m.Cultivos[1].TipoCultivo = 2;
    m.Cultivos[1].IntensidadCultivo = 0;
    Imprime(ImprimeListaCultivos);
    const OperacionImpresa* tipo = Busca(Doc(), QStringLiteral("hortícolas en "));
    const OperacionImpresa* intensidad = Busca(Doc(), QStringLiteral("Intensivo"));
    EXPECT_DOUBLE_EQ(intensidad->x, tipo->x + 14 * kCol10);
    EXPECT_DOUBLE_EQ(intensidad->y, tipo->y);
}

TEST_F(Lista, CultivoCompletoConSusColumnas)
{
    m.Cultivos.Redimensiona(1);
    Cultivo& k = m.Cultivos[1];
    k.NombreCultivo = QStringLiteral("Limonero");
    k.VariedadCultivo = QStringLiteral("Fino");
    k.ProteccionCultivo = QStringLiteral("Malla");
    k.SistemaRiegoCultivo = QStringLiteral("Goteo");
    k.SistemaCultivo = 2;
    k.ModalidadCultivo = 1;
    k.SuperficieCultivo = 3.5f;
    k.PlantasCultivo = 400;
    k.MarcoCultivo = QStringLiteral("6x4");
    k.EdadCultivo = 12;
    k.ObservacionesCultivo = QStringLiteral("Poda en marzo");
    const QStringList textos = Imprime(ImprimeListaCultivos);
    EXPECT_EQ(T(textos), T({"RELACIÓN DE CULTIVOS EN LA EXPLOTACIÓN", "Nº de cultivo: ", " 1 ", "Nombre cultivo: ",
                            "Limonero", "Variedad: ", "Fino", "Sistema: ", "Convencional", "Tipo protección: ",
                            "Malla", "Modalidad: ", "Riego", "Sistema riego: ", "Goteo", "Tipo cultivo: ",
                            "Frutales en ", "Intensivo", "Superficie (Ha): ", " 3.5", "Nº plantas: ", " 400",
                            "Marco plantación: ", "6x4", "Edad: ", " 12", "Observaciones: ", "Poda en marzo",
                            " 1 "}));
    const DocumentoImpreso& doc = Doc();
    // Len("Nombre cultivo: Limonero") + 23 = 47.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Variedad: "))->x, 46 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Tipo protección: "))->x, 43 * kCol8);
    // 44 + Len("Tipo protección: Malla") + 8 = 74; the irrigation 25 further.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Modalidad: "))->x, 73 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Sistema riego: "))->x, 98 * kCol8);
    // Len("Superficie (Ha):  3.5") + 23 = 44, + Len("Nº plantas:  400") + 8 = 68, + Len("Marco plantación: 6x4") + 8 = 97.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Nº plantas: "))->x, 43 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Marco plantación: "))->x, 67 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Edad: "))->x, 96 * kCol8);
    const OperacionImpresa* titulo = Busca(doc, QStringLiteral("RELACIÓN DE CULTIVOS EN LA EXPLOTACIÓN"));
    EXPECT_EQ(titulo->fuente.Puntos, 10);
    EXPECT_DOUBLE_EQ(titulo->x, 14 * kCol10);
}

// -------------------------------------------------------------- personnel

TEST_F(Lista, PersonalConSusCostesYSoloSuSeleccionSeBorra)
{
    m.SignoMoneda = QStringLiteral("€");
    m.Personas.Redimensiona(2);
    m.Personas[1].NombrePersona = QStringLiteral("Juan");
    Persona& w = m.Personas[2];
    w.NombrePersona = QStringLiteral("Eva");
    w.ContratacionPersona = 1;
    w.TipoContratoPersona = QStringLiteral("Temporal");
    w.FechaContratoPersona = Dia(2024, 2, 1);
    w.CargoPersona = QStringLiteral("Capataz");
    w.EntidadPersona = QStringLiteral("Banco");
    w.CuentaPersona = QStringLiteral("ES00");
    w.CostoNormalPersona = 10;
    w.CostoExtraPersona = 12.5f;
    w.CostoSocialPersona = 3;
    m.EdicionPersona.Seleccion = 2;
    m.EdicionMaquina.Seleccion = 1;
    m.Maquinas.Redimensiona(1);

    const QStringList textos = Imprime(ImprimeListaPersonal);
    EXPECT_EQ(T(textos), T({"PERSONAL DE LA EXPLOTACIÓN", "Nº: ", " 2 ", "Nombre trabajador: ", "Eva",
                            "Tipo de contrato: ", "Temporal", "Fecha del comtrato: ",
                            TextoFechaCorta(w.FechaContratoPersona), "Cargo que ocupa: ", "Capataz",
                            "Entidad bancaria: ", "Banco", "Nº cuenta (IBAN): ", "ES00", "Sueldo hora normal: ",
                            " 10 €", "Sueldo hora extra: ", " 12.5 €", "Hora seguridad social: ", " 3 €", " 1 "}));
    EXPECT_EQ(m.EdicionPersona.Seleccion, 0);
    EXPECT_EQ(m.EdicionMaquina.Seleccion, 1);

    const DocumentoImpreso& doc = Doc();
    const OperacionImpresa* normal = Busca(doc, QStringLiteral("Sueldo hora normal: "));
    const OperacionImpresa* extra = Busca(doc, QStringLiteral("Sueldo hora extra: "));
    const OperacionImpresa* social = Busca(doc, QStringLiteral("Hora seguridad social: "));
    EXPECT_DOUBLE_EQ(extra->x, normal->x);
    // 1 mm and one line of the values below: the column move of a line
    // left open goes down by the line it leaves.
    EXPECT_NEAR(extra->y - normal->y, 1 + kLinea10, 1e-9);
    EXPECT_NEAR(social->y - extra->y, kLinea10 + 1, 1e-9);
    // Len("Tipo de contrato: Temporal") + 23 = 49; Len("Entidad bancaria: Banco") + 23 = 46.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Fecha del comtrato: "))->x, 48 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Nº cuenta (IBAN): "))->x, 45 * kCol8);
}

TEST_F(Lista, PersonalSinContratoNiCostes)
{
    m.Personas.Redimensiona(1);
    Persona& w = m.Personas[1];
    w.NombrePersona = QStringLiteral("Juan");
    w.ContratacionPersona = 2;
    w.TipoContratoPersona = QStringLiteral("Fijo");
    w.CuentaPersona = QStringLiteral("ES11");
    const QStringList textos = Imprime(ImprimeListaPersonal);
    EXPECT_EQ(T(textos), T({"PERSONAL DE LA EXPLOTACIÓN", "Nº: ", " 1 ", "Nombre trabajador: ", "Juan",
                            "Nº cuenta (IBAN): ", "ES11", " 1 "}));
    // Without a bank the account goes at column 15, on the next line.
    const OperacionImpresa* cuenta = Busca(Doc(), QStringLiteral("Nº cuenta (IBAN): "));
    EXPECT_DOUBLE_EQ(cuenta->x, 14 * kCol8);
    EXPECT_GT(cuenta->y, Busca(Doc(), QStringLiteral("Nombre trabajador: "))->y);
}

// ------------------------------------------------------------ real output

TEST_F(Lista, ExplotacionesEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    UnaExplotacionCompleta(m);
    m.EdicionExplotacion.Seleccion = 1;
    const QString fichero = e.Ruta(QStringLiteral("Explotaciones.pdf"));
    QString abierto;
    ImprimeEnPdf(
        fichero, [&](GuionTest&) { ImprimeListaExplotaciones(nullptr, m); },
        [&](const QString& ruta) {
            abierto = ruta;
            return true;
        });
    EXPECT_EQ(abierto, fichero);
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 0);
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACIÓN DE EXPLOTACIONES"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Agrícola Sur"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Sin {incidencias} %1"))) << texto.toStdString();
}

TEST_F(Lista, PdfSinVisorDiceDondeSeGuardo)
{
    m.Fincas.Redimensiona(1);
    m.EdicionFinca.Seleccion = 1;
    const QString fichero = e.Ruta(QStringLiteral("Fincas.pdf"));
    ImprimeEnPdf(
        fichero,
        [&](GuionTest& guion) {
            guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Documento guardado en ") + fichero);
            ImprimeListaFincas(nullptr, m);
        },
        [](const QString&) { return false; });
    EXPECT_TRUE(QFileInfo(fichero).size() > 0);
}

TEST_F(Lista, PdfQueNoSePuedeEscribirSeAvisaYConservaLaSeleccion)
{
    m.Fincas.Redimensiona(2);
    m.EdicionFinca.Seleccion = 2;
    const QString fichero = e.Ruta(QStringLiteral("no existe/Fincas.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest& guion) {
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo escribir el documento ") + fichero);
        ImprimeListaFincas(nullptr, m);
    });
    EXPECT_EQ(m.EdicionFinca.Seleccion, 2);
    EXPECT_EQ(m.ImpresionCancelada, 0);
    EXPECT_FALSE(QFileInfo::exists(fichero));
}


// ----------------------------------------------------------- at the limit

// Four thousand holdings and as many advisers, each naming recipients of a
// recipients table at the row limit (one of them with a town): each list
// prints within about what it takes with no recipient to look up, instead
// of minutes with the window frozen, and the data block of the recipient
// named is printed under each name that names it.
TEST_F(Lista, DatosDeDestinatariosAlLimiteEnUnMomento)
{
    const int registros = 4000;
    const int destinatarios = Tabla<Destinatario>::MaxFilas;
    const auto persona = [](int k) { return QStringLiteral("Persona %1").arg(k, 5, 10, QLatin1Char('0')); };
    m.Explotaciones.Redimensiona(registros);
    m.Asesores.Redimensiona(registros);
    for (int k = 1; k <= registros; ++k) {
        m.Explotaciones[k].NombreExplotacion = QStringLiteral("Explotación %1").arg(k);
        m.Explotaciones[k].RepresentanteExplotacion = persona(destinatarios + 1 - k);
        m.Asesores[k].NombreAsesor = persona(destinatarios + 1 - k);
        m.Asesores[k].NombreTratadorAsesor = persona(k);
        m.Asesores[k].NombreAsociacionAsesor = persona(destinatarios / 2 + k);
    }
    const QString pueblo = QStringLiteral("Villanueva del Segura");
    const auto imprime = [&](Listado listado) { return MejorTiempoDeTrabajo(1, [&] { Imprime(listado); }); };
    for (Listado listado : {ImprimeListaExplotaciones, ImprimeListaAsesores}) {
        m.Destinatarios.Redimensiona(0);
        const qint64 patron = imprime(listado);
        m.Destinatarios.Redimensiona(destinatarios);
        for (int k = 1; k <= destinatarios; ++k)
            m.Destinatarios[k].NombreDestinatario = persona(k);
        m.Destinatarios[destinatarios].PoblacionDestinatario = pueblo;
        const qint64 ms = imprime(listado);
        // Every recipient compared with each name, the fault this is for,
        // takes 13 to 36 s against 0.16 to 0.22 s, the list without
        // recipients 0.1 s, measured with the machine loaded.
        EXPECT_LE(ms, 4 * patron + 500) << ms << " ms, " << patron << " ms sin destinatarios";
        // The first holding's representative and adviser is the last
        // recipient, the one with a town: its block follows the name.
        const QStringList textos = captura.Textos();
        ASSERT_EQ(textos.count(pueblo), 1);
        EXPECT_GT(textos.indexOf(pueblo), textos.indexOf(persona(destinatarios)));
        EXPECT_LT(textos.indexOf(pueblo), textos.indexOf(persona(destinatarios - 1)));
    }
}

// ------------------------------------------------------ long lists

// Every holding and every adviser record at the row limit as an office
// fills them: every field set, a representative, adviser, applicator and
// association each a recipient with an address, the holdings' observations
// long enough to wrap.
void ListasAlLimite(Modelo& m)
{
    const int n = Tabla<Asesor>::MaxFilas;
    const auto persona = [](int k) { return QStringLiteral("Persona %1").arg(k); };
    m.Destinatarios.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        Destinatario& d = m.Destinatarios[k];
        d.NombreDestinatario = persona(k);
        d.DireccionDestinatario = QStringLiteral("Calle Mayor %1").arg(k);
        d.CodigoPostalDestinatario = QStringLiteral("30530");
        d.PoblacionDestinatario = QStringLiteral("Cieza");
        d.ProvinciaDestinatario = QStringLiteral("Murcia");
        d.CifDestinatario = QStringLiteral("%1X").arg(k, 8, 10, QLatin1Char('0'));
        d.Tlf1Destinatario = QStringLiteral("968 76 54 32");
    }
    m.Explotaciones.Redimensiona(n);
    m.Asesores.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        Explotacion& x = m.Explotaciones[k];
        x.NombreExplotacion = QStringLiteral("Explotación %1").arg(k);
        x.RegistroExplotacion = QStringLiteral("ES30%1").arg(k);
        x.CifExplotacion = QStringLiteral("B%1").arg(k, 8, 10, QLatin1Char('0'));
        x.DomicilioExplotacion = QStringLiteral("Paraje de la Vega %1").arg(k);
        x.CodigoPostalExplotacion = QStringLiteral("30530");
        x.PoblacionExplotacion = QStringLiteral("Cieza");
        x.ProvinciaExplotacion = QStringLiteral("Murcia");
        x.Telefono1Explotacion = QStringLiteral("968 12 34 56");
        x.CorreoExplotacion = QStringLiteral("oficina@vega.es");
        x.RepresentanteExplotacion = persona(n + 1 - k);
        x.GestionPlagasExplotacion = -1;
        x.IntegradaExplotacion = -1;
        x.ObservacionesExplotacion = QStringLiteral("Riego por goteo en todas las parcelas, con cabezal propio y "
                                                    "balsa de %1 m3 compartida con la comunidad de regantes.")
                                         .arg(k);
        Asesor& a = m.Asesores[k];
        a.NombreAsesor = persona(k);
        a.RopoAsesor = QStringLiteral("30%1S").arg(k, 6, 10, QLatin1Char('0'));
        a.NombreTratadorAsesor = persona(n + 1 - k);
        a.CarnetTratadorAsesor = QStringLiteral("%1Z").arg(k, 8, 10, QLatin1Char('0'));
        a.TipoCarnetTratadorAsesor = QStringLiteral("Cualificado");
        a.TipoTratadorAsesor = 1;
        a.NombreAsociacionAsesor = persona((k * 7) % n + 1);
    }
}

struct ListaLarga {
    const char* nombre;
    Listado listado;
    int& (*seleccion)(Modelo&);
};

const ListaLarga kListasLargas[] = {
    {"explotaciones", ImprimeListaExplotaciones, [](Modelo& m) -> int& { return m.EdicionExplotacion.Seleccion; }},
    {"asesores", ImprimeListaAsesores, [](Modelo& m) -> int& { return m.EdicionAsesor.Seleccion; }},
};

// The progress dialog shows at once while a test lives.
class ProgresoInmediato {
public:
    ProgresoInmediato() : espera_(EsperaDialogoProgreso()) { EstableceEsperaDialogoProgreso(0); }
    ~ProgresoInmediato() { EstableceEsperaDialogoProgreso(espera_); }
    ProgresoInmediato(const ProgresoInmediato&) = delete;
    ProgresoInmediato& operator=(const ProgresoInmediato&) = delete;

private:
    const int espera_;
};

// The list of 32767 advisers is laid out on a thread of its own with its
// progress dialog while the windows keep answering, and prints every record
// with its three data blocks. The layout run on the window thread, the fault
// the longest wait is for, stops its timer for the whole layout, 6.7 s in
// the tests' build; laid out apart, the longest wait was 50 ms on an idle
// machine and 740 ms with the machine loaded to three times its cores.
TEST_F(Lista, ListaAlLimiteConSuProgreso)
{
    ListasAlLimite(m);
    const int n = m.Asesores.Num();
    ProgresoInmediato inmediato;
    QString texto;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        LeeProgresoAlAbrirse(texto);
    });
    QElapsedTimer reloj;
    qint64 ultimo = -1;
    qint64 mayorEspera = 0;
    int pulsos = 0;
    QTimer pulso;
    pulso.setInterval(20);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        auto* progreso = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progreso || !progreso->isVisible()) {
            ultimo = -1;
            return;
        }
        if (ultimo >= 0)
            mayorEspera = std::max(mayorEspera, reloj.elapsed() - ultimo);
        ultimo = reloj.elapsed();
        ++pulsos;
    });
    reloj.start();
    pulso.start();
    ImprimeListaAsesores(nullptr, m);
    pulso.stop();
    EXPECT_EQ(texto, QStringLiteral("Preparando la lista..."));
    EXPECT_GT(pulsos, 5);
    EXPECT_LT(mayorEspera, 3000);
    ASSERT_EQ(captura.documentos.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(QStringLiteral("Cieza")), 3 * n);
    EXPECT_EQ(m.DestinatarioBloqueDatos, m.Asesores[n].NombreAsociacionAsesor);
    EXPECT_EQ(m.EdicionAsesor.Seleccion, 0);
}

// Cancelled once it has begun, a list of 32767 records prints nothing, says
// nothing, and leaves the selection and the printing helpers' texts (the
// last data block's name, the last wrapped text) as they were.
TEST_F(Lista, ListaCanceladaNoDejaNada)
{
    ListasAlLimite(m);
    for (const ListaLarga& lista : kListasLargas) {
        SCOPED_TRACE(lista.nombre);
        ProgresoInmediato inmediato;
        lista.seleccion(m) = 99999;
        m.DestinatarioBloqueDatos = QStringLiteral("Antes");
        m.TextoImpresion = QStringLiteral("Texto de antes");
        m.LineasTextoImpresion = 3;
        bool avanzada = false;
        MaquetacionRetenida retenida(kMedidasAntesDeCancelar);
        RespondeImpresion("CmdOk", [&](QDialog*) {
            // Some records laid out first: the cancel finds the helpers'
            // texts changed.
            CancelaProgresoTrasAvanzar(avanzada, retenida);
        });
        {
            GuionTest sinAvisos;
            lista.listado(nullptr, m);
        }
        EXPECT_TRUE(avanzada);
        EXPECT_TRUE(captura.documentos.empty());
        EXPECT_EQ(m.ImpresionCancelada, 0);
        EXPECT_EQ(lista.seleccion(m), 99999);
        EXPECT_EQ(m.DestinatarioBloqueDatos, QStringLiteral("Antes"));
        EXPECT_EQ(m.TextoImpresion, QStringLiteral("Texto de antes"));
        EXPECT_EQ(m.LineasTextoImpresion, 3);
    }
}

} // namespace

}  // namespace prueba_listas_explotacion_test
