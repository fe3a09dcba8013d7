#pragma once
// The cost and income report windows: one or two grids over the campaign's
// notebook, each listing its entries or their sums per farm, plot or crop,
// exported and printed. Nothing is stored. The lists are made when the
// window loads and on its own clicks, never when it is activated again: the
// values are taken at that moment, so a notebook change shows whole at the
// next click.

#include "costs/definiciones_costes.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QRadioButton;
class Rejilla;

// What a grid shows.
enum class EstadoCoste { Entradas, Fincas, Parcelas, Cultivos };

// One row of a list as it was made: an entry, or a group's sum dated today.
struct FilaCoste {
    double fecha = 0;
    QString nombre;
    float importe = 0;
};

// The groups of `claves` in order, each with the sum of the entries whose
// place (or crop) is its name, exactly; a sum of 0 or below gives no row.
// The sums are added in double and kept as a Single.
std::vector<FilaCoste> SumasCoste(const std::vector<EntradaCoste>& entradas, const QStringList& claves,
                                  bool porCultivo, double hoy);

class FormGesCoste : public QDialog {
    Q_OBJECT
public:
    FormGesCoste(Modelo& m, const DefinicionInforme& d, QWidget* padre = nullptr);

    // The day the sum rows are dated with (today unless a test says).
    void FijaHoy(std::function<double()> hoy) { hoy_ = std::move(hoy); }
    // The text-array index of cell (fila, columna) of grid `rejilla`, as the
    // index members of the windows give it.
    int IndiceCelda(int rejilla, int fila, int columna) const;

    struct Bloque {
        const RejillaCoste* def = nullptr;
        Rejilla* grid = nullptr;
        QCheckBox* fincas = nullptr;
        QCheckBox* parcelas = nullptr;
        QCheckBox* cultivos = nullptr;
        EstadoCoste estado = EstadoCoste::Entradas;
        std::vector<FilaCoste> filas;
    };

private:
    QWidget* CreaBloque(Bloque& b);
    void Conecta(Bloque& b);
    void Carga();
    void EscribeCabecera(Bloque& b);
    void RellenaEntradas(Bloque& b);
    void Muestra(Bloque& b, std::vector<FilaCoste> filas);
    void PulsaSuma(Bloque& b, EstadoCoste tipo);
    void PulsaOpcion(bool cultivos);
    void Exporta(const Bloque& b);
    void Imprime(const Bloque& b);
    QStringList Claves(EstadoCoste tipo) const;

    Modelo& m_;
    const DefinicionInforme& d_;
    std::vector<std::unique_ptr<Bloque>> bloques_;
    QRadioButton* opcionFincas_ = nullptr;
    QRadioButton* opcionCultivos_ = nullptr;
    std::function<double()> hoy_;
};

// The printout of one grid's list as it shows: the entry list or the sums.
void ImprimeInformeCoste(QWidget* padre, Modelo& m, const FormGesCoste::Bloque& b, bool porCultivo);
