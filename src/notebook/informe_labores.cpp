// The tillage report (work, place, crop, machinery and time), the analysis
// report (certificate and laboratory with its data, place, crop and object,
// destination, active substance and concentration) and the fertiliser report
// (place, crop and the fertilisers applied).

#include "notebook/informes_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"

namespace {

void ImprimeLabor(BloqueRegistro& b, int fila, bool)
{
    const Labor& l = b.m.Labores[fila];
    // Only a date after the day-number origin heads the block.
    b.Cabecera(fila, l.FechaLabor > 0 ? l.FechaLabor : 0);
    b.p.FontItalic = false;

    b.Linea();
    b.Campo(!l.NombreLabor.isEmpty(), QStringLiteral("Labor de: "), l.NombreLabor, false);
    b.Lugar(l.PorParcelaLabor, QStringLiteral("Finca: "), QStringLiteral("Sector: "), l.FincaLabor, false);
    b.Campo(!l.CultivoLabor.isEmpty(), QStringLiteral("Cultivo: "), l.CultivoLabor, true);
    b.Salto();

    b.Hueco(!l.MaquinariaLabor.isEmpty() || l.DuracionLabor != 0);
    b.Linea();
    b.Campo(!l.MaquinariaLabor.isEmpty(), QStringLiteral("Maquinaria: "), l.MaquinariaLabor, false);
    b.Campo(l.DuracionLabor != 0, QStringLiteral("Tiempo empleado: "),
            TextoNumero(l.DuracionLabor) + QStringLiteral(" horas"), true);
    b.Salto();

    b.Observaciones(l.ObservacionesLabor, 1, QStringLiteral("Observaciones: "));
    b.Fin();
}

void ImprimeAnalisis(BloqueRegistro& b, int fila, bool)
{
    const Analisis& a = b.m.Analisis[fila];
    b.Cabecera(fila, a.FechaAnalisis);

    b.Linea();
    b.Campo(!a.BoletinAnalisis.isEmpty(), QStringLiteral("Nº certificado: "), a.BoletinAnalisis, false);
    b.Campo(!a.LaboratorioAnalisis.isEmpty(), QStringLiteral("Laboratorio:  "), a.LaboratorioAnalisis, true);
    b.DatosDestinatario(a.LaboratorioAnalisis);
    b.Salto();

    b.Hueco(!a.FincaAnalisis.isEmpty() || !a.CultivoAnalisis.isEmpty() || !a.ObjetoAnalisis.isEmpty(), 1.5);
    b.Linea();
    b.Lugar(a.PorParcelaAnalisis, QStringLiteral("Finca afectada: "), QStringLiteral("Parcela afectada: "),
            a.FincaAnalisis, false);
    b.Campo(!a.CultivoAnalisis.isEmpty(), QStringLiteral("Cultivo: "), a.CultivoAnalisis, false,
            QStringLiteral("Finca: "));
    b.Campo(!a.ObjetoAnalisis.isEmpty(), QStringLiteral("Objeto: "), a.ObjetoAnalisis, true);
    b.Salto();

    b.Hueco(!a.DestinoAnalisis.isEmpty() || !a.MateriaAnalisis.isEmpty() || !a.ConcentracionAnalisis.isEmpty());
    b.Linea();
    b.Campo(!a.DestinoAnalisis.isEmpty(), QStringLiteral("Destino: "), a.DestinoAnalisis, false);
    b.Campo(!a.MateriaAnalisis.isEmpty(), QStringLiteral("Materia activa: "), a.MateriaAnalisis, false);
    b.Campo(!a.ConcentracionAnalisis.isEmpty(), QStringLiteral("Concentración:  "), a.ConcentracionAnalisis, true);
    b.Salto();

    b.Observaciones(a.ObservacionesAnalisis, 2);
    b.Fin();
}

// One fertiliser line: 1 mm down when the slot holds anything, printed when
// it names a product with a quantity, then the page check.
void ImprimeProductoAbonado(BloqueRegistro& b, int k, const QString& producto, float cantidad)
{
    b.Hueco(!producto.isEmpty() || cantidad != 0);
    b.Linea();
    b.Campo(!producto.isEmpty() && cantidad != 0, QStringLiteral("Producto %1: ").arg(k),
            TextoNumero(cantidad) + QStringLiteral(" Kg. ") + producto, true);
    b.Salto();
}

// The fertilisers of an application: its ten slots, in order; a row whose
// slots are all empty may be of the older layout, whose four products
// print instead.
void ImprimeProductosAbonado(BloqueRegistro& b, const Abonado& a)
{
    bool vacios = true;
    for (int k = 1; k <= Abonado::MaxProductos; ++k)
        vacios = vacios && a.ProductoAbonado[size_t(k)].isEmpty() && a.CantidadAbonado[size_t(k)] == 0;
    if (!vacios) {
        for (int k = 1; k <= Abonado::MaxProductos; ++k)
            ImprimeProductoAbonado(b, k, a.ProductoAbonado[size_t(k)], a.CantidadAbonado[size_t(k)]);
        return;
    }
    ImprimeProductoAbonado(b, 1, a.Producto1Abonado, a.Cantidad1Abonado);
    ImprimeProductoAbonado(b, 2, a.Producto2Abonado, a.Cantidad2Abonado);
    ImprimeProductoAbonado(b, 3, a.Producto3Abonado, a.Cantidad3Abonado);
    ImprimeProductoAbonado(b, 4, a.Producto4Abonado, a.Cantidad4Abonado);
}

void ImprimeAbonado(BloqueRegistro& b, int fila, bool)
{
    const Abonado& a = b.m.Abonados[fila];
    b.Cabecera(fila, a.FechaAbonado);

    b.Linea();
    b.Lugar(a.PorParcelaAbonado, QStringLiteral("Finca: "), QStringLiteral("Sector: "), a.FincaAbonado, false);
    b.Campo(!a.CultivoAbonado.isEmpty(), QStringLiteral("Cultivo: "), a.CultivoAbonado, true);
    b.Salto();

    ImprimeProductosAbonado(b, a);

    b.Observaciones(a.ObservacionesAbonado, 1);
    b.Fin();
}

} // namespace

void ImprimeInformeLabores(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME SOBRE LABOREO");
    informe.Edicion = &Modelo::EdicionLabor;
    informe.Filas = [](const Modelo& modelo) { return modelo.Labores.Num(); };
    informe.Clave = ClaveLabor;
    informe.Bloque = ImprimeLabor;
    ImprimeInformeRegistros(padre, m, informe);
}

void ImprimeInformeAnalisis(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME DE ANALÍTICA REALIZADA");
    informe.Edicion = &Modelo::EdicionAnalisis;
    informe.Filas = [](const Modelo& modelo) { return modelo.Analisis.Num(); };
    informe.Clave = ClaveAnalisis;
    informe.Bloque = ImprimeAnalisis;
    ImprimeInformeRegistros(padre, m, informe);
}

void ImprimeInformeAbonados(QWidget* padre, Modelo& m)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME SOBRE APLICACIÓN DE NITRÓGENO");
    informe.Edicion = &Modelo::EdicionAbonado;
    informe.Filas = [](const Modelo& modelo) { return modelo.Abonados.Num(); };
    informe.Clave = ClaveAbonado;
    informe.Bloque = ImprimeAbonado;
    ImprimeInformeRegistros(padre, m, informe);
}
