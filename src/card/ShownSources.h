#pragma once
// The blocks an image clip shows its picture from: picture, mask and (while a watermark is on)
// pattern rows, checked against each other and the clip before any row is read. A pixel is shown
// where the mask (when the clip has one), and the pattern aligned at the picture's top row, are
// non-zero.

#include <QRect>
#include <QRgb>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/DibLayout.h"
#include "model/CClipDIB2.h"

struct ShownSources {
    DibLayout picture;
    std::optional<DibLayout> mask;  // none while every pixel is shown
    std::optional<DibLayout> pattern;
    std::array<QRgb, 256> table{};  // a palette picture's colours
};

// The sources, when the clip's blocks are consistent with it and hold the source rectangle
// (picture pixels, top row 0).
std::optional<ShownSources> SourcesCovering(const CClipDIB2& clip, const QRect& source);

// Nearest-pixel selection: target index i shows source index first + i * count / steps.
std::vector<int32_t> NearestIndices(int32_t first, int32_t count, int32_t steps);
