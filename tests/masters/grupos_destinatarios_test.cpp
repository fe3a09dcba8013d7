#include "masters/apoyo_maestros.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_grupos.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/impresion_maestros.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "holding/form_ges_personal.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace prueba_grupos_destinatarios_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace prueba_destinatarios {

const QString kGeneral = QStringLiteral("General .Ges");
const QString kDestinatarios = QStringLiteral("Destinatarios .Ges");
const QString kYaExiste = QStringLiteral("Nombre ya existente");
const QString kGrupoUsado = QStringLiteral(
    "No se puede eliminar este grupo porque esta siendo usado. Elimine primero los destinatarios asociados.");
const QString kBorraGrupo = QStringLiteral("Confirmar la eliminación de este grupo  ¿Esta seguro?");
const QString kDestinatarioUsado = QStringLiteral(
    "No se puede eliminar este destinatario porque existen gastos e ingresos asociados. Elimine primero los "
    "apuntes de gastos e ingresos asociados.");
const QString kBorraDestinatario = QStringLiteral("Confirmar la eliminación de este destinatario  ¿Esta seguro?");

QStringList NombresGrupos(const Modelo& m)
{
    QStringList n;
    for (const Grupo& g : m.Grupos)
        n << g.NombreGrupo;
    return n;
}

// ------------------------------------------------------------ groups

TEST(Grupos, NombreRepetidoOElPropioSeNiegan)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("Labs"), QStringLiteral("Coops")});
    FormGesGrupos f(*e.m);
    f.show();
    Escribe(Caja(f, "TextNombreGrupos"), QStringLiteral("Labs"));
    PulsaConAviso(f, "BotonNuevo", kYaExiste);
    EXPECT_EQ(e.m->Grupos.Num(), 2);
    PulsaFila(Hijo<Rejilla>(f, "GridGrupos"), 2);
    EXPECT_EQ(Caja(f, "TextNombreGrupos")->text(), QStringLiteral("Coops"));
    for (const QString& nombre : {QStringLiteral("Coops"), QStringLiteral("Labs")}) {
        Escribe(Caja(f, "TextNombreGrupos"), nombre);
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kYaExiste);
        Pulsa(f, "BotonModificar");
    }
    EXPECT_EQ(NombresGrupos(*e.m), (QStringList{QStringLiteral("Labs"), QStringLiteral("Coops")}));
    Escribe(Caja(f, "TextNombreGrupos"), QStringLiteral("Cooperativas"));
    Pulsa(f, "BotonModificar");
    EXPECT_EQ(NombresGrupos(*e.m), (QStringList{QStringLiteral("Labs"), QStringLiteral("Cooperativas")}));
    EXPECT_EQ(Hijo<Rejilla>(f, "GridGrupos")->Texto(2, 1), QStringLiteral("Cooperativas"));
    Pulsa(f, "BotonAgregar");
    EXPECT_FALSE(f.isVisible());
}

TEST(Grupos, EliminarNegadoSiLoUsaUnDestinatario)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("Labs"), QStringLiteral("Coops")});
    e.Destinatario(QStringLiteral("Coop del Sol"), QStringLiteral("Coops"));
    e.Destinatario(QStringLiteral("Labs"), QStringLiteral("labs"));
    FormGesGrupos f(*e.m);
    f.show();
    PulsaFila(Hijo<Rejilla>(f, "GridGrupos"), 2);
    PulsaConAviso(f, "EliminarGrupos", kGrupoUsado);
    EXPECT_EQ(e.m->Grupos.Num(), 2);
    // Named like a recipient, and like a group in another case: not used.
    PulsaFila(Hijo<Rejilla>(f, "GridGrupos"), 1);
    PulsaConfirmando(f, "EliminarGrupos", kBorraGrupo);
    EXPECT_EQ(NombresGrupos(*e.m), QStringList{QStringLiteral("Coops")});
}

// The close box is the exit: the groups added are written, and the list
// whose "+" opened the window picks the last group added.
TEST(Grupos, CerrarGrabaYRellenaElLlamador)
{
    ConMaestros e;
    LlamadorSuplente llamador("FormGesDestinatarios1", "ComboGrupos");
    e.m->EdicionGrupo.Origen = 1;
    FormGesGrupos f(*e.m);
    f.AbiertaPorMas(1);
    f.show();
    for (const QString& nombre : {QStringLiteral("Uno"), QStringLiteral("Dos")}) {
        Escribe(Caja(f, "TextNombreGrupos"), nombre);
        Pulsa(f, "BotonNuevo");
    }
    f.close();
    EXPECT_EQ(Entradas(llamador.combo), (QStringList{QStringLiteral("Uno"), QStringLiteral("Dos")}));
    EXPECT_EQ(llamador.combo->currentText(), QStringLiteral("Dos"));
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroGeneral(*otra);
    EXPECT_EQ(NombresGrupos(*otra), (QStringList{QStringLiteral("Uno"), QStringLiteral("Dos")}));
    EXPECT_EQ(e.m->EdicionGrupo.Modificado, 0);
}

// The window opens on its name box: a name typed at once, as the window
// shows, then "Agregar" and Salir, makes the group.
TEST(Grupos, SeAbreEnLaCajaDelNombre)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("Labs")});
    bool abierta = false;
    EnModal<FormGesGrupos>([&](FormGesGrupos& f) {
        abierta = true;
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QWidget* foco = QApplication::focusWidget();
        EXPECT_EQ(foco, Caja(f, "TextNombreGrupos"));
        QTest::keyClicks(foco, QStringLiteral("Cooperativas"));
        Pulsa(f, "BotonNuevo");
        Pulsa(f, "BotonAgregar");
    });
    AbreGrupos(*e.m, 0, nullptr);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(NombresGrupos(*e.m), (QStringList{QStringLiteral("Labs"), QStringLiteral("Cooperativas")}));
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroGeneral(*otra);
    EXPECT_EQ(NombresGrupos(*otra), NombresGrupos(*e.m));
}

// ------------------------------------------------------------ recipients list

// Three groups of three recipients; a recipient of a group that is gone.
struct Tres : ConMaestros {
    Tres()
    {
        Grupos({QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3")});
        for (int g = 1; g <= 3; ++g)
            for (int k = 1; k <= 3; ++k)
                Destinatario(QStringLiteral("D%1%2").arg(g).arg(k), QStringLiteral("G%1").arg(g));
        Destinatario(QStringLiteral("Suelto"), QStringLiteral("Gx"));
    }
    Rejilla* G() const { return Grid("GridDestinatarios"); }
};

TEST(Destinatarios, AgrupadosConCabecerasEnUnoSeisYOnce)
{
    Tres e;
    e.Abre(9);
    Rejilla* g = e.G();
    ASSERT_EQ(g->Columnas(), 16);
    EXPECT_EQ(g->Texto(0, 0), QStringLiteral("      Nº"));
    EXPECT_EQ(g->Texto(0, 14), QStringLiteral("         Grupo a que pertenece "));
    for (int fila : {1, 6, 11}) {
        EXPECT_TRUE(g->Negrita(fila, 0)) << fila;
        EXPECT_TRUE(g->Texto(fila, 0).startsWith(QStringLiteral("Nº "))) << fila;
    }
    EXPECT_EQ(Fila(g, 6).mid(0, 2), (QStringList{QStringLiteral("Nº 2"), QStringLiteral("G2")}));
    EXPECT_EQ(Fila(g, 7).mid(0, 2), (QStringList{QStringLiteral("Nº 1"), QStringLiteral("D21")}));
    EXPECT_EQ(g->Texto(14, 1), QStringLiteral("D33"));
    EXPECT_EQ(g->Texto(15, 1), QString());
    // The recipient of a group that is gone comes last, under a heading of
    // its own.
    EXPECT_EQ(Fila(g, 16).mid(0, 2), (QStringList{QString(), QStringLiteral("Sin grupo")}));
    EXPECT_TRUE(g->Negrita(16, 1));
    EXPECT_EQ(Fila(g, 17).mid(0, 2), (QStringList{QStringLiteral("Nº 1"), QStringLiteral("Suelto")}));
    EXPECT_EQ(g->Texto(18, 1), QString());

    Pulsa(*e.v, "BotonListado2");
    EXPECT_EQ(g->Texto(10, 1), QStringLiteral("Suelto"));
    EXPECT_EQ(g->Texto(10, 0), QStringLiteral(" 10"));
    EXPECT_EQ(e.v->ComboGrupos()->currentText(), QStringLiteral("Filtrar por destinatarios"));

    Elige(*e.v, "ComboGrupos", QStringLiteral("G3"));
    EXPECT_EQ(Columna(g, 0, 3), (QStringList{QStringLiteral(" 7"), QStringLiteral(" 8"), QStringLiteral(" 9")}));
    PulsaFila(g, 2);
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EXPECT_EQ(Caja(f, "TextNombreDestinatario")->text(), QStringLiteral("D32"));
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("ModificarDestinatarios"));
}

// Recipients saved without a group, or with one that is gone, are listed
// after the groups, grouped and with "Listar todos" alike, and each is
// reached from its row.
TEST(Destinatarios, LosDeNingunGrupoSeListanTrasLosGrupos)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("G1")});
    e.Destinatario(QStringLiteral("S1"), QString());
    e.Destinatario(QStringLiteral("A"), QStringLiteral("G1"));
    for (int k = 2; k <= 5; ++k)
        e.Destinatario(QStringLiteral("S%1").arg(k), QString());
    e.Destinatario(QStringLiteral("S6"), QStringLiteral("Gx"));
    e.Abre(9);
    Rejilla* g = e.Grid("GridDestinatarios");
    const QStringList esperadas = {QStringLiteral("G1"), QStringLiteral("A"),  QString(),          QStringLiteral("Sin grupo"),
                                   QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4"),
                                   QStringLiteral("S5"), QStringLiteral("S6"), QString()};
    EXPECT_EQ(Columna(g, 1, int(esperadas.size())), esperadas);
    Elige(*e.v, "ComboGrupos", QStringLiteral("Listar todos"));
    EXPECT_EQ(Columna(g, 1, int(esperadas.size())), esperadas);
    PulsaFila(g, 7);
    EXPECT_TRUE(e.B("ModificarDestinatarios")->isEnabled());
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EXPECT_EQ(Caja(f, "TextNombreDestinatario")->text(), QStringLiteral("S3"));
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("ModificarDestinatarios"));
    PulsaFila(g, 4);
    EXPECT_FALSE(e.B("ModificarDestinatarios")->isEnabled()) << "a heading is no recipient";
}

// A refused delete leaves the selection on the same row: Delete again is
// refused again for the same recipient; deleting the last one of the
// grouped layout deletes that one.
TEST(Destinatarios, EliminarNegadoYUltimoDelAgrupado)
{
    Tres e;
    e.ApunteLibro().DestinatarioApunte = QStringLiteral("D12");
    e.Abre(9);
    PulsaFila(e.G(), 3);
    for (int vez = 0; vez < 2; ++vez)
        PulsaConAviso(*e.v, "EliminarDestinatarios", kDestinatarioUsado);
    EXPECT_EQ(e.m->Destinatarios.Num(), 10);
    PulsaFila(e.G(), 14);
    PulsaConfirmando(*e.v, "EliminarDestinatarios", kBorraDestinatario);
    ASSERT_EQ(e.m->Destinatarios.Num(), 9);
    EXPECT_EQ(e.m->Destinatarios[9].NombreDestinatario, QStringLiteral("Suelto"));
    EXPECT_EQ(e.m->Destinatarios[8].NombreDestinatario, QStringLiteral("D32"));
    const Tabla<Destinatario> t = TablaEnFichero(*e.m, LeeFicheroDestinatarios, &Modelo::Destinatarios);
    EXPECT_EQ(t.Num(), 9);
}

// 3000 recipients of one group: the last one is shown and can be chosen.
TEST(Destinatarios, TresMilElUltimoSeMuestraYSeElige)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("G")});
    for (int k = 1; k <= 3000; ++k)
        e.Destinatario(QStringLiteral("D%1").arg(k), QStringLiteral("G"));
    e.Abre(9);
    Rejilla* g = e.Grid("GridDestinatarios");
    EXPECT_EQ(g->Texto(3001, 1), QStringLiteral("D3000"));
    g->scrollToBottom();
    QApplication::processEvents();
    PulsaFila(g, 3001);
    EXPECT_EQ(e.v->Seccion(3)->RegistroElegido(), 3000);
    EXPECT_TRUE(e.B("ModificarDestinatarios")->isEnabled());
}

// An activation with the recipients and their groups as they were does not
// rebuild the list: the rows clicked since take back their light colour and
// the selected one stays highlighted, as a rebuild shows them. What an
// editor or the groups' window changed rebuilds it.
TEST(Destinatarios, UnaActivacionSinCambiosNoReconstruyeLaLista)
{
    Tres e;
    e.Abre(9);
    SeccionMaestro* s = e.v->Seccion(3);
    Rejilla* g = e.G();
    // Three groups of three, and the recipient of no group under its own
    // heading.
    ASSERT_EQ(s->FilasListado(), 17);
    const auto colores = [g] {
        QList<QColor> c;
        for (int f = 1; f < g->Filas(); ++f)
            c << g->ColorDeFila(f);
        return c;
    };
    PulsaFila(g, 7);
    PulsaFila(g, 13);
    const int antes = s->Reconstrucciones();
    e.v->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{13});
    EXPECT_FALSE(g->ColorDeFila(7).isValid());
    const QList<QColor> sinReconstruir = colores();
    e.m->Grupos.AnotaCambio();
    e.v->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 1);
    EXPECT_EQ(colores(), sinReconstruir);

    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EXPECT_EQ(Caja(f, "TextNombreDestinatario")->text(), QStringLiteral("D32"));
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("ModificarDestinatarios"));
    EXPECT_EQ(s->Reconstrucciones(), antes + 2);
    e.v->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 2);

    // A group added in its window: two more rows, none shown.
    EnModal<FormGesGrupos>([](FormGesGrupos& f) {
        Escribe(Caja(f, "TextNombreGrupos"), QStringLiteral("G4"));
        Pulsa(f, "BotonNuevo");
        Pulsa(f, "BotonAgregar");
    });
    Pulsa(*e.v, "BotonGrupos");
    EXPECT_EQ(s->Reconstrucciones(), antes + 3);
    EXPECT_EQ(s->FilasListado(), 19);
    EXPECT_EQ(Fila(g, 13).mid(0, 2), (QStringList{QStringLiteral("Nº 2"), QStringLiteral("D32")}));
}

// A group made with the "+" of a recipient editor opened from the list is
// offered by "Filtrar por grupos" as soon as the editor closes, and one
// renamed in the group window under its new name; the filter keeps what it
// showed. The subcategories' filter follows the categories the same way.
TEST(Destinatarios, LosFiltrosSiguenLoCreadoConMas)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("G1")});
    e.Categorias({QStringLiteral("Riego")});
    e.Abre(9);
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EnModal<FormGesGrupos>([](FormGesGrupos& g) {
            Escribe(Caja(g, "TextNombreGrupos"), QStringLiteral("Cooperativas"));
            Pulsa(g, "BotonNuevo");
            Pulsa(g, "BotonAgregar");
        });
        Pulsa(f, "BotonDestinatario");
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("NewDestinatarios"));
    EXPECT_EQ(Entradas(e.v->ComboGrupos()),
              (QStringList{QStringLiteral("Listar todos"), QStringLiteral("G1"), QStringLiteral("Cooperativas")}));
    EXPECT_EQ(e.v->ComboGrupos()->currentText(), QStringLiteral("Filtrar por grupos"));

    EnModal<FormGesGrupos>([](FormGesGrupos& g) {
        PulsaFila(Hijo<Rejilla>(g, "GridGrupos"), 1);
        Escribe(Caja(g, "TextNombreGrupos"), QStringLiteral("Almacenes"));
        Pulsa(g, "BotonModificar");
        Pulsa(g, "BotonAgregar");
    });
    Pulsa(*e.v, "BotonGrupos");
    EXPECT_EQ(Entradas(e.v->ComboGrupos()), (QStringList{QStringLiteral("Listar todos"), QStringLiteral("Almacenes"),
                                                        QStringLiteral("Cooperativas")}));

    Pulsa(*e.v, "BotonSubcategorias");
    Elige(*e.v, "ComboCategorias", QStringLiteral("Riego"));
    EnModal<FormGesSubcategorias>([](FormGesSubcategorias& f) {
        EnModal<FormGesCategorias>([](FormGesCategorias& c) {
            Teclea(c, "TextNombreCategoria", QStringLiteral("Abonos"));
            Pulsa(c, "AceptarCategoria");
        });
        Pulsa(f, "BotonCategoria");
        Pulsa(f, "Cancelar");
    });
    Pulsa(e.B("NewSubcategorias"));
    EXPECT_EQ(Entradas(e.v->ComboCategorias()),
              (QStringList{QStringLiteral("Listar todos"), QStringLiteral("Riego"), QStringLiteral("Abonos")}));
    EXPECT_EQ(e.v->ComboCategorias()->currentText(), QStringLiteral("Riego"));
}

// ------------------------------------------------------------ recipient editor

TEST(EditorDestinatarios, NuevoConGrupoGrabaYCancelarRestaura)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("Labs")});
    e.Abre(9);
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EXPECT_EQ(Hijo<QLabel>(f, "Label16")->text(), QStringLiteral("Nº 1"));
        EXPECT_EQ(Hijo<ComboElegir>(f, "ComboGrupos")->currentText(), QStringLiteral("Selecciona un grupo"));
        Teclea(f, "TextNombreDestinatario", QStringLiteral("Lab Sur"));
        Teclea(f, "TextPoblacionDestinatario", QStringLiteral("Motril"));
        Elige(f, "ComboGrupos", QStringLiteral("Labs"));
        Pulsa(f, "AceptarDestinatario");
    });
    Pulsa(e.B("NewDestinatarios"));
    ASSERT_EQ(e.m->Destinatarios.Num(), 1);
    EXPECT_EQ(e.m->Destinatarios[1].GrupoDestinatario, QStringLiteral("Labs"));
    // Count, then the 15 columns one after another in the file's order.
    const QByteArray bytes = LeeBytes(e.Ruta(kDestinatarios));
    EXPECT_EQ(HexDe(bytes.left(2 + 2 + 14)), HexDe(Hex("01 00  07 00 4C 00 61 00 62 00 20 00 53 00 75 00 72 00")));
    EXPECT_TRUE(bytes.contains(Hex("06 00 4D 00 6F 00 74 00 72 00 69 00 6C 00")));
    EXPECT_TRUE(bytes.contains(Hex("04 00 4C 00 61 00 62 00 73 00")));

    PulsaFila(e.Grid("GridDestinatarios"), 2);
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        Teclea(f, "TextNombreDestinatario", QStringLiteral("X"));
        f.close();
    });
    Pulsa(e.B("ModificarDestinatarios"));
    EXPECT_EQ(e.m->Destinatarios[1].NombreDestinatario, QStringLiteral("Lab Sur"));
    EXPECT_EQ(e.m->EdicionDestinatario.Editando, 0);
}

// The "+" beside the group list: the groups window closed without adding
// one leaves the list on the recipient's own group, so that another change
// accepted keeps it; a group added there becomes the recipient's group, as
// a pick would, and is stored by Accept alone.
TEST(EditorDestinatarios, MasGrupoSinAgregarDejaElGrupoYElAgregadoSeGuarda)
{
    for (const bool agrega : {false, true}) {
        ConMaestros e;
        e.Grupos({QStringLiteral("Proveedores"), QStringLiteral("Laboratorios")});
        e.Destinatario(QStringLiteral("Lab"), QStringLiteral("Proveedores"));
        auto f = EditorEnFila<FormGesDestinatarios1>(*e.m, e.m->EdicionDestinatario, 1);
        EnModal<FormGesGrupos>([agrega](FormGesGrupos& g) {
            if (agrega) {
                Escribe(Caja(g, "TextNombreGrupos"), QStringLiteral("Viveros"));
                Pulsa(g, "BotonNuevo");
            }
            Pulsa(g, "BotonAgregar");
        });
        Pulsa(*f, "BotonDestinatario");
        const QString grupo = agrega ? QStringLiteral("Viveros") : QStringLiteral("Proveedores");
        EXPECT_EQ(Hijo<ComboElegir>(*f, "ComboGrupos")->currentText(), grupo) << agrega;
        if (!agrega)
            Teclea(*f, "TextTlf1Destinatario", QStringLiteral("958"));
        Pulsa(*f, "AceptarDestinatario");
        EXPECT_EQ(e.m->Destinatarios[1].GrupoDestinatario, grupo) << agrega;
        const Tabla<Destinatario> t = TablaEnFichero(*e.m, LeeFicheroDestinatarios, &Modelo::Destinatarios);
        ASSERT_EQ(t.Num(), 1) << agrega;
        EXPECT_EQ(t[1].GrupoDestinatario, grupo) << agrega;
    }
}

// An existing recipient without a group shows the second prompt and keeps
// an empty group; a changed one gets both pieces of advice.
TEST(EditorDestinatarios, SinGrupoAvisaYGuardaVacio)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("Labs")});
    e.Destinatario(QString(), QString());
    auto f = EditorEnFila<FormGesDestinatarios1>(*e.m, e.m->EdicionDestinatario, 1);
    EXPECT_EQ(Hijo<ComboElegir>(*f, "ComboGrupos")->currentText(),
              QStringLiteral("Selecciona un grupo de destinatario"));
    Teclea(*f, "TextCifDestinatario", QStringLiteral("B1"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Es recomendable introducir el nombre de destinatario"));
        guion.Espera(Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        Pulsa(*f, "AceptarDestinatario");
    }
    EXPECT_EQ(e.m->Destinatarios[1].GrupoDestinatario, QString());
    EXPECT_EQ(e.m->Destinatarios[1].CifDestinatario, QStringLiteral("B1"));
    EXPECT_TRUE(QFile::exists(e.Ruta(kDestinatarios)));
}

// The group list of a recipient being made follows the group window its
// "+" opens: the group it showed, renamed there, shows under its new name;
// deleted there, the list shows its prompt, and the recipient is stored
// without a group.
TEST(EditorDestinatarios, LaListaDeGruposSigueAlGrupoQueMostraba)
{
    ConMaestros e;
    e.Grupos({QStringLiteral("Labs"), QStringLiteral("Viveros")});
    auto f = EditorNuevo<FormGesDestinatarios1>(*e.m, e.m->Destinatarios, e.m->EdicionDestinatario);
    auto* grupos = Hijo<ComboElegir>(*f, "ComboGrupos");
    Elige(*f, "ComboGrupos", QStringLiteral("Viveros"));
    EnModal<FormGesGrupos>([](FormGesGrupos& g) {
        PulsaFila(Hijo<Rejilla>(g, "GridGrupos"), 2);
        Escribe(Caja(g, "TextNombreGrupos"), QStringLiteral("Semilleros"));
        Pulsa(g, "BotonModificar");
        Pulsa(g, "BotonAgregar");
    });
    Pulsa(*f, "BotonDestinatario");
    EXPECT_EQ(Entradas(grupos), (QStringList{QStringLiteral("Labs"), QStringLiteral("Semilleros")}));
    EXPECT_EQ(grupos->currentText(), QStringLiteral("Semilleros"));

    EnModal<FormGesGrupos>([](FormGesGrupos& g) {
        PulsaFila(Hijo<Rejilla>(g, "GridGrupos"), 2);
        PulsaConfirmando(g, "EliminarGrupos", kBorraGrupo);
        Pulsa(g, "BotonAgregar");
    });
    Pulsa(*f, "BotonDestinatario");
    EXPECT_EQ(Entradas(grupos), QStringList{QStringLiteral("Labs")});
    EXPECT_EQ(grupos->currentText(), QStringLiteral("Selecciona un grupo de destinatario"));

    Teclea(*f, "TextNombreDestinatario", QStringLiteral("Vivero Sur"));
    PulsaConAviso(*f, "AceptarDestinatario",
                  QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
    ASSERT_EQ(e.m->Destinatarios.Num(), 1);
    EXPECT_EQ(e.m->Destinatarios[1].GrupoDestinatario, QString());
}

// Callers 3, 16 and 17 get their lists refilled, and the list whose "+"
// added the recipient picks it; 6 to 14 refill nothing.
TEST(EditorDestinatarios, LlamadoresRellenanSuLista)
{
    struct Caso {
        int origen;
        const char* ventana;
        const char* lista;
        QString texto;   // empty: nothing refilled
    };
    const Caso casos[] = {
        {3, "FormGesExplotaciones2", "ComboRepresentante", QStringLiteral("B")},
        {16, "FormGesPersonal", "ComboPerceptor", QStringLiteral("B")},
        {17, "FormGesAnalisis", "ComboLaboratorio", QStringLiteral("B")},
        {17, "FormGesExplotaciones2", "ComboRepresentante", QStringLiteral("B")},
        {6, "FormGesExplotaciones2", "ComboRepresentante", QString()},
        {14, "FormGesPersonal", "ComboPerceptor", QString()},
    };
    for (const Caso& c : casos) {
        ConMaestros e;
        e.Destinatario(QStringLiteral("A"), QString());
        LlamadorSuplente llamador(c.ventana, c.lista);
        EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
            Teclea(f, "TextNombreDestinatario", QStringLiteral("B"));
            GuionTest guion;
            guion.Espera(Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
            Pulsa(f, "AceptarDestinatario");
        });
        NuevoDestinatario(*e.m, c.origen, nullptr);
        if (c.texto.isEmpty()) {
            EXPECT_EQ(Entradas(llamador.combo), QStringList{QStringLiteral("antes")}) << c.origen;
        } else {
            EXPECT_EQ(Entradas(llamador.combo), (QStringList{QStringLiteral("A"), QStringLiteral("B")})) << c.origen;
            EXPECT_EQ(llamador.combo->currentText(), c.texto) << c.origen;
        }
        EXPECT_EQ(e.m->EdicionDestinatario.Origen, 0);
    }
}

// A view button whose list names no recipient opens nothing.
TEST(EditorDestinatarios, VerSinDestinatarioNoAbreNada)
{
    ConMaestros e;
    e.Destinatario(QStringLiteral("A"), QString());
    SinDialogo vigilante(300);
    VerDestinatario(*e.m, 16, QStringLiteral("Selecciona un destinatario"), nullptr);
    EXPECT_FALSE(vigilante.Abierto());
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EXPECT_EQ(Caja(f, "TextNombreDestinatario")->text(), QStringLiteral("A"));
        Pulsa(f, "AceptarDestinatario");
    });
    VerDestinatario(*e.m, 16, QStringLiteral("A"), nullptr);
}

// The staff editor's "+" adds a recipient and its group "+" a group; both
// lists show what was added.
TEST(EditorDestinatarios, MasDelEditorDePersonal)
{
    ConMaestros e;
    PreparaExplotacion(*e.m, QStringLiteral("X"));
    auto f = EditorNuevo<FormGesPersonal>(*e.m, e.m->Personas, e.m->EdicionPersona);
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& d) {
        Teclea(d, "TextNombreDestinatario", QStringLiteral("Juan"));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        Pulsa(d, "AceptarDestinatario");
    });
    Pulsa(*f, "BotonPersonal");
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboPerceptor")), QStringList{QStringLiteral("Juan")});
    EnModal<FormGesGrupos>([](FormGesGrupos& g) {
        Escribe(Caja(g, "TextNombreGrupos"), QStringLiteral("Peones"));
        Pulsa(g, "BotonNuevo");
        Pulsa(g, "BotonAgregar");
    });
    Pulsa(*f, "BotonGrupos");
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboGrupos")), QStringList{QStringLiteral("Peones")});
    Pulsa(*f, "Cancelar");
}

// ------------------------------------------------------------ printouts

TEST(ImprimirDestinatarios, FichaSinTipoDeCarnetAlImprimirTodos)
{
    ConMaestros e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Destinatario(QStringLiteral("Lab"), QString());
    Destinatario& d = e.m->Destinatarios[1];
    d.CifDestinatario = QStringLiteral("B1");
    d.IdentificacionDestinatario = QStringLiteral("ROPO9");
    d.TipoCarnetDestinatario = QStringLiteral("Básico");
    e.Abre(9);
    Pulsa(*e.v, "BotonListado2");
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirDestinatarios")); }));
    const DocumentoImpreso& doc = captura.documentos[0];
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("RELACIÓN DE PROVEEDORES, ALMACENISTAS, ETC."))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Destinatario nº:  1"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Tipo carnet:  "))) << T(textos);
    // The first field at column 15, the next after 8 + the value + the
    // measured label: 15 + 8 + 3 + 8 = 34.
    const OperacionImpresa* nombre = Busca(doc, QStringLiteral("Nombre: "));
    const OperacionImpresa* cif = Busca(doc, QStringLiteral("CIF::  "));
    ASSERT_TRUE(nombre && cif);
    EXPECT_DOUBLE_EQ(nombre->x, 14 * 1.6);
    EXPECT_DOUBLE_EQ(cif->x, 33 * 1.6);
    EXPECT_EQ(e.m->EdicionDestinatario.Imprimiendo, 0);
}

// A grouped relation as PDF holds its title and a recipient's name.
TEST(ImprimirDestinatarios, RelacionAgrupadaEnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    Tres e;
    UnaImpresora impresora;
    const QString fichero = e.Ruta(QStringLiteral("Destinatarios.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) {
        ImprimeDestinatarios(nullptr, *e.m, 1, QString(), -1);
    });
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACIÓN DE DESTINATARIOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("D21"))) << texto.toStdString();
    // The recipient of a group that is gone is on paper too, last.
    EXPECT_TRUE(texto.contains(QStringLiteral("Suelto"))) << texto.toStdString();
}

// The grouped relation, printed with "Listar todos" chosen, lists the
// recipients of no group and of a group that is gone after the groups under
// "Sin grupo", in the order the list shows them, each numbered under it:
// the heading bold, where a group's name stands, spaced as a group's.
TEST(ImprimirDestinatarios, LosDeNingunGrupoSeImprimenTrasLosGrupos)
{
    ConMaestros e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Grupos({QStringLiteral("G1"), QStringLiteral("Vacío"), QStringLiteral("G2")});
    e.Destinatario(QStringLiteral("S1"), QString());
    e.Destinatario(QStringLiteral("A"), QStringLiteral("G1"));
    e.Destinatario(QStringLiteral("S2"), QStringLiteral("Borrado"));
    e.Destinatario(QStringLiteral("B"), QStringLiteral("G2"));
    e.Destinatario(QStringLiteral("S3"), QString());
    e.Abre(9);
    Elige(*e.v, "ComboGrupos", QStringLiteral("Listar todos"));
    const QStringList lista = Columna(e.Grid("GridDestinatarios"), 1, 10);
    ASSERT_EQ(lista, (QStringList{"G1", "A", "", "G2", "B", "", "Sin grupo", "S1", "S2", "S3"}));
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirDestinatarios")); }));

    QStringList impresos = captura.Textos();
    impresos.removeAll(QString());
    const qsizetype inicio = impresos.indexOf(QStringLiteral("Observaciones")) + 1;
    ASSERT_GT(inicio, 0) << T(impresos);
    // Then the page's number.
    const QStringList esperados = {"GRUPO Nº 1", "G1", "Dest. nº 1", "A", "GRUPO Nº 3", "G2", "Dest. nº 1", "B",
                                   "Sin grupo", "Dest. nº 1", "S1", "Dest. nº 2", "S2", "Dest. nº 3", "S3"};
    EXPECT_EQ(impresos.mid(inicio, esperados.size()), esperados) << T(impresos);
    EXPECT_EQ(impresos.size(), inicio + esperados.size() + 1) << T(impresos);

    const DocumentoImpreso& doc = captura.documentos[0];
    const OperacionImpresa* grupo = Busca(doc, QStringLiteral("G2"));
    const OperacionImpresa* sinGrupo = Busca(doc, QStringLiteral("Sin grupo"));
    const OperacionImpresa* a = Busca(doc, QStringLiteral("A"));
    const OperacionImpresa* b = Busca(doc, QStringLiteral("B"));
    const OperacionImpresa* s1 = Busca(doc, QStringLiteral("S1"));
    ASSERT_TRUE(grupo && sinGrupo && a && b && s1);
    EXPECT_DOUBLE_EQ(sinGrupo->x, grupo->x);
    EXPECT_TRUE(sinGrupo->fuente.Negrita);
    EXPECT_FALSE(s1->fuente.Negrita);
    EXPECT_DOUBLE_EQ(sinGrupo->y - b->y, grupo->y - a->y);
    EXPECT_DOUBLE_EQ(s1->x, b->x);
    EXPECT_GT(s1->y, sinGrupo->y);
}

} // namespace

}  // namespace prueba_grupos_destinatarios_test
