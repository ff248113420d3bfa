// The shades the table draws its coloured forms in, measured as they are
// drawn: 8-bit colours that read on their base with a margin, whose
// antialiased glyphs still reach 4.5:1; of their colour's hue; and told apart
// by normal, deuteranope and protanope vision on the light and dark bases of
// Fusion, Breeze and Adwaita, and on every grey where that can be done.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qlr_colour.h"
#include "qlr_shades.h"
#include "quellar_windows.h"
#include "ui_qlr_main.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

struct TMark {
    const char* Name;
    TColor Colour;
};
const TMark Marks[] = {{"red", clRed}, {"orange", clOrange}, {"deep pink", clDeepPink}, {"blue", clBlue}};

TRgb8 Rgb8(const QColor& C)
{
    return {static_cast<std::uint8_t>(C.red()), static_cast<std::uint8_t>(C.green()),
            static_cast<std::uint8_t>(C.blue())};
}

const char* VisionName(TVision V)
{
    return V == TVision::Normal ? "normal" : V == TVision::Deuteranopia ? "deuteranopia" : "protanopia";
}

// The base and window colours of the themes' palettes, light and dark.
struct TThemeBase {
    const char* Name;
    QColor Colour;
};
const TThemeBase ThemeBases[] = {
    {"Fusion light base", QColor(0xff, 0xff, 0xff)},       {"Fusion light window", QColor(0xef, 0xef, 0xef)},
    {"Fusion dark base", QColor(0x24, 0x24, 0x24)},        {"Fusion dark window", QColor(0x32, 0x32, 0x32)},
    {"Breeze light base", QColor(0xfc, 0xfc, 0xfc)},       {"Breeze light window", QColor(0xef, 0xf0, 0xf1)},
    {"Breeze dark base", QColor(0x23, 0x26, 0x29)},        {"Breeze dark window", QColor(0x31, 0x36, 0x3b)},
    {"Breeze 6 dark base", QColor(0x14, 0x16, 0x18)},      {"Breeze 6 dark window", QColor(0x20, 0x23, 0x26)},
    {"Breeze 5.27 dark base", QColor(0x1b, 0x1e, 0x20)},   {"Adwaita light window", QColor(0xf6, 0xf5, 0xf4)},
    {"libadwaita light window", QColor(0xfa, 0xfa, 0xfa)}, {"Adwaita dark base", QColor(0x2d, 0x2d, 0x2d)},
    {"Adwaita dark window", QColor(0x35, 0x35, 0x35)},     {"libadwaita dark base", QColor(0x1e, 0x1e, 0x1e)},
    {"libadwaita dark window", QColor(0x24, 0x24, 0x24)},
};

double HueDistance(double A, double B)
{
    const double D = std::fabs(A - B);
    return std::min(D, 360.0 - D);
}

// The shades of the four marks and the verdict's lime on Base, checked as one
// set: each an 8-bit colour with the margin and its hue; Distinct asks the
// pairs to stand apart too.
void ExpectShades(const QColor& Base, bool Distinct)
{
    std::vector<std::pair<std::string, QColor>> Shades;
    for (const TMark& M : Marks)
        Shades.emplace_back(M.Name, ReadableShade(M.Colour, Base));
    const QColor Lime = ReadableShade(clLime, Base);
    for (const auto& [Name, Shade] : Shades) {
        SCOPED_TRACE(Name + " " + Shade.name().toStdString());
        EXPECT_EQ(Shade.spec(), QColor::Rgb);
        EXPECT_EQ(QColor(Shade.red(), Shade.green(), Shade.blue()), Shade) << "not an 8-bit colour";
        EXPECT_GE(ContrastRatio8(Rgb8(Shade), Rgb8(Base)), ShadeContrast);
    }
    for (std::size_t I = 0; I < std::size(Marks); ++I)
        EXPECT_LE(HueDistance(HueOf(Rgb8(Shades[I].second)), HueOf(Rgb8(ToQColor(Marks[I].Colour)))),
                  MaxHueShift)
            << Shades[I].first;
    EXPECT_LE(HueDistance(HueOf(Rgb8(Lime)), 120.0), MaxHueShift);
    EXPECT_GE(ContrastRatio8(Rgb8(Lime), Rgb8(Base)), ShadeContrast);
    if (!Distinct) return;
    Shades.emplace_back("lime", Lime);
    for (std::size_t I = 0; I < Shades.size(); ++I)
        for (std::size_t J = I + 1; J < Shades.size(); ++J) {
            if (Shades[J].first == "lime" && Shades[I].first != "red")
                continue; // beside the verdict's red only
            for (TVision V : AllVisions)
                EXPECT_GE(DeltaE(Rgb8(Shades[I].second), Rgb8(Shades[J].second), V), DistinctDeltaE)
                    << Shades[I].first << " " << Shades[I].second.name().toStdString() << " and "
                    << Shades[J].first << " " << Shades[J].second.name().toStdString() << ", "
                    << VisionName(V);
        }
}

TEST(Shades, ReadInTheirHueAndStandApartOnEveryThemesBase)
{
    for (const TThemeBase& T : ThemeBases) {
        SCOPED_TRACE(T.Name);
        ExpectShades(T.Colour, true);
    }
    // And on the palette this Qt's Fusion gives.
    const std::unique_ptr<QStyle> FusionStyle(QStyleFactory::create(u"Fusion"_s));
    const QPalette Fusion = FusionStyle->standardPalette();
    for (const QPalette::ColorRole Role : {QPalette::Base, QPalette::Window}) {
        SCOPED_TRACE(Fusion.color(Role).name().toStdString());
        ExpectShades(Fusion.color(Role), true);
    }
}

// The light theme's red and orange stood 3.6 apart for a deuteranope.
TEST(Shades, RedAndOrangeOnWhiteStandApartForADeuteranope)
{
    const TRgb8 Red = Rgb8(ReadableShade(clRed, Qt::white)),
                Orange = Rgb8(ReadableShade(clOrange, Qt::white));
    EXPECT_GE(DeltaE(Red, Orange, TVision::Deuteranopia), DistinctDeltaE);
}

// On a mid grey no shade of a hue reads with the margin and no set can be
// both readable and distinct: the shades keep the best contrast there is, and
// the cells' descriptions still tell the kind. Everywhere else they read with
// the margin, and outside the greys where no readable set can stand apart
// they are distinct too.
TEST(Shades, OnEveryGreyTheyReadAsWellAsAnyColourCan)
{
    int Distinct = 0;
    for (int G = 0; G <= 255; ++G) {
        SCOPED_TRACE(G);
        const QColor Grey(G, G, G);
        const double Best =
            std::max(ContrastRatio8({0, 0, 0}, Rgb8(Grey)), ContrastRatio8({255, 255, 255}, Rgb8(Grey)));
        double Least = 1e9;
        std::vector<TRgb8> Set;
        for (const TMark& M : Marks) {
            const TRgb8 S = Rgb8(ReadableShade(M.Colour, Grey));
            EXPECT_GE(ContrastRatio8(S, Rgb8(Grey)), std::min(ShadeContrast, Best) - 1e-9);
            for (const TRgb8& Other : Set)
                for (TVision V : AllVisions)
                    Least = std::min(Least, DeltaE(S, Other, V));
            Set.push_back(S);
        }
        if (Least >= DistinctDeltaE) ++Distinct;
        // Measured: distinct on the greys up to 91 and from 140.
        if (G <= 91 || G >= 140) {
            EXPECT_GE(Least, DistinctDeltaE);
        }
    }
    EXPECT_GE(Distinct, 256 - 48); // all but the 48 greys from 92 to 139
}

// What one coloured cell draws: its text in its own font and text colour on
// its base, as QLineEdit draws it, at 96 dpi.
struct TDrawn {
    double DarkestContrast; // of the glyph pixel farthest from the base
    int GlyphPixels;
};

TDrawn Draw(const QLineEdit& Cell)
{
    const QColor Base = Cell.palette().color(QPalette::Active, QPalette::Base);
    QImage Image(Cell.width(), Cell.height(), QImage::Format_RGB32);
    Image.setDotsPerMeterX(3780); // 96 dpi
    Image.setDotsPerMeterY(3780);
    Image.fill(Base);
    QPainter P(&Image);
    P.setFont(Cell.font());
    P.setPen(Cell.palette().color(QPalette::Active, QPalette::Text));
    P.drawText(Image.rect().adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Cell.text());
    P.end();
    TDrawn D{1.0, 0};
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QColor Pixel = Image.pixelColor(X, Y);
            if (Pixel == Base) continue;
            ++D.GlyphPixels;
            D.DarkestContrast = std::max(D.DarkestContrast, ContrastRatio8(Rgb8(Pixel), Rgb8(Base)));
        }
    return D;
}

struct TPalette {
    const char* Name;
    QColor Window, Base, Text;
};

// The application's palette set to a theme's colours while it lives.
class TScopedTheme {
public:
    explicit TScopedTheme(const TPalette& T) : FPrevious(QApplication::palette())
    {
        QPalette Theme = FPrevious;
        Theme.setColor(QPalette::Window, T.Window);
        Theme.setColor(QPalette::Base, T.Base);
        Theme.setColor(QPalette::Text, T.Text);
        Theme.setColor(QPalette::WindowText, T.Text);
        QApplication::setPalette(Theme);
    }
    ~TScopedTheme() { QApplication::setPalette(FPrevious); }
    TScopedTheme(const TScopedTheme&) = delete;
    TScopedTheme& operator=(const TScopedTheme&) = delete;

private:
    QPalette FPrevious;
};

class DrawnShades : public ::testing::TestWithParam<TPalette> {};

TEST_P(DrawnShades, GlyphsOfEveryColouredCellReachTheContrastOfText)
{
    const TScopedTheme Theme(GetParam());
    {
        TQuellarWindows Windows(QUELLAR_DATA_DIR);
        std::vector<std::string> Seen;
        for (const char* Verb : {"tener", "caer", "hacer", "perder"}) {
            SCOPED_TRACE(Verb);
            Windows.Conj.hide();
            Windows.Prompts->Answers.push_back(Verb);
            Windows.Quellar.Form()->mConjConj->trigger();
            ASSERT_TRUE(Windows.Conj.isVisible());
            for (const QLineEdit* Cell : Windows.Conj.findChildren<QLineEdit*>()) {
                if (Cell->accessibleDescription().isEmpty()) continue; // an uncoloured cell
                SCOPED_TRACE(Cell->objectName().toStdString() + " " + Cell->text().toStdString());
                const TDrawn D = Draw(*Cell);
                ASSERT_GT(D.GlyphPixels, 20);
                EXPECT_GE(D.DarkestContrast, 4.5)
                    << Cell->palette().color(QPalette::Text).name().toStdString() << " on "
                    << Cell->palette().color(QPalette::Base).name().toStdString();
                const std::string Shade = Cell->palette().color(QPalette::Text).name().toStdString();
                if (std::find(Seen.begin(), Seen.end(), Shade) == Seen.end()) Seen.push_back(Shade);
            }
        }
        // Red, deep pink, orange and blue were all drawn.
        EXPECT_EQ(Seen.size(), 4u);
        Windows.Conj.hide();
    }
}

TEST_P(DrawnShades, TheVerdictsGlyphsReachTheContrastOfText)
{
    const TScopedTheme Theme(GetParam());
    {
        TQuellarWindows Windows(QUELLAR_DATA_DIR);
        TfQuellar& W = Windows.Quellar;
        Ui::TfQuellar* F = W.Form();
        W.show();
        std::vector<std::string> Shades;
        for (const bool Right : {false, true}) {
            SCOPED_TRACE(Right ? "right" : "wrong");
            F->btQuestion->click();
            F->edAnswer->setText(Right ? QString::fromStdString(StateOf(W).ExpectedAnswer) : u"wrong"_s);
            F->btAnswer->click();
            const TDrawn D = Draw(*F->edEvaluation);
            ASSERT_GT(D.GlyphPixels, 20);
            EXPECT_GE(D.DarkestContrast, 4.5);
            Shades.push_back(F->edEvaluation->palette().color(QPalette::Text).name().toStdString());
        }
        // Red and lime, told apart by every vision.
        ASSERT_EQ(Shades.size(), 2u);
        for (TVision V : AllVisions)
            EXPECT_GE(DeltaE(Rgb8(QColor(QString::fromStdString(Shades[0]))),
                             Rgb8(QColor(QString::fromStdString(Shades[1]))), V),
                      DistinctDeltaE)
                << VisionName(V);
        W.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, DrawnShades,
                         ::testing::Values(TPalette{"FusionLight", QColor(0xef, 0xef, 0xef), Qt::white,
                                                    Qt::black},
                                           TPalette{"BreezeDark", QColor(0x31, 0x36, 0x3b),
                                                    QColor(0x23, 0x26, 0x29), QColor(0xfc, 0xfc, 0xfc)},
                                           TPalette{"AdwaitaDark", QColor(0x35, 0x35, 0x35),
                                                    QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xee)}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
