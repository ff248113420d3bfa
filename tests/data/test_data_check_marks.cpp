// The data check on a copy of the shipped data with one fault planted: a
// wrong or missing irregularity mark, a moved stem split, a class the verb
// cannot have, a NUL byte, a list without class letters, a model folder that
// is not one, an unused model file, and a report that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "data_tool_run.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped data, the working directory of the tool.
class PlantedFault : public ::testing::Test {
public:
    // The tests that walk a table call this and TearDown by hand for each case, besides the calls
    // GoogleTest makes around the test, so both must stand being called twice in a row.
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder;
        // within one process the tests run one after the other and can reuse the name.
        Folder = fs::temp_directory_path() / ("quellar-planted-" + std::to_string(::getpid()));
        // fs::copy without an overwrite option fails on a file that is already there, so a folder
        // left by the previous call or by a killed run has to go first.
        fs::remove_all(Folder);
        fs::copy(QUELLAR_DATA_DIR, Folder, fs::copy_options::recursive);
    }
    // remove_all on a folder that is already gone raises no error. The table tests need this:
    // GoogleTest calls TearDown once more after the last call in the loop.
    void TearDown() override { fs::remove_all(Folder); }
    // Replaces the first line From of File by To; fails the test where From is not there.
    void Replace(const std::string& File, const std::string& From, const std::string& To)
    {
        std::string Text = ReadAll(Folder / File);
        // The line end put in front of Text lets the first line match too, and keeps the offset
        // right: a match at N in the longer string starts with a line end, so From starts at N in
        // Text. The line end after From demands a whole line, so "P11=tuv--e" does not match
        // "P11=tuv--e$".
        const std::size_t At = ("\n" + Text).find("\n" + From + "\n");
        // A fatal assertion leaves only this helper, not the test that called it: the test goes on
        // and runs the check on the unchanged copy.
        ASSERT_NE(At, std::string::npos) << From << " in " << File;
        Text.replace(At, From.size(), To);
        // The unnamed stream is destroyed at the end of the statement, so the text is written out
        // before the tool starts. Binary mode keeps NUL bytes and line ends as they are.
        std::ofstream(Folder / File, std::ios::binary) << Text;
    }
    TRun Check() const { return RunTool("check", Folder); }
    // Public because the Plant functions get a plain PlantedFault&: C++ refuses access to a
    // protected member through the base class, even inside a test derived from it.
    fs::path Folder;
};

TEST_F(PlantedFault, EachWrongMarkAndEachMovedSplitIsNamedWithItsLine)
{
    struct TCase {
        const char* Name;
        const char* File;
        const char* From;
        const char* To;
        const char* Problem;
    };
    // In the two rows with a moved split the joined word stays right ("tuvi--ste$" and
    // "tuv--iste$" both give "tuviste"), so the place of "--" alone is reported. The last row's
    // message has no line number: it names, by section and key, an exception that the changed form
    // no longer needs.
    const TCase Cases[] = {
        {"the + of pierdo dropped", "verbs/perder.ini", "P11=pierd--o+", "P11=pierd--o",
         "verbs/perder.ini:15: [indicative_present] P11: \"pierd--o\" differs from the regular \"perdo\" but "
         "carries no mark"},
        {"the $ of tuve dropped", "verbs/tener.ini", "P11=tuv--e$", "P11=tuv--e",
         "verbs/tener.ini:29: [indicative_preterite] P11: \"tuv--e\" differs from the regular \"tení\" but "
         "carries no mark"},
        {"the $ of hecho dropped", "verbs/hacer.ini", "P00=hech--o$", "P00=hech--o",
         "verbs/hacer.ini:6: [past_participle] P00: \"hech--o\" differs from the regular \"hacido\" but "
         "carries no mark"},
        {"the # of tengo turned $", "verbs/tener.ini", "P11=ten-g--o#", "P11=ten-g--o$",
         "verbs/tener.ini:15: [indicative_present] P11: \"ten-g--o$\" adds consonants to the root (a single "
         "\"-\"): its mark is \"#\""},
        {"a + on the regular perdía", "verbs/perder.ini", "P11=perd--ía", "P11=perd--ía+",
         "verbs/perder.ini:22: [indicative_imperfect] P11: \"perd--ía+\" is the regular form \"perdía\" but "
         "carries the mark \"+\""},
        {"a stem-vowel change marked as another stem", "verbs/tener.ini", "P12=tien--es+", "P12=tien--es$",
         "verbs/tener.ini:16: [indicative_present] P12: \"tien--es$\" turns the stem's last e or o into ie "
         "or ue: its mark is \"+\""},
        {"vend--ía written vendí--a", "verbs/vender.ini", "P11=vend--ía", "P11=vendí--a",
         "verbs/vender.ini:22: [indicative_imperfect] P11: \"vendí--a\": the slot's ending is \"ía\", so "
         "\"--\" goes before it: \"vend--ía\""},
        {"tuv--iste$ written tuvi--ste$", "verbs/tener.ini", "P12=tuv--iste$", "P12=tuvi--ste$",
         "verbs/tener.ini:30: [indicative_preterite] P12: \"tuvi--ste$\": \"ste\" after \"--\" is no ending "
         "of the slot (\"iste\" and the irregular endings of its kind)"},
        // A reviewed form is spared the rules of its mark's kind and its
        // ending, never the mark itself.
        {"the * of soy dropped in ser's reviewed present", "verbs/ser.ini", "P11=s--oy*", "P11=s--oy",
         "verbs/ser.ini:15: [indicative_present] P11: \"s--oy\" differs from the regular \"so\" but carries "
         "no mark"},
        {"a reviewed short form made regular", "verbs/tener.ini", "P12=ten--*,ten-g--as#",
         "P12=ten--e,ten-g--as#",
         "verbs/tener.ini: the form exception [imperative] P12 \"ten--*\" is no longer needed: the file does "
         "not hold the form, or the rules pass it"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Starts from a fresh copy, so the previous row's change cannot add a second problem.
        SetUp();
        Replace(C.File, C.From, C.To);
        const TRun R = Check();
        EXPECT_EQ(R.ExitCode, 1);
        // The whole output is compared, so a row also fails when its one change draws a second
        // message.
        EXPECT_EQ(R.Out, std::string(C.Problem) + "\n1 problem(s) found\n");
        TearDown();
    }
}

TEST_F(PlantedFault, EachRefusalOfTheListAndTheFolderIsSaidPlainly)
{
    struct TCase {
        const char* Name;
        std::function<void(PlantedFault&)> Plant;
        std::string Problem; // the first line of the report
    };
    const TCase Cases[] = {
        {"class T on a regular verb",
         [](PlantedFault& T) {
             T.Replace("verbs.txt", "temer          R to fear", "temer          T to fear");
         },
         "verbs.txt:14: the class \"T\" belongs to the regular model \"vender\" alone; \"temer\" would show "
         "its "
         "forms. A regular verb has the class \"R\""},
        {"a NUL byte in the verb list",
         [](PlantedFault& T) {
             // The length is given because a plain literal would end at the NUL: 15 bytes of
             // padded verb, 6 of "R to e", the NUL and 2 of "at" make 24.
             T.Replace("verbs.txt", "comer          R to eat", std::string("comer          R to e\0at", 24));
         },
         "verbs.txt:2: a NUL byte in the line; data files hold text only"},
        {"a NUL byte in a form",
         [](PlantedFault& T) {
             // Four bytes of "P13=", two of "ti", the NUL and six of "en--e+" make 13.
             T.Replace("verbs/tener.ini", "P13=tien--e+", std::string("P13=ti\0en--e+", 13));
         },
         "verbs/tener.ini:17: a NUL byte in the line; data files hold text only"},
        {"a file in place of the folder verbs",
         [](PlantedFault& T) {
             // The folder must go first: an output stream cannot open a path that is a directory.
             fs::remove_all(T.Folder / "verbs");
             std::ofstream(T.Folder / "verbs") << "x\n";
         },
         "verbs: not a folder, though the model form files belong in a folder of this name"},
        {"no folder verbs", [](PlantedFault& T) { fs::remove_all(T.Folder / "verbs"); },
         "verbs: the folder of the model form files is missing"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        C.Plant(*this);
        const TRun R = Check();
        EXPECT_EQ(R.ExitCode, 1);
        // Only the start of the first line is compared, so further messages that follow from the
        // same change do not fail the row.
        EXPECT_EQ(R.Out.substr(0, R.Out.find('\n')).substr(0, C.Problem.size()), C.Problem) << R.Out;
        TearDown();
    }
}

TEST_F(PlantedFault, ANulByteInAHelpTextIsNamedWithItsLine)
{
    std::ofstream(Folder / "help.txt", std::ios::binary) << std::string("Ayuda\n\nuna l\0nea\n", 17);
    const TRun R = Check();
    EXPECT_EQ(R.ExitCode, 1);
    EXPECT_EQ(R.Out, "help.txt:3: a NUL byte in the line; data files hold text only\n1 problem(s) found\n");
}

TEST_F(PlantedFault, AListWithoutClassLettersIsSaidOnceAndPlainly)
{
    std::string List;
    // Pads the verb to 15 bytes ("comer" and 10 blanks), so that the x lands in column 16, the
    // place of the class letter.
    for (const char* Verb : {"comer", "tener"})
        List += std::string(Verb) + std::string(15 - std::string(Verb).size(), ' ') + "x to do\n";
    std::ofstream(Folder / "verbs.txt", std::ios::binary) << List;
    const TRun R = Check();
    EXPECT_EQ(R.ExitCode, 1);
    EXPECT_TRUE(Has(R.Out, "verbs.txt: No verb in verbs.txt has a class letter (R, T, I, i, S or s in column "
                           "16)\n"))
        << R.Out;
    // The one message must not be followed by others that only result from it, such as one about a
    // model file with an empty name.
    EXPECT_FALSE(Has(R.Out, "verbs/.ini")) << R.Out;
    EXPECT_FALSE(Has(R.Out, "at least one regular")) << R.Out;
}

// A file no listed verb uses changes nothing the program shows: it is noted,
// and the check still passes.
TEST_F(PlantedFault, AnUnusedModelFileIsNotedWithoutFailing)
{
    fs::copy_file(Folder / "verbs/tener.ini", Folder / "verbs/tenr.ini");
    const TRun R = Check();
    EXPECT_EQ(R.ExitCode, 0) << R.Out;
    EXPECT_EQ(R.Out,
              "verbs/tenr.ini: note: no listed verb uses this model form file; the program never reads it\n"
              "quellar-data check: 100 verbs and 46 model form files, no problems\n");
}

TEST(DataToolOutput, BothCommandsFailWhenTheirOutputCannotBeWritten)
{
    // On Linux a write to /dev/full fails as on a full disk. Short output such as the version may
    // sit in a buffer until the end, so the tool has to notice a failed flush too, not just a
    // failed write.
    for (const char* Command : {"check", "forms", "forms comer", "--version"}) {
        SCOPED_TRACE(Command);
        const TRun R = RunTool(std::string(Command) + " >/dev/full");
        EXPECT_EQ(R.ExitCode, 1);
        EXPECT_TRUE(Has(R.Err, "quellar-data: cannot write to standard output")) << R.Err;
    }
}

} // namespace
