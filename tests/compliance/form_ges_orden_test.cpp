// The treatment-order editor: what Accept, Cancel, the close box, the status
// and "Poner a cero" leave in the table and the orders file, the pest list
// of a crop and the product lines' register picks.

#include "condicionalidad_prueba.h"

#include "compliance/form_ges_orden.h"
#include "core/ficheros/ordenes.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

namespace prueba_form_ges_orden_test {

const QString kPalabra = QStringLiteral("Orden ");
const QString kRefusal =
    QStringLiteral("Ha realizado cambios y no se modificarán porque el tratamiento estaba terminado, para realizar "
                   "cambios debe primero activar la casilla - Orden en proceso - ¿Salir sin modificar los cambios?");

// The holding's registers plus products: "Cobre" twice for "Olivo" / "Repilo"
// (doses 2 and 3), "Azufre" for "Olivo" / "Oidio", "Aceite" for "Almendro" /
// "Repilo"; advisers; fertiliser "Foliar K".
struct Banco : ConCondicionalidad {
    Banco()
    {
        LlenaRegistros();
        Producto(QStringLiteral("Cobre"), QStringLiteral("Olivo"), QStringLiteral("Repilo"), 2, 14);
        Producto(QStringLiteral("Azufre"), QStringLiteral("Olivo"), QStringLiteral("Oidio"), 5, 3);
        Producto(QStringLiteral("Cobre"), QStringLiteral("Olivo"), QStringLiteral("Repilo"), 3, 7);
        Producto(QStringLiteral("Aceite"), QStringLiteral("Almendro"), QStringLiteral("Repilo"), 1, 1);
        m->Asesores.Crece();
        m->Asesores.Ultima().NombreAsesor = QStringLiteral("Ana Asesora");
        m->Asesores.Ultima().NombreTratadorAsesor = QStringLiteral("Luis Aplicador");
        m->Fertilizantes.Crece();
        m->Fertilizantes.Ultima().NombreComercialFertilizante = QStringLiteral("Foliar K");
    }
    void Producto(const QString& nombre, const QString& cultivo, const QString& plaga, float dosis, qint16 ps)
    {
        m->Fitosanitarios.Crece();
        Fitosanitario& f = m->Fitosanitarios.Ultima();
        f.NombreComercialFitosanitario = nombre;
        f.CultivoFitosanitario = cultivo;
        f.PlagaFitosanitario = plaga;
        f.DosisFitosanitario = dosis;
        f.UnidadDosisFitosanitario = QStringLiteral("cc./lt.");
        f.PlazoSeguridadFitosanitario = ps;
    }
    // `n` stored orders, order i with weather "Clima i", in process, the
    // file written.
    void Ordenes(int n, qint16 terminada = 0)
    {
        for (int i = 1; i <= n; ++i) {
            m->Ordenes.Crece();
            Orden& o = m->Ordenes.Ultima();
            o.ClimaOrden = QStringLiteral("Clima %1").arg(i);
            o.FincaOrden = QStringLiteral("S1");
            o.PorParcelaOrden = -1;
            o.TecnicaAplicacionOrden = QStringLiteral("Pulverizado");
            o.TerminadaOrden = terminada;
            o.FechaOrden = 46000;
        }
        ASSERT_TRUE(GrabaFicheroOrdenes(*m));
    }
    std::unique_ptr<FormGesOrden> Nueva() { return Nuevo<FormGesOrden>(m->Ordenes, m->EdicionOrden); }
    std::unique_ptr<FormGesOrden> Copiada(int fila) { return Copia<FormGesOrden>(m->Ordenes, m->EdicionOrden, fila); }
    std::unique_ptr<FormGesOrden> Editada(int fila) { return Edita<FormGesOrden>(m->EdicionOrden, fila); }
    std::unique_ptr<Modelo> Leida() const
    {
        auto otra = OtraEjecucion(*m);
        LeeFicheroOrdenes(*otra);
        return otra;
    }
};

// ------------------------------------------------------------ accept cases

enum class Fin { Aceptar, Cancelar, Cierre };

struct CasoAceptar {
    const char* nombre;
    int almacenadas;         // orders stored before
    qint16 terminada;        // their status
    int abre;                // 0 new, else the row edited (negative: copied)
    std::function<void(FormGesOrden&)> toca;
    Fin fin;
    bool rechazo;            // Accept asks about a finished order
    bool sinLugar;           // Accept advises on the missing place
    int num;                 // rows in memory after
    bool escrito;            // the file changed
    std::function<void(const Modelo&)> comprueba;   // on the file read back
};

class AceptarOrden : public ::testing::TestWithParam<CasoAceptar> {};

TEST_P(AceptarOrden, DejaLaTablaYElFichero)
{
    const CasoAceptar& c = GetParam();
    Banco b;
    if (c.almacenadas)
        b.Ordenes(c.almacenadas, c.terminada);
    const QByteArray antes = b.Bytes(kPalabra);
    const Modelo memoriaAntes = *b.m;
    auto w = c.abre == 0 ? b.Nueva() : c.abre < 0 ? b.Copiada(-c.abre) : b.Editada(c.abre);
    if (c.toca)
        c.toca(*w);
    {
        GuionTest g;
        if (c.sinLugar)
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
        if (c.rechazo)
            g.Espera(Dialogo::Tipo::Mensaje, kRefusal, Dialogo::Respuesta::Aceptar);
        switch (c.fin) {
        case Fin::Aceptar: Pulsa(*w, "AceptarOrden"); break;
        case Fin::Cancelar: Pulsa(*w, "Cancelar"); break;
        case Fin::Cierre: w->close(); break;
        }
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(b.m->Ordenes.Num(), c.num);
    EXPECT_EQ(b.Bytes(kPalabra) != antes, c.escrito);
    if (c.rechazo) {
        EXPECT_EQ(b.m->Ordenes[c.abre].ClimaOrden, memoriaAntes.Ordenes[c.abre].ClimaOrden);
    }
    EXPECT_EQ(b.m->EdicionOrden.Nuevo, 0);
    EXPECT_EQ(b.m->EdicionOrden.Seleccion, 0);
    if (c.comprueba)
        c.comprueba(*b.Leida());
    EXPECT_FALSE(QFile::exists(b.Fichero(QStringLiteral("Historial ")))) << "orders rebuild no history";
}

void Clima(FormGesOrden& w, const QString& t)
{
    Escribe(Caja(w, "TextClima"), t);
}

const CasoAceptar kCasosAceptar[] = {
    {"NuevaSinTocar", 0, 0, 0, nullptr, Fin::Aceptar, false, false, 0, false, nullptr},
    {"NuevaConCierre", 2, 0, 0, [](FormGesOrden& w) { Clima(w, QStringLiteral("Viento")); }, Fin::Cierre, false, false, 2,
     false, nullptr},
    {"CopiaAceptada", 2, 0, -1, nullptr, Fin::Aceptar, false, false, 3, true,
     [](const Modelo& m) {
         ASSERT_EQ(m.Ordenes.Num(), 3);
         EXPECT_EQ(m.Ordenes[3].ClimaOrden, QStringLiteral("Clima 1"));
         EXPECT_EQ(m.Ordenes[3].TecnicaAplicacionOrden, QString());
         EXPECT_EQ(m.Ordenes[1].TecnicaAplicacionOrden, QStringLiteral("Pulverizado"));
     }},
    {"CopiaCancelada", 2, 0, -1, nullptr, Fin::Cancelar, false, false, 2, false, nullptr},
    {"TerminarUnaEnProceso", 2, 0, 2, [](FormGesOrden& w) { Pulsa(w, "OptionTerminada"); }, Fin::Aceptar, false, false, 2,
     true, [](const Modelo& m) { EXPECT_EQ(m.Ordenes[2].TerminadaOrden, -1); }},
    {"ReabrirUnaTerminada", 2, -1, 2,
     [](FormGesOrden& w) {
         Pulsa(w, "OptionPendiente");
         Clima(w, QStringLiteral("Calma"));
     },
     Fin::Aceptar, false, false, 2, true,
     [](const Modelo& m) {
         EXPECT_EQ(m.Ordenes[2].TerminadaOrden, 0);
         EXPECT_EQ(m.Ordenes[2].ClimaOrden, QStringLiteral("Calma"));
     }},
    {"CambiarUnaTerminada", 2, -1, 2, [](FormGesOrden& w) { Clima(w, QStringLiteral("Calma")); }, Fin::Aceptar, true, false,
     2, false, nullptr},
    // A finished order is not emptied either until it is reopened.
    {"PonerACeroUnaTerminada", 2, -1, 2, [](FormGesOrden& w) { Pulsa(w, "CommandCero"); }, Fin::Aceptar, true, true,
     2, false,
     [](const Modelo& m) {
         EXPECT_EQ(m.Ordenes[2].TerminadaOrden, -1);
         EXPECT_EQ(m.Ordenes[2].FincaOrden, QStringLiteral("S1"));
     }},
    // A new order emptied is an untouched one again, whatever was typed
    // before: accepted, it is dropped; what is typed after is stored.
    {"PonerACeroUnaNueva", 2, 0, 0,
     [](FormGesOrden& w) {
         Clima(w, QStringLiteral("Viento"));
         Pulsa(w, "CommandCero");
     },
     Fin::Aceptar, false, false, 2, false, nullptr},
    {"EscribirTrasPonerACeroUnaNueva", 2, 0, 0,
     [](FormGesOrden& w) {
         Pulsa(w, "CommandCero");
         Clima(w, QStringLiteral("Calma"));
     },
     Fin::Aceptar, false, true, 3, true,
     [](const Modelo& m) {
         ASSERT_EQ(m.Ordenes.Num(), 3);
         EXPECT_EQ(m.Ordenes[3].ClimaOrden, QStringLiteral("Calma"));
     }},
    {"PonerACeroLaSegunda", 5, 0, 2, [](FormGesOrden& w) { Pulsa(w, "CommandCero"); }, Fin::Aceptar, false, true, 5, true,
     [](const Modelo& m) {
         ASSERT_EQ(m.Ordenes.Num(), 5);
         EXPECT_EQ(m.Ordenes[2].ClimaOrden, QString());
         EXPECT_EQ(m.Ordenes[2].FincaOrden, QString());
         EXPECT_EQ(m.Ordenes[2].Producto1Orden, QString());
         EXPECT_EQ(m.Ordenes[2].Unidad1Orden, QStringLiteral("cc."));
         for (int i : {1, 3, 4, 5})
             EXPECT_EQ(m.Ordenes[i].ClimaOrden, QStringLiteral("Clima %1").arg(i));
     }},
};

INSTANTIATE_TEST_SUITE_P(Casos, AceptarOrden, ::testing::ValuesIn(kCasosAceptar),
                         [](const auto& info) { return std::string(info.param.nombre); });

// After a close box on a new order the next Edit opens the selected order.
TEST(FormGesOrden, TrasCerrarUnaNuevaEditarAbreLaElegida)
{
    Banco b;
    b.Ordenes(3);
    b.Nueva()->close();
    auto w = b.Editada(2);
    EXPECT_EQ(Hijo<QLabel>(*w, "Label10")->text(), QStringLiteral("Nº2"));
    EXPECT_EQ(Caja(*w, "TextClima")->text(), QStringLiteral("Clima 2"));
}

// A new order stores its picks; the crop left as its prompt is stored
// empty, with no variety; prompts never reach the file.
TEST(FormGesOrden, NuevaGuardaLoElegidoYNingunAviso)
{
    Banco b;
    auto w = b.Nueva();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Selección de cultivo"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboRecibidor")->currentText(), QStringLiteral("Selecciona el aplicador firmante"));
    Elige(*w, "ComboTecnico", QStringLiteral("Ana Asesora"));
    Teclea(*w, "TextCantidad1", QStringLiteral("2,5"));
    Deja(Caja(*w, "TextCantidad1"));
    PulsaConAviso(*w, "AceptarOrden", QStringLiteral("Es conveniente asignar un nombre de finca"));
    auto otra = b.Leida();
    ASSERT_EQ(otra->Ordenes.Num(), 1);
    const Orden& o = otra->Ordenes[1];
    EXPECT_EQ(o.TecnicoOrden, QStringLiteral("Ana Asesora"));
    EXPECT_FLOAT_EQ(o.Cantidad1Orden, 2.5f);
    for (const QString& t : {o.CultivoOrden, o.VariedadOrden, o.RecibidorOrden, o.PlagaOrden, o.Producto1Orden,
                             o.Producto6Orden, o.MaquinariaOrden, o.Fauna1Orden, o.FenologiaOrden})
        EXPECT_EQ(t, QString());
    EXPECT_EQ(o.JustificacionOrden, QStringLiteral("Se ha superado el umbral"));
    EXPECT_NE(o.FechaOrden, 0.0);
}

// The "+" beside "Estado fenológico del cultivo": the stage made is picked
// in its list, as the user picks it, and the order stores it.
TEST(FormGesOrden, LaFenologiaHechaConMasQuedaElegida)
{
    Banco b;
    auto w = b.Nueva();
    EnModal<QDialog>([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FormGesFenologia"));
        Escribe(Caja(d, "TextNombreFenologia"), QStringLiteral("Cuajado"));
        Pulsa(d, "AceptarFenologia");
    });
    Pulsa(*w, "BotonFenologia");
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFenologia")->currentText(), QStringLiteral("Cuajado"));
    PulsaConAviso(*w, "AceptarOrden", QStringLiteral("Es conveniente asignar un nombre de finca"));
    auto otra = b.Leida();
    ASSERT_EQ(otra->Ordenes.Num(), 1);
    EXPECT_EQ(otra->Ordenes[1].FenologiaOrden, QStringLiteral("Cuajado"));
}

// A text of the orders file holds at most 32767 characters: the notes box
// takes no more, pasted or typed, so the order kept in the table is the
// order the file stores, not one whose notes the write cut unseen.
TEST(FormGesOrden, LasNotasNoPasanDeLoQueCabeEnElFichero)
{
    Banco b;
    auto w = b.Nueva();
    Elige(*w, "ComboTecnico", QStringLiteral("Ana Asesora"));
    auto* notas = Hijo<QPlainTextEdit>(*w, "TextObservacionesOrden");
    notas->setFocus();
    notas->insertPlainText(QString(40000, QLatin1Char('a')));
    EXPECT_EQ(notas->toPlainText().size(), 32767);
    QTextCursor cursor = notas->textCursor();
    cursor.setPosition(10);
    notas->setTextCursor(cursor);
    QTest::keyClicks(notas, QStringLiteral("xyz"));
    const QString llenas(32767, QLatin1Char('a'));
    EXPECT_TRUE(notas->toPlainText() == llenas) << notas->toPlainText().left(20).toStdString();
    EXPECT_EQ(notas->textCursor().position(), 10);

    PulsaConAviso(*w, "AceptarOrden", QStringLiteral("Es conveniente asignar un nombre de finca"));
    ASSERT_EQ(b.m->Ordenes.Num(), 1);
    EXPECT_TRUE(b.m->Ordenes[1].ObservacionesOrden == llenas);
    auto otra = b.Leida();
    ASSERT_EQ(otra->Ordenes.Num(), 1);
    EXPECT_EQ(otra->Ordenes[1].ObservacionesOrden.size(), b.m->Ordenes[1].ObservacionesOrden.size());
    EXPECT_TRUE(otra->Ordenes[1].ObservacionesOrden == b.m->Ordenes[1].ObservacionesOrden);
}

// ------------------------------------------------------------ pests and products

TEST(FormGesOrden, PlagasDelCultivoUnaVezEnOrdenDeAparicion)
{
    Banco b;
    b.Producto(QStringLiteral("Otro"), QStringLiteral("Olivo"), QStringLiteral("Repilo"), 1, 1);
    auto w = b.Nueva();
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    auto* plagas = Hijo<QComboBox>(*w, "ComboPlaga");
    EXPECT_EQ(Entradas(plagas), (QStringList{QStringLiteral("Repilo"), QStringLiteral("Oidio")}));
    EXPECT_EQ(plagas->currentText(), QStringLiteral("Selecciona la Plaga"));
    // A sector picked brings its crop and that crop's pests.
    Pulsa(*w, "OptionParcela");
    Elige(*w, "ComboFinca", QStringLiteral("S2"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Almendro"));
    EXPECT_EQ(Entradas(plagas), QStringList{QStringLiteral("Repilo")});
    w->close();
}

// A full register whose every product names its own pest for the crop: a
// pick of the crop lists them at once, not after comparing each with every
// one listed before it.
TEST(FormGesOrden, PlagasDelCultivoDeUnRegistroLlenoSinEsperar)
{
    Banco b;
    while (b.m->NumFitosanitarios() < Tabla<Fitosanitario>::MaxFilas)
        b.Producto(QStringLiteral("P"), QStringLiteral("Olivo"),
                   QStringLiteral("Plaga %1").arg(b.m->NumFitosanitarios()), 1, 1);
    auto w = b.Nueva();
    auto* plagas = Hijo<QComboBox>(*w, "ComboPlaga");
    EXPECT_LE(MejorTiempoDeTrabajo(2, [&] {
                  Elige(*w, "ComboCultivo", QStringLiteral("Almendro"));
                  Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
              }),
              500);
    ASSERT_EQ(plagas->count(), Tabla<Fitosanitario>::MaxFilas - 2);
    EXPECT_EQ(plagas->itemText(0), QStringLiteral("Repilo"));
    EXPECT_EQ(plagas->itemText(2), QStringLiteral("Plaga 4"));
    w->close();
}

// A product registered twice fills the line from the later row; line 5's
// safety interval is stored as a whole number.
TEST(FormGesOrden, ProductoDelRegistroLlenaDosisYPlazo)
{
    Banco b;
    b.Ordenes(1);
    auto w = b.Editada(1);
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    Elige(*w, "ComboPlaga", QStringLiteral("Repilo"));
    // The pest's products, whatever crop they are registered for.
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboProducto1")),
              (QStringList{QStringLiteral("Cobre"), QStringLiteral("Cobre"), QStringLiteral("Aceite")}));
    Elige(*w, "ComboProducto1", 1);
    EXPECT_EQ(Caja(*w, "TextDosis1")->text(), QStringLiteral("3"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboUnidadDosis1")->currentText(), QStringLiteral("cc./lt."));
    EXPECT_EQ(Caja(*w, "TextPs1")->text(), QStringLiteral("7"));
    Pulsa(*w, "Todo5");
    Elige(*w, "ComboProducto5", QStringLiteral("Azufre"));
    Pulsa(*w, "AceptarOrden");
    const auto otra = b.Leida();
    const Orden& o = otra->Ordenes[1];
    EXPECT_EQ(o.Producto1Orden, QStringLiteral("Cobre"));
    EXPECT_FLOAT_EQ(o.Dosis1Orden, 3.0f);
    EXPECT_FLOAT_EQ(o.PlazoSeguridad1Orden, 7.0f);
    EXPECT_EQ(o.PlazoSeguridad5Orden, 3);
    EXPECT_EQ(o.UnidadDosis1Orden, QStringLiteral("cc./lt."));
}

// Filter and All empty the line's boxes, and what the screen no longer shows
// is not stored: a product picked after them keeps no quantity of the
// product it replaced.
TEST(FormGesOrden, FiltrarVaciaLaLineaTambienEnLaOrden)
{
    for (const char* boton : {"Filtro1", "Todo1"}) {
        SCOPED_TRACE(boton);
        Banco b;
        b.Ordenes(1);
        Orden& o = b.m->Ordenes[1];
        o.PlagaOrden = QStringLiteral("Oidio");
        o.Producto1Orden = QStringLiteral("Cobre");
        o.Cantidad1Orden = 5;
        o.Dosis1Orden = 2;
        o.PlazoSeguridad1Orden = 14;
        ASSERT_TRUE(GrabaFicheroOrdenes(*b.m));
        auto w = b.Editada(1);
        EXPECT_EQ(Caja(*w, "TextCantidad1")->text().toStdString(), "5");
        Pulsa(*w, boton);
        EXPECT_EQ(Caja(*w, "TextCantidad1")->text().toStdString(), "");
        Elige(*w, "ComboProducto1", QStringLiteral("Azufre"));
        Pulsa(*w, "AceptarOrden");
        const auto otra = b.Leida();
        const Orden& leida = otra->Ordenes[1];
        EXPECT_EQ(leida.Producto1Orden.toStdString(), "Azufre");
        EXPECT_FLOAT_EQ(leida.Cantidad1Orden, 0.0f);
        EXPECT_FLOAT_EQ(leida.Dosis1Orden, 5.0f);
        EXPECT_FLOAT_EQ(leida.PlazoSeguridad1Orden, 3.0f);
    }
}

// The editor's print button prints the order as the editor shows it: a
// product picked from the register prints with the dose and dose unit it
// brought, which only Accept would otherwise take from their boxes.
TEST(FormGesOrden, ImprimeLoQueMuestra)
{
    UnaImpresora impresora;
    CapturaImpresion captura;
    Banco b;
    auto w = b.Nueva();
    Elige(*w, "ComboCultivo", QStringLiteral("Olivo"));
    Elige(*w, "ComboPlaga", QStringLiteral("Repilo"));
    Elige(*w, "ComboProducto1", 1);
    ASSERT_EQ(Caja(*w, "TextDosis1")->text().toStdString(), "3");
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(*w, "ImprimirOrden"); }));
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral(" 3 "))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("cc./lt."))) << T(textos);
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(b.m->Ordenes.Num(), 0);
}

// Printing is no change of the order: a finished order printed and left
// keeps in memory what it held, so that the next write of the orders (another
// order's Accept) stores nothing of it the user did not store.
TEST(FormGesOrden, ImprimirNoCambiaLaOrden)
{
    UnaImpresora impresora;
    CapturaImpresion captura;
    Banco b;
    b.m->Cultivos.Crece();
    b.m->Cultivos.Ultima().NombreCultivo = QStringLiteral("Olivo");
    b.m->Cultivos.Ultima().VariedadCultivo = QStringLiteral("Picual");
    b.Ordenes(1, -1);
    b.m->Ordenes[1].CultivoOrden = QStringLiteral("Olivo");
    b.m->Ordenes[1].PorParcelaOrden = 0;
    b.m->Ordenes[1].FincaOrden.clear();
    const Orden antes = b.m->Ordenes[1];
    auto w = b.Editada(1);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(*w, "ImprimirOrden"); }));
    Pulsa(*w, "AceptarOrden");
    EXPECT_FALSE(w->isVisible());
    const Orden& despues = b.m->Ordenes[1];
    EXPECT_EQ(despues.VariedadOrden.toStdString(), antes.VariedadOrden.toStdString());
    EXPECT_EQ(despues.PorParcelaOrden, antes.PorParcelaOrden);
    EXPECT_EQ(despues.TerminadaOrden, -1);
}

// The fertiliser mark switches its line's list; cleared, every line lists
// the pest's products again and an existing order shows its own products.
TEST(FormGesOrden, MarcaDeAbonoCambiaLaLista)
{
    Banco b;
    b.Ordenes(1);
    b.m->Ordenes[1].PlagaOrden = QStringLiteral("Repilo");
    b.m->Ordenes[1].Producto2Orden = QStringLiteral("Aceite");
    auto w = b.Editada(1);
    auto* check = Hijo<QCheckBox>(*w, "Check3");
    check->click();
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboProducto3")), QStringList{QStringLiteral("Foliar K")});
    check->click();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, QStringLiteral("ComboProducto%1").arg(n))).size(), 3);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboProducto2")->currentText(), QStringLiteral("Aceite"));
    Pulsa(*w, "AceptarOrden");
    EXPECT_EQ(b.Leida()->Ordenes[1].Fertilizante3Orden, 0);
}

} // namespace prueba_form_ges_orden_test

namespace prueba_form_ges_orden_test {

// An order whose file cannot be written: the editor stays open with what was
// typed (the writer has said why), the file keeps the stored order, and
// Cancel then puts the row back as it was.
TEST(FormGesOrden, UnaGrabacionFallidaDejaElEditorAbierto)
{
    Banco b;
    b.Ordenes(2);
    const QString fichero = b.Fichero(QStringLiteral("Orden "));
    ASSERT_TRUE(QFile::remove(fichero));
    ASSERT_TRUE(QDir().mkpath(fichero));
    auto w = b.Editada(2);
    Clima(*w, QStringLiteral("Viento"));
    Pulsa(*w, "AceptarOrden");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(b.errores.isEmpty());
    EXPECT_EQ(b.m->Ordenes[2].ClimaOrden, QStringLiteral("Viento"));
    Pulsa(*w, "Cancelar");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(b.m->Ordenes.Num(), 2);
    EXPECT_EQ(b.m->Ordenes[2].ClimaOrden, QStringLiteral("Clima 2"));
    EXPECT_EQ(b.m->EdicionOrden.Modificado, 0);
}

} // namespace prueba_form_ges_orden_test
