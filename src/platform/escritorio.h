#pragma once
// What the desktop offers: opening documents and pages, a calculator.

#include <QString>

#include <functional>

class QWidget;

// Opens a local document with the desktop's default application; false when
// it could not be handed over or the desktop has no application for its type.
bool AbreDocumento(const QString& ruta);
// Why a local file must not be handed to the desktop: "" for an existing
// regular file (links followed) that is a document; otherwise the message to
// show. A program is never a document: an executable file, a desktop
// launcher (.desktop) or a file whose content is a program or a script.
QString MotivoNoAbrirDocumento(const QString& ruta);
// Opens a local document with the desktop's default application only when
// MotivoNoAbrirDocumento has nothing against it; otherwise shows why over
// `padre` and opens nothing. Nothing is ever run.
bool AbreDocumentoSeguro(QWidget* padre, const QString& ruta);
// Opens a web page with the desktop's browser.
bool AbrePagina(const QString& direccion);
// The path of a calculator program found on the system, or "".
QString RutaCalculadoraSistema();
// Starts a program detached; false when it could not be started.
bool EjecutaPrograma(const QString& ruta);

// Opens a document the program has just written (a printed PDF, an
// export). When the desktop has no program for its type, says where the
// document was saved ("Documento guardado en …"), so that the user does not
// write it again looking for it; with `avisaSiNoAbre` also when a program
// was found but the document could not be handed to it. False when it was
// not opened.
bool AbreDocumentoEscrito(QWidget* padre, const QString& ruta, bool avisaSiNoAbre = false);
// Whether the desktop has a program for the document's type.
bool HayProgramaPara(const QString& ruta);

// Tests decide what AbreDocumento does (record the path instead of opening
// a viewer); an empty function gives the desktop back.
void SustituyeAbreDocumento(std::function<bool(const QString&)> accion);
// Tests decide whether the desktop has a program for a document; an empty
// function gives the desktop back. While only AbreDocumento is replaced,
// every document has one.
void SustituyeHayPrograma(std::function<bool(const QString&)> respuesta);

// Whether the network is available. A system that cannot tell counts as
// available: the browser will say what is wrong.
bool HayRed();
// Tests decide what HayRed answers; an empty function gives the system back.
void SustituyeHayRed(std::function<bool()> respuesta);
