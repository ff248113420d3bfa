#pragma once
// Whether a verb list gives any verb a class: the program and the data check
// say the same when none has one.

#include <string>

#include "qlr_verbs.h"

namespace qlr {

// Whether one of the first NumVerbs records carries a letter that names a class.
bool AnyClassLetter(const TVerbs& Verbs, int NumVerbs);

// "No verb in verbs.txt has a class letter (R, T, I, i, S or s in column 16)",
// the letters from the class table; without a full stop.
std::string NoClassLetterText();

} // namespace qlr
