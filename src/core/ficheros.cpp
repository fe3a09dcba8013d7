#include "core/ficheros.h"

#include "core/disco.h"
#include "core/modelo.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {
QHash<QString, QByteArray>* ficherosEnMemoria = nullptr;
int fallosGrabacion = 0;
} // namespace

void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros) { ficherosEnMemoria = ficheros; }

int NumFallosGrabacion() { return fallosGrabacion; }

bool ExisteFicheroRegular(const QString& ruta)
{
    if (ficherosEnMemoria)
        return ficherosEnMemoria->contains(ruta);
    const QFileInfo info(ruta);
    return info.exists() && info.isFile() && !info.isHidden();
}

bool CompruebaFichero(Modelo& m, const QString& ruta)
{
    const bool existe = ExisteFicheroRegular(ruta);
    m.ExisteFichero = existe ? 2 : 1;
    return existe;
}

void LeeItems(const QByteArray& datos, const std::function<void(LectorBinario&)>& declaracion)
{
    LectorBinario lector(datos);
    declaracion(lector);
}

bool LeeFicheroItems(Modelo& m, const QString& ruta,
                     const std::function<void(LectorBinario&)>& declaracion)
{
    if (!CompruebaFichero(m, ruta))
        return false;
    if (ficherosEnMemoria) {
        LeeItems(ficherosEnMemoria->value(ruta), declaracion);
        return true;
    }
    QFile f(ruta);
    // A file that cannot be opened reads as an empty one, as any damage does.
    const QByteArray datos = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    LeeItems(datos, declaracion);
    return true;
}

QByteArray CodificaItems(const std::function<void(EscritorBinario&)>& declaracion)
{
    EscritorBinario escritor;
    declaracion(escritor);
    return escritor.Datos();
}

bool EscribeFicheroAtomico(const QString& ruta, const QByteArray& datos, QString* error)
{
    if (ficherosEnMemoria) {
        ficherosEnMemoria->insert(ruta, datos);
        return true;
    }
    QSaveFile f(ruta);
    // The buffer is flushed and checked here: commit() renames the temporary
    // file over the old one even when its own last flush failed (a full
    // disk), which would replace a good file with a short one.
    const bool escrito = f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size() && f.flush()
                         && f.error() == QFileDevice::NoError;
    if (!escrito || !f.commit()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool GrabaFicheroItems(Modelo& m, const QString& ruta,
                       const std::function<void(EscritorBinario&)>& declaracion)
{
    return GrabaBytes(m, ruta, ruta.isEmpty() ? QByteArray() : CodificaItems(declaracion));
}

bool GrabaBytes(Modelo& m, const QString& ruta, const QByteArray& datos)
{
    QString error;
    if (ruta.isEmpty())
        error = QStringLiteral("No hay ninguna explotación o campaña seleccionada.");
    else if (EscribeFicheroAtomico(ruta, datos, &error))
        return true;
    ++fallosGrabacion;
    const QString mensaje = QStringLiteral("No se ha podido grabar el fichero \"%1\".\n%2")
                                .arg(QFileInfo(ruta).fileName(), error);
    if (m.AvisoErrorGrabacion)
        m.AvisoErrorGrabacion(mensaje);
    else
        qWarning().noquote() << mensaje;
    return false;
}
