#include "core/nombres_ficheros.h"

#include "core/modelo.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

const QStringList& PalabrasFicherosExplotacion()
{
    static const QStringList palabras = {
        QStringLiteral("Finca "), QStringLiteral("Asesores "), QStringLiteral("Maquinaria "),
        QStringLiteral("Almacen "), QStringLiteral("GI "), QStringLiteral("Personal "),
        QStringLiteral("Amortizaciones "), QStringLiteral("Campañas "),
        QStringLiteral("Campan\u00CC\u0192as "), QStringLiteral("Facturas compras "),
        QStringLiteral("Facturas Ventas "),
    };
    return palabras;
}

const QStringList& PalabrasFicherosCampaña()
{
    static const QStringList palabras = {
        QStringLiteral("Programacion "), QStringLiteral("Tratamientos "), QStringLiteral("Cosecha "),
        QStringLiteral("Fertilizantes "), QStringLiteral("Analisis "), QStringLiteral("Cultivos "),
        QStringLiteral("Orden "), QStringLiteral("Parcelas "), QStringLiteral("Partes "),
        QStringLiteral("Labores "), QStringLiteral("Riego "), QStringLiteral("Plantacion "),
        QStringLiteral("Mantenimiento "), QStringLiteral("Desinfeccion "), QStringLiteral("Estructurales "),
        QStringLiteral("Rastrojos "), QStringLiteral("Residuos "), QStringLiteral("Actuaciones "),
        QStringLiteral("Revision "), QStringLiteral("Justificacion "), QStringLiteral("Historial "),
        QStringLiteral("Operaciones "),
    };
    return palabras;
}

namespace {

// The campaign files there are under the old suffix, each with its name
// under the new one; false (and *ocupado set) when a new name is taken.
bool CambiosFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                            QList<QPair<QString, QString>>* cambios, QString* ocupado)
{
    for (const QString& palabra : PalabrasFicherosCampaña()) {
        const QString origen = m.RutaExplotacion + palabra + sufijoAntiguo;
        const QString destino = m.RutaExplotacion + palabra + sufijoNuevo;
        if (!QFile::exists(origen))
            continue;
        if (QFile::exists(destino)) {
            if (ocupado)
                *ocupado = palabra + sufijoNuevo;
            return false;
        }
        cambios->append({origen, destino});
    }
    return true;
}

bool MismoFicheroCampaña(const QString& ruta1, const QString& ruta2)
{
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(ruta1).constData(), &a) == 0
           && ::stat(QFile::encodeName(ruta2).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool RenombraFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                             QString* ocupado, QString* error)
{
    if (m.RutaExplotacion.isEmpty() || sufijoAntiguo == sufijoNuevo)
        return true;
    QList<QPair<QString, QString>> cambios;
    if (!CambiosFicherosCampaña(m, sufijoAntiguo, sufijoNuevo, &cambios, ocupado))
        return false;
    // A rename that fails (a name too long for the disk, a folder that
    // cannot be written) would leave the campaign's files split between
    // two names: the ones renamed go back, and nothing has moved.
    for (qsizetype k = 0; k < cambios.size(); ++k) {
        QFile fichero(cambios[k].first);
        if (fichero.rename(cambios[k].second))
            continue;
        if (error)
            *error = QFileInfo(cambios[k].second).fileName() + QStringLiteral(": ") + fichero.errorString();
        while (--k >= 0)
            QFile::rename(cambios[k].second, cambios[k].first);
        return false;
    }
    return true;
}

bool CopiaFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                          QString* ocupado, QString* error)
{
    if (m.RutaExplotacion.isEmpty() || sufijoAntiguo == sufijoNuevo)
        return true;
    QList<QPair<QString, QString>> cambios;
    if (!CambiosFicherosCampaña(m, sufijoAntiguo, sufijoNuevo, &cambios, ocupado))
        return false;
    QStringList copiados;
    for (const auto& [origen, destino] : cambios) {
        QFile fichero(origen);
        if (!fichero.copy(destino)) {
            if (error)
                *error = QFileInfo(destino).fileName() + QStringLiteral(": ") + fichero.errorString();
            for (const QString& copiado : copiados)
                QFile::remove(copiado);
            return false;
        }
        copiados << destino;
    }
    return true;
}

void BorraFicherosCampaña(const Modelo& m, const QString& sufijo)
{
    if (m.RutaExplotacion.isEmpty())
        return;
    for (const QString& palabra : PalabrasFicherosCampaña())
        QFile::remove(m.RutaExplotacion + palabra + sufijo);
}

bool MismosFicherosCampaña(const Modelo& m, const QString& sufijo1, const QString& sufijo2)
{
    if (sufijo1 == sufijo2)
        return true;
    if (sufijo1.compare(sufijo2, Qt::CaseInsensitive) != 0)
        return false;
    for (const QString& palabra : PalabrasFicherosCampaña())
        if (MismoFicheroCampaña(m.RutaExplotacion + palabra + sufijo1, m.RutaExplotacion + palabra + sufijo2))
            return true;
    return false;
}
