// Start with a verb list that cannot be read: the error is reported, the
// defaults hold, and neither the exercise nor the table request can start.

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

// Tests the main window when no question can be drawn, first because the verb list cannot be read,
// then because the selection leaves nothing to ask. The first suite prepares a temporary data
// folder in SetUp and builds the windows on it inside the test, so the error raised at
// construction is caught by the fake prompts. The later fixtures load a readable list and choose
// selections without a possible form or verb. In these cases a click on "Question" has to end in
// one message, with the window still ready and the count at 0.
struct TCase {
    const char* Name;
    bool ListIsFolder; // else missing
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// Folder is a member, so it outlives the windows a test builds as locals and is deleted after
// them. The checks sit in SetUp because ASSERT macros return from a void function and cannot be
// used in a constructor.
class StartWithoutVerbs : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        if (GetParam().ListIsFolder) {
            // A directory named verbs.txt makes the path exist without being a file that can be
            // read; the other case leaves the folder empty.
            ASSERT_TRUE(QDir(Folder.path()).mkdir(u"verbs.txt"_s));
        }
    }
    QTemporaryDir Folder;
};

TEST_P(StartWithoutVerbs, ReportsTheListKeepsTheDefaultsAndRefusesQuestionAndTable)
{
    TQuellarWindows Windows(Folder.path().toStdString());
    TfQuellar& W = Windows.Quellar;
    TFakePrompts& Fake = *Windows.Prompts;
    // A copy of the state at start; later checks call StateOf(W) again to see changes.
    const TQuellarState S = StateOf(W); // as the window starts

    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "Error");
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
    // Looks just for the file name, so the rest of the wording may change.
    EXPECT_NE(Fake.Messages[0].Text.find("verbs.txt"), std::string::npos) << Fake.Messages[0].Text;

    EXPECT_TRUE(S.Verbs.empty());
    EXPECT_EQ(S.QuestionsSetting, 20);
    EXPECT_EQ(ChoicesOf(S.Selection), DefaultChoices);
    EXPECT_FALSE(S.UseImpPron);

    // Sets up a round of 20 questions, so that the refusal below comes from the empty list and not
    // from a round without questions.
    W.ResetExercise(S.QuestionsSetting);
    Fake.Messages.clear();
    W.Form()->btQuestion->click();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_NE(Fake.Messages[0].Text.find("No verb list is loaded"), std::string::npos)
        << Fake.Messages[0].Text;
    // A refused question is not counted, and the buttons stay as before a question: "Question"
    // enabled, "Answer" disabled.
    EXPECT_EQ(StateOf(W).QuestionNo, 0);
    EXPECT_EQ(W.Form()->laQuestion->text(), u"Question:"_s);
    EXPECT_TRUE(W.Form()->btQuestion->isEnabled());
    EXPECT_FALSE(W.Form()->btAnswer->isEnabled());

    Fake.Messages.clear();
    Fake.Answers.push_back("comer");
    W.Form()->mConjConj->trigger();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_NE(Fake.Messages[0].Text.find("No verb list is loaded"), std::string::npos)
        << Fake.Messages[0].Text;
    EXPECT_FALSE(Windows.Conj.isVisible());
    EXPECT_EQ(TitleWhenShown(Windows.Conj), u"Conjugation."_s);

    // The rest of the window works as usual.
    Fake.Messages.clear();
    // Assigned rather than appended, so a "comer" still waiting from the table request cannot be
    // taken for the number.
    Fake.Answers = {"15"};
    W.Form()->mOptionsQuestions->trigger();
    EXPECT_EQ(StateOf(W).QuestionsSetting, 15);
    W.Form()->mOptionsUseImpPron->trigger();
    EXPECT_TRUE(StateOf(W).UseImpPron);
    EXPECT_TRUE(Fake.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(UnreadableList, StartWithoutVerbs,
                         ::testing::Values(TCase{"Missing", false}, TCase{"Folder", true}),
                         [](const ::testing::TestParamInfo<TCase>& Info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return std::string(Info.param.Name);
                         });

// ---------------------------------------------------------------- no endless draw

using NoQuestionPossible = QuellarWindowsTest;

TEST_F(NoQuestionPossible, SelectionWhoseEveryFormIsMissingGivesUpAndStaysReady)
{
    // Soler, the only semi-irregular verb here, has no imperative at all.
    ChooseExercise({false, false, true, false, false, true, false, true, true, true, true});
    // Makes sure the choice was taken over; otherwise the message below could stem from another
    // selection.
    ASSERT_EQ(S().Selection.Classes, TClassSet{TVerbGroup::SemiIrregular});
    NewRound();
    F()->btQuestion->click();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "Spanish grammar");
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(S().QuestionNo, 0);
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    EXPECT_TRUE(F()->edExercise->text().isEmpty());

    // With the indicative too, soler is asked as usual.
    ChooseExercise({false, false, true, true, false, true, false, true, true, true, true});
    // Adding Indicative to the same choice is enough for a question, so the earlier message came
    // from the missing imperative and did not block the window.
    F()->btQuestion->click();
    EXPECT_TRUE(Asking());
    EXPECT_EQ(S().QuestionVerb.Infinitive, "soler");
}

class NoVerbOfTheClass : public QuellarWindowsTest {
protected:
    // The data folder goes to the base constructor, so this list is in place before the test body
    // runs.
    NoVerbOfTheClass() : QuellarWindowsTest("ui_main/regular_only") {}
};

TEST_F(NoVerbOfTheClass, SelectionThatAdmitsNoListedVerbIsReportedAndStaysReady)
{
    struct TRow {
        const char* Name;
        TChoices States;
    };
    // Each row fills all four groups, so OK accepts it. What fails is the draw, as the list has no
    // verb of the chosen class.
    const TRow Rows[] = {
        {"irregular", {false, true, false, true, true, false, false, true, false, true, false}},
        {"semi-irregular", {false, false, true, true, true, false, false, true, false, true, false}},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ChooseExercise(Row.States);
        Fake.Messages.clear();
        F()->btQuestion->click();
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
        EXPECT_TRUE(Ready());
        EXPECT_EQ(S().QuestionNo, 0);
        EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    }
    // The same window asks again once the selection fits the list, so the reports above leave
    // nothing behind.
    ChooseExercise(DefaultChoices);
    F()->btQuestion->click();
    EXPECT_TRUE(Asking());
}

} // namespace
