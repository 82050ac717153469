#pragma once
// Readings that people write differently for the same name: small kana (キョウ, キヨウ), long
// vowels (コータ, コウタ, コオタ), the old kana ゐ and ゑ (ヰ, ヱ), katakana or hiragana, full or
// half width, spaces. Two readings are the same name when their loose keys are equal.

#include <string>
#include <string_view>

// The reading folded for search, spaces dropped, small kana enlarged, ゐ and ゑ as い and え, and
// the long vowel (ー, or a vowel kana lengthening the one before: おう, おお, えい, ああ ...)
// dropped.
std::string LooseReadingKey(std::string_view reading);

// Text folded for search with its spaces dropped: the strict key names and addresses compare by.
std::string CompactKey(std::string_view text);
