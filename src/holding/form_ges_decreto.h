#pragma once
// The register of qualified staff "Registro sobre decreto 1311/2012": one
// entry of the holding's advisers, applicators and advisory association, with
// the farming schemes the holding follows. The holding hub opens it on a new
// row or on the selected one; the treatment and order editors open it on a
// new row after setting OrigenAsesor, whose lists every way out refills.

#include "core/ficheros/asesores_amortizaciones.h"
#include "ventanas/editor_registro.h"

#include <QList>

class FiltroDestinatario;
class QLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FormGesDecreto : public EditorTabla<Asesor> {
public:
    explicit FormGesDecreto(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number: those of the
    // advisers' names and those of the applicators' names. The treatment's
    // two "+" are callers 1 (adviser) and 5 (applicator).
    static const TablaLlamadores& LlamadoresAsesor();
    static const TablaLlamadores& LlamadoresAplicador();

    // The texts the person lists show while nobody is chosen; none of them
    // is ever stored as a name.
    static bool EsMarcador(const QString& texto);

    // Accept, as AceptarRd runs it.
    void AceptarRd();

protected:
    void AlAbrir() override;
    void Graba() override;
    void AlCerrar() override;
    void showEvent(QShowEvent* e) override;

private:
    // The constructor's steps: the controls of each frame, then what they do.
    QLayout* CreaCabecera();
    QWidget* CreaMarcoAsesor();
    QWidget* CreaMarcoAplicador();
    QWidget* CreaMarcoAsociacion();
    QWidget* CreaMarcoGestion();
    QLayout* CreaOrdenes();
    void ConectaOpciones();
    void ConectaListas();
    void ConectaTeclas();
    // Every way out refills the lists of the caller the number names.
    void RellenaLlamador();

    void MuestraIdentificacionAsesor();
    void MuestraCarnetTratador();
    void MuestraOpciones();
    void EligeAsesor();
    void EligeTratador();
    void EligeAsociacion();
    void FiltraGrupo(FiltroDestinatario* filtro, QString Asesor::*columna);

    QLabel* label16_;
    QRadioButton* asesorPropio_;
    QRadioButton* asesorExterno_;
    QRadioButton* aplicadorPropio_;
    QRadioButton* aplicadorExterno_;
    QCheckBox* ecologica_;
    QCheckBox* integrada_;
    QCheckBox* certificacion_;
    QCheckBox* atria_;
    FiltroDestinatario* asesor_;
    FiltroDestinatario* aplicador_;
    FiltroDestinatario* asociacion_;
    QLabel* label5_;
    QLabel* label7_;
    QLabel* label8_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;

    // The row is settled: late changes of the lists write nothing.
    bool cerrado_ = false;
};
