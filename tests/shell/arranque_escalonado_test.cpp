// The start in two steps: the main window's first screen is ready from the
// settings, holdings and campaigns alone, and the rest of the three groups
// follows; together they leave what the whole load leaves.

#include "core/arranque.h"
#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/rutas.h"
#include "platform/medidas.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/temporales.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"
#include "platform/rejilla.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <sys/stat.h>

namespace prueba_arranque_escalonado_test {

namespace {

// A holding with two campaigns, the second current, and one row in a table
// of each group that the first screen does not show.
void PreparaCarpeta(Entorno& e)
{
    Modelo& m = *e.m;
    PreparaExplotacion(m, QStringLiteral("Olivar"), {QStringLiteral("2023"), QStringLiteral("2024")}, 2);
    ASSERT_TRUE(GrabaFicheroExplotaciones(m));
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    ASSERT_TRUE(GrabaFicheroGeneral(m));
    m.Cultivos.Crece();
    m.Cultivos.Ultima().NombreCultivo = QStringLiteral("Olivo");
    ASSERT_TRUE(GrabaFicheroCultivos(m));
    m.Fincas.Crece();
    m.Fincas.Ultima().NombreFinca = QStringLiteral("Los Llanos");
    ASSERT_TRUE(GrabaFicheroFincas(m));
    m.Parcelas.Crece();
    m.Parcelas.Ultima().NombreParcela = QStringLiteral("Norte");
    ASSERT_TRUE(GrabaFicheroParcelas(m));
    for (int k = 0; k < 3; ++k)
        m.Tratamientos.Crece();
    ASSERT_TRUE(GrabaFicheroTratamientos(m));
}

std::unique_ptr<Modelo> Arranque(const Entorno& e)
{
    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    return m;
}

} // namespace

// Opening the holding at the start sweeps its folder of what a killed run's
// writer left, and only of that: the user's copies of the holding's files
// stay, whatever their names, and so does a writer's file still at work.
TEST(ArranqueEscalonado, AlAbrirLaExplotacionSoloSeBorranLosTemporalesAbandonados)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    const QFileInfo fincas(RutaFicheroExplotacion(*e.m, QStringLiteral("Finca ")));
    ASSERT_TRUE(fincas.isFile());
    prueba_temporales::Plantados p;
    ASSERT_NO_FATAL_FAILURE(prueba_temporales::PlantaTemporales(p, fincas.path(), fincas.fileName()));

    auto m = Arranque(e);
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.Carga());
    ASSERT_EQ(m->Fincas.Num(), 1);
    prueba_temporales::CompruebaTemporales(p);
}

TEST(ArranqueEscalonado, LaPrimeraPantallaYaEsLaDeLaCargaEnteraYElRestoLlegaDespues)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));

    auto entera = Arranque(e);
    FormGesGeneral completa(*entera);
    ASSERT_TRUE(completa.Carga());
    // The plots template, made from the campaign's plots by a start that
    // finds none.
    const QString plantilla = e.Ruta(QStringLiteral("Parcelas.Ges"));
    ASSERT_TRUE(QFile::remove(plantilla));

    auto m = Arranque(e);
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.CargaPrimeraPantalla());
    // What the window shows is there already.
    EXPECT_EQ(w.Text1()->text(), QStringLiteral("Expl. Selecc.: Olivar"));
    EXPECT_EQ(w.Text1()->text(), completa.Text1()->text());
    EXPECT_EQ(w.ComboCampaña()->count(), 2);
    EXPECT_EQ(w.ComboCampaña()->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              completa.findChild<QLabel*>(QStringLiteral("Label2"))->text());
    EXPECT_EQ(m->ExplotacionActual, 1);
    EXPECT_EQ(m->CampañaActual, 2);
    EXPECT_EQ(m->SufijoCampaña, entera->SufijoCampaña);
    // The tables it does not show are not read yet.
    EXPECT_EQ(m->NumCultivos(), 0);
    EXPECT_EQ(m->Fincas.Num(), 0);
    EXPECT_EQ(m->Parcelas.Num(), 0);
    EXPECT_EQ(m->Tratamientos.Num(), 0);
    EXPECT_FALSE(QFileInfo::exists(plantilla));

    w.CargaResto();
    ASSERT_EQ(m->NumCultivos(), 1);
    EXPECT_EQ(m->Cultivos[1].NombreCultivo, QStringLiteral("Olivo"));
    ASSERT_EQ(m->Fincas.Num(), 1);
    EXPECT_EQ(m->Fincas[1].NombreFinca, QStringLiteral("Los Llanos"));
    ASSERT_EQ(m->Parcelas.Num(), 1);
    EXPECT_EQ(m->Parcelas[1].NombreParcela, QStringLiteral("Norte"));
    EXPECT_EQ(m->Tratamientos.Num(), 3);
    EXPECT_EQ(m->Tratamientos.Num(), entera->Tratamientos.Num());
    EXPECT_EQ(m->ExplotacionActual, entera->ExplotacionActual);
    EXPECT_EQ(m->CampañaActual, entera->CampañaActual);
    EXPECT_TRUE(QFileInfo::exists(plantilla));
}

// The program's first files begun before the window is made, the holdings
// list decoded meanwhile on a thread of its own, leave the first screen as
// reading them in the window's load does: the same holding line, campaigns,
// tables and pixels; damaged files told in the same order, missing ones read
// as before.
TEST(ArranqueEscalonado, LosPrimerosFicherosEmpezadosAntesDeLaVentanaDejanLaMismaPrimeraPantalla)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    // More holdings than a screen of the list, the current one not the last.
    for (int k = 2; k <= 40; ++k) {
        e.m->Explotaciones.Crece();
        e.m->Explotaciones.Ultima().NombreExplotacion = QStringLiteral("Finca %1").arg(k);
    }
    ASSERT_TRUE(GrabaFicheroExplotaciones(*e.m));
    const QString general = e.Ruta(QStringLiteral("General .Ges"));
    const QString explotaciones = e.Ruta(QStringLiteral("Explotaciones .Ges"));
    const QByteArray generalSano = LeeBytes(general), explotacionesSano = LeeBytes(explotaciones);
    enum class Estado { Sano, Dañado, Falta };
    const struct {
        const char* caso;
        Estado general, explotaciones;
    } casos[] = {
        {"ficheros sanos", Estado::Sano, Estado::Sano},
        {"los dos dañados", Estado::Dañado, Estado::Dañado},
        {"las explotaciones dañadas", Estado::Sano, Estado::Dañado},
        {"faltan las explotaciones", Estado::Sano, Estado::Falta},
    };
    const auto pon = [](const QString& ruta, const QByteArray& sano, Estado estado) {
        if (estado == Estado::Falta)
            QFile::remove(ruta);
        else
            EscribeBytes(ruta, estado == Estado::Dañado ? sano.left(sano.size() / 2) : sano);
    };
    struct Pantalla {
        QString linea;
        QStringList campañas, explotaciones, dañados, avisos;
        int explotacion = 0, campaña = 0;
        QImage imagen;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto arranca = [&](bool empezados) {
            pon(general, generalSano, c.general);
            pon(explotaciones, explotacionesSano, c.explotaciones);
            Pantalla p;
            auto m = Arranque(e);
            EXPECT_FALSE(FormGesGeneral::PideEntrada(*m));
            std::unique_ptr<LecturaAparte> primeros;
            if (empezados)
                primeros = EmpiezaFicherosProgramaPrimeros(*m);
            FormGesGeneral w(*m);
            GuionTest guion;
            if (c.general == Estado::Dañado || c.explotaciones == Estado::Dañado)
                guion.EsperaQueEmpiece(Dialogo::Tipo::Mensaje,
                                       QStringLiteral("Los siguientes ficheros están dañados o incompletos."));
            EXPECT_TRUE(w.CargaPrimeraPantalla(std::move(primeros)));
            p.linea = w.Text1()->text();
            for (int i = 0; i < w.ComboCampaña()->count(); ++i)
                p.campañas << w.ComboCampaña()->itemText(i);
            for (int i = 1; i <= m->NumExplotaciones(); ++i)
                p.explotaciones << m->Explotaciones[i].NombreExplotacion;
            for (const auto& d : m->FicherosDañadosPorAvisar)
                p.dañados << d.Ruta;
            p.explotacion = m->ExplotacionActual;
            p.campaña = m->CampañaActual;
            w.resize(1024, 768);
            p.imagen = w.grab().toImage();
            // The damaged files are told with those of the rest of the load.
            w.CargaResto();
            QApplication::processEvents();
            for (const auto& v : guion.Vistas())
                p.avisos << v.texto;
            return p;
        };
        const Pantalla antes = arranca(false);
        const Pantalla empezada = arranca(true);
        const auto t = [](const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); };
        if (c.explotaciones != Estado::Falta) {
            EXPECT_FALSE(antes.explotaciones.isEmpty());
        }
        EXPECT_EQ(empezada.linea, antes.linea);
        EXPECT_EQ(t(empezada.campañas), t(antes.campañas));
        EXPECT_EQ(t(empezada.explotaciones), t(antes.explotaciones));
        EXPECT_EQ(empezada.explotacion, antes.explotacion);
        EXPECT_EQ(empezada.campaña, antes.campaña);
        EXPECT_EQ(t(empezada.dañados), t(antes.dañados));
        EXPECT_EQ(empezada.dañados.size(), int(c.general == Estado::Dañado) + int(c.explotaciones == Estado::Dañado));
        EXPECT_EQ(t(empezada.avisos), t(antes.avisos));
        EXPECT_TRUE(empezada.imagen == antes.imagen);
    }
}

// The writer's leftovers in the current holding's folder are swept by the
// start once the first screen is up, and only they: the holding's files are
// read whole, a file of another name stays.
TEST(ArranqueEscalonado, LosTemporalesDeLaExplotacionSeBorranTrasLaPrimeraPantalla)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    const QString carpeta = e.m->RutaExplotacion;
    const QString temporal = carpeta + QStringLiteral("Fincas Olivar.Exp.labrantis-tmp-aB3dE9");
    const QString ajeno = carpeta + QStringLiteral("Notas.txt.aB3dE9");
    EscribeBytes(temporal, "x");
    EscribeBytes(ajeno, "x");
    ASSERT_NO_FATAL_FAILURE(prueba_temporales::Envejece(temporal, 120));
    ASSERT_NO_FATAL_FAILURE(prueba_temporales::Envejece(ajeno, 120));

    auto m = Arranque(e);
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.CargaPrimeraPantalla());
    ASSERT_EQ(m->RutaExplotacion, carpeta);
    EXPECT_TRUE(QFileInfo::exists(temporal)) << "swept before the first screen";
    w.CargaResto();
    EXPECT_FALSE(QFileInfo::exists(temporal));
    EXPECT_TRUE(QFileInfo::exists(ajeno));
    ASSERT_EQ(m->Fincas.Num(), 1);
    EXPECT_EQ(m->Fincas[1].NombreFinca, QStringLiteral("Los Llanos"));
}

// What the user does before the rest of the start has loaded (a click or a
// key right after the first paint), and the timer's tick, load it first: the
// window a click opens lists whole tables, and the load runs once. A damaged
// file read so is told as a whole load tells it, once; a missing one, as
// ever, reads as an empty table without a word.
TEST(ArranqueEscalonado, LoQueHaceElUsuarioAntesDelRestoDeLaCargaLaEspera)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    const QString parcelas = e.Ruta(QStringLiteral("Olivar/Parcelas Olivar Ejercicio 2024.Cam"));
    ASSERT_TRUE(QFileInfo::exists(parcelas));
    const QByteArray sano = LeeBytes(parcelas);
    using Paso = std::function<void(FormGesGeneral&)>;
    enum class Fichero { Sano, Dañado, Falta };
    const struct {
        const char* caso;
        Paso accion;
        bool abreLista;
        Fichero parcelas;
    } casos[] = {
        {"un clic que abre una lista",
         [](FormGesGeneral& w) {
             w.GrupoVisible(FormGesGeneral::GrupoLateral::Explotacion, true);
             auto* boton = w.findChild<QToolButton*>(QStringLiteral("BotonGruposParcelas"));
             ASSERT_TRUE(boton && boton->isVisible());
             QTest::mouseClick(boton, Qt::LeftButton);
         },
         true, Fichero::Sano},
        {"una tecla", [](FormGesGeneral& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false, Fichero::Sano},
        {"el tic", [](FormGesGeneral& w) { w.TickTimer1(); }, false, Fichero::Sano},
        {"un clic con un fichero dañado",
         [](FormGesGeneral& w) { QTest::mouseClick(w.Text1(), Qt::LeftButton); }, false, Fichero::Dañado},
        {"un clic con un fichero que falta",
         [](FormGesGeneral& w) { QTest::mouseClick(w.Text1(), Qt::LeftButton); }, false, Fichero::Falta},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const bool dañado = c.parcelas == Fichero::Dañado;
        EscribeBytes(parcelas, dañado ? sano.left(sano.size() / 2) : sano);
        if (c.parcelas == Fichero::Falta) {
            ASSERT_TRUE(QFile::remove(parcelas));
        }
        auto m = Arranque(e);
        FormGesGeneral w(*m);
        GuionTest guion;
        if (dañado)
            guion.EsperaQueEmpiece(Dialogo::Tipo::Mensaje,
                                   QStringLiteral("Los siguientes ficheros están dañados o incompletos."));
        ASSERT_TRUE(w.CargaPrimeraPantalla());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_EQ(m->Fincas.Num(), 0);
        ASSERT_EQ(m->Tratamientos.Num(), 0);

        c.accion(w);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(m->Fincas.Num(), 1);
        EXPECT_EQ(m->Tratamientos.Num(), 3);
        EXPECT_EQ(m->NumCultivos(), 1);
        if (c.parcelas != Fichero::Dañado) {
            EXPECT_EQ(m->Parcelas.Num(), c.parcelas == Fichero::Sano ? 1 : 0);
        }
        auto* hub = Ventanas::Busca<VentanaHub>(QStringLiteral("FormGesExplotacion"));
        ASSERT_EQ(hub != nullptr, c.abreLista);
        if (hub) {
            EXPECT_EQ(m->Seccion, 3);
            const Rejilla* grid = hub->Seccion(hub->SeccionMostrada())->Grid();
            QStringList textos;
            for (int col = 0; col < grid->Columnas(); ++col)
                textos << grid->Texto(1, col);
            EXPECT_TRUE(textos.contains(QStringLiteral("Los Llanos"))) << textos.join(QLatin1Char('|')).toStdString();
            delete hub;
        }
        // Done once: a second call, as the first paint makes, reads nothing again.
        m->Fincas.Crece();
        w.CargaResto();
        EXPECT_EQ(m->Fincas.Num(), 2);
        QApplication::processEvents();
        EXPECT_EQ(guion.Vistas().size(), dañado ? 1 : 0);
        if (dañado && !guion.Vistas().isEmpty()) {
            const QString aviso = guion.Vistas()[0].texto;
            EXPECT_TRUE(aviso.contains(QStringLiteral("\n- Olivar/Parcelas Olivar Ejercicio 2024.Cam")))
                << aviso.toStdString();
        }
    }
}

// The users file of a start is written after the first screen, once,
// whichever comes first: the rest of the load or leaving the program; it
// holds what a whole load writes.
TEST(ArranqueEscalonado, ElFicheroDeUsuariosSeGrabaUnaVezTrasLaPrimeraPantalla)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    const QString usuarios = e.Ruta(QStringLiteral("Version.ver"));
    QByteArray esperado;
    {
        auto m = Arranque(e);
        FormGesGeneral w(*m);
        ASSERT_TRUE(QFile::remove(usuarios));
        ASSERT_TRUE(w.Carga());
        esperado = LeeBytes(usuarios);
        ASSERT_FALSE(esperado.isEmpty());
    }
    using Paso = std::function<void(FormGesGeneral&)>;
    const struct {
        const char* caso;
        Paso primero, despues;
    } casos[] = {
        {"el resto de la carga", [](FormGesGeneral& w) { w.CargaResto(); }, [](FormGesGeneral& w) { w.Salir(); }},
        {"salir", [](FormGesGeneral& w) { w.Salir(); }, [](FormGesGeneral& w) { w.CargaResto(); }},
        {"salir para actualizar", [](FormGesGeneral& w) { w.SalirParaActualizar(); },
         [](FormGesGeneral& w) { w.CargaResto(); }},
    };
    for (const auto& c : casos) {
        auto m = Arranque(e);
        FormGesGeneral w(*m);
        ASSERT_TRUE(QFile::remove(usuarios)) << c.caso;
        ASSERT_TRUE(w.CargaPrimeraPantalla()) << c.caso;
        EXPECT_FALSE(QFileInfo::exists(usuarios)) << c.caso;
        c.primero(w);
        EXPECT_EQ(HexDe(LeeBytes(usuarios)), HexDe(esperado)) << c.caso;
        ASSERT_TRUE(QFile::remove(usuarios)) << c.caso;
        c.despues(w);
        EXPECT_FALSE(QFileInfo::exists(usuarios)) << c.caso << ": written twice";
    }
}

// The expense/income pie stays out of sight until the first tick, which
// shows it where it always came, over the start screen, with its hint.
TEST(ArranqueEscalonado, ElGraficoSaleEnElPrimerTicSobreLaPortada)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    auto m = Arranque(e);
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.Carga());
    w.show();
    const auto grafico = [&w] { return w.findChild<QWidget*>(QStringLiteral("MSChart1")); };
    EXPECT_TRUE(!grafico() || !grafico()->isVisible());

    m->Apuntes.Crece();
    Apunte& a = m->Apuntes.Ultima();
    a.CampañaApunte = qint16(m->CampañaActual);
    a.GastoApunte = -1;
    a.CantidadApunte = 1;
    a.PrecioApunte = 40;
    w.TickTimer1();
    QWidget* vista = grafico();
    ASSERT_TRUE(vista);
    EXPECT_TRUE(vista->isVisible());
    EXPECT_EQ(vista->pos(), QPoint(PixelesDeTwips(1500), 0));
    EXPECT_EQ(vista->size(), QSize(PixelesDeTwips(6000), PixelesDeTwips(4500)));
    EXPECT_EQ(vista->toolTip(), QStringLiteral("Click y Esc me suprime"));
    QWidget* area = vista->parentWidget();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->objectName(), QStringLiteral("AreaPortada"));
    QWidget* encima = area->childAt(vista->geometry().center());
    EXPECT_TRUE(encima == vista || vista->isAncestorOf(encima));
}

// The start screen's title is drawn green and its subtitle gold, in their
// fonts, as soon as the first screen is ready.
TEST(ArranqueEscalonado, ElTituloYElSubtituloDeLaPortadaTienenSusColores)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(PreparaCarpeta(e));
    auto m = Arranque(e);
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.CargaPrimeraPantalla());
    w.show();
    const struct {
        const char* etiqueta;
        QColor color;
        int puntos;
    } casos[] = {{"Label1", QColor(0, 128, 0), 36}, {"Label3", QColor(192, 160, 0), 18}};
    for (const auto& c : casos) {
        auto* l = w.findChild<QLabel*>(QString::fromUtf8(c.etiqueta));
        ASSERT_TRUE(l) << c.etiqueta;
        EXPECT_EQ(l->font().pointSize(), c.puntos) << c.etiqueta;
        EXPECT_TRUE(l->font().bold()) << c.etiqueta;
        QImage imagen(l->size(), QImage::Format_ARGB32);
        imagen.fill(Qt::white);
        l->render(&imagen);
        int pintados = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                pintados += QColor(imagen.pixel(x, y)) == c.color;
        EXPECT_GT(pintados, 20) << c.etiqueta << ": the text is not in its colour";
    }
}

// In a folder with no holdings the settings already say so: a second start
// writes them no more (the first screen waited for their write and sync),
// and the current holding stays none.
TEST(ArranqueEscalonado, SinExplotacionesLosAjustesNoSeReescribenAlArrancar)
{
    Entorno e;
    const QString general = e.Ruta(QStringLiteral("General .Ges"));
    {
        auto m = Arranque(e);
        FormGesGeneral w(*m);
        ASSERT_TRUE(w.CargaPrimeraPantalla());
    }
    ASSERT_TRUE(QFileInfo::exists(general));
    const QByteArray antes = LeeBytes(general);
    // The settings writer puts a new file in the old one's place.
    const auto inodo = [&general] {
        struct stat datos {};
        return ::stat(QFile::encodeName(general).constData(), &datos) == 0 ? datos.st_ino : ino_t(0);
    };
    const ino_t inodoAntes = inodo();
    auto m = Arranque(e);
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.CargaPrimeraPantalla());
    EXPECT_EQ(m->ExplotacionActual, 0);
    EXPECT_EQ(LeeBytes(general), antes);
    EXPECT_EQ(inodo(), inodoAntes);
}

} // namespace prueba_arranque_escalonado_test
