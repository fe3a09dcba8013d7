#include "costs/form_ges_gastos_cultivos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "costs/form_ges_gastos_resumen.h"
#include "platform/ancho_cifras.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/signo_moneda.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>


namespace {

const char* const kCabecerasHoja[] = {"    Nº", "     Fecha", "                     Subategoría",
                                      "                 Categoría", "             Finca asociada", "     Gastos"};
const char* const kCabecerasOperaciones[] = {"    Nº", "     Fecha", "Resumen operación de cultivo",
                                             "             Finca asociada", "     Gastos"};
const int kAnchosHoja[] = {700, 1200, 4000, 3000, 3000, 1400};
const int kAnchosOperaciones[] = {700, 1200, 3030, 3000, 1400};
const QString kTitulosHoja[] = {QStringLiteral("GASTOS GENERALES DE LA EXPLOTACIÓN PARA EL CULTIVO: "),
                                QStringLiteral("GASTOS COMUNES AL CULTIVO: "),
                                QStringLiteral("GASTOS POR OPERACIONES AL CULTIVO: ")};
// A grid shows at least 9 rows, its heading included.
constexpr int kFilasMinimasHoja = 8;

QString TextoLineaHoja(const LineaHoja& l, bool operaciones, int columna)
{
    if (operaciones && columna >= 3)
        ++columna;   // the operation list has no category column
    return TextoColumnaLinea(l, columna);
}

// The widest amounts a list shows, from its rows' figures: an investment's
// instalments are its ordinary one and its last, so that a list of half a
// million instalments is not walked row by row.
ExtremosImporte ExtremosHoja(const ListaCostes& l)
{
    ExtremosImporte extremos;
    for (const LineaHoja& f : l.filas)
        extremos.Anota(f.importe);
    for (const CuotasLista& c : l.cuotas) {
        if (c.cuantas > (c.conUltima ? 1 : 0))
            extremos.Anota(-EnEuros(c.ordinaria));
        if (c.conUltima)
            extremos.Anota(-EnEuros(c.ultima));
    }
    return extremos;
}

} // namespace

float& FormGesGastosCultivos::PorcentajeSuperficieCultivo()
{
    static float porcentaje = 0;
    return porcentaje;
}

FormGesGastosCultivos::FormGesGastosCultivos(Modelo& m, QWidget* padre)
    : QDialog(padre), m_(m), hoy_([] { return HoyOle(); })
{
    setObjectName(QStringLiteral("FormGesGastosCultivos"));
    setWindowTitle(QStringLiteral("Listado de gastos por cultivos"));
    bloques_[0].lista = ListaHoja::Generales;
    bloques_[0].claro = QColor(192, 255, 192);
    bloques_[1].lista = ListaHoja::Comunes;
    bloques_[1].claro = QColor(255, 224, 192);
    bloques_[2].lista = ListaHoja::Operaciones;
    bloques_[2].claro = QColor(255, 255, 192);
    CreaControles();
    Dispone();
    Conecta();
    Carga();
    // Another holding or campaign: the changed marks are stored first.
    Ventanas::AvisaAlSoltar(this, [this](bool) {
        GuardaSiCambio();
        Termina();
        close();
    });
}

SeleccionCostes FormGesGastosCultivos::Seleccion() const
{
    SeleccionCostes s;
    if (cultivoElegido_ >= 1 && cultivoElegido_ <= m_.CultivosCampaña.Num())
        s.cultivo = m_.CultivosCampaña[cultivoElegido_].NombreCultivoCampaña;
    s.filtro = filtro_;
    s.porcentaje = PorcentajeSuperficieCultivo();
    s.hoy = hoy_();
    return s;
}

void FormGesGastosCultivos::CreaControles()
{
    campaña_ = new QComboBox(this);
    campaña_->setObjectName(QStringLiteral("ComboCampaña"));
    cultivo_ = new QComboBox(this);
    cultivo_->setObjectName(QStringLiteral("ComboCultivo"));
    cultivo_->setMinimumContentsLength(16);
    label2_ = Etiqueta(this, "Label2", QStringLiteral("% de superficie (12,89 %):"));
    porcentaje_ = new CajaDecimal(this);
    porcentaje_->setObjectName(QStringLiteral("TextPorcentaje"));
    porcentaje_->setMaximumWidth(90);
    porcentaje_->installEventFilter(this);
    aceptar_ = BotonIcono(this, "Aceptar", QStringLiteral("Ok"), QStringLiteral("Aplicar el porcentaje"));
    gastos_ = Etiqueta(this, "LabelGastos");
    saldo_ = Etiqueta(this, "LabelSaldo");
    saldoComunes_ = Etiqueta(this, "LabelSaldoComunes");
    operaciones_ = Etiqueta(this, "LabelOperaciones");
    total_ = Etiqueta(this, "LabelTotal");
    moneda_ = Etiqueta(this, "Label11");
    verListado_ = Boton(this, "VerListado", QStringLiteral("Ver listado definitivo"));
    aceptarCambios_ = Boton(this, "AceptarCambios", QStringLiteral("Guardar cambios y salir"));
    salir_ = Boton(this, "SalirUsuario", QStringLiteral("Salir sin guardar cambios"));
}

QWidget* FormGesGastosCultivos::CreaBloque(BloqueHoja& b, const char* grid, const char* cabecera,
                                           const char* excluir, const char* incluir, QWidget* totales)
{
    auto* bloque = new QWidget(this);
    b.cabecera = Etiqueta(bloque, cabecera, kTitulosHoja[int(b.lista)]);
    QFont negrita = b.cabecera->font();
    negrita.setBold(true);
    b.cabecera->setFont(negrita);
    b.grid = new Rejilla(bloque);
    b.grid->setObjectName(QString::fromUtf8(grid));
    const bool operaciones = b.lista == ListaHoja::Operaciones;
    b.grid->EstableceColumnas(operaciones ? 5 : 6);
    b.grid->EstableceFilas(kFilasMinimasHoja + 1);
    b.excluir = Boton(bloque, excluir, QStringLiteral("Excluir apunte"));
    b.incluir = Boton(bloque, incluir, QStringLiteral("Incluir apunte"));
    auto* capa = new QVBoxLayout(bloque);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(b.cabecera);
    capa->addWidget(b.grid, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(b.excluir);
    pie->addWidget(b.incluir);
    pie->addStretch();
    pie->addWidget(totales);
    capa->addLayout(pie);
    return bloque;
}

void FormGesGastosCultivos::Dispone()
{
    // The total labels beside their captions.
    const auto totales = [this](std::initializer_list<std::pair<const char*, QLabel*>> pares) {
        auto* w = new QWidget(this);
        auto* capa = new QHBoxLayout(w);
        capa->setContentsMargins(0, 0, 0, 0);
        for (const auto& [texto, etiqueta] : pares) {
            capa->addWidget(new QLabel(QString::fromUtf8(texto), w));
            etiqueta->setMinimumWidth(110);
            etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            capa->addWidget(etiqueta);
        }
        return w;
    };
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Campaña:"), this));
    arriba->addWidget(campaña_);
    arriba->addSpacing(12);
    arriba->addWidget(new QLabel(QStringLiteral("Cultivo:"), this));
    arriba->addWidget(cultivo_);
    arriba->addSpacing(12);
    arriba->addWidget(label2_);
    arriba->addWidget(porcentaje_);
    arriba->addWidget(aceptar_);
    arriba->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(CreaBloque(bloques_[0], "GridExplotaciones", "Label5", "BotonExcluirGenerales",
                               "BotonIncluirGenerales",
                               totales({{"Suma gastos:", gastos_}, {"Total gastos:", saldo_}})),
                    1);
    todo->addWidget(CreaBloque(bloques_[1], "GridComunes", "Label7", "BotonExcluirComunes", "BotonIncluirComunes",
                               totales({{"Total gastos:", saldoComunes_}})),
                    1);
    todo->addWidget(CreaBloque(bloques_[2], "GridOperaciones", "Label9", "BotonExcluirOperaciones",
                               "BotonIncluirOperaciones", totales({{"Total gastos:", operaciones_}})),
                    1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Gastos totales:"), this));
    total_->setMinimumWidth(110);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = total_->font();
    negrita.setBold(true);
    total_->setFont(negrita);
    abajo->addWidget(total_);
    abajo->addWidget(moneda_);
    abajo->addStretch();
    abajo->addWidget(verListado_);
    abajo->addWidget(aceptarCambios_);
    abajo->addWidget(salir_);
    todo->addLayout(abajo);
    resize(980, 700);
}

void FormGesGastosCultivos::Conecta()
{
    connect(campaña_, &QComboBox::activated, this, &FormGesGastosCultivos::EligeCampaña);
    connect(cultivo_, &QComboBox::activated, this, &FormGesGastosCultivos::EligeCultivo);
    connect(porcentaje_, &CajaDecimal::Modificada, this, [this] { modificado_ = true; });
    connect(porcentaje_, &CajaDecimal::Dejada, this,
            [](double valor) { PorcentajeSuperficieCultivo() = float(valor); });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesGastosCultivos::AplicaPorcentaje);
    for (BloqueHoja& b : bloques_) {
        connect(b.grid, &Rejilla::FilaPulsada, this, [this, &b](int fila) { PulsaFila(b, fila); });
        connect(b.excluir, &QPushButton::clicked, this, [this, &b] { Marca(b, true); });
        connect(b.incluir, &QPushButton::clicked, this, [this, &b] { Marca(b, false); });
    }
    connect(verListado_, &QPushButton::clicked, this, &FormGesGastosCultivos::VerListado);
    connect(aceptarCambios_, &QPushButton::clicked, this, &FormGesGastosCultivos::Guarda);
    connect(salir_, &QPushButton::clicked, this, &FormGesGastosCultivos::SalSinGuardar);
}

void FormGesGastosCultivos::Carga()
{
    CentraEnPantalla(this);
    PreguntaSignoMoneda(m_, this, MonedaSinRespuesta::Euro);
    for (BloqueHoja& b : bloques_) {
        const bool operaciones = b.lista == ListaHoja::Operaciones;
        const int n = operaciones ? 5 : 6;
        for (int c = 0; c < n; ++c) {
            const Qt::Alignment a = c < 2 ? Qt::AlignHCenter : c == n - 1 ? Qt::AlignRight : Qt::AlignLeft;
            b.grid->AlineaColumna(c, a | Qt::AlignVCenter);
        }
    }
    RellenaCultivos();
    AjustaCuentasMarcas(m_);
    m_.MarcasGuardadas = static_cast<const Operacion&>(m_);
    if (m_.CultivosCampaña.Num() > 0) {
        cultivoElegido_ = 1;
        MuestraCultivo();
    }
    moneda_->setText(m_.SignoMoneda);
    campaña_->addItem(QStringLiteral("Todas"));
    const int h = m_.ExplotacionActual;
    for (int c = 1; c <= m_.Campañas.Num(h); ++c)
        campaña_->addItem(m_.Campañas.Nombre(h, c));
    campaña_->setCurrentIndex(m_.CampañaActual > 0 ? m_.CampañaActual : 0);
    filtro_ = m_.CampañaActual;
    for (BloqueHoja& b : bloques_) {
        b.excluir->setEnabled(false);
        b.incluir->setEnabled(false);
    }
    RellenaTodas();
}

void FormGesGastosCultivos::RellenaCultivos()
{
    cultivo_->clear();
    plan_.clear();
    superficieTotal_ = 0;
    for (const CultivoCampaña& c : m_.CultivosCampaña) {
        cultivo_->addItem(c.NombreCultivoCampaña);
        plan_.append({c.NombreCultivoCampaña, c.SuperficieCultivoCampaña});
        superficieTotal_ += double(c.SuperficieCultivoCampaña);
    }
}

bool FormGesGastosCultivos::SigueAlPlan()
{
    QList<QPair<QString, float>> plan;
    for (const CultivoCampaña& c : m_.CultivosCampaña)
        plan.append({c.NombreCultivoCampaña, c.SuperficieCultivoCampaña});
    if (plan == plan_)
        return false;
    const QString antes = cultivo_->currentText();
    RellenaCultivos();
    const int fila = cultivo_->findText(antes, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cultivoElegido_ = m_.CultivosCampaña.Num() > 0 ? qMax(fila, 0) + 1 : 0;
    cultivo_->setCurrentIndex(cultivoElegido_ - 1);
    BorraTotales();
    if (cultivoElegido_ > 0) {
        MuestraCultivo();
    } else {
        // No crop left: the headings name none.
        for (BloqueHoja& b : bloques_)
            b.cabecera->setText(kTitulosHoja[int(b.lista)]);
    }
    RellenaTodas();
    return true;
}

// A row struck out is the entry the row shows: rows shown before the book,
// the investments or the notebook changed would strike the entry that now
// stands at their place. The selections go with the old rows.
void FormGesGastosCultivos::AlActivar()
{
    if (SigueAlPlan() || CambiosHoja(m_) == cambiosFuentes_)
        return;
    RellenaTodas();
    for (BloqueHoja& b : bloques_) {
        b.excluir->setEnabled(false);
        b.incluir->setEnabled(false);
    }
}

// The crop's share, the share's caption and the list headings by the crop
// chosen.
void FormGesGastosCultivos::MuestraCultivo()
{
    const CultivoCampaña& c = m_.CultivosCampaña[cultivoElegido_];
    if (superficieTotal_ > 0)
        PorcentajeSuperficieCultivo() =
            float(RedondeaPar(double(c.SuperficieCultivoCampaña) * 100 / superficieTotal_, 2));
    const float p = PorcentajeSuperficieCultivo();
    label2_->setText(QStringLiteral("% de superficie (") + TextoNumero(p) + QStringLiteral(" %):"));
    porcentaje_->EstableceTexto(TextoDecimalesFijos(RedondeaPar(double(p), 2)));
    for (BloqueHoja& b : bloques_)
        b.cabecera->setText(kTitulosHoja[int(b.lista)] + c.NombreCultivoCampaña);
}

void FormGesGastosCultivos::RellenaTodas()
{
    cambiosFuentes_ = CambiosHoja(m_);
    for (BloqueHoja& b : bloques_)
        RellenaLista(b);
}

void FormGesGastosCultivos::Cabeceras(BloqueHoja& b)
{
    const bool operaciones = b.lista == ListaHoja::Operaciones;
    b.grid->LimpiaTextos();
    for (int c = 0; c < (operaciones ? 5 : 6); ++c) {
        b.grid->EstableceTexto(0, c, QString::fromUtf8(operaciones ? kCabecerasOperaciones[c] : kCabecerasHoja[c]));
        b.grid->AnchoColumna(c, operaciones ? kAnchosOperaciones[c] : kAnchosHoja[c]);
    }
    b.grid->AnchoColumna(1, AnchoFechaCostes(*b.grid));
}

// The list's rows made anew; their texts come when shown, struck rows
// drawn struck, the rows in the list's light colour.
void FormGesGastosCultivos::RellenaLista(BloqueHoja& b)
{
    Cabeceras(b);
    const SeleccionCostes s = Seleccion();
    ListaCostes& l = hoja_.listas[size_t(b.lista)];
    switch (b.lista) {
    case ListaHoja::Generales:
        l = RellenaGastosGenerales(m_, s);
        break;
    case ListaHoja::Comunes:
        l = RellenaGastosComunes(m_, s);
        break;
    case ListaHoja::Operaciones:
        l = RellenaGastosOperaciones(m_, s);
        break;
    }
    const bool operaciones = b.lista == ListaHoja::Operaciones;
    // The grid reads the window's own list: made anew with each fill, and
    // the grid is given its texts again with it. An instalment's row is
    // made when the grid asks for it.
    const ListaCostes* lista = &l;
    const Modelo* m = &m_;
    const int n = l.NumFilas();
    const QColor claro = b.claro;
    b.grid->setUpdatesEnabled(false);
    b.grid->EstableceTextos(
        qMax(n, kFilasMinimasHoja),
        [lista, m, operaciones](int fila, int columna) {
            return fila <= lista->NumFilas() ? TextoLineaHoja(lista->Fila(*m, fila), operaciones, columna)
                                             : QString();
        },
        [claro](int, int) { return Rejilla::ColoresCelda{QColor(), claro}; });
    // An amount is never cut: its column takes the width its widest figure
    // needs.
    const int importe = operaciones ? 4 : 5;
    b.grid->AnchoColumna(importe, AnchoTextosVisible(*b.grid, operaciones ? kAnchosOperaciones[4] : kAnchosHoja[5],
                                                     ExtremosHoja(l).Textos()));
    // Only a book or notebook row is ever struck out.
    for (int r = 1; r <= int(l.filas.size()); ++r)
        if (Excluida(m_, b.lista, l.filas[size_t(r - 1)]))
            b.grid->TachaFila(r, true);
    b.grid->setUpdatesEnabled(true);
    b.grid->DesplazaArriba();
    MuestraTotales();
}

void FormGesGastosCultivos::MuestraTotales()
{
    const TotalesHoja t = CalculaTotales(m_, hoja_, PorcentajeSuperficieCultivo());
    gastos_->setText(TextoImporte(t.SumaGastosGenerales));
    saldo_->setText(TextoImporte(t.ParteGastosGenerales));
    saldoComunes_->setText(TextoImporte(t.TotalGastosComunes));
    operaciones_->setText(TextoImporte(t.TotalGastosOperaciones));
    total_->setText(TextoImporte(t.GastosTotales));
}

void FormGesGastosCultivos::BorraTotales()
{
    for (QLabel* l : {gastos_, saldo_, saldoComunes_, operaciones_, total_})
        l->clear();
}
