#include "platform/escritorio.h"
#include "platform/hoja_calculo.h"
#include "platform/progreso.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/hoja_leida.h"
#include "support/progreso.h"
#include "support/rutas.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <mutex>

namespace prueba_hoja_calculo_test {

HojaCalculo Ejemplo()
{
    HojaCalculo hoja;
    hoja.Anchos = {8, 12, 25};
    hoja.Alineaciones = {{QStringLiteral("A1:C1"), HojaCalculo::Alineacion::Centro},
                         {QStringLiteral("A2:A4"), HojaCalculo::Alineacion::Centro},
                         {QStringLiteral("C2:C4"), HojaCalculo::Alineacion::Derecha}};
    hoja.Filas = {{QStringLiteral("   Nº"), QStringLiteral("Nombre"), QStringLiteral("Precio")},
                  {QStringLiteral(" 1"), QStringLiteral("=1+1"), QStringLiteral("12,5")},
                  {QString(), QString(), QString()}};
    return hoja;
}

TEST(HojaCalculo, CeldasDeTextoAnchosYAlineaciones)
{
    QTemporaryDir carpeta;
    QString error;
    const QString ruta = GrabaHojaCalculo(Ejemplo(), carpeta.path() + QStringLiteral("/Exportaciones"),
                                          QStringLiteral("Fitosanitarios"), &error);
    ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith(QStringLiteral("Fitosanitarios 20")));
    EXPECT_TRUE(ruta.endsWith(QStringLiteral(".xlsx")));
    const HojaLeida h = LeeHojaLeida(ruta);
    EXPECT_EQ(h.textos.value(QStringLiteral("A1")), QStringLiteral("   Nº"));
    EXPECT_EQ(h.textos.value(QStringLiteral("B2")), QStringLiteral("=1+1"));
    EXPECT_EQ(h.tipos.value(QStringLiteral("B2")), QStringLiteral("s"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C2")), QStringLiteral("12,5"));
    EXPECT_FALSE(h.textos.contains(QStringLiteral("A3")));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("B1")), QStringLiteral("center"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("A2")), QStringLiteral("center"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("B2")), QString());
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("C2")), QStringLiteral("right"));
    // The file stores a width with the cell margins added.
    ASSERT_EQ(h.anchos.size(), 3);
    EXPECT_NEAR(h.anchos.value(1), 8, 1);
    EXPECT_NEAR(h.anchos.value(3), 25, 1);
    EXPECT_LT(h.anchos.value(1), h.anchos.value(2));
}

// Two exports in the same second make two files; nothing is overwritten.
TEST(HojaCalculo, NuncaSobrescribe)
{
    QTemporaryDir carpeta;
    QString error;
    QStringList rutas;
    for (int k = 0; k < 3; ++k)
        rutas << GrabaHojaCalculo(Ejemplo(), carpeta.path(), QStringLiteral("Fertilizantes"), &error);
    rutas.removeDuplicates();
    EXPECT_EQ(rutas.size(), 3);
    EXPECT_FALSE(rutas.contains(QString()));
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A folder that cannot be made (a file of that name stands there) is
// reported, no file is left, and nothing is handed to the desktop.
TEST(HojaCalculo, DestinoImposibleSeAvisaSinDejarFichero)
{
    QTemporaryDir carpeta;
    const QString destino = carpeta.path() + QStringLiteral("/Exportaciones");
    EscribeBytes(destino, QByteArray("no es una carpeta"));
    const QStringList abiertos = DocumentosAbiertos([&] {
        GuionTest guion;
        guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo guardar la hoja de cálculo en "));
        EXPECT_TRUE(ExportaHojaCalculo(nullptr, Ejemplo(), destino, QStringLiteral("Fitosanitarios")).isEmpty());
    });
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Exportaciones")});
    EXPECT_EQ(LeeBytes(destino), QByteArray("no es una carpeta"));
}

QStringList FicherosBajo(const QString& carpeta);

// On a full disk the workbook is not written, no file is left and the
// reason is told in Spanish.
TEST(HojaCalculo, DiscoLlenoSeDiceEnEspañolSinDejarFichero)
{
    QTemporaryDir carpeta;
    HojaCalculo hoja = Ejemplo();
    for (int k = 0; k < 20000; ++k)
        hoja.Filas.push_back({QString::number(k), QStringLiteral("Producto %1").arg(k), QStringLiteral("12,5")});
    const QString resultado = EnDiscoLleno(4000, [&] {
        QString error;
        const QString ruta = GrabaHojaCalculo(hoja, carpeta.path(), QStringLiteral("Fitosanitarios"), &error);
        return ruta.isEmpty() ? error : QStringLiteral("escrita en ") + ruta;
    });
    EXPECT_EQ(resultado.toStdString(), "no se pudo escribir el fichero de la hoja de cálculo");
    EXPECT_EQ(FicherosBajo(carpeta.path()), QStringList());
}

// A workbook written is handed to the desktop; unless a spreadsheet
// program took it (there is none, or the one there did not start) the
// export ends saying where the workbook was saved.
TEST(HojaCalculo, SeAbreYSiNingunProgramaLaTomaSeDiceDondeQuedo)
{
    const struct {
        bool hayPrograma, arranca, aviso;
    } casos[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.hayPrograma) + std::to_string(c.arranca));
        QTemporaryDir carpeta;
        const QString destino = carpeta.path() + QStringLiteral("/Exportaciones");
        SustituyeHayPrograma([&](const QString&) { return c.hayPrograma; });
        QString ruta;
        QStringList abiertos;
        {
            GuionTest guion;
            if (c.aviso)
                guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, QStringLiteral("Documento guardado en ") + destino +
                                                                 QStringLiteral("/Fitosanitarios 20"));
            abiertos = DocumentosAbiertos(
                [&] { ruta = ExportaHojaCalculo(nullptr, Ejemplo(), destino, QStringLiteral("Fitosanitarios")); },
                c.arranca);
        }
        SustituyeHayPrograma(nullptr);
        EXPECT_TRUE(QFile::exists(ruta));
        EXPECT_EQ(abiertos, c.hayPrograma ? QStringList{ruta} : QStringList());
    }
}

// Every file under `carpeta`, hidden ones and those in subfolders included.
QStringList FicherosBajo(const QString& carpeta)
{
    QStringList rutas;
    for (QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        rutas << it.next();
    return rutas;
}

// An export long enough to show its progress, cancelled there: no workbook
// and no temporary file are left, nothing is opened and nothing is said.
TEST(HojaCalculo, ExportacionCanceladaNoDejaFichero)
{
    QTemporaryDir carpeta;
    HojaCalculo hoja = Ejemplo();
    for (int k = 0; k < 200000; ++k)
        hoja.Filas.push_back({QString::number(k), QStringLiteral("Producto %1").arg(k), QStringLiteral("12,5")});
    const VisorFalso visor;
    const ProgresoInmediato inmediato;
    QString texto;
    const InicioRetenido retenido;
    CancelaProgresoAlAbrirse(&texto, &retenido);
    QString ruta;
    {
        GuionTest sinAvisos;
        ruta = ExportaHojaCalculo(nullptr, hoja, carpeta.path() + QStringLiteral("/Exportaciones"),
                                  QStringLiteral("Fitosanitarios"));
    }

    EXPECT_EQ(texto, QStringLiteral("Exportando la hoja de cálculo..."));
    EXPECT_TRUE(ruta.isEmpty());
    EXPECT_TRUE(visor.abiertos.isEmpty());
    EXPECT_EQ(FicherosBajo(carpeta.path()), QStringList());
}

namespace {

// A grid of three columns and `filas` rows: a heading, a cell written by
// hand, the rest made by the fill's function, which notes the threads that
// ask it and passes `retenido`'s hold, when given, at every cell.
struct RejillaContada {
    Rejilla grid;
    std::mutex cerrojo;
    QSet<Qt::HANDLE> hilos;

    explicit RejillaContada(int filas, const TrabajoRetenido* retenido = nullptr)
    {
        grid.EstableceColumnas(3);
        for (int c = 0; c < 3; ++c)
            grid.EstableceTexto(0, c, QStringLiteral("Col %1").arg(c));
        grid.EstableceTextos(filas, [this, retenido](int f, int c) {
            if (retenido)
                retenido->Espera();
            {
                std::lock_guard<std::mutex> l(cerrojo);
                hilos.insert(QThread::currentThreadId());
            }
            return c == 1 ? QStringLiteral("=%1+1").arg(f) : QString::number(f * 10 + c);
        });
        grid.EstableceTexto(2, 2, QStringLiteral("a mano"));
        grid.EstableceFilas(filas + 3);   // empty rows under the fill
    }
    HojaCalculo Hoja()
    {
        HojaCalculo hoja = Ejemplo();
        hoja.Filas.clear();
        hoja.DeRejilla = grid.Textos();
        return hoja;
    }
};

} // namespace

// A grid's rows are made on the export's own thread, not on the window's
// before the progress starts; the workbook is byte for byte the one its
// rows made beforehand give.
TEST(HojaCalculo, LasFilasDeUnaRejillaSeHacenEnElTrabajo)
{
    QTemporaryDir carpeta;
    RejillaContada r(500);
    HojaCalculo antes = Ejemplo();
    antes.Filas.clear();
    for (int f = 0; f < r.grid.Filas(); ++f) {
        QStringList fila;
        for (int c = 0; c < r.grid.Columnas(); ++c)
            fila << r.grid.Texto(f, c);
        antes.Filas.push_back(fila);
    }
    r.hilos.clear();
    SustituyeAbreDocumento([](const QString&) { return true; });
    const QString ruta = ExportaHojaCalculo(nullptr, r.Hoja(), carpeta.path(), QStringLiteral("Rejilla"));
    SustituyeAbreDocumento(nullptr);
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_FALSE(r.hilos.isEmpty());
    EXPECT_FALSE(r.hilos.contains(QThread::currentThreadId()));

    QString error;
    const QString referencia = GrabaHojaCalculo(antes, carpeta.path(), QStringLiteral("Filas"), &error);
    ASSERT_FALSE(referencia.isEmpty()) << error.toStdString();
    const HojaLeida hecha = LeeHojaLeida(ruta);
    const HojaLeida esperada = LeeHojaLeida(referencia);
    EXPECT_EQ(hecha.hojaXml, esperada.hojaXml);
    EXPECT_EQ(hecha.cadenasXml, esperada.cadenasXml);
    EXPECT_EQ(hecha.textos.value(QStringLiteral("C3")), QStringLiteral("a mano"));
    EXPECT_EQ(hecha.textos.value(QStringLiteral("B2")), QStringLiteral("=1+1"));
    EXPECT_EQ(hecha.ultimaFila, 501);
}

// A grid's export cancelled at its progress, while its rows are still being
// made (held at the first cell the export asks for until the cancel has
// come): no workbook and no temporary file.
TEST(HojaCalculo, UnaRejillaCanceladaNoDejaFichero)
{
    QTemporaryDir carpeta;
    const TrabajoRetenido retenido;
    RejillaContada r(200000, &retenido);
    const ProgresoInmediato inmediato;
    CancelaProgresoAlAbrirse(nullptr, &retenido);
    QString ruta;
    {
        GuionTest sinAvisos;
        ruta = ExportaHojaCalculo(nullptr, r.Hoja(), carpeta.path() + QStringLiteral("/Exportaciones"),
                                  QStringLiteral("Rejilla"));
    }
    EXPECT_TRUE(ruta.isEmpty());
    EXPECT_EQ(FicherosBajo(carpeta.path()), QStringList());
}

// Written with a progress that is never cancelled, the workbook is the same
// and every row counted.
TEST(HojaCalculo, ProgresoCuentaLasFilas)
{
    QTemporaryDir carpeta;
    Progreso progreso;
    QString error;
    const QString ruta = GrabaHojaCalculo(Ejemplo(), carpeta.path(), QStringLiteral("Cultivos"), &error, &progreso);
    ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();
    EXPECT_EQ(LeeHojaLeida(ruta).textos.value(QStringLiteral("B2")), QStringLiteral("=1+1"));
    EXPECT_GT(progreso.TotalPasos(), 3);
    EXPECT_EQ(progreso.Hechos(), progreso.TotalPasos());
}

// A progress cancelled before the first row: "" with no error and no file.
TEST(HojaCalculo, ProgresoYaCanceladoNoEscribe)
{
    QTemporaryDir carpeta;
    Progreso progreso;
    progreso.Cancela();
    QString error;
    EXPECT_TRUE(GrabaHojaCalculo(Ejemplo(), carpeta.path(), QStringLiteral("Cultivos"), &error, &progreso).isEmpty());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(FicherosBajo(carpeta.path()), QStringList());
}

// A listing of six columns as the crop expense listing hands it over: its
// heading row, numbers, dates, texts with marks the XML escapes and with
// leading spaces, amounts, empty cells, and empty rows under the list.
HojaCalculo HojaListado(Rejilla& grid, bool deRejilla)
{
    const int lineas = 60;
    grid.EstableceColumnas(6);
    const QStringList cabecera = {QStringLiteral("    Nº"), QStringLiteral("  Fecha"), QStringLiteral("  Subategoría"),
                                  QStringLiteral("  Categoría"), QStringLiteral("  Finca asociada"),
                                  QStringLiteral("          Gastos")};
    for (int c = 0; c < 6; ++c)
        grid.EstableceTexto(0, c, cabecera[c]);
    grid.EstableceTextos(lineas + 1, [](int f, int c) {
        if (f == 1)
            return c == 2 ? QStringLiteral("           TOTAL GASTOS PARA EL CULTIVO:") : QString();
        switch (c) {
        case 0:
            return QString::number(f - 1);
        case 1:
            return f % 7 == 0 ? QString() : QStringLiteral("%1/03/2025").arg(f % 28 + 1, 2, 10, QLatin1Char('0'));
        case 2:
            return QStringList{QStringLiteral("Gasóleo agrícola "), QStringLiteral("Poda & limpieza <olivar> "),
                               QStringLiteral("\"Abono\" 15-15-15 ")}[f % 3];
        case 3:
            return f % 5 == 0 ? QStringLiteral("=1+1 ") : QStringLiteral("Categoría %1 ").arg(f % 4);
        case 4:
            return f % 2 ? QStringLiteral("Peñalver ") : QString();
        default:
            return QStringLiteral("%1,%2 €").arg(f * 37 % 2000).arg(f % 100, 2, 10, QLatin1Char('0'));
        }
    });
    grid.EstableceTexto(1, 3, QStringLiteral("Olivar"));
    grid.EstableceFilas(lineas + 5);
    const QString fin = QString::number(lineas + 2);
    using A = HojaCalculo::Alineacion;
    HojaCalculo hoja;
    hoja.Anchos = {10, 15, 40, 30, 30, 15};
    hoja.Alineaciones = {{QStringLiteral("A1:F1"), A::Centro},       {QStringLiteral("A2:A") + fin, A::Centro},
                         {QStringLiteral("B2:B") + fin, A::Centro},  {QStringLiteral("C2:C") + fin, A::General},
                         {QStringLiteral("D2:D") + fin, A::General}, {QStringLiteral("E2:E") + fin, A::General},
                         {QStringLiteral("F2:F") + fin, A::Derecha}};
    if (deRejilla) {
        hoja.DeRejilla = grid.Textos();
        return hoja;
    }
    for (int f = 0; f < grid.Filas(); ++f) {
        QStringList fila;
        for (int c = 0; c < grid.Columnas(); ++c)
            fila << grid.Texto(f, c);
        hoja.Filas.push_back(fila);
    }
    return hoja;
}

// A listing's workbook is byte for byte the one first written (its date
// held), from a grid's texts and from rows made beforehand: how the sheet is
// put together may change, what it writes may not.
TEST(HojaCalculo, UnListadoSeEscribeByteAByte)
{
    for (const bool deRejilla : {true, false}) {
        SCOPED_TRACE(deRejilla ? "de la rejilla" : "de filas");
        Rejilla grid;
        const HojaCalculo hoja = HojaListado(grid, deRejilla);
        QTemporaryDir carpeta;
        QString error;
        Progreso progreso;
        FijaFechaHojaCalculo(1765800000);
        const QString ruta = GrabaHojaCalculo(hoja, carpeta.path(), QStringLiteral("Gastos por cultivo"), &error,
                                              &progreso);
        FijaFechaHojaCalculo(0);
        ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();
        EXPECT_EQ(progreso.Hechos(), progreso.TotalPasos());
        const QByteArray escrito = LeeBytes(ruta);
        const QString fixture = RutaFixture(QStringLiteral("salidas/hoja_listado.xlsx"));
        if (qEnvironmentVariableIntValue("LABRANTIS_ESCRIBE_SALIDAS") == 1 && deRejilla)
            EscribeBytes(fixture, escrito);
        const QByteArray esperado = LeeBytes(fixture);
        ASSERT_FALSE(esperado.isEmpty());
        qsizetype i = 0;
        while (i < escrito.size() && i < esperado.size() && escrito[i] == esperado[i])
            ++i;
        EXPECT_EQ(escrito.size(), esperado.size());
        EXPECT_EQ(i, esperado.size()) << "el primer byte distinto es el " << i;
        EXPECT_EQ(LeeHojaLeida(ruta).textos.value(QStringLiteral("C5")), QStringLiteral("Poda & limpieza <olivar> "));
    }
}

} // namespace prueba_hoja_calculo_test
