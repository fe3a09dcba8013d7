#pragma once
// The crop grown at the place chosen in an entry editor: a farm or a sector
// (campaign plot), depending on the place mode.

#include <QString>

struct Modelo;

// The place mode is ModoParcela: 0 places are farms, -1 places are sectors.
//
// Finds the crop of the place in row IndiceLugarElegido and leaves it in
// CultivoLugarElegido. A farm takes the crop of its last member that is
// among the campaign's plots; a sector the crop of the plan that holds it.
// When nothing matches, or the mode is neither, the result is empty: a place
// without a crop must never be given the crop of an earlier search.
void BuscaCultivoFinca(Modelo& m);

// What every entry editor does when a place is picked in its list: the first
// sector (by NombreParcela) or farm (by NombreFinca) named `lugar` becomes
// IndiceLugarElegido, 0 when there is none, and its crop is searched.
void BuscaLugarElegido(Modelo& m, const QString& lugar);

// The variety an order shows: that of the last crop of the crop master named
// exactly `cultivo`, or `variedadGuardada` when no crop has that name. Only
// the order editor's accept stores it; listings show it without storing it.
QString VariedadSegunCultivo(const Modelo& m, const QString& cultivo, const QString& variedadGuardada);

// The variety the statutory notebook prints for a crop: that of the first
// crop of the crop master named exactly `cultivo`; empty when none is, never
// the variety found for another row.
QString PrimeraVariedadCultivo(const Modelo& m, const QString& cultivo);
