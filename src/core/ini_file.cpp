/*
 * Reads INI text in a single pass that fills two records of it: FValues, which answers ReadString
 * by section and key, and the lists FEntries and FSectionHeads, which keep file order and line
 * numbers. Malformed lines are skipped without an error.
 */
#include "ini_file.h"

#include "text_file.h"
#include "utf8.h"

#include <algorithm>

namespace qlr {

namespace {

std::string_view TrimBlanks(std::string_view S)
{
    const std::size_t Begin = S.find_first_not_of(" \t");
    if (Begin == std::string_view::npos) return {};
    const std::size_t End = S.find_last_not_of(" \t");
    return S.substr(Begin, End - Begin + 1);
}

// Strips one pair of matching quotes. A lone quote is its own front and back, so the size test
// keeps it. Blanks inside the quotes survive, as trimming came earlier.
std::string_view Unquote(std::string_view V)
{
    if (V.size() >= 2 && (V.front() == '"' || V.front() == '\'') && V.back() == V.front())
        return V.substr(1, V.size() - 2);
    return V;
}

} // namespace

bool TIniFile::TCaseLess::operator()(std::string_view A, std::string_view B) const
{
    const std::size_t N = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < N; ++I) {
        const char X = utf8::LowerAscii(A[I]);
        const char Y = utf8::LowerAscii(B[I]);
        // Compared as unsigned, so bytes of non-ASCII letters sort after ASCII whether or not char
        // is signed.
        if (X != Y) return static_cast<unsigned char>(X) < static_cast<unsigned char>(Y);
    }
    return A.size() < B.size();
}

TIniFile TIniFile::FromText(const std::string& Text)
{
    TIniFile Ini;
    Ini.Parse(Text);
    return Ini;
}

void TIniFile::Parse(std::string_view Text)
{
    // A byte-order mark written by an editor is not part of the first line.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") Text.remove_prefix(3);
    std::string Section; // as written
    // Null until the first section head; key lines before it are dropped.
    TSection* Current = nullptr;
    int LineNo = 0;
    ForEachLine(Text, [&](std::string_view Whole) {
        const std::string_view Line = TrimBlanks(Whole);
        ++LineNo;
        if (Line.empty() || Line[0] == ';' || Line[0] == '#') return true;
        if (Line[0] == '[') {
            // Text after the bracket is ignored, and without a bracket the name runs to the line's
            // end.
            const std::size_t Close = Line.find(']');
            Section =
                std::string(TrimBlanks(Line.substr(1, Close == std::string_view::npos ? Close : Close - 1)));
            // A repeated head gets the existing section, so its keys join the earlier ones.
            Current = &FValues.try_emplace(Section).first->second;
            FSectionHeads.push_back({Section, LineNo});
            return true;
        }
        // Splits at the first sign: "k=a=b" gives the value "a=b".
        const std::size_t Eq = Line.find('=');
        if (!Current || Eq == std::string_view::npos) return true;
        const std::string_view Key = TrimBlanks(Line.substr(0, Eq));
        const std::string_view Value = Unquote(TrimBlanks(Line.substr(Eq + 1)));
        if (Current->find(Key) == Current->end()) // a repeated key keeps its first value
            Current->emplace(std::string(Key), std::string(Value));
        // Repeated keys are listed here too, although ReadString never returns their later values.
        FEntries.push_back({Section, std::string(Key), std::string(Value), LineNo});
        return true;
    });
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const
{
    const auto S = FValues.find(Section);
    if (S == FValues.end()) return Default;
    const auto K = S->second.find(Key);
    // A key present with an empty value gives the empty string, not Default.
    return K == S->second.end() ? Default : K->second;
}

} // namespace qlr
