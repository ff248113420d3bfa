#include "qlr_colour.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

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

QColor ReadableShade(TColor Colour, const QColor& Background)
{
    const QColor Pure = ToQColor(Colour);
    if (ContrastRatio(Pure, Background) >= ReadableContrast) return Pure;
    // Black reads best on a light background and white on a dark one; the
    // shade moves the lightness towards that end in small steps, keeping hue
    // and saturation, and stops at the first 8-bit colour that reads.
    const bool Darker = ContrastRatio(Qt::black, Background) >= ContrastRatio(Qt::white, Background);
    const QColor Hsl = Pure.toHsl();
    const float Hue = Hsl.hslHueF();
    const float Saturation = Hsl.hslSaturationF();
    for (int Step = 1; Step <= 200; ++Step) {
        const float Lightness =
            Hsl.lightnessF() + (Darker ? -1.0f : 1.0f) * 0.005f * static_cast<float>(Step);
        if (Lightness < 0.0f || Lightness > 1.0f) break;
        const QColor Shade = QColor::fromHslF(Hue, Saturation, Lightness).toRgb();
        if (ContrastRatio(Shade, Background) >= ReadableContrast) return Shade;
    }
    return Darker ? QColor(Qt::black) : QColor(Qt::white); // a background no shade of the hue reads on
}

void SetTextColour(QWidget* Control, QPalette::ColorRole TextRole, QPalette::ColorRole BackgroundRole,
                   TColor Colour)
{
    if (Colour == clDefault) {
        Control->setPalette(QPalette());
        return;
    }
    // The background the theme gives the control, not one an earlier colour set.
    const QWidget* Parent = Control->parentWidget();
    const QColor Background =
        (Parent ? Parent->palette() : QApplication::palette(Control)).color(QPalette::Active, BackgroundRole);
    QPalette Palette = Control->palette();
    Palette.setColor(TextRole, ReadableShade(Colour, Background));
    Palette.setColor(BackgroundRole, Background);
    Control->setPalette(Palette);
}

} // namespace qlr
