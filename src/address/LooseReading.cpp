/*
 * Builds the keys by which text and kana readings are compared. CompactKey folds the text and
 * drops its spaces; LooseReadingKey starts from that key and drops what only lengthens a vowel.
 * The tables can do with hiragana alone because folding has already turned katakana into it.
 */
#include "address/LooseReading.h"

#include <array>
#include <utility>

#include "address/KanaFolding.h"
#include "address/Utf8.h"

namespace {

constexpr char32_t kLongVowelMark = U'ー';

// Small hiragana and their large forms.
constexpr std::array<std::pair<char32_t, char32_t>, 14> kLarger{{
    {U'ぁ', U'あ'},
    {U'ぃ', U'い'},
    {U'ぅ', U'う'},
    {U'ぇ', U'え'},
    {U'ぉ', U'お'},
    {U'っ', U'つ'},
    {U'ゃ', U'や'},
    {U'ゅ', U'ゆ'},
    {U'ょ', U'よ'},
    {U'ゎ', U'わ'},
    {U'ゕ', U'か'},
    {U'ゖ', U'け'},
    {U'ゐ', U'い'},
    {U'ゑ', U'え'},
}};

// The vowel each hiragana ends in.
constexpr std::array<std::pair<char32_t, std::u32string_view>, 5> kVowelRows{{
    {U'あ', U"あかがさざただなはばぱまやらわ"},
    {U'い', U"いきぎしじちぢにひびぴみり"},
    {U'う', U"うくぐすずつづぬふぶぷむゆるゔ"},
    {U'え', U"えけげせぜてでねへべぺめれ"},
    {U'お', U"おこごそぞとどのほぼぽもよろを"},
}};

char32_t Larger(char32_t c)
{
    for (const auto& [small, large] : kLarger)
        if (c == small)
            return large;
    return c;
}

char32_t VowelOf(char32_t c)
{
    for (const auto& [vowel, row] : kVowelRows)
        if (row.find(c) != std::u32string_view::npos)
            return vowel;
    // No vowel, as for ん or a Latin letter: the next kana is then kept.
    return 0;
}

// Whether the vowel kana c after a kana ending in vowel only lengthens it.
bool Lengthens(char32_t vowel, char32_t c)
{
    if (vowel == 0)
        return false;
    return c == vowel || (vowel == U'お' && c == U'う') || (vowel == U'え' && c == U'い');
}

}  // namespace

std::string CompactKey(std::string_view text)
{
    std::string folded = FoldForSearch(text);
    std::string compact;
    compact.reserve(folded.size());
    // Going byte by byte is enough, as UTF-8 has no ASCII bytes inside a longer character.
    for (char c : folded)
        if (c != ' ' && c != '\t')
            compact.push_back(c);
    return compact;
}

std::string LooseReadingKey(std::string_view reading)
{
    const std::u32string folded = DecodeUtf8(CompactKey(reading));
    std::u32string key;
    key.reserve(folded.size());
    char32_t vowel = 0;
    for (char32_t c : folded) {
        if (c == kLongVowelMark)
            continue;
        // Enlarged before the test below, so that a small ぅ can count as a lengthening う.
        c = Larger(c);
        // vowel is left as it was, so a whole run of lengthening kana goes. For コウタ, こ sets お, う
        // is dropped and た is kept: こた, the same as for コータ and コオタ.
        if (Lengthens(vowel, c))
            continue;
        key.push_back(c);
        vowel = VowelOf(c);
    }
    return EncodeUtf8(key);
}
