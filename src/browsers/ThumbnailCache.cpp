/*
 * Looks up and stores scaled-down pictures as PNG files in the desktop's thumbnail folders.
 * Reading and writing find the file through the same ThumbnailPath, and the writer embeds the URI
 * and modification time that a later read compares with the file as it stands. A read that fails
 * any check returns nothing, and the caller has to decode the picture itself. Nothing is held in
 * memory between calls.
 */
#include "browsers/ThumbnailCache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <span>
#include <string>

#include "model/FileBytes.h"

namespace {

constexpr int kNormalSide = 128;
constexpr int kLargeSide = 256;
// A thumbnail file is small; anything larger is not one of ours or the file manager's.
constexpr qint64 kMaxThumbnailBytes = 4 * 1024 * 1024;

// A relative XDG_CACHE_HOME is ignored just like an unset one.
QString CacheRoot()
{
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base =
        !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/thumbnails");
}

QString ThumbnailPath(const QString& path, ThumbnailSize size)
{
    const QByteArray hash = QCryptographicHash::hash(ThumbnailUri(path), QCryptographicHash::Md5).toHex();
    return ThumbnailFolder(size) + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".png");
}

// Whole seconds as text. Reader and writer both use this form, so the keys can be compared as
// strings.
QString ModificationTime(const QFileInfo& file)
{
    return QString::number(file.lastModified().toSecsSinceEpoch());
}

}  // namespace

int ThumbnailSizePixels(ThumbnailSize size)
{
    return size == ThumbnailSize::Normal ? kNormalSide : kLargeSide;
}

ThumbnailSize ThumbnailSizeFor(int side)
{
    // 128 gives Normal and 129 gives Large; a side above 256 also gets Large, though its images
    // are then smaller than asked.
    return side <= kNormalSide ? ThumbnailSize::Normal : ThumbnailSize::Large;
}

QString ThumbnailFolder(ThumbnailSize size)
{
    return CacheRoot() + (size == ThumbnailSize::Normal ? QStringLiteral("/normal") : QStringLiteral("/large"));
}

QByteArray ThumbnailUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

std::optional<CachedThumbnail> ReadCachedThumbnail(const QString& path, ThumbnailSize size)
{
    const QFileInfo file(path);
    const QString thumbnailPath = ThumbnailPath(path, size);
    // A missing thumbnail has size 0 and passes here; it is turned away below, where the reader
    // finds no size.
    if (!file.exists() || QFileInfo(thumbnailPath).size() > kMaxThumbnailBytes)
        return std::nullopt;
    // The keys hold colons, which the reader's own text lookup splits at: they are taken from the
    // image once read (a thumbnail is small).
    QImageReader reader(thumbnailPath, "png");
    const int side = ThumbnailSizePixels(size);
    // Asked for before the pixels are decoded, so a picture larger than its folder allows is
    // refused without being read in full.
    const QSize stored = reader.size();
    if (stored.isEmpty() || stored.width() > side || stored.height() > side)
        return std::nullopt;
    CachedThumbnail cached;
    cached.image = reader.read();
    if (cached.image.isNull() || cached.image.text(QStringLiteral("Thumb::URI")).toUtf8() != ThumbnailUri(path) ||
        cached.image.text(QStringLiteral("Thumb::MTime")) != ModificationTime(file))
        return std::nullopt;
    // Without the picture's own size neither the drawn size nor the caption could be worked out,
    // so such a thumbnail counts as absent.
    bool haveWidth = false;
    bool haveHeight = false;
    cached.width = cached.image.text(QStringLiteral("Thumb::Image::Width")).toInt(&haveWidth);
    cached.height = cached.image.text(QStringLiteral("Thumb::Image::Height")).toInt(&haveHeight);
    if (!haveWidth || !haveHeight || cached.width <= 0 || cached.height <= 0)
        return std::nullopt;
    return cached;
}

void WriteCachedThumbnail(const QString& path, ThumbnailSize size, const QImage& image, int width, int height)
{
    const QFileInfo file(path);
    if (image.isNull() || !file.exists())
        return;
    // The copy shares its pixels until the first setText, which detaches it, so the caller's image
    // gets no keys.
    QImage keyed = image;
    keyed.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(ThumbnailUri(path)));
    keyed.setText(QStringLiteral("Thumb::MTime"), ModificationTime(file));
    keyed.setText(QStringLiteral("Thumb::Size"), QString::number(file.size()));
    keyed.setText(QStringLiteral("Thumb::Image::Width"), QString::number(width));
    keyed.setText(QStringLiteral("Thumb::Image::Height"), QString::number(height));
    keyed.setText(QStringLiteral("Software"), QStringLiteral("hagiro"));
    // Encoded in memory first: if that fails, neither the folder nor an older thumbnail has been
    // touched.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !keyed.save(&buffer, "PNG"))
        return;
    // The standard asks for folders only the user may read.
    const QString folder = ThumbnailFolder(size);
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::string reason;
    const std::string target = QFile::encodeName(ThumbnailPath(path, size)).toStdString();
    if (WriteFileBytesAtomically(
            target, std::span(reinterpret_cast<const uint8_t*>(png.constData()), size_t(png.size())), reason))
        QFile::setPermissions(QString::fromStdString(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
