#pragma once
// What the irrigation and the fertiliser programme share: the place shown
// and its choice ("Seleccionar por:" sectors or farms, ComboFinca), the
// title, the reading of "Programacion " at opening and the emptying of both
// programmes at closing, so that no campaign shows or stores another's.

#include "work/programa_semanal.h"
#include "work/semanas_programa.h"

#include <QDialog>

class ComboElegir;
class QHBoxLayout;
class QLabel;
class QLayout;
class QRadioButton;
struct Modelo;

class VentanaPrograma : public QDialog {
    Q_OBJECT
public:
    ~VentanaPrograma() override;

    LugarPrograma Lugar() const { return lugar_; }
    // False when the user cancelled the reading of the programmes: the
    // window is then not to be shown.
    bool Abierta() const { return abierta_; }

protected:
    // `inicioParcela` and `inicioFinca` begin the title ("Programación de
    // riegos en parcela ").
    VentanaPrograma(Modelo& m, LugarPrograma lugar, const QString& inicioParcela, const QString& inicioFinca,
                    QWidget* padre);

    // Opens on the programmes the constructor read (telling the user when
    // the stored file belongs to other numbers of sectors and farms), makes
    // the place the program's place kind and refreshes a farm's crop; then
    // the title and the list. At the row limit the read takes seconds: past
    // one the progress dialog shows it, and a cancel leaves the programmes
    // empty and gives false.
    bool Abre();
    // The window laid out: the title, the place's options and list in a
    // row, the two grids of `semanas` side by side, then `abajo`.
    void Dispone(const SemanasPrograma& semanas, QLayout* abajo);
    // Whether "Programacion " may be written: a file that did not match is
    // overwritten only once the user agrees.
    bool PuedeGrabarPrograma();
    // Leaving after a write that failed (the writer has said why): what was
    // not stored goes with the window, so the user chooses to stay or go.
    bool SaleSinGuardar();
    // Where the campaign's programme year begins (InicioPrograma).
    double Inicio() const;
    // `n` weeks carried into the notebook, to be stored.
    void AnotaPasadas(int n);
    // Stores with `graba` (GrabaRiegosYPrograma, GrabaAbonadosYPrograma)
    // the programme, and the notebook and its history only when weeks were
    // carried into it since they were last stored: leaving after typing a
    // programme rewrites neither. False when a write failed or the user
    // cancelled the programme's (GrabacionCancelada).
    bool Graba(bool (*graba)(Modelo&, bool, bool, bool*, const GrabaPrograma&));
    // The last Graba stopped by the user: the programme file stored before
    // is whole, and what is shown stays to be stored.
    bool GrabacionCancelada() const { return cancelada_; }

    // A place picked in ComboFinca has become the one shown.
    virtual void LugarCambiado() = 0;

    Modelo& m_;
    LugarPrograma lugar_;
    QLabel* labelTitulo_;
    // Notebook rows carried from the programme whose file could not be
    // written yet: leaving without storing takes them out again.
    int pasadasSinGrabar_ = 0;
    // Weeks were carried into the notebook and the notebook or its history
    // is not stored yet.
    bool cuadernoPorGrabar_ = false;

private:
    void LeeProgramas();
    // The options and the place list, in a row.
    QHBoxLayout* CapaLugar();
    void EscribeTitulo();
    // "Programacion " written under the progress dialog; a failure told.
    bool GrabaProgramaConProgreso();
    void RellenaLugares(bool fincas);
    void EligeLugar(int indice);

    QString inicioParcela_;
    QString inicioFinca_;
    ComboElegir* comboFinca_;
    QRadioButton* optionParcela_;
    QRadioButton* optionFinca_;
    bool ajeno_ = false;
    bool abierta_ = true;
    // The stored programmes, read as the window is made.
    LecturaProgramacion lectura_ = LecturaProgramacion::Falta;
    bool cancelada_ = false;
};
