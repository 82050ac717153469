#include "browsers/PictureDateTaken.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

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
    return QFileInfo(name).lastModified().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toStdString();
}
