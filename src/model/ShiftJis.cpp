/*
 * Converts text between Shift-JIS and UTF-16 or UTF-8 through iconv, and cuts Shift-JIS text at a
 * character boundary. Each conversion runs through one loop that is told the two encodings, what
 * to do with a refused sequence and how many bytes to step over. UTF-16 input is first written out
 * as little-endian bytes to match the encoding named to iconv. The strict forms give up at the
 * first refusal; the lossy ones put in a replacement and go on.
 */
#include "model/ShiftJis.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace {

// Code page 932 as glibc's iconv names it: Shift-JIS with the NEC and IBM extensions Windows uses.
constexpr const char* kShiftJis = "CP932";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kUtf16 = "UTF-16LE";

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure as -1, not null; without this test the handle would own -1 and
    // pass it to iconv_close.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

// How to go on after an input sequence the converter refuses.
enum class OnInvalid { Fail, Replace };

// Converts in; on a refused sequence either fails or appends replacement and skips skipUnit bytes
// (a whole surrogate pair when one is there, so a valid pair becomes one replacement).
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in, OnInvalid onInvalid,
                                   std::string_view replacement, size_t skipUnit)
{
    IconvHandle handle = OpenConverter(to, from);
    if (!handle)
        return std::nullopt;
    auto cd = static_cast<iconv_t>(handle.get());

    std::string out;
    char buffer[1024];
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (result != static_cast<size_t>(-1))
            continue;
        // A full buffer is no refusal: what fitted is already in out, and the next round goes on
        // from inPtr with an empty buffer.
        if (errno == E2BIG)
            continue;
        if (onInvalid == OnInvalid::Fail)
            return std::nullopt;
        out.append(replacement);
        size_t skip = skipUnit;
        // 𠮷 (U+20BB7) arrives as 42 D8 B7 DF: D8 and DF are the high bytes of a surrogate pair, so
        // all 4 bytes are skipped for one replacement.
        if (skipUnit == 2 && inLeft >= 4) {
            const auto high = static_cast<uint8_t>(inPtr[1]);
            const auto nextHigh = static_cast<uint8_t>(inPtr[3]);
            if (high >= 0xD8 && high <= 0xDB && nextHigh >= 0xDC && nextHigh <= 0xDF)
                skip = 4;
        }
        // A sequence cut off at the end can be shorter than the skip; without this limit inLeft
        // would wrap round.
        if (skip > inLeft)
            skip = inLeft;
        inPtr += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    return out;
}

std::string ToLittleEndianBytes(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

}  // namespace

std::string_view ShiftJisPrefix(std::string_view text, size_t maxBytes)
{
    size_t end = 0;
    while (end < text.size()) {
        // With maxBytes 2 the bytes 41 82 A0 give just 41, since 1 + 2 exceeds 2. A lead byte that
        // ends the text is left out as well.
        const size_t width = IsShiftJisLeadByte(static_cast<uint8_t>(text[end])) ? 2 : 1;
        if (end + width > maxBytes || end + width > text.size())
            break;
        end += width;
    }
    return text.substr(0, end);
}

std::optional<std::string> Utf16ToShiftJis(std::u16string_view text)
{
    return Convert(kShiftJis, kUtf16, ToLittleEndianBytes(text), OnInvalid::Fail, {}, 2);
}

std::string Utf16ToShiftJisLossy(std::u16string_view text)
{
    return Convert(kShiftJis, kUtf16, ToLittleEndianBytes(text), OnInvalid::Replace, "?", 2).value_or(std::string());
}

std::optional<std::string> Utf8ToShiftJis(std::string_view text)
{
    return Convert(kShiftJis, kUtf8, text, OnInvalid::Fail, {}, 1);
}

std::optional<std::string> ShiftJisToUtf8(std::string_view text)
{
    return Convert(kUtf8, kShiftJis, text, OnInvalid::Fail, {}, 1);
}

std::string ShiftJisToUtf8Lossy(std::string_view text)
{
    return Convert(kUtf8, kShiftJis, text, OnInvalid::Replace, "\xEF\xBF\xBD", 1).value_or(std::string());
}
