#include "output/CardImageExport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

#include "codecs/PngEncode.h"
#include "model/CHagiroDoc.h"
#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/PrePrintCheck.h"
#include "platform/MessageService.h"
#include "platform/SafeFileWrite.h"

namespace {

constexpr double kMmPerInch = 25.4;

ExportFileKind FileKindOf(ImageFileKind kind)
{
    if (kind == ImageFileKind::Png)
        return {QStringLiteral("PNG画像として保存"), QStringLiteral("PNG Files(*.png) | *.png ||"), QStringLiteral("png")};
    return {QStringLiteral("JPEG画像として保存"), QStringLiteral("JPEG Files(*.jpg) | *.jpg;*.jpeg ||"),
            QStringLiteral("jpg")};
}

}  // namespace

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
    const std::vector<uint8_t> bytes = PngEncodePage({page.constBits(), static_cast<size_t>(page.bytesPerLine()),
                                                      static_cast<uint32_t>(page.width()),
                                                      static_cast<uint32_t>(page.height()),
                                                      static_cast<uint32_t>(page.dotsPerMeterX())});
    return !bytes.empty() &&
           file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

int PixelsAtDpi(int mm, int dpi) { return static_cast<int>(std::floor(mm * dpi / kMmPerInch)); }

QImage RenderCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, int dpi)
{
    if (dpi < kMinExportDpi || dpi > kMaxExportDpi)
        return {};
    const QSize mm = PostcardSizeMm(card.IsVertical());
    QImage image(PixelsAtDpi(mm.width(), dpi), PixelsAtDpi(mm.height(), dpi), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The picture is a page exactly the postcard's size, so printing's own layout applies. The
    // pictures are averaged down to its pixels; the texts are laid out in printer pixels and
    // scaled down, because printing rounds font sizes and positions to whole device pixels: in
    // the picture's coarser pixels each text would be set a little larger or smaller than the
    // paper shows it, the error growing along a line.
    const PrinterPage page{mm.width(), mm.height(), image.width(), image.height()};
    if (PrintCard(painter, items, card, rcCard, page, mm.width(), mm.height(), CardLayers::Pictures) == 0)
        return {};
    const double toImage = static_cast<double>(dpi) / kPrintLayoutDpi;
    const PrinterPage printerPage{mm.width(), mm.height(), static_cast<int>(std::lround(image.width() / toImage)),
                                  static_cast<int>(std::lround(image.height() / toImage))};
    painter.scale(toImage, toImage);
    PrintCard(painter, items, card, rcCard, printerPage, mm.width(), mm.height(), CardLayers::Texts);
    return image;
}

OutputResult ExportCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                             const std::string& path, ImageFileKind kind, int dpi, int quality)
{
    if (dpi < kMinExportDpi || dpi > kMaxExportDpi)
        return OutputResult::Failed(OutputProblem::BadResolution);
    const QImage image = RenderCardImage(items, card, rcCard, dpi);
    if (image.isNull())
        return OutputResult::Failed(OutputProblem::NotDrawn);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteCardImage(image, kind, quality, buffer))
        return OutputResult::Failed(OutputProblem::NotEncoded);
    std::string reason;
    if (!WriteQtBytes(path, bytes, reason))
        return OutputResult::Failed(OutputProblem::NotWritten, reason);
    return {};
}

void OnSaveAsImage(const OutputCard& output, ImageFileKind kind, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent))
        return;
    const std::optional<QString> path = AskExportPath(FileKindOf(kind), output.name, parent);
    if (!path)
        return;
    const std::string file = FilePathBytes(*path);
    const OutputResult result = ExportCardImage(output.items, output.card, output.rcCard, file, kind, kDefaultExportDpi);
    if (!result.Ok()) {
        ShowExportFailed(file, OutputFailureReason(result), parent);
        return;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
}
