// The reports of the plant-protection products and the fertilisers on small
// tables built here.

#include "informe_ayuda_test.h"

namespace prueba_informe_productos_test {

QString TituloProductos(int blancos, const char* t) { return Blancos(blancos) + QString::fromUtf8(t); }
QString ReglaProductos(int blancos, int n) { return Blancos(blancos) + QString(n, QLatin1Char('-')); }

// A label padded to its width, then the value.
QString Linea(const char* etiqueta, int ancho, const QString& valor)
{
    const QString l = Blancos(5) + QString::fromUtf8(etiqueta);
    return l + Blancos(ancho - int(l.size())) + valor;
}

// No state: no line; a code without a word: the label alone. The doses
// share the one unit; the price takes "Kg./Lt." with no blank before it.
TEST(InformeProductos, Fitosanitarios)
{
    BancoInforme b;
    b.m.Fitosanitarios.Crece();
    Fitosanitario& a = b.m.Fitosanitarios.Ultima();
    a.NombreComercialFitosanitario = QStringLiteral("Azufre");
    a.DosisFitosanitario = 1.5f;
    a.UnidadDosisFitosanitario = QStringLiteral("%");
    a.PrecioFitosanitario = 2;
    a.EnvaseFitosanitario = QStringLiteral("Saco");
    b.m.Fitosanitarios.Crece();
    b.m.Fitosanitarios.Ultima().NombreComercialFitosanitario = QStringLiteral("Raro");
    b.m.Fitosanitarios.Ultima().EstadoFitosanitario = 7;
    b.m.Fitosanitarios.Crece();
    b.m.Fitosanitarios.Ultima().EstadoFitosanitario = 2;
    const QStringList cabecera{QString(), TituloProductos(16, "PRODUCTOS FITOSANITARIOS"), ReglaProductos(16, 24)};
    ComparaLineas(b.Informe(10),
                  cabecera + QStringList{Linea("Número de orden: ", 37, QStringLiteral(" 1")),
                                         Linea("Nombre comercial: ", 38, QStringLiteral("Azufre")),
                                         Linea("Dosis por hectolitro: ", 37, QStringLiteral(" 1.5 %")),
                                         Linea("Tipo de embase: ", 38, QStringLiteral("Saco")),
                                         Linea("Precio unitario: ", 37, QStringLiteral(" 2Kg./Lt.")),
                                         QString(),
                                         Linea("Número de orden: ", 37, QStringLiteral(" 2")),
                                         Linea("Nombre comercial: ", 38, QStringLiteral("Raro")),
                                         Linea("Estado: ", 38, QString()),
                                         QString(),
                                         Linea("Número de orden: ", 37, QStringLiteral(" 3")),
                                         Linea("Estado: ", 38, QStringLiteral("Producto en estado sólido")),
                                         QString(),
                                         QString()});
    b.m.EdicionFitosanitario.Seleccion = 2;
    ComparaLineas(b.Informe(10),
                  cabecera + QStringList{Linea("Número de orden: ", 37, QStringLiteral(" 2")),
                                         Linea("Nombre comercial: ", 38, QStringLiteral("Raro")),
                                         Linea("Estado: ", 38, QString()), QString(), QString()});
}

// Codes without words keep their labels; the application words run
// together; the price takes " Kg./Lt.".
TEST(InformeProductos, Fertilizantes)
{
    BancoInforme b;
    b.m.Fertilizantes.Crece();
    Fertilizante& f = b.m.Fertilizantes.Ultima();
    f.NombreComercialFertilizante = QStringLiteral("F");
    f.FoliarFertilizante = -1;
    f.VoleoFertilizante = -1;
    f.PrecioFertilizante = 3;
    f.NitrogenoFertilizante = 46;
    ComparaLineas(b.Informe(11),
                  {QString(), TituloProductos(16, "PRODUCTOS DE FERTILIZACIÓN"), ReglaProductos(16, 26),
                   Linea("Número de orden: ", 26, QStringLiteral(" 1")), Linea("Nombre comercial: ", 27, QStringLiteral("F")),
                   Linea("Precio unitario: ", 26, QStringLiteral(" 3 Kg./Lt.")),
                   Linea("Estado del producto: ", 27, QString()), Linea("Solubilidad: ", 27, QString()),
                   Linea("Órgano/mineral: ", 27, QString()),
                   Linea("Tipo de abonado: ", 27, QStringLiteral("Abonado foliarAbonado a voleo")),
                   Linea("% de nitrógeno: ", 26, QStringLiteral(" 46")), QString(), QString()});
}

} // namespace prueba_informe_productos_test
