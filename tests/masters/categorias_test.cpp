#include "masters/apoyo_maestros.h"
#include "masters/form_ges_categorias.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"
#include "shell/form_ges_general.h"
#include "support/impresion.h"
#include "support/ventana_suplente.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace prueba_categorias_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace prueba_categorias {

const QString kFichero = QStringLiteral("Categorias .Ges");
const QString kSinNombre = QStringLiteral("Es recomendable introducir el nombre de la categoría");
const QString kConfirma = QStringLiteral("Confirmar la eliminación de esta categoría  ¿Esta seguro?");
const QString kUsadaSubcategoria = QStringLiteral(
    "No se puede eliminar esta categoría porque existen subcategorías asociadas. Elimine primero las "
    "subcategorías asociadas.");
const QString kUsadaLibro = QStringLiteral(
    "No se puede eliminar esta categoría porque existen gastos e ingresos asociados. Elimine primero los "
    "apuntes de gastos e ingresos asociados.");

QStringList Nombres(const Modelo& m)
{
    QStringList n;
    for (const Categoria& c : m.Categorias)
        n << c.NombreCategoria;
    return n;
}

// ------------------------------------------------------------ the window

TEST(Maestros, AbreConSeccionBajaEnCategoriasYAltaSinLista)
{
    struct Caso {
        int seccion;
        int visible;
        int seccionDespues;
    };
    for (const Caso& c : {Caso{3, 1, 7}, Caso{7, 1, 7}, Caso{12, 0, 12}}) {
        ConMaestros e;
        e.Categorias({QStringLiteral("Abonos")});
        e.Abre(c.seccion);
        EXPECT_EQ(e.v->SeccionVisible(), c.visible) << c.seccion;
        EXPECT_EQ(e.m->Seccion, c.seccionDespues) << c.seccion;
        Rejilla* g = e.Grid("GridCategorias");
        EXPECT_EQ(g->isVisible(), c.visible == 1);
        if (c.visible) {
            EXPECT_EQ(Fila(g, 0), (QStringList{QStringLiteral("   Nº"),
                                               QStringLiteral("                           Nombre ")}));
            EXPECT_EQ(Fila(g, 1), (QStringList{QStringLiteral(" 1"), QStringLiteral("Abonos")}));
            EXPECT_EQ(Hijo<QLabel>(e.v.data(), "Label1")->text(),
                      QStringLiteral("CATEGORÍAS DE DESTINATARIOS, GASTOS E INGRESOS"));
        }
    }
}

// A list that needs less room than the one shown before leaves the window as
// wide as it was: the filters of the subcategories and recipients go before
// the products' export button comes, so that the two rows of tools never
// stand together and widen the window past a 1024-pixel screen.
TEST(Maestros, CambiarDeListaNoEnsanchaLaVentana)
{
    const char* botones[] = {"BotonCategorias", "BotonSubcategorias", "BotonDestinatarios", "BotonFitosanitarios",
                             "BotonFertilizantes"};
    for (const char* desde : {"BotonSubcategorias", "BotonDestinatarios"})
        for (const char* hacia : botones) {
            SCOPED_TRACE(std::string(desde) + " -> " + hacia);
            ConMaestros e;
            e.Abre(7);
            Pulsa(*e.v, desde);
            QApplication::processEvents();
            const int ancho = e.v->minimumSizeHint().width();
            e.v->resize(ancho, e.v->height());
            QApplication::processEvents();
            ASSERT_EQ(e.v->width(), ancho);
            Pulsa(*e.v, hacia);
            QApplication::processEvents();
            EXPECT_EQ(e.v->width(), ancho);
        }
}

// Another window set Seccion 9 meanwhile: the activation refreshes the list
// shown, Seccion stays, and Text reports the categories.
TEST(Maestros, ActivarRefrescaLaListaMostradaYTextoLaInforma)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("Abonos")});
    e.Abre(7);
    PulsaFila(e.Grid("GridCategorias"), 1);
    e.m->Categorias.Crece();
    e.m->Categorias.Ultima().NombreCategoria = QStringLiteral("Riego");
    e.m->Seccion = 9;
    e.v->Activa();
    Rejilla* g = e.Grid("GridCategorias");
    EXPECT_EQ(Columna(g, 1, 2), (QStringList{QStringLiteral("Abonos"), QStringLiteral("Riego")}));
    EXPECT_EQ(e.m->Seccion, 9);
    EXPECT_EQ(e.v->SeccionVisible(), 1);
    // The refresh paints the selected row again.
    EXPECT_EQ(FilasResaltadas(g), QList<int>{1});

    InformeVisto visto;
    LeeInforme(*e.m, visto);
    Pulsa(e.B("TextoCategorias"));
    EXPECT_EQ(visto.seccion, 7);
    EXPECT_TRUE(visto.texto.contains(QStringLiteral("Nombre de categoría:  Abonos"))) << visto.texto.toStdString();
    EXPECT_FALSE(visto.texto.contains(QStringLiteral("Riego"))) << visto.texto.toStdString();
}

// On a 1024-wide screen the lists with a filter leave the holding's and the
// campaign's lines little room: each takes two lines, one under the other,
// never drawn over each other.
TEST(Maestros, LasLineasDeExplotacionYCampañaNoSeMontan)
{
    ConMaestros e;
    e.Abre(8);
    e.v->resize(1024, 768);
    for (int seccion : {8, 9}) {
        e.m->Seccion = seccion;
        e.v->CambiaSeccion(seccion - 6);
        QApplication::processEvents();
        auto* explotacion = Hijo<QLabel>(e.v.data(), "Label14");
        auto* campaña = Hijo<QLabel>(e.v.data(), "LabelCampaña");
        for (QLabel* l : {explotacion, campaña})
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << seccion << " " << l->text().toStdString();
        EXPECT_LE(explotacion->geometry().bottom(), campaña->geometry().top()) << seccion;
    }
}

TEST(Maestros, SinCategoriasNadaSeEligeNiSeOfrece)
{
    ConMaestros e;
    e.Abre(7);
    PulsaFila(e.Grid("GridCategorias"), 2);
    EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 0);
    EXPECT_TRUE(FilasResaltadas(e.Grid("GridCategorias")).isEmpty());
    for (const char* b : {"ModificarCategorias", "EliminarCategorias", "ImprimirCategorias", "TextoCategorias"})
        EXPECT_FALSE(e.B(b)->isEnabled()) << b;
    EXPECT_TRUE(e.B("NewCategorias")->isEnabled());
}

TEST(Maestros, PulsarBajoLaUltimaEligeLaUltima)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("A"), QStringLiteral("B")});
    e.Abre(7);
    PulsaFila(e.Grid("GridCategorias"), 5);
    EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 2);
    EXPECT_EQ(FilasResaltadas(e.Grid("GridCategorias")), QList<int>{2});
    EXPECT_TRUE(e.B("ModificarCategorias")->isEnabled());
}

TEST(Maestros, CerrarGrabaLasTablasMarcadas)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("A")});
    e.Destinatario(QStringLiteral("Coop"), QString());
    e.m->EdicionCategoria.Modificado = -1;
    e.m->EdicionDestinatario.Modificado = -1;
    e.Abre(7);
    Pulsa(*e.v, "Salir");
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(e.Ruta(kFichero)));
    EXPECT_TRUE(QFile::exists(e.Ruta(QStringLiteral("Destinatarios .Ges"))));
    EXPECT_FALSE(QFile::exists(e.Ruta(QStringLiteral("Subcategorias .Ges"))));
    EXPECT_EQ(e.m->EdicionCategoria.Modificado, 0);
    EXPECT_EQ(e.m->EdicionDestinatario.Modificado, 0);
}

// ------------------------------------------------------------ the editor

TEST(EditorCategorias, NuevaSinTocarNoQuedaNiGraba)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("A")});
    e.Abre(7);
    EnModal<FormGesCategorias>([](FormGesCategorias& f) {
        EXPECT_EQ(Hijo<QLabel>(f, "Label4")->text(), QStringLiteral("Nº 2"));
        Pulsa(f, "AceptarCategoria");
    });
    Pulsa(e.B("NewCategorias"));
    EXPECT_EQ(Nombres(*e.m), QStringList{QStringLiteral("A")});
    EXPECT_FALSE(QFile::exists(e.Ruta(kFichero)));
    EXPECT_EQ(e.m->EdicionCategoria.Nuevo, 0);
}

// A click in the box is a change: the empty name is advised and stored.
TEST(EditorCategorias, NuevaConClicYNombreVacioAvisaYSeGuarda)
{
    ConMaestros e;
    e.Abre(7);
    GuionTest guion;
    guion.Espera(Tipo::Aviso, kSinNombre);
    EnModal<FormGesCategorias>([](FormGesCategorias& f) {
        QTest::mouseClick(Caja(f, "TextNombreCategoria"), Qt::LeftButton);
        Pulsa(f, "AceptarCategoria");
    });
    Pulsa(e.B("NewCategorias"));
    EXPECT_EQ(Nombres(*e.m), QStringList{QString()});
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))), HexDe(Hex("01 00  00 00")));
    EXPECT_EQ(Columna(e.Grid("GridCategorias"), 0, 1), QStringList{QStringLiteral(" 1")});
}

TEST(EditorCategorias, NuevaConNombreGrabaElFicheroExacto)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("A")});
    e.Abre(7);
    EnModal<FormGesCategorias>([](FormGesCategorias& f) {
        Teclea(f, "TextNombreCategoria", QStringLiteral("Año"));
        Pulsa(f, "AceptarCategoria");
    });
    Pulsa(e.B("NewCategorias"));
    // Count, then each name as its length and one 16-bit code per character.
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))),
              HexDe(Hex("02 00  01 00 41 00  03 00 41 00 F1 00 6F 00")));
    EXPECT_EQ(Columna(e.Grid("GridCategorias"), 1, 2), (QStringList{QStringLiteral("A"), QString::fromUtf8("Año")}));
    EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 0);
}

// Cancel and the close box both put the row back and write nothing; the
// next New works on a new row of its own.
TEST(EditorCategorias, ModificarYCancelarOCerrarRestaura)
{
    for (bool cierraVentana : {false, true}) {
        ConMaestros e;
        e.Categorias({QStringLiteral("Abonos"), QStringLiteral("Riego")});
        e.Abre(7);
        PulsaFila(e.Grid("GridCategorias"), 2);
        EnModal<FormGesCategorias>([cierraVentana](FormGesCategorias& f) {
            EXPECT_EQ(Caja(f, "TextNombreCategoria")->text(), QStringLiteral("Riego"));
            Teclea(f, "TextNombreCategoria", QStringLiteral("xx"));
            if (cierraVentana)
                f.close();
            else
                Pulsa(f, "Cancelar");
        });
        Pulsa(e.B("ModificarCategorias"));
        EXPECT_EQ(Nombres(*e.m), (QStringList{QStringLiteral("Abonos"), QStringLiteral("Riego")})) << cierraVentana;
        EXPECT_FALSE(QFile::exists(e.Ruta(kFichero)));
        EXPECT_EQ(e.m->EdicionCategoria.Editando, 0);
        EXPECT_EQ(e.m->EdicionCategoria.Modificado, 0);

        EnModal<FormGesCategorias>([](FormGesCategorias& f) {
            EXPECT_EQ(Hijo<QLabel>(f, "Label4")->text(), QStringLiteral("Nº 3"));
            EXPECT_EQ(Caja(f, "TextNombreCategoria")->text(), QString());
            f.close();
        });
        Pulsa(e.B("NewCategorias"));
        EXPECT_EQ(e.m->Categorias.Num(), 2) << cierraVentana;
        EXPECT_EQ(e.m->EdicionCategoria.Nuevo, 0);
    }
}

// The "+" of the subcategory editor (caller 2) gets its list refilled when
// it is open; a caller that is not open is left alone.
TEST(EditorCategorias, ElCierreRellenaLaListaDelLlamador)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("A")});
    const VentanaSuplente<ComboElegir, QDialog> llamador("FormGesSubcategorias", {QStringLiteral("ComboSubcategoria")});
    ComboElegir* lista = llamador.Lista();
    EnModal<FormGesCategorias>([](FormGesCategorias& f) {
        Teclea(f, "TextNombreCategoria", QStringLiteral("B"));
        Pulsa(f, "AceptarCategoria");
    });
    NuevaCategoria(*e.m, 2, nullptr);
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(lista->currentText(), QStringLiteral("B")) << "the category added is picked";
    EXPECT_EQ(e.m->EdicionCategoria.Origen, 2);
}

// ------------------------------------------------------------ delete

TEST(EliminarCategorias, ComprobacionesEnOrden)
{
    struct Caso {
        const char* nombre;
        bool subcategoria;
        bool libro;
        bool producto;
        QString mensaje;   // empty: deleted after the confirmation
    };
    const Caso casos[] = {
        {"usada por subcategoría y libro", true, true, false, kUsadaSubcategoria},
        {"usada solo por el libro", false, true, false, kUsadaLibro},
        {"solo por un producto", false, false, true, QString()},
        {"por un nombre en otras letras", false, false, false, QString()},
    };
    for (const Caso& c : casos) {
        ConMaestros e;
        e.Categorias({QStringLiteral("Abonos"), QStringLiteral("Riego")});
        if (c.subcategoria)
            e.Subcategoria(QStringLiteral("Urea"), QStringLiteral("Riego"));
        if (c.libro)
            e.ApunteLibro().CategoriaApunte = QStringLiteral("Riego");
        if (c.producto) {
            e.m->Fitosanitarios.Crece();
            e.m->Fitosanitarios.Ultima().CategoriaFitosanitario = QStringLiteral("Riego");
        }
        // Names in another case are other categories.
        e.Subcategoria(QStringLiteral("Tubo"), QStringLiteral("riego"));
        e.ApunteLibro().CategoriaApunte = QStringLiteral("RIEGO");
        e.Abre(7);
        PulsaFila(e.Grid("GridCategorias"), 2);
        {
            GuionTest guion;
            if (c.mensaje.isEmpty())
                guion.Espera(Tipo::Confirmacion, kConfirma);
            else
                guion.Espera(Tipo::Aviso, c.mensaje);
            Pulsa(e.B("EliminarCategorias"));
        }
        if (c.mensaje.isEmpty()) {
            EXPECT_EQ(Nombres(*e.m), QStringList{QStringLiteral("Abonos")}) << c.nombre;
            EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))), HexDe(Hex("01 00  06 00 41 00 62 00 6F 00 6E 00 6F 00 73 00")))
                << c.nombre;
            EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 0);
        } else {
            EXPECT_EQ(e.m->Categorias.Num(), 2) << c.nombre;
            EXPECT_FALSE(QFile::exists(e.Ruta(kFichero))) << c.nombre;
            EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 2) << c.nombre;
        }
    }
}

TEST(EliminarCategorias, CancelarDejaLaFilaClaraYNadaElegido)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("Abonos")});
    e.Abre(7);
    Rejilla* g = e.Grid("GridCategorias");
    PulsaFila(g, 1);
    PulsaConfirmando(*e.v, "EliminarCategorias", kConfirma, Respuesta::Cancelar);
    EXPECT_EQ(e.m->Categorias.Num(), 1);
    EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 0);
    EXPECT_EQ(g->ColorDeFila(1), kAmarilloMaestros);
    EXPECT_FALSE(e.B("ModificarCategorias")->isEnabled());
}

// ------------------------------------------------------------ printout

TEST(ImprimirCategorias, LaElegidaOTodas)
{
    ConMaestros e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Categorias({QStringLiteral("Abonos"), QStringLiteral("Riego")});
    e.Abre(7);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirCategorias")); }));
    QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("RELACIÓN DE CATEGORÍAS"))) << T(textos);
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Nombre categoría"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Abonos")) && textos.contains(QStringLiteral("Riego"))) << T(textos);
    const OperacionImpresa* titulo = Busca(captura.documentos[0], QStringLiteral("RELACIÓN DE CATEGORÍAS"));
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->y, 20);

    PulsaFila(e.Grid("GridCategorias"), 2);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirCategorias")); }));
    textos = captura.Textos();
    EXPECT_FALSE(textos.contains(QStringLiteral("Abonos"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Riego"))) << T(textos);
    EXPECT_EQ(e.m->EdicionCategoria.Seleccion, 0);
}

} // namespace

namespace prueba_categorias {

// "Maestros" from the main window: made once, then only brought forward;
// the side buttons store their list's number.
TEST(Maestros, DesdeLaVentanaPrincipal)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("Abonos")});
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    auto* maestros = w.findChild<QPushButton*>(QStringLiteral("BotonMaestros"));
    ASSERT_TRUE(maestros && maestros->isEnabled());
    maestros->click();
    auto* v = qobject_cast<FormGesDestinatarios*>(Ventanas::Busca(QStringLiteral("FormGesDestinatarios")));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->SeccionVisible(), 1);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Maestros"));
    for (const char* nombre :
         {"BotonCategorias", "BotonSubcategorias", "BotonDestinatarios", "BotonFitosanitarios", "BotonFertilizantes"})
        EXPECT_TRUE(w.findChild<QToolButton*>(QString::fromUtf8(nombre))->isEnabled()) << nombre;
    w.findChild<QToolButton*>(QStringLiteral("BotonFertilizantes"))->click();
    EXPECT_EQ(e.m->Seccion, 11);
    EXPECT_EQ(v->SeccionVisible(), 1);
    w.findChild<QToolButton*>(QStringLiteral("BotonDestinatarios"))->click();
    EXPECT_EQ(e.m->Seccion, 9);
    EXPECT_EQ(Ventanas::Busca(QStringLiteral("FormGesDestinatarios")), v);
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closed, it is made again, on the stored list.
    w.findChild<QAction*>(QStringLiteral("MenuIrMaestros"))->trigger();
    v = qobject_cast<FormGesDestinatarios*>(Ventanas::Busca(QStringLiteral("FormGesDestinatarios")));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->SeccionVisible(), 1);
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The filtered report reads the filter's text; its prompt names no
// category, so only the heading is written.
TEST(Maestros, InformeFiltradoConElAvisoDelFiltro)
{
    ConMaestros e;
    e.Categorias({QStringLiteral("Abonos")});
    e.Subcategoria(QStringLiteral("Urea"), QStringLiteral("Abonos"));
    e.Subcategoria(QStringLiteral("Sin"), QString());
    e.Abre(8);
    TextoRico texto;
    ContextoInforme c{*e.m, texto, 0, 0, {}};
    e.m->Seccion = 8;
    e.m->ModoListado = 3;
    EscribeInformeSeccion(c);
    EXPECT_EQ(texto.TextoPlano().split(QLatin1Char('\n')),
              (QStringList{QString(), QStringLiteral("                    SUBCATEGORÍAS DE GASTOS E INGRESOS"),
                           QStringLiteral("                    ") + QString(34, QLatin1Char('-')),
                           QStringLiteral("    Filtrar por categorías"), QString(), QString()}));
}

} // namespace

}  // namespace prueba_categorias_test
