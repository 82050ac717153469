/*
 * Cuts a rectangle out of a picture by checking it against the picture's layout, making a block of
 * the same form and copying the kept part of each row.
 */
#include "imaging/DibCrop.h"

#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"

bool IsInsidePicture(const PixelRect& rect, int32_t width, int32_t height)
{
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom && rect.right <= width &&
           rect.bottom <= height;
}

DibBlock DibCrop(const DibBlock& block, const PixelRect& rect)
{
    const auto layout = DibLayoutOf(block);
    if (!layout || !IsInsidePicture(rect, layout->width, layout->height))
        return {};
    DibBlock out = layout->IsPalette() ? DibNewLike8(block, rect.Width(), rect.Height())
                                       : DibNewLike24(block, rect.Width(), rect.Height());
    // A failed allocation is caught here too, since a null block has no layout.
    const auto outLayout = DibLayoutOf(out);
    if (!outLayout)
        return {};
    const size_t offset = layout->bytesPerPixel * static_cast<size_t>(rect.left);
    // DIB rows count from the bottom; the rectangle's rows from the top.
    for (int32_t r = 0; r < rect.Height(); ++r) {
        const int32_t sourceRow = layout->height - rect.bottom + r;
        std::memcpy(outLayout->Row(out.Data(), r), layout->Row(block.Data(), sourceRow) + offset, outLayout->rowBytes);
    }
    return out;
}
