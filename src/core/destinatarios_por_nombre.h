#pragma once
// The recipients by name, for the reports that print a recipient's address
// block for every record naming one: each name is looked up once among
// thousands of recipients instead of every recipient being compared with it.

#include "core/modelo.h"

#include <QHash>
#include <QString>

#include <span>
#include <vector>

class DestinatariosPorNombre {
public:
    // The recipients as the table holds them now; a later change of the
    // table is not seen.
    explicit DestinatariosPorNombre(const Tabla<Destinatario>& destinatarios);

    // The rows of every recipient named exactly `nombre`, in table order;
    // none for an empty name.
    std::span<const int> Filas(const QString& nombre) const;

private:
    QHash<QString, std::vector<int>> filas_;
};
