// The help window and ShowHelpText: titles, the text loaded from the topic's
// file, Close, and the error for a missing file.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

#include "fake_prompts.h"
#include "qlr_app.h"
#include "qlr_help.h"
#include "qlr_scale.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

// Each test gets a new window and runs in the fixture directory, because the help files are found
// relative to the current directory. The fake prompts record message boxes instead of showing
// them.
class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current directory belongs to the whole process, so it is kept here for TearDown,
        // which runs even when an assertion ends the test early.
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(QUELLAR_FIXTURES_DIR "/ui_conj");
    }
    void TearDown() override { std::filesystem::current_path(Previous); }

    QString Title() const { return Window.findChild<QLabel*>(u"stTitle"_s)->text(); }
    QPlainTextEdit* Memo() const { return Window.findChild<QPlainTextEdit*>(u"memoHelp"_s); }
    QString Text() const { return Memo()->toPlainText(); }

    std::filesystem::path Previous;
    TScopedFakePrompts Prompts;
    // Constructed with the fixture object, before SetUp changes the directory, so building the
    // window must not depend on the help files. Declared after Prompts, it is also destroyed
    // before them.
    TfHelp Window;
};

// The design counts pixels at 120 dpi and is expected here at 96, a factor of 0.8: the width 1298
// becomes 1038.4, taken as 1038, and the height 710 becomes 568.
TEST_F(HelpWindow, FormHasNoTitleBarButtonsAndItsDesignedControls)
{
    EXPECT_EQ(Window.windowTitle(), u"Conjugation of Spanish verbs in -er"_s);
    EXPECT_TRUE(Window.isWindow());
    EXPECT_FALSE(Window.isVisible());
    const Qt::WindowFlags Flags = Window.windowFlags();
    EXPECT_TRUE(Flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    // The designed fonts come with the first showing.
    Window.show();
    Window.hide();
    // 1298 × 710 design pixels at 120 dpi, mapped before the first showing.
    EXPECT_EQ(Window.size(), QSize(1038, 568));
    EXPECT_DOUBLE_EQ(Window.font().pointSizeF(), DesignPt(18));

    QLabel* St = Window.findChild<QLabel*>(u"stTitle"_s);
    EXPECT_EQ(St->text(), u"Spanish grammar: Verbs in -er."_s);
    EXPECT_TRUE(St->font().bold());
    EXPECT_DOUBLE_EQ(St->font().pointSizeF(), DesignPt(20));

    QPlainTextEdit* M = Memo();
    EXPECT_TRUE(M->isReadOnly());
    EXPECT_EQ(M->geometry(), DesignRect(QRect(14, 60, 1270, 584)));
    // family() gives the name that was asked for, not the font found, so this holds on systems
    // without Consolas. There the Monospace hint steers the substitute.
    EXPECT_EQ(M->font().family(), u"Consolas"_s);
    EXPECT_EQ(M->font().styleHint(), QFont::Monospace);
    EXPECT_DOUBLE_EQ(M->font().pointSizeF(), DesignPt(17));
    EXPECT_EQ(M->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(M->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(M->focusPolicy(), Qt::StrongFocus); // Tab goes between the text and Close

    QPushButton* Close = Window.findChild<QPushButton*>(u"btClose"_s);
    ASSERT_NE(Close, nullptr);
    EXPECT_EQ(Close->text(), u"Close"_s);
    // The button must still lie wholly inside the window after the scaling.
    EXPECT_TRUE(Window.rect().contains(Close->geometry()));
}

// Shown bare, or by its menu's way, which maps it from the design before its
// text is set: both must follow the window's size.
class HelpWindowOpened : public HelpWindow, public ::testing::WithParamInterface<bool> {};

// Takes the margins of the first showing as the reference and expects the same ones at each size,
// whichever way the window was opened.
TEST_P(HelpWindowOpened, TextFillsTheWindowAboveCloseWhenItIsResized)
{
    if (GetParam())
        Window.ShowHelpText("conj");
    else
        Window.show();
    QPlainTextEdit* M = Memo();
    QPushButton* Close = Window.findChild<QPushButton*>(u"btClose"_s);
    // Measured only after the showing, when the mapping from the design and the designed fonts are
    // in place.
    const QRect Text = M->geometry();
    const QRect Button = Close->geometry();
    // QRect's bottom() is top plus height minus one, so Gap is one more than the free pixels
    // between the two. The check in the loop subtracts the same way, so the values compare.
    const int Gap = Button.top() - Text.bottom();
    const QSize Designed = Window.size();
    // Goes smaller, larger, back to the start and down to the minimum. The return to Designed
    // would show margins that drift with repeated resizing.
    for (const QSize& Size : {QSize(600, 400), QSize(1200, 700), Designed, Window.minimumSize()}) {
        SCOPED_TRACE(std::to_string(Size.width()) + "x" + std::to_string(Size.height()));
        Window.resize(Size);
        // Qt does not let a resize go below the minimum size, so a requested size may be enlarged
        // in either direction.
        ASSERT_EQ(Window.size(), Size.expandedTo(Window.minimumSize()));
        // The designed margins to the edges, Close in the bottom right corner.
        EXPECT_EQ(M->x(), Text.x());
        EXPECT_EQ(M->y(), Text.y());
        EXPECT_EQ(Window.width() - M->geometry().right(), Designed.width() - Text.right());
        EXPECT_EQ(Close->geometry().top() - M->geometry().bottom(), Gap);
        // The distance from the button's top left corner to the window's bottom right corner must
        // stay constant, which means Close moves with that corner.
        EXPECT_EQ(QPoint(Window.width(), Window.height()) - Close->pos(),
                  QPoint(Designed.width(), Designed.height()) - Button.topLeft());
        EXPECT_TRUE(Window.rect().contains(Close->geometry()));
        // Guards the smallest sizes, where the margins alone could hold and still leave almost no
        // height for the text.
        EXPECT_GT(M->height(), 3 * QFontMetrics(M->font()).height()) << "no lines left to read";
    }
    Window.hide();
}

INSTANTIATE_TEST_SUITE_P(ShownOrThroughItsTopic, HelpWindowOpened, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             // The names become part of the test names, so they must differ and
                             // may hold only letters, digits and underscores.
                             return Info.param ? "ThroughItsTopic" : "Shown";
                         });

TEST_F(HelpWindow, TopicsGiveTheirTitleAndTheirFilesText)
{
    struct TRow {
        const char* Topic;
        const char* Title;
        const char* Text;
    };
    // The accented letters and the « » marks are there on purpose: they come out wrong if the file
    // is not read as UTF-8.
    const TRow Rows[] = {
        {"conj", "Spanish grammar: Conjugation of verbs in -er.",
         "Verbos en -er\n\nPresente: como, comes, come\nPretérito: comí, comiste, comió"},
        {"help", "\"Quellar\" application help.", "Quellar: ayuda\nEl botón «Question» pregunta."},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Topic);
        Window.ShowHelpText(Row.Topic);
        EXPECT_TRUE(Window.isVisible());
        EXPECT_EQ(Title(), QString::fromUtf8(Row.Title));
        EXPECT_EQ(Text(), QString::fromUtf8(Row.Text));
    }
    Window.hide();
}

TEST_F(HelpWindow, HelpReplacesGrammarInTheSameWindow)
{
    Window.ShowHelpText("conj");
    // Activation arrives asynchronously. Without the wait, the check at the end could not tell
    // whether the second topic kept the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Window.ShowHelpText("help");
    EXPECT_TRUE(Window.isVisible());
    EXPECT_EQ(Title(), u"\"Quellar\" application help."_s);
    EXPECT_FALSE(Text().contains(u"Verbos"_s));
    EXPECT_TRUE(Text().startsWith(u"Quellar: ayuda"_s));
    EXPECT_TRUE(Window.isActiveWindow());
    Window.hide();
}

TEST_F(HelpWindow, MissingFileThrowsNamingItAfterTitleAndTextWereReset)
{
    // Loads a real topic first, so that the title and text have something to lose, and hides the
    // window so that a failed call that showed it would be noticed.
    Window.ShowHelpText("conj");
    Window.hide();
    try {
        Window.ShowHelpText("nothing");
        // FAIL records the failure and returns from the test. It is not the exception the handler
        // below waits for.
        FAIL() << "no error for a missing help file";
    } catch (const std::runtime_error& E) {
        // The words of every data file that is missing, the verb list's too.
        EXPECT_EQ(std::string(E.what()), "Cannot read the file \"nothing.txt\": it does not exist.");
    }
    // The unknown topic gets the help title, not the grammar one, and it is set before the file is
    // read.
    EXPECT_EQ(Title(), u"\"Quellar\" application help."_s);
    EXPECT_TRUE(Text().isEmpty());
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(HelpWindow, MissingFileReachesTheGeneralErrorHandler)
{
    std::filesystem::current_path(QUELLAR_FIXTURES_DIR); // no help files here
    // Guard catches what ShowHelpText throws and turns it into an error box, which the fake
    // prompts record.
    Guard([this] { Window.ShowHelpText("help"); });
    ASSERT_EQ(Prompts->Messages.size(), 1u);
    EXPECT_EQ(Prompts->Messages[0].Kind, TMessageKind::Error);
    EXPECT_NE(Prompts->Messages[0].Text.find("help.txt"), std::string::npos) << Prompts->Messages[0].Text;
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(HelpWindow, CloseHidesAndKeepsTitleAndText)
{
    Window.ShowHelpText("conj");
    // Sends a real press and release to the button, so it must be visible and enabled, as for a
    // user.
    QTest::mouseClick(Window.findChild<QPushButton*>(u"btClose"_s), Qt::LeftButton);
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(Title(), u"Spanish grammar: Conjugation of verbs in -er."_s);
    EXPECT_TRUE(Text().startsWith(u"Verbos en -er"_s));
}

} // namespace

TEST_F(HelpWindow, HelpFileThatIsADirectoryIsAnErrorNotAnEmptyText)
{
    // The process id keeps test runs going on at the same time out of each other's directories.
    const std::filesystem::path Dir =
        std::filesystem::temp_directory_path() /
        ("quellar_help_dir_" + std::to_string(QCoreApplication::applicationPid()));
    // Makes help.txt itself a directory. On Linux such a path can be opened for reading and fails
    // only at the read, so a loader that checks just the opening would take it for an empty file.
    std::filesystem::create_directories(Dir / "help.txt");
    std::filesystem::current_path(Dir);
    try {
        Window.ShowHelpText("help");
        FAIL() << "no error for a help file that is a directory";
    } catch (const std::runtime_error& E) {
        EXPECT_NE(std::string(E.what()).find("help.txt"), std::string::npos) << E.what();
    }
    EXPECT_FALSE(Window.isVisible());
    // Leaves the directory before deleting it. TearDown sets the same path again, which does no
    // harm.
    std::filesystem::current_path(Previous);
    std::filesystem::remove_all(Dir);
}

TEST_F(HelpWindow, AFailedLoadHidesTheHelpWindowThatWasShown)
{
    const std::filesystem::path Dir =
        std::filesystem::temp_directory_path() /
        ("quellar_help_fifo_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(Dir);
    // The source path is relative, so the copy has to be made while the fixture directory is still
    // the current one.
    std::filesystem::copy_file("conj.txt", Dir / "conj.txt");
    ASSERT_EQ(::mkfifo((Dir / "help.txt").c_str(), 0600), 0);
    std::filesystem::current_path(Dir);
    // The window must be showing a good topic first: this test is about hiding it again, not about
    // leaving a hidden one hidden.
    Window.ShowHelpText("conj");
    EXPECT_TRUE(Window.isVisible());
    try {
        // A FIFO would block a reader that waits for a writer.
        Window.ShowHelpText("help");
        // ADD_FAILURE does not return as FAIL would, so the directory is still restored and
        // removed below.
        ADD_FAILURE() << "no error for a help file that is a FIFO";
    } catch (const std::runtime_error& E) {
        EXPECT_EQ(std::string(E.what()), "Cannot read the file \"help.txt\": is not a regular file.");
    }
    EXPECT_FALSE(Window.isVisible());
    std::filesystem::current_path(Previous);
    std::filesystem::remove_all(Dir);
}
