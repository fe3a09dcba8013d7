// Feeds arbitrary bytes to the readers of the delimited and catalogue files
// that come from outside the program: the authorised-products list and the
// five integrated-production catalogues. The first byte chooses the reader,
// the rest is the file. The list is also written back: what was written must
// read and write again to the same bytes when no value holds a double quote
// (a quote inside a value is the one thing the file cannot carry).

#include "core/catalogos_plg.h"
#include "core/ficheros/productos_autorizados.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool TieneComillas(const Tabla<ProductoAutorizado>& lista)
{
    for (const ProductoAutorizado& p : lista)
        for (const QString* v : {&p.RegistroProductoAutorizado, &p.NombreProductoAutorizado,
                                 &p.FormuladoProductoAutorizado, &p.EmpresaProductoAutorizado,
                                 &p.FechaInscripcionProductoAutorizado})
            if (v->contains(QLatin1Char('"')))
                return true;
    return false;
}

void ProductosIdaYVuelta(const QByteArray& entrada)
{
    Tabla<ProductoAutorizado> lista;
    LeeProductos(entrada, lista);
    if (TieneComillas(lista))
        return;
    const QByteArray escrito = CodificaProductos(lista);
    Tabla<ProductoAutorizado> otra;
    LeeProductos(escrito, otra);
    if (CodificaProductos(otra) != escrito) {
        std::fprintf(stderr, "\"Productos.csv\": what was written does not read back the same\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño)
{
    if (tamaño < 1)
        return 0;
    const QByteArray entrada(reinterpret_cast<const char*>(datos + 1), qsizetype(tamaño - 1));
    CatalogosPlg c;
    switch (datos[0] % 5) {
    case 0: ProductosIdaYVuelta(entrada); break;
    case 1: LeeCultivosPlg(entrada, c.CultivosPlg); break;
    case 2: LeePlagasPlg(entrada, c.PlagasPlg); break;
    case 3: LeeNotasPlg(entrada, c.NotasPlg); break;
    default: LeeFormuladosPlg(entrada, c.Formulados); break;
    }
    return 0;
}
