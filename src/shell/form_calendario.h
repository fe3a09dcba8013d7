#pragma once
// A month calendar to look dates up; it returns nothing to any other window.

#include <QDialog>

class QCalendarWidget;
class QPushButton;

class FormCalendario : public QDialog {
    Q_OBJECT
public:
    explicit FormCalendario(QWidget* padre = nullptr);

    // Shows the calendar modelessly; one already open is brought to the front.
    static FormCalendario* Muestra(QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QCalendarWidget* monthView1_;
    QPushButton* salir_;
    bool colocada_ = false;
};
