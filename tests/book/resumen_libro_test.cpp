#include "base/textos.h"
#include "book/listado_libro.h"
#include "book/resumen_libro.h"
#include "core/modelo.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>

namespace prueba_resumen_libro_test {

namespace {

Apunte EntradaResumen(bool gasto, float precio, float cantidad, float iva, const char* cultivo, qint16 campaña = 1)
{
    Apunte a;
    a.GastoApunte = gasto ? -1 : 0;
    a.PrecioApunte = precio;
    a.CantidadApunte = cantidad;
    a.IvaApunte = iva;
    a.TotalApunte = precio * cantidad * (100 + iva) / 100;
    a.CultivoApunte = QString::fromUtf8(cultivo);
    a.FincaApunte = QString::fromUtf8(cultivo);
    a.CampañaApunte = campaña;
    return a;
}

struct LibroResumen {
    Entorno e;
    Modelo& m = *e.m;
    explicit LibroResumen(const QList<Apunte>& libro)
    {
        LlenaSectoresFincasCultivos(m, 2.5f);
        AñadeApuntes(m, libro);
    }
};

} // namespace

// Expenses and incomes of one crop: the quantity adds the units of both
// kinds; amount, price, tax and total are net alike (income +, expense −),
// the tax each entry's at its own rate, and amount plus tax is the total.
TEST(ResumenLibro, UnCultivoConGastosEIngresosDaElNetoFirmado)
{
    LibroResumen l({EntradaResumen(true, 100, 1, 21, "Olivo"), EntradaResumen(false, 50, 1, 10, "Olivo")});
    const ResumenLibro r = ResumeLibro(l.m, ClaseResumen::Cultivos, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    const FilaResumen& f = r.filas[0];
    EXPECT_EQ(f.nombre, QStringLiteral("Olivo"));
    EXPECT_DOUBLE_EQ(f.cantidad, 2);
    EXPECT_EQ(f.importe, -5000);
    EXPECT_DOUBLE_EQ(f.Precio(), -25);
    EXPECT_EQ(f.iva, -1600);
    EXPECT_NEAR(f.Total(), -66, 1e-4);
    EXPECT_EQ(TextoCeldaResumen(r, 1, 5), TextoImporte(-50));
    EXPECT_EQ(TextoCeldaResumen(r, 1, 6), TextoImporte(-16));
    EXPECT_EQ(r.gastos, 12100);
    EXPECT_EQ(r.ingresos, 5500);
    EXPECT_EQ(TextoCeldaResumen(r, 1, 7), TextoImporte(-66));
    EXPECT_EQ(ColoresCeldaResumen(r, 1, 7).texto, QColor(255, 0, 0));
    EXPECT_EQ(TextoCeldaResumen(r, 1, 0), QStringLiteral("1"));
    EXPECT_EQ(TextoCeldaResumen(r, 1, 2), QStringLiteral(" Olivo"));
}

// A group of one kind and one rate: the figures of amount × rate.
TEST(ResumenLibro, UnGrupoDeUnaClaseYUnTipo)
{
    LibroResumen l({EntradaResumen(false, 10, 3, 10, "Almendro"), EntradaResumen(false, 20, 1, 10, "Almendro")});
    const ResumenLibro r = ResumeLibro(l.m, ClaseResumen::Cultivos, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0].iva, 500);
    EXPECT_NEAR(r.filas[0].Total(), 55, 1e-5);
    EXPECT_EQ(ColoresCeldaResumen(r, 1, 7).texto, QColor(0, 192, 0));
}

// The amount, the tax and the total are the entries' as the book shows them
// (the amount to the cent, the tax the rate of it to the cent, a half away
// from zero, the total their sum): a row always adds up, for expenses as
// for incomes.
TEST(ResumenLibro, ImporteMasIvaEsElTotalMostrado)
{
    struct Caso {
        bool gasto;
        float precio, cantidad, iva;
        const char* importe;
        const char* impuesto;
        const char* total;
    };
    const Caso casos[] = {
        {true, 8.75f, 10, 21, "-87,50", "-18,38", "-105,88"},
        {false, 8.75f, 10, 21, "87,50", "18,38", "105,88"},
        {false, 0.125f, 1, 100, "0,13", "0,13", "0,26"},
        {true, 0.125f, 1, 100, "-0,13", "-0,13", "-0,26"},
    };
    const EnEspañol locale;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        LibroResumen l({EntradaResumen(c.gasto, c.precio, c.cantidad, c.iva, "Olivo")});
        const ResumenLibro r = ResumeLibro(l.m, ClaseResumen::Cultivos, 0);
        ASSERT_EQ(r.filas.size(), 1u);
        EXPECT_EQ(TextoCeldaResumen(r, 1, 5), QString::fromUtf8(c.importe));
        EXPECT_EQ(TextoCeldaResumen(r, 1, 6), QString::fromUtf8(c.impuesto));
        EXPECT_EQ(TextoCeldaResumen(r, 1, 7), QString::fromUtf8(c.total));
    }
}

// What takes part: a repeated master name once; an entry naming no row
// ("Explotación") in no row and out of the totals; a group of quantity 0
// no row, and out of the totals too, whose balance is the sum of the rows;
// another campaign left out when one is chosen; an amount that is not a
// number adds nothing.
TEST(ResumenLibro, LoQueCuentaEnCadaFilaYEnLosTotales)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Apunte cero = EntradaResumen(true, 5, 0, 0, "Olivo");
    cero.TotalApunte = 7;
    LibroResumen l({EntradaResumen(true, 10, 1, 0, "Finca Norte"), EntradaResumen(true, 1000, 1, 0, "Explotación"),
                    cero, EntradaResumen(true, 20, 1, 0, "Finca Norte", 2), EntradaResumen(true, nan, 1, 0, "Finca Norte")});
    l.m.Fincas.Crece();
    l.m.Fincas.Ultima().NombreFinca = QStringLiteral("Finca Norte");

    const ResumenLibro fincas = ResumeLibro(l.m, ClaseResumen::Fincas, 0);
    ASSERT_EQ(fincas.filas.size(), 1u);
    EXPECT_EQ(fincas.filas[0].nombre, QStringLiteral("Finca Norte"));
    EXPECT_EQ(fincas.filas[0].importe, -3000);
    EXPECT_EQ(fincas.gastos, 3000);

    const ResumenLibro unaCampaña = ResumeLibro(l.m, ClaseResumen::Fincas, 1);
    ASSERT_EQ(unaCampaña.filas.size(), 1u);
    EXPECT_EQ(unaCampaña.filas[0].importe, -1000);
    EXPECT_EQ(unaCampaña.gastos, 1000);

    const ResumenLibro cultivos = ResumeLibro(l.m, ClaseResumen::Cultivos, 0);
    EXPECT_TRUE(cultivos.filas.empty());
    EXPECT_EQ(cultivos.gastos, 0);
}

namespace {

// A row named `nombre` appended to the master the summary groups by.
void AñadeNombreResumen(Modelo& m, ClaseResumen clase, const QString& nombre)
{
    switch (clase) {
    case ClaseResumen::Categorias:
        m.Categorias.Crece();
        m.Categorias.Ultima().NombreCategoria = nombre;
        break;
    case ClaseResumen::Subcategorias:
        m.Subcategorias.Crece();
        m.Subcategorias.Ultima().NombreSubcategoria = nombre;
        break;
    case ClaseResumen::Fincas:
        m.Fincas.Crece();
        m.Fincas.Ultima().NombreFinca = nombre;
        break;
    case ClaseResumen::Parcelas:
        m.Parcelas.Crece();
        m.Parcelas.Ultima().NombreParcela = nombre;
        break;
    case ClaseResumen::Cultivos:
        m.CultivosCampaña.Crece();
        m.CultivosCampaña.Ultima().NombreCultivoCampaña = nombre;
        break;
    case ClaseResumen::Destinatarios:
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = nombre;
        break;
    }
}

} // namespace

// A group named as a transfer leg's field (the subcategory "Transferencia",
// a master row with no name, as a leg has no farm, crop, recipient or
// category) with an expense of 10 in it: the transfer of 100 adds to no row
// and to neither total, whichever leg comes first.
TEST(ResumenLibro, UnaTransferenciaNoCuentaEnNingunResumen)
{
    const struct {
        ClaseResumen clase;
        const char* nombre;
    } casos[] = {
        {ClaseResumen::Categorias, ""},   {ClaseResumen::Subcategorias, "Transferencia"},
        {ClaseResumen::Fincas, ""},       {ClaseResumen::Parcelas, ""},
        {ClaseResumen::Cultivos, ""},     {ClaseResumen::Destinatarios, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.clase));
        const QString nombre = QString::fromUtf8(c.nombre);
        Apunte gasto = EntradaResumen(true, 10, 1, 0, "");
        gasto.CategoriaApunte = gasto.SubcategoriaApunte = gasto.FincaApunte = gasto.CultivoApunte =
            gasto.DestinatarioApunte = nombre;
        LibroResumen l({PiernaTransferencia(1, 100), PiernaTransferencia(2, 100), gasto, PiernaTransferencia(2, 40),
                        PiernaTransferencia(1, 40)});
        AñadeNombreResumen(l.m, c.clase, nombre);
        ASSERT_EQ(CampoResumen(l.m.Apuntes[1], c.clase), nombre);
        const ResumenLibro r = ResumeLibro(l.m, c.clase, 0);
        ASSERT_EQ(r.filas.size(), 1u);
        EXPECT_EQ(r.filas[0].nombre, nombre);
        EXPECT_DOUBLE_EQ(r.filas[0].cantidad, 1);
        EXPECT_EQ(r.filas[0].importe, -1000);
        EXPECT_EQ(r.filas[0].iva, 0);
        EXPECT_EQ(r.ingresos, 0);
        EXPECT_EQ(r.gastos, 1000);
        const TotalesListado t = TextosTotales(r.ingresos, r.gastos);
        EXPECT_EQ(t.ingresos, QString());
        EXPECT_EQ(t.gastos, TextoImporte(-10));
        EXPECT_EQ(t.saldo, TextoImporte(-10));
    }
}

// A book of 32767 entries, each of its own recipient: the printed summary
// by recipients is laid out with the progress dialog. Cancelled there,
// nothing is printed and the totals the book's window shows are left as
// they were; not cancelled, every row is printed.
TEST(ResumenLibro, ElResumenImpresoAlLimiteSeCancelaOSaleEntero)
{
    Entorno e;
    Modelo& m = *e.m;
    const int n = Tabla<Apunte>::MaxFilas;
    m.Destinatarios.Redimensiona(n);
    m.Apuntes.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        const QString nombre = QStringLiteral("Destinatario %1").arg(k);
        m.Destinatarios[k].NombreDestinatario = nombre;
        Apunte a = EntradaResumen(k % 2 == 0, float(k % 90) + 1, 1, 21, "Olivo");
        a.DestinatarioApunte = nombre;
        m.Apuntes[k] = a;
    }
    m.TotalIngresos = 1234;
    m.TotalGastos = 567;
    UnaImpresora impresora;
    CapturaImpresion captura;
    const ProgresoInmediato inmediato;
    QString texto;
    {
        MaquetacionRetenida retenida;
        CancelaProgresoAlAbrirse(&texto, &retenida);
        GuionTest sinAvisos;
        EXPECT_FALSE(ImprimeResumen(nullptr, m, ClaseResumen::Destinatarios, 0));
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando el resumen..."));
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.TotalIngresos, 1234);
    EXPECT_EQ(m.TotalGastos, 567);

    EXPECT_TRUE(ImprimeResumen(nullptr, m, ClaseResumen::Destinatarios, 0));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.filter(QRegularExpression(QStringLiteral("^Destinatario \\d+   $"))).size(), n);
    EXPECT_TRUE(textos.contains(QStringLiteral("Destinatario %1   ").arg(n)));
}

} // namespace prueba_resumen_libro_test
