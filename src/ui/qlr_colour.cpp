/*
 * Puts the core's colours on widgets through their palettes, either as given or as a shade that
 * reads on the background. SetTextColour finds the background and asks a TShadeCache for the
 * shade; the cache calls ReadableShade only for a pair it has not met, and ReadableShade leaves
 * the choice to ChooseShades. Both setters start from the control's present palette, so other
 * roles set on it stay, while clDefault drops them all.
 */
#include "qlr_colour.h"

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <iterator>

#include "qlr_shades.h"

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

// The order of A and B does not matter, and alpha is ignored. Black on white gives (1 + 0.05) / (0
// + 0.05) = 21, two equal colours 1.
double ContrastRatio(const QColor& A, const QColor& B)
{
    const auto Luminance = [](const QColor& C) {
        const auto Linear = [](double V) {
            return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
        };
        const QColor Rgb = C.toRgb();
        return 0.2126 * Linear(Rgb.redF()) + 0.7152 * Linear(Rgb.greenF()) + 0.0722 * Linear(Rgb.blueF());
    };
    const double La = Luminance(A);
    const double Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

namespace {

// Red is the lowest byte: clYellow, 0x00FFFF, gives R 255, G 255, B 0.
TRgb8 Rgb8(TColor Colour)
{
    return {static_cast<std::uint8_t>(Colour & 0xFF), static_cast<std::uint8_t>((Colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((Colour >> 16) & 0xFF)};
}

TRgb8 Rgb8(const QColor& Colour)
{
    const QColor C = Colour.toRgb();
    return {static_cast<std::uint8_t>(C.red()), static_cast<std::uint8_t>(C.green()),
            static_cast<std::uint8_t>(C.blue())};
}

QColor ToQColor(TRgb8 C)
{
    return QColor(C.R, C.G, C.B);
}

} // namespace

QColor ReadableShade(TColor Colour, const QColor& Background)
{
    // The marks' colours are chosen together, as the table shows them side
    // by side; the verdict's lime stands apart from their red, the verdict's
    // other colour.
    const TRgb8 Marks[] = {Rgb8(clRed), Rgb8(clOrange), Rgb8(clDeepPink), Rgb8(clBlue)};
    const TRgb8 Base = Rgb8(Background);
    // All four are chosen even when one is asked for, so separate calls on one background give
    // shades of the same set.
    const std::vector<TRgb8> MarkShades = ChooseShades(Marks, Base);
    for (std::size_t I = 0; I < std::size(Marks); ++I)
        if (Marks[I] == Rgb8(Colour)) return ToQColor(MarkShades[I]);
    const TRgb8 Own[] = {Rgb8(Colour)};
    if (Colour == clLime) {
        // Index 0 is clRed's place in Marks; reordering Marks must change this too.
        const TRgb8 Red[] = {MarkShades[0]};
        return ToQColor(ChooseShades(Own, Base, Red)[0]);
    }
    return ToQColor(ChooseShades(Own, Base)[0]);
}

QColor TShadeCache::Shade(TColor Colour, const QColor& Background)
{
    // rgb() drops alpha, so backgrounds that differ only in alpha share an entry.
    const auto Key = std::make_pair(Colour, Background.rgb());
    const auto Known = FShades.find(Key);
    if (Known != FShades.end()) return Known->second;
    return FShades.emplace(Key, ReadableShade(Colour, Background)).first->second;
}

void SetTextColour(QWidget* Control, QPalette::ColorRole TextRole, QPalette::ColorRole BackgroundRole,
                   TColor Colour)
{
    TShadeCache Once;
    SetTextColour(Control, TextRole, BackgroundRole, Colour, Once);
}

void SetTextColour(QWidget* Control, QPalette::ColorRole TextRole, QPalette::ColorRole BackgroundRole,
                   TColor Colour, TShadeCache& Shades)
{
    if (Colour == clDefault) {
        Control->setPalette(QPalette());
        return;
    }
    // The background the theme gives the control, not one an earlier colour set.
    const QWidget* Parent = Control->parentWidget();
    const QColor Background =
        (Parent ? Parent->palette() : QApplication::palette(Control)).color(QPalette::Active, BackgroundRole);
    // setColor without a group writes all of them, so the shade chosen for the Active background
    // also stays when the window is inactive.
    QPalette Palette = Control->palette();
    Palette.setColor(TextRole, Shades.Shade(Colour, Background));
    Palette.setColor(BackgroundRole, Background);
    Control->setPalette(Palette);
}

} // namespace qlr
