// The reports of the holdings, the campaign plots, the farms and the crop
// plan, on small tables built here.

#include "base/textos.h"
#include "informe_ayuda_test.h"
#include "support/filas.h"

#include <QTextBlock>
#include <QTextDocument>

namespace prueba_informe_explotaciones_test {

namespace {

QString Titulo(const char* t) { return Blancos(23) + QString::fromUtf8(t); }
QString Regla(int n) { return Blancos(23) + QString(n, QLatin1Char('-')); }

// The signature block that closes the holdings report: two line breaks
// after the line the records leave open, so one blank line shows.
QStringList Firma()
{
    return {QString(),
            QStringLiteral("     Firma del titular o representante de la explotación (*)"),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("     Firmado:"),
            QString(),
            QStringLiteral("     (*) La persona firmante se hace responsable de la veracidad de los datos de la "
                           "explotación."),
            QString()};
}

struct Holdings : BancoInforme {
    Holdings()
    {
        m.Explotaciones.Crece();
        Explotacion& a = m.Explotaciones.Ultima();
        a.NombreExplotacion = QStringLiteral("Cortijo {Sur}\\Norte");
        a.CifExplotacion = QStringLiteral("B23000000");
        a.RepresentanteExplotacion = QStringLiteral("Ana Ruiz");
        a.ObservacionesExplotacion = QStringLiteral("Regadío");
        // Exempt, and schemes ticked without pest management: those do not count.
        a.BajaUtilizacionExplotacion = -1;
        a.EcologicaExplotacion = -1;

        m.Explotaciones.Crece();
        Explotacion& b = m.Explotaciones.Ultima();
        b.NombreExplotacion = QStringLiteral("Los Olivos");
        b.RegistroExplotacion = QStringLiteral("R-7");
        b.GestionPlagasExplotacion = -1;
        b.EcologicaExplotacion = -1;
        b.IntegradaExplotacion = -1;

        FilasConTexto(m.Destinatarios, &Destinatario::NombreDestinatario, {"Ana Ruiz", "Luis", "Ana Ruiz"});
        m.Destinatarios[1].DireccionDestinatario = QStringLiteral("C/ Mayor 1");
        m.Destinatarios[1].PoblacionDestinatario = QStringLiteral("Jaén");
        m.Destinatarios[2].DireccionDestinatario = QStringLiteral("C/ Otra");
        m.Destinatarios[3].Tlf1Destinatario = QStringLiteral("600");
    }

    static QStringList PrimeraSinDirecciones()
    {
        return {Campo(QStringLiteral("Número de explotación: "), 35, QStringLiteral(" 1")),
                Campo(QStringLiteral("Nombre de la explotación: "), 36, QStringLiteral("Cortijo {Sur}\\Norte")),
                Campo(QStringLiteral("CIF: "), 36, QStringLiteral("B23000000")),
                Campo(QStringLiteral("Representante o administrador: "), 36, QStringLiteral("Ana Ruiz"))};
    }
    static QStringList PrimeraFin()
    {
        return {Campo(QStringLiteral("Gestión de plagas: "), 36, QStringLiteral("Excenta")),
                Campo(QStringLiteral("Observaciones: "), 36, QStringLiteral("Regadío")), QString(), QString()};
    }
    static QStringList Segunda()
    {
        return {Campo(QStringLiteral("Número de explotación: "), 35, QStringLiteral(" 2")),
                Campo(QStringLiteral("Nombre de la explotación: "), 36, QStringLiteral("Los Olivos")),
                Campo(QStringLiteral("Número de registro: "), 36, QStringLiteral("R-7")),
                Campo(QStringLiteral("Gestión de plagas: "), 36,
                      QStringLiteral("Agricultura ecológicaProducción integrada")),
                QString(),
                QString()};
    }
};

TEST(InformeExplotaciones, TodasConDosSaltosPorRegistroYUnaFirmaAlFinal)
{
    Holdings b;
    const QStringList lineas = b.Informe(1);
    ComparaLineas(lineas, QStringList{QString(), Titulo("EXPLOTACIONES"), Regla(13)} + Holdings::PrimeraSinDirecciones()
                              + Holdings::PrimeraFin() + Holdings::Segunda() + Firma());
    // Literally, the first field line and its padding.
    EXPECT_EQ(lineas[3], QStringLiteral("     Número de explotación:         1"));
    EXPECT_EQ(b.botonesMostrados, 1);

    // The footnote is in italic 8 pt.
    const QTextBlock nota = b.texto.document()->findBlockByNumber(int(lineas.size()) - 2);
    ASSERT_TRUE(nota.begin() != nota.end());
    EXPECT_TRUE(nota.begin().fragment().charFormat().fontItalic());
    EXPECT_EQ(nota.begin().fragment().charFormat().fontPointSize(), 8);
}

TEST(InformeExplotaciones, LaSeleccionEscribeEsaSolaYLaFirma)
{
    Holdings b;
    b.m.EdicionExplotacion.Seleccion = 2;
    ComparaLineas(b.Informe(1), QStringList{QString(), Titulo("EXPLOTACIONES"), Regla(13)} + Holdings::Segunda()
                                    + Firma());
}

TEST(InformeExplotaciones, DireccionesDelRepresentanteTrasSuNombreAlAncho36)
{
    Holdings b;
    b.m.EdicionExplotacion.Seleccion = 1;
    // Both recipients named "Ana Ruiz" give their block; "Luis" none.
    ComparaLineas(b.Informe(1, -1),
                  QStringList{QString(), Titulo("EXPLOTACIONES"), Regla(13)} + Holdings::PrimeraSinDirecciones()
                      + QStringList{QStringLiteral("     Dirección:") + Blancos(21) + QStringLiteral("C/ Mayor 1"),
                                    QStringLiteral("     Población:") + Blancos(21) + QStringLiteral("Jaén"),
                                    QStringLiteral("     Tlf. 1:") + Blancos(24) + QStringLiteral("600")}
                      + Holdings::PrimeraFin() + Firma());
}

TEST(InformeExplotaciones, UnRepresentanteQueNoEsDestinatarioNoAñadeNada)
{
    for (const char* representante : {"Pedro", ""}) {
        Holdings b;
        b.m.Explotaciones[1].RepresentanteExplotacion = QString::fromUtf8(representante);
        EXPECT_EQ(b.Informe(1, -1), b.Informe(1, 0)) << representante;
    }
}

TEST(InformeExplotaciones, PalabrasDeGestionDePlagas)
{
    struct Caso {
        qint16 baja, gestion, ecologica, integrada, certificacion, atria, asistida;
        const char* palabras;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, 0, 0, 0, ""},
        {-1, 0, -1, -1, -1, -1, -1, "Excenta"},
        {0, 0, -1, -1, -1, -1, -1, ""},
        {-1, -1, 0, 0, 0, 0, -1, "ExcentaAsistida por asesor"},
        {0, -1, -1, -1, -1, -1, -1,
         "Agricultura ecológicaProducción integradaCertificación privadaAgrupación en AtriaAsistida por asesor"},
    };
    for (const Caso& k : casos) {
        BancoInforme b;
        b.m.Explotaciones.Crece();
        Explotacion& e = b.m.Explotaciones.Ultima();
        e.BajaUtilizacionExplotacion = k.baja;
        e.GestionPlagasExplotacion = k.gestion;
        e.EcologicaExplotacion = k.ecologica;
        e.IntegradaExplotacion = k.integrada;
        e.CertificacionExplotacion = k.certificacion;
        e.AtriaExplotacion = k.atria;
        e.AsistidaAsesorExplotacion = k.asistida;
        const QStringList lineas = b.Informe(1);
        ASSERT_GE(lineas.size(), 5);
        EXPECT_EQ(lineas[4], Campo(QStringLiteral("Gestión de plagas: "), 36, QString::fromUtf8(k.palabras)));
    }
}

TEST(InformeExplotaciones, SinExplotacionesTituloYFirma)
{
    BancoInforme b;
    ComparaLineas(b.Informe(1), QStringList{QString(), Titulo("EXPLOTACIONES"), Regla(13)} + Firma());
}

// ---------------------------------------------------------------- plots

TEST(InformeParcelas, CamposRecintosYTotalSinRecintos)
{
    BancoInforme b;
    b.m.Parcelas.Crece();
    Parcela& p = b.m.Parcelas.Ultima();
    p.NombreParcela = QStringLiteral("Olivar");
    p.TerminoParcela = QStringLiteral("Baeza");
    p.CaudalParcela = 2.5f;
    p.SuperficieUtilParcela = 0.5f;
    p.NumRecintosParcela = 2;
    p.RecintosParcela[1] = {23, 9, 7, 112, 1, 1.25f, 3.5f, QStringLiteral("OV"), QString()};
    p.RecintosParcela[2] = {23, 9, 8, 4, 2, 0, -2, QString(), QString()};

    b.m.Parcelas.Crece();
    b.m.Parcelas.Ultima().NombreParcela = QStringLiteral("Huerta");

    const QStringList lineas = b.Informe(2);
    ComparaLineas(lineas, {QString(), Titulo("PARCELAS DE CULTIVO"), Regla(19),
                           Campo(QStringLiteral("Denominación: "), 29, QStringLiteral("Olivar")),
                           Campo(QStringLiteral("Término municipal: "), 29, QStringLiteral("Baeza")),
                           Campo(QStringLiteral("Caudal de la parcela: "), 28, QStringLiteral(" 2.5 litros/m2-hora")),
                           Campo(QStringLiteral("Superficie cultivada: "), 28, QStringLiteral(" 0.5 Ha")),
                           Campo(QStringLiteral("Total parcelas SigPac: "), 28, QStringLiteral(" 2")),
                           QStringLiteral("         Recinto: 1  Código prov.: 23  Código muni.: 9  Polígono: 7"
                                          "  Parcela: 112  Superficie: 1.25  Pendiente: 3.5  Uso suelo:OV"),
                           QStringLiteral("         Recinto: 2  Código prov.: 23  Código muni.: 9  Polígono: 8"
                                          "  Parcela: 4  Superficie: 0  Pendiente:-2  Uso suelo:"),
                           QString(),
                           Campo(QStringLiteral("Denominación: "), 29, QStringLiteral("Huerta")),
                           QStringLiteral("     Total parcelas SigPac:  0"),
                           QString(),
                           QString()});

    // An enclosure line is written whole in label style.
    const QTextBlock recinto = b.texto.document()->findBlockByNumber(8);
    for (auto it = recinto.begin(); !it.atEnd(); ++it) {
        EXPECT_TRUE(it.fragment().charFormat().fontItalic());
        EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 10);
    }

    b.m.EdicionParcela.Seleccion = 2;
    ComparaLineas(b.Informe(2), {QString(), Titulo("PARCELAS DE CULTIVO"), Regla(19),
                                 Campo(QStringLiteral("Denominación: "), 29, QStringLiteral("Huerta")),
                                 QStringLiteral("     Total parcelas SigPac:  0"), QString(), QString()});
}

// A count the row cannot hold (a damaged file) lists what the row holds.
TEST(InformeParcelas, UnaCuentaDeRecintosExcesivaNoPasaDeLaFila)
{
    BancoInforme b;
    b.m.Parcelas.Crece();
    b.m.Parcelas.Ultima().NumRecintosParcela = 500;
    const QStringList lineas = b.Informe(2);
    EXPECT_EQ(lineas.filter(QStringLiteral("Recinto:")).size(), Parcela::MaxRecintos);
    EXPECT_TRUE(lineas.contains(Campo(QStringLiteral("Total parcelas SigPac: "), 28, QStringLiteral(" 500"))));
}

// ---------------------------------------------------------------- farms

TEST(InformeFincas, SuperficieSoloSiNoEsCeroYLasParcelasMiembro)
{
    BancoInforme b;
    b.m.Fincas.Crece();
    Finca& f = b.m.Fincas.Ultima();
    f.NombreFinca = QStringLiteral("Norte");
    f.NumParcelasFinca = 2;
    f.ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("Olivar");
    f.ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("Huerta");

    b.m.Fincas.Crece();
    Finca& g = b.m.Fincas.Ultima();
    g.ExplotacionFinca = QStringLiteral("Los Olivos");
    g.SuperficieFinca = 3.5f;

    ComparaLineas(b.Informe(3),
                  {QString(), Titulo("GRUPOS DE FINCAS"), Regla(16),
                   Campo(QStringLiteral("Número de finca: "), 34, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Nombre de finca: "), 35, QStringLiteral("Norte")),
                   Campo(QStringLiteral("Total fincas: "), 34, QStringLiteral(" 2")),
                   QStringLiteral("     Parcela nº: 1") + Blancos(16) + QStringLiteral("Olivar"),
                   QStringLiteral("     Parcela nº: 2") + Blancos(16) + QStringLiteral("Huerta"),
                   QString(),
                   Campo(QStringLiteral("Número de finca: "), 34, QStringLiteral(" 2")),
                   Campo(QStringLiteral("Explotación a que pertenece: "), 35, QStringLiteral("Los Olivos")),
                   Campo(QStringLiteral("Superficie: "), 35, QStringLiteral("Superficie =  3.5 Ha")),
                   Campo(QStringLiteral("Total fincas: "), 34, QStringLiteral(" 0")),
                   QString(),
                   QString()});

    b.m.EdicionFinca.Seleccion = 3;   // beyond the table: every farm
    EXPECT_EQ(b.Informe(3).filter(QStringLiteral("Número de finca:")).size(), 2);
}

// ---------------------------------------------------------------- crop plan

TEST(InformeCultivosCampana, TodoElPlanSeaCualSeaLaSeleccion)
{
    BancoInforme b;
    b.m.CultivosCampaña.Crece();
    CultivoCampaña& a = b.m.CultivosCampaña.Ultima();
    a.NombreCultivoCampaña = QStringLiteral("Olivo");
    a.FechaCultivoCampaña = DiaOle(QDate(2024, 3, 5));
    a.DuracionCultivoCampaña = 12;
    a.CertificacionCultivoCampaña = QStringLiteral("Integrada");
    a.SuperficieCultivoCampaña = 1.75f;
    a.NumParcelasCultivoCampaña = 1;
    a.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("Olivar");

    b.m.CultivosCampaña.Crece();
    b.m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Trigo");

    const QStringList esperado = {QString(), Titulo("CULTIVOS POR CAMPAÑA"), Regla(20),
                                  Campo(QStringLiteral("Nombre de cultivo: "), 35, QStringLiteral("Olivo")),
                                  Campo(QStringLiteral("Fecha de inicio: "), 35, QStringLiteral("05/03/2024")),
                                  Campo(QStringLiteral("Duración del cultivo: "), 34, QStringLiteral(" 12 meses")),
                                  Campo(QStringLiteral("Certificación del cultivo: "), 35, QStringLiteral("Integrada")),
                                  Campo(QStringLiteral("Superficie: "), 35, QStringLiteral("Superficie =  1.75 Ha")),
                                  Campo(QStringLiteral("Total parcelas: "), 34, QStringLiteral(" 1")),
                                  QStringLiteral("     Parcela nº: 1") + Blancos(16) + QStringLiteral("Olivar"),
                                  QString(),
                                  Campo(QStringLiteral("Nombre de cultivo: "), 35, QStringLiteral("Trigo")),
                                  Campo(QStringLiteral("Total parcelas: "), 34, QStringLiteral(" 0")),
                                  QString(),
                                  QString()};
    ComparaLineas(b.Informe(31), esperado);

    // Rows picked in any hub change nothing.
    b.m.EdicionCultivoCampaña.Seleccion = 2;
    b.m.EdicionExplotacion.Seleccion = 1;
    b.m.EdicionParcela.Seleccion = 1;
    b.m.EdicionCultivo.Seleccion = 1;
    ComparaLineas(b.Informe(31), esperado);

    BancoInforme vacio;
    ComparaLineas(vacio.Informe(31), {QString(), Titulo("CULTIVOS POR CAMPAÑA"), Regla(20), QString()});
}

} // namespace

}  // namespace prueba_informe_explotaciones_test
