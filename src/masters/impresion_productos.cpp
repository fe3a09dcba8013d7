// "RELACIÓN DE FITOSANITARIOS" and "RELACIÓN DE FERTILIZANTES": a first
// block of one line per product, then the other blocks over the same
// products (the selected one alone, or every one).

#include "masters/impresion_maestros.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/textos_productos.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/informe_registros.h"
#include "printing/listas_explotacion.h"

#include <memory>

namespace {

// Widens `ancho` to the text's length and `extra` when the text is longer.
void Ensancha(int& ancho, const QString& texto, int extra)
{
    if (texto.size() > ancho)
        ancho = int(texto.size()) + extra;
}

// A Single as a printed number: a blank before (its sign) and after.
QString NumeroImpreso(float valor)
{
    return TextoNumero(valor) + QLatin1Char(' ');
}

// ------------------------------------------------------------ products

struct AnchosFitosanitarios {
    int numero = 5, registro = 11, nombre = 22, formulado = 20, dosis = 9, unidad = 11, plazo = 11, lmr = 6;
    int aplicacion = 22, peligrosidad = 15, envase = 17, estado = 12;
};

AnchosFitosanitarios MideFitosanitarios(const Modelo& m, FilasImpresas filas)
{
    AnchosFitosanitarios a;
    for (int k = filas.Desde; k <= filas.Hasta; ++k) {
        const Fitosanitario& f = m.Fitosanitarios[k];
        Ensancha(a.numero, TextoNumero(k), 3);
        Ensancha(a.registro, f.RegistroFitosanitario, 3);
        Ensancha(a.nombre, f.NombreComercialFitosanitario, 6);
        Ensancha(a.formulado, f.FormuladoFitosanitario, 3);
        Ensancha(a.lmr, f.LmrFitosanitario, 3);
        Ensancha(a.aplicacion, f.AplicacionFitosanitario, 3);
        Ensancha(a.peligrosidad, f.PeligrosidadFitosanitario, 3);
        Ensancha(a.envase, f.EnvaseFitosanitario, 6);
    }
    return a;
}

// The heading columns of the first block.
struct ColumnasFitosanitarios {
    explicit ColumnasFitosanitarios(const AnchosFitosanitarios& a)
        : registro(10 + a.numero), nombre(registro + a.registro), formulado(nombre + a.nombre),
          dosis(formulado + a.formulado), unidad(dosis + a.dosis), plazo(unidad + a.unidad), lmr(plazo + a.plazo),
          aplicacion(10 + a.numero), peligrosidad(aplicacion + a.aplicacion), envase(peligrosidad + a.peligrosidad),
          estado(envase + a.envase), precio(estado + a.estado)
    {
    }
    int registro, nombre, formulado, dosis, unidad, plazo, lmr;
    int aplicacion, peligrosidad, envase, estado, precio;
};

void SegundoBloqueFitosanitarios(PaginaLista& l, const ColumnasFitosanitarios& c, FilasImpresas filas)
{
    Impresora& p = l.p;
    l.Baja(2);
    p.FontUnderline = true;
    p.Imprime(10, QStringLiteral("Nº"), false);
    p.Imprime(c.aplicacion, QStringLiteral("Forma de aplicación"), false);
    p.Imprime(c.peligrosidad, QStringLiteral("Peligrosidad"), false);
    p.Imprime(c.envase, QStringLiteral("Tipo envase"), false);
    p.Imprime(c.estado, QStringLiteral("Estado"), false);
    p.Imprime(c.precio, QStringLiteral("Precio"));
    p.FontUnderline = false;
    l.Baja(2);
    for (int k = filas.Desde; k <= filas.Hasta; ++k) {
        const Fitosanitario& f = l.m.Fitosanitarios[k];
        p.Tab(10);
        p.Numero(k);
        p.Imprime(c.aplicacion, f.AplicacionFitosanitario, false);
        p.Imprime(c.peligrosidad, f.PeligrosidadFitosanitario, false);
        p.Imprime(c.envase, f.EnvaseFitosanitario, false);
        const QString estado = EstadoFitosanitarioLista(f.EstadoFitosanitario);
        p.Imprime(c.estado, estado.isEmpty() ? QString(7, QLatin1Char(' ')) : estado, false);
        if (f.PrecioFitosanitario > 0)
            p.Imprime(c.precio, NumeroImpreso(f.PrecioFitosanitario) + QStringLiteral(" Kg./Lt."), false);
        p.FinLinea();
        l.Salto();
        p.Cuenta();
    }
}

void TercerBloqueFitosanitarios(PaginaLista& l, FilasImpresas filas)
{
    Impresora& p = l.p;
    l.Baja(2);
    p.FontUnderline = true;
    p.Imprime(10, QStringLiteral("Nº"), false);
    p.Imprime(35, QStringLiteral("Titular:"), false);
    p.Imprime(70, QStringLiteral("Observaciones:"));
    l.Baja(2);
    p.FontUnderline = false;
    for (int k = filas.Desde; k <= filas.Hasta; ++k) {
        const Fitosanitario& f = l.m.Fitosanitarios[k];
        const QString& notas = f.ObservacionesFitosanitario;
        p.Tab(10);
        p.Numero(k);
        p.Imprime(15, f.TitularFitosanitario, false);
        p.Imprime(58, notas.left(60));
        // Up to 420 characters in all, on three more lines.
        for (int desde : {60, 180, 300})
            if (notas.size() > desde)
                p.Imprime(10, notas.mid(desde, 120));
        l.Salto();
        p.Cuenta();
    }
}

// ---------------------------------------------------------- fertilisers

struct AnchosFertilizantes {
    int numero = 5, registro = 11, nombre = 18, nitrogeno = 12, fosforo = 10, potasa = 9, calcio = 9, magnesio = 11,
        azufre = 9, otros = 11;
};

// The columns of the nutrient block; A is where "Fósforo" stands. The other
// elements' heading follows the magnesium by their own width and their
// value by the sulphur's, as the printed sheets always had them.
struct ColumnasFertilizantes {
    explicit ColumnasFertilizantes(const AnchosFertilizantes& a)
    {
        const int A = 10 + a.numero + a.registro + a.nombre + a.nitrogeno;
        const int magnesio = A + a.fosforo + a.potasa + a.calcio;
        const int azufre = magnesio + a.magnesio;
        cabeceras = {10, 10 + a.numero, 10 + a.numero + a.registro, A - a.nitrogeno, A, A + a.fosforo,
                     A + a.fosforo + a.potasa, magnesio, azufre, azufre + a.otros, azufre + a.azufre + a.otros + 1};
        valores = {10,        10 + a.numero,    12 + a.numero + a.registro, A - a.nitrogeno + 4, A + 4,
                   A + a.fosforo + 4, A + a.fosforo + a.potasa + 4, magnesio + 4, azufre + 4, azufre + a.azufre + 4,
                   azufre + a.azufre + a.otros + 4};
    }
    std::vector<int> cabeceras, valores;
};

AnchosFertilizantes MideFertilizantes(const Modelo& m, FilasImpresas filas)
{
    AnchosFertilizantes a;
    for (int k = filas.Desde; k <= filas.Hasta; ++k) {
        const Fertilizante& f = m.Fertilizantes[k];
        Ensancha(a.numero, TextoNumero(k), 3);
        Ensancha(a.registro, f.RegistroFertilizante, 3);
        Ensancha(a.otros, f.OtrosElementosFertilizante, 3);
        Ensancha(a.nombre, f.NombreComercialFertilizante, 6);
    }
    return a;
}

void LineaNutrientes(PaginaLista& l, const ColumnasFertilizantes& c, int k)
{
    const Fertilizante& f = l.m.Fertilizantes[k];
    Impresora& p = l.p;
    p.Tab(c.valores[0]);
    p.Numero(k);
    p.Imprime(c.valores[1], f.RegistroFertilizante, false);
    p.Imprime(c.valores[2], f.NombreComercialFertilizante, false);
    const float nutrientes[] = {f.NitrogenoFertilizante, f.FosforoFertilizante,  f.PotasaFertilizante,
                                f.CalcioFertilizante,    f.MagnesioFertilizante, f.AzufreFertilizante};
    for (int n = 0; n < 6; ++n)
        p.Imprime(c.valores[size_t(3 + n)], NumeroImpreso(nutrientes[n]), false);
    p.Imprime(c.valores[9], f.OtrosElementosFertilizante, false);
    p.Imprime(c.valores[10], NumeroImpreso(f.PrecioFertilizante));
    l.Salto();
}

void NotasFertilizante(PaginaLista& l, int k)
{
    Impresora& p = l.p;
    const QString& notas = l.m.Fertilizantes[k].ObservacionesFertilizante;
    p.FinLinea();
    p.FontUnderline = true;
    p.Imprime(10, QStringLiteral("Nº"), false);
    p.Imprime(15, QStringLiteral("Observaciones"));
    p.FontUnderline = false;
    l.Baja(1);
    p.Tab(10);
    p.Numero(k);
    if (notas.size() < 75) {
        p.Imprime(16, notas);
        return;
    }
    p.FinLinea();
    l.m.TextoImpresion = notas;
    LimpiaTexto(l.m.TextoImpresion);
    ImprimeObservacionesSubcategoria(l.m, p);
}

void BloqueTiposFertilizantes(PaginaLista& l, FilasImpresas filas, bool uno)
{
    Impresora& p = l.p;
    p.FontUnderline = true;
    p.FontSize = 10;
    p.LineaVacia();
    p.Imprime(10, QStringLiteral("RELACIÓN DE FERTILIZANTES"));
    p.LineaVacia();
    const std::pair<int, const char*> cabeceras[] = {{10, "Nº"},
                                                     {16, "Estado"},
                                                     {25, "Solubilidad"},
                                                     {40, "Orgánico/inorgánico"},
                                                     {64, "Forma aplicación"},
                                                     {91, "Precio unitario"}};
    for (const auto& [columna, texto] : cabeceras)
        p.Imprime(columna, QString::fromUtf8(texto), false);
    p.FinLinea();
    p.FontUnderline = false;
    l.Baja(2);
    for (int k = filas.Desde; k <= filas.Hasta; ++k) {
        const Fertilizante& f = l.m.Fertilizantes[k];
        p.Tab(10);
        p.Numero(k);
        p.Imprime(16, EstadoFertilizanteLista(f.EstadoFertilizante), false);
        p.Imprime(25, SolubilidadFertilizanteLista(f.SolubilidadFertilizante), false);
        p.Imprime(40, TipoFertilizanteLista(f.TipoFertilizante), false);
        p.Imprime(64, FormaAplicacionImpresa(f), false);
        if (f.PrecioFertilizante > 0)
            p.Imprime(91, NumeroImpreso(f.PrecioFertilizante) + QStringLiteral(" Kg./Lt."), false);
        p.FinLinea();
        if (!uno && !f.ObservacionesFertilizante.isEmpty())
            NotasFertilizante(l, k);
        l.Salto();
        p.Cuenta();
    }
}

} // namespace

void ImprimeRelacionFitosanitarios(QWidget* padre, Modelo& m)
{
    const FilasImpresas filas = FilasAImprimir(m.EdicionFitosanitario.Seleccion, m.Fitosanitarios.Num());
    auto columnas = std::make_shared<ColumnasFitosanitarios>(MideFitosanitarios(m, filas));
    ListaExplotacion lista;
    lista.Filas = m.Fitosanitarios.Num();
    lista.Seleccion = &m.EdicionFitosanitario.Seleccion;
    lista.Titulo = [columnas](PaginaLista& l) {
        const ColumnasFitosanitarios& c = *columnas;
        // Eight columns widened to the longest names: the narrow face of the
        // family keeps them on the paper.
        l.p.FontName = QStringLiteral("Arial Narrow");
        l.p.FontItalic = false;
        l.Titulo(10, 10, QStringLiteral("RELACIÓN DE FITOSANITARIOS"));
        l.LineaVacia();
        l.p.Imprime(10, QStringLiteral("Nº"), false);
        l.p.Imprime(c.registro, QStringLiteral("Registro"), false);
        l.p.Imprime(c.nombre, QStringLiteral("Nombre comercial"), false);
        l.p.Imprime(c.formulado, QStringLiteral("Materia activa"), false);
        l.p.Imprime(c.dosis, QStringLiteral(" Dosis"), false);
        l.p.Imprime(c.unidad, QStringLiteral("Unidades"), false);
        l.p.Imprime(c.plazo, QStringLiteral("Plazo S."), false);
        l.p.Imprime(c.lmr, QStringLiteral("LMR"));
        l.p.FontUnderline = false;
        l.Baja(2);
    };
    lista.Bloque = [columnas](PaginaLista& l, int k) {
        const ColumnasFitosanitarios& c = *columnas;
        const Fitosanitario& f = l.m.Fitosanitarios[k];
        l.p.Tab(10);
        l.p.Numero(k);
        l.p.Imprime(c.registro, f.RegistroFitosanitario, false);
        l.p.Imprime(c.nombre, f.NombreComercialFitosanitario, false);
        l.p.Imprime(c.formulado, f.FormuladoFitosanitario, false);
        l.p.Imprime(c.dosis + 2, NumeroImpreso(f.DosisFitosanitario), false);
        l.p.Imprime(c.unidad + 3, f.UnidadDosisFitosanitario, false);
        l.p.Tab(c.plazo + 3);
        l.p.Numero(f.PlazoSeguridadFitosanitario);
        l.p.Imprime(c.lmr + 1, f.LmrFitosanitario);
        l.Salto();
    };
    lista.Final = [columnas, filas](PaginaLista& l) {
        SegundoBloqueFitosanitarios(l, *columnas, filas);
        TercerBloqueFitosanitarios(l, filas);
        l.Baja(2);
        l.p.FontSize = 8;
        l.p.Imprime(13, QStringLiteral("Dosis máxima en %"));
        l.p.Imprime(13, QStringLiteral("Plazo de seguridad en días"));
    };
    // The second and third blocks go over the same products.
    lista.PasosFinal = 2 * qint64(filas.Hasta - filas.Desde + 1);
    ImprimeListaExplotacion(padre, m, lista);
}

void ImprimeRelacionFertilizantes(QWidget* padre, Modelo& m)
{
    const int n = m.Fertilizantes.Num();
    const int seleccion = m.EdicionFertilizante.Seleccion;
    const FilasImpresas filas = FilasAImprimir(seleccion, n);
    const bool uno = seleccion >= 1 && seleccion <= n;
    auto columnas = std::make_shared<ColumnasFertilizantes>(MideFertilizantes(m, filas));
    ListaExplotacion lista;
    lista.Filas = n;
    lista.Seleccion = &m.EdicionFertilizante.Seleccion;
    lista.Titulo = [columnas](PaginaLista& l) {
        const char* const cabeceras[] = {"Nº",     "Registro", "Nombre común", "Nítrógeno", "Fósforo", "Potasa",
                                         "Calcio", "Magnesio", "Azufre",       "Otros F.",  "Precio"};
        // Eleven columns: in the narrow face of the family, as the products'.
        l.p.FontName = QStringLiteral("Arial Narrow");
        l.p.FontItalic = false;
        l.Titulo(10, 10, QStringLiteral("RELACIÓN DE FERTILIZANTES"));
        l.LineaVacia();
        for (size_t k = 0; k < 11; ++k)
            l.p.Imprime(columnas->cabeceras[k], QString::fromUtf8(cabeceras[k]), false);
        l.p.FinLinea();
        l.p.FontUnderline = false;
        l.Baja(2);
    };
    lista.Bloque = [columnas](PaginaLista& l, int k) { LineaNutrientes(l, *columnas, k); };
    lista.Final = [filas, uno](PaginaLista& l) {
        l.Baja(2);
        l.p.FontSize = 8;
        for (const char* linea : {"Nitrógeno en % N", "Fósforo en % P2O5", "Potasa en % K2O", "Calcio en % CaO",
                                  "Magnesio en % MgO", "Azufre en % S"})
            l.p.Imprime(11, QString::fromUtf8(linea));
        l.p.FinLinea();
        BloqueTiposFertilizantes(l, filas, uno);
    };
    // The kinds block goes over the same fertilisers.
    lista.PasosFinal = filas.Hasta - filas.Desde + 1;
    ImprimeListaExplotacion(padre, m, lista);
}
