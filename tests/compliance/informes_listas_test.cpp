// The print and text buttons of the cross-compliance and integrated-
// production lists follow what the list shows: enabled while it has rows,
// disabled once its last row is deleted or another campaign empties it.
// And the web links of the integrated-production hub close at a click on
// any of its lists.

#include "condicionalidad_prueba.h"

#include "compliance/form_ges_condicionalidad.h"
#include "compliance/form_ges_pi.h"
#include "core/ficheros/condicionalidad.h"
#include "core/ficheros/ordenes.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/sesion.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace prueba_informes_listas_test {

// One list: its hub, its buttons, the question its Delete asks, one record
// added to its table and the table's file written.
struct ListaConInformes {
    bool pi;                  // in the integrated-production hub
    const char* seccion;      // the section button
    const char* grid;
    const char* elimina;
    const char* imprime;
    const char* texto;
    const char* pregunta;     // before " ¿Esta seguro?"
    bool deCampaña;           // the list is the current campaign's
    std::function<void(Modelo&)> añade;
};

template <class T, bool (*Graba)(Modelo&)>
std::function<void(Modelo&)> UnoEn(Tabla<T> Modelo::*tabla)
{
    return [tabla](Modelo& m) {
        (m.*tabla).Crece();
        PreparaRutaCampaña(m);
        ASSERT_TRUE(Graba(m));
    };
}

const ListaConInformes kListas[] = {
    {false, "BotonPlantacion", "GridPlantacion", "EliminarPlantacion", "ImprimirPlantacion", "TextoPlantacion",
     "Confirmar la eliminación de este apunte sobre plantación o siembra ", true,
     UnoEn<Plantacion, GrabaFicheroPlantaciones>(&Modelo::Plantaciones)},
    {false, "BotonMantenimiento", "GridMantenimiento", "EliminarMantenimiento", "ImprimirMantenimiento",
     "TextoMantenimiento", "Confirmar la eliminación de este apunte sobre mantenimiento o revisión ", true,
     UnoEn<Mantenimiento, GrabaFicheroMantenimientos>(&Modelo::Mantenimientos)},
    {false, "BotonDesinfeccion", "GridDesinfeccion", "EliminarDesinfeccion", "ImprimirDesinfeccion",
     "TextoDesinfeccion", "Confirmar la eliminación de este apunte sobre limpieza o desinfeccion ", true,
     UnoEn<Desinfeccion, GrabaFicheroDesinfecciones>(&Modelo::Desinfecciones)},
    {false, "BotonEstructurales", "GridEstructurales", "EliminarEstructurales", "ImprimirEstructurales",
     "TextoEstructurales", "Confirmar la eliminación de este apunte sobre limpieza o Estructurales ", true,
     UnoEn<Estructural, GrabaFicheroEstructurales>(&Modelo::Estructurales)},
    {false, "BotonRastrojos", "GridRastrojos", "EliminarRastrojos", "ImprimirRastrojos", "TextoRastrojos",
     "Confirmar la eliminación de este apunte sobre limpieza o Rastrojos ", true,
     UnoEn<Rastrojo, GrabaFicheroRastrojos>(&Modelo::Rastrojos)},
    {false, "BotonResiduos", "GridResiduos", "EliminarResiduos", "ImprimirResiduos", "TextoResiduos",
     "Confirmar la eliminación de este apunte sobre limpieza o Residuos ", true,
     UnoEn<Residuo, GrabaFicheroResiduos>(&Modelo::Residuos)},
    {false, "BotonActuaciones", "GridActuaciones", "EliminarActuaciones", "ImprimirActuaciones", "TextoActuaciones",
     "Confirmar la eliminación de este apunte sobre limpieza o Actuaciones ", true,
     UnoEn<Actuacion, GrabaFicheroActuaciones>(&Modelo::Actuaciones)},
    {true, "BotonFenologia", "GridFenologia", "EliminarFenologia", "ImprimirFenologia", "TextoFenologia",
     "Confirmar la eliminación de esta categoría ", false,
     [](Modelo& m) {
         m.Fenologias.Crece();
         m.Fenologias.Ultima().NombreFenologia = QStringLiteral("Floración");
     }},
    {true, "BotonPlagas", "GridPlagas", "EliminarPlagas", "ImprimirPlagas", "TextoPlagas",
     "Confirmar la eliminación de este agente ", false,
     [](Modelo& m) { AñadePlaga(m, 1, QStringLiteral("Pulgón")); }},
    {true, "BotonJustificacion", "GridJustificacion", "EliminarJustificacion", "ImprimirJustificacion",
     "TextoJustificacion", "Confirmar la eliminación de esta justificación del tratamiento ", true,
     UnoEn<Justificacion, GrabaFicheroJustificaciones>(&Modelo::Justificaciones)},
    {true, "BotonOrden", "GridOrden", "EliminarOrden", "ImprimirFicha", "TextoOrden",
     "Confirmar la eliminación de este apunte de orden de tratamiento ", true,
     UnoEn<Orden, GrabaFicheroOrdenes>(&Modelo::Ordenes)},
};

// Holding "Sur" with campaigns "2025" (current) and "2026".
struct Hubs : ConExplotacion {
    Hubs() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1) {}
    ~Hubs()
    {
        CierraHub(condicionalidad);
        CierraHub(pi);
    }
    // The hub of list `l`, showing it.
    QWidget* Abre(const ListaConInformes& l)
    {
        QWidget* hub = l.pi ? static_cast<QWidget*>(AbreHubCumplimiento(*m, pi))
                            : static_cast<QWidget*>(AbreHubCumplimiento(*m, condicionalidad));
        Pulsa(*hub, l.seccion);
        return hub;
    }
    QPointer<FormGesCondicionalidad> condicionalidad;
    QPointer<FormGesPI> pi;
};

void EsperaInformes(QWidget* hub, const ListaConInformes& l, bool activos)
{
    EXPECT_EQ(Boton(hub, l.imprime)->isEnabled(), activos) << l.imprime;
    EXPECT_EQ(Boton(hub, l.texto)->isEnabled(), activos) << l.texto;
}

TEST(InformesListas, BorrarLaUltimaFilaLosDesactiva)
{
    for (const ListaConInformes& l : kListas) {
        SCOPED_TRACE(l.grid);
        Hubs h;
        l.añade(*h.m);
        QWidget* hub = h.Abre(l);
        EsperaInformes(hub, l, true);
        PulsaFila(Hijo<Rejilla>(hub, l.grid), 1);
        PulsaConfirmando(*hub, l.elimina, QString::fromUtf8(l.pregunta) + QStringLiteral(" ¿Esta seguro?"));
        EsperaInformes(hub, l, false);
        // Activated again, the empty list keeps them off.
        static_cast<VentanaHub*>(hub)->Activa();
        EsperaInformes(hub, l, false);
    }
}

TEST(InformesListas, OtraCampañaVaciaLosDesactivaYLaSuyaLosDevuelve)
{
    for (const ListaConInformes& l : kListas) {
        if (!l.deCampaña)
            continue;
        SCOPED_TRACE(l.grid);
        Hubs h;
        l.añade(*h.m);
        QWidget* hub = h.Abre(l);
        EsperaInformes(hub, l, true);
        Sesion::AbreCampaña(*h.m, 2);
        EsperaInformes(hub, l, false);
        static_cast<VentanaHub*>(hub)->Activa();
        EsperaInformes(hub, l, false);
        Sesion::AbreCampaña(*h.m, 1);
        static_cast<VentanaHub*>(hub)->Activa();
        EsperaInformes(hub, l, true);
    }
}

// The web links close at a click on any list of the hub, on a row as on
// the products' list, which selects nothing.
TEST(InformesListas, UnClicEnUnaListaCierraLosEnlaces)
{
    for (const ListaConInformes& l : kListas) {
        if (!l.pi)
            continue;
        SCOPED_TRACE(l.grid);
        Hubs h;
        l.añade(*h.m);
        QWidget* hub = h.Abre(l);
        auto* enlaces = Hijo<QListWidget>(hub, "ListWeb");
        Pulsa(*hub, "ImageWeb");
        ASSERT_TRUE(enlaces->isVisible());
        PulsaFila(Hijo<Rejilla>(hub, l.grid), 1);
        EXPECT_FALSE(enlaces->isVisible());
    }
    Hubs h;
    h.m->Cultivos.Crece();
    AbreHubCumplimiento(*h.m, h.pi);
    Pulsa(*h.pi, "BotonProducto");
    auto* enlaces = Hijo<QListWidget>(h.pi.data(), "ListWeb");
    Pulsa(*h.pi, "ImageWeb");
    ASSERT_TRUE(enlaces->isVisible());
    auto* productos = Hijo<Rejilla>(h.pi.data(), "GridProductos");
    QTest::mouseClick(productos->viewport(), Qt::LeftButton, {}, productos->viewport()->rect().center());
    EXPECT_FALSE(enlaces->isVisible());
}

} // namespace prueba_informes_listas_test
