// Fuzzes the INI reader: the values it returns against the entries it lists.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "fuzz_support.h"
#include "ini_file.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb.h"
#include "utf8.h"

using namespace qlr;

namespace {

const std::string Missing = "\n"; // no value can hold a line break

bool SameEntries(const TIniFile& A, const TIniFile& B)
{
    if (A.Entries().size() != B.Entries().size() || A.SectionHeads().size() != B.SectionHeads().size())
        return false;
    for (std::size_t I = 0; I < A.Entries().size(); ++I) {
        const auto& X = A.Entries()[I];
        const auto& Y = B.Entries()[I];
        if (X.Section != Y.Section || X.Key != Y.Key || X.Value != Y.Value || X.Line != Y.Line) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const TIniFile Ini = TIniFile::FromText(Text);

    // The first entry of a section and key is the value read; later ones are ignored.
    std::set<std::pair<std::string, std::string>> Seen;
    int LastLine = 0;
    for (const TIniFile::TEntry& E : Ini.Entries()) {
        FUZZ_REQUIRE(E.Line > LastLine);
        LastLine = E.Line;
        FUZZ_REQUIRE(E.Value.find_first_of("\r\n") == std::string::npos);
        const std::string Read = Ini.ReadString(E.Section, E.Key, Missing);
        FUZZ_REQUIRE(Read != Missing);
        if (Seen.emplace(utf8::LowerAscii(E.Section), utf8::LowerAscii(E.Key)).second)
            FUZZ_REQUIRE(Read == E.Value);
        FUZZ_REQUIRE(Ini.ReadString(utf8::UpperAscii(E.Section), utf8::UpperAscii(E.Key), Missing) == Read);
    }
    LastLine = 0;
    for (const TIniFile::TSectionHead& H : Ini.SectionHeads()) {
        FUZZ_REQUIRE(H.Line > LastLine);
        LastLine = H.Line;
    }

    // The look-ups the conjugation makes; names match in any letter case.
    for (const TSlot& S : SlotsInFillOrder()) {
        const std::string Section(SectionName(S));
        const std::string Key(KeyName(S));
        const std::string Read = Ini.ReadString(Section, Key, Missing);
        FUZZ_REQUIRE(Ini.ReadString(utf8::UpperAscii(Section), utf8::UpperAscii(Key), Missing) == Read);
        if (Read != Missing) FUZZ_REQUIRE(Seen.count({Section, utf8::LowerAscii(Key)}) == 1);
    }

    // A byte-order mark in front changes nothing.
    if (Text.compare(0, 3, "\xEF\xBB\xBF") != 0)
        FUZZ_REQUIRE(SameEntries(Ini, TIniFile::FromText("\xEF\xBB\xBF" + Text)));
    return 0;
}
