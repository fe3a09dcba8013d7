#pragma once
// The dialog in which a campaign of the current holding is created or the
// current campaign renamed, with its start and end dates.

#include <QDate>
#include <QSize>
#include <QDialog>

class QCalendarWidget;
class QLineEdit;
struct Modelo;

// No Q_OBJECT: moc cannot take the "ñ" of the class name, and the dialog
// needs no signals of its own.
class FormCampaña : public QDialog {
public:
    FormCampaña(Modelo& m, QWidget* padre = nullptr);

    void Acepta();
    void Cancela();

protected:
    void reject() override;

private:
    void EligeFecha(int cual);
    void FechaPulsada(const QDate& fecha);
    bool NombreRepetido(const QString& nombre, int excepto) const;
    QString OtraConSusFicheros() const;
    void AceptaNueva(const QString& nombre);
    void AceptaRenombre(const QString& nombre);
    // Aceptar with the name unchanged: only the dates picked are stored.
    void AceptaFechas(const QString& nombre);
    // A rename not accepted leaves the dates the campaign had.
    void DevuelveFechas();
    // A new campaign not created leaves the start dates repaired at opening
    // as they were.
    void DevuelveInicios();
    // Renamed files whose new name the list of campaigns could not take go
    // back to the old one; those that cannot are named to the user.
    void DevuelveFicheros(const QString& sufijoNuevo, const QString& sufijoAntiguo);
    // The same for copies made under the new name: they are removed, and
    // those that cannot be are named to the user.
    void BorraCopias(const QString& sufijoNuevo);
    void Cierra();

    Modelo& m_;
    QLineEdit* textNombre_;
    QLineEdit* textFecha1_;
    QLineEdit* textFecha2_;
    QCalendarWidget* calendario_;
    int fechaCalendario_ = 0;
    // The dialog's size before the month view stretched it, which it takes
    // back when the view closes, so that its controls stand where they
    // stood.
    QSize tamañoSinMes_;
    QDate fecha1_, fecha2_;
    // The renamed campaign's dates when the dialog opened: a date picked is
    // stored at once, and goes back when the rename is not accepted.
    double inicioAntes_ = 0, finAntes_ = 0;
    // The campaigns whose empty start date the opening set to 1 January, with
    // the date each had.
    QList<QPair<int, double>> iniciosAntes_;
    bool cerrado_ = false;
};
