#pragma once
// The watermark pattern: an 8-bit block of 255 (shown) and 0 (hidden) pixels tiled with a
// 4 x 4 tile, which the clip ANDs with its mask so the picture becomes partly see-through.

#include <cstdint>

#include "imaging/DibBlock.h"

// Type 7 stands for no watermark.
constexpr int kNoWatermark = 7;

// A pattern for the picture's size: DibRowStride(W) wide and 4 x ceil(H / 4) high, table black
// but for entry 255 white. Types 0 to 6 choose the tile; any other type gives an all-0 tile.
// Null for a null or malformed block, or when memory runs out.
DibBlock DibWatermarkPattern(const DibBlock& block, int type);

// Whether tile row k (0 to 3, matched to DIB rows r with r mod 4 = k) shows column c (0 to 3).
bool WatermarkTileShows(int type, int row, int column);
