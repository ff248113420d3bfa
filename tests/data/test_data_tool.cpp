// The data tool's command line and its failures: usage, version, exit codes,
// verbs whose model file gives no forms, line numbers behind a byte-order
// mark, model names that would leave the data folder.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "data_tool_run.h"
#include "qlr_grammar.h"

namespace fs = std::filesystem;

namespace {

TEST(DataToolCommandLine, HelpAndVersionGoToStandardOutputAndSucceed)
{
    for (const char* Help : {"--help", "-h"}) {
        SCOPED_TRACE(Help);
        const TRun R = RunTool(Help);
        EXPECT_EQ(R.ExitCode, 0);
        EXPECT_TRUE(Has(R.Out, "usage: quellar-data check")) << R.Out;
        // Help that was asked for leaves standard error empty, the reverse of the usage text after
        // a wrong argument.
        EXPECT_EQ(R.Err, "");
    }
    const TRun R = RunTool("--version");
    EXPECT_EQ(R.ExitCode, 0);
    EXPECT_EQ(R.Out, std::string("quellar-data ") + QUELLAR_VERSION + "\n");
}

TEST(DataToolCommandLine, AWrongArgumentPrintsTheUsageOnStandardErrorAndExits2)
{
    // The rows are no command, an unknown command, an unknown option after a valid command, an
    // argument too many after "check" and after "--help", and an unknown option alone.
    for (const char* Wrong : {"", "frobnicate", "forms --bogus", "check extra", "--help extra", "-x"}) {
        SCOPED_TRACE(Wrong);
        const TRun R = RunTool(Wrong);
        EXPECT_EQ(R.ExitCode, 2);
        EXPECT_TRUE(Has(R.Err, "usage: quellar-data check")) << R.Err;
        // Whoever reads the forms from standard output never gets the usage text as if it were
        // rows.
        EXPECT_EQ(R.Out, "");
    }
}

// A data folder of its own, removed at the end.
class DataToolFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() / ("quellar-tool-" + std::to_string(::getpid()));
        fs::remove_all(Folder);
        // Makes both levels. The folder starts without a verb list or a model file, so each test
        // decides what exists.
        fs::create_directories(Folder / "verbs");
    }
    void TearDown() override { fs::remove_all(Folder); }
    void Write(const fs::path& Name, const std::string& Content)
    {
        // The stream creates no directories: the parent of Name must exist, which is why a test
        // that writes "x/er.ini" makes x first.
        std::ofstream(Folder / Name, std::ios::binary) << Content;
    }
    // The shipped model files of vender and tener.
    void CopyModels()
    {
        for (const char* Model : {"vender", "tener"})
            fs::copy_file(fs::path(QUELLAR_DATA_DIR) / "verbs" / (std::string(Model) + ".ini"),
                          Folder / "verbs" / (std::string(Model) + ".ini"));
    }
    fs::path Folder;
};

TEST_F(DataToolFolder, AMissingVerbListIsReportedWithoutALineNumber)
{
    const TRun R = RunTool("check", Folder);
    EXPECT_EQ(R.ExitCode, 1);
    EXPECT_TRUE(Has(R.Out, "verbs.txt: the verb list is missing\n")) << R.Out;
}

TEST_F(DataToolFolder, FormsNamesEachVerbWhoseModelFileGivesNoFormsAndPrintsTheRest)
{
    CopyModels();
    // comer takes its forms from vender.ini. poner and hacer, of class I, look for a file under
    // their own name.
    Write("verbs.txt", "vender         T to sell\n"
                       "comer          R to eat\n"
                       "poner          I to put\n"  // no file
                       "hacer          I to do\n"); // a file without a single form
    Write("verbs/hacer.ini", "[x]\ny=z\n");
    const TRun R = RunTool("forms", Folder);
    EXPECT_EQ(R.ExitCode, 1);
    EXPECT_TRUE(Has(R.Err, "\"poner\": the model form file \"./verbs/poner.ini\" is missing")) << R.Err;
    EXPECT_TRUE(Has(R.Err, "\"hacer\": the model form file \"./verbs/hacer.ini\" holds no forms")) << R.Err;
    EXPECT_FALSE(Has(R.Err, "\"comer\"")) << R.Err;
    std::size_t Lines = 0;
    for (char C : R.Out)
        Lines += C == '\n';
    // A verb takes SlotCount rows even when its model file gives no forms, so poner and hacer
    // count here too: four verbs, not two.
    EXPECT_EQ(Lines, 4u * qlr::SlotCount);
    EXPECT_TRUE(Has(R.Out, "comer\tR\tvender\tindicative\tpresent\tsingular\t1st person")) << R.Out;

    // Naming verbs limits the run to them: poner and hacer are still in the list and still without
    // forms, yet the exit code is 0.
    const TRun Good = RunTool("forms comer vender", Folder);
    EXPECT_EQ(Good.ExitCode, 0) << Good.Err;
}

TEST_F(DataToolFolder, AModelFileOfTheWrongKindIsAFailureNotAHang)
{
    CopyModels();
    Write("verbs.txt", "vender         T to sell\ncomer          R to eat\ntener          I to have\n"
                       "perder         S to lose\n");
    // Opening a FIFO for reading normally waits until some process opens it for writing, and none
    // does here. A tool that simply opened the file would never return, and this test would hang
    // with it.
    ASSERT_EQ(::mkfifo((Folder / "verbs/perder.ini").c_str(), 0600), 0);
    const TRun Forms = RunTool("forms perder", Folder);
    EXPECT_EQ(Forms.ExitCode, 1);
    EXPECT_TRUE(Has(Forms.Err, "\"./verbs/perder.ini\": is not a regular file.")) << Forms.Err;
    const TRun Check = RunTool("check", Folder);
    EXPECT_EQ(Check.ExitCode, 1);
    EXPECT_TRUE(Has(Check.Out,
                    "verbs/perder.ini: Cannot read the file \"./verbs/perder.ini\": is not a regular file."))
        << Check.Out;
}

TEST_F(DataToolFolder, CheckGivesRealLineNumbersBehindAByteOrderMark)
{
    CopyModels();
    Write("verbs.txt",
          "\xEF\xBB\xBFvender         T to sell\ncomer          R to eat\ntener          I to have\n");
    const TRun R = RunTool("check", Folder);
    EXPECT_EQ(R.ExitCode, 1);
    EXPECT_TRUE(Has(R.Out, "verbs.txt:1: the file starts with a byte-order mark")) << R.Out;
    EXPECT_FALSE(Has(R.Out, "verbs.txt:0:")) << R.Out;
    EXPECT_TRUE(Has(R.Out, "verbs.txt:1: the model verb \"vender\" must have the class \"T\"")) << R.Out;
}

TEST_F(DataToolFolder, AModelNameThatLeavesTheFolderIsRefusedAndNothingIsRead)
{
    CopyModels();
    fs::create_directories(Folder / "x");
    // The file exists and holds a form, so the refusal cannot be mistaken for a missing file. Its
    // value is a marker that would turn up in the output if the file were read and shown.
    Write("x/er.ini", "[infinitive]\nP00=secret--value\n");
    // "verbs/../x/er.ini" is still inside the data folder: a name is refused as soon as it leaves
    // verbs.
    Write("verbs.txt", "vender         T to sell\ncomer          R to eat\n../x/er        I to leak\n");
    const TRun R = RunTool("check", Folder);
    EXPECT_EQ(R.ExitCode, 1);
    EXPECT_TRUE(Has(R.Out, "verbs.txt:3: the model form file name \"verbs/../x/er.ini\" is refused"))
        << R.Out;
    EXPECT_FALSE(Has(R.Out, "secret")) << R.Out;
    // The verb is in the list, so the exit code is 1 for its model name, not 2 as for a verb that
    // is not listed.
    const TRun Forms = RunTool("forms ../x/er", Folder);
    EXPECT_EQ(Forms.ExitCode, 1);
    EXPECT_TRUE(Has(Forms.Err, "is refused")) << Forms.Err;
    EXPECT_FALSE(Has(Forms.Out, "secret")) << Forms.Out;
}

} // namespace
