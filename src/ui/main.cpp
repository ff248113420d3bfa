// Program start: the four windows; only the main window is shown, and closing
// it ends the program.

#include "qlr_app.h"
#include "qlr_start.h"

int main(int argc, char** argv)
{
    TApplication App(argc, argv);
    TWindows Windows;
    Windows.Quellar.show();
    return App.exec();
}
