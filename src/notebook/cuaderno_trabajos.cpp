// The notebook's treatments and field work: tillage, fertiliser, irrigation,
// harvest sold and machinery inspections.

#include "core/modelo.h"
#include "notebook/cuaderno.h"

namespace {

// The six product lines; a line with no name or no quantity is left out.
void EscribeProductosTratamiento(Cuaderno& c, const Tratamiento& t)
{
    const ProductoCuaderno productos[6] = {
        {t.Producto1Tratamiento, t.Cantidad1Tratamiento, t.Unidad1Tratamiento, t.Dosis1Tratamiento,
         t.UnidadDosis1Tratamiento, float(t.PlazoSeguridad1Tratamiento)},
        {t.Producto2Tratamiento, t.Cantidad2Tratamiento, t.Unidad2Tratamiento, t.Dosis2Tratamiento,
         t.UnidadDosis2Tratamiento, float(t.PlazoSeguridad2Tratamiento)},
        {t.Producto3Tratamiento, t.Cantidad3Tratamiento, t.Unidad3Tratamiento, t.Dosis3Tratamiento,
         t.UnidadDosis3Tratamiento, float(t.PlazoSeguridad3Tratamiento)},
        {t.Producto4Tratamiento, t.Cantidad4Tratamiento, t.Unidad4Tratamiento, t.Dosis4Tratamiento,
         t.UnidadDosis4Tratamiento, float(t.PlazoSeguridad4Tratamiento)},
        {t.Producto5Tratamiento, t.Cantidad5Tratamiento, t.Unidad5Tratamiento, t.Dosis5Tratamiento,
         t.UnidadDosis5Tratamiento, float(t.PlazoSeguridad5Tratamiento)},
        {t.Producto6Tratamiento, t.Cantidad6Tratamiento, t.Unidad6Tratamiento, t.Dosis6Tratamiento,
         t.UnidadDosis6Tratamiento, float(t.PlazoSeguridad6Tratamiento)},
    };
    EscribeProductos(c, productos, false);
}

bool ProductoAbonadoValido(const QString& nombre, float cantidad, int k)
{
    return !nombre.isEmpty() && nombre != QStringLiteral("Selecciona el producto nº") + QString::number(k)
        && cantidad != 0;
}

void LineaAbonado(Cuaderno& c, int k, float cantidad, const QString& nombre)
{
    c.AñadeCampo(Etiqueta("Producto ") + QString::number(k) + QStringLiteral(": "),
                 TextoNumero(cantidad) + QStringLiteral(" kilos de ") + nombre);
}

// The ten product slots the editor fills; a row of an older version, whose
// slots are all empty, shows its four older columns instead.
void EscribeProductosAbonado(Cuaderno& c, const Abonado& a)
{
    bool vacios = true;
    for (int k = 1; k <= Abonado::MaxProductos; ++k)
        if (!a.ProductoAbonado[size_t(k)].isEmpty() || a.CantidadAbonado[size_t(k)] != 0)
            vacios = false;
    if (!vacios) {
        for (int k = 1; k <= Abonado::MaxProductos; ++k)
            if (ProductoAbonadoValido(a.ProductoAbonado[size_t(k)], a.CantidadAbonado[size_t(k)], k))
                LineaAbonado(c, k, a.CantidadAbonado[size_t(k)], a.ProductoAbonado[size_t(k)]);
        return;
    }
    const struct {
        const QString& nombre;
        float cantidad;
    } antiguos[4] = {
        {a.Producto1Abonado, a.Cantidad1Abonado},
        {a.Producto2Abonado, a.Cantidad2Abonado},
        {a.Producto3Abonado, a.Cantidad3Abonado},
        {a.Producto4Abonado, a.Cantidad4Abonado},
    };
    for (int k = 1; k <= 4; ++k)
        if (ProductoAbonadoValido(antiguos[k - 1].nombre, antiguos[k - 1].cantidad, k))
            LineaAbonado(c, k, antiguos[k - 1].cantidad, antiguos[k - 1].nombre);
}

} // namespace

void EscribeTratamientos(Cuaderno& c)
{
    using namespace campo;
    EscribeApartado<Tratamiento>(
        c, "          APLICACIÓN DE TRATAMIENTOS FITOSANITARIOS", c.m.Tratamientos,
        {
            Fecha("Fecha: ", &Tratamiento::FechaTratamiento),
            Texto("Finca: ", &Tratamiento::FincaTratamiento),
            Texto("Técnico: ", &Tratamiento::TecnicoTratamiento),
            Texto("Aplicador: ", &Tratamiento::AplicadorTratamiento),
            EscribeProductosTratamiento,
            Importe("Coste del tratamiento: ", &Tratamiento::CosteTratamiento, false),
            Texto("Cultivo: ", &Tratamiento::CultivoTratamiento),
            Texto("Plaga a controlar: ", &Tratamiento::PlagaTratamiento),
            Texto("Valoración o eficacia: ", &Tratamiento::EficaciaTratamiento),
            Texto("Maquinaria utilizada: ", &Tratamiento::MaquinariaTratamiento),
            Texto("Distancia de seguridad a pozos o masas de agua potable: ", &Tratamiento::DistanciaTratamiento),
            Observaciones("Observaciones: ", &Tratamiento::ObservacionesTratamiento),
        });
}

void EscribeTrabajosDeCampo(Cuaderno& c)
{
    using namespace campo;
    const Modelo& m = c.m;
    EscribeApartado<Labor>(c, "          GESTIÓN DE LABOREO DEL SUELO", m.Labores,
                           {
                               Fecha("Fecha: ", &Labor::FechaLabor),
                               Texto("Finca: ", &Labor::FincaLabor),
                               Texto("Labor de: ", &Labor::NombreLabor),
                               Texto("Maquinaria utilizada: ", &Labor::MaquinariaLabor),
                               Numero("Tiempo empleado: ", &Labor::DuracionLabor, " horas"),
                               Observaciones("Observaciones: ", &Labor::ObservacionesLabor),
                           });
    EscribeApartado<Abonado>(c, "          APLICACIONES DE FERTILIZANTES EN LA EXPLOTACIÓN", m.Abonados,
                             {
                                 Fecha("Fecha: ", &Abonado::FechaAbonado),
                                 Texto("Finca: ", &Abonado::FincaAbonado),
                                 Texto("Cultivo: ", &Abonado::CultivoAbonado),
                                 EscribeProductosAbonado,
                                 Importe("Coste de la aplicación: ", &Abonado::CosteAbonado),
                                 Observaciones("Observaciones: ", &Abonado::ObservacionesAbonado),
                             });
    EscribeApartado<Riego>(c, "          APLICACIONES DE AGUA DE RIEGO", m.Riegos,
                           {
                               Fecha("Fecha: ", &Riego::FechaRiego),
                               Texto("Finca: ", &Riego::FincaRiego),
                               Texto("Cultivo: ", &Riego::CultivoRiego),
                               Texto("Modalidad: ", &Riego::ModalidadRiego),
                               Numero("Dosis: ", &Riego::DosisRiego),
                               Importe("Coste del riego: ", &Riego::CosteRiego),
                               Observaciones("Observaciones: ", &Riego::ObservacionesRiego),
                           });
    EscribeApartado<Cosecha>(
        c, "          COSECHA COMERCIALIZADA", m.Cosechas,
        {
            Fecha("Fecha: ", &Cosecha::FechaCosecha),
            Texto("Finca: ", &Cosecha::FincaCosecha),
            Texto("Producto de cosecha: ", &Cosecha::ProductoCosecha),
            Texto("Destinatario: ", &Cosecha::ReceptorCosecha),
            Direccion(&Cosecha::ReceptorCosecha),
            Valor<Cosecha>("Cantidad: ",
                           [](const Cosecha& r) {
                               return r.CantidadCosecha != 0
                                   ? TextoNumero(r.CantidadCosecha) + QLatin1Char(' ') + r.UnidadesCosecha
                                   : QString();
                           }),
            Precio("Precio: ", &Cosecha::PrecioCosecha),
            Texto("Calidad: ", &Cosecha::CalidadCosecha),
            Observaciones("Observaciones: ", &Cosecha::ObservacionesCosecha),
        });
    EscribeApartado<Revision>(c, "          REVISIÓN DE MAQUINARIA Y EQUIPOS", m.Revisiones,
                              {
                                  Fecha("Fecha: ", &Revision::FechaRevision),
                                  Texto("Máquina a revisar: ", &Revision::MaquinariaRevision),
                                  Texto("Persona o empresa revisora: ", &Revision::EmpresaRevision),
                                  Direccion(&Revision::EmpresaRevision),
                                  Texto("Nº de albarán o factura: ", &Revision::AlbaranRevision),
                                  Texto("Estado después de la revisión: ", &Revision::EstadoRevision),
                                  Observaciones("Observaciones: ", &Revision::ObservacionesRevision),
                              });
}
