#pragma once
// Every data file of the program with its reader and writer: the backup
// archive, the fuzz targets and the tests walk this list.

#include <QString>

#include <vector>

struct Modelo;

enum class AmbitoFichero { Programa, Explotacion, Campaña };

struct FicheroDatos {
    AmbitoFichero ambito;
    QString nombre;   // the complete name in the program folder, or the file word
    void (*lee)(Modelo&);
    bool (*graba)(Modelo&);
};

const std::vector<FicheroDatos>& FicherosDatos();

// The path of a listed file for the current holding and campaign.
QString RutaFicheroDatos(const Modelo& m, const FicheroDatos& f);
