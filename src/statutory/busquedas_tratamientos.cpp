#include "statutory/tratamientos_cuaderno.h"

#include "core/busca_cultivo.h"
#include "statutory/cuaderno.h"

BusquedasTratamientos::BusquedasTratamientos(const Modelo& m) : m_(m), compras_(m)
{
    fitosanitarios_.reserve(m.Fitosanitarios.Num());
    for (int k = 1; k <= m.Fitosanitarios.Num(); ++k)
        if (!fitosanitarios_.contains(m.Fitosanitarios[k].NombreComercialFitosanitario))
            fitosanitarios_.insert(m.Fitosanitarios[k].NombreComercialFitosanitario, k);
}

QString BusquedasTratamientos::Producto(int i, int s) const { return Fila(i).*LineaTratamiento(s).Producto; }

bool BusquedasTratamientos::TieneProducto(int i, int s) const { return !(Fila(i).*LineaTratamiento(s).Producto).isEmpty(); }

bool BusquedasTratamientos::TieneProductos(int i) const
{
    for (int s = 1; s <= kLineasTratamiento; ++s)
        if (TieneProducto(i, s))
            return true;
    return false;
}

QString BusquedasTratamientos::Variedad(int i) const { return PrimeraVariedadCultivo(m_, Fila(i).CultivoTratamiento); }

QString BusquedasTratamientos::Certificacion(int i) const
{
    const TextoFila& cultivo = Fila(i).CultivoTratamiento;
    for (int k = 1; k <= m_.NumCultivosCampaña(); ++k)
        if (m_.CultivosCampaña[k].NombreCultivoCampaña == cultivo)
            return EtiquetaCertificacion(m_.CultivosCampaña[k].CertificacionCultivoCampaña);
    return {};
}

QString BusquedasTratamientos::Registro(const QString& producto) const
{
    const int k = producto.isEmpty() ? 0 : fitosanitarios_.value(producto, 0);
    return k > 0 ? m_.Fitosanitarios[k].RegistroFitosanitario : QString();
}

QString BusquedasTratamientos::Formulado(const QString& producto) const
{
    const int k = producto.isEmpty() ? 0 : fitosanitarios_.value(producto, 0);
    return k > 0 ? m_.Fitosanitarios[k].FormuladoFitosanitario : QString();
}

int BusquedasTratamientos::Asesor(int i) const
{
    const TextoFila& tecnico = Fila(i).TecnicoTratamiento;
    if (tecnico.isEmpty())
        return 0;
    for (int j = 1; j <= m_.Asesores.Num(); ++j)
        if (m_.Asesores[j].NombreAsesor == tecnico)
            return j;
    // An advisory association or certification body named as the technician.
    for (int j = 1; j <= m_.Asesores.Num(); ++j)
        if (m_.Asesores[j].NombreAsociacionAsesor == tecnico)
            return j;
    return 0;
}

int BusquedasTratamientos::Aplicador(int i) const
{
    const TextoFila& aplicador = Fila(i).AplicadorTratamiento;
    if (aplicador.isEmpty())
        return 0;
    for (int j = 1; j <= m_.Asesores.Num(); ++j)
        if (m_.Asesores[j].NombreTratadorAsesor == aplicador)
            return j;
    return 0;
}

int BusquedasTratamientos::Maquina(int i) const
{
    const TextoFila& maquina = Fila(i).MaquinariaTratamiento;
    if (maquina.isEmpty())
        return 0;
    for (int j = 1; j <= m_.NumMaquinas(); ++j)
        if (m_.Maquinas[j].NombreMaquina == maquina)
            return j;
    return 0;
}

bool TratamientoOrdinario(const Tratamiento& t)
{
    return t.SemillaTratamiento == 0 && t.PostcosechaTratamiento == 0 && t.LocalesTratamiento == 0 &&
           t.VehiculosTratamiento == 0;
}
