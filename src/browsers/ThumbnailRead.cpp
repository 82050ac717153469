#include "browsers/ThumbnailRead.h"

#include <algorithm>
#include <vector>

#include "card/ClipDisplay.h"
#include "model/CClipDIB2.h"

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
    PictureLoadOptions options;
    options.colorMode = colorMode;
    options.reduce = [pitch](uint32_t width, uint32_t height) { return ThumbnailJpegDivisor(width, height, pitch); };
    LoadedPicture loaded;
    const PictureLoadResult read = PictureFormatFor(kind).load(path, options, loaded);
    CClipDIB2 clip;
    if (!read || !clip.Adopt(std::move(loaded)) || !clip.HasPicture())
        return {};

    ThumbnailPicture picture;
    picture.loaded = 1;
    picture.width = read.storedWidth > 0 ? static_cast<int>(read.storedWidth) : clip.Width();
    picture.height = read.storedHeight > 0 ? static_cast<int>(read.storedHeight) : clip.Height();
    const QSize drawn = ThumbnailDrawSize(picture.width, picture.height, pitch);
    if (!drawn.isEmpty())
        picture.shown = ClipDisplay::BuildShownImage(clip, QRect(0, 0, clip.Width(), clip.Height()), drawn);
    return picture;
}
