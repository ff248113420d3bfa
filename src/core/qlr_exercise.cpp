#include "qlr_exercise.h"

#include <stdexcept>

#include "qlr_derive.h"
#include "qlr_verb_list.h"
#include "qlr_verbs_models.h"
#include "utf8.h"

namespace qlr {

namespace {

bool AnyMood(const TExerciseSelection& S)
{
    return S.SelInd || S.SelSubj || S.SelImp || S.SelPart;
}

// Mood by fixed buckets: participle 1, imperative 3, indicative 9, subjunctive 8 out of 21.
TMood DrawMood(const TExerciseSelection& S, TRandom& Random)
{
    for (;;) {
        const int G = Random.RandomInt(21);
        if (G == 0 && S.SelPart) return TMood::Participle;
        if (G >= 1 && G <= 3 && S.SelImp) return TMood::Imperative;
        if (G >= 4 && G <= 12 && S.SelInd) return TMood::Indicative;
        if (G >= 13 && S.SelSubj) return TMood::Subjunctive;
    }
}

// One of the mood's tenses; no draw for a mood of one tense.
TTense DrawTense(TMood Mood, TRandom& Random)
{
    const std::span<const TTense> Tenses = TensesOf(Mood);
    if (Tenses.size() == 1) return Tenses[0];
    return Tenses[Random.RandomInt(static_cast<int>(Tenses.size()))];
}

// Number and person; none in the participles, never the imperative's first
// person singular.
void DrawPerson(TSlot& Slot, TRandom& Random)
{
    if (!HasPersons(Slot.Mood)) return;
    Slot.Number = AllNumbers[Random.RandomInt(2)];
    do
        Slot.Person = AllPersons[Random.RandomInt(3)];
    while (IsUnusedSlot(Slot));
}

TForm DrawForm(const TExerciseSelection& S, TRandom& Random)
{
    if (S.SelAff && S.SelNeg) return AllForms[Random.RandomInt(2)];
    return S.SelAff ? TForm::Affirmative : TForm::Negative;
}

TGender DrawGender(const TExerciseSelection& S, TRandom& Random)
{
    for (;;) {
        const TGender Gender = AllGenders[Random.RandomInt(2)];
        if (Gender == TGender::Masculine && S.SelMasc) return Gender;
        if (Gender == TGender::Feminine && S.SelFem) return Gender;
    }
}

std::string QuestionTextOf(const TVerb& Verb, const TSlot& Slot, TForm Form, TGender Gender,
                           const TExDisplayOptions& Display)
{
    std::string Text = Verb.Infinitive + ",";
    if ((Slot.Mood == TMood::Indicative && !Display.NoInd) || Slot.Mood == TMood::Subjunctive)
        Text.append(" ").append(Word(Slot.Mood));
    Text.append(" ").append(Word(Slot.Tense));
    const std::string Abbreviated = AbbreviateSlot(Slot.Number, Slot.Person, Gender);
    if (!Abbreviated.empty()) Text.append(", ").append(Abbreviated);
    if (Form != TForm::Affirmative || !Display.NoAff) Text.append(" (").append(Word(Form)).append(")");
    return Text;
}

} // namespace

int TRandom::RandomInt(int n)
{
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
    if (!Selector.empty() && Selector.back() == '+') Selector.pop_back();
    return Selector;
}

bool VerbAdmitted(const TExerciseSelection& Selection, const TClassLetter* Class)
{
    if (Selection.Regular && Selection.Irregular && Selection.SemiIrregular) return true;
    if (!Class) return false;
    switch (Class->Group) {
    case TVerbGroup::Regular:
        return Selection.Regular;
    case TVerbGroup::Irregular:
        return Selection.Irregular;
    case TVerbGroup::SemiIrregular:
        return Selection.SemiIrregular;
    case TVerbGroup::RegularModel:
        break;
    }
    return false;
}

std::string StripMarkup(const std::string& Form)
{
    std::string Answer;
    Answer.reserve(Form.size());
    for (char C : Form)
        if (C != '-') Answer += C;
    for (const char Mark : IrregularityMarks)
        utf8::ReplaceFirst(Answer, std::string(1, Mark), "");
    return Answer;
}

TQuestion MakeQuestion(const TResolvedVerb& Verb, const TExerciseSelection& Selection,
                       const TQuestionOptions& Options, const TIniFile& ModelFile, TRandom& Random)
{
    if (!AnyMood(Selection) || !(Selection.SelMasc || Selection.SelFem))
        throw std::logic_error("No mood or no gender is selected for the exercise.");
    // The draws in this order: mood, tense, number, person, form, gender.
    TSlot Slot;
    Slot.Mood = DrawMood(Selection, Random);
    Slot.Tense = DrawTense(Slot.Mood, Random);
    DrawPerson(Slot, Random);
    const TForm Form = DrawForm(Selection, Random);
    const TGender Gender = DrawGender(Selection, Random);

    TQuestion Q;
    Q.Verb = Verb;
    Q.QuestionText = QuestionTextOf(Verb.Verb, Slot, Form, Gender, Options.Display);
    // A form missing from the model's file (or the whole file missing) is no
    // form: asking for it would teach a bare pronoun or prefix ("él de").
    if (StoredForm(Slot, Form, ModelFile).empty()) {
        Q.ExpectedAnswer = NotAvailable;
        return Q;
    }
    Q.ExpectedAnswer = StripMarkup(ComposeForm(Verb, Slot, Form, Gender, Options.UseImpPron, ModelFile));
    return Q;
}

TQuestion PickExerciseVerb(const TVerbList& Verbs, const TExerciseSelection& Selection,
                           const TQuestionOptions& Options, TModelFileCache& Cache, TRandom& Random)
{
    if (!Verbs.AnyAdmitted(Selection))
        throw std::logic_error("No listed verb belongs to the selected verb classes.");
    const int Count = static_cast<int>(Verbs.size());
    // Only the verb drawn last is resolved: a rejected draw costs a look at its class alone.
    int Drawn;
    do
        Drawn = Random.RandomInt(Count);
    while (!VerbAdmitted(Selection, FindClassLetter(Verbs[Drawn].ClassLetter)));
    const TResolvedVerb CurVerb = Verbs.Resolve(Verbs[Drawn]);
    const TModelFileState State = Cache.OpenModelFile(CurVerb.ModelVerb);
    TQuestion Q = MakeQuestion(CurVerb, Selection, Options, Cache.ModelFile(), Random);
    Q.ModelFileState = State;
    return Q;
}

} // namespace qlr
