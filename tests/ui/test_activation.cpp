// When the main window's activation ends the running exercise: on the first
// activation and on a return from the program's own windows (table, help,
// selection dialog, input box), but not on a return from another program's
// window or from a plain message box, however long it stayed open.

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "quellar_windows.h"
#include "real_prompts.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

class Activation : public QuellarWindowsTest {
protected:
    ~Activation() override
    {
        for (QWidget* Window : QApplication::topLevelWidgets())
            Window->hide();
    }

    // Gives Window the keyboard focus and waits until the application has
    // moved it there. A dialog counts as active as soon as the window it
    // stands over is, so waiting for its activation would not wait at all.
    void FocusAndWait(QWidget& Window)
    {
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Window.windowHandle(); }))
            << Window.objectName().toStdString();
    }

    // A running exercise at its second question, the main window active.
    void RunExercise()
    {
        if (!W.isVisible()) ShowMain();
        FocusAndWait(W);
        NewRound();
        F()->btQuestion->click();
        F()->btQuestion->click();
        ASSERT_EQ(S().QuestionNo, 2);
        ASSERT_TRUE(Asking());
    }

    bool ExerciseKept() const { return S().QuestionNo == 2 && Asking(); }
    bool ExerciseReset() const
    {
        return S().QuestionNo == 0 && Ready() && F()->laQuestion->text() == u"Question:"_s &&
               F()->edQuestion->text().isEmpty();
    }

    // "Number of questions ..." in the real input box, answered with Typed.
    void AnswerQuestionsBox(const QString& Typed)
    {
        const TScopedRealPrompts Real;
        const bool Came = WorkModalBox<QInputDialog>([this] { F()->mOptionsQuestions->trigger(); },
                                                     [&](QInputDialog& Box) {
                                                         QLineEdit* Edit = Box.findChild<QLineEdit*>();
                                                         ASSERT_NE(Edit, nullptr);
                                                         Edit->selectAll();
                                                         QTest::keyClicks(Edit, Typed);
                                                         QTest::keyClick(Edit, Qt::Key_Return);
                                                     });
        EXPECT_TRUE(Came) << "no input box";
    }

    // "About" in the real message box, closed with its OK button.
    void CloseAboutBox()
    {
        const TScopedRealPrompts Real;
        const bool Came = WorkModalBox<QMessageBox>(
            [this] { F()->mHelpAbout->trigger(); },
            [](QMessageBox& Box) { QTest::mouseClick(Box.button(QMessageBox::Ok), Qt::LeftButton); });
        EXPECT_TRUE(Came) << "no message box";
    }
};

TEST_F(Activation, FirstShowingSetsThePanelUpAndTheFirstActivationKeepsWhatCameBefore)
{
    W.show();
    EXPECT_TRUE(ExerciseReset()) << "the showing sets the panel up";
    // Questions posed before the window system activated the window, as
    // without a window manager, where the first click activates it.
    F()->btQuestion->click();
    F()->edAnswer->setText(QString::fromStdString(S().ExpectedAnswer));
    F()->btAnswer->click();
    F()->btQuestion->click();
    ASSERT_EQ(S().QuestionNo, 2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    EXPECT_TRUE(ExerciseKept());
    EXPECT_EQ(S().CorrectCount, 1);
    // Later returns from the program's own windows still end the exercise.
    Windows.Help.show();
    FocusAndWait(Windows.Help);
    FocusAndWait(W);
    EXPECT_TRUE(ExerciseReset());
    Windows.Help.hide();
}

TEST_F(Activation, ReturnFromTheProgramsOwnWindowsEndsTheExercise)
{
    struct TRow {
        const char* From;
        std::function<void()> Leave; // takes the focus away from the main window
    };
    const TRow Rows[] = {
        {"table window",
         [this] {
             RequestTable("comer");
             FocusAndWait(Conj);
         }},
        {"help window",
         [this] {
             Windows.Help.show();
             FocusAndWait(Windows.Help);
         }},
        {"selection dialog",
         [this] {
             SelectEx.show();
             FocusAndWait(SelectEx);
             SelectEx.Form()->btCancel->click();
         }},
        {"input box", [this] { AnswerQuestionsBox(u"25"_s); }},
        {"table window, then a message box over it",
         [this] {
             Conj.show();
             FocusAndWait(Conj);
             QMessageBox Box(QMessageBox::Critical, u"Error"_s, u"over the table"_s, QMessageBox::Ok, &Conj);
             Box.show();
             FocusAndWait(Box);
         }},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.From);
        RunExercise();
        Row.Leave();
        EXPECT_FALSE(W.isActiveWindow());
        EXPECT_TRUE(ExerciseKept()) << "leaving the main window keeps the exercise";
        FocusAndWait(W);
        EXPECT_TRUE(ExerciseReset());
        Conj.hide();
        Windows.Help.hide();
    }
    EXPECT_EQ(S().QuestionsSetting, 25);
}

TEST_F(Activation, ReturnFromAnotherProgramOrAMessageBoxKeepsTheExercise)
{
    struct TRow {
        const char* From;
        std::function<void()> Leave;
    };
    QWidget Other; // stands for a window of another program
    Other.resize(200, 100);
    const TRow Rows[] = {
        {"another program",
         [&] {
             Other.show();
             FocusAndWait(Other);
         }},
        {"the About box", [this] { CloseAboutBox(); }},
        {"a message box, then another program",
         [&] {
             CloseAboutBox();
             Other.show();
             FocusAndWait(Other);
         }},
        {"the table window, then another program",
         [&] {
             Conj.show();
             FocusAndWait(Conj);
             Other.show();
             FocusAndWait(Other);
         }},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.From);
        RunExercise();
        Row.Leave();
        EXPECT_FALSE(W.isActiveWindow());
        FocusAndWait(W);
        EXPECT_TRUE(ExerciseKept());
        // Each return is judged alone: the next one from the program's own windows still counts.
        Windows.Help.show();
        FocusAndWait(Windows.Help);
        FocusAndWait(W);
        EXPECT_TRUE(ExerciseReset());
        Other.hide();
        Conj.hide();
        Windows.Help.hide();
    }
}

TEST_F(Activation, MessageBoxOverTheMainWindowNeverCountsAsAReturn)
{
    RunExercise();
    for (int I = 0; I < 3; ++I) {
        CloseAboutBox();
        FocusAndWait(W);
        EXPECT_TRUE(ExerciseKept()) << "box " << I + 1;
    }
    // The end-of-exercise box is such a box too: the final score stays.
    SetQuestions("10");
    NewRound();
    for (int Q = 0; Q < 10; ++Q)
        F()->btQuestion->click();
    F()->edAnswer->setText(QString::fromStdString(S().ExpectedAnswer));
    {
        const TScopedRealPrompts Real;
        EXPECT_TRUE(WorkModalBox<QMessageBox>([this] { F()->btAnswer->click(); },
                                              [](QMessageBox& Box) {
                                                  EXPECT_EQ(Box.windowTitle(), u"End of exercise"_s);
                                                  QTest::mouseClick(Box.button(QMessageBox::Ok),
                                                                    Qt::LeftButton);
                                              }));
    }
    FocusAndWait(W);
    EXPECT_EQ(F()->edQuestion->text(), u"10"_s);
    EXPECT_FALSE(F()->btQuestion->isEnabled());
}

} // namespace
