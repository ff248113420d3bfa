// The program's own start-up, up to its first painted main window.

#include "first_frame.h"
#include "qlr_app.h"
#include "qlr_start.h"

using namespace qlr;

int main(int argc, char** argv)
{
    TApplication App(argc, argv);
    TWindows Windows;
    TQuitAfterFirstFrame Quit(&Windows.Quellar);
    Windows.Quellar.show();
    return App.exec();
}
