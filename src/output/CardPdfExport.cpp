#include "output/CardPdfExport.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/PrePrintCheck.h"
#include "platform/AppPrinter.h"
#include "platform/MessageService.h"

int ExportCardPdf(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, const std::string& path,
                  const QPageSize& paper)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    int printed = 0;
    {
        QPdfWriter writer(&file);
        // Printer resolution, so that a page of the PDF is laid out as a printed page is.
        writer.setResolution(kPrintLayoutDpi);
        writer.setCreator(QStringLiteral("hagiro"));
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        printed = OnPrint(writer, items, card, rcCard);
    }
    if (printed == 0) {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? 1 : 0;
}

void OnSaveAsPdf(const OutputCard& output, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent))
        return;
    const ExportFileKind kind{QStringLiteral("PDFとして保存"), QStringLiteral("PDF Files(*.pdf) | *.pdf ||"),
                              QStringLiteral("pdf")};
    const std::optional<QString> path = AskExportPath(kind, output.name, parent);
    if (!path)
        return;
    const QPageSize paper = AppPrinter().pageLayout().pageSize();
    if (ExportCardPdf(output.items, output.card, output.rcCard, path->toStdString(), paper) == 0) {
        AfxMessage(QString::fromUtf8(kMsgExportFailed), MsgIcon::Information, MsgButtons::Ok, parent);
        return;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
}
