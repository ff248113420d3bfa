// The windows reach each other through the references their TWindows hands
// them: two sets side by side never reach into each other.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "quellar_windows.h"

using namespace Qt::StringLiterals;

namespace {

TEST(OwnWindows, EachMainWindowTurnsToTheWindowsOfItsOwnSet)
{
    TQuellarWindows First(QUELLAR_DATA_DIR);
    TQuellarWindows Second(QUELLAR_DATA_DIR);
    TFakePrompts& Fake = *Second.Prompts; // installed last, it answers for both sets
    Ui::TfQuellar* F = First.Quellar.Form();

    F->mHelpGrammar->trigger();
    EXPECT_TRUE(First.Help.isVisible());
    EXPECT_FALSE(Second.Help.isVisible());

    Fake.Answers.push_back("comer");
    F->mConjConj->trigger();
    EXPECT_TRUE(First.Conj.isVisible());
    EXPECT_EQ(TableTitle(First.Conj), u"Conjugation of the verb \"comer\"."_s);
    EXPECT_FALSE(Second.Conj.isVisible());
    EXPECT_TRUE(TableMeaning(Second.Conj).isEmpty()) << TableMeaning(Second.Conj).toStdString();
    EXPECT_EQ(TitleWhenShown(Second.Conj), u"Conjugation."_s);

    bool FirstDialogShown = false;
    bool SecondDialogShown = true;
    QTimer::singleShot(0, &First.SelectEx, [&] {
        FirstDialogShown = First.SelectEx.isVisible();
        SecondDialogShown = Second.SelectEx.isVisible();
        First.SelectEx.Form()->btCancel->click();
    });
    F->mConjExercise->trigger();
    EXPECT_TRUE(FirstDialogShown);
    EXPECT_FALSE(SecondDialogShown);

    // The exercise panel's procedures work on their own window.
    First.Quellar.ShowSuccessRate(4, 3);
    First.Quellar.AppendLetter(6);
    EXPECT_EQ(F->edSuccess->text(), u"75%"_s);
    EXPECT_EQ(F->edAnswer->text(), QString::fromUtf8("\xC3\xB1"));
    EXPECT_TRUE(Second.Quellar.Form()->edSuccess->text().isEmpty());
    EXPECT_TRUE(Second.Quellar.Form()->edAnswer->text().isEmpty());
    First.Quellar.EndExercise();
    EXPECT_FALSE(F->btQuestion->isEnabled());
    EXPECT_TRUE(Second.Quellar.Form()->btQuestion->isEnabled());

    First.Help.hide();
    First.Conj.hide();
}

} // namespace
