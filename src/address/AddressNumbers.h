#pragma once
// An address line cut into the units it may be broken between: every character is a unit of
// its own, except a block number ("1-2-3", "2丁目5番地", "一丁目二番"), which is one unit so that
// it is never split across columns. Digits and hyphens are written in the chosen style: kanji,
// upright full-width digits or side-by-side pairs when vertical, Arabic digits when horizontal.

#include <string_view>
#include <vector>

#include "address/AddressCells.h"

std::vector<CellRun> AddressLineUnits(std::u32string_view line, AddressDirection direction, DigitStyle digits,
                                      HyphenStyle hyphens);
