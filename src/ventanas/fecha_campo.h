#pragma once
// The date of a notebook entry, as the entry editors show it: a read-only box
// that only the month view under it fills, and the "Fecha" button that opens
// the month view. A click elsewhere in the window closes the view.

#include <QObject>

class QCalendarWidget;
class QDate;
class QLineEdit;
class QPushButton;
class QWidget;

class FechaCampo : public QObject {
    Q_OBJECT
public:
    // Makes the box `nombreCaja`, BotonFecha and calendario as children of
    // `ventana`; the editor lays out the box and the button.
    FechaCampo(QWidget* ventana, const char* nombreCaja);

    QLineEdit* Caja() const { return caja_; }
    QPushButton* Boton() const { return boton_; }

    // Shows a day number; 0 leaves the box empty.
    void Muestra(double dia);
    // Closes the month view, as a click elsewhere in the window does.
    void Oculta();

signals:
    // A day clicked in the month view, as a day number; the box shows it.
    void Elegida(double dia);

private:
    void Abre();

    QWidget* ventana_;
    QLineEdit* caja_;
    QPushButton* boton_;
    QCalendarWidget* calendario_;
};
