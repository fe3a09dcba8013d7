#include "base/textos.h"
#include "core/modelo.h"
#include "core/nombres_ficheros.h"
// The notebook's own grammar header: "notebook/cuaderno.h" in the tests'
// folders is the hub tests' campaign.
#include "../src/notebook/cuaderno.h"
#include "notebook/cuaderno_prueba.h"
#include "notebook/notebook.h"
#include "platform/progreso.h"
#include "platform/redactor_texto.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/filas.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace prueba_cuaderno_test {

namespace {

const QString k15(15, QLatin1Char(' '));

// The paragraphs of the notebook from the first that begins with `desde`
// up to, not including, the next empty paragraph.
QStringList Registro(const QStringList& lineas, const QString& desde)
{
    QStringList r;
    const qsizetype i = lineas.indexOf(desde);
    if (i < 0)
        return r;
    for (qsizetype k = i; k < lineas.size() && !lineas[k].isEmpty(); ++k)
        r << lineas[k];
    return r;
}

QStringList ConPrefijo(const QStringList& lineas, const QString& prefijo)
{
    QStringList r;
    for (const QString& l : lineas)
        if (l.startsWith(prefijo))
            r << l;
    return r;
}

std::string Lineas(const QStringList& l) { return ("\n" + l.join(QLatin1Char('\n'))).toStdString(); }

// ------------------------------------------------------------ golden dumps

TEST(DocumentoCuaderno, CampañaVaciaDeUnaExplotacion)
{
    EnEspañol es;
    Modelo m;
    CampañaVacia(m);
    const QString actual = VolcadoCuaderno(m);
    EXPECT_EQ(actual, DumpDorado(QStringLiteral("vacia.txt"), actual));
}

TEST(DocumentoCuaderno, CampañaConUnaFilaEnCadaTabla)
{
    EnEspañol es;
    Modelo m;
    CampañaMini(m);
    const QString actual = VolcadoCuaderno(m);
    EXPECT_EQ(actual, DumpDorado(QStringLiteral("mini.txt"), actual));
}

TEST(DocumentoCuaderno, TodoElTextoEnNegritaCourierNew)
{
    Modelo m;
    CampañaMini(m);
    TextoRico texto;
    ListadoCuadernoBasico(m, texto);
    int tramos = 0;
    for (QTextBlock b = texto.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it, ++tramos) {
            const QTextCharFormat f = it.fragment().charFormat();
            EXPECT_EQ(f.fontWeight(), QFont::Bold) << it.fragment().text().toStdString();
            EXPECT_FALSE(f.fontUnderline());
            EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
        }
    EXPECT_GT(tramos, 300);
    // Writing it is no edit the user can undo.
    EXPECT_FALSE(texto.document()->isUndoAvailable());
    EXPECT_TRUE(texto.document()->isUndoRedoEnabled());
}

TEST(DocumentoCuaderno, SinExplotacionActualSoloTituloIndiceYFirma)
{
    for (int actual : {0, 2}) {
        Modelo m;
        CampañaVacia(m);
        m.ExplotacionActual = actual;
        const QStringList l = LineasCuaderno(m);
        EXPECT_EQ(l[3], QStringLiteral("    EXPLOTACIÓN:    CAMPAÑA: ")) << actual;
        EXPECT_FALSE(l.contains(QStringLiteral("          DATOS DE LA EXPLOTACIÓN"))) << actual;
        EXPECT_TRUE(l.contains(QStringLiteral("            Firmado:"))) << actual;
    }
}

// ------------------------------------------------------------ index

TEST(DocumentoCuaderno, ElIndiceNumeraSoloLasTablasConFilas)
{
    const struct {
        std::function<void(Modelo&)> llena;
        QStringList indice;
    } casos[] = {
        {[](Modelo&) {}, {}},
        {[](Modelo& m) {
             m.Parcelas.Crece();
             m.Cultivos.Crece();
         },
         {"       1) Parcelas/recintos SigPac", "       2) Cultivos existentes en la explotación"}},
        // Advisers give two lines; work reports none.
        {[](Modelo& m) {
             m.Asesores.Crece();
             m.Partes.Crece();
             m.Analisis.Crece();
         },
         {"       1) Asesores oficialmente reconocidos de productos fitosanitarios",
          "       2) Personal reconocido de aplicación de productos fitosanitarios",
          "       3) Análisis de residuos. Análisis generales de la explotación"}},
        // Plantings come after orders, whatever the body's order.
        {[](Modelo& m) {
             m.Plantaciones.Crece();
             m.Ordenes.Crece();
             m.Justificaciones.Crece();
         },
         {"       1) justificación de los tratamientos", "       2) Órdenes de tratamiento",
          "       3) Informe sobre plantación"}},
    };
    for (const auto& caso : casos) {
        Modelo m;
        CampañaVacia(m);
        caso.llena(m);
        const QStringList l = LineasCuaderno(m);
        const qsizetype cabecera = l.indexOf(QStringLiteral("      Elementos que se controlan en el presente cuaderno"));
        ASSERT_GE(cabecera, 0);
        QStringList indice = l.mid(cabecera + 1, caso.indice.size());
        EXPECT_EQ(indice, caso.indice) << Lineas(l);
        // Two empty lines end it, also when it is empty.
        EXPECT_EQ(l.mid(cabecera + 1 + caso.indice.size(), 2), (QStringList{QString(), QString()}));
    }
}

// ------------------------------------------------------------ long texts

TEST(DocumentoCuaderno, ObservacionesCortadasTrasElLimite)
{
    const QString x99(99, QLatin1Char('a'));
    const struct {
        int largo;
        bool explotacion;
        QString esperado;
    } casos[] = {
        {99, false, x99},
        {100, false, x99 + QStringLiteral("-a")},
        {150, false, x99 + QStringLiteral("-") + QString(51, QLatin1Char('a'))},
        {97, true, QString(97, QLatin1Char('a'))},
        {98, true, QString(97, QLatin1Char('a')) + QStringLiteral("-a")},
    };
    for (const auto& c : casos) {
        Modelo m;
        CampañaVacia(m);
        const QString texto(c.largo, QLatin1Char('a'));
        if (c.explotacion) {
            m.Explotaciones[1].ObservacionesExplotacion = texto;
        } else {
            // The work report measures its own observations only.
            m.Partes.Crece();
            m.Partes[1].ObservacionesParte = texto;
            m.Riegos.Crece();
            m.Riegos[1].ObservacionesRiego = QString(5, QLatin1Char('b'));
        }
        const QStringList l = LineasCuaderno(m);
        EXPECT_TRUE(l.contains(k15 + QStringLiteral("Observaciones: ") + c.esperado))
            << c.largo << (c.explotacion ? " explotación" : " parte") << Lineas(l);
    }
}

TEST(DocumentoCuaderno, JustificacionYOtrasObservacionesDeLaOrdenVanEnteras)
{
    Modelo m;
    CampañaVacia(m);
    const QString largo(130, QLatin1Char('j'));
    m.Justificaciones.Crece();
    m.Justificaciones[1].ObservacionesJustificacion = largo;
    m.Ordenes.Crece();
    m.Ordenes[1].ObservacionesOrden = largo;
    const QStringList l = LineasCuaderno(m);
    EXPECT_TRUE(l.contains(k15 + QStringLiteral("Justificación del tratamiento: ") + largo)) << Lineas(l);
    EXPECT_TRUE(l.contains(k15 + QStringLiteral("Otras observaciones: ") + largo)) << Lineas(l);
}

// ------------------------------------------------------------ holding data

TEST(DocumentoCuaderno, PuntosDeAgua)
{
    const QString cabecera = k15
        + QStringLiteral("Zonas de captación de agua para consumo humano que pueden resultar afectadas por los "
                         "tratamientos Art. 33 R.D. (pozos, lagos, etc.):");
    const QString ninguna = QStringLiteral("            No existen zonas de captación de agua para consumo humano "
                                           "que pueden resultar afectadas por los tratamientos");
    {
        SCOPED_TRACE("ninguno");
        Modelo m;
        CampañaVacia(m);
        // Negative measures are no data.
        m.Explotaciones[1].DistanciaPuntoAgua3Explotacion = -4;
        const QStringList l = LineasCuaderno(m);
        const qsizetype i = l.indexOf(cabecera);
        ASSERT_GE(i, 0) << Lineas(l);
        EXPECT_EQ(l.mid(i + 1, 2), (QStringList{ninguna, QString()})) << Lineas(l);
    }
    {
        SCOPED_TRACE("2 y 3");
        Modelo m;
        CampañaVacia(m);
        Explotacion& e = m.Explotaciones[1];
        e.SuperficiePuntoAgua2Explotacion = 40;
        e.CoordXPuntoAgua2Explotacion = 612345;
        e.EsCaptacionPuntoAgua3Explotacion = -1;
        const QStringList l = LineasCuaderno(m);
        const QString zona2 = k15 + QStringLiteral("Zona nº2:Sup.: 40 m2 Coor.X: 612345 . No es captación");
        const qsizetype i = l.indexOf(cabecera + zona2);
        ASSERT_GE(i, 0) << Lineas(l);
        EXPECT_EQ(l[i + 1], k15 + QStringLiteral("Zona nº3:. Es captación"));
        EXPECT_FALSE(l.contains(ninguna));
    }
    {
        SCOPED_TRACE("1");
        Modelo m;
        CampañaVacia(m);
        m.Explotaciones[1].DistanciaPuntoAgua1Explotacion = 12.5f;
        m.Explotaciones[1].ProfundidadPuntoAgua1Explotacion = 30;
        const QStringList l = LineasCuaderno(m);
        const qsizetype i = l.indexOf(cabecera);
        ASSERT_GE(i, 0) << Lineas(l);
        EXPECT_EQ(l[i + 1], k15 + QStringLiteral("Zona nº1: Dist.: 12.5 m Prof.: 30 m. No es captación"));
    }
}

TEST(DocumentoCuaderno, GestionDePlagas)
{
    const struct {
        std::function<void(Explotacion&)> marca;
        QString texto;
    } casos[] = {
        {[](Explotacion&) {}, QString()},
        // Without pest management ticked only the low use counts.
        {[](Explotacion& e) {
             e.EcologicaExplotacion = -1;
             e.BajaUtilizacionExplotacion = -1;
         },
         QStringLiteral("Excenta")},
        {[](Explotacion& e) {
             e.GestionPlagasExplotacion = -1;
             e.EcologicaExplotacion = -1;
             e.CertificacionExplotacion = -1;
             e.AtriaExplotacion = -1;
         },
         QStringLiteral("Agricultura ecológica, Certificación privada, Agrupación en Atria")},
        // Two ways never run together into one text.
        {[](Explotacion& e) {
             e.GestionPlagasExplotacion = -1;
             e.IntegradaExplotacion = -1;
             e.AsistidaAsesorExplotacion = -1;
         },
         QStringLiteral("Producción integrada, Asistida por asesor")},
    };
    for (const auto& c : casos) {
        Modelo m;
        CampañaVacia(m);
        c.marca(m.Explotaciones[1]);
        const QStringList l = LineasCuaderno(m);
        EXPECT_TRUE(l.contains(k15 + QStringLiteral("Gestión de plagas: ") + c.texto)) << Lineas(l);
    }
}

// ------------------------------------------------------------ crops

TEST(DocumentoCuaderno, CultivosUnidosConElMaestroPorNombre)
{
    Modelo m;
    CampañaVacia(m);
    FilasConTexto(m.Cultivos, &Cultivo::NombreCultivo, {"Olivo", "Almendro", "Vid"});
    // "Trigo" is not in the master; "almendro" differs in case.
    FilasConTexto(m.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña, {"Trigo", "Almendro", "almendro"});
    for (const char* marca : {"si", "no", "otro"}) {
        m.Plantaciones.Crece();
        Plantacion& p = m.Plantaciones.Ultima();
        p.CultivoPlantacion = QString::fromUtf8(marca) == QStringLiteral("otro") ? QStringLiteral("Olivo")
                                                                                 : QStringLiteral("Almendro");
        p.TratadaSiPlantacion = qstrcmp(marca, "si") == 0 ? -1 : 0;
        p.TratadaNoPlantacion = qstrcmp(marca, "no") == 0 ? -1 : 0;
        p.ProductoSemillaPlantacion = QStringLiteral("Producto ") + QString::fromUtf8(marca);
    }
    const QStringList l = LineasCuaderno(m);
    const QStringList registro = Registro(l, k15 + QStringLiteral("Nº de orden:  2"));
    EXPECT_EQ(registro,
              (QStringList{k15 + QStringLiteral("Nº de orden:  2"), k15 + QStringLiteral("Nombre cultivo: Almendro"),
                           k15 + QStringLiteral("Semilla tratada: Si "),
                           k15 + QStringLiteral("Producto empleado en el tratamiento de la semilla: Producto si"),
                           k15 + QStringLiteral("Semilla tratada: No "),
                           k15 + QStringLiteral("Producto empleado en el tratamiento de la semilla: Producto no")}))
        << Lineas(l);
    EXPECT_EQ(ConPrefijo(l, k15 + QStringLiteral("Nombre cultivo: ")).size(), 1) << Lineas(l);
}

TEST(DocumentoCuaderno, SinMaestroDeCultivosNoHaySeccionDeCultivos)
{
    Modelo m;
    CampañaVacia(m);
    m.CultivosCampaña.Crece();
    m.CultivosCampaña[1].NombreCultivoCampaña = QStringLiteral("Almendro");
    const QStringList l = LineasCuaderno(m);
    EXPECT_FALSE(l.contains(QStringLiteral("          RELACIÓN DE CULTIVOS EXISTENTES EN LA EXPLOTACIÓN")));
}

// ------------------------------------------------------------ advisers

TEST(DocumentoCuaderno, AsesorDeRelleno)
{
    Modelo m;
    CampañaVacia(m);
    m.Asesores.Crece();
    m.Asesores[1].NombreAsesor = QStringLiteral("Selecciona asesor");
    m.Asesores[1].RopoAsesor = QStringLiteral("R-1");
    m.Asesores[1].TipoAsesor = 1;
    m.Asesores[1].TipoTratadorAsesor = 0;
    m.Asesores[1].NombreTratadorAsesor = QStringLiteral("Eva");
    // The placeholder's address is still looked up, and found twice.
    for (int k = 0; k < 2; ++k) {
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Selecciona asesor");
        m.Destinatarios.Ultima().PoblacionDestinatario = QStringLiteral("Pueblo %1").arg(k + 1);
    }
    const QStringList l = LineasCuaderno(m);
    EXPECT_EQ(Registro(l, QStringLiteral("          TOTAL ASESORES OFICIALMENTE RECONOCIDOS PROPIOS O CONTRATADOS")),
              (QStringList{QStringLiteral("          TOTAL ASESORES OFICIALMENTE RECONOCIDOS PROPIOS O CONTRATADOS")}));
    const qsizetype i = l.indexOf(QStringLiteral("          TOTAL ASESORES OFICIALMENTE RECONOCIDOS PROPIOS O CONTRATADOS"));
    EXPECT_EQ(l.mid(i + 1, 5), (QStringList{QString(), k15 + QStringLiteral("Nº de orden:  1"),
                                            k15 + QStringLiteral("Población: Pueblo 1"),
                                            k15 + QStringLiteral("Población: Pueblo 2"), QString()}))
        << Lineas(l);
    // The applicator of the same row: kind 0 is the external one.
    EXPECT_TRUE(l.contains(k15 + QStringLiteral("Contratación: Aplicador de contratación externa")));
}

// ------------------------------------------------------------ treatments

TEST(DocumentoCuaderno, LosSeisProductosDeUnTratamiento)
{
    Modelo m;
    CampañaVacia(m);
    m.Tratamientos.Crece();
    Tratamiento& t = m.Tratamientos[1];
    t.Producto2Tratamiento = QStringLiteral("Sin cantidad");
    t.Dosis2Tratamiento = 3;
    t.Cantidad3Tratamiento = 4;   // no name
    t.Producto4Tratamiento = QStringLiteral("Cobre");
    t.Cantidad4Tratamiento = 1;
    t.Unidad4Tratamiento = QStringLiteral("Kg");
    t.Producto5Tratamiento = QStringLiteral("Azufre");
    t.Cantidad5Tratamiento = 2.5f;
    t.Unidad5Tratamiento = QStringLiteral("Kg");
    t.Dosis5Tratamiento = 0.3f;
    t.UnidadDosis5Tratamiento = QStringLiteral("Kg/Ha");
    t.PlazoSeguridad5Tratamiento = 14;
    t.Producto6Tratamiento = QStringLiteral("Aceite");
    t.Cantidad6Tratamiento = 1.5f;
    t.Unidad6Tratamiento = QStringLiteral("L");
    t.PlazoSeguridad6Tratamiento = 7;
    t.CosteTratamiento = -12.5f;
    const QStringList l = LineasCuaderno(m);
    EXPECT_EQ(ConPrefijo(l, k15 + QStringLiteral("Producto ")),
              (QStringList{k15 + QStringLiteral("Producto 4:  1 Kg de Cobre"),
                           k15 + QStringLiteral("Producto 5:  2.5 Kg de Azufre a dosis de 0.3 Kg/Ha  P.S.: 14 días"),
                           k15 + QStringLiteral("Producto 6:  1.5 L de Aceite  P.S.: 7 días")}))
        << Lineas(l);
    EXPECT_TRUE(l.contains(k15 + QStringLiteral("Coste del tratamiento: -12.50")));
}

// ------------------------------------------------------------ field work

TEST(DocumentoCuaderno, ProductosDelAbonado)
{
    const struct {
        const char* caso;
        std::function<void(Abonado&)> llena;
        QStringList lineas;
    } casos[] = {
        {"diez huecos",
         [](Abonado& a) {
             a.ProductoAbonado[1] = QStringLiteral("Urea");
             a.CantidadAbonado[1] = 2.5f;
             a.ProductoAbonado[2] = QStringLiteral("Selecciona el producto nº2");
             a.CantidadAbonado[2] = 9;
             a.ProductoAbonado[3] = QStringLiteral("Sin cantidad");
             a.ProductoAbonado[7] = QStringLiteral("Nitrato");
             a.CantidadAbonado[7] = 100;
             // The older columns of a row with slots are not read.
             a.Producto1Abonado = QStringLiteral("Antiguo");
             a.Cantidad1Abonado = 1;
         },
         {"Producto 1:  2.5 kilos de Urea", "Producto 7:  100 kilos de Nitrato"}},
        {"fichero antiguo",
         [](Abonado& a) {
             a.Producto1Abonado = QStringLiteral("Selecciona el producto nº1");
             a.Cantidad1Abonado = 3;
             a.Producto2Abonado = QStringLiteral("Sulfato");
             a.Cantidad2Abonado = 50;
             a.Producto4Abonado = QStringLiteral("Cero");
         },
         {"Producto 2:  50 kilos de Sulfato"}},
    };
    for (const auto& c : casos) {
        Modelo m;
        CampañaVacia(m);
        m.Abonados.Crece();
        c.llena(m.Abonados[1]);
        QStringList esperado;
        for (const QString& s : c.lineas)
            esperado << k15 + s;
        const QStringList l = LineasCuaderno(m);
        EXPECT_EQ(ConPrefijo(l, k15 + QStringLiteral("Producto ")), esperado) << c.caso << Lineas(l);
    }
}

TEST(DocumentoCuaderno, DestinatarioVacioDeUnaCosecha)
{
    Modelo m;
    CampañaVacia(m);
    m.Cosechas.Crece();
    // A recipient with no name answers to the empty recipient.
    m.Destinatarios.Crece();
    m.Destinatarios[1].DireccionDestinatario = QStringLiteral("Sin nombre 1");
    const QStringList l = LineasCuaderno(m);
    EXPECT_EQ(Registro(l, k15 + QStringLiteral("Nº de orden:  1")),
              (QStringList{k15 + QStringLiteral("Nº de orden:  1"), k15 + QStringLiteral("Dirección: Sin nombre 1")}))
        << Lineas(l);
}

// ------------------------------------------------------------ pest counts, orders, work reports

TEST(DocumentoCuaderno, InsectosDelConteo)
{
    Modelo m;
    CampañaVacia(m);
    for (const auto& [comun, cientifico] : {std::pair{"Pulgón", "Myzus persicae"}, std::pair{"Trips", ""},
                                            std::pair{"Trips", ""}}) {
        m.Plagas.Crece();
        m.Plagas.Ultima().NombreComunPlaga = QString::fromUtf8(comun);
        m.Plagas.Ultima().NombreCientificoPlaga = QString::fromUtf8(cientifico);
    }
    m.Plagas.Crece();   // an entry with no name never matches an empty insect
    m.Justificaciones.Crece();
    Justificacion& j = m.Justificaciones[1];
    j.NumInsectosJustificacion = 4;
    auto& in = j.InsectosJustificacion;
    in[1].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón (Myzus persicae)");
    in[1].PerjudicialHuevosInsectoJustificacion = 3;
    in[1].PerjudicialAdultosInsectoJustificacion = 12;
    in[1].UtilInsectoJustificacion = QStringLiteral("Trips");
    in[1].UtilLarvasInsectoJustificacion = 2;
    in[2].PerjudicialInsectoJustificacion = QStringLiteral("Mosca blanca");   // no longer in the master
    in[3].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón");         // lacks its scientific name
    in[4].PerjudicialInsectoJustificacion = QStringLiteral("Trips");
    in[4].PerjudicialLarvasInsectoJustificacion = -1;
    // Lines beyond the count are not read.
    in[5].PerjudicialInsectoJustificacion = QStringLiteral("Trips");
    const QStringList l = LineasCuaderno(m);
    EXPECT_EQ(ConPrefijo(l, k15 + QStringLiteral("Insectos ")),
              (QStringList{k15 + QStringLiteral("Insectos perjudiciales: H: 3  L: 0  A: 12  Pulgón (Myzus persicae)"),
                           k15 + QStringLiteral("Insectos perjudiciales: H: 0  L:-1  A: 0  Trips"),
                           k15 + QStringLiteral("Insectos perjudiciales: H: 0  L:-1  A: 0  Trips"),
                           k15 + QStringLiteral("Insectos beneficiosos: H: 0  L: 2  A: 0  Trips"),
                           k15 + QStringLiteral("Insectos beneficiosos: H: 0  L: 2  A: 0  Trips")}))
        << Lineas(l);

    j.NumInsectosJustificacion = 0;
    EXPECT_TRUE(ConPrefijo(LineasCuaderno(m), k15 + QStringLiteral("Insectos ")).isEmpty());
}

TEST(DocumentoCuaderno, ProductosDeLaOrden)
{
    Modelo m;
    CampañaVacia(m);
    m.Ordenes.Crece();
    Orden& o = m.Ordenes[1];
    o.Producto1Orden = QStringLiteral("Aceite");
    o.Unidad1Orden = QStringLiteral("L");
    o.Dosis1Orden = -2;
    o.PlazoSeguridad1Orden = 21;
    o.Producto3Orden = QStringLiteral("Cobre");
    o.Cantidad3Orden = 2;
    o.Unidad3Orden = QStringLiteral("Kg");
    o.Dosis3Orden = 0.25f;
    o.UnidadDosis3Orden = QStringLiteral("Kg/Hl");
    o.Producto6Orden = QStringLiteral("Jabón");
    o.Cantidad6Orden = 5;
    o.Unidad6Orden = QStringLiteral("L");
    o.PlazoSeguridad6Orden = 3;
    const QStringList l = LineasCuaderno(m);
    EXPECT_EQ(ConPrefijo(l, k15 + QStringLiteral("Producto ")),
              (QStringList{k15 + QStringLiteral("Producto 1:  0 L de Aceite  P.S.: 21 días"),
                           k15 + QStringLiteral("Producto 3:  2 Kg de Cobre a dosis de 0.25 Kg/Hl"),
                           k15 + QStringLiteral("Producto 6:  5 L de Jabón  P.S.: 3 días")}))
        << Lineas(l);
}

TEST(DocumentoCuaderno, LaVariedadDeLaOrdenSeMuestraDelMaestroSinGuardarse)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaExplotacion(m, QStringLiteral("Vega"), {QStringLiteral("2026")}, 1);
    for (const auto& [nombre, variedad] : {std::pair{"Almendro", "Guara"}, std::pair{"Olivo", "Picual"},
                                           std::pair{"Almendro", "Lauranne"}}) {
        m.Cultivos.Crece();
        m.Cultivos.Ultima().NombreCultivo = QString::fromUtf8(nombre);
        m.Cultivos.Ultima().VariedadCultivo = QString::fromUtf8(variedad);
    }
    for (const auto& [cultivo, variedad] :
         {std::pair{"Almendro", "Marcona"}, std::pair{"Trigo", "Anza"}, std::pair{"Vid", ""}}) {
        m.Ordenes.Crece();
        m.Ordenes.Ultima().CultivoOrden = QString::fromUtf8(cultivo);
        m.Ordenes.Ultima().VariedadOrden = QString::fromUtf8(variedad);
    }
    ASSERT_TRUE(GrabaFicheroOrdenes(m));
    const QString fichero = m.RutaExplotacion + QStringLiteral("Orden ") + m.SufijoCampaña;
    const QByteArray antes = LeeBytes(fichero);
    ASSERT_FALSE(antes.isEmpty());

    const QStringList l = LineasCuaderno(m);
    // The last crop of the name wins; with no crop of the name the stored
    // variety stands; an empty one writes no line.
    EXPECT_EQ(ConPrefijo(l, k15 + QStringLiteral("Variedad: ")),
              (QStringList{k15 + QStringLiteral("Variedad: Lauranne"), k15 + QStringLiteral("Variedad: Anza")}))
        << Lineas(l);
    EXPECT_EQ(m.Ordenes[1].VariedadOrden, QStringLiteral("Marcona"));
    ASSERT_TRUE(GrabaFicheroOrdenes(m));
    EXPECT_EQ(LeeBytes(fichero), antes);
}

TEST(DocumentoCuaderno, TiemposDelParteRedondeadosAlParYCostesAlCentimo)
{
    const struct {
        float normal, extra, maquinaria;
        QString tiempo;
    } casos[] = {
        {0.125f, 0, 0, QStringLiteral("Tiempo normal 0.12 h. Tiempo extra 0 h. Tiempo maquinaria 0 h. ")},
        {0.375f, 0, 0, QStringLiteral("Tiempo normal 0.38 h. Tiempo extra 0 h. Tiempo maquinaria 0 h. ")},
        {0, 7.5f, 2.333f, QStringLiteral("Tiempo normal 0 h. Tiempo extra 7.5 h. Tiempo maquinaria 2.33 h. ")},
        {0, 0, 0, QString()},
    };
    for (const auto& c : casos) {
        Modelo m;
        CampañaVacia(m);
        m.Partes.Crece();
        Parte& p = m.Partes[1];
        p.HorasNormalParte = c.normal;
        p.HorasExtraParte = c.extra;
        p.HorasMaquinariaParte = c.maquinaria;
        p.CosteManoObraParte = 10.125f;
        const QStringList l = LineasCuaderno(m);
        EXPECT_EQ(ConPrefijo(l, QStringLiteral("     Tiempo empleado: ")),
                  c.tiempo.isEmpty() ? QStringList{} : QStringList{QStringLiteral("     Tiempo empleado: ") + c.tiempo})
            << Lineas(l);
        EXPECT_TRUE(l.contains(k15 + QStringLiteral("Coste de la mano de obra:  10.13 €")));
    }
}

// Every amount of the notebook, a treatment's, a fertiliser application's,
// an irrigation's and a work report's, is written to the cent with its two
// decimals, as typed and rounded once (a half away from zero); a harvest's
// price per unit is written as it was typed, with two decimals at least.
TEST(DocumentoCuaderno, ImportesAlCentimoYPreciosComoSeEscribieron)
{
    const struct {
        const char* caso;
        std::function<void(Modelo&)> llena;
        QString linea;
    } casos[] = {
        {"tratamiento",
         [](Modelo& m) {
             m.Tratamientos.Crece();
             m.Tratamientos[1].CosteTratamiento = 4087.436f;
         },
         "Coste del tratamiento:  4087.44"},
        {"tratamiento con su medio céntimo",
         [](Modelo& m) {
             m.Tratamientos.Crece();
             m.Tratamientos[1].CosteTratamiento = -12.345f;
         },
         "Coste del tratamiento: -12.35"},
        {"abonado",
         [](Modelo& m) {
             m.Abonados.Crece();
             m.Abonados[1].CosteAbonado = 12.005f;
         },
         "Coste de la aplicación:  12.01 €"},
        {"riego",
         [](Modelo& m) {
             m.Riegos.Crece();
             m.Riegos[1].CosteRiego = 30.1999f;
         },
         "Coste del riego:  30.20 €"},
        {"riego de cifras redondas",
         [](Modelo& m) {
             m.Riegos.Crece();
             m.Riegos[1].CosteRiego = 4945.8f;
         },
         "Coste del riego:  4945.80 €"},
        {"mano de obra de un parte sin céntimos",
         [](Modelo& m) {
             m.Partes.Crece();
             m.Partes[1].CosteManoObraParte = 142;
         },
         "Coste de la mano de obra:  142.00 €"},
        {"maquinaria de un parte",
         [](Modelo& m) {
             m.Partes.Crece();
             m.Partes[1].CosteMaquinariaParte = 46.666f;
         },
         "Coste de la maquinaria:  46.67 €"},
        {"precio de una cosecha",
         [](Modelo& m) {
             m.Cosechas.Crece();
             m.Cosechas[1].PrecioCosecha = 0.425f;
         },
         "Precio:  0.425 €"},
        {"precio de una cosecha con sus dos decimales",
         [](Modelo& m) {
             m.Cosechas.Crece();
             m.Cosechas[1].PrecioCosecha = 1.7f;
         },
         "Precio:  1.70 €"},
    };
    for (const auto& c : casos) {
        Modelo m;
        CampañaVacia(m);
        c.llena(m);
        const QStringList l = LineasCuaderno(m);
        EXPECT_TRUE(l.contains(k15 + c.linea)) << c.caso << Lineas(l);
    }
}

// ------------------------------------------------------------ cross-compliance

TEST(DocumentoCuaderno, SoloOtrasActuaciones)
{
    Modelo m;
    CampañaVacia(m);
    m.Actuaciones.Crece();
    m.Actuaciones[1].TipoActuacion = QString(120, QLatin1Char('t'));
    const QStringList l = LineasCuaderno(m);
    const qsizetype i = l.indexOf(QStringLiteral("          CUADERNO SOBRE CONDICIONALIDAD"));
    ASSERT_GE(i, 0) << Lineas(l);
    EXPECT_EQ(l.mid(i + 1, 6),
              (QStringList{QStringLiteral("          ------------------------------"), QString(),
                           QStringLiteral("          ACCIONES SOBRE OTRAS ACTUACIONES REALIZADAS EN LA EXPLOTACIÓN"),
                           QString(), k15 + QStringLiteral("Nº de orden:  1"),
                           k15 + QStringLiteral("Tipo de actuación: ") + QString(99, QLatin1Char('t'))
                               + QStringLiteral("-") + QString(21, QLatin1Char('t'))}))
        << Lineas(l);
}

TEST(DocumentoCuaderno, MarcasDeLaPlantacionTrasLaUltimaLinea)
{
    Modelo m;
    CampañaVacia(m);
    m.Plantaciones.Crece();
    Plantacion& p = m.Plantaciones[1];
    p.ViveroPlantacion = QStringLiteral("Viveros Levante");
    p.CultivoPlantacion = QStringLiteral("Selecciona el cultivo");
    p.TratadaNoPlantacion = -1;
    p.PatronClonadoPlantacion = -1;
    p.OmgSiPlantacion = -1;
    p.ObservacionesPlantacion = QStringLiteral("Nota");
    m.Destinatarios.Crece();
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Viveros Levante");
    m.Destinatarios[1].Tlf2Destinatario = QStringLiteral("600");
    const QStringList l = LineasCuaderno(m);
    // With no frame the marks follow the nursery's last address line.
    EXPECT_EQ(Registro(l, k15 + QStringLiteral("Nº de orden:  1")),
              (QStringList{k15 + QStringLiteral("Nº de orden:  1"),
                           k15 + QStringLiteral("Procedencia/vivero: Viveros Levante"),
                           k15 + QStringLiteral("Tlf. 2: 600 Semilla no tratada Patrón clonado Semilla OMG"),
                           k15 + QStringLiteral("Observaciones: Nota")}))
        << Lineas(l);
}

// ------------------------------------------------- written by parts at once

// Every table of the notebook with thousands of rows, each row told apart
// (its place, its recipient, an empty observation now and then): the
// compact text, written by parts on threads of their own, holds the
// document written in place paragraph for paragraph, run for run, and
// leaves the last address block's name as it does.
TEST(DocumentoCuaderno, EscritoPorPartesEsElMismo)
{
    EnEspañol es;
    Modelo m;
    CampañaMini(m);
    const QStringList receptores = {QStringLiteral("Agroquímicos Sur"), QStringLiteral("Ana Ruiz"),
                                    QStringLiteral("Nadie")};
    for (int k = 2; k <= 2600; ++k) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima() = m.Tratamientos[1];
        m.Tratamientos.Ultima().FincaTratamiento = QStringLiteral("Finca %1").arg(k);
        if (k % 5 == 0)
            m.Tratamientos.Ultima().ObservacionesTratamiento.clear();
        m.Cosechas.Crece();
        m.Cosechas.Ultima() = m.Cosechas[1];
        m.Cosechas.Ultima().ReceptorCosecha = receptores[k % receptores.size()];
        m.Justificaciones.Crece();
        m.Justificaciones.Ultima() = m.Justificaciones[1];
        m.Justificaciones.Ultima().FincaJustificacion = QStringLiteral("Finca %1").arg(k);
    }
    const QString enSitio = VolcadoCuaderno(m);
    const QString destinatario = m.DestinatarioBloqueDatos;
    m.DestinatarioBloqueDatos.clear();

    Progreso progreso;
    const std::unique_ptr<TextoCompacto> porPartes = DocumentoCuaderno(m, TextoRico().FormatoInicial(), progreso);
    ASSERT_TRUE(porPartes);
    QTextDocument documento;
    porPartes->Vuelca(0, porPartes->NumParrafos(), documento);
    EXPECT_EQ(Volcado(documento), enSitio);
    EXPECT_EQ(m.DestinatarioBloqueDatos, destinatario);
    EXPECT_EQ(progreso.Hechos(), progreso.TotalPasos());
}

// A part that does not start where the text before it ended (here, every
// even record ends in the label format, and parts begin after one) is
// written again in place: the text is the one written record after record.
TEST(DocumentoCuaderno, UnaParteQueEmpiezaEnOtroFormatoSeEscribeDeNuevo)
{
    Modelo m;
    const auto registros = [](Cuaderno& c, int desde, int hasta) {
        for (int i = desde; i <= hasta && c.Sigue(); ++i) {
            c.AñadeCampo(Etiqueta("Nº: "), TextoNumero(i));
            if (i % 2 == 0)
                c.FormatoEtiqueta();
            c.AñadeSalto();
        }
    };
    const QTextCharFormat base = TextoRico().FormatoInicial();
    QTextDocument seguido;
    RedactorTexto::PreparaDocumento(seguido, base);
    RedactorTexto redactor(seguido, base);
    Cuaderno(m, redactor).PorRegistros(5000, registros);

    TextoCompacto porPartes(base);
    Cuaderno(m, porPartes).PorRegistros(5000, registros);
    QTextDocument vuelto;
    porPartes.Vuelca(0, porPartes.NumParrafos(), vuelto);
    EXPECT_EQ(Volcado(vuelto), Volcado(seguido));
    EXPECT_EQ(porPartes.FormatoActual(), redactor.Formato());
}


// ------------------------------------------------------------ at the row limits

constexpr int kLimite = Tabla<Cultivo>::MaxFilas;

// The crop plan, the crop master and the plantings at the row limit, each
// crop of the plan in the master and planted with treated seed.
void CultivosAlLimite(Modelo& m)
{
    m.Cultivos.Redimensiona(kLimite);
    m.CultivosCampaña.Redimensiona(kLimite);
    m.Plantaciones.Redimensiona(kLimite);
    for (int k = 1; k <= kLimite; ++k) {
        const QString nombre = QStringLiteral("Cultivo %1").arg(k);
        m.Cultivos[k].NombreCultivo = nombre;
        m.Cultivos[k].VariedadCultivo = QStringLiteral("Variedad %1").arg(k);
        m.CultivosCampaña[kLimite + 1 - k].NombreCultivoCampaña = nombre;
        m.Plantaciones[k].CultivoPlantacion = nombre;
        m.Plantaciones[k].TratadaSiPlantacion = -1;
        m.Plantaciones[k].ProductoSemillaPlantacion = QStringLiteral("Tiram");
    }
}

// The pest master at the row limit, and every insect line of the counts
// that hold them naming one of its entries.
void InsectosAlLimite(Modelo& m)
{
    m.Plagas.Redimensiona(kLimite);
    for (int k = 1; k <= kLimite; ++k) {
        m.Plagas[k].NombreComunPlaga = QStringLiteral("Plaga %1").arg(k);
        m.Plagas[k].NombreCientificoPlaga = QStringLiteral("Species %1").arg(k);
    }
    m.Justificaciones.Redimensiona(Justificacion::MaxConInsectos);
    for (int i = 1; i <= Justificacion::MaxConInsectos; ++i) {
        Justificacion& j = m.Justificaciones[i];
        j.NumInsectosJustificacion = Justificacion::MaxInsectos;
        for (int k = 1; k <= Justificacion::MaxInsectos; ++k) {
            const int plaga = (i * Justificacion::MaxInsectos + k) * 13 % kLimite + 1;
            j.InsectosJustificacion[size_t(k)].PerjudicialInsectoJustificacion =
                QStringLiteral("Plaga %1 (Species %1)").arg(plaga);
            j.InsectosJustificacion[size_t(k)].UtilInsectoJustificacion =
                QStringLiteral("Plaga %1 (Species %1)").arg(kLimite + 1 - plaga);
        }
    }
}

// The same number of machinery records of as many lines as a crop's, the
// yardstick of the times below.
void MaquinasAlLimite(Modelo& m)
{
    m.Maquinas.Redimensiona(kLimite);
    for (int k = 1; k <= kLimite; ++k) {
        m.Maquinas[k].NombreMaquina = QStringLiteral("Máquina %1").arg(k);
        m.Maquinas[k].ReferenciaMaquina = QStringLiteral("Ref. %1").arg(k);
        m.Maquinas[k].UtilidadMaquina = QStringLiteral("Uso %1").arg(k);
    }
}

// Writes one part of the notebook record after record into a compact text;
// its paragraphs, and how long it took.
std::pair<qsizetype, qint64> EscribeParte(Modelo& m, void (*parte)(Cuaderno&), Progreso* progreso = nullptr)
{
    qsizetype parrafos = 0;
    const qint64 ms = MejorTiempoDeTrabajo(1, [&] {
        TextoCompacto texto(TextoRico().FormatoInicial());
        Cuaderno c(m, static_cast<EscritorTexto&>(texto), progreso);
        parte(c);
        parrafos = texto.NumParrafos();
    });
    return {parrafos, ms};
}

// The crops joined with the master and their plantings by name, and the
// insects of the counts named in the pest master, each at the row limit:
// every crop and insect line is written within a few times what as many
// machinery records take, instead of minutes; each crop of the plan is a
// step of the progress, and a cancel stops the crops at once.
TEST(DocumentoCuaderno, CultivosEInsectosAlLimiteEnUnMomento)
{
    Modelo maquinas;
    MaquinasAlLimite(maquinas);
    const auto patron = EscribeParte(maquinas, EscribeMaquinariaYAsesores);
    ASSERT_GT(patron.first, 4 * kLimite);

    Modelo cultivos;
    CultivosAlLimite(cultivos);
    Progreso progreso;
    progreso.Total(PasosCuaderno(cultivos));
    const auto escrito = EscribeParte(cultivos, EscribeCultivos, &progreso);
    // A record per crop: order number, name, variety, two seed lines, gap.
    EXPECT_GT(escrito.first, 6 * kLimite);
    // Each crop's master row and plantings found by asking every one of
    // them, the fault this is for, takes 31 s against 0.2 to 0.3 s, the
    // machinery 0.02 to 0.07 s, measured with the machine loaded; the
    // insects' counts the same.
    EXPECT_LE(escrito.second, 4 * patron.second + 1000)
        << escrito.second << " ms, " << patron.second << " ms el patrón";
    EXPECT_EQ(progreso.Hechos(), kLimite);
    EXPECT_EQ(PasosCuaderno(cultivos), 2 * kLimite);   // the crops, the plantings

    Progreso cancelado;
    cancelado.Cancela();
    const auto parado = EscribeParte(cultivos, EscribeCultivos, &cancelado);
    EXPECT_LE(parado.first, 4);
    EXPECT_LE(parado.second, patron.second + 200);

    Modelo insectos;
    InsectosAlLimite(insectos);
    const auto conteos = EscribeParte(insectos, EscribeJustificacionesOrdenesYPartes);
    EXPECT_GT(conteos.first, 2 * Justificacion::MaxConInsectos * Justificacion::MaxInsectos);
    EXPECT_LE(conteos.second, 4 * patron.second + 1000) << conteos.second << " ms, " << patron.second << " ms el patrón";
}

// The join by name keeps the notebook's order: the plan's crops in the
// plan's order, under each the master's crops of that name in the master's
// order with the seed lines of its plantings in theirs; a plan's crop of no
// master crop, and a planting of no crop, write nothing.
TEST(DocumentoCuaderno, CultivosDelPlanEnSuOrdenConSusSiembras)
{
    Modelo m;
    CampañaVacia(m);
    FilasConTexto(m.Cultivos, &Cultivo::NombreCultivo, {"Olivo", "Vid", "Olivo"});
    FilasConTexto(m.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña, {"Vid", "Almendro", "Olivo"});
    for (const char* nombre : {"Olivo", "Vid", "Pino", "Olivo"}) {
        m.Plantaciones.Crece();
        m.Plantaciones.Ultima().CultivoPlantacion = QString::fromUtf8(nombre);
        m.Plantaciones.Ultima().ProductoSemillaPlantacion = QStringLiteral("Semilla %1").arg(m.Plantaciones.Num());
    }
    const QStringList lineas = LineasCuaderno(m);
    const qsizetype desde =
        lineas.indexOf(QStringLiteral("          RELACIÓN DE CULTIVOS EXISTENTES EN LA EXPLOTACIÓN"));
    ASSERT_GE(desde, 0);
    // Up to the next heading, ten blanks in.
    QStringList cultivos;
    for (qsizetype k = desde + 1; k < lineas.size() && !(lineas[k].startsWith(QString(10, QLatin1Char(' ')))
                                                         && lineas[k].at(10) != QLatin1Char(' '));
         ++k)
        if (lineas[k].startsWith(k15))
            cultivos << lineas[k].mid(15);
    const QString semilla = QStringLiteral("Producto empleado en el tratamiento de la semilla: Semilla ");
    EXPECT_EQ(cultivos, QStringList({
                            QStringLiteral("Nº de orden:  2"), QStringLiteral("Nombre cultivo: Vid"), semilla + "2",
                            QStringLiteral("Nº de orden:  1"), QStringLiteral("Nombre cultivo: Olivo"), semilla + "1",
                            semilla + "4",
                            QStringLiteral("Nº de orden:  3"), QStringLiteral("Nombre cultivo: Olivo"), semilla + "1",
                            semilla + "4",
                        }))
        << Lineas(cultivos);
}

} // namespace

}  // namespace prueba_cuaderno_test
