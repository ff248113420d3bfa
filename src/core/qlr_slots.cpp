/*
 * Lists the slots mood by mood and tense by tense, with singular and plural persons inside each
 * tense.
 */
#include "qlr_slots.h"

#include "qlr_verbs.h"

std::vector<TSlot> AllSlots()
{
    std::vector<TSlot> Slots;
    for (std::size_t M = 0; M < Moods.size(); ++M) {
        for (int T = 0; T < TenseCounts[M]; ++T) {
            const std::string& Tense = Tenses[M][T];
            // These moods have no number or person, so a tense gives one slot instead of six.
            if (Moods[M] == "infinitive" || Moods[M] == "participle") {
                Slots.push_back({Moods[M], Tense, "-", "-"});
                continue;
            }
            for (const std::string& Number : Numbers)
                for (const std::string& Person : Persons)
                    Slots.push_back({Moods[M], Tense, Number, Person});
        }
    }
    return Slots;
}
