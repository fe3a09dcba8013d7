// "MAQUINARIA DE LA EXPLOTACIÓN": each machine with its ownership, dates,
// reference and use.

#include "holding/impresiones_explotacion.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/listas_explotacion.h"

namespace {

void TituloMaquinaria(PaginaLista& l)
{
    l.Titulo(10, 12, QStringLiteral("MAQUINARIA DE LA EXPLOTACIÓN"));
    l.LineaVacia();
}

void BloqueMaquinaria(PaginaLista& l, int fila)
{
    const Maquina& q = l.m.Maquinas[fila];
    Impresora& p = l.p;

    p.FontSize = 12;
    l.NumeroRegistro(10, QStringLiteral("Nº: "), fila);
    p.FontItalic = false;
    l.Baja(3);

    if (!q.NombreMaquina.isEmpty())
        l.Etiqueta(15, QStringLiteral("Nombre máquina: "), q.NombreMaquina, false);
    // Anything but rented is the holding's own.
    l.Etiqueta(65, QStringLiteral("Propiedad: "),
               q.PropiedadMaquina == 2 ? QStringLiteral("Alquilada") : QStringLiteral("Propia"), false);
    l.Salto();

    if (q.FechaAdquisicionMaquina != 0 || q.FechaInspeccionMaquina != 0)
        l.Baja(1);
    int columna = 15;
    if (q.FechaAdquisicionMaquina != 0) {
        const QString etiqueta = QStringLiteral("Fecha compra: ");
        const QString fecha = TextoFechaCorta(q.FechaAdquisicionMaquina);
        l.Etiqueta(15, etiqueta, fecha, false);
        columna = int((etiqueta + fecha).size()) + 40;
    }
    if (q.FechaInspeccionMaquina != 0) {
        const QString etiqueta = QStringLiteral("Fecha inspección: ");
        const QString fecha = TextoFechaCorta(q.FechaInspeccionMaquina);
        l.Etiqueta(columna, etiqueta, fecha, false);
        columna += int((etiqueta + fecha).size()) + 8;
    }
    if (!q.ReferenciaMaquina.isEmpty())
        l.Etiqueta(columna, QStringLiteral("Nº ROMA o referencia: "), q.ReferenciaMaquina, true);
    l.Salto();

    if (!q.UtilidadMaquina.isEmpty()) {
        l.Baja(1);
        l.Etiqueta(15, QStringLiteral("Utilidad o uso: "), q.UtilidadMaquina, true);
    }
    l.Salto();

    if (!q.ObservacionesMaquina.isEmpty()) {
        l.Baja(1);
        l.Observaciones(15, q.ObservacionesMaquina);
    }

    l.LineaVacia();
    l.Salto();
}

} // namespace

void ImprimeListaMaquinaria(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.NumMaquinas();
    lista.Seleccion = &m.EdicionMaquina.Seleccion;
    lista.Desplazamiento = 0.4;
    lista.Titulo = TituloMaquinaria;
    lista.Bloque = BloqueMaquinaria;
    ImprimeListaExplotacion(padre, m, lista);
}
