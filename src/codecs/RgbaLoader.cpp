#include "codecs/RgbaLoader.h"

#include <vector>

#include "codecs/HeifDecode.h"
#include "codecs/PictureAdoption.h"
#include "codecs/PictureFile.h"
#include "codecs/WebpDecode.h"
#include "imaging/DibMask.h"

namespace {

using BytesLoader = PictureStatus (*)(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);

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
    if (!decoded.picture)
        return decoded.status.Ok() ? PictureStatus::Fail(PictureFault::NoPicture) : decoded.status;
    DibBlock mask = decoded.mask ? std::move(decoded.mask) : DibMaskFromWhite(decoded.picture);
    if (!mask)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    return AdoptLoadedPicture(std::move(decoded.picture), std::move(mask), 5, nColorMode, ColorModeHalves::ReduceOnly,
                              out);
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
