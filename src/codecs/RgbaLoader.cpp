/*
 * Adopts pictures that a library has already decoded, and loads HEIF and WebP through the same
 * path. A file is read into memory, its bytes go to the format's decoder, and the RgbaPicture that
 * comes back ends in SetFromRgbaPicture, which picks the kind of mask.
 */
#include "codecs/RgbaLoader.h"

#include <vector>

#include "codecs/HeifDecode.h"
#include "codecs/PictureAdoption.h"
#include "codecs/PictureFile.h"
#include "codecs/WebpDecode.h"

namespace {

using BytesLoader = PictureStatus (*)(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);

// Takes the bytes loader as a function pointer, so both formats share the reading. The clear comes
// first because a failed read returns without reaching load.
PictureStatus LoadFileWith(BytesLoader load, const std::string& path, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    std::vector<uint8_t> bytes;
    if (PictureStatus read = ReadPictureFile(path, bytes); !read)
        return read;
    return load(bytes.data(), bytes.size(), nColorMode, out);
}

}  // namespace

PictureStatus SetFromRgbaPicture(RgbaPicture decoded, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    // The picture decides, not the status: a success without a picture becomes NoPicture, so the
    // caller is not told of success with out empty.
    if (!decoded.picture)
        return decoded.status.Ok() ? PictureStatus::Fail(PictureFault::NoPicture) : decoded.status;
    if (!decoded.mask)
        return AdoptWhiteMaskedPicture(std::move(decoded.picture), 5, nColorMode, ColorModeHalves::ReduceOnly, out);
    return AdoptLoadedPicture(std::move(decoded.picture), std::move(decoded.mask), 5, nColorMode,
                              ColorModeHalves::ReduceOnly, out);
}

PictureStatus LoadHeifBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out)
{
    return SetFromRgbaPicture(HeifDecodeBytes(data, size), nColorMode, out);
}

PictureStatus LoadHeif(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return LoadFileWith(LoadHeifBytes, path, nColorMode, out);
}

PictureStatus LoadWebpBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out)
{
    return SetFromRgbaPicture(WebpDecodeBytes(data, size), nColorMode, out);
}

PictureStatus LoadWebp(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return LoadFileWith(LoadWebpBytes, path, nColorMode, out);
}
