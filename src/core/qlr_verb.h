#pragma once
// The verb record, and a verb looked up with its class and model.

#include <string>

#include "qlr_verbs_models.h"

namespace qlr {

struct TVerb {
    std::string Infinitive;
    std::string Note;
    char ClassLetter = '\0';
};

// The class letter of NoVerb, which a verb that is not listed carries.
constexpr char NotListedLetter = '?';
extern const TVerb NoVerb; // empty texts, class letter NotListedLetter

// A verb looked up once (see TVerbList::Resolve): its class, the family of its
// model and its model verb, which the draw, the derivation and the colours read.
struct TResolvedVerb {
    TVerb Verb;
    const TClassLetter* Class = nullptr;  // null for a letter that names no class
    const TModelFamily* Family = nullptr; // the family its model heads; null where it heads none
    // The model's record; where it is not listed, a copy of NoVerb carrying the
    // model's infinitive; where no model fits, a copy of NoVerb.
    TVerb ModelVerb;
};

// Whether the infinitive ends in "er" (its last two bytes): only such verbs conjugate.
bool EndsInEr(const std::string& Infinitive);

} // namespace qlr
