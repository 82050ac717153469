/*
 * Detects the encoding of Japanese text and converts between it and UTF-8, mostly through iconv.
 * DetectEncoding tries the strongest evidence first: a byte order mark, the zero bytes of UTF-16,
 * valid UTF-8, and last a trial conversion from both CP932 and EUC-JP, scored when both succeed.
 * Conversions are all or nothing: one sequence that cannot be converted gives nullopt, not partial
 * text.
 */
#include "address/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>

#include "address/Utf8.h"

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Converts the whole of in, failing on the first sequence the converter refuses; failedAt is
// then the offset in the input where it stopped.
std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in, size_t& failedAt)
{
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure as -1, not null, so this is checked before the handle gets an
    // owner that would close it.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::unique_ptr<void, IconvCloser> handle(cd);
    std::string out;
    // A two-byte kanji in CP932 or EUC-JP takes three bytes in UTF-8, hence half as much again:
    // 1000 bytes reserve 1500.
    out.reserve(in.size() * 3 / 2);
    char buffer[4096];
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    for (;;) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result =
            inLeft > 0 ? iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) : iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        // E2BIG only means the buffer is full. Its content is already appended and inPtr has
        // advanced, so the loop goes on with an empty buffer. Other errors end the conversion, a
        // sequence cut off at the end of the input included.
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            failedAt = in.size() - inLeft;
            return std::nullopt;
        }
        if (inLeft == 0 && result != static_cast<size_t>(-1))
            return out;
    }
}

// How much a decoding looks like Japanese: kana and kanji count for it, half-width katakana
// (what EUC-JP read as CP932 turns into) and private-use characters against it.
long Plausibility(std::string_view utf8)
{
    long score = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Hiragana "あ" in EUC-JP is the bytes A4 A2. Read as EUC-JP it scores 2; read as CP932 it
        // is two half-width marks and scores -6.
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF5E))
            score += 2;
        else if ((c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xE000 && c <= 0xF8FF))
            score -= 3;
    }
    return score;
}

constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// UTF-16 without its mark: text files are mostly ASCII (separators, digits, line breaks), whose
// high byte is zero, and UTF-8 or Shift-JIS text has hardly any zero bytes at all.
std::optional<TextEncoding> Utf16WithoutMark(std::string_view bytes)
{
    // Looks at no more than the first 4096 bytes, 2048 pairs.
    const size_t pairs = std::min<size_t>(bytes.size(), 4096) / 2;
    if (pairs < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    size_t evenZeros = 0;
    size_t oddZeros = 0;
    for (size_t i = 0; i < pairs; ++i) {
        evenZeros += bytes[2 * i] == '\0';
        oddZeros += bytes[2 * i + 1] == '\0';
    }
    // An ASCII letter in little-endian order has its zero byte second, at an odd offset. Of 100
    // pairs, at least 25 must have a zero there and at most 4 a zero in the even place; the
    // big-endian test mirrors this.
    if (oddZeros * 4 >= pairs && evenZeros * 20 < pairs)
        return TextEncoding::Utf16Le;
    if (evenZeros * 4 >= pairs && oddZeros * 20 < pairs)
        return TextEncoding::Utf16Be;
    return std::nullopt;
}

}  // namespace

const char* IconvName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Cp932: return "CP932";
    case TextEncoding::EucJp: return "EUC-JP";
    case TextEncoding::EucJis2004: return "EUC-JISX0213";
    case TextEncoding::Utf16Le: return "UTF-16LE";
    case TextEncoding::Utf16Be: return "UTF-16BE";
    }
    return "UTF-8";
}

bool HasUtf8Bom(std::string_view bytes)
{
    return bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
}

std::optional<TextEncoding> DetectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LeBom))
        return TextEncoding::Utf16Le;
    if (bytes.starts_with(kUtf16BeBom))
        return TextEncoding::Utf16Be;
    // The zero count covers only a sample, so the guess stands only if the whole input converts.
    if (const auto utf16 = Utf16WithoutMark(bytes); utf16 && ToUtf8(bytes, *utf16))
        return utf16;
    // Comes before the Japanese encodings because their text is seldom valid UTF-8 by chance.
    // Plain ASCII is reported as UTF-8 here.
    if (HasUtf8Bom(bytes) || IsValidUtf8(bytes))
        return TextEncoding::Utf8;
    const std::optional<std::string> cp932 = ToUtf8(bytes, TextEncoding::Cp932);
    const std::optional<std::string> eucJp = ToUtf8(bytes, TextEncoding::EucJp);
    // Many byte sequences are valid in both encodings, so the scores decide; a tie goes to CP932.
    if (cp932 && eucJp)
        return Plausibility(*eucJp) > Plausibility(*cp932) ? TextEncoding::EucJp : TextEncoding::Cp932;
    if (cp932)
        return TextEncoding::Cp932;
    if (eucJp)
        return TextEncoding::EucJp;
    return std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        if (HasUtf8Bom(bytes))
            bytes.remove_prefix(kUtf8Bom.size());
        return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    }
    // With the byte order fixed by name, iconv treats the mark as a character and would carry it
    // into the text.
    if (encoding == TextEncoding::Utf16Le && bytes.starts_with(kUtf16LeBom))
        bytes.remove_prefix(kUtf16LeBom.size());
    if (encoding == TextEncoding::Utf16Be && bytes.starts_with(kUtf16BeBom))
        bytes.remove_prefix(kUtf16BeBom.size());
    size_t failedAt = 0;
    return Iconv("UTF-8", IconvName(encoding), bytes, failedAt);
}

std::optional<std::string> CharsetToUtf8(std::string_view bytes, const std::string& charset)
{
    size_t failedAt = 0;
    std::optional<std::string> text = Iconv("UTF-8", charset.c_str(), bytes, failedAt);
    if (text && !IsValidUtf8(*text))
        return std::nullopt;
    return text;
}

std::optional<std::string> FromUtf8(std::string_view text, TextEncoding encoding, std::string* unmappable)
{
    if (encoding == TextEncoding::Utf8)
        return IsValidUtf8(text) ? std::optional<std::string>(text) : std::nullopt;
    size_t failedAt = 0;
    std::optional<std::string> converted = Iconv(IconvName(encoding), "UTF-8", text, failedAt);
    if (!converted && unmappable) {
        // The input is UTF-8 and failedAt is where iconv stopped, so the first character from
        // there is the one the target lacks. After two converted three-byte kanji failedAt is 6,
        // and the third character is reported.
        const std::u32string rest = DecodeUtf8(text.substr(failedAt));
        *unmappable = rest.empty() ? std::string() : EncodeUtf8(rest.substr(0, 1));
    }
    return converted;
}
