#include "core/ficheros.h"

#include "core/disco.h"
#include "core/modelo.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {
int fallosGrabacion = 0;
void (*avisoTrasGrabar)() = nullptr;
// The read apart that has not been applied yet (main thread only): a damage
// note of a later file waits for it, so the notes keep the files' order.
LecturaAparte* lecturaPendiente = nullptr;
bool AvisaFalloGrabacion(Modelo& m, const QString& ruta, const QString& error);
} // namespace

int NumFallosGrabacion() { return fallosGrabacion; }

void AvisaTrasGrabar(void (*aviso)()) { avisoTrasGrabar = aviso; }

namespace {
bool Grabado()
{
    if (avisoTrasGrabar)
        avisoTrasGrabar();
    return true;
}
} // namespace

bool ExisteFicheroRegular(const QString& ruta)
{
    if (const auto* enMemoria = FicherosEnMemoria())
        return enMemoria->contains(ruta);
    const QFileInfo info(ruta);
    return info.exists() && info.isFile() && !info.isHidden();
}

bool CompruebaFichero(Modelo& m, const QString& ruta)
{
    const bool existe = ExisteFicheroRegular(ruta);
    m.ExisteFichero = existe ? 2 : 1;
    return existe;
}

bool LeeItems(const QByteArray& datos, const std::function<void(LectorBinario&)>& declaracion)
{
    if (LectorBinario::TamañoVentanaDePrueba() > 0) {
        QBuffer fuente;
        fuente.setData(datos);
        fuente.open(QIODevice::ReadOnly);
        LectorBinario lector(fuente, datos.size());
        declaracion(lector);
        return lector.Dañado();
    }
    LectorBinario lector(datos);
    declaracion(lector);
    return lector.Dañado();
}

namespace {

// A copy of the same bytes that an earlier run kept, so a file that stays
// damaged over several starts leaves one copy, not one per start.
QString CopiaIgual(const QString& ruta, const QByteArray& datos)
{
    const QFileInfo info(ruta);
    const QDir carpeta = info.dir();
    // Compared as text, not as a name pattern: a holding's name may hold a
    // "[", which a pattern takes for the start of a set of characters, and
    // then no copy would ever be found again.
    const QString prefijo = info.fileName() + QStringLiteral(".dañado-");
    for (const QString& nombre : carpeta.entryList(QDir::Files)) {
        if (!nombre.startsWith(prefijo))
            continue;
        QFile f(carpeta.filePath(nombre));
        if (f.size() == datos.size() && f.open(QIODevice::ReadOnly) && f.readAll() == datos)
            return f.fileName();
    }
    return QString();
}

QString GuardaCopia(const QString& ruta, const QByteArray& datos)
{
    if (datos.isEmpty())
        return QString();
    const QString igual = CopiaIgual(ruta, datos);
    if (!igual.isEmpty())
        return igual;
    // A copy of other bytes already holds this second's name when the file
    // was damaged anew within it: the next free second names this one, so
    // no damaged bytes are left without their copy.
    const QDateTime ahora = QDateTime::currentDateTime();
    for (int segundos = 0; segundos < 60; ++segundos) {
        const QString copia = ruta + QStringLiteral(".dañado-")
            + ahora.addSecs(segundos).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFileInfo::exists(copia))
            continue;
        return EscribeFicheroAtomico(copia, datos, nullptr) ? copia : QString();
    }
    return QString();
}

} // namespace

void AnotaFicheroDañado(Modelo& m, const QString& ruta, const QByteArray& datos)
{
    // An earlier file read apart is noted first.
    if (lecturaPendiente)
        lecturaPendiente->Termina(m);
    if (m.FicherosDañadosVistos.contains(ruta))
        return;
    m.FicherosDañadosVistos << ruta;
    m.FicherosDañadosPorAvisar.append(EstadoPrograma::FicheroDañado{ruta, GuardaCopia(ruta, datos)});
    if (m.AvisoFicheroDañado)
        m.AvisoFicheroDañado();
}

void BorraTemporalesAbandonados(const QString& carpeta)
{
    if (carpeta.isEmpty() || FicherosEnMemoria())
        return;
    // A holding's folder holds thousands of files: they are walked unsorted,
    // and only a name with the writer's mark is looked at more closely.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (EsNombreTemporal(it.fileName()))
            BorraTemporalAbandonado(it.filePath());
    }
}

bool AbreLecturaFichero(Modelo& m, const QString& ruta, LecturaFichero& l)
{
    l.ruta = ruta;
    if (!CompruebaFichero(m, ruta))
        return false;
    l.existe = true;
    if (const auto* enMemoria = FicherosEnMemoria()) {
        l.enMemoria = true;
        l.datos = enMemoria->value(ruta);
        return true;
    }
    // A file that cannot be opened reads as an empty one, as any damage does.
    l.abierto = AbreFicheroLectura(ruta, l.fichero);
    return true;
}

void DecodificaLecturaFichero(LecturaFichero& l, const std::function<void(LectorBinario&)>& declaracion)
{
    if (l.enMemoria || !l.abierto) {
        l.dañado = LeeItems(l.datos, declaracion);
        return;
    }
    const qint64 tamaño = l.fichero.size();
    if (tamaño <= 0) {
        // Not a plain file with a size: what it gives, in memory.
        LeeRestoFichero(l.fichero, l.datos);
        l.dañado = LeeItems(l.datos, declaracion);
        return;
    }
    // Decoded as it is read, through the reader's window: the whole file is
    // never in memory, except to keep a copy of a damaged one.
    {
        LectorBinario lector(l.fichero, tamaño);
        declaracion(lector);
        l.dañado = lector.Dañado();
    }
    if (l.dañado && l.fichero.seek(0))
        LeeRestoFichero(l.fichero, l.datos);
}

void TerminaLecturaFichero(Modelo& m, LecturaFichero& l)
{
    // Bytes in memory stand in for files in tests and tools: no copy, no note.
    if (l.dañado && !l.enMemoria)
        AnotaFicheroDañado(m, l.ruta, l.datos);
}

bool LeeFicheroItems(Modelo& m, const QString& ruta,
                     const std::function<void(LectorBinario&)>& declaracion)
{
    LecturaFichero l;
    if (!AbreLecturaFichero(m, ruta, l))
        return false;
    DecodificaLecturaFichero(l, declaracion);
    TerminaLecturaFichero(m, l);
    return true;
}

LecturaAparte::LecturaAparte(Modelo& m, const QString& ruta, std::function<void(LectorBinario&)> declaracion)
{
    Q_ASSERT(!lecturaPendiente);
    if (!AbreLecturaFichero(m, ruta, lectura_))
        return;
    // The decoding touches only the declaration's tables and the reader's
    // own or thread-local state; the rest waits for Termina on this thread.
    hilo_ = std::async(std::launch::async, [this, declaracion = std::move(declaracion)] {
        DecodificaLecturaFichero(lectura_, declaracion);
    });
    lecturaPendiente = this;
}

LecturaAparte::~LecturaAparte()
{
    if (hilo_.valid())
        hilo_.wait();
    if (lecturaPendiente == this)
        lecturaPendiente = nullptr;
}

void LecturaAparte::Termina(Modelo& m)
{
    if (lecturaPendiente == this)
        lecturaPendiente = nullptr;
    if (!hilo_.valid())
        return;
    // An exception of the decoding comes out here, as it would from a read
    // on this thread.
    hilo_.get();
    TerminaLecturaFichero(m, lectura_);
}

void LecturaAparte::TerminaTras(Modelo& m, const std::function<void()>& lecturas)
{
    try {
        lecturas();
    } catch (...) {
        // In file order this file came before the one that failed: its
        // damage is noted first, and its own failure is the one that leaves.
        Termina(m);
        throw;
    }
    Termina(m);
}

bool LeeBytesFichero(Modelo& m, const QString& ruta, QByteArray& datos)
{
    datos.clear();
    if (!CompruebaFichero(m, ruta))
        return false;
    if (const auto* enMemoria = FicherosEnMemoria()) {
        datos = enMemoria->value(ruta);
        return true;
    }
    // A file that cannot be opened reads as an empty one, as any damage does.
    LeeFicheroEntero(ruta, datos);
    return true;
}

QByteArray CodificaItems(const std::function<void(EscritorBinario&)>& declaracion)
{
    EscritorBinario escritor;
    declaracion(escritor);
    return escritor.Datos();
}

bool GrabaFicheroItems(Modelo& m, const QString& ruta,
                       const std::function<void(EscritorBinario&)>& declaracion)
{
    if (ruta.isEmpty())
        return GrabaBytes(m, ruta, QByteArray());
    QString error;
    if (EscribeFicheroItems(ruta, [&](EscritorBinario& a) { declaracion(a); return true; }, &error))
        return true;
    return AvisaFalloGrabacion(m, ruta, error);
}

bool EscribeFicheroItems(const QString& ruta, const std::function<bool(EscritorBinario&)>& declaracion,
                         QString* error)
{
    error->clear();
    if (ruta.isEmpty()) {
        *error = QStringLiteral("No hay ninguna explotación o campaña seleccionada.");
        return false;
    }
    // The bytes go to the temporary file as they are encoded; a write
    // stopped never replaces the old file.
    FicheroAtomico fichero(ruta);
    EscritorBinario escritor([&fichero](const char* p, qsizetype n) { return fichero.Escribe(p, n); });
    if (!declaracion(escritor))
        return false;
    escritor.Termina();
    return fichero.Termina(error) && Grabado();
}

bool GrabaBytes(Modelo& m, const QString& ruta, const QByteArray& datos)
{
    QString error;
    if (ruta.isEmpty())
        error = QStringLiteral("No hay ninguna explotación o campaña seleccionada.");
    else if (EscribeFicheroAtomico(ruta, datos, &error))
        return Grabado();
    return AvisaFalloGrabacion(m, ruta, error);
}

bool RechazaGrabacion(Modelo& m, const QString& ruta, const QString& motivo)
{
    return AvisaFalloGrabacion(m, ruta, motivo);
}

namespace {

bool AvisaFalloGrabacion(Modelo& m, const QString& ruta, const QString& error)
{
    ++fallosGrabacion;
    const QString mensaje = QStringLiteral("No se ha podido grabar el fichero \"%1\".\n%2")
                                .arg(QFileInfo(ruta).fileName(), error);
    if (m.AvisoErrorGrabacion)
        m.AvisoErrorGrabacion(mensaje);
    else
        qWarning().noquote() << mensaje;
    return false;
}

} // namespace
