#include "qlr_start.h"

TWindows::TWindows()
{
    // The secondary windows may still be open when the main window closes.
    for (QWidget* W :
         {static_cast<QWidget*>(&Conj), static_cast<QWidget*>(&SelectEx), static_cast<QWidget*>(&Help)})
        W->setAttribute(Qt::WA_QuitOnClose, false);
}
