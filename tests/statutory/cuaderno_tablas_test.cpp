// The notebook's tables of people, equipment, plots, farms and crops: row
// numbers with gaps, frames row by row across pages, the recipient lookups,
// the SIGPAC and water rows, the member plots of a large farm and the
// certification short forms.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/registro_impreso.h"

#include <QLocale>
#include <QRegularExpression>

#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace cuaderno_tablas_test {

namespace {

constexpr double kCol10 = 10 * kAnchoPorPuntoCuaderno;

class TablasCuaderno : public ::testing::Test, public RegistroImpreso {
protected:
    // The boxes of a page.
    std::vector<OperacionImpresa> Cajas(size_t pagina) const
    {
        std::vector<OperacionImpresa> cajas;
        for (const OperacionImpresa& op : Doc().paginas.at(pagina).operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Caja)
                cajas.push_back(op);
        return cajas;
    }
    // The texts standing on the line of `texto`'s `vez`-th appearance, left
    // to right; a text not printed fails the test.
    QStringList Linea(const QString& texto, int vez = 0) const
    {
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        EXPECT_TRUE(op) << texto.toStdString();
        QStringList linea;
        if (!op)
            return linea;
        for (const PaginaImpresa& pagina : Doc().paginas) {
            bool esta = false;
            for (const OperacionImpresa& o : pagina.operaciones)
                esta = esta || &o == op;
            if (!esta)
                continue;
            for (const OperacionImpresa& o : TextosDePagina(pagina))
                if (std::abs(o.y - op->y) < 1e-6)
                    linea << o.texto;
        }
        return linea;
    }
};

TEST_F(TablasCuaderno, AsesoresNumeradosConHuecosEnUnMarcoDeDosFilas)
{
    m.Asesores.Redimensiona(3);
    m.Asesores[1].NombreAsesor = QStringLiteral("Ana Gil");
    m.Asesores[1].TipoAsesor = 0;
    m.Asesores[3].NombreAsesor = QStringLiteral("Luis Mora Asesores Agrícolas SL");
    m.Asesores[3].TipoAsesor = 1;
    m.Asesores[3].RopoAsesor = QStringLiteral("R-9");
    m.Asesores[2].NombreTratadorAsesor = QStringLiteral("Pepe");
    m.Asesores[2].TipoTratadorAsesor = 0;
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Ana Gil");
    m.Destinatarios[1].CifDestinatario = QStringLiteral("B1");
    ImprimePersonalCuaderno(m, p);

    EXPECT_EQ(T(Linea(QStringLiteral("Ana Gil"))), T({" 1", "Ana Gil", "B1", "Contratado"}));
    // Centred in width 10 from column 17: " 1" at 17 + 4.
    EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral(" 1"))->x, 20 * kCol10);
    EXPECT_EQ(T(Linea(QStringLiteral("Luis Mora Asesores Agríco"))),
              T({" 3", "Luis Mora Asesores Agríco", "R-9", " Autónomo"}));
    EXPECT_EQ(T(Linea(QStringLiteral("Pepe"))), T({" 2", "Pepe", " Autónomo"}));
    // The applicator's table alone holds row 2; the adviser table's frame
    // has two rows, then the applicator's one.
    const auto cajas = Cajas(0);
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_DOUBLE_EQ(cajas[0].x, 22.5);
    EXPECT_DOUBLE_EQ(cajas[0].x2, 190);
    EXPECT_DOUBLE_EQ(cajas[0].y2 - cajas[0].y, 5);
    EXPECT_DOUBLE_EQ(cajas[2].x, 14);
    EXPECT_DOUBLE_EQ(cajas[2].x2, 197);
    // The long name's note in the holding form.
    EXPECT_TRUE(Textos().contains(QStringLiteral("Luis Mora Asesores Agríco = Luis Mora Asesores Agrícolas SL")));
    EXPECT_FALSE(Textos().contains(QStringLiteral("Ana Gil = Ana Gil")));
}

TEST_F(TablasCuaderno, UnaTablaQueSigueEnOtraPaginaSigueEnmarcada)
{
    const int n = 60;
    m.Asesores.Redimensiona(n);
    for (int i = 1; i <= n; ++i)
        m.Asesores[i].NombreTratadorAsesor = QStringLiteral("Aplicador %1").arg(i);
    ImprimePersonalCuaderno(m, p);
    ASSERT_GE(Doc().paginas.size(), 3u);
    size_t total = 0;
    for (size_t k = 0; k + 1 < Doc().paginas.size(); ++k) {
        const auto cajas = Cajas(k);
        EXPECT_FALSE(cajas.empty()) << k;
        total += cajas.size();
        for (const OperacionImpresa& c : cajas) {
            // Each box keeps its place under its row: the first row of a
            // page stands at 20 mm, its box starts just above.
            EXPECT_GE(c.y, 15) << k;
            EXPECT_LE(c.y2, 282) << k;
        }
    }
    EXPECT_EQ(total, size_t(n));
    // Every row's text stands inside its box.
    const OperacionImpresa* ultima = Busca(Doc(), QStringLiteral("Aplicador 60"));
    ASSERT_TRUE(ultima);
    const auto cajas = Cajas(Doc().paginas.size() - 2);
    EXPECT_LT(cajas.back().y, ultima->y);
    EXPECT_GT(cajas.back().y2, ultima->y);
}

TEST_F(TablasCuaderno, MaquinasNumeradasPorSuFila)
{
    m.Maquinas.Redimensiona(3);
    m.Maquinas[1].NombreMaquina = QStringLiteral("ATOMIZADOR POMPA 2000 DE ARRASTRE GRANDE");
    m.Maquinas[3].NombreMaquina = QStringLiteral("Mochila");
    m.Maquinas[3].ReferenciaMaquina = QStringLiteral("ROMA1");
    ImprimePersonalCuaderno(m, p);
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(QStringLiteral("ATOMIZADOR POMPA 2000 DE ARRASTR"))) << T(t);
    EXPECT_EQ(Linea(QStringLiteral("Mochila")).first(), QStringLiteral(" 3"));
    EXPECT_TRUE(t.contains(QStringLiteral("ATOMIZADOR POMPA 2000 DE ARRASTR = ATOMIZADOR POMPA 2000 DE ARRASTRE GRANDE")))
        << T(t);
    EXPECT_EQ(Cajas(0).size(), 2u);
}

// An enclosure's area is a Single: its Str form has at most 7 significant
// digits (" 0.2575"), centred at column 109, not the 15 of its double value
// that would run into the land use.
TEST_F(TablasCuaderno, SuperficieDelRecintoConLasCifrasDeSuSimple)
{
    m.Parcelas.Redimensiona(1);
    Parcela& q = m.Parcelas[1];
    q.NombreParcela = QStringLiteral("Vega");
    q.NumRecintosParcela = 2;
    q.RecintosParcela[1].SuperficieRecintoParcela = 0.2575f;
    q.RecintosParcela[1].UsoRecintoParcela = QStringLiteral("OV");
    q.RecintosParcela[2].SuperficieRecintoParcela = 1.1085f;
    q.RecintosParcela[2].UsoRecintoParcela = QStringLiteral("TA");
    ImprimeParcelasCuaderno(m, p);
    const OperacionImpresa* area = Busca(Doc(), QStringLiteral(" 0.2575"));
    ASSERT_TRUE(area) << T(Textos());
    EXPECT_DOUBLE_EQ(area->x, (106 - 1) * kCol10);
    EXPECT_TRUE(Linea(QStringLiteral(" 0.2575")).contains(QStringLiteral("OV"))) << T(Linea(QStringLiteral(" 0.2575")));
    EXPECT_TRUE(Linea(QStringLiteral(" 1.1085")).contains(QStringLiteral("TA"))) << T(Textos());
}

TEST_F(TablasCuaderno, RecintosEnFilasConGuionYCaptacionesRedondeadas)
{
    m.Parcelas.Redimensiona(2);
    Parcela& q = m.Parcelas[1];
    q.NombreParcela = QStringLiteral("Sector Norte");
    q.NumRecintosParcela = 3;
    for (int r = 1; r <= 3; ++r) {
        q.RecintosParcela[size_t(r)].PoligonoRecintoParcela = qint16(10 + r);
        q.RecintosParcela[size_t(r)].UsoRecintoParcela = QStringLiteral("TA");
    }
    q.NumCaptacionesParcela = 2;
    q.CaptacionesParcela[1].NombreCaptacionParcela = QStringLiteral("Pozo");
    q.CaptacionesParcela[1].DistanciaCaptacionParcela = 12.5f;
    q.CaptacionesParcela[1].SuperficieCaptacionParcela = 13.5f;
    q.CaptacionesParcela[1].IncluidaCaptacionParcela = -1;
    q.CaptacionesParcela[2].NombreCaptacionParcela = QStringLiteral("Balsa");
    q.CaptacionesParcela[2].IncluidaCaptacionParcela = -1;
    q.CaptacionesParcela[2].NoIncluidaCaptacionParcela = -1;
    // A plot without a name is in no table but keeps its observations.
    m.Parcelas[2].ObservacionesParcela = QStringLiteral("Sin nombre");
    ImprimeParcelasCuaderno(m, p);

    EXPECT_TRUE(Linea(QStringLiteral(" 11")).contains(QStringLiteral("Sector Norte"))) << T(Linea(QStringLiteral(" 11")));
    EXPECT_TRUE(Linea(QStringLiteral(" 12")).contains(QStringLiteral("                    -")));
    EXPECT_TRUE(Linea(QStringLiteral(" 13")).contains(QStringLiteral("                    -")));
    EXPECT_EQ(Linea(QStringLiteral(" 12")).first(), QStringLiteral(" 1"));
    EXPECT_EQ(Linea(QStringLiteral(" 13")).first(), QStringLiteral(" 1"));

    const QStringList pozo = Linea(QStringLiteral("Pozo"));
    EXPECT_TRUE(pozo.contains(QStringLiteral(" 12")) && pozo.contains(QStringLiteral(" 14"))) << T(pozo);
    EXPECT_TRUE(pozo.contains(QStringLiteral("Si")));
    // " 12" right-aligned to column 90, " 14" to 98.
    const OperacionImpresa* catorce = Busca(Doc(), QStringLiteral(" 14"));
    ASSERT_TRUE(catorce);
    EXPECT_DOUBLE_EQ(catorce->x, (98 - 3 - 1) * kCol10);
    EXPECT_TRUE(Linea(QStringLiteral("Balsa")).contains(QStringLiteral("No")));
    EXPECT_FALSE(Linea(QStringLiteral("Balsa")).contains(QStringLiteral("Si")));
    EXPECT_TRUE(Textos().contains(QStringLiteral("Observaciones de nº orden  2:  Sin nombre")));
    EXPECT_TRUE(Textos().contains(QStringLiteral("Nota: Dist. = Distancia del punto de agua a la parcela en metros")));
}

// A water point's name carries its code: printed whole however long, as
// "Pozo de la NORIA P" would read as another, complete code, and so with no
// note of a cut.
TEST_F(TablasCuaderno, ElPuntoDeAguaConSuCodigoEntero)
{
    const QString punto = QStringLiteral("Pozo de la NORIA P-0012");
    m.Parcelas.Redimensiona(1);
    Parcela& q = m.Parcelas[1];
    q.NombreParcela = QStringLiteral("Norte");
    q.NumCaptacionesParcela = 1;
    q.CaptacionesParcela[1].NombreCaptacionParcela = punto;
    q.CaptacionesParcela[1].IncluidaCaptacionParcela = -1;
    ImprimeParcelasCuaderno(m, p);
    const QStringList linea = Linea(QStringLiteral("Si"));
    EXPECT_TRUE(linea.contains(punto)) << T(linea);
    for (const QString& t : Textos())
        EXPECT_FALSE(t.contains(QStringLiteral(" = ") + punto)) << t.toStdString();
}

// Areas and flows that are not numbers (a damaged or foreign file) print as
// 0 in the "###.00" form on the plots', farms' and crops' pages, as every
// number the program prints does: never "nan" or "inf".
TEST(TablasCuadernoSinNumero, SuperficiesQueNoSonNumeroSeImprimenComoCero)
{
    const float inf = std::numeric_limits<float>::infinity();
    const QString cero = QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("00");
    for (const float valor : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
        SCOPED_TRACE(valor);
        RegistroImpreso r;
        Modelo& x = r.m;
        x.Parcelas.Redimensiona(1);
        x.Parcelas[1].NombreParcela = QStringLiteral("Norte");
        x.Parcelas[1].CaudalParcela = valor;
        x.Parcelas[1].SuperficieUtilParcela = valor;
        x.Fincas.Redimensiona(1);
        x.Fincas[1].NombreFinca = QStringLiteral("La Loma");
        x.Fincas[1].SuperficieFinca = valor;
        x.Fincas[1].NumParcelasFinca = 1;
        x.Fincas[1].ParcelasFinca[1].ReferenciaParcelaFinca = QStringLiteral("Norte");
        x.CultivosCampaña.Redimensiona(1);
        x.CultivosCampaña[1].NombreCultivoCampaña = QStringLiteral("Olivo");
        x.CultivosCampaña[1].SuperficieCultivoCampaña = valor;
        x.CultivosCampaña[1].NumParcelasCultivoCampaña = 1;
        x.CultivosCampaña[1].ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("Norte");
        ImprimeParcelasCuaderno(x, r.p);
        ImprimeFincasCuaderno(x, r.p);
        ImprimeCultivosCuaderno(x, r.p);
        // The plot's flow and useful area, the farm's area, the crop's.
        EXPECT_EQ(r.Linea(QStringLiteral("Norte")).count(cero), 2) << T(r.Linea(QStringLiteral("Norte")));
        EXPECT_TRUE(r.Linea(QStringLiteral("La Loma")).contains(cero)) << T(r.Linea(QStringLiteral("La Loma")));
        EXPECT_EQ(r.Cuenta(cero), 4) << T(r.Textos());
        static const QRegularExpression noNumero(QStringLiteral("\\b(nan|inf)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(r.Textos().filter(noNumero).isEmpty()) << T(r.Textos().filter(noNumero));
    }
}

TEST_F(TablasCuaderno, SinPuntosDeAguaNoHayTablaDeCaptaciones)
{
    m.Parcelas.Redimensiona(1);
    m.Parcelas[1].NombreParcela = QStringLiteral("Sur");
    m.Parcelas[1].Zona2Parcela = -1;
    ImprimeParcelasCuaderno(m, p);
    const QStringList t = Textos();
    EXPECT_FALSE(t.contains(QStringLiteral("DATOS IDENTIFICATIVOS MEDIOAMBIENTALES DE LAS PARCELAS")));
    EXPECT_TRUE(t.contains(QStringLiteral("Situación total o parcial según RD 907/2007: ")));
    EXPECT_TRUE(t.join(QString()).contains(QStringLiteral("Red Natura 2000")));
}

TEST_F(TablasCuaderno, ElCultivoDeLaParcelaEsElUltimoQueLaNombra)
{
    m.Parcelas.Redimensiona(1);
    m.Parcelas[1].NombreParcela = QStringLiteral("Norte");
    m.Parcelas[1].CaudalParcela = 0;
    m.CultivosCampaña.Redimensiona(2);
    for (int k = 1; k <= 2; ++k) {
        m.CultivosCampaña[k].NombreCultivoCampaña = k == 1 ? QStringLiteral("Trigo") : QStringLiteral("Olivo");
        m.CultivosCampaña[k].NumParcelasCultivoCampaña = 1;
        m.CultivosCampaña[k].ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("Norte");
    }
    m.Cultivos.Redimensiona(2);
    m.Cultivos[1].NombreCultivo = QStringLiteral("Olivo");
    m.Cultivos[1].VariedadCultivo = QStringLiteral("Picual");
    m.Cultivos[2].NombreCultivo = QStringLiteral("Olivo");
    m.Cultivos[2].VariedadCultivo = QStringLiteral("Hojiblanca");
    ImprimeParcelasCuaderno(m, p);
    const QStringList fila = Linea(QStringLiteral("Norte"));
    EXPECT_TRUE(fila.contains(QStringLiteral("Olivo")) && fila.contains(QStringLiteral("Picual"))) << T(fila);
    EXPECT_FALSE(fila.contains(QStringLiteral("Trigo")));
}

// A farm of 25 members: every member on its own line, member 21 with the
// polygon and parcel of its own plot's first enclosure.
TEST_F(TablasCuaderno, FincaDe25MiembrosConElPoligonoDeCadaParcela)
{
    m.Parcelas.Redimensiona(25);
    for (int i = 1; i <= 25; ++i) {
        Parcela& q = m.Parcelas[i];
        q.NombreParcela = QStringLiteral("P%1").arg(i);
        q.TerminoParcela = QStringLiteral("Jaén");
        q.NumRecintosParcela = i == 21 ? 2 : 1;
        q.RecintosParcela[1].PoligonoRecintoParcela = qint16(100 + i);
        q.RecintosParcela[1].ParcelaRecintoParcela = qint16(500 + i);
        q.RecintosParcela[2].PoligonoRecintoParcela = 999;
    }
    m.Parcelas[25].NumRecintosParcela = 0;
    m.Fincas.Redimensiona(1);
    Finca& f = m.Fincas[1];
    f.NombreFinca = QStringLiteral("La Loma");
    f.SuperficieFinca = 12.5f;
    f.NumParcelasFinca = 25;
    for (int r = 1; r <= 25; ++r)
        f.ParcelasFinca[size_t(r)].ReferenciaParcelaFinca = QStringLiteral("P%1").arg(r);
    ImprimeFincasCuaderno(m, p);

    const QString area = QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("50");
    EXPECT_EQ(T(Linea(QStringLiteral("La Loma"))), T({" 1", "La Loma", "P1", "Jaén", " 101 ", " 501 ", area}));
    EXPECT_EQ(T(Linea(QStringLiteral("P21"))), T({"                    -", "P21", "Jaén", " 121 ", " 521 ", "    -"}));
    // No enclosure: no polygon nor parcel.
    EXPECT_EQ(T(Linea(QStringLiteral("P25"))), T({"                    -", "P25", "Jaén", "    -"}));
    int lineas = 0;
    for (const QString& t : Textos())
        lineas += QRegularExpression(QStringLiteral("^P\\d+$")).match(t).hasMatch() ? 1 : 0;
    EXPECT_EQ(lineas, 25);
}

TEST_F(TablasCuaderno, CultivosConSuCertificacionCorta)
{
    m.CultivosCampaña.Redimensiona(3);
    const char* certificaciones[] = {"Sin obligación de la gestión integrada de plagas",
                                     "Producción integrada (Real Decreto 1201/2002)", ""};
    for (int k = 1; k <= 3; ++k) {
        CultivoCampaña& c = m.CultivosCampaña[k];
        c.NombreCultivoCampaña = QStringLiteral("Cultivo %1").arg(k);
        c.CertificacionCultivoCampaña = QString::fromUtf8(certificaciones[k - 1]);
        c.NumParcelasCultivoCampaña = k == 3 ? 0 : 2;
        c.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("Norte");
        c.ParcelasCultivoCampaña[2].NombreParcelaCultivoCampaña = QStringLiteral("Finca: La Loma Nom.: Sur");
    }
    m.CultivosCampaña[3].NombreCultivoCampaña = QStringLiteral("Una denominación de cultivo larga");
    ImprimeCultivosCuaderno(m, p);
    const QStringList t = Textos();
    EXPECT_TRUE(Linea(QStringLiteral("Cultivo 1")).contains(QStringLiteral("No obligado")));
    EXPECT_TRUE(Linea(QStringLiteral("Cultivo 2")).contains(QStringLiteral("Producción integrada (Rea")));
    EXPECT_EQ(t.count(QStringLiteral("Sur")), 2);
    EXPECT_TRUE(Linea(QStringLiteral("Sur")).contains(QStringLiteral("               -")));
    // A crop without plots has no line but keeps its note.
    EXPECT_TRUE(t.contains(QStringLiteral("Una denominación de culti = Una denominación de cultivo larga"))) << T(t);
    const auto rayas = Doc().paginas[0].operaciones;
    double derecha = 0;
    for (const OperacionImpresa& o : rayas)
        if (o.tipo == OperacionImpresa::Tipo::Linea)
            derecha = std::max(derecha, std::max(o.x, o.x2));
    EXPECT_DOUBLE_EQ(derecha, 200);
}

// Notes of long names under the front pages' tables: a hundred of them run
// on to the next page instead of below the foot of the paper, where they
// would be lost.
TEST_F(TablasCuaderno, NotasDeNombresLargosSiguenEnLaPaginaSiguiente)
{
    constexpr int n = 100;
    const auto largo = [](int i) { return QStringLiteral("Nombre largo de la fila número %1").arg(i); };
    const struct {
        const char* seccion;
        int notas;   // the plots' names are noted under the agronomic and the SIGPAC tables
        std::function<void(Modelo&)> llena;
        std::function<void(Modelo&, Impresora&)> imprime;
    } casos[] = {
        {"asesores", n,
         [&](Modelo& m) {
             m.Asesores.Redimensiona(n);
             for (int i = 1; i <= n; ++i)
                 m.Asesores[i].NombreAsesor = largo(i);
         },
         ImprimePersonalCuaderno},
        {"máquinas", n,
         [&](Modelo& m) {
             m.Maquinas.Redimensiona(n);
             for (int i = 1; i <= n; ++i)
                 m.Maquinas[i].NombreMaquina = largo(i) + QStringLiteral(" y remolque");
         },
         ImprimePersonalCuaderno},
        {"parcelas", 2 * n,
         [&](Modelo& m) {
             m.Parcelas.Redimensiona(n);
             for (int i = 1; i <= n; ++i)
                 m.Parcelas[i].NombreParcela = largo(i);
         },
         ImprimeParcelasCuaderno},
        {"fincas", n,
         [&](Modelo& m) {
             m.Fincas.Redimensiona(n);
             for (int i = 1; i <= n; ++i)
                 m.Fincas[i].NombreFinca = largo(i);
         },
         ImprimeFincasCuaderno},
        {"cultivos", n,
         [&](Modelo& m) {
             m.CultivosCampaña.Redimensiona(n);
             for (int i = 1; i <= n; ++i)
                 m.CultivosCampaña[i].NombreCultivoCampaña = largo(i);
         },
         ImprimeCultivosCuaderno},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        Entorno limpio;
        Impresora impresora;
        impresora.EscalaMilimetros();
        impresora.CurrentY = 20;
        c.llena(*limpio.m);
        c.imprime(*limpio.m, impresora);
        int notas = 0;
        for (const PaginaImpresa& pagina : impresora.Documento().paginas)
            for (const OperacionImpresa& op : TextosDePagina(pagina)) {
                // Nothing below the page number's line at 282 mm.
                EXPECT_LE(op.y, 282) << op.texto.toStdString();
                notas += op.texto.contains(QStringLiteral(" = Nombre largo")) ? 1 : 0;
            }
        EXPECT_EQ(notas, c.notas);
    }
}

} // namespace

} // namespace cuaderno_tablas_test
