#pragma once
// The file words of a holding and of a campaign, in the order the backup
// archive lists them.

#include <QString>
#include <QStringList>

struct Modelo;

// "Finca ", "Asesores ", … "Facturas Ventas ": eleven words, the campaign list
// under both of its names among them.
const QStringList& PalabrasFicherosExplotacion();
// "Programacion ", "Tratamientos ", … "Operaciones ": the 22 campaign words.
const QStringList& PalabrasFicherosCampaña();

// Renames the campaign files of the current holding folder from one campaign
// suffix to another. Nothing is renamed when any target name is taken; then
// false is returned and *taken names the first file in the way.
bool RenombraFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                             QString* ocupado);
