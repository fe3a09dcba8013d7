// A new user's first session, start to finish, on the real program: started
// on an empty program folder, a holding, a campaign, a plot with its
// enclosure, a crop in the master and in the campaign plan, a farm, and in
// the notebook a treatment of three products entered and costed, copied,
// edited, cancelled, deleted and shown as text; then the program is left and
// started again on the same folder, and everything reads back.

#include "core/arranque.h"
#include "core/catalogo_ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "notebook/form_ges_tratamientos.h"
#include "platform/rejilla.h"
#include "reports/form_rich.h"
#include "platform/texto_rico.h"
#include "shell/form_campana.h"
#include "holding/form_cultivos_campana.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_explotaciones2.h"
#include "holding/form_ges_finca.h"
#include "shell/form_ges_general.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_parcelas.h"
#include "holding/form_ges_parcelas_a.h"
#include "support/ayuda.h"
#include "support/ventana_texto.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace prueba_camino_principal_test {

using Dialogo::Tipo;

namespace {

const QString kHub = QStringLiteral("FormGesExplotacion");
const QString kCuaderno = QStringLiteral("FormGesCampo");
const QString kEliminar = QStringLiteral("Confirmar la eliminación de este apunte sobre tratamiento  ¿Esta seguro?");

// The product registers have no window on this road: they come as the
// files another run (or the catalogue) left in the program folder.
void GrabaRegistrosProductos(const QString& carpeta)
{
    Modelo m;
    m.RutaPrograma = carpeta + QLatin1Char('/');
    auto fitosanitario = [&](const char* nombre, const char* plaga, float precio, const char* envase, float dosis,
                             const char* unidadDosis, qint16 ps) {
        m.Fitosanitarios.Crece();
        Fitosanitario& f = m.Fitosanitarios.Ultima();
        f.NombreComercialFitosanitario = QString::fromUtf8(nombre);
        f.CultivoFitosanitario = QStringLiteral("Olivo");
        f.PlagaFitosanitario = QString::fromUtf8(plaga);
        f.PrecioFitosanitario = precio;
        f.UnidadEnvaseFitosanitario = QString::fromUtf8(envase);
        f.DosisFitosanitario = dosis;
        f.UnidadDosisFitosanitario = QString::fromUtf8(unidadDosis);
        f.PlazoSeguridadFitosanitario = ps;
    };
    fitosanitario("Dimetoato 40", "Mosca", 12, "Kg.", 0.5f, "l./Ha", 30);
    fitosanitario("Spinosad", "Mosca", 100, "M3.", 1, "cc./lt.", 7);
    fitosanitario("Cobre 50", "Repilo", 8, "Lt.", 2, "Kg./Ha", 15);
    m.Fertilizantes.Crece();
    m.Fertilizantes.Ultima().NombreComercialFertilizante = QStringLiteral("Foliar NPK");
    m.Fertilizantes.Ultima().PrecioFertilizante = 4;
    m.Fertilizantes.Ultima().UnidadEnvaseFertilizante = QStringLiteral("Lt.");
    ASSERT_TRUE(GrabaFicheroFitosanitarios(m));
    ASSERT_TRUE(GrabaFicheroFertilizantes(m));
}

// Every file under `carpeta` with its bytes, by its path inside it.
QMap<QString, QByteArray> Ficheros(const QString& carpeta)
{
    QMap<QString, QByteArray> ficheros;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        ficheros.insert(QDir(carpeta).relativeFilePath(ruta), LeeBytes(ruta));
    }
    return ficheros;
}

// The program as main() runs it on `carpeta`: the start procedure and the
// main window loaded and shown. Failed writes are collected, not shown.
struct Programa {
    std::unique_ptr<Modelo> m = std::make_unique<Modelo>();
    std::unique_ptr<FormGesGeneral> w;
    QStringList errores;

    explicit Programa(const QString& carpeta)
    {
        m->AvisoErrorGrabacion = [this](const QString& e) { errores << e; };
        Main(*m, carpeta);
        w = std::make_unique<FormGesGeneral>(*m);
        EXPECT_TRUE(w->Carga());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    ~Programa()
    {
        Sale();
        EXPECT_TRUE(errores.isEmpty()) << errores.join(QLatin1Char('\n')).toStdString();
    }

    // "Archivo > Salir": every window of the program closes.
    void Sale()
    {
        if (!w)
            return;
        Menu("MenuSalir");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& v : {kHub, kCuaderno})
            delete Ventanas::Busca(v);
        w.reset();
    }

    // A menu entry chosen.
    void Menu(const char* nombre)
    {
        auto* a = w->findChild<QAction*>(QString::fromUtf8(nombre));
        ASSERT_TRUE(a) << nombre;
        ASSERT_TRUE(a->isEnabled()) << nombre;
        a->trigger();
    }
    // A key of the tool bar, clicked.
    void Barra(const char* nombre)
    {
        auto* barra = w->findChild<QToolBar*>(QStringLiteral("BarraBotones"));
        auto* a = barra->findChild<QAction*>(QString::fromUtf8(nombre));
        ASSERT_TRUE(a) << nombre;
        ::Pulsa(qobject_cast<QAbstractButton*>(barra->widgetForAction(a)));
    }
    // A button of the band over the hubs, or a side button (the open hubs
    // are the main window's children and have buttons of the same names).
    void Banda(const char* nombre) { ::Pulsa(Hijo<QPushButton>(w.get(), nombre)); }
    void Lateral(const char* nombre) { ::Pulsa(Hijo<QToolButton>(w.get(), nombre)); }

    QWidget* Hub() const { return Ventanas::Busca(kHub); }
    QWidget* Cuaderno() const { return Ventanas::Busca(kCuaderno); }
};

// The user leaves a hub; it is gone before the next command, as the event
// loop between two clicks sees to.
void SaleDe(QWidget* hub)
{
    Pulsa(*hub, "Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Rejilla* Grid(QWidget* hub, const char* nombre)
{
    return Hijo<Rejilla>(hub, nombre);
}

// ------------------------------------------------------------ the holding

void CreaExplotacion(Programa& p)
{
    p.Banda("BotonInicio");
    QWidget* hub = p.Hub();
    ASSERT_TRUE(hub);
    EnModal<FormGesExplotaciones2>([](FormGesExplotaciones2& d) {
        Teclea(d, "TextNombreExplotacion", QStringLiteral("La Vega"));
        Pulsa(d, "AceptarExplotacion");
    });
    Pulsa(*hub, "NewExplotacion");
    ASSERT_EQ(p.m->NumExplotaciones(), 1);
    // The only holding is the current one at once: there is nothing to open.
    EXPECT_EQ(p.m->ExplotacionActual, 1);
    PulsaFila(Grid(hub, "GridExplotaciones"), 1);
    EXPECT_FALSE(Boton(hub, "Abrir")->isEnabled());
    SaleDe(hub);
}

void CreaCampaña(Programa& p)
{
    // Its reject is its own: driven as the dialog it is.
    EnModal<QDialog>([](QDialog& d) {
        EXPECT_TRUE(dynamic_cast<FormCampaña*>(&d)) << d.objectName().toStdString();
        Escribe(Caja(d, "TextNombreCampaña"), QStringLiteral("2026"));
        EligeFecha(d, "BotonFecha1", QDate(2026, 1, 1));
        EligeFecha(d, "BotonFecha2", QDate(2026, 12, 31));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Se ha creado la campaña 2026"));
        Pulsa(d, "AceptarCampaña");
    });
    p.Barra("BarraBotonesNuevo");
}

// ------------------------------------------------- plot, crop, plan, farm

void CreaParcela(Programa& p)
{
    p.Lateral("BotonParcelas");
    QWidget* hub = p.Hub();
    ASSERT_TRUE(hub);
    EnModal<FormGesParcelas>([](FormGesParcelas& d) {
        Teclea(d, "TextTabla", QStringLiteral("Bancal"));
        Teclea(d, "TextTermino", QStringLiteral("Lorca"));
        Escribe(Caja(d, "TextSupUtil"), QStringLiteral("2,5"));
        EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
            Escribe(Caja(a, "TextCodigoProvincia"), QStringLiteral("30"));
            Escribe(Caja(a, "TextCodigoMunicipio"), QStringLiteral("24"));
            Escribe(Caja(a, "TextPoligono"), QStringLiteral("7"));
            Escribe(Caja(a, "TextParcela"), QStringLiteral("42"));
            Escribe(Caja(a, "TextRecinto"), QStringLiteral("1"));
            Escribe(Caja(a, "TextSuperficieParcela"), QStringLiteral("3"));
            Teclea(a, "TextUso", QStringLiteral("OV"));
            Pulsa(a, "AceptarA");
        });
        Pulsa(d, "BotonNuevo");
        Pulsa(d, "AceptarParcelas");
    });
    Pulsa(*hub, "NewParcelas");
    ASSERT_EQ(p.m->NumParcelas(), 1);
    EXPECT_EQ(Grid(hub, "GridParcelas")->Texto(1, 1), QStringLiteral("Bancal"));
    SaleDe(hub);
}

void CreaCultivo(Programa& p)
{
    p.Lateral("BotonCultivos1");
    QWidget* hub = p.Hub();
    ASSERT_TRUE(hub);
    EnModal<FormGesCultivos>([](FormGesCultivos& d) {
        Teclea(d, "TextNombre", QStringLiteral("Olivo"));
        Pulsa(d, "Aceptar");
    });
    Pulsa(*hub, "NewCultivos");
    ASSERT_EQ(p.m->NumCultivos(), 1);
    EXPECT_EQ(Grid(hub, "GridCultivos")->Texto(1, 0), QStringLiteral("Olivo"));
    SaleDe(hub);
}

void PlanDeCultivos(Programa& p)
{
    EnModal<QDialog>([](QDialog& d) {
        EXPECT_TRUE(dynamic_cast<FormCultivosCampaña*>(&d)) << d.objectName().toStdString();
        Elige(d, "ComboCultivos", QStringLiteral("Olivo"));
        EligeFecha(d, "BotonFechaCultivos", QDate(2026, 1, 15));
        Elige(d, "ComboListaParcelas", QStringLiteral("Bancal"));
        Pulsa(d, "AgregarParcela");
        Pulsa(d, "NewCultivos");
        Pulsa(d, "AceptarCultivos");
    });
    p.Banda("BotonCultivos");
    ASSERT_EQ(p.m->NumCultivosCampaña(), 1);
    EXPECT_EQ(p.m->Parcelas[1].CultivoParcela, QStringLiteral("Olivo"));
}

void CreaFinca(Programa& p)
{
    p.Lateral("BotonGruposParcelas");
    QWidget* hub = p.Hub();
    ASSERT_TRUE(hub);
    EnModal<FormGesFinca>([](FormGesFinca& d) {
        Teclea(d, "TextNombreFinca", QStringLiteral("Finca Norte"));
        Elige(d, "ComboListaParcelas", QStringLiteral("Bancal"));
        Pulsa(d, "AgregarParcela");
        Pulsa(d, "AceptarFinca");
    });
    Pulsa(*hub, "NewFinca");
    ASSERT_EQ(p.m->NumFincas(), 1);
    EXPECT_EQ(p.m->Fincas[1].CultivoFinca, QStringLiteral("Olivo"));
    SaleDe(hub);
}

// ------------------------------------------------------------ the notebook

// Line `n` of the treatment editor: product picked, then unit and quantity.
void LineaProducto(FormGesTratamientos& d, int n, const QString& producto, const QString& unidad, const QString& cantidad)
{
    const QString k = QString::number(n);
    Elige(d, QStringLiteral("ComboProducto") + k, producto);
    Elige(d, QStringLiteral("ComboUnidad") + k, unidad);
    Escribe(Caja(d, QStringLiteral("TextCantidad") + k), cantidad);
}

void NuevoTratamiento(QWidget* cuaderno)
{
    EnModal<FormGesTratamientos>([](FormGesTratamientos& d) {
        EligeFecha(d, "BotonFecha", QDate(2026, 4, 10));
        Pulsa(Hijo<QRadioButton>(d, "OptionFinca"));
        Elige(d, "ComboFinca", QStringLiteral("Finca Norte"));
        EXPECT_EQ(Hijo<QComboBox>(d, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
        EXPECT_EQ(Entradas(Hijo<QComboBox>(d, "ComboPlaga")), (QStringList{"Mosca", "Repilo"}));
        Elige(d, "ComboPlaga", QStringLiteral("Mosca"));
        // The machine is entered from here: "+", and the list shows it.
        EnModal<FormGesMaquinaria>([](FormGesMaquinaria& q) {
            Teclea(q, "TextNombreMaquinaria", QStringLiteral("Atomizador"));
            Pulsa(q, "AceptarMaquinaria");
        });
        Pulsa(d, "BotonMaquinaria");
        EXPECT_EQ(Hijo<QComboBox>(d, "ComboMaquinaria")->currentText(), QStringLiteral("Atomizador"));
        LineaProducto(d, 1, QStringLiteral("Dimetoato 40"), QStringLiteral("gr."), QStringLiteral("500"));
        LineaProducto(d, 2, QStringLiteral("Spinosad"), QStringLiteral("lt."), QStringLiteral("2"));
        Pulsa(Hijo<QCheckBox>(d, "Check3"));
        LineaProducto(d, 3, QStringLiteral("Foliar NPK"), QStringLiteral("lt."), QStringLiteral("3"));
        Elige(d, "ComboEficacia", QStringLiteral("4: Bueno"));
        Escribe(Caja(d, "TextDistancia"), QStringLiteral("100"));
        // 500 gr. of a product sold by the Kg at 12, 2 lt. of one sold by
        // the m3 at 100, 3 lt. of a fertiliser sold by the litre at 4.
        EXPECT_EQ(Caja(d, "TextCosteProducto")->text(), QStringLiteral("18.2"));
        Pulsa(d, "AceptarTratamiento");
    });
    Pulsa(*cuaderno, "NewTratamientos");
}

void CopiaTratamiento(QWidget* cuaderno, const QDate& fecha)
{
    PulsaFila(Grid(cuaderno, "GridTratamientos"), 1);
    EnModal<FormGesTratamientos>([fecha](FormGesTratamientos& d) {
        if (fecha.isValid())
            EligeFecha(d, "BotonFecha", fecha);
        Pulsa(d, "AceptarTratamiento");
    });
    Pulsa(*cuaderno, "CopiarTratamientos");
}

void EditaTratamiento(QWidget* cuaderno, int fila, std::function<void(FormGesTratamientos&)> accion)
{
    PulsaFila(Grid(cuaderno, "GridTratamientos"), fila);
    EnModal<FormGesTratamientos>(std::move(accion));
    Pulsa(*cuaderno, "EditaTratamientos");
}

// The section's report as the text window shows it.
QString TextoSeccion(QWidget* cuaderno)
{
    return TextoDelInforme(*cuaderno, "TextoTratamientos");
}

// The section as text: both treatments as the report writes them, each line
// without its alignment blanks.
void CompruebaTexto(QWidget* cuaderno)
{
    QStringList lineas;
    for (const QString& l : TextoSeccion(cuaderno).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            lineas << l.simplified();
    const QStringList registro = {
        "Máquina utilizada: Atomizador",
        "Cultivo receptor: Olivo",
        "Plaga o patógeno: Mosca",
        "Producto 1: %1 gr. de Dimetoato 40 a dosis de 0.5 l./Ha P.S.: 30 días",
        "Producto 2: 2 lt. de Spinosad a dosis de 1 cc./lt. P.S.: 7 días",
        "Producto 3: 3 lt. de Foliar NPK",
        "Eficacia: 4: Bueno",
        "Distancia a pozos/masas de agua: 100 metros",
    };
    QStringList esperadas = {"REALIZACIÓN DE TRATAMIENTOS", "---------------------------"};
    for (const auto& [cantidad, lugar] : {std::pair{"500", "En la finca: Finca Norte"},
                                          std::pair{"1000", "En la parcela: Bancal"}}) {
        esperadas << QStringLiteral("Número de orden: %1").arg(esperadas.size() < 3 ? 1 : 2)
                  << QStringLiteral("Fecha de tratamiento: 10/04/2026") << QString::fromUtf8(lugar);
        for (const QString& l : registro)
            esperadas << QString(l).replace(QStringLiteral("%1"), QString::fromUtf8(cantidad));
    }
    EXPECT_EQ(lineas.mid(0, esperadas.size()), esperadas);
}

void EnElCuaderno(Programa& p)
{
    p.Lateral("BotonTratamientos");
    QWidget* cuaderno = p.Cuaderno();
    ASSERT_TRUE(cuaderno);
    Modelo& m = *p.m;

    NuevoTratamiento(cuaderno);
    ASSERT_EQ(m.Tratamientos.Num(), 1);
    const Tratamiento primero = m.Tratamientos[1];
    EXPECT_EQ(primero.FincaTratamiento, QStringLiteral("Finca Norte"));
    EXPECT_EQ(primero.PorParcelaTratamiento, 0);
    EXPECT_EQ(primero.MaquinariaTratamiento, QStringLiteral("Atomizador"));
    EXPECT_EQ(primero.Producto3Tratamiento, QStringLiteral("Foliar NPK"));
    EXPECT_EQ(primero.Fertilizante3Tratamiento, -1);
    EXPECT_FLOAT_EQ(primero.CosteProductosTratamiento, 18.2f);
    EXPECT_FLOAT_EQ(primero.CosteTratamiento, 18.2f);
    Rejilla* g = Grid(cuaderno, "GridTratamientos");
    EXPECT_EQ(Fila(g, 1).mid(0, 3), (QStringList{"1", "10/04/2026", "Finca Norte"}));
    EXPECT_EQ(g->Texto(1, 12), QStringLiteral("Dimetoato 40"));

    // Two copies, the first moved to another day; the second edited.
    CopiaTratamiento(cuaderno, QDate(2026, 4, 20));
    CopiaTratamiento(cuaderno, QDate());
    ASSERT_EQ(m.Tratamientos.Num(), 3);
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("20/04/2026"));
    int ayuda = 0;
    EditaTratamiento(cuaderno, 3, [&](FormGesTratamientos& d) {
        Escribe(Caja(d, "TextCantidad1"), QStringLiteral("1000"));
        // Moved to the plot: its crop again, and the lines keep their products.
        Pulsa(Hijo<QRadioButton>(d, "OptionParcela"));
        Elige(d, "ComboFinca", QStringLiteral("Bancal"));
        EXPECT_EQ(Hijo<QComboBox>(d, "ComboProducto1")->currentText(), QStringLiteral("Dimetoato 40"));
        // A post-harvest treatment: the register's help comes first, once.
        AlAbrirseModal([&](QDialog* h) {
            ayuda = m.TemaAyuda;
            h->reject();
        });
        Pulsa(Hijo<QCheckBox>(d, "CheckPostcosecha"));
        EXPECT_EQ(Hijo<QLabel>(d, "LabelExplotacion")->text(),
                  QStringLiteral("Registro de tratamientos postcosecha (en producto vegetal)"));
        Pulsa(d, "AceptarTratamiento");
    });
    EXPECT_EQ(ayuda, 17);
    EXPECT_EQ(m.Tratamientos[3].PostcosechaTratamiento, -1);
    EXPECT_EQ(m.Tratamientos[3].FincaTratamiento, QStringLiteral("Bancal"));
    EXPECT_EQ(m.Tratamientos[3].PorParcelaTratamiento, -1);
    EXPECT_EQ(m.Tratamientos[3].CultivoTratamiento, QStringLiteral("Olivo"));
    EXPECT_FLOAT_EQ(m.Tratamientos[3].Cantidad1Tratamiento, 1000);
    EXPECT_FLOAT_EQ(m.Tratamientos[3].CosteProductosTratamiento, 24.2f);

    // A change cancelled leaves the row and the file as they were.
    const QString fichero = RutaFicheroCampaña(m, QStringLiteral("Tratamientos "));
    const QByteArray antes = LeeBytes(fichero);
    EditaTratamiento(cuaderno, 1, [](FormGesTratamientos& d) {
        Escribe(Caja(d, "TextDistancia"), QStringLiteral("5"));
        Elige(d, "ComboProducto1", QStringLiteral("Spinosad"));
        Pulsa(d, "Cancelar");
    });
    EXPECT_TRUE(m.Tratamientos[1] == primero);
    EXPECT_EQ(LeeBytes(fichero), antes);

    // The copy of the other day goes.
    PulsaFila(g, 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kEliminar);
        Pulsa(*cuaderno, "EliminarTratamientos");
    }
    ASSERT_EQ(m.Tratamientos.Num(), 2);
    EXPECT_EQ(Columna(g, 1, 3), (QStringList{"10/04/2026", "10/04/2026", ""}));
    EXPECT_EQ(Columna(g, 2, 2), (QStringList{"Finca Norte", "Bancal"}));
    EXPECT_EQ(Columna(g, 13, 2), (QStringList{"500", "1000"}));

    CompruebaTexto(cuaderno);
}

// The tables of the road, as one run leaves them in memory.
struct Tablas {
    QStringList textos;
    Tabla<Tratamiento> tratamientos;

    explicit Tablas(const Modelo& m) : tratamientos(m.Tratamientos)
    {
        textos << m.Explotaciones[1].NombreExplotacion << m.Campañas.Nombre(1, 1);
        for (const Parcela& r : m.Parcelas)
            textos << r.NombreParcela << r.TerminoParcela << r.CultivoParcela
                   << QString::number(double(r.SuperficieUtilParcela)) << QString::number(r.NumRecintosParcela);
        for (const Cultivo& r : m.Cultivos)
            textos << r.NombreCultivo;
        for (const CultivoCampaña& r : m.CultivosCampaña)
            textos << r.NombreCultivoCampaña << QString::number(r.FechaCultivoCampaña)
                   << r.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña;
        for (const Maquina& r : m.Maquinas)
            textos << r.NombreMaquina;
        for (const Finca& r : m.Fincas)
            textos << r.NombreFinca << r.CultivoFinca << r.ParcelasFinca[1].NombreParcelaFinca;
    }
};

} // namespace

TEST(CaminoPrincipal, DeUnaCarpetaVaciaAUnTratamientoQueSobreviveAlReinicio)
{
    QTemporaryDir carpeta;
    GrabaRegistrosProductos(carpeta.path());
    QMap<QString, QByteArray> alSalir;
    std::unique_ptr<Tablas> primera;
    QStringList filas;
    {
        Programa p(carpeta.path());
        EXPECT_EQ(p.m->ExplotacionActual, 0);
        // The side buttons a new user makes visible from "Opciones".
        for (const char* menu : {"MenuBotonesExplotacionesVisible", "MenuBotonesMaestrosVisible", "MenuBotonesCampoVisible"})
            p.Menu(menu);
        ASSERT_NO_FATAL_FAILURE(CreaExplotacion(p));
        EXPECT_EQ(p.w->Text1()->text(), QStringLiteral("Expl. Selecc.: La Vega"));
        ASSERT_NO_FATAL_FAILURE(CreaCampaña(p));
        EXPECT_EQ(p.w->ComboCampaña()->currentText(), QStringLiteral("2026"));
        ASSERT_NO_FATAL_FAILURE(CreaParcela(p));
        ASSERT_NO_FATAL_FAILURE(CreaCultivo(p));
        ASSERT_NO_FATAL_FAILURE(PlanDeCultivos(p));
        ASSERT_NO_FATAL_FAILURE(CreaFinca(p));
        ASSERT_NO_FATAL_FAILURE(EnElCuaderno(p));
        for (int f = 1; f <= 2; ++f)
            filas << Fila(Grid(p.Cuaderno(), "GridTratamientos"), f);
        primera = std::make_unique<Tablas>(*p.m);
        p.Sale();
        alSalir = Ficheros(carpeta.path());
    }

    // Started again on the same folder: the holding and campaign left open,
    // the side buttons shown, every table as the first run left it.
    Programa p(carpeta.path());
    EXPECT_EQ(p.w->Text1()->text(), QStringLiteral("Expl. Selecc.: La Vega"));
    EXPECT_EQ(p.w->ComboCampaña()->currentText(), QStringLiteral("2026"));
    const Tablas segunda(*p.m);
    EXPECT_EQ(segunda.textos, primera->textos);
    ASSERT_EQ(segunda.tratamientos.Num(), 2);
    for (int k = 1; k <= 2; ++k)
        EXPECT_TRUE(segunda.tratamientos[k] == primera->tratamientos[k]) << k;
    p.Lateral("BotonTratamientos");
    ASSERT_TRUE(p.Cuaderno());
    for (int f = 1; f <= 2; ++f)
        EXPECT_EQ(Fila(Grid(p.Cuaderno(), "GridTratamientos"), f), filas.mid((f - 1) * 49, 49)) << f;

    // The start wrote nothing.
    EXPECT_EQ(Ficheros(carpeta.path()), alSalir);
    const QString campaña = QStringLiteral(" La Vega Ejercicio 2026.Cam");
    EXPECT_EQ(alSalir.keys(),
              (QStringList{"Accesos.Acc", "Cultivos .Ges", "Cultivos Campaña.Cul", "Explotaciones .Ges",
                           "Fertilizantes .Ges", "Fitosanitarios .Ges", "General .Ges", "La Vega/Campañas La Vega.Exp",
                           "La Vega/Cultivos" + campaña, "La Vega/Finca La Vega.Exp", "La Vega/Historial" + campaña,
                           "La Vega/Maquinaria La Vega.Exp",
                           "La Vega/Parcelas" + campaña, "La Vega/Tratamientos" + campaña,
                           "Operaciones La Vega Ejercicio 2026.rtf", "Parcelas.Ges", "Version.ver"}));

    // A new treatment accepted untouched leaves no blank entry behind.
    EnModal<FormGesTratamientos>([](FormGesTratamientos& d) { Pulsa(d, "AceptarTratamiento"); });
    Pulsa(*p.Cuaderno(), "NewTratamientos");
    EXPECT_EQ(p.m->Tratamientos.Num(), 2);
    EXPECT_EQ(Ficheros(carpeta.path()), alSalir);

    // Left again, every data file it wrote is what its memory writes: the
    // tables read back byte for byte. The plot and crop-plan templates are
    // read only when a campaign is made: they are read here.
    p.Sale();
    for (const FicheroDatos& f : FicherosDatos()) {
        const QString ruta = RutaFicheroDatos(*p.m, f);
        if (!QFileInfo::exists(ruta))
            continue;
        if (f.nombre == QStringLiteral("Parcelas.Ges") || f.nombre == QStringLiteral("Cultivos Campaña.Cul"))
            f.lee(*p.m);
        const QByteArray leido = LeeBytes(ruta);
        ASSERT_TRUE(f.graba(*p.m)) << f.nombre.toStdString();
        EXPECT_EQ(HexDe(LeeBytes(ruta)), HexDe(leido)) << f.nombre.toStdString();
    }
}

TEST(CaminoPrincipal, ElCuadernoSinExplotacionLlevaAExplotaciones)
{
    QTemporaryDir carpeta;
    Programa p(carpeta.path());
    p.Menu("MenuBotonesCampoVisible");
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("No se ha entrado aún ninguna explotación. Ir al apartado "
                                                 "*Explotaciones* y entrar los datos de la primera explotación"));
        p.Lateral("BotonTratamientos");
    }
    EXPECT_TRUE(p.Hub());
    EXPECT_FALSE(p.Cuaderno());
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath(QStringLiteral("Explotaciones .Ges"))));
}

// The holdings list, once shown, makes holding 1 current before there is
// any. A campaign asked for then would belong to no holding: its file cannot
// be written, and the first holding made later would show a campaign that is
// gone at the next start, with everything entered in it.
TEST(CaminoPrincipal, SinExplotacionNoSeCreaCampaña)
{
    QTemporaryDir carpeta;
    Programa p(carpeta.path());
    p.Banda("BotonInicio");
    ASSERT_TRUE(p.Hub());
    SaleDe(p.Hub());
    {
        SinDialogo ninguno(50);
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Debe entrar primero una explotación - Ir a Explotaciones - Nueva explotación"));
        p.Barra("BarraBotonesNuevo");
        EXPECT_FALSE(ninguno.Abierto());
    }
    EXPECT_TRUE(p.Hub());
    EXPECT_EQ(p.m->Campañas.Num(1), 0);
    EXPECT_EQ(p.w->ComboCampaña()->count(), 0);
}

}  // namespace prueba_camino_principal_test
