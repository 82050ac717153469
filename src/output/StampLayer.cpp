/*
 * Draws the stamps on a transparent layer as large as the canvas, then blends that layer into the
 * canvas's pixels. A canvas that is empty or not 24-bit is left as it was.
 */
#include "output/StampLayer.h"

#include <QImage>
#include <QPainter>

#include "design/StampPainter.h"
#include "imaging/DibBlock.h"
#include "imaging/DibQuery.h"

namespace {

// One premultiplied pixel over one blue-green-red pixel.
void Over(QRgb source, uint8_t* bgr)
{
    // The source is already multiplied by its alpha, so only the canvas is weighted: at alpha 128
    // a canvas value of 200 keeps 200 * 127 / 255 = 99.
    const int keep = 255 - qAlpha(source);
    bgr[0] = static_cast<uint8_t>(qBlue(source) + bgr[0] * keep / 255);
    bgr[1] = static_cast<uint8_t>(qGreen(source) + bgr[1] * keep / 255);
    bgr[2] = static_cast<uint8_t>(qRed(source) + bgr[2] * keep / 255);
}

}  // namespace

void ComposeStamps(const std::vector<CardStamp>& stamps, const QRect& rcCard, DibBlock& canvas)
{
    if (stamps.empty() || !canvas || DibGetBitCount(canvas.Data()) != 24)
        return;
    const int width = DibGetWidth(canvas.Data());
    const int height = DibGetHeight(canvas.Data());
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    // A new QImage has undefined pixels.
    layer.fill(Qt::transparent);
    {
        // The inner block ends the painter before the layer is read.
        QPainter painter(&layer);
        painter.translate(-rcCard.x(), -rcCard.y());
        PaintCardStamps(painter, stamps);
    }
    uint8_t* bits = DibGetBits(canvas.Data());
    const size_t stride = DibRowStride(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        // Canvas rows run from the bottom up: with height 100, layer row 0 goes to row 99.
        uint8_t* target = bits + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) != 0)
                Over(row[x], target + static_cast<size_t>(x) * 3);
        }
    }
}
