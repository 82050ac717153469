#pragma once
// Small helpers shared by the text tests: Shift-JIS fixtures and ink measurements on images.

#include <QImage>
#include <QRect>

#include <optional>
#include <string>

#include "imaging/DibQuery.h"
#include "model/ShiftJis.h"
#include "text/CClptext.h"

namespace texttest {

// "@ＭＳ 明朝" and "ＭＳ 明朝" in Shift-JIS.
inline const char kVerticalFace[] = "@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
inline const char kHorizontalFace[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";

// UTF-8 source text as the card keeps it: Shift-JIS with CR LF line breaks.
inline std::string Sjis(const std::string& utf8)
{
    std::string withBreaks;
    for (const char ch : utf8) {
        if (ch == '\n')
            withBreaks += '\r';
        withBreaks += ch;
    }
    return Utf8ToShiftJis(withBreaks).value();
}

inline LOGFONT Font(const char* face, int height, int width = 0, int escapement = 0)
{
    LOGFONT lf = CClptext::DefaultFont();
    lf.SetFaceName(face);
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    return lf;
}

// Palette index of picture pixel (x, y), y counted from the top row.
inline uint8_t PictureIndex(const DibBlock& picture, int x, int y)
{
    const uint8_t* dib = picture.Data();
    const int32_t height = DibGetHeight(dib);
    const size_t stride = DibRowStride(static_cast<size_t>(DibGetWidth(dib)));
    return dib[kPaletteDibPrefix + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x)];
}

inline QRgb PictureTableColor(const DibBlock& picture, int index)
{
    const uint8_t* entry = picture.Data() + kInfoHeaderSize + 4 * index;
    return qRgb(entry[2], entry[1], entry[0]);
}

// An 8-bit text picture as an image of its table colours.
inline QImage TextPictureImage(const DibBlock& picture)
{
    const int width = DibGetWidth(picture.Data());
    const int height = DibGetHeight(picture.Data());
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, PictureTableColor(picture, PictureIndex(picture, x, y)));
    }
    return image;
}

inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Bounding box of the pixels for which keep(pixel) holds; empty when none does.
template <typename Predicate>
QRect InkBox(const QImage& image, Predicate keep)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (keep(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

inline QRect InkBox(const QImage& image)
{
    return InkBox(image, IsInk);
}

}  // namespace texttest
