// Book entries whose tax or figures fall on half a cent, with the figures
// the book shows for each: the same cases for every window and printout
// that shows an entry's base, tax and total.
#pragma once

#include "book/book.h"
#include "core/importes.h"

struct EntradaMedioCentimo {
    bool gasto;
    float cantidad, precio, iva, total;
    Centimos base, impuesto, suma;
    // The quantity and the price as shown, to the cent.
    Centimos cantidadMostrada, precioMostrado;
};

// 30 × 1,25 at 21 % (45,375), 1 × 102,05 at 10 % (112,255005), 1 × 2,50 at
// 21 % (3,025) and an invoice line of 120 × 0,85 at 21 %, whose total the
// invoice works out in double; 2 × 10,205 at 21 % and 10,205 × 2 at 10 %,
// whose price and quantity 10,205 are stored as 10,2049999. Then two whose
// stored total, unrounded, is a cent below the figures: 3 × 10,205 at 21 %
// (37,04415, where 30,62 + 6,43 = 37,05) and 3 × 33.333,33 at 21 %
// (120.999,984, where 99.999,99 + 21.000,00 = 120.999,99).
inline const EntradaMedioCentimo kEntradasMedioCentimo[] = {
    {true, 30, 1.25f, 21, 45.375f, 3750, 788, 4538, 3000, 125},
    {false, 1, 102.05f, 10, 112.255005f, 10205, 1021, 11226, 100, 10205},
    {false, 1, 2.5f, 21, 3.025f, 250, 53, 303, 100, 250},
    {true, 120, 0.85f, 21, float(120.0 * double(0.85f) * 121 / 100), 10200, 2142, 12342, 12000, 85},
    {true, 2, 10.205f, 21, TotalDeApunte(10.205f, 2, 21), 2041, 429, 2470, 200, 1021},
    {false, 10.205f, 2, 10, TotalDeApunte(2, 10.205f, 10), 2041, 204, 2245, 1021, 200},
    {true, 3, 10.205f, 21, float(3 * double(10.205f) * 121 / 100), 3062, 643, 3705, 300, 1021},
    {false, 3, 33333.33f, 21, float(3 * double(33333.33f) * 121 / 100), 9999999, 2100000, 12099999, 300, 3333333},
};
