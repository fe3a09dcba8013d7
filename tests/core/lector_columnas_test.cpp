#include "core/ficheros.h"
#include "core/items.h"
#include "support/ventana_lector.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"

#include <QString>

#include <random>

namespace prueba_lector_columnas_test {

namespace {

struct Fila {
    double fecha = 0;
    qint16 corto = 0;
    QString nombre;
    float cantidad = 0;
    QString unidad;
    qint32 largo = 0;
    quint8 marca = 0;
    QString notas;

    bool operator==(const Fila&) const = default;
};

// The same columns declared one by one and together.
template <class A>
void UnaAUna(A& a, Tabla<Fila>& t, int capacidad)
{
    a.Cuenta(t, capacidad);
    a.Columna(t, &Fila::fecha);
    a.Columna(t, &Fila::corto);
    a.Columna(t, &Fila::nombre);
    a.Columna(t, &Fila::cantidad);
    a.Columna(t, &Fila::unidad);
    a.Columna(t, &Fila::largo);
    a.Columna(t, &Fila::marca);
    a.Columna(t, &Fila::notas);
    qint16 detras = 0;
    a.item(detras);
}

template <class A>
void Juntas(A& a, Tabla<Fila>& t, int capacidad)
{
    a.Cuenta(t, capacidad);
    a.Columnas(t, &Fila::fecha, &Fila::corto, &Fila::nombre, &Fila::cantidad, &Fila::unidad, &Fila::largo,
               &Fila::marca, &Fila::notas);
    qint16 detras = 0;
    a.item(detras);
}

// Several blocks of rows, with empty, repeated and long strings.
Tabla<Fila> Ejemplo(int filas)
{
    Tabla<Fila> t;
    t.Redimensiona(filas);
    for (int i = 1; i <= filas; ++i) {
        Fila& f = t[i];
        f.fecha = 45000.5 + i;
        f.corto = qint16(-i);
        f.nombre = i % 3 == 0 ? QString() : QStringLiteral("Parcela %1").arg(i);
        f.cantidad = float(i) / 4;
        f.unidad = i % 2 ? QStringLiteral("kg") : QStringLiteral("l");
        f.largo = 70000 * (i % 30000);
        f.marca = quint8(i);
        f.notas = i % 50 == 0 ? QString(300, QLatin1Char('n')) : QStringLiteral("Año %1").arg(i % 7);
    }
    return t;
}

struct Lectura {
    Tabla<Fila> tabla;
    bool dañado = false;
};

QByteArray Escrito(Tabla<Fila>& t)
{
    return CodificaItems([&](EscritorBinario& a) { Juntas(a, t, Tabla<Fila>::MaxFilas); });
}

template <class D>
Lectura Lee(const QByteArray& datos, D&& declaracion, int capacidad)
{
    Lectura l;
    l.dañado = LeeItems(datos, [&](LectorBinario& a) { declaracion(a, l.tabla, capacidad); });
    return l;
}

} // namespace

// Columns read together give what reading them one by one gives, for whole,
// cut and damaged files and for more rows than the table holds.
TEST(LectorColumnas, JuntasLeenLoMismoQueUnaAUna)
{
    Tabla<Fila> ejemplo = Ejemplo(300);
    const QByteArray sano = CodificaItems([&](EscritorBinario& a) { Juntas(a, ejemplo, Tabla<Fila>::MaxFilas); });
    ASSERT_EQ(sano, CodificaItems([&](EscritorBinario& a) { UnaAUna(a, ejemplo, Tabla<Fila>::MaxFilas); }));

    QByteArray longitudNegativa = sano;
    // The first name's length (after the count, 300 dates and 300 shorts).
    const int primerNombre = 2 + 300 * 8 + 300 * 2;
    longitudNegativa[primerNombre + 1] = char(0xFF);
    const struct {
        const char* caso;
        QByteArray datos;
        int capacidad;
    } casos[] = {
        {"sano", sano, Tabla<Fila>::MaxFilas},
        {"menos capacidad", sano, 130},
        {"cortado en los números", sano.left(1500), Tabla<Fila>::MaxFilas},
        {"cortado en las cadenas", sano.left(sano.size() * 2 / 3), Tabla<Fila>::MaxFilas},
        {"cortado dentro de una cadena", sano.left(sano.size() - 7), Tabla<Fila>::MaxFilas},
        {"longitud negativa", longitudNegativa, Tabla<Fila>::MaxFilas},
        {"bytes de más", sano + QByteArray(5, 'x'), Tabla<Fila>::MaxFilas},
    };
    for (const auto& c : casos) {
        const Lectura una = Lee(c.datos, UnaAUna<LectorBinario>, c.capacidad);
        const Lectura juntas = Lee(c.datos, Juntas<LectorBinario>, c.capacidad);
        EXPECT_EQ(juntas.dañado, una.dañado) << c.caso;
        ASSERT_EQ(juntas.tabla.Num(), una.tabla.Num()) << c.caso;
        for (int i = 0; i <= una.tabla.Num(); ++i)
            ASSERT_EQ(juntas.tabla[i], una.tabla[i]) << c.caso << " fila " << i;
    }
    EXPECT_EQ(Lee(sano, Juntas<LectorBinario>, Tabla<Fila>::MaxFilas).tabla[300], ejemplo[300]);
}

// Decoded through windows of any size, down to a few bytes that grow to
// hold one string, columns give what the whole bytes give, damage included:
// the columns are read in groups that fit the window, or one by one.
TEST(LectorColumnas, VentanasDeCualquierTamañoLeenLoMismo)
{
    Tabla<Fila> ejemplo = Ejemplo(300);
    const QByteArray sano = CodificaItems([&](EscritorBinario& a) { Juntas(a, ejemplo, Tabla<Fila>::MaxFilas); });
    // After the count, 300 dates and 300 shorts: the first name's length,
    // then the names (row 3 empty), 300 floats, the units.
    const int primerNombre = 2 + 300 * 8 + 300 * 2;
    const int primeraUnidad = sano.indexOf(QByteArray("\x02\x00k\x00g\x00", 6), primerNombre);
    ASSERT_GT(primeraUnidad, primerNombre);
    const auto cambia = [&](int pos, const char* hex) {
        QByteArray d = sano;
        const QByteArray b = QByteArray::fromHex(hex);
        d.replace(pos, b.size(), b);
        return d;
    };
    const struct {
        const char* caso;
        QByteArray datos;
    } casos[] = {
        {"sano", sano},
        {"cortado en una columna de números", sano.left(1500)},
        {"cortado dentro de una cadena", sano.left(primerNombre + 7)},
        {"cortado en la última cadena", sano.left(sano.size() - 7)},
        {"longitud negativa", cambia(primerNombre, "ffff")},
        {"longitud más allá del final", cambia(primeraUnidad, "ff7f")},
        {"cuenta negativa", cambia(0, "00ff")},
        {"cuenta enorme", cambia(0, "ff7f")},
        {"bytes de más", sano + QByteArray(5, 'x')},
    };
    for (const auto& c : casos) {
        Lectura entera = Lee(c.datos, Juntas<LectorBinario>, Tabla<Fila>::MaxFilas);
        for (const qsizetype ventana : {16, 64, 700, 5000, 100000}) {
            const VentanaLectorDePrueba v(ventana);
            Lectura l = Lee(c.datos, Juntas<LectorBinario>, Tabla<Fila>::MaxFilas);
            EXPECT_EQ(l.dañado, entera.dañado) << c.caso << ", ventana " << ventana;
            // (compared as written back: a cut date reads as a NaN)
            EXPECT_TRUE(Escrito(l.tabla) == Escrito(entera.tabla)) << c.caso << ", ventana " << ventana;
        }
    }
}

// Strings read from one file share their storage, yet each behaves as a
// string of its own: a change to one leaves the others, including after
// the others are gone, and every one ends in a zero.
TEST(LectorColumnas, CadenasLeidasSonIndependientes)
{
    Tabla<Fila> ejemplo = Ejemplo(40);
    const QByteArray datos = CodificaItems([&](EscritorBinario& a) { Juntas(a, ejemplo, Tabla<Fila>::MaxFilas); });
    Lectura l = Lee(datos, Juntas<LectorBinario>, Tabla<Fila>::MaxFilas);
    ASSERT_EQ(l.tabla.Num(), 40);
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(l.tabla[i].nombre.utf16()[l.tabla[i].nombre.size()], 0) << i;

    l.tabla[1].nombre.append(QStringLiteral(" y más"));
    l.tabla[2].nombre[0] = QLatin1Char('p');
    EXPECT_EQ(l.tabla[1].nombre, QStringLiteral("Parcela 1 y más"));
    EXPECT_EQ(l.tabla[2].nombre, QStringLiteral("parcela 2"));
    EXPECT_EQ(l.tabla[4].nombre, QStringLiteral("Parcela 4"));

    // The last string left of its block grows in place of the others.
    QString superviviente = l.tabla[5].nombre;
    l.tabla = Tabla<Fila>();
    superviviente.append(QString(500, QLatin1Char('z')));
    superviviente.prepend(QStringLiteral("> "));
    EXPECT_EQ(superviviente, QStringLiteral("> Parcela 5") + QString(500, QLatin1Char('z')));

    // Read again over itself, a table keeps its values.
    Tabla<Fila> otra = Ejemplo(40);
    LeeItems(datos, [&](LectorBinario& a) { Juntas(a, otra, Tabla<Fila>::MaxFilas); });
    LeeItems(datos, [&](LectorBinario& a) { Juntas(a, otra, Tabla<Fila>::MaxFilas); });
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(otra[i], ejemplo[i]) << i;
}

namespace {

struct Texto {
    QString s;
};

template <class A>
void Textos(A& a, Tabla<Texto>& t)
{
    a.Cuenta(t);
    a.Columna(t, &Texto::s);
}

// A column of strings given by their 16-bit codes, and what each reads as:
// the code page's character of each code's low byte.
QByteArray ColumnaDeCodigos(const std::vector<std::vector<quint16>>& cadenas)
{
    QByteArray datos;
    const auto añade = [&](quint16 v) {
        datos.append(char(v & 0xFF));
        datos.append(char(v >> 8));
    };
    añade(quint16(cadenas.size()));
    for (const auto& c : cadenas) {
        añade(quint16(c.size()));
        for (const quint16 v : c)
            añade(v);
    }
    return datos;
}

QString Leida(const std::vector<quint16>& codigos)
{
    QString s;
    for (const quint16 v : codigos)
        s.append(CaracterDeCodigo(quint8(v & 0xFF)));
    return s;
}

} // namespace

// Every string reads as its codes through the code page, whether it is new,
// equal to a recent one or to the one before, of any length, with codes of
// the page's upper half, with a high byte set, or differing from a recent
// one only in its last character; read again over itself, the table keeps
// the strings it holds.
TEST(LectorColumnas, CadenasRepetidasLeenSusCodigos)
{
    std::vector<std::vector<quint16>> cadenas = {
        {0x41, 0x42, 0x43, 0x44, 0x45}, {0x41, 0x42, 0x43, 0x44, 0x45}, {0x141, 0x42, 0x43, 0x44, 0x45},
        {0x80, 0x41}, {0x80, 0x41}, {0x41, 0x42, 0x43, 0x44, 0x46}, {0x41, 0x42, 0x43, 0x44, 0x45},
        {0xF1}, {0xF1}, {0x9F, 0x41, 0x42, 0x43}, {0x9F, 0x41, 0x42, 0x43},
    };
    // Then many short strings of a few codes, so that most are repeated.
    std::mt19937 azar(17);
    const quint16 codigos[] = {0x41, 0x61, 0x20, 0xF1, 0xE9, 0x80, 0x9F, 0x8D, 0x141, 0xFF, 0xA0, 0x7F};
    for (int i = 0; i < 6000; ++i) {
        std::vector<quint16> c(1 + azar() % (i % 50 == 0 ? 140 : 10));
        for (quint16& v : c)
            v = codigos[azar() % (i % 3 == 0 ? 12 : 3)];
        cadenas.push_back(c);
    }
    const QByteArray datos = ColumnaDeCodigos(cadenas);
    Tabla<Texto> t;
    ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Textos(a, t); }));
    ASSERT_EQ(t.Num(), int(cadenas.size()));
    std::vector<const QChar*> caracteres;
    for (int i = 1; i <= t.Num(); ++i) {
        ASSERT_EQ(t[i].s, Leida(cadenas[size_t(i - 1)])) << i;
        caracteres.push_back(t[i].s.constData());
    }
    ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Textos(a, t); }));
    for (int i = 1; i <= t.Num(); ++i) {
        ASSERT_EQ(t[i].s, Leida(cadenas[size_t(i - 1)])) << i;
        EXPECT_EQ(t[i].s.constData(), caracteres[size_t(i - 1)]) << i;
    }
}

// Strings shared by tens of thousands of rows stay sound through copies
// taken out, a clear, reads again and changes to the copies: nothing
// changes but what was changed, and (under the address sanitizer) nothing
// is freed twice or left behind.
TEST(LectorColumnas, CadenasCompartidasSobrevivenALaTablaYAlLector)
{
    const int filas = Tabla<Fila>::MaxFilas;
    Tabla<Fila> ejemplo = Ejemplo(filas);
    const QByteArray datos = CodificaItems([&](EscritorBinario& a) { Juntas(a, ejemplo, filas); });
    Lectura l = Lee(datos, Juntas<LectorBinario>, filas);
    ASSERT_EQ(l.tabla.Num(), filas);
    const QString kg = l.tabla[1].unidad, nombre = l.tabla[filas - 2].nombre, notas = l.tabla[7].notas;
    QString copias[] = {kg, nombre, notas, l.tabla[3].unidad};

    l.tabla = Tabla<Fila>();
    l.tabla = Lee(datos, Juntas<LectorBinario>, filas).tabla;
    copias[0].append(QStringLiteral("/ha"));
    copias[1][0] = QLatin1Char('p');
    copias[2].clear();
    copias[3].prepend(QStringLiteral("m"));
    Lectura otra = Lee(datos, Juntas<LectorBinario>, filas);
    otra.tabla[1].unidad[0] = QLatin1Char('g');
    otra.tabla[filas].notas.append(QStringLiteral("!"));

    EXPECT_EQ(kg, QStringLiteral("kg"));
    EXPECT_EQ(nombre, QStringLiteral("Parcela %1").arg(filas - 2));
    EXPECT_EQ(notas, QStringLiteral("Año 0"));
    EXPECT_EQ(copias[0], QStringLiteral("kg/ha"));
    EXPECT_EQ(copias[1], QStringLiteral("parcela %1").arg(filas - 2));
    EXPECT_EQ(copias[3], QStringLiteral("mkg"));
    EXPECT_EQ(otra.tabla[1].unidad, QStringLiteral("gg"));
    EXPECT_EQ(otra.tabla[filas].notas, QStringLiteral("Año 0!"));
    for (int i = 1; i <= filas; ++i)
        ASSERT_EQ(l.tabla[i], ejemplo[i]) << i;
    for (int i = 2; i < filas; ++i)
        ASSERT_EQ(otra.tabla[i], ejemplo[i]) << i;

    // Rows beyond the capacity pass through the spare row one after the
    // other, each string dropped as the next comes.
    const Lectura pocas = Lee(datos, Juntas<LectorBinario>, 100);
    ASSERT_EQ(pocas.tabla.Num(), 100);
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(pocas.tabla[i], ejemplo[i]) << i;
    EXPECT_EQ(pocas.tabla[0], Fila{});

    // Two strings handed in turn to the spare row a hundred thousand times
    // (rows beyond the capacity are damage).
    std::vector<std::vector<quint16>> turnos;
    for (int i = 0; i < Tabla<Texto>::MaxFilas; ++i)
        turnos.push_back(i % 2 ? std::vector<quint16>{0x6C} : std::vector<quint16>{0x6B, 0x67});
    const QByteArray columna = ColumnaDeCodigos(turnos);
    Tabla<Texto> una;
    EXPECT_TRUE(LeeItems(columna + columna.mid(2) + columna.mid(2), [&](LectorBinario& a) {
        a.Cuenta(una, 1);
        for (int k = 0; k < 3; ++k)
            a.Columna(una, &Texto::s);
    }));
    ASSERT_EQ(una.Num(), 1);
    EXPECT_EQ(una[1].s, QStringLiteral("kg"));
    EXPECT_TRUE(una[0].s.isEmpty());
}

// An empty table assigned over a full one leaves it empty, row 0 included.
TEST(LectorColumnas, TablaVaciaAsignadaVaciaLaTabla)
{
    Tabla<Fila> t = Ejemplo(5);
    t[0].nombre = QStringLiteral("repuesto");
    t = Tabla<Fila>();
    EXPECT_EQ(t.Num(), 0);
    EXPECT_EQ(t[0], Fila{});
    ASSERT_TRUE(t.Crece());
    EXPECT_EQ(t[1], Fila{});
}

namespace {

// String columns empty in every row, in runs of rows, or never, so that
// empty strings come four at a time, a few before another, or not at all.
struct Rachas {
    qint16 numero = 0;
    QString vacia;
    TextoFila rachas;
    QString llena;
    TextoFila ultima;

    bool operator==(const Rachas&) const = default;
};

template <class A>
void RachasUnaAUna(A& a, Tabla<Rachas>& t)
{
    a.Cuenta(t);
    a.Columna(t, &Rachas::numero);
    a.Columna(t, &Rachas::vacia);
    a.Columna(t, &Rachas::rachas);
    a.Columna(t, &Rachas::llena);
    a.Columna(t, &Rachas::ultima);
}

template <class A>
void RachasJuntas(A& a, Tabla<Rachas>& t)
{
    a.Cuenta(t);
    a.Columnas(t, &Rachas::numero, &Rachas::vacia, &Rachas::rachas, &Rachas::llena, &Rachas::ultima);
}

} // namespace

// Runs of empty strings, read together through any window and again over
// the rows already read, give what one by one gives, damage included.
TEST(LectorColumnas, RachasDeCadenasVaciasLeenLoMismo)
{
    constexpr int kFilas = 301;
    Tabla<Rachas> ejemplo;
    ejemplo.Redimensiona(kFilas);
    for (int i = 1; i <= kFilas; ++i) {
        ejemplo[i].numero = qint16(i);
        ejemplo[i].rachas = i % 9 < 6 ? QString() : QStringLiteral("r%1").arg(i);
        ejemplo[i].llena = QString(1 + i % 5, QLatin1Char('x'));
        ejemplo[i].ultima = i % 4 == 1 ? QStringLiteral("€ %1").arg(i) : QString();
    }
    const QByteArray sano = CodificaItems([&](EscritorBinario& a) { RachasJuntas(a, ejemplo); });
    // After the count, the numbers and the empty column: the runs.
    const int rachas = 2 + kFilas * 2 + kFilas * 2;
    QByteArray negativa = sano;
    negativa[rachas + 1] = char(0xFF);
    const struct {
        const char* caso;
        QByteArray datos;
    } casos[] = {
        {"sano", sano},
        {"cortado en la columna vacía", sano.left(2 + kFilas * 2 + 301)},
        {"cortado en las rachas", sano.left(rachas + 40)},
        {"cortado al final", sano.left(sano.size() - 3)},
        {"longitud negativa en una racha", negativa},
    };
    for (const auto& c : casos) {
        Tabla<Rachas> una;
        const bool dañadoUna = LeeItems(c.datos, [&](LectorBinario& a) { RachasUnaAUna(a, una); });
        for (const qsizetype ventana : {0, 16, 64, 700}) {
            const VentanaLectorDePrueba v(ventana);
            Tabla<Rachas> juntas;
            for (const char* vez : {"primera", "sobre sí misma"}) {
                const bool dañado = LeeItems(c.datos, [&](LectorBinario& a) { RachasJuntas(a, juntas); });
                EXPECT_EQ(dañado, dañadoUna) << c.caso << ", ventana " << ventana << ", " << vez;
                ASSERT_EQ(juntas.Num(), una.Num()) << c.caso << ", ventana " << ventana << ", " << vez;
                for (int i = 0; i <= una.Num(); ++i)
                    ASSERT_EQ(juntas[i], una[i]) << c.caso << ", ventana " << ventana << ", " << vez << ", fila " << i;
            }
        }
    }
}

} // namespace prueba_lector_columnas_test
