// "RELACIÓN DE SUBCATEGORÍAS" grouped, flat and of one category, and the
// notes wrapper the master printouts share.

#include "masters/impresion_maestros.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "ventanas/registros_por_grupo.h"

#include <span>

namespace {

const QString kTituloRelacionSubcategorias = QStringLiteral("RELACIÓN DE SUBCATEGORÍAS");

void EmpiezaSubcategorias(Impresora& p)
{
    EscalaListado(p);
    p.FontItalic = false;
    p.FontUnderline = true;
    p.FontSize = 10;
    p.CurrentY = 20;
}

// Title and column headings of the grouped and filtered printouts; the
// underline stays on.
void CabeceraAgrupada(Impresora& p)
{
    p.Imprime(45, kTituloRelacionSubcategorias);
    p.LineaVacia();
    p.Imprime(17, QStringLiteral("Nº"), false);
    p.Imprime(36, QStringLiteral("Nombre"), false);
    p.Imprime(60, QStringLiteral("Unidad"), false);
    p.Imprime(94, QStringLiteral("Observaciones"));
}

void LineaAgrupada(Impresora& p, int posicion, const Subcategoria& s)
{
    p.Imprime(10, QStringLiteral("Sub-Categoría nº") + TextoNumero(posicion), false);
    p.Imprime(34, s.NombreSubcategoria.left(30), false);
    p.Imprime(63, s.UnidadSubcategoria.left(8), false);
    p.Imprime(71, s.ObservacionesSubcategoria.left(58));
}

// Every subcategory of `categoria`, numbered within it, with the page check
// after each subcategory of the table; each row of the table is a step.
void LineasDeCategoria(Modelo& m, Impresora& p, const QString& categoria)
{
    int posicion = 0;
    for (const Subcategoria& s : m.Subcategorias) {
        if (s.CategoriaSubcategoria == categoria)
            LineaAgrupada(p, ++posicion, s);
        CompruebaSaltoPagina(p);
        p.Cuenta();
    }
}

// Each category's subcategories found by name once: the lines of each are
// printed as LineasDeCategoria prints them, the page checks the table's
// other rows would make before the first one made once. Each category and
// each subcategory printed is a step.
void SubcategoriasAgrupadas(Modelo& m, Impresora& p)
{
    CabeceraAgrupada(p);
    p.FontUnderline = false;
    p.CurrentY += 2;
    const auto& categorias = m.Categorias;
    const auto& subs = m.Subcategorias;
    const RegistrosPorGrupo porCategoria(
        categorias.Num(), [&](int k) -> const QString& { return categorias[k].NombreCategoria; }, subs.Num(),
        [&](int j) -> const QString& { return subs[j].CategoriaSubcategoria; });
    for (int i = 1; i <= categorias.Num(); ++i) {
        p.Cuenta();
        const std::span<const int> filas = porCategoria.De(i);
        if (filas.empty())
            continue;
        ImprimeEncabezadoGrupo(p, QStringLiteral("CATEGORÍA Nº"), i, categorias[i].NombreCategoria, 9, 32);
        if (filas.front() > 1)
            CompruebaSaltoPagina(p);
        int posicion = 0;
        for (const int j : filas) {
            LineaAgrupada(p, ++posicion, subs[j]);
            CompruebaSaltoPagina(p);
            p.Cuenta();
        }
    }
}

void SubcategoriasFiltradas(Modelo& m, Impresora& p, const QString& categoria)
{
    CabeceraAgrupada(p);
    p.CurrentY += 2;
    ImprimeEncabezadoGrupo(p, QStringLiteral("Categoría de"), categoria, 10, 32);
    p.FontUnderline = false;
    LineasDeCategoria(m, p, categoria);
}

QString NombreYUnidadImpresos(const Subcategoria& s)
{
    if (s.UnidadSubcategoria.isEmpty())
        return s.NombreSubcategoria;
    return s.NombreSubcategoria + QStringLiteral(" (") + s.UnidadSubcategoria + QStringLiteral(")");
}

void NotasSubcategoria(Modelo& m, Impresora& p, const QString& notas)
{
    p.CurrentY += 1.25;
    p.FontSize = 8;
    p.FontItalic = true;
    p.Imprime(18, QStringLiteral("Observaciones:  "), false);
    p.CurrentY -= 0.25;
    p.FontSize = 10;
    p.FontItalic = false;
    if (notas.size() < 75) {
        p.Texto(notas);
        p.FinLinea();
        return;
    }
    p.FinLinea();
    m.TextoImpresion = notas;
    LimpiaTexto(m.TextoImpresion);
    ImprimeObservacionesSubcategoria(m, p);
}

void SubcategoriasPlanas(Modelo& m, Impresora& p)
{
    p.Imprime(10, kTituloRelacionSubcategorias);
    p.LineaVacia();
    int columna = 45;
    for (int k = 1; k <= m.Subcategorias.Num(); ++k) {
        const Subcategoria& s = m.Subcategorias[k];
        const QString medida = QString::number(k) + QString(10, QLatin1Char(' ')) + s.NombreSubcategoria +
                               QLatin1Char(' ') + s.UnidadSubcategoria;
        columna = qMax(columna, int(medida.size()));
    }
    p.Imprime(10, QStringLiteral("Nº"), false);
    p.Imprime(15, QString::fromUtf8("Nombre de subcategoría"), false);
    p.Imprime(columna, QString::fromUtf8("Categoría a que pertenece"));
    p.FontUnderline = false;
    p.CurrentY += 2;
    const FilasImpresas filas = FilasAImprimir(m.EdicionSubcategoria.Seleccion, m.Subcategorias.Num());
    for (int k = filas.Desde; k <= filas.Hasta; ++k) {
        const Subcategoria& s = m.Subcategorias[k];
        p.Tab(10);
        p.Numero(k);
        p.Imprime(15, NombreYUnidadImpresos(s), false);
        p.Imprime(columna, s.CategoriaSubcategoria);
        if (!s.ObservacionesSubcategoria.isEmpty())
            NotasSubcategoria(m, p, s.ObservacionesSubcategoria);
        CompruebaSaltoPagina(p);
        p.Cuenta();
    }
}

// The steps of a relation: a row of either table for each line it prints
// or passes over.
qint64 PasosSubcategorias(const Modelo& m, int modo)
{
    if (modo == 1)
        return m.Categorias.Num() + m.Subcategorias.Num();
    if (modo == 3)
        return m.Subcategorias.Num();
    const FilasImpresas filas = FilasAImprimir(m.EdicionSubcategoria.Seleccion, m.Subcategorias.Num());
    return filas.Hasta - filas.Desde + 1;
}

} // namespace

QStringList CortaObservaciones(const QString& texto)
{
    const QChar segunda = texto.size() > 1 ? texto.at(1) : QChar();
    const qsizetype ancho = segunda == segunda.toLower() ? 102 : 70;
    const qsizetype maximo = ancho - 1;
    QStringList lineas;
    qsizetype p = 0;
    while (p < texto.size()) {
        qsizetype largo = qMin(maximo, texto.size() - p);
        if (p + largo < texto.size()) {
            // Back to the last blank of the piece; none: the word is cut.
            qsizetype k = largo;
            while (k > 0 && texto.at(p + k - 1) != QLatin1Char(' '))
                --k;
            if (k > 0)
                largo = k;
        }
        lineas << texto.mid(p, largo);
        p += largo;
    }
    return lineas;
}

// Long notes may run past the foot of the page: each wrapped line is
// followed by the page-break check, as every other printed line is.
void ImprimeObservacionesSubcategoria(Modelo& m, Impresora& p)
{
    m.LineasTextoImpresion = 0;
    for (const QString& linea : CortaObservaciones(m.TextoImpresion)) {
        p.Imprime(15, linea);
        ++m.LineasTextoImpresion;
        CompruebaSaltoPagina(p);
    }
}

void ImprimeSubcategorias(QWidget* padre, Modelo& m, int modo, const QString& categoria)
{
    if (!PideImpresion(padre, m))
        return;
    Impresora p;
    EmpiezaSubcategorias(p);
    // A cancelled relation keeps its selection.
    if (!PreparaPaginas(padre, m, p, QStringLiteral("Preparando la lista..."), PasosSubcategorias(m, modo), [&] {
            if (modo == 1)
                SubcategoriasAgrupadas(m, p);
            else if (modo == 3)
                SubcategoriasFiltradas(m, p, categoria);
            else
                SubcategoriasPlanas(m, p);
        }))
        return;
    if (!TerminaDocumento(padre, m, p))
        return;
    m.EdicionSubcategoria.Seleccion = 0;
}
