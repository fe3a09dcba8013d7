// The "+" buttons of other windows: every one opens its editor on a new row
// through the one opener with its caller number, and the editor's accept
// refills the list of that caller, when its window is open. A hub's own New
// keeps the number of the last caller.

#include "core/modelo.h"
#include "holding/form_ges_decreto.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_explotaciones2.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_personal.h"
#include "holding/holding.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace prueba_llamadores_test {

namespace {

// A holding with a recipient "Luis", who can be taken on as a worker.
struct ConLuis : ConExplotacion {
    ConLuis()
    {
        m->Destinatarios.Crece();
        m->Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Luis");
    }
};

// One "+": the caller's window and list, the button's opening with the new
// row typed and accepted, and what the list shows then.
struct CasoMas {
    const char* caso;
    const char* ventana;
    const char* lista;
    void (*abre)(Modelo& m);
    QStringList entradas;
    QString mostrado;
};

void AbrePersonal(Modelo& m)
{
    EnModal<FormGesPersonal>([](FormGesPersonal& f) {
        Elige(f, "ComboPerceptor", QStringLiteral("Luis"));
        Pulsa(f, "AceptarPersonal");
    });
    AbrePersonaNueva(m, 1, nullptr);
}

void AbreMaquina(Modelo& m)
{
    EnModal<FormGesMaquinaria>([](FormGesMaquinaria& f) {
        Teclea(f, "TextNombreMaquinaria", QStringLiteral("Tractor"));
        Pulsa(f, "AceptarMaquinaria");
    });
    AbreMaquinaNueva(m, 2, nullptr);
}

void AbreDestinatario(Modelo& m)
{
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        Teclea(f, "TextNombreDestinatario", QStringLiteral("Cooperativa"));
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso,
                     QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        Pulsa(f, "AceptarDestinatario");
    });
    NuevoDestinatario(m, 3, nullptr);
}

} // namespace

TEST(MasDeOtraVentana, ElAceptarRellenaLaListaDeSuLlamador)
{
    const CasoMas casos[] = {
        // The staff of the work reports.
        {"personal", "FormGesPartes", "ComboTrabajador", AbrePersonal, {QStringLiteral("Luis")}, QStringLiteral("Luis")},
        {"maquinaria", "FormGesLaboreo", "ComboMaquinaria", AbreMaquina, {QStringLiteral("Tractor")},
         QStringLiteral("Tractor")},
        {"destinatario", "FormGesExplotaciones2", "ComboRepresentante", AbreDestinatario,
         {QStringLiteral("Luis"), QStringLiteral("Cooperativa")}, QStringLiteral("Cooperativa")},
    };
    for (const CasoMas& c : casos) {
        SCOPED_TRACE(c.caso);
        ConLuis e;
        LlamadorSuplente llamador(c.ventana, c.lista);
        // Another window of the same list names no caller of this number.
        LlamadorSuplente otro("FormGesOrden", c.lista);
        c.abre(*e.m);
        EXPECT_EQ(Entradas(llamador.combo), c.entradas);
        EXPECT_EQ(llamador.combo->currentText(), c.mostrado);
        EXPECT_EQ(Entradas(otro.combo), QStringList{QStringLiteral("antes")});
    }
}

// The work-report editor's "+" names its caller: the staff list is refilled
// by the worker accepted, who is picked, and again by the hub's New while
// the work-report window stays open, as the hub keeps the last caller's
// number; that list keeps the worker it showed, as no "+" of it was pressed.
TEST(MasDeOtraVentana, ElPersonalRellenaLosPartesYLaNuevaDelHubTambien)
{
    ConLuis e;
    e.m->Destinatarios.Crece();
    e.m->Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Eva");
    LlamadorSuplente partes("FormGesPartes", "ComboTrabajador");
    AbrePersonal(*e.m);
    EXPECT_EQ(Entradas(partes.combo), QStringList{QStringLiteral("Luis")});
    EXPECT_EQ(partes.combo->currentText(), QStringLiteral("Luis"));
    EXPECT_EQ(e.m->EdicionPersona.Origen, 1);

    auto hub = e.AbreHub(32);
    Cierra cierra{hub};
    EnModal<FormGesPersonal>([](FormGesPersonal& f) {
        Elige(f, "ComboPerceptor", QStringLiteral("Eva"));
        Pulsa(f, "AceptarPersonal");
    });
    Pulsa(*hub, "NewPersonal");
    EXPECT_EQ(Entradas(partes.combo), (QStringList{QStringLiteral("Luis"), QStringLiteral("Eva")}));
    EXPECT_EQ(partes.combo->currentText(), QStringLiteral("Luis"));
    EXPECT_EQ(e.m->EdicionPersona.Origen, 1);
}

// The view button beside a recipient list of each kind of the holding's
// windows (the adviser's lists by group, the staff member's payee, the
// holding's representative): the card accepted unchanged leaves the list on
// the recipient it showed; renamed there, the list shows the new name, and
// a "+" left without a new recipient leaves it so.
TEST(VerFicha, CadaListaConservaElDestinatarioQueMostraba)
{
    const struct {
        const char* caso;
        std::function<std::unique_ptr<QDialog>(Modelo&)> abre;
        const char* lista;
        const char* ver;
        const char* mas;
    } casos[] = {
        {"asesor",
         [](Modelo& m) -> std::unique_ptr<QDialog> {
             m.Asesores.Crece();
             m.EdicionAsesor.Nuevo = -1;
             return std::make_unique<FormGesDecreto>(m);
         },
         "ComboAsesor", "VerArchivo1", "BotonAsesor"},
        {"perceptor",
         [](Modelo& m) -> std::unique_ptr<QDialog> {
             m.Personas.Crece();
             m.EdicionPersona.Nuevo = -1;
             return std::make_unique<FormGesPersonal>(m);
         },
         "ComboPerceptor", "VerArchivo", "BotonPersonal"},
        {"representante",
         [](Modelo& m) -> std::unique_ptr<QDialog> {
             m.EdicionExplotacion.Editando = -1;
             m.EdicionExplotacion.Seleccion = 1;
             return std::make_unique<FormGesExplotaciones2>(m);
         },
         "ComboRepresentante", "VerArchivo", "BotonRepresentante"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ConExplotacion e;
        AñadeGrupos(*e.m, {"Técnicos"});
        AñadeDestinatarios(*e.m, {"Ana", "Luis"}, "Técnicos");
        std::unique_ptr<QDialog> w = c.abre(*e.m);
        Activa(*w);
        auto* lista = Hijo<QComboBox>(*w, c.lista);
        Elige(*w, c.lista, QStringLiteral("Luis"));
        EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
            EXPECT_EQ(Caja(f, "TextNombreDestinatario")->text(), QStringLiteral("Luis"));
            Pulsa(f, "AceptarDestinatario");
        });
        Pulsa(*w, c.ver);
        EXPECT_EQ(lista->currentText(), QStringLiteral("Luis"));

        EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
            Escribe(Caja(f, "TextNombreDestinatario"), QStringLiteral("Luis Gómez"));
            Pulsa(f, "AceptarDestinatario");
        });
        Pulsa(*w, c.ver);
        EXPECT_EQ(lista->currentText(), QStringLiteral("Luis Gómez"));

        EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) { Pulsa(f, "Cancelar"); });
        Pulsa(*w, c.mas);
        EXPECT_EQ(lista->currentText(), QStringLiteral("Luis Gómez"));
        EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis Gómez")}));
        w->reject();
    }
}

} // namespace prueba_llamadores_test
