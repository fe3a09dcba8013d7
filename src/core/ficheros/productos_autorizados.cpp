#include "core/ficheros/productos_autorizados.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "core/texto_delimitado.h"

namespace {

const QStringList& CabeceraProductos()
{
    static const QStringList cabecera = {
        QStringLiteral("* Número"),  QStringLiteral("* Nombre Comercial"), QStringLiteral("* Formulado"),
        QStringLiteral("* Empresa"), QStringLiteral("* Fecha Inscr."),
    };
    return cabecera;
}

ProductoAutorizado LeeProductoAutorizado(LectorDelimitado& lector)
{
    ProductoAutorizado p;
    p.RegistroProductoAutorizado = lector.Valor();
    p.NombreProductoAutorizado = lector.Valor();
    p.FormuladoProductoAutorizado = lector.Valor();
    p.EmpresaProductoAutorizado = lector.Valor();
    p.FechaInscripcionProductoAutorizado = lector.Valor();
    return p;
}

} // namespace

QString RutaFicheroProductos(const Modelo& m)
{
    return RutaFicheroPrograma(m, QStringLiteral("Productos.csv"));
}

bool LeeProductos(const QByteArray& datos, Tabla<ProductoAutorizado>& lista)
{
    lista.Limpia();
    LectorDelimitado lector(datos);
    if (lector.Fin())
        return false;
    // The first record is the heading, whatever it says.
    LeeProductoAutorizado(lector);
    while (!lector.Fin()) {
        if (!lista.Crece())
            return true;
        lista.Ultima() = LeeProductoAutorizado(lector);
    }
    return false;
}

QByteArray CodificaProductos(const Tabla<ProductoAutorizado>& lista)
{
    QByteArray datos = LineaDelimitada(CabeceraProductos());
    for (const ProductoAutorizado& p : lista)
        datos += LineaDelimitada({p.RegistroProductoAutorizado, p.NombreProductoAutorizado,
                                  p.FormuladoProductoAutorizado, p.EmpresaProductoAutorizado,
                                  p.FechaInscripcionProductoAutorizado});
    return datos;
}

bool LeeFicheroProductos(Modelo& m)
{
    const QString ruta = RutaFicheroProductos(m);
    QByteArray datos;
    if (!LeeBytesFichero(m, ruta, datos))
        return false;
    if (LeeProductos(datos, m.ProductosAutorizados))
        AnotaFicheroDañado(m, ruta, datos);
    return true;
}

bool GrabaFicheroProductos(Modelo& m)
{
    return GrabaBytes(m, RutaFicheroProductos(m), CodificaProductos(m.ProductosAutorizados));
}
