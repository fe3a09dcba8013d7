#pragma once
// The five read-only catalogue files of integrated production in the program
// folder: "Cultivos.Plg" and "Plagas.Plg" in the binary item layout of the
// data files, "Notas.Plg", "Formulados.Plg" and "FormuladosP.Plg" as
// delimited text. They come from outside: every count is taken only as far
// as the file really holds records, a missing file reads as an empty table,
// and nothing is ever written back.

#include "core/tabla.h"

#include <QByteArray>
#include <QString>

struct Modelo;

struct CultivoPlg {
    QString NombreCultivoPlg;
    QString SistemaCultivoPlg;   // "Aire libre"; any other text is a protected crop
};

// A disorder of a crop.
struct PlagaPlg {
    QString NombreComunPlagaPlg;
    QString NombreCientificoPlagaPlg;
    qint16 Valor4PlagaPlg = 0;   // read and not used
    QString CultivoPlagaPlg;     // the crop name it belongs to
};

struct NotaPlg {
    QString Valor2NotaPlg;
    QString Valor3NotaPlg;
};

// An active substance authorised for a crop and a disorder; the open-air
// and the protected files hold the same records.
struct Formulado {
    int Valor1Formulado = 0;        // not used
    QString CultivoFormulado;
    QString SustanciaFormulado;
    QString FisiopatiaFormulado;    // "common (scientific)"
    QString EnlaceFormulado;        // a document path or a web address
    QString ObservacionesFormulado;
    qint16 Valor7Formulado = 0;     // truth value, not used
};

// The five files' names in the program folder.
inline constexpr const char* kNombresCatalogosPlg[] = {"Cultivos.Plg", "Plagas.Plg", "Notas.Plg", "Formulados.Plg",
                                                       "FormuladosP.Plg"};

struct CatalogosPlg {
    Tabla<CultivoPlg> CultivosPlg;
    Tabla<PlagaPlg> PlagasPlg;
    Tabla<NotaPlg> NotasPlg;
    Tabla<Formulado> Formulados;    // open-air crops
    Tabla<Formulado> FormuladosP;   // protected crops
};

// The readers, each of one file of the program folder into its table.
void LeeFicheroCultivosPlg(Modelo& m, CatalogosPlg& c);
void LeeFicheroPlagasPlg(Modelo& m, CatalogosPlg& c);
void LeeFicheroNotasPlg(Modelo& m, CatalogosPlg& c);
void LeeFicheroFormulados(Modelo& m, CatalogosPlg& c);
void LeeFicheroFormuladosP(Modelo& m, CatalogosPlg& c);

// The same from bytes.
void LeeCultivosPlg(const QByteArray& datos, Tabla<CultivoPlg>& t);
void LeePlagasPlg(const QByteArray& datos, Tabla<PlagaPlg>& t);
void LeeNotasPlg(const QByteArray& datos, Tabla<NotaPlg>& t);
void LeeFormuladosPlg(const QByteArray& datos, Tabla<Formulado>& t);
