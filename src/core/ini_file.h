#pragma once
// A small INI reader over text already read (see ReadDataFile); it opens no file.
// Section and key names match without regard to ASCII letter case; blanks
// around keys and values are ignored; the value is everything after the first
// "=", without one pair of enclosing matching quotes. Lines whose first
// non-blank character is ";" or "#" are comments; nothing inside a value is.
// A section named twice adds its keys to the first; a key given twice keeps
// its first value.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

class TIniFile {
public:
    TIniFile() = default; // a reader without values
    // Builds a reader from text already in memory (the file's content).
    static TIniFile FromText(const std::string& Text);

    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;

    // Sections and keys in file order, for the data checker.
    struct TEntry {
        std::string Section; // as written
        std::string Key;     // as written
        std::string Value;
        int Line = 0;
    };
    struct TSectionHead {
        std::string Name;
        int Line = 0;
    };
    const std::vector<TEntry>& Entries() const { return FEntries; }
    const std::vector<TSectionHead>& SectionHeads() const { return FSectionHeads; }

private:
    // Orders names without regard to ASCII letter case, and finds them from
    // any text without building a lower-case copy.
    struct TCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view A, std::string_view B) const;
    };
    using TSection = std::map<std::string, std::string, TCaseLess>;

    void Parse(std::string_view Text);
    std::map<std::string, TSection, TCaseLess> FValues; // names as first written
    std::vector<TEntry> FEntries;
    std::vector<TSectionHead> FSectionHeads;
};

} // namespace qlr
