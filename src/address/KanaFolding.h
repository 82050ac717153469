#pragma once
// Text folding for the address book: one form for searching and one key for sorting by reading
// in gojūon order, whatever mix of katakana, hiragana, half-width katakana and full-width Latin
// letters the user typed.

#include <string>
#include <string_view>

// Half-width katakana (with their separate voicing marks) as full-width, katakana as hiragana,
// full-width Latin letters, digits and signs as ASCII, ASCII letters in lower case, the
// ideographic space as a space. Everything else is kept. Searching compares folded forms.
std::string FoldForSearch(std::string_view text);

// A byte string whose order is the gojūon order of the reading: small kana sort as their large
// forms and voiced kana beside their plain ones (か, が, き ...), a long vowel mark as the vowel
// before it; ties are broken by the exact kana, so が follows か.
std::string GojuonSortKey(std::string_view reading);
