// The "+" buttons of other windows: every one opens its editor on a new row
// through the one opener with its caller number, and the editor's accept
// refills the list of that caller, when its window is open. A hub's own New
// keeps the number of the last caller.

#include "core/modelo.h"
#include "holding/form_ges_explotacion.h"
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
         {QStringLiteral("Luis"), QStringLiteral("Cooperativa")}, QStringLiteral("Selecciona representante")},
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
// by the worker accepted, and again by the hub's New while the work-report
// window stays open, as the hub keeps the last caller's number.
TEST(MasDeOtraVentana, ElPersonalRellenaLosPartesYLaNuevaDelHubTambien)
{
    ConLuis e;
    e.m->Destinatarios.Crece();
    e.m->Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Eva");
    LlamadorSuplente partes("FormGesPartes", "ComboTrabajador");
    AbrePersonal(*e.m);
    EXPECT_EQ(Entradas(partes.combo), QStringList{QStringLiteral("Luis")});
    EXPECT_EQ(e.m->EdicionPersona.Origen, 1);

    auto hub = e.AbreHub(32);
    Cierra cierra{hub};
    EnModal<FormGesPersonal>([](FormGesPersonal& f) {
        Elige(f, "ComboPerceptor", QStringLiteral("Eva"));
        Pulsa(f, "AceptarPersonal");
    });
    Pulsa(*hub, "NewPersonal");
    EXPECT_EQ(Entradas(partes.combo), (QStringList{QStringLiteral("Luis"), QStringLiteral("Eva")}));
    EXPECT_EQ(partes.combo->currentText(), QStringLiteral("Eva"));
    EXPECT_EQ(e.m->EdicionPersona.Origen, 1);
}

} // namespace prueba_llamadores_test
