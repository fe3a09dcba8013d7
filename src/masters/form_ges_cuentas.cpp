#include "masters/form_ges_cuentas.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "masters/seccion_maestro.h"
#include "platform/ancho_cifras.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/textos_libro.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/servicios.h"
#include "ventanas/signo_moneda.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTemaCuentas = 15;
// The balance columns' own width (twips), which a larger figure widens.
constexpr int kAnchoSaldoCuentas = 1300;

const QString kPistaInicio = QStringLiteral("Introducir primero el nombre y saldo inicial de la cuenta");
const QString kPistaEscribe = QStringLiteral(
    "A continuación pulse el botón -Agregar nueva cuenta bancaria- o -Modificar cuenta- si ya ha sido seleccionada");

} // namespace

QString FormGesCuentas::CuentaDeApunte(const Apunte& a)
{
    return ::CuentaDeApunte(a);
}

FormGesCuentas::FormGesCuentas(Modelo& m, QWidget* padre) : ListaEditable(m, m.EdicionCuenta, kAmarilloMaestros, padre)
{
    setObjectName(QStringLiteral("FormGesCuentas"));
    setWindowTitle(QStringLiteral("Cuentas bancarias"));
    CreaControles();
    Coloca();
    Conecta();
    CentraEnPantalla(this);
    PreguntaSignoMoneda(m_, this, MonedaSinRespuesta::Euro,
                        QStringLiteral("Todavía no ha configurado la moneda. Introduce un signo de moneda válido"),
                        QStringLiteral("Signo de moneda"));
    AbreLista({Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft});
    moneda_->setText(m_.SignoMoneda);
    pista_->setText(kPistaInicio);
}

void FormGesCuentas::CreaControles()
{
    titulo_ = CreaTitulo(QStringLiteral("CUENTAS BANCARIAS Y DE EFECTIVO"));
    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromUtf8(nombre));
        c->installEventFilter(this);
        return c;
    };
    nombre_ = caja("TextNombreCuentas");
    saldo_ = caja("TextSaldo");
    comentario_ = caja("TextComentario");
    moneda_ = new QLabel(this);
    moneda_->setObjectName(QStringLiteral("Label5"));
    oculta_ = new QCheckBox(QStringLiteral("Ocultar cuenta"), this);
    oculta_->setObjectName(QStringLiteral("CheckCuenta"));
    pista_ = new QLabel(this);
    pista_->setObjectName(QStringLiteral("Label3"));
    pista_->setWordWrap(true);
    grid_->setObjectName(QStringLiteral("GridCuentas"));
    grid_->setToolTip(QStringLiteral(
        "Hacer clic para seleccionar un nombre de cuenta, para a continuación eliminar o modificar"));
    inicial_ = new QLabel(this);
    inicial_->setObjectName(QStringLiteral("LabelInicial"));
    final_ = new QLabel(this);
    final_->setObjectName(QStringLiteral("LabelFinal"));
    nuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("Nu"), QStringLiteral("Agregar nuevo nombre de cuenta"));
    modificar_ = BotonIcono(this, "BotonModificar", QStringLiteral("Mo"), QStringLiteral("Modificar nombre de cuenta"));
    eliminar_ = BotonIcono(this, "EliminarCuentas", QStringLiteral("El"), QStringLiteral("Eliminar cuenta"));
    borrar_ = BotonIcono(this, "BotonBorrar", QStringLiteral("Bo"), QStringLiteral("Borrar todas las cuentas"));
    salir_ = CreaSalida(QStringLiteral("Salir"));
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
}

void FormGesCuentas::Coloca()
{
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Introducir el nombre de la cuenta:"), this), 0, 0);
    datos->addWidget(nombre_, 0, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Saldo inicial:"), this), 1, 0);
    datos->addWidget(saldo_, 1, 1);
    datos->addWidget(moneda_, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Comentario:"), this), 2, 0);
    datos->addWidget(comentario_, 2, 1, 1, 2);
    datos->addWidget(oculta_, 3, 1);
    datos->setColumnStretch(1, 1);
    auto* totales = new QHBoxLayout;
    totales->addStretch();
    totales->addWidget(inicial_);
    totales->addWidget(final_);
    auto* botones = FilaPartida({nuevo_, modificar_, eliminar_, borrar_}, {ayuda_, salir_});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo_, 0, Qt::AlignHCenter);
    todo->addLayout(datos);
    todo->addWidget(pista_);
    todo->addWidget(grid_, 1);
    todo->addLayout(totales);
    todo->addLayout(botones);
    resize(860, 480);
}

void FormGesCuentas::Conecta()
{
    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesCuentas::Pulsa);
    connect(nuevo_, &QPushButton::clicked, this, &FormGesCuentas::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &FormGesCuentas::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGesCuentas::Elimina);
    connect(borrar_, &QPushButton::clicked, this, &FormGesCuentas::BorraTodas);
    connect(oculta_, &QCheckBox::clicked, this, &FormGesCuentas::Oculta);
    connect(salir_, &QPushButton::clicked, this, &FormGesCuentas::Sal);
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaCuentas, this); });
}

int FormGesCuentas::NumFilas() const
{
    return m_.Cuentas.Num();
}

void FormGesCuentas::Cabecera()
{
    CabeceraColumnas({{"   Nº", 700},
                      {"                      Nombre cuenta", 4260},
                      {" Saldo inicial", kAnchoSaldoCuentas},
                      {" Saldo total", kAnchoSaldoCuentas},
                      {"                           Comentarios", 5000}});
}

// The income and the expenses of the current holding's book by the account
// each entry names, summed in one pass over the book and in its order.
// Each account's income less expenses, in cents: each entry's amount as the
// book shows it, so that an account's balance here is the one its listing
// and the movement filter reach.
QHash<QString, Centimos> FormGesCuentas::MovimientosPorCuenta() const
{
    QHash<QString, Centimos> saldos;
    for (const Apunte& a : m_.Apuntes)
        if (a.GastoApunte == -1 || a.GastoApunte == 0)
            saldos[CuentaDeApunte(a)] += ImporteConSigno(a);
    return saldos;
}

void FormGesCuentas::Rellena()
{
    const int n = NumFilas();
    grid_->CreceHasta(n + 1);
    grid_->setUpdatesEnabled(false);
    const QHash<QString, Centimos> saldos = MovimientosPorCuenta();
    // The labels are the sums of the rows' figures as shown.
    Centimos totalInicial = 0;
    Centimos totalFinal = 0;
    QStringList iniciales;
    QStringList totales;
    for (int i = 1; i <= n; ++i) {
        Cuenta& c = m_.Cuentas[i];
        const Centimos saldo = saldos.value(c.NombreCuenta);
        c.SaldoCuenta = float(EnEuros(saldo));
        const Centimos inicial = CentimosDe(c.SaldoInicialCuenta);
        const Centimos total = saldo + inicial;
        totalInicial += inicial;
        totalFinal += total;
        grid_->EstableceTexto(i, 0, TextoNumero(i));
        grid_->EstableceTexto(i, 1, c.NombreCuenta);
        iniciales << TextoImporte(EnEuros(inicial));
        totales << TextoImporte(EnEuros(total));
        grid_->EstableceTexto(i, 2, iniciales.last());
        grid_->EstableceTexto(i, 3, totales.last());
        grid_->EstableceTexto(i, 4, c.ComentarioCuenta);
        grid_->TachaFila(i, c.OcultaCuenta == -1);
    }
    grid_->EnsanchaColumna(1, 4260);
    grid_->EnsanchaColumna(4, 5000);
    // A balance is never cut with "…": its column takes the width its
    // largest figure needs.
    grid_->AnchoColumna(2, AnchoTextosVisible(*grid_, kAnchoSaldoCuentas, iniciales));
    grid_->AnchoColumna(3, AnchoTextosVisible(*grid_, kAnchoSaldoCuentas, totales));
    inicial_->setText(TextoImporte(EnEuros(totalInicial)));
    final_->setText(TextoImporte(EnEuros(totalFinal)));
    grid_->setUpdatesEnabled(true);
}

bool FormGesCuentas::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == nombre_ || objeto == saldo_ || objeto == comentario_) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        if (e->type() == QEvent::FocusIn) {
            nuevo_->setEnabled(true);
            eliminar_->setEnabled(false);
            if (caja == saldo_)
                QTimer::singleShot(0, saldo_, [this] { saldo_->selectAll(); });
        } else if (e->type() == QEvent::FocusOut && caja == saldo_) {
            saldo_->setText(CifrasDeImporte(saldo_->text()));
        } else if (EsIntro(e)) {
            QWidget* siguiente = caja == nombre_ ? static_cast<QWidget*>(saldo_)
                                 : caja == saldo_ ? static_cast<QWidget*>(comentario_)
                                                  : static_cast<QWidget*>(salir_);
            siguiente->setFocus(Qt::TabFocusReason);
            return true;
        } else if (EsTeclaDeEscritura(e)) {
            ed_.Modificado = -1;
            Pista(true);
        }
    }
    return ListaEditable::eventFilter(objeto, e);
}

void FormGesCuentas::Pista(bool escribiendo)
{
    pista_->setText(escribiendo ? kPistaEscribe : kPistaInicio);
}

void FormGesCuentas::Pulsa(int fila)
{
    Pista(true);
    if (!EligeFila(fila)) {
        filaAnterior_ = 1;
    } else {
        const Cuenta& c = m_.Cuentas[ed_.Seleccion];
        nombre_->setText(c.NombreCuenta);
        // In plain figures to the cent, so that Modificar keeps it as it is:
        // a large balance must not turn into a power of ten the box cannot
        // read, nor a stored NaN into "nan" (it shows as 0).
        saldo_->setText(CifrasAlCentimo(c.SaldoInicialCuenta));
        comentario_->setText(c.ComentarioCuenta);
        oculta_->setChecked(c.OcultaCuenta == -1);
    }
}

bool FormGesCuentas::NombreUsado(const QString& nombre, int propia)
{
    return ListaEditable::NombreUsado(
        nombre, propia, [this](int k) { return m_.Cuentas[k].NombreCuenta; }, nombre_);
}

void FormGesCuentas::Nuevo()
{
    if (!nombre_->text().isEmpty()) {
        if (NombreUsado(nombre_->text(), 0))
            return;
        if (m_.Cuentas.Crece()) {
            ed_.Nuevo = -1;
            ed_.Seleccion = NumFilas();
            Cuenta& c = m_.Cuentas.Ultima();
            c.NombreCuenta = nombre_->text();
            c.SaldoInicialCuenta = float(NumeroInicial(CifrasDeImporte(saldo_->text())));
            c.ComentarioCuenta = comentario_->text();
            c.OcultaCuenta = 0;
            cambios_.Alta(m_.Cuentas);
            Rellena();
            ed_.Modificado = -1;
            VaciaCajas();
            Pista(false);
        } else {
            // A full list says so and keeps what was typed.
            AvisaListaLlena(QStringLiteral("cuentas"));
        }
    }
    AclaraActual();
    RehaceFiltroLibro();
}

// Two accounts of one name would each count the other's entries: a change to
// another account's name is refused as an addition is. The book's entries
// name their account, so an account they use keeps its name: renamed, its
// entries would belong to no account and its balance would lose them.
void FormGesCuentas::Modifica()
{
    Pista(false);
    const int fila = ed_.Seleccion;
    if (NumFilas() > 0 && fila > 0 && fila <= NumFilas()) {
        if (NombreUsado(nombre_->text(), fila))
            return;
        if (nombre_->text() != m_.Cuentas[fila].NombreCuenta && Usada(fila)) {
            Dialogo::Aviso(this, QStringLiteral("No se puede cambiar el nombre de esta cuenta porque esta siendo "
                                                "usada. Cree una cuenta nueva y oculte esta si ya no la usa"));
            nombre_->setFocus();
            return;
        }
        Cuenta& c = m_.Cuentas[fila];
        cambios_.Renombra(c.NombreCuenta, nombre_->text());
        c.NombreCuenta = nombre_->text();
        c.SaldoInicialCuenta = float(NumeroInicial(CifrasDeImporte(saldo_->text())));
        c.ComentarioCuenta = comentario_->text();
        Rellena();
        ed_.Modificado = -1;
        VaciaCajas();
        ed_.Seleccion = 0;
    }
    AclaraActual();
    RehaceFiltroLibro();
}

void FormGesCuentas::Oculta()
{
    const int fila = qMin(ed_.Seleccion, NumFilas());
    if (fila > 0)
        m_.Cuentas[fila].OcultaCuenta = oculta_->isChecked() ? -1 : 0;
    ed_.Modificado = -1;
    if (fila > 0)
        grid_->TachaFila(grid_->FilaActual(), m_.Cuentas[fila].OcultaCuenta == -1);
}

// An entry of the current holding's book names the account.
bool FormGesCuentas::Usada(int fila) const
{
    const QString& nombre = m_.Cuentas[fila].NombreCuenta;
    const auto& libro = m_.Apuntes;
    return std::any_of(libro.begin(), libro.end(), [&](const Apunte& a) { return CuentaDeApunte(a) == nombre; });
}

void FormGesCuentas::Elimina()
{
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumFilas())
        return;
    if (Usada(fila)) {
        Dialogo::Aviso(this, QStringLiteral("No se puede eliminar esta cuenta porque esta siendo usada. Elimine "
                                            "primero los apuntes asociados a la cuenta o ocúltela"));
        return;
    }
    if (Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de esta cuenta "))) {
        cambios_.Borra(m_.Cuentas[fila].NombreCuenta);
        m_.Cuentas.Borra(fila);
        ed_.Modificado = -1;
        ed_.Seleccion = 0;
        ActivaBotones();
        Cabecera();
        VaciaCajas();
        Rellena();
    } else {
        ed_.Seleccion = 0;
        ActivaBotones();
        VaciaCajas();
        nombre_->setFocus();
    }
    AclaraActual();
}

void FormGesCuentas::BorraTodas()
{
    if (NumFilas() > 0 && Dialogo::Confirma(this, QStringLiteral("Confirmar el borrado de todas las cuentas "))) {
        for (const Cuenta& c : m_.Cuentas)
            cambios_.Borra(c.NombreCuenta);
        m_.Cuentas.Limpia();
        ed_.Seleccion = 0;
        VaciaCajas();
        Pista(false);
        Cabecera();
        Rellena();
        ActivaBotones();
        ed_.Modificado = -1;
    }
    salir_->setFocus();
}

// The book window's account filter, when it is open: "Todas" and every
// account, hidden ones too.
void FormGesCuentas::RehaceFiltroLibro()
{
    auto* filtro =
        Ventanas::BuscaControl<QComboBox>(QStringLiteral("FormGesGastosIngresos"), QStringLiteral("ComboCuentas"));
    if (!filtro)
        return;
    filtro->clear();
    filtro->addItem(QStringLiteral("Todas"));
    for (const Cuenta& c : m_.Cuentas)
        filtro->addItem(c.NombreCuenta);
    filtro->setCurrentIndex(m_.IndiceCuentaOrigen < filtro->count() ? m_.IndiceCuentaOrigen : -1);
}

const TablaLlamadores& FormGesCuentas::Llamadores()
{
    static const TablaLlamadores tabla{{4, "FormGesGastoIngreso", "ComboCuentaOrigen", TextosLibro::kSeleccionCuenta},
                                       {5, "FormAgregarFactura", "ComboCuentaOrigen", TextosLibro::kSeleccionCuenta}};
    return tabla;
}

// The book entry's and the book invoice's lists hold the accounts not
// hidden.
void FormGesCuentas::RellenaLlamador()
{
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Cuentas, [](const Cuenta& c) -> std::optional<QString> {
        if (c.OcultaCuenta == -1)
            return std::nullopt;
        return c.NombreCuenta;
    });
}

bool FormGesCuentas::Graba()
{
    return GrabaFicheroCuentas(m_);
}

void FormGesCuentas::VaciaCajas()
{
    nombre_->clear();
    saldo_->clear();
    comentario_->clear();
}
