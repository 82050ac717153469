#include "address/AddressText.h"

bool IsHalfWidthChar(char32_t ch)
{
    return ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
}

bool IsWhiteSpaceChar(char32_t ch)
{
    return ch == U' ' || ch == U'\t' || ch == U'\u3000';
}
