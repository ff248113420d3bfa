/*
 * Trims the blanks by position, has std::from_chars read what is left, and answers each failure
 * with the same exception.
 */
#include "number_text.h"

#include <charconv>
#include <stdexcept>

namespace qlr {

int StrToInt(const std::string& Text)
{
    const auto Fail = [&] { throw std::invalid_argument("\"" + Text + "\" is not a valid integer."); };
    const std::size_t Begin = Text.find_first_not_of(' ');
    if (Begin == std::string::npos) Fail();
    const std::size_t End = Text.find_last_not_of(' ') + 1;
    const char* First = Text.data() + Begin;
    const char* Last = Text.data() + End;
    // std::from_chars takes a "-" but no "+", so the plus is skipped here; the digit test keeps
    // "+-5" from being read as -5.
    if (*First == '+') {
        ++First;
        if (First == Last || *First < '0' || *First > '9') Fail();
    }
    int Value = 0;
    const auto [Ptr, Error] = std::from_chars(First, Last, Value);
    if (Error != std::errc() || Ptr != Last) Fail();
    return Value;
}

} // namespace qlr
