#pragma once
// The crop → agent → product tree of the crop master as the lists, the
// printouts and the text reports read it: only what the tree can keep (the
// first 50 crops, 50 agents, 50 products), and the master product each
// product entry names.

#include <QHash>
#include <QString>

struct Modelo;

// The agents crop `cultivo` keeps (0 for a crop past the tree or none), and
// the products of its agent `plaga` (0 for an agent it does not keep).
int PlagasDeCultivo(const Modelo& m, int cultivo);
int ProductosDePlaga(const Modelo& m, int cultivo, int plaga);

// The master product a tree entry names: the first product, in master
// order, whose commercial name is not empty and is the whole entry or its
// beginning followed by " (" (the formulation). A commercial name may itself
// hold " (", so every such beginning is tried.
class ProductoRecomendado {
public:
    explicit ProductoRecomendado(const Modelo& m);
    // The product's row, 0 for none.
    int Busca(const QString& entrada) const;

private:
    QHash<QString, int> primeros_;
};
