#pragma once
// The core's colours (0x00BBGGRR) at the window edge.

#include <QColor>
#include <QPalette>
#include <map>
#include <utility>

#include "qlr_conj_render.h"

class QWidget;

namespace qlr {

// The windows' own colours, beside the core's cell colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clLime = 0x00FF00;

inline QColor ToQColor(TColor Colour)
{
    return QColor(static_cast<int>(Colour & 0xFF), static_cast<int>((Colour >> 8) & 0xFF),
                  static_cast<int>((Colour >> 16) & 0xFF));
}

// Sets Colour on Role together with the colour it was chosen against on
// PairRole (a text colour with its background, a background with its text),
// so that no desktop theme puts a colour of its own beside it. clDefault
// gives the control the theme's palette back, which pairs its colours itself.
void SetColourPair(QWidget* Control, QPalette::ColorRole Role, TColor Colour, QPalette::ColorRole PairRole,
                   TColor PairColour);

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& A, const QColor& B);

// The least contrast a text colour has against its background.
constexpr double ReadableContrast = 4.5;

// Colour as text on Background, an 8-bit shade of its hue (qlr_shades.h): it
// reads with a margin for antialiased glyphs, and the four mark colours are
// told apart by normal and colour-blind vision where the background allows,
// the verdict's lime from their red too. The colour's identity stays Colour;
// only its look on this background changes.
QColor ReadableShade(TColor Colour, const QColor& Background);

// Sets Colour, as its readable shade, on Control's TextRole, paired with the
// background it was chosen against: the colour the control would have on
// BackgroundRole from the theme. clDefault gives the theme's own pair back.
void SetTextColour(QWidget* Control, QPalette::ColorRole TextRole, QPalette::ColorRole BackgroundRole,
                   TColor Colour);

// The readable shades already chosen, by colour and background: a window
// that colours many controls alike chooses each shade once.
class TShadeCache {
public:
    QColor Shade(TColor Colour, const QColor& Background);

private:
    std::map<std::pair<TColor, QRgb>, QColor> FShades;
};

// SetTextColour, taking the shade from Shades.
void SetTextColour(QWidget* Control, QPalette::ColorRole TextRole, QPalette::ColorRole BackgroundRole,
                   TColor Colour, TShadeCache& Shades);

} // namespace qlr
