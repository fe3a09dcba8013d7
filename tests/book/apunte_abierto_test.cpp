// An entry editor left open while other windows change the book: the
// invoice lines window removes an earlier entry, or adds entries after the
// editor's row. Accept and Cancel act on the editor's own entry, a new
// transfer keeps its legs together, and an entry removed under the editor
// is neither stored nor put back.

#include "base/textos.h"
#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/form_ges_gastos_ingresos.h"
#include "core/ficheros/facturas.h"
#include "core/ficheros/libro.h"
#include "core/modelo.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/invoices.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace prueba_apunte_abierto_test {

namespace {

const QString kConfirmaLinea = QStringLiteral("Confirmar la eliminación de este desglose de factura  ¿Esta seguro?");
const QString kPerdido =
    QStringLiteral("El apunte de este formulario ha sido eliminado desde otra ventana. No se ha grabado nada.");

Apunte Plano(float precio)
{
    Apunte a;
    a.FechaApunte = 46000;
    a.GastoApunte = -1;
    a.PrecioApunte = precio;
    a.CantidadApunte = 1;
    a.IvaApunte = 21;
    a.TotalApunte = TotalDeApunte(precio, 1, 21);
    a.CampañaApunte = 2;
    a.NumeroApunte = 1;
    a.FincaApunte = QStringLiteral("S1");
    a.OpcionParcelaApunte = -1;
    a.DestinatarioApunte = QStringLiteral("Agro SL");
    a.SubcategoriaApunte = QStringLiteral("Nitrato");
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    a.FormaPagoApunte = QStringLiteral("Efectivo");
    return a;
}

// A holding booking by concepts, in its second campaign, with what an
// expense and a transfer need, and one purchase invoice from Agro SL.
struct Libro {
    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormGesGastosIngresos> registro;

    explicit Libro(const QList<Apunte>& libro = {})
    {
        PreparaLibro(m, 2);
        m.EntradaPorFacturas = 0;
        AñadeCategorias(m, {"Abonos"});
        AñadeSubcategorias(m, {"Nitrato"}, "Abonos");
        m.FacturasCompra.Crece();
        FacturaCompra& f = m.FacturasCompra.Ultima();
        f.FechaFacturaCompra = 46010;
        f.DestinatarioFacturaCompra = QStringLiteral("Agro SL");
        f.CuentaFacturaCompra = QStringLiteral("Caja");
        AñadeApuntes(m, libro);
    }
    ~Libro()
    {
        if (registro)
            registro->close();
    }

    // Two invoice lines, 4 × 3 and 2 × 5, with their entries after the
    // book's; both files written.
    void DosLineas()
    {
        FacturaCompra& f = m.FacturasCompra[1];
        const std::pair<float, float> lineas[] = {{4, 3}, {2, 5}};
        for (const auto& [cantidad, precio] : lineas) {
            const int l = LineasDeCuenta(f.NumLineasFacturaCompra) + 1;
            f.NumLineasFacturaCompra = float(l);
            LineaFacturaCompra& linea = f.LineasFacturaCompra[size_t(l)];
            linea.CantidadLineaFacturaCompra = cantidad;
            linea.PrecioLineaFacturaCompra = precio;
            linea.IvaLineaFacturaCompra = 21;
            linea.TotalLineaFacturaCompra = TotalDeApunte(precio, cantidad, 21);
            linea.CategoriaLineaFacturaCompra = QStringLiteral("Abonos");
            linea.SubcategoriaLineaFacturaCompra = QStringLiteral("Nitrato");
            ASSERT_TRUE(CreaApunteLinea(m, TipoFactura::Compra, 1, l).Hecho());
        }
        ASSERT_TRUE(GrabaFicheroApuntes(m));
        ASSERT_TRUE(GrabaFicheroFacturasCompra(m));
    }
    int Enlace(int linea) const
    {
        return std::as_const(m.FacturasCompra)[1].LineasFacturaCompra[size_t(linea)].ApunteLineaFacturaCompra;
    }

    FormGesGastosIngresos& Abre()
    {
        registro = std::make_unique<FormGesGastosIngresos>(m, nullptr);
        registro->setAttribute(Qt::WA_DeleteOnClose, false);
        registro->Carga();
        registro->show();
        registro->Activa();
        return *registro;
    }
    // The register's New (or, on grid row `copia`, its Copy): its editor.
    QPointer<FormGesGastoIngreso> Nuevo(int copia = 0)
    {
        FormGesGastosIngresos& w = registro ? *registro : Abre();
        if (copia) {
            PulsaFila(w.Grid(), copia);
            Pulsa(w, "CopiarTodo");
        } else {
            Pulsa(w, "NewGI");
        }
        return Ventanas::Busca<FormGesGastoIngreso>(QStringLiteral("FormGesGastoIngreso"));
    }
    // The entry editor on book row `fila`, as Edit sets it up; left open
    // beside the other windows.
    std::unique_ptr<FormGesGastoIngreso> Edita(int fila)
    {
        m.EdicionApunte.Nuevo = 0;
        m.EdicionApunte.Copiando = 0;
        m.EdicionApunte.Editando = -1;
        m.EdicionApunte.Seleccion = fila;
        auto w = std::make_unique<FormGesGastoIngreso>(m, nullptr);
        w->setModal(false);
        w->show();
        return w;
    }

    // The invoice lines window: line `linea` deleted, then left.
    void QuitaLinea(int linea)
    {
        FormDesgloseFacturas w(m, TipoFactura::Compra, 1);
        Activa(w);
        PulsaFila(Hijo<Rejilla>(w, "GridDesglose"), linea);
        PulsaConfirmando(w, "BotonEliminar", kConfirmaLinea);
        Pulsa(w, "BotonAceptar");
    }
    // The invoice lines window: a line of `cantidad` × 1 of Nitrato on S1
    // added, then left.
    void AgregaLinea(const char* cantidad)
    {
        FormDesgloseFacturas w(m, TipoFactura::Compra, 1);
        Activa(w);
        Elige(w, "ComboSubcategoriaGI", QStringLiteral("Nitrato"));
        Elige(w, "ComboFincaGI", QStringLiteral("S1"));
        Escribe(Caja(w, "TextCantidad"), QString::fromUtf8(cantidad));
        Escribe(Caja(w, "TextPrecio"), QStringLiteral("1"));
        Pulsa(w, "BotonAgregar");
        Pulsa(w, "BotonAceptar");
    }

    QByteArray Fichero() const { return LeeBytes(m.RutaExplotacion + QStringLiteral("GI ") + m.SufijoExplotacion); }
    // What "GI " holds for exactly these rows, as the book's writer writes
    // them in another holding folder of the same name.
    QByteArray FicheroDe(const QList<Apunte>& filas) const
    {
        Entorno otro;
        PreparaExplotacion(*otro.m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2);
        otro.m->IndiceCuentaOrigen = m.IndiceCuentaOrigen;
        AñadeApuntes(*otro.m, filas);
        EXPECT_TRUE(GrabaFicheroApuntes(*otro.m));
        return LeeBytes(otro.m->RutaExplotacion + QStringLiteral("GI ") + otro.m->SufijoExplotacion);
    }
    QList<Apunte> Filas() const { return {m.Apuntes.begin(), m.Apuntes.end()}; }
    // The bytes "GI " must hold for these rows. The number each entry holds
    // (NumeroApunte) is taken as the file has it: one more or one fewer row
    // fails all the same.
    QByteArray Esperado(QList<Apunte> filas) const
    {
        auto leido = OtraEjecucion(m);
        LeeFicheroApuntes(*leido);
        if (leido->Apuntes.Num() == filas.size())
            for (int k = 0; k < filas.size(); ++k)
                filas[k].NumeroApunte = std::as_const(leido->Apuntes)[k + 1].NumeroApunte;
        return FicheroDe(filas);
    }
};

// An expense typed into the editor: sector S2, Agro SL, Nitrato, 2 × 5.
void RellenaGasto(FormGesGastoIngreso& w)
{
    Elige(w, "ComboFincaGI", QStringLiteral("S2"));
    Elige(w, "ComboDestinatarioGI", QStringLiteral("Agro SL"));
    Elige(w, "ComboSubcategoriaGI", QStringLiteral("Nitrato"));
    Teclea(w, "TextCantidad", QStringLiteral("2"));
    Teclea(w, "TextPrecio", QStringLiteral("5"));
}

void Cierra(QPointer<FormGesGastoIngreso>& w, const char* boton)
{
    Pulsa(*w, boton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

} // namespace

// New's editor is open on row 3, after the entries of two invoice lines;
// the first line is deleted in the lines window, which takes its entry out
// of the book and writes "GI " without the editor's row. Accept stores
// the expense in the editor's own row, now row 2, and Cancel takes that
// row out, in memory and in the file; the entry of the second line and its
// link stay as they were.
TEST(ApunteAbierto, NuevoTrasQuitarUnaLineaAnteriorActuaSobreSuFila)
{
    for (const char* boton : {"BotonAceptar", "BotonCancelar"}) {
        SCOPED_TRACE(boton);
        Libro b;
        b.DosLineas();
        QPointer<FormGesGastoIngreso> w = b.Nuevo();
        ASSERT_TRUE(w);
        ASSERT_EQ(w->Fila(), 3);
        RellenaGasto(*w);
        const Apunte segunda = b.m.Apuntes[2];
        b.QuitaLinea(1);
        ASSERT_EQ(b.m.Apuntes.Num(), 2);
        EXPECT_EQ(w->Fila(), 2);
        Cierra(w, boton);

        const bool acepta = QByteArray(boton) == "BotonAceptar";
        ASSERT_EQ(b.m.Apuntes.Num(), acepta ? 2 : 1);
        Apunte primera = b.m.Apuntes[1];
        primera.NumeroApunte = segunda.NumeroApunte;
        EXPECT_EQ(HexDe(b.FicheroDe({primera})), HexDe(b.FicheroDe({segunda}))) << "the second line's entry is untouched";
        EXPECT_EQ(b.Enlace(1), 1);
        if (acepta) {
            const Apunte& a = b.m.Apuntes[2];
            EXPECT_FLOAT_EQ(a.CantidadApunte, 2);
            EXPECT_FLOAT_EQ(a.PrecioApunte, 5);
            EXPECT_FLOAT_EQ(a.TotalApunte, 12.1f);
            EXPECT_EQ(QString(a.FincaApunte), QStringLiteral("S2"));
            EXPECT_EQ(a.FacturaApunte, 0);
            EXPECT_EQ(a.NumeroApunte, 2);
            EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado({segunda, a})));
        } else {
            EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado({segunda})));
        }
    }
}

// A new entry (or a copy) is typed while the invoice lines window adds a
// line and is left, writing "GI " and the invoice file: the line's entry
// goes in before the editor's row, and the files, as a run that ended there
// would leave them, hold the book's entry and the line's, linked, and no
// trace of the entry being typed. Accept then stores it at the end of "GI ";
// Cancel leaves the files as they were.
TEST(ApunteAbierto, ElApunteNuevoNoLlegaAlFicheroHastaAceptarlo)
{
    struct Caso {
        const char* nombre;
        int copia;
        const char* boton;
    };
    const Caso casos[] = {
        {"nuevo aceptado", 0, "BotonAceptar"},
        {"nuevo cancelado", 0, "BotonCancelar"},
        {"copia aceptada", 1, "BotonAceptar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Libro b({Plano(7)});
        QPointer<FormGesGastoIngreso> w = b.Nuevo(c.copia);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->Fila(), 2);
        RellenaGasto(*w);
        b.AgregaLinea("4");
        ASSERT_EQ(b.m.Apuntes.Num(), 3);
        EXPECT_EQ(w->Fila(), 3);
        EXPECT_EQ(b.Enlace(1), 2);
        const QList<Apunte> guardados = b.Filas().mid(0, 2);
        EXPECT_FLOAT_EQ(guardados[1].CantidadApunte, 4);
        EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado(guardados)));
        auto otra = OtraEjecucion(b.m);
        LeeFicheroFacturasCompra(*otra);
        EXPECT_EQ(std::as_const(otra->FacturasCompra)[1].LineasFacturaCompra[1].ApunteLineaFacturaCompra, 2);

        Cierra(w, c.boton);
        if (QByteArray(c.boton) == "BotonAceptar") {
            ASSERT_EQ(b.m.Apuntes.Num(), 3);
            EXPECT_EQ(QString(b.m.Apuntes[3].FincaApunte), QStringLiteral("S2"));
            EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado(b.Filas())));
        } else {
            ASSERT_EQ(b.m.Apuntes.Num(), 2);
            EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado(guardados)));
        }
        EXPECT_EQ(b.Enlace(1), 2);
    }
}

// The editor on an entry of the book (row 3) has its price changed to 40
// while the first line's entry goes: Accept stores 40 in that entry, now
// row 2; Cancel puts it back as it was, in the file too, which the lines
// window wrote with the price half typed.
TEST(ApunteAbierto, EditarTrasQuitarUnaLineaAnteriorActuaSobreSuApunte)
{
    for (const char* boton : {"BotonAceptar", "BotonCancelar"}) {
        SCOPED_TRACE(boton);
        Libro b;
        b.DosLineas();
        b.m.Apuntes.Crece();
        b.m.Apuntes.Ultima() = Plano(7);
        const Apunte segunda = b.m.Apuntes[2];
        const Apunte plano = b.m.Apuntes[3];
        auto w = b.Edita(3);
        auto* precio = Caja(*w, "TextPrecio");
        Borra(precio);
        Teclea(precio, QStringLiteral("40"));
        Deja(precio);
        b.QuitaLinea(1);
        ASSERT_EQ(b.m.Apuntes.Num(), 2);
        Pulsa(*w, boton);
        EXPECT_FALSE(w->isVisible());

        Apunte esperado = plano;
        if (QByteArray(boton) == "BotonAceptar") {
            esperado.PrecioApunte = 40;
            esperado.TotalApunte = TotalDeApunte(40, 1, 21);
            esperado.CultivoApunte = b.m.Apuntes[2].CultivoApunte;
            esperado.CategoriaApunte = b.m.Apuntes[2].CategoriaApunte;
        }
        EXPECT_FLOAT_EQ(b.m.Apuntes[2].PrecioApunte, esperado.PrecioApunte);
        EXPECT_EQ(b.m.Apuntes[1].FacturaApunte, -1);
        EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado({segunda, esperado})));
    }
}

// A new transfer typed while two invoice lines add their entries: they go
// in before the editor's row, which stays last; Accept puts both legs
// together at the end of the book, the lines' links following their
// entries; the register's Delete on the first leg then takes out both. A
// copy of a leg does the same.
TEST(ApunteAbierto, UnaTransferenciaTrasOtrosApuntesTieneSusPiernasJuntas)
{
    Apunte origen;
    origen.FechaApunte = 46000;
    origen.TransferenciaApunte = -1;
    origen.GastoApunte = -1;
    origen.SentidoTransferenciaApunte = 1;
    origen.ImporteTransferenciaApunte = 50;
    origen.CampañaApunte = 2;
    origen.SubcategoriaApunte = QStringLiteral("Transferencia");
    origen.CuentaOrigenApunte = QStringLiteral("Caja");
    origen.CuentaFinalApunte = QStringLiteral("Banco");
    Apunte destino = origen;
    destino.GastoApunte = 0;
    destino.SentidoTransferenciaApunte = 2;
    for (const bool copia : {false, true}) {
        SCOPED_TRACE(copia ? "copia" : "nueva");
        Libro b({Plano(7), origen, destino});
        QPointer<FormGesGastoIngreso> w = b.Nuevo(copia ? 2 : 0);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->Fila(), 4);
        if (!copia) {
            Pulsa(*w, "OptionTransferir");
            Elige(*w, "ComboCuentaOrigen", QStringLiteral("Caja"));
            Elige(*w, "ComboCuentaFinal", QStringLiteral("Banco"));
        }
        auto* cantidad = Caja(*w, "TextCantidad");
        Borra(cantidad);
        Teclea(cantidad, QStringLiteral("300"));
        b.AgregaLinea("4");
        b.AgregaLinea("6");
        ASSERT_EQ(b.m.Apuntes.Num(), 6);
        EXPECT_EQ(w->Fila(), 6);
        const QList<Apunte> antes = b.Filas();
        Cierra(w, "BotonAceptar");

        ASSERT_EQ(b.m.Apuntes.Num(), 7);
        EXPECT_EQ(b.Enlace(1), 4);
        EXPECT_EQ(b.Enlace(2), 5);
        EXPECT_FLOAT_EQ(b.m.Apuntes[4].CantidadApunte, 4);
        EXPECT_EQ(OtraPierna(b.m, 6), 7);
        Apunte primera = origen;
        primera.FechaApunte = copia ? origen.FechaApunte : HoyOle();
        primera.ImporteTransferenciaApunte = 300;
        Apunte segunda = primera;
        segunda.GastoApunte = 0;
        segunda.SentidoTransferenciaApunte = 2;
        for (int k : {6, 7})
            EXPECT_EQ(b.m.Apuntes[k].NumeroApunte, k) << k;
        EXPECT_EQ(HexDe(b.Fichero()),
                  HexDe(b.Esperado({antes[0], antes[1], antes[2], antes[3], antes[4], primera, segunda})));
        auto otra = OtraEjecucion(b.m);
        LeeFicheroFacturasCompra(*otra);
        EXPECT_EQ(std::as_const(otra->FacturasCompra)[1].LineasFacturaCompra[2].ApunteLineaFacturaCompra, 5);

        FormGesGastosIngresos& r = *b.registro;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Boton(r, "NewGI")->isEnabled() && r.Grid()->Texto(7, 0) == QStringLiteral("7"); }));
        const QList<Apunte> quedan = b.Filas().mid(0, 5);
        PulsaFila(r.Grid(), 6);
        PulsaConfirmando(r, "EliminarGI",
                         QStringLiteral("Confirmar la eliminación de este apunte de gasto o ingreso  ¿Esta seguro?"));
        ASSERT_EQ(b.m.Apuntes.Num(), 5);
        EXPECT_EQ(HexDe(b.Fichero()), HexDe(b.Esperado(quedan)));
    }
}

// The editor's own entry goes under it: Accept and Cancel say so, write
// nothing and close; the book and its file stay as the lines window left
// them.
TEST(ApunteAbierto, SuApunteQuitadoPorOtraVentanaNoSeGrabaNiSeRestaura)
{
    for (const char* boton : {"BotonAceptar", "BotonCancelar"}) {
        SCOPED_TRACE(boton);
        Libro b;
        b.DosLineas();
        auto w = b.Edita(1);
        b.QuitaLinea(1);
        ASSERT_EQ(b.m.Apuntes.Num(), 1);
        const QByteArray fichero = b.Fichero();
        const QList<Apunte> filas = b.Filas();
        EXPECT_EQ(w->Fila(), 0);
        PulsaConAviso(*w, boton, kPerdido);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(b.m.EdicionApunte.Editando, 0);
        EXPECT_EQ(HexDe(b.FicheroDe(b.Filas())), HexDe(b.FicheroDe(filas)));
        EXPECT_EQ(HexDe(b.Fichero()), HexDe(fichero));
    }
}

} // namespace prueba_apunte_abierto_test
