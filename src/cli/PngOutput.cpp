/*
 * Converts a bottom-up DIB into a top-down 32-bit QImage and hands it to the image writer.
 * WritePicturePng checks the picture's form, wraps mask and pattern in BottomUpBytes, then takes
 * each pixel's colour from PixelAt and its alpha from the two lookups. The picture, mask and
 * pattern share one row number counted from the bottom, so blocks of different heights line up at
 * their lower edge.
 */
#include "cli/PngOutput.h"

#include <QImage>
#include <QString>

#include "imaging/DibQuery.h"
#include "platform/SafeFileWrite.h"

namespace {
// Reads pixel (x, dib row r) of an 8- or 24-bit block as RGB.
QRgb PixelAt(const uint8_t* dib, const uint8_t* bits, size_t stride, int x, int row)
{
    const uint8_t* line = bits + stride * static_cast<size_t>(row);
    // DIB pixels are stored blue, green, red: pixel 2 of a 24-bit row is bytes 6, 7 and 8, with
    // red in byte 8. The palette entries below have the same order, four bytes each.
    if (DibGetBitCount(dib) == 24)
        return qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
    const uint8_t* entry = dib + kInfoHeaderSize + 4 * size_t{line[x]};
    return qRgb(entry[2], entry[1], entry[0]);
}

// DIB rows are padded to a multiple of four bytes, so a 24-bit row of 5 pixels holds 15 bytes but
// takes 16.
size_t StrideOf(const uint8_t* dib)
{
    const size_t width = static_cast<size_t>(DibGetWidth(dib));
    return DibRowStride(DibGetBitCount(dib) == 24 ? 3 * width : width);
}

// The 8-bit pixels of a mask or pattern, looked up from the bottom; outside the block counts as 0.
class BottomUpBytes {
public:
    explicit BottomUpBytes(const DibBlock* block)
    {
        // A null or an empty block leaves the fields at their defaults, and Present() then reports
        // false.
        if (block == nullptr || !*block)
            return;
        m_dib = block->Data();
        m_bits = DibGetBits(m_dib);
        m_stride = StrideOf(m_dib);
        m_width = DibGetWidth(m_dib);
        m_height = DibGetHeight(m_dib);
    }
    bool Present() const { return m_dib != nullptr; }
    // Only the upper bounds are tested, so x and row must not be negative. One byte is read per
    // pixel.
    bool Set(int x, int row) const
    {
        return x < m_width && row < m_height &&
               m_bits[m_stride * static_cast<size_t>(row) + static_cast<size_t>(x)] != 0;
    }

private:
    // Borrowed from the block, which must outlive this object.
    const uint8_t* m_dib = nullptr;
    const uint8_t* m_bits = nullptr;
    size_t m_stride = 0;
    int m_width = 0;
    int m_height = 0;
};
}  // namespace

std::string PngWriteFailure(const std::string& path, const std::string& reason)
{
    return WriteFailureText("PNGファイルを書き込めません", path, reason);
}

bool WritePicturePng(const DibBlock& picture, const DibBlock* mask, const std::string& path, std::string& reason,
                     const DibBlock* pattern)
{
    // Set ahead of the checks that return early, so reason holds text before anything has failed;
    // only the return value tells success.
    reason = "書き出せる画像がありません";
    if (!picture)
        return false;
    const uint8_t* dib = picture.Data();
    const int width = DibGetWidth(dib);
    const int height = DibGetHeight(dib);
    const uint16_t bits = DibGetBitCount(dib);
    // PixelAt treats any depth other than 24 as 8-bit with a palette, so other depths must stop
    // here.
    if (width <= 0 || height <= 0 || (bits != 8 && bits != 24))
        return false;
    const uint8_t* pixels = DibGetBits(dib);
    const size_t stride = StrideOf(dib);

    const BottomUpBytes maskBytes(mask);
    const BottomUpBytes patternBytes(pattern);

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        reason = "メモリーが足りません";
        return false;
    }
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y;  // bottom-up storage
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // An absent block must not hide anything, hence the Present() tests: Set() alone is
            // false for it. With a picture 100 rows high and a mask of 80, the top 20 output rows
            // become transparent.
            const bool shown = (!maskBytes.Present() || maskBytes.Set(x, row)) &&
                               (!patternBytes.Present() || patternBytes.Set(x, row));
            const int alpha = shown ? 255 : 0;
            const QRgb rgb = PixelAt(dib, pixels, stride, x, row);
            // A hidden pixel keeps its colour, since ARGB32 is not premultiplied.
            out[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
        }
    }
    return WriteImageFile(path, image, "PNG", reason);
}
