#include "core/ficheros/productos_autorizados.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/form_ges_lista.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace prueba_form_ges_lista_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kProductos = QStringLiteral("Productos.csv");
const QByteArray kCabeceraCsv =
    "\"* N\xFAmero\",\"* Nombre Comercial\",\"* Formulado\",\"* Empresa\",\"* Fecha Inscr.\"\r\n";
const QString kAgregar = QStringLiteral("Confirmar agregar este formulado  ¿Esta seguro?");
const QString kEliminar = QStringLiteral("Confirmar la eliminación de este formulado  ¿Esta seguro?");

// A program folder whose list holds these entries, already read, and the
// window on it; a pick is kept in `elegido`.
struct ConLista : Entorno {
    explicit ConLista(const QList<QStringList>& entradas)
    {
        QByteArray csv = kCabeceraCsv;
        for (const QStringList& e : entradas) {
            QStringList citados;
            for (const QString& v : e)
                citados << QLatin1Char('"') + v + QLatin1Char('"');
            csv += citados.join(QLatin1Char(',')).toLatin1() + "\r\n";
        }
        EscribeBytes(Ruta(kProductos), csv);
        EXPECT_TRUE(LeeFicheroProductos(*m));
        v = std::make_unique<FormGesLista>(*m, [this](const ProductoAutorizado& p) { elegido << p.NombreProductoAutorizado; });
        v->show();
    }
    Rejilla* Grid() const { return Hijo<Rejilla>(*v, "GridLista"); }
    QStringList Nombres() const { return Columna(Grid(), 2, m->NumProductosAutorizados()); }
    QStringList NombresFichero() const
    {
        auto otra = OtraEjecucion(*m);
        LeeFicheroProductos(*otra);
        QStringList n;
        for (const ProductoAutorizado& p : otra->ProductosAutorizados)
            n << p.NombreProductoAutorizado;
        return n;
    }
    // The grid scrolls by whole columns, so its bar counts columns, not
    // pixels: the heading is brought into view as a person scrolls to it, and
    // clicked only where it stands inside the visible header.
    void PulsaCabecera(int columna)
    {
        Rejilla* g = Grid();
        QHeaderView* h = g->horizontalHeader();
        if (g->model()->rowCount() > 0)
            g->scrollTo(g->model()->index(0, columna));
        const int x = h->sectionViewportPosition(columna) + 4;
        ASSERT_TRUE(x >= 0 && x < h->viewport()->width()) << "heading " << columna << " out of view at " << x;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }

    std::unique_ptr<FormGesLista> v;
    QStringList elegido;
};

const QList<QStringList> kTres = {
    {"10", "Cobre", "WG", "Abonos del Sur", "02/01/2010"},
    {"11", "Azufre", "SC", "Quimsa", "sin fecha"},
    {"12", "Mancozeb", "WP", "Sipcam", "15/03/2009"},
};

} // namespace

// The search marks the first cell, row by row and column by column, that
// begins with the text in any case; it chooses no entry.
TEST(FormGesLista, BuscaLaPrimeraCeldaQueEmpiezaPorElTexto)
{
    const struct {
        const char* texto;
        int fila, columna;
    } casos[] = {
        {"ab", 1, 4}, {"AB", 1, 4}, {"az", 2, 2}, {"15/0", 3, 5}, {"zz", 0, 0},
    };
    for (const auto& c : casos) {
        ConLista e(kTres);
        Teclea(*e.v, "Text1", QString::fromUtf8(c.texto));
        int fila = 0, columna = 0;
        for (int f = 1; f <= 3 && !fila; ++f)
            for (int k = 1; k <= 5; ++k)
                if (e.Grid()->ColorDeCelda(f, k) == QColor(255, 255, 192)) {
                    fila = f;
                    columna = k;
                    break;
                }
        EXPECT_EQ(std::pair(fila, columna), std::pair(c.fila, c.columna)) << c.texto;
        EXPECT_TRUE(Caja(*e.v, "TextNombre")->text().isEmpty()) << c.texto;
        EXPECT_FALSE(Boton(*e.v, "ButtonAgregar")->isEnabled()) << c.texto;
    }
}

// A click on the heading sorts the rows shown; the date heading by the day
// the text spells, a text that is no date last, through one hidden column
// however often it is clicked. The list itself keeps its order.
TEST(FormGesLista, OrdenaPorNombreYPorFecha)
{
    ConLista e(kTres);
    e.PulsaCabecera(2);
    EXPECT_EQ(e.Nombres(), QStringList({"Azufre", "Cobre", "Mancozeb"}));
    e.PulsaCabecera(5);
    EXPECT_EQ(Columna(e.Grid(), 5, 3), QStringList({"15/03/2009", "02/01/2010", "sin fecha"}));
    const int columnas = e.Grid()->Columnas();
    EXPECT_EQ(columnas, 7);
    EXPECT_TRUE(e.Grid()->isColumnHidden(6));
    e.PulsaCabecera(2);
    e.PulsaCabecera(5);
    EXPECT_EQ(e.Grid()->Columnas(), columnas);
    EXPECT_EQ(e.m->ProductosAutorizados[1].NombreProductoAutorizado, QStringLiteral("Cobre"));
    // The day numbers are searched like any cell.
    Teclea(*e.v, "Text1", QStringLiteral("3988"));
    EXPECT_EQ(e.Grid()->ColorDeCelda(1, 6), QColor(255, 255, 192));
}

// Three thousand entries: the rows on screen are made, the rest only when a
// sort reads their column or they are scrolled to; after a sort by name the
// last row shows the last name and a click on it chooses that entry.
TEST(FormGesLista, MilesDeEntradasSeHacenAlMostrarse)
{
    const int n = 3000;
    QList<QStringList> entradas;
    for (int k = 1; k <= n; ++k)
        entradas.append({QString::number(k), QStringLiteral("P%1").arg(n + 1 - k, 4, 10, QLatin1Char('0')),
                         QStringLiteral("WG"), QStringLiteral("Sipcam"), QStringLiteral("02/01/2010")});
    ConLista e(entradas);
    QApplication::processEvents();
    Rejilla* g = e.Grid();
    const int caben = g->FilasQueCaben() + 2;
    for (int c = 1; c <= 5; ++c)
        EXPECT_LE(g->TextosPedidos(c), 3 * caben) << c;
    e.PulsaCabecera(2);
    EXPECT_EQ(g->Texto(1, 2), QStringLiteral("P0001"));
    EXPECT_EQ(g->Texto(n, 1), QStringLiteral("1"));
    g->scrollToBottom();
    QApplication::processEvents();
    PulsaFila(g, n);
    EXPECT_EQ(Caja(*e.v, "TextNombre")->text(), QStringLiteral("P3000"));
    EXPECT_LE(g->TextosPedidos(3), 6 * caben) << "the other columns only for the rows shown";
}

// A register of the largest size the file holds is striped by the fill
// alone: no row keeps a colour of its own, a clicked row is highlighted and
// goes back to its stripe when another is clicked, and a sort keeps the
// stripes in place.
TEST(FormGesLista, FranjasSinColorPorFila)
{
    const int n = 32767;
    QList<QStringList> entradas;
    for (int k = 1; k <= n; ++k)
        entradas.append({QString::number(k), QStringLiteral("P%1").arg(n + 1 - k), QStringLiteral("WG"),
                         QStringLiteral("Sipcam"), QStringLiteral("02/01/2010")});
    ConLista e(entradas);
    QApplication::processEvents();
    Rejilla* g = e.Grid();
    const QColor par(214, 228, 245), impar(240, 240, 240);
    EXPECT_EQ(g->ColoresGuardados(), 0);
    for (int f : {1, 2, 3, n - 1, n})
        EXPECT_EQ(g->ColorDeCelda(f, 2), f % 2 == 0 ? par : impar) << f;
    PulsaFila(g, 2);
    EXPECT_EQ(g->ColorDeFila(2), Resaltado());
    PulsaFila(g, 3);
    EXPECT_EQ(g->ColorDeFila(2), par);
    EXPECT_EQ(g->ColorDeFila(3), Resaltado());
    EXPECT_LE(g->ColoresGuardados(), g->Columnas());
    e.PulsaCabecera(2);
    EXPECT_EQ(g->ColorDeFila(3), impar);
    EXPECT_EQ(g->ColorDeFila(4), par);
}

// After a sort a click, the pick and the delete reach the entry shown in the
// row clicked.
TEST(FormGesLista, TrasOrdenarActuaSobreLaEntradaMostrada)
{
    {
        ConLista e(kTres);
        e.PulsaCabecera(5);
        PulsaFila(e.Grid(), 1);
        EXPECT_EQ(Caja(*e.v, "TextNombre")->text(), QStringLiteral("Mancozeb"));
        Pulsa(*e.v, "ButtonAgregar");
        EXPECT_EQ(e.elegido, QStringList{"Mancozeb"});
        EXPECT_FALSE(e.v->isVisible());
        EXPECT_EQ(e.m->NumProductosAutorizados(), 0);
    }
    {
        ConLista e(kTres);
        e.PulsaCabecera(2);
        PulsaFila(e.Grid(), 1);
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kEliminar);
        Pulsa(*e.v, "EliminarProducto");
        EXPECT_EQ(e.NombresFichero(), QStringList({"Cobre", "Mancozeb"}));
        // The next fill shows the stored order again.
        EXPECT_EQ(e.Nombres(), QStringList({"Cobre", "Mancozeb"}));
    }
}

TEST(FormGesLista, DobleClicEligeLaEntrada)
{
    ConLista e(kTres);
    PulsaFila(e.Grid(), 2, true);
    EXPECT_EQ(e.elegido, QStringList{"Azufre"});
}

// The shipped list holds only the heading: the first product can be added,
// and the file then holds the heading and that entry.
TEST(FormGesLista, AgregaAUnaListaVacia)
{
    ConLista e({});
    Escribe(Caja(*e.v, "TextRegistro"), QStringLiteral("25.123"));
    Escribe(Caja(*e.v, "TextNombre"), QStringLiteral("Piñón"));
    PulsaConfirmando(*e.v, "AgregarProducto", kAgregar);
    EXPECT_EQ(LeeBytes(e.Ruta(kProductos)), kCabeceraCsv + "\"25.123\",\"Pi\xF1\xF3n\",\"\",\"\",\"\"\r\n");
    EXPECT_TRUE(Caja(*e.v, "TextNombre")->text().isEmpty());
    EXPECT_EQ(e.Nombres(), QStringList{"Piñón"});
}

// A double quote would end the value early in the file: it is refused
// before anything is asked or written.
TEST(FormGesLista, ComillasDoblesSeNiegan)
{
    ConLista e(kTres);
    PulsaFila(e.Grid(), 1);
    Escribe(Caja(*e.v, "TextFormulado"), QStringLiteral("20\" WG"));
    const QByteArray antes = LeeBytes(e.Ruta(kProductos));
    GuionTest guion;
    guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("Los datos del producto no pueden llevar comillas dobles"));
    guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("Los datos del producto no pueden llevar comillas dobles"));
    Pulsa(*e.v, "AgregarProducto");
    Pulsa(*e.v, "ModificarProducto");
    EXPECT_EQ(LeeBytes(e.Ruta(kProductos)), antes);
    EXPECT_EQ(e.m->NumProductosAutorizados(), 3);
}

// Cancel in a confirmation changes nothing.
TEST(FormGesLista, ConfirmacionCanceladaNoCambiaNada)
{
    ConLista e(kTres);
    PulsaFila(e.Grid(), 2);
    GuionTest guion;
    guion.Espera(Tipo::Confirmacion, kEliminar, Respuesta::Cancelar);
    Pulsa(*e.v, "EliminarProducto");
    EXPECT_EQ(e.NombresFichero(), QStringList({"Cobre", "Azufre", "Mancozeb"}));
    EXPECT_EQ(Caja(*e.v, "TextNombre")->text(), QStringLiteral("Azufre"));
}

// Without the file the user is told, under the list's own title, and
// nothing opens: the window that asked goes on as it was.
TEST(FormGesLista, SinFicheroAvisaYNoAbre)
{
    Entorno e;
    bool elegido = false;
    GuionTest guion;
    guion.Espera(Tipo::Mensaje, QStringLiteral("El fichero (Productos.csv) no existe, vuelva a ponerlo en la carpeta "
                                               "de su programa o pídelo al distribuidor de su producto"));
    SinDialogo sin;
    FormGesLista::Abre(*e.m, [&](const ProductoAutorizado&) { elegido = true; }, nullptr);
    ASSERT_EQ(guion.Vistas().size(), 1);
    EXPECT_EQ(guion.Vistas()[0].titulo, QStringLiteral("¡Aviso de este programa!"));
    EXPECT_FALSE(sin.Abierto());
    EXPECT_FALSE(elegido);
}

// The sheet: the first comma of the number becomes a point in the entry,
// the address drops the first point; without a network nothing opens.
TEST(FormGesLista, FichaDelMinisterio)
{
    for (const bool red : {true, false}) {
        ConLista e({{"25,123", "Cobre", "", "", ""}});
        Escritorio escritorio({QStringLiteral("https")});
        Red hay(red);
        PulsaFila(e.Grid(), 1);
        Pulsa(*e.v, "BotonMinisterio");
        EXPECT_EQ(e.m->ProductosAutorizados[1].RegistroProductoAutorizado, QStringLiteral("25.123"));
        EXPECT_EQ(escritorio.abiertos,
                  red ? QStringList{FormGesFitosanitarios::DireccionFicha(QStringLiteral("25.123"))} : QStringList());
        EXPECT_TRUE(escritorio.abiertos.isEmpty() || escritorio.abiertos[0].endsWith(QStringLiteral("/25123.pdf")));
        EXPECT_FALSE(Boton(*e.v, "BotonMinisterio")->isEnabled());
    }
}

// From the product editor: the pick fills registration, commercial name,
// formulation and holder, marks the product modified and leaves the date
// out; the editor keeps what was typed before.
TEST(FormGesLista, ElegirDesdeElEditorDeProductos)
{
    Entorno e;
    EscribeBytes(e.Ruta(kProductos), kCabeceraCsv + "\"25.123\",\"Cobre 50\",\"WP\",\"Agro\",\"15/03/2009\"\r\n");
    auto editor = EditorNuevo<FormGesFitosanitarios>(*e.m, e.m->Fitosanitarios, e.m->EdicionFitosanitario);
    Escribe(Caja(*editor, "TextEnvase"), QStringLiteral("5 l"));
    EnModal<FormGesLista>([](FormGesLista& lista) {
        PulsaFila(Hijo<Rejilla>(lista, "GridLista"), 1);
        Pulsa(lista, "ButtonAgregar");
    });
    Pulsa(*editor, "CommandListado");
    EXPECT_EQ(Caja(*editor, "TextRegistro")->text(), QStringLiteral("25.123"));
    EXPECT_EQ(Hijo<QComboBox>(*editor, "ComboSubcategoria")->currentText(), QStringLiteral("Cobre 50"));
    EXPECT_EQ(Caja(*editor, "TextMa")->text(), QStringLiteral("WP"));
    EXPECT_EQ(Caja(*editor, "TextTitular")->text(), QStringLiteral("Agro"));
    EXPECT_EQ(Caja(*editor, "TextEnvase")->text(), QStringLiteral("5 l"));
    EXPECT_EQ(e.m->EdicionFitosanitario.Modificado, -1);
    EXPECT_EQ(e.m->NumProductosAutorizados(), 0);
}

// Without the list the editor stays open with its input.
TEST(FormGesLista, SinFicheroElEditorSigueConSusDatos)
{
    Entorno e;
    auto editor = EditorNuevo<FormGesFitosanitarios>(*e.m, e.m->Fitosanitarios, e.m->EdicionFitosanitario);
    Escribe(Caja(*editor, "TextMa"), QStringLiteral("SC"));
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Tipo::Mensaje, QStringLiteral("El fichero (Productos.csv) no existe"));
        Pulsa(*editor, "CommandListado");
    }
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Caja(*editor, "TextMa")->text(), QStringLiteral("SC"));
    EXPECT_EQ(e.m->Fitosanitarios.Num(), 1);
}

// An add, a modify or a delete whose file cannot be written is told and
// taken back: the list in memory and on screen is what the file holds, the
// boxes keep what was typed and the entry stays chosen; once the disk has
// room the same button stores the change.
TEST(FormGesLista, CambioSinGrabarSeDeshace)
{
    struct Caso {
        const char* boton;
        QString pregunta;
        QString nombresTras;
    } const casos[] = {
        {"AgregarProducto", kAgregar, QStringLiteral("Cobre,Azufre,Mancozeb,Nuevo")},
        {"ModificarProducto", QStringLiteral("Confirmar la modificación de este formulado  ¿Esta seguro?"),
         QStringLiteral("Cobre,Nuevo,Mancozeb")},
        {"EliminarProducto", kEliminar, QStringLiteral("Cobre,Mancozeb")},
    };
    for (const Caso& c : casos) {
        ConLista e(kTres);
        const QByteArray antes = LeeBytes(e.Ruta(kProductos));
        const QString resultado = EnDiscoLleno(16, [&] {
            PulsaFila(e.Grid(), 2);
            Escribe(Caja(*e.v, "TextNombre"), QStringLiteral("Nuevo"));
            PulsaConfirmando(*e.v, c.boton, c.pregunta);
            QStringList memoria;
            for (const ProductoAutorizado& p : e.m->ProductosAutorizados)
                memoria << p.NombreProductoAutorizado;
            QStringList r{QString::number(e.errores.size()), memoria.join(QLatin1Char(',')),
                          e.Nombres().join(QLatin1Char(',')), Caja(*e.v, "TextNombre")->text(),
                          QString::number(Boton(*e.v, "EliminarProducto")->isEnabled()),
                          QString::number(LeeBytes(e.Ruta(kProductos)) == antes)};
            LiberaDisco();
            PulsaConfirmando(*e.v, c.boton, c.pregunta);
            r << QString::number(e.errores.size()) << e.NombresFichero().join(QLatin1Char(','))
              << e.Nombres().join(QLatin1Char(','));
            return r.join(QLatin1Char('|'));
        });
        const QString esperado = QStringLiteral("1|Cobre,Azufre,Mancozeb|Cobre,Azufre,Mancozeb|Nuevo|1|1|1|")
                                 + c.nombresTras + QLatin1Char('|') + c.nombresTras;
        EXPECT_EQ(resultado.toStdString(), esperado.toStdString()) << c.boton;
    }
}

// A list at the row limit takes no more entries, and says so.
TEST(FormGesLista, ListaLlenaLoDice)
{
    ConLista e(kTres);
    while (e.m->ProductosAutorizados.Crece())
        ;
    const QByteArray antes = LeeBytes(e.Ruta(kProductos));
    Escribe(Caja(*e.v, "TextNombre"), QStringLiteral("Nuevo"));
    GuionTest guion;
    guion.Espera(Tipo::Confirmacion, kAgregar, Respuesta::Aceptar);
    guion.Espera(Tipo::Aviso, QStringLiteral("No caben más formulados en el listado de productos autorizados: se "
                                             "ha llegado al máximo de 32767."));
    Pulsa(*e.v, "AgregarProducto");
    EXPECT_EQ(guion.Vistas().size(), 2);
    EXPECT_EQ(e.m->NumProductosAutorizados(), 32767);
    EXPECT_EQ(LeeBytes(e.Ruta(kProductos)), antes);
    EXPECT_EQ(Caja(*e.v, "TextNombre")->text(), QStringLiteral("Nuevo"));
}

} // namespace prueba_form_ges_lista_test
