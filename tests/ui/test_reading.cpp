// Reading and copying: the help text has the keyboard when shown, scrolls by
// keys and can be copied; the table's forms can be selected and copied with
// the mouse. Both stay read-only; the cells stay out of the tab chain.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

// Keys where the keyboard focus is, as the keyboard sends them.
void KeyAtFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    // A null widget sends the key to whichever widget holds the keyboard, so a test also fails
    // when focus is in the wrong place. The cast is needed because keyClick is overloaded for
    // widgets and windows, and a bare nullptr would be ambiguous.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Key, Modifiers);
}

// The program's windows on the shipped data.
class HelpReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.ShowHelpText("conj"); // the shipped grammar: long enough to scroll
        // Keys reach only the active window. A failed ASSERT in SetUp skips the test body, while
        // TearDown still hides the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        ASSERT_GT(Memo->verticalScrollBar()->maximum(), 20);
    }
    void TearDown() override { Window.hide(); }

    int Scrolled() const { return Memo->verticalScrollBar()->value(); }

    // Order matters: members are initialised from top to bottom, so the set must exist before
    // Window refers into it and Memo is looked up through Window.
    TQuellarWindows Windows{QUELLAR_DATA_DIR};
    TfHelp& Window = Windows.Help;
    QPlainTextEdit* Memo = Window.findChild<QPlainTextEdit*>(u"memoHelp"_s);
};

TEST_F(HelpReading, ClickedTextScrollsWithPageAndArrowKeys)
{
    QTest::mouseClick(Memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(QApplication::focusWidget(), Memo);
    struct TStep {
        Qt::Key Key;
        int Direction; // +1 down, -1 up
    };
    // Two pages and a line down, then a line and a page up, end one page below the top.
    const TStep Steps[] = {{Qt::Key_PageDown, +1},
                           {Qt::Key_PageDown, +1},
                           {Qt::Key_Down, +1},
                           {Qt::Key_Up, -1},
                           {Qt::Key_PageUp, -1}};
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(QKeySequence(Step.Key).toString().toStdString());
        const int Before = Scrolled();
        KeyAtFocus(Step.Key);
        // The pair also catches a view that did not move. From 10 to 11 gives true and false,
        // which suits only +1; staying at 10 gives false twice, which suits neither direction.
        EXPECT_EQ(Scrolled() > Before, Step.Direction > 0);
        EXPECT_EQ(Scrolled() < Before, Step.Direction < 0);
    }
    const int PageStep = Memo->verticalScrollBar()->pageStep();
    EXPECT_GT(PageStep, 1);
    // One page is left over from the steps above, so a single PageUp has to land exactly on 0.
    KeyAtFocus(Qt::Key_PageUp);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(HelpReading, TextCanBeSelectedAndCopiedButNotChanged)
{
    const QString Text = Memo->toPlainText();
    QTest::mouseDClick(Memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_FALSE(Memo->textCursor().selectedText().isEmpty()) << "a double click selects a word";
    ASSERT_EQ(QApplication::focusWidget(), Memo);

    // Emptied first, so that text left from an earlier copy cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    KeyAtFocus(Qt::Key_A, Qt::ControlModifier);
    KeyAtFocus(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), Text);

    // Ctrl+A still has everything selected here, so in an editable box this one letter would
    // replace the whole text.
    KeyAtFocus(Qt::Key_X);
    KeyAtFocus(Qt::Key_Delete);
    KeyAtFocus(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Memo->toPlainText(), Text);
    EXPECT_TRUE(Memo->isReadOnly());
}

TEST_F(HelpReading, ShownTextHasTheKeyboardAtOnceAndTabGoesToCloseAndBack)
{
    // No click: the text scrolls by keys as soon as the window is shown.
    ASSERT_EQ(QApplication::focusWidget(), Memo);
    KeyAtFocus(Qt::Key_PageDown);
    EXPECT_GT(Scrolled(), 0);
    KeyAtFocus(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Scrolled(), Memo->verticalScrollBar()->maximum());
    KeyAtFocus(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Scrolled(), 0);
    QPushButton* Close = Window.findChild<QPushButton*>(u"btClose"_s);
    // Tab must leave the text instead of being taken as input by it.
    KeyAtFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Close);
    KeyAtFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Memo);
    // Shown again with another text, the focus is in the text again.
    Close->setFocus();
    // Focus was just moved to the button, so only this call can bring it back to the text.
    Window.ShowHelpText("help");
    EXPECT_EQ(QApplication::focusWidget(), Memo);
}

class TableReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The answer is queued before the menu action that asks for the verb.
        Windows.Prompts->Answers.push_back("comer");
        Windows.Quellar.Form()->mConjConj->trigger();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        ASSERT_EQ(Cell->text(), u"yo com-o"_s);
    }
    void TearDown() override { Window.hide(); }

    TQuellarWindows Windows{QUELLAR_DATA_DIR};
    TfConj& Window = Windows.Conj;
    QLineEdit* Cell = Window.findChild<QLineEdit*>(u"edIndPres11"_s);
};

TEST_F(TableReading, AFormIsSelectedByMouseAndCopiedFromTheMenuOrByKey)
{
    const int Middle = Cell->height() / 2;
    // Four pixels from the left edge lies in the first word, and word selection stops at the
    // space.
    QTest::mouseDClick(Cell, Qt::LeftButton, {}, QPoint(4, Middle));
    EXPECT_EQ(Cell->selectedText(), u"yo"_s);

    // Dragging across the cell selects the whole form.
    QTest::mousePress(Cell, Qt::LeftButton, {}, QPoint(2, Middle));
    // The selection grows with mouse moves while the button is held, so the move belongs between
    // press and release.
    QTest::mouseMove(Cell, QPoint(Cell->width() - 2, Middle));
    QTest::mouseRelease(Cell, Qt::LeftButton, {}, QPoint(Cell->width() - 2, Middle));
    ASSERT_EQ(Cell->selectedText(), u"yo com-o"_s);

    QApplication::clipboard()->clear();
    // The caller owns the menu that Qt creates here.
    const std::unique_ptr<QMenu> Menu(Cell->createStandardContextMenu());
    QAction* Copy = nullptr;
    // The label may carry its shortcut after the name, so only the beginning is compared.
    for (QAction* A : Menu->actions())
        if (A->text().startsWith(u"&Copy"_s)) Copy = A;
    ASSERT_NE(Copy, nullptr);
    EXPECT_TRUE(Copy->isEnabled());
    Copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"yo com-o"_s);

    // The click gave the cell the keyboard, so Ctrl+C copies too.
    ASSERT_EQ(QApplication::focusWidget(), Cell);
    QApplication::clipboard()->clear();
    QTest::mouseDClick(Cell, Qt::LeftButton, {}, QPoint(Cell->width() - 8, Middle));
    KeyAtFocus(Qt::Key_C, Qt::ControlModifier);
    // Whether the word at the right end stops at the hyphen is left open: any piece of the form
    // will do. Emptiness is checked separately because contains() is true for an empty string.
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(u"yo com-o"_s.contains(QApplication::clipboard()->text()));

    KeyAtFocus(Qt::Key_X);
    KeyAtFocus(Qt::Key_Backspace);
    EXPECT_EQ(Cell->text(), u"yo com-o"_s);
    EXPECT_TRUE(Cell->isReadOnly());
}

TEST_F(TableReading, TabNeverLandsInACell)
{
    QPushButton* Close = Window.findChild<QPushButton*>(u"btClose"_s);
    Close->setFocus();
    for (int I = 0; I < 8; ++I) {
        KeyAtFocus(Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    }
    // Checks every cell, including those eight Tabs might not reach. ClickFocus (2) has no
    // TabFocus bit (1) and passes, while StrongFocus (11) includes it and fails.
    for (const QLineEdit* C : Window.findChildren<QLineEdit*>())
        EXPECT_FALSE(C->focusPolicy() & Qt::TabFocus) << C->objectName().toStdString();
}

} // namespace
