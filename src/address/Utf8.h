#pragma once
// Code points in and out of UTF-8 for the address book's text folding.

#include <string>
#include <string_view>
#include <vector>

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of text; every byte that does not start a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);
