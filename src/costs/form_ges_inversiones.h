#pragma once
// "Cálculo de amortizaciones": the register of the holding's investments,
// depreciated in a straight line in equal annual or monthly instalments. A
// modeless list editor: the form above edits one investment, the grid below
// lists them all, and every stored change writes "Amortizaciones " at once.
// Adding or renaming an investment files it among the masters: the category
// "Amortizaciones" and a subcategory of its name.

#include <QDialog>

class ComboElegir;
class FechaCampo;
class LugarEntrada;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Rejilla;
struct Modelo;

class FormGesInversiones : public QDialog {
    Q_OBJECT
public:
    explicit FormGesInversiones(Modelo& m, QWidget* padre = nullptr);

    // The text-array index of a grid cell, as the program's windows give it.
    int fgi(int fila, int columna) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape leaves as Salir does (and the close box through it).
    void reject() override;

private:
    void CreaControles();
    void Dispone();
    void Conecta();
    void Carga();

    // The instalment of the form, in LabelCuota.
    void CalculaCuotaAmortizacion();
    void Cabecera();
    void Rellena();
    void VaciaFormulario();
    void MuestraRegistro(int fila);
    void GuardaFormulario(int fila);
    void ActivaBotones();
    void ActivaLugar();
    // The line that loses the highlight goes light orange.
    void Aclara(int fila);

    void Nuevo();
    void Modifica();
    void Elimina();
    void BorraTodas();
    void Pulsa(int fila);
    void Inactiva(bool marcada);
    void Sal();
    // Whether the subcategory of `nombre` (and with `conCategoria` the
    // category) are filed or fit in their tables; when not the user is told.
    bool CabenMaestros(const QString& nombre, bool conCategoria);
    // The category and the subcategory an investment is filed under, added
    // in memory only: the master files are written by the masters' own
    // windows, which keep each subcategory's category in its file.
    void AñadeCategoria();
    void AñadeSubcategoria(const QString& nombre);
    // A write that failed leaves the table pending: the next write stores
    // it whole, and leaving asks before it goes unstored.
    bool Graba();
    // Whether the window may go: what is pending stored, or given up by the
    // user (the table read back from its file).
    bool PuedeSalir();
    // After New and Modify no record is bound to the emptied form.
    void Suelta();

    Modelo& m_;
    LugarEntrada* lugar_ = nullptr;
    FechaCampo* fecha_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QLineEdit* valor_ = nullptr;
    QLineEdit* años_ = nullptr;
    QLineEdit* comentario_ = nullptr;
    QRadioButton* anual_ = nullptr;
    QRadioButton* mensual_ = nullptr;
    QLabel* cuota_ = nullptr;
    QLabel* moneda_ = nullptr;
    QCheckBox* general_ = nullptr;
    QCheckBox* inactiva_ = nullptr;
    ComboElegir* cultivo_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    Rejilla* grid_ = nullptr;
    QPushButton* nuevo_ = nullptr;
    QPushButton* modificar_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    QPushButton* borrar_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* ayuda_ = nullptr;
    // The record bound to the form (0 none) and the highlighted line.
    int actual_ = 0;
    int resaltada_ = 1;
    // The day the date box shows (0 none).
    double dia_ = 0;
    bool pendiente_ = false;
};
