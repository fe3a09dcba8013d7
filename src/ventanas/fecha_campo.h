#pragma once
// The date of a notebook entry, as the entry editors show it: a read-only box
// that only the month view under it fills, and the "Fecha" button that opens
// the month view, as a click on the box does. A click elsewhere in the window
// closes the view.

#include <QObject>

class QCalendarWidget;
class QDate;
class QLineEdit;
class QPushButton;
class QWidget;

// The month view of a read-only date box, floating over `ventana`, hidden
// until opened (`calendario`) and closed again by a click elsewhere in the
// window.
QCalendarWidget* CreaMesFlotante(QWidget* ventana);
// Opens it under `caja` (300 twips below its top, at its left), kept inside
// its window and above the rest, on the box's date (PonMesEnCaja).
void AbreMesBajo(QCalendarWidget* mes, QLineEdit* caja);

// The day a date box shows, in the program's date text ("05/03/2026") or
// the system's short one; an invalid date when it shows none.
QDate FechaDeCaja(const QLineEdit* caja);
// Sets a month view on the day the date box shows, or on today when it
// shows none.
void PonMesEnCaja(QCalendarWidget* mes, const QLineEdit* caja);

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
    QLineEdit* caja_;
    QPushButton* boton_;
    QCalendarWidget* calendario_;
};
