// The printed lists of the integrated-production hub: the notes cut at 94
// characters, the selected record printed alone, the pest count without a
// date, the insect lines and their faces, the products numbered over the
// whole tree, and a printout to a real PDF file.

#include "compliance/form_ges_pi.h"
#include "compliance/impresion_pi.h"
#include "condicionalidad_prueba.h"
#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace prueba_impresion_pi_test {

// With the tests' metrics a 10 pt column is 2 mm, a 12 pt line 4.8 mm.
constexpr double kCol10PI = 2.0;
constexpr double kLinea12PI = 4.8;

struct ImpresionPI : ConExplotacion {
    ImpresionPI() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}
    ~ImpresionPI() { CierraHub(hub); }
    FormGesPI* Abre(const char* seccion)
    {
        AbreHubCumplimiento(*m, hub);
        Pulsa(*hub, seccion);
        return hub;
    }
    // The list `imprime` prints, the print dialog accepted.
    const DocumentoImpreso& Imprime(void (*imprime)(QWidget*, Modelo&))
    {
        RespondeImpresion("CmdOk");
        imprime(nullptr, *m);
        EXPECT_FALSE(captura.documentos.empty());
        return captura.documentos.back();
    }
    Justificacion& Conteo(double fecha, const QString& sector)
    {
        m->Justificaciones.Crece();
        Justificacion& j = m->Justificaciones.Ultima();
        j.FechaJustificacion = fecha;
        j.PorParcelaJustificacion = -1;
        j.FincaJustificacion = sector;
        return j;
    }

    UnaImpresora impresora;
    CapturaImpresion captura;
    QPointer<FormGesPI> hub;
};

// Notes up to 94 characters stay on their line; longer ones break after
// the 94th with "-", the rest on the next line at column 12.
TEST(ImpresionPI, NotasDe94Y95Caracteres)
{
    ImpresionPI i;
    const QString n94 = QString(93, QLatin1Char('a')) + QLatin1Char('b');
    i.m->Fenologias.Redimensiona(2);
    i.m->Fenologias[1].ObservacionesFenologia = n94;
    i.m->Fenologias[2].ObservacionesFenologia = n94 + QLatin1Char('z');
    const DocumentoImpreso& doc = i.Imprime(ImprimeFenologiasPI);
    const QStringList textos = i.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("FENOLOGÍA DEL CULTIVO"))) << T(textos);
    EXPECT_EQ(textos.count(n94), 1) << T(textos);
    const OperacionImpresa* corte = Busca(doc, n94 + QLatin1Char('-'));
    const OperacionImpresa* resto = Busca(doc, QStringLiteral("z"));
    ASSERT_TRUE(corte && resto) << T(textos);
    EXPECT_DOUBLE_EQ(resto->x, 11 * kCol10PI);
    EXPECT_GT(resto->y, corte->y);
    EXPECT_EQ(Busca(doc, QStringLiteral("Observaciones:  "))->fuente.Cursiva, true);
}

// Notes of many lines, in every list: the rest after the 94th character
// goes on at column 12 in lines that end on the paper in the face of the
// notes, not squeezed into one line, across pages, and the lines hold the
// whole rest in order.
TEST(ImpresionPI, NotasLargasEnterasDentroDelPapel)
{
    QString notas;
    for (int k = 1; notas.size() < 6000; ++k)
        notas += QStringLiteral("palabra%1 ").arg(k);
    notas += QStringLiteral("fin");
    struct Lista {
        const char* nombre;
        void (*imprime)(QWidget*, Modelo&);
        std::function<void(ImpresionPI&)> llena;
    };
    const Lista listas[] = {
        {"fenologia", ImprimeFenologiasPI,
         [&](ImpresionPI& i) {
             i.m->Fenologias.Crece();
             i.m->Fenologias.Ultima().ObservacionesFenologia = notas;
         }},
        {"plagas", ImprimePlagasPI,
         [&](ImpresionPI& i) {
             AñadePlaga(*i.m, 1, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
             i.m->Plagas.Ultima().ObservacionesPlaga = notas;
         }},
        {"productos", ImprimeProductosPI,
         [&](ImpresionPI& i) {
             i.m->Fitosanitarios.Crece();
             i.m->Fitosanitarios.Ultima().NombreComercialFitosanitario = QStringLiteral("CONFIDOR");
             i.m->Fitosanitarios.Ultima().ObservacionesFitosanitario = notas;
             i.m->Cultivos.Crece();
             Cultivo& c = i.m->Cultivos.Ultima();
             c.NombreCultivo = QStringLiteral("Olivo");
             c.NumPlagasCultivo = 1;
             c.PlagasCultivo[1].NombrePlagaCultivo = QStringLiteral("Pulgón (Aphis)");
             c.PlagasCultivo[1].NumProductosPlagaCultivo = 1;
             c.PlagasCultivo[1].NombreProductoPlagaCultivo[1] = QStringLiteral("CONFIDOR (SL)");
         }},
        {"conteos", ImprimeJustificacionesPI,
         [&](ImpresionPI& i) {
             i.Conteo(DiaOle(QDate(2026, 12, 31)), QStringLiteral("S1")).ObservacionesJustificacion = notas;
         }},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.nombre);
        ImpresionPI i;
        SustituyeMetricasImpresion(nullptr);
        l.llena(i);
        const DocumentoImpreso& doc = i.Imprime(l.imprime);
        EXPECT_EQ(T(FueraDelArea(doc)), T({}));
        EXPECT_GE(doc.paginas.size(), 2u);
        // The lines of the rest are those after the cut at the column of
        // the first of them (the page numbers stand elsewhere).
        const QString corte = notas.left(94) + QLatin1Char('-');
        bool cortado = false;
        std::optional<double> x;
        QString resto;
        for (const PaginaImpresa& pagina : doc.paginas)
            for (const OperacionImpresa& o : pagina.operaciones) {
                if (o.tipo != OperacionImpresa::Tipo::Texto)
                    continue;
                if (cortado && !x)
                    x = o.x;
                if (x && o.x == *x) {
                    resto += o.texto;
                    EXPECT_EQ(o.fuente.Ancho, 100) << "a line squeezed to fit: " << o.texto.toStdString();
                }
                if (o.texto == corte) {
                    EXPECT_EQ(o.fuente.Ancho, 100) << "the first line squeezed to fit";
                }
                cortado = cortado || o.texto == corte;
            }
        EXPECT_TRUE(cortado);
        EXPECT_EQ(resto.toStdString(), notas.mid(94).toStdString());
    }
}

// The row selected in the list prints alone; the list lets go of it then.
TEST(ImpresionPI, ElEstadoElegidoSaleSoloYLaSeleccionSeQuita)
{
    ImpresionPI i;
    i.m->Fenologias.Redimensiona(5);
    for (int k = 1; k <= 5; ++k)
        i.m->Fenologias[k].NombreFenologia = QStringLiteral("Estado %1").arg(k);
    i.m->Fenologias[2].CultivoFenologia = QStringLiteral("Olivo");
    i.Abre("BotonFenologia");
    Rejilla* g = Hijo<Rejilla>(i.hub.data(), "GridFenologia");
    PulsaFila(g, 2);
    ASSERT_TRUE(i.captura.ImprimeUnDocumento([&] { Pulsa(*i.hub, "ImprimirFenologia"); }));
    const QStringList textos = i.captura.Textos();
    EXPECT_EQ(textos.filter(QStringLiteral("Estado ")), QStringList{QStringLiteral("Estado 2")}) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Nº:  2"))) << T(textos);
    const OperacionImpresa* cultivo = Busca(i.captura.documentos[0], QStringLiteral("Cultivo: "));
    ASSERT_TRUE(cultivo);
    // "Nombre del estado fenológico: " and "Estado 2" are 38 characters.
    EXPECT_DOUBLE_EQ(cultivo->x, (38 + 25 - 1) * 1.6) << "8 pt label at its column";
    EXPECT_EQ(i.m->EdicionFenologia.Seleccion, 0);
    EXPECT_TRUE(FilasResaltadas(g).isEmpty());

    // Cancelled: nothing printed, the selection kept.
    PulsaFila(g, 3);
    RespondeImpresion("CmdCancel");
    Pulsa(*i.hub, "ImprimirFenologia");
    EXPECT_EQ(i.captura.documentos.size(), 1u);
    EXPECT_EQ(i.m->EdicionFenologia.Seleccion, 3);
    EXPECT_EQ(i.m->ImpresionCancelada, 0);
}

TEST(ImpresionPI, AgentesConSuTipo)
{
    ImpresionPI i;
    AñadePlaga(*i.m, 5, QStringLiteral("Crisopa"), QStringLiteral("Chrysoperla carnea"));
    AñadePlaga(*i.m, 6, QStringLiteral("Raro"));
    i.m->Plagas[1].FichaPlaga = QStringLiteral("/fichas/crisopa.pdf");
    i.Imprime(ImprimePlagasPI);
    const QStringList textos = i.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("PLAGAS Y ENFERMEDADES DEL CULTIVO"))) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("Es una: ")), 1) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Fauna auxiliar"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Chrysoperla carnea"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("/fichas/crisopa.pdf"))) << "the sheet is not printed";
}

// A count without a date has no heading: its fields stand 4 mm below the
// title, where a dated one has its heading line besides.
TEST(ImpresionPI, ConteoSinFechaNoTieneEncabezado)
{
    for (const double fecha : {0.0, DiaOle(QDate(2026, 4, 2))}) {
        SCOPED_TRACE(fecha);
        ImpresionPI i;
        i.Conteo(fecha, QStringLiteral("S1"));
        const DocumentoImpreso& doc = i.Imprime(ImprimeJustificacionesPI);
        const QStringList textos = i.captura.Textos();
        EXPECT_EQ(textos.filter(QStringLiteral("Nº:")).size(), fecha == 0 ? 0 : 1) << T(textos);
        const OperacionImpresa* sector = Busca(doc, QStringLiteral("Sector: "));
        ASSERT_TRUE(sector) << T(textos);
        EXPECT_NEAR(sector->y, 3 * kLinea12PI + (fecha == 0 ? 0 : kLinea12PI) + 4 + 0.4, 1e-9);
    }
}

// Each line prints once per agent of its display name, whatever the
// agent's type; its label in "courier new", the rest in "tahoma", which the
// following records keep.
TEST(ImpresionPI, LineasDeInsectosYSusLetras)
{
    ImpresionPI i;
    AñadePlaga(*i.m, 1, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
    AñadePlaga(*i.m, 2, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
    AñadePlaga(*i.m, 5, QStringLiteral("Crisopa"));
    Justificacion& j = i.Conteo(DiaOle(QDate(2026, 4, 2)), QStringLiteral("S1"));
    j.NumInsectosJustificacion = 2;
    j.InsectosJustificacion[1].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón (Aphis)");
    j.InsectosJustificacion[1].PerjudicialHuevosInsectoJustificacion = 5;
    j.InsectosJustificacion[1].PerjudicialAdultosInsectoJustificacion = 12;
    j.InsectosJustificacion[2].UtilInsectoJustificacion = QStringLiteral("Crisopa");
    j.InsectosJustificacion[2].UtilLarvasInsectoJustificacion = 3;
    i.Conteo(DiaOle(QDate(2026, 4, 9)), QStringLiteral("S2"));
    const DocumentoImpreso& doc = i.Imprime(ImprimeJustificacionesPI);
    const QStringList textos = i.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("JUSTIFICACIÓN DE LOS TRATAMIENTOS"))) << T(textos);
    const QString pulgon = QStringLiteral("H: 5  L: 0  A: 12  Pulgón (Aphis)");
    EXPECT_EQ(textos.count(pulgon), 2) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("Fauna perjudicial: ")), 2) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("H: 0  L: 3  A: 0  Crisopa")), 1) << T(textos);
    const OperacionImpresa* etiqueta = Busca(doc, QStringLiteral("Fauna beneficiosa: "));
    ASSERT_TRUE(etiqueta);
    const QString courier = FamiliaImpresa(QStringLiteral("courier new"));
    const QString tahoma = FamiliaImpresa(QStringLiteral("tahoma"));
    EXPECT_EQ(etiqueta->fuente.Familia, courier);
    EXPECT_DOUBLE_EQ(etiqueta->fuente.Puntos, 10) << "the size of the record's last field";
    EXPECT_EQ(Busca(doc, pulgon)->fuente.Familia, tahoma);
    EXPECT_GT(textos.indexOf(QStringLiteral("H: 0  L: 3  A: 0  Crisopa")), textos.lastIndexOf(pulgon))
        << "the harmful lines first";
    // The next record goes on in "tahoma", not in the labels' face.
    EXPECT_EQ(Busca(doc, QStringLiteral("Nº:  2   ") + TextoFechaCorta(DiaOle(QDate(2026, 4, 9))))->fuente.Familia,
              tahoma);
    EXPECT_EQ(Busca(doc, QStringLiteral("S2"))->fuente.Familia, tahoma);
}

// Every product of the tree, numbered 1 to N, with the dose, interval and
// notes of the master product its entry names.
TEST(ImpresionPI, ProductosNumeradosSobreTodoElArbol)
{
    ImpresionPI i;
    i.m->Fitosanitarios.Crece();
    Fitosanitario& f = i.m->Fitosanitarios.Ultima();
    f.NombreComercialFitosanitario = QStringLiteral("Cobre");
    f.DosisFitosanitario = 0.5f;
    f.PlazoSeguridadFitosanitario = 15;
    f.ObservacionesFitosanitario = QStringLiteral("No mezclar");
    for (const char* nombre : {"Olivo", "Vid"}) {
        i.m->Cultivos.Crece();
        Cultivo& c = i.m->Cultivos.Ultima();
        c.NombreCultivo = QString::fromUtf8(nombre);
        c.NumPlagasCultivo = 2;
        c.PlagasCultivo[1].NombrePlagaCultivo = QStringLiteral("Mosca");
        c.PlagasCultivo[1].NumProductosPlagaCultivo = 2;
        c.PlagasCultivo[1].NombreProductoPlagaCultivo[1] = QStringLiteral("Cobre (WP)");
        c.PlagasCultivo[1].NombreProductoPlagaCultivo[2] = QStringLiteral("Cobrex");
        c.PlagasCultivo[2].NombrePlagaCultivo = QStringLiteral("Prays");
        c.PlagasCultivo[2].NumProductosPlagaCultivo = 1;
        c.PlagasCultivo[2].NombreProductoPlagaCultivo[1] = QStringLiteral("Azufre");
    }
    i.m->CultivoActualProductos = 2;
    i.m->PlagaActualProductos = 2;
    i.Imprime(ImprimeProductosPI);
    const QStringList textos = i.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("PRODUCTOS DE LUCHA RECOMENDADOS SEGÚN CULTIVO Y PLAGA")));
    EXPECT_EQ(textos.filter(QStringLiteral("Nº:")),
              (QStringList{"Nº:  1", "Nº:  2", "Nº:  3", "Nº:  4", "Nº:  5", "Nº:  6"}));
    EXPECT_EQ(textos.count(QStringLiteral("Nombre patógeno: ")), 6);
    EXPECT_EQ(textos.count(QStringLiteral(" 0.5 %")), 2) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral(" 15 días")), 2) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("No mezclar")), 2) << "only Cobre's entries";
}

// Names as long as real registers give them: a field that would not fit
// before the paper's right edge goes on the next line, at the column of the
// line's first field, whole and in its own face, never squeezed to a
// sliver at the edge nor run off the paper.
TEST(ImpresionPI, NombresLargosEnteros)
{
    ImpresionPI i;
    SustituyeMetricasImpresion(nullptr);
    const QString cultivo = QStringLiteral("Tomate de invernadero en ciclo largo");
    const QString comun = QStringLiteral("Mosca blanca de los invernaderos");
    const QString cientifico = QStringLiteral("Trialeurodes vaporariorum (Westwood, 1856)");
    const QString agente = comun + QStringLiteral(" (") + cientifico + QLatin1Char(')');
    const QString fase = QStringLiteral("Floración: apertura de las primeras flores del racimo");
    i.m->Fenologias.Crece();
    i.m->Fenologias.Ultima().NombreFenologia = fase;
    i.m->Fenologias.Ultima().CultivoFenologia = cultivo;
    AñadePlaga(*i.m, 5, comun, cientifico);
    i.m->Fitosanitarios.Crece();
    Fitosanitario& f = i.m->Fitosanitarios.Ultima();
    f.NombreComercialFitosanitario = QStringLiteral("CONFIDOR 20 LS INSECTICIDA SISTÉMICO DE AMPLIO ESPECTRO");
    f.DosisFitosanitario = 0.75f;
    f.PlazoSeguridadFitosanitario = 3;
    i.m->Cultivos.Crece();
    Cultivo& c = i.m->Cultivos.Ultima();
    c.NombreCultivo = cultivo;
    c.NumPlagasCultivo = 1;
    c.PlagasCultivo[1].NombrePlagaCultivo = agente;
    c.PlagasCultivo[1].NumProductosPlagaCultivo = 1;
    c.PlagasCultivo[1].NombreProductoPlagaCultivo[1] = f.NombreComercialFitosanitario + QStringLiteral(" (SL)");
    Justificacion& j = i.Conteo(DiaOle(QDate(2026, 4, 2)), QStringLiteral("Sector La Vega Alta junto al camino"));
    j.CultivoJustificacion = cultivo;
    j.FenologiaJustificacion = fase;
    struct Lista {
        void (*imprime)(QWidget*, Modelo&);
        QStringList valores;
    };
    const Lista listas[] = {
        {ImprimeFenologiasPI, {fase, cultivo}},
        {ImprimePlagasPI, {comun, cientifico, QStringLiteral("Fauna auxiliar")}},
        {ImprimeProductosPI, {cultivo, agente, QStringLiteral(" 0.75 %"), QStringLiteral(" 3 días")}},
        {ImprimeJustificacionesPI, {j.FincaJustificacion, cultivo, fase}},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.valores.first().toStdString());
        const DocumentoImpreso& doc = i.Imprime(l.imprime);
        EXPECT_EQ(T(FueraDelArea(doc)), T({}));
        for (const QString& valor : l.valores) {
            const OperacionImpresa* o = Busca(doc, valor);
            ASSERT_TRUE(o) << valor.toStdString() << T(i.captura.Textos());
            EXPECT_EQ(o->fuente.Ancho, 100) << valor.toStdString();
            EXPECT_EQ(o->fuente.Familia.toStdString(), FamiliaImpresa(QString()).toStdString()) << valor.toStdString();
        }
    }
}

// A user's printout: the pest counts to a PDF file, read back.
TEST(ImpresionPI, ConteosEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    ImpresionPI i;
    AñadePlaga(*i.m, 1, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
    Justificacion& j = i.Conteo(DiaOle(QDate(2026, 4, 2)), QStringLiteral("S1"));
    j.NumInsectosJustificacion = 1;
    j.InsectosJustificacion[1].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón (Aphis)");
    j.InsectosJustificacion[1].PerjudicialAdultosInsectoJustificacion = 12;
    const QString fichero = i.Ruta(QStringLiteral("Conteos.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) { ImprimeJustificacionesPI(nullptr, *i.m); });
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("JUSTIFICACIÓN DE LOS TRATAMIENTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pulgón (Aphis)"))) << texto.toStdString();
}

// Every list at the row limit (the product tree 20 crops × 40 agents × 41
// products), each record with a name and notes.
void ListasPIAlLimite(Modelo& m)
{
    const int n = Tabla<Fenologia>::MaxFilas;
    const QString notas = QStringLiteral("Vigilar en las horas centrales del día");
    m.Fenologias.Redimensiona(n);
    m.Plagas.Redimensiona(n);
    m.Justificaciones.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m.Fenologias[k].NombreFenologia = QStringLiteral("Estado %1").arg(k);
        m.Fenologias[k].ObservacionesFenologia = notas;
        m.Plagas[k].NombreComunPlaga = QStringLiteral("Plaga %1").arg(k);
        m.Plagas[k].ObservacionesPlaga = notas;
        m.Justificaciones[k].FechaJustificacion = DiaOle(QDate(2026, 4, 2));
        m.Justificaciones[k].FincaJustificacion = QStringLiteral("Sector %1").arg(k);
        m.Justificaciones[k].ObservacionesJustificacion = notas;
    }
    m.Cultivos.Redimensiona(20);
    for (Cultivo& c : m.Cultivos) {
        c.NombreCultivo = QStringLiteral("Olivo");
        c.NumPlagasCultivo = 40;
        for (int a = 1; a <= 40; ++a) {
            PlagaCultivo& agente = c.PlagasCultivo[size_t(a)];
            agente.NombrePlagaCultivo = QStringLiteral("Plaga %1").arg(a);
            agente.NumProductosPlagaCultivo = 41;
            for (int q = 1; q <= 41; ++q)
                agente.NombreProductoPlagaCultivo[size_t(q)] = QStringLiteral("Producto %1").arg(q);
        }
    }
}

struct ListaLargaPI {
    const char* nombre;
    void (*imprime)(QWidget*, Modelo&);
    EstadoEdicion Modelo::*edicion;   // null for the product tree, which has no selection
};

const ListaLargaPI kListasLargasPI[] = {
    {"fenologías", ImprimeFenologiasPI, &Modelo::EdicionFenologia},
    {"plagas", ImprimePlagasPI, &Modelo::EdicionPlaga},
    {"productos", ImprimeProductosPI, nullptr},
    {"justificaciones", ImprimeJustificacionesPI, &Modelo::EdicionJustificacion},
};

// A list of some 32 000 records is laid out with the progress dialog;
// cancelled there, nothing is printed, nothing is said and the selection
// stays as it was (a row past the table's end: every record printed).
TEST(ImpresionPI, ListaLargaCanceladaNoImprimeNadaYGuardaLaSeleccion)
{
    ImpresionPI i;
    Modelo& m = *i.m;
    ListasPIAlLimite(m);
    const ProgresoInmediato inmediato;
    for (const ListaLargaPI& lista : kListasLargasPI) {
        SCOPED_TRACE(lista.nombre);
        if (lista.edicion)
            (m.*lista.edicion).Seleccion = 99999;
        QString texto;
        MaquetacionRetenida retenida;
        RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoAlAbrirse(&texto, &retenida); });
        {
            GuionTest sinAvisos;
            lista.imprime(nullptr, m);
        }
        EXPECT_EQ(texto, QStringLiteral("Preparando la lista..."));
        EXPECT_TRUE(i.captura.documentos.empty());
        EXPECT_EQ(m.ImpresionCancelada, 0);
        if (lista.edicion) {
            EXPECT_EQ((m.*lista.edicion).Seleccion, 99999);
        }
    }
}

// Not cancelled, the same lists print every record and let go of the
// selection.
TEST(ImpresionPI, ListaLargaEnteraConSuProgreso)
{
    ImpresionPI i;
    Modelo& m = *i.m;
    ListasPIAlLimite(m);
    const ProgresoInmediato inmediato;
    const int registros[] = {m.Fenologias.Num(), m.Plagas.Num(), 20 * 40 * 41, m.Justificaciones.Num()};
    for (size_t k = 0; k < std::size(kListasLargasPI); ++k) {
        const ListaLargaPI& lista = kListasLargasPI[k];
        SCOPED_TRACE(lista.nombre);
        if (lista.edicion)
            (m.*lista.edicion).Seleccion = 99999;
        i.captura.documentos.clear();
        i.Imprime(lista.imprime);
        ASSERT_EQ(i.captura.documentos.size(), 1u);
        const QStringList textos = i.captura.Textos();
        const QStringList numeros = textos.filter(QStringLiteral("Nº:"));
        ASSERT_EQ(numeros.size(), registros[k]);
        EXPECT_TRUE(numeros.last().startsWith(QStringLiteral("Nº:  %1").arg(registros[k]))) << numeros.last().toStdString();
        if (lista.edicion) {
            EXPECT_EQ((m.*lista.edicion).Seleccion, 0);
        }
    }
}

} // namespace prueba_impresion_pi_test
