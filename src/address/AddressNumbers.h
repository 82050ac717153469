#pragma once
// An address line cut into the units it may be broken between, each with how good a break
// before it is: a block number ("1-2-3", "2丁目5番地", "一丁目二番") with the letters and units
// that follow it (5B, 12F, 1203号室), a word of katakana or Latin, a space the user typed, or a
// single character; a character that may not start a column stays with the unit before it, one
// that may not end one with the unit after it. Half-width katakana are made full-width first.
// Digits and hyphens are written in the chosen style: kanji, upright full-width digits or
// side-by-side pairs when vertical, Arabic digits when horizontal.

#include <string_view>
#include <vector>

#include "address/AddressCells.h"

std::vector<LineUnit> AddressLineUnits(std::u32string_view line, AddressDirection direction, DigitStyle digits,
                                       HyphenStyle hyphens);
