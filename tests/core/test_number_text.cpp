// The number of questions as the learner types it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "number_text.h"

using namespace qlr;

namespace {

TEST(StrToInt, ReadsDecimalNumbersWithSignAndBlanksAround)
{
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    const struct {
        const char* Text;
        int Value;
    } Cases[] = {
        {"20", 20},
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {"  15 ", 15},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(StrToInt(C.Text), C.Value) << C.Text;
}

TEST(StrToInt, RefusesWhatIsNoWholeNumberNamingIt)
{
    // Blanks around a number are skipped but a tab is not, and 2147483648, one past the largest
    // int, is refused with the same std::invalid_argument as a text without digits.
    const char* Texts[] = {"",    "   ", "abc", "12a",        "1 2",  "1.5", "+",
                           "+-1", "-",   "--1", "2147483648", "0x10", "\t5"};
    for (const char* Text : Texts) {
        // The quotes make empty and blank texts visible in the trace.
        SCOPED_TRACE(std::string("\"") + Text + "\"");
        try {
            StrToInt(Text);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& E) {
            EXPECT_EQ(std::string(E.what()), "\"" + std::string(Text) + "\" is not a valid integer.");
        }
    }
}

} // namespace
