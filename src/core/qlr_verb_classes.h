#pragma once
// Whether a verb list gives any verb a class: the program and the data check
// say the same when none has one.

#include <string>

#include "qlr_verb_list.h"

namespace qlr {

// Whether a listed verb carries a letter that names a class.
bool AnyClassLetter(const TVerbList& Verbs);

// "No verb in verbs.txt has a class letter (R, T, I, i, S or s in column 16)",
// the letters from the class table; without a full stop.
std::string NoClassLetterText();

} // namespace qlr
