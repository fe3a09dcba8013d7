#include "ventanas/copia_seguridad.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/nombres_ficheros.h"
#include "core/rutas.h"
#include "platform/archivo_zip.h"
#include "platform/dialogos.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QStringList& FicherosPrograma()
{
    static const QStringList nombres = {
        QStringLiteral("General .Ges"),     QStringLiteral("Explotaciones .Ges"),
        QStringLiteral("Categorias .Ges"),  QStringLiteral("Subcategorias .Ges"),
        QStringLiteral("Destinatarios .Ges"), QStringLiteral("Fitosanitarios .Ges"),
        QStringLiteral("Fertilizantes .Ges"), QStringLiteral("Fenologia .Ges"),
        QStringLiteral("Plagas .Ges"),      QStringLiteral("Cuentas .Ges"),
        QStringLiteral("Cultivos .Ges"),
    };
    return nombres;
}

// The users file is listed as "Version.Ver" but written as "Version.ver";
// names were matched without regard to case where the program was born, so a
// listed name is looked up the same way and archived as it is on disk. A
// name stored decomposed (an "ñ" as "n" and a combining tilde, as a copy made
// through some systems leaves the campaign list, which the program reads
// under that name too) matches its listed name as well.
//
// Many listed names match no file (records a campaign never had): each
// folder is listed once for the whole backup, not once for each of them,
// which took seconds in the folder of a holding with many campaigns.
class FicherosEnDisco {
public:
    explicit FicherosEnDisco(const QString& carpeta) : carpeta_(carpeta) {}

    // The listed name as it is on disk, or "" when no file matches it.
    QString Nombre(const QString& relativo)
    {
        if (QFileInfo::exists(carpeta_ + relativo))
            return relativo;
        const int barra = relativo.lastIndexOf(QLatin1Char('/'));
        const QString subcarpeta = relativo.left(barra + 1);
        return Presentes(subcarpeta).value(Clave(relativo.mid(barra + 1)));
    }

private:
    static QString Clave(const QString& nombre)
    {
        return nombre.normalized(QString::NormalizationForm_C).toCaseFolded();
    }
    // The files of a folder by their keys; of names that differ only in
    // case, the first in name order.
    const QHash<QString, QString>& Presentes(const QString& subcarpeta)
    {
        auto it = carpetas_.find(subcarpeta);
        if (it != carpetas_.end())
            return *it;
        QHash<QString, QString> presentes;
        for (const QString& p : QDir(carpeta_ + subcarpeta).entryList(QDir::Files | QDir::Hidden)) {
            const QString clave = Clave(p);
            if (!presentes.contains(clave))
                presentes.insert(clave, subcarpeta + p);
        }
        return *carpetas_.insert(subcarpeta, std::move(presentes));
    }

    QString carpeta_;
    QHash<QString, QHash<QString, QString>> carpetas_;
};

} // namespace

QString NombrePropuestoCopiaSeguridad(const Modelo& m, const QDate& dia)
{
    return QStringLiteral("Labrantis ") + TextoNumero(dia.day()) + QLatin1Char('-') + TextoNumero(dia.month())
           + QLatin1Char('-') + TextoNumero(dia.year()) + QStringLiteral(" V") + TextoNumero(m.VersionPrograma);
}

bool NombreCopiaSeguridadValido(const QString& nombre)
{
    if (nombre.trimmed().isEmpty() || nombre == QLatin1String("..") || nombre.contains(QLatin1Char('/')))
        return false;
    for (QChar c : nombre)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

QStringList NombresCopiaSeguridad(const Modelo& m, bool* excesivo)
{
    if (excesivo)
        *excesivo = false;
    QStringList nombres = {QStringLiteral("Version.Ver"), QStringLiteral("Accesos.Acc")};
    nombres += FicherosPrograma();

    // The test is made before each group, so a list is either complete or
    // stops before the group that would not fit.
    auto cabe = [&](qsizetype grupo) {
        if (nombres.size() + grupo <= MaxNombresCopiaSeguridad)
            return true;
        if (excesivo)
            *excesivo = true;
        return false;
    };

    const int numExplotaciones = m.NumExplotaciones();
    for (int k = 1; k <= numExplotaciones; ++k) {
        const QString& explotacion = m.Explotaciones[k].NombreExplotacion;
        const QString sufijo = LimpiaNombreSufijo(explotacion) + QStringLiteral(".Exp");
        const QStringList& palabras = PalabrasFicherosExplotacion();
        if (!cabe(palabras.size()))
            return nombres;
        for (const QString& palabra : palabras)
            nombres << explotacion + QLatin1Char('/') + palabra + sufijo;
    }
    for (int k = 1; k <= numExplotaciones; ++k) {
        const QString& explotacion = m.Explotaciones[k].NombreExplotacion;
        for (int j = 1; j <= m.Campañas.Num(k); ++j) {
            const QString sufijo = SufijoCampaña(explotacion, m.Campañas.Nombre(k, j));
            const QStringList& palabras = PalabrasFicherosCampaña();
            if (!cabe(palabras.size()))
                return nombres;
            for (const QString& palabra : palabras)
                nombres << explotacion + QLatin1Char('/') + palabra + sufijo;
        }
    }
    return nombres;
}

bool CreaCopiaSeguridad(Modelo& m, CopiaSeguridad& c, QWidget* padre)
{
    if (c.ModoCopiaSeguridad != -1)
        return false;
    c.CopiaSeguridadAbortada = 0;

    bool excesivo = false;
    const QStringList nombres = NombresCopiaSeguridad(m, &excesivo);
    if (excesivo) {
        Dialogo::Aviso(padre, kMensajeCopiaExcesiva);
        c.CopiaSeguridadAbortada = -1;
        return false;
    }
    if (!NombreCopiaSeguridadValido(c.NombreCopiaSeguridad)) {
        Dialogo::Aviso(padre, kMensajeNombreCopiaNoValido);
        c.CopiaSeguridadAbortada = -1;
        return false;
    }

    // No folder given means the program folder, where the updater puts its
    // backup; an empty folder must never turn into the root folder.
    const QString carpeta = c.CarpetaCopiaSeguridad.isEmpty() ? m.RutaPrograma : c.CarpetaCopiaSeguridad;
    const QString destino = RutaConBarra(carpeta) + c.NombreCopiaSeguridad + QStringLiteral(".Zip");
    ArchivoZip zip;
    bool bien = zip.Crea(destino);
    QSet<QString> puestos;
    FicherosEnDisco enDisco(m.RutaPrograma);
    for (const QString& listado : nombres) {
        if (!bien)
            break;
        // A holding whose name cannot be a folder has no files of its own,
        // and nothing outside the program folder may enter the archive.
        const int barra = listado.indexOf(QLatin1Char('/'));
        if (barra >= 0 && !NombreCarpetaValido(listado.left(barra)))
            continue;
        const QString nombre = enDisco.Nombre(listado);
        // Two holdings of the same name share one folder: its files go in once.
        if (nombre.isEmpty() || puestos.contains(nombre))
            continue;
        puestos.insert(nombre);
        bien = zip.Agrega(m.RutaPrograma + nombre, nombre);
    }
    // Closing writes the archive apart, checks it and only then puts it in
    // place of an older one of the same name.
    bien = bien && zip.Cierra();
    if (!bien) {
        Dialogo::Aviso(padre, kMensajeCopiaFallida + destino
                                  + (zip.Error().isEmpty() ? QString() : QStringLiteral(" (") + zip.Error()
                                                                             + QLatin1Char(')')));
        c.CopiaSeguridadAbortada = -1;
        return false;
    }
    c.ModoCopiaSeguridad = 0;
    return true;
}
