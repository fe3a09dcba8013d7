#include "support/ayuda.h"

#include "core/cargas.h"
#include "core/rutas.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QPointer>
#include <QTimer>
#include <QFile>

QByteArray Hex(const char* texto)
{
    QByteArray limpio;
    for (const char* p = texto; *p; ++p)
        if (!QChar::isSpace(uchar(*p)))
            limpio.append(*p);
    return QByteArray::fromHex(limpio);
}

std::string HexDe(const QByteArray& datos)
{
    return datos.toHex(' ').toUpper().toStdString();
}

QByteArray LeeBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<QString, QByteArray> FicherosDePrograma(const Modelo& m)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(m.RutaPrograma, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        r[ruta.mid(m.RutaPrograma.size())] = LeeBytes(ruta);
    }
    return r;
}

QStringList FicherosCambiados(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues)
{
    QStringList r;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!despues.contains(it.key()) || despues.value(it.key()) != it.value())
            r << it.key();
    for (auto it = despues.cbegin(); it != despues.cend(); ++it)
        if (!antes.contains(it.key()))
            r << it.key();
    r.sort();
    return r;
}

namespace {

const QDateTime kFechaVieja(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

} // namespace

void EnvejeceFicheros(const Modelo& m)
{
    QDirIterator it(m.RutaPrograma, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << f.fileName().toStdString();
        ASSERT_TRUE(f.setFileTime(kFechaVieja, QFileDevice::FileModificationTime)) << f.fileName().toStdString();
    }
}

QStringList FicherosEscritos(const Modelo& m)
{
    QStringList r;
    QDirIterator it(m.RutaPrograma, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (it.fileInfo().lastModified() != kFechaVieja)
            r << ruta.mid(m.RutaPrograma.size());
    }
    r.sort();
    return r;
}

void EscribeBytes(const QString& ruta, const QByteArray& datos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(datos);
}

Entorno::Entorno() : m(std::make_unique<Modelo>())
{
    m->RutaPrograma = carpeta.path() + QLatin1Char('/');
    m->RutaExplotacion = m->RutaPrograma;
    m->AvisoErrorGrabacion = [this](const QString& e) { errores << e; };
}

std::unique_ptr<Modelo> OtraEjecucion(const Modelo& m)
{
    auto otra = std::make_unique<Modelo>();
    otra->RutaPrograma = m.RutaPrograma;
    otra->RutaExplotacion = m.RutaExplotacion;
    otra->SufijoExplotacion = m.SufijoExplotacion;
    otra->SufijoCampaña = m.SufijoCampaña;
    return otra;
}

void PreparaExplotacion(Modelo& m, const QString& nombre, const QStringList& campañas, int actual)
{
    m.Explotaciones.Crece();
    const int h = m.NumExplotaciones();
    m.Explotaciones[h].NombreExplotacion = nombre;
    m.ExplotacionActual = h;
    m.Campañas.NumCampañas[size_t(h)] = qint16(campañas.size());
    for (int c = 1; c <= campañas.size(); ++c)
        m.Campañas.Fila(h, c).NombreCampaña = campañas[c - 1];
    m.CampañaActual = actual;
    CalculaSufijoExplotacion(m);
    CalculaSufijoCampaña(m);
    EstableceRutaExplotacion(m);
    QDir().mkpath(m.RutaExplotacion);
}

GuionTest::GuionTest() : Dialogo::Guion([](const QString& e) { ADD_FAILURE() << e.toStdString(); }) {}

GuionTest::~GuionTest()
{
    EXPECT_TRUE(Completo()) << "Diálogos esperados que no llegaron: "
                            << Pendientes().join(QStringLiteral("; ")).toStdString();
}

namespace {
// The hooks set and not run yet, guards aside.
QList<QPointer<QTimer>>& ModalesPendientes()
{
    static QList<QPointer<QTimer>> pendientes;
    return pendientes;
}
} // namespace

namespace {
// The guards set in this test: dropped at its end whether they ran or not.
QList<QPointer<QTimer>>& GuardasModales()
{
    static QList<QPointer<QTimer>> guardas;
    return guardas;
}
} // namespace

void AlAbrirseModal(std::function<void(QDialog*)> accion, bool guarda)
{
    auto* temporizador = new QTimer;
    (guarda ? GuardasModales() : ModalesPendientes()).append(temporizador);
    auto intentos = std::make_shared<int>(0);
    // The dialog already open when the hook is set (a modal window the test
    // clicks in) is not the one its command opens: a command that runs an
    // event loop before its dialog shows (long work on a thread) would
    // otherwise hand that window to the hook.
    auto yaAbierto = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
    QObject::connect(temporizador, &QTimer::timeout, [temporizador, intentos, accion, yaAbierto] {
        QWidget* activo = QApplication::activeModalWidget();
        if (*yaAbierto && (activo != *yaAbierto || !activo->isVisible()))
            *yaAbierto = nullptr;
        auto* d = activo == *yaAbierto ? nullptr : qobject_cast<QDialog*>(activo);
        if (d && d->isVisible()) {
            temporizador->stop();
            ModalesPendientes().removeAll(temporizador);
            GuardasModales().removeAll(temporizador);
            temporizador->deleteLater();
            accion(d);
        } else if (++*intentos > 500) {
            temporizador->stop();
            ModalesPendientes().removeAll(temporizador);
            const bool eraGuarda = GuardasModales().removeAll(temporizador) > 0;
            temporizador->deleteLater();
            if (!eraGuarda)
                ADD_FAILURE() << "no modal dialog opened";
        }
    });
    temporizador->start(10);
}

void CompruebaModalesPendientes()
{
    for (const QPointer<QTimer>& t : std::as_const(GuardasModales()))
        if (t) {
            t->stop();
            t->deleteLater();
        }
    GuardasModales().clear();
    int n = 0;
    for (const QPointer<QTimer>& t : std::as_const(ModalesPendientes())) {
        if (!t)
            continue;
        ++n;
        t->stop();
        t->deleteLater();
    }
    ModalesPendientes().clear();
    if (n > 0)
        ADD_FAILURE() << n << " dialog hook(s) of this test never ran: the command opened no modal dialog";
}

void CierraVentanasSueltas()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<VentanaHub>> sueltas;
    Ventanas::ParaCadaHub([&](VentanaHub& h) { sueltas << &h; });
    for (const QPointer<VentanaHub>& h : sueltas)
        delete h.data();
}

void LlenaParcelasPropias(Modelo& m, int n)
{
    m.Parcelas.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        Parcela& p = m.Parcelas[k];
        p.NombreParcela = QStringLiteral("P%1").arg(k);
        p.TerminoParcela = QStringLiteral("Término %1").arg(k);
        p.ParajeParcela = QStringLiteral("Paraje %1").arg(k);
    }
}

void LlenaSectoresFincasCultivos(Modelo& x, float superficieNorte)
{
    auto parcela = [&](const char* nombre, const char* termino, float superficie) {
        x.Parcelas.Crece();
        Parcela& p = x.Parcelas.Ultima();
        p.NombreParcela = QString::fromUtf8(nombre);
        p.TerminoParcela = QString::fromUtf8(termino);
        p.SuperficieUtilParcela = superficie;
    };
    parcela("S1", "Lorca", 2.5f);
    parcela("S2", "Águilas", 1.25f);
    parcela("S3", "Lorca", 3);
    auto finca = [&](const char* nombre, const char* miembro, float superficie) {
        x.Fincas.Crece();
        Finca& f = x.Fincas.Ultima();
        f.NombreFinca = QString::fromUtf8(nombre);
        f.NumParcelasFinca = 1;
        f.ParcelasFinca[1].NombreParcelaFinca = QString::fromUtf8(miembro);
        f.SuperficieFinca = superficie;
    };
    finca("Finca Norte", "S1", superficieNorte);
    finca("Finca Este", "S2", 1.25f);
    auto cultivo = [&](const char* nombre, const char* sector) {
        x.CultivosCampaña.Crece();
        CultivoCampaña& c = x.CultivosCampaña.Ultima();
        c.NombreCultivoCampaña = QString::fromUtf8(nombre);
        c.NumParcelasCultivoCampaña = 1;
        c.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QString::fromUtf8(sector);
        for (Parcela& p : x.Parcelas)
            if (p.NombreParcela == QString::fromUtf8(sector))
                p.CultivoParcela = QString::fromUtf8(nombre);
    };
    cultivo("Olivo", "S1");
    cultivo("Almendro", "S2");
}

void CargaComoAlArrancar(Modelo& m, int h)
{
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
    m.ExplotacionActual = h;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    CargaFicherosExplotacion(m);
    m.CampañaActual = m.Campañas.Num(h);
    if (m.CampañaActual > 0) {
        CalculaSufijoCampaña(m);
        CargaFicherosCampaña(m);
    }
}

void AñadeCuentas(Modelo& m, std::initializer_list<const char*> nombres)
{
    for (const char* c : nombres) {
        m.Cuentas.Crece();
        m.Cuentas.Ultima().NombreCuenta = QString::fromUtf8(c);
    }
}

void AñadeGrupos(Modelo& m, std::initializer_list<const char*> nombres)
{
    for (const char* g : nombres) {
        m.Grupos.Crece();
        m.Grupos.Ultima().NombreGrupo = QString::fromUtf8(g);
    }
}

void AñadeCategorias(Modelo& m, std::initializer_list<const char*> nombres)
{
    for (const char* c : nombres) {
        m.Categorias.Crece();
        m.Categorias.Ultima().NombreCategoria = QString::fromUtf8(c);
    }
}

void AñadePlaga(Modelo& m, int tipo, const QString& comun, const QString& cientifico)
{
    m.Plagas.Crece();
    Plaga& p = m.Plagas.Ultima();
    p.TipoPlaga = qint16(tipo);
    p.NombreComunPlaga = comun;
    p.NombreCientificoPlaga = cientifico;
}

void AñadeDestinatarios(Modelo& m, std::initializer_list<const char*> nombres, const char* grupo)
{
    for (const char* d : nombres) {
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(d);
        if (grupo)
            m.Destinatarios.Ultima().GrupoDestinatario = QString::fromUtf8(grupo);
    }
}

void AñadeSubcategorias(Modelo& m, std::initializer_list<const char*> nombres, const char* categoria)
{
    for (const char* s : nombres) {
        m.Subcategorias.Crece();
        m.Subcategorias.Ultima().NombreSubcategoria = QString::fromUtf8(s);
        if (categoria)
            m.Subcategorias.Ultima().CategoriaSubcategoria = QString::fromUtf8(categoria);
    }
}

Apunte PiernaTransferencia(int sentido, float importe, qint16 campaña, double fecha)
{
    Apunte a;
    a.FechaApunte = fecha;
    a.TransferenciaApunte = -1;
    a.GastoApunte = sentido == 1 ? -1 : 0;
    a.SentidoTransferenciaApunte = qint16(sentido);
    a.ImporteTransferenciaApunte = importe;
    a.CampañaApunte = campaña;
    a.SubcategoriaApunte = QStringLiteral("Transferencia");
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    a.CuentaFinalApunte = QStringLiteral("Banco");
    return a;
}

void PreparaLibro(Modelo& m, int actual)
{
    PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, actual);
    LlenaSectoresFincasCultivos(m, 2.5f);
    m.TipoIvaCompras = 21;
    m.TipoIvaVentas = 12;
    m.NombreImpuesto = QStringLiteral("Iva");
    AñadeCuentas(m, {"Caja", "Banco"});
    AñadeDestinatarios(m, {"Agro SL"});
}
