// Every window of the program on the screen it opens on: on a generated
// holding, each window (each list of each hub) is shown on the screen the
// run was given (LABRANTIS_PANTALLA, with the offscreen platform's screen of
// that size, or a virtual X screen of that size under a real window manager;
// ctest runs it both ways at 1024×768 and at 1440×900) and must open centred
// over the window it opens from, lie within the screen's available area, no
// larger than it, with every button on it; and every label and button shown
// must hold its whole text, neither cut nor overlapping a sibling. On X the
// windows' frames are measured as the window manager placed them.
// LABRANTIS_CAPTURAS names a folder that gets a picture of each window (of
// the whole screen on X).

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
#include "base/textos.h"
#include "core/arranque.h"
#include "core/modelo.h"
#include "core/rutas.h"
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
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "printing/frm_prt_dlg.h"
#include "reports/form_historial.h"
#include "reports/form_rich.h"
#include "shell/form_accesos.h"
#include "shell/form_acerca.h"
#include "shell/form_calculadora.h"
#include "shell/form_calendario.h"
#include "shell/form_campana.h"
#include "shell/avisos.h"
#include "shell/form_ges_general.h"
#include "shell/form_ges_usuarios.h"
#include "shell/form_ges_usuarios1.h"
#include "support/datos_generados.h"
#include "support/rutas.h"
#include "support/ventanas.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/form_numeros.h"
#include "ventanas/form_sugerencia.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"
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
#include <QTabBar>
#include <QFileInfo>
#include <QPointer>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <QtGui/qguiapplication_platform.h>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace prueba_encaje_ventanas_test {

namespace {

// What a window needs before it is made. A record editor opens on each row
// of its table in turn, as the hub opens it to edit that row, so that the
// walk sees every record's texts in its boxes.
using Crea = std::function<std::unique_ptr<QWidget>(Modelo&, QWidget* padre)>;

struct Fabrica {
    template <class F>
    Fabrica(F f, EstadoEdicion Modelo::*e = nullptr) : crea(std::move(f)), edicion(e)
    {
    }
    Crea crea;
    // A record editor's state: the walk selects each row in it.
    EstadoEdicion Modelo::*edicion;
};

// `prepara` sets what the editor needs besides its row.
template <class W>
Fabrica Editor(EstadoEdicion Modelo::*edicion, std::function<void(Modelo&)> prepara = {})
{
    auto crea = [edicion, prepara](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
        if (prepara)
            prepara(m);
        (m.*edicion).Editando = -1;
        return std::make_unique<W>(m, padre);
    };
    return Fabrica(crea, edicion);
}

template <class W>
Fabrica Simple()
{
    return Crea([](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> { return std::make_unique<W>(m, padre); });
}

template <class W>
Fabrica SinModelo()
{
    return Crea([](Modelo&, QWidget* padre) -> std::unique_ptr<QWidget> { return std::make_unique<W>(padre); });
}

// A cost or income report on its own definition.
Fabrica Informe(InformeCostes informe)
{
    return Crea([informe](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
        return std::make_unique<FormGesCoste>(m, DefinicionDe(informe), padre);
    });
}

struct Ventana {
    const char* clase;
    Fabrica fabrica;
};

const std::vector<Ventana>& Ventanas()
{
    static const std::vector<Ventana> ventanas = {
        // The main window opens from none; closed, it closes the others.
        {"FormGesGeneral",
         [](Modelo& m, QWidget*) -> std::unique_ptr<QWidget> { return std::make_unique<FormGesGeneral>(m); }},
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
        // A user's password, as the users window opens it for a new user.
        {"FormGesUsuarios1",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             static EstadoEdicion edicion;
             edicion = EstadoEdicion{};
             return std::make_unique<FormGesUsuarios1>(m, edicion, padre);
         }},
        {"FormNumeros",
         [](Modelo&, QWidget* padre) -> std::unique_ptr<QWidget> {
             // The keypad types into a box of the window that opens it.
             static QLineEdit kilos;
             return std::make_unique<FormNumeros>(&kilos, padre);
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
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormGesCostoRiego>(m, padre);
         }},
        {"FormGesInversiones",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormGesInversiones>(m, padre);
         }},
        {"FormFacturasGastos", Simple<FormFacturasGastos>()},
        {"FormDesgloseFacturas",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.TipoIvaCompras = 21;
             m.TipoIvaVentas = 12;
             m.SignoMoneda = QStringLiteral("€");
             if (m.FacturasCompra.Num() == 0)
                 m.FacturasCompra.Crece();
             return std::make_unique<FormDesgloseFacturas>(m, TipoFactura::Compra, 1, 0, padre);
         }},
        {"FormAgregarFactura",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             m.TipoIvaCompras = 21;
             DimensionaFacturaCompra(m);
             return std::make_unique<FormAgregarFactura<FacturaCompra>>(m, ModoCabecera::Nueva, 0, padre);
         }},
        {"FormGesAlmacen", Simple<FormGesAlmacen>()},
        {"FormGesFactura", Editor<FormGesFactura>(&Modelo::EdicionFacturaCosecha)},
        {"FormGesDesglose",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.TipoIvaVentas = 12;
             if (m.FacturasCosecha.Num() == 0)
                 m.FacturasCosecha.Crece();
             return std::make_unique<FormGesDesglose>(m, 1, padre);
         }},
        {"FormGesInventario",
         Editor<FormGesInventario<MovimientoAlmacen>>(&Modelo::EdicionMovimientoAlmacen,
                                                       [](Modelo& m) { m.SignoMoneda = QStringLiteral("€"); })},
        {"FormGesGastosCultivos",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormGesGastosCultivos>(m, padre);
         }},
        {"FormGesGastosResumen",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             SeleccionCostes s;
             s.cultivo = m.CultivosCampaña.Num() > 0 ? m.CultivosCampaña[1].NombreCultivoCampaña : QString();
             s.filtro = 0;
             s.porcentaje = 25;
             s.hoy = 50000;
             return std::make_unique<FormGesGastosResumen>(m, RellenaHoja(m, s), s, padre);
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
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             return std::make_unique<FormProgramacionAbonado>(m, LugarPrograma{false, 1}, padre);
         }},
        {"FormSeleccionarAbono",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             return std::make_unique<FormSeleccionarAbono>(m, LugarPrograma{false, 1}, 1, padre);
         }},
        {"FormProgramacionRiegos",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             return std::make_unique<FormProgramacionRiegos>(m, LugarPrograma{false, 1}, padre);
         }},
        {"FormGesImprimirPartes", Simple<FormGesImprimirPartes>()},
        {"FormGesGastoIngreso",
         Editor<FormGesGastoIngreso>(&Modelo::EdicionApunte,
                                     [](Modelo& m) {
                                         // Rates set, so that the opening asks for none.
                                         m.TipoIvaCompras = 21;
                                         m.TipoIvaVentas = 12;
                                     })},
        {"FormGesGastosIngresos",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             auto w = std::make_unique<FormGesGastosIngresos>(m, padre);
             w->setAttribute(Qt::WA_DeleteOnClose, false);
             w->Carga();
             return w;
         }},
        {"FormHistorial", [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> { return std::make_unique<FormHistorial>(m, padre); }},
        {"FormGesFiltro",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             auto w = std::make_unique<FormGesFiltro>(m, padre);
             w->Carga();
             w->Activa();
             return w;
         }},
        {"FormResumen",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             // A sign set, so that the opening asks for none.
             m.SignoMoneda = QStringLiteral("€");
             auto w = std::make_unique<FormResumen>(m, padre);
             w->setAttribute(Qt::WA_DeleteOnClose, false);
             w->Carga();
             return w;
         }},
        // The recipients' names are the longest the summary lists.
        {"FormResumenDestinatarios",
         [](Modelo& m, QWidget* padre) -> std::unique_ptr<QWidget> {
             m.SignoMoneda = QStringLiteral("€");
             auto w = std::make_unique<FormResumen>(m, padre);
             w->setAttribute(Qt::WA_DeleteOnClose, false);
             w->Carga();
             w->findChild<QRadioButton*>(QStringLiteral("OptionDestinatario"))->click();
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
    QStringLiteral("FormGesLista"),        QStringLiteral("FormGesContenido"),
    QStringLiteral("FormGesExplotacion"), QStringLiteral("FormGesDestinatarios"), QStringLiteral("FormGesCampo"),
    QStringLiteral("FormGesCondicionalidad"), QStringLiteral("FormGesPI"),
};

// Windows the program places elsewhere than over the window they open
// from, each with where.
const QHash<QString, QString> kColocadasAparte = {
    {QStringLiteral("FormGesGeneral"), QStringLiteral("the main window, centred on its screen")},
    {QStringLiteral("FormAcerca"), QStringLiteral("below the middle of the window it opens over")},
    {QStringLiteral("FormNumeros"), QStringLiteral("right of and below the middle of its window")},
    {QStringLiteral("FormSugerencia"), QStringLiteral("under the main window's band of buttons")},
    {QStringLiteral("FormHistorial"), QStringLiteral("near the screen's top left corner, almost as large")},
};

// Controls allowed to show less than their whole text, each with the reason:
// the window's object name, then the control's.
const QHash<QString, QString> kPermitidos = {};

bool Permitido(const QWidget& ventana, const QWidget& control)
{
    return kPermitidos.contains(ventana.objectName() + QLatin1Char('.') + control.objectName());
}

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
    // A list shows its prompt or its entry whole (the text of a list typed
    // into is its text box's, checked with the boxes).
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return !c->isEditable() && AnchoComboPara(*c, texto) > c->width() + 1;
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

// ------------------------------------------------------------------ text boxes

// The room a line edit gives its text: its contents less its text margins
// and the two pixels Qt keeps clear on each side. Qt also keeps a pixel for
// the cursor after the text and scrolls a text that leaves none; that pixel
// is not counted, as the one it hides is the blank edge of the first letter.
int AnchoTextoCaja(const QLineEdit& caja)
{
    QStyleOptionFrame opcion;
    opcion.initFrom(&caja);
    opcion.rect = caja.rect();
    opcion.lineWidth =
        caja.hasFrame() ? caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, &caja) : 0;
    opcion.midLineWidth = 0;
    opcion.state |= QStyle::State_Sunken;
    const QRect contenido = caja.style()->subElementRect(QStyle::SE_LineEditContents, &opcion, &caja);
    const QMargins margenes = caja.textMargins();
    return contenido.width() - margenes.left() - margenes.right() - 2 * 2;
}

// A field of n characters holds names, codes and words as people type them:
// capitals, small letters, figures, blanks and commas. Its box must show n
// characters at the average width of such a text (this sample), neither n
// of the widest letter, which no real value is made of, nor n of the
// narrowest, which would let real values be cut.
int AnchoDeCaracteres(const QFontMetrics& medidas, int n)
{
    static const QString kMuestra = QStringLiteral("Cooperativa Agrícola San Isidro nº 12, S.L.");
    return qCeil(medidas.horizontalAdvance(kMuestra) * double(n) / double(kMuestra.size()));
}

// What a box is meant to show whole.
struct ContenidoCaja {
    QString que;   // the text, or what the width stands for
    int ancho;     // its width in the box's font
};

// The widest value of a spin or date box, as it writes it.
QString ValorMasAncho(const QAbstractSpinBox& caja)
{
    QLocale local = caja.locale();
    if (!caja.isGroupSeparatorShown())
        local.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
    if (auto* d = qobject_cast<const QDateTimeEdit*>(&caja))
        return local.toString(QDateTime(QDate(2026, 9, 28), QTime(23, 58, 58)), d->displayFormat());
    if (auto* e = qobject_cast<const QSpinBox*>(&caja)) {
        const QString mayor = local.toString(e->maximum()), menor = local.toString(e->minimum());
        return e->prefix() + (menor.size() > mayor.size() ? menor : mayor) + e->suffix();
    }
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(&caja)) {
        const QString mayor = local.toString(d->maximum(), 'f', d->decimals());
        const QString menor = local.toString(d->minimum(), 'f', d->decimals());
        return d->prefix() + (menor.size() > mayor.size() ? menor : mayor) + d->suffix();
    }
    return {};
}

// What the box must show: the text it holds (from the record or a pick of
// its list); as many characters as its field takes where the box has a
// limit; the largest figure of a figure box; a whole date in a date box.
std::vector<ContenidoCaja> ContenidosCaja(const QLineEdit& caja, const QWidget& dueño)
{
    const QFontMetrics medidas = caja.fontMetrics();
    auto texto = [&](const QString& t) {
        return ContenidoCaja{QStringLiteral("«%1»").arg(t), medidas.horizontalAdvance(t)};
    };
    std::vector<ContenidoCaja> contenidos;
    if (!caja.displayText().isEmpty())
        contenidos.push_back(texto(caja.displayText()));
    // 32767 is a line edit's own limit: no field width set.
    if (caja.maxLength() < 32767)
        contenidos.push_back({QStringLiteral("%1 caracteres").arg(caja.maxLength()),
                              AnchoDeCaracteres(medidas, caja.maxLength())});
    if (auto* giro = qobject_cast<const QAbstractSpinBox*>(&dueño))
        contenidos.push_back(texto(ValorMasAncho(*giro)));
    else if (qobject_cast<const CajaEntera*>(&caja))
        contenidos.push_back(texto(QString::number(CajaEntera::Maximo)));
    else if (&dueño == &caja && caja.objectName().contains(QStringLiteral("Fecha")))
        contenidos.push_back(texto(TextoFechaCorta(DiaOle(QDate(2026, 9, 28)))));
    return contenidos;
}

// The box's shortcomings: each thing it should show and does not.
QStringList FaltasCaja(const QWidget& ventana, const QLineEdit& caja)
{
    // A list's or a spin box's own text box speaks for it.
    const QWidget* dueño = &caja;
    QWidget* padre = caja.parentWidget();
    if (qobject_cast<const QComboBox*>(padre) || qobject_cast<const QAbstractSpinBox*>(padre))
        dueño = padre;
    QStringList faltas;
    if (Permitido(ventana, *dueño))
        return faltas;
    const int cabe = AnchoTextoCaja(caja);
    for (const ContenidoCaja& c : ContenidosCaja(caja, *dueño))
        if (c.ancho > cabe)
            faltas << QStringLiteral("%1 no muestra %2 (%3 px, caben %4)")
                          .arg(Nombre(dueño), c.que)
                          .arg(c.ancho)
                          .arg(cabe);
    return faltas;
}

// ------------------------------------------------------------------ frames

bool EnX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window's frame as the window manager placed it: on X, the manager's
// own window around it, the child of the screen's root that holds it (Qt's
// record of the frame may be one the manager had drawn only in part).
// On X, the manager's window that holds `ventana`: the child of the
// screen's root it stands in (0 when the server does not say).
xcb_window_t MarcoX(const QWidget& ventana)
{
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto id = xcb_window_t(ventana.winId());
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> arbol(
            xcb_query_tree_reply(x, xcb_query_tree(x, id), nullptr), &std::free);
        if (!arbol)
            return 0;
        if (arbol->parent == arbol->root)
            return id;
        id = arbol->parent;
    }
}

QRect Marco(const QWidget& ventana)
{
    if (!EnX())
        return ventana.frameGeometry();
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t id = MarcoX(ventana);
    if (!id)
        return {};
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
    if (!g)
        return {};
    return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
}

// Whether window `arriba` stands in front of window `abajo`: on X, its
// frame higher in the server's stacking of the screen's windows; off X,
// where nothing is stacked, whether it is the active one.
bool Delante(const QWidget& arriba, const QWidget& abajo)
{
    if (!EnX())
        return QApplication::activeWindow() == &arriba;
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> arbol(
        xcb_query_tree_reply(x, xcb_query_tree(x, raiz), nullptr), &std::free);
    if (!arbol)
        return false;
    // The root's children, from the bottom of the stacking up.
    const xcb_window_t* hijos = xcb_query_tree_children(arbol.get());
    const xcb_window_t* fin = hijos + xcb_query_tree_children_length(arbol.get());
    const xcb_window_t* a = std::find(hijos, fin, MarcoX(arriba));
    const xcb_window_t* b = std::find(hijos, fin, MarcoX(abajo));
    return a != fin && b != fin && a > b;
}

// Where the window itself, inside its frame, stands on the screen: on X as
// the X server has it.
QPoint SitioVentana(const QWidget& ventana)
{
    if (!EnX())
        return ventana.geometry().topLeft();
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> r(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, xcb_window_t(ventana.winId()), raiz, 0, 0),
                                        nullptr),
        &std::free);
    return r ? QPoint(r->dst_x, r->dst_y) : QPoint();
}

// A hub lies below the main window's band of buttons, all its rows: its
// frame's top no higher than the band's bottom.
QStringList FaltasHub(const QWidget& hub, const QWidget& principal)
{
    const QWidget* banda = principal.findChild<QWidget*>(QStringLiteral("boton"));
    if (!banda)
        return {QStringLiteral("la ventana principal no tiene su banda")};
    const int bajo = SitioVentana(principal).y() + banda->mapTo(&principal, QPoint(0, banda->height())).y();
    const int arriba = Marco(hub).top();
    if (arriba >= bajo)
        return {};
    return {QStringLiteral("el hub empieza en %1, sobre la banda de la ventana principal, que acaba en %2")
                .arg(arriba)
                .arg(bajo)};
}

// Where a window opens: centred over the window it opens from, as far as
// the screen's available area lets it (it then touches that edge).
QStringList FaltasSitio(const QWidget& ventana, const QWidget& debajo)
{
    if (kColocadasAparte.contains(ventana.objectName()))
        return {};
    const QRect area = ventana.screen()->availableGeometry();
    const QRect marco = Marco(ventana);
    const QRect sobre = Marco(debajo);
    // Along each axis, the edge that centres it, or the nearest that keeps
    // it on the area.
    auto esperado = [](int sobre, int ancho, int propio, int desde, int hasta) {
        const double centrado = sobre + (ancho - propio) / 2.0;
        return qBound(double(desde), centrado, qMax(double(desde), double(hasta - propio)));
    };
    const QPointF esperada(esperado(sobre.x(), sobre.width(), marco.width(), area.left(), area.right() + 1),
                           esperado(sobre.y(), sobre.height(), marco.height(), area.top(), area.bottom() + 1));
    if (qAbs(marco.x() - esperada.x()) <= 1 && qAbs(marco.y() - esperada.y()) <= 1)
        return {};
    return {QStringLiteral("la ventana se abre en %1,%2 (%3×%4) y no centrada sobre la suya (%5,%6 %7×%8): "
                           "se esperaba en %9,%10")
                .arg(marco.x())
                .arg(marco.y())
                .arg(marco.width())
                .arg(marco.height())
                .arg(sobre.x())
                .arg(sobre.y())
                .arg(sobre.width())
                .arg(sobre.height())
                .arg(esperada.x())
                .arg(esperada.y())};
}

// ------------------------------------------------------------------ titles

// The window's title bar as the screen shows it: its frame from the top down
// to the window itself.
QImage BarraTitulo(const QWidget& ventana)
{
    const QRect marco = Marco(ventana);
    const int alto = SitioVentana(ventana).y() - marco.y();
    if (alto <= 0)
        return {};
    const QImage pantalla = ventana.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    return pantalla.copy(marco.x(), marco.y(), marco.width(), alto);
}

// Whether `tira` stands somewhere in `barra`, pixel for pixel (a bar may be
// a border's pixel lower or higher than another: a maximized window's has
// none).
bool EnLaBarra(const QImage& barra, const QImage& tira)
{
    if (tira.isNull())
        return false;
    for (int y0 = 0; y0 + tira.height() <= barra.height(); ++y0)
        for (int x0 = 0; x0 + tira.width() <= barra.width(); ++x0) {
            bool igual = true;
            for (int y = 0; y < tira.height() && igual; ++y)
                for (int x = 0; x < tira.width() && igual; ++x)
                    igual = barra.pixel(x0 + x, y0 + y) == tira.pixel(x, y);
            if (igual)
                return true;
        }
    return false;
}

// A title as the window manager writes it whole in the bar of an active
// window: cut, from its first letter to its last, out of the bar of a window
// as wide as the screen. The bar's ends hold the window's icon and buttons;
// the title stands well within a bar this wide, with bare bar on either side,
// and a letter is a column that differs from the bare bar. The manager
// draws the bar of a window it has just made active a moment after the
// window is told: the bar is taken once it has looked the same for a
// while. Empty off X, where no manager draws a bar, and when the manager
// shows no title. Taken before the window it is for is shown (a modal
// window keeps any other from becoming active), once per title unless
// `otra` asks for another look.
QImage TituloEntero(const QString& titulo, bool otra = false)
{
    static QHash<QString, QImage> tomados;
    if (!EnX() || titulo.isEmpty())
        return {};
    if (!otra && tomados.contains(titulo))
        return tomados.value(titulo);
    QWidget muestra;
    muestra.setWindowTitle(titulo);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    muestra.setGeometry(area.x() + 40, area.y() + 40, area.width() - 80, 120);
    muestra.show();
    QImage barra;
    QElapsedTimer quieta;
    const bool vista = QTest::qWaitFor(
        [&] {
            if (!muestra.isActiveWindow()) {
                barra = QImage();
                return false;
            }
            const QImage ahora = BarraTitulo(muestra);
            if (ahora.isNull() || ahora != barra) {
                barra = ahora;
                quieta.start();
                return false;
            }
            return quieta.elapsed() >= 300;
        },
        10000);
    muestra.close();
    QImage tira;
    if (vista) {
        const int fondo = 3 * barra.height();
        QRect letras;
        for (int x = fondo; x < barra.width() - 8 * barra.height(); ++x)
            for (int y = 0; y < barra.height(); ++y)
                if (barra.pixel(x, y) != barra.pixel(fondo, y))
                    letras |= QRect(x, y, 1, 1);
        if (!letras.isEmpty())
            tira = barra.copy(letras);
    }
    tomados.insert(titulo, tira);
    return tira;
}

// Whether the window's title bar, once active, shows `entero`, its whole
// title as TituloEntero took it; nothing to check off X. A window that is
// not modal is looked at once more against a new look of the title.
QStringList FaltasTitulo(QWidget& ventana, const QImage& entero)
{
    if (!EnX() || ventana.windowTitle().isEmpty() || ventana.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const auto muestra = [&](const QImage& titulo) {
        ventana.activateWindow();
        return QTest::qWaitFor([&] { return ventana.isActiveWindow() && EnLaBarra(BarraTitulo(ventana), titulo); },
                               5000);
    };
    if (!entero.isNull() && muestra(entero))
        return {};
    const QImage otra = ventana.isModal() ? entero : TituloEntero(ventana.windowTitle(), true);
    if (otra.isNull())
        return {QStringLiteral("el gestor no muestra el título «%1»").arg(ventana.windowTitle())};
    if (otra != entero && muestra(otra))
        return {};
    return {QStringLiteral("la barra de título (%1 px) no muestra «%2» entero (%3 px)")
                .arg(Marco(ventana).width())
                .arg(ventana.windowTitle())
                .arg(otra.width())};
}

// Every button without a caption (a picture, an arrow) says in its tooltip
// what it does, shown or still hidden: nobody can tell a picture's meaning
// otherwise. A tick box or an option is not one: its column or its label
// names it. Qt's own buttons aside: those named "qt_…" (a month view's), a
// grid's corner and a row of tabs' arrows.
QStringList FaltasAyuda(const QWidget& ventana)
{
    QStringList faltas;
    for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>()) {
        if (b->window() != &ventana || b->objectName().startsWith(QStringLiteral("qt_"))
            || b->inherits("QTableCornerButton") || qobject_cast<const QTabBar*>(b->parentWidget())
            || qobject_cast<const QCheckBox*>(b)
            || qobject_cast<const QRadioButton*>(b))
            continue;
        QString texto = b->text();
        texto.remove(QLatin1Char('&'));
        if (texto.trimmed().isEmpty() && b->toolTip().trimmed().isEmpty())
            faltas << QStringLiteral("%1, un botón sin texto de %2, no dice qué hace")
                          .arg(Nombre(b), Nombre(&ventana));
    }
    return faltas;
}

QStringList Faltas(QWidget& ventana)
{
    QStringList faltas = FaltasAyuda(ventana);
    QScreen* pantalla = ventana.screen();
    const QRect area = pantalla->availableGeometry();
    const QRect marco = Marco(ventana);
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
    // The smallest the window may be, in its frame.
    const QSize minimo = ventana.minimumSizeHint().expandedTo(ventana.minimumSize())
                         + (marco.size() - ventana.size());
    if (minimo.width() > area.width() || minimo.height() > area.height())
        faltas << QStringLiteral("no se estrecha por debajo de %1×%2").arg(minimo.width()).arg(minimo.height());
    const QRect dentro = ventana.rect();
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!Visible(w) || w->window() != &ventana)
            continue;
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            faltas << FaltasCaja(ventana, *caja);
            continue;
        }
        const bool boton = qobject_cast<QAbstractButton*>(w) != nullptr;
        if (boton) {
            const QRect r(w->mapTo(&ventana, QPoint(0, 0)), w->size());
            if (!dentro.contains(r) || w->visibleRegion().isEmpty())
                faltas << QStringLiteral("%1 queda fuera de la ventana").arg(Nombre(w));
        }
        if (!boton && !qobject_cast<QLabel*>(w) && !qobject_cast<QComboBox*>(w))
            continue;
        if (Permitido(ventana, *w))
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
    (EnX() ? ventana.screen()->grabWindow(0) : ventana.grab()).save(QStringLiteral("%1/%2_%3x%4.png").arg(carpeta, nombre).arg(pantalla.width()).arg(
        pantalla.height()));
}

// What the checks measure: where the window and each control it shows
// stand, and the texts they show.
QStringList Medidas(const QWidget& ventana)
{
    auto medida = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList medidas{medida(Marco(ventana)), medida(ventana.geometry())};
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

// The window the others open from: half the screen, in its top left
// quarter, so that a window centred over it is not centred on the screen,
// and one larger than it meets the screen's edges.
void MuestraVentanaDebajo(QWidget& padre)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    padre.setObjectName(QStringLiteral("VentanaDebajo"));
    padre.setWindowTitle(QStringLiteral("Ventana debajo"));
    padre.setGeometry(area.x() + area.width() / 10, area.y() + area.height() / 10, area.width() / 2,
                      area.height() / 2);
    Muestra(padre);
}

// The small generated set with more rows in the tables whose texts the
// windows show in their boxes and lists (recipients, products, pests,
// staff, machines, places, book entries, invoices), so that the walk meets
// the generator's long names as well as its short ones.
OpcionesGenerador OpcionesRecorrido()
{
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Tratamientos = 20;
    o.Destinatarios = 40;
    o.Fitosanitarios = 80;
    o.Fertilizantes = 20;
    o.Plagas = 20;
    o.Fenologias = 12;
    o.Cultivos = 10;
    o.Categorias = 10;
    o.Subcategorias = 20;
    o.Maquinas = 10;
    o.Personas = 10;
    o.Asesores = 6;
    o.Fincas = 8;
    o.Parcelas = 15;
    o.FilasCampaña = 20;
    o.Apuntes = 40;
    o.FacturasCompra = 8;
    o.FacturasVenta = 6;
    o.MovimientosAlmacen = 12;
    o.MovimientosCosecha = 10;
    o.FacturasCosecha = 6;
    return o;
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
        GeneraEnEntorno(e, OpcionesRecorrido());
        ASSERT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
        CargaComoAlEmpezar(*e.m);
        MuestraVentanaDebajo(padre);
    }

    QSize pantalla;
    Entorno e;
    QWidget padre;
    // Whatever a window asks while it opens is answered and let pass: the
    // walk looks at the windows, not at their questions.
    Dialogo::Guion guion{[](const QString&) {}};
};

// The window opened on row `fila` of its editor's table (a window that is
// no record editor opens once, as on row 1); null past the table's last row.
std::unique_ptr<QWidget> Abre(const Ventana& v, Modelo& m, QWidget& padre, int fila)
{
    if (!v.fabrica.edicion)
        return fila == 1 ? v.fabrica.crea(m, &padre) : nullptr;
    EstadoEdicion& estado = m.*v.fabrica.edicion;
    const EstadoEdicion antes = estado;
    estado.Seleccion = fila;
    std::unique_ptr<QWidget> ventana = v.fabrica.crea(m, &padre);
    auto* editor = qobject_cast<EditorRegistro*>(ventana.get());
    if (fila == 1 || (editor && editor->Fila() == fila))
        return ventana;
    // Made on no row and never shown: nothing to settle but its flags.
    ventana.reset();
    estado = antes;
    return nullptr;
}

TEST_F(EncajeVentanas, CadaVentanaCabeEnLaPantalla)
{
    for (const Ventana& v : Ventanas()) {
        for (int fila = 1;; ++fila) {
            SCOPED_TRACE(QStringLiteral("%1, fila %2").arg(QString::fromUtf8(v.clase)).arg(fila).toStdString());
            // The main window closed closes every other window.
            if (!padre.isVisible()) {
                padre.show();
                Asienta(padre);
            }
            std::unique_ptr<QWidget> ventana = Abre(v, *e.m, padre, fila);
            if (!ventana)
                break;
            const QImage titulo = fila == 1 ? TituloEntero(ventana->windowTitle()) : QImage();
            Muestra(*ventana);
            QStringList faltas = FaltasSitio(*ventana, padre) + Faltas(*ventana);
            if (fila == 1) {
                Captura(*ventana, QString::fromUtf8(v.clase));
                faltas << FaltasTitulo(*ventana, titulo);
            }
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
            ventana->close();
        }
    }
}

// The holding's and the campaign's lines of a hub each stand on one line,
// whatever the list's tools beside them.
QStringList FaltasLineasHub(const VentanaHub& hub)
{
    QStringList faltas;
    for (const QLabel* l : {hub.Label14(), hub.LabelCampaña()}) {
        if (!Visible(l) || l->text().isEmpty())
            continue;
        const int ancho = l->fontMetrics().horizontalAdvance(l->text());
        if (ancho > l->contentsRect().width())
            faltas << QStringLiteral("%1 «%2» no cabe en su línea (%3 px, caben %4)")
                          .arg(Nombre(l), l->text())
                          .arg(ancho)
                          .arg(l->contentsRect().width());
    }
    return faltas;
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
        const QImage titulo = TituloEntero(hub->windowTitle());
        hub->Carga();
        Muestra(*hub);
        EXPECT_EQ(FaltasTitulo(*hub, titulo).join(QLatin1Char('\n')).toStdString(), "") << clase;
        for (int k = 1; k <= hub->NumSecciones(); ++k) {
            SCOPED_TRACE(QStringLiteral("%1, lista %2").arg(QString::fromUtf8(clase)).arg(k).toStdString());
            hub->CambiaSeccion(k);
            Asienta(*hub);
            Captura(*hub, QStringLiteral("%1_%2").arg(QString::fromUtf8(clase)).arg(k));
            const QStringList faltas = FaltasHub(*hub, principal) + Faltas(*hub) + FaltasLineasHub(*hub);
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The treatment editor on a treatment with the longest texts its lists and
// boxes are given: a problem and released insects of 50 characters, a long
// fertiliser name on every product line and a one-line note. They show whole,
// and the window leaves room to spare on the smallest screen.
TEST_F(EncajeVentanas, TratamientoConLosTextosMasLargos)
{
    const QString problema = QStringLiteral("Mosca blanca del tabaco (Bemisia tabaci Gennadius)");
    const QString fauna = QStringLiteral("Mírido depredador del tomate (Nesidiocoris tenuis)");
    const QString abono = QStringLiteral("Agronutrientes Peñalara Nitrato amónico cálcico 27%");
    const QString nota = QStringLiteral("Aplicado al amanecer sin viento; repasar las lindes del norte");
    ASSERT_EQ(problema.size(), 50);
    ASSERT_EQ(fauna.size(), 50);
    Modelo& m = *e.m;
    ASSERT_GE(m.Tratamientos.Num(), 1);
    Tratamiento& t = m.Tratamientos[1];
    t.PlagaTratamiento = problema;
    t.Fauna1Tratamiento = fauna;
    t.Fauna2Tratamiento = fauna;
    t.ObservacionesTratamiento = nota;
    t.AlternativasTratamiento = nota;
    t.ClimaTratamiento = QStringLiteral("Soleado, sin viento, 18 grados y humedad del 60%");
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const ColumnasLineaTratamiento& c = LineaTratamiento(n);
        t.*c.Producto = abono;
        t.*c.Fertilizante = -1;
        t.*c.Unidad = QStringLiteral("Kg.");
    }
    const auto v = std::find_if(Ventanas().begin(), Ventanas().end(),
                                [](const Ventana& x) { return qstrcmp(x.clase, "FormGesTratamientos") == 0; });
    ASSERT_NE(v, Ventanas().end());
    std::unique_ptr<QWidget> ventana = Abre(*v, m, padre, 1);
    ASSERT_TRUE(ventana);
    Muestra(*ventana);
    ASSERT_FALSE(HasFatalFailure());
    Captura(*ventana, QStringLiteral("FormGesTratamientos_largos"));
    const QStringList faltas = Faltas(*ventana);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(Marco(*ventana).width(), 1000);
    ventana->close();
}

// A new user's first steps on this screen, in an empty program folder: the
// main window's holding box shows the beginning of its text at the first
// start, after a holding with a long name is made in the holdings' hub, after
// a campaign is made from the tool bar (which shows the holding's line again)
// and after the window is made narrower. The campaign dialog's month view,
// opened by each date button and closed by the day picked, leaves the dialog
// at its size, its buttons where they stood.
TEST_F(EncajeVentanas, PrimerosPasosMuestranElPrincipioYElCalendarioVuelve)
{
    Entorno vacia;
    Main(*vacia.m, vacia.carpeta.path());
    FormGesGeneral principal(*vacia.m);
    ASSERT_TRUE(principal.Carga());
    Muestra(principal);
    QLineEdit* caja = principal.Text1();
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "first start";

    const QString nombre = QStringLiteral("S.A.T. Explotación Agraria Número 0041");
    Pulsa(principal, "BotonInicio");
    auto* hub = qobject_cast<QWidget*>(Ventanas::Busca(QStringLiteral("FormGesExplotacion")));
    ASSERT_TRUE(hub);
    Asienta(*hub);
    EnModal<FormGesExplotaciones2>([&](FormGesExplotaciones2& d) {
        Teclea(d, "TextNombreExplotacion", nombre);
        Pulsa(d, "AceptarExplotacion");
    });
    Pulsa(*hub, "NewExplotacion");
    ASSERT_EQ(vacia.m->NumExplotaciones(), 1);
    Asienta(principal);
    ASSERT_EQ(caja->text(), QStringLiteral("Expl. Selecc.: ") + nombre);
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "new holding";
    Pulsa(*hub, "Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EnModal<QDialog>([&](QDialog& d) {
        Asienta(d);
        const QRect marco = Marco(d);
        auto* aceptar = Hijo<QPushButton>(d, "AceptarCampaña");
        const QPoint sitio = aceptar->mapToGlobal(QPoint(0, 0));
        for (const char* boton : {"BotonFecha1", "BotonFecha2"}) {
            SCOPED_TRACE(boton);
            Pulsa(d, boton);
            Asienta(d);
            EXPECT_GT(Marco(d).height(), marco.height()) << "the month view opens in the dialog";
            PulsaFecha(d, QDate(2026, boton[10] == '1' ? 1 : 12, boton[10] == '1' ? 1 : 31));
            Asienta(d);
            EXPECT_EQ(Marco(d).size(), marco.size());
            EXPECT_EQ(aceptar->mapToGlobal(QPoint(0, 0)), sitio);
        }
        Captura(d, QStringLiteral("FormCampaña_tras_calendario"));
        Escribe(Caja(d, "TextNombreCampaña"), QStringLiteral("2026-2027"));
        Pulsa(d, "AceptarCampaña");
    });
    principal.AñadeCampaña();
    ASSERT_EQ(vacia.m->CampañaActual, 1);
    Asienta(principal);
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "new campaign";

    principal.resize(principal.width() - 80, principal.height());
    Asienta(principal);
    EXPECT_TRUE(MuestraSuPrincipio(caja)) << "narrower window";
    Captura(principal, QStringLiteral("FormGesGeneral_primeros_pasos"));
}

// The message, confirmation and input boxes as the program shows them over a
// window (the one it opens them from: half the screen, in its top left
// quarter): each opens centred over it, like every other window, and wide
// enough for the window manager to write its whole title.
class EncajeVentanasAvisos : public ::testing::Test {
protected:
    void SetUp() override
    {
        MuestraVentanaDebajo(padre);
    }

    QWidget padre;
};

TEST_F(EncajeVentanasAvisos, CadaAvisoCentradoYConSuTituloEntero)
{
    const struct {
        const char* nombre;
        QString titulo;
        std::function<void(QWidget*)> abre;
    } avisos[] = {
        {"aviso corto", Dialogo::kTituloPrograma, [](QWidget* w) { Dialogo::Aviso(w, QStringLiteral("Campaña repetida")); }},
        {"aviso largo", Dialogo::kTituloPrograma,
         [](QWidget* w) {
             Dialogo::Aviso(w, QStringLiteral("Al ser una explotación nueva se le recuerda que posteriormente deberá "
                                              "entrar un ejercicio o campaña desde el menú general del programa"));
         }},
        {"pregunta", Dialogo::kTituloAviso,
         [](QWidget* w) {
             Dialogo::Mensaje(w, QStringLiteral("Con esta acción se sale del programa, ¿Desea salir igualmente?"),
                              Dialogo::kTituloAviso, Dialogo::Icono::Advertencia, Dialogo::Botones::SiNo);
         }},
        {"confirmación", Dialogo::kTituloAviso,
         [](QWidget* w) { Dialogo::Confirma(w, QStringLiteral("Confirmar la eliminación de esta campaña ")); }},
        {"mensaje de la impresora", QStringLiteral(" Propiedades"),
         [](QWidget* w) {
             Dialogo::Mensaje(w, QStringLiteral("¡Fallo de impresora!"), QStringLiteral(" Propiedades"),
                              Dialogo::Icono::Critico);
         }},
        {"entrada", QStringLiteral("Signo de moneda"),
         [](QWidget* w) {
             Dialogo::Entrada(w, QStringLiteral("Introduce el signo de la moneda"), QStringLiteral("Signo de moneda"),
                              QStringLiteral("€"));
         }},
        // A start that met many damaged files, each named with its copy.
        {"ficheros dañados", Dialogo::kTituloAviso,
         [](QWidget* w) {
             auto m = std::make_unique<Modelo>();
             m->RutaPrograma = QStringLiteral("/home/usuario/Labrantis/");
             for (int k = 1; k <= 60; ++k) {
                 const QString ruta = m->RutaPrograma
                     + QStringLiteral("Agrícola Peñalver, S.L./Parcelas Agrícola Peñalver, S.L. Ejercicio %1.Cam")
                           .arg(1960 + k);
                 m->FicherosDañadosPorAvisar.append({ruta, ruta + QStringLiteral(".dañado-20261218-101500")});
             }
             AvisaFicherosDañados(*m, w);
         }},
    };
    for (const auto& a : avisos) {
        SCOPED_TRACE(a.nombre);
        const QImage titulo = TituloEntero(a.titulo);
        QStringList faltas;
        bool visto = false;
        AlAbrirseModal([&](QDialog* d) {
            visto = true;
            Asienta(*d);
            Captura(*d, QStringLiteral("aviso_%1").arg(QString::fromUtf8(a.nombre)));
            faltas = FaltasSitio(*d, padre) + Faltas(*d) + FaltasTitulo(*d, titulo);
            EXPECT_EQ(d->windowTitle(), a.titulo);
            d->reject();
        });
        a.abre(&padre);
        EXPECT_TRUE(visto);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    }
}

// Escape in a record editor with text typed, on this screen: the question
// before the text goes opens over the editor, centred, its title whole, and
// is answered: Cancel keeps the editor open with the text, OK closes it and
// drops the new row.
TEST_F(EncajeVentanasAvisos, EscapeConTextoTecleadoPreguntaAntesDeSalir)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaExplotacion(m, QStringLiteral("Sur"));
    m.Maquinas.Crece();
    m.EdicionMaquina.Nuevo = -1;
    FormGesMaquinaria editor(m, &padre);
    Muestra(editor);
    ASSERT_FALSE(HasFatalFailure());
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto* nombre = editor.findChild<QLineEdit*>(QStringLiteral("TextNombreMaquinaria"));
    ASSERT_TRUE(nombre);
    nombre->setFocus();
    const QString tecleado = QStringLiteral("Tractor de cadenas");
    QTest::keyClicks(nombre, tecleado);
    const QImage titulo = TituloEntero(Dialogo::kTituloAviso);
    for (const bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "Aceptar" : "Cancelar");
        QStringList faltas;
        QString texto;
        bool visto = false;
        AlAbrirseModal([&](QDialog* d) {
            visto = true;
            Asienta(*d);
            Captura(*d, QStringLiteral("pregunta_salir_sin_guardar"));
            faltas = FaltasSitio(*d, editor) + FaltasTitulo(*d, titulo);
            EXPECT_EQ(d->windowTitle(), Dialogo::kTituloAviso);
            auto* caja = qobject_cast<QMessageBox*>(d);
            texto = caja ? caja->text().remove(QChar(0x200B)) : QString();
            QAbstractButton* boton = caja ? caja->button(sale ? QMessageBox::Ok : QMessageBox::Cancel) : nullptr;
            if (boton)
                boton->click();
            else
                d->reject();
        });
        QTest::keyClick(nombre, Qt::Key_Escape);
        EXPECT_TRUE(visto);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(texto, kSalirSinGuardarCambios);
        EXPECT_EQ(editor.isVisible(), !sale);
        if (!sale) {
            EXPECT_EQ(nombre->text(), tecleado);
        }
    }
    EXPECT_EQ(m.Maquinas.Num(), 0) << "the new row left";
}

// "Gastos-ingresos" reads the holding's invoices before it opens the book:
// their file found damaged is told once the book has opened, in a notice
// over the book, which fits the screen with its Aceptar in reach; closed,
// the book stands in front of the main window, active, not behind it.
TEST_F(EncajeVentanasAvisos, TrasElAvisoDeFicherosDañadosElLibroQuedaDelante)
{
    Entorno e;
    GeneraEnEntorno(e, OpcionesRecorrido());
    ASSERT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
    CargaComoAlEmpezar(*e.m);
    e.m->SignoMoneda = QStringLiteral("€");
    const QString facturas = RutaFicheroExplotacion(*e.m, QStringLiteral("Facturas compras "));
    const QByteArray sano = LeeBytes(facturas);
    ASSERT_GT(sano.size(), 100);
    EscribeBytes(facturas, sano.left(sano.size() / 2));
    FormGesGeneral principal(*e.m);
    Muestra(principal);
    InstalaAvisoFicherosDañados(*e.m, &principal);

    const QImage titulo = TituloEntero(Dialogo::kTituloAviso);
    QStringList faltas;
    QString aviso;
    AlAbrirseModal([&](QDialog* d) {
        Asienta(*d);
        Captura(*d, QStringLiteral("aviso_facturas_dañadas"));
        for (const QLabel* l : d->findChildren<QLabel*>())
            aviso += l->text();
        faltas = Faltas(*d) + FaltasTitulo(*d, titulo);
        if (d->parentWidget())
            faltas += FaltasSitio(*d, *d->parentWidget()->window());
        auto* botones = d->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(botones);
        Pulsa(botones->button(QDialogButtonBox::Ok));
    });
    Pulsa(principal, "BotonGI");
    QPointer<QWidget> libro = Ventanas::Busca(QStringLiteral("FormGesGastosIngresos"));
    ASSERT_TRUE(libro);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !aviso.isEmpty() && QApplication::activeWindow() == libro && Delante(*libro, principal); },
        10000))
        << "activa: " << (QApplication::activeWindow() ? Nombre(QApplication::activeWindow()).toStdString() : "")
        << "; el libro delante: " << Delante(*libro, principal);
    aviso.remove(QChar(0x200B));
    EXPECT_TRUE(aviso.contains(QFileInfo(facturas).fileName())) << aviso.toStdString();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    delete libro.data();
}

// The box checks on a window of boxes too narrow for what they hold, then
// wide enough: each rule finds its box, and only while it is too narrow.
TEST(EncajeVentanasCajas, CadaCajaEstrechaSeSeñala)
{
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("PruebaCajas"));
    auto* capa = new QVBoxLayout(&ventana);
    auto* nombre = new QLineEdit(QStringLiteral("Cooperativa Nuestra Señora de la Cabeza"), &ventana);
    nombre->setObjectName(QStringLiteral("TextNombre"));
    auto* campo = new QLineEdit(&ventana);
    campo->setObjectName(QStringLiteral("TextCodigo"));
    campo->setMaxLength(20);
    auto* entera = new CajaEntera(&ventana);
    entera->setObjectName(QStringLiteral("TextTrampas"));
    auto* fecha = new QLineEdit(&ventana);
    fecha->setObjectName(QStringLiteral("TextFechaPrueba"));
    auto* giro = new QSpinBox(&ventana);
    giro->setObjectName(QStringLiteral("SpinDias"));
    giro->setRange(0, 99999);
    auto* lista = new QComboBox(&ventana);
    lista->setObjectName(QStringLiteral("ComboLista"));
    lista->setEditable(true);
    lista->addItem(QStringLiteral("Tuberculosis del olivo (Pseudomonas savastanoi)"));
    const QList<QWidget*> cajas = {nombre, campo, entera, fecha, giro, lista};
    for (QWidget* w : cajas) {
        w->setMinimumWidth(0);
        w->setFixedWidth(30);
        capa->addWidget(w);
    }
    ventana.show();
    Asienta(ventana);
    ASSERT_FALSE(HasFatalFailure());
    QStringList faltas = Faltas(ventana);
    for (QWidget* w : cajas)
        EXPECT_FALSE(faltas.filter(w->objectName() + QStringLiteral(" no muestra")).isEmpty())
            << w->objectName().toStdString() << "\n" << faltas.join(QLatin1Char('\n')).toStdString();

    for (QWidget* w : cajas)
        w->setFixedWidth(400);
    Asienta(ventana);
    faltas = Faltas(ventana);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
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
    QDirIterator it(RutaFixture(QStringLiteral("../../src")), {QStringLiteral("*.h")}, QDir::Files,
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
