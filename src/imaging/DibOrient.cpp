/*
 * Turns an uncompressed 24-bit picture upright by walking the output and fetching each pixel from
 * its stored place, so every output pixel is written exactly once and no holes arise.
 * DibApplyOrientation checks the block, exchanges the sides if the orientation needs it, then asks
 * OrientationStoredPosition about each coordinate. Coordinates count from the top left while rows
 * lie bottom first, so both reading and writing flip y.
 */
#include "imaging/DibOrient.h"

#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

struct Source {
    const uint8_t* bits;
    size_t stride;
    uint32_t width;
    uint32_t height;

    // Pixel (x, y) with y counted from the top.
    const uint8_t* At(uint32_t x, uint32_t y) const { return bits + stride * (height - 1 - y) + 3 * size_t{x}; }
};

}  // namespace

void OrientationStoredPosition(Orientation o, uint32_t width, uint32_t height, uint32_t x, uint32_t y, uint32_t& sx,
                               uint32_t& sy)
{
    switch (o) {
    case Orientation::Normal:
        sx = x;
        sy = y;
        break;
    case Orientation::MirrorLeftRight:
        sx = width - 1 - x;
        sy = y;
        break;
    case Orientation::Rotate180:
        sx = width - 1 - x;
        sy = height - 1 - y;
        break;
    case Orientation::MirrorTopBottom:
        sx = x;
        sy = height - 1 - y;
        break;
    // From here on the sides are exchanged: x runs below the stored height and y below the stored
    // width, so x picks the row and y the column.
    case Orientation::Transpose:
        sx = y;
        sy = x;
        break;
    // With 4 x 3 stored, upright (0, 0) reads (0, 2), the bottom-left pixel, and upright (2, 3)
    // reads (3, 0), the top-right one.
    case Orientation::RotateRight:
        sx = y;
        sy = height - 1 - x;
        break;
    case Orientation::Transverse:
        sx = width - 1 - y;
        sy = height - 1 - x;
        break;
    case Orientation::RotateLeft:
        sx = width - 1 - y;
        sy = x;
        break;
    }
}

Orientation OrientationFromTag(uint32_t value)
{
    return value >= 1 && value <= 8 ? static_cast<Orientation>(value) : Orientation::Normal;
}

bool OrientationSwapsSides(Orientation orientation)
{
    // Relies on the four side-swapping values, 5 to 8, being the highest.
    return static_cast<uint8_t>(orientation) >= static_cast<uint8_t>(Orientation::Transpose);
}

DibBlock DibApplyOrientation(const DibBlock& block, Orientation orientation)
{
    // The size test must come before the header reads, which need 40 bytes present.
    if (!block || block.Size() < kInfoHeaderSize || !DibHasInfoHeader(block.Data()) ||
        DibGetBitCount(block.Data()) != 24 || DibGetCompression(block.Data()) != 0)
        return {};
    const int32_t width = DibGetWidth(block.Data());
    const int32_t height = DibGetHeight(block.Data());
    // Negative heights are refused too, as the unsigned row arithmetic below cannot express them.
    if (width <= 0 || height <= 0)
        return {};
    const Source source{DibGetBits(block.Data()), DibRowStride(3 * size_t(width)), uint32_t(width), uint32_t(height)};
    if (DibGetBitsOffset(block.Data()) + source.stride * source.height > block.Size())
        return {};

    const bool swap = OrientationSwapsSides(orientation);
    const uint32_t outWidth = swap ? source.height : source.width;
    const uint32_t outHeight = swap ? source.width : source.height;
    DibBlock out = DibNew24(outWidth, outHeight);
    if (!out || uint32_t(DibGetWidth(out.Data())) != outWidth || uint32_t(DibGetHeight(out.Data())) != outHeight)
        return {};
    uint8_t* outBits = DibGetBits(out.Data());
    const size_t outStride = DibRowStride(3 * size_t{outWidth});
    for (uint32_t y = 0; y < outHeight; ++y) {
        uint8_t* row = outBits + outStride * (outHeight - 1 - y);
        for (uint32_t x = 0; x < outWidth; ++x) {
            uint32_t sx = 0;
            uint32_t sy = 0;
            OrientationStoredPosition(orientation, source.width, source.height, x, y, sx, sy);
            std::memcpy(row + 3 * size_t{x}, source.At(sx, sy), 3);
        }
    }
    return out;
}
