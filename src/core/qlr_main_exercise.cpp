/*
 * Turns the user's selection into a random conjugation question with its expected answer.
 * PickExerciseVerb draws a verb that the selector admits, finds its model verb and opens that
 * model's file in the cache; MakeQuestion then draws the slot, words the question and composes the
 * answer from the file. Several draws work by rejection: they repeat until they hit something
 * selected, so the checks for an empty selection must run before them. The randomness comes from
 * the TRandom passed in, so the same generator state and input give the same question.
 */
#include "qlr_main_exercise.h"

#include <cmath>
#include <stdexcept>

#include "qlr_verbs_models.h"
#include "utf8.h"

namespace {

bool AnyMood(const TExerciseSelection& S)
{
    return S.SelInd || S.SelSubj || S.SelImp || S.SelPart;
}

// Mood by fixed buckets: participle 1, imperative 3, indicative 9, subjunctive 8 out of 21.
std::string DrawMood(const TExerciseSelection& S, TRandom& Random)
{
    // A number that falls on an unselected mood is drawn again, so the selected moods keep their
    // relative weights: with only indicative and subjunctive selected the chances are 9/17 and
    // 8/17. With no mood selected the loop would not end, which MakeQuestion rules out first.
    for (;;) {
        const int G = Random.RandomInt(21);
        if (G == 0 && S.SelPart) return "participle";
        if (G >= 1 && G <= 3 && S.SelImp) return "imperative";
        if (G >= 4 && G <= 12 && S.SelInd) return "indicative";
        if (G >= 13 && S.SelSubj) return "subjunctive";
    }
}

// The row of Tenses is fixed by the mood, and the last line serves the one mood left, the
// subjunctive. The imperative takes entry 0 without using the generator.
std::string DrawTense(const std::string& Mood, TRandom& Random)
{
    if (Mood == "participle") return Tenses[1][Random.RandomInt(2)];
    if (Mood == "imperative") return Tenses[2][0];
    if (Mood == "indicative") return Tenses[3][Random.RandomInt(5)];
    return Tenses[4][Random.RandomInt(2)];
}

// Number and person; "-" for both in the participles, never the imperative's
// first person singular.
void DrawPerson(const std::string& Mood, std::string& Number, std::string& Person, TRandom& Random)
{
    Number = "-";
    Person = "-";
    if (Mood == "participle") return;
    Number = Numbers[Random.RandomInt(2)];
    for (;;) {
        const int P = 1 + Random.RandomInt(3);
        // Only the person is drawn again, not the number, so singular and plural stay equally
        // likely: in the imperative each of the two singular persons has a chance of 1/4, each
        // plural person 1/6.
        if (Mood == "imperative" && Number == "singular" && P == 1) continue;
        Person = Persons[P - 1];
        return;
    }
}

std::string DrawForm(const TExerciseSelection& S, TRandom& Random)
{
    if (S.SelAff && S.SelNeg) return Forms[Random.RandomInt(2)];
    return S.SelAff ? "affirmative" : "negative";
}

std::string DrawGender(const TExerciseSelection& S, TRandom& Random)
{
    // Ends only if at least one gender is selected; MakeQuestion checks this before it draws.
    for (;;) {
        const int K = 1 + Random.RandomInt(2);
        if (K == 1 && S.SelMasc) return "masculine";
        if (K == 2 && S.SelFem) return "feminine";
    }
}

std::string QuestionTextOf(const TVerb& Verb, const std::string& Mood, const std::string& Tense,
                           const std::string& Number, const std::string& Person, const std::string& Form,
                           const std::string& Gender, const TExDisplayOptions& Display)
{
    std::string Text = Verb.Infinitive + ",";
    // The subjunctive is always named, the indicative unless NoInd is set, and the participle and
    // imperative are never named here, so for them the tense has to tell the mood.
    if ((Mood == "indicative" && !Display.NoInd) || Mood == "subjunctive") Text += " " + Mood;
    Text += " " + Tense;
    const std::string Slot = AbbreviateSlot(Number, Person, Gender);
    if (!Slot.empty()) Text += ", " + Slot;
    if (Form != "affirmative" || !Display.NoAff) Text += " (" + Form + ")";
    return Text;
}

} // namespace

int TRandom::RandomInt(int n)
{
    // For n of 1 or less the generator is not advanced. The early return also keeps an upper bound
    // below 0 away from the distribution, which requires lower <= upper.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(FEngine);
}

std::string TExerciseSelection::VerbSelector() const
{
    return BuildVerbSelector(Regular, Irregular, SemiIrregular);
}

std::string BuildVerbSelector(bool Regular, bool Irregular, bool SemiIrregular)
{
    if (Regular && Irregular && SemiIrregular) return "er_all";
    std::string Selector;
    if (Regular) Selector += SelectorWord(TVerbGroup::Regular) + "+";
    if (SemiIrregular) Selector += SelectorWord(TVerbGroup::SemiIrregular) + "+";
    if (Irregular) Selector += SelectorWord(TVerbGroup::Irregular);
    // Every word but the irregular one brings its own "+", so one is left over at the end whenever
    // Irregular is not chosen.
    if (!Selector.empty() && Selector.back() == '+') Selector.pop_back();
    return Selector;
}

bool VerbAdmitted(const std::string& VerbSelector, char ClassLetter)
{
    // Admits every class letter, even one that FindClassLetter does not know.
    if (VerbSelector == "er_all") return true;
    const TClassLetter* Class = FindClassLetter(ClassLetter);
    if (!Class) return false;
    const std::string Word = SelectorWord(Class->Group);
    // An empty word has to be refused here, because searching for an empty string succeeds in any
    // selector.
    if (Word.empty()) return false;
    // The regular word only counts at the start, as the selector is built.
    if (Class->Group == TVerbGroup::Regular) return VerbSelector.compare(0, Word.size(), Word) == 0;
    return VerbSelector.find(Word) != std::string::npos;
}

bool AnyVerbAdmitted(int NumVerbs, const TVerbs& Verbs, const std::string& VerbSelector)
{
    // Bounded by the array as well as by NumVerbs, so a count that is too large cannot read past
    // the end.
    for (int I = 0; I < NumVerbs && I < static_cast<int>(Verbs.size()); ++I)
        if (VerbAdmitted(VerbSelector, Verbs[I].ClassLetter)) return true;
    return false;
}

std::string AbbreviateSlot(const std::string& Number, const std::string& Person, const std::string& Gender)
{
    std::string Result;
    // Only the feminine is ever written out. "3rd person", "plural" and "feminine" give "3rd pers
    // pl, fem", and a feminine participle gives just "fem".
    if (Person != "-" && Number != "-") {
        Result = Person + " " + Number;
        if (Gender == "feminine") Result += ", " + Gender;
    } else if (Gender == "feminine") {
        Result = Gender;
    }
    utf8::ReplaceFirst(Result, "person", "pers");
    utf8::ReplaceFirst(Result, "singular", "sg");
    utf8::ReplaceFirst(Result, "plural", "pl");
    utf8::ReplaceFirst(Result, "feminine", "fem");
    return Result;
}

std::string StripMarkup(const std::string& Form)
{
    std::string Answer;
    Answer.reserve(Form.size());
    // Hyphens go wherever they stand, while each mark below is removed once: "com-o*" becomes
    // "como".
    for (char C : Form)
        if (C != '-') Answer += C;
    for (const char* Mark : {"$", "#", "*", "+"})
        utf8::ReplaceFirst(Answer, Mark, "");
    return Answer;
}

TQuestion MakeQuestion(const TVerb& Verb, const TVerb& ModelVerb, const TExerciseSelection& Selection,
                       const TQuestionOptions& Options, const TIniFile& ModelFile, TRandom& Random)
{
    if (!AnyMood(Selection) || !(Selection.SelMasc || Selection.SelFem))
        throw std::logic_error("No mood or no gender is selected for the exercise.");
    // The draws in this order: mood, tense, number, person, form, gender.
    const std::string Mood = DrawMood(Selection, Random);
    const std::string Tense = DrawTense(Mood, Random);
    std::string Number, Person;
    DrawPerson(Mood, Number, Person, Random);
    const std::string Form = DrawForm(Selection, Random);
    const std::string Gender = DrawGender(Selection, Random);

    TQuestion Q;
    Q.Verb = Verb;
    Q.ModelVerb = ModelVerb;
    // The wording is set before the form is looked up, so a question answered "n/a" carries its
    // text too.
    Q.QuestionText = QuestionTextOf(Verb, Mood, Tense, Number, Person, Form, Gender, Options.Display);
    // A form missing from the model's file (or the whole file missing) is no
    // form: asking for it would teach a bare pronoun or prefix ("él de").
    if (ModelForm(Mood, Tense, Form, Number, Person, ModelFile).empty()) {
        Q.ExpectedAnswer = "n/a";
        return Q;
    }
    // An "n/a" coming out of ComposeForm passes through StripMarkup unchanged, since it contains
    // none of the marks.
    Q.ExpectedAnswer = StripMarkup(ComposeForm(Verb, ModelVerb, Mood, Tense, Form, Number, Person, Gender,
                                               Options.UseImpPron, ModelFile));
    return Q;
}

TQuestion PickExerciseVerb(int NumVerbs, const TVerbs& Verbs, const TExerciseSelection& Selection,
                           const TQuestionOptions& Options, TModelFileCache& Cache, TRandom& Random)
{
    const std::string VerbSelector = Selection.VerbSelector();
    // Guards the loop below, which would run forever if no listed verb were admitted.
    if (!AnyVerbAdmitted(NumVerbs, Verbs, VerbSelector))
        throw std::logic_error("No listed verb belongs to the selected verb classes.");
    const int Count = std::min(NumVerbs, static_cast<int>(Verbs.size()));
    int Position;
    // Positions count from 1. Redrawing until a verb is admitted gives every admitted record the
    // same chance.
    do {
        Position = 1 + Random.RandomInt(Count);
    } while (!VerbAdmitted(VerbSelector, Verbs[Position - 1].ClassLetter));
    const TVerb& CurVerb = Verbs[Position - 1];
    const TVerb ModelVerb = GetModelVerb(Verbs, NumVerbs, CurVerb);
    // Has to come before MakeQuestion, which reads the forms from Cache.ModelFile(). If the file
    // cannot be read this throws and no question is made.
    const TModelFileState State = Cache.OpenModelFile(ModelVerb);
    TQuestion Q = MakeQuestion(CurVerb, ModelVerb, Selection, Options, Cache.ModelFile(), Random);
    // Set last because MakeQuestion returns a fresh TQuestion and knows nothing of the cache's
    // state.
    Q.ModelFileState = State;
    return Q;
}

double SuccessRate(int Asked, int Correct)
{
    // Asked must be above 0. For 2 correct out of 3, P is 66.666..., 100 * P is cut to 6666, and
    // the result is 66.66.
    const double P = static_cast<double>(Correct) / Asked * 100;
    return std::trunc(100 * P) / 100;
}
