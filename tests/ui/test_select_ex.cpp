// The exercise selection dialog and "New exercise": the form, the three
// selection buttons, validation, Cancel, and the choice taken into the
// exercise.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <string>

#include "qlr_scale.h"
#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

using SelectExercise = QuellarWindowsTest;

// Drives the exercise selection dialog through its buttons and boxes, then compares what it shows
// with what the main window holds. A choice is eleven bools in box order: three verb classes, four
// moods, two forms, two genders. Tests open the dialog with RunNewExercise, whose callback acts
// while it is open, or hand a whole choice to ChooseExercise. Choices reads the boxes and
// Selection the main window's state, which separates a change on screen from one taken over.
// Messages gather in Fake.Messages, so a test that counts them again clears them first.
constexpr bool Y = true;
constexpr bool N = false;

// The choice the main window holds, in the order of the boxes.
TChoices Selection(const TQuellarState& S)
{
    // Gives the state as TChoices, the type Choices returns for the boxes, so the two compare with
    // a plain ==.
    return ChoicesOf(S.Selection);
}

TEST_F(SelectExercise, FormHasCaptionNoCloseBoxHeadingsBoxesAndButtons)
{
    EXPECT_EQ(SelectEx.windowTitle(), u"Conjugation of Spanish verbs in -er"_s);
    const Qt::WindowFlags Flags = SelectEx.windowFlags();
    EXPECT_FALSE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(SelectEx.isVisible());
    // The designed fonts come with the first showing.
    SelectEx.show();
    // Size and font are read after hiding, since hide() keeps both. The design scale is 96/120 =
    // 0.8: 888 × 0.8 = 710.4 gives 710, and 397 × 0.8 = 317.6 gives 318.
    SelectEx.hide();
    // 888 × 397 design pixels at 120 dpi, mapped before the first showing.
    EXPECT_EQ(SelectEx.size(), QSize(710, 318));
    EXPECT_DOUBLE_EQ(SelectEx.font().pointSizeF(), DesignPt(18));

    struct THeading {
        const char* Name;
        QPoint Pos;
        const char* Text;
    };
    const THeading Headings[] = {
        {"stVerbs", {16, 16}, "Verbs:"},
        {"stMood", {16, 104}, "Mood:"},
        {"stForm", {16, 188}, "Form:"},
        {"stGender", {16, 272}, "Gender:"},
    };
    for (const THeading& H : Headings) {
        SCOPED_TRACE(H.Name);
        // Labels are looked up by object name, so renaming one in the form fails here. The ASSERT
        // below ends the test before a null pointer is used.
        const QLabel* L = SelectEx.findChild<QLabel*>(QLatin1StringView(H.Name));
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->text(), QString::fromUtf8(H.Text));
        EXPECT_EQ(L->geometry(), DesignRect(QRect(H.Pos, QSize(81, 21))));
        EXPECT_TRUE(L->font().bold());
        EXPECT_DOUBLE_EQ(L->font().pointSizeF(), DesignPt(17));
    }

    struct TBox {
        QPoint Pos;
        const char* Text;
    };
    const TBox Boxes[] = {
        {{32, 56}, " Regular verbs"}, {{275, 56}, " Irregular verbs"}, {{533, 56}, " Semi-irregular verbs"},
        {{32, 136}, " Indicative"},   {{275, 136}, " Subjunctive"},    {{533, 136}, " Imperative"},
        {{784, 136}, " Participle"},  {{32, 220}, " Affirmative"},     {{275, 220}, " Negative"},
        {{32, 304}, " Masculine"},    {{275, 304}, " Feminine"},
    };
    const auto Controls = ChoiceBoxes(SelectEx);
    for (std::size_t I = 0; I < Controls.size(); ++I) {
        SCOPED_TRACE(Boxes[I].Text);
        EXPECT_EQ(Controls[I]->text(), QString::fromUtf8(Boxes[I].Text));
        // Position and height are checked, the width is not: an empty QSize is enough for the
        // corner, and in the height's rectangle just the 27 counts.
        EXPECT_EQ(Controls[I]->geometry().topLeft(), DesignRect(QRect(Boxes[I].Pos, QSize())).topLeft());
        EXPECT_EQ(Controls[I]->height(), DesignRect(QRect(Boxes[I].Pos, QSize(1, 27))).height());
        EXPECT_DOUBLE_EQ(Controls[I]->font().pointSizeF(), DesignPt(17));
    }
    EXPECT_EQ(Choices(SelectEx), DefaultChoices);

    const Ui::TfSelectEx* D = SelectEx.Form();
    struct TButton {
        QPushButton* Button;
        const char* Text;
        QRect Geometry;
        bool Bold;
    };
    const TButton Buttons[] = {
        {D->btDefaults, "Select defaults", {16, 360, 150, 31}, false},
        {D->btAll, "Select all", {176, 360, 150, 31}, false},
        {D->btNone, "Unselect all", {336, 360, 150, 31}, false},
        {D->btOK, "OK", {686, 360, 94, 31}, true},
        {D->btCancel, "Cancel", {789, 360, 94, 31}, false},
    };
    for (const TButton& B : Buttons) {
        SCOPED_TRACE(B.Text);
        EXPECT_EQ(B.Button->text(), QString::fromUtf8(B.Text));
        EXPECT_EQ(B.Button->geometry(), DesignRect(B.Geometry));
        EXPECT_EQ(B.Button->font().bold(), B.Bold);
        // Enter in a Qt dialog presses a default or auto-default button. With both off on all
        // five, Enter cannot end the dialog, which IsModalAndNeitherEscapeNorEnterEndsIt tries
        // with real keys.
        EXPECT_FALSE(B.Button->isDefault());
        EXPECT_FALSE(B.Button->autoDefault());
    }
}

TEST_F(SelectExercise, SelectionButtonsSetExactlyTheirBoxes)
{
    // Alternating states give each button some boxes to change and some to leave alone. The empty
    // braces of None leave all eleven false.
    const TChoices Mixed = {N, Y, N, Y, N, Y, N, Y, N, Y, N};
    const TChoices All = {Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y};
    const TChoices None = {};
    struct TRow {
        QPushButton* Button;
        TChoices Expected;
    };
    const TRow Rows[] = {
        {SelectEx.Form()->btDefaults, DefaultChoices},
        {SelectEx.Form()->btAll, All},
        {SelectEx.Form()->btNone, None},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Button->text().toStdString());
        // Three starts catch different faults: from All a box the button fails to clear, from None
        // one it fails to set, from Mixed either. The start is set again before each click, so no
        // row builds on the one before.
        for (const TChoices& Start : {Mixed, All, None}) {
            SetChoices(SelectEx, Start);
            Row.Button->click();
            EXPECT_EQ(Choices(SelectEx), Row.Expected);
        }
    }
    EXPECT_TRUE(Fake.Messages.empty());
}

TEST_F(SelectExercise, OkTakesTheBoxesIntoTheSettingsAndResetsTheExercise)
{
    struct TRow {
        const char* Name;
        TChoices States;
        const char* Letters; // the class letters the questions then come from
    };
    // The first three bools choose the classes and so the letters: {N, Y, N} is irregular, hence
    // "Ii", and a question with letter S would fail. Each row also has a box checked among moods,
    // forms and genders, because OK refuses an empty group.
    const TRow Rows[] = {
        {"only irregular, the optional set", {N, Y, N, N, Y, Y, Y, N, Y, N, Y}, "Ii"},
        {"only semi-irregular", {N, N, Y, Y, N, N, N, Y, N, Y, Y}, "Ss"},
        {"regular and irregular", {Y, Y, N, Y, Y, N, N, Y, Y, Y, N}, "RIi"},
        {"all eleven", {Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}, "RTIiSs"},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        NewRound();
        // A question is left open on purpose. Ready() and QuestionNo 0 after the choice then show
        // that OK reset the exercise, not that it was idle anyway.
        F()->btQuestion->click();
        ASSERT_TRUE(Asking());
        ChooseExercise(Row.States);
        EXPECT_EQ(Choices(SelectEx), Row.States);
        EXPECT_EQ(Selection(S()), Row.States);
        EXPECT_TRUE(Ready());
        EXPECT_EQ(S().QuestionNo, 0);
        EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
        // Forty draws would run past the starting setting of 20 questions, so the round is set to
        // 1000. An end-of-exercise message would also upset the empty Messages expected at the
        // end.
        W.ResetExercise(1000);
        for (int I = 0; I < 40; ++I) {
            F()->btQuestion->click();
            // find looks for the one letter of the drawn verb in the row's letters; npos means a
            // class that was not chosen, and the infinitive is printed to name it.
            EXPECT_NE(std::string(Row.Letters).find(S().QuestionVerb.ClassLetter), std::string::npos)
                << S().QuestionVerb.Infinitive;
        }
    }
    EXPECT_TRUE(Fake.Messages.empty());
}

TEST_F(SelectExercise, SelectAllThenOkClosesWithAllElevenChecked)
{
    // "Select all" and OK are clicked within one opening, so the states taken over are those the
    // button set, not ones placed by SetChoices.
    RunNewExercise([](TfSelectEx& Dialog) {
        Dialog.Form()->btAll->click();
        Dialog.Form()->btOK->click();
    });
    EXPECT_EQ(Choices(SelectEx), (TChoices{Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}));
    EXPECT_EQ(Selection(S()), (TChoices{Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}));
}

TEST_F(SelectExercise, QuestionsComeOnlyFromTheChosenClass)
{
    ChooseExercise({N, Y, N, Y, Y, N, N, Y, N, Y, N});
    W.ResetExercise(1000);
    for (int I = 0; I < 40; ++I) {
        F()->btQuestion->click();
        const char Letter = S().QuestionVerb.ClassLetter;
        EXPECT_TRUE(Letter == 'I' || Letter == 'i') << S().QuestionVerb.Infinitive;
    }
}

TEST_F(SelectExercise, CancelRestoresTheOpeningStatesAndStillResets)
{
    const TChoices Opening = {N, Y, Y, N, Y, Y, N, N, Y, Y, Y};
    ChooseExercise(Opening);
    // A copy, made before the round and the dialog change anything; S() is asked again afterwards
    // for the comparison.
    const TQuellarState Before = S();
    NewRound();
    F()->btQuestion->click();
    ASSERT_TRUE(Asking());

    RunNewExercise([](TfSelectEx& Dialog) {
        // These states invert ten of the eleven opening ones, and "Select all" then changes them
        // again. Cancel has to return to the states at opening, not to the step before the last
        // click.
        SetChoices(Dialog, {Y, N, N, Y, N, N, Y, Y, N, N, Y});
        Dialog.Form()->btAll->click();
        Dialog.Form()->btCancel->click();
    });
    EXPECT_EQ(Choices(SelectEx), Opening);
    EXPECT_EQ(Selection(S()), Selection(Before));
    // Cancel keeps the selection but not the exercise: the question opened above is gone and the
    // count is back at 0.
    EXPECT_TRUE(Ready());
    EXPECT_EQ(S().QuestionNo, 0);
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
}

TEST_F(SelectExercise, OkNamesTheFirstEmptyGroupAndKeepsTheDialogOpen)
{
    struct TRow {
        const char* Name;
        TChoices States;
        const char* Message;
    };
    // Groups are checked in the order verbs, moods, forms, genders, and the first empty one is
    // named. In the fourth row Regular and Participle are checked, so verbs and moods pass and the
    // forms are reported although the genders are empty too.
    const TRow Rows[] = {
        {"all groups empty", {}, "You have forgotten to select the verbs!"},
        {"verbs empty", {N, N, N, Y, N, N, N, Y, N, Y, N}, "You have forgotten to select the verbs!"},
        {"moods, forms and genders empty",
         {N, N, Y, N, N, N, N, N, N, N, N},
         "You have forgotten to select the moods!"},
        {"forms and genders empty",
         {Y, N, N, N, N, N, Y, N, N, N, N},
         "You have forgotten to select the forms!"},
        {"only genders empty",
         {Y, Y, Y, Y, Y, Y, Y, Y, Y, N, N},
         "You have forgotten to select the genders!"},
    };
    // All rows share one opening, which works because a refused OK leaves the dialog open and its
    // boxes as they were.
    RunNewExercise([&](TfSelectEx& Dialog) {
        for (const TRow& Row : Rows) {
            SCOPED_TRACE(Row.Name);
            SetChoices(Dialog, Row.States);
            // Cleared for each row, so a size of 1 means this click gave exactly one message. The
            // ASSERT guards the [0] below and leaves the lambda, not the whole test.
            Fake.Messages.clear();
            Dialog.Form()->btOK->click();
            ASSERT_EQ(Fake.Messages.size(), 1u);
            EXPECT_EQ(Fake.Messages[0].Caption, "Invalid selection");
            EXPECT_EQ(Fake.Messages[0].Text, Row.Message);
            EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
            EXPECT_TRUE(Dialog.isVisible());
            EXPECT_EQ(Choices(Dialog), Row.States);
        }
        // The same through "Unselect all".
        Fake.Messages.clear();
        Dialog.Form()->btNone->click();
        Dialog.Form()->btOK->click();
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Text, "You have forgotten to select the verbs!");
        EXPECT_TRUE(Dialog.isVisible());
        Dialog.Form()->btCancel->click();
    });
    // Six refused OKs came before Cancel. None of their states may have reached the boxes' restore
    // point or the main window.
    EXPECT_EQ(Choices(SelectEx), DefaultChoices);
    EXPECT_EQ(Selection(S()), DefaultChoices);
}

TEST_F(SelectExercise, FailedOkThenCancelRestoresTheOpeningNotTheFailedStates)
{
    const TChoices Opening = {Y, N, Y, Y, N, Y, N, Y, Y, N, Y};
    ChooseExercise(Opening);
    // Regular, Affirmative and Masculine are checked but no mood, so OK refuses with one message.
    const TChoices Failed = {Y, N, N, N, N, N, N, Y, N, Y, N};
    RunNewExercise([&](TfSelectEx& Dialog) {
        SetChoices(Dialog, Failed);
        Dialog.Form()->btOK->click();
        ASSERT_EQ(Fake.Messages.size(), 1u);
        // A real error box takes the activation and gives it back on closing.
        QWidget Box;
        // Set before show(), since Qt ignores a change of modality on a visible window. The fake
        // messages open no window, so this box supplies the loss and return of activation.
        Box.setWindowModality(Qt::ApplicationModal);
        Box.show();
        ActivateAndWait(Box);
        Box.hide();
        // The dialog becomes active a second time within one opening. If it recorded its restore
        // point on activation, Cancel would bring back Failed instead of Opening.
        ActivateAndWait(Dialog);
        EXPECT_EQ(Choices(Dialog), Failed);
        Dialog.Form()->btCancel->click();
    });
    EXPECT_EQ(Choices(SelectEx), Opening);
    EXPECT_EQ(Selection(S()), Opening);
}

TEST_F(SelectExercise, IsModalAndNeitherEscapeNorEnterEndsIt)
{
    RunNewExercise([&](TfSelectEx& Dialog) {
        EXPECT_EQ(QApplication::activeModalWidget(), &Dialog);
        // With nothing checked, an OK pressed by mistake would be refused and leave a message.
        // That is why the message list is tested as well as visibility.
        Dialog.Form()->btNone->click();
        QTest::keyClick(&Dialog, Qt::Key_Escape);
        EXPECT_TRUE(Dialog.isVisible());
        // Sent to a check box rather than the dialog, as when the user tabs through the boxes.
        // Key_Return is the main key, Key_Enter the keypad's.
        QTest::keyClick(Dialog.Form()->cbFem, Qt::Key_Return);
        QTest::keyClick(Dialog.Form()->cbFem, Qt::Key_Enter);
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_TRUE(Fake.Messages.empty()) << "Enter pressed OK";
        Dialog.Form()->btCancel->click();
    });
    EXPECT_EQ(Choices(SelectEx), DefaultChoices);
}

// A close request, as the window manager's close button sends it, is Cancel:
// the boxes go back to the opening's, also after a refused OK.
TEST_F(SelectExercise, WindowManagersCloseActsAsCancel)
{
    for (const bool RefusedFirst : {false, true}) {
        SCOPED_TRACE(RefusedFirst ? "after a refused OK" : "at once");
        RunNewExercise([&](TfSelectEx& Dialog) {
            // Leaves Feminine as the single checked box: unlike the defaults, so a missing restore
            // shows, and invalid, so OK is refused in the second pass.
            Dialog.Form()->btNone->click();
            Dialog.Form()->cbFem->setChecked(true);
            if (RefusedFirst) Dialog.Form()->btOK->click();
            // The QWindow exists once the dialog has been shown; the ASSERT keeps the next line
            // from using a null handle.
            ASSERT_TRUE(Dialog.windowHandle());
            Dialog.windowHandle()->close();
            EXPECT_FALSE(Dialog.isVisible());
        });
        EXPECT_EQ(Choices(SelectEx), DefaultChoices);
        // The one message belongs to the refused OK; closing adds none. The list is then cleared
        // so that a further pass counts from zero.
        EXPECT_EQ(Fake.Messages.size(), RefusedFirst ? 1u : 0u);
        Fake.Messages.clear();
    }
}

} // namespace
