// The floor for the start-up: a bare Qt program that builds the same four
// windows from the same forms, without any of the program's own work.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

#include "first_frame.h"
#include "ui_qlr_conj.h"
#include "ui_qlr_ex.h"
#include "ui_qlr_help.h"
#include "ui_qlr_main.h"

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QMainWindow Main;
    Ui::TfQuellar MainForm;
    MainForm.setupUi(&Main);
    QWidget Conj;
    Ui::TfConj ConjForm;
    ConjForm.setupUi(&Conj);
    QDialog SelectEx(&Main);
    Ui::TfSelectEx SelectExForm;
    SelectExForm.setupUi(&SelectEx);
    QWidget Help;
    Ui::TfHelp HelpForm;
    HelpForm.setupUi(&Help);
    TQuitAfterFirstFrame Quit(&Main);
    Main.show();
    return App.exec();
}
