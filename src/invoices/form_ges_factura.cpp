// The invoice window's controls, their arrangement and connections, and its
// opening from the stores window. What the controls do is in
// form_ges_factura_acciones.cpp.

#include "invoices/form_ges_factura.h"

#include "core/modelo.h"
#include "invoices/almacen_movimientos.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSeleccionaGrupoCosecha = QStringLiteral("Selecciona un Grupo");

QLineEdit* CajaTotalCosecha(QWidget* padre, const char* nombre)
{
    QLineEdit* c = Caja(padre, nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    return c;
}

QLabel* EtiquetaCosecha(QWidget* padre, const QString& texto, QWidget* compañero)
{
    auto* l = new QLabel(texto, padre);
    l->setBuddy(compañero);
    return l;
}

} // namespace

QStringList FormGesFactura::Series()
{
    QStringList series;
    for (char c = 'A'; c <= 'Z'; ++c) {
        series << QStringLiteral(" ") + QLatin1Char(c);
        if (c == 'N')
            series << QStringLiteral(" Ñ");
    }
    return series;
}

QStringList FormGesFactura::FormasPago()
{
    return {QStringLiteral("Efectivo"),         QStringLiteral("Pagaré a 30 días"),
            QStringLiteral("Pagaré a 60 días"), QStringLiteral("Pagaré a 90 días"),
            QStringLiteral("Transferencia bancaria"), QStringLiteral("Recibo bancario"),
            QStringLiteral("Cheque")};
}

FormGesFactura::FormGesFactura(Modelo& m, QWidget* padre)
    : EditorTabla<FacturaCosecha>(m, m.EdicionFacturaCosecha, m.FacturasCosecha, padre)
{
    setObjectName(QStringLiteral("FormGesFactura"));
    setWindowTitle(QStringLiteral("Gestión de facturas"));
    setModal(false);
    // The recipient and group editors its "+" buttons open refill its lists.
    Ventanas::Registra(this);
    CreaControles();
    Coloca();
    Conecta();
    ConectaListas();
    EscuchaSoltar();
    grabacionesAlAbrir_ = NumGrabacionesAlmacen();
    explotacion_ = ExplotacionDeFactura(m);
    Inicia();
    CentraEnPantalla(this);
}

void FormGesFactura::CreaControles()
{
    labelFila_ = Etiqueta(this, "LabelFila");
    comboSerie_ = CreaComboElegir(this, "ComboSerie", 4);
    textNumero_ = Caja(this, "TextNumero");
    fecha_ = new FechaCampo(this, "TextFecha");
    comboPago_ = CreaComboElegir(this, "ComboPago", 24);
    textNotas_ = Caja(this, "TextNotas");
    checkCobrada_ = new QCheckBox(QStringLiteral("Factura cobrada"), this);
    checkCobrada_->setObjectName(QStringLiteral("CheckCobrada"));
    labelIva_ = Etiqueta(this, "LabelIva", QStringLiteral("Iva"));
    textBase_ = CajaTotalCosecha(this, "TextBase");
    textIva_ = CajaTotalCosecha(this, "TextIva");
    textImporte_ = CajaTotalCosecha(this, "TextImporte");
    botonApunteIngreso_ = Boton(this, "BotonApunteIngreso", QStringLiteral("Realizar el apunte de ingreso en caja"));
    botonDesglose_ = Boton(this, "BotonDesglose", QStringLiteral("Desglose"));
    botonImprimir_ = Boton(this, "BotonImprimir", QStringLiteral("Imprimir"));
    imagenAnagrama_ = Etiqueta(this, "ImagenAnagrama");
    imagenAnagrama_->setAlignment(Qt::AlignCenter);
    imagenAnagrama_->setFrameShape(QFrame::StyledPanel);
    // The printed logo is 45 × 30 mm: the box keeps its proportion.
    imagenAnagrama_->setFixedSize(180, 120);
    botonInsertar_ = Boton(this, "BotonInsertar", QStringLiteral("Insertar"));
    botonQuitar_ = Boton(this, "BotonQuitar", QStringLiteral("Quitar"));
    botonAceptar_ = Boton(this, "BotonAceptar", QStringLiteral("Aceptar"));
    botonCancelar_ = Boton(this, "BotonCancelar", QStringLiteral("Cancelar"));
}

void FormGesFactura::Coloca()
{
    auto* datos = new QGridLayout;
    int f = 0;
    datos->addWidget(EtiquetaCosecha(this, QStringLiteral("Serie"), comboSerie_), f, 0);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(comboSerie_);
    cabecera->addSpacing(12);
    cabecera->addWidget(EtiquetaCosecha(this, QStringLiteral("Nº de factura"), textNumero_));
    cabecera->addWidget(textNumero_, 1);
    cabecera->addSpacing(12);
    cabecera->addWidget(EtiquetaCosecha(this, QStringLiteral("Fecha"), fecha_->Caja()));
    cabecera->addWidget(fecha_->Caja());
    cabecera->addWidget(fecha_->Boton());
    datos->addLayout(cabecera, f++, 1, 1, 3);
    destinatario_ = new FiltroDestinatario(
        m_, this, datos, f,
        {"ComboGrupos", "BotonGrupos", "ComboPerceptor", "BotonPerceptor", "BotonVerPerceptor",
         QStringLiteral("Filtrar destinatario por grupo"), QStringLiteral("Destinatario (comprador)"),
         QStringLiteral("Nuevo destinatario"), QStringLiteral("Ver ficha")});
    // The invoice names its buyer; it offers no view of the recipient.
    destinatario_->BotonVer()->hide();
    f += 2;
    datos->addWidget(EtiquetaCosecha(this, QStringLiteral("Forma de pago:"), comboPago_), f, 0);
    datos->addWidget(comboPago_, f++, 1, Qt::AlignLeft);
    datos->addWidget(EtiquetaCosecha(this, QStringLiteral("Anotaciones"), textNotas_), f, 0);
    datos->addWidget(textNotas_, f++, 1, 1, 3);
    datos->addWidget(checkCobrada_, f++, 1);
    datos->setColumnStretch(1, 1);

    auto* marco = new QGroupBox(QStringLiteral("Espacio para Anagrama"), this);
    auto* anagrama = new QVBoxLayout(marco);
    anagrama->addWidget(imagenAnagrama_, 0, Qt::AlignHCenter);
    auto* botonesAnagrama = new QHBoxLayout;
    botonesAnagrama->addWidget(botonInsertar_);
    botonesAnagrama->addWidget(botonQuitar_);
    anagrama->addLayout(botonesAnagrama);
    anagrama->addStretch();

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(datos, 1);
    cuerpo->addSpacing(12);
    cuerpo->addWidget(marco);

    auto* totales = new QHBoxLayout;
    totales->addWidget(EtiquetaCosecha(this, QStringLiteral("Base:"), textBase_));
    totales->addWidget(textBase_);
    totales->addSpacing(12);
    totales->addWidget(labelIva_);
    totales->addWidget(textIva_);
    totales->addSpacing(12);
    totales->addWidget(EtiquetaCosecha(this, QStringLiteral("Importe:"), textImporte_));
    totales->addWidget(textImporte_);
    totales->addStretch();
    totales->addWidget(botonDesglose_);

    auto* titulo = Titulo(this, QStringLiteral("FACTURA"), 1.5);
    titulo->setAlignment(Qt::AlignCenter);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(FilaPartida({}, {labelFila_}));
    capa->addWidget(titulo);
    capa->addSpacing(8);
    capa->addLayout(cuerpo);
    capa->addSpacing(8);
    capa->addLayout(totales);
    capa->addStretch();
    capa->addLayout(FilaPartida({botonApunteIngreso_, botonImprimir_}, {botonAceptar_, botonCancelar_}));
    resize(qMax(sizeHint().width(), 820), sizeHint().height());
}

void FormGesFactura::Conecta()
{
    connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { Apunta(&FacturaCosecha::FechaFacturaCosecha, dia); });
    LigaTexto(textNumero_, &FacturaCosecha::NumeroFacturaCosecha);
    LigaTexto(textNotas_, &FacturaCosecha::NotasFacturaCosecha);
    MarcaAlTocar(textNumero_);
    MarcaAlTocar(textNotas_);
    connect(checkCobrada_, &QCheckBox::clicked, this, [this](bool marcada) { PulsaCobrada(marcada); });
    connect(botonApunteIngreso_, &QPushButton::clicked, this, [this] { ApunteIngreso(); });
    connect(botonDesglose_, &QPushButton::clicked, this, [this] { Desglose(); });
    connect(botonImprimir_, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(botonInsertar_, &QPushButton::clicked, this, [this] { InsertaAnagrama(); });
    connect(botonQuitar_, &QPushButton::clicked, this, [this] { QuitaAnagrama(); });
    connect(botonAceptar_, &QPushButton::clicked, this, [this] {
        if (!ApunteAbierto())
            Acepta();
    });
    connect(botonCancelar_, &QPushButton::clicked, this, [this] { reject(); });
    CadenaConEnter({comboSerie_, textNumero_, destinatario_->Persona(), comboPago_, botonDesglose_},
                   Qt::TabFocusReason);
    SiguienteConEnter(textNotas_, destinatario_->Persona(), Qt::TabFocusReason);
}

void FormGesFactura::ConectaListas()
{
    connect(comboSerie_, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { Apunta(&FacturaCosecha::SerieFacturaCosecha, t); });
    connect(comboPago_, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { Apunta(&FacturaCosecha::FormaPagoFacturaCosecha, t); });
    connect(destinatario_->Grupo(), &ComboElegir::Elegido, this, [this] { EligeGrupo(); });
    connect(destinatario_->Persona(), &ComboElegir::Elegido, this,
            [this](int, const QString& t) { EligePerceptor(t); });
    connect(destinatario_->BotonPersona(), &QPushButton::clicked, this, [this] { NuevoDestinatario(m_, 15, this); });
    connect(destinatario_->BotonGrupo(), &QPushButton::clicked, this, [this] { AbreGrupos(m_, 3, this); });
    destinatario_->EstableceAvisos(kSeleccionaGrupoCosecha, FiltroDestinatario::kGruposDestinatario);
}

// Another holding: the invoice is cancelled while its holding is still the
// current one, after its income entry and before the stores window stores
// the table. Another campaign leaves it open.
void FormGesFactura::EscuchaSoltar()
{
    Ventanas::AvisaAlSoltar(
        this,
        [this](bool explotacion) {
            if (explotacion)
                reject();
            else
                EscuchaSoltar();
        },
        Ventanas::TurnoSoltar::Ventana);
}

FormGesFactura* FacturaCosechaAbierta()
{
    auto* abierta = Ventanas::Busca<FormGesFactura>(QStringLiteral("FormGesFactura"));
    return abierta && abierta->isVisible() ? abierta : nullptr;
}

FormGesFactura* AbreFacturaCosecha(Modelo& m, bool nueva, QWidget* padre)
{
    if (FormGesFactura* abierta = FacturaCosechaAbierta()) {
        abierta->raise();
        abierta->activateWindow();
        return abierta;
    }
    EstadoEdicion& ed = m.EdicionFacturaCosecha;
    if (nueva) {
        if (!m.FacturasCosecha.Crece()) {
            Dialogo::Aviso(padre, QStringLiteral("No caben más facturas en la explotación."));
            return nullptr;
        }
    } else if (ed.Seleccion < 1 || ed.Seleccion > m.FacturasCosecha.Num()) {
        return nullptr;
    }
    ed.Nuevo = nueva ? -1 : 0;
    ed.Editando = nueva ? 0 : -1;
    ed.Copiando = 0;
    auto* ventana = new FormGesFactura(m, padre);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::TraeAlFrente(ventana);
    return ventana;
}
