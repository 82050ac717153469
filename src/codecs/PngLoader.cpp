/*
 * Turns the result of PngDecodeBytes into a LoadedPicture and a PictureStatus. A path is read
 * whole into memory, the bytes are decoded, and SetFromPngDecoded passes picture, mask and
 * translated failure to SetFromRgbaPicture, which does the adopting.
 */
#include "codecs/PngLoader.h"

#include <vector>

#include "codecs/PictureFile.h"
#include "codecs/RgbaLoader.h"

PictureStatus PngFailureStatus(const PngDecodeResult& decoded)
{
    const int64_t width = decoded.width;
    const int64_t height = decoded.height;
    switch (decoded.failure) {
    case PngFailure::None: return {};
    case PngFailure::NotPng: return PictureStatus::Fail(PictureFault::NotThisFormat);
    case PngFailure::BadHeader:
    case PngFailure::Damaged: return PictureStatus::Fail(PictureFault::Corrupt);
    case PngFailure::BadSize: return {.fault = PictureFault::BadSize, .width = width, .height = height};
    case PngFailure::TooLarge: return {.fault = PictureFault::TooLarge, .width = width, .height = height};
    case PngFailure::NoMemory: return PictureStatus::Fail(PictureFault::OutOfMemory);
    }
    return PictureStatus::Fail(PictureFault::Corrupt);
}

PictureStatus SetFromPngDecoded(PngDecodeResult decoded, int nColorMode, LoadedPicture& out)
{
    // Worked out before the moves below empty decoded. A result with neither a picture nor a
    // failure counts as success here, and SetFromRgbaPicture then turns it into NoPicture.
    const PictureStatus status =
        decoded.picture || decoded.failure != PngFailure::None ? PngFailureStatus(decoded) : PictureStatus{};
    return SetFromRgbaPicture({std::move(decoded.picture), std::move(decoded.mask), status}, nColorMode, out);
}

PictureStatus LoadPngBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out)
{
    return SetFromPngDecoded(PngDecodeBytes(data, size), nColorMode, out);
}

PictureStatus LoadPng(const std::string& path, int nColorMode, LoadedPicture& out)
{
    // Cleared here because a failed read returns before SetFromRgbaPicture would clear it.
    out.Clear();
    std::vector<uint8_t> bytes;
    if (PictureStatus read = ReadPictureFile(path, bytes); !read)
        return read;
    return LoadPngBytes(bytes.data(), bytes.size(), nColorMode, out);
}
