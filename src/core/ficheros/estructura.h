#pragma once
// "Campañas ", "Finca ", "Maquinaria ", "Personal ": how a holding is organised.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

struct Campaña {
    QString NombreCampaña;
    double FechaInicioCampaña = 0;
    double FechaFinCampaña = 0;
};

// The campaign list is held for holdings 1 to 100 at once in fixed arrays of
// 100 campaigns each; only the current holding's slice is ever filled. A
// holding numbered above 100 has no campaigns.
struct ListaCampañas {
    static constexpr int MaxExplotaciones = 100;
    static constexpr int MaxCampañas = 100;

    // Campaign count of holding h; 0 for a holding outside 1..100.
    int Num(int h) const { return h >= 0 && h <= MaxExplotaciones ? NumCampañas[size_t(h)] : 0; }
    // Campaign c of holding h (element 0 is the spare one).
    Campaña& Fila(int h, int c) { return filas[size_t(Dentro(h, MaxExplotaciones))][size_t(Dentro(c, MaxCampañas))]; }
    QString Nombre(int h, int c) const
    {
        return filas[size_t(Dentro(h, MaxExplotaciones))][size_t(Dentro(c, MaxCampañas))].NombreCampaña;
    }
    void Limpia() { *this = ListaCampañas{}; }

    std::array<qint16, MaxExplotaciones + 1> NumCampañas{};
    std::array<std::array<Campaña, MaxCampañas + 1>, MaxExplotaciones + 1> filas{};

private:
    static int Dentro(int k, int max) { return k >= 0 && k <= max ? k : 0; }
};

struct DatosEstructura {
    ListaCampañas Campañas;
    EstadoEdicion EdicionCampaña;
};
