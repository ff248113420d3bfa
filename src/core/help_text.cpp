#include "help_text.h"

#include <algorithm>
#include <cstring>
#include <string.h> // memrchr

#include "text_file.h"
#include "utf8.h"

namespace qlr {

std::string RefusedHelpText(const std::string& Text)
{
    std::size_t Lines = 0;
    ForEachLine(Text, [&](std::string_view) { return ++Lines <= MaxHelpLines; });
    return Lines > MaxHelpLines ? "has more than " + std::to_string(MaxHelpLines) + " lines" : "";
}

namespace {

// The byte offset after Width characters of Text from Begin, or End where
// fewer follow before End.
std::size_t AfterChars(const std::string& Text, std::size_t Begin, std::size_t End, int Width)
{
    const auto W = static_cast<std::size_t>(Width);
    if (End - Begin <= W) return End;
    // Plain ASCII, the common case, has one byte a character.
    unsigned char Any = 0;
    for (std::size_t I = Begin; I < Begin + W; ++I)
        Any |= static_cast<unsigned char>(Text[I]);
    if (Any < 0x80) return Begin + W;
    std::size_t I = Begin;
    for (int Chars = 0; I < End && Chars < Width; ++Chars) {
        // A two-byte letter (most accented letters) as CharBytes reads it, inline.
        const auto Lead = static_cast<unsigned char>(Text[I]);
        if (Lead < 0x80)
            ++I;
        else if (Lead >= 0xC2 && Lead <= 0xDF && I + 1 < Text.size() &&
                 (static_cast<unsigned char>(Text[I + 1]) & 0xC0) == 0x80)
            I += 2;
        else
            I += utf8::CharBytes(Text, I);
    }
    return I;
}

// After the last blank in Text[Begin, End), or Begin where there is none. A
// blank is never part of a longer character.
std::size_t AfterLastBlank(const std::string& Text, std::size_t Begin, std::size_t End)
{
    const char* From = Text.data() + Begin;
    const void* Space = ::memrchr(From, ' ', End - Begin);
    const void* Tab = ::memrchr(From, '\t', End - Begin);
    const char* Last = std::max(static_cast<const char*>(Space), static_cast<const char*>(Tab));
    return Last ? static_cast<std::size_t>(Last - Text.data()) + 1 : Begin;
}

// Gives the line Text[Begin, End) to OnPiece in pieces of at most Width
// characters, with a "\n" between them.
void BreakLine(const std::string& Text, std::size_t Begin, std::size_t End, int Width,
               const TOnPiece& OnPiece)
{
    const std::string_view All(Text);
    for (;;) {
        std::size_t Cut = AfterChars(Text, Begin, End, Width);
        if (Cut == End) break;
        if (const std::size_t Blank = AfterLastBlank(Text, Begin, Cut); Blank > Begin) Cut = Blank;
        OnPiece(All.substr(Begin, Cut - Begin));
        OnPiece("\n");
        Begin = Cut;
    }
    OnPiece(All.substr(Begin, End - Begin));
}

// The next position at or after From of the byte C in Text, or Text.size();
// Known is where it was found last, kept so that each byte is searched once.
std::size_t NextOf(const std::string& Text, char C, std::size_t From, std::size_t& Known)
{
    if (Known != std::string::npos && Known >= From) return Known;
    const void* At = std::memchr(Text.data() + From, C, Text.size() - From);
    Known = At ? static_cast<std::size_t>(static_cast<const char*>(At) - Text.data()) : Text.size();
    return Known;
}

} // namespace

bool ForEachShownPiece(const std::string& Text, const TOnPiece& OnPiece, int Width, std::size_t MaxLines)
{
    std::size_t Lines = 0, KnownLf = std::string::npos, KnownCr = std::string::npos;
    for (std::size_t Start = 0; Start < Text.size();) {
        if (++Lines > MaxLines) return false;
        if (Lines > 1) OnPiece("\n");
        // CR LF, LF and a lone CR each end a line.
        const std::size_t End =
            std::min(NextOf(Text, '\n', Start, KnownLf), NextOf(Text, '\r', Start, KnownCr));
        BreakLine(Text, Start, End, Width, OnPiece);
        Start = End;
        if (Start < Text.size())
            Start += Text[Start] == '\r' && Start + 1 < Text.size() && Text[Start + 1] == '\n' ? 2 : 1;
    }
    return true;
}

std::optional<std::string> HelpTextShown(const std::string& Text, int Width, std::size_t MaxLines)
{
    std::string Out;
    Out.reserve(Text.size() + Text.size() / static_cast<std::size_t>(Width) + 1);
    if (!ForEachShownPiece(
            Text, [&](std::string_view Piece) { Out += Piece; }, Width, MaxLines))
        return std::nullopt;
    return Out;
}

std::string HelpTextForDisplay(const std::string& Text, int Width)
{
    return *HelpTextShown(Text, Width, std::string::npos);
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
