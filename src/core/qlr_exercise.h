#pragma once
// Drawing exercise questions: the verb within the chosen classes, the slot
// within the chosen moods, forms and genders, the question text and its answer.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb.h"
#include "qlr_verb_list.h"
#include "qlr_verbs_models.h"

namespace qlr {

// The exercise's pseudo-random generator; each session owns one.
class TRandom {
public:
    void SeedRandom(std::uint32_t Seed) { FEngine.seed(Seed); }
    int RandomInt(int n); // uniform in 0 .. n-1

private:
    std::mt19937 FEngine{5489u};
};

struct TExDisplayOptions {
    bool NoInd = true; // "Do not display \"indicative\""
    bool NoAff = true; // "Do not display \"affirmative\""
};

// A set of values of one of the grammar's enumerations (or of the verb
// groups), as the selection dialog's boxes choose them.
template <typename TValue> class TGrammarSet {
public:
    constexpr TGrammarSet() = default;
    constexpr TGrammarSet(std::initializer_list<TValue> Values)
    {
        for (const TValue V : Values)
            Set(V, true);
    }
    constexpr bool Has(TValue V) const { return (FBits & Bit(V)) != 0; }
    constexpr void Set(TValue V, bool On) { FBits = On ? FBits | Bit(V) : FBits & ~Bit(V); }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TGrammarSet&) const = default;

private:
    static constexpr std::uint32_t Bit(TValue V) { return std::uint32_t{1} << static_cast<unsigned>(V); }
    std::uint32_t FBits = 0;
};

using TClassSet = TGrammarSet<TVerbGroup>; // of Regular, Irregular, SemiIrregular
using TMoodSet = TGrammarSet<TMood>;       // of the four moods an exercise asks
using TFormSet = TGrammarSet<TForm>;
using TGenderSet = TGrammarSet<TGender>;

// The learner's choice for the exercise, as the selection dialog returns it;
// the defaults are the dialog's.
struct TExerciseSelection {
    TClassSet Classes{TVerbGroup::Regular, TVerbGroup::Irregular, TVerbGroup::SemiIrregular};
    TMoodSet Moods{TMood::Indicative, TMood::Subjunctive};
    TFormSet Forms{TForm::Affirmative};
    TGenderSet Genders{TGender::Masculine};
    bool operator==(const TExerciseSelection&) const = default;
};

// The groups of choices, in the order the dialog checks them.
enum class TChoiceGroup { Verbs, Moods, Forms, Genders };

// One box of the selection: a verb group, a mood, a form or a gender.
using TChoice = std::variant<TVerbGroup, TMood, TForm, TGender>;

TChoiceGroup GroupOf(const TChoice& Choice);
bool IsChosen(const TExerciseSelection& Selection, const TChoice& Choice);
void SetChosen(TExerciseSelection& Selection, const TChoice& Choice, bool On);

// The first group of the selection with nothing chosen, or none: the one rule
// of a usable selection, which the dialog's OK and the draw both apply.
std::optional<TChoiceGroup> MissingChoice(const TExerciseSelection& Selection);

struct TQuestionOptions {
    bool UseImpPron = false;
    TExDisplayOptions Display;
    bool NoVosotros = false; // "Leave out vosotros": the second person plural is never drawn
};

// A question as asked: the verb, the slot, form and gender drawn for it, its
// text and its answer.
struct TQuestion {
    TResolvedVerb Verb;
    TSlot Slot;
    TForm Form = TForm::Affirmative;
    TGender Gender = TGender::Masculine;
    std::string QuestionText, ExpectedAnswer; // the answer without markup, or "n/a"
    TModelFileState ModelFileState = TModelFileState::NoneOpen;
};

// Whether the selection's verb classes admit a verb of this class: all three
// classes admit every verb, the class letter "T" and unknown letters only then.
bool VerbAdmitted(const TExerciseSelection& Selection, const TClassLetter* Class);

// A slot as the question text names it, between the infinitive and the form:
// the mood where the question names it, the tense, then AbbreviateSlot's
// words ("subjunctive present, 3rd pers pl, fem", "preterite, 1st pers sg").
std::string SlotText(const TSlot& Slot, TGender Gender, const TExDisplayOptions& Display);

// Every "-", then the first of each irregularity mark, removed.
std::string StripMarkup(const std::string& Form);

// Phrases the question of a slot already chosen and composes its expected
// answer (markup stripped) from ModelFile, which must be its model verb's. A
// slot that ModelFile lacks gives "n/a".
TQuestion MakeQuestionFor(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, TGender Gender,
                          const TQuestionOptions& Options, const TIniFile& ModelFile);

// Draws a slot within the selection and makes its question (MakeQuestionFor).
// A selection that MissingChoice finds incomplete throws std::logic_error.
TQuestion MakeQuestion(const TResolvedVerb& Verb, const TExerciseSelection& Selection,
                       const TQuestionOptions& Options, const TIniFile& ModelFile, TRandom& Random);

// Draws an admitted verb, opens its model's file in Cache and makes a question
// for it. Without an admitted verb this throws std::logic_error instead of
// drawing forever.
TQuestion PickExerciseVerb(const TVerbList& Verbs, const TExerciseSelection& Selection,
                           const TQuestionOptions& Options, TModelFileCache& Cache, TRandom& Random);

} // namespace qlr
