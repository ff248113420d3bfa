#pragma once
#include <stdexcept>

// A wrong command line: main prints the message and the usage on standard
// error and exits 2.
struct TUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
