#include "masters/form_ges_grupos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/seccion_maestro.h"
#include "ventanas/ventanas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/servicios.h"
#include "ventanas/teclas.h"
#include "ventanas/textos_libro.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kTemaGrupos = 1;

const QString kFiltroGrupo = QStringLiteral("FILTRO GRUPO DE DESTINATARIO");

} // namespace

FormGesGrupos::FormGesGrupos(Modelo& m, QWidget* padre) : ListaGrupos(m, m.EdicionGrupo, kAmarilloMaestros, padre)
{
    setObjectName(QStringLiteral("FormGesGrupos"));
    setWindowTitle(QStringLiteral("Agregar grupo de destinatario"));

    QLabel* titulo = CreaTitulo(QStringLiteral("GRUPOS DE DESTINATARIOS"));
    CreaCajaNombre("TextNombreGrupos");
    nombre_->setToolTip(QStringLiteral("Introducir un nombre de grupo"));
    pista_ = CreaPista(QStringLiteral("A continuación pulse el botón \"Agregar nuevo nombe de grupo\" o \"Modificar "
                                      "nombre de grupo\" si ya ha sido seleccionado"));
    grid_->setObjectName(QStringLiteral("GridGrupos"));
    grid_->setToolTip(QStringLiteral(
        "Hacer clic para seleccionar un nombre de grupo, para a continuación eliminar o modificar"));
    nuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("Nu"), QStringLiteral("Agregar nuevo nombre de grupo"));
    modificar_ = BotonIcono(this, "BotonModificar", QStringLiteral("Mo"), QStringLiteral("Modificar nombre de grupo"));
    eliminar_ = BotonIcono(this, "EliminarGrupos", QStringLiteral("El"), QStringLiteral("Eliminar elemento del grupo"));
    salir_ = CreaSalida(QStringLiteral("Salir"));
    QPushButton* ayuda = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));

    DisponeGrupos(titulo, FilaPartida({nuevo_, modificar_, eliminar_}, {ayuda, salir_}));

    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesGrupos::Pulsa);
    connect(nuevo_, &QPushButton::clicked, this, &FormGesGrupos::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &FormGesGrupos::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGesGrupos::Elimina);
    connect(salir_, &QPushButton::clicked, this, &FormGesGrupos::Sal);
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaGrupos, this); });

    CentraEnPantalla(this);
    AbreLista({Qt::AlignHCenter, Qt::AlignLeft});
}

int FormGesGrupos::NumFilas() const
{
    return m_.Grupos.Num();
}

void FormGesGrupos::Rellena()
{
    const auto& grupos = m_.Grupos;
    RellenaNumeradas(
        NumFilas(), [&grupos](int fila, int) { return grupos[fila].NombreGrupo; }, {{1, kAnchoNombre}});
}

void FormGesGrupos::Pulsa(int fila)
{
    pista_->hide();
    if (EligeFila(fila))
        nombre_->setText(m_.Grupos[ed_.Seleccion].NombreGrupo);
    else
        filaAnterior_ = 1;
}

void FormGesGrupos::Nuevo()
{
    if (AgregaNombre(m_.Grupos, &Grupo::NombreGrupo, nombre_, pista_, QStringLiteral("grupos de destinatarios")))
        AclaraActual();
}

// Its own name counts as used too.
void FormGesGrupos::Modifica()
{
    RenombraElegida(m_.Grupos, &Grupo::NombreGrupo, nombre_, pista_);
}

void FormGesGrupos::Elimina()
{
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumFilas())
        return;
    const QString& nombre = m_.Grupos[fila].NombreGrupo;
    const auto& destinatarios = m_.Destinatarios;
    if (std::any_of(destinatarios.begin(), destinatarios.end(),
                    [&](const Destinatario& d) { return d.GrupoDestinatario == nombre; })) {
        Dialogo::Aviso(this, QStringLiteral("No se puede eliminar este grupo porque esta siendo usado. Elimine "
                                            "primero los destinatarios asociados."));
        return;
    }
    BorraElegida(QStringLiteral("Confirmar la eliminación de este grupo "), nombre_, nombre,
                 [this, fila] { m_.Grupos.Borra(fila); });
    AclaraActual();
}

// The recipient editor's list is the recipient's group; every other one
// filters a list of people by group, and a group added there shows in it
// unapplied: the new group has nobody in it yet, and the person chosen stays.
const TablaLlamadores& FormGesGrupos::Llamadores()
{
    const auto filtro = [](int origen, const char* ventana, const char* lista, const QString& texto = QString()) {
        return ListaLlamador(origen, ventana, lista, texto, TrasAlta::Muestra);
    };
    const QString sinGrupo = FiltroDestinatario::kGruposDestinatario;
    static const TablaLlamadores tabla{
        {1, "FormGesDestinatarios1", "ComboGrupos", QStringLiteral("Selecciona un grupo de destinatario")},
        filtro(2, "FormGesGastoIngreso", "ComboGruposGI", kFiltroGrupo),
        filtro(3, "FormGesFactura", "ComboGrupos", kFiltroGrupo),
        filtro(4, "FormGesPersonal", "ComboGrupos", kFiltroGrupo),
        filtro(5, "FormGesExplotaciones2", "ComboGrupos", sinGrupo),
        filtro(6, "FormGesDecreto", "ComboGrupoAsesor", sinGrupo),
        filtro(7, "FormGesDecreto", "ComboGrupoTratador", sinGrupo),
        filtro(8, "FormGesDecreto", "ComboGrupoAsociacion", sinGrupo),
        filtro(9, "FormGesAnalisis", "ComboGrupos", sinGrupo),
        filtro(10, "FormGesRevision", "ComboGrupos", sinGrupo),
        filtro(11, "FormGesResiduos", "ComboGrupos", sinGrupo),
        filtro(12, "FormGesPlantacion", "ComboGrupos", sinGrupo),
        filtro(13, "FormGesDesinfeccion", "ComboGrupos", sinGrupo),
        filtro(14, "FormGesMantenimiento", "ComboGrupos", sinGrupo),
        filtro(15, "FormGesCosecha", "ComboGrupos", sinGrupo),
        filtro(16, "FormAgregarFactura", "ComboGruposGI", TextosLibro::kFiltroGrupos)};
    return tabla;
}

void FormGesGrupos::RellenaLlamador()
{
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Grupos, &Grupo::NombreGrupo);
    Rellena();
    ActivaBotones();
}
