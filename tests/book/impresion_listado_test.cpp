// The printed book listing from the register's print button, through the
// print dialog, on recorded documents with fixed metrics: at 10 pt a column
// is 2 mm and a line 4 mm, at 8 pt 1.6 mm and 3.2 mm.

#include "book/form_ges_gastos_ingresos.h"
#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/progreso.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace prueba_impresion_listado_test {

namespace {

double Dia(int año, int mes, int dia)
{
    return DiaOle(QDate(año, mes, dia));
}

// An entry of campaign 1 in account "Caja", without tax.
Apunte Entrada(double dia, bool gasto, float precio, float cantidad = 1)
{
    Apunte a;
    a.FechaApunte = dia;
    a.GastoApunte = gasto ? -1 : 0;
    a.PrecioApunte = precio;
    a.CantidadApunte = cantidad;
    a.TotalApunte = precio * cantidad;
    a.CampañaApunte = 1;
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    a.SubcategoriaApunte = gasto ? QStringLiteral("Gasóleo") : QStringLiteral("Venta");
    return a;
}

// Column of a text at 10 pt.
int ColumnaDe(const OperacionImpresa* op)
{
    return op ? int(std::lround(op->x / 2.0)) + 1 : 0;
}

// The dialog's fields replaced by `campos`, in that order.
void EligeCampos(QDialog& d, const QStringList& campos)
{
    PulsaEntrada(d, "ListSeleccionaCampos", 5);
    for (int k = 0; k < 6; ++k)
        Pulsa(d, "CampoMenos");
    for (const QString& campo : campos) {
        Elige(d, QStringLiteral("ComboSeleccionCampos"), campo);
        Pulsa(d, "CampoMas");
    }
}

const QString kSegundaParte = QStringLiteral(
    "Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, fecha, subcategoría, finca, "
    "cultivo, destinatario y cuenta  ¿Esta seguro?");

struct LibroImpreso {
    EnEspañol locale;
    Entorno e;
    Modelo& m = *e.m;
    UnaImpresora impresora;
    CapturaImpresion captura;
    std::unique_ptr<FormGesGastosIngresos> w;

    explicit LibroImpreso(const std::vector<Apunte>& libro = {})
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1);
        m.NombreImpuesto = QStringLiteral("Iva");
        AñadeCuentas(m, {"Caja", "Banco"});
        AñadeApuntes(m, libro);
        // The period the dialog keeps when none is chosen in it.
        m.FechaDesdeImpresion = Dia(2025, 3, 1);
        m.FechaHastaImpresion = Dia(2025, 3, 31);
    }
    FormGesGastosIngresos& Abre()
    {
        w = std::make_unique<FormGesGastosIngresos>(m, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->Carga();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Activa();
        return *w;
    }
    // The print button, the dialog accepted with `campos` (the dialog's six
    // when none are given) in portrait or landscape.
    void Imprime(std::optional<QStringList> campos = std::nullopt, bool horizontal = false)
    {
        RespondeImpresion("CmdOk", [campos, horizontal](QDialog* d) {
            if (campos)
                EligeCampos(*d, *campos);
            Pulsa(*d, horizontal ? "OptionHorizontal" : "OptionVertical");
        });
        Pulsa(*w, "ImprimirGI");
    }
    // Six fields: the second part confirmed or declined.
    void ImprimeDosPartes(bool segunda)
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion, kSegundaParte,
                 segunda ? Dialogo::Respuesta::Aceptar : Dialogo::Respuesta::Cancelar);
        Imprime();
    }
    // Both parts, as a user prints them, into the PDF file `nombre`, whose
    // text it gives (empty when the printout did not end).
    QString DosPartesEnPdf(const QString& nombre)
    {
        const QString fichero = e.Ruta(nombre);
        ImprimeEnPdf(fichero, [&](GuionTest& g) {
            g.Espera(Dialogo::Tipo::Confirmacion, kSegundaParte, Dialogo::Respuesta::Aceptar);
            Pulsa(*w, "ImprimirGI");
        });
        EXPECT_TRUE(Terminada());
        return Terminada() ? TextoDePdf(fichero) : QString();
    }
    const DocumentoImpreso& Doc() const { return captura.documentos.at(0); }
    // The print request is over when the printout is.
    bool Terminada() const { return m.EdicionApunte.Imprimiendo == 0; }
};

} // namespace

// Entries on the first and on the last day of the period print, one a day
// before or after does not; each row is numbered with its book row and the
// running balance counts only the rows printed.
TEST(ImpresionListado, ElPeriodoIncluyeSusDosExtremos)
{
    LibroImpreso l({Entrada(Dia(2025, 2, 28), false, 7), Entrada(Dia(2025, 3, 1), false, 10),
                    Entrada(Dia(2025, 3, 31), true, 4), Entrada(Dia(2025, 4, 1), false, 9)});
    l.Abre();
    l.Imprime(QStringList{});
    ASSERT_TRUE(l.Terminada());
    ASSERT_EQ(l.captura.documentos.size(), 1u);
    const QStringList textos = l.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("INFORME DE GASTOS E INGRESOS"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral(" 1  "))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral(" 2  "))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral(" 3  "))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral(" 4  "))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("1/3/25  "))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("31/3/25  "))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("28/2/25  "))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("1/4/25  "))) << T(textos);
    // 10, then 10 − 4: the balance starts with the period (17 and 13 had it
    // taken the day before).
    EXPECT_TRUE(textos.contains(QStringLiteral("-4,00"))) << T(textos);
    EXPECT_EQ(textos.last(2).first(), QStringLiteral("6,00")) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("17,00")) || textos.contains(QStringLiteral("13,00"))) << T(textos);
    // No field: no legend page.
    EXPECT_EQ(l.Doc().paginas.size(), 1u);
    EXPECT_EQ(l.m.ImpresionCancelada, 0);
}

// Form A ends an amount two columns before its column, form B one (before
// its two blanks); from 9 characters on both start one column further left.
TEST(ImpresionListado, FormasAYBDeLosImportes)
{
    LibroImpreso l({Entrada(Dia(2025, 3, 2), false, 1, 1234.56f), Entrada(Dia(2025, 3, 3), false, 1, 12345.67f)});
    l.Abre();
    struct Caso {
        const char* texto;
        int vez;
        int columna;
    };
    {
        // One part: quantity in form A at 43, amount in form A at 99.
        l.Imprime(QStringList{});
        ASSERT_TRUE(l.Terminada());
        const Caso casos[] = {{"1.234,56", 0, 34}, {"12.345,67", 0, 32}, {"1.234,56", 2, 90}, {"12.345,67", 2, 88}};
        for (const Caso& c : casos)
            EXPECT_EQ(ColumnaDe(Busca(l.Doc(), QString::fromUtf8(c.texto), c.vez)), c.columna) << c.texto << c.vez;
    }
    l.captura.documentos.clear();
    {
        // Two parts: quantity in form B at 61, amount in form A at 116.
        l.ImprimeDosPartes(false);
        ASSERT_TRUE(l.Terminada());
        const Caso casos[] = {{"1.234,56  ", 0, 53}, {"12.345,67  ", 0, 51}, {"1.234,56", 0, 107}, {"12.345,67", 0, 105}};
        for (const Caso& c : casos)
            EXPECT_EQ(ColumnaDe(Busca(l.Doc(), QString::fromUtf8(c.texto), c.vez)), c.columna) << c.texto << c.vez;
    }
}

// A category of 11 characters prints whole; one of 12 is cut to 11 and
// spelt out once on the legend page, however many rows name it. Both keep
// the capitals it was typed in.
TEST(ImpresionListado, UnaCategoriaLargaVaALaLeyenda)
{
    std::vector<Apunte> libro;
    for (const char* categoria : {"MAQUINARIAS", "COMBUSTIBLES", "COMBUSTIBLES"}) {
        Apunte a = Entrada(Dia(2025, 3, 5), true, 3);
        a.CategoriaApunte = QString::fromUtf8(categoria);
        libro.push_back(a);
    }
    LibroImpreso l(libro);
    l.Abre();
    l.Imprime(QStringList{QStringLiteral("Categoría")});
    ASSERT_TRUE(l.Terminada());
    const DocumentoImpreso& doc = l.Doc();
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(ColumnaDe(Busca(doc, QStringLiteral("MAQUINARIAS  "))), 119);
    EXPECT_EQ(ColumnaDe(Busca(doc, QStringLiteral("COMBUSTIBLE  "))), 119);
    QStringList leyenda;
    for (const auto& op : TextosDePagina(doc.paginas[1]))
        leyenda << op.texto;
    EXPECT_EQ(leyenda, (QStringList{"Nombre de categorías", "Nota: COMBUSTIBLE...  = COMBUSTIBLES", " 2 "}))
        << T(leyenda);
}

// Past 265 mm the page number goes to 282 mm, column 68, the next page
// starts at 20 mm with the heading again; the legend pages go on without.
TEST(ImpresionListado, SaltoDePaginaConCabeceraYLeyendasSinElla)
{
    std::vector<Apunte> libro;
    for (int k = 0; k < 100; ++k) {
        Apunte a = Entrada(Dia(2025, 3, 10), true, 2);
        a.SubcategoriaApunte = QStringLiteral("Abono de fondo número %1").arg(k);
        libro.push_back(a);
    }
    LibroImpreso l(libro);
    l.Abre();
    l.Imprime(QStringList{QStringLiteral("Subcategoría")});
    ASSERT_TRUE(l.Terminada());
    const DocumentoImpreso& doc = l.Doc();
    ASSERT_GE(doc.paginas.size(), 4u);
    const auto primera = TextosDePagina(doc.paginas[0]);
    EXPECT_EQ(primera.back().texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(primera.back().y, 282);
    EXPECT_EQ(ColumnaDe(&primera.back()), 68);
    const auto segunda = TextosDePagina(doc.paginas[1]);
    EXPECT_EQ(segunda.front().texto, QStringLiteral("Nº"));
    EXPECT_DOUBLE_EQ(segunda.front().y, 20);
    // The legends begin on a page of their own and break without a heading.
    int primeraLeyenda = -1;
    for (size_t p = 0; p < doc.paginas.size(); ++p)
        if (TextosDePagina(doc.paginas[p]).front().texto == QStringLiteral("Nombre de subcategorías"))
            primeraLeyenda = int(p);
    ASSERT_GE(primeraLeyenda, 1);
    ASSERT_LT(primeraLeyenda + 1, int(doc.paginas.size()));
    const auto siguiente = TextosDePagina(doc.paginas[size_t(primeraLeyenda + 1)]);
    EXPECT_TRUE(siguiente.front().texto.startsWith(QStringLiteral("Nota: Abono de fo...  = Abono de fondo número"))) << siguiente.front().texto.toStdString();
    EXPECT_DOUBLE_EQ(siguiente.front().y, 20);
    for (size_t p = size_t(primeraLeyenda); p < doc.paginas.size(); ++p)
        for (const auto& op : TextosDePagina(doc.paginas[p]))
            EXPECT_NE(op.texto, QStringLiteral("Nº")) << p;
    // The last legend page ends with its number.
    EXPECT_EQ(TextosDePagina(doc.paginas.back()).back().texto, QStringLiteral(" %1 ").arg(doc.paginas.size()));
}

// A pending entry prints its amount beside the balance of the row before;
// an empty period still prints the title, the heading and the page number.
TEST(ImpresionListado, UnPendienteYUnPeriodoVacio)
{
    Apunte pendiente = Entrada(Dia(2025, 3, 11), false, 30);
    pendiente.PendienteApunte = -1;
    LibroImpreso l({Entrada(Dia(2025, 3, 10), true, 5), pendiente, Entrada(Dia(2025, 3, 12), false, 8)});
    l.Abre();
    l.Imprime(QStringList{});
    ASSERT_TRUE(l.Terminada());
    const QStringList textos = l.captura.Textos();
    // A row: number, date, kind, quantity, price, base, tax, amount, balance.
    const qsizetype fila = textos.indexOf(QStringLiteral(" 2  "));
    ASSERT_GE(fila, 0) << T(textos);
    ASSERT_LT(fila + 8, textos.size()) << T(textos);
    EXPECT_EQ(textos.at(fila + 7), QStringLiteral("30,00")) << T(textos);
    EXPECT_EQ(textos.at(fila + 8), QStringLiteral("-5,00")) << T(textos);
    EXPECT_EQ(textos.at(textos.size() - 2), QStringLiteral("3,00")) << T(textos);

    l.captura.documentos.clear();
    l.m.FechaDesdeImpresion = l.m.FechaHastaImpresion = Dia(2025, 6, 1);
    l.Imprime(QStringList{QStringLiteral("Destinatario")});
    ASSERT_TRUE(l.Terminada());
    EXPECT_EQ(l.captura.Textos(), (QStringList{"INFORME DE GASTOS E INGRESOS", "Nº", "Fecha", "G/I", "Cantidad", "Precio",
                                              "Importe", "Iva", "Total", "Saldo", "Destinatario", " 1 "}))
        << T(l.captura.Textos());
}

// Declining the second part leaves out its pages and the farm, crop and
// recipient legends; the subcategory legend still prints.
TEST(ImpresionListado, SinSegundaParteSoloLaLeyendaDeSubcategorias)
{
    Apunte a = Entrada(Dia(2025, 3, 10), true, 2);
    a.SubcategoriaApunte = QStringLiteral("Abono de fondo complejo");
    a.FincaApunte = QStringLiteral("Finca del río grande");
    a.CultivoApunte = QStringLiteral("Almendro de secano viejo");
    a.DestinatarioApunte = QStringLiteral("Cooperativa agrícola del campo");
    LibroImpreso l({a});
    l.Abre();
    l.ImprimeDosPartes(false);
    ASSERT_TRUE(l.Terminada());
    const QStringList textos = l.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Nombre de subcategorías"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Nota: Abono de fondo c...  = Abono de fondo complejo"))) << T(textos);
    for (const char* ausente : {"Nombre de finca", "Nombre de cultivo", "Nombre de destinatario", "Destinatario"})
        EXPECT_FALSE(textos.contains(QString::fromUtf8(ausente))) << ausente << T(textos);
    EXPECT_EQ(l.Doc().paginas.size(), 2u);

    l.captura.documentos.clear();
    l.ImprimeDosPartes(true);
    ASSERT_TRUE(l.Terminada());
    const QStringList todas = l.captura.Textos();
    for (const char* presente : {"Nombre de finca", "Nombre de cultivo", "Nombre de destinatario", "Destinatario",
                                 "Nota: Cooperativa agrícola d...  = Cooperativa agrícola del campo", "Caja"})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(presente))) << presente << T(todas);
}

// A recipient of fewer than 22 characters, cut shorter to leave a long
// account whole, has its legend line: the legend follows the cuts made, not
// the length of the names.
TEST(ImpresionListado, UnDestinatarioCortadoPorLaCuentaVaALaLeyenda)
{
    const QString destinatario = QStringLiteral("Hermanos García Pérez");
    Apunte a = Entrada(Dia(2025, 3, 10), true, 2);
    a.DestinatarioApunte = destinatario;
    a.CuentaOrigenApunte = QStringLiteral("Cuenta corriente de la Caja Rural de Jaén, oficina 0049-1234-56");
    LibroImpreso l({a});
    // Measured with the installed fonts, as on paper.
    SustituyeMetricasImpresion(nullptr);
    l.Abre();
    l.ImprimeDosPartes(true);
    ASSERT_TRUE(l.Terminada());
    const QStringList textos = l.captura.Textos();
    // The recipient's cell: the start of the name, short of the whole.
    QString celda;
    for (const QString& t : textos)
        if (t.size() > 3 && destinatario.startsWith(t.trimmed()))
            celda = t.trimmed();
    ASSERT_FALSE(celda.isEmpty()) << T(textos);
    ASSERT_LT(celda.size(), destinatario.size()) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Nombre de destinatario"))) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("Nota: ") + celda + QStringLiteral("...  = ") + destinatario), 1)
        << T(textos);
}

// Cancel in the dialog: nothing printed, the request back at 0.
TEST(ImpresionListado, CancelarNoImprimeNada)
{
    LibroImpreso l({Entrada(Dia(2025, 3, 10), true, 2)});
    auto& w = l.Abre();
    RespondeImpresion("CmdCancel");
    Pulsa(w, "ImprimirGI");
    ASSERT_TRUE(l.Terminada());
    EXPECT_TRUE(l.captura.documentos.empty());
    EXPECT_EQ(l.m.ImpresionCancelada, 0);
}

// A long listing shows its progress while its pages are laid out; cancelled
// there, in one part or in the first of two, nothing is printed or asked or
// said, and both flags are back at 0.
TEST(ImpresionListado, CancelarElProgresoNoImprimeNada)
{
    std::vector<Apunte> libro(20000, Entrada(Dia(2025, 3, 10), true, 2));
    LibroImpreso l(libro);
    auto& w = l.Abre();
    const ProgresoInmediato inmediato;
    for (const std::optional<QStringList>& campos : {std::optional<QStringList>(QStringList{QStringLiteral("Cultivo")}),
                                                      std::optional<QStringList>()}) {
        SCOPED_TRACE(campos ? "una parte" : "dos partes");
        QString texto;
        MaquetacionRetenida retenida;
        RespondeImpresion("CmdOk", [&](QDialog* d) {
            if (campos)
                EligeCampos(*d, *campos);
            CancelaProgresoAlAbrirse(&texto, &retenida);
        });
        {
            GuionTest sinPreguntas;
            Pulsa(w, "ImprimirGI");
        }
        EXPECT_EQ(texto, QStringLiteral("Preparando el listado de gastos e ingresos..."));
        EXPECT_TRUE(l.captura.documentos.empty());
        EXPECT_TRUE(l.Terminada());
        EXPECT_EQ(l.m.ImpresionCancelada, 0);
    }
    EXPECT_EQ(l.m.Apuntes.Num(), 20000);
}

// A sorted view prints in its order, numbered with the book's rows, and is
// still shown when the register comes back; a change of the book since then
// lists again.
TEST(ImpresionListado, LaVistaOrdenadaSigueTrasImprimir)
{
    LibroImpreso l({Entrada(Dia(2025, 3, 20), true, 1), Entrada(Dia(2025, 3, 5), true, 2),
                    Entrada(Dia(2025, 3, 12), true, 3)});
    auto& w = l.Abre();
    Pulsa(w, "OptionFecha");
    ASSERT_TRUE(w.Filtros().vistaOrdenada);
    const int listados = w.Listados();
    l.Imprime(QStringList{});
    ASSERT_TRUE(l.Terminada());
    // The activation that closing the dialog causes.
    QEvent vuelta(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &vuelta);
    EXPECT_TRUE(w.Filtros().vistaOrdenada);
    EXPECT_EQ(w.Listados(), listados);
    EXPECT_EQ(w.Grid()->Texto(1, 0), QStringLiteral("2"));
    QStringList numeros;
    for (const QString& t : l.captura.Textos())
        if (t.startsWith(QLatin1Char(' ')) && t.endsWith(QStringLiteral("  ")) && t.trimmed().toInt() > 0)
            numeros << t.trimmed();
    EXPECT_EQ(numeros, (QStringList{"2", "3", "1"})) << T(l.captura.Textos());

    // Activated again after a change of the book, it lists again.
    l.m.Apuntes.Crece();
    l.m.Apuntes.Ultima() = Entrada(Dia(2025, 3, 1), true, 4);
    QEvent activacion(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activacion);
    EXPECT_GT(w.Listados(), listados);
}

// A printer that fails: its message, and no page went out.
TEST(ImpresionListado, UnFalloDeLaImpresoraSeDice)
{
    LibroImpreso l({Entrada(Dia(2025, 3, 10), true, 2)});
    l.Abre();
    ImpresoraQueFalla falla;
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        l.Imprime(QStringList{QStringLiteral("Cuenta")});
    }
    ASSERT_TRUE(l.Terminada());
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_TRUE(l.captura.documentos.empty());
    EXPECT_EQ(l.m.ImpresionCancelada, 0);
}

// "Cuenta" first takes its 15 columns like any field: the category after it
// prints at 134, not over it. The account chosen in the register is named
// under the title in portrait only.
TEST(ImpresionListado, LaCuentaPrimeroNoSeSobreimprime)
{
    Apunte a = Entrada(Dia(2025, 3, 10), true, 2);
    a.CategoriaApunte = QStringLiteral("Abonos");
    LibroImpreso l({a});
    auto& w = l.Abre();
    Elige(w, QStringLiteral("ComboCuentas"), QStringLiteral("Caja"));
    l.Imprime(QStringList{QStringLiteral("Cuenta"), QStringLiteral("Categoría")}, true);
    ASSERT_TRUE(l.Terminada());
    const DocumentoImpreso& doc = l.Doc();
    EXPECT_EQ(doc.ajustes.Orientacion, QPageLayout::Landscape);
    EXPECT_EQ(ColumnaDe(Busca(doc, QStringLiteral("Caja  "))), 119);
    EXPECT_EQ(ColumnaDe(Busca(doc, QStringLiteral("Abonos  "))), 134);
    EXPECT_EQ(ColumnaDe(Busca(doc, QStringLiteral("Cuenta"))), 119);
    EXPECT_EQ(ColumnaDe(Busca(doc, QStringLiteral("Categoría"))), 134);
    // Landscape: the title at column 60 (12 pt: 2.4 mm a column), no
    // account line.
    const OperacionImpresa* titulo = Busca(doc, QStringLiteral("INFORME DE GASTOS E INGRESOS"));
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->x, 59 * 2.4);
    EXPECT_EQ(Busca(doc, QStringLiteral("LISTADO DE GASTOS E INGRESOS DE LA CUENTA: Caja")), nullptr);
    // Portrait names the register's account under the title.
    l.captura.documentos.clear();
    l.Imprime(QStringList{QStringLiteral("Cuenta")});
    const OperacionImpresa* cuenta = Busca(l.Doc(), QStringLiteral("LISTADO DE GASTOS E INGRESOS DE LA CUENTA: Caja"));
    ASSERT_TRUE(cuenta);
    EXPECT_DOUBLE_EQ(cuenta->x, 19 * 2.4);
}

// A transfer: in one part "-" and "+" without quantities, in two parts "G"
// and "I" with them; minus and plus the amount moved.
TEST(ImpresionListado, LasPiernasDeUnaTransferencia)
{
    std::vector<Apunte> libro;
    for (int sentido : {1, 2}) {
        Apunte a = Entrada(Dia(2025, 3, 10), sentido == 1, 0, 0);
        a.TransferenciaApunte = -1;
        a.SentidoTransferenciaApunte = qint16(sentido);
        a.ImporteTransferenciaApunte = 250;
        a.CuentaFinalApunte = QStringLiteral("Banco");
        libro.push_back(a);
    }
    LibroImpreso l(libro);
    l.Abre();
    l.Imprime(QStringList{QStringLiteral("Cuenta")});
    ASSERT_TRUE(l.Terminada());
    QStringList textos = l.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("-")) && textos.contains(QStringLiteral("+"))) << T(textos);
    // No quantity, price, base or tax: the only 0,00 is the last balance.
    EXPECT_EQ(textos.count(QStringLiteral("0,00")), 1) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("-250,00")) && textos.contains(QStringLiteral("250,00"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Banco  "))) << T(textos);

    l.captura.documentos.clear();
    l.ImprimeDosPartes(false);
    ASSERT_TRUE(l.Terminada());
    textos = l.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("G  ")) && textos.contains(QStringLiteral("I  "))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("0,00  "))) << T(textos);
}

// A user's two-part listing to a PDF file, read back.
TEST(ImpresionListado, DosPartesEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    Apunte a = Entrada(Dia(2025, 3, 10), true, 2);
    a.SubcategoriaApunte = QStringLiteral("Abono de fondo complejo");
    a.DestinatarioApunte = QStringLiteral("Cooperativa agrícola del campo");
    LibroImpreso l({a});
    l.Abre();
    const QString texto = l.DosPartesEnPdf(QStringLiteral("Libro.pdf"));
    EXPECT_TRUE(texto.contains(QStringLiteral("INFORME DE GASTOS E INGRESOS"))) << texto.toStdString();
    // The text reader joins blanks.
    EXPECT_TRUE(texto.simplified().contains(QStringLiteral("Nota: Cooperativa agrícola d... = Cooperativa agrícola del campo")))
        << texto.toStdString();
}

// The same in the PDF a user gets: the only recipient, shorter than 22
// characters, cut to leave a long account whole, has its legend line.
TEST(ImpresionListado, ElDestinatarioCortadoPorLaCuentaEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    Apunte a = Entrada(Dia(2025, 3, 11), true, 3);
    a.DestinatarioApunte = QStringLiteral("Hermanos García Pérez");
    a.CuentaOrigenApunte = QStringLiteral("Cuenta corriente de la Caja Rural de Jaén, oficina 0049-1234-56");
    LibroImpreso l({a});
    l.Abre();
    const QString texto = l.DosPartesEnPdf(QStringLiteral("Libro.pdf")).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Nombre de destinatario"))) << texto.toStdString();
    static const QRegularExpression corte(QStringLiteral("Nota: Hermanos Garc[^=]*\\.\\.\\. = Hermanos García Pérez"));
    EXPECT_TRUE(texto.contains(corte)) << texto.toStdString();
}

} // namespace prueba_impresion_listado_test
