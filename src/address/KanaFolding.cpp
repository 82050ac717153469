// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "address/KanaFolding.h"

#include <array>

#include "address/Utf8.h"

namespace {

constexpr char32_t kLongVowelMark = 0x30FC;
constexpr char32_t kHalfWidthVoiced = 0xFF9E;
constexpr char32_t kHalfWidthSemiVoiced = 0xFF9F;

// Full-width katakana for U+FF66 (ｦ) to U+FF9D (ﾝ); U+FF70 (ｰ) is the long vowel mark.
constexpr std::array<char16_t, 56> kHalfWidthKatakana{
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3,  // ｦｧｨｩｪｫｬｭｮｯ
    0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1,  // ｰｱｲｳｴｵｶｷｸｹ
    0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6,  // ｺｻｼｽｾｿﾀﾁﾂﾃ
    0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8,  // ﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍ
    0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,  // ﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗ
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};                                 // ﾘﾙﾚﾛﾜﾝ

bool CanTakeVoicedMark(char32_t katakana)
{
    return (katakana >= 0x30AB && katakana <= 0x30C8 && katakana != 0x30C3) ||  // カ to ト
           (katakana >= 0x30CF && katakana <= 0x30DB) || katakana == 0x30A6;     // ハ to ホ, ウ
}

// Half-width katakana as full-width, a following half-width voicing mark merged into the kana.
std::u32string WidenKatakana(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c >= 0xFF66 && c <= 0xFF9D) {
            out.push_back(kHalfWidthKatakana[c - 0xFF66]);
            continue;
        }
        if ((c == kHalfWidthVoiced || c == kHalfWidthSemiVoiced) && !out.empty()) {
            char32_t& previous = out.back();
            if (c == kHalfWidthVoiced && previous == 0x30A6) {
                previous = 0x30F4;  // ヴ
                continue;
            }
            if (CanTakeVoicedMark(previous)) {
                const bool handakuten = c == kHalfWidthSemiVoiced;
                const bool hRow = previous >= 0x30CF && previous <= 0x30DB;
                if (!handakuten || hRow) {
                    previous += handakuten ? 2 : 1;
                    continue;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}

char32_t FoldOne(char32_t c)
{
    if (c >= 0x30A1 && c <= 0x30F6)
        return c - 0x60;  // katakana to hiragana
    if (c >= 0xFF01 && c <= 0xFF5E)
        c = c - 0xFF01 + 0x21;  // full-width Latin to ASCII
    if (c == 0x3000)
        return U' ';
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    return c;
}

std::u32string Folded(std::string_view text)
{
    std::u32string folded = WidenKatakana(DecodeUtf8(text));
    for (char32_t& c : folded)
        c = FoldOne(c);
    return folded;
}

// The plain large form of a hiragana character: small kana enlarged, voicing removed.
char32_t PlainKana(char32_t c)
{
    switch (c) {
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049:  // ぁぃぅぇぉ
    case 0x3083: case 0x3085: case 0x3087:                            // ゃゅょ
    case 0x3063: case 0x308E:                                         // っゎ
        return c + 1;
    case 0x3095: return 0x304B;  // ゕ
    case 0x3096: return 0x3051;  // ゖ
    case 0x3094: return 0x3046;  // ゔ
    case 0x3065: case 0x3067: case 0x3069: return c - 1;  // づでど
    default: break;
    }
    if (c >= 0x304B && c <= 0x3062 && (c - 0x304B) % 2 == 1)
        return c - 1;  // が to ぢ
    if (c >= 0x306F && c <= 0x307D)
        return c - (c - 0x306F) % 3;  // ば ぱ to ぼ ぽ
    return c;
}

// The vowel of a plain hiragana character, for a long vowel mark after it; 0 when there is none.
char32_t VowelOf(char32_t plain)
{
    static constexpr std::u32string_view rows[] = {
        U"あかさたなはまやらわ", U"いきしちにひみり", U"うくすつぬふむゆる", U"えけせてねへめれ", U"おこそとのほもよろを"};
    static constexpr char32_t vowels[] = {U'あ', U'い', U'う', U'え', U'お'};
    for (size_t i = 0; i < 5; ++i)
        if (rows[i].find(plain) != std::u32string_view::npos)
            return vowels[i];
    return 0;
}

void AppendKeyPart(std::string& key, std::u32string_view text)
{
    for (char32_t c : text) {
        if (c == U' ')
            key.push_back('\x02');
        else
            AppendUtf8(key, c);
    }
}

}  // namespace

std::string FoldForSearch(std::string_view text)
{
    return EncodeUtf8(Folded(text));
}

std::string GojuonSortKey(std::string_view reading)
{
    const std::u32string exact = Folded(reading);
    std::u32string primary;
    primary.reserve(exact.size());
    for (char32_t c : exact) {
        if ((c == kLongVowelMark || c == U'-') && !primary.empty()) {
            if (const char32_t vowel = VowelOf(primary.back())) {
                primary.push_back(vowel);
                continue;
            }
        }
        primary.push_back(PlainKana(c));
    }
    // The end of the plain form sorts before everything, a space (between family and given
    // reading) before every character.
    std::string key;
    AppendKeyPart(key, primary);
    key.push_back('\x01');
    AppendKeyPart(key, exact);
    return key;
}
