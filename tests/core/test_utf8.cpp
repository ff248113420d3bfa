// Code-point helpers: lengths, copies, positions and deletions count
// characters, invalid bytes count one each, and trimming removes blanks,
// control and format characters at both ends only.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core_fixtures.h"
#include "utf8.h"

using namespace qlr;

namespace {

// Checks the utf8 functions on literal byte strings, with positions that start at 1 and count code
// points. Length and Trim run over tables in which a row holds a test name, a text and the
// expected result, and each row becomes a test of its own. Copy, Pos, Delete and EndsWith are
// called directly, often on a word of five characters in six bytes, so that counting bytes would
// give a different answer. The closing tests combine the functions, using Length to address or to
// check what Copy and Delete do.
struct TLengthCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits or underscores.
    const char* Name;
    std::string Text;
    int Characters;
};

class Utf8Length : public ::testing::TestWithParam<TLengthCase> {};

TEST_P(Utf8Length, CountsCodePointsAndEachInvalidByteAsOne)
{
    EXPECT_EQ(utf8::Length(GetParam().Text), GetParam().Characters);
}

// A sequence counts as one character only when it is complete and well formed; otherwise its bytes
// count singly. So "a" with E2 82 gives 1 + 2 = 3, the overlong C0 AF gives 2, the surrogate ED A0
// 80 gives 3, and F4 90 80 80, above U+10FFFF, gives 4. A lead byte must not swallow an ASCII
// letter after it: C3 and "a" give 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Length,
    ::testing::Values(TLengthCase{"Empty", "", 0}, TLengthCase{"Ascii", "vender", 6},
                      TLengthCase{"TwoByteLetter",
                                  "ta\xC3\xB1"
                                  "er",
                                  5},
                      TLengthCase{"AccentedVowels", "\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA", 5},
                      TLengthCase{"ThreeByteBom", "\xEF\xBB\xBFx", 2},
                      TLengthCase{"FourByteCharacter", "a\xF0\x9F\x98\x80z", 3},
                      TLengthCase{"LoneInvalidByte",
                                  "a\xFF"
                                  "b",
                                  3},
                      TLengthCase{"LoneContinuationByte", "\x80", 1},
                      TLengthCase{"TruncatedTwoByteAtEnd", "ab\xC3", 3},
                      TLengthCase{"TruncatedThreeByteAtEnd", "a\xE2\x82", 3},
                      TLengthCase{"LeadByteFollowedByAscii",
                                  "\xC3"
                                  "a",
                                  2},
                      TLengthCase{"OverlongSlash", "\xC0\xAF", 2},
                      TLengthCase{"EncodedSurrogate", "\xED\xA0\x80", 3},
                      TLengthCase{"BeyondLastCodePoint", "\xF4\x90\x80\x80", 4}),
    [](const ::testing::TestParamInfo<TLengthCase>& Info) { return std::string(Info.param.Name); });

TEST(Utf8Copy, TakesCharactersNotBytes)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and "e" is
    // one: unsplit, the escape would read B1E and not fit a char.
    const std::string Tanner = "ta\xC3\xB1"
                               "er";
    // The characters are t, a, ñ, e, r, so two from position 3 are ñ and e, which take three
    // bytes.
    EXPECT_EQ(utf8::Copy(Tanner, 3, 2), "\xC3\xB1"
                                        "e");
    EXPECT_EQ(utf8::Copy(Tanner, 1, 3), "ta\xC3\xB1");
    EXPECT_EQ(utf8::Copy(Tanner, 4, 2), "er");
}

TEST(Utf8Copy, OutOfRangePartsGiveFewerOrNoCharacters)
{
    // Only one character is left from position 3, so the count of 5 is cut to 1 instead of
    // failing.
    EXPECT_EQ(utf8::Copy("abc", 3, 5), "c");
    // Position 4 is the first one past the end and already gives an empty text, as does any
    // position further out.
    EXPECT_EQ(utf8::Copy("abc", 4, 1), "");
    EXPECT_EQ(utf8::Copy("abc", 9, 2), "");
    EXPECT_EQ(utf8::Copy("abc", 2, 0), "");
    EXPECT_EQ(utf8::Copy("", 1, 3), "");
}

TEST(Utf8Copy, InvalidBytesAreSingleCharactersAndNeverSplitAValidOne)
{
    const std::string Mixed = "a\xFF\xC3\xB1\xC3"; // a, invalid, ñ, truncated lead
    EXPECT_EQ(utf8::Copy(Mixed, 2, 1), "\xFF");
    EXPECT_EQ(utf8::Copy(Mixed, 3, 1), "\xC3\xB1");
    // The truncated lead is character 4 although it is byte 5, because the valid ñ before it takes
    // two bytes but one position.
    EXPECT_EQ(utf8::Copy(Mixed, 4, 1), "\xC3");
    EXPECT_EQ(utf8::Copy(Mixed, 4, 10), "\xC3");
}

TEST(Utf8Pos, GivesCharacterPositionOfFirstOccurrence)
{
    const std::string Tanner = "ta\xC3\xB1"
                               "er";
    // "er" starts at the fifth byte but is the fourth character, since ñ fills two bytes.
    EXPECT_EQ(utf8::Pos("er", Tanner), 4);
    EXPECT_EQ(utf8::Pos("\xC3\xB1", Tanner), 3);
    EXPECT_EQ(utf8::Pos("t", Tanner), 1);
    EXPECT_EQ(utf8::Pos("ab", "xxabab"), 3);
    // Zero means not found, which cannot be mistaken for a hit because positions start at 1. The ñ
    // does not match a plain n.
    EXPECT_EQ(utf8::Pos("n", Tanner), 0);
    // The é before the match is one character, so the answer is 2; counting its bytes would give
    // 3.
    EXPECT_EQ(utf8::Pos("e,", "\xC3\xA9"
                              "e,x"),
              2);
}

TEST(Utf8Delete, RemovesCharactersByPosition)
{
    std::string S = "ta\xC3\xB1"
                    "er";
    // Deleting one character here must take out both bytes of ñ, or a stray B1 would stay in the
    // text.
    utf8::Delete(S, 3, 1);
    EXPECT_EQ(S, "taer");

    S = "\xC3\xA1\xC3\xA9\xC3\xAD";
    utf8::Delete(S, 2, 1);
    EXPECT_EQ(S, "\xC3\xA1\xC3\xAD");

    S = "abc";
    utf8::Delete(S, 3, 5);
    EXPECT_EQ(S, "ab");

    S = "abc";
    // A start beyond the last character leaves the text as it was.
    utf8::Delete(S, 5, 1);
    EXPECT_EQ(S, "abc");
}

struct TTrimCase {
    const char* Name;
    std::string Text;
    std::string Trimmed;
};

class Utf8Trim : public ::testing::TestWithParam<TTrimCase> {};

TEST_P(Utf8Trim, RemovesBlankControlAndFormatCharactersAtBothEnds)
{
    EXPECT_EQ(utf8::Trim(GetParam().Text), GetParam().Trimmed);
}

// In MixedRun the kinds alternate, so trimming must go on until it meets a character of no trimmed
// kind; one pass per kind would stop early. An invalid byte such as FF ends the trimming like a
// letter does.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Trim,
    ::testing::Values(TTrimCase{"NothingToTrim", "comer", "comer"}, TTrimCase{"Empty", "", ""},
                      TTrimCase{"OnlyBlanks", "   \t  ", ""},
                      TTrimCase{"BlanksAndTabs", " \tcomer \t", "comer"},
                      TTrimCase{"LineBreaks", "\r\ncomer\r\n", "comer"},
                      TTrimCase{"OtherControlCodes",
                                "\x01\x1F"
                                "comer\x7F",
                                "comer"},
                      TTrimCase{"NoBreakSpaces",
                                "\xC2\xA0"
                                "comer\xC2\xA0",
                                "comer"},
                      TTrimCase{"ByteOrderMark",
                                "\xEF\xBB\xBF"
                                "comer",
                                "comer"},
                      TTrimCase{"ZeroWidthSpace", "comer\xE2\x80\x8B", "comer"},
                      TTrimCase{"MixedRun", "\xEF\xBB\xBF \xC2\xA0\tcomer \xC2\xA0\r", "comer"},
                      TTrimCase{"InnerBlanksStay", "  to  eat  ", "to  eat"},
                      TTrimCase{"InnerNoBreakSpaceStays",
                                "a\xC2\xA0"
                                "b",
                                "a\xC2\xA0"
                                "b"},
                      TTrimCase{"MultiByteLettersAtEndsStay",
                                " \xC3\xB1"
                                "a\xC3\xB1 ",
                                "\xC3\xB1"
                                "a\xC3\xB1"},
                      TTrimCase{"InvalidByteIsNoBlank",
                                " \xFF"
                                "x ",
                                "\xFF"
                                "x"}),
    [](const ::testing::TestParamInfo<TTrimCase>& Info) { return std::string(Info.param.Name); });

TEST(Utf8EndsWith, ComparesTheLastCharacters)
{
    const std::string Tanner = "ta\xC3\xB1"
                               "er";
    EXPECT_TRUE(utf8::EndsWith(Tanner, "er"));
    EXPECT_TRUE(utf8::EndsWith(Tanner, "\xC3\xB1"
                                       "er"));
    EXPECT_TRUE(utf8::EndsWith("mantener", "tener"));
    EXPECT_FALSE(utf8::EndsWith("mantener", "poner"));
    // The ending is longer than the text, which must give false without looking in front of the
    // first byte.
    EXPECT_FALSE(utf8::EndsWith("er", "ner"));
    EXPECT_FALSE(utf8::EndsWith("Tener", "tener"));
    EXPECT_TRUE(utf8::EndsWith("tener", "tener"));
}

TEST(Utf8Helpers, NeverReadPastTheEndOfTruncatedSequences)
{
    // Lead bytes that announce more bytes than the text holds.
    for (const std::string& S : {std::string("\xF0"), std::string("a\xF0\x9F"), std::string("\xE2"),
                                 std::string("\xC3"), std::string("x\xF4\x8F\xBF")}) {
        SCOPED_TRACE(testing::PrintToString(S));
        const int N = utf8::Length(S);
        // No sequence in these texts is complete, so each byte is one character: "a" with F0 9F
        // has N = 3 and size 3.
        EXPECT_EQ(N, static_cast<int>(S.size()));
        EXPECT_EQ(utf8::Copy(S, 1, N), S);
        // Position N is the last byte alone, so the step that decodes there has nothing behind it
        // to read.
        EXPECT_EQ(utf8::Copy(S, N, 1), S.substr(S.size() - 1));
        std::string D = S;
        utf8::Delete(D, N, 1);
        EXPECT_EQ(D, S.substr(0, S.size() - 1));
        EXPECT_EQ(utf8::Trim(S), S);
    }
}

TEST(Utf8Helpers, CopiesOfValidTextStayValid)
{
    const std::string Text = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a ñ € 😀 z
    // The loops below run over positions 1 to 5, so a wrong length here ends the test at once.
    ASSERT_EQ(utf8::Length(Text), 5);
    for (int Pos = 1; Pos <= 5; ++Pos) {
        for (int Count = 0; Count <= 5; ++Count) {
            SCOPED_TRACE(testing::Message() << "Pos " << Pos << " Count " << Count);
            const std::string Part = utf8::Copy(Text, Pos, Count);
            EXPECT_TRUE(coretest::IsValidUtf8(Part));
            // From Pos on, 6 - Pos characters remain. With Pos 4 and Count 5 that is min(5, 2) =
            // 2, and Delete then leaves 5 - 2 = 3.
            EXPECT_EQ(utf8::Length(Part), std::min(Count, 6 - Pos));
            std::string D = Text;
            utf8::Delete(D, Pos, Count);
            EXPECT_TRUE(coretest::IsValidUtf8(D));
            EXPECT_EQ(utf8::Length(D), 5 - std::min(Count, 6 - Pos));
        }
    }
}

} // namespace
