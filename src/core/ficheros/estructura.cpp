#include "core/ficheros/estructura.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// The campaign file under its own name, and the two names a copy of it gets
// after passing through a system that stores file names decomposed: the "ñ"
// as "n" and a combining tilde, and that tilde's UTF-8 bytes (CC 83) read
// back as Windows-1252 characters.
const QString kPalabraCampañas = QStringLiteral("Campa\u00F1as ");
const QString kPalabraCampañasDescompuesta = QStringLiteral("Campan\u0303as ");
const QString kPalabraCampañasMalCodificada = QStringLiteral("Campan\u00CC\u0192as ");

bool TieneCampañas(int explotacion)
{
    return explotacion >= 1 && explotacion <= ListaCampañas::MaxExplotaciones;
}

// The names, then the start and end dates campaign by campaign. The file
// holds one holding's slice of the fixed campaign arrays, so its count is
// kept within their 100 campaigns; the surplus is read into the spare
// element and dropped.
template <class A>
void ItemsCampañas(A& a, Modelo& m)
{
    const size_t h = size_t(m.ExplotacionActual);
    qint16& n = m.Campañas.NumCampañas[h];
    auto& campañas = m.Campañas.filas[h];
    a.Subcuenta(n, ListaCampañas::MaxCampañas);
    a.Subfilas(n, [&](int j) { a.item(campañas[size_t(j)].NombreCampaña); });
    a.Subfilas(n, [&](int j) {
        a.item(campañas[size_t(j)].FechaInicioCampaña);
        a.item(campañas[size_t(j)].FechaFinCampaña);
    });
    if constexpr (A::Leyendo)
        campañas[0] = Campaña{};
}

template <class A>
void ItemsFincas(A& a, Modelo& m)
{
    auto& t = m.Fincas;
    a.Cuenta(t);
    a.item(m.CosteFijoRiego);
    a.item(m.ConsumoUnitarioRiego);
    a.Filas(t, [&](Finca& r) { a.Subcuenta(r.NumParcelasFinca, Finca::MaxParcelas); });
    a.Columna(t, &Finca::SuperficieFinca);
    a.Filas(t, [&](Finca& r) {
        a.Subfilas(r.NumParcelasFinca, [&](int j) { a.item(r.ParcelasFinca[size_t(j)].SuperficieParcelaFinca); });
    });
    a.Filas(t, [&](Finca& r) {
        a.Subfilas(r.NumParcelasFinca, [&](int j) { a.item(r.ParcelasFinca[size_t(j)].NombreParcelaFinca); });
    });
    a.Columnas(t,
               &Finca::CultivoFinca,
               &Finca::NombreFinca,
               &Finca::ExplotacionFinca);
    a.Filas(t, [&](Finca& r) {
        a.Subfilas(r.NumParcelasFinca, [&](int j) { a.item(r.ParcelasFinca[size_t(j)].ReferenciaParcelaFinca); });
    });
    // Members beyond the hundredth were read into the spare element.
    if constexpr (A::Leyendo) {
        for (Finca& r : t)
            r.ParcelasFinca.Vacia(0);
    }
}

template <class A>
void ItemsMaquinaria(A& a, Modelo& m)
{
    auto& t = m.Maquinas;
    a.Cuenta(t);
    a.Columnas(t,
               &Maquina::FechaAdquisicionMaquina,
               &Maquina::FechaInspeccionMaquina,
               &Maquina::PropiedadMaquina,
               &Maquina::CosteMaquina,
               &Maquina::NombreMaquina,
               &Maquina::ReferenciaMaquina,
               &Maquina::UtilidadMaquina,
               &Maquina::ObservacionesMaquina);
}

template <class A>
void ItemsPersonal(A& a, Modelo& m)
{
    auto& t = m.Personas;
    a.Cuenta(t);
    a.Columnas(t,
               &Persona::FechaContratoPersona,
               &Persona::ContratacionPersona,
               &Persona::CostoNormalPersona,
               &Persona::CostoExtraPersona,
               &Persona::CostoSocialPersona,
               &Persona::NombrePersona,
               &Persona::CargoPersona,
               &Persona::TipoContratoPersona,
               &Persona::EntidadPersona,
               &Persona::CuentaPersona,
               &Persona::ObservacionesPersona);
}

} // namespace

void LeeFicheroCampañas(Modelo& m)
{
    // A holding beyond the hundredth has no slice of the campaign arrays to
    // read into.
    if (!TieneCampañas(m.ExplotacionActual))
        return;
    for (const QString& palabra : {kPalabraCampañas, kPalabraCampañasDescompuesta, kPalabraCampañasMalCodificada}) {
        if (LeeFicheroItems(m, RutaFicheroExplotacion(m, palabra),
                            [&](LectorBinario& a) { LeeDeclaracion(a, m, [](auto& x, Modelo& y) { ItemsCampañas(x, y); }); }))
            return;
    }
}

bool GrabaFicheroCampañas(Modelo& m)
{
    if (!TieneCampañas(m.ExplotacionActual))
        return false;
    return GrabaFicheroItems(m, RutaFicheroExplotacion(m, kPalabraCampañas),
                             [&](EscritorBinario& a) { ItemsCampañas(a, m); });
}

LABRANTIS_FICHERO(Fincas, RutaFicheroExplotacion(m, QStringLiteral("Finca ")), ItemsFincas)
LABRANTIS_FICHERO(Maquinaria, RutaFicheroExplotacion(m, QStringLiteral("Maquinaria ")), ItemsMaquinaria)
LABRANTIS_FICHERO(Personal, RutaFicheroExplotacion(m, QStringLiteral("Personal ")), ItemsPersonal)
