#pragma once
// The users window: the login option, the list of users and the commands
// that add, change and delete them. Changes stay in memory until the window
// closes, then the users and settings files are written once; when they
// cannot be, the window stays open.

#include "core/estado.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class Rejilla;
struct Modelo;

// Writes the users file and the settings file, first turning any password
// still kept as typed into its hash. True when both were written.
bool GuardaUsuarios(Modelo& m);

class FormGesUsuarios : public QDialog {
    Q_OBJECT
public:
    explicit FormGesUsuarios(Modelo& m, QWidget* padre = nullptr);

    // Editor state of the users table: NuevoUsuario, EditandoUsuario,
    // ModificadoUsuario and SeleccionUsuario. It lives as long as this window,
    // the only place users are edited.
    EstadoEdicion EdicionUsuario;

    // The position of a cell in the grid's flat text array.
    qint16 fgi(int fila, int columna) const;

    // Refills the rows and sets which buttons can be used.
    void Refresca();

    void CheckUsuarioClick(bool marcado);
    void PulsaFila(int fila);
    void NewUsuario();
    void ModificarUsuario();
    void EliminarUsuario();
    void SalirUsuario();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool SeleccionValida() const;
    void Cabecera();
    void HabilitaBotones();
    void AbreEditor();

    Modelo& m_;
    QCheckBox* checkUsuario_;
    Rejilla* grid_;
    QPushButton* nuevo_;
    QPushButton* modificar_;
    QPushButton* eliminar_;
    QPushButton* imprimir_;
    // The row painted with the highlight colour, which turns light yellow
    // once another row is picked.
    int filaResaltada_ = 0;
};
