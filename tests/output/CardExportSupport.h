#pragma once
// Cards built straight from records and live items for the export and print tests: solid
// pictures placed in card coordinates, text blocks in solid squares, and pixel sets to compare.

#include <QImage>
#include <QRect>
#include <QRectF>

#include <algorithm>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "card/CardBackground.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CHagiroDoc.h"
#include "output/CardItemSlots.h"

namespace card_export_test {

// Two full-width squares ("■■") in Shift-JIS: plenty of ink in every block.
inline const std::string kSquares = "\x81\xa1\x81\xa1";

struct TestCard {
    CHagiroDoc card;
    PictureSlots pictures;
    TextSlots texts;
    SenderSlots senders;
    CardItemSlots items{pictures, texts, senders};
    QRect rcCard;

    explicit TestCard(int orientation)
    {
        card.m_nOrientation = orientation;
        card.m_nToolMode = TOOL_DISPLAY;
        rcCard = CardGeometryFor(card.Orientation()).cardArea;
    }

    // A fully shown picture of one colour, its top-left corner at (x, y) in view units.
    CClipDIB2& AddPicture(int slot, int width, int height, uint8_t red, uint8_t green, uint8_t blue, int x, int y)
    {
        DibBlock dib = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
        const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                uint8_t* pixel =
                    dib.Data() + kInfoHeaderSize + static_cast<size_t>(row) * stride + static_cast<size_t>(col) * 3;
                pixel[0] = blue;
                pixel[1] = green;
                pixel[2] = red;
            }
        auto clip = std::make_unique<CClipDIB2>();
        clip->SetFromJpegDib(std::move(dib), 0);
        clip->MoveTo(x, y);
        const size_t index = static_cast<size_t>(slot);
        pictures[index] = std::move(clip);
        card.m_nImgState[index] = IMG_PRESENT;
        return *pictures[index];
    }

    // A block styled by the record and placed at its anchor, as a card window builds it.
    static std::unique_ptr<CClptext> TextBlock(const CMojimode& style)
    {
        auto block = std::make_unique<CClptext>();
        block->ApplyStyle(&style.m_lf, RGB(style.m_byRed, style.m_byGreen, style.m_byBlue), 0);
        block->SetText(kSquares.c_str(), static_cast<uint16_t>(style.m_nX), static_cast<uint16_t>(style.m_nY));
        return block;
    }

    static CMojimode StyleAt(COLORREF colour, int x, int y)
    {
        CMojimode style;
        style.m_byRed = GetRValue(colour);
        style.m_byGreen = GetGValue(colour);
        style.m_byBlue = GetBValue(colour);
        style.m_nX = x;
        style.m_nY = y;
        return style;
    }

    CClptext& AddText(int slot, COLORREF colour, int x, int y)
    {
        const size_t index = static_cast<size_t>(slot);
        card.m_nTextState[index] = 1;
        texts[index] = TextBlock(StyleAt(colour, x, y));
        return *texts[index];
    }

    CClptext& AddSender(int item, COLORREF colour, int x, int y)
    {
        const size_t index = static_cast<size_t>(item);
        card.m_nSenderShow[index] = 1;
        senders[index] = TextBlock(StyleAt(colour, x, y));
        return *senders[index];
    }
};

// The colour of a 24-bit canvas pixel, x and y from the top-left.
inline QRgb CanvasPixel(const DibBlock& canvas, int x, int y)
{
    const int width = DibGetWidth(canvas.Data());
    const int height = DibGetHeight(canvas.Data());
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const uint8_t* pixel =
        canvas.Data() + kInfoHeaderSize + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) * 3;
    return qRgb(pixel[2], pixel[1], pixel[0]);
}

// Every canvas pixel of the colour.
inline std::set<std::pair<int, int>> PixelsOf(const DibBlock& canvas, QRgb colour)
{
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < DibGetHeight(canvas.Data()); ++y)
        for (int x = 0; x < DibGetWidth(canvas.Data()); ++x)
            if (CanvasPixel(canvas, x, y) == colour)
                found.insert({x, y});
    return found;
}

// The box of pixels darker than the grey threshold on a page rendered at 254 dpi, in millimetres
// (a pixel is a tenth of a millimetre).
inline QRectF InkBoxMm(const QImage& page, int threshold)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return QRectF(left / 10.0, top / 10.0, (right - left + 1) / 10.0, (bottom - top + 1) / 10.0);
}

}  // namespace card_export_test
