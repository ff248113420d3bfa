#pragma once
// Every slot of a verb (51 in all), in the order the conjugation table fills them.

#include <string>
#include <vector>

struct TSlot {
    std::string Mood, Tense, Number, Person;
};

std::vector<TSlot> AllSlots();
