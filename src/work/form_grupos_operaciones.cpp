#include "work/form_grupos_operaciones.h"

#include "base/textos.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kClaroGruposOperaciones{192, 192, 255};
constexpr int kAnchoNombreGrupoOperaciones = 4260;

} // namespace

FormGruposOperaciones::FormGruposOperaciones(Modelo& m, QWidget* padre)
    : ListaEditable(m, m.EdicionGrupoOperaciones, kClaroGruposOperaciones, padre)
{
    setObjectName(QStringLiteral("FormGruposOperaciones"));
    setWindowTitle(QStringLiteral("Creación de grupos de operaciones de trabajo en la explotación"));
    CierreCancela();

    auto* titulo = new QLabel(QStringLiteral("GRUPOS DE OPERACIONES DE CULTIVO"), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    nombre_ = new QLineEdit(this);
    nombre_->setObjectName(QStringLiteral("TextNombreGruposOperaciones"));
    nombre_->installEventFilter(this);
    pista_ = new QLabel(QStringLiteral("A continuación pulse el botón \"Agregar nuevo nombre de grupo\" o \"Modificar "
                                       "nombre de grupo\" si ya ha sido seleccionado"),
                        this);
    pista_->setObjectName(QStringLiteral("Label3"));
    pista_->setWordWrap(true);
    pista_->hide();
    grid_->setObjectName(QStringLiteral("GridGruposOperaciones"));
    grid_->setToolTip(QStringLiteral("Hacer clic para seleccionar un grupo, para a continuación eliminar o modificar"));
    nuevo_ = BotonIcono(this, "BotonNuevoOperaciones", QStringLiteral("Nu"),
                        QStringLiteral("Agregar nuevo nombre de grupo"));
    modificar_ = BotonIcono(this, "BotonModificarOperaciones", QStringLiteral("Mo"),
                            QStringLiteral("Modificar nombre de grupo"));
    eliminar_ = BotonIcono(this, "EliminarGruposOperaciones", QStringLiteral("El"), QStringLiteral("Eliminar grupo"));
    salir_ = new QPushButton(QStringLiteral("Salir"), this);
    salir_->setObjectName(QStringLiteral("BotonAgregar"));
    salir_->setAutoDefault(false);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo, 0, Qt::AlignHCenter);
    todo->addWidget(new QLabel(QStringLiteral("Introducir primero el nombre asignado al grupo:"), this));
    todo->addWidget(nombre_);
    todo->addWidget(pista_);
    todo->addWidget(grid_, 1);
    todo->addLayout(FilaPartida({nuevo_, modificar_, eliminar_}, {salir_}));
    resize(520, 420);

    connect(grid_, &Rejilla::FilaPulsada, this, &FormGruposOperaciones::Pulsa);
    connect(nuevo_, &QPushButton::clicked, this, &FormGruposOperaciones::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &FormGruposOperaciones::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGruposOperaciones::Elimina);
    connect(salir_, &QPushButton::clicked, this, &FormGruposOperaciones::Sal);

    Ventanas::Registra(this);
    CentraEnPantalla(this);
    grid_->AlineaColumna(0, Qt::AlignHCenter);
    grid_->AlineaColumna(1, Qt::AlignLeft);
    Cabecera();
    Rellena();
    ActivaBotones();
}

int FormGruposOperaciones::NumFilas() const
{
    return m_.GruposOperaciones.Num();
}

void FormGruposOperaciones::Cabecera()
{
    grid_->LimpiaTextos();
    grid_->EstableceColumnas(2);
    grid_->EstableceTexto(0, 0, QStringLiteral("   Nº"));
    grid_->EstableceTexto(0, 1, QStringLiteral("                      Nombre grupo"));
    grid_->AnchoColumna(0, 700);
    grid_->AnchoColumna(1, kAnchoNombreGrupoOperaciones);
}

void FormGruposOperaciones::Rellena()
{
    const int n = NumFilas();
    const bool crece = grid_->Filas() < n + 1;
    const auto& grupos = m_.GruposOperaciones;
    grid_->EstableceTextos(n, [&grupos](int fila, int columna) {
        return columna == 0 ? TextoNumero(fila) : grupos[fila].NombreGrupoOperaciones;
    });
    grid_->EnsanchaColumna(1, kAnchoNombreGrupoOperaciones);
    if (crece && n > 0)
        grid_->MuestraArriba(n);
}

bool FormGruposOperaciones::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == nombre_) {
        if (FiltraCajaNombre(pista_, salir_, e))
            return true;
    }
    return ListaEditable::eventFilter(objeto, e);
}

void FormGruposOperaciones::Pulsa(int fila)
{
    pista_->hide();
    ed_.Seleccion = qMin(fila, NumFilas());
    if (ed_.Seleccion <= 0) {
        ed_.Seleccion = 0;
        ActivaBotones();
        return;
    }
    Resalta(ed_.Seleccion);
    ActivaBotones();
    nombre_->setText(m_.GruposOperaciones[ed_.Seleccion].NombreGrupoOperaciones);
}

bool FormGruposOperaciones::NombreUsado(const QString& nombre)
{
    const auto& grupos = m_.GruposOperaciones;
    if (std::none_of(grupos.begin(), grupos.end(),
                     [&](const GrupoOperaciones& g) { return g.NombreGrupoOperaciones == nombre; }))
        return false;
    Dialogo::Aviso(this, QStringLiteral("Nombre ya existente"));
    nombre_->setFocus();
    return true;
}

void FormGruposOperaciones::Nuevo()
{
    const QString nombre = nombre_->text();
    if (!nombre.isEmpty() && !NombreUsado(nombre) && m_.GruposOperaciones.Crece()) {
        ed_.Nuevo = -1;
        ed_.Seleccion = NumFilas();
        m_.GruposOperaciones.Ultima().NombreGrupoOperaciones = nombre;
        Rellena();
        ed_.Modificado = -1;
        nombre_->clear();
        pista_->hide();
    }
    AclaraActual();
}

void FormGruposOperaciones::Modifica()
{
    pista_->hide();
    if (NumFilas() > 0) {
        // Its own name counts as used too.
        if (NombreUsado(nombre_->text()))
            return;
        if (ed_.Seleccion > 0 && ed_.Seleccion <= NumFilas()) {
            m_.GruposOperaciones[ed_.Seleccion].NombreGrupoOperaciones = nombre_->text();
            Rellena();
            ed_.Modificado = -1;
            nombre_->clear();
            ed_.Seleccion = 0;
            ActivaBotones();
        }
    }
    AclaraActual();
}

// A group's name is copied into its operations and reports, so deleting it
// changes neither.
void FormGruposOperaciones::Elimina()
{
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumFilas())
        return;
    BorraElegida(QStringLiteral("Confirmar la eliminación de este grupo "), nombre_,
                 [this, fila] { m_.GruposOperaciones.Borra(fila); });
    AclaraActual();
}

void FormGruposOperaciones::RellenaLlamador()
{
    const QStringList nombres = TextosColumna(m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones);
    const QString texto = QStringLiteral("Selecciona un grupo");
    Ventanas::RellenaOrigen({{1, "FormGesPartes", "ComboGruposOperaciones", texto},
                             {2, "FormGesOperaciones", "ComboCategoria", texto}},
                            ed_.Origen, nombres);
    Rellena();
    ActivaBotones();
}

bool FormGruposOperaciones::Graba()
{
    return GrabaFicheroGeneral(m_);
}

void FormGruposOperaciones::VaciaCajas()
{
    nombre_->clear();
}
