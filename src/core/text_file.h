#pragma once
// Reading data files whole, and splitting them into lines.

#include <string>
#include <string_view>
#include <vector>

// The whole content of FileName. Throws std::runtime_error naming the file and
// the reason when it cannot be opened or read (a directory included).
// Sets Exists to false, without throwing, when the file is not there.
std::string ReadWholeFile(const std::string& FileName, bool& Exists);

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
