#include "work/form_ges_operaciones.h"

#include "base/textos.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"
#include "work/work.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kClaroOperaciones{255, 224, 192};
constexpr int kAnchoGrupoOperacion = 2200;
constexpr int kAnchoNombreOperacion = 4330;

const QString kEligeGrupoOperacion = QStringLiteral("Selecciona un Grupo");

// The prompts the group box shows before a pick (at opening, and after a
// refill by the groups editor).
bool EsIndicacionGrupo(const QString& texto)
{
    return texto.compare(kEligeGrupoOperacion, Qt::CaseInsensitive) == 0;
}

} // namespace

FormGesOperaciones::FormGesOperaciones(Modelo& m, QWidget* padre)
    : ListaEditable(m, m.EdicionOperacionTrabajo, kClaroOperaciones, padre)
{
    setObjectName(QStringLiteral("FormGesOperaciones"));
    setWindowTitle(QStringLiteral("Agregar operaciones de trabajo"));
    CierreCancela();

    QLabel* titulo = CreaTitulo(QStringLiteral("LISTADO DE OPERACIONES DE TRABAJO"));
    nombre_ = new QLineEdit(this);
    nombre_->setObjectName(QStringLiteral("TextNombreOperaciones"));
    nombre_->installEventFilter(this);
    grupo_ = CreaComboElegir(this, "ComboCategoria", 30);
    grupo_->installEventFilter(this);
    auto* masGrupo = BotonIcono(this, "BotonGrupo", QStringLiteral("+"), QStringLiteral("Agregar grupo de operaciones"));
    pista_ = CreaPista(QStringLiteral("A continuación pulse el botón \"Agregar nueva operación\" o \"Modificar "
                                      "operación\" si ya ha sido seleccionada"));
    grid_->setObjectName(QStringLiteral("GridOperaciones"));
    grid_->setToolTip(
        QStringLiteral("Hacer clic para seleccionar una operación, para a continuación eliminar o modificar"));
    nuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("Nu"), QStringLiteral("Agregar nueva operación"));
    modificar_ = BotonIcono(this, "BotonModificar", QStringLiteral("Mo"), QStringLiteral("Modificar operación"));
    eliminar_ = BotonIcono(this, "EliminarOperaciones", QStringLiteral("El"), QStringLiteral("Eliminar operación"));
    aceptar_ = CreaSalida(QStringLiteral("Aceptar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setAutoDefault(false);

    auto* filaGrupo = new QHBoxLayout;
    filaGrupo->addWidget(grupo_, 1);
    filaGrupo->addWidget(masGrupo);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo, 0, Qt::AlignHCenter);
    todo->addWidget(new QLabel(QStringLiteral("Introducir el nombre de la operación"), this));
    todo->addWidget(nombre_);
    todo->addWidget(new QLabel(QStringLiteral("Grupo al que pertenece"), this));
    todo->addLayout(filaGrupo);
    todo->addWidget(pista_);
    todo->addWidget(grid_, 1);
    todo->addLayout(FilaPartida({nuevo_, modificar_, eliminar_}, {aceptar_, cancelar}));
    resize(620, 480);

    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesOperaciones::Pulsa);
    connect(nuevo_, &QPushButton::clicked, this, &FormGesOperaciones::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &FormGesOperaciones::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGesOperaciones::Elimina);
    connect(aceptar_, &QPushButton::clicked, this, &FormGesOperaciones::Sal);
    connect(cancelar, &QPushButton::clicked, this, &FormGesOperaciones::Cancela);
    connect(grupo_, &ComboElegir::Elegido, this, [this] { ed_.Modificado = -1; });
    connect(masGrupo, &QPushButton::clicked, this, [this] { AbreGruposOperaciones(m_, this, 2); });

    Ventanas::Registra(this);
    CentraEnPantalla(this);
    AbreLista({Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft});
}

int FormGesOperaciones::NumFilas() const
{
    return m_.OperacionesTrabajo.Num();
}

void FormGesOperaciones::Cabecera()
{
    CabeceraColumnas({{"   Nº", 700},
                      {"Grupo de operaciones", kAnchoGrupoOperacion},
                      {"                  Nombre de la operación", kAnchoNombreOperacion}});
}

// A grid that grew shows its last row at the top.
void FormGesOperaciones::Rellena()
{
    const int n = NumFilas();
    const auto& operaciones = m_.OperacionesTrabajo;
    const bool crece = RellenaNumeradas(
        n,
        [&operaciones](int fila, int columna) {
            return columna == 1 ? operaciones[fila].GrupoOperacionTrabajo : operaciones[fila].NombreOperacionTrabajo;
        },
        {{1, kAnchoGrupoOperacion}, {2, kAnchoNombreOperacion}});
    if (crece && n > 0)
        grid_->MuestraArriba(n);
    RellenaGrupos();
}

void FormGesOperaciones::RellenaGrupos()
{
    grupo_->clear();
    grupo_->addItems(TextosColumna(m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones));
    grupo_->EstableceTexto(kEligeGrupoOperacion);
}

QString FormGesOperaciones::GrupoElegido() const
{
    const QString texto = grupo_->TextoElegido();
    return EsIndicacionGrupo(texto) ? QString() : texto;
}

bool FormGesOperaciones::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == nombre_) {
        if (FiltraCajaNombre(pista_, grupo_, e))
            return true;
    } else if (objeto == grupo_ && EsIntro(e)) {
        nombre_->setFocus();
        return true;
    }
    return ListaEditable::eventFilter(objeto, e);
}

void FormGesOperaciones::Pulsa(int fila)
{
    pista_->hide();
    if (!EligeFila(fila))
        return;
    const OperacionTrabajo& o = m_.OperacionesTrabajo[ed_.Seleccion];
    nombre_->setText(o.NombreOperacionTrabajo);
    grupo_->EstableceTexto(o.GrupoOperacionTrabajo);
}

void FormGesOperaciones::Nuevo()
{
    const QString nombre = nombre_->text();
    if (nombre.isEmpty())
        return;
    if (!m_.OperacionesTrabajo.Crece()) {
        AvisaListaLlena(QStringLiteral("operaciones de trabajo"));
        return;
    }
    ed_.Nuevo = -1;
    ed_.Seleccion = NumFilas();
    OperacionTrabajo& o = m_.OperacionesTrabajo.Ultima();
    o.NombreOperacionTrabajo = nombre;
    o.GrupoOperacionTrabajo = GrupoElegido();
    cambios_.Alta(m_.OperacionesTrabajo);
    ed_.Modificado = -1;
    Rellena();
    nombre_->clear();
    grupo_->EstableceTexto(QString());
    pista_->hide();
}

void FormGesOperaciones::Modifica()
{
    pista_->hide();
    if (NumFilas() == 0 || ed_.Seleccion < 1 || ed_.Seleccion > NumFilas())
        return;
    OperacionTrabajo& o = m_.OperacionesTrabajo[ed_.Seleccion];
    cambios_.Renombra(o.NombreOperacionTrabajo, nombre_->text());
    o.NombreOperacionTrabajo = nombre_->text();
    o.GrupoOperacionTrabajo = GrupoElegido();
    ed_.Modificado = -1;
    Rellena();
    nombre_->clear();
}

// An operation's name is copied into the reports that name it, so deleting
// it changes none of them.
void FormGesOperaciones::Elimina()
{
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumFilas())
        return;
    BorraElegida(QStringLiteral("Confirmar la eliminación de este producto "), nombre_,
                 m_.OperacionesTrabajo[fila].NombreOperacionTrabajo,
                 [this, fila] { m_.OperacionesTrabajo.Borra(fila); });
}

const TablaLlamadores& FormGesOperaciones::Llamadores()
{
    static const TablaLlamadores tabla{{1, "FormGesPartes", "ComboOperacion", QStringLiteral("Selecciona una operación")}};
    return tabla;
}

void FormGesOperaciones::RellenaLlamador()
{
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.OperacionesTrabajo, &OperacionTrabajo::NombreOperacionTrabajo);
    ed_.Origen = 0;
}

bool FormGesOperaciones::Graba()
{
    return GrabaFicheroGeneral(m_);
}

void FormGesOperaciones::VaciaCajas()
{
    nombre_->clear();
}
