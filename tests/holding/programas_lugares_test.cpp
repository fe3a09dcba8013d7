// The holding's editors that add or remove a sector or a farm rewrite the
// weekly programmes under the progress dialog: a cancel leaves every table
// and every file as it was, and the work run to its end moves each
// programme with its place.

#include "core/ficheros/estructura.h"
#include "core/ficheros/parcelas.h"
#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_finca.h"
#include "holding/form_ges_parcelas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/progreso.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>

namespace prueba_programas_lugares_test {

using Dialogo::Tipo;

const QString kGuardando = QStringLiteral("Guardando la programación...");

// Holding "Norte" with campaigns 2023 (two sectors) and 2024 (the current
// one, kSectores sectors), and the farms "Sola" (sector S2 alone) and
// "Dos" (S1 and S3). Each campaign's programmes are stored with hours that
// tell the places apart (sector k: k, farm k: 10 + k); the current file
// is large enough for its rewrite to be cancelled halfway.
struct ConProgramas : ConExplotacion {
    static constexpr int kSectores = 3000;

    ConProgramas() : ConExplotacion(QStringLiteral("Norte"), {QStringLiteral("2023"), QStringLiteral("2024")}, 2)
    {
        Guarda(1, 2);
        Guarda(2, kSectores);
    }

    void Guarda(int campaña, int sectores)
    {
        m->CampañaActual = campaña;
        CalculaSufijoCampaña(*m);
        PreparaRutaCampaña(*m);
        m->Parcelas.Redimensiona(sectores);
        for (int k = 1; k <= sectores; ++k) {
            Parcela& p = m->Parcelas[k];
            p.NombreParcela = QStringLiteral("S%1").arg(k);
            p.SuperficieUtilParcela = 1;
            p.NumRecintosParcela = 1;
            p.RecintosParcela[1].NumeroRecintoParcela = 1;
            p.RecintosParcela[1].SuperficieRecintoParcela = 1;
        }
        m->Fincas.Redimensiona(0);
        AñadeFinca(QStringLiteral("Sola"), {QStringLiteral("S2")});
        AñadeFinca(QStringLiteral("Dos"), {QStringLiteral("S1"), QStringLiteral("S3")});
        ASSERT_TRUE(GrabaFicheroParcelas(*m));
        ASSERT_TRUE(GrabaFicheroFincas(*m));
        DimensionaProgramacion(*m);
        for (int k = 1; k <= sectores; ++k)
            m->ProgramasParcelas[k].ProgramaRiego[0].HorasParcelaProgramaRiego = qint16(k);
        for (int k = 1; k <= 2; ++k)
            m->ProgramasFincas[k].ProgramaRiego[0].HorasFincaProgramaRiego = qint16(10 + k);
        ASSERT_TRUE(GrabaFicheroProgramacion(*m));
        BorraProgramacion(*m);
    }

    void AñadeFinca(const QString& nombre, const QStringList& miembros)
    {
        m->Fincas.Crece();
        Finca& f = m->Fincas.Ultima();
        f.NombreFinca = nombre;
        f.NumParcelasFinca = qint16(miembros.size());
        for (int j = 0; j < miembros.size(); ++j)
            f.ParcelasFinca[size_t(j + 1)].NombreParcelaFinca = miembros[j];
    }

    QString Programacion(int campaña) const
    {
        return m->RutaExplotacion + QStringLiteral("Programacion Norte Ejercicio %1.Cam").arg(2022 + campaña);
    }

    // The hours of the first three sectors and of every farm in the file of
    // `campaña`, read for those numbers: "1,2,3|11,12".
    QString Horas(int campaña, int sectores, int fincas) const
    {
        DatosProgramacion d;
        if (LeeProgramacionExacta(*m, Programacion(campaña), sectores, fincas, d) != LecturaProgramacion::Exacta)
            return QStringLiteral("no coincide");
        QStringList s, f;
        for (int k = 1; k <= qMin(3, sectores); ++k)
            s << QString::number(d.ProgramasParcelas[k].ProgramaRiego[0].HorasParcelaProgramaRiego);
        for (int k = 1; k <= fincas; ++k)
            f << QString::number(d.ProgramasFincas[k].ProgramaRiego[0].HorasFincaProgramaRiego);
        return s.join(QLatin1Char(',')) + QLatin1Char('|') + f.join(QLatin1Char(','));
    }

    // The tables in memory: the number of sectors, the farms by name.
    QString Tablas() const
    {
        QStringList fincas;
        for (const Finca& f : m->Fincas)
            fincas << f.NombreFinca;
        return QString::number(m->Parcelas.Num()) + QLatin1Char('|') + fincas.join(QLatin1Char(','));
    }
};

// The hub on section `seccion`, row `fila` deleted through button `boton`,
// each question answered Yes.
void EliminaEnHub(ConProgramas& e, int seccion, const char* grid, int fila, const char* boton,
                  const QStringList& preguntas)
{
    QPointer<FormGesExplotacion> hub = e.AbreHub(seccion);
    GuionTest guion;
    for (const QString& p : preguntas)
        guion.Espera(Tipo::Confirmacion, p);
    PulsaFila(Hijo<Rejilla>(*hub, grid), fila);
    Pulsa(*hub, boton);
    delete hub.data();
}

// One way of adding or removing a place; `cancelado` says whether the
// progress dialog is to be cancelled, and the action checks that its
// editor stays open then.
struct CasoLugar {
    const char* caso;
    std::function<void(ConProgramas&, bool cancelado)> haz;
    QString tablas;     // the tables after it ran to its end
    QString actual;     // the hours of the 2024 file then, and its numbers
    int sectores;
    int fincas;
    QString anterior;   // the hours of the 2023 file then
};

const QString kConfirmaParcela = QStringLiteral("Confirmar la eliminación de esta parcela o recinto  ¿Esta seguro?");
const QString kEnFinca = QStringLiteral(
    "! Atención¡ esta parcela esta incluida en una finca o grupo de parcelas, por lo tanto tiene la opción de "
    "eliminarla igualmente del grupo ¿Esta seguro?");
const QString kConfirmaFinca = QStringLiteral("Confirmar la eliminación de esta finca  ¿Esta seguro?");
const QString kEliminarTodo =
    QStringLiteral("Confirmar la eliminación de todas las fincas o agrupación de sectores  ¿Esta seguro?");
constexpr int kS = ConProgramas::kSectores;

const CasoLugar kCasosLugar[] = {
    {"sector borrado en la lista, con la finca que deja vacía",
     [](ConProgramas& e, bool) {
         EliminaEnHub(e, 2, "GridParcelas", 2, "EliminarParcelas", {kConfirmaParcela, kEnFinca});
     },
     QStringLiteral("%1|Dos").arg(kS - 1), QStringLiteral("1,3,4|12"), kS - 1, 1, QStringLiteral("1,2|12")},
    {"finca borrada en la lista",
     [](ConProgramas& e, bool) { EliminaEnHub(e, 3, "GridGrupos", 1, "EliminarFinca", {kConfirmaFinca}); },
     QStringLiteral("%1|Dos").arg(kS), QStringLiteral("1,2,3|12"), kS, 1, QStringLiteral("1,2|12")},
    {"sector nuevo aceptado",
     [](ConProgramas& e, bool cancelado) {
         // The new row comes with its enclosure, as the enclosure editor
         // leaves it.
         auto ed = EditorNuevo<FormGesParcelas>(*e.m, e.m->Parcelas, e.m->EdicionParcela);
         Parcela& p = e.m->Parcelas.Ultima();
         p.SuperficieUtilParcela = 1;
         p.NumRecintosParcela = 1;
         p.RecintosParcela[1].SuperficieRecintoParcela = 1;
         Teclea(*ed, "TextTabla", QStringLiteral("Nueva"));
         Pulsa(*ed, "AceptarParcelas");
         EXPECT_EQ(ed->isVisible(), cancelado);
         if (ed->isVisible())
             Pulsa(*ed, "Cancelar");
     },
     QStringLiteral("%1|Sola,Dos").arg(kS + 1), QStringLiteral("1,2,3|11,12"), kS + 1, 2,
     QStringLiteral("1,2|11,12")},
    {"finca nueva aceptada",
     [](ConProgramas& e, bool cancelado) {
         auto ed = EditorNuevo<FormGesFinca>(*e.m, e.m->Fincas, e.m->EdicionFinca);
         Teclea(*ed, "TextNombreFinca", QStringLiteral("Nueva"));
         Pulsa(*ed, "AceptarFinca");
         EXPECT_EQ(ed->isVisible(), cancelado);
         if (ed->isVisible())
             Pulsa(*ed, "Cancelar");
     },
     QStringLiteral("%1|Sola,Dos,Nueva").arg(kS), QStringLiteral("1,2,3|11,12,0"), kS, 3,
     QStringLiteral("1,2|11,12,0")},
    {"todas las fincas eliminadas en su editor",
     [](ConProgramas& e, bool) {
         auto ed = EditorEnFila<FormGesFinca>(*e.m, e.m->EdicionFinca, 1);
         PulsaConfirmando(*ed, "EliminarTodo", kEliminarTodo);
         EXPECT_TRUE(ed->isVisible());
         Pulsa(*ed, "Cancelar");
     },
     QStringLiteral("%1|").arg(kS), QStringLiteral("1,2,3|"), kS, 0, QStringLiteral("1,2|")},
};

class ProgramasLugares : public ::testing::TestWithParam<CasoLugar> {};

// Cancelled: the tables, the programmes and every other file under the
// program folder as they were, no file left beside them, nothing said.
// Run to its end: each programme with its place in both campaigns.
TEST_P(ProgramasLugares, CancelarNoCambiaNadaYSinCancelarSiguenASusLugares)
{
    const CasoLugar& c = GetParam();
    ConProgramas e;
    ASSERT_FALSE(HasFailure());
    // What opening the hub writes is not the change's.
    delete e.AbreHub(2).data();
    const QString tablas = e.Tablas();
    const auto ficheros = FicherosDePrograma(*e.m);
    {
        const ProgresoInmediato inmediato;
        QString texto;
        const InicioRetenido retenido;
        CancelaProgresoAlAbrirse(&texto, &retenido);
        c.haz(e, true);
        EXPECT_EQ(texto, kGuardando);
    }
    EXPECT_EQ(e.Tablas(), tablas);
    EXPECT_EQ(FicherosCambiados(ficheros, FicherosDePrograma(*e.m)).join(QLatin1Char(',')).toStdString(), "");
    EXPECT_EQ(e.errores.join(QLatin1Char(',')).toStdString(), "");

    {
        const ProgresoInmediato inmediato;
        QString texto;
        LeeProgresoAlAbrirse(texto);
        c.haz(e, false);
        EXPECT_EQ(texto, kGuardando);
    }
    EXPECT_EQ(e.Tablas(), c.tablas);
    EXPECT_EQ(e.Horas(2, c.sectores, c.fincas), c.actual);
    EXPECT_EQ(e.Horas(1, 2, c.fincas), c.anterior);
    EXPECT_EQ(e.errores.join(QLatin1Char(',')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(ProgramasLugares, ProgramasLugares, ::testing::ValuesIn(kCasosLugar),
                         [](const ::testing::TestParamInfo<CasoLugar>& i) { return std::to_string(i.index); });

} // namespace prueba_programas_lugares_test
