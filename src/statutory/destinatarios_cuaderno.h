#pragma once
// The recipients as the registers print them (the harvest's customers, the
// inspecting companies): the first recipient of the master named exactly
// as the row says. Made once per register, so that a register of many rows
// does not search the master for each. A name that no recipient has gives
// empty values, never those of another row's recipient.

#include <QHash>
#include <QString>

struct Modelo;
struct Destinatario;

class DestinatariosCuaderno {
public:
    explicit DestinatariosCuaderno(const Modelo& m);
    const Destinatario* Busca(const QString& nombre) const;
    QString Cif(const QString& nombre) const;
    QString Identificacion(const QString& nombre) const;
    // The street, then ", " and the postal code, a blank and the town, and
    // " (" province ")", each only when there is one.
    QString Direccion(const QString& nombre) const;

private:
    const Modelo& m_;
    QHash<QString, int> primero_;   // name -> its first row of the master
};
