#pragma once
// Running out of memory in the data tool: a message naming what was being
// read, and exit status 1 (main prints it).

#include <new>
#include <stdexcept>
#include <string>

namespace qlr {

struct TOutOfMemory : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Do(), with running out of memory in it reported as TOutOfMemory naming What.
template <class TDo> auto WhileReading(const std::string& What, TDo&& Do) -> decltype(Do())
{
    try {
        return Do();
    } catch (const std::bad_alloc&) {
        throw TOutOfMemory("out of memory while reading " + What);
    }
}

} // namespace qlr
