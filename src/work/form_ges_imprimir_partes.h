#pragma once
// "Imprimir partes de trabajo": which printout of the work reports to make.
// An operation or a worker picked gives that one's table; with neither, the
// list layout of the notebook decides: the listing grouped by group of
// operations (1), the information report (2) or the listing of the group
// chosen in the notebook (3). Both dates set limit the printout to that
// range; a date that cannot be read is told before anything prints. The
// window closes after Imprimir.

#include <QDialog>

class ComboElegir;
class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Modelo;
struct RangoPartes;

class FormGesImprimirPartes : public QDialog {
    Q_OBJECT
public:
    explicit FormGesImprimirPartes(Modelo& m, QWidget* padre = nullptr);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void CreaControles();
    void Dispone();
    void Conecta();
    void Rellena();
    void EligePor(bool porTrabajador);
    void RellenaOperaciones(const QString& grupo);
    void AbreCalendario(int objetivo);
    // The range of the two date boxes; false after telling which text is
    // not a date.
    bool LeeRango(RangoPartes& rango);
    void Imprime();

    Modelo& m_;
    QRadioButton* optionOperacion_ = nullptr;
    QRadioButton* optionTrabajador_ = nullptr;
    ComboElegir* comboGrupos_ = nullptr;
    ComboElegir* comboOperacion_ = nullptr;
    ComboElegir* comboTrabajador_ = nullptr;
    QLineEdit* fecha1_ = nullptr;
    QLineEdit* fecha2_ = nullptr;
    QPushButton* botonFecha1_ = nullptr;
    QPushButton* botonFecha2_ = nullptr;
    QCalendarWidget* calendario_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* cancelar_ = nullptr;

    // The last picks of this opening (their place in the list + 1; 0 none).
    int trabajador_ = 0;
    int operacion_ = 0;
    bool porTrabajador_ = false;
    int objetivoFecha_ = 1;
};
