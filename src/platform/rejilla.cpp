#include "platform/rejilla.h"

#include "platform/medidas.h"

#include <QHeaderView>

Rejilla::Rejilla(QWidget* padre) : QTableWidget(padre)
{
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    connect(this, &QTableWidget::cellClicked, this, [this](int fila, int) { emit FilaPulsada(fila + 1); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { emit FilaDobleClic(fila + 1); });
}

void Rejilla::EstableceFilas(int filas)
{
    setRowCount(qMax(0, filas - 1));
}

void Rejilla::EstableceColumnas(int columnas)
{
    setColumnCount(qMax(0, columnas));
}

QTableWidgetItem* Rejilla::Celda(int fila, int columna)
{
    if (columna >= columnCount())
        setColumnCount(columna + 1);
    if (fila == 0) {
        QTableWidgetItem* h = horizontalHeaderItem(columna);
        if (!h) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(columna, h);
        }
        return h;
    }
    if (fila > rowCount())
        setRowCount(fila);
    QTableWidgetItem* c = item(fila - 1, columna);
    if (!c) {
        c = new QTableWidgetItem;
        c->setTextAlignment(alineaciones_.value(columna, Qt::AlignLeft | Qt::AlignVCenter));
        setItem(fila - 1, columna, c);
    }
    return c;
}

void Rejilla::EstableceTexto(int fila, int columna, const QString& texto)
{
    if (fila < 0 || columna < 0)
        return;
    Celda(fila, columna)->setText(texto);
}

QString Rejilla::Texto(int fila, int columna) const
{
    if (fila == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(columna);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* c = item(fila - 1, columna);
    return c ? c->text() : QString();
}

void Rejilla::Limpia()
{
    coloresRelleno_.clear();
    coloresFijados_ = false;
    clear();
    setRowCount(0);
    setColumnCount(0);
}

void Rejilla::ColorFila(int fila, const QColor& fondo)
{
    if (fila < 1 || fila > rowCount())
        return;
    for (int c = 0; c < columnCount(); ++c) {
        RecuerdaColor(fila, c);
        Celda(fila, c)->setBackground(fondo);
    }
}

void Rejilla::FijaAspecto()
{
    coloresRelleno_.clear();
    coloresFijados_ = true;
    anchosRelleno_.clear();
    for (int c = 0; c < columnCount(); ++c)
        anchosRelleno_.append(columnWidth(c));
}

void Rejilla::RecuerdaColor(int fila, int columna)
{
    if (!coloresFijados_ || coloresRelleno_.contains({fila, columna}))
        return;
    const QTableWidgetItem* c = item(fila - 1, columna);
    coloresRelleno_.insert({fila, columna}, c ? c->data(Qt::BackgroundRole) : QVariant());
}

void Rejilla::DevuelveAspecto()
{
    for (auto it = coloresRelleno_.cbegin(); it != coloresRelleno_.cend(); ++it)
        if (QTableWidgetItem* c = item(it.key().first - 1, it.key().second))
            c->setData(Qt::BackgroundRole, it.value());
    coloresRelleno_.clear();
    for (int c = 0; c < qMin(columnCount(), int(anchosRelleno_.size())); ++c)
        if (columnWidth(c) != anchosRelleno_[c])
            setColumnWidth(c, anchosRelleno_[c]);
}

QColor Rejilla::ColorDeFila(int fila) const
{
    const QTableWidgetItem* c = fila >= 1 ? item(fila - 1, 0) : nullptr;
    return c ? c->background().color() : QColor();
}

void Rejilla::AlineaColumna(int columna, Qt::Alignment alineacion)
{
    alineaciones_[columna] = alineacion | Qt::AlignVCenter;
    for (int f = 0; f < rowCount(); ++f)
        if (QTableWidgetItem* c = item(f, columna))
            c->setTextAlignment(alineaciones_[columna]);
}

void Rejilla::TachaFila(int fila, bool tachada)
{
    if (fila < 1 || fila > rowCount())
        return;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* celda = Celda(fila, c);
        QFont f = celda->font();
        f.setStrikeOut(tachada);
        celda->setFont(f);
    }
}

void Rejilla::NegritaFila(int fila, bool negrita)
{
    if (fila < 1 || fila > rowCount())
        return;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* celda = Celda(fila, c);
        QFont f = celda->font();
        f.setBold(negrita);
        celda->setFont(f);
    }
}

bool Rejilla::Negrita(int fila, int columna) const
{
    const QTableWidgetItem* c = fila >= 1 ? item(fila - 1, columna) : nullptr;
    return c && c->font().bold();
}

bool Rejilla::Tachada(int fila, int columna) const
{
    const QTableWidgetItem* c = fila >= 1 ? item(fila - 1, columna) : nullptr;
    return c && c->font().strikeOut();
}

void Rejilla::AjustaAnchos()
{
    const int porCaracter = PixelesDeTwips(90);
    for (int c = 0; c < columnCount(); ++c) {
        qsizetype mas = Texto(0, c).size();
        for (int f = 1; f <= rowCount(); ++f)
            mas = qMax(mas, Texto(f, c).size());
        const int ancho = int(mas + 2) * porCaracter;
        if (ancho > columnWidth(c))
            setColumnWidth(c, ancho);
    }
}

void Rejilla::DesplazaArriba() { scrollToTop(); }
void Rejilla::DesplazaAbajo() { scrollToBottom(); }

void Rejilla::LimpiaTextos()
{
    coloresRelleno_.clear();
    coloresFijados_ = false;
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* h = horizontalHeaderItem(c))
            h->setText(QString());
        for (int f = 0; f < rowCount(); ++f)
            if (QTableWidgetItem* celda = item(f, c)) {
                celda->setText(QString());
                celda->setData(Qt::BackgroundRole, QVariant());
                celda->setData(Qt::FontRole, QVariant());
            }
    }
}

void Rejilla::AnchoColumna(int columna, int twips)
{
    if (columna >= columnCount())
        setColumnCount(columna + 1);
    setColumnWidth(columna, PixelesDeTwips(twips));
}

void Rejilla::EnsanchaColumna(int columna, int umbral)
{
    qsizetype mas = 0;
    for (int f = 1; f <= rowCount(); ++f)
        mas = qMax(mas, Texto(f, columna).size());
    const int twips = int(mas) * 90;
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
    if (filas - 1 > rowCount())
        setRowCount(filas - 1);
}

void Rejilla::MuestraArriba(int fila)
{
    if (fila < 1 || fila > rowCount() || columnCount() == 0)
        return;
    scrollToItem(Celda(fila, 0), QAbstractItemView::PositionAtTop);
}

void Rejilla::ColorCelda(int fila, int columna, const QColor& fondo)
{
    if (fila < 1 || fila > rowCount() || columna < 0 || columna >= columnCount())
        return;
    RecuerdaColor(fila, columna);
    Celda(fila, columna)->setBackground(fondo);
}

QColor Rejilla::ColorDeCelda(int fila, int columna) const
{
    const QTableWidgetItem* c = fila >= 1 ? item(fila - 1, columna) : nullptr;
    return c ? c->background().color() : QColor();
}
