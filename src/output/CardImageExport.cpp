#include "output/CardImageExport.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

#include "model/CHagiroDoc.h"
#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/PrePrintCheck.h"
#include "platform/MessageService.h"

namespace {

constexpr double kMmPerInch = 25.4;

ExportFileKind FileKindOf(ImageFileKind kind)
{
    if (kind == ImageFileKind::Png)
        return {QStringLiteral("PNG画像として保存"), QStringLiteral("PNG Files(*.png) | *.png ||"), QStringLiteral("png")};
    return {QStringLiteral("JPEG画像として保存"), QStringLiteral("JPEG Files(*.jpg) | *.jpg;*.jpeg ||"),
            QStringLiteral("jpg")};
}

// Qt maps a PNG writer's quality q to deflate level (100 - q) * 9 / 91: 80 gives level 1.
constexpr int kFastestPngDeflate = 80;

}  // namespace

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

int ExportCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, const std::string& path,
                    ImageFileKind kind, int dpi, int quality)
{
    const QImage image = RenderCardImage(items, card, rcCard, dpi);
    if (image.isNull())
        return 0;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    QImageWriter writer(&file, kind == ImageFileKind::Png ? "png" : "jpeg");
    // A PNG is lossless at any level; the fastest deflate level keeps an export of a photo card
    // quick, where the default level would take longer than drawing the whole card.
    writer.setQuality(kind == ImageFileKind::Jpeg ? quality : kFastestPngDeflate);
    if (!writer.write(image)) {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? 1 : 0;
}

void OnSaveAsImage(const OutputCard& output, ImageFileKind kind, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent))
        return;
    const std::optional<QString> path = AskExportPath(FileKindOf(kind), output.name, parent);
    if (!path)
        return;
    if (ExportCardImage(output.items, output.card, output.rcCard, path->toStdString(), kind, kDefaultExportDpi) == 0) {
        AfxMessage(QString::fromUtf8(kMsgExportFailed), MsgIcon::Information, MsgButtons::Ok, parent);
        return;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
}
