// The colours the windows draw as text: every one reads at 4.5:1 or more
// against the background actually set beside it, under a light and a dark
// theme, and keeps the hue of the colour it stands for. The success rate
// stays black on its coloured background.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "qlr_colour.h"
#include "quellar_windows.h"
#include "ui_qlr_main.h"

using namespace Qt::StringLiterals;

namespace {

double HueDistance(const QColor& A, const QColor& B)
{
    const double D = std::fabs(A.toHsl().hslHueF() - B.toHsl().hslHueF()) * 360.0;
    return std::min(D, 360.0 - D);
}

struct TMarkColour {
    const char* Name;
    TColor Colour;
};
const TMarkColour MarkColours[] = {
    {"red", clRed}, {"orange", clOrange}, {"deep pink", clDeepPink}, {"blue", clBlue}};
const TMarkColour VerdictColours[] = {{"red", clRed}, {"lime", clLime}};

// The colour of the core's that Shown stands for: the one of nearest hue.
const TMarkColour& NearestMarkColour(const QColor& Shown)
{
    const TMarkColour* Best = &MarkColours[0];
    for (const TMarkColour& M : MarkColours)
        if (HueDistance(Shown, ToQColor(M.Colour)) < HueDistance(Shown, ToQColor(Best->Colour))) Best = &M;
    return *Best;
}

TEST(ReadableShade, EveryColourReadsOnLightAndDarkBackgroundsInItsOwnHue)
{
    const QColor Backgrounds[] = {QColor(255, 255, 255),    QColor(0xF0, 0xF0, 0xF0),
                                  QColor(0xE0, 0xE8, 0xF0), QColor(0x1E, 0x1E, 0x1E),
                                  QColor(0x30, 0x30, 0x30), QColor(0, 0, 0)};
    for (const QColor& Background : Backgrounds) {
        SCOPED_TRACE(Background.name().toStdString());
        std::vector<TMarkColour> All(std::begin(MarkColours), std::end(MarkColours));
        All.insert(All.end(), std::begin(VerdictColours), std::end(VerdictColours));
        for (const TMarkColour& M : All) {
            SCOPED_TRACE(M.Name);
            const QColor Shade = ReadableShade(M.Colour, Background);
            EXPECT_GE(ContrastRatio(Shade, Background), ReadableContrast) << Shade.name().toStdString();
            EXPECT_LE(HueDistance(Shade, ToQColor(M.Colour)), 20.0) << Shade.name().toStdString();
        }
    }
    // A colour that reads already is drawn as it is: blue on white is 8.6:1.
    EXPECT_EQ(ReadableShade(clBlue, Qt::white), ToQColor(clBlue));
    // Red, orange and deep pink stay told apart by lightness too on white.
    EXPECT_GT(std::fabs(ReadableShade(clOrange, Qt::white).lightnessF() -
                        ReadableShade(clDeepPink, Qt::white).lightnessF()),
              0.0);
}

TEST(ReadableShade, ContrastIsWcagsRatio)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // The pure colours on white: orange 2.5, red 4.0 and lime 1.37, too little for text.
    EXPECT_NEAR(ContrastRatio(ToQColor(clOrange), Qt::white), 2.5, 0.05);
    EXPECT_NEAR(ContrastRatio(ToQColor(clRed), Qt::white), 4.0, 0.05);
    EXPECT_NEAR(ContrastRatio(ToQColor(clLime), Qt::white), 1.37, 0.01);
}

struct TTheme {
    const char* Name;
    bool Dark;
};

QPalette PaletteOf(const TTheme& Theme)
{
    if (!Theme.Dark) return QApplication::style()->standardPalette();
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    Dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    Dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    Dark.setColor(QPalette::Text, QColor(0xDD, 0xDD, 0xDD));
    Dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    return Dark;
}

// The theme is the desktop's before the windows are built, as at a start.
class TScopedTheme {
public:
    explicit TScopedTheme(const TTheme& Theme) : Previous(QApplication::palette())
    {
        QApplication::setPalette(PaletteOf(Theme));
    }
    ~TScopedTheme() { QApplication::setPalette(Previous); }

private:
    QPalette Previous;
};

class ColoursInATheme : public ::testing::TestWithParam<TTheme> {
protected:
    ColoursInATheme() : Theme(GetParam()), Windows(QUELLAR_DATA_DIR) {}
    ~ColoursInATheme() override
    {
        Windows.Conj.hide();
        Windows.Quellar.hide();
    }

    // A table shown anew, so that it fills at once.
    void Request(const char* Verb)
    {
        Windows.Conj.hide();
        Windows.Prompts->Answers.push_back(Verb);
        Windows.Quellar.Form()->mConjConj->trigger();
        ASSERT_TRUE(Windows.Conj.isVisible());
    }

    TScopedTheme Theme;
    TQuellarWindows Windows;
};

// What a check of one drawn text found.
struct TReading {
    double Contrast;
    QColor Text;
    QColor Background;
};

TReading Read(const QWidget* W, QPalette::ColorRole TextRole, QPalette::ColorRole BackgroundRole)
{
    const QColor Text = W->palette().color(QPalette::Active, TextRole);
    const QColor Background = W->palette().color(QPalette::Active, BackgroundRole);
    return {ContrastRatio(Text, Background), Text, Background};
}

TEST_P(ColoursInATheme, TableCellsAndLegendReadInTheHueOfTheirColour)
{
    struct TRow {
        const char* Options; // menu entries switched before the request
        const char* Verb;
        std::size_t Colours; // distinct colours among the cells
        std::size_t LegendLines;
    };
    const TRow Rows[] = {
        {"", "tener", 4, 4},      {"", "caer", 2, 2},      {"", "hacer", 2, 2},
        {"", "perder", 1, 1},     {"sep2", "tener", 3, 3}, {"same", "tener", 1, 1},
        {"same", "perder", 1, 1}, {"", "comer", 0, 0},     {"colour", "tener", 0, 0},
    };
    Ui::TfQuellar* M = Windows.Quellar.Form();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(std::string(Row.Verb) + " " + Row.Options);
        const std::string O = Row.Options;
        if (O == "sep2") M->mOptionsDisplayConjSep2->trigger();
        if (O == "same") M->mOptionsDisplayConjColorSame->trigger();
        if (O == "colour") M->mOptionsDisplayConjColorIrreg->trigger();
        Request(Row.Verb);
        std::vector<std::string> Seen;
        for (const QLineEdit* Cell : Windows.Conj.findChildren<QLineEdit*>()) {
            SCOPED_TRACE(Cell->objectName().toStdString());
            const TReading R = Read(Cell, QPalette::Text, QPalette::Base);
            if (R.Text == NormalColour(Cell, QPalette::Text)) continue;
            EXPECT_EQ(R.Background, NormalColour(Cell, QPalette::Base))
                << "a coloured form on a base of its own";
            EXPECT_GE(R.Contrast, ReadableContrast)
                << R.Text.name().toStdString() << " on " << R.Background.name().toStdString();
            const TMarkColour& Stands = NearestMarkColour(R.Text);
            EXPECT_LE(HueDistance(R.Text, ToQColor(Stands.Colour)), 20.0);
            if (std::find(Seen.begin(), Seen.end(), Stands.Name) == Seen.end()) Seen.push_back(Stands.Name);
        }
        EXPECT_EQ(Seen.size(), Row.Colours);
        std::size_t Lines = 0;
        for (int I = 1; I <= 4; ++I) {
            const QLabel* Line = Windows.Conj.findChild<QLabel*>(u"laLegend%1"_s.arg(I));
            ASSERT_NE(Line, nullptr);
            if (!Line->isVisible()) continue;
            ++Lines;
            SCOPED_TRACE(Line->text().toStdString());
            const TReading R = Read(Line, QPalette::WindowText, QPalette::Window);
            EXPECT_GE(R.Contrast, ReadableContrast);
            EXPECT_LE(HueDistance(R.Text, ToQColor(NearestMarkColour(R.Text).Colour)), 20.0);
        }
        EXPECT_EQ(Lines, Row.LegendLines);
        // The options back as at start.
        if (O == "sep2") M->mOptionsDisplayConjSep2->trigger();
        if (O == "same") M->mOptionsDisplayConjColorSame->trigger();
        if (O == "colour") M->mOptionsDisplayConjColorIrreg->trigger();
    }
}

TEST_P(ColoursInATheme, VerdictReadsInItsHueAndTheSuccessRateIsBlackOnItsColour)
{
    TfQuellar& W = Windows.Quellar;
    Ui::TfQuellar* F = W.Form();
    W.show();
    // A false answer (0 %, red), then right ones until the rate passes 50 % (yellow) and 60 % (lime).
    std::vector<QColor> Rates;
    for (int I = 0; I < 6; ++I) {
        SCOPED_TRACE(I);
        F->btQuestion->click();
        F->edAnswer->setText(I == 0 ? u"wrong"_s : QString::fromStdString(StateOf(W).ExpectedAnswer));
        F->btAnswer->click();
        const TReading Verdict = Read(F->edEvaluation, QPalette::Text, QPalette::Base);
        EXPECT_EQ(Verdict.Background, NormalColour(F->edEvaluation, QPalette::Base));
        EXPECT_GE(Verdict.Contrast, ReadableContrast) << Verdict.Text.name().toStdString();
        EXPECT_LE(HueDistance(Verdict.Text, ToQColor(I == 0 ? clRed : clLime)), 20.0);
        const TReading Rate = Read(F->edSuccess, QPalette::Text, QPalette::Base);
        EXPECT_EQ(Rate.Text, QColor(Qt::black));
        EXPECT_GE(Rate.Contrast, ReadableContrast);
        if (Rates.empty() || Rates.back() != Rate.Background) Rates.push_back(Rate.Background);
    }
    EXPECT_EQ(Rates, (std::vector<QColor>{Red, Yellow, BrightGreen}));
    // A new exercise gives both boxes the theme's own pair back.
    W.ResetExercise(StateOf(W).QuestionsSetting);
    for (QLineEdit* E : {F->edSuccess, F->edEvaluation})
        for (auto Role : {QPalette::Base, QPalette::Text})
            EXPECT_EQ(RoleColour(E, Role), NormalColour(E, Role)) << E->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ColoursInATheme,
                         ::testing::Values(TTheme{"light", false}, TTheme{"dark", true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
