#pragma once
// The forms give every position, size and font height in design pixels at
// 120 dpi; Qt pixels are 96-dpi pixels. One design pixel is therefore 0.8 Qt
// pixel, and a font height in design pixels becomes a point size (px × 72 / 120),
// so that fonts follow the desktop's font dpi as every Qt program's do. Qt's
// device-pixel ratio then gives the designed physical size on every screen.
//
// The .ui files keep the design numbers; ScaleDesignedWindow maps a window
// once, before it is first shown. Font heights stand in the forms as the
// dynamic property "fontPixelSize" (uic stores no pixel sizes), a font family
// that is only wanted when the window is shown as "fontFamily".

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace qlr {

// Px × 96 / 120, rounded to the nearest pixel, halves away from zero.
int DesignPx(int Px);
// The edges are mapped, not the width, so rectangles that touch or keep
// apart in the design still do.
QRect DesignRect(const QRect& Design);
QSize DesignSize(const QSize& Design);
// Px × 72 / 120.
qreal DesignPt(int Px);

// The windows' font: a common sans at 18 design pixels. Given to the
// application before any window exists, so that no widget is laid out anew
// when its window's font is set.
QFont DesignedAppFont();

// Maps the geometry, the minimum and maximum sizes and the fonts of Window and
// of every widget in it, once. True when it was done now, false when it had
// been done before.
bool ScaleDesignedWindow(QWidget* Window);

// Texts wider than their designed box widen it, never under a neighbour.
// A control with nothing to its right grows to the right, to at least
// LeastWidth; a label before Box widens to the right as long as Gap pixels
// stay free before Box and, past that, moves to the left.
void GrowToText(QWidget* Control, int LeastWidth);
void GrowBefore(QWidget* Label, const QWidget* Box, int Gap);

// How a window stands on a screen. Designed is its client size in Qt pixels
// as designed; Scale the device pixels per Qt pixel (QT_SCALE_FACTOR times the
// screen's own ratio); Available the screen's available area and Frame the
// window manager's frame (title bar and borders), both in device pixels;
// ScrollBar the extent of a scroll bar in Qt pixels. A window that fits keeps
// its designed size and its place (Scrolls false); one that does not gets the
// largest size that fits, frame included, with room for the scroll bars it
// needs, and a client rectangle, in Qt pixels, inside the available area.
struct TWindowFit {
    QSize Client;
    bool Scrolls = false;
    bool Across = false; // a horizontal scroll bar is needed
    bool Down = false;   // a vertical one
    QPoint TopLeft;      // of the client area; only when Scrolls
};
TWindowFit FitWindow(QSize Designed, qreal Scale, const QRect& Available, const QMargins& Frame,
                     int ScrollBar);

// Fits Window, whose current client size is its designed one, to the screen
// it is about to be shown on. Where it does not fit, it gets the size that
// does and, with Scroll, its content (a main window's central widget, else
// every child) goes into a scroll area that fills the window, at its designed
// size and in its tab order; with Shrink the window lays itself out anew.
// Returns whether it did not fit.
enum class TOverflow { Scroll, Shrink };
bool FitToScreen(QWidget* Window, TOverflow Overflow);

} // namespace qlr
