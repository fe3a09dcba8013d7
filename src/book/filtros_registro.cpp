#include "book/filtros_registro.h"

void FiltrosRegistro::Lista(ClaseListado clase)
{
    clase_ = clase;
    ++listados_;
}

ClaseListado FiltrosRegistro::ClasePorMarca() const
{
    if (sinTransferencias)
        return cuenta ? ClaseListado::CuentaSinTransferencias : ClaseListado::SinTransferencias;
    return cuenta ? ClaseListado::Cuenta : ClaseListado::Todos;
}

void FiltrosRegistro::ListaPorMarca()
{
    Lista(ClasePorMarca());
}

void FiltrosRegistro::SeleccionaOrden()
{
    if (ordenLibro)
        return;
    ordenLibro = true;
    AlOrden();
}

void FiltrosRegistro::SeleccionaAmbos()
{
    if (tipo == TipoRegistro::Ambos)
        return;
    tipo = TipoRegistro::Ambos;
    AlAmbos();
}

void FiltrosRegistro::AlAmbos()
{
    listado = true;
    SeleccionaOrden();
    vistaOrdenada = false;
    cuenta = 0;
    ListaPorMarca();
}

void FiltrosRegistro::AlTipo()
{
    SeleccionaOrden();
    vistaOrdenada = false;
    if (tipo == TipoRegistro::Ingresos)
        Lista(cuenta ? ClaseListado::IngresosCuenta : ClaseListado::Ingresos);
    else
        Lista(cuenta ? ClaseListado::GastosCuenta : ClaseListado::Gastos);
}

void FiltrosRegistro::AlOrden()
{
    listado = true;
    vistaOrdenada = false;
    cuenta = 0;
    switch (tipo) {
    case TipoRegistro::Ambos:
        ListaPorMarca();
        break;
    case TipoRegistro::Ingresos:
        Lista(ClaseListado::Ingresos);
        break;
    case TipoRegistro::Gastos:
        Lista(ClaseListado::Gastos);
        break;
    }
}

void FiltrosRegistro::Reactiva()
{
    ListaPorMarca();
    SeleccionaAmbos();
    SeleccionaOrden();
}

void FiltrosRegistro::EligeCampaña(int k)
{
    listado = true;
    campaña = k;
    resumenGenerales = false;
    SeleccionaOrden();
    SeleccionaAmbos();
    resumen = false;
    listadoCuenta = false;
    cuenta = 0;
    vistaOrdenada = false;
    Lista(ClaseListado::Todos);
}

bool FiltrosRegistro::EligeCuenta(int k)
{
    cuenta = k;
    resumenGenerales = false;
    if (vistaOrdenada) {
        cuenta = 0;
        if (sinTransferencias)
            MarcaTransferencias(false);
        vistaOrdenada = false;
        SeleccionaOrden();
        SeleccionaAmbos();
        Lista(ClaseListado::Todos);
        return false;
    }
    vistaOrdenada = false;
    SeleccionaOrden();
    SeleccionaAmbos();
    resumen = false;
    listadoCuenta = true;
    ListaPorMarca();
    return true;
}

void FiltrosRegistro::MarcaTransferencias(bool marcada)
{
    sinTransferencias = marcada;
    vistaOrdenada = false;
    ListaPorMarca();
}

void FiltrosRegistro::EligeTipo(TipoRegistro t)
{
    tipo = t;
    if (t == TipoRegistro::Ambos)
        AlAmbos();
    else
        AlTipo();
}

void FiltrosRegistro::EligeOrdenLibro()
{
    ordenLibro = true;
    AlOrden();
}

void FiltrosRegistro::ListadoCompleto()
{
    listado = true;
    SeleccionaOrden();
    campaña = 0;
    vistaOrdenada = false;
    resumen = false;
    resumenGenerales = false;
    SeleccionaAmbos();
    cuenta = 0;
    Lista(ClaseListado::Todos);
}

void FiltrosRegistro::EligeOrdenacion()
{
    ordenLibro = false;
    vistaOrdenada = true;
    listado = true;
}

void FiltrosRegistro::Resumen(bool generales)
{
    cuenta = 0;
    listado = false;
    vistaOrdenada = false;
    resumen = true;
    resumenGenerales = generales;
    listadoCuenta = false;
    if (generales) {
        campaña = 0;
        Lista(ClaseListado::Generales);
    }
}
