#include "core/nombres_ficheros.h"

#include "base/motivo_error.h"
#include "core/modelo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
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

// 0 when `origen` now goes by `destino`, the system's error code when not.
// Both are in one folder, so the name changes in one step or not at all.
int RenombraFicheroCampaña(const QString& origen, const QString& destino)
{
    if (std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0)
        return 0;
    return errno;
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
    for (qsizetype k = 0; k < cambios.size(); ++k) {
        const int codigo = RenombraFicheroCampaña(cambios[k].first, cambios[k].second);
        if (codigo == 0)
            continue;
        QString motivo = QFileInfo(cambios[k].second).fileName() + QStringLiteral(": ") + MotivoErrorSistema(codigo);
        // Half a campaign under each name would load as neither: the files
        // already moved go back to the old name.
        for (qsizetype j = k - 1; j >= 0; --j)
            if (RenombraFicheroCampaña(cambios[j].second, cambios[j].first) != 0)
                motivo += QStringLiteral("; ") + QFileInfo(cambios[j].second).fileName()
                          + QStringLiteral(": no ha podido volver a su nombre anterior");
        if (ocupado)
            ocupado->clear();
        if (error)
            *error = motivo;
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
                *error = QFileInfo(destino).fileName() + QStringLiteral(": ") + MotivoErrorFichero(fichero);
            for (const QString& copiado : copiados)
                QFile::remove(copiado);
            return false;
        }
        copiados << destino;
    }
    return true;
}

QStringList FicherosCampaña(const Modelo& m, const QString& sufijo)
{
    QStringList nombres;
    for (const QString& palabra : PalabrasFicherosCampaña())
        if (QFile::exists(m.RutaExplotacion + palabra + sufijo))
            nombres << palabra + sufijo;
    return nombres;
}

bool BorraFicherosCampaña(const Modelo& m, const QString& sufijo, QString* error)
{
    if (m.RutaExplotacion.isEmpty())
        return true;
    QStringList motivos;
    for (const QString& palabra : PalabrasFicherosCampaña()) {
        QFile fichero(m.RutaExplotacion + palabra + sufijo);
        if (fichero.exists() && !fichero.remove())
            motivos << palabra + sufijo + QStringLiteral(": ") + MotivoErrorFichero(fichero);
    }
    if (error)
        *error = motivos.join(QStringLiteral("; "));
    return motivos.isEmpty();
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
