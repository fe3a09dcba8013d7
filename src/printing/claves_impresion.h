#pragma once
// The keys under which the print dialog lists the records a printout may be
// limited to. A report recognises a picked record by composing the same key
// for its row and finding it among the picked ones, so the dialog and every
// report must build them here and nowhere else.
//
// A key is the row number as plain number text (" 3"), the date as date text
// and the kind's own fields, joined by three blanks; the recipients and the
// plots are keyed by their name alone and the machinery inspections carry no
// row number. A row outside the table has the empty key.

#include "core/estado.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct Modelo;

QString ClaveDestinatario(const Modelo& m, int fila);
QString ClaveParcela(const Modelo& m, int fila);
QString ClaveTratamiento(const Modelo& m, int fila);
QString ClaveAnalisis(const Modelo& m, int fila);
QString ClaveCosecha(const Modelo& m, int fila);
QString ClaveRevision(const Modelo& m, int fila);
QString ClaveAbonado(const Modelo& m, int fila);
QString ClaveRiego(const Modelo& m, int fila);
QString ClaveParte(const Modelo& m, int fila);
QString ClaveLabor(const Modelo& m, int fila);
QString ClavePlantacion(const Modelo& m, int fila);
QString ClaveMantenimiento(const Modelo& m, int fila);
QString ClaveDesinfeccion(const Modelo& m, int fila);
QString ClaveEstructural(const Modelo& m, int fila);
QString ClaveRastrojo(const Modelo& m, int fila);
QString ClaveResiduo(const Modelo& m, int fila);
QString ClaveActuacion(const Modelo& m, int fila);

// Whether the print dialog's answer names this key among the picked ones.
bool ClaveElegida(const Modelo& m, const QString& clave);

// The picked keys counted once, for a report that looks up the key of each
// of its rows: a key picked twice prints its record twice, and a report of
// every row with every record picked costs one look-up a row instead of a
// comparison with every pick.
class ElegidosImpresion {
public:
    explicit ElegidosImpresion(const QStringList& elegidos);
    // How many times `clave` stands among the picks (0 when it is not picked).
    int Veces(const QString& clave) const { return veces_.value(clave); }

private:
    QHash<QString, int> veces_;
};

// One kind of record the print dialog can offer: the editor state whose
// Imprimiendo flag asks for it, the prompt its picker shows, how many rows
// the table has and the key of each.
struct ClaseImpresion {
    EstadoEdicion Modelo::*edicion;
    QString aviso;
    int (*filas)(const Modelo&);
    QString (*clave)(const Modelo&, int);
};

// Every kind, in the order the dialog applies their flags (when several are
// set, the last one set fills the picker).
const std::vector<ClaseImpresion>& ClasesImpresion();
