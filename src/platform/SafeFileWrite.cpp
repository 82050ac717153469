/*
 * Encodes images into memory and passes finished bytes to WriteFileBytesAtomically. WriteImageFile
 * runs EncodeImage before WriteQtBytes, so a failed encoding never touches the file.
 */
#include "platform/SafeFileWrite.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <span>

#include "model/FileBytes.h"

bool WriteQtBytes(const std::string& path, const QByteArray& bytes, std::string& reason)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    return WriteFileBytesAtomically(path, std::span<const uint8_t>(data, static_cast<size_t>(bytes.size())), reason);
}

QByteArray EncodeImage(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // The buffer may hold part of a picture after a failure, so an empty array is returned, which
    // WriteImageFile takes as the failure sign.
    if (!writer.write(image))
        return {};
    return bytes;
}

bool WriteImageFile(const std::string& path, const QImage& image, const char* format, std::string& reason)
{
    const QByteArray bytes = EncodeImage(image, format);
    if (bytes.isEmpty()) {
        // Set here because WriteQtBytes, which receives reason otherwise, is not reached.
        reason = "画像を作れませんでした";
        return false;
    }
    return WriteQtBytes(path, bytes, reason);
}

std::string WriteFailureText(const std::string& message, const std::string& path, const std::string& reason)
{
    return message + "\n" + path + ": " + reason;
}
