#pragma once
// Character classes the address side lays out by.

// Characters that take half a cell: ASCII and the half-width katakana.
bool IsHalfWidthChar(char32_t ch);
bool IsWhiteSpaceChar(char32_t ch);
