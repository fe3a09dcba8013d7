#pragma once
// The campaign history: one index entry (date, kind word, row) per dated row
// of the holding's book and of fourteen notebook and compliance tables, in
// date order, and the sentence that tells each entry in words.

#include "base/paginas_grandes.h"
#include "core/ficheros/operaciones_historial.h"

#include <QString>
#include <QStringList>

#include <vector>

struct Modelo;

// The index's entries, some 20 MB at the row limits, in 2 MiB pages; a copy
// may be taken as a plain vector.
class EntradasHistorial : public std::vector<Historial, AsignadorPaginasGrandes<Historial>> {
    using Base = std::vector<Historial, AsignadorPaginasGrandes<Historial>>;

public:
    using Base::Base;
    using Base::operator=;
    operator std::vector<Historial>() const { return {begin(), end()}; }
};

// The window's index, numbered from 1 as the program numbers it. It has no
// 16-bit limit: a holding's whole book plus a full campaign may pass 32767.
class IndiceHistoriales {
public:
    int Num() const { return int(e_.size()); }
    // Entry k, 1 <= k <= Num().
    const Historial& operator[](int k) const { return e_[size_t(k - 1)]; }
    EntradasHistorial& Entradas() { return e_; }
    const EntradasHistorial& Entradas() const { return e_; }

private:
    EntradasHistorial e_;
};

// The kind words, in the order the sources are appended.
const QStringList& PalabrasHistorial();

// Every row of the fifteen sources, source by source in the order above and
// row by row, unsorted.
IndiceHistoriales ConstruyeIndiceHistorial(const Modelo& m);

// The change stamps of the fifteen sources, in the order above: while they
// stay, an index built from them still names the same rows.
std::vector<quint64> CambiosFuentesHistorial(const Modelo& m);

// Ascending date (day and fraction); entries of equal date in the reverse of
// their order before the sort.
void OrdenaIndiceHistorial(IndiceHistoriales& indice);

// ConstruyeIndiceHistorial then OrdenaIndiceHistorial, each entry made once,
// in its sorted place.
IndiceHistoriales IndiceOrdenadoHistorial(const Modelo& m);

// The shared index that "Historial " stores: the first 32767 entries, the
// most a 16-bit count can hold.
void GuardaIndiceHistorial(Modelo& m, const IndiceHistoriales& indice);

// The clause a filtered listing leaves out because it would only repeat the
// chosen name.
enum class OmisionHistorial { Ninguna, Lugar, Cultivo };

// The sentence of an entry: its heading, ". ", then each clause whose field
// is filled. A row its table no longer has gives the heading alone.
QString FraseHistorial(const Modelo& m, const Historial& h, OmisionHistorial omite = OmisionHistorial::Ninguna);

// The cost column of the four kinds the cost label totals (tillage,
// treatments, fertiliser, irrigation); 0 for other kinds and missing rows.
float CosteHistorial(const Modelo& m, const Historial& h);

// The four filters of the window.
enum class FiltroHistorial { Fincas, Parcelas, Cultivo, Destinatario };

// How many times the entry is listed for `nombre` (exact, case-sensitive
// comparison, no trimming): 0 or 1, and 2 for a treatment whose adviser and
// applicator both bear the recipient's name. Book entries are the caller's
// business (they depend on the window's check box).
int VecesEnFiltroHistorial(const Modelo& m, const Historial& h, FiltroHistorial filtro, const QString& nombre);
