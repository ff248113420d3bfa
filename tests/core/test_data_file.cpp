// The data-file reader: only regular files, opened so that a FIFO cannot
// block, size limits per kind of file, names inside the data folder, and the
// verb list read no further than its 100th line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core_fixtures.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "text_file.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

// Each test runs in its own scratch data folder. The bodies use relative names such as "verbs.txt"
// and "verbs/vender.ini", so the folder must be in place before a body starts.
class DataFile : public ::testing::Test {
protected:
    void SetUp() override { Scratch.emplace("quellar-datafile"); }
    void TearDown() override { Scratch.reset(); }
    static void Write(const fs::path& Name, const std::string& Content)
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it. Binary mode keeps CR and LF bytes as given.
        std::ofstream(Name, std::ios::binary) << Content;
    }
    // The message of what Read throws, or "no error".
    template <class TRead> static std::string ErrorOf(TRead&& Read)
    {
        // Only std::runtime_error becomes text; another exception type escapes and fails the test.
        try {
            Read();
        } catch (const std::runtime_error& E) {
            return E.what();
        }
        return "no error";
    }
    static TDataFile Read(const std::string& Name, std::size_t MaxBytes)
    {
        // The optional is dereferenced unchecked, so Name must be one that TDataName::Make
        // accepts.
        return ReadDataFile(*TDataName::Make(Name), MaxBytes);
    }

    std::optional<coretest::TScratchDataFolder> Scratch;
};

// Opening a FIFO for reading normally waits for a writer, and none exists here, so a reader that
// lost its guard would hang this test rather than fail it.
TEST_F(DataFile, AFifoIsRefusedAtOnceInsteadOfBlocking)
{
    ASSERT_EQ(::mkfifo("verbs.txt", 0600), 0);
    ASSERT_EQ(::mkfifo("verbs/vender.ini", 0600), 0);
    TVerbList Verbs;
    EXPECT_EQ(ErrorOf([&] { Verbs = LoadVerbList(); }),
              "Cannot read the file \"verbs.txt\": is not a regular file.");
    TModelFileCache Cache;
    EXPECT_EQ(ErrorOf([&] {
                  Cache.OpenModelFile(TVerb{"vender", "", 'T'});
              }),
              "Cannot read the file \"./verbs/vender.ini\": is not a regular file.");
    // The failed open is also remembered in the cache as a state, apart from the exception.
    EXPECT_EQ(Cache.State(), TModelFileState::Unreadable);
}

// Every file the program must find says so in the same words.
TEST_F(DataFile, ANamedFileMissingOrOutsideTheFolderThrowsTheOneMessage)
{
    const struct {
        const char* Name;
        const char* Message;
    } Cases[] = {
        {"help.txt", "Cannot read the file \"help.txt\": it does not exist."},
        {"verbs/none.ini", "Cannot read the file \"verbs/none.ini\": it does not exist."},
        {"../help.txt", "Cannot read the file \"../help.txt\": the name is refused."},
        {"/etc/passwd", "Cannot read the file \"/etc/passwd\": the name is refused."},
    };
    // The name is judged before the file is looked for: "../help.txt" gets "the name is refused",
    // not "it does not exist".
    for (const auto& C : Cases)
        EXPECT_EQ(ErrorOf([&] { ReadNamedDataFile(C.Name, MaxHelpTextBytes); }), C.Message);
    EXPECT_EQ(ErrorOf([&] { LoadVerbList(); }), "Cannot read the file \"verbs.txt\": it does not exist.");
    Write("help.txt", "Quellar\n");
    EXPECT_EQ(ReadNamedDataFile("help.txt", MaxHelpTextBytes), "Quellar\n");
}

// /dev/zero never ends, so the check has to look at what the link points to, not at the link.
TEST_F(DataFile, ADeviceBehindASymlinkIsRefused)
{
    fs::create_symlink("/dev/zero", "verbs.txt");
    TVerbList Verbs;
    EXPECT_EQ(ErrorOf([&] { Verbs = LoadVerbList(); }),
              "Cannot read the file \"verbs.txt\": is not a regular file.");
}

TEST_F(DataFile, ASymlinkToARegularFileIsFollowed)
{
    Write("real.txt", "comer          R to eat\n");
    fs::create_symlink("real.txt", "verbs.txt");
    TVerbList Verbs;
    Verbs = LoadVerbList();
    EXPECT_EQ(Verbs.size(), 1u);
    EXPECT_EQ(Verbs[0].Infinitive, "comer");
}

TEST_F(DataFile, AFileLargerThanItsLimitIsRefusedNamingTheLimit)
{
    // The content starts as a proper model file and the filler alone is MaxModelFileBytes long, so
    // only the total size, the limit plus the two leading lines, can be the reason for refusal.
    Write("verbs/vender.ini", "[infinitive]\nP00=vend--er\n" + std::string(MaxModelFileBytes, ';'));
    TModelFileCache Cache;
    EXPECT_EQ(ErrorOf([&] {
                  Cache.OpenModelFile(TVerb{"vender", "", 'T'});
              }),
              "Cannot read the file \"./verbs/vender.ini\": is larger than 1048576 bytes.");
    Write("help.txt", std::string(10, 'x'));
    // The limit is inclusive: ten bytes fail against 9 and pass against 10.
    EXPECT_EQ(ErrorOf([&] { Read("help.txt", 9); }),
              "Cannot read the file \"help.txt\": is larger than 9 bytes.");
    EXPECT_EQ(Read("help.txt", 10).Text, std::string(10, 'x'));
}

TEST_F(DataFile, TheVerbListIsReadOnlyToItsHundredthLine)
{
    // 100 short lines, then 200 MB that the program never uses (a sparse file).
    std::string Lines;
    for (int I = 0; I < 100; ++I)
        Lines += "comer          R to eat\r\n";
    Write("verbs.txt", Lines);
    // Growing the file pads it with zero bytes. At 200 MB it is far over the 4194304-byte limit,
    // so the load succeeds only if the limit counts the bytes up to the hundredth line and not the
    // file's size.
    fs::resize_file("verbs.txt", 200ull * 1024 * 1024);
    TVerbList Verbs;
    ASSERT_NO_THROW(Verbs = LoadVerbList());
    EXPECT_EQ(Verbs.size(), 100u);
    EXPECT_EQ(Verbs[99].Infinitive, "comer");

    // Lines up to the hundredth that together pass the limit are refused.
    Write("verbs.txt", std::string(MaxVerbListBytes + 1, 'a'));
    EXPECT_EQ(ErrorOf([&] { Verbs = LoadVerbList(); }),
              "Cannot read the file \"verbs.txt\": is larger than 4194304 bytes.");
    // LoadVerbList threw before the assignment took place, so Verbs still holds the hundred
    // entries of the earlier load.
    EXPECT_EQ(Verbs.size(), 100u);
}

// 100 verb lines whose 100th line, with its line end, ends Past bytes after
// the limit (at it for 0), followed by more lines that the program never uses.
std::string ListEndingAt(long long Past, const std::string& LineEnd)
{
    std::string Text;
    for (int I = 0; I < 99; ++I)
        Text += "comer          R to eat" + LineEnd;
    const std::string Start = "beber          R to drink ";
    // End is the offset just after the hundredth line's line end. The sum is done in signed
    // numbers because Past may be -1.
    const std::size_t End = static_cast<std::size_t>(static_cast<long long>(MaxVerbListBytes) + Past);
    // The filler takes up what is left after the 99 lines, Start and the line end, so Text is
    // exactly End bytes long after this step.
    Text += Start + std::string(End - Text.size() - Start.size() - LineEnd.size(), 'x') + LineEnd;
    return Text + "toser          R to cough" + LineEnd;
}

TEST_F(DataFile, TheVerbListIsRefusedExactlyWhenItsHundredthLineEndsPastTheLimit)
{
    struct TEdge {
        long long Past;
        bool Read;
    };
    // With CR LF and Past 1, the CR is the last byte inside the limit and the LF the first beyond
    // it; the list is refused, so the LF counts as part of the line. The two largest values lie
    // one 64 KiB read block past the limit and one byte more.
    for (const std::string LineEnd : {"\n", "\r\n", "\r"})
        for (const TEdge Edge : {TEdge{-1, true}, TEdge{0, true}, TEdge{1, false}, TEdge{64 * 1024, false},
                                 TEdge{64 * 1024 + 1, false}}) {
            SCOPED_TRACE("the 100th line ends " + std::to_string(Edge.Past) + " bytes past the limit, " +
                         std::to_string(LineEnd.size()) + "-byte line ends");
            Write("verbs.txt", ListEndingAt(Edge.Past, LineEnd));
            TVerbList Verbs;
            if (Edge.Read) {
                ASSERT_NO_THROW(Verbs = LoadVerbList());
                EXPECT_EQ(Verbs.size(), 100u);
                EXPECT_EQ(Verbs[99].Infinitive, "beber");
                // The length of the text read serves as the offset to count from. One line,
                // "toser", must remain; an LF left behind after its CR would count as an empty
                // line and give 2.
                EXPECT_EQ(
                    CountLinesFrom(
                        *TDataName::Make("verbs.txt"),
                        ReadDataFileLines(*TDataName::Make("verbs.txt"), MaxVerbListBytes, 100).Text.size()),
                    1u);
            } else {
                EXPECT_EQ(ErrorOf([&] { Verbs = LoadVerbList(); }),
                          "Cannot read the file \"verbs.txt\": is larger than 4194304 bytes.");
            }
        }
}

TEST_F(DataFile, TheLinesAfterAnOffsetAreCountedAsSplitLinesCountsThem)
{
    struct TCount {
        const char* Text;
        std::size_t Offset, Lines;
    };
    // A last line without a line end counts, empty lines count, and an offset at or past the end
    // gives 0. In "a\r\nb\rc\r\n", offset 3 is the "b", which leaves "b" and "c".
    for (const TCount& C : {TCount{"a\nb\nc", 2, 2}, TCount{"a\nb\nc\n", 2, 2}, TCount{"a\r\nb\rc\r\n", 3, 2},
                            TCount{"a\n", 2, 0}, TCount{"a\n\n\n", 2, 2}, TCount{"a", 5, 0}}) {
        SCOPED_TRACE(C.Text);
        Write("list.txt", C.Text);
        EXPECT_EQ(CountLinesFrom(*TDataName::Make("list.txt"), C.Offset), C.Lines);
        // substr throws for a position past the end, so the case with offset 5 in a one-byte text
        // skips the comparison with SplitLines.
        if (C.Offset <= std::string(C.Text).size()) {
            EXPECT_EQ(SplitLines(std::string(C.Text).substr(C.Offset)).size(), C.Lines);
        }
    }
    EXPECT_EQ(CountLinesFrom(*TDataName::Make("nothing.txt"), 0), 0u);
}

TEST_F(DataFile, ReadingStopsAfterTheLastLineAskedFor)
{
    Write("list.txt", "a\r\nb\rc\nd\ne");
    // The byte limit is well above the file's size, so the line count alone ends this read.
    const TDataFile Two = ReadDataFileLines(*TDataName::Make("list.txt"), 100, 2);
    EXPECT_EQ(SplitLines(Two.Text), (std::vector<std::string>{"a", "b"}));
    const TDataFile All = ReadDataFileLines(*TDataName::Make("list.txt"), 100, 100);
    EXPECT_EQ(SplitLines(All.Text), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(DataFile, ACrLfAcrossTheReadsBlocksEndsOneLine)
{
    // The reader reads in blocks of 64 KiB: put the CR at the end of one
    // block and its LF at the start of the next, and beside it lone CRs.
    for (const std::size_t Before : {65534u, 65535u, 65536u}) {
        const std::string Long(Before, 'a');
        Write("list.txt", Long + "\r\nb\r\rc\r\nd");
        for (std::size_t Lines = 1; Lines <= 5; ++Lines) {
            const TDataFile Read = ReadDataFileLines(*TDataName::Make("list.txt"), 1 << 20, Lines);
            const std::vector<std::string> All{Long, "b", "", "c", "d"};
            EXPECT_EQ(SplitLines(Read.Text), std::vector<std::string>(All.begin(), All.begin() + Lines))
                << Before << " bytes before the CR LF, " << Lines << " lines";
        }
        // Counted without keeping the text: the same five lines, and from
        // between the CR and its LF, the LF ends an empty line of its own.
        EXPECT_EQ(CountLinesFrom(*TDataName::Make("list.txt"), 0), 5u) << Before;
        EXPECT_EQ(CountLinesFrom(*TDataName::Make("list.txt"), Before + 1), 5u) << Before;
    }
}

// ReadDataFile reports a missing file through Exists, whereas ReadNamedDataFile throws for one.
TEST_F(DataFile, AMissingFileIsNotAnError)
{
    const TDataFile File = Read("nothing.txt", 10);
    EXPECT_FALSE(File.Exists);
    EXPECT_EQ(File.Text, "");
}

TEST(DataName, OnlyNamesInsideTheDataFolderAreMade)
{
    // Two dots are refused as a whole path part, not inside a name: "verbs/a..b.ini" passes, while
    // "verbs/.." fails although it leads back to the data folder itself.
    for (const char* Good : {"verbs.txt", "./verbs/vender.ini", "verbs/a..b.ini", "conj.txt", "a/./b"})
        EXPECT_TRUE(TDataName::Make(Good).has_value()) << Good;
    for (const char* Bad : {"", "/etc/passwd", "../verbs.txt", "verbs/../../x", "..", "a\\b", "verbs/.."})
        EXPECT_FALSE(TDataName::Make(Bad).has_value()) << Bad;
    // The explicit length 14 covers "verbs.txt", the zero byte and ".ini". Without it the string
    // would stop at the zero byte and become the accepted name "verbs.txt".
    EXPECT_FALSE(TDataName::Make(std::string("verbs.txt\0.ini", 14)).has_value());
}

} // namespace
