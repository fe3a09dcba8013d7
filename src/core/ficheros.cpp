#include "core/ficheros.h"

#include "core/disco.h"
#include "core/modelo.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {
int fallosGrabacion = 0;
bool AvisaFalloGrabacion(Modelo& m, const QString& ruta, const QString& error);
} // namespace

int NumFallosGrabacion() { return fallosGrabacion; }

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
    const QStringList copias = carpeta.entryList({info.fileName() + QStringLiteral(".dañado-*")}, QDir::Files);
    for (const QString& nombre : copias) {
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
    const QString copia = ruta + QStringLiteral(".dañado-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo::exists(copia) || !EscribeFicheroAtomico(copia, datos, nullptr))
        return QString();
    return copia;
}

} // namespace

void AnotaFicheroDañado(Modelo& m, const QString& ruta, const QByteArray& datos)
{
    if (m.FicherosDañadosVistos.contains(ruta))
        return;
    m.FicherosDañadosVistos << ruta;
    m.FicherosDañadosPorAvisar.append(EstadoPrograma::FicheroDañado{ruta, GuardaCopia(ruta, datos)});
    if (m.AvisoFicheroDañado)
        m.AvisoFicheroDañado();
}

bool LeeFicheroItems(Modelo& m, const QString& ruta,
                     const std::function<void(LectorBinario&)>& declaracion)
{
    if (!CompruebaFichero(m, ruta))
        return false;
    if (const auto* enMemoria = FicherosEnMemoria()) {
        LeeItems(enMemoria->value(ruta), declaracion);
        return true;
    }
    // A file that cannot be opened reads as an empty one, as any damage does.
    QFile fichero;
    if (!AbreFicheroLectura(ruta, fichero)) {
        if (LeeItems(QByteArray(), declaracion))
            AnotaFicheroDañado(m, ruta, QByteArray());
        return true;
    }
    const qint64 tamaño = fichero.size();
    if (tamaño <= 0) {
        // Not a plain file with a size: what it gives, in memory.
        QByteArray datos;
        LeeRestoFichero(fichero, datos);
        if (LeeItems(datos, declaracion))
            AnotaFicheroDañado(m, ruta, datos);
        return true;
    }
    // Decoded as it is read, through the reader's window: the whole file is
    // never in memory, except to keep a copy of a damaged one.
    bool dañado = false;
    {
        LectorBinario lector(fichero, tamaño);
        declaracion(lector);
        dañado = lector.Dañado();
    }
    if (dañado) {
        QByteArray datos;
        if (fichero.seek(0))
            LeeRestoFichero(fichero, datos);
        AnotaFicheroDañado(m, ruta, datos);
    }
    return true;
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
    // The bytes go to the temporary file as they are encoded.
    FicheroAtomico fichero(ruta);
    EscritorBinario escritor([&fichero](const char* p, qsizetype n) { return fichero.Escribe(p, n); });
    declaracion(escritor);
    escritor.Termina();
    QString error;
    if (fichero.Termina(&error))
        return true;
    return AvisaFalloGrabacion(m, ruta, error);
}

bool GrabaBytes(Modelo& m, const QString& ruta, const QByteArray& datos)
{
    QString error;
    if (ruta.isEmpty())
        error = QStringLiteral("No hay ninguna explotación o campaña seleccionada.");
    else if (EscribeFicheroAtomico(ruta, datos, &error))
        return true;
    return AvisaFalloGrabacion(m, ruta, error);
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
