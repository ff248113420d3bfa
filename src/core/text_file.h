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

namespace qlr {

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

// The one message of a data file that cannot be read: "Cannot read the file
// \"NAME\": REASON.", the reason without its full stop.
std::string CannotReadFile(const std::string& FileName, const std::string& Reason);

// The whole file. Throws std::runtime_error, CannotReadFile's message, when it
// is not a regular file, is larger than MaxBytes or fails to be read.
TDataFile ReadDataFile(const TDataName& Name, std::size_t MaxBytes);

// The file up to the end of its MaxLines-th line (or its end): what follows is
// never read. Throws as ReadDataFile when that part, with its last line end,
// is larger than MaxBytes.
TDataFile ReadDataFileLines(const TDataName& Name, std::size_t MaxBytes, std::size_t MaxLines);

// The text of a file that must be there, by its name in the data folder: as
// ReadDataFile (ReadDataFileLines when MaxLines is given), and a name that
// TDataName refuses or a file that is missing throw as well.
std::string ReadNamedDataFile(const std::string& FileName, std::size_t MaxBytes,
                              std::size_t MaxLines = std::string::npos);

// The number of lines in the file after its first Offset bytes (as
// SplitLines counts them), read in chunks and not kept; 0 when there is no
// file. Throws as ReadDataFile.
std::size_t CountLinesFrom(const TDataName& Name, std::size_t Offset);

// The line of Text that starts at Start: where it ends, and where the next
// one starts. CR LF, LF and a lone CR each end a line; End is Text.size() for
// a line without an end. The search for the end begins at SearchFrom, where a
// caller knows the text before it to hold none.
struct TLineSpan {
    std::size_t End;
    std::size_t Next;
};
inline TLineSpan LineAt(std::string_view Text, std::size_t Start, std::size_t SearchFrom = 0)
{
    const std::size_t Found = Text.find_first_of("\r\n", SearchFrom > Start ? SearchFrom : Start);
    if (Found == std::string_view::npos) return {Text.size(), Text.size() + 1};
    const bool CrLf = Text[Found] == '\r' && Found + 1 < Text.size() && Text[Found + 1] == '\n';
    return {Found, Found + (CrLf ? 2 : 1)};
}

// Calls OnLine(Line) for each line of Text without its end, until it returns
// false. A line end at the very end of the text gives no further empty line.
template <class TOnLine> void ForEachLine(std::string_view Text, TOnLine&& OnLine)
{
    for (std::size_t Start = 0; Start < Text.size();) {
        const TLineSpan Line = LineAt(Text, Start);
        if (!OnLine(Text.substr(Start, Line.End - Start))) return;
        Start = Line.Next;
    }
}

// The lines of ForEachLine, at most MaxLines of them.
std::vector<std::string> SplitLines(const std::string& Text, std::size_t MaxLines = std::string::npos);

} // namespace qlr
