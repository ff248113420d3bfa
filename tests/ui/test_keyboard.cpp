// A whole exercise by keyboard, as a screen reader presents it: the answer
// box in the Tab chain while a question waits, Alt+1 .. Alt+6 for the accent
// letters, Escape on the table and help windows, and what is spoken at each
// focus change: the name and the description of the control that gets the
// focus, read from its accessible interface when the focus arrives, as a
// reader's bridge reads them on the focus event.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "quellar_windows.h"
#include "real_prompts.h"

using namespace Qt::StringLiterals;

namespace {

struct TSpoken {
    QObject* Object;
    QString Name;
    QString Description;
};

class Keyboard : public QuellarWindowsTest {
protected:
    Keyboard()
    {
        QObject::connect(qApp, &QApplication::focusChanged, &Listener, [this](QWidget*, QWidget* Now) {
            if (!Now) return;
            QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Now);
            if (!Interface) return;
            FocusEvents.push_back(
                {Now, Interface->text(QAccessible::Name), Interface->text(QAccessible::Description)});
        });
    }
    ~Keyboard() override
    {
        for (QWidget* Window : QApplication::topLevelWidgets())
            Window->hide();
    }

    // The one focus event since the last call; a failure when there was none or more.
    TSpoken TakeSpoken()
    {
        std::vector<TSpoken> Events;
        Events.swap(FocusEvents);
        EXPECT_EQ(Events.size(), 1u) << "focus events";
        return Events.empty() ? TSpoken{} : Events.back();
    }

    static void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), K, Modifiers);
    }
    // Each character as the key event a keyboard layout with it sends.
    static void Type(const QString& Text)
    {
        for (const QChar C : Text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_A, QString(C),
                                Qt::NoModifier);
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    QString Expected() const { return QString::fromStdString(S().ExpectedAnswer); }
    QString Question() const { return F()->laQuestion->text() + u' ' + F()->edExercise->text(); }

    QObject Listener;                 // ends the listening with the test
    std::vector<TSpoken> FocusEvents; // since the last TakeSpoken
};

TEST_F(Keyboard, AWholeExerciseIsSpokenQuestionVerdictAndScoreAtEachFocusChange)
{
    ShowMain();
    W.ResetExercise(4);
    F()->btQuestion->setFocus();
    FocusEvents.clear();

    // Question: the box that gets the focus tells the question.
    Key(Qt::Key_Space);
    ASSERT_EQ(Focus(), F()->edAnswer);
    TSpoken Said = TakeSpoken();
    EXPECT_EQ(Said.Object, F()->edAnswer);
    EXPECT_EQ(Said.Name, u"your answer"_s);
    EXPECT_EQ(Said.Description, Question());
    EXPECT_TRUE(Said.Description.startsWith(u"Question 1/4: "_s)) << Said.Description.toStdString();

    // A right answer, then Tab to Answer and Space: Question gets the focus
    // and tells the verdict with the score.
    Type(Expected());
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), F()->btAnswer);
    FocusEvents.clear();
    Key(Qt::Key_Space);
    Said = TakeSpoken();
    EXPECT_EQ(Said.Object, F()->btQuestion);
    EXPECT_EQ(Said.Name, u"Question"_s);
    EXPECT_EQ(Said.Description, u"Correct answer! 1 of 1, 100%"_s);

    // A false one.
    Key(Qt::Key_Space);
    TakeSpoken();
    const QString Right = Expected();
    Type(Right + u' ');
    Key(Qt::Key_Tab);
    FocusEvents.clear();
    Key(Qt::Key_Space);
    Said = TakeSpoken();
    EXPECT_EQ(Said.Object, F()->btQuestion);
    // The verdict, what the answer is and the score, each a sentence.
    EXPECT_EQ(Said.Description,
              u"False! Correct answer is: "_s + Right + u". Only the blanks are wrong. 1 of 2, 50%"_s);

    // A skip: Question again before answering; the next question comes with
    // the score that counts the skipped one.
    Key(Qt::Key_Space);
    TakeSpoken();
    Key(Qt::Key_Backtab);
    ASSERT_EQ(Focus(), F()->btQuestion);
    // The verdict of the question before is not told again.
    EXPECT_EQ(TakeSpoken().Description, QString());
    FocusEvents.clear();
    Key(Qt::Key_Space);
    Said = TakeSpoken();
    EXPECT_EQ(Said.Object, F()->edAnswer);
    EXPECT_EQ(Said.Description, u"Not answered, counted as false. 1 of 3, 33.33%. "_s + Question());

    // The last answer: the verdict box takes the focus with the verdict and
    // the final score, and the end box follows.
    Type(Expected());
    Key(Qt::Key_Tab);
    FocusEvents.clear();
    Key(Qt::Key_Space);
    Said = TakeSpoken();
    EXPECT_EQ(Said.Object, F()->edEvaluation);
    EXPECT_EQ(Said.Name, u"verdict"_s);
    EXPECT_EQ(Said.Description, u"Correct answer! 2 of 4, 50%"_s);
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "End of exercise");
    EXPECT_EQ(Focus(), F()->edEvaluation);
}

TEST_F(Keyboard, SkippingTheLastQuestionTellsTheScoreAtTheEnd)
{
    ShowMain();
    W.ResetExercise(1);
    F()->btQuestion->setFocus();
    Key(Qt::Key_Space);
    Key(Qt::Key_Backtab);
    ASSERT_EQ(Focus(), F()->btQuestion);
    FocusEvents.clear();
    Key(Qt::Key_Space);
    const TSpoken Said = TakeSpoken();
    EXPECT_EQ(Said.Object, F()->edEvaluation);
    EXPECT_EQ(Said.Description, u"Not answered, counted as false. 0 of 1, 0%."_s);
    EXPECT_EQ(Fake.Messages.size(), 1u);
}

TEST_F(Keyboard, AResetForgetsWhatWasSpoken)
{
    ShowMain();
    F()->btQuestion->click();
    F()->btAnswer->click();
    NewRound();
    for (QWidget* C : {static_cast<QWidget*>(F()->edAnswer), static_cast<QWidget*>(F()->btQuestion),
                       static_cast<QWidget*>(F()->edEvaluation)})
        EXPECT_EQ(C->accessibleDescription(), QString()) << C->objectName().toStdString();
}

// Tab from the answer box and back keeps the question and the typed text,
// caret included, and typing goes on where it was.
TEST_F(Keyboard, TabReachesTheAnswerBoxOnlyWhileAQuestionWaits)
{
    ShowMain();
    F()->btQuestion->setFocus();
    // Ready: Question alone.
    for (int I = 0; I < 3; ++I) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focus(), F()->btQuestion);
    }
    Key(Qt::Key_Space);
    ASSERT_EQ(Focus(), F()->edAnswer);
    const QString Asked = F()->edExercise->text();
    Type(u"yo co"_s);
    struct TStep {
        Qt::Key Key;
        QWidget* Lands;
    };
    const TStep Steps[] = {{Qt::Key_Tab, F()->btAnswer},     {Qt::Key_Tab, F()->btQuestion},
                           {Qt::Key_Tab, F()->edAnswer},     {Qt::Key_Backtab, F()->btQuestion},
                           {Qt::Key_Backtab, F()->btAnswer}, {Qt::Key_Backtab, F()->edAnswer}};
    for (const TStep& Step : Steps) {
        Key(Step.Key);
        EXPECT_EQ(Focus(), Step.Lands) << (Focus() ? Focus()->objectName().toStdString() : "none");
    }
    EXPECT_EQ(F()->edExercise->text(), Asked);
    EXPECT_FALSE(F()->edAnswer->hasSelectedText());
    Type(u"mo"_s);
    EXPECT_EQ(F()->edAnswer->text(), u"yo como"_s);

    // Answered: out of the chain again.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    ASSERT_EQ(Focus(), F()->btQuestion);
    for (int I = 0; I < 3; ++I) {
        Key(Qt::Key_Tab);
        EXPECT_NE(Focus(), F()->edAnswer);
    }
}

TEST_F(Keyboard, AltDigitsAppendTheAccentLettersWhereverTheFocusIs)
{
    ShowMain();
    F()->btQuestion->click();
    Type(u"x"_s);
    QPushButton* Buttons[] = {F()->btLetter1, F()->btLetter2, F()->btLetter3,
                              F()->btLetter4, F()->btLetter5, F()->btLetter6};
    const Qt::Key Digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6};
    QString Want = u"x"_s;
    for (int I = 0; I < 6; ++I) {
        SCOPED_TRACE(I + 1);
        QWidget* At = I % 2 ? static_cast<QWidget*>(F()->btQuestion) : static_cast<QWidget*>(F()->edAnswer);
        At->setFocus();
        if (At == F()->edAnswer) F()->edAnswer->home(false); // the letter still goes to the end
        Key(Digits[I], Qt::AltModifier);
        Want += Buttons[I]->text();
        EXPECT_EQ(F()->edAnswer->text(), Want);
        EXPECT_EQ(Focus(), At) << "the key moved the focus";
        const QString Keys = u"Alt+"_s + QString::number(I + 1);
        EXPECT_TRUE(Buttons[I]->toolTip().contains(Keys)) << Buttons[I]->toolTip().toStdString();
        EXPECT_TRUE(Buttons[I]->toolTip().contains(Buttons[I]->text()));
        EXPECT_EQ(Buttons[I]->accessibleDescription(), Buttons[I]->toolTip());
    }
    EXPECT_EQ(Want.toUtf8(), QByteArray("x\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xB1"));
    // Still no menu entry with a shortcut.
    for (const QAction* A : W.findChildren<QAction*>())
        EXPECT_TRUE(A->shortcut().isEmpty()) << A->objectName().toStdString();
}

TEST_F(Keyboard, EscapeClosesTheTableAndTheHelpWindow)
{
    RequestTable("comer");
    ASSERT_TRUE(Conj.isVisible());
    ActivateAndWait(Conj);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Conj.isVisible());

    {
        const TScopedWorkDir HelpTexts(std::filesystem::path(QUELLAR_FIXTURES_DIR) / "ui_conj");
        Windows.Help.ShowHelpText("help");
    }
    ASSERT_TRUE(Windows.Help.isVisible());
    ActivateAndWait(Windows.Help);
    ASSERT_TRUE(qobject_cast<QPlainTextEdit*>(Focus()));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Windows.Help.isVisible());
}

// Without a window manager no one hands the keyboard on: a new table asks
// for it, and the main window asks for it back when the table, the help or
// the selection dialog goes.
TEST_F(Keyboard, TheKeyboardGoesToANewTableAndBackToTheMainWindow)
{
    ShowMain();
    RequestTable("comer");
    ASSERT_TRUE(Conj.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Conj));
    Key(Qt::Key_Escape);
    ASSERT_FALSE(Conj.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W));

    {
        const TScopedWorkDir HelpTexts(std::filesystem::path(QUELLAR_FIXTURES_DIR) / "ui_conj");
        Windows.Help.ShowHelpText("help");
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Windows.Help));
    Key(Qt::Key_Escape);
    ASSERT_FALSE(Windows.Help.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W));

    RunNewExercise([](TfSelectEx& Dialog) { Dialog.Form()->btCancel->click(); });
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W));
}

TEST_F(Keyboard, TheTableAndHelpAreToldAsWindowsAndTheMenuBarIsNamed)
{
    for (QWidget* Window : {static_cast<QWidget*>(&Conj), static_cast<QWidget*>(&Windows.Help)}) {
        QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Window);
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->role(), QAccessible::Window) << Window->objectName().toStdString();
        EXPECT_EQ(Interface->text(QAccessible::Name), Window->windowTitle());
    }
    QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(W.menuBar());
    ASSERT_NE(Bar, nullptr);
    EXPECT_EQ(Bar->role(), QAccessible::MenuBar);
    EXPECT_FALSE(Bar->text(QAccessible::Name).isEmpty());
}

TEST_F(Keyboard, CheckBoxesAreNamedWithoutTheirCaptionsLeadingBlank)
{
    for (QCheckBox* Box : ChoiceBoxes(SelectEx)) {
        SCOPED_TRACE(Box->objectName().toStdString());
        EXPECT_TRUE(Box->text().startsWith(u' ')) << "the caption lost its blank";
        QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Box);
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->text(QAccessible::Name), Box->text().mid(1));
    }
}

// The About box's lines end in LF, so that a reader reads no CR; when the box
// closes, the main window has the keyboard again, on the control it had.
TEST_F(Keyboard, TheAboutTextIsReadWithoutCarriageReturnsAndTheKeyboardComesBack)
{
    ShowMain();
    F()->btQuestion->setFocus();
    {
        const TScopedRealPrompts Real;
        const bool Came = WorkModalBox<QMessageBox>(
            [this] { F()->mHelpAbout->trigger(); },
            [](QMessageBox& Box) {
                QLabel* Text = Box.findChild<QLabel*>(u"qt_msgbox_label"_s);
                ASSERT_NE(Text, nullptr);
                QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Text);
                ASSERT_NE(Interface, nullptr);
                const QString Name = Interface->text(QAccessible::Name);
                EXPECT_FALSE(Name.contains(u'\r'));
                EXPECT_TRUE(Name.startsWith(u"Spanish grammar:\nConjugation of verbs in -er.\n\n"_s))
                    << Name.toStdString();
                QTest::keyClick(&Box, Qt::Key_Return);
            });
        ASSERT_TRUE(Came);
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W));
    EXPECT_EQ(Focus(), F()->btQuestion);
}

} // namespace
