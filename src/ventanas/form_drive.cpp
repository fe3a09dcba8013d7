#include "ventanas/form_drive.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/medidas.h"
#include "ventanas/copia_seguridad.h"
#include "ventanas/controles.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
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

namespace {

template <class T>
T* Fila(Tabla<T>& t, int fila)
{
    return fila >= 1 && fila <= t.Num() ? &t[fila] : nullptr;
}

// A column the picker fills, of either text type.
class ColumnaDrive {
public:
    ColumnaDrive() = default;
    ColumnaDrive(QString* texto) : texto_(texto) {}
    ColumnaDrive(TextoFila* texto) : fila_(texto) {}
    explicit operator bool() const { return texto_ || fila_; }
    QString Valor() const { return texto_ ? *texto_ : QString(*fila_); }
    void Pon(const QString& v)
    {
        if (texto_)
            *texto_ = v;
        else
            *fila_ = v;
    }

private:
    QString* texto_ = nullptr;
    TextoFila* fila_ = nullptr;
};

// The column the picker fills, or none when the row (or the enclosure) does
// not exist: a stale row number must never reach the tables.
ColumnaDrive Columna(Modelo& m, DestinoFichero destino, int fila, int subfila)
{
    switch (destino) {
    case DestinoFichero::FichaFitosanitario:
        if (auto* r = Fila(m.Fitosanitarios, fila))
            return &r->FichaFitosanitario;
        break;
    case DestinoFichero::FicheroAnalisis:
        if (auto* r = Fila(m.Analisis, fila))
            return &r->FicheroAnalisis;
        break;
    case DestinoFichero::FicheroRecintoParcela:
        if (auto* r = Fila(m.Parcelas, fila)) {
            const int recintos = qMin(int(r->NumRecintosParcela), Parcela::MaxRecintos);
            if (subfila >= 1 && subfila <= recintos)
                return &r->RecintosParcela[size_t(subfila)].FicheroRecintoParcela;
        }
        break;
    case DestinoFichero::FichaEstructural:
        if (auto* r = Fila(m.Estructurales, fila))
            return &r->FichaEstructural;
        break;
    case DestinoFichero::FichaRastrojo:
        if (auto* r = Fila(m.Rastrojos, fila))
            return &r->FichaRastrojo;
        break;
    case DestinoFichero::FichaResiduo:
        if (auto* r = Fila(m.Residuos, fila))
            return &r->FichaResiduo;
        break;
    case DestinoFichero::FichaPlaga:
        if (auto* r = Fila(m.Plagas, fila))
            return &r->FichaPlaga;
        break;
    case DestinoFichero::FotoPlaga:
        if (auto* r = Fila(m.Plagas, fila))
            return &r->FotoPlaga;
        break;
    case DestinoFichero::FicheroApunte:
        if (auto* r = Fila(m.Apuntes, fila))
            return &r->FicheroApunte;
        break;
    case DestinoFichero::FicheroFacturaCompra:
        if (auto* r = Fila(m.FacturasCompra, fila))
            return &r->FicheroFacturaCompra;
        break;
    case DestinoFichero::FicheroFacturaVenta:
        if (auto* r = Fila(m.FacturasVenta, fila))
            return &r->FicheroFacturaVenta;
        break;
    }
    return {};
}

// The editor whose record the picker changes; its accept saves the path.
EstadoEdicion& Edicion(Modelo& m, DestinoFichero destino)
{
    switch (destino) {
    case DestinoFichero::FichaFitosanitario:
        return m.EdicionFitosanitario;
    case DestinoFichero::FicheroAnalisis:
        return m.EdicionAnalisis;
    case DestinoFichero::FicheroRecintoParcela:
        return m.EdicionParcela;
    case DestinoFichero::FichaEstructural:
        return m.EdicionEstructural;
    case DestinoFichero::FichaRastrojo:
        return m.EdicionRastrojo;
    case DestinoFichero::FichaResiduo:
        return m.EdicionResiduo;
    case DestinoFichero::FichaPlaga:
    case DestinoFichero::FotoPlaga:
        return m.EdicionPlaga;
    case DestinoFichero::FicheroApunte:
        return m.EdicionApunte;
    case DestinoFichero::FicheroFacturaCompra:
    case DestinoFichero::FicheroFacturaVenta:
        return m.EdicionFactura;
    }
    return m.EdicionFitosanitario;   // not reached: every target is listed above
}

} // namespace

FormDrive::FormDrive(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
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
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);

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

    txtNombreZip_->setText(NombrePropuestoCopiaSeguridad(m_, QDate::currentDate()));

    connect(drive1_, &QComboBox::textActivated, this, [this](const QString& raiz) { EstableceCarpeta(raiz); });
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid()) {
                    carpeta_ = carpetas_->filePath(actual);
                    MuestraFicheros();
                }
            });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* elemento) {
        if (copia_)
            Acepta();
        else if (elemento)
            Elige(elemento->text());
    });
    connect(aceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { reject(); });
}

FormDrive::FormDrive(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre)
    : FormDrive(m, padre)
{
    copia_ = &c;
    labelNovedades_ = labelNovedades;

    // The file list and its label belong to the picker.
    setWindowTitle(QStringLiteral("Copia seguridad"));
    label3_->hide();
    file1_->hide();
    resize(320, 360);

    // The folder of the last copy of this run, else the user's own folder:
    // never wherever the program happened to be started from.
    const QString ultima = c.CarpetaCopiaSeguridad;
    EstableceCarpeta(!ultima.isEmpty() && QFileInfo(ultima).isDir() ? ultima : QDir::homePath());
    CentraEnPantalla(this);
}

FormDrive::FormDrive(Modelo& m, DestinoFichero destino, int fila, int subfila, QWidget* padre)
    : FormDrive(m, padre)
{
    destino_ = destino;
    fila_ = fila;
    subfila_ = subfila;

    setWindowTitle(QStringLiteral("Seleccione fichero"));
    label1_->hide();
    label2_->hide();
    txtNombreZip_->hide();
    dir1_->setMinimumHeight(PixelesDeTwips(3870));
    resize(PixelesDeTwips(8955), sizeHint().height());

    // A record that already names a document opens the lists where that
    // document lies, which is usually where its successor is.
    QString inicio = QDir::currentPath();
    if (const ColumnaDrive columna = Columna(m_, destino_, fila_, subfila_)) {
        const QString valor = columna.Valor();
        const QFileInfo actual(valor);
        if (!valor.isEmpty() && actual.isAbsolute() && actual.absoluteDir().exists())
            inicio = actual.absolutePath();
    }
    EstableceCarpeta(inicio);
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
    if (!copia_) {
        // Without a file chosen there is nothing to attach: the picker stays
        // open until a file is chosen or the user cancels.
        const QList<QListWidgetItem*> elegidos = file1_->selectedItems();
        if (!elegidos.isEmpty())
            Elige(elegidos.first()->text());
        return;
    }
    if (copia_->ModoCopiaSeguridad == -1) {
        const QString nombre = txtNombreZip_->text();
        // A name that would leave the chosen folder is refused here, and the
        // window stays open so that it can be corrected.
        if (!NombreCopiaSeguridadValido(nombre)) {
            Dialogo::Aviso(this, kMensajeNombreCopiaNoValido);
            txtNombreZip_->setFocus();
            return;
        }
        copia_->CarpetaCopiaSeguridad = carpeta_;
        copia_->NombreCopiaSeguridad = nombre;
        const bool hecha = CreaCopiaSeguridad(m_, *copia_, this);
        if (hecha && copia_->CopiaSeguridadAbortada == 0 && labelNovedades_)
            labelNovedades_->setText(kTextoExito);
    }
    accept();
}

void FormDrive::Elige(const QString& nombre)
{
    // The record is written here and only here, so that a file merely
    // clicked and then cancelled leaves the record as it was.
    ColumnaDrive columna = Columna(m_, destino_, fila_, subfila_);
    if (!columna) {
        reject();
        return;
    }
    columna.Pon(QDir(carpeta_).filePath(nombre));
    Edicion(m_, destino_).Modificado = -1;
    accept();
}

void FormDrive::done(int resultado)
{
    if (copia_)
        copia_->ModoCopiaSeguridad = 0;
    QDialog::done(resultado);
}

void AbreCopiaSeguridad(Modelo& m, CopiaSeguridad& c, QLabel* labelNovedades, QWidget* padre)
{
    c.ModoCopiaSeguridad = -1;
    FormDrive f(m, c, labelNovedades, padre);
    f.exec();
}

bool EligeFichero(Modelo& m, DestinoFichero destino, int fila, int subfila, QWidget* padre)
{
    if (!Columna(m, destino, fila, subfila))
        return false;
    FormDrive f(m, destino, fila, subfila, padre);
    return f.exec() == QDialog::Accepted;
}
