#include "codecs/PngDecode.h"

#include <png.h>

#include <cstring>
#include <limits>
#include <vector>

#include "codecs/PictureStatus.h"
#include "codecs/RgbaRows.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

constexpr uint32_t kMaxSide = 65535;
constexpr size_t kSignatureBytes = 8;

// Frees libpng's reading state on every path out.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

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
        result.mask = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), GrayRampEntries());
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
    SplitRgbaRows(bgra.data(), 4 * size_t{width}, ChannelOrder::Bgra, width, height, result.picture,
                  transparency ? &result.mask : nullptr);
    result.width = width;
    result.height = height;
    return result;
}
