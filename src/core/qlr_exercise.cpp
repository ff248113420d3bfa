/*
 * Draws a random exercise question within the learner's selection and works out its answer.
 * PickExerciseVerb draws a verb of an admitted class, resolves it and opens its model verb's
 * forms; MakeQuestion then draws slot, form and gender, and MakeQuestionFor phrases the question
 * and stores the answer without markup. The draws for mood and gender reject unchosen values until
 * one fits, so MissingChoice has to pass before them. The generator and the model file cache come
 * from the caller and carry their state from one question to the next.
 */
#include "qlr_exercise.h"

#include <stdexcept>
#include <type_traits>

#include "qlr_derive.h"
#include "qlr_verb_list.h"
#include "qlr_verbs_models.h"
#include "utf8.h"

namespace qlr {

namespace {

// Mood by fixed buckets: participle 1, imperative 3, indicative 9, subjunctive 8 out of 21.
TMood DrawMood(const TExerciseSelection& S, TRandom& Random)
{
    // A mood outside the selection is thrown away and drawn again, so the chosen ones keep their
    // proportions: with indicative and subjunctive alone they come up 9 to 8. The loop ends only
    // if one of these four moods is chosen.
    for (;;) {
        const int G = Random.RandomInt(21);
        const TMood Mood = G == 0    ? TMood::Participle
                           : G <= 3  ? TMood::Imperative
                           : G <= 12 ? TMood::Indicative
                                     : TMood::Subjunctive;
        if (S.Moods.Has(Mood)) return Mood;
    }
}

// One of the mood's tenses; no draw for a mood of one tense.
TTense DrawTense(TMood Mood, TRandom& Random)
{
    const std::span<const TTense> Tenses = TensesOf(Mood);
    if (Tenses.size() == 1) return Tenses[0];
    return Tenses[Random.RandomInt(static_cast<int>(Tenses.size()))];
}

bool IsVosotros(const TSlot& Slot)
{
    return Slot.Number == TNumber::Plural && Slot.Person == TPerson::Second;
}

// Number and person; none in the participles, never the imperative's first
// person singular, nor the second plural when vosotros is left out: the
// person is drawn again.
void DrawPerson(TSlot& Slot, bool NoVosotros, TRandom& Random)
{
    if (!HasPersons(Slot.Mood)) return;
    // The number is drawn once and only the person again, so singular and plural stay equally
    // likely. At least two persons remain in either number: second and third in the imperative
    // singular, first and third in a plural without vosotros.
    Slot.Number = AllNumbers[Random.RandomInt(2)];
    do
        Slot.Person = AllPersons[Random.RandomInt(3)];
    while (IsUnusedSlot(Slot) || (NoVosotros && IsVosotros(Slot)));
}

TForm DrawForm(const TExerciseSelection& S, TRandom& Random)
{
    // A single chosen form costs no random number, so the same seed runs differently once both
    // forms are chosen.
    if (S.Forms.Has(TForm::Affirmative) && S.Forms.Has(TForm::Negative)) return AllForms[Random.RandomInt(2)];
    return S.Forms.Has(TForm::Affirmative) ? TForm::Affirmative : TForm::Negative;
}

TGender DrawGender(const TExerciseSelection& S, TRandom& Random)
{
    for (;;) {
        const TGender Gender = AllGenders[Random.RandomInt(2)];
        if (S.Genders.Has(Gender)) return Gender;
    }
}

} // namespace

int TRandom::RandomInt(int n)
{
    // Without this, n = 0 would give the distribution the range 0 to -1, which the standard
    // library does not allow. The engine is not advanced here.
    if (n <= 1) return 0;
    // The standard fixes the engine's numbers but not how the distribution maps them, so one seed
    // may give other questions under another standard library.
    return std::uniform_int_distribution<int>(0, n - 1)(FEngine);
}

std::string SlotText(const TSlot& Slot, TGender Gender, const TExDisplayOptions& Display)
{
    std::string Text;
    // The subjunctive is always named because it shares "present" and "imperfect" with the
    // indicative: with NoInd set, a bare "present" means the indicative. The tense words of the
    // other moods are theirs alone.
    if ((Slot.Mood == TMood::Indicative && !Display.NoInd) || Slot.Mood == TMood::Subjunctive)
        Text.append(Word(Slot.Mood)).append(" ");
    Text.append(Word(Slot.Tense));
    const std::string Abbreviated = AbbreviateSlot(Slot.Number, Slot.Person, Gender);
    // A masculine participle has no short words, so its text ends after the tense without a stray
    // comma: "gerund", but "gerund, fem".
    if (!Abbreviated.empty()) Text.append(", ").append(Abbreviated);
    return Text;
}

TChoiceGroup GroupOf(const TChoice& Choice)
{
    // Relies on TChoice listing its alternatives in the order of TChoiceGroup: a TForm has index
    // 2, which is Forms. Change both together.
    return static_cast<TChoiceGroup>(Choice.index());
}

bool IsChosen(const TExerciseSelection& Selection, const TChoice& Choice)
{
    return std::visit(
        [&](auto Value) {
            using T = decltype(Value);
            // Value is taken by copy, so T is the plain enumeration and is_same matches. The
            // branches must be if constexpr: each set takes only its own enumeration, and an
            // ordinary if would not compile for the other three.
            if constexpr (std::is_same_v<T, TVerbGroup>) return Selection.Classes.Has(Value);
            if constexpr (std::is_same_v<T, TMood>) return Selection.Moods.Has(Value);
            if constexpr (std::is_same_v<T, TForm>) return Selection.Forms.Has(Value);
            if constexpr (std::is_same_v<T, TGender>) return Selection.Genders.Has(Value);
        },
        Choice);
}

void SetChosen(TExerciseSelection& Selection, const TChoice& Choice, bool On)
{
    std::visit(
        [&](auto Value) {
            using T = decltype(Value);
            if constexpr (std::is_same_v<T, TVerbGroup>) Selection.Classes.Set(Value, On);
            if constexpr (std::is_same_v<T, TMood>) Selection.Moods.Set(Value, On);
            if constexpr (std::is_same_v<T, TForm>) Selection.Forms.Set(Value, On);
            if constexpr (std::is_same_v<T, TGender>) Selection.Genders.Set(Value, On);
        },
        Choice);
}

std::optional<TChoiceGroup> MissingChoice(const TExerciseSelection& Selection)
{
    // Tested in the order of TChoiceGroup, so with both moods and genders empty the answer is
    // Moods.
    if (Selection.Classes.Empty()) return TChoiceGroup::Verbs;
    if (Selection.Moods.Empty()) return TChoiceGroup::Moods;
    if (Selection.Forms.Empty()) return TChoiceGroup::Forms;
    if (Selection.Genders.Empty()) return TChoiceGroup::Genders;
    return std::nullopt;
}

bool VerbAdmitted(const TExerciseSelection& Selection, const TClassLetter* Class)
{
    const TClassSet& C = Selection.Classes;
    // Comes before any look at Class, so a null Class and the regular model's group pass here;
    // below, both are turned down.
    if (C.Has(TVerbGroup::Regular) && C.Has(TVerbGroup::Irregular) && C.Has(TVerbGroup::SemiIrregular))
        return true;
    return Class && Class->Group != TVerbGroup::RegularModel && C.Has(Class->Group);
}

std::string StripMarkup(const std::string& Form)
{
    std::string Answer;
    Answer.reserve(Form.size());
    // Going byte by byte does not harm accented letters, as no byte of a multi-byte UTF-8
    // character equals "-". "habl-o" becomes "hablo".
    for (char C : Form)
        if (C != '-') Answer += C;
    for (const char Mark : IrregularityMarks)
        utf8::ReplaceFirst(Answer, std::string(1, Mark), "");
    return Answer;
}

TQuestion MakeQuestionFor(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, TGender Gender,
                          const TQuestionOptions& Options, const TIniFile& ModelFile)
{
    TQuestion Q;
    Q.Verb = Verb;
    Q.Slot = Slot;
    Q.Form = Form;
    Q.Gender = Gender;
    Q.QuestionText = Verb.Verb.Infinitive + ", " + SlotText(Slot, Gender, Options.Display);
    // "(negative)" is always shown, so with NoAff set a question without a form word asks for the
    // affirmative.
    if (Form != TForm::Affirmative || !Options.Display.NoAff)
        Q.QuestionText.append(" (").append(Word(Form)).append(")");
    // A form missing from the model's file (or the whole file missing) is no
    // form: asking for it would teach a bare pronoun or prefix ("él de").
    if (StoredForm(Slot, Form, ModelFile).empty()) {
        // The question text is already complete, so the caller still gets a phrased question, with
        // "n/a" as its answer.
        Q.ExpectedAnswer = NotAvailable;
        return Q;
    }
    Q.ExpectedAnswer = StripMarkup(ComposeForm(Verb, Slot, Form, Gender, Options.UseImpPron, ModelFile));
    return Q;
}

TQuestion MakeQuestion(const TResolvedVerb& Verb, const TExerciseSelection& Selection,
                       const TQuestionOptions& Options, const TIniFile& ModelFile, TRandom& Random)
{
    // Checked before the first draw: an empty set of moods or genders would keep its loop running
    // forever, and an empty set of forms would pass as negative.
    if (MissingChoice(Selection))
        throw std::logic_error("The selection for the exercise leaves a group without a choice.");
    // The draws in this order: mood, tense, number, person, form, gender.
    TSlot Slot;
    Slot.Mood = DrawMood(Selection, Random);
    Slot.Tense = DrawTense(Slot.Mood, Random);
    DrawPerson(Slot, Options.NoVosotros, Random);
    const TForm Form = DrawForm(Selection, Random);
    const TGender Gender = DrawGender(Selection, Random);
    return MakeQuestionFor(Verb, Slot, Form, Gender, Options, ModelFile);
}

TQuestion PickExerciseVerb(const TVerbList& Verbs, const TExerciseSelection& Selection,
                           const TQuestionOptions& Options, TModelFileCache& Cache, TRandom& Random)
{
    // MakeQuestion checks this too, but only after a verb is drawn and its file opened; here an
    // incomplete selection leaves Random and Cache untouched.
    if (MissingChoice(Selection))
        throw std::logic_error("The selection for the exercise leaves a group without a choice.");
    if (!Verbs.AnyAdmitted(Selection))
        throw std::logic_error("No listed verb belongs to the selected verb classes.");
    const int Count = static_cast<int>(Verbs.size());
    // Only the verb drawn last is resolved: a rejected draw costs a look at its class alone.
    int Drawn;
    // Rejected verbs are simply drawn again, so every admitted entry of the list is equally
    // likely, however many verbs its class has.
    do
        Drawn = Random.RandomInt(Count);
    while (!VerbAdmitted(Selection, FindClassLetter(Verbs[Drawn].ClassLetter)));
    const TResolvedVerb CurVerb = Verbs.Resolve(Verbs[Drawn]);
    // Has to come before MakeQuestion, which reads the forms of whatever file the cache holds. If
    // opening throws, no question is made, though the verb's draw is already spent.
    const TModelFileState State = Cache.OpenModelFile(CurVerb.ModelVerb);
    TQuestion Q = MakeQuestion(CurVerb, Selection, Options, Cache.ModelFile(), Random);
    // MakeQuestion leaves this at NoneOpen; the state tells the caller whether an "n/a" comes from
    // the whole file or from one slot.
    Q.ModelFileState = State;
    return Q;
}

} // namespace qlr
