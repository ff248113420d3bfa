#pragma once
// Shared by the fuzz targets: a check that stops the run with a message, and
// the ASCII case mapping that the INI reader uses for its names.

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken property is a finding: report it and abort, as libFuzzer expects.
#define FUZZ_REQUIRE(Condition)                                                                              \
    do {                                                                                                     \
        if (!(Condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #Condition);            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

inline std::string AsciiCase(std::string S, bool Upper)
{
    for (char& C : S) {
        if (Upper && C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
        if (!Upper && C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    }
    return S;
}
