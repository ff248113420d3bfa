#include "ini_file.h"

#include "text_file.h"

namespace {

std::string Lower(std::string S)
{
    for (char& C : S)
        if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    return S;
}

std::string TrimBlanks(const std::string& S)
{
    const std::size_t Begin = S.find_first_not_of(" \t");
    if (Begin == std::string::npos) return {};
    const std::size_t End = S.find_last_not_of(" \t");
    return S.substr(Begin, End - Begin + 1);
}

std::string Unquote(const std::string& V)
{
    if (V.size() >= 2 && (V.front() == '"' || V.front() == '\'') && V.back() == V.front())
        return V.substr(1, V.size() - 2);
    return V;
}

} // namespace

TIniFile::TIniFile(const std::string& FileName)
{
    bool Exists = false;
    const std::string Text = ReadWholeFile(FileName, Exists);
    if (Exists) Parse(Text);
}

TIniFile TIniFile::FromText(const std::string& Text)
{
    TIniFile Ini;
    Ini.Parse(Text);
    return Ini;
}

void TIniFile::Parse(const std::string& Text)
{
    // A byte-order mark written by an editor is not part of the first line.
    const std::size_t Skip = Text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const std::vector<std::string> Lines = SplitLines(Text.substr(Skip));
    std::string Section; // as written
    std::map<std::string, std::string>* Current = nullptr;
    int LineNo = 0;
    for (const std::string& Raw : Lines) {
        ++LineNo;
        const std::string Line = TrimBlanks(Raw);
        if (Line.empty() || Line[0] == ';' || Line[0] == '#') continue;
        if (Line[0] == '[') {
            const std::size_t Close = Line.find(']');
            Section = TrimBlanks(Line.substr(1, Close == std::string::npos ? std::string::npos : Close - 1));
            Current = &FValues[Lower(Section)];
            FSectionHeads.push_back({Section, LineNo});
            continue;
        }
        const std::size_t Eq = Line.find('=');
        if (!Current || Eq == std::string::npos) continue;
        const std::string Key = TrimBlanks(Line.substr(0, Eq));
        const std::string Value = Unquote(TrimBlanks(Line.substr(Eq + 1)));
        Current->emplace(Lower(Key), Value); // a repeated key keeps its first value
        FEntries.push_back({Section, Key, Value, LineNo});
    }
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const
{
    const auto S = FValues.find(Lower(Section));
    if (S == FValues.end()) return Default;
    const auto K = S->second.find(Lower(Key));
    return K == S->second.end() ? Default : K->second;
}
