#pragma once
// The grammar's vocabulary as types: moods, tenses, forms, numbers, persons,
// genders and the 51 slots of a verb. The English words of the values are
// spelled here alone: they make the question text, the table title and the
// data tool's columns. The model form files' names are apart from them
// (qlr_model_file.h), so that a shown word can change without the data format.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qlr {

// In the tables' order, which is also the order of the table fill.
enum class TMood { Infinitive, Participle, Imperative, Indicative, Subjunctive };
// Each tense word once: a tense is always taken with its mood, as "present"
// and "imperfect" belong to the indicative and to the subjunctive.
enum class TTense {
    Infinitive,
    Gerund,
    PastParticiple,
    Imperative,
    Present,
    Imperfect,
    Preterite,
    Future,
    Conditional
};
enum class TForm { Affirmative, Negative };
// None, the word "-": the infinitive and the participles have neither number nor person.
enum class TNumber { None, Singular, Plural };
enum class TPerson { None, First, Second, Third };
enum class TGender { Masculine, Feminine };

struct TSlot {
    TMood Mood = TMood::Infinitive;
    TTense Tense = TTense::Infinitive;
    TNumber Number = TNumber::None;
    TPerson Person = TPerson::None;
};

constexpr std::array<TForm, 2> AllForms{TForm::Affirmative, TForm::Negative};
constexpr std::array<TNumber, 2> AllNumbers{TNumber::Singular, TNumber::Plural};
constexpr std::array<TPerson, 3> AllPersons{TPerson::First, TPerson::Second, TPerson::Third};
constexpr std::array<TGender, 2> AllGenders{TGender::Masculine, TGender::Feminine};

// The tenses of a mood, in the tables' order.
std::span<const TTense> TensesOf(TMood Mood);

// Whether the mood has a number and a person (the imperative, indicative and subjunctive).
constexpr bool HasPersons(TMood Mood)
{
    return Mood != TMood::Infinitive && Mood != TMood::Participle;
}

// The imperative's first person singular: no table shows it, no exercise asks it.
constexpr bool IsUnusedSlot(const TSlot& Slot)
{
    return Slot.Mood == TMood::Imperative && Slot.Number == TNumber::Singular &&
           Slot.Person == TPerson::First;
}

// Every slot, in the order the table window fills them.
constexpr std::size_t SlotCount = 51;
const std::array<TSlot, SlotCount>& SlotsInFillOrder();
// The position of Slot in SlotsInFillOrder.
std::size_t FillIndex(const TSlot& Slot);

std::string_view Word(TMood Mood);
std::string_view Word(TTense Tense);
std::string_view Word(TForm Form);
std::string_view Word(TNumber Number);
std::string_view Word(TPerson Person);
std::string_view Word(TGender Gender);

// The question text's short words for person, number and gender: "3rd pers
// pl, fem" and the like; empty for a masculine slot without a person.
std::string AbbreviateSlot(TNumber Number, TPerson Person, TGender Gender);

// 1 for the singular, 2 for the plural; 0 without a number.
int NumberIndex(TNumber Number);
// 1 to 3; 0 without a person.
int PersonIndex(TPerson Person);

// The slots whose stem carries the stress, where e→ie and o→ue fall: the
// singular and the third person plural of the present tenses and the imperative.
bool IsStressedSlot(const TSlot& Slot);

} // namespace qlr
