#pragma once
// The shades in which colours are drawn as text: chosen as the 8-bit colours
// they are drawn in, readable on their base with a margin for antialiased
// glyphs, of their colour's hue, and told apart from each other by normal and
// colour-blind vision alike wherever the base allows it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qlr {

struct TRgb8 {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const TRgb8&) const = default;
};

// WCAG 2's contrast ratio of two 8-bit colours, from 1 to 21.
double ContrastRatio8(TRgb8 A, TRgb8 B);

enum class TVision { Normal, Deuteranopia, Protanopia };
constexpr std::array<TVision, 3> AllVisions{TVision::Normal, TVision::Deuteranopia, TVision::Protanopia};

// CIE 1976 ΔE*ab of two colours as a viewer of that vision sees them
// (dichromacy simulated after Machado, Oliveira and Fernandes, 2009).
double DeltaE(TRgb8 A, TRgb8 B, TVision Vision);

// The hue of a colour in degrees, HSL's; -1 for a grey.
double HueOf(TRgb8 C);

// The least contrast a shade has on its base: 4.5:1 for text, and a margin
// for the antialiased edges of small glyphs, whose darkest pixels fall short
// of the colour itself (measured on the table's 12 px text at 96 dpi).
constexpr double ShadeContrast = 5.0;
// The least ΔE between two shades drawn side by side, for every vision.
constexpr double DistinctDeltaE = 10.0;
// How far a shade's hue may stray from its colour's by the 8-bit rounding.
constexpr double MaxHueShift = 4.0;

// A shade for each of Colours (each of full saturation) as text on Base: each
// ShadeContrast or more on Base and of its colour's hue; pairwise
// DistinctDeltaE or more apart for every vision where such a set exists, and
// then as near its colour as can be; else as far apart as they can be, but
// readable all the same. Fixed gives colours already chosen that the new ones
// must stand apart from, and are kept as they are.
std::vector<TRgb8> ChooseShades(std::span<const TRgb8> Colours, TRgb8 Base,
                                std::span<const TRgb8> Fixed = {});

} // namespace qlr
