#include "browsers/ThumbnailRead.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "browsers/ThumbnailCache.h"
#include "card/ClipDisplay.h"
#include "model/CClipDIB2.h"

namespace {

// The largest divisor that keeps a width x height picture at least as large as needed.
unsigned DivisorKeeping(uint32_t width, uint32_t height, const QSize& needed)
{
    for (unsigned divisor : {8u, 4u, 2u}) {
        const uint32_t decodedWidth = (width + divisor - 1) / divisor;
        const uint32_t decodedHeight = (height + divisor - 1) / divisor;
        if (decodedWidth >= static_cast<uint32_t>(needed.width()) &&
            decodedHeight >= static_cast<uint32_t>(needed.height()))
            return divisor;
    }
    return 1;
}

QSize Clamped(uint32_t width, uint32_t height)
{
    return QSize(static_cast<int>(std::min<uint32_t>(width, 0x7FFFFFFF)),
                 static_cast<int>(std::min<uint32_t>(height, 0x7FFFFFFF)));
}

// A width x height picture scaled to fit a side x side square, never enlarged.
QSize FittedInto(const QSize& picture, int side)
{
    if (picture.width() <= side && picture.height() <= side)
        return picture;
    return picture.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QSize DeviceSize(const QSize& logical, qreal ratio)
{
    return QSize(std::max(1, int(std::lround(logical.width() * ratio))),
                 std::max(1, int(std::lround(logical.height() * ratio))));
}

// Formats whose files carry their own transparency: their thumbnails keep it. The others hide
// their pure white, which their thumbnails show as white.
bool KeepsOwnAlpha(ThumbnailKind kind)
{
    return kind == PictureKind::Png || kind == PictureKind::Heif || kind == PictureKind::Webp ||
           kind == PictureKind::Gif;
}

// The cached picture as the cell shows it: a thumbnail with transparency of its own keeps it;
// one without hides its pure white, as the browser hides the white of such pictures.
QImage CellImageFromCached(const QImage& cached, const QSize& device)
{
    QImage image = cached.convertToFormat(QImage::Format_ARGB32);
    const bool ownAlpha = image.hasAlphaChannel() && [&image] {
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(row[x]) != 255)
                    return true;
        }
        return false;
    }();
    if (!ownAlpha)
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
                    row[x] = 0;
        }
    return image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the desktop's cache keeps of the shown picture: the hidden pixels of a picture whose white
// is hidden become white again, so the file manager shows the picture as it is.
QImage CacheImageFromShown(const QImage& shown, ThumbnailKind kind)
{
    if (KeepsOwnAlpha(kind))
        return shown.convertToFormat(QImage::Format_ARGB32);
    QImage opaque(shown.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, shown);
    return opaque;
}

ThumbnailPicture FromCache(const CachedThumbnail& cached, int pitch, qreal ratio)
{
    ThumbnailPicture picture;
    picture.loaded = 1;
    picture.width = cached.width;
    picture.height = cached.height;
    const QSize drawn = ThumbnailDrawSize(picture.width, picture.height, pitch);
    if (!drawn.isEmpty()) {
        picture.shown = CellImageFromCached(cached.image, DeviceSize(drawn, ratio));
        picture.shown.setDevicePixelRatio(ratio);
    }
    return picture;
}

}  // namespace

unsigned ThumbnailJpegDivisor(uint32_t width, uint32_t height, int pitch)
{
    const QSize size = Clamped(width, height);
    return DivisorKeeping(width, height, ThumbnailDrawSize(size.width(), size.height(), pitch));
}

ThumbnailPicture ReadThumbnailPicture(ThumbnailKind kind, const std::string& path, int colorMode, int pitch,
                                      ThumbnailSource source, qreal ratio)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const ThumbnailSize cacheSize = ThumbnailSizeFor(int(std::ceil((pitch - 20) * ratio)));
    if (source == ThumbnailSource::CacheOrFile)
        if (const std::optional<CachedThumbnail> cached = ReadCachedThumbnail(name, cacheSize))
            return FromCache(*cached, pitch, ratio);

    const int cacheSide = ThumbnailSizePixels(cacheSize);
    PictureLoadOptions options;
    options.colorMode = colorMode;
    options.reduce = [pitch, ratio, cacheSide, source](uint32_t width, uint32_t height) {
        const QSize size = Clamped(width, height);
        QSize needed = DeviceSize(ThumbnailDrawSize(size.width(), size.height(), pitch), ratio);
        if (source != ThumbnailSource::FileOnly)
            needed = needed.expandedTo(FittedInto(size, cacheSide));
        return DivisorKeeping(width, height, needed);
    };
    LoadedPicture loaded;
    const PictureLoadResult read = PictureFormatFor(kind).load(path, options, loaded);
    CClipDIB2 clip;
    if (!read || !clip.Adopt(std::move(loaded)) || !clip.HasPicture())
        return {};

    ThumbnailPicture picture;
    picture.loaded = 1;
    picture.width = read.storedWidth > 0 ? static_cast<int>(read.storedWidth) : clip.Width();
    picture.height = read.storedHeight > 0 ? static_cast<int>(read.storedHeight) : clip.Height();
    const QRect whole(0, 0, clip.Width(), clip.Height());
    const QSize drawn = ThumbnailDrawSize(picture.width, picture.height, pitch);
    if (!drawn.isEmpty()) {
        picture.shown = ClipDisplay::BuildShownImage(clip, whole, DeviceSize(drawn, ratio));
        picture.shown.setDevicePixelRatio(ratio);
    }
    if (source != ThumbnailSource::FileOnly) {
        const QImage forCache =
            ClipDisplay::BuildShownImage(clip, whole, FittedInto(QSize(clip.Width(), clip.Height()), cacheSide));
        if (!forCache.isNull())
            WriteCachedThumbnail(name, cacheSize, CacheImageFromShown(forCache, kind), picture.width, picture.height);
    }
    return picture;
}
