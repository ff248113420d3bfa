#pragma once
// The one way a data file is read, and splitting text into lines.
//
// Only a regular file is read: it is opened without blocking (a FIFO in its
// place cannot stall the program) and checked after opening, and it is read
// up to a size limit of its kind. Names stay inside the data folder (the
// working directory): relative, without "..", a backslash or a NUL byte.
// Symbolic links are followed wherever they lead, as long as they end at a
// regular file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Size limits by kind of file; no real data file comes near them.
constexpr std::size_t MaxModelFileBytes = 1024 * 1024;
constexpr std::size_t MaxVerbListBytes = 4 * 1024 * 1024; // of the lines used
constexpr std::size_t MaxHelpTextBytes = 4 * 1024 * 1024;

// A file name inside the data folder.
class TDataName {
public:
    // Empty when Relative is empty, absolute, holds a ".." component, a
    // backslash or a NUL byte.
    static std::optional<TDataName> Make(std::string Relative);
    const std::string& Str() const { return FName; }

private:
    explicit TDataName(std::string Name) : FName(std::move(Name)) {}
    std::string FName;
};

struct TDataFile {
    bool Exists = false; // false, with no text, when nothing is at the name
    std::string Text;
};

// The whole file. Throws std::runtime_error, "Cannot read the file \"NAME\":
// REASON.", when it is not a regular file, is larger than MaxBytes or fails
// to be read.
TDataFile ReadDataFile(const TDataName& Name, std::size_t MaxBytes);

// The file up to the end of its MaxLines-th line (or its end): what follows is
// never read. Throws as ReadDataFile when that part, with its last line end,
// is larger than MaxBytes.
TDataFile ReadDataFileLines(const TDataName& Name, std::size_t MaxBytes, std::size_t MaxLines);

// The number of lines in the file after its first Offset bytes (as
// SplitLines counts them), read in chunks and not kept; 0 when there is no
// file. Throws as ReadDataFile.
std::size_t CountLinesFrom(const TDataName& Name, std::size_t Offset);

// Calls OnLine(Line) for each line of Text without its end, until it returns
// false. CR LF, LF and a lone CR each end a line; a line end at the very end
// of the text gives no further empty line.
template <class TOnLine> void ForEachLine(std::string_view Text, TOnLine&& OnLine)
{
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t Found = Text.find_first_of("\r\n", Start);
        const std::size_t End = Found == std::string_view::npos ? Text.size() : Found;
        const std::string_view Line = Text.substr(Start, End - Start);
        Start = End + ((End + 1 < Text.size() && Text[End] == '\r' && Text[End + 1] == '\n') ? 2 : 1);
        if (!OnLine(Line)) return;
    }
}

// The lines of ForEachLine, at most MaxLines of them.
std::vector<std::string> SplitLines(const std::string& Text, std::size_t MaxLines = std::string::npos);
