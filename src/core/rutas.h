#pragma once
// File names and folders of the program, the current holding and campaign.

#include <QString>

struct Modelo;

// The executable's folder with one trailing "/" (no second one at the root).
QString RutaConBarra(const QString& carpeta);

// The holding name or "holding Ejercicio campaign" with each of
// / , * ñ ! ¡ ? ¿ \ < > ; : Ç and each control character replaced by "_"
// (a control character, a NUL above all, would cut or garble every file name
// built from it).
QString LimpiaNombreSufijo(const QString& texto);
// A typed name that becomes part of a file name, with its control characters
// (a tab, a line feed, a NUL pasted in) replaced by "_", as LimpiaNombreSufijo
// replaces those a damaged file brings.
QString LimpiaControles(const QString& texto);

// Sets SufijoExplotacion from the current holding; with no holdings the suffix
// stays as it was.
void CalculaSufijoExplotacion(Modelo& m);
// Sets SufijoCampaña from the current holding and campaign; with no holding or
// campaign selected the suffix stays as it was.
void CalculaSufijoCampaña(Modelo& m);
// The suffix of the files of campaign `campaña` of holding `explotacion`:
// "<holding> Ejercicio <campaign>.Cam" as LimpiaNombreSufijo leaves it. Two
// campaign names that differ only in replaced characters ("24/25", "24_25")
// get one suffix, and so one set of files.
QString SufijoCampaña(const QString& explotacion, const QString& campaña);
// The suffix of campaign `campaña` of the current holding, as
// CalculaSufijoCampaña sets it for the current one; "" with no such holding.
QString SufijoDeCampaña(const Modelo& m, int campaña);

// A holding name is used as a folder name only when it cannot leave the
// program folder: not empty after trimming, not "." or "..", and without "/",
// "\" or control characters.
bool NombreCarpetaValido(const QString& nombre);
// A name given to a new or renamed holding: a valid folder name that also
// holds none of : * ? " < > |, so that its folder can be copied to any
// system (a backup opened on Windows, a USB stick).
bool NombreCarpetaPortable(const QString& nombre);

// The longest holding name, in UTF-8 bytes, whose folder and files fit the
// 255-byte limit of a file name: the longest file of a campaign is "Facturas
// compras " + name + " Ejercicio " + campaign + ".Cam", with 30 bytes kept for
// the campaign name, and the copy of a damaged file adds
// ".dañado-AAAAMMDD-hhmmss".
constexpr int kMaxBytesNombreExplotacion = 255 - 17 - 11 - 30 - 4 - 24;
bool NombreCarpetaCabe(const QString& nombre);

// Before a holding's file is written: its suffix and folder from the current
// holding (CalculaSufijoExplotacion, EstableceRutaExplotacion).
void PreparaRutaExplotacion(Modelo& m);
// Before a campaign's file is written: the same and the campaign's suffix.
void PreparaRutaCampaña(Modelo& m);

// RutaExplotacion := RutaPrograma + the current holding's name + "/"; a name
// that is not a valid folder name leaves it empty, so no file is addressed.
void EstableceRutaExplotacion(Modelo& m);

// RutaPrograma + the complete file name ("General .Ges", "Version.ver").
QString RutaFicheroPrograma(const Modelo& m, const QString& nombre);
// RutaExplotacion + word + SufijoExplotacion ("Finca " -> ".../Finca X.Exp").
QString RutaFicheroExplotacion(const Modelo& m, const QString& palabra);
// RutaExplotacion + word + SufijoCampaña.
QString RutaFicheroCampaña(const Modelo& m, const QString& palabra);
