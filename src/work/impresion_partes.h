#pragma once
// The printed work reports: the table of one worker's or one operation's
// reports, the listing "RELACIÓN DE PARTES DE TRABAJO" grouped by group of
// operations (or of one group) and the information report of the reports
// picked. Each shows the print dialog first and prints nothing when it is
// cancelled; a document that cannot be delivered is told and dropped.

#include <QString>

#include <optional>

class QWidget;
struct Modelo;

// The dates a printout covers: both ends included; without a range, the
// whole campaign. An undated report falls outside every range.
struct RangoPartes {
    bool activo = false;
    double desde = 0;
    double hasta = 0;
    bool Contiene(double fecha) const { return !activo || (fecha != 0 && fecha >= desde && fecha <= hasta); }
};

// The day a date box's text names ("05/03/2026", "5/3/26" or the system's
// short form); nothing when it names none.
std::optional<double> DiaDeTextoParte(const QString& texto);

// The fixed number form of the work reports rounded to 2 decimals (" 2.5").
QString HorasParte(double valor);

// "Partes de trabajo del trabajador: " + `nombre`, or "… de la operación: ".
void ImprimePartesTrabajador(QWidget* padre, Modelo& m, const QString& trabajador, const RangoPartes& rango);
void ImprimePartesOperacion(QWidget* padre, Modelo& m, const QString& operacion, const RangoPartes& rango);
// Every group of operations that reports name, in list order.
void ImprimeRelacionPartes(QWidget* padre, Modelo& m, const RangoPartes& rango);
// Only the reports of group `grupo`.
void ImprimeRelacionPartesGrupo(QWidget* padre, Modelo& m, const QString& grupo, const RangoPartes& rango);
// "INFORME SOBRE PARTES DE TRABAJO": the reports picked in the print dialog
// (each as often as picked), or all; from the report selected in the hub
// only that one. The dialog lists the reports while it runs.
void ImprimeInformePartes(QWidget* padre, Modelo& m, const RangoPartes& rango);
