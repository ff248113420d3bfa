// Exercise questions: the selection and which verbs it admits, the draw
// of a verb and of a slot within the learner's selection, the question text,
// the expected answer without markup, and the success rate.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixtures.h"
#include "grammar_words.h"
#include "qlr_exercise.h"
#include "qlr_model_file.h"
#include "qlr_verb.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

using coretest::FixturePath;
using coretest::TWorkingDir;

// Compares the tail of S with Suffix. The size test has to come first: with a Suffix longer than S
// the unsigned subtraction would wrap to a huge position, and compare throws std::out_of_range for
// a position past the end.
bool EndsWith(const std::string& S, const std::string& Suffix)
{
    return S.size() >= Suffix.size() && S.compare(S.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

bool StartsWith(const std::string& S, const std::string& Prefix)
{
    // compare cuts the range at the end of S, so an S shorter than Prefix compares unequal and
    // needs no size test of its own. An empty Prefix matches any S.
    return S.compare(0, Prefix.size(), Prefix) == 0;
}

bool Contains(const std::string& S, const std::string& Part)
{
    return S.find(Part) != std::string::npos;
}

// --- fixtures ----------------------------------------------------------------

struct TSelection {
    // Every flag starts off, so a designated initializer names just what a test chooses. Such
    // initializers must follow the declaration order: moods, then genders, then forms.
    bool Ind = false, Subj = false, Imp = false, Part = false;
    bool Masc = false, Fem = false, Aff = false, Neg = false;
};

// One gender and one form, so the texts drawn from it with the default display carry neither ",
// fem" nor "(negative)".
const TSelection DefaultSelection{.Ind = true, .Subj = true, .Masc = true, .Aff = true};
// All four moods but a single gender and form. This is the selection whose questions
// ComerQuestions lists in full; adding Fem or Neg here would produce texts that are not in that
// map.
const TSelection EveryMood{.Ind = true, .Subj = true, .Imp = true, .Part = true, .Masc = true, .Aff = true};
const TSelection Everything{.Ind = true,
                            .Subj = true,
                            .Imp = true,
                            .Part = true,
                            .Masc = true,
                            .Fem = true,
                            .Aff = true,
                            .Neg = true};

// Holds just the two strings that most tests compare. It hides the library's type of the same name
// inside this namespace, which is why the full question is written as qlr::TQuestion below.
struct TQuestion {
    std::string Text, Answer;
};

using enum TVerbGroup;
const TClassSet AllClasses{Regular, Irregular, SemiIrregular};

// The selection with these verb classes, moods, forms and genders.
TExerciseSelection ExerciseSelection(const TSelection& S, TClassSet Classes = AllClasses)
{
    // A default TExerciseSelection already has a choice in every group, as the "the defaults" case
    // of the MissingChoice test shows. Each group is therefore emptied and then written from the
    // flags, so that the result depends on S and Classes alone and a group whose flags are all off
    // really ends up empty.
    TExerciseSelection E;
    E.Classes = Classes;
    E.Moods = {};
    E.Moods.Set(TMood::Indicative, S.Ind);
    E.Moods.Set(TMood::Subjunctive, S.Subj);
    E.Moods.Set(TMood::Imperative, S.Imp);
    E.Moods.Set(TMood::Participle, S.Part);
    E.Forms = {};
    E.Forms.Set(TForm::Affirmative, S.Aff);
    E.Forms.Set(TForm::Negative, S.Neg);
    E.Genders = {};
    E.Genders.Set(TGender::Masculine, S.Masc);
    E.Genders.Set(TGender::Feminine, S.Fem);
    return E;
}

// One row of the class table: the classes chosen and the letters that a verb may then carry.
struct TAdmitCase {
    const char* Name;
    TClassSet Classes;
    std::string Admitted; // the class letters of Letters that it admits
};

TEST(VerbAdmitted, EachChoiceOfClassesAdmitsItsClassLetters)
{
    // The length is given because the last letter is '\0'. Built from the literal alone, the
    // string would stop before it and the verb without a class letter would go untested. The count
    // of 11 must follow any change to the literal.
    const std::string Letters("RTIiSsrt?X\0", 11);
    // A letter outside the three pairs of classes, such as 'T', 'r' or '?', is admitted when all
    // three classes are chosen and by no smaller choice. {Regular} takes 'R' but neither 'T' nor
    // 'r', while {Irregular} takes both 'I' and 'i'.
    const TAdmitCase Cases[] = {
        {"all three", AllClasses, Letters},
        {"regular", {Regular}, "R"},
        {"irregular", {Irregular}, "Ii"},
        {"semi-irregular", {SemiIrregular}, "Ss"},
        {"regular and irregular", {Regular, Irregular}, "RIi"},
        {"regular and semi-irregular", {Regular, SemiIrregular}, "RSs"},
        {"semi-irregular and irregular", {SemiIrregular, Irregular}, "IiSs"},
        {"none", {}, ""},
    };
    // Checks all 11 letters against each choice, so a letter wrongly admitted fails as well as one
    // wrongly refused. The message prints the letter as a number because '\0' would not show.
    for (const TAdmitCase& C : Cases)
        for (char Letter : Letters)
            EXPECT_EQ(VerbAdmitted(ExerciseSelection({}, C.Classes), FindClassLetter(Letter)),
                      C.Admitted.find(Letter) != std::string::npos)
                << C.Name << ", class letter code " << int(Letter);
}

TEST(MissingChoice, NamesTheFirstEmptyGroupInTheDialogsOrder)
{
    struct TCase {
        const char* Name;
        TExerciseSelection Selection;
        std::optional<TChoiceGroup> Missing;
    };
    // The least that fills moods, genders and forms. Verb classes are passed separately, so each
    // case can empty one group while the others stay filled.
    const TSelection Full{.Ind = true, .Masc = true, .Aff = true};
    // Where several groups are empty, the earlier one must be reported: with nothing chosen at all
    // it is Verbs, and with moods and genders both missing it is Moods. A complete selection gives
    // no value.
    const TCase Cases[] = {
        {"the defaults", TExerciseSelection{}, std::nullopt},
        {"one of each", ExerciseSelection(Full, {SemiIrregular}), std::nullopt},
        {"nothing at all", ExerciseSelection({}, {}), TChoiceGroup::Verbs},
        {"no verbs", ExerciseSelection(Full, {}), TChoiceGroup::Verbs},
        {"no moods", ExerciseSelection({.Masc = true, .Aff = true}), TChoiceGroup::Moods},
        {"no moods and no genders", ExerciseSelection({.Aff = true}), TChoiceGroup::Moods},
        {"no forms", ExerciseSelection({.Part = true, .Fem = true}), TChoiceGroup::Forms},
        {"no genders", ExerciseSelection({.Imp = true, .Neg = true}), TChoiceGroup::Genders},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(MissingChoice(C.Selection), C.Missing) << C.Name;
}

TEST(ExerciseSelection, EachChoiceIsSetAndReadInItsOwnGroup)
{
    const TChoice Choices[] = {
        Regular,           Irregular,         SemiIrregular,      TMood::Indicative, TMood::Subjunctive,
        TMood::Imperative, TMood::Participle, TForm::Affirmative, TForm::Negative,   TGender::Masculine,
        TGender::Feminine};
    const TChoiceGroup Groups[] = {TChoiceGroup::Verbs,   TChoiceGroup::Verbs,  TChoiceGroup::Verbs,
                                   TChoiceGroup::Moods,   TChoiceGroup::Moods,  TChoiceGroup::Moods,
                                   TChoiceGroup::Moods,   TChoiceGroup::Forms,  TChoiceGroup::Forms,
                                   TChoiceGroup::Genders, TChoiceGroup::Genders};
    for (std::size_t I = 0; I < std::size(Choices); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(GroupOf(Choices[I]), Groups[I]);
        // Starting from a selection with nothing chosen, one choice is set and all 11 are read
        // back. Just the one that was set may answer true, which catches a choice stored in
        // another group, for example a gender that also turns on the form at the same place in its
        // own group.
        TExerciseSelection Only = ExerciseSelection({}, {});
        SetChosen(Only, Choices[I], true);
        for (std::size_t J = 0; J < std::size(Choices); ++J)
            EXPECT_EQ(IsChosen(Only, Choices[J]), I == J) << J;
        // Taking the choice back must restore a selection equal to the empty one, so setting and
        // clearing leave nothing behind in any group.
        SetChosen(Only, Choices[I], false);
        EXPECT_EQ(Only, ExerciseSelection({}, {}));
    }
}

// The verbs used with an explicit model. Comer is asked from the file of Vender, and Detener from
// that of Tener with the prefix "de" put before its forms; Tener and Soler are their own models.
const TVerb Comer{"comer", "to eat", 'R'};
const TVerb Vender{"vender", "to sell", 'R'};
const TVerb Tener{"tener", "to have", 'I'};
const TVerb Detener{"detener", "to stop", 'i'};
const TVerb Soler{"soler", "to be used to", 'S'};

// Shared ground for the tests that draw. There are two ways in: Open followed by Ask or Tally,
// which read a model file the test has chosen, or Pick, which draws the verb as well and lets
// Cache open the file that belongs to it. Random advances with every draw, so results depend on
// the order of calls within a test.
class Exercise : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cache.Clear();
        // The fixed seed gives each test the same sequence of draws on every run, so the checks on
        // shares below do not pass one time and fail the next. Changing the seed, or adding draws
        // before a check, changes the counts that are compared.
        Random.SeedRandom(20240611u);
    }

    // Makes the model form file of the exercise fixture the open ModelFile.
    void Open(const TVerb& ModelVerb)
    {
        // The cache opens paths relative to the working directory, such as "./verbs/vender.ini",
        // so the fixture directory has to be in place first. The object needs a name: an unnamed
        // temporary would be destroyed before the next line ran.
        TWorkingDir Dir(FixturePath("exercise"));
        Cache.OpenModelFile(ModelVerb);
    }

    // Draws one question for a given verb. It opens nothing itself: the test calls Open with the
    // same ModelVerb beforehand, or sets File, or leaves both out on purpose to see what happens
    // without forms.
    TQuestion Ask(const TVerb& Verb, const TVerb& ModelVerb, const TSelection& S, bool UseImpPron = false,
                  TExDisplayOptions Display = {})
    {
        // The verb is resolved against its model here, while the forms come from File or the
        // cache. The two are independent arguments, so a mismatch between ModelVerb and the open
        // file is not noticed at this point.
        const qlr::TQuestion Q =
            MakeQuestion(coretest::Resolved(Verb, ModelVerb), ExerciseSelection(S), {UseImpPron, Display},
                         File ? *File : Cache.ModelFile(), Random);
        // Drawing the slot must not change which verb the question is about; checking it here
        // covers every test that goes through Ask or Tally.
        EXPECT_EQ(Q.Verb.Verb.Infinitive, Verb.Infinitive);
        return {Q.QuestionText, Q.ExpectedAnswer};
    }

    // How often each question text came up in Draws questions.
    std::map<std::string, int> Tally(const TVerb& Verb, const TVerb& ModelVerb, const TSelection& S,
                                     int Draws, bool UseImpPron = false, TExDisplayOptions Display = {})
    {
        std::map<std::string, int> Counts;
        // operator[] adds a text with count 0 the first time it comes up. A text that was never
        // drawn has no entry, so a reader of the map must treat a missing key as 0. The counts add
        // up to Draws.
        for (int I = 0; I < Draws; ++I)
            ++Counts[Ask(Verb, ModelVerb, S, UseImpPron, Display).Text];
        return Counts;
    }

    // Verb, text and answer of a picked question. The tests unpack it with structured bindings, so
    // the order of these members matters to them.
    struct TPicked {
        TVerb CurVerb;
        std::string Text, Answer;
    };
    // Draws a verb from the list and then a question on it. The file that the drawn verb needs is
    // opened through Cache, so the caller must keep a TWorkingDir on the fixture alive around the
    // calls. File plays no part here, and the question options stay at their defaults.
    TPicked Pick(const TVerbList& Verbs, TClassSet Classes, const TSelection& S)
    {
        const qlr::TQuestion Q = PickExerciseVerb(Verbs, ExerciseSelection(S, Classes), {}, Cache, Random);
        return {Q.Verb.Verb, Q.QuestionText, Q.ExpectedAnswer};
    }

    TModelFileCache Cache;
    TRandom Random;
    // Not owned: the test that sets it keeps the TIniFile alive until its last Ask.
    const TIniFile* File = nullptr; // read instead of the cache's file when set
};

// Sum of the counts of the texts that Match accepts, as a share of Draws.
template <typename TMatch> double Share(const std::map<std::string, int>& Counts, int Draws, TMatch Match)
{
    // Adds up counts rather than texts, so a text drawn 300 times weighs 300. Draws must be the
    // number that was passed to Tally, or the result is no longer a share of the whole.
    int N = 0;
    for (const auto& [Text, Count] : Counts)
        if (Match(Text)) N += Count;
    return static_cast<double>(N) / Draws;
}

// Reads the mood back from a question text. The default display leaves out the word "indicative",
// so that mood has no mark of its own and is what remains when the others do not match: "comer,
// present, 1st pers sg" falls through to the last line. The leading comma ties each match to the
// start of the slot, after the verb.
std::string MoodOf(const std::string& Text)
{
    if (Contains(Text, ", subjunctive ")) return "subjunctive";
    if (Contains(Text, ", imperative")) return "imperative";
    if (Contains(Text, ", gerund") || Contains(Text, ", past participle")) return "participle";
    return "indicative";
}

// --- question texts and answers ---------------------------------------------

// Every question on "comer" in the masculine affirmative with the default
// display options, and its answer.
const std::map<std::string, std::string> ComerQuestions{
    {"comer, gerund", "comiendo"},
    {"comer, past participle", "comido"},
    {"comer, imperative, 2nd pers sg", "come"},
    {"comer, imperative, 3rd pers sg", "coma"},
    {"comer, imperative, 1st pers pl", "comamos"},
    {"comer, imperative, 2nd pers pl", "comed"},
    {"comer, imperative, 3rd pers pl", "coman"},
    {"comer, present, 1st pers sg", "yo como"},
    {"comer, present, 2nd pers sg", "tú comes"},
    {"comer, present, 3rd pers sg", "él come"},
    {"comer, present, 1st pers pl", "nosotros comemos"},
    {"comer, present, 2nd pers pl", "vosotros coméis"},
    {"comer, present, 3rd pers pl", "ellos comen"},
    {"comer, imperfect, 1st pers sg", "yo comía"},
    {"comer, imperfect, 2nd pers sg", "tú comías"},
    {"comer, imperfect, 3rd pers sg", "él comía"},
    {"comer, imperfect, 1st pers pl", "nosotros comíamos"},
    {"comer, imperfect, 2nd pers pl", "vosotros comíais"},
    {"comer, imperfect, 3rd pers pl", "ellos comían"},
    {"comer, preterite, 1st pers sg", "yo comí"},
    {"comer, preterite, 2nd pers sg", "tú comiste"},
    {"comer, preterite, 3rd pers sg", "él comió"},
    {"comer, preterite, 1st pers pl", "nosotros comimos"},
    {"comer, preterite, 2nd pers pl", "vosotros comisteis"},
    {"comer, preterite, 3rd pers pl", "ellos comieron"},
    {"comer, future, 1st pers sg", "yo comeré"},
    {"comer, future, 2nd pers sg", "tú comerás"},
    {"comer, future, 3rd pers sg", "él comerá"},
    {"comer, future, 1st pers pl", "nosotros comeremos"},
    {"comer, future, 2nd pers pl", "vosotros comeréis"},
    {"comer, future, 3rd pers pl", "ellos comerán"},
    {"comer, conditional, 1st pers sg", "yo comería"},
    {"comer, conditional, 2nd pers sg", "tú comerías"},
    {"comer, conditional, 3rd pers sg", "él comería"},
    {"comer, conditional, 1st pers pl", "nosotros comeríamos"},
    {"comer, conditional, 2nd pers pl", "vosotros comeríais"},
    {"comer, conditional, 3rd pers pl", "ellos comerían"},
    {"comer, subjunctive present, 1st pers sg", "yo coma"},
    {"comer, subjunctive present, 2nd pers sg", "tú comas"},
    {"comer, subjunctive present, 3rd pers sg", "él coma"},
    {"comer, subjunctive present, 1st pers pl", "nosotros comamos"},
    {"comer, subjunctive present, 2nd pers pl", "vosotros comáis"},
    {"comer, subjunctive present, 3rd pers pl", "ellos coman"},
    {"comer, subjunctive imperfect, 1st pers sg", "yo comiera"},
    {"comer, subjunctive imperfect, 2nd pers sg", "tú comieras"},
    {"comer, subjunctive imperfect, 3rd pers sg", "él comiera"},
    {"comer, subjunctive imperfect, 1st pers pl", "nosotros comiéramos"},
    {"comer, subjunctive imperfect, 2nd pers pl", "vosotros comierais"},
    {"comer, subjunctive imperfect, 3rd pers pl", "ellos comieran"},
};

TEST_F(Exercise, EveryQuestionOnARegularVerbHasItsTextAndAnswer)
{
    // Comer is regular and takes its endings from the file of Vender, so the answers also show
    // that the stem comes from the verb asked and not from the model.
    Open(Vender);
    std::set<std::string> Seen;
    // The number of draws must make it practically certain that each text turns up. The rarest are
    // the indicative ones: 9/21 for the mood, 1/5 for the tense and 1/6 for number and person give
    // 1/70, or about 286 expected in 20000 draws.
    for (int I = 0; I < 20000; ++I) {
        const TQuestion Q = Ask(Comer, Vender, EveryMood);
        const auto Found = ComerQuestions.find(Q.Text);
        // An ASSERT, because the next line dereferences the iterator, which must not happen with
        // end(). It also reports any text outside the table, such as an imperative in the 1st
        // person singular.
        ASSERT_NE(Found, ComerQuestions.end()) << "unexpected question \"" << Q.Text << "\"";
        EXPECT_EQ(Q.Answer, Found->second) << Q.Text;
        Seen.insert(Q.Text);
    }
    // Each text seen was found in the table, so equal sizes mean that the two sets are the same
    // and no question is left out.
    EXPECT_EQ(Seen.size(), ComerQuestions.size());
}

// One expected question: what to ask, with which options, and the text and answer that must appear
// together.
struct TTextCase {
    const char* Name;
    TVerb Verb, ModelVerb;
    TSelection Selection;
    bool UseImpPron;
    TExDisplayOptions Display;
    std::string Text, Answer;
};

// GoogleTest finds this overload through the namespace of the argument and uses it in its
// messages. Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const TTextCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

// Adds the parameter to the shared fixture. Exercise already derives from ::testing::Test, so
// WithParamInterface is used here and not TestWithParam, which would bring in a second Test base.
class QuestionText : public Exercise, public ::testing::WithParamInterface<TTextCase> {};

// The slot is drawn at random: the question must come up within the draws,
// and then carry its answer.
TEST_P(QuestionText, ComesUpWithItsAnswer)
{
    const TTextCase& C = GetParam();
    Open(C.ModelVerb);
    bool Found = false;
    // Stops at the first hit. The rarest question in the table is a single indicative slot, drawn
    // with chance 1/30, so 5000 draws would bring it up about 167 times; if it is absent after all
    // of them, the text is not being produced.
    for (int I = 0; I < 5000 && !Found; ++I) {
        const TQuestion Q = Ask(C.Verb, C.ModelVerb, C.Selection, C.UseImpPron, C.Display);
        if (Q.Text != C.Text) continue;
        Found = true;
        EXPECT_EQ(Q.Answer, C.Answer);
    }
    EXPECT_TRUE(Found) << "\"" << C.Text << "\" never came up";
}

// With NoInd set, the word "indicative" is left out of the text, and with NoAff set,
// "(affirmative)" is. Both are set by default. The negative is named under each of the four
// combinations.
const TExDisplayOptions BothOn{};
const TExDisplayOptions ShowInd{.NoInd = false, .NoAff = true};
const TExDisplayOptions ShowAff{.NoInd = true, .NoAff = false};
const TExDisplayOptions BothOff{.NoInd = false, .NoAff = false};

// The cases are chosen to differ in one respect. "tú detén" and "tú ten" show the accent that the
// prefix makes necessary on the same model form. "comer, past participle, fem" keeps the answer
// "comido": the gender is named but does not change the participle. The subjunctive keeps its mood
// word whatever NoInd says. The names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Slots, QuestionText,
    ::testing::Values(
        TTextCase{"IndicativeDefault", Comer, Vender, TSelection{.Ind = true, .Masc = true, .Aff = true},
                  false, BothOn, "comer, present, 1st pers sg", "yo como"},
        TTextCase{"IndicativeShown", Comer, Vender, TSelection{.Ind = true, .Masc = true, .Aff = true}, false,
                  ShowInd, "comer, indicative present, 1st pers sg", "yo como"},
        TTextCase{"SubjunctiveFeminineNegative", Comer, Vender,
                  TSelection{.Subj = true, .Fem = true, .Neg = true}, false, BothOn,
                  "comer, subjunctive imperfect, 3rd pers pl, fem (negative)", "ellas no comieran"},
        TTextCase{"ImperativeAffirmativeShown", Comer, Vender,
                  TSelection{.Imp = true, .Masc = true, .Aff = true}, false, ShowAff,
                  "comer, imperative, 2nd pers sg (affirmative)", "come"},
        TTextCase{"ImperativeWithPronoun", Comer, Vender, TSelection{.Imp = true, .Masc = true, .Aff = true},
                  true, BothOn, "comer, imperative, 3rd pers pl", "ustedes coman"},
        TTextCase{"PastParticipleFeminine", Comer, Vender, TSelection{.Part = true, .Fem = true, .Aff = true},
                  false, BothOn, "comer, past participle, fem", "comido"},
        TTextCase{"GerundNegative", Comer, Vender, TSelection{.Part = true, .Masc = true, .Neg = true}, false,
                  BothOn, "comer, gerund (negative)", "no comiendo"},
        TTextCase{"BothOptionsOff", Comer, Vender, TSelection{.Ind = true, .Masc = true, .Aff = true}, false,
                  BothOff, "comer, indicative future, 2nd pers pl (affirmative)", "vosotros comeréis"},
        TTextCase{"SubjunctiveNotAffectedByTheIndicativeOption", Comer, Vender,
                  TSelection{.Subj = true, .Masc = true, .Aff = true}, false, ShowInd,
                  "comer, subjunctive present, 2nd pers sg", "tú comas"},
        TTextCase{"PrefixedVerbNegative", Detener, Tener, TSelection{.Ind = true, .Masc = true, .Neg = true},
                  false, BothOn, "detener, present, 1st pers sg (negative)", "yo no detengo"},
        TTextCase{"PrefixedVerbDiphthong", Detener, Tener, TSelection{.Ind = true, .Fem = true, .Aff = true},
                  false, BothOn, "detener, present, 3rd pers pl, fem", "ellas detienen"},
        TTextCase{"PrefixedVerbImperativeAccent", Detener, Tener,
                  TSelection{.Imp = true, .Masc = true, .Aff = true}, true, BothOn,
                  "detener, imperative, 2nd pers sg", "tú detén"},
        TTextCase{"OwnModelImperativeUnaccented", Tener, Tener,
                  TSelection{.Imp = true, .Masc = true, .Aff = true}, true, BothOn,
                  "tener, imperative, 2nd pers sg", "tú ten"},
        TTextCase{"OwnModelImperativeNegative", Tener, Tener,
                  TSelection{.Imp = true, .Fem = true, .Neg = true}, true, BothOn,
                  "tener, imperative, 2nd pers pl, fem (negative)", "vosotras no tengáis"},
        TTextCase{"OwnModelMark", Soler, Soler, TSelection{.Ind = true, .Fem = true, .Aff = true}, false,
                  BothOn, "soler, present, 3rd pers sg, fem", "ella suele"}),
    [](const ::testing::TestParamInfo<TTextCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Exercise, MissingFormGivesExactlyNa)
{
    Open(Soler);
    for (int I = 0; I < 500; ++I) {
        // Imperative pronouns, both genders and both forms are all switched on, so a pronoun or a
        // "no" could be put before the missing form. The answer must still be exactly "n/a", not
        // "tú n/a" or "no n/a".
        const TQuestion Q = Ask(
            Soler, Soler, TSelection{.Imp = true, .Masc = true, .Fem = true, .Aff = true, .Neg = true}, true);
        EXPECT_TRUE(StartsWith(Q.Text, "soler, imperative, ")) << Q.Text;
        EXPECT_EQ(Q.Answer, "n/a") << Q.Text;
    }
}

// --- draw rules ----------------------------------------------------------------

TEST_F(Exercise, OnlyParticipleGivesGerundOrPastParticipleWithoutPersons)
{
    Open(Vender);
    const int Draws = 20000;
    const TSelection Part{.Part = true, .Masc = true, .Fem = true, .Aff = true, .Neg = true};
    int Gerunds = 0;
    for (int I = 0; I < Draws; ++I) {
        // Imperative pronouns are requested and both display options are off, which gives a
        // participle question every chance to pick up extra words.
        const TQuestion Q = Ask(Comer, Vender, Part, true, BothOff);
        const bool Gerund = StartsWith(Q.Text, "comer, gerund");
        ASSERT_TRUE(Gerund || StartsWith(Q.Text, "comer, past participle")) << Q.Text;
        // Number and person are "-": no person in the text, no pronoun in the answer.
        EXPECT_FALSE(Contains(Q.Text, "pers")) << Q.Text;
        // Takes the three characters of "no " off a negative answer, so "no comiendo" and
        // "comiendo" are both compared with the bare form.
        const std::string Bare = StartsWith(Q.Answer, "no ") ? Q.Answer.substr(3) : Q.Answer;
        EXPECT_EQ(Bare, Gerund ? "comiendo" : "comido") << Q.Text;
        Gerunds += Gerund;
    }
    // With 20000 draws at one half the standard deviation of the share is about 0.0035, so the
    // 0.02 allowed is nearly six times that: wide enough for chance, narrow enough to show a
    // skewed draw.
    EXPECT_NEAR(static_cast<double>(Gerunds) / Draws, 0.5, 0.02);
}

TEST_F(Exercise, OnlyImperativeNeverAsksTheFirstPersonSingular)
{
    Open(Vender);
    const int Draws = 20000;
    const auto Counts = Tally(Comer, Vender, TSelection{.Imp = true, .Masc = true, .Aff = true}, Draws);
    // The number is drawn first, one half each. The singular then has two persons left, 1/2 * 1/2
    // = 1/4, and the plural three, 1/2 * 1/3 = 1/6. Drawing evenly among the five slots would give
    // 1/5 each and fail here.
    const std::map<std::string, double> Expected{
        {"comer, imperative, 2nd pers sg", 1.0 / 4}, {"comer, imperative, 3rd pers sg", 1.0 / 4},
        {"comer, imperative, 1st pers pl", 1.0 / 6}, {"comer, imperative, 2nd pers pl", 1.0 / 6},
        {"comer, imperative, 3rd pers pl", 1.0 / 6},
    };
    for (const auto& [Text, Count] : Counts)
        EXPECT_TRUE(Expected.count(Text)) << "unexpected question \"" << Text << "\"";
    for (const auto& [Text, P] : Expected) {
        const auto Found = Counts.find(Text);
        // Counts is const and has no entry for a text that was never drawn, so the lookup goes
        // through find and a missing text counts as 0. It then fails the comparison instead of
        // being skipped.
        const int Count = Found == Counts.end() ? 0 : Found->second;
        EXPECT_NEAR(static_cast<double>(Count) / Draws, P, 0.02) << Text;
    }
}

TEST_F(Exercise, OnlyFeminineMarksEveryQuestionFem)
{
    Open(Vender);
    const TSelection Fem{
        .Ind = true, .Subj = true, .Imp = true, .Part = true, .Fem = true, .Aff = true, .Neg = true};
    std::set<std::string> Moods;
    for (int I = 0; I < 5000; ++I) {
        // Pronouns are on so that imperative answers carry one too and their gender can be checked
        // like the others.
        const TQuestion Q = Ask(Comer, Vender, Fem, true);
        std::string Slot = Q.Text;
        // The form comes after the gender, so " (negative)", 11 characters with its space, is cut
        // off before looking for ", fem" at the end.
        if (EndsWith(Slot, " (negative)")) Slot.resize(Slot.size() - 11);
        EXPECT_TRUE(EndsWith(Slot, ", fem")) << Q.Text;
        Moods.insert(MoodOf(Q.Text));
        // The trailing space makes each entry a whole word, so "él " does not depend on what
        // follows. "yo", "tú" and "usted" are left out because they are the same for both genders.
        for (const char* Masculine : {"él ", "ellos ", "nosotros ", "vosotros "})
            EXPECT_FALSE(StartsWith(Q.Answer, Masculine)) << Q.Text << " -> " << Q.Answer;
    }
    // The set must hold all four moods. Otherwise the checks above could pass without having met,
    // say, a participle, which is rare at 1/21 of the draws.
    EXPECT_EQ(Moods.size(), 4u) << "participle questions included";
}

TEST_F(Exercise, OnlyNegativeEndsEveryQuestionWithTheForm)
{
    Open(Vender);
    const TSelection Neg{
        .Ind = true, .Subj = true, .Imp = true, .Part = true, .Masc = true, .Fem = true, .Neg = true};
    for (const TExDisplayOptions& Display : {BothOn, ShowInd, ShowAff, BothOff})
        for (int I = 0; I < 2000; ++I) {
            // Alternates between imperatives with and without a pronoun under each display
            // setting, so hiding the affirmative is shown not to hide the negative.
            const TQuestion Q = Ask(Comer, Vender, Neg, I % 2 == 0, Display);
            EXPECT_TRUE(EndsWith(Q.Text, " (negative)")) << Q.Text;
            // "no" opens the answer where there is no pronoun, as in "no comiendo", and follows
            // the pronoun otherwise, as in "ellas no comieran".
            EXPECT_TRUE(StartsWith(Q.Answer, "no ") || Contains(Q.Answer, " no ")) << Q.Answer;
        }
}

TEST_F(Exercise, BothFormsAndBothGendersAreDrawnAboutEvenly)
{
    Open(Vender);
    const int Draws = 20000;
    // The affirmative is displayed here so that both forms can be counted by their own ending,
    // rather than one of them by the absence of the other.
    const auto Shown = Tally(Comer, Vender, Everything, Draws, false, ShowAff);
    EXPECT_NEAR(Share(Shown, Draws, [](const std::string& T) { return EndsWith(T, " (negative)"); }), 0.5,
                0.02);
    EXPECT_NEAR(Share(Shown, Draws, [](const std::string& T) { return EndsWith(T, " (affirmative)"); }), 0.5,
                0.02);
    // Searches anywhere in the text because the form follows the gender: ", fem (negative)".
    EXPECT_NEAR(Share(Shown, Draws, [](const std::string& T) { return Contains(T, "fem"); }), 0.5, 0.02);

    // With the affirmative hidden, only the negative is named.
    const auto Hidden = Tally(Comer, Vender, Everything, 2000);
    for (const auto& [Text, Count] : Hidden)
        EXPECT_TRUE(!Contains(Text, "(") || EndsWith(Text, " (negative)")) << Text;
}

TEST_F(Exercise, MoodsAreDrawnByTheirWeights)
{
    Open(Vender);
    const int Draws = 20000;
    const auto Default = Tally(Comer, Vender, DefaultSelection, Draws);
    // Builds a predicate for Share from a mood name. The inner lambda copies the pointer, which
    // stays valid because the callers pass string literals.
    const auto IsMood = [](const char* Mood) {
        return [Mood](const std::string& T) { return MoodOf(T) == Mood; };
    };
    // The weights are participle 1, imperative 3, indicative 9 and subjunctive 8, 21 in all. A
    // mood that is not chosen drops out of the total, so the default selection leaves 9 + 8 = 17.
    EXPECT_NEAR(Share(Default, Draws, IsMood("indicative")), 9.0 / 17, 0.02);
    EXPECT_NEAR(Share(Default, Draws, IsMood("subjunctive")), 8.0 / 17, 0.02);
    for (const auto& [Text, Count] : Default)
        EXPECT_FALSE(Contains(Text, "indicative")) << Text;

    const auto All = Tally(Comer, Vender, EveryMood, Draws);
    EXPECT_NEAR(Share(All, Draws, IsMood("participle")), 1.0 / 21, 0.015);
    EXPECT_NEAR(Share(All, Draws, IsMood("imperative")), 3.0 / 21, 0.015);
    EXPECT_NEAR(Share(All, Draws, IsMood("indicative")), 9.0 / 21, 0.02);
    EXPECT_NEAR(Share(All, Draws, IsMood("subjunctive")), 8.0 / 21, 0.02);

    const auto ImpAndPart =
        Tally(Comer, Vender, TSelection{.Imp = true, .Part = true, .Masc = true, .Aff = true}, Draws);
    // Only the weights 1 and 3 are left, so the participle gets 1/4 of the questions although it
    // has 1/21 of the full scale.
    EXPECT_NEAR(Share(ImpAndPart, Draws, IsMood("participle")), 1.0 / 4, 0.02);

    // Without the participle its bucket is drawn again, not given to the imperative.
    const auto ImpAndInd =
        Tally(Comer, Vender, TSelection{.Ind = true, .Imp = true, .Masc = true, .Aff = true}, Draws);
    // 3 / (3 + 9) = 0.25. Had the imperative taken over the participle's weight, its share would
    // be 4/13, about 0.31, well outside the tolerance.
    EXPECT_NEAR(Share(ImpAndInd, Draws, IsMood("imperative")), 3.0 / 12, 0.02);
}

TEST_F(Exercise, TensesNumbersAndPersonsAreDrawnUniformly)
{
    Open(Vender);
    const int Draws = 20000;
    const auto Counts = Tally(Comer, Vender, TSelection{.Ind = true, .Masc = true, .Aff = true}, Draws);
    // Tenses are matched from the start of the text, right after the verb, which works because the
    // default display puts no mood word before an indicative tense.
    for (const char* Tense : {"present", "imperfect", "preterite", "future", "conditional"})
        EXPECT_NEAR(
            Share(Counts, Draws,
                  [Tense](const std::string& T) { return StartsWith(T, std::string("comer, ") + Tense); }),
            0.2, 0.02)
            << Tense;
    EXPECT_NEAR(Share(Counts, Draws, [](const std::string& T) { return EndsWith(T, " sg"); }), 0.5, 0.02);
    // Each number has three persons in the indicative, so a person's share is 1/3 across both
    // numbers together.
    for (const char* Person : {"1st pers", "2nd pers", "3rd pers"})
        EXPECT_NEAR(Share(Counts, Draws, [Person](const std::string& T) { return Contains(T, Person); }),
                    1.0 / 3, 0.02)
            << Person;

    const auto Subj = Tally(Comer, Vender, TSelection{.Subj = true, .Masc = true, .Aff = true}, Draws);
    // The subjunctive has two tenses here, present and imperfect, hence one half and not the 1/5
    // of the indicative.
    EXPECT_NEAR(Share(Subj, Draws, [](const std::string& T) { return Contains(T, "subjunctive present"); }),
                0.5, 0.02);
}

TEST_F(Exercise, MakeQuestionWithAGroupWithoutChoiceThrows)
{
    Open(Vender);
    // Each of the three selections leaves exactly one group empty, and the verb classes default to
    // all of them. The exception can therefore be put down to that group: there is nothing to draw
    // from it, and the call reports this as std::logic_error.
    const TSelection NoMood{.Masc = true, .Fem = true, .Aff = true};
    const TSelection NoGender{.Ind = true, .Subj = true, .Aff = true};
    const TSelection NoForm{.Ind = true, .Masc = true};
    EXPECT_THROW(Ask(Comer, Vender, NoMood), std::logic_error);
    EXPECT_THROW(Ask(Comer, Vender, NoGender), std::logic_error);
    EXPECT_THROW(Ask(Comer, Vender, NoForm), std::logic_error);
}

TEST_F(Exercise, AFormMissingFromTheModelIsNotAskedForAndGivesNA)
{
    // Composed, it would be a bare pronoun ("yo no ") or, for a prefixed
    // verb, pronoun and prefix ("él de"), which would be taught as the answer.
    Cache.Clear();
    // No model file is open after Clear, so no slot has a form. The negative is chosen because its
    // leftover would be "yo no ", which looks the most like a real answer.
    for (int I = 0; I < 50; ++I)
        EXPECT_EQ(Ask(Comer, Vender, TSelection{.Ind = true, .Masc = true, .Neg = true}).Answer, "n/a");
    // A model with a single form. Put together with the pronoun and the prefix and freed of its
    // marks, it gives "yo detengo"; every other slot drawn below has nothing to build on.
    const TIniFile Own = TIniFile::FromText("[indicative_present]\nP11=ten-g--o#\n");
    // Makes Ask read this text instead of the cache, which is still empty. Own is a local of this
    // test and outlives the last Ask in the loop.
    File = &Own;
    for (int I = 0; I < 200; ++I) {
        const TQuestion Q =
            Ask(Detener, Tener, TSelection{.Ind = true, .Subj = true, .Masc = true, .Aff = true});
        // The slot is random, so either answer may come, but a composed fragment such as "él de"
        // may not.
        EXPECT_TRUE(Q.Answer == "n/a" || Q.Answer == "yo detengo") << Q.Text << " -> " << Q.Answer;
    }
}

// --- abbreviation and markup ---------------------------------------------------

TEST(AbbreviateSlot, ShortensPersonNumberAndGender)
{
    struct TCase {
        std::string Number, Person, Gender, Expected;
    };
    // The masculine adds nothing and the feminine adds "fem", with a comma before it just when
    // number and person precede it: "2nd pers pl, fem" but plain "fem".
    const TCase Cases[] = {
        {"-", "-", "masculine", ""},
        {"-", "-", "feminine", "fem"},
        {"plural", "2nd person", "feminine", "2nd pers pl, fem"},
        {"singular", "3rd person", "masculine", "3rd pers sg"},
        {"singular", "1st person", "feminine", "1st pers sg, fem"},
        {"plural", "3rd person", "masculine", "3rd pers pl"},
        // One "-" is enough to leave number and person out.
        {"-", "1st person", "feminine", "fem"},
        {"singular", "-", "masculine", ""},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(AbbreviateSlot(grammarwords::Number(C.Number), grammarwords::Person(C.Person),
                                 grammarwords::Gender(C.Gender)),
                  C.Expected)
            << C.Number << " / " << C.Person << " / " << C.Gender;
}

TEST(StripMarkup, RemovesEveryHyphenAndTheFirstOfEachMark)
{
    struct TCase {
        std::string Form, Expected;
    };
    // Hyphens all go, but of '$', '#', '*' and '+' just the first of each is removed. "yo no
    // deten-g--o#" loses three hyphens and its '#'; "a$b$" keeps the second '$'; "$#*+x$#*+" loses
    // one of each mark and keeps the later four. Text without markup, "n/a" and the empty string
    // come back unchanged.
    const TCase Cases[] = {
        {"yo no deten-g--o#", "yo no detengo"},
        {"tú beb--e", "tú bebe"},
        {"n/a", "n/a"},
        {"", ""},
        {"ten--$", "ten"},
        {"a$b$", "ab$"},
        {"$#*+x$#*+", "x$#*+"},
        {"a-b--c-d", "abcd"},
        {"ellas no le--yeran+", "ellas no leyeran"},
        {"vosotros vend--éis", "vosotros vendéis"},
        {"usted tien--e*", "usted tiene"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(StripMarkup(C.Form), C.Expected) << C.Form;
}

// --- drawing a verb ------------------------------------------------------------

// A verb list of every class; the exercise fixture holds the files of
// "vender", "tener" and "soler" only.
const TVerbList ExerciseList{
    {"comer", "", 'R'}, {"beber", "", 'T'},    {"detener", "", 'i'}, {"tener", "", 'I'},
    {"soler", "", 'S'}, {"entender", "", 's'}, {"", "", '\0'},       {"correr", "", 'r'},
};

// The file name the cache must hold after each verb was picked. "entender" leads to a file that
// the fixture does not have, and the last two verbs have no model, so the name part of their path
// is empty. The cache must record those names as well, or the next question would be read from the
// previous verb's file.
const std::map<std::string, std::string> ModelFileOfVerb{
    {"comer", "./verbs/vender.ini"},
    {"beber", "./verbs/vender.ini"},
    {"detener", "./verbs/tener.ini"},
    {"tener", "./verbs/tener.ini"},
    {"soler", "./verbs/soler.ini"},
    {"entender", "./verbs/perder.ini"},
    {"", "./verbs/.ini"},
    {"correr", "./verbs/.ini"},
};

// One choice of classes and the infinitives it must bring up from ExerciseList, no more and no
// fewer.
struct TPickCase {
    const char* Name;
    TClassSet Classes;
    std::set<std::string> Drawn;
};

void PrintTo(const TPickCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class PickVerb : public Exercise, public ::testing::WithParamInterface<TPickCase> {};

TEST_P(PickVerb, DrawsEveryAdmittedVerbAndNoOther)
{
    // Declared outside the loop because any Pick may open another model file.
    TWorkingDir Dir(FixturePath("exercise"));
    std::set<std::string> Drawn;
    // With all three classes eight entries compete, so each is expected about 375 times in 3000
    // draws, enough for the comparison of the sets at the end.
    for (int I = 0; I < 3000; ++I) {
        const auto [CurVerb, Text, Answer] = Pick(ExerciseList, GetParam().Classes, DefaultSelection);
        // The comma marks the end of the verb, so "tener" would not pass for a longer word
        // beginning the same way. For the entry with an empty infinitive the text has to begin
        // with the comma itself.
        EXPECT_TRUE(StartsWith(Text, CurVerb.Infinitive + ",")) << Text;
        // Pick leaves the cache on the file of the verb just drawn. at() throws for an infinitive
        // missing from the table, so a verb added to ExerciseList needs an entry there too.
        EXPECT_EQ(Cache.ModelFileName(), ModelFileOfVerb.at(CurVerb.Infinitive)) << CurVerb.Infinitive;
        Drawn.insert(CurVerb.Infinitive);
    }
    EXPECT_EQ(Drawn, GetParam().Drawn);
}

// 'T', 'r' and '\0' appear under "AllThree" alone: "beber" is not drawn for {Regular}, though its
// model is the same as that of "comer".
INSTANTIATE_TEST_SUITE_P(
    Classes, PickVerb,
    ::testing::Values(
        TPickCase{"AllThree",
                  AllClasses,
                  {"comer", "beber", "detener", "tener", "soler", "entender", "", "correr"}},
        TPickCase{"Regular", {Regular}, {"comer"}}, TPickCase{"Irregular", {Irregular}, {"detener", "tener"}},
        TPickCase{"SemiIrregular", {SemiIrregular}, {"soler", "entender"}},
        TPickCase{"RegularAndIrregular", {Regular, Irregular}, {"comer", "detener", "tener"}},
        TPickCase{"RegularAndSemiIrregular", {Regular, SemiIrregular}, {"comer", "soler", "entender"}},
        TPickCase{"SemiIrregularAndIrregular",
                  {SemiIrregular, Irregular},
                  {"detener", "tener", "soler", "entender"}}),
    [](const ::testing::TestParamInfo<TPickCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Exercise, PickedVerbIsAskedFromItsOwnModelFile)
{
    // Two verbs with different models, so the cache has to switch files again and again. A file
    // kept from the previous draw would give a wrong or missing form for the next verb.
    const TVerbList Verbs{{"detener", "", 'i'}, {"comer", "", 'R'}};
    TWorkingDir Dir(FixturePath("exercise"));
    std::set<std::string> Drawn;
    for (int I = 0; I < 2000; ++I) {
        const auto [CurVerb, Text, Answer] = Pick(Verbs, AllClasses, EveryMood);
        Drawn.insert(CurVerb.Infinitive);
        // "comer" is checked in full against its table. For "detener" two slots are enough, as
        // their irregular forms can come from the file of "tener" and not from that of "vender".
        // The pronoun is missing from "detén" because Pick uses the default options.
        if (CurVerb.Infinitive == "comer") {
            const auto Found = ComerQuestions.find(Text);
            ASSERT_NE(Found, ComerQuestions.end()) << Text;
            EXPECT_EQ(Answer, Found->second) << Text;
        } else if (Text == "detener, present, 1st pers sg") {
            EXPECT_EQ(Answer, "yo detengo");
        } else if (Text == "detener, imperative, 2nd pers sg") {
            EXPECT_EQ(Answer, "detén");
        }
    }
    // Both verbs must have come up, or one branch above would have tested nothing.
    EXPECT_EQ(Drawn.size(), 2u);
}

TEST_F(Exercise, AVerbListedTwiceIsDrawnTwiceAsOften)
{
    const TVerbList Verbs{{"comer", "", 'R'}, {"beber", "", 'R'}, {"tener", "", 'I'}, {"comer", "", 'R'}};
    TWorkingDir Dir(FixturePath("exercise"));
    const int Draws = 6000;
    int ComerCount = 0;
    for (int I = 0; I < Draws; ++I) {
        const auto [CurVerb, Text, Answer] = Pick(Verbs, {Regular}, DefaultSelection);
        ASSERT_EQ(CurVerb.ClassLetter, 'R');
        ComerCount += CurVerb.Infinitive == "comer";
    }
    // Three entries have the class Regular and two of them are "comer", so the share is 2/3. If
    // equal entries were merged, it would be 1/2. "tener" takes no part, since its class is not
    // chosen.
    EXPECT_NEAR(static_cast<double>(ComerCount) / Draws, 2.0 / 3, 0.03);
}

struct TNoVerbCase {
    const char* Name;
    // Kept as a plain vector so that a case may also be empty; the test builds the TVerbList from
    // it.
    std::vector<TVerb> Listed;
    TClassSet Classes;
};

void PrintTo(const TNoVerbCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class NoAdmittedVerb : public Exercise, public ::testing::WithParamInterface<TNoVerbCase> {};

TEST_P(NoAdmittedVerb, ThrowsInsteadOfDrawingForever)
{
    const TNoVerbCase& C = GetParam();
    const TVerbList Verbs(C.Listed);
    // AnyAdmitted and the draw must agree: where the first finds nothing, the second has to throw
    // std::logic_error, since repeating the draw until a verb fits would not end.
    EXPECT_FALSE(Verbs.AnyAdmitted(ExerciseSelection({}, C.Classes)));
    EXPECT_THROW(Pick(Verbs, C.Classes, DefaultSelection), std::logic_error);
}

// Covers the different ways to have no candidate: no verbs, no classes, and classes that none of
// the listed letters belongs to. 'T' and 'r' do not count as Regular; they need all three classes.
INSTANTIATE_TEST_SUITE_P(
    Lists, NoAdmittedVerb,
    ::testing::Values(
        TNoVerbCase{"EmptyList", {}, AllClasses},
        TNoVerbCase{"NoClassChosen", {{"comer", "", 'R'}, {"tener", "", 'I'}, {"leer", "", 'S'}}, {}},
        TNoVerbCase{"PlainRegularOnlyUnderAll", {{"beber", "", 'T'}, {"correr", "", 'r'}}, {Regular}},
        TNoVerbCase{"NoIrregularListed", {{"comer", "", 'R'}, {"creer", "", 's'}}, {Irregular}}),
    [](const ::testing::TestParamInfo<TNoVerbCase>& Info) { return std::string(Info.param.Name); });

TEST(VerbListAnyAdmitted, TrueWhenOneListedVerbFits)
{
    // The one verb with a class of its own stands last, so the answer for {SemiIrregular} depends
    // on looking past the first two entries.
    const TVerbList Verbs{{"beber", "", 'T'}, {"", "", '\0'}, {"entender", "", 's'}};
    // Without "entender", neither 'T' nor '\0' fits {SemiIrregular}, which shows that the earlier
    // positive result came from that verb.
    const TVerbList FirstTwo{Verbs[0], Verbs[1]};
    EXPECT_TRUE(Verbs.AnyAdmitted(ExerciseSelection({}, AllClasses)));
    EXPECT_TRUE(TVerbList{Verbs[0]}.AnyAdmitted(ExerciseSelection({}, AllClasses)));
    EXPECT_TRUE(Verbs.AnyAdmitted(ExerciseSelection({}, {SemiIrregular})));
    EXPECT_TRUE(Verbs.AnyAdmitted(ExerciseSelection({}, {Regular, SemiIrregular})));
    EXPECT_FALSE(FirstTwo.AnyAdmitted(ExerciseSelection({}, {SemiIrregular})));
    EXPECT_FALSE(Verbs.AnyAdmitted(ExerciseSelection({}, {Regular, Irregular})));
}

} // namespace

namespace {

TEST_F(Exercise, LeavingOutVosotrosDrawsThePersonAgainInThePlural)
{
    Open(Vender);
    const int Draws = 20000;
    const TSelection Persons{.Ind = true, .Subj = true, .Imp = true, .Masc = true, .Fem = true, .Aff = true};
    std::map<std::string, int> Plural;
    int Singular = 0;
    for (int I = 0; I < Draws; ++I) {
        // The third option leaves out the 2nd person plural. MakeQuestion is called directly
        // because Ask does not pass this option and drops the slot, which is needed here.
        const qlr::TQuestion Q = MakeQuestion(coretest::Resolved(Comer, Vender), ExerciseSelection(Persons),
                                              {false, {}, true}, Cache.ModelFile(), Random);
        ASSERT_FALSE(Q.Slot.Number == TNumber::Plural && Q.Slot.Person == TPerson::Second) << Q.QuestionText;
        // The stem "vosotr" covers both "vosotros" and "vosotras", as both genders are selected.
        EXPECT_FALSE(Contains(Q.ExpectedAnswer, "vosotr")) << Q.ExpectedAnswer;
        // The participle is not selected, so no slot is without a number and the else branch
        // counts singulars alone.
        if (Q.Slot.Number == TNumber::Plural)
            ++Plural[std::string(Word(Q.Slot.Person))];
        else
            ++Singular;
    }
    // The number is drawn once: half the questions stay plural, shared by the 1st and 3rd persons.
    EXPECT_NEAR(static_cast<double>(Singular) / Draws, 0.5, 0.02);
    // Half the questions are plural and two persons share them, 1/2 * 1/2 = 1/4. Drawing the
    // number again as well would move questions to the singular: of six slots five would remain,
    // three of them singular, or 0.6 in the indicative.
    EXPECT_NEAR(static_cast<double>(Plural["1st person"]) / Draws, 0.25, 0.02);
    EXPECT_NEAR(static_cast<double>(Plural["3rd person"]) / Draws, 0.25, 0.02);
}

TEST_F(Exercise, TheQuestionKeepsItsSlotFormAndGenderAndIsMadeAgainFromThem)
{
    Open(Tener);
    for (int I = 0; I < 300; ++I) {
        const TResolvedVerb Verb = coretest::Resolved(Detener, Tener);
        const qlr::TQuestion Q =
            MakeQuestion(Verb, ExerciseSelection(Everything), {true, {}}, Cache.ModelFile(), Random);
        // Takes slot, form and gender from the first question and needs no random source, so with
        // the same verb, options and file the result is fully determined. If the first question
        // recorded a value other than the one it was worded with, the two texts would differ.
        const qlr::TQuestion Again =
            MakeQuestionFor(Verb, Q.Slot, Q.Form, Q.Gender, {true, {}}, Cache.ModelFile());
        EXPECT_EQ(Again.QuestionText, Q.QuestionText);
        EXPECT_EQ(Again.ExpectedAnswer, Q.ExpectedAnswer);
        // Comparing the two truth values tests both directions: a negative must be named, and an
        // affirmative must not carry the mark. The gender check below works the same way.
        EXPECT_EQ(Q.Form == TForm::Negative, EndsWith(Q.QuestionText, " (negative)")) << Q.QuestionText;
        EXPECT_EQ(Q.Gender == TGender::Feminine, Contains(Q.QuestionText, "fem")) << Q.QuestionText;
        // Holds for the imperative and the participles too, since the word of their tense is what
        // the text shows in place of a mood and tense pair.
        EXPECT_TRUE(Contains(Q.QuestionText, std::string(Word(Q.Slot.Tense)))) << Q.QuestionText;
    }
}

TEST(SlotText, NamesTheSlotAsTheQuestionTextDoes)
{
    struct TCase {
        TSlot Slot;
        TGender Gender;
        bool NoInd;
        std::string Expected;
    };
    // The first two cases differ in NoInd alone, which adds "indicative" before the tense. The
    // imperative is named once although mood and tense are both imperative, and the gerund appears
    // without the word for its mood. Without number and person the gender follows directly:
    // "infinitive, fem".
    const TCase Cases[] = {
        {{TMood::Indicative, TTense::Preterite, TNumber::Singular, TPerson::First},
         TGender::Masculine,
         true,
         "preterite, 1st pers sg"},
        {{TMood::Indicative, TTense::Preterite, TNumber::Singular, TPerson::First},
         TGender::Masculine,
         false,
         "indicative preterite, 1st pers sg"},
        {{TMood::Subjunctive, TTense::Present, TNumber::Plural, TPerson::Third},
         TGender::Feminine,
         true,
         "subjunctive present, 3rd pers pl, fem"},
        {{TMood::Imperative, TTense::Imperative, TNumber::Singular, TPerson::Second},
         TGender::Masculine,
         false,
         "imperative, 2nd pers sg"},
        {{TMood::Participle, TTense::Gerund, TNumber::None, TPerson::None},
         TGender::Masculine,
         true,
         "gerund"},
        {{TMood::Infinitive, TTense::Infinitive, TNumber::None, TPerson::None},
         TGender::Feminine,
         true,
         "infinitive, fem"},
    };
    // The second display option concerns the form, which SlotText is not given, so it is held at
    // one value for all the cases.
    for (const TCase& C : Cases)
        EXPECT_EQ(SlotText(C.Slot, C.Gender, {C.NoInd, true}), C.Expected);
}

} // namespace
