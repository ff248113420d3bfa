// The data tool on a copy of the shipped data with one file broken: the help
// texts and the model files are checked as the program reads them, the verb
// list's limit holds exactly and alike for the program and the check, and
// each exit status has one meaning (running out of memory included).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data_tool_run.h"
#include "help_text.h"
#include "ini_file.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "text_file.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

// Counts line ends, so text after the last one adds nothing: "a\nb" gives 1.
std::size_t LineCount(const std::string& Text)
{
    std::size_t Lines = 0;
    for (char C : Text)
        Lines += C == '\n';
    return Lines;
}

// Text without its Line-th line (from 1), which ends in LF.
std::string WithoutLine(const std::string& Text, int Line)
{
    std::size_t Start = 0;
    // Each round moves Start just behind the next line end, so Line = 3 takes two rounds. The line
    // must exist: behind the last line end find gives npos, and npos + 1 wraps round to 0.
    for (int L = 1; L < Line; ++L)
        Start = Text.find('\n', Start) + 1;
    const std::size_t End = Text.find('\n', Start);
    return Text.substr(0, Start) + (End == std::string::npos ? "" : Text.substr(End + 1));
}

// A copy of the shipped data, the working directory of the tool, removed at the end.
class ShippedDataCopy : public ::testing::Test {
public:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() / ("quellar-tool-files-" + std::to_string(::getpid()));
        fs::remove_all(Folder);
        fs::copy(QUELLAR_DATA_DIR, Folder, fs::copy_options::recursive);
    }
    void TearDown() override
    {
        // A test may still have its working directory inside Folder, for example after an
        // unexpected exception. Removing the directory the process stands in would make later
        // calls of current_path fail.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(Folder);
    }
    void Write(const fs::path& Name, const std::string& Content)
    {
        // Clears whatever has the name first, be it a file, a directory or a link. Without this
        // the stream would write through a link to its target, and could not open a directory at
        // all.
        fs::remove_all(Folder / Name);
        std::ofstream(Folder / Name, std::ios::binary) << Content;
    }
    // Runs the tool in the copy, with Prefix in front of it (a limit, say).
    TRun Run(const std::string& Arguments, const std::string& Prefix = "") const
    {
        return RunTool(Arguments, Folder, Prefix);
    }
    fs::path Folder;
};

TEST_F(ShippedDataCopy, EachBrokenHelpTextIsNamedWithItsLine)
{
    // One character more than the 8000 that the help window lays out at once.
    const std::string Long(8001, 'a');
    struct TCase {
        const char* Name;
        std::function<void(ShippedDataCopy&)> Break;
        std::string Problem;
    };
    const TCase Cases[] = {
        {"missing", [](ShippedDataCopy& T) { fs::remove(T.Folder / "conj.txt"); },
         "conj.txt: the help text shown by Help > Grammar is missing\n"},
        {"empty", [](ShippedDataCopy& T) { T.Write("help.txt", ""); },
         "help.txt: the help text shown by Help > Help is empty\n"},
        {"a directory",
         [](ShippedDataCopy& T) {
             fs::remove(T.Folder / "conj.txt");
             fs::create_directory(T.Folder / "conj.txt");
         },
         "conj.txt: Cannot read the file \"conj.txt\": is a directory, not a regular file.\n"},
        {"a FIFO",
         [](ShippedDataCopy& T) {
             fs::remove(T.Folder / "conj.txt");
             ::mkfifo((T.Folder / "conj.txt").c_str(), 0600);
         },
         "conj.txt: Cannot read the file \"conj.txt\": is not a regular file.\n"},
        {"/dev/zero",
         [](ShippedDataCopy& T) {
             fs::remove(T.Folder / "help.txt");
             // Reading /dev/zero never ends, so it has to be refused by its type, and the type
             // that counts is that of the link's target.
             fs::create_symlink("/dev/zero", T.Folder / "help.txt");
         },
         "help.txt: Cannot read the file \"help.txt\": is not a regular file.\n"},
        {"over the limit",
         [](ShippedDataCopy& T) {
             T.Write("help.txt", "Ayuda\n");
             // Growing the file fills it with zero bytes up to 4194305, one more than the limit.
             // The size is refused before the content is looked at: the report has no line about
             // NUL bytes.
             fs::resize_file(T.Folder / "help.txt", MaxHelpTextBytes + 1);
         },
         "help.txt: Cannot read the file \"help.txt\": is larger than 4194304 bytes.\n"},
        {"invalid UTF-8", [](ShippedDataCopy& T) { T.Write("conj.txt", "Verbos\n\ncomo \xC3 comes\n"); },
         "conj.txt:3: invalid UTF-8\n"},
        {"a line too long to lay out",
         [&](ShippedDataCopy& T) { T.Write("help.txt", "Ayuda\r\n" + Long + "\r\nfin\r\n"); },
         "help.txt:2: the line is longer than 8000 characters, too long to lay out at once; the help window "
         "breaks it into lines of 8000\n"},
        {"more lines than the help window sets up quickly",
         [](ShippedDataCopy& T) { T.Write("conj.txt", std::string(MaxHelpLines + 1, '\n')); },
         "conj.txt: Cannot read the file \"conj.txt\": has more than 20000 lines.\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Makes the copy anew, which also clears away the directory, FIFO or link of the previous
        // row.
        SetUp();
        C.Break(*this);
        const TRun R = Run("check");
        EXPECT_EQ(R.ExitCode, 1);
        EXPECT_EQ(R.Out, C.Problem + "1 problem(s) found\n");
        TearDown();
    }
}

TEST_F(ShippedDataCopy, HelpTextsUpToTheirLimitsPass)
{
    // The report on the untouched copy is the yardstick for the last comparison, so the test stops
    // here if that copy does not pass.
    const TRun Clean = Run("check");
    ASSERT_EQ(Clean.ExitCode, 0) << Clean.Out;
    ASSERT_TRUE(Has(Clean.Out, ", no problems\n")) << Clean.Out;
    // The whole size in lines of the longest width that lays out at once.
    const std::string Line = std::string(7999, 'a') + "\n";
    std::string Text;
    // Each line is 8000 bytes with its line end. With a limit of 4194304, 524 lines (4192000
    // bytes) fit, and the 2304 bytes that remain are filled with b below, so the file ends exactly
    // at the limit.
    while (Text.size() + Line.size() <= MaxHelpTextBytes)
        Text += Line;
    Write("conj.txt", Text + std::string(MaxHelpTextBytes - Text.size(), 'b'));
    // The most lines a help text may have.
    Write("help.txt", std::string(MaxHelpLines, '\n'));
    const TRun R = Run("check");
    EXPECT_EQ(R.ExitCode, 0) << R.Out;
    // The same text as for the untouched copy: texts at their limits draw no note either.
    EXPECT_EQ(R.Out, Clean.Out);
}

TEST_F(ShippedDataCopy, AKeyMissingFromAModelFileIsNamedWithItsSectionsLine)
{
    // Whatever the key's value and wherever its section starts.
    const std::string Tener = ReadAll(Folder / "verbs/tener.ini");
    // Key and Head below point into this object, so it has to live until the end of the test.
    const TIniFile Ini = TIniFile::FromText(Tener);
    const auto& Entries = Ini.Entries();
    const auto Key = std::find_if(Entries.begin(), Entries.end(), [](const TIniFile::TEntry& E) {
        return E.Section == "indicative_preterite" && E.Key == "P13";
    });
    ASSERT_NE(Key, Entries.end());
    const auto& Heads = Ini.SectionHeads();
    const auto Head = std::find_if(Heads.begin(), Heads.end(), [](const TIniFile::TSectionHead& H) {
        return H.Name == "indicative_preterite";
    });
    ASSERT_NE(Head, Heads.end());
    // The key stands below the head of its section, so taking its line out does not move the head,
    // and Head->Line still holds for the changed file.
    Write("verbs/tener.ini", WithoutLine(Tener, Key->Line));
    const TRun R = Run("check");
    EXPECT_EQ(R.ExitCode, 1);
    // A missing key has no line of its own, so the message gives the line where its section
    // starts.
    EXPECT_TRUE(Has(R.Out, "verbs/tener.ini:" + std::to_string(Head->Line) +
                               ": [indicative_preterite] P13 is missing\n"))
        << R.Out;
}

// 100 lines of the shipped list, the last filled up so that it ends, with its
// line end, Past bytes after the limit; then Rest.
std::string ListEndingAt(long long Past, const std::string& Rest)
{
    std::string List = ReadAll(fs::path(QUELLAR_DATA_DIR) / "verbs.txt");
    List.pop_back(); // the last line end
    // The sum is done in signed numbers because Past may be negative: -1 gives an end one byte
    // before the limit.
    const std::size_t End = static_cast<std::size_t>(static_cast<long long>(MaxVerbListBytes) + Past);
    // The 2 stands for the blank and the line end around the filler, so the text up to that line
    // end is exactly End bytes long. With Past = 1 and a limit of 4194304 that makes 4194305. End
    // must be at least 2 more than the list's size, or the unsigned subtraction wraps round.
    return List + " " + std::string(End - List.size() - 2, 'x') + "\n" + Rest;
}

TEST_F(ShippedDataCopy, TheCheckReadsTheVerbListAsTheProgramDoesAtEveryEdge)
{
    struct TEdge {
        const char* Name;
        std::string List;
        bool Read;
    };
    // The limit is inclusive, and it covers only the 100 lines that are read: the last list is far
    // larger as a file, yet it is accepted because the excess lies behind the 100th line.
    const TEdge Edges[] = {
        {"the 100th line ends one byte before the limit", ListEndingAt(-1, ""), true},
        {"the 100th line ends at the limit", ListEndingAt(0, ""), true},
        {"the 100th line ends one byte past the limit", ListEndingAt(1, ""), false},
        {"the 100th line ends 64 KiB past the limit", ListEndingAt(64 * 1024, ""), false},
        {"100 good lines and 10 MB after them",
         ReadAll(fs::path(QUELLAR_DATA_DIR) / "verbs.txt") + std::string(10 * 1000 * 1000, 'y') + "\n", true},
    };
    for (const TEdge& E : Edges) {
        SCOPED_TRACE(E.Name);
        Write("verbs.txt", E.List);
        bool ProgramReads = true;
        {
            const fs::path Previous = fs::current_path();
            // LoadVerbList looks for verbs.txt in the working directory, so the test process has
            // to stand in the copy while it loads, as the tool does.
            fs::current_path(Folder);
            TVerbList Verbs;
            try {
                Verbs = LoadVerbList();
            } catch (const std::runtime_error&) {
                // Only whether the load throws matters here; the verbs themselves are not
                // compared.
                ProgramReads = false;
            }
            fs::current_path(Previous);
        }
        EXPECT_EQ(ProgramReads, E.Read);
        const TRun Check = Run("check");
        const TRun Forms = Run("forms comer");
        const std::string Refused =
            "verbs.txt: Cannot read the file \"verbs.txt\": is larger than 4194304 bytes.\n";
        // Compared both ways: the refusal must be there for a list that is too large and absent
        // for one that is read.
        EXPECT_EQ(Has(Check.Out, Refused), !E.Read) << Check.Out;
        EXPECT_EQ(Forms.ExitCode, E.Read ? 0 : 1) << Forms.Err;
        EXPECT_EQ(LineCount(Forms.Out), E.Read ? SlotCount : 0u);
        if (E.Read) {
            // Only the last list has more than 100 lines: 100 and the line of y make 101, hence "1
            // more follow". For the lists of exactly 100 lines the message must be absent.
            EXPECT_EQ(Has(Check.Out, "verbs.txt:101: only the first 100 lines are read; 1 more follow"),
                      LineCount(E.List) > 100)
                << Check.Out;
        }
    }
}

TEST_F(ShippedDataCopy, EachExitStatusHasOneMeaning)
{
    struct TCase {
        const char* Name;
        std::function<void(ShippedDataCopy&)> Break;
        const char* Arguments;
        int ExitCode;
        std::string Err;
        std::size_t Rows;
    };
    // The largest value of the type, which no real row count reaches.
    const std::size_t NotRows = ~std::size_t{0}; // the check prints problems, not rows
    const auto Nothing = [](ShippedDataCopy&) {};
    const auto NoList = [](ShippedDataCopy& T) { fs::remove(T.Folder / "verbs.txt"); };
    // mantener takes its forms from tener.ini and loses them with it, while comer, which follows
    // vender, keeps its own.
    const auto NoTener = [](ShippedDataCopy& T) { fs::remove(T.Folder / "verbs/tener.ini"); };
    // Status 1 means a problem in the data, 2 a wrong command line, and a verb that is not listed
    // belongs to the second. Neither status means empty output: mantener without its model still
    // takes its SlotCount rows, and the verbs around the unlisted hablar are printed. Only the
    // unknown option and the missing list stop the run before the first row.
    const TCase Cases[] = {
        {"all well", Nothing, "forms comer tener", 0, "", 2 * SlotCount},
        {"the verb list is missing", NoList, "forms", 1,
         "quellar-data: Cannot read the file \"verbs.txt\": it does not exist.\n", 0},
        {"the verb list is missing, check", NoList, "check", 1, "", NotRows},
        {"a verb without forms", NoTener, "forms comer mantener", 1,
         "quellar-data: no forms for \"mantener\": the model form file \"./verbs/tener.ini\" is missing\n",
         2 * SlotCount},
        {"a verb that is not listed", Nothing, "forms comer hablar tener", 2,
         "quellar-data: the verb \"hablar\" is not in verbs.txt\n", 2 * SlotCount},
        {"an unknown option", Nothing, "forms --bogus comer", 2, "", 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        C.Break(*this);
        const TRun R = Run(C.Arguments);
        EXPECT_EQ(R.ExitCode, C.ExitCode) << R.Err;
        // An empty Err leaves standard error unchecked, so a row whose messages are not spelled
        // out here can still test its status.
        if (!C.Err.empty()) {
            EXPECT_EQ(R.Err, C.Err);
        }
        if (C.Rows != NotRows) {
            EXPECT_EQ(LineCount(R.Out), C.Rows) << R.Out;
        }
        TearDown();
    }
}

TEST_F(ShippedDataCopy, RunningOutOfMemoryNamesWhatWasReadAndIsAProblemOfTheData)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    // The least address space (in MiB) in which the check passes on the shipped data.
    int Least = 0;
    // Tries one MiB more each time and stops at the first size that is enough. The start depends
    // on the machine and its libraries, so no fixed number would do. If no size up to 256 MiB
    // works, Least stays 0 and the assertion below ends the test.
    for (int MiB = 4; MiB <= 256 && !Least; ++MiB)
        if (Run("check", "prlimit --as=" + std::to_string(MiB * 1024 * 1024)).ExitCode == 0) Least = MiB;
    ASSERT_GT(Least, 0);
    // One MiB above the least lets the tool start and read the shipped files, but leaves far too
    // little for the 4 MB that each case puts into one of them.
    const std::string Limit = "prlimit --as=" + std::to_string((Least + 1) * 1024 * 1024);

    struct TCase {
        const char* File;
        const char* Arguments;
        std::string Message;
    };
    const TCase Cases[] = {
        {"help.txt", "check", "quellar-data: out of memory while reading \"help.txt\"\n"},
        {"verbs.txt", "check", "quellar-data: out of memory while reading \"verbs.txt\"\n"},
        {"verbs.txt", "forms", "quellar-data: out of memory while reading \"verbs.txt\"\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Arguments) + " with a large " + C.File);
        SetUp();
        // Large but within the limits: lines of words up to 4 MB.
        std::string Text = C.File == std::string("verbs.txt") ? "comer          R " : "";
        // Each word adds 8 bytes, so the text ends at most 92 bytes below the limit, and the line
        // end still fits. The refusal can therefore only come from memory, not from the size of
        // the file.
        while (Text.size() < MaxHelpTextBytes - 100)
            Text += "palabra ";
        Write(C.File, Text + "\n");
        const TRun R = Run(C.Arguments, Limit);
        // The same status as for other problems of the data, not that of a crash.
        EXPECT_EQ(R.ExitCode, 1) << R.Out << R.Err;
        EXPECT_EQ(R.Err, C.Message);
        TearDown();
    }
}

} // namespace
