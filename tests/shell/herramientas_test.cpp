#include "core/modelo.h"
#include "platform/escritorio.h"
#include "shell/form_acerca.h"
#include "shell/form_calculadora.h"
#include "shell/form_calendario.h"
#include "shell/form_ges_contenido.h"
#include "ventanas/form_numeros.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace prueba_herramientas_test {

namespace {

// ---------------------------------------------------------------- calculator

QPushButton* TeclaDe(QWidget& w, const QString& texto)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// Presses the keys of a blank-separated sequence on the calculator's buttons.
void PulsaTeclas(FormCalculadora& c, const QString& teclas)
{
    for (const QString& t : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPushButton* b = TeclaDe(c, t);
        ASSERT_NE(b, nullptr) << t.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

QString Display(FormCalculadora& c)
{
    return c.findChild<QLabel*>(QStringLiteral("lblDisplay"))->text();
}

TEST(FormCalculadora, SecuenciasDeTeclas)
{
    const struct {
        const char* teclas;
        const char* display;
    } casos[] = {
        {"", "0"},
        {"0 5", "5"},
        {". 5", "0.5"},
        {"0 . 5", "0.5"},
        {"1 . 2 . 3", "1.23"},
        {"8 - 3 =", " 5"},
        {"3 - 8 =", "-5"},
        {"8 / 2 =", " 4"},
        {"2 + 3 x", " 5"},
        {"2 + 3 x 4 =", " 20"},
        {"1 / 3 =", " 0.333333333333333"},
        {"7 / 0 =", "Error "},
        {"0 / 0 =", "Error "},
        {"7 / 0 + 5 =", "5"},
        {"5 +/-", "-5"},
        {"5 +/- +/-", " 5"},
        {"9 Raiz²", " 3"},
        {"2 Raiz²", " 1.4142135623731"},
        {"0 Raiz²", "0"},
        {"4 +/- Raiz²", "-4"},
        {"1 2 Atrás", "1"},
        {"5 + 3 CE", "0"},
        {"5 + 3 CE 2 =", "2"},
        {"9 M+ CE 1 M+ MR", " 10"},
        // The memory keys do not end the number being typed.
        {"9 M+ 1 M+ MR", " 100"},
        {"9 M- MR", "-9"},
        {"9 M+ MC", "0"},
        {"5 =", "5"},
        {"= = 6", "6"},
        // After a result the next digit or point starts a new number.
        {"2 + 3 = 4", "4"},
        {"1 . 5 = . 2", "0.2"},
        {"2 + 3 = + 1 =", " 6"},
        // A point taken back can be typed again.
        {"2 . Atrás . 7", "2.7"},
        // A result recalled from the memory is replaced by the next digit
        // and takes part as the left operand.
        {"4 M+ CE MR x 2 =", " 8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        FormCalculadora calc;
        PulsaTeclas(calc, QString::fromUtf8(c.teclas));
        EXPECT_EQ(Display(calc), QString::fromUtf8(c.display));
    }
}

TEST(FormCalculadora, ElCocienteSeSumaALaMemoriaDesdeLaPrimeraTecla)
{
    FormCalculadora calc;
    PulsaTeclas(calc, QStringLiteral("1 / 3 = M+"));
    EXPECT_EQ(calc.Memoria(), QStringLiteral(" 0.333333333333333"));
    // The memory holds the text shown, so the second third adds as shown.
    PulsaTeclas(calc, QStringLiteral("M+ MR"));
    EXPECT_EQ(Display(calc), QStringLiteral(" 0.666666666666666"));
}

TEST(FormCalculadora, TrasUnErrorElOperandoIzquierdoValeCero)
{
    FormCalculadora calc;
    // The error is the display the next number takes as its left operand.
    PulsaTeclas(calc, QStringLiteral("7 / 0 = 5 +"));
    PulsaTeclas(calc, QStringLiteral("x"));
    EXPECT_EQ(Display(calc), QStringLiteral(" 10"));
}

TEST(FormCalculadora, AtrasEnDisplayVacioSoloPita)
{
    FormCalculadora calc;
    PulsaTeclas(calc, QStringLiteral("Atrás Atrás"));
    EXPECT_EQ(Display(calc), QString());
    PulsaTeclas(calc, QStringLiteral("4"));
    EXPECT_EQ(Display(calc), QStringLiteral("4"));
}

TEST(FormCalculadora, ElIgualAjustaElTamanoDelDisplay)
{
    FormCalculadora calc;
    auto* display = calc.findChild<QLabel*>(QStringLiteral("lblDisplay"));
    PulsaTeclas(calc, QStringLiteral("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 ="));
    EXPECT_EQ(display->font().pointSize(), 15);
    PulsaTeclas(calc, QStringLiteral("CE 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 ="));
    EXPECT_EQ(display->font().pointSize(), 10);
    PulsaTeclas(calc, QStringLiteral("CE 1 ="));
    EXPECT_EQ(display->font().pointSize(), 15);
}

TEST(FormCalculadora, CadaAperturaEmpiezaDeCeroYUnaAbiertaSeReutiliza)
{
    FormCalculadora* a = FormCalculadora::Muestra();
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isModal());
    PulsaTeclas(*a, QStringLiteral("5 M+"));
    EXPECT_EQ(FormCalculadora::Muestra(), a);
    EXPECT_EQ(Display(*a), QStringLiteral("5"));
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormCalculadora* b = FormCalculadora::Muestra();
    EXPECT_EQ(Display(*b), QStringLiteral("0"));
    EXPECT_EQ(b->Memoria(), QStringLiteral("0"));
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ------------------------------------------------------------------- keypad

TEST(FormNumeros, EscribeEnLaCajaYCancelarLaVacia)
{
    QLineEdit textKilos;
    textKilos.setText(QStringLiteral("99"));
    FormNumeros teclado(&textKilos);
    EXPECT_EQ(InstanciaFormNumeros, &teclado);
    teclado.show();
    EXPECT_EQ(textKilos.text(), QString());

    for (const char* t : {"Numero1", "Numero2", "Punto", "Numero5", "Borrar"})
        Pulsa(teclado, t);
    EXPECT_EQ(textKilos.text(), QStringLiteral("12."));

    Pulsa(teclado, "Cancelar");
    EXPECT_EQ(textKilos.text(), QString());
    EXPECT_EQ(teclado.result(), QDialog::Rejected);
    EXPECT_FALSE(teclado.isVisible());
    EXPECT_TRUE(InstanciaFormNumeros.isNull());
}

TEST(FormNumeros, AceptarDejaLoTecleadoYBorrarSinNadaNoHaceNada)
{
    QLineEdit textKilos;
    FormNumeros teclado(&textKilos);
    teclado.show();
    Pulsa(teclado, "Borrar");
    EXPECT_EQ(textKilos.text(), QString());
    for (const char* t : {"Numero0", "Punto", "Numero7", "Numero3", "Borrar", "Borrar", "Borrar", "Borrar",
                          "Numero4", "Numero0"})
        Pulsa(teclado, t);
    EXPECT_EQ(textKilos.text(), QStringLiteral("40"));
    Pulsa(teclado, "Aceptar");
    EXPECT_EQ(textKilos.text(), QStringLiteral("40"));
    EXPECT_EQ(teclado.result(), QDialog::Accepted);
    EXPECT_EQ(teclado.TextoTeclado(), QString());
    EXPECT_TRUE(InstanciaFormNumeros.isNull());
}

TEST(FormNumeros, CadaAperturaEmpiezaVaciaYLaCruzCancela)
{
    QLineEdit textKilos;
    textKilos.setText(QStringLiteral("3"));
    AlAbrirseModal([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormNumeros"));
        EXPECT_EQ(textKilos.text(), QString());
        Pulsa(*d, "Numero8");
        EXPECT_EQ(textKilos.text(), QStringLiteral("8"));
        d->close();
    });
    FormNumeros::Muestra(&textKilos);
    EXPECT_EQ(textKilos.text(), QString());
    EXPECT_TRUE(InstanciaFormNumeros.isNull());
}

TEST(FormNumeros, SinCajaLasTeclasNoFallan)
{
    auto textKilos = std::make_unique<QLineEdit>();
    FormNumeros teclado(textKilos.get());
    teclado.show();
    textKilos.reset();
    Pulsa(teclado, "Numero1");
    EXPECT_EQ(teclado.TextoTeclado(), QStringLiteral("1"));
    Pulsa(teclado, "Cancelar");
}

// ----------------------------------------------------------------- calendar

TEST(FormCalendario, UnClicEnElMesLlevaElFocoASalirYSalirCierra)
{
    QPointer<FormCalendario> cal = FormCalendario::Muestra();
    EXPECT_FALSE(cal->isModal());
    EXPECT_EQ(FormCalendario::Muestra(), cal.data());
    auto* mes = cal->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    auto* salir = cal->findChild<QPushButton*>(QStringLiteral("Salir"));
    ASSERT_TRUE(mes && salir);
    mes->setFocus();
    emit mes->clicked(QDate(2026, 3, 14));
    EXPECT_EQ(cal->focusWidget(), salir);
    salir->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cal.isNull());
}

// ----------------------------------------------------------- counts window

// Sets a distinct count in every table the window counts.
void LlenaTablas(Modelo& m)
{
    m.Explotaciones.Redimensiona(3);
    m.Campañas.NumCampañas[1] = 3;
    m.Campañas.NumCampañas[2] = 7;
    m.Campañas.NumCampañas[3] = 5;
    // Not a holding of the table: its campaigns are not counted.
    m.Campañas.NumCampañas[4] = 9;
    m.Parcelas.Redimensiona(4);
    m.Fincas.Redimensiona(5);
    m.Asesores.Redimensiona(6);
    m.Maquinas.Redimensiona(8);
    m.Cultivos.Redimensiona(3);
    m.MovimientosCosecha.Redimensiona(10);
    m.MovimientosAlmacen.Redimensiona(11);
    m.FacturasCosecha.Redimensiona(12);
    m.Categorias.Redimensiona(13);
    m.Subcategorias.Redimensiona(14);
    m.Destinatarios.Redimensiona(15);
    m.Fitosanitarios.Redimensiona(16);
    m.Fertilizantes.Redimensiona(17);
    m.Labores.Redimensiona(18);
    m.Tratamientos.Redimensiona(19);
    m.Analisis.Redimensiona(20);
    m.Abonados.Redimensiona(21);
    m.Riegos.Redimensiona(22);
    m.Cosechas.Redimensiona(23);
    m.Revisiones.Redimensiona(24);
    m.Plantaciones.Redimensiona(25);
    m.Mantenimientos.Redimensiona(26);
    m.Desinfecciones.Redimensiona(27);
    m.Estructurales.Redimensiona(28);
    m.Rastrojos.Redimensiona(29);
    m.Residuos.Redimensiona(30);
    m.Actuaciones.Redimensiona(31);
    m.Fenologias.Redimensiona(32);
    m.Plagas.Redimensiona(33);
    // Agents: 2 + 0 + 1 = 3; products 4 + 5 (crop 1) + 6 (crop 3) = 15. A
    // product count on an agent slot beyond the crop's agents is not counted.
    m.Cultivos[1].NumPlagasCultivo = 2;
    m.Cultivos[1].PlagasCultivo[1].NumProductosPlagaCultivo = 4;
    m.Cultivos[1].PlagasCultivo[2].NumProductosPlagaCultivo = 5;
    m.Cultivos[1].PlagasCultivo[3].NumProductosPlagaCultivo = 40;
    m.Cultivos[2].PlagasCultivo[1].NumProductosPlagaCultivo = 40;
    m.Cultivos[3].NumPlagasCultivo = 1;
    m.Cultivos[3].PlagasCultivo[1].NumProductosPlagaCultivo = 6;
    m.Justificaciones.Redimensiona(34);
    m.Ordenes.Redimensiona(35);
    m.Usuarios.Redimensiona(36);
    m.Accesos.Redimensiona(37);
}

TEST(FormGesContenido, ListaCadaCuentaEnSuLinea)
{
    Entorno e;
    LlenaTablas(*e.m);
    const QStringList esperadas = {
        " ",
        "                    EXPLOTACIONES",
        "                    -------------",
        "  Número de ejercicios ......................... . =  7",
        "  Número de explotaciones ........................ =  3",
        "  Número de entidades asociativas ................ =  0",
        "  Número de parcelas SigPac ...................... =  4",
        "  Número de fincas o agrupaciones de parcelas .... =  5",
        "  Número de registros de asesores/aplicadores .... =  6",
        "  Número de maquinaria en la explotación ......... =  8",
        "  Número de cultivos en la explotación ........... =  3",
        "  Número de entrada/salidas de cosechas en almacén =  10",
        "  Número de entrada/salidas de materias primas ... =  11",
        "  Número de facturas emitidas .................... =  12",
        " ",
        "                      MAESTROS",
        "                      --------",
        "  Número de categorías ........................... =  13",
        "  Número de subcategorías ........................ =  14",
        "  Número de destinatarios ........................ =  15",
        "  Número de productos fitosanitarios ............. =  16",
        "  Número de productos fertilizantes .............. =  17",
        " ",
        "                  CUADERNO DE CAMPO",
        "                  -----------------",
        "  Número de labores realizadas ................... =  18",
        "  Número de tratamientos realizados .............. =  19",
        "  Número de análisis realizados .................. =  20",
        "  Número de abonados ............................. =  21",
        "  Número de riegos ............................... =  22",
        "  Número de cosechas vendidas .................... =  23",
        "  Número de revisiones de maquinaria ............. =  24",
        " ",
        "                  CONDICIONALIDAD",
        "                  ---------------",
        "  Número de plantaciones ......................... =  25",
        "  Número de mantenimientos ....................... =  26",
        "  Número de desinfecciones ....................... =  27",
        "  Número de modificaciones de estructura ......... =  28",
        "  Número de acciones en rastrojos, malezas ....... =  29",
        "  Número de acciones realizadas en residuos ...... =  30",
        "  Número de otras actuaciones .................... =  31",
        " ",
        "               PRODUCCIÓN INTEGRADA",
        "               --------------------",
        "  Número estados fenológicos ..................... =  32",
        "  Número plagas contabilizadas ................... =  33",
        "  Número plagas por cultivos ..................... =  3",
        "  Número de productos por plagas y cultivos ...... =  15",
        "  Número de justificaciones para tratar .......... =  34",
        "  Número de órdenes de tratamiento ............... =  35",
        " ",
        "                 OTROS CONTENIDOS",
        "                 ----------------",
        "  Número de usuarios con acceso al programa ...... =  36",
        "  Número de accesos al programa .................. =  37",
    };

    FormGesContenido ventana(*e.m);
    auto* lista = ventana.findChild<QListWidget*>(QStringLiteral("ListContenido"));
    ASSERT_NE(lista, nullptr);
    QStringList vistas;
    for (int i = 0; i < lista->count(); ++i)
        vistas << lista->item(i)->text();
    EXPECT_EQ(vistas, esperadas);
}

TEST(FormGesContenido, EjerciciosSinExplotacionesYMasAllaDeCien)
{
    Entorno e;
    Modelo& m = *e.m;
    m.Campañas.NumCampañas[1] = 4;
    EXPECT_EQ(LineasContenido(m)[3], QStringLiteral("  Número de ejercicios ......................... . =  0"));

    // Holdings beyond the hundredth keep no campaigns and are passed over.
    m.Explotaciones.Redimensiona(150);
    m.Campañas.NumCampañas[100] = 6;
    EXPECT_EQ(LineasContenido(m)[3], QStringLiteral("  Número de ejercicios ......................... . =  6"));
}

TEST(FormGesContenido, UnRecuentoDeAgentesDanadoNoSaleDeSuSitio)
{
    Entorno e;
    Modelo& m = *e.m;
    m.Cultivos.Redimensiona(1);
    m.Cultivos[1].NumPlagasCultivo = 500;
    for (int j = 0; j <= Cultivo::MaxPlagas; ++j)
        m.Cultivos[1].PlagasCultivo[size_t(j)].NumProductosPlagaCultivo = 1;
    const QStringList l = LineasContenido(m);
    EXPECT_EQ(l[47], QStringLiteral("  Número plagas por cultivos ..................... =  500"));
    EXPECT_EQ(l[48], QStringLiteral("  Número de productos por plagas y cultivos ...... =  50"));
}

TEST(FormGesContenido, SalirCierraLaVentanaModal)
{
    Entorno e;
    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesContenido"));
        d->findChild<QPushButton*>(QStringLiteral("Salir"))->click();
    });
    FormGesContenido::Muestra(*e.m);
}

// ---------------------------------------------------------------- about box

TEST(FormAcerca, VersionYColoresDeLosEnlaces)
{
    Entorno e;
    FormAcerca acerca(*e.m);
    acerca.show();
    EXPECT_EQ(acerca.findChild<QLabel*>(QStringLiteral("LabelVersion"))->text(), QStringLiteral(" 3.53"));
    auto* web = acerca.findChild<QLabel*>(QStringLiteral("LabelWeb"));
    auto* correo = acerca.findChild<QLabel*>(QStringLiteral("LabelCorreo"));
    ASSERT_TRUE(web && correo);
    const QColor amarillo(255, 255, 192);
    EXPECT_EQ(ColorDe(web), amarillo);
    EXPECT_EQ(ColorDe(correo), amarillo);

    Entra(web);
    EXPECT_EQ(ColorDe(web), QColor(0, 0, 255));
    EXPECT_EQ(ColorDe(correo), amarillo);
    Sale(web);
    EXPECT_EQ(ColorDe(web), amarillo);
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);

    // Rounded corners: the corner pixel is outside the window's shape.
    EXPECT_FALSE(acerca.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(acerca.mask().contains(acerca.rect().center()));
}

TEST(FormAcerca, LosEnlacesAbrenLaPaginaYElCorreoSoloConRed)
{
    Entorno e;
    Escritorio escritorio({QStringLiteral("https"), QStringLiteral("mailto")});
    FormAcerca acerca(*e.m);
    acerca.show();
    auto* web = acerca.findChild<QLabel*>(QStringLiteral("LabelWeb"));
    auto* correo = acerca.findChild<QLabel*>(QStringLiteral("LabelCorreo"));
    {
        Red sin(false);
        QTest::mouseClick(web, Qt::LeftButton);
        QTest::mouseClick(correo, Qt::LeftButton);
        EXPECT_TRUE(escritorio.abiertos.isEmpty());
    }
    Red con(true);
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(correo, Qt::LeftButton);
    EXPECT_EQ(escritorio.abiertos,
              QStringList({FormAcerca::DireccionWeb, QStringLiteral("mailto:") + FormAcerca::DireccionCorreo + "?"}));
    // Following a link leaves the box open.
    EXPECT_TRUE(acerca.isVisible());
}

TEST(FormAcerca, UnClicEnLaVentanaLaCierra)
{
    Entorno e;
    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormAcerca"));
        QTest::mouseClick(d, Qt::LeftButton, {}, d->rect().center());
    });
    FormAcerca::Muestra(*e.m);
}

} // namespace

}  // namespace prueba_herramientas_test
