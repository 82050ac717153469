/*
 * Works out how far each pixel lies from the edge of a frame's shape, then uses that distance to
 * hide, thin out or paint it. EdgeDistances fills a top-down plane of distances, by formula for
 * rectangular frames and by a two-pass sweep for the others. DibFrame turns each distance into
 * whole pixels and compares it with the border and feather widths. It writes into copies, so the
 * picture and mask passed in stay unchanged.
 */
#include "imaging/DibFrame.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"

namespace {

// Distances in thirds of a pixel (the 3-4 chamfer: 3 across an edge, 4 across a corner).
constexpr uint16_t kStraight = 3;
constexpr uint16_t kDiagonal = 4;
constexpr uint16_t kFar = std::numeric_limits<uint16_t>::max();

// Holds each threshold from 0 to 63 once, so a feather level hides a matching share of every 8 x 8
// tile.
constexpr std::array<std::array<uint8_t, 8>, 8> kBayer = {{{0, 32, 8, 40, 2, 34, 10, 42},
                                                           {48, 16, 56, 24, 50, 18, 58, 26},
                                                           {12, 44, 4, 36, 14, 46, 6, 38},
                                                           {60, 28, 52, 20, 62, 30, 54, 22},
                                                           {3, 35, 11, 43, 1, 33, 9, 41},
                                                           {51, 19, 59, 27, 49, 17, 57, 25},
                                                           {15, 47, 7, 39, 13, 45, 5, 37},
                                                           {63, 31, 55, 23, 61, 29, 53, 21}}};

// At may be asked for neighbours outside the plane and answers 0 there, which makes the picture's
// edge count as the shape's edge. Ref has no such check and needs coordinates inside.
struct Plane {
    int32_t width;
    int32_t height;
    std::vector<uint16_t> values;  // top row first

    uint16_t At(int32_t x, int32_t y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;  // beyond the picture is outside the shape
        return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    uint16_t& Ref(int32_t x, int32_t y)
    {
        return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

uint16_t Plus(uint16_t value, uint16_t step)
{
    // Saturates instead of wrapping: a wrapped sum would be a small number and pass for a pixel
    // close to the edge.
    return value > kFar - step ? kFar : static_cast<uint16_t>(value + step);
}

// Each inside pixel's distance (in thirds of a pixel) to the nearest pixel outside the shape or
// beyond the picture; 0 outside.
void ChamferDistances(Plane& plane)
{
    // The first pass carries distances from the left and from the row above, the second from the
    // right and from the row below; together they cover all eight neighbours. Inside pixels must
    // start at kFar, because the passes only ever lower a value.
    for (int32_t y = 0; y < plane.height; ++y)
        for (int32_t x = 0; x < plane.width; ++x) {
            uint16_t& d = plane.Ref(x, y);
            if (d == 0)
                continue;
            d = std::min({d, Plus(plane.At(x - 1, y), kStraight), Plus(plane.At(x - 1, y - 1), kDiagonal),
                          Plus(plane.At(x, y - 1), kStraight), Plus(plane.At(x + 1, y - 1), kDiagonal)});
        }
    for (int32_t y = plane.height - 1; y >= 0; --y)
        for (int32_t x = plane.width - 1; x >= 0; --x) {
            uint16_t& d = plane.Ref(x, y);
            if (d == 0)
                continue;
            d = std::min({d, Plus(plane.At(x + 1, y), kStraight), Plus(plane.At(x + 1, y + 1), kDiagonal),
                          Plus(plane.At(x, y + 1), kStraight), Plus(plane.At(x - 1, y + 1), kDiagonal)});
        }
}

// The distance of each pixel from the shape's edge, in thirds of a pixel (0 outside). A
// rectangular frame measures from the picture's edges, the bottom of a polaroid counting less.
Plane EdgeDistances(const FrameStyle& style, int32_t width, int32_t height, bool measured)
{
    Plane plane{width, height, std::vector<uint16_t>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    const bool polaroid = style.shape == FrameShape::Polaroid;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (IsRectangularFrame(style.shape)) {
                const int32_t bottom = height - 1 - y;
                const int32_t edge =
                    std::min({x, y, width - 1 - x, polaroid ? bottom / kPolaroidBottomFactor : bottom});
                // One is added so that the outermost pixel gets 3 rather than 0, which would mean
                // outside the shape. In a polaroid, bottom / 3 makes a 5-pixel border cover the 15
                // lowest lines.
                plane.Ref(x, y) = static_cast<uint16_t>(std::min<int64_t>(kFar, kStraight * (int64_t{edge} + 1)));
            } else {
                plane.Ref(x, y) = InsideFrameShape(style.shape, x, y, width, height) ? kFar : 0;
            }
        }
    // Without a border or feather only zero or non-zero matters, so the sweep is skipped and
    // inside pixels stay at kFar.
    if (measured && !IsRectangularFrame(style.shape))
        ChamferDistances(plane);
    return plane;
}

int32_t PercentOf(int percent, int32_t side)
{
    // Rounds down, so 5 percent of 130 is 6; the 64-bit product cannot overflow.
    return static_cast<int32_t>(int64_t{percent} * side / 100);
}

// The fill's layout when it can stand in for the border's colour.
std::optional<DibLayout> FillLayout(const DibBlock* fill, int32_t width, int32_t height)
{
    if (!fill)
        return std::nullopt;
    const auto layout = DibLayoutOf(*fill);
    if (!layout || layout->IsPalette() || layout->width != width || layout->height != height)
        return std::nullopt;
    return layout;
}

}  // namespace

int32_t FrameBorderPixels(const FrameStyle& style, int32_t width, int32_t height)
{
    int widthPercent = style.widthPercent;
    if (IsRectangularFrame(style.shape) && widthPercent <= 0)
        widthPercent = kDefaultRectangularBorderPercent;
    // A small picture still gets a visible border: 1 percent of 50 rounds down to 0 and is raised
    // to 1. Other shapes without a width get none.
    return widthPercent > 0 ? std::max(1, PercentOf(widthPercent, std::min(width, height))) : 0;
}

FramedPicture DibFrame(const DibBlock& picture, const DibBlock& mask, const FrameStyle& style,
                       const DibBlock* borderFill)
{
    const auto pictureLayout = DibLayoutOf(picture);
    const auto maskLayout = DibLayoutOf(mask);
    if (!pictureLayout || !maskLayout || !maskLayout->IsPalette() || maskLayout->width != pictureLayout->width ||
        maskLayout->height != pictureLayout->height)
        return {};
    const int32_t width = pictureLayout->width;
    const int32_t height = pictureLayout->height;
    const int32_t shorter = std::min(width, height);
    const int32_t border = FrameBorderPixels(style, width, height);
    const std::optional<DibLayout> fill = FillLayout(borderFill, width, height);
    const int32_t feather = style.featherPercent > 0 ? std::max(1, PercentOf(style.featherPercent, shorter)) : 0;

    FramedPicture framed;
    try {
        const Plane distance = EdgeDistances(style, width, height, border > 0 || feather > 0);
        framed.mask = DibDuplicate(mask);
        // The border's colour may be missing from the palette, so a bordered palette picture is
        // expanded first. The border code below relies on this when it writes three bytes per
        // pixel.
        framed.picture = border > 0 && pictureLayout->IsPalette() ? DibExpand8To24(picture) : DibDuplicate(picture);
        const auto outLayout = DibLayoutOf(framed.picture);
        if (!framed.mask || !outLayout)
            return {};
        for (int32_t y = 0; y < height; ++y) {
            // The distances count lines from the top and the stored rows from the bottom, hence
            // height - 1 - y for the mask, the picture and the fill alike.
            uint8_t* maskRow = maskLayout->Row(framed.mask.Data(), height - 1 - y);
            uint8_t* pictureRow = outLayout->Row(framed.picture.Data(), height - 1 - y);
            const uint8_t* fillRow = fill ? fill->Row(borderFill->Data(), height - 1 - y) : nullptr;
            for (int32_t x = 0; x < width; ++x) {
                const uint16_t d = distance.At(x, y);
                // In whole pixels from the edge, the edge pixel itself 0.
                const int32_t pixels = d == 0 ? -1 : (d - 1) / kStraight;
                if (pixels < 0) {
                    maskRow[x] = 0;
                    continue;
                }
                // With a feather of 8, pixel 4 gives 32 and is hidden at the thresholds 32 to 63,
                // half of them; pixel 0 gives 0 and is hidden throughout. The mask is only ever
                // cleared here, so what was transparent before stays so.
                if (pixels < feather &&
                    pixels * 64 / feather <= kBayer[static_cast<size_t>(y & 7)][static_cast<size_t>(x & 7)])
                    maskRow[x] = 0;
                // Border colour is also written under pixels the feather has just hidden; the two
                // steps are independent.
                if (pixels < border) {
                    uint8_t* px = pictureRow + 3 * static_cast<size_t>(x);
                    if (fillRow) {
                        std::copy_n(fillRow + 3 * static_cast<size_t>(x), 3, px);
                    } else {
                        px[0] = style.blue;
                        px[1] = style.green;
                        px[2] = style.red;
                    }
                }
            }
        }
    } catch (const std::bad_alloc&) {
        // The distance plane's vector reports exhausted memory by throwing, unlike the blocks, so
        // both kinds of failure end in null blocks.
        return {};
    }
    return framed;
}
