#include "costs/form_ges_inversiones.h"

#include "base/textos.h"
#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "costs/cuotas_amortizacion.h"
#include "holding/holding.h"
#include "platform/ancho_cifras.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kNaranjaInversiones(255, 224, 192);
const QString kExplotacionInversiones = QStringLiteral("Explotación");
constexpr int kTemaInversiones = 25;
// The plot editor's caller number of this window.
constexpr int kOrigenParcelaInversiones = 18;
constexpr int kOrigenFincaInversiones = 15;
constexpr int kOrigenCultivoInversiones = 15;

struct ColumnaInversion {
    const char* cabecera;
    int ancho;
    Qt::Alignment alineacion;
};
const ColumnaInversion kColumnasInversiones[] = {
    {"   Nº", 700, Qt::AlignHCenter},
    {"                     Nombre amortización", 4600, Qt::AlignLeft},
    {"         Finca asociada", 2500, Qt::AlignLeft},
    {"       Cultivo asignado", 2500, Qt::AlignLeft},
    {"Valor del bien", 1460, Qt::AlignHCenter},
    {"Nº Cuotas", 1100, Qt::AlignHCenter},
    {" Fecha de inicio", 1860, Qt::AlignHCenter},
    {"                          Comentarios", 6000, Qt::AlignLeft},
};
constexpr int kNumColumnasInversiones = 8;
constexpr int kColumnaValorInversiones = 4;

QString TextoInversion(const Amortizacion& a, int fila, int columna)
{
    switch (columna) {
    case 0:
        return QString::number(fila);
    case 1:
        return a.NombreAmortizacion;
    case 2:
        return a.FincaAmortizacion;
    case 3:
        return a.CultivoAmortizacion;
    case 4:
        return TextoImporte(a.ValorAmortizacion);
    case 5:
        // The count of instalments; nothing for a period of another kind.
        return a.PeriodoAmortizacion == 1 || a.PeriodoAmortizacion == 2
                   ? TextoNumero(NumeroCuotas(a.AñosAmortizacion, a.PeriodoAmortizacion))
                   : QString();
    case 6:
        return TextoFechaLocalOVacia(a.FechaInicioAmortizacion);
    default:
        return a.ComentarioAmortizacion;
    }
}

} // namespace

FormGesInversiones::FormGesInversiones(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesInversiones"));
    setWindowTitle(QStringLiteral("Cálculo de amortizaciones"));
    CreaControles();
    Dispone();
    Conecta();
    Carga();
    // Another holding or campaign: what is pending is tried once more, and
    // the window goes with the data it shows.
    Ventanas::AvisaAlSoltar(this, [this](bool) {
        if (pendiente_)
            Graba();
        pendiente_ = false;
        Sal();
    });
}

int FormGesInversiones::fgi(int fila, int columna) const
{
    return columna + fila * grid_->Columnas();
}

void FormGesInversiones::CreaControles()
{
    nombre_ = Caja(this, "TextNombreInversion");
    valor_ = Caja(this, "TextValor");
    años_ = Caja(this, "TextAños");
    comentario_ = Caja(this, "TextComentario");
    for (QLineEdit* c : {nombre_, valor_, años_, comentario_})
        c->installEventFilter(this);
    anual_ = new QRadioButton(QStringLiteral("Anual"), this);
    anual_->setObjectName(QStringLiteral("CheckAmortizacionAnual"));
    mensual_ = new QRadioButton(QStringLiteral("Mensual"), this);
    mensual_->setObjectName(QStringLiteral("CheckAmortizacionMensual"));
    cuota_ = Etiqueta(this, "LabelCuota");
    moneda_ = Etiqueta(this, "Label5");
    fecha_ = new FechaCampo(this, "TextFechaInicio");
    general_ = new QCheckBox(kExplotacionInversiones, this);
    general_->setObjectName(QStringLiteral("CheckGeneral"));
    general_->setToolTip(QStringLiteral("Repercusión del gasto"));
    inactiva_ = new QCheckBox(QStringLiteral("Inactivar amortización"), this);
    inactiva_->setObjectName(QStringLiteral("CheckInactivarInversion"));
    lugar_ = new LugarEntrada(m_, this);
    lugar_->EstableceEtiqueta("Label17", QStringLiteral("Finca o grupos de parcelas afectado"),
                              QStringLiteral("Sector afectado"));
    lugar_->EstableceSector(QStringLiteral("Parcela"), QStringLiteral("Selección de sector"));
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Agregar nueva parcela o grupo de parcelas"));
    lugar_->ButtonOffice1()->setToolTip(QStringLiteral("Expande todo"));
    cultivo_ = CreaComboElegir(this, "ComboCultivo", 20);
    cultivo_->setToolTip(QStringLiteral("Repercusión del gasto"));
    botonCultivo_ = BotonIcono(this, "BotonCultivo", QStringLiteral("+"), QStringLiteral("Agregar nuevo cultivo"));
    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridInversiones"));
    grid_->EstableceColumnas(kNumColumnasInversiones);
    grid_->EstableceFilas(2);
    nuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("Nu"),
                        QStringLiteral("Agregar nuevo nombre de inversión o equipo"));
    modificar_ = BotonIcono(this, "BotonModificar", QStringLiteral("Mo"), QStringLiteral("Modificar amortización"));
    eliminar_ = BotonIcono(this, "BotonEliminar", QStringLiteral("El"), QStringLiteral("Eliminar amortización"));
    borrar_ = BotonIcono(this, "BotonBorrar", QStringLiteral("Bo"), QStringLiteral("Borrar todas las inversiones"));
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
    salir_ = Boton(this, "BotonAceptar", QStringLiteral("Salir"));
}

void FormGesInversiones::Dispone()
{
    auto* titulo = Titulo(this, QStringLiteral("INVERSIONES Y OTRAS AMORTIZACIONES DE BIENES Y EQUIPOS"));
    titulo->setObjectName(QStringLiteral("Label1"));
    auto* pista = Etiqueta(this, "Label9", QStringLiteral("En valor a amortizar descontar el valor residual si es el caso"));
    auto* f = new QGridLayout;
    f->addWidget(new QLabel(QStringLiteral("Introducir el nombre de la inversión, instalación, edificio o equipo"), this),
                 0, 0, 1, 4);
    f->addWidget(nombre_, 1, 0, 1, 4);
    f->addWidget(new QLabel(QStringLiteral("Valor a amortizar:"), this), 2, 0);
    auto* valor = new QHBoxLayout;
    valor->addWidget(valor_);
    valor->addWidget(moneda_);
    f->addLayout(valor, 2, 1);
    f->addWidget(pista, 2, 2, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Tiempo de amortización:"), this), 3, 0);
    auto* años = new QHBoxLayout;
    años->addWidget(años_);
    años->addWidget(new QLabel(QStringLiteral("Años"), this));
    f->addLayout(años, 3, 1);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Amortización:"), this));
    periodo->addWidget(anual_);
    periodo->addWidget(mensual_);
    periodo->addWidget(cuota_, 1);
    f->addLayout(periodo, 3, 2, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Fecha de inicio:"), this), 4, 0);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(fecha_->Caja());
    fecha->addWidget(fecha_->Boton());
    fecha->addStretch();
    f->addLayout(fecha, 4, 1);
    f->addWidget(general_, 4, 2);
    f->addWidget(inactiva_, 4, 3);
    f->addWidget(new QLabel(QStringLiteral("Comentario:"), this), 5, 0);
    f->addWidget(comentario_, 5, 1, 1, 3);
    f->addLayout(lugar_->CapaOpciones(true), 6, 0, 1, 4);
    f->addWidget(lugar_->Label11(), 7, 0);
    auto* lugar = new QHBoxLayout;
    lugar->addWidget(lugar_->ComboFinca(), 1);
    lugar_->BotonFinca()->setFixedWidth(botonCultivo_->sizeHint().width());
    lugar->addWidget(lugar_->BotonFinca());
    f->addLayout(lugar, 7, 1);
    f->addWidget(new QLabel(QStringLiteral("Cultivo"), this), 7, 2, Qt::AlignRight);
    auto* cultivo = new QHBoxLayout;
    cultivo->addWidget(cultivo_, 1);
    cultivo->addWidget(botonCultivo_);
    f->addLayout(cultivo, 7, 3);
    f->setColumnStretch(1, 1);
    f->setColumnStretch(3, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo, 0, Qt::AlignHCenter);
    todo->addLayout(f);
    todo->addWidget(grid_, 1);
    todo->addLayout(FilaPartida({nuevo_, modificar_, eliminar_, borrar_}, {ayuda_, salir_}));
    resize(980, 640);
}

void FormGesInversiones::Conecta()
{
    connect(nuevo_, &QPushButton::clicked, this, &FormGesInversiones::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &FormGesInversiones::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGesInversiones::Elimina);
    connect(borrar_, &QPushButton::clicked, this, &FormGesInversiones::BorraTodas);
    connect(salir_, &QPushButton::clicked, this, &FormGesInversiones::Sal);
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaInversiones, this); });
    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesInversiones::Pulsa);
    connect(inactiva_, &QCheckBox::clicked, this, &FormGesInversiones::Inactiva);
    connect(general_, &QCheckBox::toggled, this, &FormGesInversiones::ActivaLugar);
    connect(anual_, &QRadioButton::clicked, this, &FormGesInversiones::CalculaCuotaAmortizacion);
    connect(mensual_, &QRadioButton::clicked, this, &FormGesInversiones::CalculaCuotaAmortizacion);
    connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { dia_ = dia; });
    connect(lugar_, &LugarEntrada::Elegido, this, [this](const QString&, const QString& cultivo, qint16) {
        if (!cultivo.isEmpty())
            cultivo_->EstableceTexto(cultivo);
    });
    lugar_->AbreNuevoAlPulsar([this](bool sector) {
        if (sector)
            AbreParcelaNueva(m_, kOrigenParcelaInversiones, this);
        else
            AbreFincaNueva(m_, kOrigenFincaInversiones, this);
    });
    connect(botonCultivo_, &QPushButton::clicked, this,
            [this] { AbreCultivosCampaña(m_, kOrigenCultivoInversiones, this); });
}

void FormGesInversiones::Carga()
{
    CentraEnPantalla(this);
    if (m_.SignoMoneda.isEmpty()) {
        m_.SignoMoneda = QStringLiteral("€");
        const QString signo = Dialogo::Entrada(
            this, QStringLiteral("Todavía no ha configurado la moneda. Introduce un signo de moneda válido"),
            QStringLiteral("Signo de moneda"), QStringLiteral("€"));
        if (!signo.isEmpty()) {
            m_.SignoMoneda = signo;
            GrabaFicheroGeneral(m_);
        }
    }
    lugar_->RellenaTerminos();
    lugar_->RellenaLugares(true);
    cultivo_->addItems(TextosColumna(m_.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña));
    resaltada_ = 1;
    for (int c = 0; c < kNumColumnasInversiones; ++c)
        grid_->AlineaColumna(c, kColumnasInversiones[c].alineacion | Qt::AlignVCenter);
    m_.EdicionAmortizacion.Seleccion = 0;
    Cabecera();
    Rellena();
    ActivaBotones();
    moneda_->setText(m_.SignoMoneda);
    VaciaFormulario();
    // The term filter stays usable whatever the kind.
    lugar_->ComboTermino()->setEnabled(true);
    lugar_->ButtonOffice1()->setEnabled(true);
}

bool FormGesInversiones::eventFilter(QObject* objeto, QEvent* e)
{
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && EsIntro(e)) {
        QWidget* siguiente = salir_;
        if (caja == nombre_)
            siguiente = valor_;
        else if (caja == valor_)
            siguiente = años_;
        else if (caja == años_)
            siguiente = comentario_;
        siguiente->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (caja && e->type() == QEvent::FocusIn) {
        nuevo_->setEnabled(true);
        eliminar_->setEnabled(false);
        if (caja == valor_ || caja == años_)
            QMetaObject::invokeMethod(caja, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if ((caja == valor_ || caja == años_) && e->type() == QEvent::FocusOut) {
        caja->setText(CifrasDeTexto(caja->text()));
        CalculaCuotaAmortizacion();
    }
    return QDialog::eventFilter(objeto, e);
}

void FormGesInversiones::closeEvent(QCloseEvent* e)
{
    if (!PuedeSalir()) {
        e->ignore();
        return;
    }
    m_.EdicionAmortizacion.Seleccion = 0;
    QDialog::closeEvent(e);
}

void FormGesInversiones::reject()
{
    Sal();
}

void FormGesInversiones::CalculaCuotaAmortizacion()
{
    cuota_->setText(QStringLiteral(" "));
    if (valor_->text().isEmpty() || años_->text().isEmpty())
        return;
    const float años = float(NumeroInicial(años_->text()));
    if (!(años > 0))
        return;
    const float cuota = CuotaAmortizacion(float(NumeroInicial(valor_->text())), años, anual_->isChecked() ? 1 : 2);
    cuota_->setText(QStringLiteral("Cuota= ") + TextoNumero(cuota) + QLatin1Char(' ') + m_.SignoMoneda);
}

void FormGesInversiones::Cabecera()
{
    grid_->LimpiaTextos();
    for (int c = 0; c < kNumColumnasInversiones; ++c) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(kColumnasInversiones[c].cabecera));
        grid_->AnchoColumna(c, kColumnasInversiones[c].ancho);
    }
}

// The texts come when shown; lines are never taken away, so after a
// deletion the surplus lines stay empty.
void FormGesInversiones::Rellena()
{
    const Tabla<Amortizacion>& t = m_.Amortizaciones;
    const int n = t.Num();
    const bool crece = grid_->Filas() < n + 1;
    const int filas = qMax(grid_->Filas() - 1, n);
    grid_->EstableceTextos(filas, [&t](int fila, int columna) {
        return fila <= t.Num() ? TextoInversion(t[fila], fila, columna) : QString();
    });
    for (int i = 1; i <= filas; ++i) {
        const bool tachada = i <= n && t[i].InactivaAmortizacion == -1;
        if (tachada || grid_->Tachada(i, 0))
            grid_->TachaFila(i, tachada);
    }
    grid_->EnsanchaColumna(1, 4600);
    grid_->EnsanchaColumna(7, 6000);
    // A value is never cut: its column takes the width its widest figure
    // needs, found from the values without writing each.
    ExtremosImporte valores;
    for (const Amortizacion& a : t)
        valores.Anota(a.ValorAmortizacion);
    grid_->AnchoColumna(kColumnaValorInversiones,
                        AnchoTextosVisible(*grid_, kColumnasInversiones[kColumnaValorInversiones].ancho,
                                           valores.Textos()));
    if (crece && n > 0) {
        grid_->MuestraArriba(n);
        grid_->setCurrentCell(n - 1, 0);
    }
}

void FormGesInversiones::VaciaFormulario()
{
    for (QLineEdit* c : {nombre_, comentario_, valor_, años_})
        c->clear();
    fecha_->Muestra(0);
    dia_ = 0;
    general_->setChecked(true);
    inactiva_->setChecked(false);
    anual_->setChecked(true);
    lugar_->ComboFinca()->EstableceTexto(kExplotacionInversiones);
    cultivo_->EstableceTexto(kExplotacionInversiones);
    ActivaLugar();
    cuota_->clear();
}

void FormGesInversiones::MuestraRegistro(int fila)
{
    const Amortizacion& a = m_.Amortizaciones[fila];
    nombre_->setText(a.NombreAmortizacion);
    lugar_->ComboFinca()->EstableceTexto(a.FincaAmortizacion);
    cultivo_->EstableceTexto(a.CultivoAmortizacion);
    comentario_->setText(a.ComentarioAmortizacion);
    valor_->setText(TextoCaja(a.ValorAmortizacion));
    años_->setText(TextoCaja(a.AñosAmortizacion));
    general_->setChecked(a.GeneralAmortizacion == -1);
    inactiva_->setChecked(a.InactivaAmortizacion == -1);
    (a.PeriodoAmortizacion == 2 ? mensual_ : anual_)->setChecked(true);
    dia_ = a.FechaInicioAmortizacion;
    fecha_->Muestra(dia_);
    ActivaLugar();
    CalculaCuotaAmortizacion();
}

void FormGesInversiones::GuardaFormulario(int fila)
{
    Amortizacion& a = m_.Amortizaciones[fila];
    a.NombreAmortizacion = nombre_->text();
    // The list's prompt is no place: a place kind chosen without a pick
    // leaves the investment without one.
    const QString lugar = lugar_->ComboFinca()->currentText();
    a.FincaAmortizacion = lugar_->EsAviso(lugar) ? QString() : lugar;
    a.CultivoAmortizacion = cultivo_->currentText();
    a.ComentarioAmortizacion = comentario_->text();
    a.ValorAmortizacion = float(NumeroInicial(CifrasDeTexto(valor_->text())));
    a.AñosAmortizacion = float(NumeroInicial(CifrasDeTexto(años_->text())));
    a.GeneralAmortizacion = general_->isChecked() ? -1 : 0;
    if (inactiva_->isChecked())
        a.InactivaAmortizacion = -1;
    a.PeriodoAmortizacion = anual_->isChecked() ? 1 : 2;
    if (!fecha_->Caja()->text().isEmpty())
        a.FechaInicioAmortizacion = dia_;
    m_.Amortizaciones.AnotaCambio();
    cuota_->clear();
}

void FormGesInversiones::ActivaBotones()
{
    const int s = m_.EdicionAmortizacion.Seleccion;
    const bool registro = s >= 1 && s <= m_.Amortizaciones.Num();
    modificar_->setEnabled(registro);
    eliminar_->setEnabled(registro);
    inactiva_->setEnabled(registro);
    nuevo_->setEnabled(!registro);
}

// The place and crop lists serve a record charged to a place and crop.
void FormGesInversiones::ActivaLugar()
{
    const bool propio = !general_->isChecked();
    lugar_->ComboFinca()->setEnabled(propio);
    cultivo_->setEnabled(propio);
    lugar_->OptionFinca()->setEnabled(propio);
    lugar_->OptionParcela()->setEnabled(propio);
}

void FormGesInversiones::Aclara(int fila)
{
    if (fila >= 1 && fila < grid_->Filas())
        grid_->ColorFila(fila, kNaranjaInversiones);
}
