// The investments window driven as a person drives it: the instalment shown,
// New, Modify, Delete, Delete all, the inactivation, the file it writes and
// the masters it files the investments under.

#include "base/textos.h"
#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "costs/costs.h"
#include "costs/form_ges_inversiones.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace prueba_form_ges_inversiones_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

const QString kFicheroInversiones = QStringLiteral("Amortizaciones ");
const QString kSalirSinGuardarInversiones = QStringLiteral(
    "No se ha podido guardar la lista de amortizaciones y se perderá al salir. Salir sin guardarla  ¿Esta seguro?");

class Inversiones : public ::testing::Test {
protected:
    Inversiones()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        m.SignoMoneda = QStringLiteral("€");
        m.CultivosCampaña.Crece();
        m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Olivo");
        m.Fincas.Crece();
        m.Fincas.Ultima().NombreFinca = QStringLiteral("Finca Norte");
    }
    ~Inversiones() override { delete f.data(); }
    void Abre()
    {
        f = qobject_cast<FormGesInversiones*>(AbreInversiones(m, nullptr));
        ASSERT_TRUE(f);
    }
    // A new investment typed into the form and added.
    void Añade(const QString& nombre, const QString& valor, const QString& años, bool mensual = false)
    {
        Escribe(Caja(*f, "TextNombreInversion"), nombre);
        Escribe(Caja(*f, "TextValor"), valor);
        Escribe(Caja(*f, "TextAños"), años);
        if (mensual)
            Pulsa(*f, "CheckAmortizacionMensual");
        Pulsa(*f, "BotonNuevo");
    }
    QString Cuota() const { return Hijo<QLabel>(*f, "LabelCuota")->text(); }
    Rejilla* G() const { return Hijo<Rejilla>(*f, "GridInversiones"); }
    QByteArray Fichero() const { return LeeBytes(RutaFicheroExplotacion(m, kFicheroInversiones)); }

    Entorno e;
    Modelo& m = *e.m;
    QPointer<FormGesInversiones> f;
};

TEST_F(Inversiones, CuotaAnualYMensualConElRedondeoAlPar)
{
    Abre();
    const struct {
        const char* valor;
        const char* años;
        bool mensual;
        const char* cuota;
    } casos[] = {{"1000", "3", false, "Cuota=  333.33 €"},
                 {"1000", "3", true, "Cuota=  27.78 €"},
                 {"0.25", "2", false, "Cuota=  0.12 €"},
                 {"1000", "0", false, " "}};
    for (const auto& c : casos) {
        Pulsa(*f, c.mensual ? "CheckAmortizacionMensual" : "CheckAmortizacionAnual");
        Escribe(Caja(*f, "TextValor"), QString::fromUtf8(c.valor));
        Escribe(Caja(*f, "TextAños"), QString::fromUtf8(c.años));
        EXPECT_EQ(Cuota(), QString::fromUtf8(c.cuota)) << c.valor << " " << c.años;
    }
}

// What leaving keeps and what is stored: digits and points, the comma a
// point; with both marks the last is the decimal point and the others group
// thousands.
TEST_F(Inversiones, ElValorConMilesYComaDecimalConservaLosMiles)
{
    Abre();
    const struct {
        const char* tecleado;
        const char* alDejar;
        const char* cuota;   // over 2 years
        float valor;
    } casos[] = {
        {"1.234,56", "1234.56", "Cuota=  617.28 €", 1234.56f},
        {"1,234.5", "1234.5", "Cuota=  617.25 €", 1234.5f},
        {"12.345,5", "12345.5", "Cuota=  6172.75 €", 12345.5f},
        {"12,5", "12.5", "Cuota=  6.25 €", 12.5f},
        {"1.234", "1.234", "Cuota=  0.62 €", 1.234f},
        {"1.250.000", "1.250.000", "Cuota=  0.62 €", 1.25f},
    };
    int fila = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Escribe(Caja(*f, "TextNombreInversion"), QStringLiteral("Nave %1").arg(++fila));
        Escribe(Caja(*f, "TextValor"), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(Caja(*f, "TextValor")->text(), QString::fromUtf8(c.alDejar));
        Escribe(Caja(*f, "TextAños"), QStringLiteral("2"));
        EXPECT_EQ(Cuota(), QString::fromUtf8(c.cuota));
        Pulsa(*f, "BotonNuevo");
        ASSERT_EQ(m.Amortizaciones.Num(), fila);
        EXPECT_FLOAT_EQ(m.Amortizaciones[fila].ValorAmortizacion, c.valor);
    }
}

// The list shows the count of instalments; the file holds the record as
// the program lays it out.
TEST_F(Inversiones, NuevaEnLaListaYEnElFichero)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    Añade(QStringLiteral("Tractor"), QStringLiteral("1,234.5"), QStringLiteral("3"), true);
    ASSERT_EQ(m.Amortizaciones.Num(), 2);
    EXPECT_FLOAT_EQ(m.Amortizaciones[2].ValorAmortizacion, 1234.5f);
    EXPECT_EQ(Columna(G(), 5, 2), (QStringList{" 3", " 36"}));
    EXPECT_EQ(Fila(G(), 1).mid(0, 4), (QStringList{"1", "Nave", "Explotación", "Explotación"}));
    m.Amortizaciones.Borra(2);
    PreparaRutaExplotacion(m);
    ASSERT_TRUE(GrabaFicheroAmortizaciones(m));
    EXPECT_EQ(HexDe(Fichero()),
              HexDe(Hex("01 00  04 00 4E 00 61 00 76 00 65 00"
                        "  0B 00 45 00 78 00 70 00 6C 00 6F 00 74 00 61 00 63 00 69 00 F3 00 6E 00"
                        "  00 00"
                        "  0B 00 45 00 78 00 70 00 6C 00 6F 00 74 00 61 00 63 00 69 00 F3 00 6E 00"
                        "  FF FF  00 00 7A 44  00 00 40 40  00 00  01 00  00 00 00 00 00 00 00 00")));
}

// A name is refused only when it is already there letter for letter.
TEST_F(Inversiones, NombreRepetidoSeNiega)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Nombre ya existente"));
        Añade(QStringLiteral("Nave"), QStringLiteral("5"), QStringLiteral("1"));
    }
    EXPECT_EQ(m.Amortizaciones.Num(), 1);
    Añade(QStringLiteral("nave"), QStringLiteral("5"), QStringLiteral("1"));
    EXPECT_EQ(m.Amortizaciones.Num(), 2);
}

// After New and after Modify no record is bound to the emptied form: a
// further Modify cannot wipe one.
TEST_F(Inversiones, ModificarTrasNuevoNoVaciaElRegistro)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    EXPECT_FALSE(Boton(*f, "BotonModificar")->isEnabled());
    PulsaFila(G(), 1);
    EXPECT_EQ(Caja(*f, "TextNombreInversion")->text(), QStringLiteral("Nave"));
    Escribe(Caja(*f, "TextValor"), QStringLiteral("2000"));
    Pulsa(*f, "BotonModificar");
    EXPECT_FLOAT_EQ(m.Amortizaciones[1].ValorAmortizacion, 2000);
    EXPECT_FALSE(Boton(*f, "BotonModificar")->isEnabled());
    EXPECT_EQ(Caja(*f, "TextNombreInversion")->text(), QString());
    Boton(*f, "BotonModificar")->click();
    EXPECT_EQ(m.Amortizaciones[1].NombreAmortizacion, QStringLiteral("Nave"));
    EXPECT_FLOAT_EQ(m.Amortizaciones[1].ValorAmortizacion, 2000);
    EXPECT_FLOAT_EQ(m.Amortizaciones[1].AñosAmortizacion, 3);
}

// A stored value or period is shown in the form as plain figures, whatever
// its size, so that Modify stores it back as it was.
TEST_F(Inversiones, UnValorGrandeOPequeñoVuelveIgualAlModificar)
{
    Abre();
    const struct {
        const char* valor;
        const char* años;
        float guardado;
        float periodo;
    } casos[] = {{"12000000", "25", 12000000.0f, 25.0f},
                 {"250000000", "40", 250000000.0f, 40.0f},
                 {"0.00005", "2", 0.00005f, 2.0f}};
    int fila = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Añade(QStringLiteral("Nave %1").arg(++fila), QString::fromUtf8(c.valor), QString::fromUtf8(c.años));
        ASSERT_EQ(m.Amortizaciones.Num(), fila);
        PulsaFila(G(), fila);
        EXPECT_EQ(Caja(*f, "TextValor")->text(), QString::fromUtf8(c.valor));
        EXPECT_EQ(Caja(*f, "TextAños")->text(), QString::fromUtf8(c.años));
        Pulsa(*f, "BotonModificar");
        EXPECT_FLOAT_EQ(m.Amortizaciones[fila].ValorAmortizacion, c.guardado);
        EXPECT_FLOAT_EQ(m.Amortizaciones[fila].AñosAmortizacion, c.periodo);
    }
}

// The inactivation reaches the file at once; the category and the
// subcategory of an investment are added in memory only, for the book's
// entries to be filed under: this window writes neither master file, so no
// subcategory is ever filed under a category its file lacks.
TEST_F(Inversiones, InactivacionSobreviveAlReinicioYLosMaestrosSoloEnMemoria)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    PulsaFila(G(), 1);
    Pulsa(*f, "CheckInactivarInversion");
    EXPECT_TRUE(G()->Tachada(1, 0));
    ASSERT_EQ(m.Categorias.Num(), 1);
    EXPECT_EQ(m.Categorias[1].NombreCategoria, QStringLiteral("Amortizaciones"));
    ASSERT_EQ(m.Subcategorias.Num(), 1);
    EXPECT_EQ(m.Subcategorias[1].NombreSubcategoria, QStringLiteral("Nave"));
    EXPECT_EQ(m.Subcategorias[1].CategoriaSubcategoria, QStringLiteral("Amortizaciones"));
    EXPECT_EQ(m.Subcategorias[1].UnidadSubcategoria, QStringLiteral("Nada"));
    auto otra = OtraEjecucion(m);
    LeeFicheroAmortizaciones(*otra);
    ASSERT_EQ(otra->Amortizaciones.Num(), 1);
    EXPECT_EQ(otra->Amortizaciones[1].InactivaAmortizacion, -1);
    EXPECT_FALSE(QFileInfo::exists(m.RutaPrograma + QStringLiteral("Categorias .Ges")));
    EXPECT_FALSE(QFileInfo::exists(m.RutaPrograma + QStringLiteral("Subcategorias .Ges")));
}

// "Modificar" on an investment renamed, with no master files: the new
// name's subcategory is added in memory, and neither master file is
// written.
TEST_F(Inversiones, ModificarNoEscribeNingunMaestro)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    m.Categorias.Limpia();
    m.Subcategorias.Limpia();
    PulsaFila(G(), 1);
    Escribe(Caja(*f, "TextNombreInversion"), QStringLiteral("Nave norte"));
    Pulsa(*f, "BotonModificar");
    EXPECT_EQ(m.Amortizaciones[1].NombreAmortizacion, QStringLiteral("Nave norte"));
    ASSERT_EQ(m.Subcategorias.Num(), 1);
    EXPECT_EQ(m.Subcategorias[1].NombreSubcategoria, QStringLiteral("Nave norte"));
    EXPECT_FALSE(QFileInfo::exists(m.RutaPrograma + QStringLiteral("Categorias .Ges")));
    EXPECT_FALSE(QFileInfo::exists(m.RutaPrograma + QStringLiteral("Subcategorias .Ges")));
}

// Every file under the program folder, by its path, with its bytes.
QMap<QString, QByteArray> FicherosInversiones(const Modelo& m)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(m.RutaPrograma, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        r[ruta] = LeeBytes(ruta);
    }
    return r;
}

QString NoCabenInversiones(const char* que)
{
    return QStringLiteral("No caben más %1 de gastos e ingresos: se ha llegado al máximo de 32767.")
        .arg(QString::fromUtf8(que));
}

// With the categories or the subcategories at their last row, New stores an
// investment only when its category and subcategory are already there;
// otherwise it says which table is full, as the masters do, and stores
// nothing: no investment, no category, no file, and the form keeps its text.
TEST_F(Inversiones, ConLosMaestrosLlenosNoQuedaNadaAMedias)
{
    const int lleno = Tabla<Categoria>::MaxFilas;
    const struct {
        const char* caso;
        bool categoriasLlenas;
        bool subcategoriasLlenas;
        bool yaEstan;      // the full table already holds this one's row
        const char* aviso;  // "" when it is stored
    } casos[] = {
        {"categorías llenas", true, false, false, "categorías"},
        {"categorías llenas con la suya", true, false, true, ""},
        {"subcategorías llenas", false, true, false, "subcategorías"},
        {"subcategorías llenas con la suya", false, true, true, ""},
        {"ambas llenas", true, true, false, "categorías"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        BorraTablaAmortizaciones(m);
        m.Categorias.Limpia();
        m.Subcategorias.Limpia();
        if (c.categoriasLlenas) {
            m.Categorias.Redimensiona(lleno);
            for (int k = 1; k <= lleno; ++k)
                m.Categorias[k].NombreCategoria = QStringLiteral("C%1").arg(k);
            if (c.yaEstan)
                m.Categorias[lleno].NombreCategoria = QStringLiteral("Amortizaciones");
        }
        if (c.subcategoriasLlenas) {
            m.Subcategorias.Redimensiona(lleno);
            for (int k = 1; k <= lleno; ++k)
                m.Subcategorias[k].NombreSubcategoria = QStringLiteral("S%1").arg(k);
            if (c.yaEstan)
                m.Subcategorias[lleno].NombreSubcategoria = QStringLiteral("Nave");
        }
        const int categorias = m.Categorias.Num();
        const int subcategorias = m.Subcategorias.Num();
        const QMap<QString, QByteArray> antes = FicherosInversiones(m);
        Abre();
        {
            GuionTest guion;
            if (*c.aviso)
                guion.Espera(Tipo::Aviso, NoCabenInversiones(c.aviso));
            Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
        }
        if (*c.aviso) {
            EXPECT_EQ(m.Amortizaciones.Num(), 0);
            EXPECT_EQ(m.Categorias.Num(), categorias);
            EXPECT_EQ(m.Subcategorias.Num(), subcategorias);
            EXPECT_TRUE(FicherosInversiones(m) == antes) << "no file written";
            EXPECT_EQ(Caja(*f, "TextNombreInversion")->text(), QStringLiteral("Nave"));
            EXPECT_EQ(Caja(*f, "TextValor")->text(), QStringLiteral("1000"));
        } else {
            ASSERT_EQ(m.Amortizaciones.Num(), 1);
            EXPECT_EQ(m.Categorias.Num(), c.categoriasLlenas ? lleno : 1);
            EXPECT_EQ(m.Subcategorias.Num(), c.subcategoriasLlenas ? lleno : 1);
            EXPECT_EQ(m.Categorias[m.Categorias.Num()].NombreCategoria, QStringLiteral("Amortizaciones"));
            EXPECT_EQ(m.Subcategorias[m.Subcategorias.Num()].NombreSubcategoria, QStringLiteral("Nave"));
        }
        delete f.data();
    }
}

// Renaming an investment files a subcategory of the new name: with the
// subcategories full the rename is refused with the masters' advice and the
// investment keeps its name and values; a change that keeps the name is
// stored.
TEST_F(Inversiones, RenombrarConLasSubcategoriasLlenasSeNiega)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    ASSERT_EQ(m.Subcategorias.Num(), 1);
    m.Subcategorias.Redimensiona(Tabla<Subcategoria>::MaxFilas);
    for (int k = 2; k <= m.Subcategorias.Num(); ++k)
        m.Subcategorias[k].NombreSubcategoria = QStringLiteral("S%1").arg(k);
    const QByteArray fichero = Fichero();
    PulsaFila(G(), 1);
    Escribe(Caja(*f, "TextNombreInversion"), QStringLiteral("Nave grande"));
    Escribe(Caja(*f, "TextValor"), QStringLiteral("2000"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, NoCabenInversiones("subcategorías"));
        Pulsa(*f, "BotonModificar");
    }
    EXPECT_EQ(m.Amortizaciones[1].NombreAmortizacion, QStringLiteral("Nave"));
    EXPECT_FLOAT_EQ(m.Amortizaciones[1].ValorAmortizacion, 1000);
    EXPECT_EQ(Fichero(), fichero);
    EXPECT_EQ(Caja(*f, "TextNombreInversion")->text(), QStringLiteral("Nave grande"));

    Escribe(Caja(*f, "TextNombreInversion"), QStringLiteral("Nave"));
    Pulsa(*f, "BotonModificar");
    EXPECT_FLOAT_EQ(m.Amortizaciones[1].ValorAmortizacion, 2000);
    EXPECT_EQ(m.Subcategorias.Num(), Tabla<Subcategoria>::MaxFilas);
}

// The values of a large holding's equipment, of nine figures, and a
// negative one (a damaged file) show whole: the value's column takes the
// width its largest figure needs.
TEST_F(Inversiones, LosValoresGrandesSeVenEnteros)
{
    for (const float valor : {987654336.f, -123456792.f}) {
        m.Amortizaciones.Crece();
        m.Amortizaciones.Ultima().NombreAmortizacion = QStringLiteral("Nave");
        m.Amortizaciones.Ultima().ValorAmortizacion = valor;
    }
    Abre();
    ASSERT_EQ(Columna(G(), 4, 2).join(QLatin1Char(' ')).toStdString(), "987,654,336.00 -123,456,792.00");
    EXPECT_TRUE(SeVenEnteras(G(), {4}, 2));
}

TEST_F(Inversiones, EliminarMueveTodasLasColumnasYBorrarTodasDejaCero)
{
    for (const char* nombre : {"Nave", "Tractor", "Riego"}) {
        m.Amortizaciones.Crece();
        Amortizacion& a = m.Amortizaciones.Ultima();
        a.NombreAmortizacion = QString::fromUtf8(nombre);
        a.CultivoAmortizacion = a.NombreAmortizacion + QStringLiteral(" cultivo");
        a.ComentarioAmortizacion = a.NombreAmortizacion + QStringLiteral(" nota");
        a.FincaAmortizacion = a.NombreAmortizacion + QStringLiteral(" finca");
        a.GeneralAmortizacion = qint16(-(m.Amortizaciones.Num() % 2));
        a.ValorAmortizacion = 100.0f * float(m.Amortizaciones.Num());
        a.AñosAmortizacion = float(m.Amortizaciones.Num());
        a.InactivaAmortizacion = a.GeneralAmortizacion;
        a.PeriodoAmortizacion = qint16(1 + m.Amortizaciones.Num() % 2);
        a.FechaInicioAmortizacion = 40000 + m.Amortizaciones.Num();
    }
    const Amortizacion segunda = m.Amortizaciones[2];
    const Amortizacion tercera = m.Amortizaciones[3];
    Abre();
    PulsaFila(G(), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de esta amortización  ¿Esta seguro?"));
        Pulsa(*f, "BotonEliminar");
    }
    ASSERT_EQ(m.Amortizaciones.Num(), 2);
    for (const auto& [fila, antes] : {std::pair{1, segunda}, std::pair{2, tercera}}) {
        const Amortizacion& a = m.Amortizaciones[fila];
        EXPECT_EQ(a.NombreAmortizacion, antes.NombreAmortizacion);
        EXPECT_EQ(a.CultivoAmortizacion, antes.CultivoAmortizacion);
        EXPECT_EQ(a.ComentarioAmortizacion, antes.ComentarioAmortizacion);
        EXPECT_EQ(a.FincaAmortizacion, antes.FincaAmortizacion);
        EXPECT_EQ(a.GeneralAmortizacion, antes.GeneralAmortizacion);
        EXPECT_EQ(a.ValorAmortizacion, antes.ValorAmortizacion);
        EXPECT_EQ(a.AñosAmortizacion, antes.AñosAmortizacion);
        EXPECT_EQ(a.InactivaAmortizacion, antes.InactivaAmortizacion);
        EXPECT_EQ(a.PeriodoAmortizacion, antes.PeriodoAmortizacion);
        EXPECT_EQ(a.FechaInicioAmortizacion, antes.FechaInicioAmortizacion);
    }
    EXPECT_EQ(Fila(G(), 3), QStringList(8, QString()));
    EXPECT_EQ(m.EdicionAmortizacion.Seleccion, 0);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar el borrado de todas las amortizaciones  ¿Esta seguro?"));
        Pulsa(*f, "BotonBorrar");
    }
    EXPECT_EQ(m.Amortizaciones.Num(), 0);
    EXPECT_EQ(Fichero(), Hex("00 00"));
}

// The "+" of the place list in sector mode opens the plot editor, whose
// accept refills this window's place list.
TEST_F(Inversiones, ElPlanoDeCultivosYLaListaDeLugares)
{
    Abre();
    Hijo<QCheckBox>(*f, "CheckGeneral")->click();
    EXPECT_TRUE(Hijo<QComboBox>(*f, "ComboFinca")->isEnabled());
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboFinca")), QStringList{"Finca Norte"});
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboCultivo")), QStringList{"Olivo"});
    Elige(*f, "ComboCultivo", QStringLiteral("Olivo"));
    Escribe(Caja(*f, "TextNombreInversion"), QStringLiteral("Cerca"));
    Pulsa(*f, "BotonNuevo");
    ASSERT_EQ(m.Amortizaciones.Num(), 1);
    EXPECT_EQ(m.Amortizaciones[1].CultivoAmortizacion, QStringLiteral("Olivo"));
    EXPECT_EQ(m.Amortizaciones[1].GeneralAmortizacion, 0);
    // The emptied form shows "Explotación" in both lists, disabled.
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboFinca")->currentText(), QStringLiteral("Explotación"));
    EXPECT_FALSE(Hijo<QComboBox>(*f, "ComboCultivo")->isEnabled());
}

// A place kind chosen without a pick leaves the list's prompt on show: the
// investment gets no place, never the prompt as a farm's name.
TEST_F(Inversiones, ElAvisoDeLaListaDeLugaresNoEsUnLugar)
{
    Abre();
    Hijo<QCheckBox>(*f, "CheckGeneral")->click();
    for (const char* opcion : {"OptionParcela", "OptionFinca"}) {
        Pulsa(*f, opcion);
        const QString aviso = Hijo<QComboBox>(*f, "ComboFinca")->currentText();
        EXPECT_TRUE(aviso.startsWith(QStringLiteral("Selección de "))) << aviso.toStdString();
        Escribe(Caja(*f, "TextNombreInversion"), QString::fromUtf8(opcion));
        Pulsa(*f, "BotonNuevo");
        EXPECT_EQ(m.Amortizaciones.Ultima().FincaAmortizacion, QString()) << opcion;
        EXPECT_EQ(Fila(G(), m.Amortizaciones.Num())[2], QString()) << opcion;
        Hijo<QCheckBox>(*f, "CheckGeneral")->click();
    }
}

// Another holding about to load: the window lets go and closes.
TEST_F(Inversiones, SeCierraAntesDeOtraExplotacion)
{
    Abre();
    LimpiaGridsExplotacion();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesInversiones")));
}

// On a full disk the investment added stays in the list and Salir asks
// before it goes unstored: the user stays, and once the disk has room
// Salir stores it.
TEST_F(Inversiones, NuevaQueNoSeGuardaNoSePierdeAlSalir)
{
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kSalirSinGuardarInversiones, Respuesta::Cancelar);
        Abre();
        Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
        Pulsa(*f, "BotonAceptar");
        QStringList r{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                      QString::number(!e.errores.isEmpty()), QString::number(f && f->isVisible()),
                      QString::number(m.Amortizaciones.Num()), Fila(G(), 1).value(1)};
        // Escape asks too.
        guion.Espera(Tipo::Confirmacion, kSalirSinGuardarInversiones, Respuesta::Cancelar);
        QTest::keyClick(f.data(), Qt::Key_Escape);
        r << QString::number(guion.Completo()) << QString::number(f && f->isVisible());
        LiberaDisco();
        Pulsa(*f, "BotonAceptar");
        r << QString::number(f && f->isVisible());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||1|1|1|Nave|1|1|0");
    auto otra = OtraEjecucion(m);
    LeeFicheroAmortizaciones(*otra);
    ASSERT_EQ(otra->Amortizaciones.Num(), 1);
    EXPECT_EQ(otra->Amortizaciones[1].NombreAmortizacion, QStringLiteral("Nave"));
}

// Leaving by the close box after the user agrees to lose what could not be
// stored: the table in memory is again what the file holds, so nothing
// later stores or counts an investment the user gave up.
TEST_F(Inversiones, SalirSinGuardarDejaLaTablaComoElFichero)
{
    Abre();
    Añade(QStringLiteral("Nave"), QStringLiteral("1000"), QStringLiteral("3"));
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kSalirSinGuardarInversiones, Respuesta::Aceptar);
        PulsaFila(G(), 1);
        Escribe(Caja(*f, "TextValor"), QStringLiteral("2000"));
        Pulsa(*f, "BotonModificar");
        Hijo<QCheckBox>(*f, "CheckInactivarInversion")->click();
        const QString antes = QString::number(m.Amortizaciones[1].ValorAmortizacion);
        f->close();
        return QStringList{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                           QString::number(!e.errores.isEmpty()), antes, QString::number(f && f->isVisible()),
                           QString::number(m.Amortizaciones.Num()),
                           QString::number(m.Amortizaciones[1].ValorAmortizacion)}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||1|2000|0|1|1000");
}

// A holding that never stored its list, on a full disk: the investment
// added cannot be stored, and leaving without it leaves the table empty, as
// the holding has it, not holding what the user gave up.
TEST_F(Inversiones, SalirSinGuardarLaPrimeraListaLaDejaVacia)
{
    ASSERT_FALSE(QFile::exists(RutaFicheroExplotacion(m, kFicheroInversiones)));
    const QString r = EnDiscoLleno(16, [&] {
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        guion.Espera(Tipo::Confirmacion, kSalirSinGuardarInversiones, Respuesta::Aceptar);
        Abre();
        Añade(QStringLiteral("Tractor usado"), QStringLiteral("1000"), QStringLiteral("3"));
        const QString antes = QString::number(m.Amortizaciones.Num());
        Pulsa(*f, "BotonAceptar");
        return QStringList{QString::number(guion.Completo()), fuera.join(QLatin1Char(',')),
                           QString::number(!e.errores.isEmpty()), antes, QString::number(f && f->isVisible()),
                           QString::number(m.Amortizaciones.Num())}
            .join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1||1|1|0|0");
    EXPECT_FALSE(QFile::exists(RutaFicheroExplotacion(m, kFicheroInversiones)));
}

// With no holding open, the menu's "Amortización de equipos e instalaciones"
// says so, as the holding's windows do, and opens nothing: nothing can be
// typed that has no holding to go to, and no file is written. Both at the
// first start and once the holdings hub was opened and left without a
// holding (which makes holding 1 current before there is one). A holding
// made afterwards opens the window on an empty list.
TEST(InversionesSinExplotacion, ElMenuLoDiceYNoAbreNada)
{
    for (const bool trasElHub : {false, true}) {
        SCOPED_TRACE(trasElHub ? "tras el hub de explotaciones" : "al empezar");
        Entorno e;
        Modelo& m = *e.m;
        FormGesGeneral w(m);
        ASSERT_TRUE(w.Carga());
        w.show();
        if (trasElHub) {
            GuionTest sinAvisos;
            Pulsa(w, "BotonInicio");
            QWidget* hub = Ventanas::Busca(QStringLiteral("FormGesExplotacion"));
            ASSERT_TRUE(hub);
            Pulsa(*hub, "Salir");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(m.ExplotacionActual, 1);
            ASSERT_EQ(m.NumExplotaciones(), 0);
        }
        auto* menu = w.findChild<QAction*>(QStringLiteral("MenuOpcionesGestionInversiones"));
        ASSERT_TRUE(menu);
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y "
                                                     "pulsar nueva explotación."));
            menu->trigger();
            EXPECT_TRUE(guion.Completo());
        }
        EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesInversiones")));
        EXPECT_EQ(m.Amortizaciones.Num(), 0);
        QDirIterator ficheros(e.carpeta.path(), {kFicheroInversiones + QLatin1Char('*')}, QDir::Files,
                              QDirIterator::Subdirectories);
        EXPECT_FALSE(ficheros.hasNext()) << ficheros.next().toStdString();
        EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();

        PreparaExplotacion(m, QStringLiteral("Sur"));
        m.SignoMoneda = QStringLiteral("€");
        menu->trigger();
        QPointer<FormGesInversiones> f = qobject_cast<FormGesInversiones*>(Ventanas::Busca(QStringLiteral("FormGesInversiones")));
        ASSERT_TRUE(f);
        EXPECT_EQ(m.Amortizaciones.Num(), 0);
        EXPECT_EQ(Fila(Hijo<Rejilla>(*f, "GridInversiones"), 1).value(1), QString());
        delete f.data();
    }
}

} // namespace prueba_form_ges_inversiones_test
