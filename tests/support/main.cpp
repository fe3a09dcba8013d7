#include "core/items.h"
#include "platform/en_pantalla.h"
#include "platform/progreso.h"
#include "platform/presentacion.h"
#include "platform/principio_cajas.h"
#include "platform/solo_lectura.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <limits>

int main(int argc, char** argv)
{
    // Test discovery runs this binary at build time without the test
    // environment: never try to reach a display. Run by hand, all its tests
    // in one process, it gets the screen the test runner gives each test, a
    // common desktop's, also when the offscreen platform is asked for
    // without a screen of its own: the platform's 800×600 is below the
    // smallest screen the program serves, and on it the program rightly
    // moves a window laid out for a larger screen back onto it.
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LABRANTIS_FIXTURES "/pantallas/1440x900.json");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Labrantis"));
    // Qt's own dialogs in Spanish and the program's icon theme, as at start.
    CargaTraduccionesQt();
    EstableceTemaIconos();
    MantieneVentanasEnPantalla();
    CajasSoloLectura();
    CajasMuestranPrincipio();
    // Lists and menus open and close at once: a fading popup keeps the focus
    // for a while, and on a loaded machine a test would type into it.
    for (Qt::UIEffect efecto : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip,
                                Qt::UI_FadeTooltip})
        QApplication::setEffectEnabled(efecto, false);
    // A long work's progress dialog shows only in the tests that ask for it:
    // on a busy machine a short report may take a second, and its progress
    // dialog would take the place of the window a test waits for.
    EstableceEsperaDialogoProgreso(std::numeric_limits<int>::max());
    // LABRANTIS_VENTANA_LECTOR=16 runs every test with the file reader's
    // window that small (bytes in memory too), which must change nothing.
    LectorBinario::VentanaDePrueba(qEnvironmentVariableIntValue("LABRANTIS_VENTANA_LECTOR"));
    ::testing::InitGoogleTest(&argc, argv);
    // A dialog hook that never ran fails the test that set it, at its end:
    // this listener is told of the end before the printer reports it.
    struct VigilaModales : ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override
        {
            CompruebaModalesPendientes();
            CierraVentanasSueltas();
        }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new VigilaModales);
    return RUN_ALL_TESTS();
}
