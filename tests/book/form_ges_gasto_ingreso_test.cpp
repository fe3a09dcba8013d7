#include "base/textos.h"
#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "core/modelo.h"
#include "invoices/invoices.h"
#include "masters/form_ges_categorias.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace prueba_form_ges_gasto_ingreso_test {

namespace {

// A holding with campaigns "2025" and "2026" (the current one), its sectors,
// farms and crops, two visible accounts and a hidden one, a category with
// two subcategories (one without a unit) and a recipient in a group.
struct Libro {
    Entorno e;
    Modelo& m = *e.m;
    Libro()
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2);
        LlenaSectoresFincasCultivos(m, 2.5f);
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 12;
        m.NombreImpuesto = QStringLiteral("Iva");
        for (const char* nombre : {"Caja", "Oculta", "Banco"}) {
            m.Cuentas.Crece();
            m.Cuentas.Ultima().NombreCuenta = QString::fromUtf8(nombre);
            m.Cuentas.Ultima().OcultaCuenta = QByteArray(nombre) == "Oculta" ? -1 : 0;
        }
        m.Categorias.Crece();
        m.Categorias.Ultima().NombreCategoria = QStringLiteral("Abonos");
        for (const char* nombre : {"Nitrato", "Estiércol"}) {
            m.Subcategorias.Crece();
            m.Subcategorias.Ultima().NombreSubcategoria = QString::fromUtf8(nombre);
            m.Subcategorias.Ultima().CategoriaSubcategoria = QStringLiteral("Abonos");
            m.Subcategorias.Ultima().UnidadSubcategoria = QByteArray(nombre) == "Nitrato" ? QStringLiteral("Kg.")
                                                                                           : QString();
        }
        m.Grupos.Crece();
        m.Grupos.Ultima().NombreGrupo = QStringLiteral("Proveedores");
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Agro SL");
        m.Destinatarios.Ultima().GrupoDestinatario = QStringLiteral("Proveedores");
    }
    QString Fichero(const char* prefijo) const
    {
        return m.RutaExplotacion + QString::fromUtf8(prefijo) + m.SufijoExplotacion;
    }
    void Añade(const Apunte& a)
    {
        ASSERT_TRUE(AñadeApunte(m));
        m.Apuntes.Ultima() = a;
    }
    std::unique_ptr<FormGesGastoIngreso> Nuevo()
    {
        return EditorNuevo<FormGesGastoIngreso>(m, m.Apuntes, m.EdicionApunte);
    }
    std::unique_ptr<FormGesGastoIngreso> Edita(int fila)
    {
        return EditorEnFila<FormGesGastoIngreso>(m, m.EdicionApunte, fila);
    }
    // The book as another run of the program reads it.
    std::unique_ptr<Modelo> Releido() const
    {
        auto otro = OtraEjecucion(m);
        LeeFicheroApuntes(*otro);
        return otro;
    }
};

Apunte Gasto(double fecha, float precio, float cantidad, qint16 campaña = 1)
{
    Apunte a;
    a.FechaApunte = fecha;
    a.GastoApunte = -1;
    a.PrecioApunte = precio;
    a.CantidadApunte = cantidad;
    a.IvaApunte = 10;
    a.TotalApunte = TotalDeApunte(precio, cantidad, 10);
    a.CampañaApunte = campaña;
    a.FincaApunte = QStringLiteral("S1");
    a.OpcionParcelaApunte = -1;
    a.DestinatarioApunte = QStringLiteral("Agro SL");
    a.CategoriaApunte = QStringLiteral("Abonos");
    a.SubcategoriaApunte = QStringLiteral("Nitrato");
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    a.FormaPagoApunte = QStringLiteral("Efectivo");
    a.CultivoApunte = QStringLiteral("Olivo");
    return a;
}

Apunte Pierna(int sentido, float importe = 100, double fecha = 46000)
{
    return PiernaTransferencia(sentido, importe, 1, fecha);
}

// Fills what Accept asks of a plain entry.
void RellenaGasto(FormGesGastoIngreso& w, const QString& cantidad, const QString& precio)
{
    Elige(w, "ComboFincaGI", QStringLiteral("S1"));
    Elige(w, "ComboDestinatarioGI", QStringLiteral("Agro SL"));
    Elige(w, "ComboSubcategoriaGI", QStringLiteral("Nitrato"));
    Teclea(w, "TextCantidad", cantidad);
    Teclea(w, "TextPrecio", precio);
}

} // namespace

// A new expense picked and typed: Accept stores what the boxes show, the
// total with tax, the current campaign and the row's own number, and "GI "
// holds it for the next run.
TEST(FormGesGastoIngreso, UnGastoNuevoSeGuardaEnElLibroYEnSuFichero)
{
    Libro b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("SELECCIÓN DE CUTIVO"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboCuentaOrigen")), (QStringList{"Caja", "Banco"}));
    Elige(*w, "ComboCuentaOrigen", QStringLiteral("Banco"));
    RellenaGasto(*w, QStringLiteral("4"), QStringLiteral("12.5"));
    EXPECT_EQ(Caja(*w, "TextTotal")->text(), TextoNumeroSistema(60.5));
    // The crop of the sector picked comes with it.
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
    Pulsa(*w, "BotonAceptar");
    EXPECT_FALSE(w->isVisible());

    ASSERT_EQ(b.m.Apuntes.Num(), 1);
    const Apunte& a = b.m.Apuntes[1];
    EXPECT_EQ(a.GastoApunte, -1);
    EXPECT_FLOAT_EQ(a.TotalApunte, 60.5f);
    EXPECT_FLOAT_EQ(a.IvaApunte, 21);
    EXPECT_EQ(a.CampañaApunte, 2);
    EXPECT_EQ(a.NumeroApunte, 1);
    EXPECT_EQ(a.FechaApunte, HoyOle());
    EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Banco"));
    EXPECT_EQ(QString(a.CultivoApunte), QStringLiteral("Olivo"));
    // The subcategory picked brought its category into the box.
    EXPECT_EQ(QString(a.CategoriaApunte), QStringLiteral("Abonos"));
    EXPECT_EQ(b.m.IndiceCuentaOrigen, 1);
    auto otro = b.Releido();
    ASSERT_EQ(otro->Apuntes.Num(), 1);
    EXPECT_EQ(QString(otro->Apuntes[1].SubcategoriaApunte), QStringLiteral("Nitrato"));
    EXPECT_FLOAT_EQ(otro->Apuntes[1].TotalApunte, 60.5f);
    EXPECT_EQ(b.m.EdicionApunte.Nuevo, 0);
}

// The rate box reads a comma as the decimal separator too; what is no
// number is refused as it is typed.
TEST(FormGesGastoIngreso, ElTipoDeIvaTecleadoLeeComaYPunto)
{
    const std::pair<const char*, float> casos[] = {{"21", 21}, {"10,5", 10.5f}, {"10.5", 10.5f}, {"9,5%", 9.5f}};
    for (const auto& [texto, tipo] : casos) {
        Libro b;
        auto w = b.Nuevo();
        auto* iva = Caja(*w, "TextIva");
        Borra(iva);
        Teclea(iva, QString::fromUtf8(texto));
        EXPECT_FLOAT_EQ(b.m.Apuntes[1].IvaApunte, tipo) << texto;
        w->Cancela();
    }
}

// With no rate set the first opening asks for both; an answer is read
// whatever its separator and stored in "General .Ges", an empty one keeps
// the proposal in memory only.
TEST(FormGesGastoIngreso, SinTiposPreguntaAmbosYGuardaElRespondido)
{
    Libro b;
    b.m.TipoIvaCompras = 0;
    b.m.TipoIvaVentas = 0;
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Entrada,
                 QStringLiteral("Todavía no ha configurado el impuesto, introduce el tipo de impuesto válido en %"),
                 Dialogo::Respuesta::Aceptar, QStringLiteral("10,5%"));
        g.Espera(Dialogo::Tipo::Entrada,
                 QStringLiteral("Todavía no ha configurado el impuesto para sus facturas de venta, introduce el tipo "
                                "de impuesto válido en %"),
                 Dialogo::Respuesta::Cancelar, QString());
        auto w = b.Nuevo();
        EXPECT_FLOAT_EQ(b.m.TipoIvaCompras, 10.5f);
        EXPECT_FLOAT_EQ(b.m.TipoIvaVentas, 12);
        EXPECT_FLOAT_EQ(b.m.Apuntes[1].IvaApunte, 10.5f);
        w->Cancela();
    }
    auto otro = OtraEjecucion(b.m);
    LeeFicheroGeneral(*otro);
    EXPECT_FLOAT_EQ(otro->TipoIvaCompras, 10.5f);
    EXPECT_FLOAT_EQ(otro->TipoIvaVentas, 0);
}

// Accept's checks speak one at a time, in their order, and keep the editor
// open with the entry as typed; a quantity of 0 comes before the place.
TEST(FormGesGastoIngreso, LasComprobacionesDeAceptarHablanEnOrden)
{
    struct Caso {
        const char* nombre;
        std::function<void(FormGesGastoIngreso&)> rellena;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"sin fecha", [](FormGesGastoIngreso& w) { Caja(w, "TextFechaGI")->clear(); }, "Debe asignar una fecha"},
        {"fecha que no es fecha", [](FormGesGastoIngreso& w) { Caja(w, "TextFechaGI")->setText("31/02/2026"); },
         "Debe asignar una fecha"},
        {"sin lugar", [](FormGesGastoIngreso& w) { Teclea(w, "TextCantidad", "3"); },
         "Debe asignar un nombre de finca"},
        {"sin destinatario",
         [](FormGesGastoIngreso& w) {
             Teclea(w, "TextCantidad", "3");
             Elige(w, "ComboFincaGI", QStringLiteral("S2"));
         },
         "Debe asignar un nombre de destinatario"},
        {"sin subcategoría",
         [](FormGesGastoIngreso& w) {
             Teclea(w, "TextCantidad", "3");
             Elige(w, "ComboFincaGI", QStringLiteral("S2"));
             Elige(w, "ComboDestinatarioGI", QStringLiteral("Agro SL"));
         },
         "Debe asignar un nombre de subcategoría"},
    };
    for (const Caso& c : casos) {
        Libro b;
        auto w = b.Nuevo();
        c.rellena(*w);
        PulsaConAviso(*w, "BotonAceptar", QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(w->isVisible()) << c.nombre;
        EXPECT_EQ(b.m.Apuntes.Num(), 1) << c.nombre;
        EXPECT_FALSE(QFileInfo::exists(b.Fichero("GI "))) << c.nombre;
        w->Cancela();
    }
}

// Quantity 0 acts as Cancel: a new entry goes and nothing is written; a
// correction to 0 puts the entry back as it was.
TEST(FormGesGastoIngreso, CantidadCeroEsCancelar)
{
    Libro b;
    {
        auto w = b.Nuevo();
        Elige(*w, "ComboFincaGI", QStringLiteral("S1"));
        Pulsa(*w, "BotonAceptar");
        EXPECT_EQ(b.m.Apuntes.Num(), 0);
        EXPECT_FALSE(QFileInfo::exists(b.Fichero("GI ")));
    }
    b.Añade(Gasto(46000, 3, 2));
    const Apunte antes = b.m.Apuntes[1];
    auto w = b.Edita(1);
    auto* cantidad = Caja(*w, "TextCantidad");
    Borra(cantidad);
    Teclea(cantidad, QStringLiteral("0"));
    Elige(*w, "ComboDestinatarioGI", QStringLiteral("Agro SL"));
    Pulsa(*w, "BotonAceptar");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(b.m.Apuntes[1].CantidadApunte, antes.CantidadApunte);
    EXPECT_EQ(QString(b.m.Apuntes[1].DestinatarioApunte), QString(antes.DestinatarioApunte));
    EXPECT_FALSE(QFileInfo::exists(b.Fichero("GI ")));
}

// A correction stays in the campaign the entry was made in; a negative
// quantity is stored as typed.
TEST(FormGesGastoIngreso, UnaCorreccionConservaSuCampañaYSuSigno)
{
    Libro b;
    b.Añade(Gasto(45900, 3, 2, 1));
    auto w = b.Edita(1);
    EXPECT_EQ(Caja(*w, "TextFechaGI")->text(), TextoFechaCorta(45900));
    EXPECT_EQ(Caja(*w, "TextIva")->text(), QStringLiteral("10"));
    auto* cantidad = Caja(*w, "TextCantidad");
    Borra(cantidad);
    Teclea(cantidad, QStringLiteral("-5"));
    Deja(cantidad);
    EXPECT_EQ(cantidad->text(), QStringLiteral("-5"));
    Pulsa(*w, "BotonAceptar");
    const Apunte& a = b.m.Apuntes[1];
    EXPECT_EQ(a.CampañaApunte, 1);
    EXPECT_FLOAT_EQ(a.CantidadApunte, -5);
    EXPECT_FLOAT_EQ(a.IvaApunte, 10);
    EXPECT_EQ(a.FechaApunte, 45900);
    EXPECT_FLOAT_EQ(b.Releido()->Apuntes[1].CantidadApunte, -5);
}

// A corrected leg carries its date, amount and accounts to the other leg
// beside it, in the book and in "GI "; a leg whose neighbour is no partner
// changes alone.
TEST(FormGesGastoIngreso, CorregirUnaPiernaCorrigeSuPareja)
{
    struct Caso {
        const char* nombre;
        QList<Apunte> libro;
        int fila;
        QList<float> importes;
        QList<bool> fechaNueva;
    };
    const QList<Caso> casos = {
        {"destino con su origen", {Gasto(46000, 1, 1), Pierna(1), Pierna(2)}, 3, {0, 250, 250}, {false, true, true}},
        {"origen con su destino", {Pierna(1), Pierna(2), Gasto(46000, 1, 1)}, 1, {250, 250, 0}, {true, true, false}},
        {"destino desplazado", {Pierna(1, 80), Pierna(2), Gasto(46000, 1, 1)}, 2, {80, 250, 0}, {false, true, false}},
    };
    const QDate nueva(2026, 3, 5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Libro b;
        for (const Apunte& a : c.libro)
            b.Añade(a);
        auto w = b.Edita(c.fila);
        auto* cantidad = Caja(*w, "TextCantidad");
        EXPECT_EQ(cantidad->text(), TextoCaja(c.libro[c.fila - 1].ImporteTransferenciaApunte));
        Borra(cantidad);
        Teclea(cantidad, QStringLiteral("250"));
        EligeFecha(*w, "BotonFecha", nueva);
        ASSERT_EQ(Caja(*w, "TextFechaGI")->text(), TextoFechaCorta(DiaOle(nueva)));
        Pulsa(*w, "BotonAceptar");
        auto otro = b.Releido();
        for (const Modelo* m : {&b.m, otro.get()}) {
            ASSERT_EQ(m->Apuntes.Num(), 3);
            for (int k = 1; k <= 3; ++k) {
                SCOPED_TRACE(k);
                const Apunte& a = m->Apuntes[k];
                EXPECT_FLOAT_EQ(EsPierna(a) ? a.ImporteTransferenciaApunte : 0.f, c.importes[k - 1]);
                EXPECT_FLOAT_EQ(EsPierna(a) ? a.CantidadApunte : 0.f, 0.f);
                EXPECT_EQ(a.FechaApunte, c.fechaNueva[k - 1] ? DiaOle(nueva) : 46000);
            }
            EXPECT_EQ(m->Apuntes[c.fila].CampañaApunte, 1);
        }
    }
}

// Notes typed on either leg of a transfer go to both legs, in the book and
// in "GI ", as its date and amount do.
TEST(FormGesGastoIngreso, LasAnotacionesDeUnaPiernaVanASuPareja)
{
    for (const int fila : {1, 2}) {
        SCOPED_TRACE(fila);
        Libro b;
        Apunte origen = Pierna(1);
        origen.AnotacionesApunte = QStringLiteral("vieja");
        Apunte destino = Pierna(2);
        destino.AnotacionesApunte = QStringLiteral("vieja");
        b.Añade(origen);
        b.Añade(destino);
        b.Añade(Gasto(46000, 1, 1));
        auto w = b.Edita(fila);
        auto* notas = Caja(*w, "TextAnotaciones");
        EXPECT_EQ(notas->text(), QStringLiteral("vieja"));
        Borra(notas);
        Teclea(notas, QStringLiteral("traspaso de caja"));
        Pulsa(*w, "BotonAceptar");
        auto otro = b.Releido();
        for (const Modelo* m : {&b.m, otro.get()}) {
            ASSERT_EQ(m->Apuntes.Num(), 3);
            EXPECT_EQ(QString(m->Apuntes[1].AnotacionesApunte), QStringLiteral("traspaso de caja"));
            EXPECT_EQ(QString(m->Apuntes[2].AnotacionesApunte), QStringLiteral("traspaso de caja"));
            EXPECT_EQ(QString(m->Apuntes[3].AnotacionesApunte), QString());
            EXPECT_EQ(OtraPierna(*m, 1), 2);
        }
    }
}

// A corrected leg whose book cannot be written keeps what was typed and
// leaves its pair as it was: Accept goes through once the file can be
// written, and Cancel puts both legs back as they were, in "GI " too.
TEST(FormGesGastoIngreso, UnaPiernaQueNoSeGrabaNoCambiaSuPareja)
{
    for (const bool reintenta : {true, false}) {
        SCOPED_TRACE(reintenta);
        Libro b;
        b.Añade(Pierna(1));
        b.Añade(Pierna(2));
        auto w = b.Edita(2);
        auto* cantidad = Caja(*w, "TextCantidad");
        Borra(cantidad);
        Teclea(cantidad, QStringLiteral("250"));
        // A folder where the book's file goes: the write fails.
        ASSERT_TRUE(QDir().mkpath(b.Fichero("GI ")));
        Pulsa(*w, "BotonAceptar");
        EXPECT_EQ(b.e.errores.size(), 1);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(cantidad->text(), QStringLiteral("250"));
        ASSERT_TRUE(QDir(b.Fichero("GI ")).removeRecursively());
        {
            GuionTest guion;
            Pulsa(*w, reintenta ? "BotonAceptar" : "BotonCancelar");
        }
        EXPECT_FALSE(w->isVisible());
        const float importe = reintenta ? 250 : 100;
        auto otro = b.Releido();
        for (const Modelo* m : {&b.m, otro.get()}) {
            ASSERT_EQ(m->Apuntes.Num(), 2);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_FLOAT_EQ(m->Apuntes[k].ImporteTransferenciaApunte, importe) << k;
                EXPECT_FLOAT_EQ(m->Apuntes[k].CantidadApunte, 0) << k;
            }
            EXPECT_EQ(OtraPierna(*m, 1), 2);
        }
    }
}

// A new transfer is two legs; it needs two different accounts and an
// amount, each refused with its own message.
TEST(FormGesGastoIngreso, UnaTransferenciaNuevaSonDosPiernas)
{
    Libro b;
    b.Añade(Gasto(46000, 1, 1));
    auto w = b.Nuevo();
    Pulsa(*w, "OptionTransferir");
    EXPECT_TRUE(Hijo<QComboBox>(*w, "ComboCuentaFinal")->isVisible());
    EXPECT_FALSE(Hijo<QComboBox>(*w, "ComboFincaGI")->isEnabled());
    const std::pair<std::function<void()>, const char*> pasos[] = {
        {[] {}, "Debe asignar la cuenta de origen y la cuenta de destino"},
        {[&] {
             Elige(*w, "ComboCuentaOrigen", QStringLiteral("Caja"));
             Elige(*w, "ComboCuentaFinal", QStringLiteral("Caja"));
         },
         "La cuenta de destino debe ser distinta de la de origen"},
        {[&] { Elige(*w, "ComboCuentaFinal", QStringLiteral("Banco")); }, "Debe asignar un importe mayor que cero"},
    };
    for (const auto& [paso, mensaje] : pasos) {
        paso();
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QString::fromUtf8(mensaje));
        Pulsa(*w, "BotonAceptar");
        EXPECT_EQ(b.m.Apuntes.Num(), 2) << mensaje;
    }
    Teclea(*w, "TextCantidad", QStringLiteral("300"));
    Teclea(*w, "TextAnotaciones", QStringLiteral("traspaso de caja"));
    Pulsa(*w, "BotonAceptar");
    auto otro = b.Releido();
    for (const Modelo* m : {&b.m, otro.get()}) {
        ASSERT_EQ(m->Apuntes.Num(), 3);
        EXPECT_EQ(ClaseDe(m->Apuntes[2]), ClaseApunte::Origen);
        EXPECT_EQ(ClaseDe(m->Apuntes[3]), ClaseApunte::Destino);
        EXPECT_EQ(OtraPierna(*m, 2), 3);
        for (int k : {2, 3}) {
            SCOPED_TRACE(k);
            const Apunte& a = m->Apuntes[k];
            EXPECT_FLOAT_EQ(a.ImporteTransferenciaApunte, 300);
            EXPECT_FLOAT_EQ(a.CantidadApunte, 0);
            EXPECT_EQ(QString(a.SubcategoriaApunte), QStringLiteral("Transferencia"));
            EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Caja"));
            EXPECT_EQ(QString(a.CuentaFinalApunte), QStringLiteral("Banco"));
            EXPECT_EQ(QString(a.AnotacionesApunte), QStringLiteral("traspaso de caja"));
            EXPECT_EQ(a.NumeroApunte, k);
            EXPECT_EQ(a.CampañaApunte, 2);
        }
    }
}

// A leg moved to another origin or destination account takes its pair
// along, in the book and in "GI ": the two still find each other, and a
// second correction, from either leg, changes both again.
TEST(FormGesGastoIngreso, OtraCuentaEnUnaPiernaLlevaSuPareja)
{
    struct Caso {
        const char* nombre;
        int fila;
        const char* combo;
        const char* origen;
        const char* destino;
    };
    const Caso casos[] = {
        {"origen del origen", 1, "ComboCuentaOrigen", "Cooperativa", "Banco"},
        {"destino del origen", 1, "ComboCuentaFinal", "Caja", "Cooperativa"},
        {"origen del destino", 2, "ComboCuentaOrigen", "Cooperativa", "Banco"},
        {"destino del destino", 2, "ComboCuentaFinal", "Caja", "Cooperativa"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Libro b;
        b.m.Cuentas.Crece();
        b.m.Cuentas.Ultima().NombreCuenta = QStringLiteral("Cooperativa");
        b.Añade(Pierna(1));
        b.Añade(Pierna(2));
        b.Añade(Gasto(46000, 1, 1));
        {
            auto w = b.Edita(c.fila);
            Elige(*w, c.combo, QStringLiteral("Cooperativa"));
            Pulsa(*w, "BotonAceptar");
            ASSERT_FALSE(w->isVisible());
        }
        auto otro = b.Releido();
        for (const Modelo* m : {&b.m, otro.get()}) {
            ASSERT_EQ(m->Apuntes.Num(), 3);
            for (int k : {1, 2}) {
                SCOPED_TRACE(k);
                EXPECT_EQ(QString(m->Apuntes[k].CuentaOrigenApunte), QString::fromUtf8(c.origen));
                EXPECT_EQ(QString(m->Apuntes[k].CuentaFinalApunte), QString::fromUtf8(c.destino));
            }
            EXPECT_EQ(OtraPierna(*m, 1), 2);
            EXPECT_EQ(OtraPierna(*m, 2), 1);
        }
        // The other leg corrected next finds the first.
        {
            auto w = b.Edita(3 - c.fila);
            auto* cantidad = Caja(*w, "TextCantidad");
            Borra(cantidad);
            Teclea(cantidad, QStringLiteral("250"));
            Pulsa(*w, "BotonAceptar");
        }
        otro = b.Releido();
        for (const Modelo* m : {&b.m, otro.get()}) {
            for (int k : {1, 2}) {
                EXPECT_FLOAT_EQ(m->Apuntes[k].ImporteTransferenciaApunte, 250) << k;
                EXPECT_EQ(QString(m->Apuntes[k].CuentaOrigenApunte), QString::fromUtf8(c.origen)) << k;
            }
            EXPECT_EQ(OtraPierna(*m, 1), 2);
        }
    }
}

// A copy of a leg accepted as it is makes a new pair; the document and
// the store mark stay with the original.
TEST(FormGesGastoIngreso, CopiarUnaPiernaHaceOtraPareja)
{
    Libro b;
    Apunte origen = Pierna(1);
    origen.FicheroApunte = QStringLiteral("C:\\docs\\recibo.pdf");
    origen.AgregadoAlmacenApunte = -1;
    b.Añade(origen);
    b.Añade(Pierna(2));
    ASSERT_TRUE(AñadeApunte(b.m));
    b.m.EdicionApunte.Nuevo = -1;
    b.m.EdicionApunte.Copiando = -1;
    b.m.EdicionApunte.Seleccion = 1;
    auto w = Muestra<FormGesGastoIngreso>(b.m);
    Pulsa(*w, "BotonAceptar");
    ASSERT_EQ(b.m.Apuntes.Num(), 4);
    EXPECT_EQ(OtraPierna(b.m, 3), 4);
    for (int k : {3, 4}) {
        EXPECT_TRUE(QString(b.m.Apuntes[k].FicheroApunte).isEmpty());
        EXPECT_EQ(b.m.Apuntes[k].AgregadoAlmacenApunte, 0);
        EXPECT_FLOAT_EQ(b.m.Apuntes[k].ImporteTransferenciaApunte, 100);
    }
}

// An entry that exists stays what it is: a transfer leg cannot become an
// expense, nor an expense a transfer.
TEST(FormGesGastoIngreso, UnApunteGrabadoNoCambiaDeTransferenciaAGasto)
{
    Libro b;
    b.Añade(Pierna(1));
    b.Añade(Pierna(2));
    b.Añade(Gasto(46000, 1, 1));
    const std::pair<int, const char*> casos[] = {{1, "OptionGasto"}, {3, "OptionTransferir"}};
    for (const auto& [fila, opcion] : casos) {
        auto w = b.Edita(fila);
        PulsaConAviso(*w, opcion,
                      QStringLiteral("Un apunte ya grabado no puede pasar de transferencia a "
                                     "gasto o ingreso, ni al revés. Elimínelo y cree uno nuevo"));
        EXPECT_FALSE(Hijo<QRadioButton>(*w, opcion)->isChecked()) << opcion;
        EXPECT_EQ(b.m.Apuntes[fila].TransferenciaApunte, fila == 1 ? -1 : 0) << opcion;
        w->Cancela();
    }
}

// A promissory note of 30 days falls due 30 days from today; the confirm
// button ticks the pending box.
TEST(FormGesGastoIngreso, UnPagareVenceTrasSusDias)
{
    Libro b;
    auto w = b.Nuevo();
    EXPECT_FALSE(Caja(*w, "TextDias")->isVisible());
    Elige(*w, "ComboPago", QStringLiteral("Pagaré"));
    ASSERT_TRUE(Caja(*w, "TextDias")->isVisible());
    Teclea(*w, "TextDias", QStringLiteral("30"));
    Pulsa(*w, "Numeros1");
    EXPECT_EQ(b.m.Apuntes[1].DiasApunte, 30);
    EXPECT_EQ(b.m.Apuntes[1].VencimientoApunte, HoyOle() + 30);
    EXPECT_EQ(Hijo<QLabel>(*w, "Label18")->text(), TextoFechaCorta(HoyOle() + 30));
    EXPECT_TRUE(Hijo<QCheckBox>(*w, "CheckPendiente")->isChecked());
    EXPECT_EQ(b.m.Apuntes[1].PendienteApunte, -1);
    w->Cancela();
}

// Opening the editor settles the automatic notes: one due yesterday stops
// being pending; one due today, or not automatic, stays.
TEST(FormGesGastoIngreso, AlAbrirVencenLosPagaresAutomaticos)
{
    Libro b;
    const double hoy = HoyOle();
    const struct {
        double vence;
        qint16 automatico;
        qint16 pendiente;
    } casos[] = {{hoy - 1, -1, 0}, {hoy, -1, -1}, {hoy - 1, 0, -1}};
    for (const auto& c : casos) {
        Apunte a = Gasto(hoy - 40, 1, 1);
        a.PendienteApunte = -1;
        a.DiasApunte = 10;
        a.VencimientoApunte = c.vence;
        a.AutomaticoApunte = c.automatico;
        b.Añade(a);
    }
    auto w = b.Nuevo();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b.m.Apuntes[k + 1].PendienteApunte, casos[k].pendiente) << k;
    w->Cancela();
}

// The note being edited follows the same rule: one automatic and due
// yesterday shows as paid and is stored paid; one due today, or not
// automatic, shows pending and stays so.
TEST(FormGesGastoIngreso, UnPagareAutomaticoVencidoSeEditaYQuedaPagado)
{
    const double hoy = HoyOle();
    const struct {
        double vence;
        qint16 automatico;
        bool pendiente;
    } casos[] = {{hoy - 1, -1, false}, {hoy, -1, true}, {hoy - 1, 0, true}};
    for (const auto& c : casos) {
        Libro b;
        Apunte a = Gasto(hoy - 40, 1, 1);
        a.PendienteApunte = -1;
        a.DiasApunte = 10;
        a.FormaPagoApunte = QStringLiteral("Pagaré");
        a.VencimientoApunte = c.vence;
        a.AutomaticoApunte = c.automatico;
        b.Añade(a);
        auto w = b.Edita(1);
        EXPECT_EQ(Hijo<QCheckBox>(*w, "CheckPendiente")->isChecked(), c.pendiente) << c.vence - hoy;
        Pulsa(*w, "BotonAceptar");
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(b.m.Apuntes[1].PendienteApunte, c.pendiente ? -1 : 0) << c.vence - hoy;
    }
}

// The hand-over of 50 Kg. at 0.8 adds one entry into the raw-material
// store and writes both files at once; Cancel is gone, and the close box
// keeps the entry.
TEST(FormGesGastoIngreso, AgregarAlAlmacenAñadeUnMovimientoYGrabaAmbosFicheros)
{
    Libro b;
    auto w = b.Nuevo();
    RellenaGasto(*w, QStringLiteral("50"), QStringLiteral("0.8"));
    PulsaConAviso(*w, "BotonAgregarAlmacen", QStringLiteral("Agregado el producto en almacén de materias primas"));
    ASSERT_EQ(NumMovimientos(b.m, TipoAlmacen::MateriasPrimas), 1);
    const Movimiento mov = LeeMovimiento(b.m, TipoAlmacen::MateriasPrimas, 1);
    EXPECT_EQ(mov.fecha, HoyOle());
    EXPECT_EQ(mov.producto, QStringLiteral("Nitrato"));
    EXPECT_FLOAT_EQ(mov.cantidad, 50);
    EXPECT_FLOAT_EQ(mov.precio, 0.8f);
    EXPECT_TRUE(mov.entrada);
    EXPECT_EQ(mov.unidad, QStringLiteral("Kg."));
    EXPECT_FALSE(Boton(*w, "BotonCancelar")->isEnabled());
    EXPECT_FALSE(Boton(*w, "BotonAgregarAlmacen")->isEnabled());

    // What is on disk is the book and the store as they are in memory.
    const QByteArray libro = LeeBytes(b.Fichero("GI "));
    const QByteArray almacen = LeeBytes(b.Fichero("Almacen "));
    ASSERT_FALSE(libro.isEmpty());
    ASSERT_FALSE(almacen.isEmpty());
    auto otro = OtraEjecucion(b.m);
    LeeFicheroApuntes(*otro);
    LeeFicheroAlmacen(*otro);
    ASSERT_EQ(otro->Apuntes.Num(), 1);
    EXPECT_EQ(otro->Apuntes[1].AgregadoAlmacenApunte, -1);
    EXPECT_EQ(NumMovimientos(*otro, TipoAlmacen::MateriasPrimas), 1);
    ASSERT_TRUE(GrabaFicheroApuntes(b.m));
    EXPECT_EQ(HexDe(LeeBytes(b.Fichero("GI "))), HexDe(libro));

    w->reject();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(b.m.Apuntes.Num(), 1);
    EXPECT_EQ(b.m.EdicionApunte.Modificado, -1);
}

// The entry handed over is in "GI " at once, as the expense it is: kind,
// total, campaign and number as Accept would store them, and so it stays
// when the close box ends the editor, with what was typed after the
// hand-over.
TEST(FormGesGastoIngreso, LoAgregadoAlAlmacenQuedaComoElGastoQueEs)
{
    Libro b;
    auto w = b.Nuevo();
    RellenaGasto(*w, QStringLiteral("50"), QStringLiteral("0.8"));
    PulsaConAviso(*w, "BotonAgregarAlmacen", QStringLiteral("Agregado el producto en almacén de materias primas"));
    const auto comoGasto = [](const Apunte& a, float total) {
        EXPECT_EQ(a.GastoApunte, -1);
        EXPECT_EQ(a.TransferenciaApunte, 0);
        EXPECT_FLOAT_EQ(a.TotalApunte, total);
        EXPECT_EQ(a.CampañaApunte, 2);
        EXPECT_EQ(a.NumeroApunte, 1);
        EXPECT_EQ(a.FechaApunte, HoyOle());
        EXPECT_EQ(QString(a.FincaApunte), QStringLiteral("S1"));
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QString());
        EXPECT_EQ(QString(a.FormaPagoApunte), QStringLiteral("Efectivo"));
        EXPECT_EQ(a.AgregadoAlmacenApunte, -1);
    };
    {
        auto otro = b.Releido();
        ASSERT_EQ(otro->Apuntes.Num(), 1);
        comoGasto(std::as_const(otro->Apuntes)[1], 48.4f);
    }
    auto* precio = Caja(*w, "TextPrecio");
    Borra(precio);
    Teclea(precio, QStringLiteral("1"));
    w->reject();
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(b.m.Apuntes.Num(), 1);
    comoGasto(std::as_const(b.m.Apuntes)[1], 60.5f);
    EXPECT_EQ(b.m.EdicionApunte.Modificado, -1);
}

// Once its product is in the store the entry is in "GI " and can no longer
// be cancelled: an Accept with the quantity taken back to 0 says so and
// drops nothing, neither the new entry nor the store mark of a corrected
// one, which would let the product into the store a second time.
TEST(FormGesGastoIngreso, LoAgregadoAlAlmacenNoSeCancelaConCantidadCero)
{
    for (const bool nuevo : {true, false}) {
        SCOPED_TRACE(nuevo);
        Libro b;
        std::unique_ptr<FormGesGastoIngreso> w;
        if (nuevo) {
            w = b.Nuevo();
            RellenaGasto(*w, QStringLiteral("50"), QStringLiteral("0.8"));
        } else {
            b.Añade(Gasto(46000, 0.8f, 50));
            w = b.Edita(1);
        }
        PulsaConAviso(*w, "BotonAgregarAlmacen", QStringLiteral("Agregado el producto en almacén de materias primas"));
        auto* cantidad = Caja(*w, "TextCantidad");
        Borra(cantidad);
        Teclea(cantidad, QStringLiteral("0"));
        PulsaConAviso(*w, "BotonAceptar", QStringLiteral("Debe asignar una cantidad mayor que cero"));
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(b.m.Apuntes.Num(), 1);
        EXPECT_EQ(b.m.Apuntes[1].AgregadoAlmacenApunte, -1);
        auto otro = b.Releido();
        ASSERT_EQ(otro->Apuntes.Num(), 1);
        EXPECT_EQ(std::as_const(otro->Apuntes)[1].AgregadoAlmacenApunte, -1);

        Borra(cantidad);
        Teclea(cantidad, QStringLiteral("40"));
        {
            GuionTest guion;
            Pulsa(*w, "BotonAceptar");
        }
        EXPECT_FALSE(w->isVisible());
        ASSERT_EQ(b.m.Apuntes.Num(), 1);
        EXPECT_FLOAT_EQ(b.m.Apuntes[1].CantidadApunte, 40);
        EXPECT_EQ(b.m.Apuntes[1].AgregadoAlmacenApunte, -1);
        EXPECT_EQ(NumMovimientos(b.m, TipoAlmacen::MateriasPrimas), 1);
    }
}

// A store file that cannot be written takes nothing: no movement, the entry
// neither marked nor written, Cancel still there; once it can, the
// hand-over goes through.
TEST(FormGesGastoIngreso, SiElAlmacenNoSePuedeGrabarNoSeAgrega)
{
    Libro b;
    auto w = b.Nuevo();
    RellenaGasto(*w, QStringLiteral("50"), QStringLiteral("0.8"));
    ASSERT_TRUE(QDir().mkpath(b.Fichero("Almacen ")));
    PulsaConAviso(*w, "BotonAgregarAlmacen",
                  QStringLiteral("No se ha podido grabar el almacén: el producto no se ha agregado."));
    EXPECT_EQ(b.e.errores.size(), 1);
    EXPECT_EQ(NumMovimientos(b.m, TipoAlmacen::MateriasPrimas), 0);
    EXPECT_EQ(b.m.Apuntes[1].AgregadoAlmacenApunte, 0);
    EXPECT_FALSE(QFileInfo::exists(b.Fichero("GI ")));
    EXPECT_TRUE(Boton(*w, "BotonCancelar")->isEnabled());
    EXPECT_TRUE(Boton(*w, "BotonAgregarAlmacen")->isEnabled());

    ASSERT_TRUE(QDir(b.Fichero("Almacen ")).removeRecursively());
    PulsaConAviso(*w, "BotonAgregarAlmacen", QStringLiteral("Agregado el producto en almacén de materias primas"));
    EXPECT_EQ(NumMovimientos(b.m, TipoAlmacen::MateriasPrimas), 1);
    EXPECT_EQ(b.m.Apuntes[1].AgregadoAlmacenApunte, -1);
    EXPECT_FALSE(Boton(*w, "BotonCancelar")->isEnabled());
    w->reject();
}

// Before the checks pass nothing goes to the store and nothing is written.
TEST(FormGesGastoIngreso, AgregarAlAlmacenSeNiegaAntesDeLasComprobaciones)
{
    struct Caso {
        const char* nombre;
        std::function<void(FormGesGastoIngreso&)> rellena;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"sin subcategoría", [](FormGesGastoIngreso& w) { Teclea(w, "TextCantidad", "5"); },
         "Debe asignar un nombre de subcategoría"},
        {"cantidad 0", [](FormGesGastoIngreso& w) { Elige(w, "ComboSubcategoriaGI", QStringLiteral("Nitrato")); },
         "Debe asignar una cantidad mayor que cero"},
        {"sin fecha",
         [](FormGesGastoIngreso& w) {
             Caja(w, "TextFechaGI")->clear();
             Elige(w, "ComboSubcategoriaGI", QStringLiteral("Nitrato"));
             Teclea(w, "TextCantidad", "5");
         },
         "Debe asignar una fecha"},
    };
    for (const Caso& c : casos) {
        Libro b;
        auto w = b.Nuevo();
        c.rellena(*w);
        PulsaConAviso(*w, "BotonAgregarAlmacen", QString::fromUtf8(c.mensaje));
        EXPECT_EQ(NumMovimientos(b.m, TipoAlmacen::MateriasPrimas), 0) << c.nombre;
        EXPECT_FALSE(QFileInfo::exists(b.Fichero("Almacen "))) << c.nombre;
        EXPECT_FALSE(QFileInfo::exists(b.Fichero("GI "))) << c.nombre;
        EXPECT_TRUE(Boton(*w, "BotonCancelar")->isEnabled()) << c.nombre;
        w->Cancela();
    }
}

// A look from the history: nothing typed reaches the row, no rate is asked
// for even with none set, the place kind of the program stays, and the
// book's file is not touched.
TEST(FormGesGastoIngreso, SoloVistaNoEscribeNada)
{
    Libro b;
    b.Añade(Gasto(46000, 3, 2));
    b.Añade(Gasto(46001, 7, 1));
    ASSERT_TRUE(GrabaFicheroApuntes(b.m));
    const QByteArray antes = LeeBytes(b.Fichero("GI "));
    const Apunte fila = b.m.Apuntes[2];
    b.m.TipoIvaCompras = 0;
    b.m.TipoIvaVentas = 0;
    b.m.ModoParcela = 0;
    GuionTest g;
    QPointer<QDialog> w = AbreApunteSoloVista(b.m, 2, nullptr);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isModal());
    EXPECT_FALSE(Boton(*w, "BotonAceptar")->isEnabled());
    EXPECT_EQ(Caja(*w, "TextPrecio")->text(), QStringLiteral("7"));
    QTest::keyClicks(Caja(*w, "TextPrecio"), "99");
    QTest::keyClicks(Caja(*w, "TextAnotaciones"), "nota");
    EXPECT_EQ(b.m.ModoParcela, 0);
    EXPECT_FLOAT_EQ(b.m.TipoIvaCompras, 0);
    Pulsa(*w, "BotonCancelar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_FLOAT_EQ(b.m.Apuntes[2].PrecioApunte, fila.PrecioApunte);
    EXPECT_EQ(QString(b.m.Apuntes[2].AnotacionesApunte), QString(fila.AnotacionesApunte));
    EXPECT_EQ(b.m.ModoParcela, 0);
    EXPECT_EQ(HexDe(LeeBytes(b.Fichero("GI "))), HexDe(antes));
    EXPECT_EQ(AbreApunteSoloVista(b.m, 3, nullptr), nullptr);
}

// Loading the editor works by sectors for the whole program.
TEST(FormGesGastoIngreso, AlAbrirTrabajaPorSectores)
{
    Libro b;
    b.m.ModoParcela = 0;
    auto w = b.Nuevo();
    EXPECT_EQ(b.m.ModoParcela, -1);
    EXPECT_TRUE(Hijo<QRadioButton>(*w, "OptionParcela")->isChecked());
    EXPECT_FALSE(Hijo<QComboBox>(*w, "ComboTermino")->isEnabled());
    // In farm mode the term filter lists the farms with a sector in it.
    Pulsa(*w, "OptionFinca");
    ASSERT_TRUE(Hijo<QComboBox>(*w, "ComboTermino")->isEnabled());
    Elige(*w, "ComboTermino", QStringLiteral("Lorca"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboFincaGI")), QStringList{QStringLiteral("Finca Norte")});
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFincaGI")->currentText(), QStringLiteral("SELECCIÓN DE FINCA"));
    w->Cancela();
}

// A missing category is added from the entry: its editor opens on a new
// row, and its Accept leaves the new name in the list, picked as the user
// picks it: the entry takes it.
TEST(FormGesGastoIngreso, ElMasDeCategoriaAñadeLaQueFalta)
{
    Libro b;
    auto w = b.Nuevo();
    EnModal<FormGesCategorias>([](FormGesCategorias& f) {
        Teclea(f, "TextNombreCategoria", QStringLiteral("Gasóleo"));
        Pulsa(f, "AceptarCategoria");
    });
    Pulsa(*w, "BotonCategoria");
    EXPECT_EQ(b.m.Categorias.Num(), 2);
    auto* lista = Hijo<QComboBox>(*w, "ComboCategoriaGI");
    EXPECT_EQ(Entradas(lista), (QStringList{"Abonos", "Gasóleo"}));
    EXPECT_EQ(lista->currentText(), QStringLiteral("Gasóleo"));
    EXPECT_EQ(QString(b.m.Apuntes[1].CategoriaApunte), QStringLiteral("Gasóleo"));
    w->Cancela();
}

// Enter walks the entry's boxes in their order; a box that is hidden (the
// days of a payment that is no promissory note) passes the focus on.
TEST(FormGesGastoIngreso, EnterSaltaLasCajasOcultas)
{
    Libro b;
    auto w = b.Nuevo();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const std::pair<const char*, const char*> saltos[] = {
        {"TextCantidad", "TextPrecio"}, {"TextPrecio", "TextAnotaciones"}, {"TextLote", "TextAlbaran"},
        {"TextAlbaran", "ComboPago"},   {"ComboPago", "TextAnotaciones"},   {"TextAnotaciones", "BotonAceptar"}};
    for (const auto& [desde, hacia] : saltos) {
        auto* origen = Hijo<QWidget>(*w, desde);
        origen->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(*w, hacia)) << desde;
    }
    w->Cancela();
}

} // namespace prueba_form_ges_gasto_ingreso_test
