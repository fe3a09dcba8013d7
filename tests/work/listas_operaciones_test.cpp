#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"
#include "work/form_ges_operaciones.h"
#include "work/form_grupos_operaciones.h"
#include "work/work.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace prueba_listas_operaciones_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

const QString kGeneral = QStringLiteral("General .Ges");
const QString kYaExiste = QStringLiteral("Nombre ya existente");

struct ConListas : Entorno {
    ConListas()
    {
        m->GruposOperaciones.Limpia();
        m->OperacionesTrabajo.Limpia();
    }
    void Grupos(const QStringList& nombres)
    {
        for (const QString& n : nombres) {
            m->GruposOperaciones.Crece();
            m->GruposOperaciones.Ultima().NombreGrupoOperaciones = n;
        }
    }
    void Operacion(const QString& nombre, const QString& grupo)
    {
        m->OperacionesTrabajo.Crece();
        m->OperacionesTrabajo.Ultima() = {nombre, grupo};
    }
    bool Escrito() const { return QFile::exists(Ruta(kGeneral)); }
    // What another run of the program reads back.
    std::unique_ptr<Modelo> Relee() const
    {
        auto otra = OtraEjecucion(*m);
        LeeFicheroGeneral(*otra);
        return otra;
    }
};

QStringList Grupos(const Modelo& m)
{
    return TextosColumna(m.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones);
}

QStringList Operaciones(const Modelo& m)
{
    QStringList t;
    for (const OperacionTrabajo& o : m.OperacionesTrabajo)
        t << o.NombreOperacionTrabajo + QLatin1Char('/') + o.GrupoOperacionTrabajo;
    return t;
}

// ------------------------------------------------------------ groups

TEST(GruposOperaciones, NombreRepetidoOElPropioSeNieganYSalirGraba)
{
    ConListas e;
    e.Grupos({QStringLiteral("Poda"), QStringLiteral("Riego")});
    FormGruposOperaciones f(*e.m);
    f.show();
    auto* caja = Caja(f, "TextNombreGruposOperaciones");
    Escribe(caja, QStringLiteral("Riego"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kYaExiste);
        Pulsa(f, "BotonNuevoOperaciones");
    }
    PulsaFila(Hijo<Rejilla>(f, "GridGruposOperaciones"), 2);
    EXPECT_EQ(caja->text(), QStringLiteral("Riego"));
    {
        // Its own name is refused too.
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kYaExiste);
        Pulsa(f, "BotonModificarOperaciones");
    }
    EXPECT_EQ(Grupos(*e.m), (QStringList{QStringLiteral("Poda"), QStringLiteral("Riego")}));
    Escribe(caja, QStringLiteral("Riego por goteo"));
    Pulsa(f, "BotonModificarOperaciones");
    Escribe(caja, QStringLiteral("Siembra"));
    Pulsa(f, "BotonNuevoOperaciones");
    EXPECT_EQ(Fila(Hijo<Rejilla>(f, "GridGruposOperaciones"), 3),
              (QStringList{QStringLiteral(" 3"), QStringLiteral("Siembra")}));
    EXPECT_FALSE(e.Escrito());
    Pulsa(f, "BotonAgregar");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Grupos(*e.Relee()),
              (QStringList{QStringLiteral("Poda"), QStringLiteral("Riego por goteo"), QStringLiteral("Siembra")}));
}

TEST(GruposOperaciones, ElCierreNoGrabaNiRellenaYLaSiguienteSalidaGraba)
{
    ConListas e;
    LlamadorSuplente partes("FormGesPartes", "ComboGruposOperaciones");
    e.m->EdicionGrupoOperaciones.Origen = 1;
    {
        FormGruposOperaciones f(*e.m);
        f.show();
        Escribe(Caja(f, "TextNombreGruposOperaciones"), QStringLiteral("Poda"));
        Pulsa(f, "BotonNuevoOperaciones");
        f.close();
    }
    EXPECT_EQ(Grupos(*e.m), QStringList{QStringLiteral("Poda")});
    EXPECT_FALSE(e.Escrito());
    EXPECT_EQ(Entradas(partes.combo), QStringList{QStringLiteral("antes")});
    // From the menu: no number given, the last caller's list is refilled,
    // and keeps what it showed, as no "+" of it opened the window.
    FormGruposOperaciones f(*e.m);
    f.show();
    Pulsa(f, "BotonAgregar");
    EXPECT_EQ(Entradas(partes.combo), QStringList{QStringLiteral("Poda")});
    EXPECT_EQ(partes.combo->TextoElegido(), QStringLiteral("antes"));
    EXPECT_EQ(Grupos(*e.Relee()), QStringList{QStringLiteral("Poda")});
}

TEST(GruposOperaciones, EliminarPreguntaYNoTocaLasOperaciones)
{
    ConListas e;
    e.Grupos({QStringLiteral("Poda"), QStringLiteral("Riego")});
    e.Operacion(QStringLiteral("Despunte"), QStringLiteral("Poda"));
    FormGruposOperaciones f(*e.m);
    f.show();
    auto* grid = Hijo<Rejilla>(f, "GridGruposOperaciones");
    const QString pregunta = QStringLiteral("Confirmar la eliminación de este grupo  ¿Esta seguro?");
    PulsaFila(grid, 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, pregunta, Respuesta::Cancelar);
        Pulsa(f, "EliminarGruposOperaciones");
    }
    EXPECT_EQ(e.m->GruposOperaciones.Num(), 2);
    PulsaFila(grid, 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, pregunta);
        Pulsa(f, "EliminarGruposOperaciones");
    }
    EXPECT_EQ(Grupos(*e.m), QStringList{QStringLiteral("Riego")});
    EXPECT_EQ(Fila(grid, 1), (QStringList{QStringLiteral(" 1"), QStringLiteral("Riego")}));
    EXPECT_EQ(Fila(grid, 2), (QStringList{QString(), QString()}));
    EXPECT_EQ(Operaciones(*e.m), QStringList{QStringLiteral("Despunte/Poda")});
}

// ------------------------------------------------------------ operations

TEST(OperacionesTrabajo, GrupoElegidoOVacioYNombresRepetidosAdmitidos)
{
    ConListas e;
    e.Grupos({QStringLiteral("Poda"), QStringLiteral("Riego")});
    FormGesOperaciones f(*e.m);
    f.show();
    auto* caja = Caja(f, "TextNombreOperaciones");
    auto* grupo = Hijo<ComboElegir>(f, "ComboCategoria");
    EXPECT_EQ(grupo->TextoElegido(), QStringLiteral("Selecciona un Grupo"));
    EXPECT_EQ(Entradas(grupo), (QStringList{QStringLiteral("Poda"), QStringLiteral("Riego")}));
    // The prompt is no group.
    Escribe(caja, QStringLiteral("Abonado"));
    Pulsa(f, "BotonNuevo");
    Escribe(caja, QStringLiteral("Despunte"));
    Elige(grupo, QStringLiteral("Poda"));
    Pulsa(f, "BotonNuevo");
    Escribe(caja, QStringLiteral("Despunte"));
    Pulsa(f, "BotonNuevo");
    EXPECT_EQ(Operaciones(*e.m), (QStringList{QStringLiteral("Abonado/"), QStringLiteral("Despunte/Poda"),
                                              QStringLiteral("Despunte/")}));
    auto* grid = Hijo<Rejilla>(f, "GridOperaciones");
    EXPECT_EQ(Fila(grid, 2), (QStringList{QStringLiteral(" 2"), QStringLiteral("Poda"), QStringLiteral("Despunte")}));
    // A pick shows the row; rename takes the name and the group shown.
    PulsaFila(grid, 1);
    EXPECT_EQ(caja->text(), QStringLiteral("Abonado"));
    Elige(grupo, QStringLiteral("Riego"));
    Escribe(caja, QStringLiteral("Fertirriego"));
    Pulsa(f, "BotonModificar");
    EXPECT_EQ(Operaciones(*e.m)[0], QStringLiteral("Fertirriego/Riego"));
    EXPECT_EQ(Fila(grid, 1), (QStringList{QStringLiteral(" 1"), QStringLiteral("Riego"), QStringLiteral("Fertirriego")}));
    Pulsa(f, "BotonAgregar");
    EXPECT_EQ(Operaciones(*e.Relee()), Operaciones(*e.m));
}

TEST(OperacionesTrabajo, CancelarGuardaEnMemoriaParaLaSiguienteEscritura)
{
    ConListas e;
    LlamadorSuplente partes("FormGesPartes", "ComboOperacion");
    {
        FormGesOperaciones f(*e.m);
        f.show();
        Escribe(Caja(f, "TextNombreOperaciones"), QStringLiteral("Poda"));
        Pulsa(f, "BotonNuevo");
        Pulsa(f, "Cancelar");
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(Operaciones(*e.m), QStringList{QStringLiteral("Poda/")});
    EXPECT_FALSE(e.Escrito());
    EXPECT_EQ(Entradas(partes.combo), QStringList{QStringLiteral("antes")});
    EXPECT_EQ(e.m->EdicionOperacionTrabajo.Modificado, -1);
    // The next write of the settings, by any window, stores it.
    ASSERT_TRUE(GrabaFicheroGeneral(*e.m));
    EXPECT_EQ(Operaciones(*e.Relee()), QStringList{QStringLiteral("Poda/")});
}

TEST(OperacionesTrabajo, AceptarRellenaAlLlamadorAbiertoYOlvidaSuNumero)
{
    ConListas e;
    e.Operacion(QStringLiteral("Poda"), QString());
    e.Operacion(QStringLiteral("Riego"), QString());
    {
        auto partes = std::make_unique<LlamadorSuplente>("FormGesPartes", "ComboOperacion");
        e.m->EdicionOperacionTrabajo.Origen = 1;
        FormGesOperaciones f(*e.m);
        f.show();
        Pulsa(f, "BotonAgregar");
        EXPECT_EQ(Entradas(partes->combo), (QStringList{QStringLiteral("Poda"), QStringLiteral("Riego")}));
        EXPECT_EQ(partes->combo->TextoElegido(), QStringLiteral("antes")) << "nothing added: it keeps what it showed";
        EXPECT_EQ(e.m->EdicionOperacionTrabajo.Origen, 0);
    }
    // Its caller closed, nothing is refilled and nothing breaks.
    e.m->EdicionOperacionTrabajo.Origen = 1;
    FormGesOperaciones f(*e.m);
    f.show();
    Pulsa(f, "BotonAgregar");
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesPartes")));
}

TEST(OperacionesTrabajo, EliminarPreguntaPorElProducto)
{
    ConListas e;
    e.Operacion(QStringLiteral("Poda"), QStringLiteral("A"));
    e.Operacion(QStringLiteral("Riego"), QStringLiteral("B"));
    FormGesOperaciones f(*e.m);
    f.show();
    auto* grid = Hijo<Rejilla>(f, "GridOperaciones");
    PulsaFila(grid, 1);
    EXPECT_TRUE(Boton(f, "EliminarOperaciones")->isEnabled());
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de este producto  ¿Esta seguro?"));
        Pulsa(f, "EliminarOperaciones");
    }
    EXPECT_EQ(Operaciones(*e.m), QStringList{QStringLiteral("Riego/B")});
    EXPECT_EQ(Fila(grid, 1), (QStringList{QStringLiteral(" 1"), QStringLiteral("B"), QStringLiteral("Riego")}));
    EXPECT_FALSE(Boton(f, "EliminarOperaciones")->isEnabled());
}

TEST(OperacionesTrabajo, ElMasDeGrupoRellenaSuLista)
{
    ConListas e;
    e.Grupos({QStringLiteral("Poda")});
    FormGesOperaciones f(*e.m);
    f.show();
    EnModal<FormGruposOperaciones>([](FormGruposOperaciones& g) {
        Escribe(Caja(g, "TextNombreGruposOperaciones"), QStringLiteral("Riego"));
        Pulsa(g, "BotonNuevoOperaciones");
        Pulsa(g, "BotonAgregar");
    });
    Pulsa(f, "BotonGrupo");
    auto* grupo = Hijo<ComboElegir>(f, "ComboCategoria");
    EXPECT_EQ(Entradas(grupo), (QStringList{QStringLiteral("Poda"), QStringLiteral("Riego")}));
    EXPECT_EQ(grupo->TextoElegido(), QStringLiteral("Riego")) << "the group made is picked";
    Escribe(Caja(f, "TextNombreOperaciones"), QStringLiteral("Goteo"));
    Pulsa(f, "BotonNuevo");
    EXPECT_EQ(Operaciones(*e.m), QStringList{QStringLiteral("Goteo/Riego")});
}

// ------------------------------------------------------------ at the limit

TEST(ListasOperaciones, TreintaYDosMilFilasSeMuestranPronto)
{
    ConListas e;
    for (int i = 1; i <= 32767; ++i) {
        e.Grupos({QStringLiteral("Grupo %1").arg(i)});
        e.Operacion(QStringLiteral("Operación %1").arg(i), QStringLiteral("Grupo %1").arg(i));
    }
    const qint64 grupos = MejorTiempoDeTrabajo(3, [&] {
        FormGruposOperaciones f(*e.m);
        f.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Hijo<Rejilla>(f, "GridGruposOperaciones")->Texto(32767, 1), QStringLiteral("Grupo 32767"));
    });
    // 14 to 24 ms measured with the machine loaded.
    EXPECT_LE(grupos, 300);
    const qint64 operaciones = MejorTiempoDeTrabajo(3, [&] {
        FormGesOperaciones f(*e.m);
        f.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Hijo<Rejilla>(f, "GridOperaciones")->Texto(32767, 2), QStringLiteral("Operación 32767"));
    });
    // 53 to 58 ms measured with the machine loaded.
    EXPECT_LE(operaciones, 300);
}

// Both lists at the most a settings file holds: New says so, and adds
// nothing.
TEST(ListasOperaciones, NuevoEnUnaListaLlenaLoDice)
{
    ConListas e;
    e.m->GruposOperaciones.Redimensiona(Tabla<GrupoOperaciones>::MaxFilas);
    e.m->OperacionesTrabajo.Redimensiona(Tabla<OperacionTrabajo>::MaxFilas);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso,
                     QStringLiteral("No caben más grupos de operaciones: se ha llegado al máximo de 32767."));
        FormGruposOperaciones f(*e.m);
        f.show();
        Escribe(Caja(f, "TextNombreGruposOperaciones"), QStringLiteral("Poda"));
        Pulsa(f, "BotonNuevoOperaciones");
        EXPECT_TRUE(guion.Completo());
        EXPECT_EQ(e.m->GruposOperaciones.Num(), Tabla<GrupoOperaciones>::MaxFilas);
        EXPECT_EQ(Caja(f, "TextNombreGruposOperaciones")->text(), QStringLiteral("Poda"));
    }
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso,
                     QStringLiteral("No caben más operaciones de trabajo: se ha llegado al máximo de 32767."));
        FormGesOperaciones f(*e.m);
        f.show();
        Escribe(Caja(f, "TextNombreOperaciones"), QStringLiteral("Cortar"));
        Pulsa(f, "BotonNuevo");
        EXPECT_TRUE(guion.Completo());
        EXPECT_EQ(e.m->OperacionesTrabajo.Num(), Tabla<OperacionTrabajo>::MaxFilas);
        EXPECT_EQ(Caja(f, "TextNombreOperaciones")->text(), QStringLiteral("Cortar"));
    }
}

} // namespace prueba_listas_operaciones_test
