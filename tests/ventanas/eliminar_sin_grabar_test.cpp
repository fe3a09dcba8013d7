// A deletion from a hub list whose file cannot be written: the user is told,
// the record stays in memory, in the list and in the file, still selected;
// once the disk has room the same deletion goes through. One case per kind
// of hub list: the holding's, the masters' and the notebook's.

#include "core/ficheros/catalogo_agronomico.h"
#include "core/ficheros/maestros_contables.h"
#include "core/ficheros/tratamientos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_explotacion.h"
#include "masters/masters.h"
#include "notebook/form_ges_campo.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <type_traits>

namespace prueba_eliminar_sin_grabar_test {

struct CasoVentana {
    const char* nombre;
    // Three records a, b, c in the table, not yet written.
    void (*llena)(Modelo&);
    bool (*graba)(Modelo&);
    void (*lee)(Modelo&);
    // The records' keys in table order.
    QStringList (*claves)(const Modelo&);
    QString (*fichero)(const Modelo&);
    int (*seleccion)(const Modelo&);
    QWidget* (*abre)(ConExplotacion&);
    const char* grid;
    const char* elimina;
    const char* edita;
    const char* pregunta;
};

namespace {

// Three records more in `tabla`, with `valores` in the column `clave`.
template <auto tabla, auto clave, class V>
void Añade(Modelo& m, std::initializer_list<V> valores)
{
    for (const V& v : valores) {
        (m.*tabla).Crece();
        if constexpr (std::is_same_v<V, const char*>)
            (m.*tabla).Ultima().*clave = QString::fromUtf8(v);
        else
            (m.*tabla).Ultima().*clave = v;
    }
}

// The column `clave` of every record of `tabla`, as text.
template <auto tabla, auto clave>
QStringList Claves(const Modelo& m)
{
    QStringList l;
    for (const auto& r : m.*tabla) {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(r.*clave)>>)
            l << QString::number(r.*clave);
        else
            l << r.*clave;
    }
    return l;
}

QWidget* AbreCuaderno(ConExplotacion& e)
{
    e.m->Seccion = 13;
    auto* hub = new FormGesCampo(*e.m, nullptr);
    hub->resize(1200, 700);
    hub->Carga();
    hub->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(hub));
    QApplication::processEvents();
    return hub;
}

QWidget* AbreMaestros(ConExplotacion& e)
{
    e.m->Seccion = 7;
    QWidget* v = CreaMaestros(*e.m, nullptr);
    v->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    return v;
}

const CasoVentana kCasos[] = {
    {"cultivos de la explotación",
     [](Modelo& m) { Añade<&Modelo::Cultivos, &Cultivo::NombreCultivo>(m, {"Olivo", "Almendro", "Vid"}); },
     GrabaFicheroCultivos, LeeFicheroCultivos, Claves<&Modelo::Cultivos, &Cultivo::NombreCultivo>,
     [](const Modelo& m) { return RutaFicheroPrograma(m, QStringLiteral("Cultivos .Ges")); },
     [](const Modelo& m) { return int(m.EdicionCultivo.Seleccion); },
     [](ConExplotacion& e) -> QWidget* { return e.AbreHub(6).data(); }, "GridCultivos", "EliminarCultivos",
     "EditaCultivos", "Confirmar la eliminación de este cultivo ¿Esta seguro?"},
    {"categorías de los maestros",
     [](Modelo& m) { Añade<&Modelo::Categorias, &Categoria::NombreCategoria>(m, {"Abonos", "Riego", "Semillas"}); },
     GrabaFicheroCategorias, LeeFicheroCategorias, Claves<&Modelo::Categorias, &Categoria::NombreCategoria>,
     [](const Modelo& m) { return RutaFicheroPrograma(m, QStringLiteral("Categorias .Ges")); },
     [](const Modelo& m) { return int(m.EdicionCategoria.Seleccion); }, AbreMaestros, "GridCategorias",
     "EliminarCategorias", "ModificarCategorias", "Confirmar la eliminación de esta categoría  ¿Esta seguro?"},
    {"tratamientos del cuaderno",
     [](Modelo& m) { Añade<&Modelo::Tratamientos, &Tratamiento::FechaTratamiento>(m, {46000.0, 46010.0, 46020.0}); },
     GrabaFicheroTratamientos, LeeFicheroTratamientos, Claves<&Modelo::Tratamientos, &Tratamiento::FechaTratamiento>,
     [](const Modelo& m) { return RutaFicheroCampaña(m, QStringLiteral("Tratamientos ")); },
     [](const Modelo& m) { return int(m.EdicionTratamiento.Seleccion); }, AbreCuaderno, "GridTratamientos",
     "EliminarTratamientos", "EditaTratamientos",
     "Confirmar la eliminación de este apunte sobre tratamiento  ¿Esta seguro?"},
};

// Every text of the list's rows 1 … 4, one line per row.
QStringList TextosLista(const Rejilla* g)
{
    QStringList filas;
    for (int f = 1; f <= 4; ++f) {
        QStringList celdas;
        for (int c = 0; c < g->columnCount(); ++c)
            celdas << g->Texto(f, c);
        filas << celdas.join(QLatin1Char('\t'));
    }
    return filas;
}

} // namespace

class EliminarSinGrabar : public ::testing::TestWithParam<CasoVentana> {};

TEST_P(EliminarSinGrabar, LaFilaVuelveYElFicheroNoCambiaHastaQueHaySitio)
{
    const CasoVentana& c = GetParam();
    ConExplotacion e(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
    c.llena(*e.m);
    ASSERT_TRUE(c.graba(*e.m));
    const QString fichero = c.fichero(*e.m);
    const QByteArray antes = LeeBytes(fichero);
    ASSERT_FALSE(antes.isEmpty());
    const QStringList claves = c.claves(*e.m);

    const QString resultado = EnDiscoLleno(16, [&] {
        QWidget* v = c.abre(e);
        auto* g = Hijo<Rejilla>(v, c.grid);
        const QStringList lista = TextosLista(g);
        // What opening the window wrote is not the deletion's.
        const qsizetype avisos = e.errores.size();
        PulsaFila(g, 2);
        const QColor elegida = g->ColorDeFila(2);
        PulsaConfirmando(*v, c.elimina, QString::fromUtf8(c.pregunta));
        QStringList r{QString::number(e.errores.size() - avisos),
                      c.claves(*e.m).join(QLatin1Char(',')),
                      QString::number(TextosLista(g) == lista),
                      QString::number(c.seleccion(*e.m)),
                      QString::number(g->ColorDeFila(2) == elegida),
                      QString::number(Hijo<QPushButton>(v, c.elimina)->isEnabled()),
                      QString::number(Hijo<QPushButton>(v, c.edita)->isEnabled()),
                      QString::number(LeeBytes(fichero) == antes)};
        LiberaDisco();
        PulsaConfirmando(*v, c.elimina, QString::fromUtf8(c.pregunta));
        r << QString::number(e.errores.size() - avisos) << c.claves(*e.m).join(QLatin1Char(','))
          << QString::number(c.seleccion(*e.m));
        delete v;
        return r.join(QLatin1Char('|'));
    });
    const QStringList r = resultado.split(QLatin1Char('|'));
    ASSERT_EQ(r.size(), 11) << resultado.toStdString();
    const QString todas = claves.join(QLatin1Char(','));
    const QString sinB = QStringList{claves[0], claves[2]}.join(QLatin1Char(','));
    // Told once; the record, the list, the selection and the file as before.
    EXPECT_EQ(r.mid(0, 8).join(QLatin1Char('|')).toStdString(),
              QStringList({"1", todas, "1", "2", "1", "1", "1", "1"}).join(QLatin1Char('|')).toStdString());
    // With room again the deletion is stored and nothing more is told.
    EXPECT_EQ(r.mid(8).join(QLatin1Char('|')).toStdString(),
              QStringList({"1", sinB, "0"}).join(QLatin1Char('|')).toStdString());
    auto otra = OtraEjecucion(*e.m);
    c.lee(*otra);
    EXPECT_EQ(c.claves(*otra).join(QLatin1Char(',')).toStdString(), sinB.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Ventanas, EliminarSinGrabar, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoVentana>& i) {
                             return std::to_string(i.index);
                         });

} // namespace prueba_eliminar_sin_grabar_test
