#include "base/textos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <limits>
#include <string_view>

namespace prueba_textos_test {

TEST(Textos, ReglaDeNumeroATexto)
{
    EXPECT_EQ(TextoNumero(3.53f), QStringLiteral(" 3.53"));
    EXPECT_EQ(TextoNumero(0.5f), QStringLiteral(" 0.5"));
    EXPECT_EQ(TextoNumero(-0.25f), QStringLiteral("-0.25"));
    EXPECT_EQ(TextoNumero(0.0f), QStringLiteral(" 0"));
    EXPECT_EQ(TextoNumero(-0.0f), QStringLiteral(" 0"));
    EXPECT_EQ(TextoNumero(12.0f), QStringLiteral(" 12"));
    EXPECT_EQ(TextoNumero(1234567.0f), QStringLiteral(" 1234567"));
    EXPECT_EQ(TextoNumero(12345678.0f), QStringLiteral(" 1.234568E+07"));
    EXPECT_EQ(TextoNumero(0.0001f), QStringLiteral(" 0.0001"));
    EXPECT_EQ(TextoNumero(0.00001f), QStringLiteral(" 1E-05"));
    EXPECT_EQ(TextoNumero(0.1 + 0.2), QStringLiteral(" 0.3"));
    EXPECT_EQ(TextoNumero(2013), QStringLiteral(" 2013"));
    EXPECT_EQ(TextoNumero(-7), QStringLiteral("-7"));
}

// A stored NaN or infinity (a damaged or foreign file) shows as 0 in every
// number form, as an amount does: never "nan", "inf" or "INF".
TEST(Textos, LoQueNoEsNumeroSeMuestraComoCero)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const double infinito = std::numeric_limits<double>::infinity();
    for (double valor : {std::numeric_limits<double>::quiet_NaN(), infinito, -infinito}) {
        SCOPED_TRACE(valor);
        EXPECT_EQ(TextoNumero(valor), QStringLiteral(" 0"));
        EXPECT_EQ(TextoNumero(float(valor)), QStringLiteral(" 0"));
        EXPECT_EQ(TextoNumeroSistema(valor), QStringLiteral("0"));
        EXPECT_EQ(TextoNumeroSistema(valor, 15), QStringLiteral("0"));
        EXPECT_EQ(TextoImporte(valor), QStringLiteral("0,00"));
        EXPECT_EQ(TextoDecimalesFijos(valor), QStringLiteral("0,00"));
    }
    QLocale::setDefault(antes);
}

// Only the three spellings of each tax name give its heading; any other
// name, however close, leaves the tax columns without one.
// A figure below 1 keeps its 0 in every form the program shows or prints
// numbers in: ".05 %" is read as 5 %, ",65 €" as 65 €. Each form keeps its
// own separator (the point of the number rule, the system's in the others).
TEST(Textos, NingunaCifraEmpiezaPorSuSeparador)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const struct {
        double valor;
        const char* numero;
        const char* importe;
        const char* decimales;
    } casos[] = {
        {0.05, " 0.05", "0,05", "0,05"},  {0.65, " 0.65", "0,65", "0,65"}, {0.8, " 0.8", "0,80", "0,80"},
        {-0.5, "-0.5", "-0,50", "-0,50"}, {0, " 0", "0,00", "0,00"},        {0.004, " 0.004", "0,00", "0,00"},
        {12.5, " 12.5", "12,50", "12,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(TextoNumero(c.valor), QString::fromUtf8(c.numero));
        EXPECT_EQ(TextoNumero(float(c.valor)), QString::fromUtf8(c.numero));
        EXPECT_EQ(TextoImporte(c.valor), QString::fromUtf8(c.importe));
        EXPECT_EQ(TextoDecimalesFijos(c.valor), QString::fromUtf8(c.decimales));
    }
    QLocale::setDefault(antes);
}

TEST(Textos, CabeceraDelImpuesto)
{
    const struct {
        const char* nombre;
        const char* cabecera;
    } casos[] = {{"Iva", "Iva"},   {"iva", "Iva"},   {"IVA", "Iva"}, {"Igic", "Igic"}, {"igic", "Igic"},
                 {"IGIC", "Igic"}, {"iVA", ""},      {"Iva ", ""},   {" IGIC", ""},    {"", ""},
                 {"Tva", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(CabeceraImpuesto(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.cabecera)) << c.nombre;
}

TEST(Textos, NumeroInicial)
{
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"3,60", 3}, {"abc", 0}, {"", 0}, {"12.5.3", 12.5}, {" 3.53", 3.53}, {"-4.5kg", -4.5},
        {".5", 0.5}, {"1 2", 12}, {"1e3", 1000}, {"2E", 2}, {"-", 0}, {".", 0}, {"+7", 7},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(NumeroInicial(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

// A system whose numbers take a decimal comma, as a Spanish desktop's do
// (the application object takes the system's locale), put for the life of
// the object and the one before put back after. When none is installed it
// is made from the system's locale sources; Puesta() says whether it could.
class ComaDecimal {
public:
    ComaDecimal() : antes_(setlocale(LC_NUMERIC, nullptr))
    {
        for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (Pon(nombre))
                return;
        if (!carpeta_.isValid())
            return;
        QProcess p;
        p.start(QStringLiteral("localedef"),
                {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                 carpeta_.filePath(QStringLiteral("es_ES.UTF-8"))});
        p.waitForFinished(120000);
        rutaLocales_ = qgetenv("LOCPATH");
        qputenv("LOCPATH", QFile::encodeName(carpeta_.path()));
        Pon("es_ES.UTF-8");
    }
    ~ComaDecimal()
    {
        setlocale(LC_NUMERIC, antes_.constData());
        if (rutaLocales_.isEmpty())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", rutaLocales_);
    }
    bool Puesta() const { return puesta_; }

private:
    bool Pon(const char* nombre)
    {
        puesta_ = setlocale(LC_NUMERIC, nombre) && std::string_view(localeconv()->decimal_point) == ",";
        return puesta_;
    }

    QByteArray antes_;
    QTemporaryDir carpeta_;
    QByteArray rutaLocales_;
    bool puesta_ = false;
};

// The program's numbers keep their point on such a system: written with a
// comma they could not be read back, and a number typed with a point read
// as its whole part alone (2.5 hours stored as 2).
TEST(Textos, NumerosConPuntoAunqueElSistemaUseComa)
{
    ComaDecimal coma;
    if (!coma.Puesta())
        GTEST_SKIP() << "no locale with a decimal comma could be set";
    EXPECT_EQ(TextoNumero(2.5f), QStringLiteral(" 2.5"));
    EXPECT_EQ(TextoNumero(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(TextoNumero(12345678.0f), QStringLiteral(" 1.234568E+07"));
    EXPECT_DOUBLE_EQ(NumeroInicial(QStringLiteral("2.5")), 2.5);
    EXPECT_DOUBLE_EQ(NumeroInicial(QStringLiteral(" -1.25E2")), -125);
}

// The leading number with its marks read as a number box reads them: one
// kind of mark as before, both marks an amount with its thousands grouped.
TEST(Textos, NumeroDeCifras)
{
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"2,5", 2.5},        {"1,234.5", 1234.5}, {"1.234,56", 1234.56}, {"1.234", 1.234}, {"1,234", 1.234},
        {"12.5.3", 12.5},    {" 2,5 h", 2.5},     {"2h30", 2},           {"abc", 0},       {"", 0},
        {"-1.234,5", -1234.5}, {"+7", 7},         {"--5", 0},            {"1 234,5", 1234.5}, {",5", 0.5},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(NumeroDeCifras(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

// A prompt's answer keeps its digits and marks (and minus signs when asked)
// and is read by that one rule.
TEST(Textos, NumeroDeRespuesta)
{
    const struct {
        const char* texto;
        bool conSigno;
        double valor;
    } casos[] = {
        {"21", false, 21},         {"7,5", false, 7.5},   {"21 %", false, 21},      {"1.234,5", false, 1234.5},
        {"1,234.5", false, 1234.5}, {"abc", false, 0},    {"-4", false, 4},         {"-4", true, -4},
        {"4-2", true, 4},          {"-7,5 %", true, -7.5}, {"1.234", false, 1.234},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(NumeroDeRespuesta(QString::fromUtf8(c.texto), c.conSigno), c.valor) << c.texto;
}

TEST(Textos, RedondeoAlPar)
{
    EXPECT_EQ(RedondeaPar(2.5), 2);
    EXPECT_EQ(RedondeaPar(3.5), 4);
    EXPECT_EQ(RedondeaPar(-2.5), -2);
    EXPECT_DOUBLE_EQ(RedondeaPar(1.125, 2), 1.12);
    EXPECT_DOUBLE_EQ(RedondeaPar(1.135, 2), 1.14);
}

TEST(Textos, DiasOle)
{
    EXPECT_EQ(DiaOle(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DiaOle(QDate(2013, 1, 1)), 41275);
    EXPECT_EQ(FechaDeDiaOle(41275.75), QDate(2013, 1, 1));
    EXPECT_EQ(HoraDeDiaOle(41275.75), QTime(18, 0));
    EXPECT_EQ(HoraOle(QTime(6, 0)), 0.25);
    EXPECT_EQ(FechaDeDiaOle(-1.25), QDate(1899, 12, 29));
    EXPECT_EQ(HoraDeDiaOle(-1.25), QTime(6, 0));
    EXPECT_FALSE(FechaDeDiaOle(1e300).isValid());
}

}  // namespace prueba_textos_test
