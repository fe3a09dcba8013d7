#include "platform/presentacion.h"

#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace prueba_presentacion_test {

namespace {

// The program's language as the start sets it, and the machine's back
// afterwards.
struct EnEspañol {
    EnEspañol() { EstableceEspañol(); }
    ~EnEspañol()
    {
        QLocale::setDefault(antes_);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    }
    QLocale antes_;
};

} // namespace

// On a machine whose locale is not Spanish the program's numbers, dates and
// month names are Spain's.
TEST(Presentacion, NumerosYFechasDeEspaña)
{
    EnEspañol es;
    EXPECT_EQ(QLocale().toString(45784.21, 'f', 2), QStringLiteral("45.784,21"));
    EXPECT_EQ(QLocale().toString(QDate(2021, 2, 1), QStringLiteral("d MMM yyyy")), QStringLiteral("1 feb 2021"));
    EXPECT_EQ(QLocale().toString(QDate(2021, 12, 15), QStringLiteral("d MMMM")), QStringLiteral("15 diciembre"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("lunes"));
}

// The file dialog is Qt's own, and every text of it reads Spanish: its
// column headings, a folder's type (which Qt's translation lacks), its
// buttons; so do the boxes' context menus and the standard buttons.
TEST(Presentacion, DialogoDeFicherosEnEspañol)
{
    EnEspañol es;
    QTemporaryDir carpeta;
    QDir(carpeta.path()).mkpath(QStringLiteral("Parcelas"));
    EscribeBytes(carpeta.filePath(QStringLiteral("Notas.txt")), "hola");

    QFileDialog d(nullptr, QStringLiteral("Abrir"), carpeta.path());
    d.setViewMode(QFileDialog::Detail);
    d.show();
    auto* vista = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr) << "the desktop's dialog would speak the desktop's language";
    QAbstractItemModel* modelo = vista->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(vista->rootIndex()) == 2; }, 5000));
    QStringList cabeceras;
    for (int c = 0; c < 4; ++c)
        cabeceras << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabeceras, (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tamaño"), QStringLiteral("Tipo"),
                                      QStringLiteral("Última modificación")}));
    const QModelIndex primera = modelo->index(0, 0, vista->rootIndex());
    ASSERT_EQ(primera.data().toString(), QStringLiteral("Parcelas"));
    EXPECT_EQ(modelo->index(0, 2, vista->rootIndex()).data().toString(), QStringLiteral("Carpeta"));
    QStringList botones;
    for (QPushButton* b : d.findChildren<QPushButton*>())
        botones << b->text();
    EXPECT_TRUE(botones.contains(QStringLiteral("&Abrir"))) << botones.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(botones.contains(QStringLiteral("Cancelar"))) << botones.join(QLatin1Char(',')).toStdString();

    QLineEdit caja;
    std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
    EXPECT_EQ(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), QStringLiteral("&Deshacer"));
    QMessageBox mensaje(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Discard);
    EXPECT_EQ(mensaje.button(QMessageBox::Save)->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(mensaje.button(QMessageBox::Discard)->text(), QStringLiteral("Descartar"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
              QStringLiteral("Impresión a doble cara"));
}

} // namespace prueba_presentacion_test
