#include "shell/form_drive.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "shell/copia_seguridad.h"
#include "shell/form_entrar.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

const QString FormDrive::kTextoExito = QStringLiteral("Se ha realizado con éxito la copia de seguridad");

FormDrive::FormDrive(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre)
    : QDialog(padre), m_(m), c_(c), labelNovedades_(labelNovedades)
{
    setObjectName(QStringLiteral("FormDrive"));
    setModal(true);

    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes())
        if (volumen.isValid() && volumen.isReady())
            drive1_->addItem(volumen.rootPath());

    carpetas_ = new QFileSystemModel(this);
    carpetas_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    carpetas_->setRootPath(QString());
    dir1_ = new QTreeView(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(carpetas_);
    dir1_->header()->hide();
    for (int col = 1; col < carpetas_->columnCount(); ++col)
        dir1_->hideColumn(col);

    label1_ = new QLabel(QStringLiteral("Selecciona la carpeta de destino"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("Nombre del fichero para comprimir"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    txtNombreZip_ = new QLineEdit(this);
    txtNombreZip_->setObjectName(QStringLiteral("TxtNombreZip"));
    label3_ = new QLabel(QStringLiteral("Seleccione el nombre del fichero en Pdf"), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));

    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("Aceptar"));
    aceptar_->setDefault(true);
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("Cancelar"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(label1_);
    izquierda->addWidget(drive1_);
    izquierda->addWidget(dir1_, 1);
    izquierda->addWidget(label2_);
    izquierda->addWidget(txtNombreZip_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(label3_);
    derecha->addWidget(file1_, 1);
    auto* listas = new QHBoxLayout;
    listas->addLayout(izquierda, 1);
    listas->addLayout(derecha, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(listas, 1);
    capa->addLayout(botones);

    // Only the backup use is offered here: the file list and its label belong
    // to the picker.
    setWindowTitle(QStringLiteral("Copia seguridad"));
    label3_->hide();
    file1_->hide();
    resize(320, 360);

    txtNombreZip_->setText(NombrePropuestoCopiaSeguridad(m_, QDate::currentDate()));

    connect(drive1_, &QComboBox::textActivated, this, [this](const QString& raiz) { EstableceCarpeta(raiz); });
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid()) {
                    carpeta_ = carpetas_->filePath(actual);
                    MuestraFicheros();
                }
            });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this] { Acepta(); });
    connect(aceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { reject(); });

    EstableceCarpeta(QDir::currentPath());
    CentraEnPantalla(this);
}

void FormDrive::EstableceCarpeta(const QString& carpeta)
{
    carpeta_ = QDir::cleanPath(QDir(carpeta).absolutePath());
    const QModelIndex indice = carpetas_->index(carpeta_);
    if (indice.isValid()) {
        dir1_->setCurrentIndex(indice);
        dir1_->scrollTo(indice);
    }
    MuestraFicheros();
}

void FormDrive::MuestraFicheros()
{
    file1_->clear();
    file1_->addItems(QDir(carpeta_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FormDrive::Acepta()
{
    if (c_.ModoCopiaSeguridad == -1) {
        const QString nombre = txtNombreZip_->text();
        // A name that would leave the chosen folder is refused here, and the
        // window stays open so that it can be corrected.
        if (!NombreCopiaSeguridadValido(nombre)) {
            Dialogo::Aviso(this, kMensajeNombreCopiaNoValido);
            txtNombreZip_->setFocus();
            return;
        }
        c_.CarpetaCopiaSeguridad = carpeta_;
        c_.NombreCopiaSeguridad = nombre;
        const bool hecha = CreaCopiaSeguridad(m_, c_, this);
        if (hecha && c_.CopiaSeguridadAbortada == 0 && labelNovedades_)
            labelNovedades_->setText(kTextoExito);
    }
    accept();
}

void FormDrive::done(int resultado)
{
    c_.ModoCopiaSeguridad = 0;
    QDialog::done(resultado);
}

void AbreCopiaSeguridad(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre)
{
    c.ModoCopiaSeguridad = -1;
    FormDrive f(m, c, labelNovedades, padre);
    f.exec();
}
