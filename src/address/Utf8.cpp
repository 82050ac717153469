/*
 * Converts between UTF-8 bytes and code points, one sequence at a time. DecodeUtf8 and IsValidUtf8
 * share a single decoder, so the bytes the first replaces with U+FFFD are the ones the second
 * rejects. Encoding runs through AppendUtf8, which expects a code point up to U+10FFFF and does
 * not look for surrogates.
 */
#include "address/Utf8.h"

#include <cstdint>

namespace {

// Decodes one sequence at text[i]; advances i past it. Invalid bytes give U+FFFD and advance one.
char32_t DecodeOne(std::string_view text, size_t& i)
{
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacementCharacter;
    }
    // i is below text.size() here, so the subtraction cannot wrap. A cut-off sequence gives up its
    // lead byte only: E3 81 at the end of the text becomes two U+FFFD.
    if (length > text.size() - i) {
        ++i;
        return kReplacementCharacter;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacementCharacter;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 AF would decode to 0x2F, below the 0x80 a two-byte
    // sequence must reach.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return kReplacementCharacter;
    }
    i += length;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        out.push_back(DecodeOne(text, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // U+3042 takes the three-byte branch and gives E3 81 82.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size() * 3);
    for (char32_t c : codePoints)
        AppendUtf8(out, c);
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        // U+FFFD may also stand in the text itself as EF BF BD, which is valid; the bytes at start
        // tell the two apart.
        if (DecodeOne(text, i) == kReplacementCharacter && text.substr(start, 3) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}
