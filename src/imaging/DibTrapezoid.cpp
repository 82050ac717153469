/*
 * Squeezes a picture into a trapezoid by mapping source pixels forward into a cleared copy of the
 * same layout. The entry point checks the rate, duplicates the block, blanks the copy's rows and
 * then hands over to a row-wise or a column-wise pass, depending on the edge. Both passes read
 * from the untouched original, because the copy has lost its pixels by then.
 */
#include "imaging/DibTrapezoid.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"

namespace {
void CopyPixel(uint8_t* to, const uint8_t* from, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        to[i] = from[i];
}

// Top or bottom narrowed: each row is squeezed towards the middle by its inset.
void NarrowRows(const DibLayout& layout, const uint8_t* src, uint8_t* dst, double k, TrapezoidEdge edge)
{
    const int32_t w = layout.width;
    const int32_t h = layout.height;
    // The tangent undoes the arctangent, so the slope is k * w / 2 / h, the inset gained per row.
    // With w = 100, h = 50 and k = 0.4 it is 0.4: the row furthest along (49) gets inset 19 and
    // squeeze 0.62, so its pixels land on columns 19 to 80.
    const double slope = std::tan(std::atan2(k * w * 0.5 / h, 1.0));
    const size_t bpp = layout.bytesPerPixel;
    for (int32_t r = 0; r < h; ++r) {
        // DIB rows are stored bottom-up, so the top edge is the highest r and gets the largest
        // inset.
        const int32_t along = edge == TrapezoidEdge::Top ? r : h - 1 - r;
        const auto inset = static_cast<int32_t>(slope * along);
        const double squeeze = static_cast<double>(w - 2 * inset) / w;
        const uint8_t* from = layout.Row(src, r);
        uint8_t* to = layout.Row(dst, r);
        for (int32_t x = 0; x < w; ++x) {
            // The squeeze is at most 1, so neighbouring source pixels land on the same or adjacent
            // columns and leave no holes; where two share a column, the one with the larger x
            // stays.
            const int32_t column = inset + static_cast<int32_t>(x * squeeze);
            if (column >= 0 && column < w)
                CopyPixel(to + bpp * static_cast<size_t>(column), from + bpp * static_cast<size_t>(x), bpp);
        }
    }
}

// Left or right narrowed: each column is squeezed towards the middle by its inset.
void NarrowColumns(const DibLayout& layout, const uint8_t* src, uint8_t* dst, double k, TrapezoidEdge edge)
{
    const int32_t w = layout.width;
    const int32_t h = layout.height;
    const double slope = std::tan(std::atan2(k * h * 0.5 / w, 1.0));
    const size_t bpp = layout.bytesPerPixel;
    // Inset and squeeze depend on the column alone, so they are worked out once here instead of
    // again for each pixel of the row-by-row walk below.
    std::vector<int32_t> insets(static_cast<size_t>(w));
    std::vector<double> squeezes(static_cast<size_t>(w));
    for (int32_t x = 0; x < w; ++x) {
        const int32_t along = edge == TrapezoidEdge::Left ? w - 1 - x : x;
        insets[static_cast<size_t>(x)] = static_cast<int32_t>(slope * along);
        squeezes[static_cast<size_t>(x)] = static_cast<double>(h - 2 * insets[static_cast<size_t>(x)]) / h;
    }
    // Row-major order decides which of several source pixels landing on one target wins.
    for (int32_t r = 0; r < h; ++r) {
        const uint8_t* from = layout.Row(src, r);
        for (int32_t x = 0; x < w; ++x) {
            const auto i = static_cast<size_t>(x);
            const int32_t row = insets[i] + static_cast<int32_t>(squeezes[i] * r);
            if (row >= 0 && row < h)
                CopyPixel(layout.Row(dst, row) + bpp * i, from + bpp * i, bpp);
        }
    }
}
}  // namespace

DibBlock DibTrapezoid(const DibBlock& block, int rate, TrapezoidEdge edge)
{
    if (rate < 1 || rate > 99)
        return {};
    DibBlock copy = DibDuplicate(block);
    const auto layout = DibLayoutOf(copy);
    // An empty picture must leave here, since the passes divide by width and height.
    if (!layout || layout->width == 0 || layout->height == 0)
        return copy;
    uint8_t* dst = copy.Data();
    for (int32_t r = 0; r < layout->height; ++r)
        std::memset(layout->Row(dst, r), 0, layout->rowBytes);

    // The part of the edge that is cut away, half at each end: rate 60 gives k = 0.4.
    const double k = 1 - rate * 0.01;
    if (edge == TrapezoidEdge::Top || edge == TrapezoidEdge::Bottom)
        NarrowRows(*layout, block.Data(), dst, k, edge);
    else
        NarrowColumns(*layout, block.Data(), dst, k, edge);
    return copy;
}
