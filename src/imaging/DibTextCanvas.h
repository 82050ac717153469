#pragma once
// The 8-bit canvas a text block is rendered into: every pixel 255 (white) and a fixed table whose
// entries stand for the text, shadow, background and frame colours.

#include <cstdint>

#include "imaging/ColorRef.h"
#include "imaging/DibBlock.h"

// Entry 100 is e, 101 e darkened to 70 %, 102 e brightened to 125 % (at most 255), 151 d, 153 b,
// 252 c; 0 and 254 near-white, 250 light grey, 255 white, 201..216 sixteen system colours; all
// others black. Null when the size exceeds the cap or memory runs out.
DibBlock DibNewTextCanvas(int32_t width, int32_t height, COLORREF b, COLORREF c, COLORREF d, COLORREF e);
