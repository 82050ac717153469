/*
 * Reads a block's header, accepts the two pixel forms the imaging code handles and proves that all
 * rows lie inside the block before giving out their positions.
 */
#include "imaging/DibLayout.h"

#include "imaging/ByteOrder.h"
#include "imaging/DibQuery.h"

std::optional<DibLayout> DibLayoutOf(const DibBlock& block)
{
    // Comes first because the header fields read below need these bytes to exist.
    if (!block || block.Size() < kInfoHeaderSize)
        return std::nullopt;
    const uint8_t* dib = block.Data();
    if (!DibHasInfoHeader(dib) || DibGetCompression(dib) != 0)
        return std::nullopt;

    DibLayout layout;
    const uint16_t bitCount = DibGetBitCount(dib);
    const uint32_t colours = DibGetColorCount(dib);
    if (bitCount == 8 && colours == 256) {
        layout.form = DibForm::Palette;
        layout.bytesPerPixel = 1;
    } else if (bitCount == 24 && colours == 0) {
        layout.form = DibForm::TrueColour;
        layout.bytesPerPixel = 3;
    } else {
        return std::nullopt;
    }

    layout.width = DibGetWidth(dib);
    layout.height = DibGetHeight(dib);
    // A negative height marks a top-down bitmap, which Row could not address.
    if (layout.width < 0 || layout.height < 0)
        return std::nullopt;
    layout.rowBytes = layout.bytesPerPixel * static_cast<size_t>(layout.width);
    layout.stride = DibRowStride(layout.rowBytes);
    layout.bitsOffset = DibGetBitsOffset(dib);

    const size_t size = block.Size();
    if (layout.bitsOffset > size)
        return std::nullopt;
    const size_t available = size - layout.bitsOffset;
    const auto rows = static_cast<size_t>(layout.height);
    // Dividing avoids an overflowing product: 10 rows of 16 bytes with 159 available give 15, less
    // than the stride, and are refused.
    if (rows != 0 && layout.stride > available / rows)
        return std::nullopt;
    return layout;
}
