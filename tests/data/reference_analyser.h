#pragma once
// An independent morphological reference of Spanish: Apertium's analyser and
// generator of the Spanish-Catalan pair (Debian: lttoolbox, apertium-spa-cat),
// run through lt-proc. Test-only; the program never uses it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace reference {

inline const std::string Package = "apertium-spa-cat";
inline const std::string Folder = "/usr/share/apertium/apertium-spa-cat/";
inline const std::string Analyser = Folder + "spa-cat.automorf.bin"; // Spanish word -> lemma<tags>
inline const std::string Generator = Folder + "cat-spa.autogen.bin"; // lemma<tags> -> Spanish word

// Why the reference cannot run here, or empty.
inline std::string Missing()
{
    for (const std::string& File : {std::string("/usr/bin/lt-proc"), Analyser, Generator})
        if (!std::filesystem::exists(File))
            return File + " is missing: install the Debian packages lttoolbox and " + Package +
                   " (./test.sh does)";
    return "";
}

// One unit of lt-proc's stream: the surface form and its readings
// ("tener<vblex><ifi><p3><sg>"); an unknown word has none.
struct TUnit {
    std::string Surface;
    std::vector<std::string> Readings;
};

// Characters that are markup in lt-proc's stream format.
inline std::string Escape(const std::string& Text)
{
    std::string Out;
    for (char C : Text) {
        if (std::string_view("^$/<>[]{}\\@*#+~").find(C) != std::string_view::npos) Out += '\\';
        Out += C;
    }
    return Out;
}

// The units of one flushed section of lt-proc output.
inline std::vector<TUnit> ParseUnits(const std::string& Text)
{
    std::vector<TUnit> Units;
    std::size_t I = 0;
    while (I < Text.size()) {
        if (Text[I] == '\\') {
            I += 2;
            continue;
        }
        if (Text[I] != '^') {
            ++I;
            continue;
        }
        std::vector<std::string> Parts{""};
        for (++I; I < Text.size() && Text[I] != '$'; ++I) {
            if (Text[I] == '\\' && I + 1 < Text.size())
                Parts.back() += Text[++I];
            else if (Text[I] == '/')
                Parts.emplace_back();
            else
                Parts.back() += Text[I];
        }
        ++I;
        TUnit Unit{Parts.front(), {}};
        for (std::size_t P = 1; P < Parts.size(); ++P)
            if (!Parts[P].empty() && Parts[P][0] != '*') Unit.Readings.push_back(Parts[P]);
        Units.push_back(std::move(Unit));
    }
    return Units;
}

// Runs lt-proc with Options and Transducer over Sections, each flushed on its
// own (NUL-separated), so that no multi-word entry of the dictionary joins
// two of them; the output of each section, in order.
inline std::vector<std::string> RunLtProc(const std::string& Options, const std::string& Transducer,
                                          const std::vector<std::string>& Sections)
{
    const std::filesystem::path Base =
        std::filesystem::temp_directory_path() / ("quellar-reference-" + std::to_string(::getpid()));
    const std::string In = Base.string() + ".in", Out = Base.string() + ".out";
    {
        std::ofstream File(In, std::ios::binary);
        for (const std::string& S : Sections)
            File << S << '\n' << '\0';
    }
    const std::string Command =
        "lt-proc -z " + Options + " '" + Transducer + "' <'" + In + "' >'" + Out + "'";
    const int Status = std::system(Command.c_str());
    std::ifstream File(Out, std::ios::binary);
    const std::string Text{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    std::filesystem::remove(In);
    std::filesystem::remove(Out);
    if (Status != 0) throw std::runtime_error("lt-proc failed: " + Command);
    std::vector<std::string> Result{""};
    for (char C : Text) {
        if (C == '\0')
            Result.emplace_back();
        else
            Result.back() += C;
    }
    // lt-proc ends its output with one more NUL.
    while (Result.size() > Sections.size() && Result.back().find_first_not_of("\n ") == std::string::npos)
        Result.pop_back();
    if (Result.size() != Sections.size())
        throw std::runtime_error("lt-proc gave " + std::to_string(Result.size()) + " sections for " +
                                 std::to_string(Sections.size()));
    return Result;
}

// The readings of each word.
inline std::vector<std::vector<TUnit>> Analyse(const std::vector<std::string>& Words)
{
    std::vector<std::string> Escaped;
    for (const std::string& W : Words)
        Escaped.push_back(Escape(W));
    std::vector<std::vector<TUnit>> Result;
    for (const std::string& Section : RunLtProc("", Analyser, Escaped))
        Result.push_back(ParseUnits(Section));
    return Result;
}

// The word the reference makes of each reading ("tener<vblex><ifi><p3><sg>"),
// or empty where it has none.
inline std::vector<std::string> Generate(const std::vector<std::string>& Readings)
{
    std::vector<std::string> Units;
    for (const std::string& R : Readings)
        Units.push_back("^" + R + "$");
    std::vector<std::string> Words;
    for (std::string Section : RunLtProc("-g", Generator, Units)) {
        while (!Section.empty() && (Section.back() == '\n' || Section.back() == ' '))
            Section.pop_back();
        const bool Unknown = Section.empty() || Section[0] == '#' || Section[0] == '@';
        Words.push_back(Unknown ? "" : Section);
    }
    return Words;
}

} // namespace reference
