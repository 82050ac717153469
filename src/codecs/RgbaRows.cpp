/*
 * Converts top-down four-byte rows into a bottom-up 24-bit block and an optional 8-bit mask.
 * PictureFromRgbaRows allocates the blocks and has SplitRgbaRows fill them; a caller with its own
 * blocks can use SplitRgbaRows directly. Sides are not checked on that path, so a decoder calls
 * CheckLibraryPictureSides first.
 */
#include "codecs/RgbaRows.h"

#include "imaging/DibQuery.h"

namespace {

// One channel laid over white by its alpha.
uint8_t OverWhite(uint8_t value, uint8_t alpha)
{
    // Adding 127 rounds to the nearest value: 10 at alpha 100 gives (1000 + 39525 + 127) / 255 =
    // 159, where plain division would cut 158.9 down to 158.
    return static_cast<uint8_t>((value * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

PaletteEntries GrayRampEntries()
{
    PaletteEntries entries{};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    return entries;
}

// Both blocks must already be allocated with these sides, as nothing is checked here.
void SplitRgbaRows(const uint8_t* rows, size_t stride, ChannelOrder order, uint32_t width, uint32_t height,
                   DibBlock& picture, DibBlock* mask)
{
    uint8_t* bits = DibGetBits(picture.Data());
    const size_t outStride = DibRowStride(3 * size_t{width});
    uint8_t* maskBits = mask != nullptr ? DibGetBits(mask->Data()) : nullptr;
    const size_t maskStride = DibRowStride(width);
    // Our blocks hold blue, green, red.
    const int blue = order == ChannelOrder::Bgra ? 0 : 2;
    // Green is byte 1 in both orders, so blue and red just trade places 0 and 2.
    const int red = 2 - blue;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = rows + stride * y;
        // The row order is reversed: with height 3, input row 0 goes to output row 2.
        uint8_t* out = bits + outStride * (height - 1 - y);
        uint8_t* shown = maskBits != nullptr ? maskBits + maskStride * (height - 1 - y) : nullptr;
        for (uint32_t x = 0; x < width; ++x, in += 4, out += 3) {
            const uint8_t alpha = in[3];
            const uint8_t colour[3] = {in[blue], in[1], in[red]};
            // Alpha 255 skips the blend, which would give the same value. Alpha 0 comes out white,
            // so hidden pixels are white in the picture too.
            for (int c = 0; c < 3; ++c)
                out[c] = alpha == 255 ? colour[c] : OverWhite(colour[c], alpha);
            if (shown != nullptr)
                shown[x] = alpha == 0 ? 0 : 255;
        }
    }
}

RgbaPicture PictureFromRgbaRows(const uint8_t* rows, size_t stride, ChannelOrder order, uint32_t width, uint32_t height,
                                bool withAlpha)
{
    RgbaPicture result;
    result.picture = DibNew24(width, height);
    if (withAlpha)
        result.mask = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), GrayRampEntries());
    if (!result.picture || (withAlpha && !result.mask))
        return {.status = PictureStatus::Fail(PictureFault::OutOfMemory)};
    SplitRgbaRows(rows, stride, order, width, height, result.picture, withAlpha ? &result.mask : nullptr);
    return result;
}

PictureStatus CheckLibraryPictureSides(int64_t width, int64_t height)
{
    constexpr int64_t kMaxSide = 65535;
    if (PictureStatus sides = CheckPictureSides(width, height); !sides)
        return sides;
    // The product is reached once both sides are known to be 1 to 65535, so it cannot overflow.
    if (width > kMaxSide || height > kMaxSide || static_cast<uint64_t>(width * height) * 4 > DibBlock::kMaxBytes)
        return {.fault = PictureFault::TooLarge, .width = width, .height = height};
    return {};
}
