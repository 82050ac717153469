#pragma once
// 彩度: saturation changed by percent (-100 to +100) as HSL does it, hue and lightness kept: each
// channel moves away from (or towards) the pixel's lightness (max + min) / 2 by 1 + percent / 100.
// Grey stays grey; -100 gives the grey of equal lightness; a raise stops where the pixel's
// strongest channel meets 0 or 255 (full saturation), so no channel is clipped and the hue
// stays. Percent outside the range is clamped. Returns a changed copy (same size and depth) or
// null when memory runs out; a palette picture changes its table; any other block comes back
// unchanged.

#include "imaging/DibBlock.h"

DibBlock DibSaturation(const DibBlock& block, int percent);
