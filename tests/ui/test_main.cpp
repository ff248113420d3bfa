// Runs the window tests offscreen, with one application object for all.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "qlr_app.h"

using namespace qlr;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication App(argc, argv);
    // QApplication takes the locale from the environment; the tests pin their own.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
