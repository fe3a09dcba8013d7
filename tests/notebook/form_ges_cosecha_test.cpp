// The harvest editor and its list: the store entry, copies, the advice of a
// touched new entry, the buyer picked by group, the currency label, the view
// button, delete, and the file an accept writes.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "masters/form_ges_destinatarios1.h"
#include "notebook/form_ges_cosecha.h"
#include "platform/rejilla.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace prueba_form_ges_cosecha_test {

namespace {

using Editor = FormGesCosecha;

// The campaign with recipients in two groups and an empty third group.
struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        AñadeGrupos(*m, {"Cosecheros", "Laboratorios", "Vacío"});
        AñadeDestinatarios(*m, {"Bodega Sur"}, "Cosecheros");
        AñadeDestinatarios(*m, {"Lab Agro"}, "Laboratorios");
        AñadeDestinatarios(*m, {"Almazara"}, "Cosecheros");
    }

    std::unique_ptr<Editor> Nuevo() { return EditorNuevo<Editor>(*m, m->Cosechas, m->EdicionCosecha); }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionCosecha, fila); }
    std::unique_ptr<Editor> Copia(int fila)
    {
        m->EdicionCosecha.Seleccion = fila;
        m->EdicionCosecha.Copiando = -1;
        return Nuevo();
    }
    Tabla<Cosecha> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroCosechas, &Modelo::Cosechas);
    }
    Tabla<MovimientoCosecha> AlmacenEnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroAlmacen, &Modelo::MovimientosCosecha);
    }
};

Cosecha Guardada(int k = 1)
{
    Cosecha c;
    const QString s = QStringLiteral("-%1").arg(k);
    c.FechaCosecha = DiaOle(QDate(2026, 9, k));
    c.CantidadCosecha = float(100 * k);
    c.PrecioCosecha = 0.5f * float(k);
    c.AñadidoAlmacenCosecha = qint16(k % 2 ? -1 : 0);
    c.PorParcelaCosecha = qint16(k % 2 ? 0 : -1);
    c.CosteCosecha = float(k);
    c.FincaCosecha = QStringLiteral("Finca Norte");
    c.ReceptorCosecha = QStringLiteral("Bodega Sur") + s;
    c.ProductoCosecha = QStringLiteral("Aceituna") + s;
    c.UnidadesCosecha = QStringLiteral("Tn.");
    c.CalidadCosecha = QStringLiteral("Extra");
    c.ObservacionesCosecha = QStringLiteral("Notas") + s;
    c.CultivoCosecha = QStringLiteral("Olivo");
    c.LoteCosecha = QStringLiteral("L") + s;
    c.AlbaranCosecha = QStringLiteral("A") + s;
    c.GrupoReceptorCosecha = QStringLiteral("Cosecheros") + s;
    return c;
}

bool Igual(const Cosecha& a, const Cosecha& b)
{
    return a.FechaCosecha == b.FechaCosecha && a.CantidadCosecha == b.CantidadCosecha
           && a.PrecioCosecha == b.PrecioCosecha && a.AñadidoAlmacenCosecha == b.AñadidoAlmacenCosecha
           && a.PorParcelaCosecha == b.PorParcelaCosecha && a.CosteCosecha == b.CosteCosecha
           && a.FincaCosecha == b.FincaCosecha && a.ReceptorCosecha == b.ReceptorCosecha
           && a.ProductoCosecha == b.ProductoCosecha && a.UnidadesCosecha == b.UnidadesCosecha
           && a.CalidadCosecha == b.CalidadCosecha && a.ObservacionesCosecha == b.ObservacionesCosecha
           && a.CultivoCosecha == b.CultivoCosecha && a.LoteCosecha == b.LoteCosecha
           && a.AlbaranCosecha == b.AlbaranCosecha && a.GrupoReceptorCosecha == b.GrupoReceptorCosecha;
}

void CierraVentana(QDialog& d)
{
    QCloseEvent e;
    QApplication::sendEvent(&d, &e);
    if (d.isVisible())
        d.close();
}

} // namespace

TEST(EditorCosecha, EntradaEnAlmacen)
{
    struct Caso {
        const char* nombre;
        const char* producto;
        const char* cantidad;
        bool conFecha;
        bool entra;
    };
    const Caso casos[] = {
        {"sin producto", "", "5", true, false},
        {"cantidad 0", "Uva", "0", true, false},
        {"con fecha", "Uva", "2.5", true, true},
        {"fecha nunca elegida", "Uva", "2.5", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        auto w = b.Nuevo();
        if (c.conFecha)
            EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
        Escribe(Caja(*w, "TextProductoCosecha"), QString::fromUtf8(c.producto));
        Escribe(Caja(*w, "TextCantidadCosecha"), QString::fromUtf8(c.cantidad));
        Escribe(Caja(*w, "TextPrecioCosecha"), QStringLiteral("3"));
        Elige(*w, "ComboUnidadesCosecha", QStringLiteral("Cajas"));
        {
            GuionTest g;
            if (c.entra)
                g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Producto añadido a almacén de cosechas"));
            Pulsa(*w, "BotonAlmacen");
        }
        const double dia = c.conFecha ? DiaOle(QDate(2026, 5, 6)) : HoyOle();
        EXPECT_EQ(b.m->MovimientosCosecha.Num(), c.entra ? 1 : 0);
        EXPECT_EQ(Boton(*w, "BotonAlmacen")->isEnabled(), !c.entra);
        EXPECT_EQ(Boton(*w, "Cancelar")->isEnabled(), !c.entra);
        if (!c.entra) {
            Pulsa(*w, "Cancelar");
            EXPECT_EQ(b.m->Cosechas.Num(), 0);
            continue;
        }
        const Tabla<MovimientoCosecha> almacen = b.AlmacenEnFichero();
        ASSERT_EQ(almacen.Num(), 1) << "the store file is written at once";
        const MovimientoCosecha& mov = almacen[1];
        EXPECT_EQ(mov.FechaMovimientoCosecha, dia);
        EXPECT_EQ(mov.ProductoMovimientoCosecha, QStringLiteral("Uva"));
        EXPECT_EQ(mov.CantidadMovimientoCosecha, 2.5f);
        EXPECT_EQ(mov.PrecioMovimientoCosecha, 3.0f);
        EXPECT_EQ(mov.EntradaMovimientoCosecha, -1);
        EXPECT_EQ(mov.UnidadMovimientoCosecha, QStringLiteral("Cajas"));
        EXPECT_EQ(Caja(*w, "TextFechaCosecha")->text(), TextoFechaOVacia(dia));
        // The close box stores the entry with its mark.
        {
            GuionTest g;
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
            CierraVentana(*w);
        }
        const Tabla<Cosecha> t = b.EnFichero();
        ASSERT_EQ(t.Num(), 1);
        EXPECT_EQ(t[1].AñadidoAlmacenCosecha, -1);
        EXPECT_EQ(t[1].FechaCosecha, dia);
        auto otra = b.Edita(1);
        EXPECT_FALSE(Boton(*otra, "BotonAlmacen")->isEnabled());
        Pulsa(*otra, "Cancelar");
    }
}

// A store file that cannot be written enters nothing: the entry leaves the
// store again, the harvest stays unmarked and may still be cancelled.
TEST(EditorCosecha, SinGrabarElAlmacenNadaEntra)
{
    Banco b;
    PreparaRutaExplotacion(*b.m);
    // A folder where the file goes: its write fails.
    const QString fichero = RutaFicheroExplotacion(*b.m, QStringLiteral("Almacen "));
    ASSERT_TRUE(QDir().mkpath(fichero));
    auto w = b.Nuevo();
    Escribe(Caja(*w, "TextProductoCosecha"), QStringLiteral("Uva"));
    Escribe(Caja(*w, "TextCantidadCosecha"), QStringLiteral("2.5"));
    {
        GuionTest g;   // no message but the writer's
        Pulsa(*w, "BotonAlmacen");
    }
    ASSERT_EQ(b.errores.size(), 1);
    EXPECT_EQ(b.m->MovimientosCosecha.Num(), 0);
    EXPECT_EQ(b.m->Cosechas[1].AñadidoAlmacenCosecha, 0);
    EXPECT_TRUE(Boton(*w, "BotonAlmacen")->isEnabled());
    EXPECT_TRUE(Boton(*w, "Cancelar")->isEnabled());
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(b.m->Cosechas.Num(), 0);
}

TEST(EditorCosecha, LaCopiaLlevaTodoMenosLaMarca)
{
    Banco b;
    b.m->Cosechas.Crece();
    b.m->Cosechas.Ultima() = Guardada(1);
    ASSERT_EQ(Guardada(1).AñadidoAlmacenCosecha, -1);
    auto w = b.Copia(1);
    EXPECT_TRUE(Boton(*w, "BotonAlmacen")->isEnabled());
    EXPECT_EQ(Caja(*w, "TextProductoCosecha")->text(), QStringLiteral("Aceituna-1"));
    Pulsa(*w, "AceptarCosecha");
    const Tabla<Cosecha> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 2);
    Cosecha esperada = Guardada(1);
    esperada.AñadidoAlmacenCosecha = 0;
    EXPECT_TRUE(Igual(t[2], esperada));
    EXPECT_TRUE(Igual(t[1], Guardada(1)));
}

TEST(EditorCosecha, UnaNuevaTocadaSeGuardaConHoyKilosMediaYLosDosAvisos)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboReceptor")->currentText(), QStringLiteral("Selecciona receptor"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("Selecciona un grupo"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("Selección de finca"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label7")->text(), QStringLiteral("Nº orden:  1"));
    QTest::mouseClick(Caja(*w, "TextLote"), Qt::LeftButton);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre al producto cosechado"));
        Pulsa(*w, "AceptarCosecha");
    }
    const Tabla<Cosecha> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].FechaCosecha, HoyOle());
    EXPECT_EQ(t[1].UnidadesCosecha, QStringLiteral("Kilos"));
    EXPECT_EQ(t[1].CalidadCosecha, QStringLiteral("Media"));
    EXPECT_EQ(t[1].ReceptorCosecha, QString()) << "the prompt is no buyer";
    EXPECT_EQ(t[1].CultivoCosecha, QString());
    const EstadoEdicion& ed = b.m->EdicionCosecha;
    EXPECT_EQ(ed.Nuevo | ed.Editando | ed.Copiando | ed.Modificado | ed.Seleccion, 0);
}

TEST(EditorCosecha, ElGrupoFiltraLosReceptores)
{
    Banco b;
    auto w = b.Nuevo();
    Elige(*w, "ComboGrupos", QStringLiteral("Cosecheros"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboReceptor")),
              (QStringList{QStringLiteral("Bodega Sur"), QStringLiteral("Almazara")}));
    EXPECT_EQ(b.m->Cosechas[1].ReceptorCosecha, QStringLiteral("Bodega Sur")) << "the first of the group";
    Elige(*w, "ComboGrupos", QStringLiteral("Vacío"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboReceptor")->currentText(), QString());
    EXPECT_EQ(b.m->Cosechas[1].ReceptorCosecha, QString());
    Escribe(Caja(*w, "TextProductoCosecha"), QStringLiteral("Uva"));
    PulsaConAviso(*w, "AceptarCosecha", QStringLiteral("Es conveniente asignar un nombre de finca"));
    const Tabla<Cosecha> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].ReceptorCosecha, QString());
    EXPECT_EQ(t[1].GrupoReceptorCosecha, QStringLiteral("Vacío"));
}

TEST(EditorCosecha, LaMonedaMuestraSuPrimeraLetra)
{
    Banco b;
    b.m->SignoMoneda = QStringLiteral("US$");
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label15")->text(), QStringLiteral("U"));
    Pulsa(*w, "Cancelar");
}

// With no sign set yet the label shows the one the program proposes.
TEST(EditorCosecha, SinMonedaMuestraElEuro)
{
    Banco b;
    b.m->SignoMoneda.clear();
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label15")->text(), QStringLiteral("€"));
    Pulsa(*w, "Cancelar");
}

// This editor shows no area: choosing a farm puts no label of it over the
// heading.
TEST(EditorCosecha, ElegirFincaNoDejaEtiquetaSobreElTitulo)
{
    Banco b;
    auto w = b.Nuevo();
    Elige(*w, "ComboFinca", QStringLiteral("Finca Norte"));
    auto* superficie = Hijo<QLabel>(*w, "LabelSSuperf");
    ASSERT_TRUE(superficie);
    EXPECT_FALSE(superficie->isVisible()) << superficie->text().toStdString();
    Pulsa(*w, "Cancelar");
}

TEST(EditorCosecha, VerFichaSinCoincidenciaNoAbreNada)
{
    Banco b;
    // "Maestros" left another recipient selected.
    b.m->EdicionDestinatario.Seleccion = 1;
    auto w = b.Nuevo();
    Elige(*w, "ComboGrupos", QStringLiteral("Vacío"));
    bool abierto = false;
    QTimer::singleShot(50, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d != w.get()) {
            abierto = true;
            d->reject();
        }
    });
    Pulsa(*w, "BotonEditar");
    QTest::qWait(120);
    EXPECT_FALSE(abierto);
    EXPECT_EQ(b.m->EdicionDestinatario.Editando, 0);
    Pulsa(*w, "Cancelar");
}

// "Ver ficha" on the buyer chosen, its card accepted: the buyer stays chosen
// and the harvest stores it. Renamed in its card, the list shows it under
// its new name, which the harvest stores; a new buyer left unmade keeps it
// chosen too.
TEST(EditorCosecha, VerFichaConservaElReceptorElegido)
{
    Banco b;
    auto w = b.Nuevo();
    Elige(*w, "ComboFinca", QStringLiteral("Finca Norte"));
    Escribe(Caja(*w, "TextProductoCosecha"), QStringLiteral("Uva"));
    Elige(*w, "ComboReceptor", QStringLiteral("Almazara"));
    auto* receptor = Hijo<QComboBox>(*w, "ComboReceptor");
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        EXPECT_EQ(Caja(f, "TextNombreDestinatario")->text(), QStringLiteral("Almazara"));
        Pulsa(f, "AceptarDestinatario");
    });
    Pulsa(*w, "BotonEditar");
    EXPECT_EQ(receptor->currentText(), QStringLiteral("Almazara"));
    EXPECT_EQ(b.m->Cosechas[1].ReceptorCosecha, QStringLiteral("Almazara"));

    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        Escribe(Caja(f, "TextNombreDestinatario"), QStringLiteral("Almazara del Sur"));
        Pulsa(f, "AceptarDestinatario");
    });
    Pulsa(*w, "BotonEditar");
    EXPECT_EQ(receptor->currentText(), QStringLiteral("Almazara del Sur"));

    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) { Pulsa(f, "Cancelar"); });
    Pulsa(*w, "BotonDestinatario");
    EXPECT_EQ(receptor->currentText(), QStringLiteral("Almazara del Sur"));

    Pulsa(*w, "AceptarCosecha");
    const Tabla<Cosecha> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].ReceptorCosecha, QStringLiteral("Almazara del Sur"));
}

TEST(EditorCosecha, AceptarEscribeElFicheroByteAByte)
{
    Banco b;
    auto w = b.Nuevo();
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboFinca", QStringLiteral("Finca Norte"));
    Escribe(Caja(*w, "TextProductoCosecha"), QStringLiteral("Uva"));
    Escribe(Caja(*w, "TextCantidadCosecha"), QStringLiteral("10"));
    Elige(*w, "ComboReceptor", QStringLiteral("Bodega Sur"));
    Pulsa(*w, "AceptarCosecha");
    const char* const esperado =
        "01 00"
        "00 00 00 00 80 88 E6 40"                      // Fecha 6/5/2026
        "00 00 20 41"                                  // Cantidad 10
        "00 00 00 00"                                  // Precio 0
        "00 00"                                        // AñadidoAlmacen
        "00 00"                                        // PorParcela: a farm
        "00 00 00 00"                                  // Coste
        "0B 00 46 00 69 00 6E 00 63 00 61 00 20 00 4E 00 6F 00 72 00 74 00 65 00"   // "Finca Norte"
        "0A 00 42 00 6F 00 64 00 65 00 67 00 61 00 20 00 53 00 75 00 72 00"         // "Bodega Sur"
        "03 00 55 00 76 00 61 00"                      // "Uva"
        "05 00 4B 00 69 00 6C 00 6F 00 73 00"          // "Kilos"
        "05 00 4D 00 65 00 64 00 69 00 61 00"          // "Media"
        "00 00"                                        // Observaciones
        "05 00 4F 00 6C 00 69 00 76 00 6F 00"          // "Olivo", the crop of the farm
        "00 00 00 00"                                  // Lote, Albaran
        "00 00";                                       // GrupoReceptor
    const QByteArray bytes = LeeBytes(RutaFicheroCampaña(*b.m, QStringLiteral("Cosecha ")));
    EXPECT_EQ(HexDe(bytes), HexDe(Hex(esperado)));
}

// ---------------------------------------------------------------- the list

TEST(SeccionCosecha, ListaYEliminarMantieneLasColumnasJuntas)
{
    Banco b;
    for (int k = 1; k <= 3; ++k) {
        b.m->Cosechas.Crece();
        b.m->Cosechas.Ultima() = Guardada(k);
    }
    FormGesCampo* hub = b.AbreCuaderno(17);
    auto* g = Hijo<Rejilla>(hub, "GridCosecha");
    ASSERT_EQ(g->Columnas(), 14);
    EXPECT_EQ(g->Texto(0, 9), QStringLiteral("                    Receptor"));
    const QStringList fila = Fila(g, 2);
    EXPECT_EQ(fila[0], QStringLiteral(" 2"));
    EXPECT_EQ(fila[4], QStringLiteral("Aceituna-2"));
    EXPECT_EQ(fila[9], QStringLiteral("Bodega Sur-2"));
    EXPECT_EQ(fila[12], QStringLiteral(" 2"));
    auto* ingresos = Boton(hub, "BotonIngresoCosechas");
    EXPECT_TRUE(ingresos->isVisible());
    EXPECT_TRUE(ingresos->isEnabled()) << "the income report opens from here";
    EXPECT_EQ(Boton(hub, "NewCosecha")->toolTip(), QStringLiteral("Nueva cosecha"));
    EXPECT_TRUE(Boton(hub, "BotonCosecha")->isEnabled());

    PulsaFila(g, 1);
    PulsaConfirmando(*hub, "EliminarCosecha",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre cosecha  ¿Esta seguro?"));
    const Tabla<Cosecha> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 2);
    EXPECT_TRUE(Igual(t[1], Guardada(2)));
    EXPECT_TRUE(Igual(t[2], Guardada(3)));
    EXPECT_EQ(Fila(g, 1)[4], QStringLiteral("Aceituna-2"));

    // Another section hides the income button.
    Pulsa(*hub, "BotonTratamientos");
    EXPECT_FALSE(ingresos->isVisible());
}

} // namespace prueba_form_ges_cosecha_test
