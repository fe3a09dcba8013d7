// "RELACIÓN DE CATEGORÍAS": number and name, one line each.

#include "masters/impresion_maestros.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/listas_explotacion.h"

void ImprimeRelacionCategorias(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.Categorias.Num();
    lista.Seleccion = &m.EdicionCategoria.Seleccion;
    lista.Titulo = [](PaginaLista& l) {
        l.Titulo(10, 10, QStringLiteral("RELACIÓN DE CATEGORÍAS"));
        l.LineaVacia();
        l.p.Imprime(10, QStringLiteral("Nº"), false);
        l.p.Imprime(15, QString::fromUtf8("Nombre categoría"));
        l.p.FontUnderline = false;
        l.Baja(2);
    };
    lista.Bloque = [](PaginaLista& l, int fila) {
        l.p.Tab(10);
        l.p.Numero(fila);
        l.p.Imprime(15, l.m.Categorias[fila].NombreCategoria);
        l.Salto();
    };
    ImprimeListaExplotacion(padre, m, lista);
}
