#pragma once
// Shift-JIS (code page 932) helpers. Document text stays Shift-JIS bytes; these convert it where it
// meets UTF-16 (the wide strings an older card file may hold), the file system's UTF-8 and the screen.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// True for the first byte of a two-byte Shift-JIS character.
constexpr bool IsShiftJisLeadByte(uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The longest prefix of text that holds at most maxBytes bytes and does not split a two-byte
// character, so a cut string never ends in a lone lead byte.
std::string_view ShiftJisPrefix(std::string_view text, size_t maxBytes);

// UTF-16 (native char16_t units) to Shift-JIS; nullopt when a character has no Shift-JIS form.
std::optional<std::string> Utf16ToShiftJis(std::u16string_view text);
// The same, with '?' in place of every character that has no Shift-JIS form (or a lone surrogate).
std::string Utf16ToShiftJisLossy(std::u16string_view text);

// UTF-8 to Shift-JIS; nullopt when the input is not UTF-8 or a character has no Shift-JIS form.
std::optional<std::string> Utf8ToShiftJis(std::string_view text);
// Shift-JIS to UTF-8; nullopt when the input is not valid Shift-JIS.
std::optional<std::string> ShiftJisToUtf8(std::string_view text);
// Shift-JIS to UTF-8 for display, with U+FFFD in place of every byte that is not valid Shift-JIS.
std::string ShiftJisToUtf8Lossy(std::string_view text);
