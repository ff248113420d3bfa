// The INI reader of the model form files: names without regard to case,
// blanks around keys and values ignored, the value after the first "=", one
// pair of matching quotes removed, comment lines, repeated sections and keys.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core_fixtures.h"
#include "ini_file.h"

using namespace qlr;

namespace {

using coretest::FixturePath;
using coretest::ReadFixture;

// Feeds INI texts, from fixture files and from literals, to TIniFile and compares what ReadString
// returns. This marker is passed as the default, so getting it back means that no entry was found,
// while an empty string means an entry with an empty value. The control characters at its ends
// keep it apart from ordinary values. Rules that share one fixture are rows of a parameterised
// test; the rest have small texts of their own.
const std::string Missing = "\x01missing\x01";

// Parses the fixture afresh on each call, so no test depends on a reader another one used.
TIniFile RulesFile()
{
    return TIniFile::FromText(ReadFixture(FixturePath("ini/rules.ini")));
}

// One lookup in the rules fixture. Name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct TReadCase {
    const char* Name;
    const char* Section;
    const char* Key;
    std::string Expected;
};

class IniRules : public ::testing::TestWithParam<TReadCase> {};

TEST_P(IniRules, ReadsTheValueTheRulesGive)
{
    const TIniFile Ini = RulesFile();
    EXPECT_EQ(Ini.ReadString(GetParam().Section, GetParam().Key, Missing), GetParam().Expected);
}

// Quotes go only as a matching pair around the whole value, so a lone quote, a mismatched pair or
// a quote at one end stays. A commented-out entry is looked up both as P99 and as "; P99", to show
// that it is not stored under either key. Marks that start a comment line are plain text inside a
// value.
INSTANTIATE_TEST_SUITE_P(
    RulesFile, IniRules,
    ::testing::Values(TReadCase{"SectionAndKeyAsWritten", "Indicative_Present", "P11", "vend--o"},
                      TReadCase{"SectionInLowerCase", "indicative_present", "P11", "vend--o"},
                      TReadCase{"SectionInUpperCase", "INDICATIVE_PRESENT", "p11", "vend--o"},
                      TReadCase{"KeyWrittenInLowerCase", "indicative_present", "P12", "vend--es"},
                      TReadCase{"BlanksAroundKeyAndValueIgnored", "indicative_present", "p12", "vend--es"},
                      TReadCase{"ValueIsEverythingAfterTheFirstEquals", "indicative_present", "P13", "a=b=c"},
                      TReadCase{"DoubleQuotesRemoved", "indicative_present", "P21", "vend--emos"},
                      TReadCase{"SingleQuotesRemoved", "indicative_present", "P22", "vend--\xC3\xA9is"},
                      TReadCase{"MismatchedQuotesKept", "indicative_present", "P23", "\"mismatched'"},
                      TReadCase{"LoneQuoteKept", "quotes", "Lone", "\""},
                      TReadCase{"EmptyQuotedValue", "quotes", "Empty", ""},
                      TReadCase{"OnlyTheEnclosingPairRemoved", "quotes", "Inner", "a\"b"},
                      TReadCase{"OpeningQuoteAloneKept", "quotes", "OpenOnly", "\"open"},
                      TReadCase{"ClosingQuoteAloneKept", "quotes", "CloseOnly", "close\""},
                      TReadCase{"OpeningSingleQuoteAloneKept", "quotes", "Single", "'x"},
                      TReadCase{"HashInsideValueKept", "marks", "Hash", "ten-g--o#"},
                      TReadCase{"SemicolonInsideValueKept", "marks", "Semi", "a;b"},
                      TReadCase{"CommaInsideValueKept", "marks", "Comma", "vend--e,vend--as"},
                      TReadCase{"SemicolonCommentLineIgnored", "marks", "P99", Missing},
                      TReadCase{"SemicolonCommentKeyWithMarkIgnored", "marks", "; P99", Missing},
                      TReadCase{"HashCommentLineIgnored", "marks", "P98", Missing},
                      TReadCase{"LineWithoutEqualsIgnored", "marks", "no equals sign here", Missing},
                      TReadCase{"KeyAfterLineWithoutEqualsRead", "marks", "Plain", "kept"},
                      TReadCase{"SecondHeaderAddsKeys", "indicative_present", "P31",
                                "added by a second header"},
                      TReadCase{"RepeatedKeyKeepsFirstValue", "second", "A", "first of Second"},
                      TReadCase{"MissingKeyGivesDefault", "indicative_present", "P99", Missing},
                      TReadCase{"MissingSectionGivesDefault", "subjunctive_present", "P11", Missing},
                      TReadCase{"KeyOfAnotherSectionNotFound", "quotes", "P11", Missing}),
    [](const ::testing::TestParamInfo<TReadCase>& Info) { return std::string(Info.param.Name); });

TEST(IniFile, RepeatedKeyInARepeatedSectionKeepsTheFirstValue)
{
    // P11 is given again, in upper and lower case, under a second header.
    const TIniFile Ini = RulesFile();
    EXPECT_EQ(Ini.ReadString("indicative_present", "P11", ""), "vend--o");
}

TEST(IniFile, FromTextFollowsTheSameRules)
{
    // Blanks must be trimmed before the quotes are removed: in the P12 line the text after "="
    // ends in two blanks, so the closing quote is the last character only after trimming. P13=x=y
    // splits at the first "=", giving x=y, and the later P13 does not replace it.
    const TIniFile Ini = TIniFile::FromText("[Imperative]\n"
                                            "  P12 =  \"vend--e,vend--as\"  \n"
                                            "P13=x=y\n"
                                            "P13=second\n");
    EXPECT_EQ(Ini.ReadString("imperative", "p12", ""), "vend--e,vend--as");
    EXPECT_EQ(Ini.ReadString("IMPERATIVE", "P13", ""), "x=y");
}

TEST(IniFile, EmptyKeyValueIsEmpty)
{
    const TIniFile Ini = TIniFile::FromText("[s]\nk=\nq=   \n");
    EXPECT_EQ(Ini.ReadString("s", "k", ""), "");
    EXPECT_EQ(Ini.ReadString("s", "q", ""), "");
}

TEST(IniFile, DefaultIsReturnedOnlyForMissingEntries)
{
    // Three lookups separate the outcomes: an entry that exists, a missing key in a section that
    // exists, and a missing section.
    const TIniFile Ini = TIniFile::FromText("[s]\nk=v\n");
    EXPECT_EQ(Ini.ReadString("s", "k", "d"), "v");
    EXPECT_EQ(Ini.ReadString("s", "other", "d"), "d");
    EXPECT_EQ(Ini.ReadString("t", "k", "d"), "d");
}

TEST(IniFile, KeysBeforeAnySectionBelongToNoSection)
{
    const TIniFile Ini = TIniFile::FromText("k=loose\n[s]\nj=v\n");
    // An entry above the first header must not slip into the section that follows it.
    EXPECT_EQ(Ini.ReadString("s", "k", Missing), Missing);
    EXPECT_EQ(Ini.ReadString("s", "j", Missing), "v");
}

// Key and Other are the values expected under the keys "key" and "other" of section "sec"; File is
// the fixture's path.
struct TLineEndCase {
    const char* Name;
    const char* File;
    std::string Key;
    std::string Other;
};

class IniLineEnds : public ::testing::TestWithParam<TLineEndCase> {};

TEST_P(IniLineEnds, LineEndsAreNotPartOfNamesOrValues)
{
    // With CR LF a reader splitting only at LF could leave a CR on each value, and with lone CRs
    // it would see the whole file as one line.
    const TIniFile Ini = TIniFile::FromText(ReadFixture(FixturePath(GetParam().File)));
    EXPECT_EQ(Ini.ReadString("sec", "key", Missing), GetParam().Key);
    EXPECT_EQ(Ini.ReadString("sec", "other", Missing), GetParam().Other);
}

INSTANTIATE_TEST_SUITE_P(Files, IniLineEnds,
                         ::testing::Values(TLineEndCase{"CrLf", "ini/crlf.ini", "crlf value", "two"},
                                           TLineEndCase{"LoneCr", "ini/cr.ini", "cr value", "two"}),
                         [](const ::testing::TestParamInfo<TLineEndCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(IniFile, ByteOrderMarkAtFileStartIsSkipped)
{
    // Left in place, the mark's bytes would count as part of the file's first line.
    const TIniFile Ini = TIniFile::FromText(ReadFixture(FixturePath("ini/bom.ini")));
    EXPECT_EQ(Ini.ReadString("sec", "key", Missing), "after bom");
}

TEST(IniFile, MissingFileGivesAnEmptyReader)
{
    std::string Text = "kept";
    // A file that does not exist is no error when read, unlike one that exists but cannot be read,
    // which throws.
    ASSERT_NO_THROW(Text = ReadFixture(FixturePath("ini/no_such_file.ini")));
    EXPECT_EQ(TIniFile::FromText(Text).ReadString("infinitive", "P00", Missing), Missing);
}

TEST(IniFile, DefaultConstructedReaderHasNoValues)
{
    // A reader that was never given a text can still be asked, and answers with the default.
    const TIniFile Ini;
    EXPECT_EQ(Ini.ReadString("infinitive", "P00", Missing), Missing);
}

TEST(IniFile, FileThatExistsButCannotBeReadThrowsNamingIt)
{
    try {
        ReadFixture(FixturePath("ini/adir.ini"));
        // Reached only when the read returned normally. FAIL records the failure and leaves the
        // test, so the handler below sees only errors from the read itself.
        FAIL() << "no error for a directory";
    } catch (const std::runtime_error& E) {
        EXPECT_NE(std::string(E.what()).find("adir.ini"), std::string::npos) << E.what();
    }
}

} // namespace
