#include "qlr_fonts.h"

#include <QFont>
#include <QList>
#include <QVariant>
#include <QWidget>

namespace {

void ApplyOwnSize(QWidget* W)
{
    const QVariant Size = W->property("fontPixelSize");
    if (!Size.isValid()) return;
    // The program's font already has the windows' size; setting it again
    // would lay every child out anew for nothing.
    if (W->font().pixelSize() == Size.toInt()) return;
    QFont Font = W->font();
    Font.setPixelSize(Size.toInt());
    W->setFont(Font);
}

} // namespace

void ApplyDesignedFonts(QWidget* Root)
{
    // Parents before their children, so each size is compared with the font
    // the widget finally inherits.
    ApplyOwnSize(Root);
    for (QWidget* W : Root->findChildren<QWidget*>())
        ApplyOwnSize(W);
}

bool ApplyDesignedFontsOnce(QWidget* Root)
{
    if (Root->property("designedFontsApplied").toBool()) return false;
    Root->setProperty("designedFontsApplied", true);
    ApplyDesignedFonts(Root);
    return true;
}
