// Runs the window tests offscreen, with one application object for all.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "qlr_app.h"

using namespace qlr;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The offscreen screen is 800 × 600 unless told otherwise; the windows are
    // tried on a common desktop screen, a test of a smaller one names its own.
    const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
    if (Platform.isEmpty() || Platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUELLAR_FIXTURES_DIR "/screens/desktop.json");
    TApplication App(argc, argv);
    // QApplication takes the locale from the environment; the tests pin their own.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
