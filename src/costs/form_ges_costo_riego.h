#pragma once
// The irrigation cost calculator: the water volume of one irrigation from
// the flow and area of its farm or sector and the time it ran, and its cost
// from the holding's two water prices and the other costs of the run.

#include <QDialog>
#include <QHash>

class CajaCantidad;
class CajaDecimal;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct Modelo;

// What the calculator keeps for the whole run, also after it closes: the
// time and the other costs typed last, and whether a price was typed (then
// every later "Aceptar" writes the farm file).
struct MemoriaCostoRiego {
    float horas = 0;
    float minutos = 0;
    float otros = 0;
    bool preciosTecleados = false;
};
MemoriaCostoRiego& MemoriaCostoRiegoActual();

// Flow (l/m²·h) and area (ha) of a sector by its name, or of a farm from its
// member plots: their areas summed, the mean of their flows rounded to 2
// decimals. `encontrado` is false when the name gives no plot, and the
// caller keeps the flow (and, for a sector, the area) it had.
struct CaudalSuperficie {
    float caudal = 0;
    float superficie = 0;
    bool encontrado = false;
};
CaudalSuperficie CaudalDeLugar(const Modelo& m, const QString& lugar, bool porParcela);

// Volume in m³ and cost of an irrigation.
struct ResultadoRiego {
    float volumen = 0;
    float coste = 0;
};
ResultadoRiego CalculaRiego(float caudal, float superficie, float horas, float minutos, float costeFijo,
                            float consumoUnitario, float otros);

class FormGesCostoRiego : public QDialog {
    Q_OBJECT
public:
    FormGesCostoRiego(Modelo& m, QWidget* padre = nullptr);

protected:
    // Enter walks the time and money boxes to "Aceptar", which it presses;
    // a box entered has its whole text chosen.
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaControles();
    void Dispone();
    void Conecta();
    void Carga();
    void LlenaLugares(bool porParcela);
    void CalculaCosteRiego();
    void Acepta();

    Modelo& m_;
    int fila_ = 0;
    QString lugar_;
    float caudal_ = 0;
    float superficie_ = 0;
    float costeFijo_ = 0;
    float consumoUnitario_ = 0;
    ResultadoRiego resultado_;

    QRadioButton* opcionFinca_ = nullptr;
    QRadioButton* opcionParcela_ = nullptr;
    QLabel* label12_ = nullptr;
    QComboBox* comboFinca_ = nullptr;
    QLabel* textCaudal_ = nullptr;
    CajaCantidad* horas_ = nullptr;
    CajaCantidad* minutos_ = nullptr;
    QLabel* label8_ = nullptr;
    CajaDecimal* cajaFijo_ = nullptr;
    CajaDecimal* consumo_ = nullptr;
    CajaDecimal* otros_ = nullptr;
    QLabel* label13_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QHash<QObject*, QWidget*> enter_;
};
