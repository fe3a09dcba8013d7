// The editors whose opening marks their record changed (a treatment opened
// with a ticked mark, a paid harvest invoice, a new holding, a copy of a pest
// count), on the generator's small data set: left untouched, Escape and the
// close box leave as Cancel does, asking nothing and writing nothing; touched,
// they ask before the change goes. And every editor the hubs open, left
// untouched, closes on Escape without a question.

#include "compliance/form_ges_justificacion.h"
#include "holding/form_ges_explotaciones2.h"
#include "invoices/form_ges_factura.h"
#include "notebook/form_ges_tratamientos.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/datos_generados.h"
#include "support/ventanas.h"
#include "ventanas/editor_registro.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace prueba_escape_sin_cambios_test {

namespace {

// Every file of the program folder, by path, with its bytes.
QMap<QString, QByteArray> FicherosDe(const QString& carpeta)
{
    QMap<QString, QByteArray> ficheros;
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        QFile f(ruta);
        if (f.open(QIODevice::ReadOnly))
            ficheros.insert(ruta, f.readAll());
    }
    return ficheros;
}

// An editor opened as its window opens it, on a record its opening marks
// changed, and a change the user makes in it.
struct AperturaMarcada {
    const char* nombre;
    std::function<EditorRegistro*(Modelo&)> abre;
    std::function<void(EditorRegistro&)> toca;
};

const AperturaMarcada kAperturasMarcadas[] = {
    {"tratamiento con una marca",
     [](Modelo& m) -> EditorRegistro* {
         m.Tratamientos[1].SemillaTratamiento = -1;
         m.EdicionTratamiento.Seleccion = 1;
         m.EdicionTratamiento.Editando = -1;
         auto* w = new FormGesTratamientos(m);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
         return w;
     },
     [](EditorRegistro& w) { Teclea(w, "TextObservaciones", QStringLiteral("x")); }},
    {"factura de cosecha cobrada",
     [](Modelo& m) -> EditorRegistro* {
         m.FacturasCosecha[1].CobradaFacturaCosecha = 1;
         m.EdicionFacturaCosecha.Seleccion = 1;
         return AbreFacturaCosecha(m, false, nullptr);
     },
     [](EditorRegistro& w) { Pulsa(w, "CheckCobrada"); }},
    {"explotación nueva",
     [](Modelo& m) -> EditorRegistro* {
         m.Explotaciones.Crece();
         m.EdicionExplotacion.Nuevo = -1;
         auto* w = new FormGesExplotaciones2(m);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
         return w;
     },
     [](EditorRegistro& w) { Teclea(w, "TextNombreExplotacion", QStringLiteral("x")); }},
    {"copia de un conteo de plagas",
     [](Modelo& m) -> EditorRegistro* {
         m.Justificaciones.Crece();
         m.EdicionJustificacion.Seleccion = 1;
         m.EdicionJustificacion.Copiando = -1;
         m.EdicionJustificacion.Nuevo = -1;
         auto* w = new FormGesJustificacion(m);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
         return w;
     },
     [](EditorRegistro& w) { Teclea(w, "TextObservacionesLaboreo", QStringLiteral("x")); }},
};

} // namespace

// Each editor is opened three times on one data set: left by Escape, by
// the close box (each closing as Cancel, the data set is as it was), then
// touched.
TEST(EscapeSinCambios, LoQueMarcaLaAperturaNoSePreguntaNiSeGraba)
{
    for (const AperturaMarcada& a : kAperturasMarcadas) {
        Entorno e;
        ASSERT_NO_FATAL_FAILURE(GeneraYCargaComoAlEmpezar(e));
        for (const bool conCaja : {false, true}) {
            SCOPED_TRACE(std::string(a.nombre) + (conCaja ? ", la caja de cierre" : ", Escape"));
            QPointer<EditorRegistro> w = a.abre(*e.m);
            ASSERT_TRUE(w);
            ASSERT_TRUE(w->isVisible());
            EXPECT_TRUE(w->Modificado()) << "the opening marked it";
            const QMap<QString, QByteArray> antes = FicherosDe(e.carpeta.path());
            {
                GuionTest sinPreguntas;
                if (conCaja)
                    EXPECT_TRUE(CierraConLaCaja(*w));
                else
                    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
            }
            EXPECT_TRUE(!w || !w->isVisible()) << "it closed as Cancel does";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(FicherosDe(e.carpeta.path()) == antes) << "nothing written";
            delete w.data();
        }
        SCOPED_TRACE(std::string(a.nombre) + ", tocada");
        QPointer<EditorRegistro> w = a.abre(*e.m);
        ASSERT_TRUE(w);
        a.toca(*w);
        SaleSinGuardar(*w, false, Dialogo::Respuesta::Cancelar);
        EXPECT_TRUE(w && w->isVisible()) << "Cancel stays";
        SaleSinGuardar(*w, true, Dialogo::Respuesta::Aceptar);
        EXPECT_TRUE(!w || !w->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete w.data();
    }
}

// Every record editor a hub opens with New, Edit or Copy, on the first
// record it lists, left untouched: Escape closes it without a question and
// nothing is written.
TEST(EscapeSinCambios, NingunEditorDeLosHubsSinTocarPreguntaNiGraba)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(GeneraYCargaComoAlEmpezar(e));
    FormGesGeneral principal(*e.m);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    const struct {
        const char* boton;
        const char* hub;
    } hubs[] = {{"BotonInicio", "FormGesExplotacion"},
                {"BotonMaestros", "FormGesDestinatarios"},
                {"BotonCuaderno", "FormGesCampo"},
                {"BotonCondicionalidad", "FormGesCondicionalidad"},
                {"BotonPI", "FormGesPI"}};
    int abiertos = 0;
    for (const auto& h : hubs) {
        auto* boton = principal.findChild<QPushButton*>(QString::fromUtf8(h.boton));
        ASSERT_TRUE(boton) << h.boton;
        boton->click();
        QPointer<VentanaHub> hub = Ventanas::Busca<VentanaHub>(QString::fromUtf8(h.hub));
        ASSERT_TRUE(hub) << h.hub;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hub));
        for (int k = 1; k <= hub->NumSecciones(); ++k) {
            hub->CambiaSeccion(k);
            if (hub->SeccionMostrada() != k)
                continue;
            SeccionHub* s = hub->Seccion(k);
            for (QPushButton* b : {s->BotonNuevo(), s->BotonEdita(), s->BotonCopia()}) {
                if (!b)
                    continue;
                // The first row that chooses a record (a grouped list
                // begins with a heading).
                for (int fila = 1; b != s->BotonNuevo() && !b->isEnabled() && fila <= 4; ++fila)
                    PulsaFila(s->Grid(), fila);
                if (!b->isEnabled() || !b->isVisible())
                    continue;
                SCOPED_TRACE(std::string(h.hub) + ", " + b->objectName().toStdString());
                // A command that opens no editor here (no record under the
                // row clicked) is passed over.
                QTimer espera;
                QObject::connect(&espera, &QTimer::timeout, [&] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (!d)
                        return;
                    espera.stop();
                    ++abiertos;
                    const QMap<QString, QByteArray> antes = FicherosDe(e.carpeta.path());
                    {
                        GuionTest sinPreguntas;
                        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
                    }
                    EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
                    EXPECT_TRUE(FicherosDe(e.carpeta.path()) == antes) << d->objectName().toStdString();
                    if (d->isVisible())
                        d->reject();
                });
                espera.start(5);
                Pulsa(b);
                espera.stop();
            }
        }
        hub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(abiertos, 40);
}

} // namespace prueba_escape_sin_cambios_test
