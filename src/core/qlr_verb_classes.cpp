/*
 * Tests a verb list against the class table and words the message for a list without classes from
 * that same table.
 */
#include "qlr_verb_classes.h"

#include <algorithm>

#include "qlr_verbs_models.h"

namespace qlr {

bool AnyClassLetter(const TVerbList& Verbs)
{
    return std::any_of(Verbs.begin(), Verbs.end(),
                       [](const TVerb& V) { return FindClassLetter(V.ClassLetter) != nullptr; });
}

std::string NoClassLetterText()
{
    std::string Letters;
    const auto Classes = ClassLetters();
    for (std::size_t I = 0; I < Classes.size(); ++I) {
        // Only the last letter gets " or " in front; the first gets nothing.
        if (I > 0) Letters += I + 1 == Classes.size() ? " or " : ", ";
        Letters += Classes[I].Letter;
    }
    return "No verb in verbs.txt has a class letter (" + Letters + " in column 16)";
}

} // namespace qlr
