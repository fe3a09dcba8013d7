#pragma once
// The files a clean-up of the writer's leftovers finds beside a data file:
// the user's own copies under any name, a run's temporary files fresh, old
// and still being written, and what only looks like one. Planted in a
// folder, then checked once the start or the holding's opening has swept it.

#include "base/fichero.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prueba_temporales {

// A name beside the data file `base` ("" is the data file itself), aged
// past the minute a writer may be at work or not, and whether it stays.
struct CasoTemporal {
    const char* sufijo;
    bool viejo;
    bool queda;
};

inline const std::vector<CasoTemporal>& CasosTemporales()
{
    static const std::vector<CasoTemporal> casos = {
        {"", true, true},
        // Copies a person makes by hand.
        {".backup", true, true},
        {".copia1", true, true},
        {".backup.old123", true, true},
        {".aB3dE9", true, true},
        {".aB3dE9.Zy8Xw7", true, true},
        {".dañado-20240101-101010", true, true},
        // The writer's own temporary names: fresh ones may be another run's.
        {".labrantis-tmp-Q1w2E3", true, false},
        {".labrantis-tmp-zzzzzz", false, true},
        {".labrantis-tmp-Q1w2E", true, true},
        {".labrantis-tmp-Q1w2E3x", true, true},
        {".labrantis-tmp-Q1-2E3", true, true},
        {".labrantis-tmp-Q1w2E3.backup", true, true},
    };
    return casos;
}

// Sets the modification time of `ruta` (a link itself, not what it points
// to) `segundos` back.
inline void Envejece(const QString& ruta, int segundos)
{
    timespec veces[2];
    clock_gettime(CLOCK_REALTIME, &veces[0]);
    veces[0].tv_sec -= segundos;
    veces[1] = veces[0];
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), veces, AT_SYMLINK_NOFOLLOW), 0)
        << ruta.toStdString();
}

// What the sweep must leave alone whatever its name and age: a folder, a
// link and a pipe with the mark, and the temporary file of a writer at work
// for minutes (another run's), for which `escritor` keeps the writer alive.
struct Plantados {
    QString carpeta;
    QString base;
    QTemporaryDir fuera;
    QString destinoEnlace;
    std::unique_ptr<FicheroAtomico> escritor;
    QString temporalEscritor;
};

inline QStringList NombresEn(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

// Plants every case beside `base` in `carpeta`, and a catalogue's old
// temporary file and a long-running writer's.
inline void PlantaTemporales(Plantados& p, const QString& carpeta, const QString& base)
{
    p.carpeta = carpeta;
    p.base = base;
    const QString ruta = carpeta + QLatin1Char('/') + base;
    for (const CasoTemporal& c : CasosTemporales()) {
        const QString nombre = ruta + QString::fromUtf8(c.sufijo);
        if (!QFileInfo::exists(nombre))
            EscribeBytes(nombre, "copia del usuario");
        if (c.viejo) {
            ASSERT_NO_FATAL_FAILURE(Envejece(nombre, 120));
        }
    }
    const QString catalogo = carpeta + QStringLiteral("/Plagas .Plg.labrantis-tmp-aB3dE9");
    EscribeBytes(catalogo, "a medias");
    ASSERT_NO_FATAL_FAILURE(Envejece(catalogo, 3600));

    ASSERT_TRUE(QDir().mkpath(ruta + QStringLiteral(".labrantis-tmp-carpet")));
    ASSERT_NO_FATAL_FAILURE(Envejece(ruta + QStringLiteral(".labrantis-tmp-carpet"), 120));
    p.destinoEnlace = p.fuera.filePath(QStringLiteral("ajeno"));
    EscribeBytes(p.destinoEnlace, "ajeno");
    ASSERT_TRUE(QFile::link(p.destinoEnlace, ruta + QStringLiteral(".labrantis-tmp-enlace")));
    ASSERT_NO_FATAL_FAILURE(Envejece(ruta + QStringLiteral(".labrantis-tmp-enlace"), 120));
    const QString tubo = ruta + QStringLiteral(".labrantis-tmp-tuberi");
    ASSERT_EQ(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(Envejece(tubo, 120));

    // A writer of the same file still at work, quiet for two minutes.
    const QStringList antes = NombresEn(carpeta);
    p.escritor = std::make_unique<FicheroAtomico>(ruta);
    ASSERT_TRUE(p.escritor->Escribe("a medias", 8));
    for (const QString& n : NombresEn(carpeta))
        if (!antes.contains(n))
            p.temporalEscritor = n;
    ASSERT_TRUE(EsNombreTemporal(p.temporalEscritor)) << p.temporalEscritor.toStdString();
    ASSERT_NO_FATAL_FAILURE(Envejece(carpeta + QLatin1Char('/') + p.temporalEscritor, 120));
}

// What stayed after the sweep: the cases, the catalogue's leftover gone, and
// the rest untouched; then the writer at work still puts its file in place.
inline void CompruebaTemporales(Plantados& p)
{
    const QStringList quedan = NombresEn(p.carpeta);
    for (const CasoTemporal& c : CasosTemporales())
        EXPECT_EQ(quedan.contains(p.base + QString::fromUtf8(c.sufijo)), c.queda) << p.base.toStdString() << c.sufijo;
    EXPECT_FALSE(quedan.contains(QStringLiteral("Plagas .Plg.labrantis-tmp-aB3dE9")));
    for (const char* otro : {".labrantis-tmp-carpet", ".labrantis-tmp-enlace", ".labrantis-tmp-tuberi"})
        EXPECT_TRUE(quedan.contains(p.base + QString::fromUtf8(otro))) << otro;
    EXPECT_EQ(LeeBytes(p.destinoEnlace), "ajeno");
    EXPECT_TRUE(quedan.contains(p.temporalEscritor)) << "the file of a writer at work";
    QString error;
    EXPECT_TRUE(p.escritor->Termina(&error)) << error.toStdString();
    EXPECT_EQ(LeeBytes(p.carpeta + QLatin1Char('/') + p.base), "a medias");
}

} // namespace prueba_temporales
