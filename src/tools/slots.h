#pragma once
// Every slot of a verb's table, in the order the table window fills it.

#include <string>
#include <vector>

struct TSlot {
    std::string Mood, Tense, Number, Person;
};

std::vector<TSlot> AllSlots();
