/*
 * Renders a card into a picture in memory, encodes it as PNG or JPEG and only then writes the
 * file. RenderCardImage makes the pixels, ExportCardImage adds the encoding and writing and says
 * which of these steps failed, and OnSaveAsImage puts the dialogs and messages around them. A
 * choice for a print service leaves this path after the save dialog and goes to
 * SavePrintServiceFile.
 */
#include "output/CardImageExport.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

#include "card/CardGround.h"
#include "model/CHagiroDoc.h"
#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/PrePrintCheck.h"
#include "output/PrintServiceDialog.h"
#include "output/PrintServiceExport.h"
#include "output/RasterCard.h"
#include "platform/MessageService.h"
#include "platform/SafeFileWrite.h"

namespace {

constexpr double kMmPerInch = 25.4;

ExportFileKind FileKindOf(ImageFileKind kind)
{
    if (kind == ImageFileKind::Png)
        return {QStringLiteral("PNG画像として保存"), QStringLiteral("PNG Files(*.png) | *.png ||"),
                QStringLiteral("png")};
    return {QStringLiteral("JPEG画像として保存"), QStringLiteral("JPEG Files(*.jpg) | *.jpg;*.jpeg ||"),
            QStringLiteral("jpg")};
}

}  // namespace

// Rounds down to whole pixels: 93 mm at 300 dpi is 1098.4 and gives 1098, 130 mm is 1535.4 and
// gives 1535.
int PixelsAtDpi(int mm, int dpi)
{
    return static_cast<int>(std::floor(mm * dpi / kMmPerInch));
}

QImage RenderCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, int dpi)
{
    if (dpi < kMinExportDpi || dpi > kMaxExportDpi)
        return {};
    const QSize mm = PostcardSizeMm(card.IsVertical());
    QImage image(PixelsAtDpi(mm.width(), dpi), PixelsAtDpi(mm.height(), dpi), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    // The image stores its resolution in dots per metre: 300 dpi is 300 / 25.4 * 1000, rounded to
    // 11811.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A card with a ground of its own is the whole card, not only its printable area.
    if (!CardGroundOf(card).Empty())
        return RenderPrintServiceImage(items, card, rcCard, {0, dpi, false}, CardGroundOf(card));
    QPainter painter(&image);
    // The page handed on is the card area itself, 93 x 130 mm over the image's own pixels for a
    // vertical card, so the layout has no paper margins to allow for.
    const PrinterPage page{mm.width(), mm.height(), image.width(), image.height()};
    if (PaintCardOnRaster(painter, items, card, rcCard, page, QSizeF(mm), dpi) == 0)
        return {};
    return image;
}

OutputResult ExportCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                             const std::string& path, ImageFileKind kind, int dpi, int quality)
{
    // RenderCardImage refuses the same range, but only with a null image, which would be reported
    // as NotDrawn instead of BadResolution.
    if (dpi < kMinExportDpi || dpi > kMaxExportDpi)
        return OutputResult::Failed(OutputProblem::BadResolution);
    const QImage image = RenderCardImage(items, card, rcCard, dpi);
    if (image.isNull())
        return OutputResult::Failed(OutputProblem::NotDrawn);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding goes to memory first, so a failure here returns before the file at path is opened.
    if (!WriteCardImage(image, kind, quality, buffer))
        return OutputResult::Failed(OutputProblem::NotEncoded);
    std::string reason;
    if (!WriteQtBytes(path, bytes, reason))
        return OutputResult::Failed(OutputProblem::NotWritten, reason);
    return {};
}

void OnSaveAsImage(const OutputCard& output, ImageFileKind kind, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent,
                              kind == ImageFileKind::Png ? OutputAction::SavePng : OutputAction::SaveJpeg))
        return;
    const std::optional<ExportChoice> choice = AskExportChoice(FileKindOf(kind), output.name, parent);
    if (!choice)
        return;
    if (choice->printService) {
        SavePrintServiceFile(output, *choice, kind, parent);
        return;
    }
    const std::string file = FilePathBytes(choice->path);
    const OutputResult result =
        ExportCardImage(output.items, output.card, output.rcCard, file, kind, kDefaultExportDpi);
    // Returning here keeps the note about missing pictures for a file that was really written; the
    // card is saved even when some of its pictures are missing.
    if (!result.Ok()) {
        ShowExportFailed(file, OutputFailureReason(result), parent);
        return;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
}
