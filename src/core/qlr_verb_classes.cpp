#include "qlr_verb_classes.h"

#include <algorithm>

namespace qlr {

bool AnyClassLetter(const TVerbs& Verbs, int NumVerbs)
{
    const int Count = std::clamp(NumVerbs, 0, static_cast<int>(Verbs.size()));
    return std::any_of(Verbs.begin(), Verbs.begin() + Count,
                       [](const TVerb& V) { return FindClassLetter(V.ClassLetter) != nullptr; });
}

std::string NoClassLetterText()
{
    std::string Letters;
    const auto Classes = ClassLetters();
    for (std::size_t I = 0; I < Classes.size(); ++I) {
        if (I > 0) Letters += I + 1 == Classes.size() ? " or " : ", ";
        Letters += Classes[I].Letter;
    }
    return "No verb in verbs.txt has a class letter (" + Letters + " in column 16)";
}

} // namespace qlr
