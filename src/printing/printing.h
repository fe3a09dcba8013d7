#pragma once
// The printouts other windows start. Each shows the print dialog first and
// prints nothing when it is cancelled.

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;
struct Modelo;

// The lists of the holding hub. Each prints the record selected in its
// section (when the selection is a row of the table) or every record, then
// clears that selection; an empty table shows no dialog at all.
void ImprimeListaExplotaciones(QWidget* padre, Modelo& m);   // EdicionExplotacion.Seleccion (and FilaGridExplotacion)
void ImprimeListaFincas(QWidget* padre, Modelo& m);          // EdicionFinca.Seleccion
void ImprimeListaAsesores(QWidget* padre, Modelo& m);        // EdicionAsesor.Seleccion
void ImprimeListaMaquinaria(QWidget* padre, Modelo& m);      // EdicionMaquina.Seleccion
void ImprimeListaCultivos(QWidget* padre, Modelo& m);        // EdicionCultivo.Seleccion
void ImprimeListaPersonal(QWidget* padre, Modelo& m);        // EdicionPersona.Seleccion

// The plot list of the campaign. The caller sets EdicionParcela.Imprimiendo
// to -1 first, so that the dialog offers the plots to pick; it is back at 0
// whatever the way out.
void ImprimeInformeParcelas(QWidget* padre, Modelo& m);

// The per-record reports of the field notebook's sections: every entry, the
// one selected in the section, or those picked in the dialog. The caller sets
// the section's kind flag (EdicionRiego.Imprimiendo and the like) to -1 first;
// it is back at 0 whatever the way out, and the section's selection is 0 once
// the document has gone out.
void ImprimeInformeRiegos(QWidget* padre, Modelo& m);          // EdicionRiego
void ImprimeInformeTratamientos(QWidget* padre, Modelo& m);    // EdicionTratamiento
void ImprimeInformeLabores(QWidget* padre, Modelo& m);         // EdicionLabor
void ImprimeInformeAnalisis(QWidget* padre, Modelo& m);        // EdicionAnalisis
void ImprimeInformeAbonados(QWidget* padre, Modelo& m);        // EdicionAbonado
// These two ask for the currency sign first when none is set (kept in the
// settings when answered).
void ImprimeInformeCosechas(QWidget* padre, Modelo& m);        // EdicionCosecha
void ImprimeInformeRevisiones(QWidget* padre, Modelo& m);      // EdicionRevision

// The users: number, name and key, never the password.
void ImprimeListaUsuarios(QWidget* padre, Modelo& m);

// The campaign history listing on the printer: the heading line with "FECHA"
// and `titulo` at character column `columnaTitulo`, then each row's date and
// sentence, the sentence in as many lines as LineasFraseHistorial gives. No
// heading on later pages and no page numbers.
struct LineaListadoHistorial {
    double fecha = 0;
    QString texto;
};
void ImprimeListadoHistorial(QWidget* padre, Modelo& m, const QString& titulo, int columnaTitulo,
                             const std::vector<LineaListadoHistorial>& filas);
// A sentence in printed lines: under 86 characters one line; otherwise cut
// after its last blank at or before the 85th character (at the 85th when
// there is none), and the rest again the same way.
QStringList LineasFraseHistorial(const QString& frase);
