#pragma once
// UTF-8 to code points and back for the address side, which lays out one character at a time.
// Bytes that are not UTF-8 become U+FFFD, so a damaged field still lays out.

#include <string>
#include <string_view>

std::u32string Utf8ToCodePoints(std::string_view text);
std::string CodePointsToUtf8(std::u32string_view text);

// Characters that take half a cell: ASCII and the half-width katakana.
bool IsHalfWidthChar(char32_t ch);
bool IsWhiteSpaceChar(char32_t ch);
