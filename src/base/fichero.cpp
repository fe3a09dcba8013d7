#include "base/fichero.h"

#include <QFile>
#include <QSaveFile>

namespace {
QHash<QString, QByteArray>* ficherosEnMemoria = nullptr;
QStringList* lecturasAnotadas = nullptr;
} // namespace

void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros) { ficherosEnMemoria = ficheros; }

QHash<QString, QByteArray>* FicherosEnMemoria() { return ficherosEnMemoria; }

void AnotaLecturas(QStringList* rutas) { lecturasAnotadas = rutas; }

bool AbreFicheroLectura(const QString& ruta, QFile& f)
{
    if (lecturasAnotadas)
        lecturasAnotadas->append(ruta);
    f.setFileName(ruta);
    return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LeeFicheroEntero(const QString& ruta, QByteArray& datos)
{
    QFile f;
    if (!AbreFicheroLectura(ruta, f)) {
        datos.clear();
        return false;
    }
    LeeRestoFichero(f, datos);
    return true;
}

void LeeRestoFichero(QFile& f, QByteArray& datos)
{
    const qint64 tamaño = f.size() - f.pos();
    if (tamaño <= 0) {
        // Not a plain file with a size: read what it gives.
        datos = f.readAll();
        return;
    }
    // resize() keeps the buffer's room, so a buffer passed again for each
    // file is allocated once for the largest.
    datos.resize(tamaño);
    qint64 leidos = 0;
    while (leidos < tamaño) {
        const qint64 n = f.read(datos.data() + leidos, tamaño - leidos);
        if (n <= 0)
            break;
        leidos += n;
    }
    datos.resize(leidos);
}

FicheroAtomico::FicheroAtomico(const QString& ruta) : ruta_(ruta)
{
    // The system would take the path only up to the NUL: another file.
    if (ruta.contains(QChar(0))) {
        rechazo_ = QStringLiteral("El nombre del fichero contiene un carácter nulo");
        bien_ = false;
        return;
    }
    if (ficherosEnMemoria)
        return;
    fichero_ = std::make_unique<QSaveFile>(ruta);
    bien_ = fichero_->open(QIODevice::WriteOnly);
}

FicheroAtomico::~FicheroAtomico()
{
    if (fichero_ && fichero_->isOpen())
        fichero_->cancelWriting();
}

bool FicheroAtomico::Escribe(const char* datos, qsizetype n)
{
    if (!rechazo_.isEmpty())
        return false;
    if (!fichero_) {
        enMemoria_.append(datos, n);
        return true;
    }
    bien_ = bien_ && fichero_->write(datos, n) == n;
    return bien_;
}

bool FicheroAtomico::Termina(QString* error)
{
    if (!rechazo_.isEmpty()) {
        if (error)
            *error = rechazo_;
        return false;
    }
    if (!fichero_) {
        ficherosEnMemoria->insert(ruta_, enMemoria_);
        return true;
    }
    // The buffer is flushed and checked here: commit() renames the temporary
    // file over the old one even when its own last flush failed (a full
    // disk), which would replace a good file with a short one. commit()
    // synchronises the file to the disk before the rename.
    const bool escrito = bien_ && fichero_->flush() && fichero_->error() == QFileDevice::NoError;
    if (!escrito || !fichero_->commit()) {
        if (error)
            *error = fichero_->errorString();
        fichero_->cancelWriting();
        return false;
    }
    return true;
}

bool EscribeFicheroAtomico(const QString& ruta, const QByteArray& datos, QString* error)
{
    if (ficherosEnMemoria && !ruta.contains(QChar(0))) {
        ficherosEnMemoria->insert(ruta, datos);
        return true;
    }
    FicheroAtomico f(ruta);
    f.Escribe(datos.constData(), datos.size());
    return f.Termina(error);
}
