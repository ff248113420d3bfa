/*
 * Holds the tense tables of the moods and derives from them the fixed order of a verb's slots,
 * along with the English words for each value. MakeSlots lists the slots mood by mood, and
 * FillIndex computes a slot's place in that list from MoodStart without searching it. Both follow
 * the same tables and the same nesting of mood, tense, number and person, so a change to one must
 * be matched in the other. The numeric values of the enumerations serve as indexes.
 */
#include "qlr_grammar.h"

#include <stdexcept>

namespace qlr {

namespace {

using enum TTense;

// The order within each table sets the order of the slots and the tense's part of FillIndex.
constexpr std::array<TTense, 1> InfinitiveTenses{Infinitive};
constexpr std::array<TTense, 2> ParticipleTenses{Gerund, PastParticiple};
constexpr std::array<TTense, 1> ImperativeTenses{Imperative};
constexpr std::array<TTense, 5> IndicativeTenses{Present, Imperfect, Preterite, Future, Conditional};
constexpr std::array<TTense, 2> SubjunctiveTenses{Present, Imperfect};

constexpr std::array<TMood, 5> AllMoods{TMood::Infinitive, TMood::Participle, TMood::Imperative,
                                        TMood::Indicative, TMood::Subjunctive};

constexpr std::span<const TTense> MoodTenses(TMood Mood)
{
    switch (Mood) {
    case TMood::Infinitive:
        return InfinitiveTenses;
    case TMood::Participle:
        return ParticipleTenses;
    case TMood::Imperative:
        return ImperativeTenses;
    case TMood::Indicative:
        return IndicativeTenses;
    case TMood::Subjunctive:
        return SubjunctiveTenses;
    }
    // Reached only by a value cast from outside the enumeration. In a constant expression such as
    // MoodStart, getting here is a compile error instead of an exception.
    throw std::logic_error("no such mood");
}

// The slots of the mood: one per tense, or each number with each person.
constexpr std::size_t SlotsPerTense(TMood Mood)
{
    // 2 numbers times 3 persons make 6, so the indicative with its 5 tenses has 30 slots. The
    // imperative's unused first person singular is counted too.
    return HasPersons(Mood) ? AllNumbers.size() * AllPersons.size() : 1;
}
constexpr std::size_t SlotsOfMood(TMood Mood)
{
    return MoodTenses(Mood).size() * SlotsPerTense(Mood);
}

// Where each mood's slots begin in the fill order, counted from the tables
// above, so that a tense added there moves every later start with it.
constexpr std::array<std::size_t, 5> MoodStart = [] {
    // The starts come out as 0, 1, 3, 9 and 39: one infinitive, two participles, six imperative
    // slots and thirty indicative ones come before the subjunctive.
    std::array<std::size_t, 5> Starts{};
    std::size_t Start = 0;
    for (const TMood Mood : AllMoods) {
        Starts[static_cast<std::size_t>(Mood)] = Start;
        Start += SlotsOfMood(Mood);
    }
    return Starts;
}();
// 39 + 12 = 51. MakeSlots writes without a bounds check and relies on this sum; it also needs the
// last entry of AllMoods to be the last value of TMood.
static_assert(MoodStart.back() + SlotsOfMood(AllMoods.back()) == SlotCount,
              "SlotCount counts every slot of the tense tables");

std::array<TSlot, SlotCount> MakeSlots()
{
    std::array<TSlot, SlotCount> Slots{};
    std::size_t I = 0;
    for (const TMood Mood : AllMoods)
        for (const TTense Tense : TensesOf(Mood)) {
            if (!HasPersons(Mood)) {
                Slots[I++] = {Mood, Tense, TNumber::None, TPerson::None};
                continue;
            }
            // The imperative's first person singular gets its place like any other slot, which
            // keeps six slots per tense and FillIndex's arithmetic uniform; users skip it with
            // IsUnusedSlot.
            for (const TNumber Number : AllNumbers)
                for (const TPerson Person : AllPersons)
                    Slots[I++] = {Mood, Tense, Number, Person};
        }
    return Slots;
}

} // namespace

std::span<const TTense> TensesOf(TMood Mood)
{
    return MoodTenses(Mood);
}

const std::array<TSlot, SlotCount>& SlotsInFillOrder()
{
    // Built on the first call and shared from then on, so the reference stays valid until the
    // program ends.
    static const std::array<TSlot, SlotCount> Slots = MakeSlots();
    return Slots;
}

std::size_t FillIndex(const TSlot& Slot)
{
    const std::span<const TTense> Tenses = TensesOf(Slot.Mood);
    std::size_t Tense = 0;
    // Stops at the last tense at the latest, so a tense foreign to the mood counts as the mood's
    // last one instead of running past the table.
    while (Tense + 1 < Tenses.size() && Tenses[Tense] != Slot.Tense)
        ++Tense;
    const std::size_t Start = MoodStart[static_cast<std::size_t>(Slot.Mood)];
    if (!HasPersons(Slot.Mood)) return Start + Tense;
    // In a mood with persons, neither Number nor Person may be None, as both indexes count from 1
    // here. The subjunctive imperfect, third person plural, gives 39 + 6 * 1 + 3 * 1 + 2 = 50, the
    // last slot.
    return Start + SlotsPerTense(Slot.Mood) * Tense + AllPersons.size() * (NumberIndex(Slot.Number) - 1) +
           (PersonIndex(Slot.Person) - 1);
}

std::string_view Word(TMood Mood)
{
    switch (Mood) {
    case TMood::Infinitive:
        return "infinitive";
    case TMood::Participle:
        return "participle";
    case TMood::Imperative:
        return "imperative";
    case TMood::Indicative:
        return "indicative";
    case TMood::Subjunctive:
        return "subjunctive";
    }
    return "";
}

std::string_view Word(TTense Tense)
{
    switch (Tense) {
    case Infinitive:
        return "infinitive";
    case Gerund:
        return "gerund";
    case PastParticiple:
        return "past participle";
    case Imperative:
        return "imperative";
    case Present:
        return "present";
    case Imperfect:
        return "imperfect";
    case Preterite:
        return "preterite";
    case Future:
        return "future";
    case Conditional:
        return "conditional";
    }
    return "";
}

std::string_view Word(TForm Form)
{
    return Form == TForm::Affirmative ? "affirmative" : "negative";
}

std::string_view Word(TNumber Number)
{
    switch (Number) {
    case TNumber::None:
        return "-";
    case TNumber::Singular:
        return "singular";
    case TNumber::Plural:
        return "plural";
    }
    return "";
}

std::string_view Word(TPerson Person)
{
    switch (Person) {
    case TPerson::None:
        return "-";
    case TPerson::First:
        return "1st person";
    case TPerson::Second:
        return "2nd person";
    case TPerson::Third:
        return "3rd person";
    }
    return "";
}

std::string_view Word(TGender Gender)
{
    return Gender == TGender::Masculine ? "masculine" : "feminine";
}

std::string AbbreviateSlot(TNumber Number, TPerson Person, TGender Gender)
{
    static constexpr std::array<std::string_view, 3> Persons{"1st pers", "2nd pers", "3rd pers"};
    const bool Feminine = Gender == TGender::Feminine;
    // Without a person only a feminine is worth a word, and no comma is added as nothing stands
    // before it.
    if (Person == TPerson::None || Number == TNumber::None) return Feminine ? "fem" : "";
    std::string Result(Persons[static_cast<std::size_t>(PersonIndex(Person) - 1)]);
    Result.append(Number == TNumber::Singular ? " sg" : " pl");
    if (Feminine) Result.append(", fem");
    return Result;
}

int NumberIndex(TNumber Number)
{
    // The value itself is the index, so reordering TNumber would shift both FillIndex and the key
    // names of the model files.
    return static_cast<int>(Number);
}

int PersonIndex(TPerson Person)
{
    return static_cast<int>(Person);
}

bool IsStressedSlot(const TSlot& Slot)
{
    // The tense Present covers the indicative and the subjunctive; the imperative has a tense of
    // its own and is tested by mood.
    const bool PresentLike = Slot.Tense == Present || Slot.Mood == TMood::Imperative;
    // The first and second person plural stress the ending instead, so their stem keeps its vowel:
    // "pienso" and "piensan", but "pensamos".
    const bool StemStressed =
        Slot.Number == TNumber::Singular || (Slot.Number == TNumber::Plural && Slot.Person == TPerson::Third);
    return PresentLike && StemStressed;
}

} // namespace qlr
