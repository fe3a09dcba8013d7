#pragma once
// "GI ": the income and expense book.

#include "core/estado.h"
#include "core/tabla.h"

#include "core/texto.h"

struct Modelo;

// One entry of the book: an expense, an income, one leg of a transfer between
// accounts, a promissory note, or the mirror of an account-book invoice line.
struct Apunte {
    double FechaApunte = 0;
    float PrecioApunte = 0;
    float CantidadApunte = 0;
    float IvaApunte = 0;
    qint16 GastoApunte = 0;             // -1 expense, 0 income
    qint16 TransferenciaApunte = 0;
    qint16 PendienteApunte = 0;
    float ImporteTransferenciaApunte = 0;
    qint16 SentidoTransferenciaApunte = 0;   // 1 origin leg, 2 destination leg
    qint16 CampañaApunte = 0;
    qint16 NumeroApunte = 0;
    qint16 GeneralApunte = 0;
    qint16 OpcionParcelaApunte = 0;     // -1: FincaApunte names a sector
    qint16 Valor16Apunte = 0;
    qint16 Valor17Apunte = 0;
    qint16 Valor18Apunte = 0;
    qint16 AgregadoAlmacenApunte = 0;
    float TotalApunte = 0;
    TextoFila FincaApunte;
    TextoFila DestinatarioApunte;
    TextoFila CategoriaApunte;
    TextoFila SubcategoriaApunte;
    TextoFila AnotacionesApunte;
    TextoFila CuentaOrigenApunte;
    TextoFila CuentaFinalApunte;
    TextoFila FormaPagoApunte;
    TextoFila CultivoApunte;
    TextoFila LoteApunte;
    TextoFila AlbaranApunte;
    TextoFila FicheroApunte;
    double VencimientoApunte = 0;
    qint16 DiasApunte = 0;
    qint16 AutomaticoApunte = 0;
    qint16 FacturaApunte = 0;           // -1: mirrors an account-book invoice line
};

struct DatosLibro {
    Tabla<Apunte> Apuntes;
    // List position of the origin account picked last; kept in "GI " so the
    // entry editor and the invoice header open on it again.
    qint16 IndiceCuentaOrigen = 0;

    // Rows at the end of the book that an open entry editor holds for a new
    // entry not accepted yet (the entry, or a transfer's two legs after a
    // failed write): "GI " leaves them out while that editor is open on a
    // new row, and the entries other windows add meanwhile go in before
    // them. 0 when there are none.
    int ApuntesPorAceptar = 0;

    // State of the book window and its entry editor, not stored.
    EstadoEdicion EdicionApunte;
    int FilaGridApunte = 0;
    int FilaApunte = 0;
    QString CultivoElegidoApunte;
    // Totals of the last listing, summary or chart that added up entries,
    // in double: many large amounts may pass the range of a Single together.
    double TotalIngresos = 0;
    double TotalGastos = 0;
};

// The rows at the end of the book held for a new entry by an open editor
// (ApuntesPorAceptar while an editor is open on a new row, else 0).
int ApuntesSinAceptar(const Modelo& m);

// Holding file "GI ": every entry but those held for an open editor.
void LeeFicheroApuntes(Modelo& m);
bool GrabaFicheroApuntes(Modelo& m);
