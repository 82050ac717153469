#include "codecs/PngDecode.h"

#include <png.h>

#include <cstring>
#include <limits>
#include <vector>

#include "codecs/PictureStatus.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

constexpr uint32_t kMaxSide = 65535;
constexpr size_t kSignatureBytes = 8;

// A gray ramp: the mask's table, entry 0 black and entry 255 white.
PaletteEntries GrayRamp()
{
    PaletteEntries entries{};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    return entries;
}

// Frees libpng's reading state on every path out.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

// One channel laid over white by its alpha.
uint8_t OverWhite(uint8_t value, uint8_t alpha)
{
    return static_cast<uint8_t>((value * alpha + 255 * (255 - alpha) + 127) / 255);
}

// BGRA rows from the top into the picture's bottom-up rows and the mask.
void Split(const std::vector<uint8_t>& bgra, uint32_t width, uint32_t height, DibBlock& picture, DibBlock* mask)
{
    uint8_t* bits = DibGetBits(picture.Data());
    const size_t stride = DibRowStride(3 * size_t{width});
    uint8_t* maskBits = mask != nullptr ? DibGetBits(mask->Data()) : nullptr;
    const size_t maskStride = DibRowStride(width);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = bgra.data() + 4 * size_t{width} * y;
        uint8_t* out = bits + stride * (height - 1 - y);
        uint8_t* shown = maskBits != nullptr ? maskBits + maskStride * (height - 1 - y) : nullptr;
        for (uint32_t x = 0; x < width; ++x, in += 4, out += 3) {
            const uint8_t alpha = in[3];
            for (int c = 0; c < 3; ++c)
                out[c] = alpha == 255 ? in[c] : OverWhite(in[c], alpha);
            if (shown != nullptr)
                shown[x] = alpha == 0 ? 0 : 255;
        }
    }
}

// The sides every picture may have: our blocks keep 16-bit sides, and the BGRA rows libpng fills
// come beside the picture.
PngFailure CheckSides(uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0)
        return PngFailure::BadSize;
    if (width > kMaxSide || height > kMaxSide || uint64_t{width} * height > kMaxPicturePixels ||
        uint64_t{width} * height * 4 > DibBlock::kMaxBytes)
        return PngFailure::TooLarge;
    return PngFailure::None;
}

PngDecodeResult Fail(PngFailure failure)
{
    PngDecodeResult result;
    result.failure = failure;
    return result;
}

}  // namespace

PngDecodeResult PngDecodeBytes(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < kSignatureBytes || png_sig_cmp(data, 0, kSignatureBytes) != 0)
        return Fail(PngFailure::NotPng);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, data, size))
        return Fail(PngFailure::BadHeader);
    const uint32_t width = image.width;
    const uint32_t height = image.height;
    if (const PngFailure sides = CheckSides(width, height); sides != PngFailure::None) {
        PngDecodeResult refused = Fail(sides);
        refused.width = width;
        refused.height = height;
        return refused;
    }
    const bool transparency = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;
    // A 16-bit file's samples are the colours it shows, as with 8-bit files (libpng would take
    // them as linear light and brighten them on the way to 8 bits).
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    PngDecodeResult result;
    result.picture = DibNew24(width, height);
    if (transparency)
        result.mask = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), GrayRamp());
    if (!result.picture || (transparency && !result.mask))
        return Fail(PngFailure::NoMemory);
    std::vector<uint8_t> bgra;
    try {
        bgra.resize(PNG_IMAGE_SIZE(image));
    } catch (const std::bad_alloc&) {
        return Fail(PngFailure::NoMemory);
    }
    if (!png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr))
        return Fail(PngFailure::Damaged);
    Split(bgra, width, height, result.picture, transparency ? &result.mask : nullptr);
    result.width = width;
    result.height = height;
    return result;
}
