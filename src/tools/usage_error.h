#pragma once
#include <stdexcept>

namespace qlr {

// A wrong command line: main prints the message and the usage on standard
// error and exits 2.
struct TUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace qlr
