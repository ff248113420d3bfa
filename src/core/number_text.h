#pragma once
// Whole numbers typed by the learner.

#include <string>

namespace qlr {

// The integer Text spells: decimal digits with an optional sign, blanks
// around them allowed. Anything else, or a number out of the range of int,
// throws std::invalid_argument "\"TEXT\" is not a valid integer.".
int StrToInt(const std::string& Text);

} // namespace qlr
