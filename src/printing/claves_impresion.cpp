#include "printing/claves_impresion.h"

#include "base/textos.h"
#include "core/modelo.h"

#include <QStringList>

namespace {

const QString kSeparador = QStringLiteral("   ");

template <class T>
const T* Fila(const Tabla<T>& t, int fila)
{
    return fila >= 1 && fila <= t.Num() ? &t[fila] : nullptr;
}

// Row number, date and the kind's fields.
QString Numerada(int fila, double fecha, const QStringList& campos)
{
    return (QStringList{TextoNumero(fila), TextoFechaCorta(fecha)} + campos).join(kSeparador);
}

} // namespace

QString ClaveDestinatario(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Destinatarios, fila);
    return r ? r->NombreDestinatario : QString();
}

QString ClaveParcela(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Parcelas, fila);
    return r ? r->NombreParcela : QString();
}

QString ClaveTratamiento(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Tratamientos, fila);
    return r ? Numerada(fila, r->FechaTratamiento, {r->AlternativasTratamiento}) : QString();
}

QString ClaveAnalisis(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Analisis, fila);
    return r ? Numerada(fila, r->FechaAnalisis, {r->ObjetoAnalisis}) : QString();
}

QString ClaveCosecha(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Cosechas, fila);
    return r ? Numerada(fila, r->FechaCosecha, {r->FincaCosecha, r->ReceptorCosecha}) : QString();
}

QString ClaveRevision(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Revisiones, fila);
    if (!r)
        return QString();
    return QStringList{TextoFechaCorta(r->FechaRevision), r->MaquinariaRevision, r->EmpresaRevision}.join(kSeparador);
}

QString ClaveAbonado(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Abonados, fila);
    return r ? Numerada(fila, r->FechaAbonado, {r->CultivoAbonado}) : QString();
}

QString ClaveRiego(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Riegos, fila);
    return r ? Numerada(fila, r->FechaRiego, {r->FincaRiego, r->ModalidadRiego}) : QString();
}

QString ClaveParte(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Partes, fila);
    return r ? Numerada(fila, r->FechaParte, {r->FincaParte, r->TrabajadorParte}) : QString();
}

QString ClaveLabor(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Labores, fila);
    return r ? Numerada(fila, r->FechaLabor, {r->NombreLabor}) : QString();
}

QString ClavePlantacion(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Plantaciones, fila);
    return r ? Numerada(fila, r->FechaPlantacion, {r->FincaPlantacion}) : QString();
}

QString ClaveMantenimiento(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Mantenimientos, fila);
    return r ? Numerada(fila, r->FechaMantenimiento, {r->InstalacionMantenimiento}) : QString();
}

QString ClaveDesinfeccion(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Desinfecciones, fila);
    return r ? Numerada(fila, r->FechaDesinfeccion, {r->NombreDesinfeccion}) : QString();
}

QString ClaveEstructural(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Estructurales, fila);
    return r ? Numerada(fila, r->FechaEstructural, {r->NombreEstructural}) : QString();
}

QString ClaveRastrojo(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Rastrojos, fila);
    return r ? Numerada(fila, r->FechaRastrojo, {r->ElementoRastrojo}) : QString();
}

QString ClaveResiduo(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Residuos, fila);
    return r ? Numerada(fila, r->FechaResiduo, {r->TipoResiduo}) : QString();
}

QString ClaveActuacion(const Modelo& m, int fila)
{
    const auto* r = Fila(m.Actuaciones, fila);
    return r ? Numerada(fila, r->FechaActuacion, {r->TipoActuacion}) : QString();
}

bool ClaveElegida(const Modelo& m, const QString& clave)
{
    return m.ElegidoImpresion.contains(clave);
}

ElegidosImpresion::ElegidosImpresion(const QStringList& elegidos)
{
    veces_.reserve(elegidos.size());
    for (const QString& clave : elegidos)
        ++veces_[clave];
}

const std::vector<ClaseImpresion>& ClasesImpresion()
{
    static const std::vector<ClaseImpresion> clases = {
        {&Modelo::EdicionDestinatario, QStringLiteral("Selección de destinatarios"),
         [](const Modelo& m) { return m.Destinatarios.Num(); }, ClaveDestinatario},
        {&Modelo::EdicionParcela, QStringLiteral("Selección de sectores"),
         [](const Modelo& m) { return m.Parcelas.Num(); }, ClaveParcela},
        {&Modelo::EdicionTratamiento, QStringLiteral("Selección de tratamientos fitosanitarios"),
         [](const Modelo& m) { return m.Tratamientos.Num(); }, ClaveTratamiento},
        {&Modelo::EdicionAnalisis, QStringLiteral("Selección de análisis fitosanitarios"),
         [](const Modelo& m) { return m.Analisis.Num(); }, ClaveAnalisis},
        {&Modelo::EdicionCosecha, QStringLiteral("Selección de cosecha efectuada"),
         [](const Modelo& m) { return m.Cosechas.Num(); }, ClaveCosecha},
        {&Modelo::EdicionRevision, QStringLiteral("Selección de revisión de maquinaria"),
         [](const Modelo& m) { return m.Revisiones.Num(); }, ClaveRevision},
        {&Modelo::EdicionAbonado, QStringLiteral("Selección de nitrógeno aplicado"),
         [](const Modelo& m) { return m.Abonados.Num(); }, ClaveAbonado},
        {&Modelo::EdicionRiego, QStringLiteral("Selección de riegos aplicados"),
         [](const Modelo& m) { return m.Riegos.Num(); }, ClaveRiego},
        {&Modelo::EdicionParte, QStringLiteral("Selección de partes de trabajo"),
         [](const Modelo& m) { return m.Partes.Num(); }, ClaveParte},
        {&Modelo::EdicionLabor, QStringLiteral("Selección del laboreo realizado"),
         [](const Modelo& m) { return m.Labores.Num(); }, ClaveLabor},
        {&Modelo::EdicionPlantacion, QStringLiteral("Selección de la plantación realizada"),
         [](const Modelo& m) { return m.Plantaciones.Num(); }, ClavePlantacion},
        {&Modelo::EdicionMantenimiento, QStringLiteral("Selección del mantenimiento realizado"),
         [](const Modelo& m) { return m.Mantenimientos.Num(); }, ClaveMantenimiento},
        {&Modelo::EdicionDesinfeccion, QStringLiteral("Selección de la desinfección realizada"),
         [](const Modelo& m) { return m.Desinfecciones.Num(); }, ClaveDesinfeccion},
        {&Modelo::EdicionEstructural, QStringLiteral("Selección de los elementos estructurales realizados"),
         [](const Modelo& m) { return m.Estructurales.Num(); }, ClaveEstructural},
        {&Modelo::EdicionRastrojo, QStringLiteral("Selección del tratamiento a rastrojos"),
         [](const Modelo& m) { return m.Rastrojos.Num(); }, ClaveRastrojo},
        {&Modelo::EdicionResiduo, QStringLiteral("Selección de tratamiento a residuos"),
         [](const Modelo& m) { return m.Residuos.Num(); }, ClaveResiduo},
        {&Modelo::EdicionActuacion, QStringLiteral("Selección de otras actuaciones realizadas"),
         [](const Modelo& m) { return m.Actuaciones.Num(); }, ClaveActuacion},
    };
    return clases;
}
