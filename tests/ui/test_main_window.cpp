// The main window: its form and menu, the start state, the question cycle
// with its verdicts and score, the letter buttons, the options and the number
// of questions.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <string>
#include <vector>

#include "qlr_scale.h"
#include "qlr_version.h"
#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

using MainWindow = QuellarWindowsTest;

// The captions as shown, without their mnemonic marks.
QStringList Captions(const QWidget* Menu)
{
    // A menu bar and a menu are both widgets with a list of actions, so one helper reads either. A
    // separator would count as an empty caption, so the exact lists compared below also leave no
    // room for one.
    QStringList Texts;
    for (const QAction* A : Menu->actions())
        Texts << QString(A->text()).remove(QLatin1Char('&'));
    return Texts;
}

// The letter after each caption's mnemonic mark, upper-cased; a space where there is none.
QString Mnemonics(const QWidget* Menu)
{
    // One character is added per action, so the string is as long as the menu and keeps its order.
    // "E&xit" would give X; a mark at the very end of a caption has no letter after it and gives a
    // space, just like no mark.
    QString Letters;
    for (const QAction* A : Menu->actions()) {
        const QString Text = A->text();
        const qsizetype At = Text.indexOf(QLatin1Char('&'));
        Letters += At >= 0 && At + 1 < Text.size() ? Text[At + 1].toUpper() : QChar(u' ');
    }
    return Letters;
}

// ---------------------------------------------------------------- form and start

TEST_F(MainWindow, FormHasCaptionTitleBarButtonsClientAreaAndFonts)
{
    EXPECT_EQ(W.windowTitle(), u"Spanish grammar"_s);
    const Qt::WindowFlags Flags = W.windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    // 882 × 298 design pixels at 120 dpi.
    EXPECT_EQ(W.centralWidget()->size(), QSize(706, 238));
    EXPECT_DOUBLE_EQ(W.font().pointSizeF(), DesignPt(18));
    EXPECT_EQ(F()->stTitle->text(), u"Conjugation of Spanish verbs in -er."_s);
    EXPECT_DOUBLE_EQ(F()->stTitle->font().pointSizeF(), DesignPt(20));
    EXPECT_TRUE(F()->stTitle->font().bold());
    EXPECT_DOUBLE_EQ(F()->laQuestion->font().pointSizeF(), DesignPt(17));
    EXPECT_TRUE(F()->laQuestion->font().bold());
    EXPECT_DOUBLE_EQ(F()->btAnswer->font().pointSizeF(), DesignPt(18));
    EXPECT_DOUBLE_EQ(F()->btQuestion->font().pointSizeF(), DesignPt(18));
}

// The main loop has to run for real here: closing the main window must end it even though the
// table and help windows are still visible.
TEST_F(MainWindow, ClosingItEndsTheProgramWhileTheOtherWindowsAreOpen)
{
    // The application only ends itself from its running event loop.
    QSignalSpy LastClosed(qApp, &QGuiApplication::lastWindowClosed);
    ShowMain();
    Conj.show();
    Windows.Help.show();
    // A timer of zero delay fires only once the loop started by exec() handles events, so the
    // close happens inside the running loop and not before it.
    QTimer::singleShot(0, &W, [this] { W.close(); });
    // The rescue for a loop that does not end: after three seconds it quits by itself, so a
    // failure is reported instead of hanging the run.
    QTimer GiveUp;
    GiveUp.setSingleShot(true);
    QObject::connect(&GiveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    GiveUp.start(3000);
    QApplication::exec();
    EXPECT_EQ(LastClosed.count(), 1);
    // A single-shot timer that has fired is no longer active. Still active therefore means that
    // the close ended the loop, not the rescue.
    EXPECT_TRUE(GiveUp.isActive()) << "the program went on after its main window closed";
    Windows.Help.hide();
    Conj.hide();
}

TEST_F(MainWindow, EditsAndButtonsStandWhereDesigned)
{
    // The rectangles are in design pixels and go through DesignRect before the comparison; {10,
    // 98, 694, 31} becomes 8, 78, 555, 25 in Qt pixels.
    struct TRow {
        QWidget* Control;
        QRect Geometry;
    };
    const TRow Rows[] = {
        {F()->edExercise, {10, 98, 694, 31}},    {F()->edAnswer, {10, 138, 694, 31}},
        {F()->edEvaluation, {10, 186, 694, 31}}, {F()->edQuestion, {810, 60, 65, 31}},
        {F()->edCorrect, {810, 99, 65, 31}},     {F()->edFalse, {810, 138, 65, 31}},
        {F()->edSuccess, {810, 186, 65, 31}},    {F()->btAnswer, {669, 260, 94, 31}},
        {F()->btQuestion, {781, 260, 94, 31}},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Control->objectName().toStdString());
        EXPECT_EQ(Row.Control->geometry(), DesignRect(Row.Geometry));
        // Geometry is relative to the parent, so the positions mean what the table says only while
        // the control sits directly in the central widget.
        EXPECT_EQ(Row.Control->parentWidget(), W.centralWidget());
    }
    EXPECT_EQ(F()->btAnswer->text(), u"Answer"_s);
    EXPECT_EQ(F()->btQuestion->text(), u"Question"_s);

    // Labels grow with their caption, away from the box beside them: the
    // title and the question label to the right, the score labels to the
    // left, never under their box.
    struct TLabelRow {
        QLabel* Label;
        const char* Text;
        QRect Designed;
        const QWidget* Box;
    };
    const TLabelRow Labels[] = {
        {F()->stTitle, "Conjugation of Spanish verbs in -er.", {10, 10, 457, 30}, nullptr},
        {F()->Label2, "Questions", {728, 64, 76, 23}, F()->edQuestion},
        {F()->Label3, "Correct", {728, 103, 56, 23}, F()->edCorrect},
        {F()->Label4, "False", {728, 142, 36, 23}, F()->edFalse},
        {F()->Label5, "Success", {728, 190, 58, 23}, F()->edSuccess},
        {F()->laQuestion, "Question", {10, 60, 71, 23}, nullptr},
    };
    // Top edges must match exactly, but widths only have a lower bound, as the text may need more
    // room in the font at hand. A label with a box may move left to grow; one without must keep
    // its top left corner.
    for (const TLabelRow& Row : Labels) {
        SCOPED_TRACE(Row.Text);
        const QRect Designed = DesignRect(Row.Designed);
        EXPECT_EQ(Row.Label->text(), QString::fromUtf8(Row.Text));
        EXPECT_EQ(Row.Label->y(), Designed.y());
        EXPECT_GE(Row.Label->width(), Designed.width());
        // The size hint is what the label itself asks for with its present text and font, so this
        // catches a caption that would be cut off even though the designed width is kept.
        EXPECT_GE(Row.Label->width(), Row.Label->sizeHint().width());
        if (Row.Box) {
            EXPECT_LE(Row.Label->x(), Designed.x());
            // QRect::right() is the last column inside the rectangle. With the box at design x
            // 810, which is 648 in Qt pixels, the label may reach column 647 at most.
            EXPECT_LT(Row.Label->geometry().right(), Row.Box->x());
        } else {
            EXPECT_EQ(Row.Label->pos(), Designed.topLeft());
        }
    }
}

TEST_F(MainWindow, EditsAreReadOnlyExceptTheAnswerAndNoneIsATabStop)
{
    for (QLineEdit* E : {F()->edExercise, F()->edEvaluation, F()->edQuestion, F()->edCorrect, F()->edFalse,
                         F()->edSuccess, F()->edAnswer}) {
        SCOPED_TRACE(E->objectName().toStdString());
        // One comparison covers both cases: the answer field must be writable and the other six
        // read-only.
        EXPECT_EQ(E->isReadOnly(), E != F()->edAnswer);
        EXPECT_FALSE(E->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(E->text().isEmpty());
        EXPECT_DOUBLE_EQ(E->font().pointSizeF(), DesignPt(17));
    }
    for (QLineEdit* E : {F()->edQuestion, F()->edCorrect, F()->edFalse, F()->edSuccess})
        EXPECT_TRUE(E->alignment() & Qt::AlignRight) << E->objectName().toStdString();
    for (QPushButton* B : {F()->btAnswer, F()->btQuestion}) {
        // The two push buttons are tab stops, unlike the edits above. Being neither default nor
        // auto-default, they are not pressed by an Enter typed in another control, which the Enter
        // test further down relies on too.
        EXPECT_TRUE(B->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(B->isDefault());
        EXPECT_FALSE(B->autoDefault());
    }
}

TEST_F(MainWindow, LetterButtonsCarryTheAccentedLettersInARow)
{
    const QPushButton* Buttons[] = {F()->btLetter1, F()->btLetter2, F()->btLetter3,
                                    F()->btLetter4, F()->btLetter5, F()->btLetter6};
    const char* Letters[] = {"á", "é", "í", "ó", "ú", "ñ"};
    // The buttons stand 47 design pixels apart, from 10 to 10 + 5 × 47 = 245. Each left edge is
    // scaled by itself, so the gaps in Qt pixels can differ by one.
    const int Lefts[] = {10, 57, 104, 151, 198, 245};
    for (int I = 0; I < 6; ++I) {
        SCOPED_TRACE(I + 1);
        EXPECT_EQ(Buttons[I]->text(), QString::fromUtf8(Letters[I]));
        EXPECT_EQ(Buttons[I]->geometry(), DesignRect(QRect(Lefts[I], 260, 31, 31)));
        EXPECT_TRUE(Buttons[I]->font().bold());
        EXPECT_DOUBLE_EQ(Buttons[I]->font().pointSizeF(), DesignPt(17));
        EXPECT_FALSE(Buttons[I]->focusPolicy() & Qt::TabFocus);
    }
}

TEST_F(MainWindow, MenuEntriesInOrderWithTheirCaptions)
{
    EXPECT_EQ(Captions(F()->mMenu), QStringList({u"Conjugation"_s, u"Options"_s, u"Help"_s}));
    EXPECT_EQ(Captions(F()->mConj), QStringList({u"New exercise"_s, u"Repeat missed questions"_s,
                                                 u"Conjugation table"_s, u"Exit"_s}));
    EXPECT_EQ(
        Captions(F()->mOptions),
        QStringList({u"Number of questions ..."_s, u"Conjugation display options"_s,
                     u"Exercise display options"_s, u"Use imperative pronouns"_s, u"Leave out vosotros"_s}));
    EXPECT_TRUE(F()->mOptionsNoVosotros->isCheckable());
    EXPECT_EQ(
        Captions(F()->mOptionsDisplayConj),
        QStringList({u"Separation between root and suffix"_s, u"Separation between root and rest of stem"_s,
                     u"Mark irregular verb forms by color"_s, u"Use same color for all irregularities"_s}));
    EXPECT_EQ(Captions(F()->mOptionsDisplayEx),
              QStringList({u"Do not display \"indicative\""_s, u"Do not display \"affirmative\""_s}));
    EXPECT_EQ(Captions(F()->mHelp), QStringList({u"Grammar"_s, u"Help"_s, u"About"_s}));
}

TEST_F(MainWindow, EveryMenuTitleAndEntryHasItsOwnMnemonicAndNoShortcut)
{
    // The menu bar is in the list as well, because its titles need distinct letters just as the
    // entries of a menu do. Letters are compared within one menu only; two different menus may use
    // the same one.
    const QWidget* Menus[] = {
        F()->mMenu, F()->mConj, F()->mOptions, F()->mOptionsDisplayConj, F()->mOptionsDisplayEx, F()->mHelp};
    for (const QWidget* Menu : Menus) {
        SCOPED_TRACE(Menu->objectName().toStdString());
        const QString Letters = Mnemonics(Menu);
        EXPECT_FALSE(Letters.contains(QLatin1Char(' '))) << Letters.toStdString();
        // The letters are already upper-cased, so a small and a capital form of the same letter
        // count as a clash.
        for (const QChar L : Letters)
            EXPECT_EQ(Letters.count(L), 1) << "the letter " << QString(L).toStdString() << " twice";
        for (const QAction* A : Menu->actions())
            EXPECT_TRUE(A->shortcut().isEmpty()) << A->text().toStdString();
    }
    // These three letters, in the order of the titles, are the ones the keyboard test below
    // presses together with Alt.
    EXPECT_EQ(Mnemonics(F()->mMenu), u"COH"_s);
}

TEST_F(MainWindow, MenusOpenFromTheKeyboardByMnemonicAltAloneAndF10)
{
    ShowMain();
    struct TRow {
        Qt::Key Title;
        QMenu* Opens;
        Qt::Key Entry;
        QAction* Triggers;
    };
    const TRow Rows[] = {{Qt::Key_C, F()->mConj, Qt::Key_T, F()->mConjConj},
                         {Qt::Key_O, F()->mOptions, Qt::Key_I, F()->mOptionsUseImpPron},
                         {Qt::Key_H, F()->mHelp, Qt::Key_A, F()->mHelpAbout}};
    // Each row opens one menu with Alt and its letter, then picks an entry by its letter alone.
    // The spy is created before the keys are sent, since it only counts signals that come after
    // it.
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Opens->objectName().toStdString());
        QSignalSpy Triggered(Row.Triggers, &QAction::triggered);
        QTest::keyClick(&W, Row.Title, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Row.Opens->isVisible(); })) << "Alt+letter opens nothing";
        // The second key goes to the opened menu, not to the main window: an entry's mnemonic
        // works without Alt while its menu is open.
        QTest::keyClick(Row.Opens, Row.Entry);
        EXPECT_EQ(Triggered.count(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Row.Opens->isVisible(); }));
        // A triggered entry may have opened another window. It is hidden and the main window made
        // active again, so that the next row's Alt key starts from the same state as the first.
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (Window != &W) Window->hide();
        ActivateAndWait(W);
    }
    // Alt alone takes the keyboard to the menu bar, on its first title.
    QTest::keyPress(&W, Qt::Key_Alt, Qt::AltModifier);
    // The menu bar takes the keyboard when Alt is released with no other key in between, so press
    // and release are sent as two separate events.
    QTest::keyRelease(&W, Qt::Key_Alt);
    EXPECT_EQ(F()->mMenu->activeAction(), F()->mConj->menuAction());
    EXPECT_EQ(QApplication::focusWidget(), F()->mMenu);
    // Escape lets go of the menu bar again; otherwise F10 would be tried with the keyboard already
    // in the menu.
    QTest::keyClick(F()->mMenu, Qt::Key_Escape);
    // F10 opens the first menu.
    ActivateAndWait(W);
    QTest::keyClick(&W, Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return F()->mConj->isVisible(); })) << "F10 opens nothing";
    F()->mConj->hide();
    W.hide();
}

TEST_F(MainWindow, StartsWithTheMenuChecksEveryEntryEnabledButRepeatAndTheDefaultSettings)
{
    struct TRow {
        QAction* Entry;
        bool Checked;
    };
    // Nothing has been missed yet.
    EXPECT_FALSE(F()->mConjRepeat->isEnabled());
    EXPECT_TRUE(F()->mConjRepeat->shortcut().isEmpty());
    // An action that is not checkable reports isChecked() as false, so plain commands and options
    // that start switched off share one column.
    const TRow Rows[] = {
        {F()->mConjExercise, false},
        {F()->mConjConj, false},
        {F()->mConjExit, false},
        {F()->mOptionsQuestions, false},
        {F()->mOptionsDisplayConjSep, true},
        {F()->mOptionsDisplayConjSep2, true},
        {F()->mOptionsDisplayConjColorIrreg, true},
        {F()->mOptionsDisplayConjColorSame, false},
        {F()->mOptionsDisplayExNoInd, true},
        {F()->mOptionsDisplayExNoAff, true},
        {F()->mOptionsUseImpPron, false},
        {F()->mOptionsNoVosotros, false},
        {F()->mHelpGrammar, false},
        {F()->mHelpHelp, false},
        {F()->mHelpAbout, false},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Entry->objectName().toStdString());
        EXPECT_EQ(Row.Entry->isChecked(), Row.Checked);
        EXPECT_TRUE(Row.Entry->isEnabled());
        EXPECT_TRUE(Row.Entry->shortcut().isEmpty());
    }
    // These are the settings behind the marks: the six verbs of the test data, 20 questions and
    // the default selection. An empty message list shows that loading raised no complaint.
    EXPECT_EQ(S().Verbs.size(), 6u);
    EXPECT_EQ(S().QuestionsSetting, 20);
    EXPECT_EQ(ChoicesOf(S().Selection), DefaultChoices);
    EXPECT_FALSE(S().UseImpPron);
    EXPECT_TRUE(Fake.Messages.empty());
}

TEST_F(MainWindow, FirstShowingResetsToReady)
{
    // The caption without a colon is the one from the form; the colon comes with the reset. The
    // change shows that the first showing has run the reset, not just that the window has
    // appeared.
    EXPECT_EQ(F()->laQuestion->text(), u"Question"_s);
    ShowMain();
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    EXPECT_EQ(S().QuestionsTotal, 20);
    EXPECT_EQ(S().QuestionNo, 0);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(RoleColour(F()->edSuccess, QPalette::Base), NormalColour(F()->edSuccess, QPalette::Base));
    EXPECT_TRUE(Fake.Messages.empty());
}

// ---------------------------------------------------------------- question cycle

TEST_F(MainWindow, WholeExerciseOfTenQuestionsRightAndWrongThenEnds)
{
    // The number is set before the window is shown, because the reset on first showing copies the
    // setting into the running exercise's total.
    SetQuestions("10");
    ASSERT_EQ(S().QuestionsSetting, 10);
    ShowMain();
    ASSERT_EQ(S().QuestionsTotal, 10);

    int Correct = 0;
    for (int Q = 1; Q <= 10; ++Q) {
        SCOPED_TRACE(Q);
        F()->btQuestion->click();
        ASSERT_TRUE(Asking());
        EXPECT_EQ(F()->laQuestion->text(), u"Question %1/10:"_s.arg(Q));
        EXPECT_EQ(S().QuestionNo, Q);
        EXPECT_NE(S().ExpectedAnswer, "n/a");
        EXPECT_EQ(F()->edExercise->text().toStdString(), S().QuestionText);
        // rfind with start position 0 can only match at the very beginning, so the result 0 means
        // "starts with": the question text opens with the infinitive and a comma.
        EXPECT_EQ(S().QuestionText.rfind(S().QuestionVerb.Infinitive + ",", 0), 0u) << S().QuestionText;
        EXPECT_TRUE(F()->edAnswer->text().isEmpty());
        EXPECT_TRUE(F()->edEvaluation->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), F()->edAnswer);

        // Questions 3, 6 and 9 are answered wrongly, which makes 3 false and 7 correct out of 10.
        const bool Right = Q % 3 != 0;
        const std::string Expected = S().ExpectedAnswer;
        // Adding a letter to the expected answer gives a text that is sure to differ from it,
        // whichever question was drawn.
        F()->edAnswer->setText(QString::fromStdString(Right ? Expected : Expected + "x"));
        F()->btAnswer->click();
        // A bool adds as 0 or 1, so the test keeps its own score beside the window's and compares
        // both after each question.
        Correct += Right;
        if (Right) {
            EXPECT_EQ(F()->edEvaluation->text(), u"Correct answer!"_s);
            EXPECT_EQ(RoleColour(F()->edEvaluation, QPalette::Text), ShownAsText(clLime));
        } else {
            EXPECT_EQ(F()->edEvaluation->text().toStdString(), "False! Correct answer is: " + Expected);
            EXPECT_EQ(RoleColour(F()->edEvaluation, QPalette::Text), ShownAsText(clRed));
        }
        EXPECT_EQ(F()->edQuestion->text(), QString::number(Q));
        EXPECT_EQ(F()->edCorrect->text(), QString::number(Correct));
        EXPECT_EQ(F()->edFalse->text(), QString::number(Q - Correct));
        EXPECT_EQ(S().FalseCount, Q - Correct);
        // The tenth answer ends the exercise at once, so there is no ready state and no focus on
        // the question button after it; the checks below the loop describe that end.
        if (Q < 10) {
            EXPECT_TRUE(Ready()) << "Answered";
            EXPECT_EQ(QApplication::focusWidget(), F()->btQuestion);
            EXPECT_TRUE(Fake.Messages.empty());
        }
    }
    // 7 of 10.
    EXPECT_EQ(F()->edSuccess->text(), u"70%"_s);
    EXPECT_FALSE(F()->btQuestion->isEnabled());
    EXPECT_FALSE(F()->btAnswer->isEnabled());
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "End of exercise");
    EXPECT_EQ(Fake.Messages[0].Text, "All exercise questions have been done.");
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);

    // Ended is left only by a reset; the final score stays until then.
    F()->btQuestion->click();
    // A click on a disabled button does nothing, so the number stays at 10 and the score is left
    // as it was.
    EXPECT_EQ(S().QuestionNo, 10);
    EXPECT_EQ(F()->edFalse->text(), u"3"_s);
    NewRound();
    EXPECT_TRUE(Ready());
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    for (QLineEdit* E : {F()->edExercise, F()->edAnswer, F()->edEvaluation, F()->edQuestion, F()->edCorrect,
                         F()->edFalse, F()->edSuccess})
        EXPECT_TRUE(E->text().isEmpty()) << E->objectName().toStdString();
    EXPECT_EQ(RoleColour(F()->edEvaluation, QPalette::Text), NormalColour(F()->edEvaluation, QPalette::Text));
    EXPECT_EQ(RoleColour(F()->edSuccess, QPalette::Base), NormalColour(F()->edSuccess, QPalette::Base));
    W.hide();
}

TEST_F(MainWindow, FirstQuestionShowsNoScoreAndASkippedOneCountsFalse)
{
    NewRound();
    F()->btQuestion->click();
    EXPECT_EQ(F()->laQuestion->text(), u"Question 1/20:"_s);
    // A question counts in the score only once it is answered or skipped, so while the first one
    // is pending the fields stay empty and do not show zeros.
    for (QLineEdit* E : {F()->edQuestion, F()->edCorrect, F()->edFalse, F()->edSuccess})
        EXPECT_TRUE(E->text().isEmpty()) << E->objectName().toStdString();

    // Asking again without an answer closes the pending question as false: 1 asked, 0 correct, 0%,
    // which is in the red range.
    F()->btQuestion->click();
    EXPECT_EQ(F()->laQuestion->text(), u"Question 2/20:"_s);
    EXPECT_EQ(F()->edQuestion->text(), u"1"_s);
    EXPECT_EQ(F()->edCorrect->text(), u"0"_s);
    EXPECT_EQ(F()->edFalse->text(), u"1"_s);
    EXPECT_EQ(F()->edSuccess->text(), u"0%"_s);
    EXPECT_EQ(RoleColour(F()->edSuccess, QPalette::Base), Red);
    EXPECT_EQ(S().FalseCount, 1);
    EXPECT_TRUE(Asking());
}

TEST_F(MainWindow, SkippingTheLastQuestionEndsWithAllCountedFalse)
{
    SetQuestions("10");
    NewRound();
    // The ten clicks ask questions 1 to 10 and skip the first nine. The tenth is still open
    // afterwards, which is why the test expects the asking state and no message yet.
    for (int I = 0; I < 10; ++I)
        F()->btQuestion->click();
    EXPECT_TRUE(Asking());
    EXPECT_TRUE(Fake.Messages.empty());
    F()->btQuestion->click();
    // Skipping the last question takes the count one past the total, while the label keeps showing
    // 10/10. After an answered last question it stays at 10, so code reading this number must
    // expect both.
    EXPECT_EQ(S().QuestionNo, 11);
    EXPECT_EQ(F()->laQuestion->text(), u"Question 10/10:"_s);
    EXPECT_EQ(F()->edQuestion->text(), u"10"_s);
    EXPECT_EQ(F()->edCorrect->text(), u"0"_s);
    EXPECT_EQ(F()->edFalse->text(), u"10"_s);
    EXPECT_FALSE(F()->btQuestion->isEnabled());
    EXPECT_FALSE(F()->btAnswer->isEnabled());
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "End of exercise");
}

TEST_F(MainWindow, ChangedNumberOfQuestionsShowsOnlyAfterTheNextReset)
{
    NewRound();
    F()->btQuestion->click();
    // The new number goes into the setting only; the running exercise keeps its total of 20 until
    // a reset copies the 12 over.
    SetQuestions("12");
    F()->btQuestion->click();
    EXPECT_EQ(F()->laQuestion->text(), u"Question 2/20:"_s);
    NewRound();
    F()->btQuestion->click();
    EXPECT_EQ(F()->laQuestion->text(), u"Question 1/12:"_s);
}

TEST_F(MainWindow, SuccessRateIsCutToTwoDecimalsAndColouredByTheCutValue)
{
    // The decimal separator follows the default locale, so the C locale is set here to get a point
    // whatever the machine is set to.
    const TScopedLocale C(QLocale::c());
    struct TRow {
        int Asked;
        int Correct;
        const char* Text;
        QColor Background;
    };
    // Cut, not rounded: 2 of 3 gives 66.66%, not 66.67%. 29 of 50 shows 57.99% because 0.58 × 100
    // in binary floating point lies just below 58. Trailing zeros are dropped, as in 50% and
    // 49.5%. For the colours, 49.5% is still red, 50% is yellow and 60% is green.
    const TRow Rows[] = {
        {3, 2, "66.66%", BrightGreen}, {50, 29, "57.99%", Yellow}, {12, 7, "58.33%", Yellow},
        {2, 1, "50%", Yellow},         {5, 3, "60%", BrightGreen}, {3, 1, "33.33%", Red},
        {1, 1, "100%", BrightGreen},   {1, 0, "0%", Red},          {200, 99, "49.5%", Red},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Text);
        W.ShowSuccessRate(Row.Asked, Row.Correct);
        EXPECT_EQ(F()->edSuccess->text(), QString::fromUtf8(Row.Text));
        EXPECT_EQ(RoleColour(F()->edSuccess, QPalette::Base), Row.Background);
    }
}

TEST_F(MainWindow, SuccessRateTakesTheRegionalDecimalSeparator)
{
    const TScopedLocale German(QLocale(QLocale::German, QLocale::Germany));
    W.ShowSuccessRate(3, 2);
    EXPECT_EQ(F()->edSuccess->text(), u"66,66%"_s);
    // A whole percentage shows no separator at all, so the regional setting makes no difference to
    // it.
    W.ShowSuccessRate(2, 1);
    EXPECT_EQ(F()->edSuccess->text(), u"50%"_s);
}

// ---------------------------------------------------------------- answers and letters

// Draws until the expected answer satisfies Wanted (the draws are seeded).
bool DrawUntil(TfQuellar& W, const std::function<bool(const QString&)>& Wanted)
{
    // Each click skips the pending question and draws another, so this raises the false count. The
    // exercise must be longer than the draws needed: once it ends, the button is disabled and the
    // same answer would be tested again and again. The limit of 200 turns a wish that no question
    // meets into a failure instead of an endless loop.
    for (int Draw = 0; Draw < 200; ++Draw) {
        W.Form()->btQuestion->click();
        if (Wanted(QString::fromStdString(StateOf(W).ExpectedAnswer))) return true;
    }
    return false;
}

TEST_F(MainWindow, AnswersAreComparedByteForByte)
{
    const QString Accents = QString::fromUtf8("áéíóú");
    const QString Plain = u"aeiou"_s;
    const auto HasAccent = [&](const QString& A) {
        for (QChar C : A)
            if (Accents.contains(C)) return true;
        return false;
    };
    // Wanted picks a question the case makes sense for, such as one with an accent to leave out;
    // Typed then derives the learner's text from its expected answer.
    struct TRow {
        const char* Name;
        std::function<bool(const QString&)> Wanted;
        std::function<QString(const QString&)> Typed;
        bool Right;
    };
    const TRow Rows[] = {
        {"as expected", [](const QString& A) { return !A.isEmpty(); }, [](const QString& A) { return A; },
         true},
        {"trailing blank", [](const QString& A) { return !A.isEmpty(); },
         [](const QString& A) { return A + u' '; }, false},
        {"leading blank", [](const QString& A) { return !A.isEmpty(); },
         [](const QString& A) { return u' ' + A; }, false},
        {"capital initial", [](const QString& A) { return !A.isEmpty() && A[0].isLower(); },
         [](const QString& A) { return A[0].toUpper() + A.mid(1); }, false},
        {"accent missing", HasAccent,
         [&](const QString& A) {
             QString T = A;
             for (int I = 0; I < T.size(); ++I) {
                 // The two strings run in parallel, so the index of the accented vowel is also
                 // that of the plain one: "coméis" has é at index 1 and becomes "comeis". Only the
                 // first accent is dropped; a single one is enough to make the answer wrong.
                 const int K = Accents.indexOf(T[I]);
                 if (K >= 0) {
                     T[I] = Plain[K];
                     break;
                 }
             }
             return T;
         },
         false},
    };
    // A very long exercise keeps the draws of all rows from reaching its end.
    W.ResetExercise(100000);
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ASSERT_TRUE(DrawUntil(W, Row.Wanted)) << "no fitting question in 200 draws";
        const QString Expected = QString::fromStdString(S().ExpectedAnswer);
        const QString Typed = Row.Typed(Expected);
        F()->edAnswer->setText(Typed);
        F()->btAnswer->click();
        // The typed text is stored as it was entered, blanks included, so nothing is trimmed
        // before the comparison.
        EXPECT_EQ(S().TypedAnswer, Typed.toStdString());
        if (Row.Right) {
            EXPECT_EQ(F()->edEvaluation->text(), u"Correct answer!"_s);
        } else {
            EXPECT_EQ(F()->edEvaluation->text(), u"False! Correct answer is: "_s + Expected);
            EXPECT_EQ(RoleColour(F()->edEvaluation, QPalette::Text), ShownAsText(clRed));
        }
    }
}

TEST_F(MainWindow, EnterInTheAnswerFieldDoesNotCheckTheAnswer)
{
    ShowMain();
    F()->btQuestion->click();
    // The field holds the right answer on purpose: if either key did trigger a check, the correct
    // count would become 1 and the evaluation would be filled.
    F()->edAnswer->setText(QString::fromStdString(S().ExpectedAnswer));
    // Return is the key of the main block and Enter the one of the number pad; Qt reports them as
    // two different keys, so both are tried.
    QTest::keyClick(F()->edAnswer, Qt::Key_Return);
    QTest::keyClick(F()->edAnswer, Qt::Key_Enter);
    EXPECT_TRUE(F()->edEvaluation->text().isEmpty());
    EXPECT_EQ(S().CorrectCount, 0);
    EXPECT_TRUE(Asking());
    W.hide();
}

// Types Text where the keyboard focus is, as the keyboard would: the key
// events go to the focus window, which hands them to its focus widget.
void TypeAtFocus(const char* Text)
{
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QString::fromUtf8(Text));
}

void KeyAtFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    // The cast chooses the overload for widgets; a bare nullptr would fit the one for windows just
    // as well and not compile.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Key, Modifiers);
}

TEST_F(MainWindow, LetterButtonsAppendAtTheEndAndTypingGoesOnAfterTheLetter)
{
    ShowMain();
    F()->btQuestion->click();
    ASSERT_EQ(QApplication::focusWidget(), F()->edAnswer);
    TypeAtFocus("vosotros com");
    KeyAtFocus(Qt::Key_Home); // the caret away from the end
    // A real mouse click is sent rather than click(), since only mouse events can move the focus
    // the way a learner's click would. The é goes to the end although the caret is at the start,
    // and "is" then follows it.
    QTest::mouseClick(F()->btLetter2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), F()->edAnswer);
    EXPECT_EQ(F()->edAnswer->cursorPosition(), F()->edAnswer->text().size());
    TypeAtFocus("is");
    EXPECT_EQ(F()->edAnswer->text(), QString::fromUtf8("vosotros coméis"));

    // A selection is neither replaced nor kept.
    KeyAtFocus(Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_TRUE(F()->edAnswer->hasSelectedText());
    // Shift+Home has selected the whole text. Inserting at the caret would replace it, so the full
    // text with ñ behind it shows that the selection is dropped first.
    QTest::mouseClick(F()->btLetter6, Qt::LeftButton);
    EXPECT_EQ(F()->edAnswer->text(), QString::fromUtf8("vosotros coméisñ"));
    EXPECT_FALSE(F()->edAnswer->hasSelectedText());

    // The letter can be taken back like typed text.
    KeyAtFocus(Qt::Key_Z, Qt::ControlModifier);
    // One undo step takes back the ñ alone and leaves the text typed before it.
    EXPECT_EQ(F()->edAnswer->text(), QString::fromUtf8("vosotros coméis"));
    W.hide();
}

TEST_F(MainWindow, ANewQuestionStartsTheAnswerWithAnEmptyUndoHistory)
{
    ShowMain();
    // The field is emptied in two ways, by the next question and by a reset, and the old answer
    // must be out of reach of undo after both.
    for (const char* Next : {"question", "reset"}) {
        SCOPED_TRACE(Next);
        F()->btQuestion->click();
        ASSERT_EQ(QApplication::focusWidget(), F()->edAnswer);
        // The text has to come from key events: setText() clears the undo history of a line edit,
        // so there would be nothing to bring back and the test would pass without proving
        // anything.
        TypeAtFocus("yo como");
        F()->btAnswer->click();
        if (std::string(Next) == "question")
            F()->btQuestion->click();
        else
            NewRound();
        // The undo key goes to wherever the focus is, so the answer field is given it explicitly;
        // the check would be empty if another control received the key.
        F()->edAnswer->setFocus();
        EXPECT_FALSE(F()->edAnswer->isUndoAvailable());
        KeyAtFocus(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(F()->edAnswer->text(), u""_s) << "the previous answer came back";
        NewRound();
    }
    W.hide();
}

TEST_F(MainWindow, LetterButtonsTakeNoFocusAndGiveItToTheAnswer)
{
    ShowMain();
    F()->btQuestion->click();
    TypeAtFocus("x");
    F()->btQuestion->setFocus(); // as after an answer
    ASSERT_EQ(QApplication::focusWidget(), F()->btQuestion);
    QPushButton* Buttons[] = {F()->btLetter1, F()->btLetter2, F()->btLetter3,
                              F()->btLetter4, F()->btLetter5, F()->btLetter6};
    for (QPushButton* B : Buttons) {
        SCOPED_TRACE(B->objectName().toStdString());
        EXPECT_EQ(B->focusPolicy(), Qt::NoFocus);
        // The focus is moved away before each click, so every letter button has to bring it back
        // to the answer by itself.
        F()->btQuestion->setFocus();
        QTest::mouseClick(B, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), F()->edAnswer);
        EXPECT_EQ(F()->edAnswer->cursorPosition(), F()->edAnswer->text().size());
    }
    EXPECT_EQ(F()->edAnswer->text().toUtf8(),
              QByteArray("x\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xB1"));

    // Tab never lands on a letter.
    F()->btAnswer->setEnabled(true);
    for (int I = 0; I < 4; ++I) {
        KeyAtFocus(Qt::Key_Tab);
        for (const QPushButton* B : Buttons)
            EXPECT_NE(QApplication::focusWidget(), B);
    }
    W.hide();
}

TEST_F(MainWindow, AnswerBuiltWithALetterButtonIsJudgedLikeTypedText)
{
    W.ResetExercise(100000);
    ASSERT_TRUE(DrawUntil(W, [](const QString& A) { return A.endsWith(QString::fromUtf8("é")); }));
    const QString Expected = QString::fromStdString(S().ExpectedAnswer);
    // The last letter is cut off and put back by the second button, so an answer ending in
    // "comeré" is typed as "comer" and completed with é. The skipped draws before it count as
    // false only, which leaves the correct count at exactly 1.
    F()->edAnswer->setText(Expected.chopped(1));
    F()->btLetter2->click();
    F()->btAnswer->click();
    EXPECT_EQ(F()->edEvaluation->text(), u"Correct answer!"_s);
    EXPECT_EQ(S().CorrectCount, 1);
}

// ---------------------------------------------------------------- reset and activation

TEST_F(MainWindow, ResetKeepsTheLastQuestionAndVerbButClearsThePanel)
{
    NewRound();
    F()->btQuestion->click();
    F()->edAnswer->setText(u"nada"_s);
    F()->btAnswer->click();
    const TQuellarState Before = S();
    // The argument becomes the total directly, without going through the setting: 15 here, while
    // the setting is still 20.
    W.ResetExercise(15);
    EXPECT_EQ(S().QuestionsTotal, 15);
    EXPECT_EQ(S().QuestionNo, 0);
    EXPECT_EQ(S().CorrectCount, 0);
    EXPECT_EQ(S().FalseCount, 0);
    // The reset empties the fields on screen and the counters, but the last question, its answer
    // and its verb stay in the state until the next question replaces them.
    EXPECT_EQ(S().QuestionText, Before.QuestionText);
    EXPECT_EQ(S().ExpectedAnswer, Before.ExpectedAnswer);
    EXPECT_EQ(S().TypedAnswer, "nada");
    EXPECT_EQ(S().QuestionVerb.Infinitive, Before.QuestionVerb.Infinitive);
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);
    EXPECT_TRUE(F()->edEvaluation->text().isEmpty());
    EXPECT_EQ(RoleColour(F()->edEvaluation, QPalette::Text), NormalColour(F()->edEvaluation, QPalette::Text));
    EXPECT_TRUE(Ready());
    F()->btQuestion->click();
    EXPECT_EQ(F()->laQuestion->text(), u"Question 1/15:"_s);
}

TEST_F(MainWindow, RefusedTableRequestLeavesTheExerciseRunning)
{
    // Only the return from another window resets; the refusal itself does not.
    SetQuestions("10");
    NewRound();
    F()->btQuestion->click();
    // The verb does not end in -er, so the request ends in one message instead of a table, and
    // question 1 must still be open afterwards.
    RequestTable("hablar");
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(S().QuestionNo, 1);
    EXPECT_TRUE(Asking());
}

// ---------------------------------------------------------------- options

TEST_F(MainWindow, UncheckingAMainDisplayOptionGreysOutItsDependentUnchecked)
{
    struct TPair {
        const char* Name;
        QAction* Main;
        QAction* Dependent;
    };
    const TPair Pairs[] = {
        {"separation", F()->mOptionsDisplayConjSep, F()->mOptionsDisplayConjSep2},
        {"colour", F()->mOptionsDisplayConjColorIrreg, F()->mOptionsDisplayConjColorSame},
    };
    for (const TPair& P : Pairs) {
        SCOPED_TRACE(P.Name);
        // The dependent inverts its own mark while enabled.
        const bool Start = P.Dependent->isChecked();
        P.Dependent->trigger();
        EXPECT_EQ(P.Dependent->isChecked(), !Start);
        // Both pairs have to start with the dependent checked, or its clearing would not show. The
        // separation option starts checked and needs two triggers to get back there; the colour
        // option starts unchecked and needs one.
        if (!P.Dependent->isChecked()) P.Dependent->trigger();
        ASSERT_TRUE(P.Dependent->isChecked());

        P.Main->trigger();
        EXPECT_FALSE(P.Main->isChecked());
        EXPECT_FALSE(P.Dependent->isChecked());
        EXPECT_FALSE(P.Dependent->isEnabled());
        P.Dependent->trigger(); // greyed out: nothing happens
        EXPECT_FALSE(P.Dependent->isChecked());

        P.Main->trigger();
        EXPECT_TRUE(P.Main->isChecked());
        EXPECT_TRUE(P.Dependent->isEnabled());
        // Switching the main option on again only enables the dependent. Its earlier mark is not
        // restored, so the learner has to set it anew.
        EXPECT_FALSE(P.Dependent->isChecked());
        P.Dependent->trigger();
        EXPECT_TRUE(P.Dependent->isChecked());
    }
}

TEST_F(MainWindow, ExerciseDisplayOptionsInvertAndReachTheNextQuestion)
{
    NewRound();
    // The option starts checked, so the first trigger switches it off and the word "affirmative"
    // appears.
    F()->mOptionsDisplayExNoAff->trigger();
    EXPECT_FALSE(F()->mOptionsDisplayExNoAff->isChecked());
    EXPECT_FALSE(W.ExDisplayOptions().NoAff);
    // The text is composed when a question is drawn, so each change of the option needs a new
    // question before it can be seen.
    F()->btQuestion->click();
    EXPECT_TRUE(F()->edExercise->text().endsWith(u" (affirmative)"_s))
        << F()->edExercise->text().toStdString();
    F()->mOptionsDisplayExNoAff->trigger();
    EXPECT_TRUE(W.ExDisplayOptions().NoAff);
    F()->btQuestion->click();
    EXPECT_FALSE(F()->edExercise->text().contains(u"affirmative"_s)) << F()->edExercise->text().toStdString();

    F()->mOptionsDisplayExNoInd->trigger();
    EXPECT_FALSE(F()->mOptionsDisplayExNoInd->isChecked());
    EXPECT_FALSE(W.ExDisplayOptions().NoInd);
    F()->mOptionsDisplayExNoInd->trigger();
    EXPECT_TRUE(W.ExDisplayOptions().NoInd);
}

TEST_F(MainWindow, UseImperativePronounsIsMirroredInTheSetting)
{
    for (bool Expected : {true, false, true}) {
        F()->mOptionsUseImpPron->trigger();
        EXPECT_EQ(F()->mOptionsUseImpPron->isChecked(), Expected);
        EXPECT_EQ(S().UseImpPron, Expected);
    }
}

TEST_F(MainWindow, NumberOfQuestionsIsNeverBelowTenAndEmptyOrCancelChangesNothing)
{
    struct TRow {
        std::vector<std::string> Answers; // empty: Cancel
        int Setting;
    };
    // The rows build on each other, since the setting is carried along. 5, 0 and -3 are raised to
    // 10; after 30, an empty answer and Cancel both have to leave 30; 10 itself and 11 are taken
    // as they are.
    const TRow Rows[] = {
        {{"5"}, 10}, {{"0"}, 10}, {{"-3"}, 10}, {{"30"}, 30},
        {{""}, 30},  {{}, 30},    {{"10"}, 10}, {{"11"}, 11},
    };
    int Shown = 0;
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Answers.empty() ? "Cancel" : "\"" + Row.Answers[0] + "\"");
        const int Before = S().QuestionsSetting;
        Fake.Answers.assign(Row.Answers.begin(), Row.Answers.end());
        F()->mOptionsQuestions->trigger();
        // The list of inputs is not cleared between rows, so it must grow by exactly one each
        // time, also when the learner cancels.
        ASSERT_EQ(Fake.Inputs.size(), static_cast<std::size_t>(++Shown));
        EXPECT_EQ(Fake.Inputs.back().Caption, "Spanish grammar");
        EXPECT_EQ(Fake.Inputs.back().Prompt, "Number of conjugation exercises");
        // The box offers the present setting as its default, so the value is read before the entry
        // is triggered.
        EXPECT_EQ(Fake.Inputs.back().Default, std::to_string(Before));
        EXPECT_EQ(S().QuestionsSetting, Row.Setting);
    }
    EXPECT_TRUE(Fake.Messages.empty());
}

TEST_F(MainWindow, AboutBoxGivesTheProgramAndItsVersion)
{
    F()->mHelpAbout->trigger();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "About \"Quellar\"");
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
    const std::string& Text = Fake.Messages[0].Text;
    EXPECT_EQ(Text.rfind("Spanish grammar:\r\nConjugation of verbs in -er.\r\n\r\n", 0), 0u) << Text;
    // The text from the last line break on is the version line; adding 2 steps over the carriage
    // return and the line feed.
    const std::string Last = Text.substr(Text.rfind("\r\n") + 2);
    EXPECT_EQ(Last, "Version " QUELLAR_VERSION ", " QUELLAR_RELEASE_MONTH);
}

TEST_F(MainWindow, NumberOfQuestionsThatIsNoNumberGoesToTheErrorHandler)
{
    // 30 differs from the default of 20 and from the minimum of 10, so a refused input that fell
    // back to either one would be noticed.
    SetQuestions("30");
    // "12a" and "1.5" begin with a valid number; they are refused as a whole and not read as 12 or
    // 1.
    for (const char* Text : {"abc", "12a", "1.5"}) {
        SCOPED_TRACE(Text);
        Fake.Messages.clear();
        SetQuestions(Text);
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Caption, "Error");
        EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
        EXPECT_EQ(S().QuestionsSetting, 30);
    }
}

} // namespace
