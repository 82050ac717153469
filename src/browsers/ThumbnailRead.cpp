#include "browsers/ThumbnailRead.h"

#include <algorithm>
#include <vector>

#include "codecs/ClipFile.h"
#include "codecs/GifDecode.h"
#include "codecs/JpegDecode.h"
#include "codecs/PictureFile.h"
#include "model/CClipDIB2.h"
#include "platform/ClipDisplay.h"

namespace {

// Clip files of a higher kind are of a format this program does not read.
constexpr int kHighestClipKind = 11;
constexpr int kClip2Kind = 5;

struct ReadClip {
    int loaded = 0;
    int width = 0;   // natural size, when it differs from the decoded picture's
    int height = 0;
};

ReadClip ReadGif(CClipDIB2& clip, const std::string& path, int colorMode)
{
    std::vector<uint8_t> bytes;
    if (ReadPictureFile(path, bytes) != PictureFileResult::Read)
        return {};
    GifDecodeResult decoded = GifDecode(bytes);
    bytes = {};
    return {clip.SetFromGifDib(std::move(decoded.picture), decoded.transparent, decoded.transparentIndex, colorMode),
            0, 0};
}

ReadClip ReadJpeg(CClipDIB2& clip, const std::string& path, int colorMode, int pitch)
{
    JpegScaledPicture decoded = JpegDecodeScaled(
        path, [pitch](uint32_t width, uint32_t height) { return ThumbnailJpegDivisor(width, height, pitch); });
    const int loaded = clip.SetFromJpegDib(std::move(decoded.picture), colorMode);
    return {loaded, static_cast<int>(decoded.fileWidth), static_cast<int>(decoded.fileHeight)};
}

ReadClip ReadClipFile(CClipDIB2& clip, const std::string& path, int colorMode)
{
    const int kind = ClipProbeKind(path);
    if (kind > kHighestClipKind)
        return {};
    return {kind == kClip2Kind ? clip.LoadClip2(path, colorMode) : clip.LoadClip1(path, colorMode), 0, 0};
}

}  // namespace

unsigned ThumbnailJpegDivisor(uint32_t width, uint32_t height, int pitch)
{
    const QSize drawn = ThumbnailDrawSize(static_cast<int>(std::min<uint32_t>(width, 0x7FFFFFFF)),
                                          static_cast<int>(std::min<uint32_t>(height, 0x7FFFFFFF)), pitch);
    for (unsigned divisor : {8u, 4u, 2u}) {
        const uint32_t decodedWidth = (width + divisor - 1) / divisor;
        const uint32_t decodedHeight = (height + divisor - 1) / divisor;
        if (decodedWidth >= static_cast<uint32_t>(drawn.width()) && decodedHeight >= static_cast<uint32_t>(drawn.height()))
            return divisor;
    }
    return 1;
}

ThumbnailPicture ReadThumbnailPicture(ThumbnailKind kind, const std::string& path, int colorMode, int pitch)
{
    CClipDIB2 clip;
    ReadClip read;
    switch (kind) {
    case ThumbnailKind::Gif: read = ReadGif(clip, path, colorMode); break;
    case ThumbnailKind::Jpeg: read = ReadJpeg(clip, path, colorMode, pitch); break;
    case ThumbnailKind::Bmp: read = {clip.LoadBmp(path, colorMode), 0, 0}; break;
    case ThumbnailKind::Clp: read = ReadClipFile(clip, path, colorMode); break;
    }
    if (read.loaded != 1 || !clip.HasPicture())
        return {};

    ThumbnailPicture picture;
    picture.loaded = 1;
    picture.width = read.width > 0 ? read.width : clip.Width();
    picture.height = read.height > 0 ? read.height : clip.Height();
    const QSize drawn = ThumbnailDrawSize(picture.width, picture.height, pitch);
    if (!drawn.isEmpty())
        picture.shown = ClipDisplay::BuildShownImage(clip, QRect(0, 0, clip.Width(), clip.Height()), drawn);
    return picture;
}
