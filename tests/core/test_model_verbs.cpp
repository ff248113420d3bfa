// Model verbs: which model a verb's class letter and ending select, the name
// of a model form file, and the one cached model form file with its refusal
// of names that would lead out of ./verbs/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <unistd.h>

#include "core_fixtures.h"
#include "qlr_derive.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "qlr_verbs_models.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

using coretest::FixturePath;
using coretest::TWorkingDir;

// A list that holds some model verbs and lacks others ("mover", "poner",
// "traer", "caer"), so that both kinds of model record are seen.
const TVerbList ModelList{
    {"comer", "to eat", 'R'},     {"vender", "to sell", 'R'}, {"ser", "to be", 'I'},
    {"oler", "to smell", 'S'},    {"hacer", "to do", 'I'},    {"tener", "to have", 'I'},
    {"leer", "to read", 'S'},     {"perder", "to lose", 'S'}, {"vender", "listed twice", 'T'},
    {"mantener", "to keep", 'i'},
};

// One Resolve call and the ModelVerb expected from it. A model that the list lacks keeps its name
// but has class '?' and an empty note. Where no model fits, the name is empty as well, so
// ModelInfinitive alone tells these two outcomes apart.
struct TModelCase {
    const char* Name;
    TVerb Verb;
    std::string ModelInfinitive; // empty: no model
    char ModelClass;             // the model record's class letter
    std::string ModelNote;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TModelCase. Without it a failing case is reported as a dump of the struct's bytes instead of
// its name.
void PrintTo(const TModelCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class ModelVerb : public ::testing::TestWithParam<TModelCase> {};

TEST_P(ModelVerb, ClassLetterAndEndingSelectTheModel)
{
    const TModelCase& C = GetParam();
    const TVerb Model = ModelList.Resolve(C.Verb).ModelVerb;
    EXPECT_EQ(Model.Infinitive, C.ModelInfinitive);
    EXPECT_EQ(Model.ClassLetter, C.ModelClass);
    EXPECT_EQ(Model.Note, C.ModelNote);
}

// For class 's' the scan leaves out the ending and takes the last "e" or "o" before it: "devolver"
// leaves "devolv" and gives "mover", "contender" leaves "contend" and gives "perder", "ver" leaves
// "v" and gets no model. The "eer" rule has to win over this scan, or "creer" with its stem "cre"
// would give "perder". "oler" goes in with the note "x" and comes back with "to smell", which
// shows that the record is taken from the list. The names made by the generator must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(
    Classes, ModelVerb,
    ::testing::Values(
        // Regular classes share "vender"; the first listed record is returned whole.
        TModelCase{"RegularGivesListedVender", {"beber", "", 'R'}, "vender", 'R', "to sell"},
        TModelCase{"PlainRegularGivesListedVender", {"comer", "to eat", 'T'}, "vender", 'R', "to sell"},
        // Verbs that are their own model.
        TModelCase{"IrregularIsItsOwnModel", {"ser", "to be", 'I'}, "ser", 'I', "to be"},
        TModelCase{"SemiIrregularIsItsOwnModel", {"oler", "x", 'S'}, "oler", 'S', "to smell"},
        TModelCase{"OwnModelNotListedKeepsItsName", {"caber", "", 'I'}, "caber", '?', ""},
        // Class "i": the ending picks the family.
        TModelCase{"CerEndingGivesHacer", {"deshacer", "", 'i'}, "hacer", 'I', "to do"},
        TModelCase{"SatisfacerGivesHacer", {"satisfacer", "", 'i'}, "hacer", 'I', "to do"},
        TModelCase{"TenerEndingGivesTener", {"mantener", "", 'i'}, "tener", 'I', "to have"},
        TModelCase{"DetenerGivesTener", {"detener", "", 'i'}, "tener", 'I', "to have"},
        TModelCase{"PonerEndingGivesUnlistedPoner", {"componer", "", 'i'}, "poner", '?', ""},
        TModelCase{"TraerEndingGivesUnlistedTraer", {"contraer", "", 'i'}, "traer", '?', ""},
        TModelCase{"CaerEndingGivesUnlistedCaer", {"decaer", "", 'i'}, "caer", '?', ""},
        TModelCase{"TraerItselfGivesTraer", {"traer", "", 'i'}, "traer", '?', ""},
        TModelCase{"CaerItselfGivesCaer", {"caer", "", 'i'}, "caer", '?', ""},
        TModelCase{"IrregularFamilyWithoutEndingHasNoModel", {"querer", "", 'i'}, "", '?', ""},
        TModelCase{"IrregularFamilyShortWordHasNoModel", {"er", "", 'i'}, "", '?', ""},
        // Class "s": "eer", else the last "e" or "o" of the stem.
        TModelCase{"EerEndingGivesLeer", {"creer", "", 's'}, "leer", 'S', "to read"},
        TModelCase{"PoseerGivesLeer", {"poseer", "", 's'}, "leer", 'S', "to read"},
        TModelCase{"StemVowelEGivesPerder", {"entender", "", 's'}, "perder", 'S', "to lose"},
        TModelCase{"StemVowelOGivesMover", {"morder", "", 's'}, "mover", '?', ""},
        TModelCase{"LastStemVowelDecidesO", {"devolver", "", 's'}, "mover", '?', ""},
        TModelCase{"LastStemVowelDecidesE", {"contender", "", 's'}, "perder", 'S', "to lose"},
        TModelCase{"EndingEIsNotTheStemVowel", {"ver", "", 's'}, "", '?', ""},
        // The scan covers the stem, counted in characters, past a two-byte letter.
        TModelCase{"MultiByteStemWithoutVowelHasNoModel", {"tañer", "", 's'}, "", '?', ""},
        TModelCase{"MultiByteLetterBeforeStemVowel", {"ñoñover", "", 's'}, "mover", '?', ""},
        // Letters no rule reacts to, letter case counting.
        TModelCase{"LowerCaseRHasNoModel", {"comer", "", 'r'}, "", '?', ""},
        TModelCase{"LowerCaseTHasNoModel", {"comer", "", 't'}, "", '?', ""},
        TModelCase{"QuestionMarkHasNoModel", {"comer", "", '?'}, "", '?', ""},
        TModelCase{"NulHasNoModel", {"comer", "", '\0'}, "", '?', ""},
        TModelCase{"OtherLetterHasNoModel", {"comer", "", 'X'}, "", '?', ""}),
    [](const ::testing::TestParamInfo<TModelCase>& Info) { return std::string(Info.param.Name); });

// A plain test in the suite "ModelVerb", which is apart from the parameterised
// "Classes/ModelVerb", so the shared name does no harm. The name "vender" comes from the class
// rule and not from the list: a list without it, and even an empty one, still yields the name.
TEST(ModelVerb, VenderMissingFromTheListStillNamesVender)
{
    const TVerbList Verbs{{"comer", "", 'R'}};
    const TVerb Model = Verbs.Resolve(Verbs[0]).ModelVerb;
    EXPECT_EQ(Model.Infinitive, "vender");
    EXPECT_EQ(Model.ClassLetter, '?');
    EXPECT_EQ(TVerbList().Resolve(Verbs[0]).ModelVerb.Infinitive, "vender");
}

// The parts of a resolved verb can be present independently of each other: "vivir" under 'i' has a
// class but no family or model, "ser" has a class and a model but no family, and an unknown letter
// such as 'r' leaves everything but the verb itself empty.
TEST(VerbListResolve, CarriesTheClassTheModelsFamilyAndTheModelRecord)
{
    struct TCase {
        TVerb Verb;
        char Class;         // '\0': no class
        const char* Family; // empty: none
        const char* Model;
        const char* ModelNote;
    };
    const TCase Cases[] = {
        {{"comer", "", 'R'}, 'R', "vender", "vender", "to sell"},
        {{"entender", "", 's'}, 's', "perder", "perder", "to lose"},
        {{"detener", "", 'i'}, 'i', "tener", "tener", "to have"},
        {{"tener", "", 'I'}, 'I', "tener", "tener", "to have"}, // its own model heads a family
        {{"ser", "", 'I'}, 'I', "", "ser", "to be"},
        {{"devolver", "", 's'}, 's', "mover", "mover", ""}, // a model missing from the list
        {{"comer", "", 'r'}, '\0', "", "", ""},
        {{"vivir", "", 'i'}, 'i', "", "", ""}, // no family fits
    };
    for (const TCase& C : Cases) {
        const TResolvedVerb R = ModelList.Resolve(C.Verb);
        // The letter belongs in the label because "comer" occurs twice, once with 'R' and once
        // with 'r'.
        const std::string Name = C.Verb.Infinitive + " " + std::string(1, C.Verb.ClassLetter);
        EXPECT_EQ(R.Verb.Infinitive, C.Verb.Infinitive) << Name;
        // Class is null when no rule knows the letter. Turning that into '\0' lets a row state it
        // as an ordinary expected value and avoids reading through null.
        EXPECT_EQ(R.Class ? R.Class->Letter : '\0', C.Class) << Name;
        EXPECT_EQ(R.Family ? std::string(R.Family->Model) : "", C.Family) << Name;
        EXPECT_EQ(R.ModelVerb.Infinitive, C.Model) << Name;
        EXPECT_EQ(R.ModelVerb.Note, C.ModelNote) << Name;
    }
}

struct TNameCase {
    const char* Name;
    std::string Infinitive;
    std::string FileName;
};

void PrintTo(const TNameCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class ModelFileNames : public ::testing::TestWithParam<TNameCase> {};

// The data format's names, one pair per slot: a change of a word shown to the
// learner must not move them.
TEST(ModelFileSections, SectionAndKeyOfEachKindOfSlot)
{
    struct TCase {
        TSlot Slot;
        const char* Section;
        // The first digit is the number, 1 for singular and 2 for plural, and the second the
        // person: third person plural gives "P23". Slots without number and person use "P00".
        const char* Key;
    };
    const TCase Cases[] = {
        {{TMood::Infinitive, TTense::Infinitive}, "infinitive", "P00"},
        {{TMood::Participle, TTense::Gerund}, "gerund", "P00"},
        {{TMood::Participle, TTense::PastParticiple}, "past_participle", "P00"},
        {{TMood::Imperative, TTense::Imperative, TNumber::Plural, TPerson::Third}, "imperative", "P23"},
        {{TMood::Indicative, TTense::Present, TNumber::Singular, TPerson::First},
         "indicative_present",
         "P11"},
        {{TMood::Indicative, TTense::Imperfect, TNumber::Singular, TPerson::Third},
         "indicative_imperfect",
         "P13"},
        {{TMood::Indicative, TTense::Preterite, TNumber::Plural, TPerson::Second},
         "indicative_preterite",
         "P22"},
        {{TMood::Indicative, TTense::Future, TNumber::Singular, TPerson::Second}, "indicative_future", "P12"},
        {{TMood::Indicative, TTense::Conditional, TNumber::Plural, TPerson::First},
         "indicative_conditional",
         "P21"},
        {{TMood::Subjunctive, TTense::Present, TNumber::Plural, TPerson::Third},
         "subjunctive_present",
         "P23"},
        {{TMood::Subjunctive, TTense::Imperfect, TNumber::Singular, TPerson::Second},
         "subjunctive_imperfect",
         "P12"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Section);
        EXPECT_EQ(SectionName(C.Slot), C.Section);
        EXPECT_EQ(KeyName(C.Slot), C.Key);
    }
    // The set drops repeated pairs, so its size reaches SlotCount only if that many slots have
    // different names. Two slots with the same section and key would read the same line of a model
    // file and make the count fall short.
    std::set<std::pair<std::string_view, std::string_view>> Names;
    for (const TSlot& S : SlotsInFillOrder()) {
        EXPECT_FALSE(SectionName(S).empty());
        Names.emplace(SectionName(S), KeyName(S));
    }
    EXPECT_EQ(Names.size(), SlotCount);
}

TEST_P(ModelFileNames, IsVerbsFolderInfinitiveAndIni)
{
    EXPECT_EQ(ModelFileNameOf(TVerb{GetParam().Infinitive, "", 'S'}), GetParam().FileName);
}

INSTANTIATE_TEST_SUITE_P(Names, ModelFileNames,
                         ::testing::Values(TNameCase{"Plain", "vender", "./verbs/vender.ini"},
                                           TNameCase{"EmptyInfinitive", "", "./verbs/.ini"},
                                           TNameCase{"MultiByte", "tañer", "./verbs/tañer.ini"},
                                           TNameCase{"BackslashBecomesSlash", "a\\b", "./verbs/a/b.ini"},
                                           TNameCase{"EveryBackslashConverted", "\\a\\", "./verbs//a/.ini"}),
                         [](const ::testing::TestParamInfo<TNameCase>& Info) {
                             return std::string(Info.param.Name);
                         });

// A scratch folder with a verbs/ directory, as the working directory.
class ModelFileCache : public ::testing::Test {
protected:
    // The scratch folder has to be in place before a test writes or opens a model, as WriteModel
    // and the cache both use paths relative to the working directory.
    void SetUp() override
    {
        Scratch.emplace("quellar-modelcache");
        Cache.Clear();
    }
    void TearDown() override
    {
        Scratch.reset();
        Cache.Clear();
    }
    // The ofstream is a temporary, so it is flushed and closed at the end of the statement and the
    // next OpenModelFile sees the complete file. Opening truncates, so a second call for the same
    // infinitive replaces the content. The verbs/ directory must exist already: a stream that
    // cannot open writes nothing and reports nothing.
    static void WriteModel(const std::string& Infinitive, const std::string& Value)
    {
        std::ofstream("verbs/" + Infinitive + ".ini", std::ios::binary)
            << "[infinitive]\nP00=" << Value << "\n";
    }
    // The third argument is the default, so an empty result means that the current reader has no
    // such value, as after a missing file.
    std::string OpenInfinitive() const { return Cache.ModelFile().ReadString("infinitive", "P00", ""); }

    TModelFileCache Cache;
    std::optional<coretest::TScratchDataFolder> Scratch;
};

// Changing the file on disk between the two opens makes a second read visible: it would give the
// new text instead of "first".
TEST_F(ModelFileCache, SameNameKeepsTheReaderAndDoesNotReadAgain)
{
    WriteModel("alpha", "first");
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});
    EXPECT_EQ(Cache.State(), TModelFileState::Forms);
    EXPECT_EQ(OpenInfinitive(), "first");
    EXPECT_EQ(Cache.ModelFileName(), "./verbs/alpha.ini");

    WriteModel("alpha", "changed on disk");
    // Only the infinitive counts, not the rest of the record.
    Cache.OpenModelFile(TVerb{"alpha", "another note", 'S'});
    EXPECT_EQ(Cache.State(), TModelFileState::Forms);
    EXPECT_EQ(OpenInfinitive(), "first");
}

// The cache holds one model at a time. Opening "beta" drops "alpha", so the change made to
// alpha.ini in the meantime is seen when "alpha" is opened again, although no Clear came between.
TEST_F(ModelFileCache, AnotherNameReplacesTheReader)
{
    WriteModel("alpha", "alpha--er");
    WriteModel("beta", "beta--er");
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});
    EXPECT_EQ(OpenInfinitive(), "alpha--er");
    WriteModel("alpha", "alpha changed");

    Cache.OpenModelFile(TVerb{"beta", "", 'I'});
    EXPECT_EQ(Cache.ModelFileName(), "./verbs/beta.ini");
    EXPECT_EQ(OpenInfinitive(), "beta--er");

    // Back to the first model: its file is read afresh.
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});
    EXPECT_EQ(Cache.ModelFileName(), "./verbs/alpha.ini");
    EXPECT_EQ(OpenInfinitive(), "alpha changed");
}

// A model is opened first so that the reader holds a value. The empty results then show that a
// failed open replaces the reader instead of leaving the forms of the previous verb in place.
TEST_F(ModelFileCache, MissingFileAndNoVerbGiveAnEmptyReaderWithTheirName)
{
    WriteModel("alpha", "alpha--er");
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});

    EXPECT_NO_THROW(Cache.OpenModelFile(TVerb{"nosuchmodel", "", 'I'}));
    EXPECT_EQ(Cache.ModelFileName(), "./verbs/nosuchmodel.ini");
    EXPECT_EQ(OpenInfinitive(), "");

    EXPECT_NO_THROW(Cache.OpenModelFile(NoVerb));
    EXPECT_EQ(Cache.ModelFileName(), "./verbs/.ini");
    EXPECT_EQ(OpenInfinitive(), "");
}

TEST_F(ModelFileCache, ClearedCacheReadsTheSameFileAfresh)
{
    WriteModel("alpha", "first");
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});
    WriteModel("alpha", "second");
    Cache.Clear();
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});
    EXPECT_EQ(OpenInfinitive(), "second");
}

// Model names that would reach a file outside ./verbs/ (or below it). The
// fixture holds such files, so a reader that followed the name would find a value.
class UnsafeModelName : public ::testing::TestWithParam<const char*> {};

TEST_P(UnsafeModelName, GivesAnEmptyReaderAndReadsNoFile)
{
    TWorkingDir Dir(FixturePath("modelfiles"));
    TModelFileCache Cache;
    // Were these files absent, a reader that did follow the name would come back empty too, and
    // the test would pass without proving anything.
    ASSERT_TRUE(fs::exists("secret.ini"));
    ASSERT_TRUE(fs::exists("verbs/sub/inner.ini"));
    Cache.Clear();
    Cache.OpenModelFile(TVerb{"alpha", "", 'I'});
    ASSERT_EQ(Cache.ModelFile().ReadString("infinitive", "P00", ""), "alpha--er");

    const TVerb Unsafe{GetParam(), "", 'I'};
    Cache.OpenModelFile(Unsafe);
    EXPECT_EQ(Cache.ModelFile().ReadString("infinitive", "P00", ""), "");
    EXPECT_EQ(Cache.ModelFileName(), ModelFileNameOf(Unsafe));

    // A safe name afterwards is read as usual.
    Cache.OpenModelFile(TVerb{"beta", "", 'I'});
    EXPECT_EQ(Cache.ModelFile().ReadString("infinitive", "P00", ""), "beta--er");
    Cache.Clear();
}

// The backslash rows matter because ModelFileNameOf turns them into slashes: "..\secret" becomes
// "./verbs/../secret.ini". "../verbs/alpha" leads back to a file inside the folder that was read a
// moment before, and is expected to give nothing all the same.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeModelName,
                         ::testing::Values("../secret", "..\\secret", "sub/inner", "sub\\inner", "..",
                                           "../verbs/alpha", "/etc/passwd"));

} // namespace

namespace {

class ModelFileStates : public ModelFileCache {};

// Both opens use the same name, which for a file with forms would keep the reader. Here the second
// open has to go to the disk again, so a file put back while the program runs is found without a
// Clear.
TEST_F(ModelFileStates, AMissingFileIsLookedForAgainOnTheNextOpen)
{
    EXPECT_EQ(Cache.OpenModelFile(TVerb{"alpha", "", 'I'}), TModelFileState::Missing);
    EXPECT_EQ(Cache.ModelFileName(), "./verbs/alpha.ini");
    WriteModel("alpha", "back--er");
    // The same name again: a missing file is not remembered as missing.
    EXPECT_EQ(Cache.OpenModelFile(TVerb{"alpha", "", 'I'}), TModelFileState::Forms);
    EXPECT_EQ(OpenInfinitive(), "back--er");
}

TEST_F(ModelFileStates, EachStateSaysWhatWasFound)
{
    struct TCase {
        const char* Name;
        std::string Infinitive;
        // An empty string is not the same as null: it makes a file without content, which is
        // NoForms and not Missing.
        const char* Content; // null: no file
        TModelFileState Expected;
        const char* Problem; // in ModelFileProblem's text; empty for none
    };
    // The "beta" file has a known section, but P99 is no slot's key, so it counts as holding no
    // forms. The length 7 keeps the NUL and the "x" in the string; without it the name would end
    // at "alpha", which is read normally. No file is written for "../alpha", yet Refused is
    // expected, so the verdict on the name takes precedence over the absence of the file.
    const TCase Cases[] = {
        {"forms", "alpha", "[indicative_present]\nP11=alph--o\n", TModelFileState::Forms, ""},
        {"a file without one slot", "beta", "[x]\ny=z\n[infinitive]\nP99=a\n", TModelFileState::NoForms,
         "holds no forms"},
        {"an empty file", "gamma", "", TModelFileState::NoForms, "holds no forms"},
        {"no file", "delta", nullptr, TModelFileState::Missing, "is missing"},
        {"a name out of the folder", "../alpha", nullptr, TModelFileState::Refused, "is refused"},
        {"a NUL byte in the name", std::string("alpha\0x", 7), nullptr, TModelFileState::Refused,
         "is refused"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string& Infinitive = C.Infinitive;
        if (C.Content) std::ofstream("verbs/" + Infinitive + ".ini", std::ios::binary) << C.Content;
        EXPECT_EQ(Cache.OpenModelFile(TVerb{Infinitive, "", 'I'}), C.Expected);
        EXPECT_EQ(Cache.State(), C.Expected);
        const std::string Problem = ModelFileProblem(C.Expected, Cache.ModelFileName());
        if (*C.Problem) {
            EXPECT_NE(Problem.find(C.Problem), std::string::npos) << Problem;
        } else {
            EXPECT_EQ(Problem, "");
        }
        if (C.Expected != TModelFileState::Forms) {
            EXPECT_EQ(OpenInfinitive(), "");
        }
    }
}

} // namespace

namespace {

// The table itself: every family is found from its own line and from a
// member of its class, and says what its stored forms must begin with.
TEST(ModelTable, EveryFamilyIsReachedAndNamesItsStart)
{
    struct TCase {
        const char* Model;
        const char* Member; // a verb of the family's member class
        const char* Unstressed;
        const char* Stressed;
    };
    // "perder" and "mover" need two starts because their stem vowel changes under stress: "perd"
    // against "pierd", "mov" against "muev". An empty start, as for "tener", demands nothing of a
    // stored form.
    const TCase Cases[] = {
        {"vender", "comer", "vend", "vend"}, {"hacer", "satisfacer", "h", "h"},
        {"tener", "mantener", "", ""},       {"poner", "componer", "", ""},
        {"traer", "atraer", "", ""},         {"caer", "decaer", "", ""},
        {"leer", "creer", "le", "le"},       {"perder", "entender", "perd", "pierd"},
        {"mover", "morder", "mov", "muev"},
    };
    // A family added to the table without a row here fails at once, so the rows below keep
    // covering the whole table.
    ASSERT_EQ(ModelFamilies().size(), std::size(Cases));
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Model);
        const TModelFamily* F = FindModelFamily(C.Model);
        ASSERT_NE(F, nullptr);
        const TClassLetter* Own = FindClassLetter(F->OwnLetter);
        ASSERT_NE(Own, nullptr);
        // The model's own line leads to the model itself.
        EXPECT_EQ(ModelNameOf(*FindClassLetter(F->OwnLetter), C.Model), C.Model);
        EXPECT_EQ(ModelNameOf(*FindClassLetter(F->MemberLetter), C.Member), C.Model);
        EXPECT_EQ(RequiredStart(*F, false), C.Unstressed);
        EXPECT_EQ(RequiredStart(*F, true), C.Stressed);
    }
    EXPECT_EQ(FindModelFamily("comer"), nullptr);
    EXPECT_EQ(FindClassLetter('r'), nullptr);
    EXPECT_EQ(FindClassLetter('?'), nullptr);
}

} // namespace
