// The conjugation table window: its form, the titles, the cells and their
// colours, the buttons and the fill at every activation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "fake_prompts.h"
#include "qlr_colour.h"
#include "qlr_conj.h"
#include "qlr_conj_render.h"
#include "qlr_model_file.h"
#include "qlr_scale.h"
#include "qlr_style.h"
#include "qlr_verb_list.h"

using namespace qlr;

using namespace Qt::StringLiterals;

namespace {

// The last field is the class letter that Request looks up: 'R' for regular, 'I' for irregular and
// 'S' for semi-irregular verbs. Vender mostly serves as the model from which comer takes its
// endings.
const TVerb Vender{"vender", "", 'R'};
const TVerb Comer{"comer", "", 'R'};
const TVerb Tener{"tener", "", 'I'};
const TVerb Soler{"soler", "", 'S'};

QPoint DesignPos(const QPoint& Design)
{
    return {DesignPx(Design.x()), DesignPx(Design.y())};
}

// How a cell shows Colour: in the shade of it that reads on the theme's base.
QColor Rgb(TColor Colour)
{
    // The active colour group is named outright, so the expected shade does not change with the
    // window's activation.
    return ReadableShade(Colour, QApplication::palette().color(QPalette::Active, QPalette::Base));
}

// Runs in the fixture's data directory, with a model form file cache of its own.
class ConjWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working directory belongs to the whole process, so the old one is kept and TearDown
        // puts it back for the tests that follow.
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(QUELLAR_FIXTURES_DIR "/ui_conj");
    }
    void TearDown() override { std::filesystem::current_path(Previous); }

    // Gives null for a name the window does not have. CellText and CellColour use the result
    // directly, so they need the name of an existing cell.
    QLineEdit* Cell(const char* Name) const { return Window.findChild<QLineEdit*>(QLatin1StringView(Name)); }
    QString CellText(const char* Name) const { return Cell(Name)->text(); }
    QColor CellColour(const char* Name) const { return Colour(Cell(Name)); }
    // Reads the active group whether or not the window is active, so colours can be compared
    // before and after a change of activation.
    static QColor Colour(const QWidget* W) { return W->palette().color(QPalette::Active, QPalette::Text); }
    QColor DefaultColour() const { return Colour(&Window); }
    QString Title() const { return Window.findChild<QLabel*>(u"stTitle"_s)->text(); }
    QPushButton* Button(const char* Name) const
    {
        return Window.findChild<QPushButton*>(QLatin1StringView(Name));
    }
    void Click(const char* Name) { QTest::mouseClick(Button(Name), Qt::LeftButton); }
    bool Bold(const char* Name) const { return Button(Name)->font().bold(); }

    // The designed fonts come with the first showing.
    void ShownOnce()
    {
        // Without a request there is nothing to compose, so this leaves the cells empty and the
        // start title in place.
        Window.show();
        Window.hide();
    }
    // Shows the window and makes it the active one, which fills it.
    void Activate()
    {
        Window.show();
        Window.activateWindow();
        // Activation comes from the window system some time after the call, and the tests read the
        // cells right after this, so it has to be awaited.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    // Another window takes the activation, as the main window would.
    void Deactivate()
    {
        // A window that is already active gets no new activation. Tests that need a second fill
        // must call this before Activate.
        Other.show();
        Other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
    }
    void Request(const TVerb& Verb, const TVerb& ModelVerb, const TConjOptions& Options = {})
    {
        // ModelVerb decides the file and the family, Verb only the class letter and the name.
        // Request(Comer, Vender) therefore shows comer with the endings read from vender's file.
        ModelFileCache.OpenModelFile(ModelVerb);
        Window.SetTable(
            {Verb, FindClassLetter(Verb.ClassLetter), FindModelFamily(ModelVerb.Infinitive), ModelVerb},
            Options);
    }

    // Declaration order matters: the cache must exist before Window, which is built with it, and
    // must outlive it. Prompts also comes before Window, so a message from the window is recorded
    // from the start.
    std::filesystem::path Previous;
    TScopedFakePrompts Prompts;
    TModelFileCache ModelFileCache;
    TfConj Window{ModelFileCache};
    QWidget Other;
};

// ---------------------------------------------------------------- the form

TEST_F(ConjWindow, FormHasCaptionSizeCloseBoxOnlyAndStartTitle)
{
    EXPECT_EQ(Window.windowTitle(), u"Conjugation of Spanish verbs in -er"_s);
    EXPECT_TRUE(Window.isWindow());
    EXPECT_FALSE(Window.isVisible());
    // The flags are read before the first showing; they belong to the window's construction and
    // need no layout.
    const Qt::WindowFlags Flags = Window.windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    // The design's 120 dpi becomes 96, a factor of 0.8: 1492 gives 1193.6, rounded to 1194, and
    // 760 gives 608.
    ShownOnce();
    // 1492 × 760 design pixels at 120 dpi, mapped before the first showing.
    EXPECT_EQ(Window.size(), QSize(1194, 608));
    EXPECT_DOUBLE_EQ(Window.font().pointSizeF(), DesignPt(18));
    EXPECT_EQ(Title(), u"Conjugation."_s);
    QLabel* St = Window.findChild<QLabel*>(u"stTitle"_s);
    EXPECT_EQ(St->geometry(), DesignRect(QRect(54, 16, 1385, 29)));
    EXPECT_TRUE(St->font().bold());
    EXPECT_DOUBLE_EQ(St->font().pointSizeF(), DesignPt(17));
    EXPECT_TRUE(St->alignment() & Qt::AlignHCenter);
}

TEST_F(ConjWindow, LabelsCarryTheirTextsPositionsAndFonts)
{
    struct TRow {
        const char* Name;
        const char* Text;
        QPoint Pos;
        bool Bold;
        bool Underline;
    };
    // Positions are in design pixels and go through DesignPos before they are compared, so the
    // table can keep the form's own numbers.
    const TRow Rows[] = {
        {"laInfinitve", "Infinitve", {16, 64}, false, false},
        {"laGerund", "Gerund", {320, 64}, false, false},
        {"laPastParticiple", "Past participle", {616, 64}, false, false},
        {"Label5", "Indicative", {16, 144}, false, true},
        {"laIndPres", "Present", {16, 176}, false, false},
        {"laIndImpf", "Imperfect", {320, 176}, false, false},
        {"laIndPret", "Preterite", {616, 176}, false, false},
        {"laIndFut", "Future", {912, 176}, false, false},
        {"laIndCond", "Conditional", {1208, 176}, false, false},
        {"Label6", "Subjunctive", {16, 456}, false, true},
        {"laSubjPres", "Present", {16, 488}, false, false},
        {"laSubjImpf", "Imperfect", {320, 488}, false, false},
        {"laImperative", "Imperative", {616, 456}, false, true},
        {"laImpPres", "Present", {616, 488}, false, false},
        {"Label2", "Choose the form", {990, 488}, true, false},
        {"Label3", "Choose the gender", {1279, 488}, true, false},
    };
    // The font checks below need the designed fonts, which are not there until the window has been
    // shown once.
    ShownOnce();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        QLabel* L = Window.findChild<QLabel*>(QLatin1StringView(Row.Name));
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->text(), QString::fromUtf8(Row.Text));
        EXPECT_EQ(L->pos(), DesignPos(Row.Pos));
        EXPECT_DOUBLE_EQ(L->font().pointSizeF(), DesignPt(15));
        EXPECT_EQ(L->font().bold(), Row.Bold);
        EXPECT_EQ(L->font().underline(), Row.Underline);
    }
}

TEST_F(ConjWindow, ButtonsSitWhereTheFormPutsThemWithAffirmativeAndMasculineBold)
{
    struct TRow {
        const char* Name;
        const char* Text;
        QRect Geometry;
        bool Bold;
    };
    // One button of each pair starts bold, which marks affirmative and masculine as the choice in
    // force. Close belongs to no pair and stays plain.
    const TRow Rows[] = {
        {"btAffirmative", "Affirmative", {977, 520, 142, 28}, true},
        {"btNegative", "Negative", {977, 560, 142, 28}, false},
        {"btMasculine", "Masculine", {1273, 520, 142, 28}, true},
        {"btFeminine", "Feminine", {1273, 560, 142, 28}, false},
        {"btClose", "Close", {1386, 720, 94, 28}, false},
    };
    ShownOnce();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // Checked first because the text and geometry checks, and Bold, all go through this
        // pointer.
        ASSERT_NE(Button(Row.Name), nullptr);
        EXPECT_EQ(Button(Row.Name)->text(), QString::fromUtf8(Row.Text));
        EXPECT_EQ(Button(Row.Name)->geometry(), DesignRect(Row.Geometry));
        EXPECT_EQ(Bold(Row.Name), Row.Bold);
    }
}

TEST_F(ConjWindow, AllFiftyOneCellsAreEmptyReadOnlyEditsOutsideTheTabOrder)
{
    ShownOnce();
    const QList<QLineEdit*> Cells = Window.findChildren<QLineEdit*>();
    // The edits are found by type and not by name, so an extra or a missing cell changes the
    // count.
    ASSERT_EQ(Cells.size(), SlotCount);
    QSet<QString> AccessibleNames;
    for (QLineEdit* C : Cells) {
        SCOPED_TRACE(C->objectName().toStdString());
        // 272 × 28 design pixels; the edges are mapped, so a pixel either way.
        EXPECT_NEAR(C->width(), 272 * 0.8, 1);
        // 28 × 0.8 is 22.4, so heights of 22 and 23 pass. The width of 272 gives 217.6, so 217 and
        // 218 pass.
        EXPECT_NEAR(C->height(), 28 * 0.8, 1);
        EXPECT_DOUBLE_EQ(C->font().pointSizeF(), DesignPt(15));
        EXPECT_TRUE(C->isReadOnly());
        EXPECT_EQ(C->focusPolicy(), Qt::ClickFocus); // selectable and copyable, never a tab stop
        EXPECT_TRUE(C->text().isEmpty());
        // The imperative has no first person singular. Its cell stands in the grid but is the one
        // disabled edit.
        EXPECT_EQ(C->isEnabled(), C->objectName() != u"edImperative11"_s);
        EXPECT_FALSE(C->accessibleName().isEmpty());
        AccessibleNames.insert(C->accessibleName());
    }
    // The set drops duplicates, so a size equal to the number of cells proves that no two share an
    // accessible name.
    EXPECT_EQ(AccessibleNames.size(), SlotCount);
}

TEST_F(ConjWindow, CellsStandAtTheirColumnsAndRowsAndNameTheirSlot)
{
    struct TRow {
        const char* Name;
        QPoint Pos;
        const char* Accessible;
    };
    // In a name's two digits the first is the number and the second the person, so 23 is the third
    // person plural. Rows are 40 design pixels apart: edIndPres11 stands at 208 and edIndPres23,
    // five rows down, at 208 + 5 × 40 = 408.
    const TRow Rows[] = {
        {"edInfinitive", {16, 96}, "infinitive"},
        {"edGerund", {320, 96}, "gerund"},
        {"edParticiple", {616, 96}, "past participle"},
        {"edIndPres11", {16, 208}, "indicative present, 1st person singular"},
        {"edIndPres23", {16, 408}, "indicative present, 3rd person plural"},
        {"edIndImpf12", {320, 248}, "indicative imperfect, 2nd person singular"},
        {"edIndPret21", {616, 328}, "indicative preterite, 1st person plural"},
        {"edIndFut13", {912, 288}, "indicative future, 3rd person singular"},
        {"edIndCond22", {1208, 368}, "indicative conditional, 2nd person plural"},
        {"edSubjPres11", {16, 520}, "subjunctive present, 1st person singular"},
        {"edSubjImpf23", {320, 720}, "subjunctive imperfect, 3rd person plural"},
        {"edImperative11", {616, 520}, "imperative, 1st person singular"},
        {"edImperative12", {616, 560}, "imperative, 2nd person singular"},
        {"edImperative23", {616, 720}, "imperative, 3rd person plural"},
    };
    ShownOnce();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ASSERT_NE(Cell(Row.Name), nullptr);
        EXPECT_EQ(Cell(Row.Name)->pos(), DesignPos(Row.Pos));
        EXPECT_EQ(Cell(Row.Name)->accessibleName(), QString::fromUtf8(Row.Accessible));
    }
}

// Every slot has its own cell, named from the slot, and a fill writes each
// slot's composed form into that cell and no other.
TEST_F(ConjWindow, EachSlotFillsTheCellNamedFromIt)
{
    const TResolvedVerb Verb{Tener, FindClassLetter('I'), FindModelFamily("tener"), Tener};
    // Must come before ComposeConjTable below, which reads whatever file the cache has open at
    // that moment.
    Request(Tener, Tener);
    Activate();
    // The expected forms come from the composer itself, with the options and start choices of the
    // request. The test thus checks which cell gets which slot, not whether the forms are right.
    const std::vector<TConjCell> Cells =
        ComposeConjTable(Verb, TForm::Affirmative, TGender::Masculine, {}, ModelFileCache.ModelFile());
    ASSERT_EQ(Cells.size(), SlotCount);
    QSet<QString> Names;
    for (const TConjCell& C : Cells) {
        const QString Name = ConjCellName(C.Slot);
        SCOPED_TRACE(Name.toStdString());
        Names.insert(Name);
        QLineEdit* Shown = Window.findChild<QLineEdit*>(Name);
        ASSERT_NE(Shown, nullptr);
        // The unused slot must show nothing, whatever text was composed for it.
        EXPECT_EQ(Shown->text(), IsUnusedSlot(C.Slot) ? QString() : QString::fromStdString(C.Text));
    }
    // Fewer names than slots would mean that two slots share a cell, the later one overwriting the
    // earlier.
    EXPECT_EQ(Names.size(), SlotCount);
}

// ---------------------------------------------------------------- titles and cells

TEST_F(ConjWindow, TitleFollowsFormAndGenderInAllFourCombinations)
{
    Request(Comer, Vender);
    Activate();
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\"."_s);
    // The clicks change one choice at a time, so each title also shows that the other choice was
    // kept. Form comes before gender in the brackets, and affirmative and masculine are left
    // unsaid.
    Click("btNegative");
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (negative form)."_s);
    Click("btFeminine");
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (negative form; feminine)."_s);
    Click("btAffirmative");
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (feminine)."_s);
    Click("btMasculine");
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\"."_s);
}

TEST_F(ConjWindow, WholeTableOfARegularVerbInEveryCombination)
{
    struct TRow {
        const char* Form;   // the button pressed for the form
        const char* Gender; // and for the gender
        const char* Name;
        const char* Text;
    };
    // Gender shows only in the pronouns: "él" becomes "ella" and "nosotros" becomes "nosotras".
    // The negative imperative takes subjunctive endings, so "com-e" turns into "no com-as" and
    // "com-ed" into "no com-áis".
    const TRow Rows[] = {
        {"btAffirmative", "btMasculine", "edInfinitive", "com-er"},
        {"btAffirmative", "btMasculine", "edGerund", "com-iendo"},
        {"btAffirmative", "btMasculine", "edParticiple", "com-ido"},
        {"btAffirmative", "btMasculine", "edIndPres11", "yo com-o"},
        {"btAffirmative", "btMasculine", "edIndPres13", "él com-e"},
        {"btAffirmative", "btMasculine", "edIndImpf23", "ellos com-ían"},
        {"btAffirmative", "btMasculine", "edIndPret13", "él com-ió"},
        {"btAffirmative", "btMasculine", "edIndFut21", "nosotros com-eremos"},
        {"btAffirmative", "btMasculine", "edIndCond22", "vosotros com-eríais"},
        {"btAffirmative", "btMasculine", "edSubjPres12", "tú com-as"},
        {"btAffirmative", "btMasculine", "edSubjImpf21", "nosotros com-iéramos"},
        {"btAffirmative", "btMasculine", "edImperative12", "com-e"},
        {"btAffirmative", "btMasculine", "edImperative22", "com-ed"},
        {"btAffirmative", "btMasculine", "edImperative23", "com-an"},
        {"btNegative", "btMasculine", "edInfinitive", "no com-er"},
        {"btNegative", "btMasculine", "edParticiple", "no com-ido"},
        {"btNegative", "btMasculine", "edIndPres11", "yo no com-o"},
        {"btNegative", "btMasculine", "edSubjImpf23", "ellos no com-ieran"},
        {"btNegative", "btMasculine", "edImperative12", "no com-as"},
        {"btNegative", "btMasculine", "edImperative22", "no com-áis"},
        {"btAffirmative", "btFeminine", "edGerund", "com-iendo"},
        {"btAffirmative", "btFeminine", "edIndPres13", "ella com-e"},
        {"btAffirmative", "btFeminine", "edIndPret21", "nosotras com-imos"},
        {"btAffirmative", "btFeminine", "edSubjPres23", "ellas com-an"},
        {"btAffirmative", "btFeminine", "edImperative13", "com-a"},
        {"btNegative", "btFeminine", "edInfinitive", "no com-er"},
        {"btNegative", "btFeminine", "edGerund", "no com-iendo"},
        {"btNegative", "btFeminine", "edIndFut22", "vosotras no com-eréis"},
        {"btNegative", "btFeminine", "edIndCond23", "ellas no com-erían"},
        {"btNegative", "btFeminine", "edImperative22", "no com-áis"},
    };
    Request(Comer, Vender);
    Activate();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(std::string(Row.Form) + " " + Row.Gender + " " + Row.Name);
        // Both buttons are pressed for every row, even when already bold, so a row does not depend
        // on the one before it.
        Click(Row.Form);
        Click(Row.Gender);
        EXPECT_EQ(CellText(Row.Name), QString::fromUtf8(Row.Text));
        EXPECT_EQ(CellColour(Row.Name), DefaultColour());
        EXPECT_TRUE(CellText("edImperative11").isEmpty());
        EXPECT_FALSE(Cell("edImperative11")->isEnabled());
        // Every other cell is written at every fill.
        for (QLineEdit* C : Window.findChildren<QLineEdit*>()) {
            // This cell has no form to show and was checked just above; an empty text anywhere
            // else means a fill passed a cell over.
            if (C->objectName() == u"edImperative11"_s) continue;
            EXPECT_FALSE(C->text().isEmpty()) << C->objectName().toStdString();
        }
    }
}

TEST_F(ConjWindow, ImperativeTakesPronounsOfFormalAddressWhenAsked)
{
    TConjOptions Options;
    // With this option the imperative gets a pronoun in front. The third person takes "usted" and
    // "ustedes", which are the same for both genders, so only "nosotras" shows the feminine below.
    Options.UseImpPron = true;
    Request(Comer, Vender, Options);
    Activate();
    EXPECT_EQ(CellText("edImperative12"), QString::fromUtf8("tú com-e"));
    EXPECT_EQ(CellText("edImperative13"), u"usted com-a"_s);
    EXPECT_EQ(CellText("edImperative23"), u"ustedes com-an"_s);
    Click("btFeminine");
    Click("btNegative");
    EXPECT_EQ(CellText("edImperative21"), u"nosotras no com-amos"_s);
    EXPECT_EQ(CellText("edImperative23"), u"ustedes no com-an"_s);
    EXPECT_TRUE(CellText("edImperative11").isEmpty());
}

TEST_F(ConjWindow, IrregularVerbCellsShowSeparationAndColourByTheirMarks)
{
    struct TRow {
        const char* Name;
        const char* Text;
        TColor Colour;
    };
    // The trailing mark of a form in the model file decides its colour and is not shown. "tú
    // t-ien-es" has two separations, "él tuv-o" one, and "ten" has no ending and so no hyphen.
    const TRow Rows[] = {
        {"edInfinitive", "ten-er", clDefault},
        {"edIndPres11", "yo ten-g-o", clDeepPink}, // "#" while both separations show
        {"edIndPres12", "tú t-ien-es", clOrange},  // "*"
        {"edIndPres21", "nosotros ten-emos", clDefault},
        {"edIndPret13", "él tuv-o", clRed},   // "$"
        {"edIndFut11", "yo tendr-é", clBlue}, // "+"
        {"edImperative12", "ten", clRed},     // empty suffix: no trailing hyphen
        {"edImperative13", "ten-g-a", clDeepPink},
    };
    Request(Tener, Tener);
    Activate();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        EXPECT_EQ(CellText(Row.Name), QString::fromUtf8(Row.Text));
        // clDefault stands for the window's own text colour and is not a shade to compute, so it
        // is compared without Rgb.
        EXPECT_EQ(CellColour(Row.Name), Row.Colour == clDefault ? DefaultColour() : Rgb(Row.Colour));
    }
}

TEST_F(ConjWindow, DisplayOptionsOfTheRequestDecideTextAndColour)
{
    struct TRow {
        const char* Case;
        TConjOptions Options;
        const char* Name;
        const char* Text;
        TColor Colour;
    };
    // Pink against orange hangs on the third flag alone: with it off "yo teng-o" is orange, with
    // it on "yo tengo" is pink though no hyphen shows. The fourth flag switches colours off even
    // where the fifth asks for a single one.
    const TRow Rows[] = {
        {"suffix only", {false, true, false, true, false}, "edIndPres11", "yo teng-o", clOrange},
        {"suffix only", {false, true, false, true, false}, "edIndPres12", "tú tien-es", clOrange},
        {"no separation", {false, false, true, true, false}, "edIndPres11", "yo tengo", clDeepPink},
        {"no separation", {false, false, false, true, false}, "edIndPret23", "ellos tuvieron", clRed},
        {"no colours", {false, true, true, false, false}, "edIndPres11", "yo ten-g-o", clDefault},
        {"no colours", {false, true, true, false, true}, "edIndFut11", "yo tendr-é", clDefault},
        {"one colour", {false, true, true, true, true}, "edIndPres11", "yo ten-g-o", clRed},
        {"one colour", {false, true, true, true, true}, "edIndFut11", "yo tendr-é", clRed},
        {"one colour", {false, true, true, true, true}, "edIndImpf11", "yo ten-ía", clDefault},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(std::string(Row.Case) + " " + Row.Name);
        Request(Tener, Tener, Row.Options);
        Activate();
        // From the second row on the window is already active, so Activate brings no new
        // activation. Pressing the button makes the table recompose with the new options.
        Click("btAffirmative");
        EXPECT_EQ(CellText(Row.Name), QString::fromUtf8(Row.Text));
        EXPECT_EQ(CellColour(Row.Name), Row.Colour == clDefault ? DefaultColour() : Rgb(Row.Colour));
    }
}

TEST_F(ConjWindow, SemiIrregularVerbColoursOnlyPlusAndShowsMissingFormsAsHyphens)
{
    // Soler is its own model. Its class letter, not the marks in the file, makes the colouring
    // differ from tener's.
    Request(Soler, Soler);
    Activate();
    EXPECT_EQ(CellText("edIndPres11"), u"yo s-uel-o"_s);
    EXPECT_EQ(CellColour("edIndPres11"), Rgb(clBlue));
    EXPECT_EQ(CellColour("edIndPres23"), Rgb(clBlue));      // "$" and "+": only "+" counts
    EXPECT_EQ(CellColour("edSubjPres13"), DefaultColour()); // "*" alone
    // A form the verb lacks shows four hyphens without a pronoun and in the default colour. The
    // unused imperative cell stays empty, so the two cases can be told apart.
    EXPECT_EQ(CellText("edIndFut11"), u"----"_s);
    EXPECT_EQ(CellColour("edIndFut11"), DefaultColour());
    EXPECT_EQ(CellText("edImperative12"), u"----"_s);
    EXPECT_TRUE(CellText("edImperative11").isEmpty());
}

// The legend under the buttons: one line per colour the verb's forms can
// take, each in the shade its forms are shown in; none without colours.
TEST_F(ConjWindow, LegendTellsEachColourTheTableCanShowInThatColour)
{
    struct TRow {
        const char* Case;
        TVerb Verb;
        TConjOptions Options;
        std::vector<std::pair<std::string, TColor>> Lines;
    };
    const TConjOptions Default;
    // Differs from the default in the third flag, which puts added consonants in orange with the
    // irregular endings. Their two legend lines then become one, joined by "or".
    const TConjOptions NoSep2{false, true, false, true, false};
    const TConjOptions Same{false, true, true, true, true};
    const TConjOptions NoColour{false, true, true, false, false};
    // The order of the lines counts: red, pink, orange, blue. With one colour for everything, or
    // for a semi-irregular verb, the kinds are no longer told apart and a single "irregular form"
    // is left.
    const TRow Rows[] = {
        {"irregular",
         Tener,
         Default,
         {{"other stem", clRed},
          {"added consonants", clDeepPink},
          {"irregular ending or short form", clOrange},
          {"stem-vowel change", clBlue}}},
        // Two kinds in one colour: one line.
        {"irregular, one separation",
         Tener,
         NoSep2,
         {{"other stem", clRed},
          {"added consonants or irregular ending or short form", clOrange},
          {"stem-vowel change", clBlue}}},
        {"irregular, one colour", Tener, Same, {{"irregular form", clRed}}},
        {"semi-irregular", Soler, Default, {{"irregular form", clBlue}}},
        {"semi-irregular, one colour", Soler, Same, {{"irregular form", clRed}}},
        {"regular", Comer, Default, {}},
        {"no colours", Tener, NoColour, {}},
    };
    ShownOnce();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Case);
        Request(Row.Verb, Row.Verb, Row.Options);
        Activate();
        std::vector<std::pair<std::string, TColor>> Shown;
        // There are four legend labels, and those without a line are hidden, not removed.
        // isVisible also needs the window itself to be showing, so this has to run after Activate.
        for (int I = 1; I <= 4; ++I) {
            const QLabel* Line = Window.findChild<QLabel*>(u"laLegend%1"_s.arg(I));
            ASSERT_NE(Line, nullptr);
            if (!Line->isVisible()) continue;
            const QColor Text = Line->palette().color(QPalette::Active, QPalette::WindowText);
            // A label stands on the window and not on an edit's base, so the shade is worked out
            // against the window colour; Rgb would use the wrong background.
            const QColor Background = Line->palette().color(QPalette::Active, QPalette::Window);
            TColor Which = clDefault;
            // Turns the shade back into the colour it was made from. If none of the four fits,
            // clDefault stays and the comparison with the expected lines fails.
            for (TColor C : {clRed, clOrange, clDeepPink, clBlue})
                if (Text == ReadableShade(C, Background)) Which = C;
            Shown.emplace_back(Line->text().toStdString(), Which);
        }
        EXPECT_EQ(Shown, Row.Lines);
        // Hidden so that the next row shows the window anew and the fill takes up its request.
        Window.hide();
    }
}

TEST_F(ConjWindow, NoColourLingersFromAnEarlierVerb)
{
    Request(Tener, Tener);
    Activate();
    // Without a coloured cell to begin with, the check after comer's fill would pass for nothing.
    ASSERT_EQ(CellColour("edIndPret11"), Rgb(clRed));
    // The window must lose the activation here, or the next Activate would bring no fill.
    Deactivate();
    Request(Comer, Vender);
    Activate();
    for (QLineEdit* C : Window.findChildren<QLineEdit*>()) {
        SCOPED_TRACE(C->objectName().toStdString());
        EXPECT_EQ(Colour(C), DefaultColour());
    }
    EXPECT_EQ(CellText("edIndPret11"), QString::fromUtf8("yo com-í"));
}

// The kind of a coloured cell, without its colour: its legend words as its
// accessible description and its tooltip; none on an uncoloured cell, and
// none left from an earlier verb.
TEST_F(ConjWindow, EachColouredCellTellsItsKindInWords)
{
    // Compares description and tooltip at each call, so every use below also proves that the two
    // agree.
    const auto Kind = [&](const char* Name) {
        const QLineEdit* Cell = Window.findChild<QLineEdit*>(QLatin1StringView(Name));
        EXPECT_EQ(Cell->accessibleDescription(), Cell->toolTip()) << Name;
        return Cell->accessibleDescription().toStdString();
    };
    const TConjOptions NoSep2{false, true, false, true, false};
    const TConjOptions NoColour{false, true, true, false, false};
    Request(Tener, Tener);
    Activate();
    EXPECT_EQ(Kind("edIndPret11"), "other stem");
    EXPECT_EQ(Kind("edIndPres11"), "added consonants");
    EXPECT_EQ(Kind("edIndPres12"), "irregular ending or short form");
    EXPECT_EQ(Kind("edIndFut11"), "stem-vowel change");
    EXPECT_EQ(Kind("edIndImpf11"), "");
    Deactivate();
    // Orange for both: each cell still tells its own kind.
    Request(Tener, Tener, NoSep2);
    Activate();
    // In this setting added consonants share orange with irregular endings, and the legend joins
    // the two; the words on the cell must still name the one kind.
    EXPECT_EQ(Kind("edIndPres11"), "added consonants");
    Deactivate();
    Request(Tener, Tener, NoColour);
    Activate();
    // With colours off the cell looks like any other, so it has no kind to tell, although the verb
    // is the same.
    EXPECT_EQ(Kind("edIndPret11"), "");
    Deactivate();
    // Goes back to tener with colours first, so that there are descriptions and tooltips for
    // comer's fill to clear.
    Request(Tener, Tener);
    Activate();
    Deactivate();
    Request(Comer, Vender);
    Activate();
    for (QLineEdit* C : Window.findChildren<QLineEdit*>()) {
        SCOPED_TRACE(C->objectName().toStdString());
        EXPECT_TRUE(C->accessibleDescription().isEmpty());
        EXPECT_TRUE(C->toolTip().isEmpty());
    }
}

// ---------------------------------------------------------------- state and lifecycle

TEST_F(ConjWindow, RequestResetsFormAndGenderAndFillsOnlyAtActivation)
{
    Request(Comer, Vender);
    Activate();
    Click("btNegative");
    Click("btFeminine");
    // Makes sure both choices really left their start values; otherwise the reset below would
    // prove nothing.
    ASSERT_FALSE(Bold("btAffirmative"));
    ASSERT_TRUE(Bold("btFeminine"));
    Deactivate();

    // The request resets the buttons at once, while title and cells wait for the next fill. Until
    // then the old table stands beside the reset buttons.
    Request(Tener, Tener);
    EXPECT_TRUE(Bold("btAffirmative"));
    EXPECT_FALSE(Bold("btNegative"));
    EXPECT_TRUE(Bold("btMasculine"));
    EXPECT_FALSE(Bold("btFeminine"));
    // The open window still shows the old table until it is activated.
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (negative form; feminine)."_s);
    // The title has lost "(negative form; feminine)", so the fill used the reset choices along
    // with the new verb.
    Activate();
    EXPECT_EQ(Title(), u"Conjugation of the verb \"tener\"."_s);
    EXPECT_EQ(CellText("edIndPres11"), u"yo ten-g-o"_s);
    EXPECT_EQ(CellText("edIndPres13"), u"él t-ien-e"_s);
}

TEST_F(ConjWindow, ButtonPairsKeepOneBoldAndPressingTheBoldOneRecomposes)
{
    Request(Comer, Vender);
    Activate();
    Click("btNegative");
    EXPECT_FALSE(Bold("btAffirmative"));
    EXPECT_TRUE(Bold("btNegative"));
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (negative form)."_s);
    EXPECT_EQ(CellText("edIndPres13"), u"él no com-e"_s);
    Click("btFeminine");
    EXPECT_FALSE(Bold("btMasculine"));
    EXPECT_TRUE(Bold("btFeminine"));
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (negative form; feminine)."_s);
    EXPECT_EQ(CellText("edIndPres13"), u"ella no com-e"_s);

    // A text the composer would not write, put in by hand, so that only a real refill can remove
    // it. Read-only edits still accept setText.
    Cell("edIndPres11")->setText(u"stale"_s);
    // Feminine is already bold. The press must not switch it off, but must still write the cells
    // again.
    Click("btFeminine");
    EXPECT_EQ(CellText("edIndPres11"), u"yo no com-o"_s);
    EXPECT_TRUE(Bold("btFeminine"));
    EXPECT_TRUE(Bold("btNegative"));
}

TEST_F(ConjWindow, EveryActivationRefillsFromTheWindowsOwnState)
{
    Request(Comer, Vender);
    Activate();
    Deactivate();
    // Written while the window is inactive and with no new request, so the following activation
    // alone has to restore "yo com-o" from what the window keeps.
    Cell("edIndPres11")->setText(u"stale"_s);
    Activate();
    EXPECT_EQ(CellText("edIndPres11"), u"yo com-o"_s);
}

TEST_F(ConjWindow, FillReadsItsOwnModelAfterAnotherModelFileWasOpened)
{
    Request(Comer, Vender);
    Activate();
    Deactivate();
    // An exercise question for a verb of another model replaces the shared file.
    ModelFileCache.OpenModelFile(Tener);
    // Proves that the shared cache now holds tener's file. The entry also shows the raw form:
    // hyphens between the parts and the colour mark at the end, shown in a cell as "ten-g-o".
    ASSERT_EQ(ModelFileCache.ModelFile().ReadString("indicative_present", "P11", ""), "ten-g--o#");
    // The fill has to open vender's file again before it reads. Otherwise comer's table would be
    // composed from tener's entries.
    Activate();
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\"."_s);
    EXPECT_EQ(CellText("edIndPres11"), u"yo com-o"_s);
    EXPECT_EQ(CellText("edIndPret23"), u"ellos com-ieron"_s);
    // The buttons read the right file too.
    ModelFileCache.OpenModelFile(Tener);
    // A button press is a fill of its own without an activation, so it needs the same return to
    // the window's own model file.
    Click("btNegative");
    EXPECT_EQ(CellText("edIndPres11"), u"yo no com-o"_s);
}

TEST_F(ConjWindow, OptionsAreCopiedAtTheRequest)
{
    TConjOptions Options;
    Request(Tener, Tener, Options);
    // If the window kept a reference to the caller's options, the fill would show "yo tengo" in
    // the default colour.
    Options.ConjSep = false;
    Options.ConjColorIrreg = false;
    Activate();
    EXPECT_EQ(CellText("edIndPres11"), u"yo ten-g-o"_s);
    EXPECT_EQ(CellColour("edIndPres11"), Rgb(clDeepPink));
    // Every later fill keeps to the copy too.
    Deactivate();
    // A second activation shows that the copy outlasts the first fill and is not used up by it.
    Activate();
    EXPECT_EQ(CellText("edIndPres11"), u"yo ten-g-o"_s);
    EXPECT_EQ(CellColour("edIndPres11"), Rgb(clDeepPink));
}

TEST_F(ConjWindow, CloseHidesTheWindowAndKeepsItsState)
{
    Request(Comer, Vender);
    Activate();
    Click("btNegative");
    // Closing only hides the window, so the same object can be shown again with its request and
    // its choice of form.
    Click("btClose");
    EXPECT_FALSE(Window.isVisible());
    // No new request comes in between, so the negative form must be the window's own remembered
    // state.
    Activate();
    EXPECT_EQ(Title(), u"Conjugation of the verb \"comer\" (negative form)."_s);
    EXPECT_EQ(CellText("edIndPres11"), u"yo no com-o"_s);
    EXPECT_TRUE(Bold("btNegative"));
    EXPECT_TRUE(Prompts->Messages.empty());
}

// ---------------------------------------------------------------- the look

// The window as drawn at a device pixel ratio, cells and all.
QImage Drawn(QWidget& Window, qreal Dpr)
{
    // The image is sized in device pixels: a window of 1194 × 608 at 1.25 gives 1492.5 × 760,
    // rounded to 1493 × 760.
    QImage Image((QSizeF(Window.size()) * Dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set on the image, render paints in the window's own coordinates and the
    // result is scaled to the device pixels.
    Image.setDevicePixelRatio(Dpr);
    // A new QImage has undefined contents. Clearing it keeps leftover memory out of the comparison
    // wherever the window does not paint.
    Image.fill(Qt::transparent);
    Window.render(&Image);
    // Converted to plain ARGB so that the channels read later are not multiplied by alpha.
    return Image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one colour channel between two images of one size.
int WorstChannelDifference(const QImage& A, const QImage& B)
{
    int Worst = 0;
    // Runs over A's size and reads B at the same places, so both images must have the same size
    // and 32-bit pixels; the caller asserts the size.
    for (int y = 0; y < A.height(); ++y) {
        const QRgb* LineA = reinterpret_cast<const QRgb*>(A.constScanLine(y));
        const QRgb* LineB = reinterpret_cast<const QRgb*>(B.constScanLine(y));
        for (int x = 0; x < A.width(); ++x) {
            const QRgb Pa = LineA[x], Pb = LineB[x];
            // Takes the maximum and not a sum, so one wrong pixel is not lost among many right
            // ones. Channels apart by 1, 0, 3 and 0 give 3.
            Worst = std::max({Worst, std::abs(qRed(Pa) - qRed(Pb)), std::abs(qGreen(Pa) - qGreen(Pb)),
                              std::abs(qBlue(Pa) - qBlue(Pb)), std::abs(qAlpha(Pa) - qAlpha(Pb))});
        }
    }
    return Worst;
}

// Each look of a cell's frame is drawn once and then copied; the copies must
// show what the style draws in place: coloured and default forms, the disabled
// cell and a cell with the focus, at device pixel ratios 1, 1.25, 1.5 and 2
// (at 1.25 and 1.5 most cells start inside a device pixel).
TEST_F(ConjWindow, CellFramesLookAsTheStyleDrawsThemInPlace)
{
    if (AppStyleName().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the frames are copied under Fusion only";
    Request(Tener, Tener);
    Activate();
    // Sets the scene with one cell of each look: focused, coloured and disabled. The asserts below
    // make sure each is really there before anything is drawn.
    QTest::mouseClick(Cell("edIndPres13"), Qt::LeftButton);
    ASSERT_TRUE(Cell("edIndPres13")->hasFocus());
    ASSERT_NE(CellColour("edIndPres11"), DefaultColour());
    ASSERT_FALSE(Cell("edImperative11")->isEnabled());
    const QList<QLineEdit*> Cells = Window.findChildren<QLineEdit*>();
    ASSERT_EQ(Cells.size(), SlotCount);
    // If a cell already had the application's style, both drawings would be made the same way and
    // the comparison would show nothing.
    for (const QLineEdit* C : Cells)
        ASSERT_NE(C->style(), QApplication::style()) << C->objectName().toStdString();

    const qreal Ratios[] = {1.0, 1.25, 1.5, 2.0};
    // The copies for every ratio are drawn first, because the loop below takes the cells' own
    // style away for good.
    std::vector<QImage> Copied;
    for (qreal Dpr : Ratios)
        Copied.push_back(Drawn(Window, Dpr));
    for (QLineEdit* C : Cells)
        C->setStyle(nullptr); // the application's style, drawing in place
    for (std::size_t i = 0; i < std::size(Ratios); ++i) {
        const QImage InPlace = Drawn(Window, Ratios[i]);
        // The pixel comparison relies on equal sizes, so a mismatch has to end the test here.
        ASSERT_EQ(Copied[i].size(), InPlace.size());
        // A copy is blended once onto the window, drawing in place blends each
        // stroke: the two may round an antialiased edge pixel apart by one.
        EXPECT_LE(WorstChannelDifference(Copied[i], InPlace), 1) << "device pixel ratio " << Ratios[i];
    }
}

// The glyphs of Text in Font and where they stand.
std::vector<std::pair<quint32, QPointF>> Glyphs(const QString& Text, const QFont& Font)
{
    QTextLayout Layout(Text, Font);
    Layout.beginLayout();
    Layout.createLine();
    Layout.endLayout();
    std::vector<std::pair<quint32, QPointF>> Placed;
    // One text can come out as several glyph runs, for instance when a character is taken from
    // another font, so the glyphs of all runs are gathered.
    for (const QGlyphRun& Run : Layout.glyphRuns()) {
        const QList<quint32> Indexes = Run.glyphIndexes();
        const QList<QPointF> Positions = Run.positions();
        // Index and position are kept together: a different index shows that another glyph was
        // chosen, a different position that the spacing changed.
        for (qsizetype I = 0; I < Indexes.size(); ++I)
            Placed.emplace_back(Indexes[I], Positions[I]);
    }
    return Placed;
}

// The cells lay their text out without OpenType shaping. Every pair of the
// characters a table writes (lowercase Spanish letters, blank, hyphen) must
// stand as shaped text places it: kerning is pairwise, and where the font's
// two kerning tables part, capitals and "ff", appear in no Spanish form.
TEST_F(ConjWindow, CellTextStandsAsShapedText)
{
    if (AppStyleName().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the cells have their own style under Fusion only";
    Request(Tener, Tener);
    Activate();
    const QFont Unshaped = Cell("edIndPres11")->font();
    // If the cell's font did not ask for no shaping, the two fonts compared below would be the
    // same.
    ASSERT_TRUE(Unshaped.styleStrategy() & QFont::PreferNoShaping);
    // A copy of the cell's own font in which only the strategy changes, so any difference found
    // comes from shaping and not from size or family.
    QFont Shaped = Unshaped;
    Shaped.setStyleStrategy(QFont::PreferDefault);
    // 26 letters, seven accented ones, blank and hyphen make 35 characters. Taken in both orders
    // that is 35 × 35 = 1225 pairs, of which "ff" is left out.
    const QString Letters = u"abcdefghijklmnopqrstuvwxyzáéíóúüñ -"_s;
    for (const QChar A : Letters)
        for (const QChar B : Letters) {
            const QString Pair = QString(A) + B;
            if (Pair == u"ff"_s) continue;
            EXPECT_EQ(Glyphs(Pair, Unshaped), Glyphs(Pair, Shaped)) << Pair.toStdString();
        }
}

TEST_F(ConjWindow, ActivationBeforeAnyRequestKeepsTheStartTitle)
{
    // Activation normally fills the table. With no request made yet it must leave the start title
    // and the empty cells alone and raise no message.
    Activate();
    EXPECT_EQ(Title(), u"Conjugation."_s);
    EXPECT_TRUE(CellText("edIndPres11").isEmpty());
    EXPECT_TRUE(Prompts->Messages.empty());
}

} // namespace

TEST_F(ConjWindow, ShowingTheRequestedTableFillsItWithoutWaitingForActivation)
{
    // Some window managers map a window without activating it.
    Request(Tener, Tener);
    // Calls show alone and reads the title at once, without waiting for events, so the fill must
    // happen within the showing itself.
    Window.show();
    EXPECT_EQ(Title(), u"Conjugation of the verb \"tener\"."_s);
    EXPECT_EQ(CellText("edIndPres11"), u"yo ten-g-o"_s);
    Window.hide();
}
