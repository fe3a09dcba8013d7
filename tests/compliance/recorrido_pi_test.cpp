// A new user's road through the integrated-production hub: a stage and two
// agents added and exported, the products recommended for a crop and pest,
// a pest count on a sector with a harmful and a useful insect, copied and
// edited, the counts printed to a PDF file and opened as text.

#include "compliance/form_ges_pi.h"
#include "condicionalidad_prueba.h"
#include "core/rutas.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/ayuda.h"
#include "support/impresion.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace prueba_recorrido_pi_test {

struct RecorridoPI : ConCondicionalidad {
    RecorridoPI()
    {
        LlenaRegistros();
        m->Fitosanitarios.Crece();
        m->Fitosanitarios.Ultima().NombreComercialFitosanitario = QStringLiteral("Cobre");
        m->Fitosanitarios.Ultima().DosisFitosanitario = 0.5f;
        m->Fitosanitarios.Ultima().PlazoSeguridadFitosanitario = 15;
        m->Cultivos.Crece();
        Cultivo& c = m->Cultivos.Ultima();
        c.NombreCultivo = QStringLiteral("Olivo");
        c.NumPlagasCultivo = 1;
        c.PlagasCultivo[1].NombrePlagaCultivo = QStringLiteral("Repilo");
        c.PlagasCultivo[1].NumProductosPlagaCultivo = 1;
        c.PlagasCultivo[1].NombreProductoPlagaCultivo[1] = QStringLiteral("Cobre (oxicloruro)");
    }
    ~RecorridoPI()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete pi.data();
    }
    // `boton` of the hub opens a modal window, which `haz` works through.
    void Abre(const char* boton, std::function<void(QDialog*)> haz)
    {
        QString vista;
        AlAbrirseModal([&](QDialog* d) {
            vista = d->objectName();
            haz(d);
        });
        Pulsa(*pi, boton);
        EXPECT_FALSE(vista.isEmpty()) << boton;
        pi->Activa();
    }
    Rejilla* Grid(const char* nombre) { return Hijo<Rejilla>(pi.data(), nombre); }
    QPointer<FormGesPI> pi;
    UnaImpresora impresora;
};

TEST(RecorridoPI, DeLosEstadosALosConteosImpresos)
{
    RecorridoPI r;
    r.pi = new FormGesPI(*r.m, nullptr);
    r.pi->Carga();
    r.pi->resize(1200, 700);
    r.pi->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.pi));

    // A stage and two agents, through the masters' editors.
    r.Abre("NewFenologia", [](QDialog* d) {
        Teclea(Hijo<QLineEdit>(*d, "TextNombreFenologia"), QStringLiteral("Floracion"));
        Pulsa(*d, "AceptarFenologia");
    });
    EXPECT_EQ(r.Grid("GridFenologia")->Texto(1, 1), QStringLiteral("Floracion"));
    Pulsa(*r.pi, "BotonPlagas");
    for (const auto& [opcion, comun] : {std::pair{"OptionPlaga", "Mosca"}, std::pair{"OptionFaunaAuxiliar", "Crisopa"}})
        r.Abre("NewPlagas", [opcion, comun](QDialog* d) {
            Pulsa(*d, opcion);
            Teclea(Hijo<QLineEdit>(*d, "TextNombreComun"), QString::fromUtf8(comun));
            Pulsa(*d, "Aceptar");
        });
    EXPECT_EQ(Columna(r.Grid("GridPlagas"), 2, 3), (QStringList{"Mosca", "Crisopa", ""}));
    VisorFalso visor;
    Pulsa(*r.pi, "BotonExcelPlagas");
    ASSERT_EQ(visor.abiertos.size(), 1);
    EXPECT_TRUE(QFile::exists(visor.abiertos[0]));

    // The products recommended for the olive and its pest.
    Pulsa(*r.pi, "BotonProducto");
    Elige(*r.pi, "ComboCultivo", QStringLiteral("Olivo"));
    Elige(*r.pi, "ComboPlagas", QStringLiteral("Repilo"));
    EXPECT_EQ(Fila(r.Grid("GridProductos"), 1).mid(3, 3),
              (QStringList{QStringLiteral("Cobre (oxicloruro)"), TextoNumeroSistema(0.5), QStringLiteral("15")}));

    // A pest count on sector S1, copied, and the copy edited.
    Pulsa(*r.pi, "BotonJustificacion");
    r.Abre("NewJustificacion", [](QDialog* d) {
        EligeFecha(*d, "BotonFecha", QDate(2026, 4, 2));
        Pulsa(*d, "OptionParcela");
        Elige(*d, "ComboFinca", QStringLiteral("S1"));
        Elige(*d, "ComboFenologia", QStringLiteral("Floracion"));
        Elige(*d, "ComboPerjudicial", QStringLiteral("Mosca"));
        Teclea(Hijo<QLineEdit>(*d, "TextPerjudicialAdultos"), QStringLiteral("12"));
        Pulsa(*d, "AgregarPerjudicial");
        Elige(*d, "ComboUtil", QStringLiteral("Crisopa"));
        Teclea(Hijo<QLineEdit>(*d, "TextUtilLarvas"), QStringLiteral("3"));
        Pulsa(*d, "AgregarUtil");
        Pulsa(*d, "Aceptar");
    });
    Rejilla* g = r.Grid("GridJustificacion");
    EXPECT_EQ(Fila(g, 1).mid(1, 3), (QStringList{"S1", "Olivo", "Floracion"}));
    PulsaFila(g, 1);
    r.Abre("CopiarJustificacion", [](QDialog* d) { Pulsa(*d, "Aceptar"); });
    PulsaFila(g, 2);
    r.Abre("ModificarJustificacion", [](QDialog* d) {
        Teclea(Hijo<QLineEdit>(*d, "TextObservacionesLaboreo"), QStringLiteral("Repetir"));
        Pulsa(*d, "Aceptar");
    });
    auto otra = OtraEjecucion(*r.m);
    LeeFicheroJustificaciones(*otra);
    ASSERT_EQ(otra->Justificaciones.Num(), 2);
    EXPECT_EQ(otra->Justificaciones[2].ObservacionesJustificacion, QStringLiteral("Repetir"));
    EXPECT_EQ(otra->Justificaciones[2].NumInsectosJustificacion, 2);

    // Printed to a PDF file and opened as text.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        const QString fichero = r.Ruta(QStringLiteral("Conteos.pdf"));
        ImpresoraActual().Pdf = true;
        ImpresoraActual().FicheroPdf = fichero;
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"),
                         Dialogo::Respuesta::Aceptar, fichero);
            RespondeImpresion("CmdOk");
            Pulsa(*r.pi, "ImprimirJustificacion");
        }
        QProcess proceso;
        proceso.start(pdftotext, {fichero, QStringLiteral("-")});
        ASSERT_TRUE(proceso.waitForFinished(20000));
        const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
        // The text reader makes one blank of the two between the counts.
        EXPECT_EQ(texto.count(QStringLiteral("Fauna perjudicial: H: 0 L: 0 A: 12 Mosca")), 2) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Repetir"))) << texto.toStdString();
    }
    QString informe;
    r.Abre("TextoJustificacion", [&informe](QDialog* d) {
        if (auto* f = qobject_cast<FormRich*>(d))
            informe = f->Texto().TextoPlano();
        d->reject();
    });
    EXPECT_TRUE(informe.contains(QStringLiteral("JUSTIFICACIÓN DEL TRATAMIENTO"))) << informe.toStdString();
    EXPECT_EQ(informe.count(QStringLiteral("H: 0  L: 3  A: 0  Crisopa")), 2) << informe.toStdString();
}

} // namespace prueba_recorrido_pi_test
