#pragma once
// The printed campaign history listing. It shows the print dialog first and
// prints nothing when it is cancelled.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
struct Modelo;

// The campaign history listing on the printer: the heading line with "FECHA"
// and `titulo` at character column `columnaTitulo`, then each row's date and
// sentence, the sentence in as many lines as LineasFraseHistorial gives. No
// heading on later pages and no page numbers. The `filas` rows (from 1) are
// made by `fila` as they are printed, on the thread that lays the pages out
// (PreparaPaginas): it reads what the windows leave as it is meanwhile.
struct LineaListadoHistorial {
    double fecha = 0;
    QString texto;
};
void ImprimeListadoHistorial(QWidget* padre, Modelo& m, const QString& titulo, int columnaTitulo, int filas,
                             const std::function<LineaListadoHistorial(int fila)>& fila);
// A sentence in printed lines: under 86 characters one line; otherwise cut
// after its last blank at or before the 85th character (at the 85th when
// there is none), and the rest again the same way.
QStringList LineasFraseHistorial(const QString& frase);
