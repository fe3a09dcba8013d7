// The place kind an entry is stored with: the kind of the place picked, taken
// with the pick, whatever option is shown at Accept; a place still empty
// takes the option shown. Driven through two editors of different frames,
// the treatment editor and the tillage editor, and read back from the files.

#include "cuaderno.h"

#include "core/ficheros/entradas_cuaderno.h"
#include "core/rutas.h"
#include "notebook/form_ges_laboreo.h"
#include "notebook/form_ges_tratamientos.h"

#include <QDate>

#include <functional>
#include <memory>

namespace prueba_tipo_lugar_test {

namespace {

// What tells the two editors apart in the table below.
struct Editor {
    const char* nombre;
    const char* aceptar;
    // Opens the editor on a new entry, or on stored entry 1.
    std::function<std::unique_ptr<QDialog>(Modelo&, bool edita)> abre;
    // Stores entry 1 at `lugar` of kind `tipo` and writes its file.
    std::function<void(Modelo&, const QString& lugar, qint16 tipo)> guarda;
    // The place and kind of the last entry of the file, read by another run.
    std::function<std::pair<QString, qint16>(const Modelo&)> enFichero;
};

const Editor kTratamiento = {
    "tratamiento", "AceptarTratamiento",
    [](Modelo& m, bool edita) -> std::unique_ptr<QDialog> {
        if (edita)
            return EditorEnFila<FormGesTratamientos>(m, m.EdicionTratamiento, 1);
        return EditorNuevo<FormGesTratamientos>(m, m.Tratamientos, m.EdicionTratamiento);
    },
    [](Modelo& m, const QString& lugar, qint16 tipo) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima().FincaTratamiento = lugar;
        m.Tratamientos.Ultima().PorParcelaTratamiento = tipo;
        m.Tratamientos.Ultima().FechaTratamiento = DiaOle(QDate(2026, 3, 2));
        PreparaRutaCampaña(m);
        ASSERT_TRUE(GrabaFicheroTratamientos(m));
    },
    [](const Modelo& m) {
        auto otra = OtraEjecucion(m);
        LeeFicheroTratamientos(*otra);
        const Tratamiento& t = otra->Tratamientos.Ultima();
        return std::pair<QString, qint16>(t.FincaTratamiento, t.PorParcelaTratamiento);
    },
};

const Editor kLaboreo = {
    "laboreo", "AceptarLaboreo",
    [](Modelo& m, bool edita) -> std::unique_ptr<QDialog> {
        if (edita)
            return EditorEnFila<FormGesLaboreo>(m, m.EdicionLabor, 1);
        return EditorNuevo<FormGesLaboreo>(m, m.Labores, m.EdicionLabor);
    },
    [](Modelo& m, const QString& lugar, qint16 tipo) {
        m.Labores.Crece();
        m.Labores.Ultima().FincaLabor = lugar;
        m.Labores.Ultima().PorParcelaLabor = tipo;
        m.Labores.Ultima().FechaLabor = DiaOle(QDate(2026, 3, 2));
        PreparaRutaCampaña(m);
        ASSERT_TRUE(GrabaFicheroLabores(m));
    },
    [](const Modelo& m) {
        auto otra = OtraEjecucion(m);
        LeeFicheroLabores(*otra);
        const Labor& l = otra->Labores.Ultima();
        return std::pair<QString, qint16>(l.FincaLabor, l.PorParcelaLabor);
    },
};

struct Caso {
    const char* nombre;
    qint16 modoAlAbrir;      // ModoParcela when the editor opens
    const char* guardado;    // a stored entry of the other kind to edit, or nullptr for a new one
    const char* elegido;     // the place picked, or nullptr
    const char* opcion;      // the option clicked afterwards
    QString lugar;           // stored
    qint16 tipo;             // stored
};

const Caso kCasosTipoLugar[] = {
    {"una finca elegida y luego la opción Sector sigue siendo una finca", 0, nullptr, "Finca Norte", "OptionParcela",
     QStringLiteral("Finca Norte"), 0},
    {"un sector elegido y luego la opción Finca sigue siendo un sector", -1, nullptr, "S1", "OptionFinca",
     QStringLiteral("S1"), -1},
    {"un sector guardado, editado con la opción Finca, sigue siendo un sector", 0, "S1", nullptr, "OptionFinca",
     QStringLiteral("S1"), -1},
    {"una finca guardada, editada con la opción Sector, sigue siendo una finca", -1, "Finca Este", nullptr,
     "OptionParcela", QStringLiteral("Finca Este"), 0},
    {"sin lugar toma la opción Sector", 0, nullptr, nullptr, "OptionParcela", QString(), -1},
    {"sin lugar toma la opción Finca", -1, nullptr, nullptr, "OptionFinca", QString(), 0},
};

} // namespace

TEST(TipoDeLugar, ElTipoEsElDelLugarElegidoNoElDeLaOpcionAlAceptar)
{
    for (const Editor* e : {&kTratamiento, &kLaboreo}) {
        for (const Caso& c : kCasosTipoLugar) {
            SCOPED_TRACE(std::string(e->nombre) + ": " + c.nombre);
            ConCampaña b;
            b.LlenaRegistros();
            const bool edita = c.guardado != nullptr;
            if (edita)
                e->guarda(*b.m, QString::fromUtf8(c.guardado), c.tipo);
            b.m->ModoParcela = c.modoAlAbrir;
            auto w = e->abre(*b.m, edita);
            EligeFecha(*w, "BotonFecha", QDate(2026, 4, 15));
            if (c.elegido)
                Elige(*w, "ComboFinca", QString::fromUtf8(c.elegido));
            Pulsa(*w, c.opcion);
            GuionTest g;
            if (c.lugar.isEmpty())
                g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
            Pulsa(*w, e->aceptar);
            EXPECT_FALSE(w->isVisible());
            const auto [lugar, tipo] = e->enFichero(*b.m);
            EXPECT_EQ(lugar, c.lugar);
            EXPECT_EQ(tipo, c.tipo);
        }
    }
}

} // namespace prueba_tipo_lugar_test
