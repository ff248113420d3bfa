#include "qlr_scale.h"

#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qlr {

namespace {

constexpr const char* ScaledMark = "designScaled";

int DesignLength(int Px)
{
    return Px >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : DesignPx(Px);
}

void ScaleFont(QWidget* W)
{
    const QVariant Px = W->property("fontPixelSize");
    const QVariant Family = W->property("fontFamily");
    if (!Px.isValid() && !Family.isValid()) return;
    QFont Font = W->font();
    const QFont Before = Font;
    if (Px.isValid()) Font.setPointSizeF(DesignPt(Px.toInt()));
    if (Family.isValid()) {
        Font.setFamily(Family.toString());
        // A machine without the family still shows a font of its kind.
        if (W->property("fontFixedPitch").toBool()) {
            Font.setStyleHint(QFont::Monospace);
            Font.setFixedPitch(true);
        }
    }
    // The font a widget inherits often is the designed one already; setting
    // it again would only lay the widget out anew.
    if (Font == Before) return;
    W->setFont(Font);
}

void ScaleGeometry(QWidget* W, bool IsWindow)
{
    const QSize Min = W->minimumSize();
    const QSize Max = W->maximumSize();
    if (!Min.isNull()) W->setMinimumSize(DesignLength(Min.width()), DesignLength(Min.height()));
    if (Max != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        W->setMaximumSize(DesignLength(Max.width()), DesignLength(Max.height()));
    if (IsWindow) {
        W->resize(DesignSize(W->size()));
        return;
    }
    // A widget in a layout gets its place from the layout.
    if (W->parentWidget() && W->parentWidget()->layout()) return;
    W->setGeometry(DesignRect(W->geometry()));
}

// Parents before their children, so each font is compared with the one the
// widget inherits. Only plain containers are entered: the inner parts of a
// compound control (a text box's viewport and scroll bars) are its own.
void ScaleTree(QWidget* W, bool IsWindow)
{
    ScaleFont(W);
    ScaleGeometry(W, IsWindow);
    if (!IsWindow && W->metaObject() != &QWidget::staticMetaObject) return;
    for (QObject* Child : W->children()) {
        QWidget* C = qobject_cast<QWidget*>(Child);
        if (C && !C->isWindow()) ScaleTree(C, false);
    }
}

} // namespace

int DesignPx(int Px)
{
    // Integer arithmetic, so every caller rounds alike: Px × 4 / 5.
    return Px >= 0 ? (Px * 4 + 2) / 5 : -((-Px * 4 + 2) / 5);
}

QRect DesignRect(const QRect& Design)
{
    const int Left = DesignPx(Design.x());
    const int Top = DesignPx(Design.y());
    return QRect(Left, Top, DesignPx(Design.x() + Design.width()) - Left,
                 DesignPx(Design.y() + Design.height()) - Top);
}

QSize DesignSize(const QSize& Design)
{
    return QSize(DesignPx(Design.width()), DesignPx(Design.height()));
}

qreal DesignPt(int Px)
{
    return Px * 72 / 120.0;
}

QFont DesignedAppFont()
{
    // Liberation Sans has the metrics of the common sans the forms were drawn
    // with; without it the desktop's sans stands in.
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(DesignPt(18));
    // Unhinted, as Qt draws on every screen above 96 dpi: texts are as wide
    // at every scale, so what fits at one fits at all, and the glyphs of the
    // first frame load at a fraction of the cost.
    Font.setHintingPreference(QFont::PreferNoHinting);
    return Font;
}

bool ScaleDesignedWindow(QWidget* Window)
{
    if (Window->property(ScaledMark).toBool()) return false;
    Window->setProperty(ScaledMark, true);
    ScaleTree(Window, true);
    return true;
}

void GrowToText(QWidget* Control, int LeastWidth)
{
    const int Width = std::max(LeastWidth, Control->sizeHint().width());
    if (Width != Control->width()) Control->resize(Width, Control->height());
}

void GrowBefore(QWidget* Label, const QWidget* Box, int Gap)
{
    const QRect R = Label->geometry();
    const int Width = std::max(R.width(), Label->sizeHint().width());
    const int Left = std::min(R.x(), Box->x() - Gap - Width);
    Label->setGeometry(Left, R.y(), Width, R.height());
}

} // namespace qlr
