// A help text at the size limit in one line without a blank, the worst text to
// lay out: it is shown whole, broken into lines of the safe width, and the
// window has its designed scale before the text is set. A text of more lines
// than the text box sets up quickly is refused.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <filesystem>
#include <fstream>

#include "fake_prompts.h"
#include "help_text.h"
#include "qlr_help.h"
#include "qlr_scale.h"
#include "text_file.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

// Counts the font changes of a text box that came while it held text: each
// has the whole text laid out again.
class TFontChangesWithText : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::FontChange &&
            !static_cast<QPlainTextEdit*>(Watched)->document()->isEmpty())
            ++Count;
        return false;
    }
};

TEST(HelpLongText, OneLineAtTheLimitIsShownWholeInLinesOfTheSafeWidth)
{
    const fs::path Previous = fs::current_path();
    const fs::path Dir = fs::temp_directory_path() /
                         ("quellar_help_long_" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(Dir);
    std::ofstream(Dir / "conj.txt", std::ios::binary) << std::string(MaxHelpTextBytes, 'a');
    fs::current_path(Dir);
    {
        TScopedFakePrompts Prompts;
        TfHelp Window;
        QPlainTextEdit* Memo = Window.findChild<QPlainTextEdit*>(QStringLiteral("memoHelp"));
        const QFont Before = Memo->font();
        TFontChangesWithText FontChanges;
        Memo->installEventFilter(&FontChanges);
        Window.ShowHelpText("conj");
        QCoreApplication::processEvents();
        // The designed scale gave the text box its own font before the text came.
        EXPECT_NE(Memo->font(), Before);
        EXPECT_EQ(FontChanges.Count, 0);
        EXPECT_FALSE(ScaleDesignedWindow(&Window));
        const QTextDocument* Document = Memo->document();
        EXPECT_EQ(Document->blockCount(),
                  static_cast<int>((MaxHelpTextBytes + MaxHelpLineChars - 1) / MaxHelpLineChars));
        int Longest = 0;
        for (QTextBlock B = Document->begin(); B.isValid(); B = B.next())
            Longest = std::max(Longest, B.length() - 1);
        EXPECT_EQ(Longest, MaxHelpLineChars);
        EXPECT_EQ(Document->characterCount() - Document->blockCount(), static_cast<int>(MaxHelpTextBytes));
        Window.hide();
    }
    fs::current_path(Previous);
    fs::remove_all(Dir);
}

TEST(HelpLongText, TheMostLinesAreShownAndOneMoreIsRefusedNamingTheFile)
{
    const fs::path Previous = fs::current_path();
    const fs::path Dir = fs::temp_directory_path() /
                         ("quellar_help_lines_" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(Dir);
    fs::current_path(Dir);
    {
        TScopedFakePrompts Prompts;
        TfHelp Window;
        const QPlainTextEdit* Memo = Window.findChild<QPlainTextEdit*>(QStringLiteral("memoHelp"));
        std::ofstream(Dir / "conj.txt", std::ios::binary) << std::string(MaxHelpLines, '\n');
        Window.ShowHelpText("conj");
        EXPECT_EQ(Memo->document()->blockCount(), static_cast<int>(MaxHelpLines));
        EXPECT_TRUE(Window.isVisible());

        std::ofstream(Dir / "conj.txt", std::ios::binary) << std::string(MaxHelpLines + 1, '\n');
        try {
            Window.ShowHelpText("conj");
            ADD_FAILURE() << "a help text of too many lines was shown";
        } catch (const std::runtime_error& E) {
            EXPECT_STREQ(E.what(), "Cannot read the file \"conj.txt\": has more than 20000 lines.");
        }
        EXPECT_FALSE(Window.isVisible());
    }
    fs::current_path(Previous);
    fs::remove_all(Dir);
}

} // namespace
