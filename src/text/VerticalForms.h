#pragma once
// How a character stands in a vertical column, as a Japanese reader expects it: full-width
// characters upright, half-width ones turned a quarter clockwise, the comma and full stop in the
// upper right of their cell, small kana nudged towards the upper right, and long vowel marks,
// dashes and brackets turned so that they follow the column.

enum class VerticalForm {
    Upright,
    Turned,
    UpperRight,
    SmallKana,
};

VerticalForm VerticalFormOf(char32_t ch);

// How far the painters move a glyph of these forms from the middle of its cell, in ems.
inline constexpr double kUpperRightShift = 0.5;
inline constexpr double kSmallKanaShiftX = 0.1;
inline constexpr double kSmallKanaShiftY = 0.12;

// Characters that take a half cell: ASCII and the half-width katakana (the single-byte
// characters of Shift-JIS).
bool IsHalfWidth(char32_t ch);
