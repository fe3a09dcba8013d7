#include "core/modelo.h"
#include "platform/medidas.h"
#include "ventanas/form_drive.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <map>

namespace prueba_form_drive_test {

namespace {

// Every column the picker can write, in every row of a small model: three
// rows per table, three enclosures per plot. `f` gets a readable key and the
// column itself.
template <class F>
void CadaColumna(Modelo& m, F f)
{
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        f(QStringLiteral("FichaFitosanitario ") + n, m.Fitosanitarios[k].FichaFitosanitario);
        f(QStringLiteral("FicheroAnalisis ") + n, m.Analisis[k].FicheroAnalisis);
        for (int j = 1; j <= 3; ++j)
            f(QStringLiteral("FicheroRecintoParcela %1.%2").arg(k).arg(j),
              m.Parcelas[k].RecintosParcela[size_t(j)].FicheroRecintoParcela);
        f(QStringLiteral("FichaEstructural ") + n, m.Estructurales[k].FichaEstructural);
        f(QStringLiteral("FichaRastrojo ") + n, m.Rastrojos[k].FichaRastrojo);
        f(QStringLiteral("FichaResiduo ") + n, m.Residuos[k].FichaResiduo);
        f(QStringLiteral("FichaPlaga ") + n, m.Plagas[k].FichaPlaga);
        f(QStringLiteral("FotoPlaga ") + n, m.Plagas[k].FotoPlaga);
        f(QStringLiteral("FicheroApunte ") + n, m.Apuntes[k].FicheroApunte);
        f(QStringLiteral("FicheroFacturaCompra ") + n, m.FacturasCompra[k].FicheroFacturaCompra);
        f(QStringLiteral("FicheroFacturaVenta ") + n, m.FacturasVenta[k].FicheroFacturaVenta);
    }
}

void Llena(Modelo& m)
{
    m.Fitosanitarios.Redimensiona(3);
    m.Analisis.Redimensiona(3);
    m.Parcelas.Redimensiona(3);
    for (int k = 1; k <= 3; ++k)
        m.Parcelas[k].NumRecintosParcela = 3;
    m.Estructurales.Redimensiona(3);
    m.Rastrojos.Redimensiona(3);
    m.Residuos.Redimensiona(3);
    m.Plagas.Redimensiona(3);
    m.Apuntes.Redimensiona(3);
    m.FacturasCompra.Redimensiona(3);
    m.FacturasVenta.Redimensiona(3);
    CadaColumna(m, [](const QString& clave, auto& columna) { columna = QStringLiteral("antes ") + clave; });
}

// The columns that differ from the value Llena gave them, as
// "column row: value" lines.
QStringList Cambiadas(Modelo& m)
{
    QStringList l;
    CadaColumna(m, [&](const QString& clave, auto& columna) {
        if (columna != QStringLiteral("antes ") + clave)
            l << clave + QStringLiteral(": ") + columna;
    });
    return l;
}

std::string Texto(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

using Edicion = EstadoEdicion Modelo::*;

const std::map<QString, Edicion> kEdiciones = {
    {"EdicionFitosanitario", &Modelo::EdicionFitosanitario},
    {"EdicionAnalisis", &Modelo::EdicionAnalisis},
    {"EdicionParcela", &Modelo::EdicionParcela},
    {"EdicionRecintoParcela", &Modelo::EdicionRecintoParcela},
    {"EdicionEstructural", &Modelo::EdicionEstructural},
    {"EdicionRastrojo", &Modelo::EdicionRastrojo},
    {"EdicionResiduo", &Modelo::EdicionResiduo},
    {"EdicionPlaga", &Modelo::EdicionPlaga},
    {"EdicionApunte", &Modelo::EdicionApunte},
    {"EdicionFactura", &Modelo::EdicionFactura},
};

// The editor states that are marked modified.
QStringList Marcadas(const Modelo& m)
{
    QStringList l;
    for (const auto& [nombre, edicion] : kEdiciones)
        if ((m.*edicion).Modificado != 0)
            l << nombre + QStringLiteral("=") + QString::number((m.*edicion).Modificado);
    return l;
}

// A folder of documents with a sub-folder of its own.
struct Documentos {
    QTemporaryDir dir;
    QString Ruta() const { return QDir(dir.path()).absolutePath(); }
    QString Sub() const { return Ruta() + QStringLiteral("/sub"); }
    Documentos()
    {
        EscribeBytes(Ruta() + QStringLiteral("/a.pdf"), "a");
        EscribeBytes(Ruta() + QStringLiteral("/b.pdf"), "b");
        EscribeBytes(Ruta() + QStringLiteral("/Señal foto.jpg"), "c");
        EscribeBytes(Sub() + QStringLiteral("/c.pdf"), "d");
    }
};

QStringList Ficheros(QWidget* f)
{
    return Entradas(Hijo<QListWidget>(f, "File1"));
}

// Moves the folder list to `carpeta`, as a click on it would.
void VeACarpeta(QWidget* f, const QString& carpeta)
{
    auto* dir1 = Hijo<QTreeView>(f, "Dir1");
    auto* modelo = qobject_cast<QFileSystemModel*>(dir1->model());
    ASSERT_NE(modelo, nullptr);
    const QModelIndex indice = modelo->index(carpeta);
    ASSERT_TRUE(indice.isValid()) << carpeta.toStdString();
    dir1->setCurrentIndex(indice);
}

QListWidgetItem* Elemento(QWidget* f, const QString& nombre)
{
    auto* lista = Hijo<QListWidget>(f, "File1");
    const QList<QListWidgetItem*> hallados = lista->findItems(nombre, Qt::MatchExactly);
    EXPECT_EQ(hallados.size(), 1) << nombre.toStdString();
    return hallados.value(0);
}

void PulsaFichero(QWidget* f, const QString& nombre)
{
    auto* lista = Hijo<QListWidget>(f, "File1");
    QListWidgetItem* e = Elemento(f, nombre);
    ASSERT_NE(e, nullptr);
    lista->scrollToItem(e);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(e).center());
}

void PulsaFicheroDosVeces(QWidget* f, const QString& nombre)
{
    auto* lista = Hijo<QListWidget>(f, "File1");
    QListWidgetItem* e = Elemento(f, nombre);
    ASSERT_NE(e, nullptr);
    lista->scrollToItem(e);
    // What a mouse sends: press, release, then the second press arrives as
    // the double click.
    const QPoint centro = lista->visualItemRect(e).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
    if (lista->isVisible())
        QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, centro);
}

} // namespace

TEST(FormDriveFichero, AspectoDelSelector)
{
    Entorno e;
    Llena(*e.m);
    FormDrive f(*e.m, DestinoFichero::FicheroApunte, 1);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccione fichero"));
    EXPECT_EQ(f.width(), PixelesDeTwips(8955));
    EXPECT_FALSE(Hijo<QLabel>(&f, "Label1")->isVisible());
    EXPECT_FALSE(Hijo<QLabel>(&f, "Label2")->isVisible());
    EXPECT_FALSE(Hijo<QLineEdit>(&f, "TxtNombreZip")->isVisible());
    auto* label3 = Hijo<QLabel>(&f, "Label3");
    EXPECT_TRUE(label3->isVisible());
    EXPECT_EQ(label3->text(), QStringLiteral("Seleccione el nombre del fichero en Pdf"));
    auto* dir1 = Hijo<QTreeView>(&f, "Dir1");
    auto* file1 = Hijo<QListWidget>(&f, "File1");
    EXPECT_TRUE(dir1->isVisible());
    EXPECT_TRUE(file1->isVisible());
    EXPECT_GE(dir1->height(), PixelesDeTwips(3870));
    // The file list stands to the right of the folder list, inside the window.
    const QRect carpetas(dir1->mapTo(&f, QPoint(0, 0)), dir1->size());
    const QRect ficheros(file1->mapTo(&f, QPoint(0, 0)), file1->size());
    EXPECT_GE(ficheros.left(), carpetas.right());
    EXPECT_LE(ficheros.right(), f.width());
    EXPECT_TRUE(Hijo<QPushButton>(&f, "Aceptar")->isVisible());
    EXPECT_TRUE(Hijo<QPushButton>(&f, "Cancelar")->isVisible());
}

TEST(FormDriveFichero, CambiarDeCarpetaMuestraSusFicheros)
{
    Entorno e;
    Llena(*e.m);
    Documentos d;
    FormDrive f(*e.m, DestinoFichero::FichaPlaga, 1);
    f.show();
    VeACarpeta(&f, d.Ruta());
    EXPECT_EQ(f.Carpeta(), d.Ruta());
    EXPECT_EQ(Ficheros(&f), (QStringList{"a.pdf", "b.pdf", "Señal foto.jpg"}));
    VeACarpeta(&f, d.Sub());
    EXPECT_EQ(f.Carpeta(), d.Sub());
    EXPECT_EQ(Ficheros(&f), QStringList{"c.pdf"});
}

TEST(FormDriveFichero, EmpiezaEnLaCarpetaDelFicheroQueYaTiene)
{
    Documentos d;
    struct Caso {
        QString guardado;
        QString carpeta;
    };
    const QString actual = QDir::cleanPath(QDir::currentPath());
    const Caso casos[] = {
        {d.Sub() + QStringLiteral("/c.pdf"), d.Sub()},
        // The file may be gone; its folder still is the best place to look.
        {d.Ruta() + QStringLiteral("/borrado.pdf"), d.Ruta()},
        {QString(), actual},
        {d.Ruta() + QStringLiteral("/no existe/x.pdf"), actual},
        // Paths written by older copies of the program, and relative ones.
        {QStringLiteral("C:\\Documentos\\x.pdf"), actual},
        {QStringLiteral("sub/c.pdf"), actual},
    };
    for (const Caso& c : casos) {
        Entorno e;
        Llena(*e.m);
        e.m->FacturasCompra[2].FicheroFacturaCompra = c.guardado;
        FormDrive f(*e.m, DestinoFichero::FicheroFacturaCompra, 2);
        EXPECT_EQ(f.Carpeta(), c.carpeta) << c.guardado.toStdString();
        EXPECT_EQ(e.m->FacturasCompra[2].FicheroFacturaCompra, c.guardado);
    }
}

TEST(FormDriveFichero, PulsarYCancelarDejanElRegistroIntacto)
{
    Documentos d;
    for (bool cerrar : {false, true}) {
        Entorno e;
        Llena(*e.m);
        e.m->EdicionApunte.Editando = -1;
        FormDrive f(*e.m, DestinoFichero::FicheroApunte, 2);
        f.show();
        VeACarpeta(&f, d.Ruta());
        PulsaFichero(&f, QStringLiteral("b.pdf"));
        EXPECT_EQ(Hijo<QListWidget>(&f, "File1")->selectedItems().size(), 1);
        // A click alone chooses nothing yet.
        EXPECT_EQ(Texto(Cambiadas(*e.m)), "");
        if (cerrar)
            f.close();
        else
            Hijo<QPushButton>(&f, "Cancelar")->click();
        EXPECT_FALSE(f.isVisible()) << cerrar;
        EXPECT_EQ(f.result(), QDialog::Rejected) << cerrar;
        EXPECT_EQ(Texto(Cambiadas(*e.m)), "") << cerrar;
        EXPECT_EQ(Texto(Marcadas(*e.m)), "") << cerrar;
        EXPECT_EQ(e.m->EdicionApunte.Editando, -1);
    }
}

TEST(FormDriveFichero, DobleClicEligeEnSeguida)
{
    Entorno e;
    Llena(*e.m);
    Documentos d;
    e.m->EdicionApunte.Editando = -1;
    FormDrive f(*e.m, DestinoFichero::FicheroApunte, 2);
    f.show();
    VeACarpeta(&f, d.Ruta());
    PulsaFicheroDosVeces(&f, QStringLiteral("Señal foto.jpg"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Texto(Cambiadas(*e.m)), Texto({QStringLiteral("FicheroApunte 2: ") + d.Ruta() + QStringLiteral("/Señal foto.jpg")}));
    EXPECT_EQ(Texto(Marcadas(*e.m)), "EdicionApunte=-1");
    EXPECT_EQ(e.m->EdicionApunte.Editando, -1);
}

TEST(FormDriveFichero, AceptarSinFicheroNoEscribeYSigueAbierta)
{
    Entorno e;
    Llena(*e.m);
    Documentos d;
    FormDrive f(*e.m, DestinoFichero::FichaResiduo, 3);
    f.show();
    VeACarpeta(&f, d.Ruta());
    Hijo<QPushButton>(&f, "Aceptar")->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Texto(Cambiadas(*e.m)), "");
    EXPECT_EQ(Texto(Marcadas(*e.m)), "");

    // A folder change after a click forgets the file clicked in the old one.
    PulsaFichero(&f, QStringLiteral("a.pdf"));
    VeACarpeta(&f, d.Sub());
    Hijo<QPushButton>(&f, "Aceptar")->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Texto(Cambiadas(*e.m)), "");

    PulsaFichero(&f, QStringLiteral("c.pdf"));
    Hijo<QPushButton>(&f, "Aceptar")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(e.m->Residuos[3].FichaResiduo, d.Sub() + QStringLiteral("/c.pdf"));
    EXPECT_EQ(Texto(Marcadas(*e.m)), "EdicionResiduo=-1");
}

TEST(FormDriveFichero, CadaDestinoEscribeSuColumnaEnSuFila)
{
    struct Caso {
        DestinoFichero destino;
        int fila;
        int subfila;
        const char* columna;
        const char* edicion;
    };
    const Caso casos[] = {
        {DestinoFichero::FichaFitosanitario, 2, 0, "FichaFitosanitario 2", "EdicionFitosanitario"},
        {DestinoFichero::FicheroAnalisis, 3, 0, "FicheroAnalisis 3", "EdicionAnalisis"},
        {DestinoFichero::FicheroRecintoParcela, 2, 3, "FicheroRecintoParcela 2.3", "EdicionParcela"},
        {DestinoFichero::FicheroRecintoParcela, 3, 1, "FicheroRecintoParcela 3.1", "EdicionParcela"},
        {DestinoFichero::FichaEstructural, 1, 0, "FichaEstructural 1", "EdicionEstructural"},
        {DestinoFichero::FichaRastrojo, 2, 0, "FichaRastrojo 2", "EdicionRastrojo"},
        {DestinoFichero::FichaResiduo, 3, 0, "FichaResiduo 3", "EdicionResiduo"},
        {DestinoFichero::FichaPlaga, 2, 0, "FichaPlaga 2", "EdicionPlaga"},
        {DestinoFichero::FotoPlaga, 2, 0, "FotoPlaga 2", "EdicionPlaga"},
        {DestinoFichero::FicheroApunte, 1, 0, "FicheroApunte 1", "EdicionApunte"},
        {DestinoFichero::FicheroFacturaCompra, 2, 0, "FicheroFacturaCompra 2", "EdicionFactura"},
        {DestinoFichero::FicheroFacturaVenta, 3, 0, "FicheroFacturaVenta 3", "EdicionFactura"},
    };
    Documentos d;
    for (const Caso& c : casos) {
        Entorno e;
        Llena(*e.m);
        AlAbrirseModal([&](QDialog* v) {
            EXPECT_EQ(v->objectName(), QStringLiteral("FormDrive"));
            EXPECT_EQ(v->windowTitle(), QStringLiteral("Seleccione fichero"));
            VeACarpeta(v, d.Sub());
            PulsaFicheroDosVeces(v, QStringLiteral("c.pdf"));
            if (v->isVisible())
                v->reject();
        });
        EXPECT_TRUE(EligeFichero(*e.m, c.destino, c.fila, c.subfila)) << c.columna;
        EXPECT_EQ(Texto(Cambiadas(*e.m)), Texto({QString::fromUtf8(c.columna) + QStringLiteral(": ") + d.Sub() + QStringLiteral("/c.pdf")}));
        EXPECT_EQ(Texto(Marcadas(*e.m)), std::string(c.edicion) + "=-1") << c.columna;
    }
}

TEST(FormDriveFichero, CancelarDevuelveFalso)
{
    Entorno e;
    Llena(*e.m);
    Documentos d;
    AlAbrirseModal([&](QDialog* v) {
        VeACarpeta(v, d.Ruta());
        PulsaFichero(v, QStringLiteral("a.pdf"));
        Hijo<QPushButton>(v, "Cancelar")->click();
    });
    EXPECT_FALSE(EligeFichero(*e.m, DestinoFichero::FotoPlaga, 1));
    EXPECT_EQ(Texto(Cambiadas(*e.m)), "");
    EXPECT_EQ(Texto(Marcadas(*e.m)), "");
}

TEST(FormDriveFichero, FilaInexistenteNoEscribeNada)
{
    struct Caso {
        DestinoFichero destino;
        int fila;
        int subfila;
    };
    const Caso casos[] = {
        {DestinoFichero::FicheroApunte, 0, 0},
        {DestinoFichero::FicheroApunte, 4, 0},
        {DestinoFichero::FichaFitosanitario, -1, 0},
        {DestinoFichero::FicheroFacturaVenta, 40000, 0},
        {DestinoFichero::FicheroRecintoParcela, 2, 0},
        {DestinoFichero::FicheroRecintoParcela, 2, 4},   // beyond the plot's enclosures
        {DestinoFichero::FicheroRecintoParcela, 2, 21},  // beyond any plot's room
        {DestinoFichero::FicheroRecintoParcela, 4, 1},
    };
    Documentos d;
    for (const Caso& c : casos) {
        Entorno e;
        Llena(*e.m);
        {
            // No window opens for a row that is not there.
            SinDialogo vigia(1000);
            EXPECT_FALSE(EligeFichero(*e.m, c.destino, c.fila, c.subfila)) << c.fila << "." << c.subfila;
        }
        // Built directly, the window still writes nothing and closes.
        FormDrive f(*e.m, c.destino, c.fila, c.subfila);
        f.show();
        VeACarpeta(&f, d.Ruta());
        PulsaFicheroDosVeces(&f, QStringLiteral("a.pdf"));
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(Texto(Cambiadas(*e.m)), "") << c.fila << "." << c.subfila;
        EXPECT_EQ(Texto(Marcadas(*e.m)), "") << c.fila << "." << c.subfila;
    }
}

TEST(FormDriveFichero, FilaBorradaMientrasEstaAbiertaNoSeEscribe)
{
    Entorno e;
    Llena(*e.m);
    Documentos d;
    FormDrive f(*e.m, DestinoFichero::FichaRastrojo, 3);
    f.show();
    VeACarpeta(&f, d.Ruta());
    e.m->Rastrojos.Redimensiona(2);
    PulsaFichero(&f, QStringLiteral("b.pdf"));
    Hijo<QPushButton>(&f, "Aceptar")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(e.m->Rastrojos.Num(), 2);
    EXPECT_EQ(e.m->Rastrojos[1].FichaRastrojo, QStringLiteral("antes FichaRastrojo 1"));
    EXPECT_EQ(e.m->Rastrojos[2].FichaRastrojo, QStringLiteral("antes FichaRastrojo 2"));
    EXPECT_EQ(Texto(Marcadas(*e.m)), "");
}

}  // namespace prueba_form_drive_test
