#pragma once
// The backup dialog: the user picks the folder and the name of the backup
// archive, and accepting makes it.

#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
struct CopiaSeguridad;
struct Modelo;

class FormDrive : public QDialog {
    Q_OBJECT
public:
    // Shows itself for the use the caller chose by setting
    // c.ModoCopiaSeguridad to -1 first. The success line goes to
    // `labelNovedades` (the main window's news label) when there is one.
    FormDrive(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre = nullptr);

    // The folder chosen in the folder list, and choosing one.
    QString Carpeta() const { return carpeta_; }
    void EstableceCarpeta(const QString& carpeta);

    // Every way of closing clears the mode, so no later opening inherits it.
    void done(int resultado) override;

    static const QString kTextoExito;

private:
    void Acepta();
    void MuestraFicheros();

    Modelo& m_;
    CopiaSeguridad& c_;
    QPointer<QLabel> labelNovedades_;
    QString carpeta_;

    QFileSystemModel* carpetas_ = nullptr;
    QComboBox* drive1_ = nullptr;
    QTreeView* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* txtNombreZip_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};

// The main window's "Copia de seguridad": sets ModoCopiaSeguridad and shows
// the backup dialog modally.
void AbreCopiaSeguridad(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre);
