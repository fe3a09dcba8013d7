#include "core/ficheros/operaciones_historial.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <array>
#include <utility>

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

namespace {

bool MarcaPuestaDesde(const Tabla<qint16>& lista, int desde)
{
    for (int k = qMax(desde, 1); k <= lista.Num(); ++k)
        if (lista[k] != 0)
            return true;
    return false;
}

// A row's place opened at `posicion`, included; the marks from there on move
// one place down (at the list's room the last one has none left).
void AbreMarca(Tabla<qint16>& lista, int posicion)
{
    if (posicion < 1 || posicion > lista.Num() + 1)
        return;
    lista.Crece();
    for (int k = lista.Num(); k > posicion; --k)
        lista[k] = lista[k - 1];
    if (posicion <= lista.Num())
        lista[posicion] = 0;
}

// Removes the places `filas` (ascending) from a list; true when a set mark
// was removed or moved.
template <class Lista, class Num, class Borra>
bool QuitaMarcas(const Lista& lista, Num num, Borra borra, const std::vector<int>& filas)
{
    if (filas.empty())
        return false;
    bool movida = false;
    for (int k = qMax(filas.front(), 1); k <= num() && !movida; ++k)
        movida = lista(k) != 0;
    for (auto f = filas.rbegin(); f != filas.rend(); ++f)
        if (*f >= 1 && *f <= num())
            borra(*f);
    return movida;
}

bool QuitaMarcasTabla(Tabla<qint16>& lista, const std::vector<int>& filas)
{
    return QuitaMarcas([&](int k) { return lista[k]; }, [&] { return lista.Num(); },
                       [&](int k) { lista.Borra(k); }, filas);
}

bool QuitaMarcasVector(std::vector<qint16>& lista, const std::vector<int>& filas)
{
    return QuitaMarcas([&](int k) { return lista[size_t(k - 1)]; }, [&] { return int(lista.size()); },
                       [&](int k) { lista.erase(lista.begin() + (k - 1)); }, filas);
}

// Another campaign's marks, by the file's own counts: a short file gives
// included marks, a negative count none.
bool QuitaMarcasFichero(Modelo& m, const QString& ruta, const std::vector<int>& filas)
{
    QByteArray datos;
    if (!LeeBytesFichero(m, ruta, datos))
        return true;
    qsizetype pos = 0;
    const auto lee = [&]() -> qint16 {
        qint16 v = 0;
        if (pos + 2 <= datos.size())
            v = qint16(quint16(quint8(datos[pos])) | quint16(quint8(datos[pos + 1]) << 8));
        pos += 2;
        return v;
    };
    const qsizetype bytes = datos.size();
    std::array<std::vector<qint16>, 3> listas;
    std::array<int, 3> cuentas{};
    for (int& c : cuentas)
        c = qMax<int>(lee(), 0);
    for (size_t l = 0; l < 3; ++l) {
        const int leibles = int(qBound<qsizetype>(0, (bytes - pos) / 2, qsizetype(cuentas[l])));
        listas[l].reserve(size_t(leibles));
        for (int k = 0; k < cuentas[l]; ++k)
            listas[l].push_back(k < leibles ? lee() : qint16(0));
        if (leibles < cuentas[l])
            pos = bytes;
    }
    const bool generales = QuitaMarcasVector(listas[0], filas);
    const bool comunes = QuitaMarcasVector(listas[1], filas);
    if (!generales && !comunes)
        return true;
    QByteArray nuevo;
    const auto escribe = [&](qint16 v) {
        nuevo.append(char(quint16(v) & 0xFF));
        nuevo.append(char(quint16(v) >> 8));
    };
    for (const auto& l : listas)
        escribe(qint16(l.size()));
    for (const auto& l : listas)
        for (qint16 v : l)
            escribe(v);
    return GrabaBytes(m, ruta, nuevo);
}

Tabla<qint16>& MarcasCuaderno(Modelo& m) { return m.ExcluidoGastoCultivoOperacion; }

// A row added (`cambio` 1) or removed (-1) at `posicion`: the marks from
// there on move with their rows. True when a set mark moved.
bool MueveMarcasCuaderno(Tabla<qint16>& marcas, int posicion, int cambio)
{
    const bool movida = MarcaPuestaDesde(marcas, posicion);
    if (cambio > 0)
        AbreMarca(marcas, posicion);
    else if (posicion <= marcas.Num())
        marcas.Borra(posicion);
    return movida;
}

} // namespace

int FilasTablaCuaderno(const Modelo& m, TablaCuaderno t)
{
    switch (t) {
    case TablaCuaderno::Labores:
        return m.Labores.Num();
    case TablaCuaderno::Tratamientos:
        return m.Tratamientos.Num();
    case TablaCuaderno::Analisis:
        return m.Analisis.Num();
    case TablaCuaderno::Abonados:
        return m.Abonados.Num();
    case TablaCuaderno::Riegos:
        return m.Riegos.Num();
    case TablaCuaderno::Cosechas:
        return m.Cosechas.Num();
    case TablaCuaderno::Plantaciones:
        return m.Plantaciones.Num();
    case TablaCuaderno::Estructurales:
        return m.Estructurales.Num();
    case TablaCuaderno::Rastrojos:
        return m.Rastrojos.Num();
    case TablaCuaderno::Partes:
        return m.Partes.Num();
    }
    return 0;
}

int InicioMarcasCuaderno(const Modelo& m, TablaCuaderno t)
{
    int inicio = 0;
    for (int k = 0; k < int(t); ++k)
        inicio += FilasTablaCuaderno(m, TablaCuaderno(k));
    return inicio;
}

void AjustaCuentasMarcas(Modelo& m)
{
    DimensionaMarcasOperacion(m);
    m.NumGastosGeneralesOperacion = qint16(m.ExcluidoGastoGeneralOperacion.Num());
    m.NumGastosComunesOperacion = qint16(m.ExcluidoGastoComunOperacion.Num());
    m.NumGastosCultivoOperacion = qint16(m.ExcluidoGastoCultivoOperacion.Num());
}

bool GrabaMarcasOperacion(Modelo& m)
{
    AjustaCuentasMarcas(m);
    if (m.CampañaActual <= 0)
        return true;
    PreparaRutaCampaña(m);
    return GrabaFicheroOperaciones(m);
}

namespace {

// The marks the file is to hold: those in use, or while the cost sheet is
// open the stored ones (its own changes are kept only by the sheet).
bool GrabaMarcasGuardadas(Modelo& m)
{
    if (!m.MarcasGuardadas)
        return GrabaMarcasOperacion(m);
    Operacion& enUso = m;
    std::swap(enUso, *m.MarcasGuardadas);
    const bool grabado = GrabaMarcasOperacion(m);
    std::swap(enUso, *m.MarcasGuardadas);
    return grabado;
}

} // namespace

bool MarcasTrasCambioCuaderno(Modelo& m, const void* tabla, int fila, int cambio)
{
    const void* tablas[kTablasCuaderno] = {&m.Labores,      &m.Tratamientos,  &m.Analisis,  &m.Abonados,
                                           &m.Riegos,       &m.Cosechas,      &m.Plantaciones,
                                           &m.Estructurales, &m.Rastrojos,    &m.Partes};
    int t = 0;
    while (t < kTablasCuaderno && tablas[t] != tabla)
        ++t;
    if (t == kTablasCuaderno || fila < 1 || cambio == 0)
        return true;
    const int posicion = InicioMarcasCuaderno(m, TablaCuaderno(t)) + fila;
    bool movida = MueveMarcasCuaderno(MarcasCuaderno(m), posicion, cambio);
    if (m.MarcasGuardadas)
        movida = MueveMarcasCuaderno(m.MarcasGuardadas->ExcluidoGastoCultivoOperacion, posicion, cambio);
    if (!movida)
        return true;
    return GrabaMarcasGuardadas(m);
}

bool MarcasTrasQuitarApuntes(Modelo& m, const std::vector<int>& filas)
{
    bool generales = QuitaMarcasTabla(m.ExcluidoGastoGeneralOperacion, filas);
    bool comunes = QuitaMarcasTabla(m.ExcluidoGastoComunOperacion, filas);
    if (m.MarcasGuardadas) {
        generales = QuitaMarcasTabla(m.MarcasGuardadas->ExcluidoGastoGeneralOperacion, filas);
        comunes = QuitaMarcasTabla(m.MarcasGuardadas->ExcluidoGastoComunOperacion, filas);
    }
    bool grabado = true;
    if (generales || comunes)
        grabado = GrabaMarcasGuardadas(m);
    const int h = m.ExplotacionActual;
    if (h < 1)
        return grabado;
    PreparaRutaExplotacion(m);
    if (m.RutaExplotacion.isEmpty())
        return grabado;
    for (int c = 1; c <= m.Campañas.Num(h); ++c) {
        if (c == m.CampañaActual)
            continue;
        const QString sufijo = SufijoDeCampaña(m, c);
        if (!sufijo.isEmpty())
            grabado = QuitaMarcasFichero(m, m.RutaExplotacion + QStringLiteral("Operaciones ") + sufijo, filas)
                      && grabado;
    }
    return grabado;
}

LABRANTIS_FICHERO(Operaciones, RutaFicheroCampaña(m, QStringLiteral("Operaciones ")), ItemsOperaciones)
LABRANTIS_FICHERO(Historial, RutaFicheroCampaña(m, QStringLiteral("Historial ")), ItemsHistorial)
