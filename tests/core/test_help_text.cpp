// The help texts as the help window shows them: lines joined by "\n", and a
// line too long to lay out quickly broken into lines of at most the safe width;
// a text of more lines than the text box sets up quickly refused.

#include <gtest/gtest.h>

#include <string>

#include "help_text.h"
#include "text_file.h"
#include "utf8.h"

using namespace qlr;

namespace {

// One row of the table below: Text laid out at Width characters must come out exactly as Shown.
// Name only labels a failure.
struct TBreakCase {
    const char* Name;
    std::string Text;
    int Width;
    std::string Shown;
};

TEST(HelpText, LinesAreJoinedAndOnlyLinesPastTheWidthAreBroken)
{
    // A blank at a break stays at the end of its line, so "ab cd ef gh" at width 6 gives "ab cd "
    // with its trailing blank, then "ef gh".
    const TBreakCase Cases[] = {
        {"every kind of line end gives one line", "a\r\nb\rc\nd\n", 5, "a\nb\nc\nd"},
        {"empty lines stay", "a\n\n\nb", 5, "a\n\n\nb"},
        {"a line of exactly the width stays whole", "abcde\nfghij", 5, "abcde\nfghij"},
        {"a line without a blank is cut at the width", "abcdefghijkl", 5, "abcde\nfghij\nkl"},
        {"a line of words breaks after its last blank within the width", "ab cd ef gh", 6, "ab cd \nef gh"},
        {"a word longer than the width is cut", "abcdefgh ij", 3, "abc\ndef\ngh \nij"},
        {"widths count characters, never splitting one", "ññññññ", 4, "ññññ\nññ"},
        {"a long line between short ones", "x\nabcdefg\ny", 3, "x\nabc\ndef\ng\ny"},
    };
    for (const TBreakCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(HelpTextForDisplay(C.Text, C.Width), C.Shown);
        // Nothing is lost but line ends.
        std::string Without = HelpTextForDisplay(C.Text, C.Width), Joined;
        // Only '\n' is dropped here, while Original drops '\r' too, so a CR left in the shown text
        // makes the comparison fail.
        for (char Ch : Without)
            if (Ch != '\n') Joined += Ch;
        std::string Original;
        for (char Ch : C.Text)
            if (Ch != '\n' && Ch != '\r') Original += Ch;
        EXPECT_EQ(Joined, Original);
    }
}

TEST(HelpText, TheWholeLimitInOneLineBecomesLinesOfTheSafeWidth)
{
    const std::string Text(MaxHelpTextBytes, 'a');
    const std::vector<std::string> Lines = SplitLines(HelpTextForDisplay(Text));
    // The division rounds up so that a shorter last line counts: 12 characters at width 5 give (12
    // + 4) / 5 = 3 lines.
    ASSERT_EQ(Lines.size(), (MaxHelpTextBytes + MaxHelpLineChars - 1) / MaxHelpLineChars);
    for (const std::string& L : Lines)
        EXPECT_LE(utf8::Length(L), MaxHelpLineChars);
}

TEST(HelpText, LongLinesAreNamedByTheirNumber)
{
    const std::string Long(MaxHelpLineChars + 1, 'a');
    const std::string Widest(MaxHelpLineChars, 'a');
    EXPECT_EQ(LongHelpLines("short\n" + Long + "\r\n" + Widest + "\n" + Long),
              (std::vector<std::size_t>{2, 4}));
    // Characters count, not bytes.
    std::string TwoByte;
    for (int I = 0; I < MaxHelpLineChars; ++I)
        TwoByte += "ñ";
    EXPECT_TRUE(LongHelpLines(TwoByte).empty());
}

TEST(HelpText, MoreLinesThanTheLimitAreRefusedAsTheLinesAreCounted)
{
    const std::string Lines(MaxHelpLines, '\n');
    struct TCase {
        const char* Name;
        std::string Text;
        bool Refused;
    };
    // Text after the last line end counts as a line of its own: MaxHelpLines ends are accepted,
    // but an "x" after them is one line too many.
    const TCase Cases[] = {
        {"the most lines, each ended", Lines, false},
        {"the most lines, the last without its end", Lines + "x", true},
        {"one line more", Lines + "\n", true},
        {"the most lines in CR LF",
         [] {
             // If CR and LF counted as separate ends, this text would have twice the limit and be
             // refused.
             std::string T;
             for (std::size_t I = 0; I < MaxHelpLines; ++I)
                 T += "a\r\n";
             return T;
         }(),
         false},
        {"one line more in lone CRs", std::string(MaxHelpLines + 1, '\r'), true},
        {"the whole size limit in line ends", std::string(MaxHelpTextBytes, '\n'), true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // An accepted text gives an empty message. The refusal spells the limit out, so this
        // literal has to follow the number in the message.
        EXPECT_EQ(RefusedHelpText(C.Text), C.Refused ? "has more than 20000 lines" : "");
        // The help window's one pass refuses the same texts.
        EXPECT_EQ(HelpTextShown(C.Text).has_value(), !C.Refused);
    }
}

} // namespace
