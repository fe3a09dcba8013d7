#pragma once
// The editor of one agent that affects the crops "Agentes dañinos": its kind
// (pest, disease, physiopathy, weed or auxiliary fauna), common and
// scientific names, technical sheet, photo and notes. The agents' list opens
// it on a new last row or on the selected agent; the agent "+" buttons of
// other windows open it on a new row with OrigenPlaga set, and every closing
// refills the list of the window that number names, by the agents' labels.

#include "core/ficheros/catalogo_agronomico.h"
#include "ventanas/editor_registro.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormGesPlagas : public EditorTabla<Plaga> {
public:
    explicit FormGesPlagas(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;
    void changeEvent(QEvent* e) override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void MuestraDocumentos();
    void Adjunta(bool foto);
    void Ver(bool foto);

    QLabel* titulo_;
    QLabel* label5_;
    QLineEdit* textComun_;
    QLineEdit* textCientifico_;
    QLineEdit* textFicha_;
    QLineEdit* textFoto_;
    QPlainTextEdit* textObservaciones_;
    QPushButton* agregarArchivo_;
    QPushButton* verFicha_;
    QPushButton* agregarFoto_;
    QPushButton* verFoto_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    QRadioButton* tipos_[5];
};
