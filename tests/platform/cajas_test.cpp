#include "platform/cajas.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cstddef>

namespace prueba_cajas_test {

namespace {

// Typing goes through the keyboard, one key after another, as a user types.
struct Caso {
    const char* tecleado;
    const char* mostrado;    // text while typing
    const char* alDejar;     // text once the box is left
    double valor;
};

// Each case typed into a fresh whole-number box (taking the keypad point
// when `punto`): the text shown while typing, and the value it gives when
// left.
template <std::size_t N>
void TecleaEnteros(const Caso (&casos)[N], bool punto)
{
    for (const Caso& c : casos) {
        CajaEntera caja;
        if (punto)
            caja.AdmitePunto();
        QSignalSpy dejada(&caja, &CajaDecimal::Dejada);
        QTest::keyClicks(&caja, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
        Deja(&caja);
        ASSERT_EQ(dejada.count(), 1);
        EXPECT_DOUBLE_EQ(dejada.at(0).at(0).toDouble(), c.valor) << c.tecleado;
    }
}

TEST(CajaDecimal, TeclasAceptadasYRechazadas)
{
    const Caso casos[] = {
        {"12,5", "12,5", "12.5", 12.5},
        {"12.5", "12.5", "12.5", 12.5},
        {"1a2", "12", "12", 12},
        {"3 4", "34", "34", 34},
        // The minus key is taken while typing, but only digits and the point
        // stay when the box is left.
        {"-4", "-4", "4", 4},
        {"", "", "", 0},
        {"abc", "", "", 0},
        {"1,2,3", "1,2,3", "1.2.3", 1.2},
        // Thousands grouped and decimals after the last mark, as people
        // write amounts: the thousands are kept.
        {"1.234,5", "1.234,5", "1234.5", 1234.5},
        {"1,234.5", "1,234.5", "1234.5", 1234.5},
        {"12.345.678,25", "12.345.678,25", "12345678.25", 12345678.25},
    };
    for (const Caso& c : casos) {
        CajaDecimal caja;
        QSignalSpy modificada(&caja, &CajaDecimal::Modificada);
        QSignalSpy dejada(&caja, &CajaDecimal::Dejada);
        QTest::keyClicks(&caja, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
        Deja(&caja);
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.alDejar)) << c.tecleado;
        ASSERT_EQ(dejada.count(), 1);
        EXPECT_DOUBLE_EQ(dejada.at(0).at(0).toDouble(), c.valor) << c.tecleado;
        EXPECT_EQ(modificada.count(), QString::fromLatin1(c.mostrado).size()) << c.tecleado;
    }
}

// An amount keeps its sign, and its thousands when written with both marks.
TEST(CajaImporte, ElSignoYLosMilesSeConservan)
{
    const Caso casos[] = {
        {"-12,5", "-12,5", "-12.5", -12.5},
        {"-1.234,5", "-1.234,5", "-1234.5", -1234.5},
        {"1.250,00", "1.250,00", "1250.00", 1250},
    };
    for (const Caso& c : casos) {
        CajaImporte caja;
        QSignalSpy dejada(&caja, &CajaDecimal::Dejada);
        QTest::keyClicks(&caja, QString::fromLatin1(c.tecleado));
        Deja(&caja);
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.alDejar)) << c.tecleado;
        ASSERT_EQ(dejada.count(), 1);
        EXPECT_DOUBLE_EQ(dejada.at(0).at(0).toDouble(), c.valor) << c.tecleado;
    }
}

TEST(CajaDecimal, UnPegadoConLetrasDevuelveElTextoAnterior)
{
    CajaDecimal caja;
    QTest::keyClicks(&caja, QStringLiteral("7.25"));
    caja.selectAll();
    caja.insert(QStringLiteral("3 kg"));   // as a paste does
    EXPECT_EQ(caja.text(), QStringLiteral("7.25"));
}

TEST(CajaDecimal, MostrarUnValorNoEsTeclear)
{
    CajaDecimal caja;
    QSignalSpy modificada(&caja, &CajaDecimal::Modificada);
    caja.EstableceTexto(QStringLiteral("2.5"));
    EXPECT_EQ(modificada.count(), 0);
    // The shown text is the one a refused key puts back.
    QTest::keyClicks(&caja, QStringLiteral("x"));
    EXPECT_EQ(caja.text(), QStringLiteral("2.5"));
}

TEST(CajaEntera, SoloCifrasYNoMasDe32767)
{
    const Caso casos[] = {
        {"12.5", "125", "125", 125},
        {"12,5", "125", "125", 125},
        {"-7", "7", "7", 7},
        {"32767", "32767", "32767", 32767},
        {"40000", "4000", "4000", 4000},
        {"327670", "32767", "32767", 32767},
        {"0032767", "0032767", "0032767", 32767},
    };
    TecleaEnteros(casos, false);
}

TEST(CajaEntera, UnValorMostradoConMediosVaAlParMasCercano)
{
    const struct {
        const char* texto;
        int valor;
    } casos[] = {{"2.5", 2}, {"3.5", 4}, {"4.49", 4}, {"", 0}};
    for (const auto& c : casos) {
        CajaEntera caja;
        caja.EstableceTexto(QString::fromLatin1(c.texto));
        EXPECT_EQ(caja.ValorEntero(), c.valor) << c.texto;
    }
}

// With the keypad point the value is the leading number rounded half to
// even, and a key that would take it past 32767 is refused.
TEST(CajaEntera, ConPuntoRedondeaAlParYNoPasaDe32767)
{
    const Caso casos[] = {
        {"2.5", "2.5", "2.5", 2},
        {"3.5", "3.5", "3.5", 4},
        {"32767.4", "32767.4", "32767.4", 32767},
        {"32767.5", "32767.", "32767.", 32767},
        {"40000", "4000", "4000", 4000},
        {"-1,5", "15", "15", 15},
    };
    TecleaEnteros(casos, true);
}

TEST(ComboElegir, TeclearSeDeshaceYElegirSeRecuerda)
{
    ComboElegir combo;
    combo.addItems({QStringLiteral("Norte"), QStringLiteral("Sur")});
    combo.EstableceTexto(QStringLiteral("Selecciona un grupo"));
    QSignalSpy elegido(&combo, &ComboElegir::Elegido);

    QTest::keyClicks(combo.lineEdit(), QStringLiteral("xyz"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Selecciona un grupo"));
    EXPECT_EQ(elegido.count(), 0);

    combo.setCurrentIndex(1);
    emit combo.activated(1);   // what a pick in the list sends
    ASSERT_EQ(elegido.count(), 1);
    EXPECT_EQ(elegido.at(0).at(1).toString(), QStringLiteral("Sur"));
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("q"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Sur"));
    EXPECT_EQ(combo.TextoElegido(), QStringLiteral("Sur"));
}

} // namespace

// A name longer than its box shows its beginning: a pick-only list shown
// with a long text, or picked, and a text box filled by the program; a text
// that fits keeps the cursor at its end, where typing goes on.
TEST(MuestraPrincipio, TextoLargoSeVePorSuPrincipio)
{
    const QString largo = QStringLiteral("Mildiú de la vid (Plasmopara viticola) en hojas y racimos");
    QWidget ventana;
    auto* combo = CreaComboElegir(&ventana, "ComboPlaga", 8);
    combo->addItems({QStringLiteral("Oídio"), largo});
    combo->setFixedWidth(120);
    auto* caja = new QLineEdit(&ventana);
    caja->setFixedWidth(120);
    caja->move(0, 40);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    combo->EstableceTexto(largo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->lineEdit()->cursorPosition() == 0; }));
    combo->EstableceTexto(QStringLiteral("Oídio"));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(combo->TextoElegido(), largo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->lineEdit()->cursorPosition() == 0; }));

    caja->setText(largo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caja->cursorPosition() == 0; }));
    caja->setText(QStringLiteral("Vid"));
    QTest::qWait(10);
    EXPECT_EQ(caja->cursorPosition(), 3);
}

// A list set back to the long text it already shows (a prompt put back
// after another list's pick) still shows its beginning, not its end.
TEST(MuestraPrincipio, ElMismoTextoLargoOtraVezSeVePorSuPrincipio)
{
    const QString aviso = QStringLiteral("SELECCIONA SUBCATEGORÍA DEL TRATAMIENTO");
    QWidget ventana;
    auto* combo = CreaComboElegir(&ventana, "ComboSubcategoria", 8);
    combo->addItems({QStringLiteral("Nitrato")});
    combo->setFixedWidth(120);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    combo->EstableceTexto(aviso);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->lineEdit()->cursorPosition() == 0; }));
    combo->EstableceTexto(aviso);
    QTest::qWait(10);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
}

}  // namespace prueba_cajas_test
