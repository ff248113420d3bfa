// What a false answer is, said from the verb's own forms in the shipped data:
// for each rule an answer it fits and a near miss it must not fit, on a
// regular, an irregular, a semi-irregular and a derived verb.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "qlr_diagnosis.h"
#include "qlr_exercise.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

constexpr TTense Present = TTense::Present, Imperfect = TTense::Imperfect, Preterite = TTense::Preterite;
constexpr TNumber Singular = TNumber::Singular, Plural = TNumber::Plural;
constexpr TPerson First = TPerson::First, Second = TPerson::Second, Third = TPerson::Third;
constexpr TGender Masculine = TGender::Masculine, Feminine = TGender::Feminine;
constexpr TForm Affirmative = TForm::Affirmative, Negative = TForm::Negative;

// One question and one typed answer. Rows that stop after Diagnosis get the default options.
struct TCase {
    const char* Name;
    const char* Infinitive;
    TSlot Slot;
    TForm Form;
    TGender Gender;
    // The whole answer as the user would enter it, pronoun and "no" included, with its blanks
    // kept.
    const char* Typed;
    const char* Diagnosis; // "" where nothing may be said
    TQuestionOptions Options = {};
};

// GoogleTest finds this through the namespace of TCase and names the row by it in its messages;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const TCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

constexpr TSlot Ind(TTense Tense, TNumber Number, TPerson Person)
{
    return {TMood::Indicative, Tense, Number, Person};
}
constexpr TSlot Subj(TTense Tense, TNumber Number, TPerson Person)
{
    return {TMood::Subjunctive, Tense, Number, Person};
}
// The imperative is both a mood and a tense in TSlot, so the two are always set together here and
// a row gives only number and person.
constexpr TSlot Imp(TNumber Number, TPerson Person)
{
    return {TMood::Imperative, TTense::Imperative, Number, Person};
}

// Without this option the rows for the imperative are answered without a pronoun ("tengas",
// "tene"). With it "tú no tengas" fits the imperative as well as the subjunctive present, which is
// how one row gets two slots in its diagnosis.
constexpr TQuestionOptions ImpPron{true, {}};
// With this option the diagnosis says "the indicative preterite" where it otherwise says "the
// preterite".
constexpr TQuestionOptions IndicativeNamed{false, {false, true}};

// Loads the shipped verb list anew for each row and gives the row empty caches, so no row depends
// on a model file that another one opened.
class Diagnosis : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override
    {
        Previous = std::filesystem::current_path();
        // The list and the model files are found relative to the working directory, so the change
        // has to last through the whole test body, not just through the loading of the list.
        std::filesystem::current_path(QUELLAR_DATA_DIR);
        Verbs = LoadVerbList();
    }
    // GoogleTest also calls this after a failed assertion in the body, so the next test starts
    // from the old directory in that case too.
    void TearDown() override { std::filesystem::current_path(Previous); }

    TVerbList Verbs;
    // Two caches because Diagnose gets both model files at once, the verb's own and the regular
    // one, while ModelFile() takes no name to choose between them.
    TModelFileCache Cache, RegularCache;
    std::filesystem::path Previous;
};

// Goes the way of an exercise: find the verb, resolve it to its model, open the model files, make
// the question, then diagnose the typed answer.
TEST_P(Diagnosis, SaysWhatTheAnswerIsOrNothing)
{
    const TCase& C = GetParam();
    const TVerb* Listed = Verbs.Find(C.Infinitive);
    // Stops here because the next line uses the pointer; the message tells a verb missing from the
    // list apart from a wrong diagnosis.
    ASSERT_NE(Listed, nullptr) << C.Infinitive << " is not listed";
    // Resolving gives the verb whose file holds the forms: detener is conjugated from tener's
    // file, and its expected answers still begin with "det".
    const TResolvedVerb Verb = Verbs.Resolve(*Listed);
    // Must come before the question is made, which reads its expected answer from the file opened
    // here.
    ASSERT_EQ(Cache.OpenModelFile(Verb.ModelVerb), TModelFileState::Forms);
    // The regular forms come from the model of the verb's regular version. They are what "yo teno"
    // is recognised by, although tener's own file does not hold that form.
    ASSERT_EQ(RegularCache.OpenModelFile(RegularVersion(Verb).ModelVerb), TModelFileState::Forms);
    const TQuestion Q = MakeQuestionFor(Verb, C.Slot, C.Form, C.Gender, C.Options, Cache.ModelFile());
    // A row that asks for a slot without a form would test nothing, so it fails as a mistake in
    // the table.
    ASSERT_NE(Q.ExpectedAnswer, NotAvailable);
    // The sentence has to match to the letter, and an empty Diagnosis demands silence, so a near
    // miss fails as soon as a rule is too generous.
    EXPECT_EQ(Diagnose(Q, C.Typed, C.Options, Cache.ModelFile(), RegularCache.ModelFile()), C.Diagnosis)
        << "expected \"" << Q.ExpectedAnswer << "\", typed \"" << C.Typed << "\"";
}

// The slot of "tú comes" and "tú tienes", shared by many rows.
const TSlot Pres2 = Ind(Present, Singular, Second);

// A near miss differs from the answer in one more way than its rule allows: "tu  comes" has a
// blank too many and lacks an accent, so neither rule may speak. Accents and capitals are the
// exception, with a sentence for both together. The -se rule holds only where the imperfect
// subjunctive is asked: "yo comiese" for the present gets no diagnosis. The function at the end
// turns Name into part of the test's name, so each Name must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, Diagnosis,
    ::testing::Values(
        // Nothing typed, or the answer itself.
        TCase{"Empty", "comer", Pres2, Affirmative, Masculine, "", ""},
        TCase{"TheAnswerItself", "comer", Pres2, Affirmative, Masculine, "tú comes", ""},
        TCase{"BlanksOnly", "comer", Pres2, Affirmative, Masculine, " ", ""},
        // Blanks.
        TCase{"Blanks", "comer", Pres2, Affirmative, Masculine, "  tú   comes ",
              "Only the blanks are wrong."},
        TCase{"BlanksNearMissAccentToo", "comer", Pres2, Affirmative, Masculine, "tu  comes", ""},
        // Capitals.
        TCase{"Capitals", "comer", Pres2, Affirmative, Masculine, "Tú Comes",
              "Only the capital letters are wrong."},
        TCase{"CapitalAccentedLetters", "tener", Pres2, Affirmative, Masculine, "TÚ TIENES",
              "Only the capital letters are wrong."},
        TCase{"CapitalsNearMissBlankToo", "comer", Pres2, Affirmative, Masculine, "Tú comes ", ""},
        // Accents.
        TCase{"Accents", "comer", Pres2, Affirmative, Masculine, "tu comes", "Only the accents are wrong."},
        TCase{"AccentWhereThereIsNone", "detener", Ind(Present, Singular, Third), Affirmative, Masculine,
              "el detiéne", "Only the accents are wrong."},
        TCase{"AccentsAndCapitals", "comer", Pres2, Affirmative, Masculine, "Tu comes",
              "Only the accents and the capital letters are wrong."},
        TCase{"AccentsNearMissALetterToo", "comer", Pres2, Affirmative, Masculine, "tu come", ""},
        // The subject pronoun.
        TCase{"PronounMissing", "comer", Pres2, Affirmative, Masculine, "comes",
              "The subject pronoun is missing: tú."},
        TCase{"FemininePronounMissing", "tener", Ind(Present, Singular, Third), Affirmative, Feminine,
              "tiene", "The subject pronoun is missing: ella."},
        TCase{"PronounNearMissAccentToo", "comer", Pres2, Affirmative, Masculine, "comés", ""},
        TCase{"PronounGender", "tener", Ind(Present, Plural, Third), Affirmative, Feminine, "ellos tienen",
              "The question asks for ellas."},
        TCase{"PronounGenderOfADerivedVerb", "detener", Ind(Present, Plural, First), Affirmative, Feminine,
              "nosotros detenemos", "The question asks for nosotras."},
        TCase{"PronounGenderNearMissOtherPerson", "tener", Ind(Present, Plural, Third), Affirmative, Feminine,
              "vosotras tienen", ""},
        // The form.
        TCase{"NegativeAsked", "comer", Ind(Present, Singular, First), Negative, Masculine, "yo como",
              "The question asks for the negative form."},
        TCase{"NegativeAskedInTheImperative", "tener", Imp(Singular, Second), Negative, Masculine, "tengas",
              "The question asks for the negative form."},
        TCase{"AffirmativeAsked", "comer", Ind(Present, Singular, First), Affirmative, Masculine,
              "yo no como", "The question asks for the affirmative form."},
        TCase{"AffirmativeAskedNoBeforeTheVerbPart", "comer", Ind(Present, Singular, First), Affirmative,
              Masculine, "no como", "The question asks for the affirmative form."},
        TCase{"FormNearMissPronounMissingToo", "comer", Ind(Present, Singular, First), Negative, Masculine,
              "como", ""},
        // Another slot.
        TCase{"AnotherTense", "comer", Pres2, Affirmative, Masculine, "tú comiste",
              "That is the preterite, 2nd pers sg."},
        TCase{"AnotherTenseNamedWithItsMood", "comer", Pres2, Affirmative, Masculine, "tú comiste",
              "That is the indicative preterite, 2nd pers sg.", IndicativeNamed},
        TCase{"AnotherMood", "comer", Ind(Present, Plural, Third), Affirmative, Masculine, "ellos coman",
              "That is the subjunctive present, 3rd pers pl."},
        TCase{"AnotherPersonFeminine", "tener", Ind(Present, Singular, Third), Affirmative, Feminine,
              "ella tuvo", "That is the preterite, 3rd pers sg, fem."},
        TCase{"SeveralSlotsInTableOrder", "tener", Pres2, Negative, Masculine, "tú no tengas",
              "That is the imperative, 2nd pers sg or subjunctive present, 2nd pers sg.", ImpPron},
        TCase{"AnotherSlotNearMissNoSuchForm", "comer", Pres2, Affirmative, Masculine, "tú comistes", ""},
        // The regular form of an irregular verb, by the mark of the answer.
        TCase{"RegularFormAddedConsonants", "tener", Ind(Present, Singular, First), Affirmative, Masculine,
              "yo teno", "That is the regular form; here tener has added consonants."},
        TCase{"RegularFormAnotherStem", "tener", Ind(Preterite, Singular, First), Affirmative, Masculine,
              "yo tení", "That is the regular form; here tener has another stem."},
        TCase{"RegularFormShortForm", "tener", Imp(Singular, Second), Affirmative, Masculine, "tene",
              "That is the regular form; here tener has an irregular ending or short form."},
        TCase{"RegularFormStemVowel", "tener", Pres2, Affirmative, Masculine, "tú tenes",
              "That is the regular form; here tener has a stem-vowel change."},
        TCase{"RegularFormOfADerivedVerb", "detener", Ind(Present, Singular, First), Negative, Masculine,
              "yo no deteno", "That is the regular form; here detener has added consonants."},
        TCase{"RegularFormOfASemiIrregularVerb", "perder", Ind(Present, Singular, First), Affirmative,
              Masculine, "yo perdo", "That is the regular form; here perder has an irregular form."},
        TCase{"RegularFormOfAFamilyVerb", "entender", Ind(Present, Plural, Third), Affirmative, Masculine,
              "ellos entenden", "That is the regular form; here entender has an irregular form."},
        TCase{"RegularFormNearMissNotQuiteRegular", "tener", Ind(Present, Singular, First), Affirmative,
              Masculine, "yo tenio", ""},
        // The -se form.
        TCase{"SeForm", "comer", Subj(Imperfect, Singular, First), Affirmative, Masculine, "yo comiese",
              "That is the -se form; the exercise asks for the -ra form."},
        TCase{"SeFormWithAnAccent", "tener", Subj(Imperfect, Plural, First), Negative, Masculine,
              "nosotros no tuviésemos", "That is the -se form; the exercise asks for the -ra form."},
        TCase{"SeFormNearMissPresentAsked", "comer", Subj(Present, Singular, First), Affirmative, Masculine,
              "yo comiese", ""},
        TCase{"SeFormNearMissMisspelt", "comer", Subj(Imperfect, Singular, First), Affirmative, Masculine,
              "yo comiesse", ""}),
    [](const ::testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

} // namespace
