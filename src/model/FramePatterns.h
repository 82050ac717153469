#pragma once
// The 和柄 a frame's border may be filled with. The frame edit keeps the pattern's number; the
// drawing layer above draws the pattern and registers how, so that the pure core replays a frame
// without knowing how a pattern is drawn.

#include <cstdint>

#include "imaging/DibBlock.h"

// The pattern over a width x height picture (24 bits), its motif sized for a border
// borderPixels wide; null for a number it does not know.
using FramePatternMaker = DibBlock (*)(int pattern, int32_t width, int32_t height, int32_t borderPixels);

// A border of the frame's own colour.
inline constexpr int kNoFramePattern = 0;
// The largest number an edit may keep (the drawing layer knows fewer).
inline constexpr int kMostFramePatterns = 63;

void SetFramePatternMaker(FramePatternMaker maker);
// The pattern's fill; null with no maker registered or for a pattern the maker does not know.
DibBlock FramePatternFill(int pattern, int32_t width, int32_t height, int32_t borderPixels);
