#pragma once
// A reproducible book of contacts using every field, with the characters imports and exports
// tend to break on: commas, quotes, line breaks, semicolons and backslashes, half-width katakana,
// characters outside Shift-JIS, emoji.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "address/Contact.h"

std::vector<Contact> GenerateBook(size_t count, uint32_t seed = 17);
