/*
 * Finds a picture's date in the EXIF block at the head of the file and falls back to the
 * modification time. For many pictures, a private thread pool runs the same lookup on several
 * files at once.
 */
#include "browsers/PictureDateTaken.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

#include "codecs/ExifDateTaken.h"

namespace {

// The markers before a JPEG's picture data: the EXIF block lies within them.
constexpr qint64 kHeaderBytes = 128 * 1024;

}  // namespace

std::string PictureDateTaken(const std::string& path)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(kHeaderBytes);
        const auto* bytes = reinterpret_cast<const uint8_t*>(head.constData());
        size_t offset = 0;
        size_t length = 0;
        if (FindJpegExif(bytes, size_t(head.size()), offset, length))
            if (std::string taken = ExifDateTaken(bytes + offset, length); !taken.empty())
                return taken;
    }
    // Reached when the file cannot be opened or has no EXIF date. A missing file has no valid time
    // and gives an empty string.
    return QFileInfo(name).lastModified().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toStdString();
}

std::vector<std::string> PictureDatesTaken(const std::vector<std::string>& paths)
{
    std::vector<std::string> dates(paths.size());
    QThreadPool readers;
    readers.setMaxThreadCount(std::max(8, QThread::idealThreadCount()));
    std::atomic<size_t> next{0};
    const int count = static_cast<int>(std::min<size_t>(paths.size(), size_t(readers.maxThreadCount())));
    for (int reader = 0; reader < count; ++reader)
        readers.start([&] {
            // The atomic counter hands each index to one reader, and dates already has its full
            // size, so the readers write to separate elements without a lock.
            for (size_t i = next++; i < paths.size(); i = next++)
                dates[i] = PictureDateTaken(paths[i]);
        });
    // The readers hold references to this function's locals, so it must not return before they
    // finish.
    readers.waitForDone();
    return dates;
}
