#pragma once
// The maker's update server: the latest version number and the news line it
// publishes, and the pages the updater sends the user to. Nothing downloaded
// is ever run: an update means installing by hand what the download page
// offers.

#include <QString>

#include <functional>

class QObject;

// The server's base address. It starts as the build's setting (empty unless
// the build names a server) and may be replaced, by tests for one. Only
// http, https and file addresses are taken; anything else, or "", means no
// server, and then no check is ever made.
QString ServidorActualizaciones();
void EstableceServidorActualizaciones(const QString& direccion);

// The two one-line files, under "descarga/" on the server and under the same
// names in the program folder while their line is read.
inline const QString kFicheroVersionServidor = QStringLiteral("VersionLabrantisPac.txt");
inline const QString kFicheroNovedadesServidor = QStringLiteral("Novedades.txt");

// No download may hang the program: a file that has not arrived in this time
// counts as not downloaded. Shorter than the main window's first tick, so the
// start's check is settled before the news line is written.
inline constexpr int kEsperaDescargaMs = 4000;

// Fetches "descarga/" + `nombre` from the server into `carpeta` + `nombre`,
// reads its first line, deletes the copy and calls `alTerminar` with whether
// the download succeeded and the line. It returns at once; `alTerminar` runs
// later from the event loop, and never once `contexto` is gone.
void DescargaLineaServidor(const QString& carpeta, const QString& nombre, QObject* contexto,
                           std::function<void(bool bien, const QString& linea)> alTerminar);

// The same, waiting for the result (at most kEsperaDescargaMs) without taking
// user input meanwhile. `linea` changes only when the download succeeded.
bool LeeLineaServidor(const QString& carpeta, const QString& nombre, QString& linea);

// The maker's pages, always over https, derived from the server's address:
// its home page (the server's root), the program's page (the base address)
// and the download page (the base address + "descarga/"). "" when there is
// no server or it is not a web address.
QString PaginaWebFabricante();
QString PaginaPrograma();
QString PaginaDescarga();

// Opens a page of the maker in the browser when the network is available;
// false when nothing was opened.
bool AbrePaginaFabricante(const QString& pagina);
