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
