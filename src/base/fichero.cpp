#include "base/fichero.h"

#include <QFile>
#include <QSaveFile>

namespace {
QHash<QString, QByteArray>* ficherosEnMemoria = nullptr;
QStringList* lecturasAnotadas = nullptr;
} // namespace

void AnotaLecturas(QStringList* rutas) { lecturasAnotadas = rutas; }

bool LeeFicheroEntero(const QString& ruta, QByteArray& datos)
{
    if (lecturasAnotadas)
        lecturasAnotadas->append(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        datos.clear();
        return false;
    }
    datos = f.readAll();
    return true;
}

void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros) { ficherosEnMemoria = ficheros; }

QHash<QString, QByteArray>* FicherosEnMemoria() { return ficherosEnMemoria; }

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
