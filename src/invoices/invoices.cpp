#include "invoices/invoices.h"

#include "core/modelo.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/form_facturas_gastos.h"
#include "invoices/form_ges_desglose.h"
#include "invoices/form_ges_almacen.h"
#include "platform/dialogos.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

QWidget* AbreAlmacen(Modelo& m, QWidget* padre)
{
    if (!Sesion::ExigeExplotacion(m, padre))
        return nullptr;
    auto* ventana = Ventanas::Busca<FormGesAlmacen>(QStringLiteral("FormGesAlmacen"));
    if (!ventana) {
        ventana = new FormGesAlmacen(m, padre);
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        Ventanas::Registra(ventana);
    } else {
        ventana->Activa();
    }
    Ventanas::TraeAlFrente(ventana);
    return ventana;
}

QWidget* AbreFacturasGastos(Modelo& m, QWidget* padre)
{
    return Ventanas::AbreUnaVez<FormFacturasGastos>(QStringLiteral("FormFacturasGastos"),
                                                    [&] { return new FormFacturasGastos(m, padre); });
}

bool AbreDesgloseFacturas(Modelo& m, QWidget* padre, TipoFactura tipo, int factura, int linea)
{
    const int n = tipo == TipoFactura::Compra ? m.FacturasCompra.Num() : m.FacturasVenta.Num();
    if (factura < 1 || factura > n) {
        Dialogo::Aviso(padre, QStringLiteral("La factura no existe: no hay desglose que mostrar."));
        return false;
    }
    FormDesgloseFacturas ventana(m, tipo, factura, linea, padre);
    ventana.exec();
    return ventana.Modificado();
}

bool AbreDesgloseCosecha(Modelo& m, QWidget* padre, int factura)
{
    if (factura < 1 || factura > m.FacturasCosecha.Num())
        return false;
    FormGesDesglose ventana(m, factura, padre);
    ventana.exec();
    return ventana.AlmacenGrabado();
}
