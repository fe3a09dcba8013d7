#pragma once
// One small window with two uses: the backup dialog, where the user picks the
// folder and the name of the backup archive and accepting makes it, and the
// file picker, where an editor attaches a document to the record it edits.

#include "ventanas/servicios.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeView;
struct CopiaSeguridad;
struct Modelo;


class FormDrive : public QDialog {
    Q_OBJECT
public:
    // The backup dialog, for the caller that set c.ModoCopiaSeguridad to -1.
    // The success line goes to `labelNovedades` (the main window's news
    // label) when there is one.
    FormDrive(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre = nullptr);

    // The file picker for `destino` in row `fila` (and, for an enclosure,
    // sub-row `subfila` of plot `fila`). The record changes only on accept.
    FormDrive(Modelo& m, DestinoFichero destino, int fila, int subfila = 0, QWidget* padre = nullptr);

    // The folder chosen in the folder list, and choosing one.
    QString Carpeta() const { return carpeta_; }
    void EstableceCarpeta(const QString& carpeta);

    // Every way of closing clears the backup mode, so no later opening
    // inherits it.
    void done(int resultado) override;

    static const QString kTextoExito;

private:
    explicit FormDrive(Modelo& m, QWidget* padre);
    void Acepta();
    void Elige(const QString& nombre);
    void MuestraFicheros();

    Modelo& m_;
    CopiaSeguridad* copia_ = nullptr;   // null in the picker
    QPointer<QLabel> labelNovedades_;
    DestinoFichero destino_ = DestinoFichero::FichaFitosanitario;
    int fila_ = 0;
    int subfila_ = 0;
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

