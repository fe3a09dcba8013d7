#pragma once
// Values in the room a printout gives them. What an inspector must not
// misread: an identifier (a registration, ROPO, ROMA, inspection or card
// number, a tax number, a SIGPAC or holding code, a document reference, an
// account's name) is never cut, as its first characters read as another,
// plausible number: it is narrowed to its room, and where even that would
// leave it illegible it goes on in pieces under its start, within its cell.
// Any other value cut to a number of characters is explained by a legend
// line that spells out the characters of the cell and then the whole
// value, one line for a value however many rows show it. No text is
// narrowed below a legible width.
//
//     LeyendaCortes leyenda;
//     fila.Celda(22, leyenda.Corta(nombre, 25));          // cut, remembered
//     fila.Identificador(67, cif);                         // whole
//     ...
//     for (const CorteValor& c : leyenda.Cortes())         // after the table
//         p.Imprime(12, c.Celda + QStringLiteral(" = ") + c.Valor);

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Impresora;

// The narrowest a text is printed, in percent of the width of the face it
// is printed in (a family's narrow face counts as a face of its own):
// narrower, its letters run together.
inline constexpr double kAnchoLegible = 75;

// Whether `texto` fits from the cursor to `fin` (units of the scale) in the
// font in effect: as it is, in its family's narrow face, or squeezed no
// narrower than legible. Trailing blanks leave no ink.
bool CabeLegible(const Impresora& p, const QString& texto, double fin);

// The lines an identifier takes in the room from the cursor to `fin`: the
// whole identifier when it fits legibly, else pieces that each do, a piece
// ending after a separator ("-", "/", ".", a blank) where one falls in its
// second half. Joined they give the identifier back.
QStringList PartesIdentificador(const Impresora& p, const QString& id, double fin);

// An identifier from the cursor, ending by `fin`: the pieces of
// PartesIdentificador, the first on the cursor's line and each later one a
// text line lower at the same place, each narrowed to the room as far as it
// must. The cursor is left after the first piece, on its line. Returns the
// lines taken.
int ImprimeIdentificador(Impresora& p, const QString& id, double fin);

// The cell form of a value cut to `n` characters: its first `n` characters
// as stored, letter case and all; a shorter value whole.
QString CorteValor(const QString& valor, int n);

// A value cut in a cell and the characters the cell shows of it.
struct CorteCelda {
    QString Celda;
    QString Valor;
};

// The legend line of a cut: "Nota: " + the cell's characters + "...  = " +
// the whole value.
QString LineaCorte(const CorteCelda& corte);

// The values a table or a printout cuts, each once: the first cut of a
// value is kept, in the order met, and a value cut alike in later rows adds
// nothing, so that its legend line is printed once.
class LeyendaCortes {
public:
    // The cell of `valor` cut to `n` characters (CorteValor), remembered
    // when it is shorter than the value.
    QString Corta(const QString& valor, int n);
    // Remembers `celda` as what a cell shows of `valor`, when it is not the
    // whole value.
    void Anota(const QString& celda, const QString& valor);
    const std::vector<CorteCelda>& Cortes() const { return cortes_; }
    bool Vacia() const { return cortes_.empty(); }
    void Vacía()
    {
        cortes_.clear();
        vistos_.clear();
    }

private:
    std::vector<CorteCelda> cortes_;
    QSet<QString> vistos_;
};

// `texto` from the cursor, ending by `fin`: whole when it fits legibly
// (narrowed as far as it must), else its longest start that does, which
// `leyenda` remembers; never more than its first `maximo` characters when
// given (a column's cut); `tras` (blanks) after it. For a value whose room
// is fixed and whose size may not shrink. Returns the characters of the
// value printed.
QString ImprimeCortadoLegible(Impresora& p, const QString& texto, double fin, LeyendaCortes& leyenda,
                              int maximo = -1, const QString& tras = {});

// The legend lines of `leyenda` (LineaCorte) from column `columna` in the
// font in effect, each ending its line and wrapped at a blank before the
// paper's right edge when longer; `salto` (the printout's page check) after
// every line.
void ImprimeLeyendaCortes(Impresora& p, const LeyendaCortes& leyenda, int columna,
                          const std::function<void()>& salto);
