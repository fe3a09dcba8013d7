#pragma once
// What sets the windows of the cost-report family apart: their texts, the
// names of their controls, the entries each grid lists and the titles of
// their printouts.

#include "costs/costs.h"

#include <QString>

#include <functional>
#include <vector>

struct Modelo;

// One entry of a report as it was when the list was filled: the amount of a
// cost, or of an income formed in double from quantity × price (so that a
// group's sum adds it unrounded).
struct EntradaCoste {
    double fecha = 0;
    QString lugar;
    QString cultivo;
    double importe = 0;
};

// One grid of a report window and everything named after it.
struct RejillaCoste {
    const char* grid;        // "GridTratamiento"
    const char* etiqueta;    // "Label1", or null for a grid without a title label
    QString titulo;          // the title label's text
    const char* sumaFincas;  // "CheckSumarTratamientos"
    const char* sumaParcelas;
    const char* sumaCultivos;
    const char* exportar;
    const char* imprimir;
    QString columnaImporte;  // "Coste total"
    bool mayusculas;         // "Parcela a tratar" and "Cultivo a tratar" with capitals
    QString hoja;            // the name of the exported workbook
    // The printout: its title, where it stands above the entry list, the
    // farm and plot sums and the crop sums; whether the entry list prints
    // its rows in italics; whether, by farms or plots, its amounts are
    // rounded to cents.
    QString tituloImpreso;
    int columnaEntradas;
    int columnaSumas;
    int columnaSumasCultivos;
    bool cursiva;
    bool centimos;
    std::function<std::vector<EntradaCoste>(const Modelo&)> entradas;
};

struct DefinicionInforme {
    const char* ventana;     // "FormGesCoste"
    QString titulo;          // the caption
    QString cabecera;        // LabelExplotacion
    std::vector<RejillaCoste> rejillas;
};

const DefinicionInforme& DefinicionDe(InformeCostes informe);
