#include "core/modelo.h"
#include "notebook/cuaderno_prueba.h"
#include "notebook/form_ges_listado_campo.h"
#include "notebook/notebook.h"
#include "platform/progreso.h"
#include "platform/texto_rico.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventana_texto.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QProgressDialog>
#include <QTextDocument>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace prueba_form_ges_listado_campo_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

using Ventana = VentanaTexto<FormGesListadoCampo, 5>;

// The window size of a test, given back at its end.
struct VentanasDe {
    explicit VentanasDe(int parrafos) : antes(TextoRico::ParrafosVentana())
    {
        TextoRico::EstableceParrafosVentana(parrafos);
    }
    ~VentanasDe() { TextoRico::EstableceParrafosVentana(antes); }
    int antes;
};

// Types `texto` at the end of paragraph `parrafo` of the whole notebook,
// shown first where it is.
void EscribeAlFinalDe(TextoRico& t, qint64 parrafo, const QString& texto)
{
    t.MuestraParrafo(parrafo);
    QTextCursor c(t.document()->findBlockByNumber(int(parrafo - t.PrimerParrafoVentana())));
    c.movePosition(QTextCursor::EndOfBlock);
    t.setTextCursor(c);
    QTest::keyClicks(t.viewport(), texto);
}

// "Guardar" twice: as rich text to `rtf`, as plain text to `txt`.
void GuardaComoRtfYTexto(QWidget& w, const QString& rtf, const QString& txt)
{
    GuionTest guion;
    guion.EsperaGuardar(QStringLiteral("Guardar Archivo"), rtf, 2);
    guion.EsperaGuardar(QStringLiteral("Guardar Archivo"), txt, 1);
    Pulsa(Opcion(w, 2));
    Pulsa(Opcion(w, 2));
    EXPECT_TRUE(guion.Completo());
}

void CuarentaTratamientosMas(Modelo& m)
{
    for (int k = 0; k < 40; ++k) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima() = m.Tratamientos[1];
    }
}

// The text of a PDF file the window wrote.
QString TextoDelPdf(const QString& pdf)
{
    return TextoDePdf(pdf, {}, 30000);
}

TEST(FormGesListadoCampo, ElMenuAbreElCuadernoDeLaCampaña)
{
    Entorno e;
    CampañaMini(*e.m);
    e.m->ModoEditorTexto = 0;
    FormGesGeneral principal(*e.m);
    auto* entrada = principal.findChild<QAction*>(QStringLiteral("MenuListadoCampo"));
    ASSERT_TRUE(entrada);
    EXPECT_EQ(entrada->text(), QStringLiteral("Cuaderno en word"));
    ASSERT_TRUE(entrada->isEnabled());
    bool abierta = false;
    EnModal<FormGesListadoCampo>([&](FormGesListadoCampo& w) {
        abierta = true;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Listado cuaderno de campo"));
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        const QString texto = Texto(w).TextoPlano();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("\n    CUADERNO DE CAMPO BÁSICO\n"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Denominación: Bancal Alto")));
        // The caret waits at the top of the document.
        EXPECT_EQ(Texto(w).textCursor().position(), 0);
        Pulsa(Boton(w, QStringLiteral("BotonSalir")));
    });
    entrada->trigger();
    EXPECT_TRUE(abierta);
    // The mode stays what the entry set.
    EXPECT_EQ(e.m->ModoEditorTexto, 5);
}

TEST(FormGesListadoCampo, BarraConLosTitulosDelCuaderno)
{
    Entorno e;
    CampañaVacia(*e.m);
    Ventana v(*e.m);
    const char* titulos[11] = {"Nuevo",  "Abrir",  "Guardar",    "Cortar",   "Copiar", "Pegar",
                               "Bold",   "Italic", "Underlined", "Imprimir", "Color"};
    for (int i = 0; i < 11; ++i) {
        QPushButton* b = Opcion(*v, i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(titulos[i]));
        EXPECT_TRUE(b->isVisible());
    }
    EXPECT_FALSE(v->findChild<QPushButton*>(QStringLiteral("BotonDirecciones")));
    // The style buttons are the editor's: Bold inverts the selection.
    Selecciona(Texto(*v), 1, 5);
    Pulsa(Opcion(*v, 6));
    EXPECT_NE(Texto(*v).textCursor().charFormat().fontWeight(), QFont::Bold);
}

TEST(FormGesListadoCampo, OtroModoAbreVacia)
{
    Entorno e;
    CampañaMini(*e.m);
    Ventana v(*e.m, 0);
    EXPECT_TRUE(Texto(*v).Vacio());
}

TEST(FormGesListadoCampo, VuelveAMaximizarseTrasMinimizarORestaurar)
{
    Entorno e;
    CampañaVacia(*e.m);
    Ventana v(*e.m);
    ASSERT_TRUE(v->windowState() & Qt::WindowMaximized);
    for (Qt::WindowState estado : {Qt::WindowMinimized, Qt::WindowNoState}) {
        v->setWindowState(estado);
        // A failed wait must fail the test: the QTRY_ macros only tell QTest.
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->windowState() == Qt::WindowMaximized; })) << int(estado);
    }
}

TEST(FormGesListadoCampo, NuevoLaDejaVaciaSinReconstruir)
{
    Entorno e;
    CampañaMini(*e.m);
    Ventana v(*e.m);
    ASSERT_FALSE(Texto(*v).Vacio());
    GuionTest guion;
    guion.Espera(Tipo::Mensaje, QStringLiteral("Guardar el archivo?"), Respuesta::No);
    Pulsa(Opcion(*v, 0));
    EXPECT_TRUE(guion.Completo());
    EXPECT_TRUE(Texto(*v).Vacio());
}

TEST(FormGesListadoCampo, GuardaRtfConElSegundoFiltroYTextoConLosDemas)
{
    Entorno e;
    CampañaMini(*e.m);
    Ventana v(*e.m);
    const QString rtf = e.Ruta(QStringLiteral("cuaderno.rtf"));
    const QString txt = e.Ruta(QStringLiteral("cuaderno texto.rtf"));
    GuionTest guion;
    guion.EsperaGuardar(QStringLiteral("Guardar Archivo"), rtf, 2);
    guion.EsperaGuardar(QStringLiteral("Guardar Archivo"), txt, 1);
    Pulsa(Opcion(*v, 2));
    Pulsa(Opcion(*v, 2));
    EXPECT_TRUE(guion.Completo());
    const QByteArray comoRtf = LeeBytes(rtf);
    EXPECT_TRUE(comoRtf.startsWith("{\\rtf")) << comoRtf.left(40).toStdString();
    EXPECT_TRUE(comoRtf.contains("Courier New"));
    const QString comoTexto = QString::fromUtf8(LeeBytes(txt));
    EXPECT_EQ(comoTexto, Texto(*v).TextoPlano());
    EXPECT_TRUE(comoTexto.contains(QStringLiteral("CUADERNO DE CAMPO BÁSICO")));

    // The RTF reopens in a text window with the same text.
    Ventana otra(*e.m, 0);
    guion.Espera(Tipo::AbrirFichero, QStringLiteral("Abrir Archivo"), Respuesta::Aceptar, rtf);
    Pulsa(Opcion(*otra, 1));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(Texto(*otra).TextoPlano(), Texto(*v).TextoPlano());
}

TEST(FormGesListadoCampo, ImprimeElCuadernoEnPdf)
{
    Entorno e;
    CampañaMini(*e.m);
    Ventana v(*e.m);
    const QString pdf = e.Ruta(QStringLiteral("cuaderno.pdf"));
    GuionTest guion;
    guion.EsperaImpresora(Respuesta::Aceptar, false, pdf, QStringLiteral("Seleccionar impresora"));
    Pulsa(Opcion(*v, 9));
    EXPECT_TRUE(guion.Completo());
    ASSERT_EQ(guion.Vistas().size(), 1);
    EXPECT_FALSE(guion.Vistas()[0].seleccion);
    const QString texto = TextoDelPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("CUADERNO DE CAMPO BÁSICO"))) << texto.left(300).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Bancal Alto")));
}

// A notebook of about a hundred pages printed through the toolbar by parts
// (away from the window) breaks its pages as the whole document in the box
// does: each page holds the same lines, with the same number at its foot.
TEST(FormGesListadoCampo, UnCuadernoLargoSeImprimePaginaAPaginaComoEntero)
{
    Entorno e;
    CampañaMini(*e.m);
    for (int k = 0; k < 300; ++k) {
        e.m->Tratamientos.Crece();
        e.m->Tratamientos.Ultima() = e.m->Tratamientos[1];
    }
    // The printout of the window's text through the toolbar, page by page.
    const auto imprime = [&](FormGesListadoCampo& w, const QString& nombre) {
        const QString pdf = e.Ruta(nombre);
        GuionTest guion;
        guion.EsperaImpresora(Respuesta::Aceptar, false, pdf, QStringLiteral("Seleccionar impresora"));
        Pulsa(Opcion(w, 9));
        EXPECT_TRUE(guion.Completo());
        QStringList paginas;
        // Without spaces: pdftotext's guess of a space between two runs
        // may change with where on the sheet they are drawn.
        for (QString pagina : TextoDePdf(pdf, {QStringLiteral("-layout")}, 60000).split(QLatin1Char('\f')))
            paginas << pagina.remove(QLatin1Char(' ')).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char('\n'));
        return paginas;
    };
    QStringList porPartes;
    {
        // As the menu opens it: written apart, shown by windows.
        VentanasDe v(200);
        e.m->ModoEditorTexto = 5;
        EnModal<FormGesListadoCampo>([&](FormGesListadoCampo& w) {
            EXPECT_TRUE(Texto(w).EnVentanas());
            porPartes = imprime(w, QStringLiteral("partes.pdf"));
            Pulsa(Boton(w, QStringLiteral("BotonSalir")));
        });
        AbreListadoCampo(*e.m, nullptr);
    }
    // Written whole into the box, as it was before the windows.
    Ventana entero(*e.m);
    ASSERT_FALSE(Texto(*entero).EnVentanas());
    const QStringList paginasEntero = imprime(*entero, QStringLiteral("entero.pdf"));
    EXPECT_GT(porPartes.size(), 90);
    ASSERT_EQ(porPartes.size(), paginasEntero.size());
    for (int i = 0; i < porPartes.size(); ++i)
        ASSERT_EQ(porPartes[i], paginasEntero[i]) << "página " << i + 1;
}

TEST(FormGesListadoCampo, SalirYLaCajaCierranSinTocarLasSelecciones)
{
    Entorno e;
    CampañaVacia(*e.m);
    e.m->EdicionParcela.Seleccion = 3;
    e.m->FilaGridExplotacion = 2;
    for (bool porSalir : {true, false}) {
        Ventana v(*e.m);
        // Escape would throw the document away: it does nothing.
        QTest::keyClick(v.w.get(), Qt::Key_Escape);
        ASSERT_TRUE(v->isVisible());
        if (porSalir)
            Pulsa(Boton(*v, QStringLiteral("BotonSalir")));
        else
            v->close();
        EXPECT_FALSE(v->isVisible());
    }
    EXPECT_EQ(e.m->EdicionParcela.Seleccion, 3);
    EXPECT_EQ(e.m->FilaGridExplotacion, 2);
    EXPECT_EQ(e.m->ModoEditorTexto, 5);
}

// The notebook written on its own thread, through the menu, is the one
// written in place, run by run, and leaves nothing to undo.
TEST(FormGesListadoCampo, ElCuadernoEscritoAparteEsElMismo)
{
    Entorno e;
    CampañaMini(*e.m);
    const QString esperado = VolcadoCuaderno(*e.m);
    e.m->ModoEditorTexto = 5;
    bool abierta = false;
    EnModal<FormGesListadoCampo>([&](FormGesListadoCampo& w) {
        abierta = true;
        EXPECT_EQ(Volcado(*Texto(w).document()), esperado);
        EXPECT_FALSE(Texto(w).document()->isUndoAvailable());
        EXPECT_TRUE(Texto(w).document()->isUndoRedoEnabled());
        EXPECT_EQ(Texto(w).textCursor().position(), 0);
        Pulsa(Boton(w, QStringLiteral("BotonSalir")));
    });
    AbreListadoCampo(*e.m, nullptr);
    EXPECT_TRUE(abierta);
}

// A notebook that takes a while shows its progress; cancelled, no window
// opens with a part of it and no file is left, and the windows answered
// meanwhile (the cancel itself came through the event loop).
TEST(FormGesListadoCampo, CanceladoNoAbreVentanaNiDejaFichero)
{
    Entorno e;
    CampañaMini(*e.m);
    // Enough treatments that the document is far from done when the click
    // comes.
    for (int k = 0; k < 20000; ++k) {
        e.m->Tratamientos.Crece();
        e.m->Tratamientos.Ultima() = e.m->Tratamientos[1];
    }
    e.m->ModoEditorTexto = 5;
    const int tratamientos = e.m->Tratamientos.Num();
    QStringList antes;
    for (QDirIterator it(e.carpeta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        antes << it.next();

    const ProgresoInmediato inmediato;
    QString texto;
    bool ventanaCuaderno = false;
    const InicioRetenido retenido;
    AlAbrirseModal([&, suelta = retenido.Compartido()](QDialog* d) {
        // The notebook is held until the cancel has come, and let go however
        // the hook ends.
        const std::shared_ptr<void> alSalir(nullptr, [suelta](void*) { suelta->Suelta(); });
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        EXPECT_EQ(progreso->objectName(), QStringLiteral("DialogoProgreso"));
        texto = progreso->labelText();
        auto* cancelar = progreso->findChild<QPushButton*>();
        ASSERT_NE(cancelar, nullptr);
        EXPECT_EQ(cancelar->text(), QStringLiteral("Cancelar"));
        Pulsa(cancelar);
        // Anything that opens after the cancel is a window with part of it.
        AlAbrirseModal(
            [&](QDialog* otro) {
                ventanaCuaderno = true;
                otro->reject();
            },
            true);
    });
    AbreListadoCampo(*e.m, nullptr);

    EXPECT_EQ(texto, QStringLiteral("Preparando el cuaderno de campo..."));
    EXPECT_FALSE(ventanaCuaderno);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<FormGesListadoCampo*>(w) || (qobject_cast<QProgressDialog*>(w) && w->isVisible()))
            << w->objectName().toStdString();
    QStringList despues;
    for (QDirIterator it(e.carpeta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        despues << it.next();
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(e.m->Tratamientos.Num(), tratamientos);
}

// A notebook longer than the window the box holds: its end reached, a line
// there edited, back to the start, saved through the toolbar. The files are
// those of the whole notebook in the box with the same edit.
TEST(FormGesListadoCampo, UnCuadernoLargoEditadoAlFinalSeGuardaEntero)
{
    Entorno e;
    CampañaMini(*e.m);
    CuarentaTratamientosMas(*e.m);
    const QString edicion = QStringLiteral(" (revisado)");
    qint64 editado = 0;
    {
        VentanasDe v(200);
        e.m->ModoEditorTexto = 5;
        bool abierta = false;
        EnModal<FormGesListadoCampo>([&](FormGesListadoCampo& w) {
            abierta = true;
            TextoRico& t = Texto(w);
            EXPECT_TRUE(t.EnVentanas());
            t.setFocus();
            QTest::keyClick(t.viewport(), Qt::Key_End, Qt::ControlModifier);
            EXPECT_GT(t.PrimerParrafoVentana(), 0);
            editado = t.NumParrafos() - 6;
            EscribeAlFinalDe(t, editado, edicion);
            QTest::keyClick(t.viewport(), Qt::Key_Home, Qt::ControlModifier);
            EXPECT_EQ(t.PrimerParrafoVentana(), 0);
            GuardaComoRtfYTexto(w, e.Ruta(QStringLiteral("ventanas.rtf")), e.Ruta(QStringLiteral("ventanas.txt")));
            Pulsa(Boton(w, QStringLiteral("BotonSalir")));
        });
        AbreListadoCampo(*e.m, nullptr);
        ASSERT_TRUE(abierta);
    }
    Ventana entero(*e.m);
    ASSERT_FALSE(Texto(*entero).EnVentanas());
    EscribeAlFinalDe(Texto(*entero), editado, edicion);
    GuardaComoRtfYTexto(*entero, e.Ruta(QStringLiteral("entero.rtf")), e.Ruta(QStringLiteral("entero.txt")));

    const QString texto = QString::fromUtf8(LeeBytes(e.Ruta(QStringLiteral("ventanas.txt"))));
    EXPECT_EQ(texto.split(QLatin1Char('\n')).value(int(editado)).right(edicion.size()), edicion);
    EXPECT_EQ(LeeBytes(e.Ruta(QStringLiteral("ventanas.txt"))), LeeBytes(e.Ruta(QStringLiteral("entero.txt"))));
    EXPECT_EQ(LeeBytes(e.Ruta(QStringLiteral("ventanas.rtf"))), LeeBytes(e.Ruta(QStringLiteral("entero.rtf"))));
}

// While the notebook is written the windows keep answering (the event loop
// runs, the progress moves), and then it opens by windows.
TEST(FormGesListadoCampo, LasVentanasRespondenMientrasSeEscribe)
{
    Entorno e;
    CampañaMini(*e.m);
    for (int k = 0; k < 3000; ++k) {
        e.m->Tratamientos.Crece();
        e.m->Tratamientos.Ultima() = e.m->Tratamientos[1];
    }
    e.m->ModoEditorTexto = 5;
    VentanasDe v(300);
    const ProgresoInmediato inmediato;
    int pulsos = 0;
    QTimer reloj;
    reloj.setInterval(1);
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++pulsos; });
    int pulsosAlAbrirse = -1;
    bool enVentanas = false;
    AlAbrirseModal([&](QDialog* d) {
        ASSERT_TRUE(qobject_cast<QProgressDialog*>(d)) << d->objectName().toStdString();
        reloj.start();
    });
    // The notebook window, once it shows, is looked at and closed.
    QTimer buscador;
    buscador.setInterval(5);
    QObject::connect(&buscador, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cuaderno = qobject_cast<FormGesListadoCampo*>(w); cuaderno && cuaderno->isVisible()) {
                buscador.stop();
                pulsosAlAbrirse = pulsos;
                enVentanas = Texto(*cuaderno).EnVentanas();
                Pulsa(Boton(*cuaderno, QStringLiteral("BotonSalir")));
                return;
            }
    });
    buscador.start();
    AbreListadoCampo(*e.m, nullptr);
    // Written on the window's thread, no timer would tick before the
    // notebook shows (and no progress would open). How many tick depends
    // on the machine's load, which may leave the window's thread a turn or
    // two while the notebook is written: one is enough to tell.
    EXPECT_GT(pulsosAlAbrirse, 0);
    EXPECT_TRUE(enVentanas);
}

} // namespace

}  // namespace prueba_form_ges_listado_campo_test
