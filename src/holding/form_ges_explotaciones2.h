#pragma once
// "Explotaciones": the editor of one holding, opened by the holdings list of
// the hub on a new row, on a copy of the selected holding or on the selected
// holding itself. The holding's name is also the name of its folder, so a
// new name is checked before it is used, and renaming a holding moves its
// folder and renames its files with it.

#include "core/ficheros/explotaciones.h"
#include "ventanas/editor_registro.h"

#include <QList>
#include <QPair>

class ComboElegir;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FormGesExplotaciones2 : public EditorTabla<Explotacion> {
    Q_OBJECT
public:
    // Works on m.EdicionExplotacion as the hub set it.
    explicit FormGesExplotaciones2(Modelo& m, QWidget* padre = nullptr);

    // The prompts the two lists show before a pick.
    static const QString kSeleccionaGrupo;
    static const QString kSeleccionaAdministrador;
    static const QString kGruposDestinatario;

protected:
    void CopiaSeleccion() override;
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    // The constructor's steps: the controls, their arrangement, their
    // signals and keys, and their columns.
    void CreaControles();
    void ColocaControles();
    void Conecta();
    void Liga();

    QLineEdit* Caja(const char* nombre);
    void MuestraListas();
    QString GrupoDeDestinatario(const QString& nombre) const;
    void EligeGrupo(const QString& grupo);
    void EligeAdministrador(const QString& nombre);
    void AbreDocumentoPrograma(const QString& fichero);

    bool CompruebaNombre();
    bool PreparaCarpeta();
    bool UsaCarpetaNueva(const QString& nombre);
    bool Renombra(const QString& antiguo, const QString& nuevo);
    // Puts folder and files back; the row takes its old name again when asked.
    void DeshazRenombre(bool restauraNombre);
    void SigueExplotacionActual();

    QLineEdit* textNombre_ = nullptr;
    ComboElegir* comboGrupos_ = nullptr;
    ComboElegir* comboRepresentante_ = nullptr;
    QLabel* label17_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    // The other boxes, marks and buttons, in the order Tab follows.
    struct Controles {
        QLineEdit *registro, *cif, *telefono1, *telefono2, *domicilio, *codigoPostal, *poblacion, *provincia,
            *correo, *web, *observaciones, *riesgo;
        QPushButton *grupos, *representante, *verArchivo;
        QGroupBox* gestionPlagas;
        QCheckBox *gestion, *ecologica, *integrada, *certificacion, *atria, *otras, *baja;
        QLabel* etiquetaRiesgo;
        QPushButton *ayuda, *excento, *verFicha, *cancelar;
    } c_{};

    // A rename made on this accept, undone when the holdings file cannot
    // be written: the folders and the file names inside the new one.
    struct Renombre {
        QString origen, destino, nombreAntiguo;
        QList<QPair<QString, QString>> ficheros;
    };
    bool renombrado_ = false;
    Renombre renombre_;
    // The folder this accept made (empty when it made none), taken away
    // again when the holdings file cannot be written.
    QString carpetaCreada_;
};
