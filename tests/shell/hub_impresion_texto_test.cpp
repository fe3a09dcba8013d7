// The print and "Texto" buttons of the holding hub, the crop plan's text
// button and the main window's notes pad and manual, driven as the user does:
// real clicks, the real print dialog answered by its buttons, the real text
// window read and closed by its own "Salir". Documents are caught, never sent.

#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "printing/frm_prt_dlg.h"
#include "reports/form_rich.h"
#include "holding/form_cultivos_campana.h"
#include "holding/form_ges_explotacion.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"
#include "support/rutas.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

namespace prueba_hub_impresion_texto_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kBorrarParcela = QStringLiteral("Confirmar la eliminación de esta parcela o recinto  ¿Esta seguro?");

int Apariciones(const QStringList& textos, const QString& texto)
{
    return int(textos.count(texto));
}

// What the text window showed while it was open, read before its "Salir".
struct VistaInforme {
    bool abierta = false;
    bool modal = false;
    int modo = -1;
    int seccion = -1;
    bool soloLectura = false;
    QString texto;
};

// Reads the text window about to open modally and closes it with "Salir".
void LeeInformeAlAbrirse(Modelo& m, VistaInforme& v)
{
    AlAbrirseModal([&m, &v](QDialog* d) {
        auto* f = qobject_cast<FormRich*>(d);
        EXPECT_TRUE(f) << d->objectName().toStdString();
        if (f) {
            v.abierta = true;
            v.modal = f->isModal();
            v.modo = f->Modo();
            v.seccion = m.Seccion;
            v.soloLectura = f->Texto().isReadOnly();
            v.texto = f->Texto().TextoPlano();
        }
        auto* salir = d->findChild<QPushButton*>(QStringLiteral("BotonSalir"));
        EXPECT_TRUE(salir && salir->isVisible());
        if (salir && salir->isVisible())
            QTest::mouseClick(salir, Qt::LeftButton);
        else
            d->reject();
    });
}

// Holding "Norte" (current, campaign 2024, its folder made) and, when asked,
// a second holding "Alfa" stored after it. Print jobs are caught and the
// print dialog lists one printer.
struct Escena {
    Escena() { PreparaExplotacion(m, QStringLiteral("Norte"), {QStringLiteral("2024")}, 1); }
    ~Escena()
    {
        if (hub)
            hub->close();
        CierraHub(hub);
    }
    Escena(const Escena&) = delete;
    Escena& operator=(const Escena&) = delete;

    void AgregaAlfa()
    {
        m.Explotaciones.Crece();
        m.Explotaciones[2].NombreExplotacion = QStringLiteral("Alfa");
    }
    // A plot with one enclosure, so that the plots list shows it.
    void AgregaParcela(const QString& nombre)
    {
        m.Parcelas.Crece();
        Parcela& p = m.Parcelas.Ultima();
        p.NombreParcela = nombre;
        p.SuperficieUtilParcela = 1.5f;
        p.NumRecintosParcela = 1;
        p.RecintosParcela[1].NumeroRecintoParcela = 1;
        p.RecintosParcela[1].SuperficieRecintoParcela = 1.5f;
    }

    // The hub opened on the holdings list, then switched by its section
    // button when `boton` is given.
    void AbreHub(const char* boton = nullptr)
    {
        m.Seccion = 1;
        hub = ::AbreHub(m);
        if (boton)
            Pulsa(B(boton));
    }
    QPushButton* B(const char* nombre) const { return Boton(hub.data(), nombre); }
    Rejilla* Grid(const char* nombre) const { return Hijo<Rejilla>(hub.data(), nombre); }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    QPointer<FormGesExplotacion> hub;
};

} // namespace

// ------------------------------------------------------------ holdings

TEST(HubImpresion, ExplotacionElegidaEnLaListaOrdenadaSeImprimeSola)
{
    Escena s;
    Modelo& m = s.m;
    s.AgregaAlfa();
    s.AbreHub();
    Rejilla* g = s.Grid("GridExplotaciones");
    Pulsa(s.B("BotonOrdenar"));
    ASSERT_EQ(g->Texto(1, 1), QStringLiteral("Alfa")) << "the sorted list starts with the holding stored second";
    PulsaFila(g, 1);
    ASSERT_EQ(m.FilaGridExplotacion, 1);
    ASSERT_EQ(m.EdicionExplotacion.Seleccion, 2);
    ASSERT_EQ(FilasResaltadas(g), QList<int>{1});

    ASSERT_TRUE(s.captura.ImprimeUnDocumento([&] { Pulsa(s.B("ImprimirExplotacion")); }));
    const QStringList textos = s.captura.Textos();
    EXPECT_EQ(Apariciones(textos, QStringLiteral("RELACIÓN DE EXPLOTACIONES")), 1) << T(textos);
    EXPECT_EQ(Apariciones(textos, QStringLiteral("Alfa")), 1) << T(textos);
    EXPECT_EQ(Apariciones(textos, QStringLiteral("Norte")), 0) << T(textos);
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 0);
    EXPECT_EQ(m.FilaGridExplotacion, 0);
    EXPECT_EQ(m.ImpresionCancelada, 0);
    // The hub was refreshed: no row is shown selected and the commands that
    // need one are off.
    EXPECT_TRUE(FilasResaltadas(g).isEmpty());
    for (const char* b : {"ModificarExplotacion", "CopiaExplotacion", "EliminarExplotacion", "Abrir"})
        EXPECT_FALSE(s.B(b)->isEnabled()) << b;
    EXPECT_TRUE(s.B("ImprimirExplotacion")->isEnabled());

    // With nothing selected, the next printout lists both, in stored order.
    ASSERT_TRUE(s.captura.ImprimeUnDocumento([&] { Pulsa(s.B("ImprimirExplotacion")); }));
    const QStringList todos = s.captura.Textos();
    const qsizetype norte = todos.indexOf(QStringLiteral("Norte"));
    const qsizetype alfa = todos.indexOf(QStringLiteral("Alfa"));
    EXPECT_TRUE(norte >= 0 && alfa > norte) << T(todos);
}

TEST(HubImpresion, CancelarNoImprimeYConservaLaExplotacionElegida)
{
    Escena s;
    Modelo& m = s.m;
    s.AgregaAlfa();
    s.AbreHub();
    Rejilla* g = s.Grid("GridExplotaciones");
    Pulsa(s.B("BotonOrdenar"));
    PulsaFila(g, 1);
    ASSERT_EQ(m.EdicionExplotacion.Seleccion, 2);

    RespondeImpresion("CmdCancel");
    Pulsa(s.B("ImprimirExplotacion"));
    EXPECT_TRUE(s.captura.documentos.empty());
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 2);
    EXPECT_EQ(m.FilaGridExplotacion, 1);
    EXPECT_EQ(m.ImpresionCancelada, 0);

    // The kept selection is the holding clicked, whatever order the list
    // shows now: printing again prints that one alone.
    ASSERT_TRUE(s.captura.ImprimeUnDocumento([&] { Pulsa(s.B("ImprimirExplotacion")); }));
    const QStringList textos = s.captura.Textos();
    EXPECT_EQ(Apariciones(textos, QStringLiteral("Alfa")), 1) << T(textos);
    EXPECT_EQ(Apariciones(textos, QStringLiteral("Norte")), 0) << T(textos);
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 0);
    EXPECT_EQ(m.FilaGridExplotacion, 0);
}

// ------------------------------------------------------------ plots

TEST(HubImpresion, ParcelasSinParcelasNoHaceNada)
{
    Escena s;
    Modelo& m = s.m;
    s.AbreHub("BotonParcelas");
    ASSERT_EQ(m.Seccion, 2);
    EXPECT_FALSE(s.B("ImprimirParcelas")->isEnabled());
    EXPECT_FALSE(s.B("TextoParcelas")->isEnabled());

    // A plot shown and then deleted leaves the print button on: its click
    // must still find the campaign without plots and do nothing.
    s.AgregaParcela(QStringLiteral("Norte 1"));
    s.hub->Activa();
    ASSERT_TRUE(s.B("ImprimirParcelas")->isEnabled());
    PulsaFila(s.Grid("GridParcelas"), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrarParcela);
        Pulsa(s.B("EliminarParcelas"));
    }
    ASSERT_EQ(m.NumParcelas(), 0);
    for (QPushButton* b : {s.B("ImprimirParcelas"), s.B("TextoParcelas")}) {
        SinDialogo vigilante;
        b->click();
        EXPECT_FALSE(vigilante.Abierto()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(s.captura.documentos.empty());
    EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);
}

TEST(HubImpresion, ParcelasOfreceLasParcelasYDejaElIndicadorACero)
{
    Escena s;
    Modelo& m = s.m;
    s.AgregaParcela(QStringLiteral("Norte 1"));
    s.AgregaParcela(QStringLiteral("Sur 2"));
    s.AbreHub("BotonParcelas");
    ASSERT_TRUE(s.B("ImprimirParcelas")->isEnabled());

    QStringList ofrecidas;
    qint16 indicador = 0;
    RespondeImpresion("CmdOk", [&](QDialog* d) {
        indicador = m.EdicionParcela.Imprimiendo;
        auto* combo = d->findChild<ComboElegir*>(QStringLiteral("ComboElementos"));
        EXPECT_TRUE(combo && combo->isVisible());
        if (combo)
            for (int i = 0; i < combo->count(); ++i)
                ofrecidas << combo->itemText(i);
    });
    Pulsa(s.B("ImprimirParcelas"));

    EXPECT_EQ(indicador, -1);
    EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("Norte 1"), QStringLiteral("Sur 2")}));
    ASSERT_EQ(s.captura.documentos.size(), 1u);
    const QStringList textos = s.captura.Textos();
    EXPECT_EQ(Apariciones(textos, QStringLiteral("RELACIÓN DE PARCELAS CATASTRALES Y RECINTOS")), 1) << T(textos);
    EXPECT_EQ(Apariciones(textos, QStringLiteral("Norte 1")), 1) << T(textos);
    EXPECT_EQ(Apariciones(textos, QStringLiteral("Sur 2")), 1) << T(textos);
    EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);

    // A flag some interrupted printout left behind is cleared by Salir.
    m.EdicionParcela.Imprimiendo = -1;
    Pulsa(s.B("Salir"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.hub.isNull());
    EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);
}

// ------------------------------------------------------------ other sections

namespace {

struct CasoSeccion {
    const char* boton;          // the hub's section button
    int seccion;                // the Seccion it stands for
    const char* imprimir;
    const char* titulo;         // the printed list's title
    const char* texto;
    const char* tituloTexto;    // the text report's title
    void (*llena)(Modelo&);     // two records, named "Uno" and "Dos"
};

template <class T>
void DosFilas(Tabla<T>& tabla, QString T::*nombre)
{
    FilasConTexto(tabla, nombre, {"Uno", "Dos"});
}

const CasoSeccion kSecciones[] = {
    {"BotonGruposParcelas", 3, "ImprimirFinca", "RELACIÓN DE FINCAS", "TextoFinca", "GRUPOS DE FINCAS",
     [](Modelo& m) { DosFilas(m.Fincas, &Finca::NombreFinca); }},
    {"BotonDecreto", 4, "ImprimirDecreto", "ASESORES RECONOCIDOS Y APLICADORES DE PRODUCTOS FITOSANITARIOS",
     "TextoDecreto", "ASESORES Y APLICADORES DE FITOSANITARIOS",
     [](Modelo& m) { DosFilas(m.Asesores, &Asesor::NombreAsesor); }},
    {"BotonMaquinaria", 5, "ImprimirMaquinaria", "MAQUINARIA DE LA EXPLOTACIÓN", "TextoMaquinaria",
     "MAQUINARIA EXISTENTE", [](Modelo& m) { DosFilas(m.Maquinas, &Maquina::NombreMaquina); }},
    {"BotonCultivos", 6, "ImprimirCultivos", "RELACIÓN DE CULTIVOS EN LA EXPLOTACIÓN", "TextoCultivos",
     "CULTIVOS EXISTENTES", [](Modelo& m) { DosFilas(m.Cultivos, &Cultivo::NombreCultivo); }},
    {"BotonPersonal", 32, "ImprimirPersonal", "PERSONAL DE LA EXPLOTACIÓN", "TextoPersonal",
     "PERSONAL DE LA EXPLOTACIÓN", [](Modelo& m) { DosFilas(m.Personas, &Persona::NombrePersona); }},
};

} // namespace

TEST(HubImpresion, CadaSeccionImprimeSuListaUnaVez)
{
    for (const CasoSeccion& c : kSecciones) {
        SCOPED_TRACE(c.imprimir);
        Escena s;
        Modelo& m = s.m;
        c.llena(m);
        s.AbreHub(c.boton);
        ASSERT_EQ(m.Seccion, c.seccion);
        ASSERT_TRUE(s.B(c.imprimir)->isEnabled());

        ASSERT_TRUE(s.captura.ImprimeUnDocumento([&] { Pulsa(s.B(c.imprimir)); }));
        const QStringList textos = s.captura.Textos();
        EXPECT_EQ(Apariciones(textos, QString::fromUtf8(c.titulo)), 1) << T(textos);
        const qsizetype uno = textos.indexOf(QStringLiteral("Uno"));
        const qsizetype dos = textos.indexOf(QStringLiteral("Dos"));
        EXPECT_TRUE(uno >= 0 && dos > uno) << T(textos);
        // The hub is refreshed and stays on its section.
        EXPECT_EQ(m.Seccion, c.seccion);
        EXPECT_TRUE(s.B(c.imprimir)->isVisible());
    }
}

TEST(HubImpresion, SeccionVaciaNoOfreceImprimir)
{
    for (const CasoSeccion& c : kSecciones) {
        SCOPED_TRACE(c.imprimir);
        Escena s;
        Modelo& m = s.m;
        s.AbreHub(c.boton);
        ASSERT_EQ(m.Seccion, c.seccion);
        EXPECT_FALSE(s.B(c.imprimir)->isEnabled());
        // Only the personnel report opens with no records.
        EXPECT_EQ(s.B(c.texto)->isEnabled(), c.seccion == 32);
        SinDialogo vigilante;
        s.B(c.imprimir)->click();
        EXPECT_FALSE(vigilante.Abierto());
        EXPECT_TRUE(s.captura.documentos.empty());
    }
}

// ------------------------------------------------------------ text reports

TEST(HubTexto, CadaSeccionAbreSuInformeModal)
{
    for (const CasoSeccion& c : kSecciones) {
        SCOPED_TRACE(c.texto);
        Escena s;
        Modelo& m = s.m;
        c.llena(m);
        s.AbreHub(c.boton);
        ASSERT_TRUE(s.B(c.texto)->isEnabled());
        m.ModoEditorTexto = 1;   // left by the manual, say: the button sets its own

        VistaInforme v;
        LeeInformeAlAbrirse(m, v);
        Pulsa(s.B(c.texto));
        ASSERT_TRUE(v.abierta);
        EXPECT_TRUE(v.modal);
        EXPECT_EQ(v.modo, 0);
        EXPECT_EQ(v.seccion, c.seccion);
        EXPECT_FALSE(v.soloLectura);
        EXPECT_TRUE(v.texto.contains(QString::fromUtf8(c.tituloTexto))) << v.texto.toStdString();
        EXPECT_TRUE(v.texto.contains(QStringLiteral("Uno"))) << v.texto.toStdString();
        EXPECT_TRUE(v.texto.contains(QStringLiteral("Dos"))) << v.texto.toStdString();
        EXPECT_TRUE(s.captura.documentos.empty());
    }
}

TEST(HubTexto, ExplotacionesYLasSeleccionesQueDejaAlCerrarse)
{
    Escena s;
    Modelo& m = s.m;
    s.AgregaAlfa();
    s.AbreHub();
    m.ModoEditorTexto = 1;

    VistaInforme todas;
    LeeInformeAlAbrirse(m, todas);
    Pulsa(s.B("TextoExplotacion"));
    ASSERT_TRUE(todas.abierta);
    EXPECT_TRUE(todas.modal);
    EXPECT_EQ(todas.modo, 0);
    EXPECT_EQ(todas.seccion, 1);
    EXPECT_TRUE(todas.texto.contains(QStringLiteral("EXPLOTACIONES"))) << todas.texto.toStdString();
    const qsizetype norte = todas.texto.indexOf(QStringLiteral("Norte"));
    const qsizetype alfa = todas.texto.indexOf(QStringLiteral("Alfa"));
    EXPECT_TRUE(norte >= 0 && alfa > norte) << todas.texto.toStdString();

    // With a holding clicked the report holds it alone. Closing the window
    // clears the hubs' selections but the holding's and the worker's.
    Pulsa(s.B("BotonOrdenar"));
    PulsaFila(s.Grid("GridExplotaciones"), 1);
    ASSERT_EQ(m.EdicionExplotacion.Seleccion, 2);
    m.EdicionPersona.Seleccion = 1;
    m.EdicionFinca.Seleccion = 1;
    m.EdicionMaquina.Seleccion = 1;
    m.EdicionParcela.Seleccion = 1;
    m.EdicionTratamiento.Seleccion = 3;

    VistaInforme una;
    LeeInformeAlAbrirse(m, una);
    Pulsa(s.B("TextoExplotacion"));
    ASSERT_TRUE(una.abierta);
    EXPECT_TRUE(una.texto.contains(QStringLiteral("Alfa"))) << una.texto.toStdString();
    EXPECT_FALSE(una.texto.contains(QStringLiteral("Norte"))) << una.texto.toStdString();

    EXPECT_EQ(m.FilaGridExplotacion, 0);
    EXPECT_EQ(m.EdicionFinca.Seleccion, 0);
    EXPECT_EQ(m.EdicionMaquina.Seleccion, 0);
    EXPECT_EQ(m.EdicionParcela.Seleccion, 0);
    EXPECT_EQ(m.EdicionTratamiento.Seleccion, 0);
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 2);
    EXPECT_EQ(m.EdicionPersona.Seleccion, 1);
    EXPECT_TRUE(s.captura.documentos.empty());
}

TEST(HubTexto, PersonalSinTrabajadoresAbreUnSaltoDeLinea)
{
    Escena s;
    Modelo& m = s.m;
    s.AbreHub("BotonPersonal");
    ASSERT_EQ(m.NumPersonas(), 0);
    ASSERT_TRUE(s.B("TextoPersonal")->isEnabled());
    VistaInforme v;
    LeeInformeAlAbrirse(m, v);
    Pulsa(s.B("TextoPersonal"));
    ASSERT_TRUE(v.abierta);
    EXPECT_TRUE(v.modal);
    EXPECT_EQ(v.seccion, 32);
    EXPECT_EQ(v.texto, QStringLiteral("\n"));
}

TEST(HubTexto, ParcelasAbreLasParcelasDeLaCampana)
{
    Escena s;
    Modelo& m = s.m;
    s.AgregaParcela(QStringLiteral("Norte 1"));
    s.AbreHub("BotonParcelas");
    ASSERT_TRUE(s.B("TextoParcelas")->isEnabled());
    VistaInforme v;
    LeeInformeAlAbrirse(m, v);
    Pulsa(s.B("TextoParcelas"));
    ASSERT_TRUE(v.abierta);
    EXPECT_EQ(v.seccion, 2);
    EXPECT_TRUE(v.texto.contains(QStringLiteral("PARCELAS DE CULTIVO"))) << v.texto.toStdString();
    EXPECT_TRUE(v.texto.contains(QStringLiteral("Norte 1"))) << v.texto.toStdString();
}

// ------------------------------------------------------------ crop plan

TEST(HubTexto, PlanDeCultivosAbreLosCultivosPorCampana)
{
    Escena s;
    Modelo& m = s.m;
    m.CultivosCampaña.Crece();
    m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Trigo");
    m.CultivosCampaña.Crece();
    m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Vid");
    m.Seccion = 5;
    m.ModoEditorTexto = 1;
    // A row selected in a hub does not narrow the plan's report.
    m.EdicionCultivoCampaña.Seleccion = 2;

    auto plan = std::make_unique<FormCultivosCampaña>(m);
    plan->show();
    QApplication::processEvents();
    VistaInforme v;
    LeeInformeAlAbrirse(m, v);
    Pulsa(Boton(plan.get(), QStringLiteral("TextoCultivos")));
    ASSERT_TRUE(v.abierta);
    EXPECT_TRUE(v.modal);
    EXPECT_EQ(v.modo, 0);
    EXPECT_EQ(v.seccion, 31);
    EXPECT_EQ(m.Seccion, 31);
    EXPECT_TRUE(v.texto.contains(QStringLiteral("CULTIVOS POR CAMPAÑA"))) << v.texto.toStdString();
    const qsizetype trigo = v.texto.indexOf(QStringLiteral("Trigo"));
    const qsizetype vid = v.texto.indexOf(QStringLiteral("Vid"));
    EXPECT_TRUE(trigo >= 0 && vid > trigo) << v.texto.toStdString();
    EXPECT_TRUE(plan->isVisible()) << "the plan stays open under the report";
}

// ------------------------------------------------------------ main window

namespace {

enum class Via { Menu, Barra };

// The main window as the user sees it, wide enough for every toolbar key.
struct Principal {
    explicit Principal(Modelo& m) : w(m)
    {
        w.resize(1400, 900);
        w.show();
        QApplication::processEvents();
    }

    // "Bloc de notas" or "Manual básico", from the menu or the toolbar key.
    void Abre(const char* menu, const char* tecla, Via via)
    {
        if (via == Via::Menu) {
            auto* a = Hijo<QAction>(&w, QString::fromUtf8(menu));
            ASSERT_TRUE(a && a->isEnabled());
            a->trigger();
            return;
        }
        auto* barra = Hijo<QToolBar>(&w, QStringLiteral("BarraBotones"));
        auto* a = Hijo<QAction>(&w, QStringLiteral("BarraBotones") + QString::fromUtf8(tecla));
        ASSERT_TRUE(barra && a);
        QWidget* boton = barra->widgetForAction(a);
        ASSERT_TRUE(boton && boton->isVisible()) << tecla;
        QTest::mouseClick(boton, Qt::LeftButton);
    }

    // The one text window open, which must not block the main window.
    FormRich* Informe()
    {
        const QList<FormRich*> abiertas = w.findChildren<FormRich*>();
        EXPECT_EQ(abiertas.size(), 1);
        if (abiertas.size() != 1)
            return nullptr;
        FormRich* f = abiertas.front();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return f;
    }

    // Closes it by its "Salir" or by the close box; either way it goes away
    // for good and clears the hubs' selections on its way out.
    static void Cierra(Modelo& m, FormRich* f, Via via)
    {
        ASSERT_TRUE(f);
        m.FilaGridExplotacion = 2;
        m.EdicionMaquina.Seleccion = 1;
        m.EdicionPersona.Seleccion = 1;
        QPointer<FormRich> p = f;
        if (via == Via::Menu)
            Pulsa(Boton(f, QStringLiteral("BotonSalir")));
        else
            f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.isNull());
        EXPECT_EQ(m.FilaGridExplotacion, 0);
        EXPECT_EQ(m.EdicionMaquina.Seleccion, 0);
        EXPECT_EQ(m.EdicionPersona.Seleccion, 1);
    }

    FormGesGeneral w;
};

} // namespace

TEST(MenuTexto, BlocDeNotasAlArrancarEsUnaPaginaVaciaQueNoBloquea)
{
    for (Via via : {Via::Menu, Via::Barra}) {
        SCOPED_TRACE(via == Via::Menu ? "menú" : "barra");
        Entorno e;
        ASSERT_EQ(e.m->Seccion, 0);
        e.m->ModoEditorTexto = 1;
        Principal p(*e.m);
        p.Abre("MenuUtilidadesBloc", "Notas", via);
        FormRich* f = p.Informe();
        ASSERT_TRUE(f);
        EXPECT_EQ(e.m->ModoEditorTexto, 0);
        EXPECT_EQ(f->Modo(), 0);
        TextoRico& t = f->Texto();
        EXPECT_TRUE(t.Vacio());
        EXPECT_FALSE(t.isReadOnly());
        EXPECT_TRUE(Boton(f, QStringLiteral("cmdOpcion_0"))->isVisible());
        t.setFocus();
        QTest::keyClicks(&t, QStringLiteral("Regar el lunes"));
        EXPECT_EQ(t.TextoPlano(), QStringLiteral("Regar el lunes"));
        // The main window stays usable while the pad is open.
        EXPECT_TRUE(p.w.isEnabled());
        Principal::Cierra(*e.m, f, via);
    }
}

TEST(MenuTexto, BlocDeNotasAbreElInformeDeLaUltimaSeccionMostrada)
{
    for (Via via : {Via::Menu, Via::Barra}) {
        SCOPED_TRACE(via == Via::Menu ? "menú" : "barra");
        Entorno e;
        Modelo& m = *e.m;
        m.Explotaciones.Crece();
        m.Explotaciones[1].NombreExplotacion = QStringLiteral("Norte");
        m.ExplotacionActual = 1;
        m.Maquinas.Crece();
        m.Maquinas[1].NombreMaquina = QStringLiteral("Tractor");
        Principal p(m);

        // The hub, opened from the main window, shown on its machinery list
        // and left.
        p.w.ComandoExplotaciones();
        QApplication::processEvents();
        auto* hub = p.w.findChild<FormGesExplotacion*>();
        ASSERT_TRUE(hub);
        QPointer<FormGesExplotacion> guardia = hub;
        Pulsa(Boton(hub, QStringLiteral("BotonMaquinaria")));
        ASSERT_EQ(m.Seccion, 5);
        Pulsa(Boton(hub, QStringLiteral("Salir")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(guardia.isNull());

        p.Abre("MenuUtilidadesBloc", "Notas", via);
        FormRich* f = p.Informe();
        ASSERT_TRUE(f);
        const QString texto = f->Texto().TextoPlano();
        EXPECT_TRUE(texto.contains(QStringLiteral("MAQUINARIA EXISTENTE"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Tractor"))) << texto.toStdString();
        EXPECT_FALSE(f->Texto().isReadOnly());
        Principal::Cierra(m, f, via);
    }
}

TEST(MenuTexto, ManualBasicoSoloParaLeer)
{
    const QString manual = RutaDatos(QStringLiteral("Ayuda Labrantis.rtf"));
    ASSERT_TRUE(QFile::exists(manual)) << manual.toStdString();
    const struct {
        Via via;
        bool conManual;
    } casos[] = {{Via::Menu, true}, {Via::Barra, true}, {Via::Menu, false}, {Via::Barra, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.via == Via::Menu ? "menú" : "barra") + (c.conManual ? ", con manual" : ""));
        Entorno e;
        if (c.conManual) {
            ASSERT_TRUE(QFile::copy(manual, e.Ruta(QStringLiteral("Ayuda Labrantis.rtf"))));
        }
        // A section shown before does not turn the manual into its report.
        e.m->Seccion = 5;
        Principal p(*e.m);
        p.Abre("MenuAyudaManual", "Ayuda", c.via);
        FormRich* f = p.Informe();
        ASSERT_TRUE(f);
        EXPECT_EQ(e.m->ModoEditorTexto, 1);
        EXPECT_EQ(f->Modo(), 1);
        TextoRico& t = f->Texto();
        EXPECT_TRUE(t.isReadOnly());
        EXPECT_FALSE(Boton(f, QStringLiteral("cmdOpcion_0"))->isVisible());
        EXPECT_TRUE(Boton(f, QStringLiteral("BotonSalir"))->isVisible());
        const QString texto = t.TextoPlano();
        if (c.conManual) {
            EXPECT_TRUE(texto.startsWith(QStringLiteral("Manual básico de Labrantis"))) << texto.left(80).toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("Primeros pasos")));
        } else {
            EXPECT_TRUE(texto.isEmpty()) << texto.left(80).toStdString();
        }
        EXPECT_FALSE(texto.contains(QStringLiteral("MAQUINARIA EXISTENTE")));
        Principal::Cierra(*e.m, f, c.via);
    }
}

}  // namespace prueba_hub_impresion_texto_test
