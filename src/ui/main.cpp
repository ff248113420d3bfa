// Program start: the four windows, created once in this order; only the main
// window is shown, and closing it ends the program.

#include "qlr_app.h"
#include "qlr_conj.h"
#include "qlr_ex.h"
#include "qlr_help.h"
#include "qlr_main.h"

int main(int argc, char** argv)
{
    TApplication App(argc, argv);
    TfQuellar Quellar;
    TfConj Conj;
    TfSelectEx SelectEx(&Quellar);
    TfHelp Help;
    // The secondary windows may still be open when the main window closes.
    for (QWidget* W :
         {static_cast<QWidget*>(&Conj), static_cast<QWidget*>(&SelectEx), static_cast<QWidget*>(&Help)})
        W->setAttribute(Qt::WA_QuitOnClose, false);
    Quellar.show();
    return App.exec();
}
