#pragma once
// The staff editor "Mano de obra. Personal": one worker of the current holding
// (a recipient of the master), the contract, the hourly rates and the bank
// data. The holding hub opens it on a new row or on the selected one; the
// work-report editor opens it on a new row after setting OrigenPersona to 1,
// and a changed accept then refills that editor's worker list while it is
// open.

#include "core/ficheros/estructura.h"
#include "ventanas/editor_registro.h"
#include "ventanas/par_opciones.h"

#include <QSet>

class ComboElegir;
class QCalendarWidget;
class QDate;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class FormGesPersonal : public EditorTabla<Persona> {
public:
    explicit FormGesPersonal(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // The four kinds of contract, in the order of the list.
    static const QStringList& TiposContrato();
    // The prompts of the person list; neither is ever stored as a name.
    static bool EsMarcador(const QString& texto);

    // Accept, as AceptarPersonal runs it.
    void AceptarPersonal();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlGrabar() override;
    void AlCerrar() override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The constructor's steps: the controls, their arrangement, their signals and keys, and their columns.
    void CreaControles();
    void ColocaControles();
    void Conecta();
    void Liga();

    void EligePersona(const QString& nombre);
    void FiltraGrupo(const QString& grupo);
    void FechaPulsada(const QDate& fecha);
    bool FilaValida() const;

    QLabel* label16_;
    QLabel* cabecera_;
    QPushButton* botonGrupos_;
    QPushButton* botonPersonal_;
    QPushButton* verArchivo_;
    QPushButton* botonFecha_;
    QPushButton* cancelar_;
    ComboElegir* comboGrupos_;
    ComboElegir* comboPerceptor_;
    QLineEdit* fechaPersonal_;
    QCalendarWidget* calendario_;
    QLineEdit* textCargo_;
    ParOpciones contratacion_; // contratado, no contratado
    ComboElegir* comboContrato_;
    CajaDecimal* costoNormal_;
    CajaDecimal* costoExtra_;
    CajaDecimal* costoSocial_;
    QLineEdit* textEntidad_;
    QLineEdit* textCuenta_;
    QLineEdit* textObservaciones_;
    QPushButton* aceptar_;

    // The rate boxes the user typed in.
    QSet<CajaDecimal*> tecleadas_;
};
