#pragma once
// The encodings address files come in, their detection, and conversion to and from UTF-8
// (glibc's iconv; no Qt in the core).

#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding {
    Utf8,
    Cp932,  // Shift-JIS as Windows writes it
    EucJp,
    EucJis2004,  // EUC-JP extended by JIS X 0213, as the SKK dictionaries are written
    Utf16Le,  // as Windows programs write "Unicode" (Outlook, Thunderbird on Windows)
    Utf16Be,
};

// "UTF-8", "CP932", "EUC-JP", "EUC-JISX0213", "UTF-16LE", "UTF-16BE": the names iconv knows
// them by.
const char* IconvName(TextEncoding encoding);

// True when bytes begin with the UTF-8 byte order mark.
bool HasUtf8Bom(std::string_view bytes);
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The encoding of a Japanese text file: UTF-16 when it begins with its byte order mark or, without
// one, when its ASCII characters have their zero byte on one side; UTF-8 (with or without the
// mark) when it is valid UTF-8, otherwise whichever of CP932 and EUC-JP reads it as more plausible Japanese (kana and
// kanji rather than half-width katakana); nullopt when neither reads it at all.
std::optional<TextEncoding> DetectEncoding(std::string_view bytes);

// bytes as UTF-8 (a byte order mark dropped); nullopt when they are not valid in the encoding.
std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding);

// bytes in the encoding a vCard's CHARSET parameter names (any name iconv knows: "SHIFT_JIS",
// "windows-1252", "ISO-8859-1" ...) as UTF-8; nullopt when iconv does not know the name or the
// bytes are not valid in it.
std::optional<std::string> CharsetToUtf8(std::string_view bytes, const std::string& charset);

// UTF-8 text in the encoding; nullopt when a character has no form there, with that character
// (as UTF-8) in unmappable when it is given.
std::optional<std::string> FromUtf8(std::string_view text, TextEncoding encoding, std::string* unmappable = nullptr);
