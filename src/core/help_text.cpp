/*
 * Checks help texts against the line limit and breaks up lines too long to lay out quickly. The
 * public functions walk the text with ForEachLine, whose callback returns whether to go on.
 * HelpTextForDisplay and LongHelpLines apply the same width test, so at equal Width the lines
 * reported are those that get broken.
 */
#include "help_text.h"

#include "text_file.h"
#include "utf8.h"

namespace qlr {

namespace {

// Appends Line to Out in pieces of at most Width characters, each but the
// last ended by "\n".
void AppendBroken(std::string& Out, const std::string& Line, int Width)
{
    std::size_t Start = 0;
    // With Width 5, "ab cdef" first reaches offset 5, then falls back to 3, after the blank: the
    // pieces are "ab " and "cdef". Width must be positive, or End would never move.
    while (Start < Line.size()) {
        // The byte offset after Width characters, and after the last blank before it.
        std::size_t End = Start, AfterBlank = 0;
        for (int Chars = 0; End < Line.size() && Chars < Width; ++Chars) {
            const bool Blank = Line[End] == ' ' || Line[End] == '\t';
            End += utf8::CharBytes(Line, End);
            if (Blank) AfterBlank = End;
        }
        if (End < Line.size() && AfterBlank > Start) End = AfterBlank;
        Out.append(Line, Start, End - Start);
        Start = End;
        if (Start < Line.size()) Out += '\n';
    }
}

} // namespace

std::string RefusedHelpText(const std::string& Text)
{
    std::size_t Lines = 0;
    ForEachLine(Text, [&](std::string_view) { return ++Lines <= MaxHelpLines; });
    return Lines > MaxHelpLines ? "has more than " + std::to_string(MaxHelpLines) + " lines" : "";
}

std::string HelpTextForDisplay(const std::string& Text, int Width)
{
    std::string Out;
    Out.reserve(Text.size() + Text.size() / static_cast<std::size_t>(Width));
    bool First = true;
    ForEachLine(Text, [&](std::string_view View) {
        if (!First) Out += '\n';
        First = false;
        const std::string Line(View);
        // Bytes are never fewer than characters, so characters are counted only when the bytes
        // exceed Width.
        if (static_cast<int>(Line.size()) <= Width || utf8::Length(Line) <= Width)
            Out += Line;
        else
            AppendBroken(Out, Line, Width);
        return true;
    });
    return Out;
}

std::vector<std::size_t> LongHelpLines(const std::string& Text, int Width)
{
    std::vector<std::size_t> Long;
    std::size_t Number = 0;
    ForEachLine(Text, [&](std::string_view View) {
        ++Number;
        if (static_cast<int>(View.size()) > Width && utf8::Length(std::string(View)) > Width)
            Long.push_back(Number);
        return true;
    });
    return Long;
}

} // namespace qlr
