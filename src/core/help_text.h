#pragma once
// The help texts conj.txt and help.txt as the help window shows them.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// The longest line, in characters, that the help window lays out quickly:
// its text box lays a line out whole, and the time of that grows much faster
// than the line, so a longer line is shown broken into lines of this length.
// Far above any paragraph a learner reads.
constexpr int MaxHelpLineChars = 8000;

// The most lines a help text may have. The text box sets each line up as a
// block of its own, some 2 µs apiece: 4 MiB of line ends would take seconds
// to open. Far above any help text (the shipped ones have some 700 lines).
constexpr std::size_t MaxHelpLines = 20000;

// Why the help window refuses Text ("has more than 20000 lines"), or empty.
std::string RefusedHelpText(const std::string& Text);

// Text as the help window shows it, in order, in pieces whose concatenation
// is HelpTextShown's: its lines joined by "\n" (CR LF, LF and a lone CR each
// end a line), a line longer than Width characters broken after the last
// blank within Width characters, or after Width characters where there is
// none. Returns false, having stopped, when Text has more than MaxLines
// lines. One pass over Text: the help window opens the largest text within
// the limits mostly in Qt's own work.
using TOnPiece = std::function<void(std::string_view Piece)>;
bool ForEachShownPiece(const std::string& Text, const TOnPiece& OnPiece, int Width = MaxHelpLineChars,
                       std::size_t MaxLines = MaxHelpLines);

// The pieces of ForEachShownPiece joined; empty when Text has more than
// MaxLines lines.
std::optional<std::string> HelpTextShown(const std::string& Text, int Width = MaxHelpLineChars,
                                         std::size_t MaxLines = MaxHelpLines);

// HelpTextShown of any number of lines.
std::string HelpTextForDisplay(const std::string& Text, int Width = MaxHelpLineChars);

// The numbers (from 1) of the lines of Text longer than Width characters.
std::vector<std::size_t> LongHelpLines(const std::string& Text, int Width = MaxHelpLineChars);

} // namespace qlr
