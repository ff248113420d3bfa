// Data files that are broken, huge or hostile: every read ends, nothing
// crashes, and what the learner would otherwise puzzle over is an error that
// names the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "qlr_conj_render.h"
#include "qlr_derive.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "utf8.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

// Runs Attempt in a child process with the rights of an ordinary user, so that
// a file of mode 000 is unreadable even when the tests run as root. The result
// is Attempt's, or false when no ordinary user could be taken on.
bool AsOrdinaryUser(bool (*Attempt)())
{
    // Without root rights mode 000 already blocks the read, so no child is needed.
    if (::geteuid() != 0) return Attempt();
    const pid_t Child = ::fork();
    if (Child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // _exit skips the exit handlers and buffered output copied from the parent.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(Attempt() ? 0 : 1);
    }
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // Exit code 0 is the only success: 1 means Attempt gave false, 2 that the user could not be
    // changed, and a child killed by a signal has no exit code.
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// A plain function, since AsOrdinaryUser takes a function pointer. A load that succeeds gives
// false, and so does a runtime_error whose text lacks the file name.
bool VerbListLoadThrows()
{
    TVerbList Verbs;
    try {
        Verbs = LoadVerbList();
    } catch (const std::runtime_error& E) {
        return std::string(E.what()).find("verbs.txt") != std::string::npos;
    }
    return false;
}

// Uses a cache of its own because a plain function cannot reach the fixture's. Besides the file
// name in the error, the state must be Unreadable and the reader empty after the throw.
bool ModelFileOpenThrows()
{
    TModelFileCache Cache;
    try {
        Cache.OpenModelFile(TVerb{"vender", "", 'T'});
    } catch (const std::runtime_error& E) {
        return std::string(E.what()).find("vender.ini") != std::string::npos &&
               Cache.State() == TModelFileState::Unreadable &&
               Cache.ModelFile().ReadString("infinitive", "P00", "").empty();
    }
    return false;
}

// Gives each test an empty current folder, since the loaders are called without a path and find
// verbs.txt and verbs/ relative to it. The process id in the name keeps test programs running side
// by side apart.
class HostileData : public ::testing::Test {
protected:
    void SetUp() override
    {
        Previous = fs::current_path();
        Folder = fs::temp_directory_path() / ("quellar-hostile-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise bring its files
        // into this test.
        fs::remove_all(Folder);
        fs::create_directories(Folder / "verbs");
        fs::current_path(Folder);
        Cache.Clear();
    }
    void TearDown() override
    {
        // Leave the folder before it is deleted. Files of mode 000 need no change of their own, as
        // deleting them takes rights on the folder that holds them.
        fs::current_path(Previous);
        fs::permissions(Folder, fs::perms::all, fs::perm_options::add);
        fs::remove_all(Folder);
        Cache.Clear();
    }
    static void Write(const fs::path& Name, const std::string& Content)
    {
        // Binary mode keeps CR, LF and null bytes as given. The temporary stream closes at the end
        // of the statement, so the content can be read on the next line.
        std::ofstream(Name, std::ios::binary) << Content;
    }
    // Every slot of every listed verb, composed and rendered.
    void ComposeEverything(const TVerbList& Verbs)
    {
        // The forms are not compared with anything, as broken data has no right answer. The test
        // is that every step returns and that the colour is one of the five known ones.
        for (const TVerb& Listed : Verbs) {
            const TResolvedVerb Verb = Verbs.Resolve(Listed);
            Cache.OpenModelFile(Verb.ModelVerb);
            for (const TSlot& S : SlotsInFillOrder()) {
                std::string Form =
                    ComposeForm(Verb, S, TForm::Negative, TGender::Feminine, true, Cache.ModelFile());
                const TColor Colour = IrregularityColour(Verb, Form, TConjOptions{});
                ApplySeparation(Form, true, false);
                EXPECT_TRUE(Colour == clDefault || Colour == clRed || Colour == clOrange ||
                            Colour == clDeepPink || Colour == clBlue);
            }
        }
    }

    TModelFileCache Cache;
    fs::path Previous;
    fs::path Folder;
};

TEST_F(HostileData, VerbListThatCannotBeReadThrowsNamingTheFileAndChangesNothing)
{
    // The assignments below must not happen when the load throws, so this entry has to survive
    // both attempts.
    TVerbList Verbs{{"kept", "", 'R'}};
    // Missing.
    try {
        Verbs = LoadVerbList();
        FAIL() << "a missing verbs.txt was read";
    } catch (const std::runtime_error& E) {
        EXPECT_NE(std::string(E.what()).find("verbs.txt"), std::string::npos) << E.what();
    }
    // A directory in its place.
    fs::create_directory("verbs.txt");
    // On Linux a directory can be opened for reading and fails only at the first read, so checking
    // the open alone would not catch it.
    try {
        Verbs = LoadVerbList();
        FAIL() << "a directory was read as verbs.txt";
    } catch (const std::runtime_error& E) {
        EXPECT_NE(std::string(E.what()).find("verbs.txt"), std::string::npos);
        EXPECT_NE(std::string(E.what()).find("directory"), std::string::npos) << E.what();
    }
    ASSERT_EQ(Verbs.size(), 1u);
    EXPECT_EQ(Verbs[0].Infinitive, "kept");
}

TEST_F(HostileData, UnreadableVerbListThrows)
{
    // The line is a valid record, so only the file's mode can make the load fail.
    Write("verbs.txt", "comer          R to eat\n");
    fs::permissions("verbs.txt", fs::perms::none);
    EXPECT_TRUE(AsOrdinaryUser(VerbListLoadThrows));
}

TEST_F(HostileData, OddVerbListsAreReadToTheirEnd)
{
    struct TCase {
        const char* Name;
        std::string Content;
        // A negative number means the count is not checked; the ceiling of 100 still is.
        int ExpectedVerbs;
    };
    std::string Garbage;
    // 7919 is odd, so each run of 256 steps gives every byte value once, null and line ends
    // included, and the bytes are the same in every run.
    for (int I = 0; I < 4096; ++I)
        Garbage += static_cast<char>((I * 7919) & 0xFF);
    std::string HundredThousand;
    for (int I = 0; I < 100000; ++I)
        HundredThousand += "comer          R to eat\n";
    // The 100,000 equal lines give 100 records: reading stops at the ceiling, and repeated verbs
    // are not merged.
    const TCase Cases[] = {
        {"empty", "", 0},
        {"binary garbage", Garbage, -1},
        {"invalid UTF-8", "\xC3\x28\xFF\xFE\x80 comer      R \xE2\x82\n\xF0\x9F\x98\n", 2},
        {"a 3 MB single line", std::string(3 * 1024 * 1024, 'a'), 1},
        {"100,000 lines", HundredThousand, 100},
        {"CR-only line ends", "comer          R to eat\rbeber          R to drink\r", 2},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Write("verbs.txt", C.Content);
        TVerbList Verbs;
        ASSERT_NO_THROW(Verbs = LoadVerbList());
        if (C.ExpectedVerbs >= 0) {
            EXPECT_EQ(Verbs.size(), static_cast<std::size_t>(C.ExpectedVerbs));
        }
        EXPECT_LE(Verbs.size(), 100u);
        for (const TVerb& Verb : Verbs) {
            EXPECT_LE(utf8::Length(Verb.Infinitive), 15);
            // Records are copied with every exercise draw.
            EXPECT_LE(utf8::Length(Verb.Note), MaxNoteLength);
        }
        // No model file is written in this test, so this also covers composing forms without one.
        ComposeEverything(Verbs);
    }
}

TEST_F(HostileData, ModelFileThatIsADirectoryThrowsAndLeavesAnEmptyReader)
{
    fs::create_directory("verbs/vender.ini");
    EXPECT_THROW(Cache.OpenModelFile(TVerb{"vender", "", 'T'}), std::runtime_error);
    EXPECT_EQ(Cache.State(), TModelFileState::Unreadable);
    EXPECT_EQ(Cache.ModelFile().ReadString("infinitive", "P00", ""), "");
    // The next request tries again instead of trusting a half-made cache.
    fs::remove("verbs/vender.ini");
    Write("verbs/vender.ini", "[infinitive]\nP00=vend--er\n");
    // No Clear comes before this call, so a cache that took vender as already open would still
    // give an empty string.
    Cache.OpenModelFile(TVerb{"vender", "", 'T'});
    EXPECT_EQ(Cache.ModelFile().ReadString("infinitive", "P00", ""), "vend--er");
}

TEST_F(HostileData, UnreadableModelFileThrows)
{
    // P00 has a value here, so the empty string ModelFileOpenThrows expects shows that nothing of
    // the file was taken in.
    Write("verbs/vender.ini", "[infinitive]\nP00=vend--er\n");
    fs::permissions("verbs/vender.ini", fs::perms::none);
    EXPECT_TRUE(AsOrdinaryUser(ModelFileOpenThrows));
}

TEST_F(HostileData, OddModelFilesStillGiveForms)
{
    Write("verbs.txt", "vender         T to sell\ncomer          R to eat\n");
    const TVerbList Verbs = LoadVerbList();
    const TResolvedVerb Comer = Verbs.Resolve(Verbs[1]);
    // The file opened is that of comer's model, vender, and the stem is exchanged: P11=vend--o
    // comes out as "yo com--o". Without a file only the pronoun "yo " is left.
    auto Present1 = [&] {
        Cache.OpenModelFile(Comer.ModelVerb);
        return ComposeForm(Comer, {TMood::Indicative, TTense::Present, TNumber::Singular, TPerson::First},
                           TForm::Affirmative, TGender::Masculine, false, Cache.ModelFile());
    };
    struct TCase {
        const char* Name;
        std::string Content;
        std::string Expected;
    };
    // Within the model file limit of 1 MB.
    const std::string Huge(1000 * 1000, 'x');
    // Of duplicate keys the first value wins. The garbage row passes its length, 39, because it
    // starts with a null byte that would end a plain literal; a change to its text needs a new
    // count.
    const TCase Cases[] = {
        {"missing", "", "yo "},
        {"a value of 1,000,000 bytes", "[indicative_present]\nP11=vend--o" + Huge + "\n", "yo com--o" + Huge},
        {"duplicate sections and keys",
         "[indicative_present]\nP11=vend--o\n[INDICATIVE_PRESENT]\nP11=vend--x\np11=y\n", "yo com--o"},
        {"a value in quotes", "[indicative_present]\nP11=\"vend--o\"\n", "yo com--o"},
        {"a byte-order mark", "\xEF\xBB\xBF[indicative_present]\r\nP11=vend--o\r\n", "yo com--o"},
        {"binary garbage", std::string("\0\xFF[\x80]\n=\n[indicative_present\nP11=vend--o", 39), "yo com--o"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Every row uses the same verb, so without Clear and the removal a row could be answered
        // from the one before.
        Cache.Clear();
        fs::remove("verbs/vender.ini");
        // The row is picked by its name: "missing" must leave no file at all, not an empty one.
        if (std::string(C.Name) != "missing") Write("verbs/vender.ini", C.Content);
        EXPECT_EQ(Present1(), C.Expected);
        ComposeEverything(Verbs);
    }
}

} // namespace
