#pragma once
// A row of controls that flows onto further rows when its window is too
// narrow for all of them, as the bands of a cool bar wrap: the controls keep
// their order and their own widths, and the row is as tall as the rows it
// takes at the width it has.

#include <QLayout>
#include <QList>

class CapaFluida : public QLayout {
public:
    explicit CapaFluida(QWidget* padre = nullptr, int espacio = 6);
    ~CapaFluida() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int ancho) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;

private:
    // Lays the items out in `r` (only measures unless `coloca`); the height
    // taken.
    int Dispone(const QRect& r, bool coloca) const;

    QList<QLayoutItem*> items_;
    int espacio_;
};
