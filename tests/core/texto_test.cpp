#include "core/ficheros.h"
#include "core/items.h"
#include "core/texto.h"
#include "support/ventana_lector.h"

#include <gtest/gtest.h>

#include <QString>

#include <thread>
#include <vector>

namespace prueba_texto_test {

namespace {

// The same columns as QString and as TextoFila, side by side, and a
// number column between them so that the text columns are skipped over.
struct Fila {
    QString nombre;
    TextoFila nombreFila;
    qint16 numero = 0;
    TextoFila unidadFila;
    QString unidad;
    TextoFila notasFila;
};

// The same file read with QStrings only.
struct FilaQString {
    QString nombre;
    QString nombreFila;
    qint16 numero = 0;
    QString unidadFila;
    QString unidad;
    QString notasFila;
};

template <class A, class F>
void Columnas(A& a, Tabla<F>& t)
{
    a.Cuenta(t);
    a.Columnas(t, &F::nombre, &F::nombreFila, &F::numero, &F::unidadFila, &F::unidad, &F::notasFila);
}

// Empty, repeated, accented and long strings, each column with the same
// values as its twin of the other type.
Tabla<Fila> Ejemplo(int filas)
{
    Tabla<Fila> t;
    t.Redimensiona(filas);
    for (int i = 1; i <= filas; ++i) {
        Fila& f = t[i];
        f.nombre = i % 3 == 0 ? QString() : QStringLiteral("Parcela %1").arg(i % 40);
        f.nombreFila = f.nombre;
        f.numero = qint16(i);
        f.unidad = i % 2 ? QStringLiteral("kg") : QStringLiteral("l/ha");
        f.unidadFila = f.unidad;
        f.notasFila = i % 25 == 0 ? QString(200 + i % 7, QLatin1Char('n')) : QStringLiteral("Año %1").arg(i % 9);
    }
    return t;
}

template <class F>
QByteArray Escrito(Tabla<F>& t)
{
    return CodificaItems([&](EscritorBinario& a) { Columnas(a, t); });
}

} // namespace

// A text keeps what it was set from, as the QString of the same characters
// would: its size, emptiness, characters with their terminating zero, and
// equality both ways. The QString it gives shares its characters, and a
// change to that QString leaves the text as it was. An empty text is null.
TEST(TextoFila, GuardaLoQueSeLeDaComoUnQString)
{
    const QString casos[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("a"),
        QStringLiteral("Año 5º"),
        QStringLiteral("100 € ✓"),
        QString(40000, QLatin1Char('x')),
    };
    for (const QString& s : casos) {
        const TextoFila t = s;
        EXPECT_EQ(t.isEmpty(), s.isEmpty()) << s.size();
        EXPECT_EQ(t.size(), s.size());
        EXPECT_TRUE(t == s && s == t && !(t != s) && !(s != t)) << s.size();
        EXPECT_TRUE(t.Vista() == s);
        QString q = t;
        EXPECT_EQ(q, s);
        EXPECT_EQ(q.isNull(), s.isEmpty());
        if (s.isEmpty())
            continue;
        EXPECT_EQ(q.constData(), reinterpret_cast<const QChar*>(t.Vista().utf16())) << s.size();
        EXPECT_EQ(q.utf16()[q.size()], 0);
        q[0] = QLatin1Char('#');
        q.append(QStringLiteral("!"));
        EXPECT_TRUE(t == s) << s.size();

        TextoFila copia = t;
        TextoFila asignada;
        asignada = copia;
        TextoFila movida = std::move(copia);
        EXPECT_TRUE(copia.isEmpty());
        EXPECT_TRUE(asignada == t && movida == t);
        movida = QString();
        EXPECT_TRUE(movida.isEmpty());
        asignada.clear();
        EXPECT_TRUE(asignada == TextoFila() && t == s);
    }
}

// Texts compare among themselves and with QStrings exactly as the QStrings
// of their characters do: by UTF-16 code units.
TEST(TextoFila, SeComparaComoQString)
{
    const std::pair<QString, QString> pares[] = {
        {QString(), QString()},        {QString(), QStringLiteral("a")},    {QStringLiteral("a"), QStringLiteral("B")},
        {QStringLiteral("ab"), QStringLiteral("abc")}, {QStringLiteral("é"), QStringLiteral("z")},
        {QStringLiteral("Ä"), QStringLiteral("a")},    {QStringLiteral("kg"), QStringLiteral("kg")},
        {QStringLiteral("€"), QStringLiteral("ÿ")},
    };
    for (const auto& [a, b] : pares) {
        for (const auto& [x, y] : {std::pair(a, b), std::pair(b, a)}) {
            const TextoFila tx = x, ty = y;
            const bool menor = x < y, igual = x == y;
            EXPECT_EQ(tx < ty, menor) << qPrintable(x) << " " << qPrintable(y);
            EXPECT_EQ(tx < y, menor) << qPrintable(x) << " " << qPrintable(y);
            EXPECT_EQ(x < ty, menor) << qPrintable(x) << " " << qPrintable(y);
            EXPECT_EQ(tx == ty, igual) << qPrintable(x) << " " << qPrintable(y);
            EXPECT_EQ(tx != y, !igual) << qPrintable(x) << " " << qPrintable(y);
        }
    }
}

// Text columns read from a file hold what QString columns hold, in whole,
// cut and damaged files, through windows of any size, and are written back
// as the same bytes.
TEST(TextoFila, ColumnaLeidaComoLaDeQString)
{
    Tabla<Fila> ejemplo = Ejemplo(300);
    const QByteArray sano = Escrito(ejemplo);
    QByteArray longitudNegativa = sano;
    longitudNegativa[2 + 1] = char(0xFF);
    const struct {
        const char* caso;
        QByteArray datos;
    } casos[] = {
        {"sano", sano},
        {"cortado en las cadenas", sano.left(sano.size() * 2 / 3)},
        {"cortado dentro de una cadena", sano.left(sano.size() - 7)},
        {"longitud negativa", longitudNegativa},
        {"bytes de más", sano + QByteArray(5, 'x')},
    };
    for (const auto& c : casos) {
        Tabla<FilaQString> q;
        const bool dañadoQ = LeeItems(c.datos, [&](LectorBinario& a) { Columnas(a, q); });
        for (const qsizetype ventana : {0, 16, 700, 5000}) {
            const VentanaLectorDePrueba v(ventana);
            Tabla<Fila> t;
            const bool dañado = LeeItems(c.datos, [&](LectorBinario& a) { Columnas(a, t); });
            EXPECT_EQ(dañado, dañadoQ) << c.caso << ", ventana " << ventana;
            ASSERT_EQ(t.Num(), q.Num()) << c.caso << ", ventana " << ventana;
            for (int i = 0; i <= t.Num(); ++i) {
                ASSERT_TRUE(t[i].nombre == q[i].nombre && t[i].nombreFila == q[i].nombreFila
                            && t[i].numero == q[i].numero && t[i].unidadFila == q[i].unidadFila
                            && t[i].unidad == q[i].unidad && t[i].notasFila == q[i].notasFila)
                    << c.caso << ", ventana " << ventana << ", fila " << i;
            }
            if (c.datos == sano) {
                EXPECT_TRUE(Escrito(t) == sano) << ventana;
            }
        }
    }
}

// Texts and QStrings read from one file share the reader's blocks; copies
// of either outlive the table and the reader, a read over itself keeps the
// texts it holds, and (under the address sanitizer) nothing is freed twice
// or left behind.
TEST(TextoFila, CompartidaConQStringSobreviveALaTabla)
{
    Tabla<Fila> ejemplo = Ejemplo(Tabla<Fila>::MaxFilas);
    const QByteArray datos = Escrito(ejemplo);
    Tabla<Fila> t;
    ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Columnas(a, t); }));
    const TextoFila unidad = t[2].unidadFila, notas = t[25].notasFila;
    const QString nombre = t[1].nombreFila, kg = t[1].unidad;
    const char16_t* caracteres = t[7].nombreFila.Vista().utf16();
    ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Columnas(a, t); }));
    EXPECT_EQ(t[7].nombreFila.Vista().utf16(), caracteres);
    t = Tabla<Fila>();
    EXPECT_TRUE(unidad == QStringLiteral("l/ha"));
    EXPECT_TRUE(notas == QString(200 + 25 % 7, QLatin1Char('n')));
    EXPECT_EQ(nombre, QStringLiteral("Parcela 1"));
    EXPECT_EQ(kg, QStringLiteral("kg"));
}

// Copies of the same texts taken and dropped on several threads at once
// keep their count: every text is sound afterwards and all of it is freed
// with the last copy.
TEST(TextoFila, CopiasEnVariosHilos)
{
    Tabla<Fila> ejemplo = Ejemplo(2000);
    const QByteArray datos = Escrito(ejemplo);
    Tabla<Fila> t;
    ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Columnas(a, t); }));
    std::vector<std::thread> hilos;
    std::vector<std::vector<TextoFila>> guardadas(4);
    for (size_t h = 0; h < guardadas.size(); ++h)
        hilos.emplace_back([&t, &guardada = guardadas[h], h] {
            for (int vuelta = 0; vuelta < 20; ++vuelta)
                for (int i = 1; i <= t.Num(); ++i) {
                    TextoFila copia = t[i].unidadFila;
                    const QString q = t[i].nombreFila;
                    if ((i + vuelta) % 97 == int(h))
                        guardada.push_back(copia);
                    TextoFila otra = q;
                    Q_UNUSED(otra);
                }
        });
    for (std::thread& h : hilos)
        h.join();
    t = Tabla<Fila>();
    for (const auto& guardada : guardadas)
        for (const TextoFila& x : guardada)
            ASSERT_TRUE(x == QStringLiteral("kg") || x == QStringLiteral("l/ha"));
}

} // namespace prueba_texto_test
