#include "output/RasterCard.h"

#include <QImageWriter>
#include <QPainter>

#include <cmath>
#include <vector>

#include "codecs/PngEncode.h"
#include "output/CardPrinter.h"

// A PNG through our own encoder, which writes an export several times faster than Qt's writer
// (libpng's default tries every filter on every row); a JPEG through Qt's writer.
bool WriteCardImage(const QImage& image, ImageFileKind kind, int quality, QIODevice& file)
{
    if (kind == ImageFileKind::Jpeg) {
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(quality);
        return writer.write(image);
    }
    const QImage page = image.convertToFormat(QImage::Format_RGB32);
    const std::vector<uint8_t> bytes =
        PngEncodePage({page.constBits(), static_cast<size_t>(page.bytesPerLine()), static_cast<uint32_t>(page.width()),
                       static_cast<uint32_t>(page.height()), static_cast<uint32_t>(page.dotsPerMeterX())});
    return !bytes.empty() && file.write(reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

int PaintCardOnRaster(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                      const PrinterPage& page, const QSizeF& areaMm, int dpi)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The pictures are averaged down to the raster's pixels; the texts are laid out in printer
    // pixels and scaled down, because printing rounds font sizes and positions to whole device
    // pixels: in the picture's coarser pixels each text would be set a little larger or smaller
    // than the paper shows it, the error growing along a line.
    if (PrintCard(painter, items, card, rcCard, page, areaMm.width(), areaMm.height(), CardLayers::Pictures) == 0) {
        painter.restore();
        return 0;
    }
    const double toImage = static_cast<double>(dpi) / kPrintLayoutDpi;
    const PrinterPage printerPage{page.horzSize, page.vertSize, static_cast<int>(std::lround(page.horzRes / toImage)),
                                  static_cast<int>(std::lround(page.vertRes / toImage))};
    painter.scale(toImage, toImage);
    PrintCard(painter, items, card, rcCard, printerPage, areaMm.width(), areaMm.height(), CardLayers::Texts);
    painter.restore();
    return 1;
}
