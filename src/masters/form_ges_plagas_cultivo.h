#pragma once
// "Plagas según cultivo": the catalogue of each crop's agents and of the
// products authorised against each agent, a tree kept with the crop master
// in "Cultivos .Ges". Entries are labels copied from the agent and product
// registers when added; an entry is never edited, only removed and added.
// Accept writes the tree when it changed; Cancel puts it back as it was
// when the window opened; the close box writes it and forgets the crop and
// agent shown.

#include "core/ficheros/catalogo_agronomico.h"

#include <QDialog>

#include <vector>

class ComboElegir;
class QListWidget;
class QPushButton;
struct Modelo;

class FormGesPlagasCultivo : public QDialog {
    Q_OBJECT
public:
    explicit FormGesPlagasCultivo(Modelo& m, QWidget* padre = nullptr);

    void Acepta();
    void Cancela();
    void reject() override { Cancela(); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CreaControles();
    void Conecta();
    void Abre();
    void LlenaCombos();
    Cultivo* CultivoElegido();
    int NumPlagasElegido();
    void MuestraPlagas();
    void MuestraProductos(int plaga);
    void PulsaPlaga(int plaga);
    void PulsaProducto(int producto);
    void EligeCultivo(int cultivo);
    void AgregaPlaga();
    void QuitaPlaga();
    void AgregaProducto();
    void QuitaProducto();
    int PlagaDeTrabajo();
    void Prompts();
    void TrasMas(ComboElegir* combo, int& elegido);
    void Termina();

    Modelo& m_;
    ComboElegir* comboCultivo_ = nullptr;
    ComboElegir* comboPlagas_ = nullptr;
    ComboElegir* comboProductos_ = nullptr;
    QListWidget* listaPlagas_ = nullptr;
    QListWidget* listaProductos_ = nullptr;
    QPushButton* agregarPlaga_ = nullptr;
    QPushButton* quitarPlaga_ = nullptr;
    QPushButton* agregarProducto_ = nullptr;
    QPushButton* quitarProducto_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* ayuda_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QPushButton* botonPlagas_ = nullptr;
    QPushButton* botonProductos_ = nullptr;

    // The window's choices: the crop whose agents are listed, the agent and
    // product picked in the combos (register rows, 0 = none picked) and the
    // places selected in the two lists (0 = none).
    int cultivoElegido_ = 0;
    int plagaElegida_ = 0;
    int productoElegido_ = 0;
    int seleccionPlaga_ = 0;
    int seleccionProducto_ = 0;

    // What Cancel puts back: every crop's agents as the window found them,
    // the two stored choices and the modified flag.
    struct Copia {
        qint16 num = 0;
        decltype(Cultivo::PlagasCultivo) plagas;
    };
    std::vector<Copia> copia_;
    qint16 cultivoActualAntes_ = 0;
    qint16 plagaActualAntes_ = 0;
    qint16 modificadoAntes_ = 0;
    bool terminado_ = false;
};
