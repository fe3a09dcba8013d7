#pragma once
// "Productos.csv": the list of plant-protection products authorised by the
// official register, kept in the program folder as delimited text (see
// core/texto_delimitado.h) and read only while its list window is open.

#include "core/tabla.h"

#include <QByteArray>
#include <QString>

struct Modelo;

struct ProductoAutorizado {
    QString RegistroProductoAutorizado;           // registration number, as text
    QString NombreProductoAutorizado;             // commercial name
    QString FormuladoProductoAutorizado;
    QString EmpresaProductoAutorizado;            // holder company
    QString FechaInscripcionProductoAutorizado;   // registration date, free text
};

struct DatosProductosAutorizados {
    // Filled by the reader when the list opens, emptied when it is left.
    Tabla<ProductoAutorizado> ProductosAutorizados;
    int NumProductosAutorizados() const { return ProductosAutorizados.Num(); }
};

// "Productos.csv" in the program folder.
QString RutaFicheroProductos(const Modelo& m);

// Reads the list: five values per record, the first record (the heading)
// left out. False, and the list untouched, when the file is missing
// (m.ExisteFichero is then 1). A list longer than a table can hold is cut
// there and the file noted as damaged, so its copy survives a rewrite.
bool LeeFicheroProductos(Modelo& m);
// Rewrites the file atomically: the heading, then one line per entry, every
// value quoted. A failure is reported (m.AvisoErrorGrabacion), the old file
// kept, and false returned.
bool GrabaFicheroProductos(Modelo& m);

// The same from and to bytes. LeeProductos returns true when the list had to
// be cut.
bool LeeProductos(const QByteArray& datos, Tabla<ProductoAutorizado>& lista);
QByteArray CodificaProductos(const Tabla<ProductoAutorizado>& lista);
