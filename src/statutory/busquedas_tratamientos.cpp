#include "statutory/tratamientos_cuaderno.h"

#include "core/busca_cultivo.h"
#include "statutory/cuaderno.h"

namespace {

// Rows 1 … n of `indice` by the name `nombre(k)` gives, each name keeping its
// first row: the rows go in from the last, and an earlier row of a name
// takes the place of a later one, and of any row the index held before.
template <class Nombre>
void IndexaPorNombreTratamientos(QHash<QString, int>& indice, int n, Nombre nombre)
{
    indice.reserve(indice.size() + n);
    for (int k = n; k >= 1; --k)
        indice.insert(nombre(k), k);
}

// The row `indice` keeps for `nombre`; 0 for an empty name or none.
int FilaPorNombreTratamientos(const QHash<QString, int>& indice, const TextoFila& nombre)
{
    return nombre.isEmpty() ? 0 : indice.value(nombre, 0);
}

} // namespace

BusquedasTratamientos::BusquedasTratamientos(const Modelo& m) : m_(m), compras_(m)
{
    IndexaPorNombreTratamientos(fitosanitarios_, m.Fitosanitarios.Num(),
                                [&m](int k) { return m.Fitosanitarios[k].NombreComercialFitosanitario; });
    // An advisory association or certification body named as the
    // technician stands for it when no adviser bears the name: the
    // advisers' names go in over the associations'.
    IndexaPorNombreTratamientos(asesores_, m.Asesores.Num(),
                                [&m](int k) { return m.Asesores[k].NombreAsociacionAsesor; });
    IndexaPorNombreTratamientos(asesores_, m.Asesores.Num(), [&m](int k) { return m.Asesores[k].NombreAsesor; });
    IndexaPorNombreTratamientos(aplicadores_, m.Asesores.Num(),
                                [&m](int k) { return m.Asesores[k].NombreTratadorAsesor; });
    IndexaPorNombreTratamientos(maquinas_, m.NumMaquinas(), [&m](int k) { return m.Maquinas[k].NombreMaquina; });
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
    return FilaPorNombreTratamientos(asesores_, Fila(i).TecnicoTratamiento);
}

int BusquedasTratamientos::Aplicador(int i) const
{
    return FilaPorNombreTratamientos(aplicadores_, Fila(i).AplicadorTratamiento);
}

int BusquedasTratamientos::Maquina(int i) const
{
    return FilaPorNombreTratamientos(maquinas_, Fila(i).MaquinariaTratamiento);
}

bool TratamientoOrdinario(const Tratamiento& t)
{
    return t.SemillaTratamiento == 0 && t.PostcosechaTratamiento == 0 && t.LocalesTratamiento == 0 &&
           t.VehiculosTratamiento == 0;
}
