// The grammar's values: the slots in fill order, the words at the edges and
// the names of the model form file's sections and keys.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qlr_grammar.h"

using namespace qlr;

namespace {

// Checks the table of verb-form slots: the order of the walk, the index that inverts it, the
// section and key a slot maps to, and two yes-or-no properties. Three of the four tests walk
// SlotsInFillOrder, so a new order breaks the literal tense list and the fixed positions here
// together. A slot's four words joined by slashes serve both as its identity in the duplicate
// check and as the label in failure messages.
std::string Name(const TSlot& S)
{
    return std::string(Word(S.Mood)) + "/" + std::string(Word(S.Tense)) + "/" + std::string(Word(S.Number)) +
           "/" + std::string(Word(S.Person));
}

TEST(Grammar, FillOrderWalksTheElevenTensesMoodByMood)
{
    std::string Tenses;
    // No slot pairs infinitive with conditional, so the first slot differs from this start value
    // and its tense is written too.
    TSlot Last{TMood::Infinitive, TTense::Conditional};
    for (const TSlot& S : SlotsInFillOrder())
        if (S.Mood != Last.Mood || S.Tense != Last.Tense) {
            // Only changes are written, so a tense whose slots were not adjacent would appear
            // twice and fail the comparison.
            Tenses += std::string(Word(S.Mood)) + " " + std::string(Word(S.Tense)) + ";";
            Last = S;
        }
    EXPECT_EQ(Tenses, "infinitive infinitive;participle gerund;participle past participle;"
                      "imperative imperative;indicative present;indicative imperfect;indicative preterite;"
                      "indicative future;indicative conditional;subjunctive present;subjunctive imperfect;");
}

TEST(Grammar, EverySlotOnceAndFillIndexIsItsPosition)
{
    const auto& Slots = SlotsInFillOrder();
    std::set<std::string> Names;
    for (std::size_t I = 0; I < Slots.size(); ++I) {
        EXPECT_EQ(FillIndex(Slots[I]), I) << Name(Slots[I]);
        EXPECT_TRUE(Names.insert(Name(Slots[I])).second) << Name(Slots[I]);
        EXPECT_EQ(HasPersons(Slots[I].Mood), Slots[I].Person != TPerson::None) << Name(Slots[I]);
    }
    // The persons of a mood: singular 1st to 3rd, then plural 1st to 3rd.
    EXPECT_EQ(Name(Slots[3]), "imperative/imperative/singular/1st person");
    EXPECT_EQ(Name(Slots[8]), "imperative/imperative/plural/3rd person");
    EXPECT_EQ(Name(Slots[SlotCount - 1]), "subjunctive/imperfect/plural/3rd person");
}

TEST(Grammar, StressedAndUnusedSlots)
{
    int Stressed = 0, Unused = 0;
    for (const TSlot& S : SlotsInFillOrder()) {
        Stressed += IsStressedSlot(S);
        Unused += IsUnusedSlot(S);
    }
    // Four persons in each of the present indicative, the present subjunctive and the imperative.
    EXPECT_EQ(Stressed, 12);
    EXPECT_EQ(Unused, 1);
    EXPECT_TRUE(IsStressedSlot({TMood::Subjunctive, TTense::Present, TNumber::Plural, TPerson::Third}));
    EXPECT_FALSE(IsStressedSlot({TMood::Indicative, TTense::Present, TNumber::Plural, TPerson::First}));
    EXPECT_FALSE(IsStressedSlot({TMood::Subjunctive, TTense::Imperfect, TNumber::Singular, TPerson::First}));
}

} // namespace
