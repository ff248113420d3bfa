// The program on hostile data: a broken verb list or broken model form files
// never crash or hang it, and where the learner would be puzzled it says why.

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& Path, const std::string& Text)
{
    std::ofstream Out(Path, std::ios::binary);
    Out << Text;
}

std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

QString CellText(const TfConj& Table, const char* Name)
{
    const QLineEdit* Cell = Table.findChild<QLineEdit*>(QLatin1StringView(Name));
    return Cell ? Cell->text() : u"no cell "_s + QLatin1StringView(Name);
}

// An answer that ends in a verb form, not in a pronoun or "no ".
bool IsWholeAnswer(const std::string& Answer)
{
    return Answer != "n/a" && !Answer.empty() && Answer.back() != ' ';
}

// One verb list line in its fixed columns: infinitive in 1-15, class in 16.
std::string Line(const std::string& Infinitive, char ClassLetter, const std::string& Note = "")
{
    std::string L = Infinitive;
    L.resize(15, ' ');
    return L + ClassLetter + " " + Note;
}

const std::string UsualList = Line("vender", 'T', "to sell") + "\n" + Line("comer", 'R', "to eat") + "\n" +
                              Line("tener", 'I', "to have") + "\n" + Line("detener", 'i', "to stop") + "\n";

// A data folder of its own, ready before the windows load its verb list: the
// shipped model files of vender and tener, and a list written by the case.
class TPreparedFolder {
protected:
    explicit TPreparedFolder(const std::function<void(const fs::path&)>& Prepare)
    {
        const fs::path Root = Dir.path().toStdString();
        fs::create_directory(Root / "verbs");
        for (const char* Model : {"vender.ini", "tener.ini"})
            fs::copy_file(fs::path(QUELLAR_DATA_DIR) / "verbs" / Model, Root / "verbs" / Model);
        Prepare(Root);
    }
    std::string Path() const { return Dir.path().toStdString(); }
    QTemporaryDir Dir;
};

std::mt19937& Bytes()
{
    static std::mt19937 Generator(4711);
    return Generator;
}

std::string Garbage(std::size_t Size)
{
    std::string G(Size, '\0');
    for (char& C : G)
        C = static_cast<char>(Bytes()() & 0xFF);
    return G;
}

// ------------------------------------------------------------------ verb list

struct TListCase {
    const char* Name;
    std::function<std::string()> Content;
    bool HasUsableVerbs; // "comer" is listed and can be asked and shown
};

void PrintTo(const TListCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

std::string Repeated(const std::string& L, int Times)
{
    std::string Text;
    for (int I = 0; I < Times; ++I)
        Text += L + "\n";
    return Text;
}

const TListCase ListCases[] = {
    {"Empty", [] { return std::string(); }, false},
    {"BinaryGarbage", [] { return Garbage(4096); }, false},
    {"InvalidUtf8",
     [] { return Line("com\xFF\xFE", 'R') + "\n\xC3\n" + Line("\xE2\x82", 'I') + "\n" + UsualList; }, true},
    // Within the verb list limit of 4 MB.
    {"ThreeMegabyteLine", [] { return std::string(3 * 1024 * 1024, 'a'); }, false},
    {"HundredThousandLines", [] { return UsualList + Repeated(Line("comer", 'R', "to eat"), 100000); }, true},
    {"CarriageReturnsOnly",
     [] {
         std::string L = UsualList;
         for (char& C : L)
             if (C == '\n') C = '\r';
         return L;
     },
     true},
};

class HostileVerbList : public ::testing::WithParamInterface<TListCase>,
                        public TPreparedFolder,
                        public QuellarWindowsTest {
protected:
    HostileVerbList()
        : TPreparedFolder([](const fs::path& Root) { WriteFile(Root / "verbs.txt", GetParam().Content()); }),
          QuellarWindowsTest(Dir.path().toUtf8().constData())
    {
    }
};

TEST_P(HostileVerbList, StartsQuietlyAndQuestionAndTableEitherWorkOrSayWhy)
{
    // An odd list is still a list: nothing is reported at start.
    EXPECT_TRUE(Fake.Messages.empty()) << Fake.Messages[0].Text;
    EXPECT_LE(S().Verbs.size(), 100u);
    NewRound();

    F()->btQuestion->click();
    if (GetParam().HasUsableVerbs) {
        EXPECT_TRUE(Fake.Messages.empty()) << Fake.Messages[0].Text;
        EXPECT_TRUE(Asking());
        EXPECT_TRUE(IsWholeAnswer(S().ExpectedAnswer)) << S().ExpectedAnswer;
    } else {
        // Nothing in the list can be asked: one box says so, and the
        // exercise stays where it was.
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
        EXPECT_TRUE(Ready());
        EXPECT_EQ(S().QuestionNo, 0);
    }

    Fake.Messages.clear();
    RequestTable("comer");
    if (GetParam().HasUsableVerbs) {
        EXPECT_TRUE(Fake.Messages.empty()) << Fake.Messages[0].Text;
        EXPECT_TRUE(Conj.isVisible());
        EXPECT_EQ(CellText(Conj, "edIndPres11"), u"yo com-o"_s);
        Conj.hide();
    } else {
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Caption, "Unknown verb");
        EXPECT_FALSE(Conj.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, HostileVerbList, ::testing::ValuesIn(ListCases),
                         [](const ::testing::TestParamInfo<TListCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(HostileVerbListLimits, EmptyListSaysItHoldsNoVerbs)
{
    QTemporaryDir Dir;
    WriteFile(fs::path(Dir.path().toStdString()) / "verbs.txt", "");
    TQuellarWindows Windows(Dir.path().toStdString());
    Windows.Quellar.ResetExercise(20);
    Windows.Quellar.Form()->btQuestion->click();
    ASSERT_EQ(Windows.Prompts->Messages.size(), 1u);
    EXPECT_NE(Windows.Prompts->Messages[0].Text.find("holds no verbs"), std::string::npos);
}

// Every line with a letter that names no class: the box says so plainly
// instead of naming the model file of no model, "./verbs/.ini".
TEST(HostileVerbListLimits, AListWithoutClassLettersSaysSo)
{
    QTemporaryDir Dir;
    WriteFile(fs::path(Dir.path().toStdString()) / "verbs.txt",
              Line("comer", 'x', "to eat") + "\n" + Line("tener", 'Q', "to have") + "\n");
    TQuellarWindows Windows(Dir.path().toStdString());
    Windows.Quellar.ResetExercise(20);
    Windows.Quellar.Form()->btQuestion->click();
    ASSERT_EQ(Windows.Prompts->Messages.size(), 1u);
    const std::string& Text = Windows.Prompts->Messages[0].Text;
    EXPECT_EQ(Text,
              "No verb in verbs.txt has a class letter (R, T, I, i, S or s in column 16), so no question "
              "can be asked.");
}

// ---------------------------------------------------------- model form files

// "Only irregular verbs", so that every question needs tener's file.
const TChoices OnlyIrregular = {false, true, false, true, true, false, false, true, false, true, false};

class HostileModelFile : public TPreparedFolder, public QuellarWindowsTest {
protected:
    explicit HostileModelFile(const std::function<void(const fs::path&)>& Spoil)
        : TPreparedFolder([&](const fs::path& Root) {
              WriteFile(Root / "verbs.txt", UsualList);
              Spoil(Root / "verbs");
          }),
          QuellarWindowsTest(Dir.path().toUtf8().constData())
    {
    }
};

class MissingModelFile : public HostileModelFile {
protected:
    MissingModelFile() : HostileModelFile([](const fs::path& Verbs) { fs::remove(Verbs / "tener.ini"); }) {}
};

TEST_F(MissingModelFile, IsNamedInsteadOfAskingOrShowingBarePronouns)
{
    ChooseExercise(OnlyIrregular);
    F()->btQuestion->click();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
    EXPECT_NE(Fake.Messages[0].Text.find("./verbs/tener.ini"), std::string::npos) << Fake.Messages[0].Text;
    EXPECT_TRUE(Ready());

    Fake.Messages.clear();
    RequestTable("detener");
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
    EXPECT_NE(Fake.Messages[0].Text.find("./verbs/tener.ini"), std::string::npos) << Fake.Messages[0].Text;
    EXPECT_FALSE(Conj.isVisible());
    EXPECT_TRUE(TableMeaning(Conj).isEmpty()) << TableMeaning(Conj).toStdString();
    EXPECT_EQ(TitleWhenShown(Conj), u"Conjugation."_s);

    // The regular verbs do not need it.
    Fake.Messages.clear();
    ChooseExercise(DefaultChoices);
    for (int Q = 0; Q < 10; ++Q) {
        F()->btQuestion->click();
        ASSERT_TRUE(Asking());
        EXPECT_TRUE(IsWholeAnswer(S().ExpectedAnswer)) << S().ExpectedAnswer;
        EXPECT_NE(S().QuestionVerb.Infinitive, "tener");
    }
    EXPECT_TRUE(Fake.Messages.empty());
}

// The table request names what it met: a missing file, a file without forms,
// a model name that would leave the folder; a file put back is found again.
class RequestFailures : public HostileModelFile {
protected:
    RequestFailures()
        : HostileModelFile([](const fs::path& Verbs) {
              const fs::path Root = Verbs.parent_path();
              WriteFile(Root / "verbs.txt", UsualList + Line("poner", 'I', "to put") + "\n" +
                                                Line("../x/er", 'I', "to leak") + "\n");
              fs::remove(Verbs / "tener.ini");
              WriteFile(Verbs / "poner.ini", "[x]\ninfinitive=pon--er\n");
              fs::create_directory(Root / "x");
              WriteFile(Root / "x" / "er.ini", "[infinitive]\nP00=secret--er\n");
          })
    {
    }
};

TEST_F(RequestFailures, EachIsNamedAndAFilePutBackIsShown)
{
    struct TCase {
        const char* Verb;
        const char* Says;
    };
    const TCase Cases[] = {
        {"tener", "cannot be shown: the model form file \"./verbs/tener.ini\" is missing."},
        {"poner", "cannot be shown: the model form file \"./verbs/poner.ini\" holds no forms."},
        {"../x/er", "cannot be shown: the model form file name \"./verbs/../x/er.ini\" is refused"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Verb);
        Fake.Messages.clear();
        RequestTable(C.Verb);
        ASSERT_EQ(Fake.Messages.size(), 1u);
        EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Error);
        EXPECT_NE(Fake.Messages[0].Text.find(C.Says), std::string::npos) << Fake.Messages[0].Text;
        EXPECT_FALSE(Conj.isVisible());
    }

    // Put back while the program runs, the same model's file is read at once.
    fs::copy_file(fs::path(QUELLAR_DATA_DIR) / "verbs" / "tener.ini",
                  fs::path(Path()) / "verbs" / "tener.ini");
    Fake.Messages.clear();
    RequestTable("tener");
    EXPECT_TRUE(Fake.Messages.empty()) << Fake.Messages[0].Text;
    ASSERT_TRUE(Conj.isVisible());
    EXPECT_EQ(CellText(Conj, "edIndPres11"), u"yo ten-g-o"_s);
    Conj.hide();
}

// A model file that exists but cannot be read: a folder in its place is the
// same failure whoever runs the tests (mode 000 does not stop root).
class UnreadableModelFile : public HostileModelFile {
protected:
    UnreadableModelFile()
        : HostileModelFile([](const fs::path& Verbs) {
              fs::remove(Verbs / "tener.ini");
              fs::create_directory(Verbs / "tener.ini");
          })
    {
    }
};

TEST_F(UnreadableModelFile, QuestionAndTableReportTheFileAndTheProgramGoesOn)
{
    ChooseExercise(OnlyIrregular);
    F()->btQuestion->click();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Caption, "Error");
    EXPECT_NE(Fake.Messages[0].Text.find("./verbs/tener.ini"), std::string::npos) << Fake.Messages[0].Text;
    EXPECT_TRUE(Ready());
    EXPECT_EQ(F()->laQuestion->text(), u"Question:"_s);

    Fake.Messages.clear();
    RequestTable("tener");
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_NE(Fake.Messages[0].Text.find("./verbs/tener.ini"), std::string::npos) << Fake.Messages[0].Text;
    EXPECT_FALSE(Conj.isVisible());

    Fake.Messages.clear();
    RequestTable("comer");
    EXPECT_TRUE(Fake.Messages.empty());
    EXPECT_EQ(CellText(Conj, "edIndPres11"), u"yo com-o"_s);
    Conj.hide();
}

// A file where the folder verbs should be is named as such, not as a
// missing model file.
class ModelFolderIsAFile : public HostileModelFile {
protected:
    ModelFolderIsAFile()
        : HostileModelFile([](const fs::path& Verbs) {
              fs::remove_all(Verbs);
              WriteFile(Verbs, "not a folder\n");
          })
    {
    }
};

TEST_F(ModelFolderIsAFile, QuestionAndTableSayVerbsIsNotAFolder)
{
    NewRound();
    F()->btQuestion->click();
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_NE(Fake.Messages[0].Text.find("\"./verbs\" is not a folder"), std::string::npos)
        << Fake.Messages[0].Text;
    EXPECT_TRUE(Ready());

    Fake.Messages.clear();
    RequestTable("comer");
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_EQ(Fake.Messages[0].Text,
              "Cannot read the file \"./verbs/vender.ini\": \"./verbs\" is not a folder.");
    EXPECT_FALSE(Conj.isVisible());
}

class OddModelFiles : public HostileModelFile {
protected:
    OddModelFiles()
        : HostileModelFile([](const fs::path& Verbs) {
              // vender: a byte-order mark, a quoted value, and its present
              // tense given twice, where only the first counts.
              std::string Vender = ReadFile(Verbs / "vender.ini");
              const std::size_t Section = Vender.find("[indicative_present]");
              ASSERT_NE(Section, std::string::npos);
              const std::size_t Value = Vender.find("P11=", Section) + 4;
              ASSERT_GE(Value, Section + 4);
              const std::size_t End = Vender.find_first_of("\r\n", Value);
              ASSERT_NE(End, std::string::npos);
              Vender.insert(End, "\"");
              Vender.insert(Value, "\"");
              WriteFile(Verbs / "vender.ini",
                        "\xEF\xBB\xBF" + Vender + "\n[Indicative_Present]\nP11=vend--ido\nP12=wrong\n");
              // tener: one value of 900,000 bytes, within the model file limit of 1 MB.
              std::string Tener = ReadFile(Verbs / "tener.ini");
              const std::size_t Key = Tener.find("P13=", Tener.find("[indicative_present]"));
              ASSERT_NE(Key, std::string::npos);
              Tener.insert(Key + 4, std::string(900000, 'x'));
              WriteFile(Verbs / "tener.ini", Tener);
          })
    {
    }
};

TEST_F(OddModelFiles, GiveTheirFirstValuesAndAHugeValueDoesNotStopTheTable)
{
    RequestTable("comer");
    ASSERT_TRUE(Fake.Messages.empty()) << Fake.Messages[0].Text;
    EXPECT_EQ(CellText(Conj, "edIndPres11"), u"yo com-o"_s);
    EXPECT_EQ(CellText(Conj, "edIndPres12"), u"tú com-es"_s);
    EXPECT_EQ(CellText(Conj, "edInfinitive"), u"com-er"_s);
    Conj.hide();

    RequestTable("tener");
    ASSERT_TRUE(Fake.Messages.empty()) << Fake.Messages[0].Text;
    EXPECT_EQ(CellText(Conj, "edIndPres11"), u"yo ten-g-o"_s);
    EXPECT_GT(CellText(Conj, "edIndPres13").size(), 1000);
    Conj.hide();

    // Questions on the huge and the doubled values are asked and judged as usual.
    NewRound();
    for (int Q = 0; Q < 10; ++Q) {
        F()->btQuestion->click();
        ASSERT_TRUE(Asking());
        F()->edAnswer->setText(QString::fromStdString(S().ExpectedAnswer));
        F()->btAnswer->click();
        // An edit holds at most 32767 characters, so the megabyte answer
        // cannot be typed back.
        if (S().ExpectedAnswer.size() < 32767) {
            EXPECT_EQ(F()->edEvaluation->text(), u"Correct answer!"_s);
        }
    }
}

// The table is open when its model file turns unreadable: the error is told
// once, not at every activation that the closing error box brings back.
class ModelFileSpoiledWhileShown : public HostileModelFile {
protected:
    ModelFileSpoiledWhileShown() : HostileModelFile([](const fs::path&) {}) {}
};

TEST_F(ModelFileSpoiledWhileShown, IsReportedOnceAndTheTableEmptiesInsteadOfLooping)
{
    ShowMain();
    RequestTable("tener");
    ASSERT_TRUE(Conj.isVisible());
    ASSERT_EQ(CellText(Conj, "edIndPres11"), u"yo ten-g-o"_s);
    const fs::path File = fs::path(Path()) / "verbs" / "tener.ini";
    fs::remove(File);
    fs::create_directory(File);
    Windows.ModelFileCache.Clear();

    ActivateAndWait(W);
    ActivateAndWait(Conj);
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_NE(Fake.Messages[0].Text.find("./verbs/tener.ini"), std::string::npos) << Fake.Messages[0].Text;
    EXPECT_FALSE(CellText(Conj, "edIndPres11").contains(u"ten"_s))
        << CellText(Conj, "edIndPres11").toStdString();

    ActivateAndWait(W);
    ActivateAndWait(Conj);
    EXPECT_EQ(Fake.Messages.size(), 1u);
    Conj.hide();
}

// The table is open when its model file is removed and, by an exercise
// question say, another model's file is opened: the learner is told once that
// it is missing, and the table shows no bare pronouns.
TEST_F(ModelFileSpoiledWhileShown, RemovedIsReportedOnceAsMissingAndTheTableEmpties)
{
    ShowMain();
    RequestTable("tener");
    ASSERT_TRUE(Conj.isVisible());
    ASSERT_EQ(CellText(Conj, "edIndPres11"), u"yo ten-g-o"_s);
    fs::remove(fs::path(Path()) / "verbs" / "tener.ini");
    Windows.ModelFileCache.Clear();

    ActivateAndWait(W);
    ActivateAndWait(Conj);
    ASSERT_EQ(Fake.Messages.size(), 1u);
    EXPECT_NE(Fake.Messages[0].Text.find("\"./verbs/tener.ini\" is missing"), std::string::npos)
        << Fake.Messages[0].Text;
    EXPECT_EQ(CellText(Conj, "edIndPres11"), u""_s);
    EXPECT_EQ(CellText(Conj, "edInfinitive"), u""_s);

    ActivateAndWait(W);
    ActivateAndWait(Conj);
    EXPECT_EQ(Fake.Messages.size(), 1u);
    Conj.hide();
}

} // namespace
