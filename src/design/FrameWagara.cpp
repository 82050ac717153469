/*
 * Paints a pattern for a frame's border and hands it over as a 24-bit DIB. InstallFrameWagara
 * registers FrameWagaraFill, which finds the kind from its number, paints it into an image and
 * converts that. Each failure on the way gives an empty block.
 */
#include "design/FrameWagara.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "design/WagaraPainter.h"
#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "model/FramePatterns.h"

namespace {

// A motif no smaller than this many pixels keeps its lines apart.
constexpr int32_t kSmallestMotifPixels = 8;

DibBlock DibFromImage(const QImage& image)
{
    DibBlock dib = DibNew24(static_cast<uint32_t>(image.width()), static_cast<uint32_t>(image.height()));
    const auto layout = dib ? DibLayoutOf(dib) : std::nullopt;
    if (!layout)
        return {};
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb needs an image of 32 bits a pixel, which Format_RGB32 gives.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The lines are stored in reverse: of 100, the image's top one goes to Row 99. Each pixel
        // is written as blue, green, red.
        uint8_t* out = layout->Row(dib.Data(), image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            out[3 * x] = static_cast<uint8_t>(qBlue(row[x]));
            out[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
            out[3 * x + 2] = static_cast<uint8_t>(qRed(row[x]));
        }
    }
    return dib;
}

}  // namespace

int FramePatternNumber(WagaraKind kind)
{
    return static_cast<int>(kind) + 1;
}

std::optional<WagaraKind> FramePatternKind(int number)
{
    // Searching the table, not casting number - 1, means a number without a row gives nothing
    // instead of an invalid kind.
    for (const WagaraKindRow& row : WagaraKindTable())
        if (FramePatternNumber(row.kind) == number)
            return row.kind;
    return std::nullopt;
}

void InstallFrameWagara()
{
    SetFramePatternMaker(&FrameWagaraFill);
}

DibBlock FrameWagaraFill(int pattern, int32_t width, int32_t height, int32_t borderPixels)
{
    const std::optional<WagaraKind> kind = FramePatternKind(pattern);
    if (!kind || width < 1 || height < 1)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    const WagaraLook look = DefaultWagaraLook(*kind);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        const double motif = std::max(kSmallestMotifPixels, borderPixels);
        // The last value is pixels per millimetre: a motif of 40 pixels with a scaleMm of 10 gives
        // 4.
        PaintWagara(painter, look, QRectF(image.rect()), {QPointF(0, 0), motif / look.scaleMm});
    }
    return DibFromImage(image);
}
