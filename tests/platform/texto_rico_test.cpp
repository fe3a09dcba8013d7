#include "platform/texto_rico.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// One run of text of the document with the attributes the reports set.
struct Tramo {
    QString texto{};
    QString familia{};
    double puntos = 0;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;

    bool operator==(const Tramo&) const = default;
};

void PrintTo(const Tramo& t, std::ostream* os)
{
    *os << '"' << t.texto.toStdString() << "\" " << t.familia.toStdString() << ' ' << t.puntos
        << (t.negrita ? " negrita" : "") << (t.cursiva ? " cursiva" : "") << (t.subrayado ? " subrayado" : "");
}

Tramo TramoDe(const QString& texto, const QTextCharFormat& f)
{
    const QStringList familias = f.fontFamilies().toStringList();
    return Tramo{texto, familias.value(0), f.fontPointSize(), f.fontWeight() > QFont::Medium, f.fontItalic(),
                 f.fontUnderline()};
}

// The runs of the document in order; paragraphs are separated by a run "\n".
QList<Tramo> Tramos(const QTextDocument& doc)
{
    QList<Tramo> l;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            l << Tramo{QStringLiteral("\n")};
        for (auto it = b.begin(); !it.atEnd(); ++it)
            l << TramoDe(it.fragment().text(), it.fragment().charFormat());
    }
    return l;
}

const QString kCourier = QStringLiteral("Courier New");

Tramo Base(const char* t) { return Tramo{QString::fromUtf8(t), kCourier, 12, true, false, false}; }
Tramo Etiqueta(const char* t) { return Tramo{QString::fromUtf8(t), kCourier, 10, true, true, false}; }
Tramo Salto() { return Tramo{QStringLiteral("\n")}; }

// A report's field line: label in italic 10, value in upright 12.
void Campo(TextoRico& t, const QString& etiqueta, const QString& valor)
{
    t.SaltoLinea();
    t.EstableceCursiva(true);
    t.EstableceTamaño(10);
    t.Anade(etiqueta);
    t.EstableceCursiva(false);
    t.EstableceTamaño(12);
    t.Anade(valor);
}

QTextCharFormat FormatoEn(const TextoRico& t, int posicion)
{
    QTextCursor c(t.document());
    c.setPosition(posicion + 1);
    return c.charFormat();
}

TEST(TextoRico, LosTramosAnadidosConservanSuFormato)
{
    TextoRico t;
    t.SaltoLinea();
    t.Anade(QStringLiteral("   TÍTULO"));
    t.SaltoLinea();
    t.Anade(QStringLiteral("   ------"));
    Campo(t, QStringLiteral("     Nombre:   "), QStringLiteral("Olivar"));
    Campo(t, QStringLiteral("     Superficie: "), QStringLiteral(" 2.5"));
    t.SaltoLinea();

    const QList<Tramo> esperado{Salto(),
                                Base("   TÍTULO"),
                                Salto(),
                                Base("   ------"),
                                Salto(),
                                Etiqueta("     Nombre:   "),
                                Base("Olivar"),
                                Salto(),
                                Etiqueta("     Superficie: "),
                                Base(" 2.5"),
                                Salto()};
    EXPECT_EQ(Tramos(*t.document()), esperado);
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("\n   TÍTULO\n   ------\n     Nombre:   Olivar\n     Superficie:  2.5\n"));
}

TEST(TextoRico, LaFuenteBaseSeNombraComoSeDioYElSistemaLaDibuja)
{
    TextoRico t;
    EXPECT_EQ(t.FormatoInicial().fontFamilies().toStringList(), QStringList{kCourier});
    // The name resolves to a fixed-pitch face on this system, not to the
    // proportional default.
    EXPECT_TRUE(QFontInfo(t.FormatoInicial().font()).fixedPitch())
        << QFontInfo(t.FormatoInicial().font()).family().toStdString();

    TextoRico otro(nullptr, QStringLiteral("Arial"), 9, false);
    otro.Anade(QStringLiteral("x"));
    EXPECT_EQ(Tramos(*otro.document()),
              (QList<Tramo>{Tramo{QStringLiteral("x"), QStringLiteral("Arial"), 9, false, false, false}}));
}

TEST(TextoRico, ElFormatoSigueVigenteTrasElSaltoDeLinea)
{
    TextoRico t;
    t.EstableceCursiva(true);
    t.EstableceTamaño(10);
    t.EstableceSubrayado(true);
    t.Anade(QStringLiteral("a"));
    t.SaltoLinea();
    t.SaltoLinea();
    t.Anade(QStringLiteral("b"));
    const Tramo a{QStringLiteral("a"), kCourier, 10, true, true, true};
    const Tramo b{QStringLiteral("b"), kCourier, 10, true, true, true};
    EXPECT_EQ(Tramos(*t.document()), (QList<Tramo>{a, Salto(), Salto(), b}));
    // The empty paragraph between them takes the same format, so it is as
    // high as a line of the text around it.
    const QTextBlock vacio = t.document()->begin().next();
    EXPECT_TRUE(vacio.text().isEmpty());
    EXPECT_EQ(TramoDe(QString(), vacio.charFormat()), (Tramo{QString(), kCourier, 10, true, true, true}));
}

TEST(TextoRico, UnTextoConSaltosSeParteEnParrafosConElMismoFormato)
{
    TextoRico t;
    t.EstableceCursiva(true);
    t.Anade(QStringLiteral("uno\r\ndos\nres"));
    ASSERT_EQ(t.document()->blockCount(), 3);
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("uno\ndos\nres"));
    for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
        EXPECT_TRUE(b.begin().fragment().charFormat().fontItalic()) << b.text().toStdString();
}

TEST(TextoRico, AnadeAlFinalAunqueElCursorDelUsuarioEsteEnOtroSitio)
{
    TextoRico t;
    t.Anade(QStringLiteral("primero"));
    Selecciona(t, 0, 3);
    t.EstableceCursiva(true);
    t.Anade(QStringLiteral(" segundo"));
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("primero segundo"));
    // The user's selection and its format are untouched.
    EXPECT_EQ(t.TextoSeleccionado(), QStringLiteral("pri"));
    EXPECT_FALSE(FormatoEn(t, 0).fontItalic());
    EXPECT_TRUE(FormatoEn(t, 8).fontItalic());
}

TEST(TextoRico, LimpiaVuelveAlTextoVacioYAlFormatoBase)
{
    TextoRico t;
    t.EstableceCursiva(true);
    t.EstableceNegrita(false);
    t.EstableceTamaño(20);
    t.EstableceSubrayado(true);
    t.EstableceColor(Qt::red);
    t.EstableceAlineacion(Qt::AlignHCenter);
    t.Anade(QStringLiteral("algo"));
    t.SaltoLinea();
    t.Limpia();
    EXPECT_TRUE(t.Vacio());
    EXPECT_EQ(t.TextoPlano(), QString());
    t.Anade(QStringLiteral("nuevo"));
    EXPECT_EQ(Tramos(*t.document()), QList<Tramo>{Base("nuevo")});
    EXPECT_FALSE(FormatoEn(t, 0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(t.document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(TextoRico, FormatoBaseDeshaceLosCambiosParaLoQueSigue)
{
    TextoRico t;
    t.EstableceCursiva(true);
    t.EstableceTamaño(10);
    t.EstableceColor(Qt::blue);
    t.Anade(QStringLiteral("a"));
    t.FormatoBase();
    t.Anade(QStringLiteral("b"));
    EXPECT_EQ(Tramos(*t.document()),
              (QList<Tramo>{Tramo{QStringLiteral("a"), kCourier, 10, true, true, false}, Base("b")}));
    EXPECT_EQ(FormatoEn(t, 0).foreground().color(), QColor(Qt::blue));
    EXPECT_FALSE(FormatoEn(t, 1).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(TextoRico, LaAlineacionEsDelParrafoQueSeEscribeYDeLosSiguientes)
{
    TextoRico t;
    t.Anade(QStringLiteral("izquierda"));
    t.SaltoLinea();
    t.EstableceAlineacion(Qt::AlignHCenter);
    t.Anade(QStringLiteral("centro"));
    t.SaltoLinea();
    t.Anade(QStringLiteral("centro también"));
    t.SaltoLinea();
    t.FormatoBase();
    t.Anade(QStringLiteral("otra vez izquierda"));
    QList<Qt::Alignment> alineaciones;
    for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
        alineaciones << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    EXPECT_EQ(alineaciones, (QList<Qt::Alignment>{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}));
}

// Inverting an attribute: throughout the selection when it is all there,
// otherwise it is set throughout.
TEST(TextoRico, InvertirAtributosDeLaSeleccion)
{
    struct Caso {
        const char* nombre;
        void (TextoRico::*invierte)();
        bool (*tiene)(const QTextCharFormat&);
    };
    const Caso casos[] = {
        {"negrita", &TextoRico::InvierteNegrita, [](const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; }},
        {"cursiva", &TextoRico::InvierteCursiva, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"subrayado", &TextoRico::InvierteSubrayado, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TextoRico t(nullptr, kCourier, 12, false);
        t.Anade(QStringLiteral("abcdef"));
        auto estado = [&] {
            QString s;
            for (int i = 0; i < 6; ++i)
                s += c.tiene(FormatoEn(t, i)) ? QLatin1Char('1') : QLatin1Char('0');
            return s;
        };
        auto con = [](const char* patron) { return QString::fromLatin1(patron); };
        ASSERT_EQ(estado(), con("000000"));

        Selecciona(t, 1, 3);
        (t.*c.invierte)();
        EXPECT_EQ(estado(), con("011000"));
        // A selection that has it in part gets it throughout...
        Selecciona(t, 2, 5);
        (t.*c.invierte)();
        EXPECT_EQ(estado(), con("011110"));
        // ...and then loses it throughout.
        (t.*c.invierte)();
        EXPECT_EQ(estado(), con("010000"));
        EXPECT_EQ(t.TextoPlano(), QStringLiteral("abcdef"));
    }
}

TEST(TextoRico, SinSeleccionLaInversionValeParaLoQueSeEscribe)
{
    TextoRico t;
    t.Anade(QStringLiteral("ab"));
    t.moveCursor(QTextCursor::End);
    t.InvierteCursiva();
    t.InvierteSubrayado();
    t.InvierteNegrita();
    QTest::keyClicks(&t, QStringLiteral("cd"));
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("abcd"));
    EXPECT_EQ(TramoDe(QString(), FormatoEn(t, 1)), (Tramo{QString(), kCourier, 12, true, false, false}));
    EXPECT_EQ(TramoDe(QString(), FormatoEn(t, 3)), (Tramo{QString(), kCourier, 12, false, true, true}));
}

TEST(TextoRico, ColorDeLaSeleccion)
{
    TextoRico t;
    t.Anade(QStringLiteral("rojo y negro"));
    Selecciona(t, 0, 4);
    t.ColorSeleccion(QColor(200, 0, 0));
    EXPECT_EQ(FormatoEn(t, 0).foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(FormatoEn(t, 3).foreground().color(), QColor(200, 0, 0));
    EXPECT_FALSE(FormatoEn(t, 4).hasProperty(QTextFormat::ForegroundBrush));
    // A cancelled colour dialog gives an invalid colour: nothing changes.
    Selecciona(t, 0, 12);
    t.ColorSeleccion(QColor());
    EXPECT_EQ(FormatoEn(t, 0).foreground().color(), QColor(200, 0, 0));
    EXPECT_FALSE(FormatoEn(t, 11).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(TextoRico, ElTextoSeleccionadoSeparaLosParrafosConSaltos)
{
    TextoRico t;
    t.Anade(QStringLiteral("uno\ndos"));
    Selecciona(t, 1, 6);
    EXPECT_EQ(t.TextoSeleccionado(), QStringLiteral("no\ndo"));
    Selecciona(t, 2, 2);
    EXPECT_EQ(t.TextoSeleccionado(), QString());
}

TEST(TextoRico, GuardaTextoPlanoEnUtf8)
{
    QTemporaryDir dir;
    TextoRico t;
    t.Anade(QStringLiteral("Año 5 €\n\tfin"));
    const QString ruta = dir.filePath(QStringLiteral("nota.txt"));
    QString error;
    ASSERT_TRUE(t.GuardaTextoPlano(ruta, &error)) << error.toStdString();
    EXPECT_EQ(LeeBytes(ruta), QByteArray("A\xc3\xb1o 5 \xe2\x82\xac\n\tfin"));
}

TEST(TextoRico, UnaEscrituraFallidaDaLaRazonYNoDejaFicheroAMedias)
{
    QTemporaryDir dir;
    TextoRico t;
    t.Anade(QStringLiteral("texto"));
    const QString sinCarpeta = dir.filePath(QStringLiteral("no/existe/nota.rtf"));
    QString error;
    EXPECT_FALSE(t.GuardaRtf(sinCarpeta, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(t.GuardaTextoPlano(sinCarpeta, &error));
    EXPECT_FALSE(error.isEmpty());

}

// On a full disk both saves fail with the reason and the old file keeps its
// bytes.
TEST(TextoRico, EnDiscoLlenoElFicheroAnteriorQuedaEntero)
{
    QTemporaryDir dir;
    TextoRico t;
    t.Anade(QString(200, QLatin1Char('x')));
    for (const QString& nombre : {QStringLiteral("viejo.rtf"), QStringLiteral("viejo.txt")}) {
        const QString ruta = dir.filePath(nombre);
        EscribeBytes(ruta, "antes");
        const QString resultado = EnDiscoLleno(64, [&] {
            QString error;
            const bool guardado = nombre.endsWith(QStringLiteral(".rtf")) ? t.GuardaRtf(ruta, &error)
                                                                          : t.GuardaTextoPlano(ruta, &error);
            return guardado ? QStringLiteral("guardado") : QStringLiteral("error: ") + error;
        });
        EXPECT_TRUE(resultado.startsWith(QStringLiteral("error: ")) && resultado.size() > 7)
            << nombre.toStdString() << ": " << resultado.toStdString();
        EXPECT_EQ(LeeBytes(ruta), QByteArray("antes")) << nombre.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"viejo.rtf", "viejo.txt"}));
}

TEST(TextoRico, GuardaYAbreRtfConservandoTextoYFormatos)
{
    QTemporaryDir dir;
    TextoRico t;
    t.SaltoLinea();
    t.Anade(QStringLiteral("   CAMPAÑA"));
    Campo(t, QStringLiteral("     Nombre: "), QStringLiteral("Viña €"));
    t.SaltoLinea();
    const QString ruta = dir.filePath(QStringLiteral("informe.rtf"));
    QString error;
    ASSERT_TRUE(t.GuardaRtf(ruta, &error)) << error.toStdString();
    const QByteArray bytes = LeeBytes(ruta);
    EXPECT_TRUE(bytes.startsWith("{\\rtf")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains("Courier New"));

    TextoRico leido(nullptr, QStringLiteral("Arial"), 8, false);
    leido.Anade(QStringLiteral("lo que había"));
    ASSERT_TRUE(leido.AbreRtf(ruta, &error)) << error.toStdString();
    EXPECT_EQ(leido.TextoPlano(), t.TextoPlano());
    const QList<Tramo> original = Tramos(*t.document());
    const QList<Tramo> vuelta = Tramos(*leido.document());
    EXPECT_EQ(vuelta, original);
}

TEST(TextoRico, UnFicheroQueNoSePuedeAbrirDejaElTextoComoEstaba)
{
    QTemporaryDir dir;
    const QString noRtf = dir.filePath(QStringLiteral("nota.txt"));
    EscribeBytes(noRtf, "solo texto\n");
    // The reason is the user's to read: in Spanish, the system's too.
    const struct {
        const char* nombre;
        QString ruta;
        const char* motivo;   // "" when the reader words it
    } casos[] = {
        {"no existe", dir.filePath(QStringLiteral("falta.rtf")), "el fichero o su carpeta no existe"},
        {"es una carpeta", dir.path(), "no se pudo abrir el fichero"},
        {"no es RTF", noRtf, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TextoRico t;
        t.Anade(QStringLiteral("se queda"));
        QString error;
        EXPECT_FALSE(t.AbreRtf(c.ruta, &error));
        EXPECT_FALSE(error.isEmpty());
        if (*c.motivo) {
            EXPECT_EQ(error.toStdString(), c.motivo);
        }
        EXPECT_EQ(t.TextoPlano(), QStringLiteral("se queda"));
    }
}

} // namespace
