#pragma once
// Character classes the address side lays out by, and the one conversion every text goes through
// before it is laid out.

#include <string>
#include <string_view>
#include <vector>

// Characters that take half a cell: ASCII and the half-width katakana.
bool IsHalfWidthChar(char32_t ch);
// The cell a character takes along its line, in ems: half for those above and, in horizontal
// text, for the accented Latin letters (Müller, São Paulo), which the faces set at the width of
// ASCII letters; a whole cell otherwise.
double CellAdvanceEm(char32_t ch, bool horizontal);
bool IsWhiteSpaceChar(char32_t ch);
// Han, kana and Hangul: a script a line may break between any two letters of.
bool IsEastAsianLetter(char32_t ch);
// The text without the blanks at its ends.
std::u32string TrimBlanks(std::u32string_view text);

// Half-width katakana (U+FF61-FF9F) in their full-width forms, a following ﾞ or ﾟ joined to the
// kana it marks (ﾊﾟ becomes パ); everything else as it is.
std::u32string FullWidthKana(std::u32string_view text);

// The value of an ASCII or full-width digit; -1 for anything else.
int DigitValue(char32_t ch);

enum class CharClass { Kanji, Hiragana, Katakana, Latin, Digit, Space, Other };

// Full-width and half-width Latin letters and digits count alike; ー counts as katakana.
CharClass ClassOf(char32_t ch);

// 行頭禁則: characters no column or line may start with (ー, small kana, closing marks).
bool MayNotStartLine(char32_t ch);
// Opening brackets, which no column or line may end with.
bool MayNotEndLine(char32_t ch);

// The lines of an address field, UTF-8: an imported street of several lines (Google CSV, vCard)
// is several lines, never one with a blank in it. Lines of nothing but blanks are left out.
std::vector<std::u32string> AddressFieldLines(const std::string& utf8);
