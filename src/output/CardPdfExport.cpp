#include "output/CardPdfExport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include "card/ClipDisplay.h"
#include "model/FileBytes.h"
#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/PdfPhotoPassThrough.h"
#include "output/PrePrintCheck.h"
#include "output/PrintServiceDialog.h"
#include "platform/AppPrinter.h"
#include "platform/MessageService.h"
#include "platform/SafeFileWrite.h"

OutputResult ExportCardPdf(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                           const std::string& path, const QPageSize& paper, int pictureDpi)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Declared outside the writer's block because it is filled while the page is drawn and needed
    // again once the writer is gone.
    PdfPhotoPassThrough photos;
    {
        QPdfWriter writer(&buffer);
        // Printer resolution, so that a page of the PDF is laid out as a printed page is.
        writer.setResolution(kPrintLayoutDpi);
        writer.setCreator(QStringLiteral("hagiro"));
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        // A named object, so that it lasts through the OnPrint call below and ends with the block.
        const PagedPictureLimit limit(pictureDpi);
        // OnPrint gives 0 when the page has no size or the painter cannot begin; nothing has been
        // written to path by then.
        if (OnPrint(writer, items, card, rcCard, {}, &photos) == 0)
            return OutputResult::Failed(OutputProblem::NotDrawn);
    }
    const auto page =
        std::span(reinterpret_cast<const uint8_t*>(buffer.data().constData()), static_cast<size_t>(buffer.size()));
    const std::optional<std::vector<uint8_t>> pdf =
        photos.Empty() ? std::vector<uint8_t>(page.begin(), page.end()) : photos.Apply(page, std::nullopt);
    if (!pdf)
        return OutputResult::Failed(OutputProblem::NotDrawn);
    std::string reason;
    if (!WriteFileBytesAtomically(path, *pdf, reason))
        return OutputResult::Failed(OutputProblem::NotWritten, reason);
    return {};
}

namespace {

ExportFileKind PdfFileKind()
{
    return {QStringLiteral("PDFとして保存"), QStringLiteral("PDF Files(*.pdf) | *.pdf ||"), QStringLiteral("pdf")};
}

void WriteCardPdf(const OutputCard& output, const QString& path, QWidget* parent)
{
    // Only the paper's size comes from the printer set-up; ExportCardPdf sets portrait and zero
    // margins itself.
    const QPageSize paper = AppPrinter().pageLayout().pageSize();
    const std::string file = FilePathBytes(path);
    const OutputResult result = ExportCardPdf(output.items, output.card, output.rcCard, file, paper);
    if (!result.Ok()) {
        ShowExportFailed(file, OutputFailureReason(result), parent);
        return;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
}

}  // namespace

void OnSaveAsPdf(const OutputCard& output, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent, OutputAction::SavePdf))
        return;
    const std::optional<ExportChoice> choice = AskExportChoice(PdfFileKind(), output.name, parent);
    if (!choice)
        return;
    // The print service is given no image kind here, where the picture export passes PNG or JPEG.
    if (choice->printService)
        SavePrintServiceFile(output, *choice, std::nullopt, parent);
    else
        WriteCardPdf(output, choice->path, parent);
}

void SaveCardAsPdf(const OutputCard& output, QWidget* parent)
{
    // Asks for a path alone, so this way offers no print service choice; a cancelled dialog writes
    // nothing.
    if (const std::optional<QString> path = AskExportPath(PdfFileKind(), output.name, parent))
        WriteCardPdf(output, *path, parent);
}
