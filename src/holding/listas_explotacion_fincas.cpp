// "RELACIÓN DE FINCAS": each farm with its holding, its area and its plots.

#include "holding/impresiones_explotacion.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/listas_explotacion.h"

namespace {

// Where "Nombre explotación asociada:  " stands when the farm has no name to
// put it after: under the name's label.
constexpr int kColumnaSinNombre = 12;

void TituloFincas(PaginaLista& l)
{
    l.Titulo(15, 10, QStringLiteral("RELACIÓN DE FINCAS"));
    l.LineaVacia();
    l.p.FontUnderline = false;
}

void Etiqueta8(Impresora& p)
{
    p.FontSize = 8;
    p.FontItalic = true;
}

void Valor10(Impresora& p)
{
    p.FontSize = 10;
    p.FontItalic = false;
}

void BloqueFincas(PaginaLista& l, int fila)
{
    const Finca& f = l.m.Fincas[fila];
    Impresora& p = l.p;

    l.NumeroRegistro(10, QStringLiteral("Finca nº: "), fila);

    l.Baja(1.4);
    Etiqueta8(p);
    int columnaExplotacion = kColumnaSinNombre;
    if (!f.NombreFinca.isEmpty()) {
        const QString etiqueta = QStringLiteral("Nombre finca:  ");
        p.Imprime(12, etiqueta, false);
        l.Baja(-0.4);
        Valor10(p);
        p.Texto(f.NombreFinca);
        columnaExplotacion = int((etiqueta + f.NombreFinca).size()) + 20;
    }
    l.Baja(0.4);
    Etiqueta8(p);
    if (!f.ExplotacionFinca.isEmpty())
        p.Imprime(columnaExplotacion, QStringLiteral("Nombre explotación asociada:  "), false);
    l.Baja(-0.4);
    Valor10(p);
    if (!f.ExplotacionFinca.isEmpty()) {
        p.Texto(f.ExplotacionFinca);
        p.FinLinea();
    }
    l.Salto();

    if (f.SuperficieFinca != 0) {
        l.Baja(1);
        l.Etiqueta(11, QStringLiteral(" Superficie="), TextoNumero(f.SuperficieFinca) + QStringLiteral(" Ha"), false);
    }
    l.Salto();
    l.Baja(0.5);

    const int parcelas = qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas);
    for (int i = 1; i <= parcelas; ++i) {
        const QString& nombre = f.ParcelasFinca[size_t(i)].NombreParcelaFinca;
        if (i == 1 && !nombre.isEmpty()) {
            l.Baja(1);
            p.FontUnderline = true;
            l.Etiqueta(12, QStringLiteral("Parcelas que componen la finca: "), QString(), false);
            p.FontUnderline = false;
        }
        // One line per plot, an unnamed one included.
        l.Baja(0.8);
        Etiqueta8(p);
        p.Imprime(12, QStringLiteral("Parcela:  "), false);
        l.Baja(-0.25);
        Valor10(p);
        p.Texto(nombre);
        p.FinLinea();
        l.Salto();
    }

    l.LineaVacia();
    l.Salto();
}

} // namespace

void ImprimeListaFincas(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.NumFincas();
    lista.Seleccion = &m.EdicionFinca.Seleccion;
    lista.Desplazamiento = 0.4;
    lista.Titulo = TituloFincas;
    lista.Bloque = BloqueFincas;
    ImprimeListaExplotacion(padre, m, lista);
}
