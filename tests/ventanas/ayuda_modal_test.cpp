#include "support/ayuda.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

namespace prueba_ayuda_modal_test {

namespace {
bool ganchoEjecutado = false;
} // namespace

// A hook for a dialog the command never opened fails the test that set it
// and is dropped: a dialog of a later test is not handed to it.
TEST(AyudaModal, UnGanchoQueNoSeEjecutaFallaSuPruebaYSeQuita)
{
    ganchoEjecutado = false;
    AlAbrirseModal([](QDialog* d) {
        ganchoEjecutado = true;
        d->reject();
    });
    // The command under test opens nothing.
    EXPECT_NONFATAL_FAILURE(CompruebaModalesPendientes(), "never ran");

    QDialog otro;
    QTimer::singleShot(100, &otro, [&otro] { otro.accept(); });
    EXPECT_EQ(otro.exec(), QDialog::Accepted);
    EXPECT_FALSE(ganchoEjecutado);
}

// A hook that ran leaves nothing behind.
TEST(AyudaModal, UnGanchoQueSeEjecutaNoDejaNada)
{
    bool ejecutado = false;
    AlAbrirseModal([&ejecutado](QDialog* d) {
        ejecutado = true;
        d->reject();
    });
    QDialog d;
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_TRUE(ejecutado);
    CompruebaModalesPendientes();
}

// A guard against a dialog that must not open is dropped quietly when none
// opened.
TEST(AyudaModal, UnaGuardaSinDialogoNoFalla)
{
    AlAbrirseModal([](QDialog* d) { d->reject(); }, true);
    CompruebaModalesPendientes();
}

}  // namespace prueba_ayuda_modal_test
