#pragma once
// 自動補正: every channel stretched on its own so that the 0.5 % point of its histogram becomes 0
// and the 99.5 % point 255, values beyond them clipped. Photos printed at home come out darker and
// flatter than on the screen; this opens them up without a setting. Returns a changed copy (same
// size and depth) or null when memory runs out; a palette picture changes its table, counting each
// entry as often as pixels use it; any other block comes back unchanged.

#include <array>
#include <cstdint>

#include "imaging/DibBlock.h"

using ChannelHistogram = std::array<uint64_t, 256>;

// The darkest and lightest values a channel keeps: at most 0.5 % of the counts lie below low and
// at most 0.5 % above high. low == high for a channel of one value (and an empty histogram).
struct LevelPoints {
    int low = 0;
    int high = 255;
};
LevelPoints DibLevelPoints(const ChannelHistogram& histogram);

DibBlock DibAutoLevels(const DibBlock& block);
