#pragma once
// The farm editor "Fincas": names a farm of the current holding and builds its
// list of member plots from the campaign plots, keeping the farm's crop and
// area from its members. The caller grows the farm table and sets NuevoFinca,
// or sets SeleccionFinca and EditandoFinca, then shows it modally; a "+"
// button of an entry form also sets OrigenFinca, whose list the accept refills.

#include "core/ficheros/estructura.h"
#include "core/ficheros/parcelas.h"
#include "ventanas/editor_registro.h"

class ComboElegir;
class QLabel;
class QListWidget;
class QPushButton;

class FormGesFinca : public EditorTabla<Finca> {
public:
    explicit FormGesFinca(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // The farm's crop: for each member, the first campaign plot of that name
    // gives its crop, and the last member found decides. Empty when no member
    // is among the campaign's plots.
    static QString CultivoMiembros(const Modelo& m, const Finca& f, bool* encontrado = nullptr);
    // The farm's area: the useful areas of every campaign plot whose name is
    // one of the members' names.
    static float SuperficieMiembros(const Modelo& m, const Finca& f);

    // The commands, as their buttons run them.
    void AgregarParcela();
    void QuitarParcela();
    void EliminarTodo();

protected:
    void AlAbrir() override;
    void Graba() override;
    void AlGrabar() override;
    void AlCerrar() override;

private:
    // The constructor's steps: the controls, their arrangement, and their signals and keys.
    void CreaControles();
    void ColocaControles();
    void Conecta();

    void FiltraParcelas(QString Parcela::*campo, const QString& valor);
    void ListaTodas();
    // Puts "Selección de sectores" back in the plot box: no plot is picked.
    void SinEleccion();
    void EligeParcela(const QString& nombre);
    void MuestraMiembros();
    void MuestraSuperficie();
    void NuevaParcela();
    void ApagaEdicion();

    // The plot picked in ComboListaParcelas (a row of Parcela, 0 = none) and
    // the member clicked in ListListaParcelas (from 1, 0 = none).
    int indiceElegidoCombo_ = 0;
    int indiceElegidoLista_ = 0;

    QLabel* label22_;
    QLabel* cabecera_;
    QPushButton* ayuda_;
    QPushButton* cancelar_;
    QLineEdit* textNombre_;
    ComboElegir* comboTermino_;
    ComboElegir* comboParaje_;
    QPushButton* todo1_;
    ComboElegir* comboListaParcelas_;
    QPushButton* agregarParcela_;
    QPushButton* botonParcelas_;
    QListWidget* listListaParcelas_;
    QPushButton* quitarParcela_;
    QLabel* labelCultivo_;
    QLabel* labelCultivada_;
    QPushButton* botonProg_;
    QPushButton* botonAbonado_;
    QPushButton* eliminarTodo_;
    QPushButton* aceptar_;
};
