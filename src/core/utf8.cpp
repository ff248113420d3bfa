/*
 * Character positions are turned into byte offsets by walking a string from its start, with
 * CharBytes deciding the length of each step. Copy, Delete and EndsWith build on that walk, Pos
 * runs it up to a match found by bytes, and Trim also decodes each character to judge it. No index
 * is kept, so each call by position costs time in proportion to the text before it.
 */
#include "utf8.h"

namespace qlr::utf8 {

namespace {

bool IsContinuation(unsigned char C)
{
    return (C & 0xC0) == 0x80;
}

// The code point of the well-formed character at Offset, or -1.
long CodePointAt(const std::string& S, std::size_t Offset, std::size_t Bytes)
{
    // Unsigned bytes keep the masks and shifts free of sign extension. For C3 A9 the two-byte case
    // gives (3 << 6) | 0x29 = 0xE9.
    const auto* P = reinterpret_cast<const unsigned char*>(S.data() + Offset);
    switch (Bytes) {
    case 1:
        return P[0];
    case 2:
        return ((P[0] & 0x1F) << 6) | (P[1] & 0x3F);
    case 3:
        return ((P[0] & 0x0F) << 12) | ((P[1] & 0x3F) << 6) | (P[2] & 0x3F);
    case 4:
        return ((P[0] & 0x07) << 18) | ((P[1] & 0x3F) << 12) | ((P[2] & 0x3F) << 6) | (P[3] & 0x3F);
    }
    return -1;
}

bool IsTrimmable(long C)
{
    if (C <= 0x20 || (C >= 0x7F && C <= 0xA0)) return true; // blanks, controls, no-break space
    switch (C) {
    case 0x00AD:
    case 0x061C:
    case 0x1680:
    case 0x180E:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    }
    return (C >= 0x2000 && C <= 0x200F) || (C >= 0x2028 && C <= 0x202E) || (C >= 0x2060 && C <= 0x206F);
}

} // namespace

// Offset must lie inside S. The result is at least 1 on every path, which is what lets the loops
// over characters end.
std::size_t CharBytes(const std::string& S, std::size_t Offset)
{
    const auto Lead = static_cast<unsigned char>(S[Offset]);
    std::size_t Need;
    if (Lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and leads above F4 would pass 0x10FFFF, so they
    // count as single bytes, as do stray continuation bytes.
    if (Lead >= 0xC2 && Lead <= 0xDF)
        Need = 2;
    else if (Lead >= 0xE0 && Lead <= 0xEF)
        Need = 3;
    else if (Lead >= 0xF0 && Lead <= 0xF4)
        Need = 4;
    else
        return 1;
    if (Offset + Need > S.size()) return 1;
    for (std::size_t I = 1; I < Need; ++I)
        if (!IsContinuation(static_cast<unsigned char>(S[Offset + I]))) return 1;
    // Overlong and surrogate encodings are not characters either.
    const long C = CodePointAt(S, Offset, Need);
    // E0 80 AF, for example, decodes to 0x2F, below 0x800, and is refused. Two-byte forms need no
    // such test because a lead of C2 already gives at least 0x80.
    if ((Need == 3 && (C < 0x800 || (C >= 0xD800 && C <= 0xDFFF))) ||
        (Need == 4 && (C < 0x10000 || C > 0x10FFFF)))
        return 1;
    return Need;
}

int Length(const std::string& S)
{
    int N = 0;
    for (std::size_t I = 0; I < S.size(); I += CharBytes(S, I))
        ++N;
    return N;
}

std::size_t ByteOffset(const std::string& S, int Pos)
{
    std::size_t I = 0;
    for (int P = 1; P < Pos && I < S.size(); ++P)
        I += CharBytes(S, I);
    return I;
}

std::string Copy(const std::string& S, int Pos, int Count)
{
    if (Count <= 0) return {};
    // Positions before the first use up part of the count: Pos -1 with Count 4 loses 2 and yields
    // the first two characters.
    if (Pos < 1) {
        Count -= 1 - Pos;
        Pos = 1;
        if (Count <= 0) return {};
    }
    const std::size_t Start = ByteOffset(S, Pos);
    std::size_t End = Start;
    for (int N = 0; N < Count && End < S.size(); ++N)
        End += CharBytes(S, End);
    return S.substr(Start, End - Start);
}

int Pos(const std::string& Sub, const std::string& S)
{
    const std::size_t At = S.find(Sub);
    if (Sub.empty() || At == std::string::npos) return 0;
    // Count the characters before the match; a match inside a character still
    // belongs to the character that holds its first byte.
    int P = 1;
    // For "o" in "año" the match is at byte 3; the steps end at bytes 1, 3 and 4, so the answer is
    // 3.
    std::size_t I = 0;
    while (I < S.size()) {
        const std::size_t Next = I + CharBytes(S, I);
        if (At < Next) break;
        I = Next;
        ++P;
    }
    return P;
}

void Delete(std::string& S, int Pos, int Count)
{
    // Unlike Copy, a position below 1 deletes nothing at all instead of shortening the count.
    if (Pos < 1 || Count <= 0) return;
    const std::size_t Start = ByteOffset(S, Pos);
    std::size_t End = Start;
    for (int N = 0; N < Count && End < S.size(); ++N)
        End += CharBytes(S, End);
    S.erase(Start, End - Start);
}

std::string Trim(const std::string& S)
{
    std::size_t Begin = 0;
    while (Begin < S.size()) {
        const std::size_t Bytes = CharBytes(S, Begin);
        const long C = CodePointAt(S, Begin, Bytes);
        // An invalid byte is kept: it is not known to be blank.
        if (Bytes == 1 && static_cast<unsigned char>(S[Begin]) >= 0x80) break;
        if (!IsTrimmable(C)) break;
        Begin += Bytes;
    }
    std::size_t End = Begin; // end of the last character that is not trimmable
    for (std::size_t I = Begin; I < S.size();) {
        const std::size_t Bytes = CharBytes(S, I);
        // CodePointAt returns a lone byte's raw value, so a stray 0x85 would pass for a control
        // character without this test.
        const bool Invalid = Bytes == 1 && static_cast<unsigned char>(S[I]) >= 0x80;
        if (Invalid || !IsTrimmable(CodePointAt(S, I, Bytes))) End = I + Bytes;
        I += Bytes;
    }
    return S.substr(Begin, End - Begin);
}

bool EndsWith(const std::string& S, const std::string& Suffix)
{
    const int K = Length(Suffix);
    const int L = Length(S);
    if (K > L) return false;
    return Copy(S, L - K + 1, K) == Suffix;
}

void ReplaceFirst(std::string& S, const std::string& What, const std::string& By)
{
    // find reports an empty text at 0, so By would otherwise be inserted in front.
    if (What.empty()) return;
    const std::size_t At = S.find(What);
    if (At != std::string::npos) S.replace(At, What.size(), By);
}

std::string LowerAscii(std::string S)
{
    for (char& C : S)
        C = LowerAscii(C);
    return S;
}

std::string UpperAscii(std::string S)
{
    for (char& C : S)
        C = UpperAscii(C);
    return S;
}

} // namespace qlr::utf8
