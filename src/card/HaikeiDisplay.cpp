/*
 * Builds an 8-bit canvas block, converts it once to a true-colour image, and from then on paints
 * only that image.
 */
#include "card/HaikeiDisplay.h"

#include <QPainter>

#include <array>

#include "imaging/DibLayout.h"

QImage CanvasBlockToImage(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    if (!layout || !layout->IsPalette() || layout->width <= 0 || layout->height <= 0)
        return {};
    // Each table entry is four bytes with blue first; the fourth is not used.
    std::array<QRgb, 256> table{};
    const uint8_t* quad = block.Data() + kColourTableOffset;
    for (size_t i = 0; i < table.size(); ++i, quad += 4)
        table[i] = qRgb(quad[2], quad[1], quad[0]);

    QImage image(layout->width, layout->height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int32_t line = 0; line < layout->height; ++line) {
        const uint8_t* row = layout->Row(block.Data(), layout->height - 1 - line);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(line));
        for (int32_t x = 0; x < layout->width; ++x)
            out[x] = table[row[x]];
    }
    return image;
}

int HaikeiDisplay::CreateCanvas(int width, int height, COLORREF fill)
{
    // Block and image are made in locals and moved in together, so a failure leaves the earlier
    // pair matching.
    CHaikei made;
    if (!made.CreateCanvas(width, height, fill))
        return 0;
    QImage image = CanvasBlockToImage(made.m_hCanvas);
    if (image.isNull())
        return 0;
    m_haikei = std::move(made);
    m_image = std::move(image);
    return 1;
}

int HaikeiDisplay::DrawCanvas(QPainter& target) const
{
    if (!m_image.isNull())
        target.drawImage(QPoint(0, 0), m_image);
    return 1;
}
