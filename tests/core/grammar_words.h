#pragma once
// Test tables name slots by the grammar's own words, as the data files and
// the question texts do; these turn the words into values through Word(),
// and fail loudly on a word that names nothing.

#include <stdexcept>
#include <string>
#include <string_view>

#include "qlr_grammar.h"

// The tests speak the program's own names.
using namespace qlr;

namespace grammarwords {

template <class T, T Last> T FromWord(std::string_view Text)
{
    for (int I = 0; I <= static_cast<int>(Last); ++I)
        if (Word(static_cast<T>(I)) == Text) return static_cast<T>(I);
    throw std::invalid_argument("no grammar value is called \"" + std::string(Text) + "\"");
}

inline TMood Mood(std::string_view W)
{
    return FromWord<TMood, TMood::Subjunctive>(W);
}
inline TTense Tense(std::string_view W)
{
    return FromWord<TTense, TTense::Conditional>(W);
}
inline TForm Form(std::string_view W)
{
    return FromWord<TForm, TForm::Negative>(W);
}
inline TNumber Number(std::string_view W)
{
    return FromWord<TNumber, TNumber::Plural>(W);
}
inline TPerson Person(std::string_view W)
{
    return FromWord<TPerson, TPerson::Third>(W);
}
inline TGender Gender(std::string_view W)
{
    return FromWord<TGender, TGender::Feminine>(W);
}

inline TSlot Slot(std::string_view MoodWord, std::string_view TenseWord, std::string_view NumberWord,
                  std::string_view PersonWord)
{
    return {Mood(MoodWord), Tense(TenseWord), Number(NumberWord), Person(PersonWord)};
}

} // namespace grammarwords
