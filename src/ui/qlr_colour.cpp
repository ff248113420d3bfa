#include "qlr_colour.h"

#include <QWidget>

namespace qlr {

void SetColourPair(QWidget* Control, QPalette::ColorRole Role, TColor Colour, QPalette::ColorRole PairRole,
                   TColor PairColour)
{
    if (Colour == clDefault) {
        // An empty palette is inherited again, so it follows later theme changes too.
        Control->setPalette(QPalette());
        return;
    }
    QPalette Palette = Control->palette();
    Palette.setColor(Role, ToQColor(Colour));
    Palette.setColor(PairRole, ToQColor(PairColour));
    Control->setPalette(Palette);
}

} // namespace qlr
