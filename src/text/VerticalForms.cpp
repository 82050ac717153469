/*
 * Sorts a character into the form it takes in a vertical column by testing it against fixed sets
 * in turn. The half-width test comes first, so ASCII and half-width punctuation are turned and do
 * not reach the comma and small kana sets. A character in none of the sets stands upright.
 */
#include "text/VerticalForms.h"

#include <algorithm>
#include <iterator>

namespace {

// Dashes, brackets, long vowel marks and the like, which follow the line.
constexpr char32_t kTurned[] = {
    U'\u2010', U'\u2014', U'\u2015', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2025', U'\u2026', U'\u3008',
    U'\u3009', U'\u300A', U'\u300B', U'\u300C', U'\u300D', U'\u300E', U'\u300F', U'\u3010', U'\u3011', U'\u3014',
    U'\u3015', U'\u3016', U'\u3017', U'\u3018', U'\u3019', U'\u301A', U'\u301B', U'\u301C', U'\u30A0', U'\u30FC',
    U'\uFF08', U'\uFF09', U'\uFF0D', U'\uFF1A', U'\uFF1B', U'\uFF1C', U'\uFF1D', U'\uFF1E', U'\uFF3B', U'\uFF3D',
    U'\uFF3F', U'\uFF5B', U'\uFF5C', U'\uFF5D', U'\uFF5E', U'\uFF5F', U'\uFF60', U'\u2225', U'\u2261',
};

constexpr char32_t kUpperRight[] = {U'\u3001', U'\u3002', U'\uFF0C', U'\uFF0E'};

constexpr char32_t kSmallKana[] = {
    U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085',
    U'\u3087', U'\u308E', U'\u3095', U'\u3096', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7',
    U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6',
};

template <size_t N>
bool Holds(const char32_t (&set)[N], char32_t ch)
{
    // A linear search, so the tables need no order; kTurned ends with U+2225 and U+2261, out of
    // sequence.
    return std::find(std::begin(set), std::end(set), ch) != std::end(set);
}

}  // namespace

bool IsHalfWidth(char32_t ch)
{
    return ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
}

VerticalForm VerticalFormOf(char32_t ch)
{
    if (IsHalfWidth(ch) || Holds(kTurned, ch))
        return VerticalForm::Turned;
    if (Holds(kUpperRight, ch))
        return VerticalForm::UpperRight;
    // U+31F0 to U+31FF are the small katakana extensions, taken as a range instead of listed.
    if (Holds(kSmallKana, ch) || (ch >= 0x31F0 && ch <= 0x31FF))
        return VerticalForm::SmallKana;
    return VerticalForm::Upright;
}
