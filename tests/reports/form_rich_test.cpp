#include "core/modelo.h"
#include "platform/progreso.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "reports/reports.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventana_texto.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLayout>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>

namespace prueba_form_rich_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kGuardar = QStringLiteral("Guardar Archivo");
const QString kAbrir = QStringLiteral("Abrir Archivo");
const QString kNuevo = QStringLiteral("Guardar el archivo?");
const QString kAntesDeAbrir = QStringLiteral(" Guardar el archivo ?");

// The window shown, as the user gets it.
using Ventana = VentanaTexto<FormRich, 2>;

// The text of a PDF file the window wrote.
QString TextoDelPdf(const QString& pdf)
{
    return TextoDePdf(pdf, {QStringLiteral("-layout")}, 30000);
}

QStringList FicherosDe(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The adviser "Juan Pérez" and a recipient of that name at "Calle Mayor 1":
// the advisers' report can offer his address block.
void AñadeAsesorConDireccion(Modelo& m)
{
    m.Asesores.Crece();
    m.Asesores.Ultima().NombreAsesor = QStringLiteral("Juan Pérez");
    m.Destinatarios.Crece();
    m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Juan Pérez");
    m.Destinatarios.Ultima().DireccionDestinatario = QStringLiteral("Calle Mayor 1");
}

// ------------------------------------------------------------ window layout

TEST(FormRich, AbreMaximizadaConLaBarraSobreElTexto)
{
    Entorno e;
    Ventana v(*e.m, 0);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Informe"));
    EXPECT_TRUE(v->windowState() & Qt::WindowMaximized);
    const char* titulos[11] = {"Nuevo", "Abrir", "Guardar", "Cortar", "Copiar", "Pegar",
                               "Negrita", "Italica", "Subrayado", "Imprimir", "Color"};
    int izquierda = -1;
    for (int i = 0; i < 11; ++i) {
        QPushButton* b = Opcion(*v, i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(titulos[i]));
        EXPECT_TRUE(b->isVisible());
        EXPECT_GT(b->x(), izquierda) << i;
        izquierda = b->x();
    }
    TextoRico& t = Texto(*v);
    EXPECT_FALSE(t.isReadOnly());
    EXPECT_TRUE(t.Vacio());
    EXPECT_EQ(t.FormatoInicial().fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_EQ(t.FormatoInicial().fontPointSize(), 12);
    EXPECT_EQ(t.FormatoInicial().fontWeight(), QFont::Bold);
    EXPECT_GE(t.y(), Opcion(*v, 0)->geometry().bottom());
    EXPECT_EQ(t.width(), v->width());
    QPushButton* salir = Boton(*v, QStringLiteral("BotonSalir"));
    EXPECT_TRUE(salir->isVisible());
    EXPECT_EQ(salir->text(), QStringLiteral("Salir"));
    EXPECT_LT(salir->y(), t.y());
    QPushButton* direcciones = Boton(*v, QStringLiteral("BotonDirecciones"));
    EXPECT_FALSE(direcciones->isVisible());
    EXPECT_EQ(direcciones->text(), QStringLiteral("Incluir direcciones"));
}

// On the smallest screen the program serves, the toolbar with the address
// button shown keeps every caption whole.
TEST(FormRich, LaBarraConDireccionesCabeEnUnaPantallaPequena)
{
    Entorno e;
    e.m->Asesores.Crece();
    e.m->Asesores.Ultima().NombreAsesor = QStringLiteral("Juan Pérez");
    e.m->Seccion = 4;
    Ventana v(*e.m, 0);
    // The window may be that narrow: its toolbar asks for no more. Laid out
    // at that width, every caption shows whole.
    EXPECT_LE(v->minimumSizeHint().width(), 1024);
    v->layout()->setGeometry(QRect(0, 0, 1024, 700));
    ASSERT_TRUE(Boton(*v, QStringLiteral("BotonDirecciones"))->isVisible());
    for (QPushButton* b : v->findChildren<QPushButton*>()) {
        if (!b->isVisible())
            continue;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width()) << b->text().toStdString();
        EXPECT_LE(b->geometry().right(), 1024);
    }
}

TEST(FormRich, ElManualQueFaltaDaUnVisorVacioConSoloSalir)
{
    Entorno e;
    Ventana v(*e.m, 1);
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(Opcion(*v, i)->isVisible()) << i;
    EXPECT_FALSE(Boton(*v, QStringLiteral("BotonDirecciones"))->isVisible());
    QPushButton* salir = Boton(*v, QStringLiteral("BotonSalir"));
    ASSERT_TRUE(salir->isVisible());
    TextoRico& t = Texto(*v);
    EXPECT_TRUE(t.Vacio());
    EXPECT_TRUE(t.isReadOnly());
    // Salir stands centred under the text.
    EXPECT_GE(salir->y(), t.geometry().bottom());
    EXPECT_LE(std::abs(salir->geometry().center().x() - v->width() / 2), 2);
    Pulsa(salir);
    EXPECT_FALSE(v->isVisible());
}

TEST(FormRich, ElManualSeMuestraSoloParaLeer)
{
    Entorno e;
    TextoRico origen;
    origen.Anade(QStringLiteral("Manual de Labrantis\nCapítulo 1"));
    QString error;
    ASSERT_TRUE(origen.GuardaRtf(e.Ruta(QStringLiteral("Ayuda Labrantis.rtf")), &error)) << error.toStdString();

    Ventana v(*e.m, 1);
    TextoRico& t = Texto(*v);
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("Manual de Labrantis\nCapítulo 1"));
    EXPECT_TRUE(t.isReadOnly());
    t.setFocus();
    t.moveCursor(QTextCursor::End);
    QTest::keyClicks(&t, QStringLiteral("xyz"));
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("Manual de Labrantis\nCapítulo 1"));
}

TEST(FormRich, LosModosDosACincoSonUnEditorVacio)
{
    for (quint8 modo : {2, 3, 4, 5}) {
        Entorno e;
        e.m->Seccion = 13;
        Ventana v(*e.m, modo);
        EXPECT_TRUE(Texto(*v).Vacio()) << int(modo);
        EXPECT_FALSE(Texto(*v).isReadOnly());
        EXPECT_TRUE(Opcion(*v, 10)->isVisible());
    }
}

// ------------------------------------------------------------ saving

// RTF only with the second type; a name without an extension takes the
// chosen type's, one with an extension keeps it whatever the type.
TEST(FormRich, GuardaRtfSoloConElSegundoFiltroYLaExtensionDelTipoElegido)
{
    const struct {
        int filtro;
        const char* nombre;
        const char* fichero;   // the file written
        bool rtf;
    } casos[] = {
        {1, "nota.txt", "nota.txt", false},         {2, "informe.rtf", "informe.rtf", true},
        {2, "sin_extension", "sin_extension.rtf", true}, {3, "config.rtf", "config.rtf", false},
        {4, "pagina.rtf", "pagina.rtf", false},     {5, "todo.rtf", "todo.rtf", false},
        {1, "otro_sin_extension", "otro_sin_extension.txt", false},
        {3, "ajustes", "ajustes.ini", false},        {4, "pagina", "pagina.htm", false},
        {5, "todo", "todo", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entorno e;
        Ventana v(*e.m);
        Texto(*v).Anade(QStringLiteral("Línea 1\nAño €"));
        {
            GuionTest g;
            g.EsperaGuardar(kGuardar, e.Ruta(QString::fromUtf8(c.nombre)), c.filtro);
            Pulsa(Opcion(*v, 2));
        }
        EXPECT_EQ(FicherosDe(e.carpeta.path()), QStringList{QString::fromUtf8(c.fichero)});
        const QString ruta = e.Ruta(QString::fromUtf8(c.fichero));
        const QByteArray bytes = LeeBytes(ruta);
        if (c.rtf) {
            EXPECT_TRUE(bytes.startsWith("{\\rtf")) << bytes.left(30).toStdString();
            TextoRico leido;
            ASSERT_TRUE(leido.AbreRtf(ruta));
            EXPECT_EQ(leido.TextoPlano(), QStringLiteral("Línea 1\nAño €"));
        } else {
            EXPECT_EQ(bytes, QStringLiteral("Línea 1\nAño €").toUtf8());
        }
        // Saving leaves the text as it was.
        EXPECT_EQ(Texto(*v).TextoPlano(), QStringLiteral("Línea 1\nAño €"));
    }
}

// The extension added makes the name of a file that is there already: it
// is replaced only when the user says so; "No" asks for the name again.
TEST(FormRich, LaExtensionAnadidaNoPisaUnArchivoSinPreguntar)
{
    for (const bool reemplaza : {false, true}) {
        SCOPED_TRACE(reemplaza);
        Entorno e;
        Ventana v(*e.m);
        Texto(*v).Anade(QStringLiteral("nuevo"));
        const QString nota = e.Ruta(QStringLiteral("nota.txt"));
        EscribeBytes(nota, "antiguo");
        {
            GuionTest g;
            g.EsperaGuardar(kGuardar, e.Ruta(QStringLiteral("nota")), 1)
                .Espera(Tipo::Mensaje, QStringLiteral("El archivo \"%1\" ya existe. ¿Desea reemplazarlo?").arg(nota),
                        reemplaza ? Respuesta::Si : Respuesta::No);
            if (!reemplaza)
                g.EsperaGuardar(kGuardar, e.Ruta(QStringLiteral("otra")), 1);
            Pulsa(Opcion(*v, 2));
        }
        EXPECT_EQ(LeeBytes(nota), reemplaza ? QByteArray("nuevo") : QByteArray("antiguo"));
        EXPECT_EQ(QFile::exists(e.Ruta(QStringLiteral("otra.txt"))), !reemplaza);
    }
}

TEST(FormRich, ElDialogoDeGuardarOfreceLosCincoFiltros)
{
    EXPECT_EQ(FiltroArchivosTexto(), QStringLiteral("Archivos de texto (txt) (*.txt);;Rich Text Formato (RTF) (*.rtf);;"
                                                    "Archivos INI (*.ini);;Archivos HTML (*.htm);;"
                                                    "Todos los archivos (*)"));
}

TEST(FormRich, GuardarCanceladoNoEscribeNada)
{
    Entorno e;
    Ventana v(*e.m);
    Texto(*v).Anade(QStringLiteral("algo"));
    {
        GuionTest g;
        g.Espera(Tipo::GuardarFichero, kGuardar, Respuesta::Cancelar);
        Pulsa(Opcion(*v, 2));
    }
    EXPECT_TRUE(FicherosDe(e.carpeta.path()).isEmpty());
    EXPECT_EQ(Texto(*v).TextoPlano(), QStringLiteral("algo"));
}

TEST(FormRich, UnaGrabacionFallidaSeAvisaNombrandoElArchivo)
{
    Entorno e;
    Ventana v(*e.m);
    Texto(*v).Anade(QStringLiteral("algo"));
    const QString ruta = e.Ruta(QStringLiteral("no existe/nota.txt"));
    GuionTest g;
    g.EsperaGuardar(kGuardar, ruta, 1);
    g.EsperaQueEmpiece(Tipo::Mensaje, QStringLiteral("No se ha podido guardar el archivo \"") + ruta + QStringLiteral("\""));
    Pulsa(Opcion(*v, 2));
    EXPECT_EQ(g.Vistas().last().titulo, Dialogo::kTituloPrograma);
    EXPECT_EQ(Texto(*v).TextoPlano(), QStringLiteral("algo"));
}

// ------------------------------------------------------------ "Nuevo"

TEST(FormRich, NuevoConSiGuardaElTextoAnteriorYLuegoLimpia)
{
    Entorno e;
    Ventana v(*e.m);
    TextoRico& t = Texto(*v);
    t.EstableceCursiva(true);
    t.Anade(QStringLiteral("lo de antes"));
    const QString ruta = e.Ruta(QStringLiteral("antes.txt"));
    {
        GuionTest g;
        g.Espera(Tipo::Mensaje, kNuevo, Respuesta::Si).EsperaGuardar(kGuardar, ruta, 1);
        Pulsa(Opcion(*v, 0));
        EXPECT_EQ(g.Vistas().first().titulo, Dialogo::kTituloPrograma);
    }
    EXPECT_EQ(LeeBytes(ruta), QByteArray("lo de antes"));
    EXPECT_TRUE(t.Vacio());
    // What is typed next is in the base font again.
    t.setFocus();
    QTest::keyClicks(&t, QStringLiteral("nuevo"));
    QTextCursor c(t.document());
    c.setPosition(1);
    EXPECT_FALSE(c.charFormat().fontItalic());
    EXPECT_EQ(c.charFormat().fontPointSize(), 12);
}

TEST(FormRich, NuevoConNoLimpiaSinGuardar)
{
    Entorno e;
    Ventana v(*e.m);
    Texto(*v).Anade(QStringLiteral("se pierde"));
    {
        GuionTest g;
        g.Espera(Tipo::Mensaje, kNuevo, Respuesta::No);
        Pulsa(Opcion(*v, 0));
    }
    EXPECT_TRUE(Texto(*v).Vacio());
    EXPECT_TRUE(FicherosDe(e.carpeta.path()).isEmpty());
}

// Yes to the question and then no file written: the text the user wanted to
// keep stays, and "Nuevo" does not clear it nor "Abrir" go on to its dialog
// (the script holds no "Abrir Archivo": showing it would fail the test).
TEST(FormRich, NuevoYAbrirSinElGuardadoPedidoConservanElTexto)
{
    const struct {
        const char* caso;
        int boton;
        QString pregunta;
        bool falla;
    } casos[] = {
        {"Nuevo, guardar cancelado", 0, kNuevo, false},
        {"Nuevo, grabación fallida", 0, kNuevo, true},
        {"Abrir, guardar cancelado", 1, kAntesDeAbrir, false},
        {"Abrir, grabación fallida", 1, kAntesDeAbrir, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Entorno e;
        const QString otro = e.Ruta(QStringLiteral("otro.txt"));
        EscribeBytes(otro, "el otro archivo");
        Ventana v(*e.m);
        Texto(*v).Anade(QStringLiteral("no se pierde"));
        {
            GuionTest g;
            g.Espera(Tipo::Mensaje, c.pregunta, Respuesta::Si);
            if (c.falla)
                g.EsperaGuardar(kGuardar, e.Ruta(QStringLiteral("falta/nota.txt")), 1)
                    .EsperaQueEmpiece(Tipo::Mensaje, QStringLiteral("No se ha podido guardar el archivo"));
            else
                g.Espera(Tipo::GuardarFichero, kGuardar, Respuesta::Cancelar);
            Pulsa(Opcion(*v, c.boton));
        }
        EXPECT_EQ(Texto(*v).TextoPlano(), QStringLiteral("no se pierde"));
        EXPECT_EQ(FicherosDe(e.carpeta.path()), QStringList{QStringLiteral("otro.txt")});
    }
}

// ------------------------------------------------------------ "Abrir"

TEST(FormRich, AbrirConElTextoVacioNoPreguntaAntesDelDialogo)
{
    Entorno e;
    TextoRico origen;
    origen.EstableceTamaño(20);
    origen.Anade(QStringLiteral("Guardado\nen RTF"));
    const QString ruta = e.Ruta(QStringLiteral("doc.rtf"));
    ASSERT_TRUE(origen.GuardaRtf(ruta));

    Ventana v(*e.m);
    {
        GuionTest g;
        g.Espera(Tipo::AbrirFichero, kAbrir, Respuesta::Aceptar, ruta);
        Pulsa(Opcion(*v, 1));
    }
    TextoRico& t = Texto(*v);
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("Guardado\nen RTF"));
    EXPECT_EQ(t.document()->begin().begin().fragment().charFormat().fontPointSize(), 20);
}

TEST(FormRich, AbrirConTextoPreguntaSiGuardarlo)
{
    Entorno e;
    const QString nuevo = e.Ruta(QStringLiteral("nuevo.txt"));
    EscribeBytes(nuevo, "uno\r\ndos");
    const QString viejo = e.Ruta(QStringLiteral("viejo.txt"));
    Ventana v(*e.m);
    Texto(*v).Anade(QStringLiteral("el viejo"));
    {
        GuionTest g;
        g.Espera(Tipo::Mensaje, kAntesDeAbrir, Respuesta::Si)
            .EsperaGuardar(kGuardar, viejo, 1)
            .Espera(Tipo::AbrirFichero, kAbrir, Respuesta::Aceptar, nuevo);
        Pulsa(Opcion(*v, 1));
        EXPECT_EQ(g.Vistas().first().titulo, Dialogo::kTituloPrograma);
    }
    EXPECT_EQ(LeeBytes(viejo), QByteArray("el viejo"));
    EXPECT_EQ(Texto(*v).TextoPlano(), QStringLiteral("uno\ndos"));
}

// A file that is not rich text comes in as plain text, in UTF-8 when it is
// valid UTF-8 and in the Windows code page when it is not.
TEST(FormRich, AbrirUnArchivoQueNoEsRtfLoCargaComoTextoPlano)
{
    const struct {
        const char* nombre;
        QByteArray bytes;
        QString texto;
    } casos[] = {
        {"utf8", QByteArray("A\xc3\xb1o \xe2\x82\xac"), QStringLiteral("Año €")},
        {"windows-1252", QByteArray("A\xf1o \x80"), QStringLiteral("Año €")},
        {"vacío", QByteArray(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entorno e;
        const QString ruta = e.Ruta(QStringLiteral("nota.ini"));
        EscribeBytes(ruta, c.bytes);
        Ventana v(*e.m);
        {
            GuionTest g;
            g.Espera(Tipo::AbrirFichero, kAbrir, Respuesta::Aceptar, ruta);
            Pulsa(Opcion(*v, 1));
        }
        EXPECT_EQ(Texto(*v).TextoPlano(), c.texto);
    }
}

TEST(FormRich, AbrirAlgoQueNoSePuedeLeerNoCambiaNada)
{
    Entorno e;
    Ventana v(*e.m);
    Texto(*v).Anade(QStringLiteral("se queda"));
    for (const QString& ruta : {e.Ruta(QStringLiteral("falta.rtf")), e.carpeta.path(), QString()}) {
        SCOPED_TRACE(ruta.toStdString());
        GuionTest g;
        g.Espera(Tipo::Mensaje, kAntesDeAbrir, Respuesta::No);
        if (ruta.isEmpty())
            g.Espera(Tipo::AbrirFichero, kAbrir, Respuesta::Cancelar);
        else
            g.Espera(Tipo::AbrirFichero, kAbrir, Respuesta::Aceptar, ruta);
        Pulsa(Opcion(*v, 1));
        EXPECT_EQ(Texto(*v).TextoPlano(), QStringLiteral("se queda"));
    }
}

// ------------------------------------------------------------ editing

TEST(FormRich, CortarCopiarYPegarPorElPortapapeles)
{
    Entorno e;
    Ventana v(*e.m);
    TextoRico& t = Texto(*v);
    t.Anade(QStringLiteral("uno dos tres"));
    QApplication::clipboard()->setText(QStringLiteral("previo"));

    Selecciona(t, 4, 8);
    Pulsa(Opcion(*v, 4)); // Copiar
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("dos "));
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("uno dos tres"));

    Pulsa(Opcion(*v, 3)); // Cortar
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("uno tres"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("dos "));

    // With nothing selected, cutting keeps what the clipboard held.
    Pulsa(Opcion(*v, 3));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("dos "));

    Selecciona(t, 0, 4);
    Pulsa(Opcion(*v, 5)); // Pegar, over the selection
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("dos tres"));
    t.moveCursor(QTextCursor::End);
    Pulsa(Opcion(*v, 5));
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("dos tresdos "));
}

TEST(FormRich, NegritaCursivaYSubrayadoInviertenLaSeleccion)
{
    const struct {
        int boton;
        bool (*tiene)(const QTextCharFormat&);
    } casos[] = {
        {6, [](const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; }},
        {7, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {8, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        Entorno e;
        Ventana v(*e.m);
        TextoRico& t = Texto(*v);
        t.Anade(QStringLiteral("abcd"));
        auto en = [&](int i) {
            QTextCursor cur(t.document());
            cur.setPosition(i + 1);
            return c.tiene(cur.charFormat());
        };
        const bool antes = en(1);
        Selecciona(t, 1, 3);
        Pulsa(Opcion(*v, c.boton));
        EXPECT_EQ(en(0), antes);
        EXPECT_EQ(en(1), !antes);
        EXPECT_EQ(en(2), !antes);
        EXPECT_EQ(en(3), antes);
        // The selection stays, so a second click restores it.
        Pulsa(Opcion(*v, c.boton));
        EXPECT_EQ(en(1), antes);
        EXPECT_EQ(en(2), antes);
    }
}

TEST(FormRich, ColorDaElColorElegidoALaSeleccion)
{
    Entorno e;
    Ventana v(*e.m);
    TextoRico& t = Texto(*v);
    t.Anade(QStringLiteral("verde"));
    Selecciona(t, 0, 5);
    const QString titulo = QStringLiteral("Seleccionar color para el texto");
    auto color = [&] {
        QTextCursor c(t.document());
        c.setPosition(3);
        return c.charFormat().foreground().color();
    };
    {
        GuionTest g;
        g.EsperaColor(titulo, QColor(0, 128, 0));
        Pulsa(Opcion(*v, 10));
    }
    EXPECT_EQ(color(), QColor(0, 128, 0));
    {
        GuionTest g;
        g.EsperaColor(titulo, QColor()); // cancelled
        Pulsa(Opcion(*v, 10));
    }
    EXPECT_EQ(color(), QColor(0, 128, 0));
}

// ------------------------------------------------------------ printing

TEST(FormRich, ImprimirConSeleccionImprimeSoloLaSeleccion)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext no está instalado";
    Entorno e;
    Ventana v(*e.m);
    TextoRico& t = Texto(*v);
    t.Anade(QStringLiteral("PRIMERA LINEA\nSEGUNDA LINEA\nTERCERA LINEA"));

    // Without a selection: the whole text, the dialog on "all".
    const QString todo = e.Ruta(QStringLiteral("todo.pdf"));
    {
        GuionTest g;
        g.EsperaImpresora(Respuesta::Aceptar, false, todo);
        Pulsa(Opcion(*v, 9));
        EXPECT_FALSE(g.Vistas().last().seleccion);
    }
    const QString textoTodo = TextoDelPdf(todo);
    EXPECT_TRUE(textoTodo.contains(QStringLiteral("PRIMERA LINEA"))) << textoTodo.toStdString();
    EXPECT_TRUE(textoTodo.contains(QStringLiteral("TERCERA LINEA"))) << textoTodo.toStdString();

    // With one: the dialog opens on the selection, and only it is printed.
    Selecciona(t, 14, 21);
    const QString parte = e.Ruta(QStringLiteral("parte.pdf"));
    {
        GuionTest g;
        g.EsperaImpresora(Respuesta::Aceptar, true, parte);
        Pulsa(Opcion(*v, 9));
        EXPECT_TRUE(g.Vistas().last().seleccion);
    }
    // Under the text stands the page number.
    const QString textoParte = TextoDelPdf(parte).simplified();
    EXPECT_EQ(textoParte, QStringLiteral("SEGUNDA 1"));

    // Cancelled: nothing printed.
    const QString nada = e.Ruta(QStringLiteral("nada.pdf"));
    {
        GuionTest g;
        g.EsperaImpresora(Respuesta::Cancelar, true, nada);
        Pulsa(Opcion(*v, 9));
    }
    EXPECT_FALSE(QFile::exists(nada));
    EXPECT_EQ(t.TextoPlano(), QStringLiteral("PRIMERA LINEA\nSEGUNDA LINEA\nTERCERA LINEA"));
}

// ------------------------------------------------------------ addresses

// The advisers' report (section 4) offers the address block of the adviser
// named, when a recipient has that name.
TEST(FormRich, ElBotonDeDireccionesAlternaYReescribeElInforme)
{
    Entorno e;
    Modelo& m = *e.m;
    AñadeAsesorConDireccion(m);
    m.Seccion = 4;
    Ventana v(m, 0);
    TextoRico& t = Texto(*v);
    const QString primero = t.TextoPlano();
    ASSERT_TRUE(primero.contains(QStringLiteral("Juan Pérez"))) << primero.toStdString();
    EXPECT_FALSE(primero.contains(QStringLiteral("Calle Mayor 1")));
    QPushButton* b = Boton(*v, QStringLiteral("BotonDirecciones"));
    ASSERT_TRUE(b->isVisible());
    EXPECT_EQ(b->text(), QStringLiteral("Incluir direcciones"));
    t.moveCursor(QTextCursor::End);
    t.insertPlainText(QStringLiteral("cambio del usuario"));

    Pulsa(b);
    EXPECT_EQ(b->text(), QStringLiteral("Excluir direcciones"));
    EXPECT_EQ(v->IncluirDirecciones(), -1);
    const QString conDirecciones = t.TextoPlano();
    EXPECT_TRUE(conDirecciones.contains(QStringLiteral("Calle Mayor 1"))) << conDirecciones.toStdString();
    EXPECT_FALSE(conDirecciones.contains(QStringLiteral("cambio del usuario")));
    EXPECT_TRUE(conDirecciones.startsWith(primero.left(primero.indexOf(QStringLiteral("Juan Pérez")))));

    Pulsa(b);
    EXPECT_EQ(b->text(), QStringLiteral("Incluir direcciones"));
    EXPECT_EQ(v->IncluirDirecciones(), 0);
    EXPECT_EQ(t.TextoPlano(), primero);
}

TEST(FormRich, SinSeccionElBlocDeNotasAbreVacioYSinDirecciones)
{
    for (int seccion : {0, 34, -1}) {
        Entorno e;
        e.m->Seccion = seccion;
        Ventana v(*e.m, 0);
        EXPECT_TRUE(Texto(*v).Vacio()) << seccion;
        EXPECT_FALSE(Boton(*v, QStringLiteral("BotonDirecciones"))->isVisible());
        EXPECT_TRUE(Opcion(*v, 0)->isVisible());
    }
}

TEST(FormRich, LasDireccionesDeUnaSeccionSinEllasSoloVacianElTexto)
{
    Entorno e;
    e.m->Seccion = 2;
    Ventana v(*e.m, 0);
    QPushButton* b = Boton(*v, QStringLiteral("BotonDirecciones"));
    b->show();
    Texto(*v).Anade(QStringLiteral("algo"));
    Pulsa(b);
    EXPECT_TRUE(Texto(*v).Vacio());
    EXPECT_EQ(b->text(), QStringLiteral("Excluir direcciones"));
}

// ------------------------------------------------------------ closing

void PoneSelecciones(Modelo& m, int valor)
{
    m.FilaGridExplotacion = valor;
    for (EstadoEdicion* ed :
         {&m.EdicionFinca,         &m.EdicionParcela,      &m.EdicionAsesor,        &m.EdicionMaquina,
          &m.EdicionCultivo,       &m.EdicionCategoria,    &m.EdicionSubcategoria,  &m.EdicionDestinatario,
          &m.EdicionFitosanitario, &m.EdicionFertilizante, &m.EdicionLabor,         &m.EdicionTratamiento,
          &m.EdicionAnalisis,      &m.EdicionAbonado,      &m.EdicionRiego,         &m.EdicionCosecha,
          &m.EdicionRevision,      &m.EdicionPlantacion,   &m.EdicionMantenimiento, &m.EdicionDesinfeccion,
          &m.EdicionEstructural,   &m.EdicionRastrojo,     &m.EdicionResiduo,       &m.EdicionActuacion,
          &m.EdicionFenologia,     &m.EdicionPlaga,        &m.EdicionJustificacion, &m.EdicionOrden,
          &m.EdicionExplotacion,   &m.EdicionPersona,      &m.EdicionParte})
        ed->Seleccion = valor;
}

void CompruebaSeleccionesTrasCerrar(const Modelo& m)
{
    EXPECT_EQ(m.FilaGridExplotacion, 0);
    const std::pair<const char*, const EstadoEdicion*> ceros[] = {
        {"Finca", &m.EdicionFinca},
        {"Parcela", &m.EdicionParcela},
        {"Asesor", &m.EdicionAsesor},
        {"Maquina", &m.EdicionMaquina},
        {"Cultivo", &m.EdicionCultivo},
        {"Categoria", &m.EdicionCategoria},
        {"Subcategoria", &m.EdicionSubcategoria},
        {"Destinatario", &m.EdicionDestinatario},
        {"Fitosanitario", &m.EdicionFitosanitario},
        {"Fertilizante", &m.EdicionFertilizante},
        {"Labor", &m.EdicionLabor},
        {"Tratamiento", &m.EdicionTratamiento},
        {"Analisis", &m.EdicionAnalisis},
        {"Abonado", &m.EdicionAbonado},
        {"Riego", &m.EdicionRiego},
        {"Cosecha", &m.EdicionCosecha},
        {"Revision", &m.EdicionRevision},
        {"Plantacion", &m.EdicionPlantacion},
        {"Mantenimiento", &m.EdicionMantenimiento},
        {"Desinfeccion", &m.EdicionDesinfeccion},
        {"Estructural", &m.EdicionEstructural},
        {"Rastrojo", &m.EdicionRastrojo},
        {"Residuo", &m.EdicionResiduo},
        {"Actuacion", &m.EdicionActuacion},
        {"Fenologia", &m.EdicionFenologia},
        {"Plaga", &m.EdicionPlaga},
        {"Justificacion", &m.EdicionJustificacion},
        {"Orden", &m.EdicionOrden},
    };
    for (const auto& [nombre, ed] : ceros)
        EXPECT_EQ(ed->Seleccion, 0) << nombre;
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 3);
    EXPECT_EQ(m.EdicionPersona.Seleccion, 3);
    EXPECT_EQ(m.EdicionParte.Seleccion, 3);
}

TEST(FormRich, CerrarPorSalirOPorLaCajaBorraLasSeleccionesDeLosConcentradores)
{
    const struct {
        const char* como;
        std::function<void(FormRich&)> cierra;
    } casos[] = {
        {"Salir", [](FormRich& w) { Pulsa(Boton(w, QStringLiteral("BotonSalir"))); }},
        {"caja de cierre", [](FormRich& w) { w.close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        Entorno e;
        PoneSelecciones(*e.m, 3);
        e.m->Seccion = 13;
        Ventana v(*e.m, 0);
        Texto(*v).Anade(QStringLiteral("sin guardar"));
        c.cierra(*v);
        EXPECT_FALSE(v->isVisible());
        CompruebaSeleccionesTrasCerrar(*e.m);
        // Unsaved text is dropped without a question: the script is empty.
        EXPECT_TRUE(FicherosDe(e.carpeta.path()).isEmpty());
    }
}

TEST(FormRich, EscapeNoCierraLaVentana)
{
    Entorno e;
    PoneSelecciones(*e.m, 3);
    Ventana v(*e.m);
    Texto(*v).setFocus();
    QTest::keyClick(&Texto(*v), Qt::Key_Escape);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(e.m->EdicionFinca.Seleccion, 3);
}

TEST(FormRich, AbiertaModalVuelveAlCerrarse)
{
    Entorno e;
    PoneSelecciones(*e.m, 3);
    e.m->ModoEditorTexto = 0;
    bool vista = false;
    AlAbrirseModal([&](QDialog* d) {
        vista = d->objectName() == QStringLiteral("FormRich") && d->isModal();
        Pulsa(Boton(*d, QStringLiteral("BotonSalir")));
    });
    EXPECT_EQ(AbreFormRich(*e.m, nullptr, true), nullptr);
    EXPECT_TRUE(vista);
    CompruebaSeleccionesTrasCerrar(*e.m);
}

TEST(FormRich, AbiertaSinEsperarSeBorraAlCerrarse)
{
    Entorno e;
    PoneSelecciones(*e.m, 3);
    e.m->ModoEditorTexto = 1;
    QPointer<FormRich> w = AbreFormRich(*e.m, nullptr, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->Modo(), 1);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    CompruebaSeleccionesTrasCerrar(*e.m);
}

// ------------------------------------------------------------ long reports

// The text box's windows of paragraphs made small, while the test runs.
struct VentanasPequenas {
    explicit VentanasPequenas(int parrafos) : antes(TextoRico::ParrafosVentana())
    {
        TextoRico::EstableceParrafosVentana(parrafos);
    }
    ~VentanasPequenas() { TextoRico::EstableceParrafosVentana(antes); }
    int antes;
};

// `n` pest counts, the first ones with a harmful and a useful insect line
// each, of an agent of the master.
void ConteosLargos(Modelo& m, int n)
{
    m.Plagas.Crece();
    m.Plagas.Ultima().NombreComunPlaga = QStringLiteral("Pulgón");
    m.Plagas.Ultima().NombreCientificoPlaga = QStringLiteral("Aphis");
    m.Justificaciones.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        Justificacion& j = m.Justificaciones[k];
        j.FechaJustificacion = 46000 + k % 365;
        j.FincaJustificacion = QStringLiteral("Finca %1").arg(k);
        j.CultivoJustificacion = QStringLiteral("Olivo");
        if (Justificacion::CapacidadInsectos(k) > 0) {
            j.NumInsectosJustificacion = 1;
            j.InsectosJustificacion[1].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón (Aphis)");
            j.InsectosJustificacion[1].PerjudicialAdultosInsectoJustificacion = qint16(k);
            j.InsectosJustificacion[1].UtilInsectoJustificacion = QStringLiteral("Pulgón (Aphis)");
        }
    }
    m.EdicionJustificacion.Seleccion = 0;
    m.Seccion = 29;
}

QByteArray Bytes(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// A long report is written apart and shown a window of paragraphs at a
// time; it is the same text, formats included, as the one the text box
// gets when the report is written into it line by line.
TEST(FormRich, UnInformeLargoSeMuestraPorPartesComoEscritoEnLaCaja)
{
    Entorno e;
    ConteosLargos(*e.m, 300);
    const VentanasPequenas pequenas(200);
    Ventana v(*e.m, 0);
    TextoRico& t = Texto(*v);
    EXPECT_TRUE(t.EnVentanas());

    TextoRico entero(nullptr, QStringLiteral("Courier New"), 12, true);
    ContextoInforme c{*e.m, entero};
    EscribeInformeSeccion(c);
    ASSERT_FALSE(entero.EnVentanas());
    EXPECT_EQ(t.NumParrafos(), entero.NumParrafos());
    EXPECT_EQ(t.TextoPlano(), entero.TextoPlano());
    const QString porPartes = e.Ruta(QStringLiteral("partes.rtf"));
    const QString enLaCaja = e.Ruta(QStringLiteral("caja.rtf"));
    ASSERT_TRUE(t.GuardaRtf(porPartes));
    ASSERT_TRUE(entero.GuardaRtf(enLaCaja));
    EXPECT_EQ(Bytes(porPartes), Bytes(enLaCaja));
}

// A report that takes a while shows its progress over the window that
// opens it; cancelled there, no window opens, and the hubs' selections,
// which only a closing window clears, stay as they were.
TEST(FormRich, UnInformeCanceladoNoAbreLaVentana)
{
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "sin esperar");
        Entorno e;
        PoneSelecciones(*e.m, 3);
        ConteosLargos(*e.m, Tabla<Justificacion>::MaxFilas);
        e.m->ModoEditorTexto = 0;
        const ProgresoInmediato inmediato;
        QString texto;
        const InicioRetenido retenido;
        CancelaProgresoAlAbrirse(&texto, &retenido);
        EXPECT_EQ(AbreFormRich(*e.m, nullptr, modal), nullptr);
        EXPECT_EQ(texto, QStringLiteral("Preparando el informe..."));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<FormRich*>(w), nullptr);
        EXPECT_EQ(e.m->FilaGridExplotacion, 3);
        EXPECT_EQ(e.m->EdicionFinca.Seleccion, 3);
    }
}

// Address blocks asked for and cancelled while the report is written again:
// the report, the choice and the caption stay as they were.
TEST(FormRich, LasDireccionesCanceladasDejanElInformeComoEstaba)
{
    Entorno e;
    Modelo& m = *e.m;
    AñadeAsesorConDireccion(m);
    m.Seccion = 4;
    Ventana v(m, 0);
    TextoRico& t = Texto(*v);
    const QString primero = t.TextoPlano();
    m.Asesores.Redimensiona(Tabla<Asesor>::MaxFilas);
    for (int k = 2; k <= m.Asesores.Num(); ++k)
        m.Asesores[k] = m.Asesores[1];

    const ProgresoInmediato inmediato;
    const InicioRetenido retenido;
    CancelaProgresoAlAbrirse(nullptr, &retenido);
    QPushButton* b = Boton(*v, QStringLiteral("BotonDirecciones"));
    Pulsa(b);
    EXPECT_EQ(b->text(), QStringLiteral("Incluir direcciones"));
    EXPECT_EQ(v->IncluirDirecciones(), 0);
    EXPECT_EQ(t.TextoPlano(), primero);
}

// What Qt warns of while a test runs, from any thread.
class AvisosQt {
public:
    AvisosQt() { anterior_ = qInstallMessageHandler(&AvisosQt::Recibe); }
    ~AvisosQt() { qInstallMessageHandler(anterior_); }
    QStringList Recibidos() const
    {
        const QMutexLocker cierre(&Cerrojo());
        return Lista();
    }

private:
    static QMutex& Cerrojo()
    {
        static QMutex cerrojo;
        return cerrojo;
    }
    static QStringList& Lista()
    {
        static QStringList lista;
        return lista;
    }
    static void Recibe(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje)
    {
        {
            const QMutexLocker cierre(&Cerrojo());
            Lista() << mensaje;
        }
        if (anterior_)
            anterior_(tipo, contexto, mensaje);
    }
    static inline QtMessageHandler anterior_ = nullptr;
};

// A long text printed through the toolbar is laid out away from the window,
// on a thread Qt started: the layout's timers have nothing to warn of.
TEST(FormRich, ImprimirUnInformeLargoNoAvisaDeTemporizadores)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext no está instalado";
    Entorno e;
    ConteosLargos(*e.m, 300);
    const VentanasPequenas pequenas(200);
    Ventana v(*e.m, 0);
    ASSERT_TRUE(Texto(*v).EnVentanas());
    const QString pdf = e.Ruta(QStringLiteral("conteos.pdf"));
    QStringList avisos;
    {
        const AvisosQt vigila;
        GuionTest g;
        g.EsperaImpresora(Respuesta::Aceptar, false, pdf);
        Pulsa(Opcion(*v, 9));
        avisos = vigila.Recibidos();
    }
    for (const QString& a : avisos)
        EXPECT_FALSE(a.contains(QStringLiteral("QBasicTimer"))) << a.toStdString();
    const QString texto = TextoDelPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("JUSTIFICACIÓN DEL TRATAMIENTO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Finca 300"))) << texto.right(300).toStdString();
}

// A print that cannot write its PDF file (a folder that is not there) says
// so, naming the file, whatever was printed: the whole text, a selection or
// a long report printed a part at a time.
TEST(FormRich, ImprimirEnUnPdfQueNoSeEscribeAvisa)
{
    Entorno e;
    ConteosLargos(*e.m, 300);
    const VentanasPequenas pequenas(200);
    struct Caso {
        const char* nombre;
        bool largo;
        bool seleccion;
    } casos[] = {{"todo", false, false}, {"seleccion", false, true}, {"largo", true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Ventana v(*e.m, caso.largo ? 0 : 2);
        TextoRico& t = Texto(*v);
        ASSERT_EQ(t.EnVentanas(), caso.largo);
        if (!caso.largo)
            t.Anade(QStringLiteral("PRIMERA LINEA\nSEGUNDA LINEA"));
        if (caso.seleccion)
            Selecciona(t, 0, 7);
        const QString pdf = e.Ruta(QStringLiteral("no existe/%1.pdf").arg(QLatin1String(caso.nombre)));
        GuionTest g;
        g.EsperaImpresora(Respuesta::Aceptar, caso.seleccion, pdf);
        g.Espera(Tipo::Aviso, QStringLiteral("No se pudo escribir el documento ") + pdf);
        Pulsa(Opcion(*v, 9));
        EXPECT_TRUE(g.Completo()) << g.Pendientes().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace

}  // namespace prueba_form_rich_test
