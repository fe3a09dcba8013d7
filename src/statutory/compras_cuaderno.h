#pragma once
// The purchase of an article as the registers print it (the treatments'
// products, the fertilisers): the batch and the delivery note or invoice of
// the first entry of the book, in book order, whose article
// (SubcategoriaApunte) is exactly that name. Made once per register, so
// that a register of many rows does not search the book for each.

#include <QHash>
#include <QString>

struct Modelo;
struct Apunte;

class PrimerasComprasCuaderno {
public:
    explicit PrimerasComprasCuaderno(const Modelo& m);
    // The first entry of the article, or none: an article never bought
    // prints empty cells, never another row's.
    const Apunte* Busca(const QString& articulo) const;
    QString Lote(const QString& articulo) const;
    QString Albaran(const QString& articulo) const;

private:
    const Modelo& m_;
    QHash<QString, int> primera_;   // article -> its first row of the book
};
