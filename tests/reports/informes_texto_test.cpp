// The grammar every section report is written in: titles, field lines and
// their padding, the three styles, the rows a selection picks, the address
// block and the dispatch by section.

#include "core/modelo.h"
#include "informe_ayuda_test.h"
#include "reports/informe_registro.h"
#include "reports/informes_texto.h"
#include "platform/texto_compacto.h"
#include "support/cronometro.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace prueba_informes_texto_test {

namespace {

struct Tramo {
    QString texto;
    bool cursiva;
    double puntos;
    bool negrita;
};

// The runs of text of line `linea` with their format.
std::vector<Tramo> TramosDe(const TextoRico& t, int linea)
{
    std::vector<Tramo> tramos;
    const QTextBlock b = t.document()->findBlockByNumber(linea);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat fmt = f.charFormat();
        tramos.push_back({f.text(), fmt.fontItalic(), fmt.fontPointSize(), fmt.fontWeight() > QFont::Medium});
    }
    return tramos;
}

// ---------------------------------------------------------------- field lines

TEST(InformeCampo, RellenaLaEtiquetaHastaSuAnchoYNuncaLaCorta)
{
    struct Caso {
        const char* etiqueta;
        int ancho;
        const char* linea;
    };
    const Caso casos[] = {
        {"     CIF: ", 14, "     CIF:     B-1"},        // shorter: four blanks
        {"     CIF: ", 10, "     CIF: B-1"},            // exactly the width: none
        {"     Observaciones: ", 8, "     Observaciones: B-1"},   // longer: none, nothing cut
        {"     Dirección: ", 17, "     Dirección:  B-1"},    // counted in characters, not bytes
    };
    for (const Caso& k : casos) {
        BancoInforme b;
        EscribeCampo(b.c, QString::fromUtf8(k.etiqueta), k.ancho, QStringLiteral("B-1"));
        ComparaLineas(b.Lineas(), {QString(), QString::fromUtf8(k.linea)});
    }
}

TEST(InformeCampo, EtiquetaEnCursiva10YValorRecto12EnLaLetraBase)
{
    BancoInforme b;
    EscribeTitulo(b.c, 3, QStringLiteral("TÍTULO"), 6);
    EscribeCampo(b.c, QStringLiteral("     Nombre: "), 16, QStringLiteral("Valor"));
    b.texto.SaltoLinea();
    b.texto.Anade(QStringLiteral("sigue"));
    ComparaLineas(b.Lineas(), {QString(), QStringLiteral("   TÍTULO"), QStringLiteral("   ------"),
                               QStringLiteral("     Nombre:    Valor"), QStringLiteral("sigue")});

    const auto titulo = TramosDe(b.texto, 1);
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_FALSE(titulo[0].cursiva);
    EXPECT_EQ(titulo[0].puntos, 12);
    EXPECT_TRUE(titulo[0].negrita);

    const auto campo = TramosDe(b.texto, 3);
    ASSERT_EQ(campo.size(), 2u);
    // The padding blanks belong to the label's run.
    EXPECT_EQ(campo[0].texto, QStringLiteral("     Nombre:    "));
    EXPECT_TRUE(campo[0].cursiva);
    EXPECT_EQ(campo[0].puntos, 10);
    EXPECT_TRUE(campo[0].negrita);
    EXPECT_EQ(campo[1].texto, QStringLiteral("Valor"));
    EXPECT_FALSE(campo[1].cursiva);
    EXPECT_EQ(campo[1].puntos, 12);
    EXPECT_TRUE(campo[1].negrita);

    // The value style stays in force for what follows.
    const auto sigue = TramosDe(b.texto, 4);
    ASSERT_EQ(sigue.size(), 1u);
    EXPECT_FALSE(sigue[0].cursiva);
    EXPECT_EQ(sigue[0].puntos, 12);
}

// Braces and backslashes are data like any other letter: the report writes
// them as they are and leaves escaping to whoever saves the text.
TEST(InformeCampo, LlavesYBarrasSeEscribenTalCual)
{
    BancoInforme b;
    EscribeCampo(b.c, QStringLiteral("     {\\b x}: "), 0, QStringLiteral("C:\\datos\\{1}"));
    ComparaLineas(b.Lineas(), {QString(), QStringLiteral("     {\\b x}: C:\\datos\\{1}")});
}

// ---------------------------------------------------------------- row selection

TEST(InformeSeleccion, LaSeleccionEligeUnaFilaYFueraDeRangoTodas)
{
    struct Caso {
        int filas;
        int seleccion;
        std::vector<int> elegidas;
    };
    const Caso casos[] = {
        {3, 0, {1, 2, 3}},
        {3, 2, {2}},
        {3, 3, {3}},
        {3, 1, {1}},
        // A selection left over from a longer list is no selection at all:
        // every row, not the first alone.
        {3, 4, {1, 2, 3}},
        {3, 400, {1, 2, 3}},
        {3, -1, {1, 2, 3}},
        {0, 0, {}},
        {0, 1, {}},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(FilasInforme(k.seleccion, k.filas), k.elegidas) << k.filas << " filas, selección " << k.seleccion;
}

// Through a real report: which machines the machinery report writes.
TEST(InformeSeleccion, ElInformeEscribeLasFilasQueEligeLaSeleccion)
{
    struct Caso {
        int filas;
        int seleccion;
        QStringList nombres;
    };
    const Caso casos[] = {
        {3, 0, {"M1", "M2", "M3"}},
        {3, 2, {"M2"}},
        {3, 7, {"M1", "M2", "M3"}},
        {0, 0, {}},
        {0, 2, {}},
    };
    for (const Caso& k : casos) {
        BancoInforme b;
        for (int i = 1; i <= k.filas; ++i) {
            b.m.Maquinas.Crece();
            b.m.Maquinas.Ultima().NombreMaquina = QStringLiteral("M%1").arg(i);
        }
        b.m.EdicionMaquina.Seleccion = k.seleccion;
        const QStringList lineas = b.Informe(5);
        QStringList esperado = {QString(), Blancos(23) + QStringLiteral("MAQUINARIA EXISTENTE"),
                                Blancos(23) + QString(20, QLatin1Char('-'))};
        for (const QString& n : k.nombres)
            esperado << Campo(QStringLiteral("Nombre de maquinaria: "), 28, n)
                     << Campo(QStringLiteral("Propiedad: "), 28, QStringLiteral("Propia")) << QString();
        esperado << QString();
        SCOPED_TRACE(testing::Message() << k.filas << " filas, selección " << k.seleccion);
        ComparaLineas(lineas, esperado);
    }
}

TEST(InformeSeleccion, UnaFilaFueraDeLaTablaSeLeeVacia)
{
    Tabla<Maquina> t;
    t.Crece();
    t[1].NombreMaquina = QStringLiteral("M1");
    EXPECT_EQ(FilaOVacia(t, 1).NombreMaquina, QStringLiteral("M1"));
    for (int k : {0, 2, -1})
        EXPECT_TRUE(FilaOVacia(t, k).NombreMaquina.isEmpty()) << k;
}

// ---------------------------------------------------------------- address block

TEST(InformeDirecciones, BloqueDeCadaDestinatarioDelNombreConEtiquetasAlAnchoMenosUno)
{
    BancoInforme b;
    auto nuevo = [&](const char* nombre) -> Destinatario& {
        b.m.Destinatarios.Crece();
        b.m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
        return b.m.Destinatarios.Ultima();
    };
    Destinatario& a = nuevo("Ana");
    a.DireccionDestinatario = QStringLiteral("C/ Mayor 1");
    a.CodigoPostalDestinatario = QStringLiteral("23001");
    a.PoblacionDestinatario = QStringLiteral("Jaén");
    a.ProvinciaDestinatario = QStringLiteral("Jaén");
    a.CifDestinatario = QStringLiteral("1X");
    a.Tlf1Destinatario = QStringLiteral("600");
    a.Tlf2Destinatario = QStringLiteral("953");
    a.CorreoDestinatario = QStringLiteral("ana@x.es");   // not part of the block
    nuevo("ana").DireccionDestinatario = QStringLiteral("otra");   // names match exactly
    nuevo("Ana").Tlf2Destinatario = QStringLiteral("954");
    nuevo("").DireccionDestinatario = QStringLiteral("sin nombre");

    b.m.DestinatarioBloqueDatos = QStringLiteral("Ana");
    b.c.AnchoEtiqueta = 21;   // labels padded to 20
    EscribeDatosDestinatario(b.c);
    ComparaLineas(b.Lineas(), {
        QString(),
        QStringLiteral("     Dirección:     C/ Mayor 1"),
        QStringLiteral("     Código postal: 23001"),
        QStringLiteral("     Población:     Jaén"),
        QStringLiteral("     Provincia:     Jaén"),
        QStringLiteral("     N.I.F:         1X"),
        QStringLiteral("     Tlf. 1:        600"),
        QStringLiteral("     Tlf. 2:        953"),
        QStringLiteral("     Tlf. 2:        954"),
    });

    // An empty name writes nothing, even though a recipient was saved
    // without one; so does a name no recipient has.
    for (const char* nombre : {"", "Nadie"}) {
        BancoInforme vacio;
        vacio.m.Destinatarios = b.m.Destinatarios;
        vacio.m.DestinatarioBloqueDatos = QString::fromUtf8(nombre);
        vacio.c.AnchoEtiqueta = 20;
        EscribeDatosDestinatario(vacio.c);
        EXPECT_EQ(vacio.texto.TextoPlano(), QString()) << nombre;
    }
}

// A report of 32767 records, each naming one of 32767 recipients: the
// recipients are found by name once for the report, in a fraction of a
// second, not compared one by one for every block (a thousand million
// comparisons, half a minute); a later report of the same window finds the
// table as it is then.
TEST(InformeDirecciones, AlLimiteCadaNombreSeBuscaUnaVez)
{
    const int n = Tabla<Destinatario>::MaxFilas;
    auto m = std::make_unique<Modelo>();
    m->Destinatarios.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m->Destinatarios[k].NombreDestinatario = QStringLiteral("Persona %1").arg(k);
        m->Destinatarios[k].Tlf1Destinatario = QString::number(k);
    }
    QStringList nombres;
    for (int k = 1; k <= n; ++k)
        nombres << QStringLiteral("Persona %1").arg(n + 1 - k);
    std::unique_ptr<TextoCompacto> texto;
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
        texto = std::make_unique<TextoCompacto>(QTextCharFormat());
        ContextoInforme c{*m, *texto, -1, 10};
        for (const QString& nombre : nombres)
            EscribeDatosDestinatario(c, nombre);
    });
    // Measured with the machine loaded: 80 s with every recipient compared
    // for every block, against 0.2 s.
    EXPECT_LT(ms, 2000);
    EXPECT_EQ(texto->NumParrafos(), n + 1);
    EXPECT_EQ(m->DestinatarioBloqueDatos, QStringLiteral("Persona 1"));

    // The next report of the same window finds the recipients as they are
    // then: a second recipient of the name has its block too.
    BancoInforme b;
    b.m.Destinatarios = m->Destinatarios;
    b.m.Ordenes.Redimensiona(1);
    b.m.Ordenes[1].TecnicoOrden = QStringLiteral("Persona 5");
    const auto telefonos = [&] {
        QStringList t;
        for (const QString& l : b.Informe(30, -1))
            if (l.trimmed().startsWith(QStringLiteral("Tlf. 1:")))
                t << l.section(QLatin1Char(':'), 1).trimmed();
        return t;
    };
    EXPECT_EQ(telefonos(), QStringList{QStringLiteral("5")});
    b.m.Destinatarios[6].NombreDestinatario = QStringLiteral("Persona 5");
    EXPECT_EQ(telefonos(), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
}

// ---------------------------------------------------------------- dispatch

TEST(InformeDespacho, SeccionesSinInformeNoEscribenNadaNiMuestranElBoton)
{
    for (int seccion : {0, -1, 34, 100}) {
        for (qint16 modo : {0, 1, 2, 3, 4}) {
            BancoInforme b;
            b.m.ModoListado = modo;
            b.m.Maquinas.Crece();
            b.Informe(seccion);
            EXPECT_TRUE(b.texto.Vacio()) << seccion << "/" << modo;
            EXPECT_EQ(b.botonesMostrados, 0) << seccion;
        }
    }
}

TEST(InformeDespacho, CadaSeccionEscribeSuTituloYSoloLasDeDireccionesMuestranElBoton)
{
    struct Caso {
        int seccion;
        const char* titulo;
        bool boton;
    };
    const Caso casos[] = {
        {1, "EXPLOTACIONES", true},
        {2, "PARCELAS DE CULTIVO", false},
        {3, "GRUPOS DE FINCAS", false},
        {4, "ASESORES Y APLICADORES DE FITOSANITARIOS", true},
        {5, "MAQUINARIA EXISTENTE", false},
        {6, "CULTIVOS EXISTENTES", false},
        {7, "CATEGORÍAS DE GASTOS E INGRESOS", false},
        {8, "SUBCATEGORÍAS DE GASTOS E INGRESOS", false},
        {9, "DESTINATARIOS DE LA EXPLOTACIÓN", false},
        {10, "PRODUCTOS FITOSANITARIOS", false},
        {11, "PRODUCTOS DE FERTILIZACIÓN", false},
        {12, "REALIZACIÓN DE LABORES", false},
        {13, "REALIZACIÓN DE TRATAMIENTOS", true},
        {14, "REALIZACIÓN DE ANÁLISIS", true},
        {15, "REALIZACIÓN DE ABONADO", false},
        {16, "REALIZACIÓN DE RIEGO", false},
        {17, "OBTENCIÓN DE COSECHAS", true},
        {18, "REVISIONES DE MAQUINARIA", true},
        {31, "CULTIVOS POR CAMPAÑA", false},
        {32, "PERSONAL DE LA EXPLOTACIÓN", false},
    };
    for (const Caso& k : casos) {
        BancoInforme b;
        b.m.Personas.Crece();   // the personnel report is written only with staff
        const QStringList lineas = b.Informe(k.seccion);
        ASSERT_GE(lineas.size(), 2) << k.seccion;
        EXPECT_EQ(lineas[1].trimmed(), QString::fromUtf8(k.titulo)) << k.seccion;
        EXPECT_EQ(b.botonesMostrados, k.boton ? 1 : 0) << k.seccion;
        EXPECT_EQ(SeccionConDirecciones(k.seccion), k.boton) << k.seccion;
    }
    // The master lists with layouts have no report for a layout beyond 3.
    for (int seccion : {8, 9}) {
        BancoInforme b;
        b.m.ModoListado = 4;
        b.Informe(seccion);
        EXPECT_TRUE(b.texto.Vacio()) << seccion;
    }
    // Without a button to show, a report with address blocks is written all
    // the same.
    BancoInforme b;
    b.c.MuestraBotonDirecciones = nullptr;
    EXPECT_EQ(b.Informe(4)[1].trimmed(), QStringLiteral("ASESORES Y APLICADORES DE FITOSANITARIOS"));
}

// A report starts in the base style whatever the text was left in.
TEST(InformeDespacho, ElInformeEmpiezaEnElEstiloBase)
{
    BancoInforme b;
    b.texto.EstableceCursiva(true);
    b.texto.EstableceTamaño(8);
    b.m.Seccion = 5;
    EscribeInformeSeccion(b.c);
    const auto titulo = TramosDe(b.texto, 1);
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_FALSE(titulo[0].cursiva);
    EXPECT_EQ(titulo[0].puntos, 12);
}

} // namespace

}  // namespace prueba_informes_texto_test
