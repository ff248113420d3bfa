/*
 * Defines the verb placeholder and the ending test, which texts under two bytes fail.
 */
#include "qlr_verb.h"

namespace qlr {

const TVerb NoVerb{"", "", NotListedLetter};

bool EndsInEr(const std::string& Infinitive)
{
    return Infinitive.size() >= 2 && Infinitive.compare(Infinitive.size() - 2, 2, "er") == 0;
}

} // namespace qlr
