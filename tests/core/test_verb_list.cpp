// The verb list file: fixed columns counted in characters, at most 100 lines,
// empty lines taking a position, the three line ends, the lookup by exact
// infinitive.

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixtures.h"
#include "qlr_model_file.h"
#include "qlr_verb.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

using coretest::FixturePath;
using coretest::TWorkingDir;

// The order here is infinitive, class letter, note, while a TVerb is written with the note before
// the class letter. A '\0' stands for a line too short to have a class letter.
struct TExpected {
    std::string Infinitive;
    char ClassLetter;
    std::string Note;
};

// EXPECT lets all three fields be reported in one run. The position is not known here, so looping
// callers add it with SCOPED_TRACE.
void ExpectRecord(const TVerb& V, const TExpected& E)
{
    EXPECT_EQ(V.Infinitive, E.Infinitive);
    EXPECT_EQ(V.ClassLetter, E.ClassLetter);
    EXPECT_EQ(V.Note, E.Note);
}

// An empty line gives the class '\0'. That differs from the ' ' of a line of sixteen blanks and
// from the '?' of NoVerb.
void ExpectEmpty(const TVerb& V)
{
    ExpectRecord(V, {"", '\0', ""});
}

// Loads the list File by its name, in its own folder: the reader takes names
// inside the working directory only.
TVerbList LoadListAt(const std::filesystem::path& File)
{
    // Dir lives until the function is left, also when LoadVerbList throws, so the list is read
    // while its folder is the working directory.
    coretest::TWorkingDir Dir(File.parent_path());
    return LoadVerbList(File.filename().string());
}

TEST(LoadVerbList, ReadsVerbsTxtOfTheWorkingDirectoryByColumns)
{
    // Declared outside the block so that the records outlive the stay in the fixture folder.
    TVerbList Verbs;
    {
        TWorkingDir Dir(FixturePath("lists/basic"));
        // Without an argument the reader takes verbs.txt.
        Verbs = LoadVerbList();
    }
    // ASSERT stops the test here, since the loop below would otherwise index past the end of a
    // shorter list.
    ASSERT_EQ(Verbs.size(), 12u);
    // Some literals are split after a \x escape because such an escape takes in every hex digit
    // that follows: "\xB1" and "er" written as one would swallow the e. The entry of five accented
    // vowels has ten bytes but fills only five columns.
    const TExpected Expected[] = {
        {"comer", 'R', "to eat"},
        {"ta\xC3\xB1"
         "er",
         's', "\xC3\xB1 in the stem"},
        {"", '\0', ""},
        {"beber", 'T', ""},
        {"ver", 'I', ""},
        {"desentenderemos", 'X', "remark with  inner  blanks"},
        {"leer", 'S', "note"},
        {"caer", '\0', ""},
        {"poner", '\xC3', "x"},
        {"\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA", 'i', "accents"},
        {"ab\xFF"
         "er",
         'R', "invalid byte"},
        {"comer", 'S', "second comer"},
    };
    for (int P = 1; P <= 12; ++P) {
        SCOPED_TRACE(testing::Message() << "line " << P);
        ExpectRecord(Verbs[P - 1], Expected[P - 1]);
    }
}

TEST(LoadVerbList, ReadsOnlyTheFirstHundredLines)
{
    TVerbList Verbs;
    {
        TWorkingDir Dir(FixturePath("lists/long120"));
        Verbs = LoadVerbList();
    }
    ASSERT_EQ(Verbs.size(), 100u);
    for (int P = 1; P <= 100; ++P) {
        SCOPED_TRACE(testing::Message() << "line " << P);
        char Inf[16];
        std::snprintf(Inf, sizeof Inf, "v%03dder", P);
        ExpectRecord(Verbs[P - 1], {Inf, 'R', "line " + std::to_string(P)});
    }
}

// Name becomes part of the test name, so it may hold only letters, digits and underscores and has
// to be unique within the suite.
struct TFileCase {
    const char* Name;
    const char* File;
    std::vector<TExpected> Records;
};

class VerbListFiles : public ::testing::TestWithParam<TFileCase> {};

TEST_P(VerbListFiles, GivesOneRecordPerLine)
{
    const TVerbList Verbs = LoadListAt(FixturePath(GetParam().File));
    const auto& Records = GetParam().Records;
    ASSERT_EQ(Verbs.size(), Records.size());
    for (std::size_t I = 0; I < Records.size(); ++I) {
        SCOPED_TRACE(testing::Message() << "position " << I + 1);
        ExpectRecord(Verbs[I], Records[I]);
    }
}

// The four line-end files must give the same three records; a CR LF pair read as two ends would
// add empty ones. A line end closes its line and does not open another, so one final end adds
// nothing, while a second one adds an empty record.
INSTANTIATE_TEST_SUITE_P(
    Files, VerbListFiles,
    ::testing::Values(TFileCase{"LfLineEnds",
                                "lists/lineends_lf.txt",
                                {{"comer", 'R', "one"}, {"", '\0', ""}, {"beber", 'T', "two"}}},
                      TFileCase{"CrLfLineEnds",
                                "lists/lineends_crlf.txt",
                                {{"comer", 'R', "one"}, {"", '\0', ""}, {"beber", 'T', "two"}}},
                      TFileCase{"LoneCrLineEnds",
                                "lists/lineends_cr.txt",
                                {{"comer", 'R', "one"}, {"", '\0', ""}, {"beber", 'T', "two"}}},
                      TFileCase{"MixedLineEnds",
                                "lists/lineends_mixed.txt",
                                {{"comer", 'R', "one"}, {"", '\0', ""}, {"beber", 'T', "two"}}},
                      TFileCase{"LastLineWithoutLineEnd", "lists/no_final_end.txt", {{"comer", 'R', "x"}}},
                      TFileCase{"OneLineEndAfterLastLine", "lists/one_final_end.txt", {{"comer", 'R', "x"}}},
                      TFileCase{"TwoLineEndsAfterLastLine",
                                "lists/two_final_ends.txt",
                                {{"comer", 'R', "x"}, {"", '\0', ""}}},
                      // The byte-order mark is character 1, so the class letter moves onto
                      // the blank before it and the infinitive loses its last column.
                      TFileCase{"ByteOrderMarkShiftsFirstLine",
                                "lists/bom.txt",
                                {{"comer", ' ', "x"}, {"beber", 'T', "y"}}}),
    [](const ::testing::TestParamInfo<TFileCase>& Info) { return std::string(Info.param.Name); });

// Line is written without its line end, which the test adds. Record is what the columns must give.
struct TLineCase {
    const char* Name;
    std::string Line;
    TExpected Record;
};

class VerbListLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(VerbListLine, FillsTheRecordFromTheColumns)
{
    const TVerbList Verbs = ParseVerbList(GetParam().Line + "\n");
    ASSERT_EQ(Verbs.size(), 1u);
    ExpectRecord(Verbs[0], GetParam().Record);
}

// Characters 1 to 15 are the infinitive, 16 the class letter, 17 a separator that is skipped, and
// the note starts at 18. In "desentendernosotrosR x" the first fifteen are "desentendernoso", the
// sixteenth is t, the r after it is dropped and "osR x" is left as the note.
INSTANTIATE_TEST_SUITE_P(
    Lines, VerbListLine,
    ::testing::Values(
        TLineCase{"SixteenCharactersGiveEmptyNote", "comer          R", {"comer", 'R', ""}},
        TLineCase{"SeventeenCharactersGiveEmptyNote", "comer          R#", {"comer", 'R', ""}},
        TLineCase{"EighteenthCharacterStartsTheNote", "comer          R#n", {"comer", 'R', "n"}},
        TLineCase{"SeparatorIsNotRead", "comer          Rxnote", {"comer", 'R', "note"}},
        TLineCase{"NoteTrimmedAtBothEnds", "comer          R \t to  eat \t", {"comer", 'R', "to  eat"}},
        TLineCase{"InfinitiveTrimmed", "  comer        R", {"comer", 'R', ""}},
        TLineCase{"ShortLineKeepsTrimmedInfinitiveWithoutClass", "  comer  ", {"comer", '\0', ""}},
        TLineCase{"FifteenCharactersHaveNoClassLetter", "comer          ", {"comer", '\0', ""}},
        TLineCase{"BlankLineOfSixteenHasBlankClass", "                ", {"", ' ', ""}},
        TLineCase{"LongInfinitiveCutAtFifteen", "desentendernosotrosR x", {"desentendernoso", 't', "osR x"}},
        TLineCase{"EnyeCountsAsOneColumn",
                  "ta\xC3\xB1"
                  "er          s note",
                  {"ta\xC3\xB1"
                   "er",
                   's', "note"}},
        TLineCase{"MultiByteClassCharacterGivesItsFirstByte",
                  "comer          \xC3\xA9 note",
                  {"comer", '\xC3', "note"}},
        TLineCase{"MultiByteSeparatorIsSkippedWhole", "comer          R\xC3\xB1note", {"comer", 'R', "note"}},
        TLineCase{"InvalidByteCountsAsOneColumn",
                  "ab\xFF"
                  "er          R ok",
                  {"ab\xFF"
                   "er",
                   'R', "ok"}},
        TLineCase{"NoBreakSpacesTrimmed",
                  "\xC2\xA0"
                  "comer         R \xC2\xA0"
                  "note\xC2\xA0",
                  {"comer", 'R', "note"}}),
    [](const ::testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

TEST(ParseVerbList, EmptyLineBetweenVerbsTakesAPosition)
{
    // The first of the three line ends in a row closes the comer line. The other two each close an
    // empty line, which puts beber at position 4.
    const TVerbList Verbs = ParseVerbList("comer          R\n\n\nbeber          T\n");
    ASSERT_EQ(Verbs.size(), 4u);
    ExpectRecord(Verbs[0], {"comer", 'R', ""});
    ExpectEmpty(Verbs[1]);
    ExpectEmpty(Verbs[2]);
    ExpectRecord(Verbs[3], {"beber", 'T', ""});
}

TEST(ParseVerbList, EmptyTextGivesNoRecords)
{
    // No text means no line at all. A single line end would already make one empty record.
    EXPECT_TRUE(ParseVerbList("").empty());
}

TEST(ParseVerbList, HundredthLineIsReadAndEmptyLinesCount)
{
    std::string Text;
    // The 99 empty lines use up 99 of the 100 positions, so the comer line is the last one read
    // and the beber line falls outside.
    for (int I = 1; I <= 99; ++I)
        Text += "\n";
    Text += "comer          R last\nbeber          R beyond\n";
    const TVerbList Verbs = ParseVerbList(Text);
    ASSERT_EQ(Verbs.size(), 100u);
    ExpectRecord(Verbs[99], {"comer", 'R', "last"});
}

class VerbListUnreadable : public ::testing::TestWithParam<const char*> {};

TEST_P(VerbListUnreadable, ThrowsNamingTheFileAndChangesNothing)
{
    // The record is there to be lost: the load throws before the assignment, so the old list has
    // to survive. Here the note stands before the class letter, as TVerb orders its fields.
    TVerbList Verbs{{"kept", "kept note", 'K'}};
    {
        TWorkingDir Dir(FixturePath(GetParam()));
        try {
            Verbs = LoadVerbList();
            // Reached only when the load returned without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& E) {
            const std::string Message = E.what();
            EXPECT_NE(Message.find("verbs.txt"), std::string::npos) << Message;
            // A message longer than the bare file name has to carry something more, which is taken
            // as the reason.
            EXPECT_GT(Message.size(), std::string("verbs.txt").size()) << "no reason given: " << Message;
        }
    }
    ASSERT_EQ(Verbs.size(), 1u);
    ExpectRecord(Verbs[0], {"kept", 'K', "kept note"});
}

// Besides the missing file, a directory named verbs.txt is tried. On Linux a directory can often
// be opened for reading and fails only at the first read, so a check of the opening alone would
// not catch it.
INSTANTIATE_TEST_SUITE_P(Folders, VerbListUnreadable, ::testing::Values("lists/missing", "lists/dirlist"),
                         [](const ::testing::TestParamInfo<const char*>& Info) {
                             // The names go by position, so the two folders above cannot be
                             // reordered without changing this line too.
                             return std::string(Info.index == 0 ? "MissingFile" : "DirectoryNamedVerbsTxt");
                         });

TEST(LoadVerbList, NamedFileThatIsMissingThrowsWithItsName)
{
    try {
        // The folder exists and only the file is missing, so the error comes from the reader and
        // has to carry the name it was given.
        LoadListAt(FixturePath("lists/no_such_list.txt"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& E) {
        EXPECT_NE(std::string(E.what()).find("no_such_list.txt"), std::string::npos) << E.what();
    }
}

// --- Find, Infinitives, the limit -----------------------------------------------

class VerbListFind : public ::testing::Test {
protected:
    // Gives five records: comer, an empty one, tañer, a second comer and beber, at the indexes 0
    // to 4 used by the tests below.
    const TVerbList Verbs = ParseVerbList("comer          R first\n"
                                          "\n"
                                          "ta\xC3\xB1"
                                          "er          s\n"
                                          "comer          S second\n"
                                          "beber          T\n");
};

TEST_F(VerbListFind, GivesTheFirstMatchingRecord)
{
    ASSERT_EQ(Verbs.size(), 5u);
    // The address is compared, not the content, so the result has to be the record inside the list
    // and the first of the two comer entries.
    EXPECT_EQ(Verbs.Find("comer"), &Verbs[0]);
    EXPECT_EQ(Verbs.Find("beber"), &Verbs[4]);
}

TEST_F(VerbListFind, MatchesMultiByteInfinitivesExactly)
{
    EXPECT_EQ(Verbs.Find("ta\xC3\xB1"
                         "er"),
              &Verbs[2]);
    // The plain n does not match the ñ; letters are not folded to their base form.
    EXPECT_EQ(Verbs.Find("taner"), nullptr);
}

TEST_F(VerbListFind, UnlistedTextFindsNothing)
{
    // Each text differs from a listed infinitive in case, in a blank, or by a letter too few or
    // too many, except vender, which is simply not listed.
    const std::string Searched[] = {"Comer", "comer ", " comer", "COMER", "come", "comerr", "vender"};
    for (const std::string& S : Searched) {
        SCOPED_TRACE("'" + S + "'");
        EXPECT_EQ(Verbs.Find(S), nullptr);
    }
    EXPECT_EQ(TVerbList().Find("comer"), nullptr);
}

TEST_F(VerbListFind, EmptyTextFindsTheEmptyPosition)
{
    // An empty line is a record with an empty infinitive, so this search returns a record and not
    // nullptr. A caller that treats empty input as no verb has to test for it first.
    EXPECT_EQ(Verbs.Find(""), &Verbs[1]);
}

// The completions offered while a verb for the table is typed.
TEST_F(VerbListFind, InfinitivesInListOrderEachOnceWithoutEmptyLines)
{
    // The second comer is dropped and the first keeps its place, so the result follows the order
    // of first appearance.
    const std::vector<std::string> Expected = {"comer",
                                               "ta\xC3\xB1"
                                               "er",
                                               "beber"};
    EXPECT_EQ(Verbs.Infinitives(), Expected);
    EXPECT_TRUE(TVerbList().Infinitives().empty());
}

TEST(VerbListLimit, KeepsTheFirstHundredRecords)
{
    std::vector<TVerb> Records;
    // Makes 105 records and hands them straight to the constructor, so the limit has to hold there
    // too and not only in the parser.
    for (int I = 1; I <= MaxVerbs + 5; ++I)
        Records.push_back({"v" + std::to_string(I) + "er", "", 'R'});
    const TVerbList Verbs(Records);
    ASSERT_EQ(Verbs.size(), static_cast<std::size_t>(MaxVerbs));
    // The last kept index is 99, and its name v100er ties the test to a MaxVerbs of 100.
    EXPECT_EQ(Verbs[MaxVerbs - 1].Infinitive, "v100er");
    EXPECT_EQ(Verbs.Find("v101er"), nullptr);
}

TEST(NoVerbRecord, HasEmptyTextsAndClassQuestionMark)
{
    // The '?' tells this record apart from the empty line of a list, which has the same empty
    // texts but the class '\0'.
    ExpectRecord(NoVerb, {"", '?', ""});
}

} // namespace
