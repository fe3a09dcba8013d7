#include "core/arranque.h"
#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/primer_pintado.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QFileInfo>

namespace prueba_ficheros_danados_test {

namespace {

const QString kAviso = QStringLiteral("Los siguientes ficheros están dañados o incompletos.");

// Bytes that no writer made: a fixed pseudo-random sequence.
QByteArray BytesAlAzar(int n)
{
    QByteArray datos;
    quint32 x = 12345;
    for (int k = 0; k < n; ++k) {
        x = x * 1103515245u + 12345u;
        datos.append(char(x >> 16));
    }
    return datos;
}

QStringList CopiasDe(const QString& ruta)
{
    const QFileInfo info(ruta);
    QStringList rutas;
    for (const QString& n : info.dir().entryList({info.fileName() + QStringLiteral(".dañado-*")}, QDir::Files))
        rutas << info.dir().filePath(n);
    return rutas;
}

// Holding "Olivar" with campaign "2024" and three plots; gives the plots
// file's path.
QString PreparaCampañaConParcelas(Entorno& e)
{
    Modelo& m = *e.m;
    PreparaExplotacion(m, QStringLiteral("Olivar"), {QStringLiteral("2024")}, 1);
    EXPECT_TRUE(GrabaFicheroExplotaciones(m));
    EXPECT_TRUE(GrabaFicheroCampañas(m));
    for (const char* nombre : {"Norte", "Sur", "Huerta vieja"}) {
        m.Parcelas.Crece();
        m.Parcelas.Ultima().NombreParcela = QString::fromUtf8(nombre);
        m.Parcelas.Ultima().CultivoParcela = QStringLiteral("Olivo");
    }
    EXPECT_TRUE(GrabaFicheroParcelas(m));
    EXPECT_TRUE(GrabaFicheroGeneral(m));
    return RutaFicheroCampaña(m, QStringLiteral("Parcelas "));
}

} // namespace

TEST(FicherosDañados, ElArranqueLosDiceUnaVezYGuardaSuCopia)
{
    Entorno e;
    const QString parcelas = PreparaCampañaConParcelas(e);
    const QString general = e.Ruta(QStringLiteral("General .Ges"));
    // The plots file cut inside its third plot; the settings replaced by noise.
    const QByteArray cortado = LeeBytes(parcelas).left(LeeBytes(parcelas).size() * 2 / 3);
    EscribeBytes(parcelas, cortado);
    const QByteArray ruido = BytesAlAzar(300);
    EscribeBytes(general, ruido);

    // What the readers make of these bytes, read apart.
    auto aparte = OtraEjecucion(*e.m);
    LeeFicheroParcelas(*aparte);
    LeeFicheroGeneral(*aparte);

    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    FormGesGeneral w(*m);
    GuionTest guion;
    guion.EsperaQueEmpiece(Dialogo::Tipo::Mensaje, kAviso);
    ASSERT_TRUE(w.Carga());
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(guion.Vistas().size(), 1);
    const QString aviso = guion.Vistas()[0].texto;
    EXPECT_EQ(guion.Vistas()[0].titulo, Dialogo::kTituloAviso);
    EXPECT_TRUE(aviso.contains(QStringLiteral("\n- General .Ges\n"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\n- Olivar/Parcelas Olivar Ejercicio 2024.Cam\n")))
        << aviso.toStdString();

    // One copy of each, with the bytes as they were found, beside the file.
    for (const auto& [ruta, bytes] : {std::pair{general, ruido}, std::pair{parcelas, cortado}}) {
        const QStringList copias = CopiasDe(ruta);
        ASSERT_EQ(copias.size(), 1) << ruta.toStdString();
        EXPECT_EQ(LeeBytes(copias[0]), bytes) << ruta.toStdString();
        EXPECT_TRUE(aviso.contains(QFileInfo(copias[0]).fileName())) << aviso.toStdString();
    }

    // The tables read as tolerantly as ever.
    ASSERT_EQ(m->NumParcelas(), aparte->NumParcelas());
    ASSERT_GE(m->NumParcelas(), 2);
    EXPECT_EQ(m->Parcelas[1].NombreParcela, QStringLiteral("Norte"));
    EXPECT_EQ(m->Parcelas[2].NombreParcela, QStringLiteral("Sur"));
    EXPECT_EQ(m->TipoIvaCompras, aparte->TipoIvaCompras);
    EXPECT_EQ(m->SignoMoneda, aparte->SignoMoneda);
    EXPECT_EQ(m->Grupos.Num(), aparte->Grupos.Num());

    // Loaded again in the same run, nothing is told twice.
    BorraTablasCampaña(*m);
    CargaFicherosCampaña(*m);
    QApplication::processEvents();
    EXPECT_EQ(guion.Vistas().size(), 1);
}

TEST(FicherosDañados, UnArranqueSanoNoDiceNada)
{
    Entorno e;
    const QString parcelas = PreparaCampañaConParcelas(e);
    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    FormGesGeneral w(*m);
    GuionTest guion;
    ASSERT_TRUE(w.Carga());
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(guion.Vistas().isEmpty());
    EXPECT_EQ(m->NumParcelas(), 3);
    EXPECT_TRUE(CopiasDe(parcelas).isEmpty());
    EXPECT_TRUE(QDir(e.carpeta.path()).entryList({QStringLiteral("*.dañado-*")}).isEmpty());
}

// The start as the program makes it: the holdings list read while the
// window is made, the rest once it is up. Damaged files of both are named
// in one message, once the whole start is done.
TEST(FicherosDañados, LosDeUnArranqueSeDicenEnUnSoloAviso)
{
    Entorno e;
    const QString parcelas = PreparaCampañaConParcelas(e);
    const QString explotaciones = e.Ruta(QStringLiteral("Explotaciones .Ges"));
    // The holdings list one byte short, its holding still read whole; the
    // plots cut inside their third plot.
    EscribeBytes(explotaciones, LeeBytes(explotaciones).chopped(1));
    EscribeBytes(parcelas, LeeBytes(parcelas).left(LeeBytes(parcelas).size() * 2 / 3));

    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    std::unique_ptr<LecturaAparte> primeros = EmpiezaFicherosProgramaPrimeros(*m);
    FormGesGeneral w(*m);
    GuionTest guion;
    guion.EsperaQueEmpiece(Dialogo::Tipo::Mensaje, kAviso);
    ASSERT_TRUE(w.CargaPrimeraPantalla(std::move(primeros)));
    w.show();
    bool cargado = false;
    TrasPrimerPintado(w, [&] {
        w.CargaResto();
        cargado = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return cargado; }));
    QApplication::processEvents();
    ASSERT_EQ(guion.Vistas().size(), 1);
    const QString aviso = guion.Vistas()[0].texto;
    EXPECT_TRUE(aviso.contains(QStringLiteral("\n- Explotaciones .Ges\n"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\n- Olivar/Parcelas Olivar Ejercicio 2024.Cam\n")))
        << aviso.toStdString();
}

// "Gastos-ingresos" reads the holding's invoices before it opens the book. A
// damaged invoices file is told once the book has opened, over the book, and
// the book then stands in front and active, not behind the main window the
// message would go back to.
TEST(FicherosDañados, ElLibroAbiertoTrasElAvisoQuedaDelante)
{
    Entorno e;
    PreparaCampañaConParcelas(e);
    Modelo& preparado = *e.m;
    for (int k = 1; k <= 4; ++k) {
        preparado.FacturasCompra.Crece();
        preparado.FacturasCompra.Ultima().NumeroFacturaCompra = QStringLiteral("F-%1").arg(k);
        preparado.FacturasCompra.Ultima().DestinatarioFacturaCompra = QStringLiteral("Proveedor %1").arg(k);
    }
    ASSERT_TRUE(GrabaFicheroFacturasCompra(preparado));
    preparado.SignoMoneda = QStringLiteral("€");
    ASSERT_TRUE(GrabaFicheroGeneral(preparado));
    const QString facturas = RutaFicheroExplotacion(preparado, QStringLiteral("Facturas compras "));
    EscribeBytes(facturas, LeeBytes(facturas).left(LeeBytes(facturas).size() / 2));

    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    FormGesGeneral w(*m);
    ASSERT_TRUE(w.Carga());
    Activa(w);
    QApplication::processEvents();
    QString aviso;
    QPointer<QWidget> sobre;
    AlAbrirseModal([&](QDialog* d) {
        for (const QLabel* l : d->findChildren<QLabel*>())
            aviso += l->text();
        sobre = d->parentWidget();
        Pulsa(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    Pulsa(w, "BotonGI");
    auto* libro = Ventanas::Busca(QStringLiteral("FormGesGastosIngresos"));
    ASSERT_TRUE(libro);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aviso.isEmpty() && QApplication::activeWindow() == libro; }))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "");
    aviso.remove(QChar(0x200B));
    EXPECT_TRUE(aviso.contains(QFileInfo(facturas).fileName())) << aviso.toStdString();
    EXPECT_EQ(sobre, libro);
    delete libro;
}

}  // namespace prueba_ficheros_danados_test
