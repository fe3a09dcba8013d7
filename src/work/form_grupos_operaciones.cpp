#include "work/form_grupos_operaciones.h"

#include "base/textos.h"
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

namespace {

const QColor kClaroGruposOperaciones{192, 192, 255};

} // namespace

FormGruposOperaciones::FormGruposOperaciones(Modelo& m, QWidget* padre)
    : ListaGrupos(m, m.EdicionGrupoOperaciones, kClaroGruposOperaciones, padre)
{
    setObjectName(QStringLiteral("FormGruposOperaciones"));
    setWindowTitle(QStringLiteral("Creación de grupos de operaciones de trabajo en la explotación"));
    CierreCancela();

    QLabel* titulo = CreaTitulo(QStringLiteral("GRUPOS DE OPERACIONES DE CULTIVO"));
    CreaCajaNombre("TextNombreGruposOperaciones");
    pista_ = CreaPista(QStringLiteral("A continuación pulse el botón \"Agregar nuevo nombre de grupo\" o \"Modificar "
                                      "nombre de grupo\" si ya ha sido seleccionado"));
    grid_->setObjectName(QStringLiteral("GridGruposOperaciones"));
    grid_->setToolTip(QStringLiteral("Hacer clic para seleccionar un grupo, para a continuación eliminar o modificar"));
    nuevo_ = BotonIcono(this, "BotonNuevoOperaciones", QStringLiteral("Nu"),
                        QStringLiteral("Agregar nuevo nombre de grupo"));
    modificar_ = BotonIcono(this, "BotonModificarOperaciones", QStringLiteral("Mo"),
                            QStringLiteral("Modificar nombre de grupo"));
    eliminar_ = BotonIcono(this, "EliminarGruposOperaciones", QStringLiteral("El"), QStringLiteral("Eliminar grupo"));
    salir_ = CreaSalida(QStringLiteral("Salir"));

    DisponeGrupos(titulo, FilaPartida({nuevo_, modificar_, eliminar_}, {salir_}));

    connect(grid_, &Rejilla::FilaPulsada, this, &FormGruposOperaciones::Pulsa);
    connect(nuevo_, &QPushButton::clicked, this, &FormGruposOperaciones::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &FormGruposOperaciones::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGruposOperaciones::Elimina);
    connect(salir_, &QPushButton::clicked, this, &FormGruposOperaciones::Sal);

    Ventanas::Registra(this);
    CentraEnPantalla(this);
    AbreLista({Qt::AlignHCenter, Qt::AlignLeft});
}

int FormGruposOperaciones::NumFilas() const
{
    return m_.GruposOperaciones.Num();
}

// A grid that grew shows its last row at the top.
void FormGruposOperaciones::Rellena()
{
    const int n = NumFilas();
    const auto& grupos = m_.GruposOperaciones;
    const bool crece = RellenaNumeradas(
        n, [&grupos](int fila, int) { return grupos[fila].NombreGrupoOperaciones; },
        {{1, kAnchoNombre}});
    if (crece && n > 0)
        grid_->MuestraArriba(n);
}

void FormGruposOperaciones::Pulsa(int fila)
{
    pista_->hide();
    if (EligeFila(fila))
        nombre_->setText(m_.GruposOperaciones[ed_.Seleccion].NombreGrupoOperaciones);
}

void FormGruposOperaciones::Nuevo()
{
    AgregaNombre(m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones, nombre_, pista_,
                 QStringLiteral("grupos de operaciones"));
    AclaraActual();
}

// Its own name counts as used too.
void FormGruposOperaciones::Modifica()
{
    if (RenombraElegida(m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones, nombre_, pista_))
        ActivaBotones();
}

// A group's name is copied into its operations and reports, so deleting it
// changes neither.
void FormGruposOperaciones::Elimina()
{
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumFilas())
        return;
    BorraElegida(QStringLiteral("Confirmar la eliminación de este grupo "), nombre_,
                 m_.GruposOperaciones[fila].NombreGrupoOperaciones, [this, fila] { m_.GruposOperaciones.Borra(fila); });
    AclaraActual();
}

const TablaLlamadores& FormGruposOperaciones::Llamadores()
{
    static const QString texto = QStringLiteral("Selecciona un grupo");
    static const TablaLlamadores tabla{{1, "FormGesPartes", "ComboGruposOperaciones", texto},
                                       {2, "FormGesOperaciones", "ComboCategoria", texto}};
    return tabla;
}

void FormGruposOperaciones::RellenaLlamador()
{
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones);
    Rellena();
    ActivaBotones();
}
