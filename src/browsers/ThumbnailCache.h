#pragma once
// The desktop's shared thumbnail cache (the freedesktop Thumbnail Managing Standard): one PNG per
// picture under $XDG_CACHE_HOME/thumbnails (default ~/.cache/thumbnails), in "normal" (at most
// 128 pixels a side) or "large" (256), named by the MD5 of the picture's file URI and keyed by its
// URI and modification time. The file manager's thumbnails are read here and ours are written
// for it, so a folder opened once is fast in both. A thumbnail whose keys do not match the file
// as it is now is never used.

#include <QImage>
#include <QString>

#include <optional>

enum class ThumbnailSize { Normal, Large };

// The largest side of each size.
int ThumbnailSizePixels(ThumbnailSize size);
// The smallest size whose pictures are at least side pixels large (Large beyond 128).
ThumbnailSize ThumbnailSizeFor(int side);

struct CachedThumbnail {
    QImage image;  // the picture as the file manager shows it, at most the size's side
    int width = 0;  // the picture's own size, from the thumbnail's keys
    int height = 0;
};

// The folder of one size; the cache root is $XDG_CACHE_HOME/thumbnails or ~/.cache/thumbnails.
QString ThumbnailFolder(ThumbnailSize size);
// The file URI of a path (made absolute) as the standard hashes it.
QByteArray ThumbnailUri(const QString& path);

// The thumbnail of the file at path, when one exists for the file as it is now and records the
// picture's own size.
std::optional<CachedThumbnail> ReadCachedThumbnail(const QString& path, ThumbnailSize size);

// Writes the thumbnail of the file at path (image already scaled to fit the size) with its keys.
// Failures are silent: the cache is only ever a speed-up.
void WriteCachedThumbnail(const QString& path, ThumbnailSize size, const QImage& image, int width, int height);
