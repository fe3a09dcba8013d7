#include "platform/rejilla.h"

#include "platform/medidas.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QToolTip>

#include <vector>

// The grid's cells. Texts are kept per column (a null string is a cell never
// written); colours per cell only where they were set, and the type of every
// row up to the last one set (a list of thousands of bold headings sets them
// at once); a fill's functions give the rest.
// Rows here count from 1 as in the grid; the model's own rows from 0.
class ModeloRejilla : public QAbstractTableModel {
public:
    enum : quint8 { kNegrita = 1, kTachada = 2 };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : filas_; }
    int columnCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : columnas_; }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

    static quint64 Clave(int fila, int columna) { return quint64(quint32(fila)) << 32 | quint32(columna); }

    QString Texto(int fila, int columna) const;
    // The length of the longest text of column `columna`, rows 1 … filas_.
    qsizetype LongitudMayor(int columna) const;
    void PonTexto(int fila, int columna, const QString& texto);
    void PonCabecera(int columna, const QString& texto);
    Qt::Alignment Alineacion(int columna) const
    {
        return alineaciones_.value(columna, Qt::AlignLeft | Qt::AlignVCenter);
    }
    quint8 Tipo(int fila) const { return fila >= 0 && size_t(fila) < tipos_.size() ? tipos_[size_t(fila)] : 0; }
    Rejilla::ColoresCelda ColoresDeRelleno(int fila, int columna) const;
    QColor Fondo(int fila, int columna) const;
    void PonTipo(int fila, quint8 bit, bool activo);

    void PonFilas(int filas);
    void PonColumnas(int columnas);
    void Vacia();
    void VaciaTextos();
    // The view repaints once after a run of changes, not once a cell.
    void Avisa();

    int filas_ = 0;
    int columnas_ = 0;
    std::vector<std::vector<QString>> textos_;
    std::vector<QString> cabecera_;
    QHash<quint64, QColor> fondos_;
    QHash<quint64, QColor> fondosFijados_;
    std::vector<quint8> tipos_;
    QHash<int, Qt::Alignment> alineaciones_;
    Rejilla::TextoCelda textoDe_;
    Rejilla::ColoresDeCelda coloresDe_;
    int filasTexto_ = 0;
    mutable std::vector<qint64> pedidos_;
    bool avisoPendiente_ = false;
};

namespace {

// The text written into a data cell; null when none was.
QString TextoEscrito(const std::vector<std::vector<QString>>& textos, int fila, int columna)
{
    if (size_t(columna) < textos.size()) {
        const std::vector<QString>& v = textos[size_t(columna)];
        if (size_t(fila) <= v.size())
            return v[size_t(fila - 1)];
    }
    return {};
}

} // namespace

// Texto of every row, read in one loop: a list of 32 767 rows is measured
// column by column, and the column's written texts are looked up once.
qsizetype ModeloRejilla::LongitudMayor(int columna) const
{
    if (columna < 0 || columna >= columnas_)
        return 0;
    static const std::vector<QString> ninguno;
    const std::vector<QString>& escritos = size_t(columna) < textos_.size() ? textos_[size_t(columna)] : ninguno;
    const int deFuncion = textoDe_ ? filasTexto_ : 0;
    qsizetype mas = 0;
    qint64 pedidos = 0;
    for (int fila = 1; fila <= filas_; ++fila) {
        if (size_t(fila) <= escritos.size() && !escritos[size_t(fila - 1)].isNull()) {
            mas = qMax(mas, escritos[size_t(fila - 1)].size());
        } else if (fila <= deFuncion) {
            ++pedidos;
            mas = qMax(mas, textoDe_(fila, columna).size());
        }
    }
    if (pedidos > 0) {
        if (size_t(columna) >= pedidos_.size())
            pedidos_.resize(size_t(columna) + 1, 0);
        pedidos_[size_t(columna)] += pedidos;
    }
    return mas;
}

QString ModeloRejilla::Texto(int fila, int columna) const
{
    if (fila < 1 || fila > filas_ || columna < 0 || columna >= columnas_)
        return {};
    if (QString escrito = TextoEscrito(textos_, fila, columna); !escrito.isNull())
        return escrito;
    if (textoDe_ && fila <= filasTexto_) {
        if (size_t(columna) >= pedidos_.size())
            pedidos_.resize(size_t(columna) + 1, 0);
        ++pedidos_[size_t(columna)];
        return textoDe_(fila, columna);
    }
    return {};
}

Rejilla::ColoresCelda ModeloRejilla::ColoresDeRelleno(int fila, int columna) const
{
    if (!coloresDe_ || fila < 1 || fila > filasTexto_ || columna < 0 || columna >= columnas_)
        return {};
    return coloresDe_(fila, columna);
}

QColor ModeloRejilla::Fondo(int fila, int columna) const
{
    const auto it = fondos_.constFind(Clave(fila, columna));
    return it != fondos_.cend() ? *it : ColoresDeRelleno(fila, columna).fondo;
}

void ModeloRejilla::PonTexto(int fila, int columna, const QString& texto)
{
    if (textos_.size() <= size_t(columna))
        textos_.resize(size_t(columna) + 1);
    std::vector<QString>& v = textos_[size_t(columna)];
    if (v.size() < size_t(fila))
        v.resize(size_t(fila));
    // A cell written empty is empty, not "never written".
    v[size_t(fila - 1)] = texto.isNull() ? QString(QLatin1String("")) : texto;
    Avisa();
}

void ModeloRejilla::PonCabecera(int columna, const QString& texto)
{
    if (cabecera_.size() <= size_t(columna))
        cabecera_.resize(size_t(columna) + 1);
    cabecera_[size_t(columna)] = texto.isNull() ? QString(QLatin1String("")) : texto;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloRejilla::PonTipo(int fila, quint8 bit, bool activo)
{
    const quint8 tipo = activo ? quint8(Tipo(fila) | bit) : quint8(Tipo(fila) & ~bit);
    if (fila < 0)
        return;
    if (tipo != Tipo(fila)) {
        if (size_t(fila) >= tipos_.size())
            tipos_.resize(size_t(fila) + 1, 0);
        tipos_[size_t(fila)] = tipo;
    }
    Avisa();
}

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const
{
    const int fila = indice.row() + 1;
    const int columna = indice.column();
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Texto(fila, columna);
    case Qt::TextAlignmentRole:
        return int(Alineacion(columna));
    case Qt::BackgroundRole: {
        const QColor fondo = Fondo(fila, columna);
        return fondo.isValid() ? QVariant(QBrush(fondo)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor texto = ColoresDeRelleno(fila, columna).texto;
        return texto.isValid() ? QVariant(QBrush(texto)) : QVariant();
    }
    case Qt::FontRole: {
        const quint8 tipo = Tipo(fila);
        if (!tipo)
            return {};
        // Only bold and strike-through are set: the rest comes from the view.
        QFont f;
        if (tipo & kNegrita)
            f.setBold(true);
        if (tipo & kTachada)
            f.setStrikeOut(true);
        return f;
    }
    default:
        return {};
    }
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // A column never headed shows an empty heading, as the flex grid's fixed
    // row does: never a number the list does not mean.
    if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole)
        return size_t(seccion) < cabecera_.size() ? cabecera_[size_t(seccion)] : QString();
    return QAbstractTableModel::headerData(seccion, orientacion, rol);
}

void ModeloRejilla::PonFilas(int filas)
{
    if (filas == filas_)
        return;
    if (filas > filas_) {
        beginInsertRows({}, filas_, filas - 1);
        filas_ = filas;
        endInsertRows();
        return;
    }
    beginRemoveRows({}, filas, filas_ - 1);
    filas_ = filas;
    for (std::vector<QString>& v : textos_)
        if (v.size() > size_t(filas))
            v.resize(size_t(filas));
    // The rows cut off are gone, as a widget's would be: grown back they
    // come empty, and an on-demand fill is not asked for them.
    const auto fuera = [filas](const auto& e) { return int(e.key() >> 32) > filas; };
    fondos_.removeIf(fuera);
    fondosFijados_.removeIf(fuera);
    if (tipos_.size() > size_t(filas) + 1)
        tipos_.resize(size_t(filas) + 1);
    filasTexto_ = qMin(filasTexto_, filas);
    endRemoveRows();
}

void ModeloRejilla::PonColumnas(int columnas)
{
    if (columnas == columnas_)
        return;
    if (columnas > columnas_) {
        beginInsertColumns({}, columnas_, columnas - 1);
        columnas_ = columnas;
        endInsertColumns();
        return;
    }
    beginRemoveColumns({}, columnas, columnas_ - 1);
    columnas_ = columnas;
    if (textos_.size() > size_t(columnas))
        textos_.resize(size_t(columnas));
    if (cabecera_.size() > size_t(columnas))
        cabecera_.resize(size_t(columnas));
    const auto fuera = [columnas](const auto& e) { return int(quint32(e.key())) >= columnas; };
    fondos_.removeIf(fuera);
    fondosFijados_.removeIf(fuera);
    endRemoveColumns();
}

void ModeloRejilla::Vacia()
{
    beginResetModel();
    filas_ = columnas_ = 0;
    textos_.clear();
    cabecera_.clear();
    fondos_.clear();
    fondosFijados_.clear();
    tipos_.clear();
    textoDe_ = nullptr;
    coloresDe_ = nullptr;
    pedidos_.clear();
    filasTexto_ = 0;
    endResetModel();
}

void ModeloRejilla::VaciaTextos()
{
    for (std::vector<QString>& v : textos_)
        v.clear();
    for (QString& c : cabecera_)
        if (!c.isNull())
            c = QLatin1String("");
    fondos_.clear();
    fondosFijados_.clear();
    tipos_.clear();
    textoDe_ = nullptr;
    coloresDe_ = nullptr;
    pedidos_.clear();
    filasTexto_ = 0;
    if (columnas_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnas_ - 1);
    Avisa();
}

void ModeloRejilla::Avisa()
{
    if (avisoPendiente_)
        return;
    avisoPendiente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            avisoPendiente_ = false;
            if (filas_ > 0 && columnas_ > 0)
                emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
        },
        Qt::QueuedConnection);
}

Rejilla::Rejilla(QWidget* padre) : QTableView(padre), modelo_(new ModeloRejilla(this))
{
    setModel(modelo_);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit FilaPulsada(i.row() + 1); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { emit FilaDobleClic(i.row() + 1); });
}

int Rejilla::Filas() const { return modelo_->filas_ + 1; }
int Rejilla::Columnas() const { return modelo_->columnas_; }

void Rejilla::EstableceFilas(int filas)
{
    modelo_->PonFilas(qMax(0, filas - 1));
}

void Rejilla::EstableceColumnas(int columnas)
{
    modelo_->PonColumnas(qMax(0, columnas));
}

void Rejilla::EstableceTexto(int fila, int columna, const QString& texto)
{
    if (fila < 0 || columna < 0)
        return;
    if (columna >= Columnas())
        modelo_->PonColumnas(columna + 1);
    if (fila == 0) {
        modelo_->PonCabecera(columna, texto);
        return;
    }
    if (fila >= Filas())
        modelo_->PonFilas(fila);
    modelo_->PonTexto(fila, columna, texto);
}

QString Rejilla::Texto(int fila, int columna) const
{
    if (fila == 0)
        return size_t(columna) < modelo_->cabecera_.size() ? modelo_->cabecera_[size_t(columna)] : QString();
    return modelo_->Texto(fila, columna);
}

void Rejilla::EstableceTextos(int filas, TextoCelda texto, ColoresDeCelda colores)
{
    CreceHasta(filas + 1);
    modelo_->textoDe_ = std::move(texto);
    modelo_->coloresDe_ = std::move(colores);
    modelo_->filasTexto_ = modelo_->textoDe_ || modelo_->coloresDe_ ? filas : 0;
    modelo_->pedidos_.assign(size_t(Columnas()), 0);
    modelo_->Avisa();
}

TextosRejilla Rejilla::Textos() const
{
    TextosRejilla t;
    t.filas_ = modelo_->filas_;
    t.columnas_ = modelo_->columnas_;
    t.cabecera_ = modelo_->cabecera_;
    t.textos_ = modelo_->textos_;
    t.textoDe_ = modelo_->textoDe_;
    t.filasTexto_ = modelo_->filasTexto_;
    return t;
}

// As Rejilla::Texto reads the cell, without counting what the fill makes.
QString TextosRejilla::Texto(int fila, int columna) const
{
    if (fila == 0)
        return size_t(columna) < cabecera_.size() ? cabecera_[size_t(columna)] : QString();
    if (fila < 1 || fila > filas_ || columna < 0 || columna >= columnas_)
        return {};
    if (QString escrito = TextoEscrito(textos_, fila, columna); !escrito.isNull())
        return escrito;
    return textoDe_ && fila <= filasTexto_ ? textoDe_(fila, columna) : QString();
}

qint64 Rejilla::TextosPedidos(int columna) const
{
    return size_t(columna) < modelo_->pedidos_.size() ? modelo_->pedidos_[size_t(columna)] : 0;
}

void Rejilla::Limpia()
{
    aspectoFijado_ = false;
    modelo_->Vacia();
}

void Rejilla::LimpiaTextos()
{
    aspectoFijado_ = false;
    modelo_->VaciaTextos();
}

void Rejilla::ColorFila(int fila, const QColor& fondo)
{
    for (int c = 0; c < Columnas(); ++c)
        ColorCelda(fila, c, fondo);
}

void Rejilla::ColorCelda(int fila, int columna, const QColor& fondo)
{
    if (fila < 1 || fila >= Filas() || columna < 0 || columna >= Columnas())
        return;
    if (fondo.isValid())
        modelo_->fondos_.insert(ModeloRejilla::Clave(fila, columna), fondo);
    else
        modelo_->fondos_.remove(ModeloRejilla::Clave(fila, columna));
    modelo_->Avisa();
}

void Rejilla::QuitaColores()
{
    modelo_->fondos_.clear();
    modelo_->Avisa();
}

QColor Rejilla::ColorDeCelda(int fila, int columna) const
{
    return modelo_->Fondo(fila, columna);
}

QColor Rejilla::ColorTextoDeCelda(int fila, int columna) const
{
    return modelo_->ColoresDeRelleno(fila, columna).texto;
}

int Rejilla::ColoresGuardados() const
{
    return int(modelo_->fondos_.size());
}

QColor Rejilla::ColorDeFila(int fila) const
{
    return ColorDeCelda(fila, 0);
}

// The colours as the fill left them are a copy that shares its storage until
// a click paints over them.
void Rejilla::FijaAspecto()
{
    modelo_->fondosFijados_ = modelo_->fondos_;
    aspectoFijado_ = true;
    anchosRelleno_.clear();
    for (int c = 0; c < Columnas(); ++c)
        anchosRelleno_.append(columnWidth(c));
}

void Rejilla::DevuelveAspecto()
{
    if (!aspectoFijado_)
        return;
    modelo_->fondos_ = modelo_->fondosFijados_;
    modelo_->Avisa();
    for (int c = 0; c < qMin(Columnas(), int(anchosRelleno_.size())); ++c)
        if (columnWidth(c) != anchosRelleno_[c])
            setColumnWidth(c, anchosRelleno_[c]);
}

void Rejilla::AlineaColumna(int columna, Qt::Alignment alineacion)
{
    modelo_->alineaciones_[columna] = alineacion | Qt::AlignVCenter;
    modelo_->Avisa();
}

Qt::Alignment Rejilla::Alineacion(int columna) const
{
    return modelo_->Alineacion(columna);
}

void Rejilla::TachaFila(int fila, bool tachada)
{
    if (fila >= 1 && fila < Filas())
        modelo_->PonTipo(fila, ModeloRejilla::kTachada, tachada);
}

void Rejilla::NegritaFila(int fila, bool negrita)
{
    if (fila >= 1 && fila < Filas())
        modelo_->PonTipo(fila, ModeloRejilla::kNegrita, negrita);
}

bool Rejilla::Negrita(int fila, int columna) const
{
    return columna >= 0 && columna < Columnas() && (modelo_->Tipo(fila) & ModeloRejilla::kNegrita);
}

bool Rejilla::Tachada(int fila, int columna) const
{
    return columna >= 0 && columna < Columnas() && (modelo_->Tipo(fila) & ModeloRejilla::kTachada);
}

void Rejilla::AjustaAnchos()
{
    const int porCaracter = PixelesDeTwips(90);
    for (int c = 0; c < Columnas(); ++c) {
        qsizetype mas = Texto(0, c).size();
        for (int f = 1; f < Filas(); ++f)
            mas = qMax(mas, modelo_->Texto(f, c).size());
        const int ancho = int(mas + 2) * porCaracter;
        if (ancho > columnWidth(c))
            setColumnWidth(c, ancho);
    }
}

void Rejilla::DesplazaArriba() { scrollToTop(); }
void Rejilla::DesplazaAbajo() { scrollToBottom(); }

void Rejilla::AnchoColumna(int columna, int twips)
{
    if (columna >= Columnas())
        modelo_->PonColumnas(columna + 1);
    setColumnWidth(columna, PixelesDeTwips(twips));
}

void Rejilla::EnsanchaColumna(int columna, int umbral)
{
    const int twips = int(modelo_->LongitudMayor(columna)) * 90;
    if (twips > umbral)
        AnchoColumna(columna, twips);
}

int Rejilla::FilasQueCaben() const
{
    const int alto = verticalHeader()->defaultSectionSize();
    return qMax(1, alto > 0 ? viewport()->height() / alto : 1);
}

void Rejilla::CreceHasta(int filas)
{
    if (filas > Filas())
        modelo_->PonFilas(filas - 1);
}

void Rejilla::MuestraArriba(int fila)
{
    if (fila < 1 || fila >= Filas() || Columnas() == 0)
        return;
    scrollTo(modelo_->index(fila - 1, 0), QAbstractItemView::PositionAtTop);
}

// Only the cell under the pointer is measured, as the style lays it out to
// paint it (its font, the margins it keeps around a text): a list of any
// length costs one cell's measure. The view's own handling answers a cell
// that fits, with the tooltip the model gives it or none.
bool Rejilla::viewportEvent(QEvent* evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(evento);
    const auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QModelIndex indice = indexAt(ayuda->pos());
    QAbstractItemDelegate* delegado = indice.isValid() ? itemDelegateForIndex(indice) : nullptr;
    if (!delegado)
        return QTableView::viewportEvent(evento);
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    opcion.rect = visualRect(indice);
    if (delegado->sizeHint(opcion, indice).width() <= opcion.rect.width())
        return QTableView::viewportEvent(evento);
    QString texto = indice.data(Qt::DisplayRole).toString();
    // A text that reads as markup is shown as it is, never as markup.
    if (Qt::mightBeRichText(texto))
        texto = Qt::convertFromPlainText(texto, Qt::WhiteSpaceNormal);
    QToolTip::showText(ayuda->globalPos(), texto, viewport(), opcion.rect);
    return true;
}

QRect Rejilla::RectanguloCelda(int fila, int columna) const
{
    return visualRect(modelo_->index(fila - 1, columna));
}

void Rejilla::setCurrentCell(int fila, int columna)
{
    setCurrentIndex(modelo_->index(fila, columna));
}
