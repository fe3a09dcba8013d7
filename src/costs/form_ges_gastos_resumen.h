#pragma once
// "Listado de gastos e ingresos": the final listing of the crop cost sheet,
// modal. The crop's expenses (the sheet's lines not struck out, the general
// ones by the crop's surface share) and its income from the book, each with
// its total, exported to a spreadsheet and printed.

#include "costs/hoja_costes.h"

#include <QDialog>

#include <vector>

class QLabel;
class Rejilla;
struct Modelo;

// One of the two lists as it is shown, exported and printed.
struct ListadoCultivo {
    bool gastos = true;
    QString cultivo;
    std::vector<LineaListado> lineas;
    double total = 0;   // added in double, rounded where shown
    // Whether the total line heads the grid: the expenses when the sheet
    // has lines, the income when the crop has income entries.
    bool conTotal = false;
};

// The width in twips of a date column of the cost windows: 1200, or a date
// of the user's short form whole, however long that form is.
int AnchoFechaCostes(const Rejilla& grid);

// The listing's printout: title, headings, one line each, the total;
// a new page when a line would pass the page's foot. False when nothing
// was printed (cancelled, or the printer failed; said so then).
bool ImprimeListadoCultivo(QWidget* padre, Modelo& m, const ListadoCultivo& l);

class FormGesGastosResumen : public QDialog {
    Q_OBJECT
public:
    FormGesGastosResumen(Modelo& m, const HojaCostes& hoja, const SeleccionCostes& s, QWidget* padre = nullptr);

    const ListadoCultivo& Gastos() const { return gastos_; }
    const ListadoCultivo& Ingresos() const { return ingresos_; }

private:
    QWidget* CreaBloque(ListadoCultivo& l, Rejilla*& grid, QLabel*& total, const char* nombreGrid,
                        const char* nombreTotal, const char* exportar, const char* imprimir);
    void Cabecera(Rejilla* grid, bool gastos);
    void Rellena(Rejilla* grid, const ListadoCultivo& l);
    void Exporta(Rejilla* grid, const ListadoCultivo& l);

    Modelo& m_;
    ListadoCultivo gastos_;
    ListadoCultivo ingresos_;
    Rejilla* gridGastos_ = nullptr;
    Rejilla* gridIngresos_ = nullptr;
    QLabel* saldo_ = nullptr;
    QLabel* labelIngresos_ = nullptr;
};
