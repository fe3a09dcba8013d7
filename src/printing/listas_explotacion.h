#pragma once
// The frame of the printed lists of the holding hub: the dialog (printer
// settings only), the title, the selected record or every record, one block
// of labelled values per record, the end of the document.

#include <QString>

#include <functional>
#include <memory>

class DestinatariosPorNombre;
class Impresora;
class QWidget;
struct Modelo;

// What one list prints on a page, with the list's label offset.
class PaginaLista {
public:
    PaginaLista(Modelo& m, Impresora& p, double desplazamiento);

    Modelo& m;
    Impresora& p;

    // A label at `columna` (8 pt italic, the list's offset lower) and its
    // value in 10 pt upright, ending the line or staying on it.
    void Etiqueta(int columna, const QString& etiqueta, const QString& valor, bool finLinea);
    // The same for a field that follows a value of any length: when it
    // would run past the right edge of the paper it goes to the next line,
    // at `columnaSiguiente`. The column it was printed at.
    int EtiquetaQueCabe(int columna, int columnaSiguiente, const QString& etiqueta, const QString& valor,
                        bool finLinea);
    // The cursor `mm` further down.
    void Baja(double mm);
    // The page-break check.
    void Salto();
    // An empty text at column 10 with a line end.
    void LineaVacia();
    // The list's title at 20 mm: underlined (the underline stays on), in
    // `puntos`, at `columna`, ending its line.
    void Titulo(int columna, double puntos, const QString& texto);
    // A record's underlined heading: the label and the row number as a
    // whole number, ending its line; the underline goes off after it.
    void NumeroRegistro(int columna, const QString& etiqueta, int fila);
    // "Observaciones: " at `columna` and the text after it, or wrapped from
    // the next line when it is long.
    void Observaciones(int columna, const QString& texto);
    // The data block of every recipient named `nombre`; the recipients are
    // found by name once for all the blocks of the list.
    void DatosDestinatario(const QString& nombre);

private:
    double desplazamiento_;
    std::shared_ptr<const DestinatariosPorNombre> destinatarios_;   // made at the first data block
};

struct ListaExplotacion {
    int Filas = 0;
    // The row selected in the hub's section; back to 0 after a completed
    // printout, as is `TambienACero` when given.
    int* Seleccion = nullptr;
    int* TambienACero = nullptr;
    double Desplazamiento = 0.4;
    std::function<void(PaginaLista&)> Titulo;
    std::function<void(PaginaLista&, int fila)> Bloque;
    // After the last record, before the end of the document; a Final that
    // goes over the records again counts its `PasosFinal` steps
    // (Impresora::Cuenta), so that the progress goes on to its end.
    std::function<void(PaginaLista&)> Final;
    qint64 PasosFinal = 0;
};

void ImprimeListaExplotacion(QWidget* padre, Modelo& m, const ListaExplotacion& lista);
