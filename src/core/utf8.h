#pragma once
// Code-point helpers on UTF-8 std::string. Positions and counts are in
// characters, from 1. A byte that does not start a well-formed sequence
// counts as one character of its own, so no call runs past the end of a
// string or splits a valid character.

#include <cstddef>
#include <string>

namespace qlr::utf8 {

// Byte length of the character that starts at byte Offset (1 for an invalid byte).
std::size_t CharBytes(const std::string& S, std::size_t Offset);

// Number of characters in S.
int Length(const std::string& S);

// Byte offset of character position Pos (1-based); S.size() when past the end.
std::size_t ByteOffset(const std::string& S, int Pos);

// Count characters from position Pos; out-of-range parts give fewer or none.
std::string Copy(const std::string& S, int Pos, int Count);

// Character position of the first Sub in S, 0 when absent.
int Pos(const std::string& Sub, const std::string& S);

// Delete Count characters from position Pos.
void Delete(std::string& S, int Pos, int Count);

// S without white space, control characters, no-break spaces and invisible
// format characters (byte-order mark included) at either end.
std::string Trim(const std::string& S);

// True when S ends with the last Length(Suffix) characters equal to Suffix.
bool EndsWith(const std::string& S, const std::string& Suffix);

// Replaces the first What in S by By; an empty What replaces nothing. Whole
// well-formed sequences match only whole sequences, so no character is split.
void ReplaceFirst(std::string& S, const std::string& What, const std::string& By);

// ASCII letters in the other case; every other byte, those of multi-byte
// characters included, stays as it is. Independent of the locale.
constexpr char LowerAscii(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}
constexpr char UpperAscii(char C)
{
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}
std::string LowerAscii(std::string S);
std::string UpperAscii(std::string S);

} // namespace qlr::utf8
