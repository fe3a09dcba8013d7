// Every window of the program on the screen it opens on: on a generated
// holding, each window (each list of each hub) is shown on the screen the
// run was given (LABRANTIS_PANTALLA, with the offscreen platform's screen of
// that size; ctest runs it at 1024×768 and at 1440×900) and must lie within
// the screen's available area, no larger than it, with every button on it;
// and every label and button shown must hold its whole text, neither cut
// nor overlapping a sibling. LABRANTIS_CAPTURAS names a folder that gets a
// picture of each window.

#include "book/form_ges_gasto_ingreso.h"
#include "book/form_ges_gastos_ingresos.h"
#include "compliance/form_ges_actuaciones.h"
#include "compliance/form_ges_condicionalidad.h"
#include "compliance/form_ges_desinfeccion.h"
#include "compliance/form_ges_estructurales.h"
#include "compliance/form_ges_justificacion.h"
#include "compliance/form_ges_pi.h"
#include "compliance/form_ges_mantenimiento.h"
#include "compliance/form_ges_plantacion.h"
#include "compliance/form_ges_rastrojos.h"
#include "compliance/form_ges_orden.h"
#include "compliance/form_ges_residuos.h"
#include "core/modelo.h"
#include "filters/form_ges_filtro.h"
#include "filters/form_resumen.h"
#include "holding/form_cultivos_campana.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_decreto.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_explotaciones2.h"
#include "holding/form_ges_finca.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_parcelas.h"
#include "holding/form_ges_parcelas_a.h"
#include "holding/form_ges_personal.h"
#include "holding/form_ges_rd.h"
#include "masters/form_formulados.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_fenologia.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/form_ges_grupos.h"
#include "masters/form_ges_plagas.h"
#include "masters/form_ges_plagas_cultivo.h"
#include "masters/form_ges_subcategorias.h"
#include "notebook/form_ges_analisis.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_cosecha.h"
#include "costs/form_ges_coste.h"
#include "costs/form_ges_costo_riego.h"
#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_gastos_resumen.h"
#include "costs/form_ges_inversiones.h"
#include "invoices/form_agregar_factura.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/form_facturas_gastos.h"
#include "invoices/form_ges_almacen.h"
#include "invoices/form_ges_desglose.h"
#include "invoices/form_ges_factura.h"
#include "invoices/form_ges_inventario.h"
#include "notebook/form_ges_laboreo.h"
#include "notebook/form_ges_listado_campo.h"
#include "notebook/form_ges_nitrogeno.h"
#include "notebook/form_ges_revision.h"
#include "notebook/form_ges_riego.h"
#include "notebook/form_ges_tratamientos.h"
#include "printing/frm_prt_dlg.h"
#include "reports/form_historial.h"
#include "reports/form_rich.h"
#include "shell/form_accesos.h"
#include "shell/form_acerca.h"
#include "shell/form_calculadora.h"
#include "shell/form_calendario.h"
#include "shell/form_campana.h"
#include "shell/form_ges_general.h"
#include "shell/form_ges_usuarios.h"
#include "support/datos_generados.h"
#include "support/ventanas.h"
#include "ventanas/controles.h"
#include "ventanas/form_numeros.h"
#include "ventanas/form_sugerencia.h"
#include "ventanas/ventana_hub.h"
#include "work/form_ges_operaciones.h"
#include "work/form_ges_imprimir_partes.h"
#include "work/form_ges_partes.h"
#include "work/form_grupos_operaciones.h"
#include "work/form_programacion_abonado.h"
#include "work/form_programacion_riegos.h"
#include "work/form_seleccionar_abono.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace prueba_encaje_ventanas_test {

namespace {

// What a window needs before it is made: the editors open on the first row
// of their table, as the hub opens them to edit it.
using Fabrica = std::function<std::unique_ptr<QWidget>(Modelo&)>;

template <class W>
Fabrica Editor(EstadoEdicion Modelo::*edicion)
{
    return [edicion](Modelo& m) -> std::unique_ptr<QWidget> {
        (m.*edicion).Seleccion = 1;
        (m.*edicion).Editando = -1;
        return std::make_unique<W>(m);
    };
}

template <class W>
Fabrica Simple()
{
    return [](Modelo& m) -> std::unique_ptr<QWidget> { return std::make_unique<W>(m); };
}

template <class W>
Fabrica SinModelo()
{
    return [](Modelo&) -> std::unique_ptr<QWidget> { return std::make_unique<W>(); };
}

// A cost or income report on its own definition.
Fabrica Informe(InformeCostes informe)
{
    return [informe](Modelo& m) -> std::unique_ptr<QWidget> {
        return std::make_unique<FormGesCoste>(m, DefinicionDe(informe));
    };
}

struct Ventana {
    const char* clase;
    Fabrica fabrica;
};

const std::vector<Ventana>& Ventanas()
{
    static const std::vector<Ventana> ventanas = {
        {"FormGesGeneral", Simple<FormGesGeneral>()},
        {"FormAccesos", Simple<FormAccesos>()},
        {"FormAcerca", Simple<FormAcerca>()},
        {"FormCalculadora", SinModelo<FormCalculadora>()},
        {"FormCalendario", SinModelo<FormCalendario>()},
        {"FormCampaña", Simple<FormCampaña>()},
        {"FormCultivosCampaña", Simple<FormCultivosCampaña>()},
        {"FormGesCultivos", Editor<FormGesCultivos>(&Modelo::EdicionCultivo)},
        {"FormGesDecreto", Editor<FormGesDecreto>(&Modelo::EdicionAsesor)},
        {"FormGesExplotaciones2", Editor<FormGesExplotaciones2>(&Modelo::EdicionExplotacion)},
        {"FormGesFinca", Editor<FormGesFinca>(&Modelo::EdicionFinca)},
        {"FormGesMaquinaria", Editor<FormGesMaquinaria>(&Modelo::EdicionMaquina)},
        {"FormGesParcelas", Editor<FormGesParcelas>(&Modelo::EdicionParcela)},
        {"FormGesParcelasA", Editor<FormGesParcelasA>(&Modelo::EdicionRecintoParcela)},
        {"FormGesPersonal", Editor<FormGesPersonal>(&Modelo::EdicionPersona)},
        {"FormGesRd", Editor<FormGesRd>(&Modelo::EdicionRdParcela)},
        {"FormGesUsuarios", Simple<FormGesUsuarios>()},
        {"FormNumeros",
         [](Modelo&) -> std::unique_ptr<QWidget> {
             // The keypad types into a box of the window that opens it.
             static QLineEdit kilos;
             return std::make_unique<FormNumeros>(&kilos);
         }},
        {"FormSugerencia", Simple<FormSugerencia>()},
        {"FormFormulados", Simple<FormFormulados>()},
        {"FormGesCategorias", Editor<FormGesCategorias>(&Modelo::EdicionCategoria)},
        {"FormGesCuentas", Simple<FormGesCuentas>()},
        {"FormGesDestinatarios1", Editor<FormGesDestinatarios1>(&Modelo::EdicionDestinatario)},
        {"FormGesFenologia", Editor<FormGesFenologia>(&Modelo::EdicionFenologia)},
        {"FormGesFertilizantes", Editor<FormGesFertilizantes>(&Modelo::EdicionFertilizante)},
        {"FormGesFitosanitarios", Editor<FormGesFitosanitarios>(&Modelo::EdicionFitosanitario)},
        {"FormGesGrupos", Simple<FormGesGrupos>()},
        {"FormGesPlagas", Editor<FormGesPlagas>(&Modelo::EdicionPlaga)},
        {"FormGesPlagasCultivo", Simple<FormGesPlagasCultivo>()},
        {"FormGesSubcategorias", Editor<FormGesSubcategorias>(&Modelo::EdicionSubcategoria)},
        {"FormGesAnalisis", Editor<FormGesAnalisis>(&Modelo::EdicionAnalisis)},
        {"FormGesCosecha", Editor<FormGesCosecha>(&Modelo::EdicionCosecha)},
        {"FormGesLaboreo", Editor<FormGesLaboreo>(&Modelo::EdicionLabor)},
        {"FormGesListadoCampo", Simple<FormGesListadoCampo>()},
        {"FormGesNitrogeno", Editor<FormGesNitrogeno>(&Modelo::EdicionAbonado)},
        {"FormGesRevision", Editor<FormGesRevision>(&Modelo::EdicionRevision)},
        {"FormGesRiego", Editor<FormGesRiego>(&Modelo::EdicionRiego)},
        {"FormGesTratamientos", Editor<FormGesTratamientos>(&Modelo::EdicionTratamiento)},
        {"FormGesCoste", Informe(InformeCostes::Tratamientos)},
        {"FormGesGastoRiego", Informe(InformeCostes::Riegos)},
        {"FormGesGastoCosecha", Informe(InformeCostes::Cosechas)},
        {"FormGesCostoPartes", Informe(InformeCostes::Partes)},
        {"FormGesIngresoCosechas", Informe(InformeCostes::IngresoCosechas)},
        {"FormGesCostoRiego",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormGesCostoRiego>(m);
         }},
        {"FormGesInversiones",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormGesInversiones>(m);
         }},
        {"FormFacturasGastos", Simple<FormFacturasGastos>()},
        {"FormDesgloseFacturas",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.TipoIvaCompras = 21;
             m.TipoIvaVentas = 12;
             m.SignoMoneda = QStringLiteral("€");
             if (m.FacturasCompra.Num() == 0)
                 m.FacturasCompra.Crece();
             return std::make_unique<FormDesgloseFacturas>(m, TipoFactura::Compra, 1);
         }},
        {"FormAgregarFactura",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             m.TipoIvaCompras = 21;
             DimensionaFacturaCompra(m);
             return std::make_unique<FormAgregarFactura<FacturaCompra>>(m, ModoCabecera::Nueva, 0);
         }},
        {"FormGesAlmacen", Simple<FormGesAlmacen>()},
        {"FormGesFactura", Editor<FormGesFactura>(&Modelo::EdicionFacturaCosecha)},
        {"FormGesDesglose",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.TipoIvaVentas = 12;
             if (m.FacturasCosecha.Num() == 0)
                 m.FacturasCosecha.Crece();
             return std::make_unique<FormGesDesglose>(m, 1);
         }},
        {"FormGesInventario",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return Editor<FormGesInventario<MovimientoAlmacen>>(&Modelo::EdicionMovimientoAlmacen)(m);
         }},
        {"FormGesGastosCultivos",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormGesGastosCultivos>(m);
         }},
        {"FormGesGastosResumen",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             SeleccionCostes s;
             s.cultivo = m.CultivosCampaña.Num() > 0 ? m.CultivosCampaña[1].NombreCultivoCampaña : QString();
             s.filtro = 0;
             s.porcentaje = 25;
             s.hoy = 50000;
             return std::make_unique<FormGesGastosResumen>(m, RellenaHoja(m, s), s);
         }},
        {"FormGesActuaciones", Editor<FormGesActuaciones>(&Modelo::EdicionActuacion)},
        {"FormGesDesinfeccion", Editor<FormGesDesinfeccion>(&Modelo::EdicionDesinfeccion)},
        {"FormGesEstructurales", Editor<FormGesEstructurales>(&Modelo::EdicionEstructural)},
        {"FormGesMantenimiento", Editor<FormGesMantenimiento>(&Modelo::EdicionMantenimiento)},
        {"FormGesPlantacion", Editor<FormGesPlantacion>(&Modelo::EdicionPlantacion)},
        {"FormGesRastrojos", Editor<FormGesRastrojos>(&Modelo::EdicionRastrojo)},
        {"FormGesJustificacion", Editor<FormGesJustificacion>(&Modelo::EdicionJustificacion)},
        {"FormGesResiduos", Editor<FormGesResiduos>(&Modelo::EdicionResiduo)},
        {"FormGesOrden", Editor<FormGesOrden>(&Modelo::EdicionOrden)},
        {"frmPrtDlg", Simple<frmPrtDlg>()},
        {"FormRich", Simple<FormRich>()},
        {"FormGruposOperaciones", Simple<FormGruposOperaciones>()},
        {"FormGesOperaciones", Simple<FormGesOperaciones>()},
        {"FormGesPartes", Editor<FormGesPartes>(&Modelo::EdicionParte)},
        {"FormProgramacionAbonado",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormProgramacionAbonado>(m, LugarPrograma{false, 1});
         }},
        {"FormSeleccionarAbono",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             return std::make_unique<FormSeleccionarAbono>(m, LugarPrograma{false, 1}, 1);
         }},
        {"FormProgramacionRiegos",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             return std::make_unique<FormProgramacionRiegos>(m, LugarPrograma{false, 1});
         }},
        {"FormGesImprimirPartes", Simple<FormGesImprimirPartes>()},
        {"FormGesGastoIngreso",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             // Rates set, so that the opening asks for none.
             m.TipoIvaCompras = 21;
             m.TipoIvaVentas = 12;
             return Editor<FormGesGastoIngreso>(&Modelo::EdicionApunte)(m);
         }},
        {"FormGesGastosIngresos",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto w = std::make_unique<FormGesGastosIngresos>(m, nullptr);
             w->setAttribute(Qt::WA_DeleteOnClose, false);
             w->Carga();
             return w;
         }},
        {"FormHistorial", [](Modelo& m) -> std::unique_ptr<QWidget> { return std::make_unique<FormHistorial>(m, nullptr); }},
        {"FormGesFiltro",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto w = std::make_unique<FormGesFiltro>(m, nullptr);
             w->Carga();
             w->Activa();
             return w;
         }},
        {"FormResumen",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             // A sign set, so that the opening asks for none.
             m.SignoMoneda = QStringLiteral("€");
             auto w = std::make_unique<FormResumen>(m, nullptr);
             w->setAttribute(Qt::WA_DeleteOnClose, false);
             w->Carga();
             return w;
         }},
    };
    return ventanas;
}

// Windows of the list made only with what the test cannot give them here
// (a copy in progress, a download, a kit base), each checked where it is
// driven; the hubs are walked list by list below.
const QSet<QString> kFueraDelRecorrido = {
    QStringLiteral("FormDrive"),           QStringLiteral("FormDescarga"),     QStringLiteral("FormEntrar"),
    QStringLiteral("FormGesUsuarios1"),    QStringLiteral("FormGesLista"),     QStringLiteral("FormGesContenido"),
    QStringLiteral("FormGesExplotacion"), QStringLiteral("FormGesDestinatarios"), QStringLiteral("FormGesCampo"),
    QStringLiteral("FormGesCondicionalidad"), QStringLiteral("FormGesPI"),
};

// Labels and buttons the Parts size so that their text does not fit: the
// window's object name, then the control's.
const QSet<QString> kPermitidos = {};

// ------------------------------------------------------------------ checks

QString Nombre(const QWidget* w)
{
    QString nombre = w->objectName();
    if (nombre.isEmpty())
        nombre = QString::fromLatin1(w->metaObject()->className());
    return nombre;
}

QString TextoDe(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() || c->currentIndex() >= 0 ? c->currentText() : c->placeholderText();
    return {};
}

bool Visible(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

// Whether the widget's text is cut: the width (and, wrapped, the height) the
// text needs against what the widget has.
bool TextoCortado(const QWidget* w)
{
    const QString texto = TextoDe(w);
    if (texto.trimmed().isEmpty())
        return false;
    if (texto.endsWith(QChar(0x2026)))
        return true;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (!l->pixmap().isNull())
            return false;
        if (l->wordWrap())
            return l->heightForWidth(l->width()) > l->height() + 1;
        return l->sizeHint().width() > l->width() + 1;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)
        || qobject_cast<const QToolButton*>(w))
        return w->sizeHint().width() > w->width() + 1;
    // A list shows its entries as wide as it can; its prompt shows whole.
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex() < 0 && AnchoComboPara(*c, texto) > c->width() + 1;
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        QString limpio = texto;
        limpio.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        int ancho = b->fontMetrics().horizontalAdvance(limpio) + 6;
        if (!b->icon().isNull())
            ancho += b->iconSize().width() + 4;
        return ancho > b->width();
    }
    return false;
}

// A label that shows no text (empty, or a picture a caption may stand on)
// hides nothing and is hidden by nothing.
bool SinTexto(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return l && (l->text().trimmed().isEmpty() || !l->pixmap().isNull());
}

// The visible sibling with a text or a control of its own that the widget
// overlaps, if any.
const QWidget* Solapado(const QWidget* w)
{
    const QWidget* padre = w->parentWidget();
    if (!padre || SinTexto(w))
        return nullptr;
    for (QObject* o : padre->children()) {
        auto* otro = qobject_cast<QWidget*>(o);
        if (!otro || otro == w || otro->isWindow() || !Visible(otro) || SinTexto(otro))
            continue;
        if (w->geometry().intersects(otro->geometry()))
            return otro;
    }
    return nullptr;
}

QStringList Faltas(QWidget& ventana)
{
    QStringList faltas;
    QScreen* pantalla = ventana.screen();
    const QRect area = pantalla->availableGeometry();
    const QRect marco = ventana.frameGeometry();
    if (marco.width() > area.width() || marco.height() > area.height())
        faltas << QStringLiteral("la ventana mide %1×%2 en una pantalla de %3×%4")
                      .arg(marco.width())
                      .arg(marco.height())
                      .arg(area.width())
                      .arg(area.height());
    else if (!area.contains(marco))
        faltas << QStringLiteral("la ventana (%1,%2 %3×%4) sale de la pantalla")
                      .arg(marco.x())
                      .arg(marco.y())
                      .arg(marco.width())
                      .arg(marco.height());
    const QSize minimo = ventana.minimumSizeHint().expandedTo(ventana.minimumSize());
    if (minimo.width() > area.width() || minimo.height() > area.height())
        faltas << QStringLiteral("no se estrecha por debajo de %1×%2").arg(minimo.width()).arg(minimo.height());
    const QRect dentro = ventana.rect();
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!Visible(w) || w->window() != &ventana)
            continue;
        const bool boton = qobject_cast<QAbstractButton*>(w) != nullptr;
        if (boton) {
            const QRect r(w->mapTo(&ventana, QPoint(0, 0)), w->size());
            if (!dentro.contains(r) || w->visibleRegion().isEmpty())
                faltas << QStringLiteral("%1 queda fuera de la ventana").arg(Nombre(w));
        }
        if (!boton && !qobject_cast<QLabel*>(w) && !qobject_cast<QComboBox*>(w))
            continue;
        if (kPermitidos.contains(ventana.objectName() + QLatin1Char('.') + w->objectName()))
            continue;
        if (TextoCortado(w))
            faltas << QStringLiteral("%1 corta «%2» (%3 px)").arg(Nombre(w), TextoDe(w)).arg(w->width());
        if (const QWidget* otro = Solapado(w))
            faltas << QStringLiteral("%1 «%2» pisa a %3").arg(Nombre(w), TextoDe(w), Nombre(otro));
    }
    return faltas;
}

// ------------------------------------------------------------------ the walk

QSize PantallaPedida()
{
    const QStringList partes = qEnvironmentVariable("LABRANTIS_PANTALLA").split(QLatin1Char('x'));
    if (partes.size() != 2)
        return {};
    return {partes[0].toInt(), partes[1].toInt()};
}

void Captura(QWidget& ventana, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("LABRANTIS_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    const QSize pantalla = PantallaPedida();
    ventana.grab().save(QStringLiteral("%1/%2_%3x%4.png").arg(carpeta, nombre).arg(pantalla.width()).arg(
        pantalla.height()));
}

// What the checks measure: where the window and each control it shows
// stand, and the texts they show.
QStringList Medidas(const QWidget& ventana)
{
    auto medida = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList medidas{medida(ventana.frameGeometry()), medida(ventana.geometry())};
    for (const QWidget* w : ventana.findChildren<QWidget*>())
        if (w->isVisible() && w->window() == &ventana)
            medidas << Nombre(w) + QLatin1Char(' ') + medida(QRect(w->mapTo(&ventana, QPoint(0, 0)), w->size()))
                           + QLatin1Char(' ') + TextoDe(w);
    return medidas;
}

// Waits until the window is exposed and polished and its layout has
// settled: two passes of the event loop in a row (every posted layout
// request, the screen guard's refit and the queued calls they bring, run)
// that move and change nothing, however long a loaded machine takes for them.
void Asienta(QWidget& ventana)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QStringList antes;
    int quietas = 0;
    const bool asentada = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents();
            const QStringList ahora = Medidas(ventana);
            quietas = ahora == antes && ventana.testAttribute(Qt::WA_WState_Polished) ? quietas + 1 : 0;
            antes = ahora;
            return quietas >= 2;
        },
        30000);
    ASSERT_TRUE(asentada) << "la ventana no se asienta";
}

// Shows the window as the program does and lets it settle.
void Muestra(QWidget& ventana)
{
    ventana.show();
    Asienta(ventana);
}

class EncajeVentanas : public ::testing::Test {
protected:
    void SetUp() override
    {
        pantalla = PantallaPedida();
        if (!pantalla.isValid())
            GTEST_SKIP() << "LABRANTIS_PANTALLA no da el tamaño de la pantalla";
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), pantalla)
            << "la plataforma no tiene la pantalla pedida";
        GeneraPequeñoHastaCampaña(e, 20);
        ASSERT_FALSE(HasFatalFailure());
        CargaFicherosCampaña(*e.m);
    }

    QSize pantalla;
    Entorno e;
    // Whatever a window asks while it opens is answered and let pass: the
    // walk looks at the windows, not at their questions.
    Dialogo::Guion guion{[](const QString&) {}};
};

TEST_F(EncajeVentanas, CadaVentanaCabeEnLaPantalla)
{
    for (const Ventana& v : Ventanas()) {
        SCOPED_TRACE(v.clase);
        std::unique_ptr<QWidget> ventana = v.fabrica(*e.m);
        Muestra(*ventana);
        Captura(*ventana, QString::fromUtf8(v.clase));
        const QStringList faltas = Faltas(*ventana);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        ventana->close();
    }
}

TEST_F(EncajeVentanas, CadaListaDeCadaHubCabeEnLaPantalla)
{
    FormGesGeneral principal(*e.m);
    Muestra(principal);
    const std::vector<std::pair<const char*, std::function<VentanaHub*()>>> hubs = {
        {"FormGesExplotacion", [&] { return new FormGesExplotacion(*e.m, &principal); }},
        {"FormGesDestinatarios", [&] { return new FormGesDestinatarios(*e.m, &principal); }},
        {"FormGesCampo", [&] { return new FormGesCampo(*e.m, &principal); }},
        {"FormGesCondicionalidad", [&] { return new FormGesCondicionalidad(*e.m, &principal); }},
        {"FormGesPI", [&] { return new FormGesPI(*e.m, &principal); }},
    };
    for (const auto& [clase, crea] : hubs) {
        std::unique_ptr<VentanaHub> hub(crea());
        hub->Carga();
        Muestra(*hub);
        for (int k = 1; k <= hub->NumSecciones(); ++k) {
            SCOPED_TRACE(QStringLiteral("%1, lista %2").arg(QString::fromUtf8(clase)).arg(k).toStdString());
            hub->CambiaSeccion(k);
            Asienta(*hub);
            Captura(*hub, QStringLiteral("%1_%2").arg(QString::fromUtf8(clase)).arg(k));
            const QStringList faltas = Faltas(*hub);
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A window class added to the program is walked too, or said here why not.
TEST(EncajeVentanasLista, TodaVentanaDelProgramaEstaEnElRecorrido)
{
    QSet<QString> recorridas(kFueraDelRecorrido);
    for (const Ventana& v : Ventanas())
        recorridas << QString::fromUtf8(v.clase);
    const QRegularExpression clase(QStringLiteral("^class ((Form|frm)\\w+)\\b[^;]*$"),
                                   QRegularExpression::MultilineOption
                                       | QRegularExpression::UseUnicodePropertiesOption);
    QDirIterator it(QStringLiteral(LABRANTIS_FIXTURES "/../../src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int vistas = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto coincidencias = clase.globalMatch(QString::fromUtf8(f.readAll()));
        while (coincidencias.hasNext()) {
            const QString nombre = coincidencias.next().captured(1);
            ++vistas;
            EXPECT_TRUE(recorridas.contains(nombre)) << nombre.toStdString();
        }
    }
    EXPECT_GT(vistas, 40);
}

} // namespace

} // namespace prueba_encaje_ventanas_test
