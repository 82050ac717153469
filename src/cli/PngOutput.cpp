#include "cli/PngOutput.h"

#include <QImage>
#include <QString>

#include "imaging/DibQuery.h"

namespace {
// Reads pixel (x, dib row r) of an 8- or 24-bit block as RGB.
QRgb PixelAt(const uint8_t* dib, const uint8_t* bits, size_t stride, int x, int row)
{
    const uint8_t* line = bits + stride * static_cast<size_t>(row);
    if (DibGetBitCount(dib) == 24)
        return qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
    const uint8_t* entry = dib + kInfoHeaderSize + 4 * size_t{line[x]};
    return qRgb(entry[2], entry[1], entry[0]);
}

size_t StrideOf(const uint8_t* dib)
{
    const size_t width = static_cast<size_t>(DibGetWidth(dib));
    return DibRowStride(DibGetBitCount(dib) == 24 ? 3 * width : width);
}
}  // namespace

bool WritePicturePng(const DibBlock& picture, const DibBlock* mask, const std::string& path)
{
    if (!picture)
        return false;
    const uint8_t* dib = picture.Data();
    const int width = DibGetWidth(dib);
    const int height = DibGetHeight(dib);
    const uint16_t bits = DibGetBitCount(dib);
    if (width <= 0 || height <= 0 || (bits != 8 && bits != 24))
        return false;
    const uint8_t* pixels = DibGetBits(dib);
    const size_t stride = StrideOf(dib);

    const uint8_t* maskDib = (mask && *mask) ? mask->Data() : nullptr;
    const uint8_t* maskBits = maskDib ? DibGetBits(maskDib) : nullptr;
    const size_t maskStride = maskDib ? StrideOf(maskDib) : 0;
    const int maskWidth = maskDib ? DibGetWidth(maskDib) : 0;
    const int maskHeight = maskDib ? DibGetHeight(maskDib) : 0;

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y;  // bottom-up storage
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int alpha = 255;
            if (maskDib) {
                const bool inside = x < maskWidth && row < maskHeight;
                alpha = (inside && maskBits[maskStride * static_cast<size_t>(row) + x] != 0) ? 255 : 0;
            }
            const QRgb rgb = PixelAt(dib, pixels, stride, x, row);
            out[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
        }
    }
    return image.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}
