#include "masters/apoyo_maestros.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/impresion_maestros.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace prueba_subcategorias_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace prueba_subcategorias {

const QString kFichero = QStringLiteral("Subcategorias .Ges");
const QString kConfirma = QStringLiteral("Confirmar la eliminación de esta subcategoría  ¿Esta seguro?");
const QString kUsada = QStringLiteral(
    "No se puede eliminar esta subcategoría porque existen gastos e ingresos asociados. Elimine primero los "
    "apuntes de gastos e ingresos asociados.");
const QString kSinCategoria = QStringLiteral("Debe introducir la categoría a la que pertenece");

// Categories Abonos (2 subcategories), Vacía (none), Riego (1), and an
// orphan subcategory of a category that is gone.
struct Escena : ConMaestros {
    Escena()
    {
        Categorias({QStringLiteral("Abonos"), QStringLiteral("Vacía"), QStringLiteral("Riego")});
        Subcategoria(QStringLiteral("Urea"), QStringLiteral("Abonos"), QStringLiteral("Kg."), 0, QStringLiteral("n"));
        Subcategoria(QStringLiteral("Tubo"), QStringLiteral("Riego"), QStringLiteral("Ud."), 1);
        Subcategoria(QStringLiteral("Suelta"), QStringLiteral("Perdida"));
        Subcategoria(QStringLiteral("Nitrato"), QStringLiteral("Abonos"), QString(), 2);
    }
    Rejilla* G() const { return Grid("GridSubcategorias"); }
};

TEST(Subcategorias, AgrupadasConCabecerasYFilaEnBlanco)
{
    Escena e;
    e.Abre(8);
    Rejilla* g = e.G();
    EXPECT_EQ(Fila(g, 0), (QStringList{QStringLiteral("         Nº Orden"),
                                       QStringLiteral("                         Nombre "), QStringLiteral("Unidad"),
                                       QStringLiteral("  G/I"),
                                       QStringLiteral("                          Observaciones")}));
    EXPECT_EQ(Fila(g, 1).mid(0, 2), (QStringList{QStringLiteral("CATEGORÍA Nº 1"), QStringLiteral("Abonos")}));
    EXPECT_TRUE(g->Negrita(1, 0));
    EXPECT_EQ(Fila(g, 2), (QStringList{QStringLiteral("Sub-Categoría nº 1"), QStringLiteral("Urea"),
                                       QStringLiteral("Kg."), QStringLiteral("Gasto"), QStringLiteral("n")}));
    EXPECT_EQ(Fila(g, 3).mid(0, 4), (QStringList{QStringLiteral("Sub-Categoría nº 2"), QStringLiteral("Nitrato"),
                                                 QString(), QStringLiteral("Gasto")}));
    EXPECT_EQ(Fila(g, 4), QStringList(5, QString()));
    EXPECT_EQ(Fila(g, 5).mid(0, 2), (QStringList{QStringLiteral("CATEGORÍA Nº 3"), QStringLiteral("Riego")}));
    EXPECT_EQ(g->Texto(6, 3), QStringLiteral("Ingreso"));
    EXPECT_FALSE(g->Negrita(6, 0));
    // Abonos 2+2, Vacía 2, Riego 2+1, less one: the orphan is not counted.
    EXPECT_EQ(e.v->Seccion(2)->FilasListado(), 8);

    // The blank row and a heading select nothing.
    for (int fila : {4, 5}) {
        PulsaFila(g, fila);
        EXPECT_TRUE(FilasResaltadas(g).isEmpty()) << fila;
        EXPECT_FALSE(e.B("ModificarSubcategorias")->isEnabled()) << fila;
        SinDialogo vigilante;
        e.B("EliminarSubcategorias")->click();
        EXPECT_FALSE(vigilante.Abierto());
    }
}

TEST(Subcategorias, PlanaMuestraLaHuerfanaYFiltradaSoloSuCategoria)
{
    Escena e;
    e.Abre(8);
    Pulsa(*e.v, "BotonListado2");
    Rejilla* g = e.G();
    EXPECT_EQ(g->Texto(0, 2), QStringLiteral("   Categoría a que pertenece"));
    EXPECT_EQ(Columna(g, 1, 4), (QStringList{QStringLiteral("Urea"), QStringLiteral("Tubo"), QStringLiteral("Suelta"),
                                             QStringLiteral("Nitrato")}));
    EXPECT_EQ(e.m->ModoListado, 2);
    EXPECT_EQ(e.v->ComboCategorias()->currentText(), QStringLiteral("Filtrar por categorías"));

    Elige(*e.v, "ComboCategorias", QStringLiteral("Abonos"));
    EXPECT_EQ(Columna(g, 0, 3), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 4"), QString()}));
    EXPECT_EQ(Columna(g, 1, 2), (QStringList{QStringLiteral("Urea"), QStringLiteral("Nitrato")}));
    EXPECT_EQ(e.m->ModoListado, 3);

    // A double click on the second row opens the subcategory it shows.
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) {
        EXPECT_EQ(Caja(f, "TextNombreSubcategoria")->text(), QStringLiteral("Nitrato"));
        EXPECT_EQ(Hijo<QLabel>(f, "Label4")->text(), QStringLiteral("Nº 4"));
        Pulsa(f, "Cancelar");
    });
    PulsaFila(g, 2, true);

    Elige(*e.v, "ComboCategorias", QStringLiteral("Listar todos"));
    EXPECT_EQ(g->Texto(0, 0), QStringLiteral("         Nº Orden"));
    EXPECT_EQ(e.m->ModoListado, 1);
}

// Modify on the last subcategory of the last group opens it; a double click
// on a grid row beyond the table's count does nothing.
TEST(Subcategorias, ModificarTraduceLaFilaYDobleClicMasAllaNoHaceNada)
{
    Escena e;
    e.Abre(8);
    Rejilla* g = e.G();
    PulsaFila(g, 6);
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) {
        EXPECT_EQ(Caja(f, "TextNombreSubcategoria")->text(), QStringLiteral("Tubo"));
        EXPECT_TRUE(Hijo<QRadioButton>(f, "OptionIngreso")->isChecked());
        EXPECT_EQ(Hijo<ComboElegir>(f, "ComboUnidades")->currentText(), QStringLiteral("Ud."));
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("ModificarSubcategorias"));
    EXPECT_EQ(e.m->EdicionSubcategoria.Seleccion, 0);

    PulsaFila(g, 6);
    ASSERT_EQ(e.m->EdicionSubcategoria.Seleccion, 6);
    SinDialogo vigilante(300);
    PulsaFila(g, 6, true);
    EXPECT_FALSE(vigilante.Abierto());
}

// After the book refused the delete, the selection still names the same grid
// row: Modify opens the same subcategory, not the table row 3.
TEST(Subcategorias, TrasNegarseAEliminarModificarAbreLaMisma)
{
    Escena e;
    e.ApunteLibro().SubcategoriaApunte = QStringLiteral("Nitrato");
    e.Abre(8);
    PulsaFila(e.G(), 3);
    PulsaConAviso(*e.v, "EliminarSubcategorias", kUsada);
    EXPECT_EQ(e.m->Subcategorias.Num(), 4);
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) {
        EXPECT_EQ(Caja(f, "TextNombreSubcategoria")->text(), QStringLiteral("Nitrato"));
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("ModificarSubcategorias"));
}

TEST(Subcategorias, EliminarVuelveAgrupadasYGraba)
{
    Escena e;
    e.Abre(8);
    Pulsa(*e.v, "BotonListado2");
    PulsaFila(e.G(), 2);
    PulsaConfirmando(*e.v, "EliminarSubcategorias", kConfirma);
    ASSERT_EQ(e.m->Subcategorias.Num(), 3);
    EXPECT_EQ(e.m->Subcategorias[2].NombreSubcategoria, QStringLiteral("Suelta"));
    EXPECT_EQ(e.v->Seccion(2)->Modo(), 1);
    EXPECT_TRUE(QFile::exists(e.Ruta(kFichero)));
    // The row that showed Tubo is blank now: a click there does nothing.
    PulsaFila(e.G(), 6);
    EXPECT_TRUE(FilasResaltadas(e.G()).isEmpty());
}

// Grouped Text reports the subcategory highlighted, not the table row of the
// grid row's number.
TEST(Subcategorias, TextoAgrupadoInformaLaElegida)
{
    Escena e;
    e.Abre(8);
    PulsaFila(e.G(), 3);
    InformeVisto visto;
    LeeInforme(*e.m, visto);
    Pulsa(e.B("TextoSubCategorias"));
    EXPECT_EQ(visto.seccion, 8);
    EXPECT_EQ(visto.modo, 1);
    EXPECT_TRUE(visto.texto.contains(QStringLiteral("Subcategoría: Nitrato"))) << visto.texto.toStdString();
    EXPECT_FALSE(visto.texto.contains(QStringLiteral("Suelta"))) << visto.texto.toStdString();
    EXPECT_FALSE(visto.texto.contains(QStringLiteral("Urea"))) << visto.texto.toStdString();
    // The selection is back on the grid row, still highlighted.
    EXPECT_EQ(e.m->EdicionSubcategoria.Seleccion, 3);
    EXPECT_EQ(FilasResaltadas(e.G()), QList<int>{3});
}

// ------------------------------------------------------------ the editor

TEST(EditorSubcategorias, SinCategoriaSeNiegaYLaEscritaNoSeToma)
{
    Escena e;
    e.Abre(8);
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) {
        auto* categoria = Hijo<ComboElegir>(f, "ComboSubcategoria");
        EXPECT_EQ(categoria->currentText(), QString::fromUtf8("Seleccion de una categoría"));
        EXPECT_EQ(Entradas(categoria).size(), 3);
        Teclea(f, "TextNombreSubcategoria", QStringLiteral("Goteo"));
        PulsaConAviso(f, "AceptarSubcategoria", kSinCategoria);
        ASSERT_TRUE(f.isVisible());
        // A typed unit is not kept: the list shows its last pick again.
        auto* unidades = Hijo<ComboElegir>(f, "ComboUnidades");
        Teclea(unidades->lineEdit(), QStringLiteral("x"));
        EXPECT_EQ(unidades->currentText(), QStringLiteral("Nada"));
        Elige(f, "ComboSubcategoria", QStringLiteral("Riego"));
        Elige(f, "ComboUnidades", QStringLiteral("Lt."));
        Pulsa(f, "OptionIngreso");
        Pulsa(f, "AceptarSubcategoria");
    });
    Pulsa(e.B("NewSubcategorias"));
    ASSERT_EQ(e.m->Subcategorias.Num(), 5);
    const Subcategoria& s = e.m->Subcategorias[5];
    EXPECT_EQ(s.NombreSubcategoria, QStringLiteral("Goteo"));
    EXPECT_EQ(s.CategoriaSubcategoria, QStringLiteral("Riego"));
    EXPECT_EQ(s.UnidadSubcategoria, QStringLiteral("Lt."));
    EXPECT_EQ(s.TipoSubcategoria, 1);
    const Tabla<Subcategoria> t = TablaEnFichero(*e.m, LeeFicheroSubcategorias, &Modelo::Subcategorias);
    ASSERT_EQ(t.Num(), 5);
    EXPECT_EQ(t[5].UnidadSubcategoria, QStringLiteral("Lt."));
}

TEST(EditorSubcategorias, CancelarDevuelveLaUnidadYNuevaSinTocarNoQueda)
{
    Escena e;
    e.Abre(8);
    Pulsa(*e.v, "BotonListado2");
    PulsaFila(e.G(), 1);
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) {
        Elige(f, "ComboUnidades", QStringLiteral("Tn."));
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("ModificarSubcategorias"));
    EXPECT_EQ(e.m->Subcategorias[1].UnidadSubcategoria, QStringLiteral("Kg."));

    GuionTest sinAvisos;
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) { Pulsa(f, "AceptarSubcategoria"); });
    Pulsa(e.B("NewSubcategorias"));
    EXPECT_EQ(e.m->Subcategorias.Num(), 4);
    EXPECT_FALSE(QFile::exists(e.Ruta(kFichero)));
}

// The "+" opens the category editor with caller 2; its closing refills the
// category list with the prompt shown.
TEST(EditorSubcategorias, MasCategoriaRellenaLaLista)
{
    Escena e;
    e.m->Subcategorias.Crece();
    e.m->EdicionSubcategoria.Nuevo = -1;
    FormGesSubcategorias f(*e.m);
    f.show();
    EnModal<FormGesCategorias>([](FormGesCategorias& c) {
        Teclea(c, "TextNombreCategoria", QStringLiteral("Maquinaria"));
        Pulsa(c, "AceptarCategoria");
    });
    Pulsa(f, "BotonCategoria");
    auto* lista = Hijo<ComboElegir>(f, "ComboSubcategoria");
    EXPECT_EQ(Entradas(lista).size(), 4);
    EXPECT_EQ(Entradas(lista).last(), QStringLiteral("Maquinaria"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("Maquinaria")) << "the category added is picked";
    EXPECT_EQ(e.m->EdicionCategoria.Origen, 2);
    Pulsa(f, "Cancelar");
}

// ------------------------------------------------------------ printouts

TEST(ImprimirSubcategorias, CortaObservaciones)
{
    const QString palabra(150, QLatin1Char('x'));
    EXPECT_EQ(CortaObservaciones(palabra), (QStringList{palabra.left(101), palabra.mid(101)}));
    const QString frase = QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(60, QLatin1Char('b'));
    EXPECT_EQ(CortaObservaciones(frase), (QStringList{QString(60, QLatin1Char('a')) + QLatin1Char(' '),
                                                      QString(60, QLatin1Char('b'))}));
    // A text whose second letter is a capital gets 70-character lines.
    const QString mayusculas = QStringLiteral("AB") + QString(80, QLatin1Char('C'));
    EXPECT_EQ(CortaObservaciones(mayusculas).first().size(), 69);
    EXPECT_EQ(CortaObservaciones(QStringLiteral("corto")), QStringList{QStringLiteral("corto")});
}

TEST(ImprimirSubcategorias, PlanaConColumnaYObservaciones)
{
    ConMaestros e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Categorias({QStringLiteral("Abonos")});
    const QString nombreLargo(40, QLatin1Char('n'));
    e.Subcategoria(nombreLargo, QStringLiteral("Abonos"), QStringLiteral("Kg."), 0, QString(74, QLatin1Char('a')));
    e.Subcategoria(QStringLiteral("Urea"), QStringLiteral("Abonos"), QString(), 0, QString(75, QLatin1Char('b')));
    e.Subcategoria(QStringLiteral("Palabra"), QStringLiteral("Abonos"), QString(), 0, QString(150, QLatin1Char('c')));
    e.Abre(8);
    Pulsa(*e.v, "BotonListado2");
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirSubcategorias")); }));
    const DocumentoImpreso& doc = captura.documentos[0];
    const QStringList textos = captura.Textos();
    // "1" + 10 blanks + 40 letters + " " + "Kg." = 55 characters: column 55.
    const OperacionImpresa* cabecera = Busca(doc, QString::fromUtf8("Categoría a que pertenece"));
    ASSERT_TRUE(cabecera);
    EXPECT_DOUBLE_EQ(cabecera->x, 54 * 2.0);
    EXPECT_TRUE(textos.contains(nombreLargo + QStringLiteral(" (Kg.)"))) << T(textos);
    // 74 characters on the label's line, 75 wrapped from the next line.
    const OperacionImpresa* etiqueta = Busca(doc, QStringLiteral("Observaciones:  "));
    const OperacionImpresa* corta = Busca(doc, QString(74, QLatin1Char('a')));
    ASSERT_TRUE(etiqueta && corta);
    EXPECT_NEAR(corta->y, etiqueta->y - 0.25, 1e-9);
    const OperacionImpresa* etiqueta2 = Busca(doc, QStringLiteral("Observaciones:  "), 1);
    const OperacionImpresa* larga = Busca(doc, QString(75, QLatin1Char('b')));
    ASSERT_TRUE(etiqueta2 && larga);
    EXPECT_GT(larga->y, etiqueta2->y + 1);
    EXPECT_DOUBLE_EQ(larga->x, 14 * 2.0);
    // The long word ends, cut at the line's width.
    EXPECT_TRUE(textos.contains(QString(101, QLatin1Char('c')))) << T(textos);
    EXPECT_TRUE(textos.contains(QString(49, QLatin1Char('c')))) << T(textos);
    EXPECT_EQ(e.m->EdicionSubcategoria.Seleccion, 0);
}

// Long notes near the foot of a page go on over the next page instead of
// being printed past the paper's edge.
TEST(ImprimirSubcategorias, ObservacionesLargasSiguenEnLaPaginaSiguiente)
{
    ConMaestros e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Categorias({QStringLiteral("Abonos")});
    QString notas;
    for (int k = 0; k < 300; ++k)
        notas += QStringLiteral("nota ");
    for (int k = 0; k < 30; ++k)
        e.Subcategoria(QStringLiteral("Sub %1").arg(k), QStringLiteral("Abonos"), QString(), 0, notas);
    e.Abre(8);
    Pulsa(*e.v, "BotonListado2");
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirSubcategorias")); }));
    const DocumentoImpreso& doc = captura.documentos[0];
    EXPECT_GT(doc.paginas.size(), 3u);
    EXPECT_EQ(FueraDelArea(doc), QStringList()) << T(FueraDelArea(doc));
    for (const PaginaImpresa& pagina : doc.paginas)
        for (const OperacionImpresa& o : TextosDePagina(pagina))
            EXPECT_LE(o.y, 283.0) << o.texto.toStdString();
}

TEST(ImprimirSubcategorias, AgrupadaSinCabeceraDeCategoriaVacia)
{
    Escena e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Abre(8);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirSubcategorias")); }));
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("RELACIÓN DE SUBCATEGORÍAS"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("CATEGORÍA Nº 1"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("CATEGORÍA Nº 2"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("CATEGORÍA Nº 3"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Suelta"))) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("Sub-Categoría nº 1")), 2) << T(textos);
}

} // namespace

}  // namespace prueba_subcategorias_test
