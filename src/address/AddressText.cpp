/*
 * Sorts single characters into classes for layout and line breaking, and turns raw address text
 * into trimmed lines and full-width kana. ClassOf builds on IsWhiteSpaceChar and DigitValue, and
 * IsEastAsianLetter on ClassOf, so widening a lower test also changes the ones above it.
 * Half-width katakana has to pass through FullWidthKana before it is classified: ClassOf gives
 * Other for ｱ but Katakana for ア. AddressFieldLines does not do that conversion itself.
 */
#include "address/AddressText.h"

#include <algorithm>
#include <array>

#include "address/Utf8.h"

namespace {

// U+FF61 to U+FF9F in their full-width forms.
constexpr std::u32string_view kFullWidthOfHalfWidth =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリ"
    U"ルレロワン゛゜";

constexpr char32_t kVoicedMark = U'\uFF9E';
constexpr char32_t kSemiVoicedMark = U'\uFF9F';

// Kana that a voiced mark may join, the plain form in each case. ウ is left out because its voiced
// form does not follow it in the code table; FullWidthKana tests for it separately.
constexpr std::u32string_view kVoiceable = U"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoiceable = U"ハヒフヘホ";

// The voiced forms follow their kana in the code table (ガ after カ); ヴ is apart.
char32_t Voiced(char32_t kana)
{
    return kana == U'ウ' ? U'ヴ' : kana + 1;
}

constexpr std::array<char32_t, 12> kNoLineStart = {U'ー', U'、', U'。', U'，', U'．', U'）',
                                                   U'」', U'』', U'】', U'〕', U'・', U'゛'};
constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNoLineEnd = U"（「『【〔";

}  // namespace

bool IsHalfWidthChar(char32_t ch)
{
    return ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
}

double CellAdvanceEm(char32_t ch, bool horizontal)
{
    // Leaves out × (U+00D7) and ÷ (U+00F7), which lie among the accented letters but are signs and
    // keep a whole cell. In vertical text ü takes 1.0 as well, in horizontal text 0.5.
    const bool accentedLatin = ch >= 0xC0 && ch <= 0x24F && ch != 0xD7 && ch != 0xF7;
    return IsHalfWidthChar(ch) || (horizontal && accentedLatin) ? 0.5 : 1.0;
}

bool IsWhiteSpaceChar(char32_t ch)
{
    return ch == U' ' || ch == U'\t' || ch == U'\u3000';
}

bool IsEastAsianLetter(char32_t ch)
{
    const CharClass cls = ClassOf(ch);
    return cls == CharClass::Kanji || cls == CharClass::Hiragana || cls == CharClass::Katakana ||
           (ch >= 0xAC00 && ch <= 0xD7AF) || (ch >= 0x1100 && ch <= 0x11FF) || (ch >= 0x3130 && ch <= 0x318F);
}

// Blanks inside the text stay. For text of nothing but blanks, first is the end and last the
// beginning, so the comparison fails and the result is empty instead of a reversed range.
std::u32string TrimBlanks(std::u32string_view text)
{
    const auto notBlank = [](char32_t ch) { return !IsWhiteSpaceChar(ch); };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
    const auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

std::u32string FullWidthKana(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (ch < 0xFF61 || ch > 0xFF9F) {
            out.push_back(ch);
            continue;
        }
        // The table has one entry for each code from U+FF61 to U+FF9F, in code order, so the
        // offset is the index: ｱ (U+FF71) is entry 16, ア. Adding or dropping a character there
        // would shift all that follow.
        const char32_t kana = kFullWidthOfHalfWidth[ch - 0xFF61];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        // A mark is joined only to a kana that can carry it, and then skipped by the extra ++i.
        // Otherwise it is converted by itself on the next round, so ｱﾞ becomes ア゛.
        if (next == kVoicedMark && (kVoiceable.find(kana) != std::u32string_view::npos || kana == U'ウ')) {
            out.push_back(Voiced(kana));
            ++i;
        } else if (next == kSemiVoicedMark && kSemiVoiceable.find(kana) != std::u32string_view::npos) {
            // The semi-voiced form comes two places after its kana: ハ is U+30CF, バ U+30D0 and パ
            // U+30D1.
            out.push_back(kana + 2);
            ++i;
        } else {
            out.push_back(kana);
        }
    }
    return out;
}

int DigitValue(char32_t ch)
{
    if (ch >= U'0' && ch <= U'9')
        return static_cast<int>(ch - U'0');
    if (ch >= U'０' && ch <= U'９')
        return static_cast<int>(ch - U'０');
    return -1;
}

CharClass ClassOf(char32_t ch)
{
    if (IsWhiteSpaceChar(ch))
        return CharClass::Space;
    if (DigitValue(ch) >= 0)
        return CharClass::Digit;
    if ((ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'Ａ' && ch <= U'Ｚ') ||
        (ch >= U'ａ' && ch <= U'ｚ'))
        return CharClass::Latin;
    if (ch >= 0x3041 && ch <= 0x309F)
        return CharClass::Hiragana;
    if ((ch >= 0x30A1 && ch <= 0x30FA) || ch == U'ー' || (ch >= 0x31F0 && ch <= 0x31FF))
        return CharClass::Katakana;
    if ((ch >= 0x4E00 && ch <= 0x9FFF) || (ch >= 0x3400 && ch <= 0x4DBF) || (ch >= 0xF900 && ch <= 0xFAFF) ||
        (ch >= 0x20000 && ch <= 0x3FFFF) || ch == U'々' || ch == U'〆' || ch == U'ヶ')
        return CharClass::Kanji;
    return CharClass::Other;
}

bool MayNotStartLine(char32_t ch)
{
    return std::find(kNoLineStart.begin(), kNoLineStart.end(), ch) != kNoLineStart.end() ||
           kSmallKana.find(ch) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t ch)
{
    return kNoLineEnd.find(ch) != std::u32string_view::npos;
}

std::vector<std::u32string> AddressFieldLines(const std::string& utf8)
{
    std::vector<std::u32string> lines;
    std::u32string line;
    const auto finish = [&] {
        if (std::u32string trimmed = TrimBlanks(line); !trimmed.empty())
            lines.push_back(std::move(trimmed));
        line.clear();
    };
    for (const char32_t ch : DecodeUtf8(utf8)) {
        // CR and LF each end a line. The empty line this makes between the two halves of a CRLF is
        // dropped by finish.
        if (ch == U'\n' || ch == U'\r')
            finish();
        else
            line.push_back(ch);
    }
    // The last line usually has no line break after it and would be lost without this call.
    finish();
    return lines;
}
