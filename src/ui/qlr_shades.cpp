/*
 * Finds text shades by search. Candidates lists, for each colour, the lightness steps of its hue
 * that have enough contrast on the base. TSearch then takes one from each list, preferring the set
 * closest to the given colours whose members can be told apart, and otherwise the set whose
 * closest pair is widest apart. The Lab values for each vision are worked out once per candidate,
 * so the search only compares stored numbers.
 */
#include "qlr_shades.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qlr {

namespace {

// Undoes sRGB's transfer curve, since contrast, Lab and the vision matrices need linear light.
// Values up to 10 take the straight part (10 / 255 = 0.039), 11 and above the power curve.
double Linear(std::uint8_t V)
{
    const double C = V / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

double Luminance(TRgb8 C)
{
    return 0.2126 * Linear(C.R) + 0.7152 * Linear(C.G) + 0.0722 * Linear(C.B);
}

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado et al.'s matrices of full severity, on linear RGB.
constexpr TMatrix Deuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix Protanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

struct TLab {
    double L, A, B;
};

TLab LabOf(TRgb8 C, TVision Vision)
{
    std::array<double, 3> Rgb{Linear(C.R), Linear(C.G), Linear(C.B)};
    if (Vision != TVision::Normal) {
        const TMatrix& M = Vision == TVision::Deuteranopia ? Deuteranopia : Protanopia;
        std::array<double, 3> Seen{};
        // Each row adds up to about 1, so greys stay grey. Saturated colours can leave the range:
        // pure blue gives a red of -0.228 under Deuteranopia, which the clamp brings to 0.
        for (int I = 0; I < 3; ++I)
            Seen[I] = std::clamp(M[I][0] * Rgb[0] + M[I][1] * Rgb[1] + M[I][2] * Rgb[2], 0.0, 1.0);
        Rgb = Seen;
    }
    // sRGB's primaries, D65 white.
    const double X = (0.4124564 * Rgb[0] + 0.3575761 * Rgb[1] + 0.1804375 * Rgb[2]) / 0.95047;
    // Y needs no divisor because its row already adds up to 1, as those of X and Z do once
    // divided. A grey thus has three equal values, and A and B come out at about 0.
    const double Y = 0.2126729 * Rgb[0] + 0.7151522 * Rgb[1] + 0.0721750 * Rgb[2];
    const double Z = (0.0193339 * Rgb[0] + 0.1191920 * Rgb[1] + 0.9503041 * Rgb[2]) / 1.08883;
    // The two branches meet at the threshold: both give 24 / 116 there. The straight part makes L
    // exactly 0 for black.
    const auto F = [](double T) {
        return T > 216.0 / 24389.0 ? std::cbrt(T) : (24389.0 / 27.0 * T + 16.0) / 116.0;
    };
    return {116.0 * F(Y) - 16.0, 500.0 * (F(X) - F(Y)), 200.0 * (F(Y) - F(Z))};
}

double Distance(const TLab& A, const TLab& B)
{
    return std::hypot(A.L - B.L, A.A - B.A, A.B - B.B);
}

// HSL to 8-bit RGB.
TRgb8 FromHsl(double Hue, double Saturation, double Lightness)
{
    // Hue 120 at full saturation and lightness 0.25 gives Chroma 0.5, X 0 and M 0, hence the bytes
    // 0, 128, 0.
    const double Chroma = (1.0 - std::fabs(2.0 * Lightness - 1.0)) * Saturation;
    const double H = Hue / 60.0;
    const double X = Chroma * (1.0 - std::fabs(std::fmod(H, 2.0) - 1.0));
    double R = 0, G = 0, B = 0;
    if (H < 1)
        R = Chroma, G = X;
    else if (H < 2)
        R = X, G = Chroma;
    else if (H < 3)
        G = Chroma, B = X;
    else if (H < 4)
        G = X, B = Chroma;
    else if (H < 5)
        R = X, B = Chroma;
    else
        R = Chroma, B = X;
    const double M = Lightness - Chroma / 2.0;
    const auto Byte = [](double V) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(V, 0.0, 1.0) * 255.0));
    };
    return {Byte(R + M), Byte(G + M), Byte(B + M)};
}

double HueDistance(double A, double B)
{
    // Goes the short way round the circle: 350 and 10 are 20 apart, not 340.
    const double D = std::fabs(A - B);
    return std::min(D, 360.0 - D);
}

// A readable shade of one colour, with how far it lies from the colour.
struct TCandidate {
    TRgb8 Rgb;
    // Difference in HSL lightness, from 0 to 1; the search adds it up as the cost of a set.
    double Off;
    std::array<TLab, 3> Seen; // by vision
};

// The 8-bit shades of Colour's hue that read on Base, nearest the colour first.
std::vector<TCandidate> Candidates(TRgb8 Colour, TRgb8 Base)
{
    const double Hue = HueOf(Colour);
    const double Max = std::max({Colour.R, Colour.G, Colour.B}) / 255.0;
    const double Min = std::min({Colour.R, Colour.G, Colour.B}) / 255.0;
    const double Lightness = (Max + Min) / 2.0;
    constexpr int Steps = 48;
    std::vector<TCandidate> Out;
    for (int I = 1; I < Steps; ++I) {
        const double L = static_cast<double>(I) / Steps;
        const TRgb8 C = FromHsl(Hue, 1.0, L);
        // Rounding to bytes bends the hue of very dark shades. A hue of 59 at the first step
        // becomes 11, 10, 0, whose hue is 54.5, so that step is dropped.
        if (ContrastRatio8(C, Base) < ShadeContrast || HueOf(C) < 0 ||
            HueDistance(HueOf(C), Hue) > MaxHueShift)
            continue;
        if (std::any_of(Out.begin(), Out.end(), [&](const TCandidate& K) { return K.Rgb == C; })) continue;
        TCandidate K{C, std::fabs(L - Lightness), {}};
        for (std::size_t V = 0; V < AllVisions.size(); ++V)
            K.Seen[V] = LabOf(C, AllVisions[V]);
        Out.push_back(K);
    }
    // The colour itself, where it reads already.
    if (ContrastRatio8(Colour, Base) >= ShadeContrast) {
        TCandidate K{Colour, 0.0, {}};
        for (std::size_t V = 0; V < AllVisions.size(); ++V)
            K.Seen[V] = LabOf(Colour, AllVisions[V]);
        Out.push_back(K);
    }
    // Distinct leaves its loop at the first candidate that costs too much, which is right only
    // while Off rises along the list.
    std::sort(Out.begin(), Out.end(), [](const TCandidate& A, const TCandidate& B) { return A.Off < B.Off; });
    if (Out.empty()) {
        // No shade of the hue reads: the end of the scale that reads best.
        const TRgb8 Black{0, 0, 0}, White{255, 255, 255};
        const TRgb8 End = ContrastRatio8(Black, Base) >= ContrastRatio8(White, Base) ? Black : White;
        TCandidate K{End, 1.0, {}};
        for (std::size_t V = 0; V < AllVisions.size(); ++V)
            K.Seen[V] = LabOf(End, AllVisions[V]);
        Out.push_back(K);
    }
    // Never empty, so the search can always complete a set.
    return Out;
}

// The least ΔE of two candidates over every vision.
double Apart(const TCandidate& A, const TCandidate& B)
{
    double Least = std::numeric_limits<double>::max();
    for (std::size_t V = 0; V < AllVisions.size(); ++V)
        Least = std::min(Least, Distance(A.Seen[V], B.Seen[V]));
    return Least;
}

// A search over one candidate per colour: first the nearest set whose every
// pair stands DistinctDeltaE apart; failing that, the set that stands
// farthest apart.
class TSearch {
public:
    // The sizes come from FChoices, not from the parameter, which has been moved from by then;
    // FChoices must therefore stay declared before FPick and FBest.
    TSearch(std::vector<std::vector<TCandidate>> Choices, std::vector<TCandidate> Fixed)
        : FChoices(std::move(Choices)), FFixed(std::move(Fixed)), FPick(FChoices.size()),
          FBest(FChoices.size())
    {
    }
    std::vector<TRgb8> Run()
    {
        Distinct(0, 0.0);
        // Runs only when no distinct set exists, as it overwrites FBest.
        if (!FFound) Farthest(0, std::numeric_limits<double>::max());
        std::vector<TRgb8> Out;
        for (std::size_t I = 0; I < FChoices.size(); ++I)
            Out.push_back(FChoices[I][FBest[I]].Rgb);
        return Out;
    }

private:
    // The least ΔE of choice I, candidate K, to the fixed colours and the choices before it.
    double ApartFromEarlier(std::size_t I, std::size_t K) const
    {
        double Least = std::numeric_limits<double>::max();
        for (const TCandidate& F : FFixed)
            Least = std::min(Least, Apart(FChoices[I][K], F));
        for (std::size_t J = 0; J < I; ++J)
            Least = std::min(Least, Apart(FChoices[I][K], FChoices[J][FPick[J]]));
        return Least;
    }
    void Distinct(std::size_t I, double Off)
    {
        // Costs never fall as choices are added, so a branch that has reached the best total
        // cannot beat it. With a best of 0.30, a partial 0.22 rejects a candidate of 0.09. On a
        // tie the set found first stays.
        if (FFound && Off >= FBestOff) return;
        if (I == FChoices.size()) {
            FFound = true;
            FBestOff = Off;
            FBest = FPick;
            return;
        }
        for (std::size_t K = 0; K < FChoices[I].size(); ++K) {
            if (FFound && Off + FChoices[I][K].Off >= FBestOff) break; // nearest first
            if (ApartFromEarlier(I, K) < DistinctDeltaE) continue;
            FPick[I] = K;
            Distinct(I + 1, Off + FChoices[I][K].Off);
        }
    }
    void Farthest(std::size_t I, double Least)
    {
        // Least can only shrink further down, so a branch at 5 is dropped once a set at 6 is
        // known. This check also means that a complete set reaching the next test is an
        // improvement.
        if (Least <= FBestApart) return;
        if (I == FChoices.size()) {
            FBestApart = Least;
            FBest = FPick;
            return;
        }
        for (std::size_t K = 0; K < FChoices[I].size(); ++K) {
            FPick[I] = K;
            Farthest(I + 1, std::min(Least, ApartFromEarlier(I, K)));
        }
    }

    std::vector<std::vector<TCandidate>> FChoices;
    std::vector<TCandidate> FFixed;
    std::vector<std::size_t> FPick, FBest;
    bool FFound = false;
    double FBestOff = 0.0;
    // Below any real distance, so even a set with two identical shades, 0 apart, is accepted when
    // nothing better exists.
    double FBestApart = -1.0;
};

} // namespace

double ContrastRatio8(TRgb8 A, TRgb8 B)
{
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

double DeltaE(TRgb8 A, TRgb8 B, TVision Vision)
{
    return Distance(LabOf(A, Vision), LabOf(B, Vision));
}

double HueOf(TRgb8 C)
{
    const int Max = std::max({C.R, C.G, C.B}), Min = std::min({C.R, C.G, C.B});
    // A grey has no hue, and D would be 0 in the divisions below.
    if (Max == Min) return -1.0;
    const double D = Max - Min;
    double H;
    // Adding 6 keeps hues just below red positive: 255, 0, 51 gives -0.2, then 5.8, then 348
    // degrees.
    if (Max == C.R)
        H = std::fmod((C.G - C.B) / D + 6.0, 6.0);
    else if (Max == C.G)
        H = (C.B - C.R) / D + 2.0;
    else
        H = (C.R - C.G) / D + 4.0;
    return H * 60.0;
}

std::vector<TRgb8> ChooseShades(std::span<const TRgb8> Colours, TRgb8 Base, std::span<const TRgb8> Fixed)
{
    std::vector<std::vector<TCandidate>> Choices;
    for (const TRgb8& C : Colours)
        Choices.push_back(Candidates(C, Base));
    std::vector<TCandidate> Kept;
    for (const TRgb8& F : Fixed) {
        // Only Seen matters for a fixed colour; its contrast on Base is not checked.
        TCandidate K{F, 0.0, {}};
        for (std::size_t V = 0; V < AllVisions.size(); ++V)
            K.Seen[V] = LabOf(F, AllVisions[V]);
        Kept.push_back(K);
    }
    // The result holds one shade per entry of Colours, in the same order, without the fixed ones.
    return TSearch(std::move(Choices), std::move(Kept)).Run();
}

} // namespace qlr
