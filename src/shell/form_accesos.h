#pragma once
// The access-log viewer: the finished runs of the program, newest first.

#include <QDialog>

class QLabel;
class Rejilla;
struct Modelo;

class FormAccesos : public QDialog {
    Q_OBJECT
public:
    // The most runs the list shows.
    static constexpr int kMaxFilas = 500;

    explicit FormAccesos(Modelo& m, QWidget* padre = nullptr);

    // The position of a cell in the grid's flat text array.
    qint16 fgi(int fila, int columna) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Rellena();

    Modelo& m_;
    Rejilla* grid_;
    QList<QLabel*> etiquetas_;
};
