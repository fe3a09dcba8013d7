// The notebook hub lists only what is stored. A "+" inside a harvest,
// fertilising or tillage entry stores its own record, and the hub behind
// follows that write: it shows neither the entry still being typed nor what
// is being typed into an entry opened for editing, until Accept stores it.

#include "cuaderno.h"

#include "core/rutas.h"
#include "holding/form_ges_maquinaria.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_fertilizantes.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

#include <QApplication>
#include <QDate>

#include <functional>

namespace prueba_cuaderno_guardado_test {

namespace {

// What a section's case needs: its hub section, its buttons, the editor's
// observations box, "+" and Accept, the stored entry and the record its
// "+" stores, and the advice Accept gives on the new entry (no farm).
struct CasoGuardado {
    const char* nombre;
    int seccion;
    const char* grid;
    const char* nuevo;
    const char* edita;
    const char* observaciones;
    const char* mas;
    const char* aceptar;
    std::function<void(Modelo&)> guarda;
    std::function<void()> altaConMas;
    QStringList avisosNueva;
};

// The registers, the recipients' group and the fertilisers' category a "+"
// needs.
struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        AñadeGrupos(*m, {"Cosecheros"});
        m->Categorias.Crece();
        m->Categorias.Ultima().NombreCategoria = QStringLiteral("Fertilizantes");
        m->Subcategorias.Crece();
        m->Subcategorias.Ultima().NombreSubcategoria = QStringLiteral("Guano");
        m->Subcategorias.Ultima().CategoriaSubcategoria = QStringLiteral("Fertilizantes");
    }
};

const QString kGuardada = QStringLiteral("Guardada");
const QString kTecleada = QStringLiteral("Tecleada");
const QString kSinFinca = QStringLiteral("Es conveniente asignar un nombre de finca");

const CasoGuardado kCasosGuardado[] = {
    {"cosecha", 17, "GridCosecha", "NewCosecha", "EditarCosecha", "TextObservacionesCosecha", "BotonDestinatario",
     "AceptarCosecha",
     [](Modelo& m) {
         m.Cosechas.Crece();
         Cosecha& c = m.Cosechas.Ultima();
         c.FechaCosecha = DiaOle(QDate(2026, 9, 1));
         c.FincaCosecha = QStringLiteral("Finca Norte");
         c.ProductoCosecha = QStringLiteral("Aceituna");
         c.CantidadCosecha = 100;
         c.ObservacionesCosecha = kGuardada;
     },
     [] {
         EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& ficha) {
             Teclea(ficha, "TextNombreDestinatario", QStringLiteral("Cooperativa Nueva"));
             Elige(ficha, "ComboGrupos", QStringLiteral("Cosecheros"));
             Pulsa(ficha, "AceptarDestinatario");
         });
     },
     {kSinFinca, QStringLiteral("Es conveniente asignar un nombre al producto cosechado")}},
    {"fertilización", 15, "GridNitrogeno", "NewNitrogeno", "EditaNitrogeno", "TextObservacionesNitrogeno",
     "BotonProducto1", "AceptarNitrogeno",
     [](Modelo& m) {
         m.Abonados.Crece();
         Abonado& a = m.Abonados.Ultima();
         a.FechaAbonado = DiaOle(QDate(2026, 3, 2));
         a.FincaAbonado = QStringLiteral("Finca Norte");
         a.ObservacionesAbonado = kGuardada;
     },
     [] {
         EnModal<FormGesFertilizantes>([](FormGesFertilizantes& f) {
             Elige(f, "ComboCategoria", QStringLiteral("Fertilizantes"));
             Elige(f, "ComboSubcategoria", QStringLiteral("Guano"));
             Pulsa(f, "AceptarFer");
         });
     },
     {kSinFinca}},
    {"laboreo", 12, "GridLaboreo", "NewLaboreo", "EditaLaboreo", "TextObservacionesLaboreo", "BotonMaquinaria",
     "AceptarLaboreo",
     [](Modelo& m) {
         m.Labores.Crece();
         Labor& l = m.Labores.Ultima();
         l.FechaLabor = DiaOle(QDate(2026, 2, 3));
         l.FincaLabor = QStringLiteral("Finca Norte");
         l.NombreLabor = QStringLiteral("Poda");
         l.ObservacionesLabor = kGuardada;
     },
     [] {
         EnModal<FormGesMaquinaria>([](FormGesMaquinaria& q) {
             Escribe(Caja(q, "TextNombreMaquinaria"), QStringLiteral("Motosierra"));
             Pulsa(q, "AceptarMaquinaria");
         });
     },
     {QStringLiteral("Es conveniente asignar un nombre de finca o de parcela")}},
};

} // namespace

// New: the hub follows the record the "+" stored (its list is rebuilt) and
// still lists the one stored entry, not a row "2" for the entry being typed;
// Accept lists it. Edit: the hub shows the entry's stored observations while
// the editor holds the typed ones; Accept shows those.
TEST(CuadernoGuardado, ElHubMuestraSoloLoGuardadoMientrasSeTecleaYUnMasGraba)
{
    for (const CasoGuardado& c : kCasosGuardado) {
        for (const bool nueva : {true, false}) {
            SCOPED_TRACE(std::string(c.nombre) + (nueva ? ", nueva" : ", editada"));
            Banco b;
            c.guarda(*b.m);
            PreparaRutaCampaña(*b.m);
            FormGesCampo* hub = b.AbreCuaderno(c.seccion);
            SeccionHub* seccion = hub->Seccion(hub->SeccionMostrada());
            ASSERT_TRUE(seccion);
            auto* g = Hijo<Rejilla>(hub, c.grid);
            ASSERT_TRUE(g);
            // The observations are the last column, however many columns
            // the list's products take.
            ASSERT_EQ(Fila(g, 1).last(), kGuardada);
            ASSERT_TRUE(Fila(g, 2).join(QString()).isEmpty());

            QStringList fila1, fila2;
            int reconstrucciones = 0;
            EnModal<QDialog>([&](QDialog& d) {
                Teclea(d, c.observaciones, kTecleada);
                const int antes = seccion->Reconstrucciones();
                c.altaConMas();
                Pulsa(d, c.mas);
                // The write of the "+" reaches the hub once the event loop
                // runs, with the entry still open over it.
                QApplication::processEvents();
                reconstrucciones = seccion->Reconstrucciones() - antes;
                fila1 = Fila(g, 1);
                fila2 = Fila(g, 2);
                GuionTest avisos;
                if (nueva)
                    for (const QString& aviso : c.avisosNueva)
                        avisos.Espera(Dialogo::Tipo::Aviso, aviso);
                Pulsa(d, c.aceptar);
            });
            if (!nueva)
                PulsaFila(g, 1);
            Pulsa(*hub, nueva ? c.nuevo : c.edita);
            ASSERT_FALSE(fila1.isEmpty());
            EXPECT_EQ(fila1.last(), kGuardada);
            EXPECT_TRUE(fila2.join(QString()).isEmpty()) << fila2.join(QLatin1Char('|')).toStdString();
            if (nueva) {
                EXPECT_GE(reconstrucciones, 1) << "the hub followed the stored record";
            }
            EXPECT_EQ(Fila(g, 1).last(), nueva ? kGuardada : kGuardada + kTecleada);
            EXPECT_EQ(Fila(g, 2).last(), nueva ? kTecleada : QString()) << "accepted, it is listed";
        }
    }
}

} // namespace prueba_cuaderno_guardado_test
