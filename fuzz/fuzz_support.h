#pragma once
// Shared by the fuzz targets: a check that stops the run with a message and
// the split of an input into a verb list and a model text.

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

// An input of two data files: a verb list, then a line "%%", then a model
// form file. Without the line, all of it is the list.
struct TListAndModel {
    std::string ListText;
    std::string ModelText;
};

inline TListAndModel SplitListAndModel(const std::string& Input)
{
    static const std::string Separator = "\n%%\n";
    const std::size_t At = Input.find(Separator);
    if (At == std::string::npos) return {Input, std::string()};
    return {Input.substr(0, At), Input.substr(At + Separator.size())};
}
