#pragma once
// "Resumen de Gastos e ingresos": the current campaign's income and
// expenses by farm, plot, crop, recipient, category or subcategory, with
// each member's shares, the grouping's totals and the campaign's.
// Modeless over the main window; it writes no data file (only a currency
// sign asked for at load goes into "General .Ges").

#include "filters/resumen_campana.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class Rejilla;
struct Modelo;

class FormResumen : public QWidget {
    Q_OBJECT
public:
    FormResumen(Modelo& m, QWidget* padre = nullptr);

    // The currency sign asked for when there is none, the titles, the
    // farms' summary.
    void Carga();
    // An activation after the book, a grouped master or the campaign
    // changed computes the grouping shown again.
    void Activa();
    // An option's click: that grouping computed and shown.
    void Resume(TipoResumen tipo);

    const ResumenCampaña& Mostrado() const { return resumen_; }
    Rejilla* Grid() const { return grid_; }
    int Calculos() const { return calculos_; }

    void Exporta();
    void Imprime();

protected:
    bool event(QEvent* e) override;

private:
    void CreaControles();
    QWidget* CreaTotalesGrupo();
    QWidget* CreaOpciones();
    QWidget* CreaTotalesCampaña();
    void AnchoMinimoGrid();
    void AnchaImportes();
    void AnchaNombres();
    void MuestraTitulos();
    void PreparaGridResumen();
    void MuestraTotales();

    std::vector<quint64> SellosActuales() const;

    Modelo& m_;
    ResumenCampaña resumen_;
    std::vector<quint64> sellos_;
    int calculos_ = 0;

    QLabel* labelExplotacion_ = nullptr;
    QLabel* label4_ = nullptr;
    Rejilla* grid_ = nullptr;
    QWidget* totalesGrupo_ = nullptr;
    // The room of the names' column before the totals under the grid, and
    // of the two share columns between them.
    QSpacerItem* nombres_ = nullptr;
    QSpacerItem* porcentajes_[2] = {nullptr, nullptr};
    QLabel* labelIn_ = nullptr;
    QLabel* labelGa_ = nullptr;
    QLabel* labelSa_ = nullptr;
    std::vector<std::pair<QRadioButton*, TipoResumen>> opciones_;
    QLabel* labelIngresos_ = nullptr;
    QLabel* labelGastos_ = nullptr;
    QLabel* labelSaldo_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* salir_ = nullptr;
};
