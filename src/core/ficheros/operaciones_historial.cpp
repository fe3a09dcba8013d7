#include "core/ficheros/operaciones_historial.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// The marks of one list, rows 1 to `cuenta`. A list shorter than its count
// writes the missing marks as 0 (included) and, when read, lets the surplus
// pass unkept so the next list starts where it should.
template <class A>
void Marcas(A& a, int cuenta, Tabla<qint16>& lista)
{
    for (int k = 1; k <= cuenta; ++k) {
        qint16 marca = k <= lista.Num() ? lista[k] : qint16(0);
        a.item(marca);
        if constexpr (A::Leyendo) {
            if (k <= lista.Num())
                lista[k] = marca;
        }
    }
}

template <class A>
void ItemsOperaciones(A& a, Modelo& m)
{
    // The three counts stand together at the front, then the three lists.
    qint16 generales = qMax<qint16>(m.NumGastosGeneralesOperacion, 0);
    qint16 comunes = qMax<qint16>(m.NumGastosComunesOperacion, 0);
    qint16 cultivo = qMax<qint16>(m.NumGastosCultivoOperacion, 0);
    a.item(generales);
    a.item(comunes);
    a.item(cultivo);
    if constexpr (A::Leyendo) {
        // The file alone says which rows are excluded: rows it does not
        // reach start included.
        m.ExcluidoGastoGeneralOperacion.Limpia();
        m.ExcluidoGastoComunOperacion.Limpia();
        m.ExcluidoGastoCultivoOperacion.Limpia();
        DimensionaMarcasOperacion(m);
        generales = qMax<qint16>(generales, 0);
        comunes = qMax<qint16>(comunes, 0);
        cultivo = qMax<qint16>(cultivo, 0);
    }
    Marcas(a, generales, m.ExcluidoGastoGeneralOperacion);
    Marcas(a, comunes, m.ExcluidoGastoComunOperacion);
    Marcas(a, cultivo, m.ExcluidoGastoCultivoOperacion);
    if constexpr (A::Leyendo) {
        // Entries removed since the marks were stored leave fewer rows than
        // the file counts; a count never claims more rows than its list has.
        m.NumGastosGeneralesOperacion = qint16(qMin<int>(generales, m.ExcluidoGastoGeneralOperacion.Num()));
        m.NumGastosComunesOperacion = qint16(qMin<int>(comunes, m.ExcluidoGastoComunOperacion.Num()));
        m.NumGastosCultivoOperacion = qint16(qMin<int>(cultivo, m.ExcluidoGastoCultivoOperacion.Num()));
    }
}

template <class A>
void ItemsHistorial(A& a, Modelo& m)
{
    auto& t = m.Historiales;
    a.Cuenta(t);
    a.Columnas(t,
               &Historial::FechaHistorial,
               &Historial::IndiceHistorial,
               &Historial::TipoHistorial);
}

} // namespace

CapacidadOperacion CapacidadMarcasOperacion(const Modelo& m)
{
    const int libro = m.Apuntes.Num();
    const int cuaderno = m.Labores.Num() + m.Tratamientos.Num() + m.Analisis.Num() + m.Abonados.Num()
        + m.Riegos.Num() + m.Plantaciones.Num() + m.Cosechas.Num() + m.Estructurales.Num()
        + m.Rastrojos.Num() + m.Partes.Num();
    // A list can hold no more rows than a 16-bit count can number.
    return {qMin(libro, Tabla<qint16>::MaxFilas), qMin(libro, Tabla<qint16>::MaxFilas),
            qMin(cuaderno, Tabla<qint16>::MaxFilas)};
}

void DimensionaMarcasOperacion(Modelo& m)
{
    const CapacidadOperacion c = CapacidadMarcasOperacion(m);
    m.ExcluidoGastoGeneralOperacion.Redimensiona(c.GastosGenerales);
    m.ExcluidoGastoComunOperacion.Redimensiona(c.GastosComunes);
    m.ExcluidoGastoCultivoOperacion.Redimensiona(c.GastosCultivo);
}

LABRANTIS_FICHERO(Operaciones, RutaFicheroCampaña(m, QStringLiteral("Operaciones ")), ItemsOperaciones)
LABRANTIS_FICHERO(Historial, RutaFicheroCampaña(m, QStringLiteral("Historial ")), ItemsHistorial)
