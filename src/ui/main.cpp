// Program start: the four windows; only the main window is shown, and closing
// it ends the program.

#include "qlr_app.h"
#include "qlr_start.h"

int main(int argc, char** argv)
{
    qlr::TApplication App(argc, argv);
    qlr::TWindows Windows;
    Windows.Quellar.show();
    // Without a window manager no one else gives the window the keyboard.
    Windows.Quellar.activateWindow();
    return App.exec();
}
