#include "core/catalogos_plg.h"

#include "core/ficheros.h"
#include "core/items.h"
#include "core/rutas.h"
#include "core/texto_delimitado.h"

#include <functional>

namespace {

// Rows past the end of a cut file read as empty: they are no records of the
// file and are dropped, so nothing the file lacks is ever listed.
template <class T, class Vacia>
void QuitaFilasSinDatos(Tabla<T>& t, Vacia&& vacia)
{
    int n = t.Num();
    while (n > 0 && vacia(t[n]))
        --n;
    t.Redimensiona(n);
}

template <class T>
void LeeBinario(const QByteArray& datos, Tabla<T>& t, const std::function<void(LectorBinario&)>& items,
                const std::function<bool(const T&)>& vacia)
{
    t.Limpia();
    if (LeeItems(datos, items))
        QuitaFilasSinDatos(t, vacia);
}

// A text catalogue: its first value is the record count; records are read
// while the count lasts and the file has values, never beyond either.
template <class T>
void LeeTexto(const QByteArray& datos, Tabla<T>& t, const std::function<T(LectorDelimitado&)>& registro)
{
    t.Limpia();
    LectorDelimitado lector(datos);
    const int cuenta = qBound(0, EnteroDelimitado(lector.Valor()), Tabla<T>::MaxFilas);
    for (int i = 1; i <= cuenta && !lector.Fin(); ++i) {
        t.Crece();
        t.Ultima() = registro(lector);
    }
}

Formulado LeeFormulado(LectorDelimitado& l)
{
    Formulado f;
    f.Valor1Formulado = EnteroDelimitado(l.Valor());
    f.CultivoFormulado = l.Valor();
    f.SustanciaFormulado = l.Valor();
    f.FisiopatiaFormulado = l.Valor();
    f.EnlaceFormulado = l.Valor();
    f.ObservacionesFormulado = l.Valor();
    f.Valor7Formulado = VerdadDelimitada(l.Valor());
    return f;
}

QByteArray BytesCatalogo(Modelo& m, const QString& nombre)
{
    QByteArray datos;
    LeeBytesFichero(m, RutaFicheroPrograma(m, nombre), datos);
    return datos;
}

} // namespace

void LeeCultivosPlg(const QByteArray& datos, Tabla<CultivoPlg>& t)
{
    LeeBinario<CultivoPlg>(
        datos, t,
        [&](LectorBinario& a) {
            a.Cuenta(t);
            a.Columna(t, &CultivoPlg::NombreCultivoPlg);
            a.Columna(t, &CultivoPlg::SistemaCultivoPlg);
        },
        [](const CultivoPlg& c) { return c.NombreCultivoPlg.isEmpty() && c.SistemaCultivoPlg.isEmpty(); });
}

void LeePlagasPlg(const QByteArray& datos, Tabla<PlagaPlg>& t)
{
    LeeBinario<PlagaPlg>(
        datos, t,
        [&](LectorBinario& a) {
            a.Cuenta(t);
            a.Columna(t, &PlagaPlg::NombreComunPlagaPlg);
            a.Columna(t, &PlagaPlg::NombreCientificoPlagaPlg);
            a.Columna(t, &PlagaPlg::Valor4PlagaPlg);
            a.Columna(t, &PlagaPlg::CultivoPlagaPlg);
        },
        [](const PlagaPlg& p) {
            return p.NombreComunPlagaPlg.isEmpty() && p.NombreCientificoPlagaPlg.isEmpty() && p.Valor4PlagaPlg == 0
                   && p.CultivoPlagaPlg.isEmpty();
        });
}

void LeeNotasPlg(const QByteArray& datos, Tabla<NotaPlg>& t)
{
    LeeTexto<NotaPlg>(datos, t, [](LectorDelimitado& l) {
        l.Valor();   // the record's own number
        NotaPlg n;
        n.Valor2NotaPlg = l.Valor();
        n.Valor3NotaPlg = l.Valor();
        return n;
    });
}

void LeeFormuladosPlg(const QByteArray& datos, Tabla<Formulado>& t)
{
    LeeTexto<Formulado>(datos, t, LeeFormulado);
}

void LeeFicheroCultivosPlg(Modelo& m, CatalogosPlg& c)
{
    LeeCultivosPlg(BytesCatalogo(m, QStringLiteral("Cultivos.Plg")), c.CultivosPlg);
}

void LeeFicheroPlagasPlg(Modelo& m, CatalogosPlg& c)
{
    LeePlagasPlg(BytesCatalogo(m, QStringLiteral("Plagas.Plg")), c.PlagasPlg);
}

void LeeFicheroNotasPlg(Modelo& m, CatalogosPlg& c)
{
    LeeNotasPlg(BytesCatalogo(m, QStringLiteral("Notas.Plg")), c.NotasPlg);
}

void LeeFicheroFormulados(Modelo& m, CatalogosPlg& c)
{
    LeeFormuladosPlg(BytesCatalogo(m, QStringLiteral("Formulados.Plg")), c.Formulados);
}

void LeeFicheroFormuladosP(Modelo& m, CatalogosPlg& c)
{
    LeeFormuladosPlg(BytesCatalogo(m, QStringLiteral("FormuladosP.Plg")), c.FormuladosP);
}
