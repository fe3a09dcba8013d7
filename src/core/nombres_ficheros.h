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
// false is returned and *ocupado names the first file in the way. A rename
// that fails gives the files already renamed their old names back and gives
// false, with *ocupado empty and the file and the reason in *error.
bool RenombraFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                             QString* ocupado, QString* error = nullptr);
// The same, copying: the files under the old suffix stay, for another
// campaign that uses them too. A copy that fails takes back the copies made
// and gives false, with *ocupado empty and the reason in *error.
bool CopiaFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                          QString* ocupado, QString* error);
// The names of the campaign files under `sufijo` in the current holding
// folder, in the order of the campaign words.
QStringList FicherosCampaña(const Modelo& m, const QString& sufijo);
// Removes the campaign files under `sufijo` from the current holding folder:
// what takes back a copy made by CopiaFicherosCampaña. False when one of them
// could not be removed, with each such file and its reason in *error.
bool BorraFicherosCampaña(const Modelo& m, const QString& sufijo, QString* error = nullptr);
// Whether two campaign suffixes name one set of files in the current holding
// folder: the same suffix, or suffixes that differ only in capitals on a
// disk that does not tell capitals apart (some file of the one is the same
// file as the other's).
bool MismosFicherosCampaña(const Modelo& m, const QString& sufijo1, const QString& sufijo2);
