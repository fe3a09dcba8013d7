#pragma once
// What the rest of the program uses of the cost and income reports.

class QWidget;
struct Modelo;

// The reports over the campaign's notebook. Each opens modeless over
// `padre`; asking for one that is open only brings it to the front.
enum class InformeCostes {
    Tratamientos,      // "FormGesCoste": treatments and fertilisation
    Riegos,            // "FormGesGastoRiego": irrigation and tillage
    Cosechas,          // "FormGesGastoCosecha": analyses and harvest labour
    Partes,            // "FormGesCostoPartes": staff and machinery of the work reports
    IngresoCosechas,   // "FormGesIngresoCosechas": what the harvest brought in
};
QWidget* AbreInformeCostes(Modelo& m, InformeCostes informe, QWidget* padre);

// "FormGesInversiones", the register of the holding's investments and their
// depreciation, modeless over `padre`; an open one only comes forward. It
// closes before another holding or campaign is loaded. With no holding open
// the user is told so and nothing opens (null).
QWidget* AbreInversiones(Modelo& m, QWidget* padre);

// "FormGesGastosCultivos", the crop cost sheet, modeless over `padre`; an
// open one only comes forward. Before another holding or campaign is loaded
// it stores the exclusion marks it changed and closes.
QWidget* AbreGastosCultivos(Modelo& m, QWidget* padre);

// The irrigation cost calculator "FormGesCostoRiego", modal over `padre`, on
// the irrigation open in its editor (EdicionRiego.Fila). It computes for
// itself; only its "Aceptar" writes the dose and the cost into that entry
// and the two water prices typed into the holding ("Finca "). Cancel
// leaves the entry and the prices as they were.
void AbreCostoRiego(Modelo& m, QWidget* padre);

// Hands the calculator to the irrigation editor, whose "Cálculo del coste"
// button waits until it is there.
void InstalaCalculadoraRiego();
