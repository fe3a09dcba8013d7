#pragma once
// The register's filter bar as state: the type and order options, the
// account and campaign lists, "Sin transferencias", and which listing each
// click ends with. An option selected from code runs its handler only when
// its value changes, as a click on it would; the grid shows the last
// listing made, so the window lists once, with what Listado() gives. Every
// listing of both kinds in book order honours "Sin transferencias" as the
// box shows it: the reactivation, "Ambos" and "Ordenar por orden" as much as
// the box and the account list.

#include "book/listado_libro.h"

enum class TipoRegistro { Ambos, Ingresos, Gastos };

class FiltrosRegistro {
public:
    // Controls' state.
    TipoRegistro tipo = TipoRegistro::Ambos;
    bool ordenLibro = true;          // "Ordenar por orden" selected
    bool sinTransferencias = false;  // "Sin transferencias" ticked
    int cuenta = 0;                  // account list position, 0 "Todas"
    int campaña = 0;                 // campaign list position, 0 "Todas"
    // Register state.
    bool vistaOrdenada = false;      // a sorted view is shown
    bool resumen = false;            // a summary is shown
    bool listadoCuenta = false;      // an account was picked: a double click opens nothing
    bool listado = true;             // a listing of entries is shown
    bool resumenGenerales = false;   // the general entries' summary was shown: a sort takes them

    // The handlers of the bar and the reactivation.
    void Reactiva();
    void EligeCampaña(int k);
    // False when a sorted view refused the pick ("Elige la cuenta sin
    // tener activado el ordenamiento"); the whole book is listed then.
    bool EligeCuenta(int k);
    void MarcaTransferencias(bool marcada);
    void EligeTipo(TipoRegistro t);
    void EligeOrdenLibro();
    void ListadoCompleto();
    // A summary button: every account, no sorted view, no listing of
    // entries; the general entries' summary also every campaign, and it
    // lists them (the groupings are made by the window).
    void Resumen(bool generales);
    // A sort option: the copy is built from the bar as it stands; the
    // type, account, campaign and marks stay.
    void EligeOrdenacion();

    // The last listing made: its kind and campaign (the account is the
    // name of the list's item `cuenta`).
    ClaseListado Clase() const { return clase_; }
    // The listing of both kinds in book order that the box and the account
    // chosen name.
    ClaseListado ClasePorMarca() const;
    int Listados() const { return listados_; }

private:
    void Lista(ClaseListado clase);
    void ListaPorMarca();
    void SeleccionaOrden();
    void SeleccionaAmbos();
    void AlAmbos();
    void AlTipo();
    void AlOrden();

    ClaseListado clase_ = ClaseListado::Todos;
    int listados_ = 0;
};
