#include "base/textos.h"
#include "core/arranque.h"
#include "core/ficheros.h"
#include "platform/escritorio.h"
#include "ventanas/copia_seguridad.h"
#include "shell/form_descarga.h"
#include "shell/form_ges_general.h"
#include "shell/novedades.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <map>

namespace prueba_novedades_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kAviso = QStringLiteral("¡Aviso de Labrantis!");
const QString kMasReciente =
    QStringLiteral("La versión instalada es la mas reciente. No es necesario actualizar en este momento");
const QString kDeTodasManeras = QStringLiteral(
    "El programa se encuentra actualizado a la última versión.  ¿Desea actualizar de todas maneras?");
const QString kSeCerrara = QStringLiteral(
    "Atención! Se cerrará el programa antes de proceder a la actualización.  ¿Esta seguro de cerrar el programa?");
const QString kPuedeActualizar =
    QStringLiteral("Atención! Puede actualizar a continuación. Se cerrará el programa antes de proceder a la "
                   "actualización.  ¿Esta seguro de cerrar el programa?");
const QString kCopia = QStringLiteral(
    "Atención! Se creará una copia de seguridad.  ¿Confirma crear copia de seguridad de los datos?");
const QString kEnlaceActualizar =
    QStringLiteral("Atención! Se cerrará el programa antes de proceder a la actualización  ¿Esta seguro?");

// A web server on 127.0.0.1 that answers GET requests from a table of paths;
// any other path gets 404. It records the paths asked for.
class ServidorPrueba {
public:
    explicit ServidorPrueba(std::map<QString, QByteArray> ficheros) : ficheros_(std::move(ficheros))
    {
        EXPECT_TRUE(servidor_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Atiende(s); });
            }
        });
    }
    QString Direccion(const QString& ruta = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(ruta);
    }
    quint16 Puerto() const { return servidor_.serverPort(); }
    QStringList pedidos;

private:
    void Atiende(QTcpSocket* s)
    {
        QByteArray& recibido = pendiente_[s];
        recibido += s->readAll();
        if (!recibido.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> linea = recibido.left(recibido.indexOf("\r\n")).split(' ');
        pendiente_.erase(s);
        const QString ruta = linea.size() > 1 ? QString::fromUtf8(linea[1]) : QString();
        pedidos << ruta;
        const auto f = ficheros_.find(ruta);
        QByteArray respuesta;
        if (f == ficheros_.end()) {
            respuesta = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else {
            respuesta = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                        + QByteArray::number(f->second.size()) + "\r\nConnection: close\r\n\r\n" + f->second;
        }
        s->write(respuesta);
        s->disconnectFromHost();
    }

    QTcpServer servidor_;
    std::map<QString, QByteArray> ficheros_;
    std::map<QTcpSocket*, QByteArray> pendiente_;
};

// The two files of an update server published under /labrantis/.
std::map<QString, QByteArray> Publicados(const QByteArray& version, const QByteArray& novedades)
{
    return {{QStringLiteral("/labrantis/descarga/VersionLabrantisPac.txt"), version},
            {QStringLiteral("/labrantis/descarga/Novedades.txt"), novedades}};
}

// The server the program uses while it lives; the previous one afterwards.
struct ServidorConfigurado {
    // The test server is local: no proxy of the machine may stand between.
    explicit ServidorConfigurado(const QString& direccion)
        : anterior(ServidorActualizaciones()), proxy(QNetworkProxy::applicationProxy())
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        EstableceServidorActualizaciones(direccion);
    }
    ~ServidorConfigurado()
    {
        EstableceServidorActualizaciones(anterior);
        QNetworkProxy::setApplicationProxy(proxy);
    }
    QString anterior;
    QNetworkProxy proxy;
};

// A program folder after a first start, with that many holdings.
void PreparaCarpeta(Entorno& e, int explotaciones)
{
    Main(*e.m, e.carpeta.path());
    for (int k = 1; k <= explotaciones; ++k) {
        e.m->Explotaciones.Crece();
        e.m->Explotaciones.Ultima().NombreExplotacion = QStringLiteral("Finca %1").arg(k);
        QDir().mkpath(e.m->RutaPrograma + e.m->Explotaciones.Ultima().NombreExplotacion);
    }
    if (explotaciones > 0) {
        ASSERT_TRUE(GrabaFicheroExplotaciones(*e.m));
    }
}

// An Entorno over a program folder after a first start with that many
// holdings.
struct EntornoPreparado : Entorno {
    explicit EntornoPreparado(int explotaciones) { PreparaCarpeta(*this, explotaciones); }
};

// A program folder after a first start with that many holdings, a test
// server publishing `ficheros` under /labrantis/ that the program uses, the
// pages the desktop is asked to open caught, and the network up or down as
// `hayRed` says.
struct ConServidor {
    ConServidor(int explotaciones, std::map<QString, QByteArray> ficheros, bool hayRed = true)
        : e(explotaciones), servidor(std::move(ficheros)), s(servidor.Direccion(QStringLiteral("/labrantis/"))),
          red(hayRed)
    {
    }
    EntornoPreparado e;
    ServidorPrueba servidor;
    ServidorConfigurado s;
    Escritorio navegador{{QStringLiteral("https"), QStringLiteral("http")}};
    Red red;
};

// A program folder after a first start with one holding, the update server
// set to act.example.org (never reached: these tests give the version), the
// pages the desktop is asked to open caught, and the network up or down as
// `hayRed` says.
struct ConActualizador {
    explicit ConActualizador(bool hayRed = true) : e(1), red(hayRed) {}
    EntornoPreparado e;
    ServidorConfigurado s{QStringLiteral("https://act.example.org/labrantis/")};
    Escritorio navegador{{QStringLiteral("https"), QStringLiteral("http")}};
    Red red;
};

// Loads the main window and waits until the start's check has its answers.
void CargaYEspera(FormGesGeneral& w)
{
    ASSERT_TRUE(w.Carga());
    w.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.findChild<QObject*>(QStringLiteral("DescargaNovedades")); }, 10000));
}

QAction* Menu(FormGesGeneral& w, const char* nombre)
{
    auto* a = w.findChild<QAction*>(QLatin1String(nombre));
    EXPECT_TRUE(a && a->isEnabled()) << nombre;
    return a;
}

bool SinCopiasLocales(const Entorno& e)
{
    return !QFile::exists(e.Ruta(kFicheroVersionServidor)) && !QFile::exists(e.Ruta(kFicheroNovedadesServidor));
}

// ---- Addresses and the download of one line ---------------------------------

TEST(Novedades, PaginasDerivadasDelServidor)
{
    const struct {
        const char* servidor;
        const char* base;
        const char* web;
        const char* programa;
        const char* descarga;
    } casos[] = {
        {"http://act.example.org/labrantis", "http://act.example.org/labrantis/", "https://act.example.org/",
         "https://act.example.org/labrantis/", "https://act.example.org/labrantis/descarga/"},
        {"https://act.example.org:8443/", "https://act.example.org:8443/", "https://act.example.org:8443/",
         "https://act.example.org:8443/", "https://act.example.org:8443/descarga/"},
        {"http://act.example.org:80/x/?q=1#f", "http://act.example.org:80/x/", "https://act.example.org/",
         "https://act.example.org/x/", "https://act.example.org/x/descarga/"},
        // Files can be fetched from a folder, but there is no page to show.
        {"file:///srv/labrantis/", "file:///srv/labrantis/", "", "", ""},
        {"", "", "", "", ""},
        {"ftp://act.example.org/", "", "", "", ""},
        {"act.example.org", "", "", "", ""},
        {"javascript:alert(1)", "", "", "", ""},
    };
    for (const auto& c : casos) {
        ServidorConfigurado s(QString::fromUtf8(c.servidor));
        SCOPED_TRACE(c.servidor);
        EXPECT_EQ(ServidorActualizaciones(), QString::fromUtf8(c.base));
        EXPECT_EQ(PaginaWebFabricante(), QString::fromUtf8(c.web));
        EXPECT_EQ(PaginaPrograma(), QString::fromUtf8(c.programa));
        EXPECT_EQ(PaginaDescarga(), QString::fromUtf8(c.descarga));
    }
}

TEST(Novedades, LeePrimeraLineaYBorraLaCopiaLocal)
{
    Entorno e;
    QTemporaryDir servidor;
    QDir().mkpath(servidor.path() + QStringLiteral("/descarga"));
    ServidorConfigurado s(QUrl::fromLocalFile(servidor.path()).toString());
    const struct {
        QByteArray contenido;
        const char* linea;   // UTF-8
    } casos[] = {
        {"3.60\r\n3.70\r\n", "3.60"},
        {"3.60", "3.60"},
        {"Nueva campa\xc3\xb1" "a\nsegunda", "Nueva campaña"},           // UTF-8
        {"\xEF\xBB\xBFLinea con BOM\r", "Linea con BOM"},
        {"Campa\xf1" "a 2025 \x80 5", "Campaña 2025 € 5"},               // Windows-1252
        {"", ""},
    };
    for (const auto& c : casos) {
        EscribeBytes(servidor.path() + QStringLiteral("/descarga/Novedades.txt"), c.contenido);
        QString linea = QStringLiteral("antes");
        EXPECT_TRUE(LeeLineaServidor(e.m->RutaPrograma, kFicheroNovedadesServidor, linea));
        EXPECT_EQ(linea, QString::fromUtf8(c.linea));
        EXPECT_FALSE(QFile::exists(e.Ruta(kFicheroNovedadesServidor)));
    }
    // A file the server does not have, or one far larger than a line: the
    // target keeps its value and nothing is left behind.
    QString linea = QStringLiteral("antes");
    EXPECT_FALSE(LeeLineaServidor(e.m->RutaPrograma, kFicheroVersionServidor, linea));
    EscribeBytes(servidor.path() + QStringLiteral("/descarga/Novedades.txt"), QByteArray(200 * 1024, 'x'));
    EXPECT_FALSE(LeeLineaServidor(e.m->RutaPrograma, kFicheroNovedadesServidor, linea));
    EXPECT_EQ(linea, QStringLiteral("antes"));
    EXPECT_TRUE(SinCopiasLocales(e));
}

TEST(Novedades, SinServidorNoSeDescargaNada)
{
    Entorno e;
    ServidorConfigurado s{QString()};
    QString linea = QStringLiteral("antes");
    EXPECT_FALSE(LeeLineaServidor(e.m->RutaPrograma, kFicheroVersionServidor, linea));
    EXPECT_EQ(linea, QStringLiteral("antes"));

    PreparaCarpeta(e, 1);
    GuionTest guion;
    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    EXPECT_EQ(w.findChild<QObject*>(QStringLiteral("DescargaNovedades")), nullptr);
    EXPECT_TRUE(w.VersionDisponible.isEmpty());
    EXPECT_TRUE(w.TextoNovedades.isEmpty());
}

// ---- The start and the first tick -------------------------------------------

TEST(Novedades, VersionNuevaAvisaEnElPrimerTicYComprobarAbreElActualizador)
{
    ConServidor c(1, Publicados("3.60\r\n", "Novedad que no se muestra\r\n"));
    GuionTest guion;

    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    EXPECT_EQ(c.servidor.pedidos.size(), 2);
    EXPECT_EQ(w.VersionDisponible, QStringLiteral("3.60"));
    EXPECT_TRUE(SinCopiasLocales(c.e));

    auto* novedades = w.LabelNovedades();
    EXPECT_TRUE(novedades->text().isEmpty());   // the start screen still stands
    w.TickTimer1();
    EXPECT_EQ(novedades->text(),
              QStringLiteral("!EXISTE UNA NUEVA VERSIÓN DEL PROGRAMA¡. Es conveniente su actualización.  Versión de "
                             "su equipo =  3.53  Nueva versión= 3.60. Ir al menú Ayuda - Actualizar ahora."));

    bool abierta = false;
    AlAbrirseModal([&](QDialog* d) {
        abierta = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormDescarga"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Actualizador"));
        EXPECT_EQ(Hijo<QLabel>(d, "Label4")->text(), QStringLiteral("Versión actual instalada:  3.53"));
        EXPECT_EQ(Hijo<QLabel>(d, "Label6")->text(), QStringLiteral("Versión ma reciente a actualizar: 3.60"));
        d->findChild<QPushButton*>(QStringLiteral("Salir"))->click();
    });
    Menu(w, "MenuComprobarActualizaciones")->trigger();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(c.servidor.pedidos.size(), 3);
    EXPECT_EQ(c.servidor.pedidos.last(), QStringLiteral("/labrantis/descarga/VersionLabrantisPac.txt"));
    EXPECT_TRUE(SinCopiasLocales(c.e));
    // Leaving the updater by "Salir" leaves the program running.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(c.navegador.abiertos.isEmpty());
}

TEST(Novedades, MismaVersionMuestraLasNovedadesComoTextoSimple)
{
    const QByteArray noticia = "<b>Nuevo</b> <a href=\"https://x.example/\">enlace</a> & m\xc3\xa1s";
    ConServidor c(2, Publicados("3.53", noticia + "\r\nsegunda l\xc3\xadnea"));
    GuionTest guion;

    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    EXPECT_EQ(w.TextoNovedades, QString::fromUtf8(noticia));
    w.TickTimer1();
    auto* novedades = w.LabelNovedades();
    EXPECT_EQ(novedades->text(), QString::fromUtf8(noticia));
    EXPECT_EQ(novedades->textFormat(), Qt::PlainText);
    EXPECT_EQ(novedades->toolTip(), QStringLiteral("Doble click quitar"));

    guion.Espera(Tipo::Mensaje, kMasReciente);
    Menu(w, "MenuComprobarActualizaciones")->trigger();
    ASSERT_FALSE(guion.Vistas().isEmpty());
    EXPECT_EQ(guion.Vistas().last().titulo, kAviso);
    EXPECT_TRUE(SinCopiasLocales(c.e));
}

TEST(Novedades, VersionConComaSeLeeComoTres)
{
    ConServidor c(1, Publicados("3,60", "No se muestra"));
    GuionTest guion;

    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    EXPECT_EQ(w.VersionDisponible, QStringLiteral("3,60"));
    w.TickTimer1();
    EXPECT_TRUE(w.LabelNovedades()->text().isEmpty());

    // No update window: the installed version counts as the newest.
    guion.Espera(Tipo::Mensaje, kMasReciente);
    Menu(w, "MenuComprobarActualizaciones")->trigger();
}

TEST(Novedades, SinExplotacionesSeMuestraElPrimerPasoAunqueHayaVersionNueva)
{
    ConServidor c(0, Publicados("3.60", "No se muestra"));
    GuionTest guion;

    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    EXPECT_EQ(w.VersionDisponible, QStringLiteral("3.60"));
    w.TickTimer1();
    EXPECT_TRUE(w.LabelNovedades()->text().startsWith(QStringLiteral("Si ha entrado por primera vez al programa")));
}

TEST(Novedades, ServidorCaidoCallaAlEmpezarYComprobarDiceErrorDeConexion)
{
    Entorno e;
    PreparaCarpeta(e, 1);
    quint16 puerto = 0;
    {
        QTcpServer cerrado;
        ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost, 0));
        puerto = cerrado.serverPort();
    }
    ServidorConfigurado s(QStringLiteral("http://127.0.0.1:%1/labrantis/").arg(puerto));
    Red red(true);
    GuionTest guion;

    FormGesGeneral w(*e.m);
    CargaYEspera(w);
    EXPECT_TRUE(w.VersionDisponible.isEmpty());
    EXPECT_TRUE(w.TextoNovedades.isEmpty());
    w.TickTimer1();
    EXPECT_TRUE(w.LabelNovedades()->text().isEmpty());

    guion.Espera(Tipo::Aviso, QStringLiteral("Error de conexión"));
    Menu(w, "MenuComprobarActualizaciones")->trigger();
    EXPECT_TRUE(SinCopiasLocales(e));
}

TEST(Novedades, ServidorQueNoRespondeNoDetieneElArranqueYAgotaSuPlazo)
{
    Entorno e;
    PreparaCarpeta(e, 1);
    // It takes the connection and never answers. A download without its
    // time-out, the fault this is for, waits for ever; with it, each wait
    // ends after kEsperaDescargaMs, and three times that is a margin no load
    // on the machine reaches.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost, 0));
    ServidorConfigurado s(QStringLiteral("http://127.0.0.1:%1/labrantis/").arg(mudo.serverPort()));
    Red red(true);
    GuionTest guion;

    FormGesGeneral w(*e.m);
    ASSERT_TRUE(w.Carga());
    // The start did not wait for the answer: the download is still under way.
    EXPECT_NE(w.findChild<QObject*>(QStringLiteral("DescargaNovedades")), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.findChild<QObject*>(QStringLiteral("DescargaNovedades")); },
                                3 * kEsperaDescargaMs));
    EXPECT_TRUE(w.VersionDisponible.isEmpty());

    guion.Espera(Tipo::Aviso, QStringLiteral("Error de conexión"));
    QElapsedTimer reloj;
    reloj.start();
    Menu(w, "MenuComprobarActualizaciones")->trigger();
    EXPECT_LT(reloj.elapsed(), 3 * kEsperaDescargaMs);
    EXPECT_TRUE(SinCopiasLocales(e));
}

TEST(Novedades, ServidorQueNoTieneLosFicherosEsErrorDeConexion)
{
    ConServidor c(1, {});
    GuionTest guion;
    FormGesGeneral w(*c.e.m);
    w.VersionDisponible = QStringLiteral("3.60");   // from an earlier check
    CargaYEspera(w);
    EXPECT_EQ(w.VersionDisponible, QStringLiteral("3.60"));
    guion.Espera(Tipo::Aviso, QStringLiteral("Error de conexión"));
    Menu(w, "MenuComprobarActualizaciones")->trigger();
    EXPECT_EQ(w.VersionDisponible, QStringLiteral("3.60"));
    EXPECT_TRUE(SinCopiasLocales(c.e));
}

TEST(Novedades, SinRedNoSePreguntaAlServidor)
{
    ConServidor c(1, Publicados("3.60", "Novedad"), false);
    GuionTest guion;   // nothing is said

    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    Menu(w, "MenuComprobarActualizaciones")->trigger();
    QTest::qWait(50);
    EXPECT_TRUE(c.servidor.pedidos.isEmpty());
    EXPECT_TRUE(w.VersionDisponible.isEmpty());
}

// ---- "Actualizar ahora" -------------------------------------------------------

struct Lectura {
    explicit Lectura(const Entorno& e)
    {
        m.RutaPrograma = e.m->RutaPrograma;
        LeeFicheroAccesos(m);
    }
    Modelo m;
};

TEST(NovedadesActualizarAhora, AlDiaCancelarEnCadaConfirmacionNoCierraNada)
{
    const struct {
        int cancelaEn;   // 1 or 2
    } casos[] = {{1}, {2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cancelaEn);
        ConActualizador a;
        FormGesGeneral w(*a.e.m);
        ASSERT_TRUE(w.Carga());
        w.show();
        const QByteArray registro = LeeBytes(a.e.Ruta(QStringLiteral("Accesos.Acc")));
        {
            GuionTest guion;
            guion.Espera(Tipo::Mensaje, kDeTodasManeras, c.cancelaEn == 1 ? Respuesta::Cancelar : Respuesta::Aceptar);
            if (c.cancelaEn == 2)
                guion.Espera(Tipo::Mensaje, kSeCerrara, Respuesta::Cancelar);
            Menu(w, "MenuActualizarAhora")->trigger();
            for (const auto& v : guion.Vistas())
                EXPECT_EQ(v.titulo, kAviso);
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(a.navegador.abiertos.isEmpty());
        EXPECT_EQ(LeeBytes(a.e.Ruta(QStringLiteral("Accesos.Acc"))), registro);
        w.hide();
    }
}

TEST(NovedadesActualizarAhora, AlDiaConCopiaHaceLaCopiaAbreLaDescargaYTerminaSinGrabarAjustes)
{
    ConServidor c(1, Publicados("3.53", "Novedad"));
    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    // A change "Salir" would store: the update must leave the settings alone.
    w.GrupoVisible(FormGesGeneral::GrupoLateral::Explotacion, false);
    const QByteArray ajustes = LeeBytes(c.e.Ruta(QStringLiteral("General .Ges")));
    ASSERT_FALSE(ajustes.isEmpty());
    const QString copia =
        c.e.Ruta(NombrePropuestoCopiaSeguridad(*c.e.m, QDate::currentDate()) + QStringLiteral(".Zip"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Mensaje, kDeTodasManeras)
            .Espera(Tipo::Mensaje, kSeCerrara)
            .Espera(Tipo::Mensaje, kCopia);
        Menu(w, "MenuActualizarAhora")->trigger();
    }
    EXPECT_TRUE(QFile::exists(copia)) << copia.toStdString();
    EXPECT_EQ(c.navegador.abiertos,
              QStringList{QStringLiteral("https://127.0.0.1:%1/labrantis/descarga/").arg(c.servidor.Puerto())});
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(LeeBytes(c.e.Ruta(QStringLiteral("General .Ges"))), ajustes);
    Lectura leido(c.e);
    ASSERT_EQ(leido.m.NumAccesos(), 1);
    EXPECT_GT(leido.m.Accesos[1].HoraFinAcceso, 0.0);
    EXPECT_GE(leido.m.Accesos[1].HoraFinAcceso + 1e-6, leido.m.Accesos[1].HoraInicioAcceso);
}

TEST(NovedadesActualizarAhora, VersionNuevaUnaConfirmacionYSinCopiaSiSeCancela)
{
    ConActualizador a;
    FormGesGeneral w(*a.e.m);
    ASSERT_TRUE(w.Carga());
    w.VersionDisponible = QStringLiteral("3.60");
    {
        GuionTest guion;
        guion.Espera(Tipo::Mensaje, kPuedeActualizar).Espera(Tipo::Mensaje, kCopia, Respuesta::Cancelar);
        Menu(w, "MenuActualizarAhora")->trigger();
    }
    EXPECT_TRUE(QDir(a.e.m->RutaPrograma).entryList({QStringLiteral("*.Zip")}, QDir::Files).isEmpty());
    EXPECT_EQ(a.navegador.abiertos, QStringList{QStringLiteral("https://act.example.org/labrantis/descarga/")});
    EXPECT_EQ(Lectura(a.e).m.NumAccesos(), 1);
}

TEST(NovedadesActualizarAhora, SinRedCierraSinAbrirNada)
{
    ConActualizador a(false);
    FormGesGeneral w(*a.e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    {
        GuionTest guion;
        guion.Espera(Tipo::Mensaje, kDeTodasManeras)
            .Espera(Tipo::Mensaje, kSeCerrara)
            .Espera(Tipo::Mensaje, kCopia, Respuesta::Cancelar);
        Menu(w, "MenuActualizarAhora")->trigger();
    }
    EXPECT_TRUE(a.navegador.abiertos.isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Lectura(a.e).m.NumAccesos(), 1);
}

TEST(NovedadesActualizarAhora, CopiaFallidaNoCierraElPrograma)
{
    ConActualizador a;
    FormGesGeneral w(*a.e.m);
    ASSERT_TRUE(w.Carga());
    w.show();
    // A folder where the archive should go: it cannot be written.
    QDir().mkpath(a.e.Ruta(NombrePropuestoCopiaSeguridad(*a.e.m, QDate::currentDate()) + QStringLiteral(".Zip")));
    const QByteArray registro = LeeBytes(a.e.Ruta(QStringLiteral("Accesos.Acc")));
    {
        GuionTest guion;
        guion.Espera(Tipo::Mensaje, kDeTodasManeras).Espera(Tipo::Mensaje, kSeCerrara).Espera(Tipo::Mensaje, kCopia);
        guion.EsperaQueEmpiece(Tipo::Aviso, kMensajeCopiaFallida);
        Menu(w, "MenuActualizarAhora")->trigger();
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(a.navegador.abiertos.isEmpty());
    EXPECT_EQ(LeeBytes(a.e.Ruta(QStringLiteral("Accesos.Acc"))), registro);
}

// ---- The updater window ---------------------------------------------------------

TEST(FormDescarga, TextosYColoresDeLosEnlaces)
{
    Entorno e;
    ServidorConfigurado s(QStringLiteral("https://act.example.org/labrantis/"));
    FormDescarga d(*e.m, QStringLiteral("3.60"));
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Actualizador"));
    EXPECT_EQ(Hijo<QLabel>(&d, "Label3")->text(), QStringLiteral("Existen nuevas actualizaciones del programa"));
    EXPECT_EQ(Hijo<QLabel>(&d, "Label2")->text(), QStringLiteral("Página Web: "));
    EXPECT_EQ(Hijo<QLabel>(&d, "Label5")->text(), QStringLiteral("Web descarga: "));
    EXPECT_EQ(Hijo<QLabel>(&d, "Label7")->text(), QStringLiteral("Enlace actualización: "));
    EXPECT_EQ(Hijo<QLabel>(&d, "Label9")->text(),
              QStringLiteral("Para bajar el fichero de actualización directamente pinche el siguiente enlace:"));
    EXPECT_TRUE(
        Hijo<QLabel>(&d, "Label1")->text().startsWith(QStringLiteral("Para actualizar ir a la web del programa")));
    auto* web = Hijo<QLabel>(&d, "LabelWeb");
    auto* mejoras = Hijo<QLabel>(&d, "LabelMejoras");
    auto* actualizar = Hijo<QLabel>(&d, "LabelActualizar");
    EXPECT_EQ(web->text(), QStringLiteral("https://act.example.org/"));
    EXPECT_EQ(mejoras->text(), QStringLiteral("https://act.example.org/labrantis/"));
    EXPECT_EQ(actualizar->text(), QStringLiteral("https://act.example.org/labrantis/descarga/"));

    const QColor rojo(255, 0, 0), azul(0, 0, 255);
    for (QLabel* l : {web, mejoras, actualizar})
        EXPECT_EQ(ColorDe(l), rojo);
    Entra(mejoras);
    EXPECT_EQ(ColorDe(mejoras), azul);
    EXPECT_EQ(ColorDe(web), rojo);
    EXPECT_EQ(mejoras->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent mover(QEvent::MouseMove, QPointF(2, 2), d.mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &mover);
    EXPECT_EQ(ColorDe(mejoras), rojo);
}

TEST(FormDescarga, LosEnlacesDePaginaAbrenConRedYCierranSiempre)
{
    Entorno e;
    ServidorConfigurado s(QStringLiteral("https://act.example.org/labrantis/"));
    Escritorio navegador({QStringLiteral("https"), QStringLiteral("http")});
    GuionTest guion;
    const struct {
        const char* enlace;
        bool red;
        const char* abierta;
    } casos[] = {
        {"LabelWeb", true, "https://act.example.org/"},
        {"LabelMejoras", true, "https://act.example.org/labrantis/"},
        {"LabelWeb", false, nullptr},
        {"LabelMejoras", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.enlace) + (c.red ? " con red" : " sin red"));
        navegador.abiertos.clear();
        Red red(c.red);
        FormDescarga d(*e.m, QStringLiteral("3.60"));
        d.show();
        QTest::mouseClick(Hijo<QLabel>(&d, c.enlace), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.ActualizacionPedida());
        EXPECT_EQ(navegador.abiertos, c.abierta ? QStringList{QString::fromUtf8(c.abierta)} : QStringList());
    }
}

TEST(FormDescarga, EnlaceDeActualizacionPideConfirmacion)
{
    Entorno e;
    ServidorConfigurado s(QStringLiteral("https://act.example.org/labrantis/"));
    Escritorio navegador({QStringLiteral("https"), QStringLiteral("http")});
    Red red(true);
    FormDescarga d(*e.m, QStringLiteral("3.60"));
    d.show();
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kEnlaceActualizar, Respuesta::Cancelar);
        QTest::mouseClick(Hijo<QLabel>(&d, "LabelActualizar"), Qt::LeftButton);
    }
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(navegador.abiertos.isEmpty());
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kEnlaceActualizar);
        QTest::mouseClick(Hijo<QLabel>(&d, "LabelActualizar"), Qt::LeftButton);
    }
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.ActualizacionPedida());
    EXPECT_EQ(navegador.abiertos, QStringList{QStringLiteral("https://act.example.org/labrantis/descarga/")});
}

TEST(FormDescarga, ActualizarDesdeElActualizadorTerminaLaEjecucionSinCopia)
{
    ConServidor c(1, Publicados("3.60", "Novedad"));
    FormGesGeneral w(*c.e.m);
    CargaYEspera(w);
    const QByteArray ajustes = LeeBytes(c.e.Ruta(QStringLiteral("General .Ges")));
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kEnlaceActualizar);
        AlAbrirseModal([](QDialog* d) {
            QTest::mouseClick(d->findChild<QLabel*>(QStringLiteral("LabelActualizar")), Qt::LeftButton);
        });
        Menu(w, "MenuComprobarActualizaciones")->trigger();
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(c.navegador.abiertos,
              QStringList{QStringLiteral("https://127.0.0.1:%1/labrantis/descarga/").arg(c.servidor.Puerto())});
    EXPECT_TRUE(QDir(c.e.m->RutaPrograma).entryList({QStringLiteral("*.Zip")}, QDir::Files).isEmpty());
    EXPECT_EQ(LeeBytes(c.e.Ruta(QStringLiteral("General .Ges"))), ajustes);
    EXPECT_EQ(Lectura(c.e).m.NumAccesos(), 1);
}

} // namespace

}  // namespace prueba_novedades_test
