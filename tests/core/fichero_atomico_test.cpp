#include "base/fichero.h"
#include "core/arranque.h"
#include "core/ficheros.h"
#include "support/ayuda.h"
#include "support/temporales.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace prueba_fichero_atomico_test {

namespace {

QStringList Nombres(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

} // namespace

// The folder of a replaced file is synchronised once the file is in place,
// so that a power cut cannot bring back the older file; a refused write
// synchronises nothing.
TEST(FicheroAtomico, SincronizaLaCarpetaTrasRenombrar)
{
    QTemporaryDir d;
    QStringList carpetas;
    AnotaSincronizacionesCarpeta(&carpetas);
    const QString ruta = d.filePath(QStringLiteral("General .Ges"));
    EXPECT_TRUE(EscribeFicheroAtomico(ruta, "uno", nullptr));
    EXPECT_TRUE(EscribeFicheroAtomico(ruta, "dos", nullptr));
    EXPECT_FALSE(EscribeFicheroAtomico(ruta + QChar(0), "tres", nullptr));
    AnotaSincronizacionesCarpeta(nullptr);
    EXPECT_EQ(carpetas, QStringList({QFileInfo(d.path()).absoluteFilePath(), QFileInfo(d.path()).absoluteFilePath()}));
    EXPECT_EQ(LeeBytes(ruta), "dos");
    EXPECT_EQ(Nombres(d.path()), QStringList{QStringLiteral("General .Ges")});
}

// A data file that is a symbolic link to a file outside the folder: a save
// replaces the link itself with a regular file and leaves the file it
// pointed to as it was.
TEST(FicheroAtomico, GrabarSobreUnEnlaceNoTocaSuDestino)
{
    Entorno e;
    QTemporaryDir fuera;
    const QString destino = fuera.filePath(QStringLiteral("ajeno"));
    EscribeBytes(destino, "no es de Labrantis");
    const QString ruta = e.Ruta(QStringLiteral("Cuentas .Ges"));
    ASSERT_TRUE(QFile::link(destino, ruta));

    e.m->Cuentas.Crece();
    e.m->Cuentas[1].NombreCuenta = QStringLiteral("Caja");
    ASSERT_TRUE(GrabaFicheroCuentas(*e.m));
    EXPECT_EQ(LeeBytes(destino), "no es de Labrantis");
    const QFileInfo info(ruta);
    EXPECT_FALSE(info.isSymLink());
    EXPECT_TRUE(info.isFile());
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroCuentas(*otra);
    ASSERT_EQ(otra->Cuentas.Num(), 1);
    EXPECT_EQ(otra->Cuentas[1].NombreCuenta, QStringLiteral("Caja"));
    EXPECT_FALSE(Nombres(e.m->RutaPrograma).join(QLatin1Char('|')).contains(QStringLiteral("Cuentas .Ges.")))
        << "no temporary left beside it";
    EXPECT_TRUE(e.errores.isEmpty());
}

// A start removes from the program folder what a run killed between
// writing and renaming left there, and nothing else: only names with the
// writer's mark, of any kind of file, untouched for a minute and held by no
// writer. The user's own copies stay, whatever they are called.
TEST(FicheroAtomico, ElArranqueSoloBorraLosTemporalesAbandonados)
{
    Entorno e;
    prueba_temporales::Plantados p;
    ASSERT_NO_FATAL_FAILURE(prueba_temporales::PlantaTemporales(p, e.carpeta.path(), QStringLiteral("Cultivos .Ges")));
    Main(*e.m, e.carpeta.path());
    prueba_temporales::CompruebaTemporales(p);
}

// The writer's temporary file bears its mark beside the file it replaces,
// also when the file's name leaves no room for the whole mark: the start of
// the name is kept, cut at a whole character.
TEST(FicheroAtomico, ElTemporalLlevaLaMarcaDelEscritor)
{
    QTemporaryDir d;
    const QString marca = QStringLiteral(".labrantis-tmp-");
    for (const QString& nombre : {QStringLiteral("Programacion X.Cam"), QString(240, QLatin1Char('n')),
                                  QString(127, QChar(0x00F1))}) {
        SCOPED_TRACE(nombre.size());
        const QString ruta = d.filePath(nombre);
        FicheroAtomico f(ruta);
        ASSERT_TRUE(f.Escribe("x", 1));
        const QStringList nombres = Nombres(d.path());
        ASSERT_EQ(nombres.size(), 1);
        const QString temporal = nombres[0];
        EXPECT_TRUE(EsNombreTemporal(temporal)) << temporal.toStdString();
        EXPECT_LE(temporal.toUtf8().size(), 255);
        const QString inicio = temporal.left(temporal.size() - marca.size() - 6);
        EXPECT_EQ(temporal.mid(inicio.size(), marca.size()), marca);
        EXPECT_TRUE(nombre.startsWith(inicio));
        EXPECT_GE(inicio.size(), qMin(nombre.size(), 100));
        QString error;
        ASSERT_TRUE(f.Termina(&error)) << error.toStdString();
        EXPECT_EQ(Nombres(d.path()), QStringList{nombre});
        QFile::remove(ruta);
    }
}

// A file written in two steps leaves the old one whole until it is put in
// place: prepared and dropped, only the old file stays; prepared and put in
// place, it replaces the old one with nothing beside it.
TEST(FicheroAtomico, EnDosPasosNadaCambiaHastaColocarlo)
{
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("Programacion X.Cam"));
    ASSERT_TRUE(EscribeFicheroAtomico(ruta, "antes", nullptr));
    for (const bool coloca : {false, true}) {
        SCOPED_TRACE(coloca);
        {
            FicheroAtomico f(ruta);
            ASSERT_TRUE(f.Escribe("despues", 7));
            QString error;
            ASSERT_TRUE(f.Prepara(&error)) << error.toStdString();
            EXPECT_EQ(LeeBytes(ruta), "antes");
            EXPECT_EQ(Nombres(d.path()).size(), 2);
            if (coloca) {
                EXPECT_TRUE(f.Coloca(&error)) << error.toStdString();
            }
        }
        EXPECT_EQ(LeeBytes(ruta), coloca ? "despues" : "antes");
        EXPECT_EQ(Nombres(d.path()), QStringList{QStringLiteral("Programacion X.Cam")});
    }
}

}  // namespace prueba_fichero_atomico_test
