#include "output/PrintCommands.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <string>

#include "output/AppPrinterPaper.h"
#include "output/BorderlessOption.h"
#include "output/CardPdfExport.h"
#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/PrePrintCheck.h"
#include "output/PrinterProblems.h"
#include "platform/AppPrinter.h"
#include "platform/MessageService.h"
#include "platform/PrinterFileOutput.h"

namespace {

// With no printer at all: says so and offers the PDF file instead. False when there is a printer.
bool OfferPdfWithoutPrinter(const OutputCard& output, QWidget* parent)
{
    if (HasPrinter(AppPrinter()))
        return false;
    MessageBoxRequest request{
        QString::fromUtf8(kMsgNoPrinter) + QStringLiteral("\nはがきをPDFファイルとして保存できます。"),
        QString::fromUtf8(kAppTitle), MsgIcon::Information, MsgButtons::OkCancel, QStringLiteral("PDFとして保存…")};
    if (MessageService::Instance().Show(request, parent) == MsgResult::Ok)
        SaveCardAsPdf(output, parent);
    return true;
}

// On paper, or to the file the print dialog named: then through memory and the one safe write,
// and a file that could not be written is said so with the system's reason. A job the printer
// refused names the printer and why.
void PrintOnAppPrinter(const OutputCard& output, QWidget* parent)
{
    QPrinter& printer = AppPrinter();
    TellWhenNoBorderless(printer, output.card, parent);
    const PrintPlacement placement = AppPlacementOn(printer);
    const PrinterPage page = PrinterPageOf(printer);
    bool printed = false;
    std::string path;
    std::string reason;
    if (!PrintThroughFile(
            printer,
            [&] {
                printed = OnPrint(printer, output.items, output.card, output.rcCard, placement) != 0;
                return printed;
            },
            path, reason)) {
        ShowExportFailed(path, reason, parent);
        return;
    }
    // A page without a size has been explained already.
    if ((!printed && page.horzSize > 0 && page.vertSize > 0) || printer.printerState() == QPrinter::Error)
        AfxMessage(PrintFailedText(printer), MsgIcon::Error, MsgButtons::Ok, parent);
}

}  // namespace

void OnFilePrint(const OutputCard& output, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent, OutputAction::Print) || OfferPdfWithoutPrinter(output, parent))
        return;
    QPrinter& printer = AppPrinter();
    ApplyPrinterPaper(printer);
    const QString opened = printer.printerName();
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 1);
    auto* borderless = new BorderlessOptionTab(opened);
    dialog.setOptionTabs({borderless});
    // Qt's dialog sets a printer with a printer description to that description's default paper
    // when it is accepted, whatever the printer was set to; the paper is the user's only when it
    // was chosen in the dialog's properties.
    bool paperShown = false;
    if (auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
        QObject::connect(properties, &QPushButton::clicked, &dialog, [&paperShown] { paperShown = true; });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tab speaks for the printer the dialog opened with; another one chosen keeps its own choice.
    const bool chosen =
        printer.printerName() == opened ? borderless->Chosen() : BorderlessChosen(printer.printerName());
    if (paperShown)
        RememberPrinterPaper(printer, chosen);
    else
        RememberBorderless(printer, chosen);
    ApplyPrinterPaper(printer);
    PrintOnAppPrinter(output, parent);
}

void OnFilePrintDirect(const OutputCard& output, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent, OutputAction::Print) || OfferPdfWithoutPrinter(output, parent))
        return;
    ApplyPrinterPaper(AppPrinter());
    PrintOnAppPrinter(output, parent);
}

void OnFilePrintPreview(const OutputCard& output, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent, OutputAction::PrintPreview) || OfferPdfWithoutPrinter(output, parent))
        return;
    QPrinter& printer = AppPrinter();
    ApplyPrinterPaper(printer);
    TellWhenNoBorderless(printer, output.card, parent);
    QPrintPreviewDialog preview(&printer, parent);
    // The preview pages are drawn by the very code that prints, shifted as that printer shifts them.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&output](QPrinter* shown) {
        OnPrint(*shown, output.items, output.card, output.rcCard, AppPlacementOn(*shown));
    });
    const QAction* borderless = AddBorderlessButton(preview, printer);
    preview.exec();
    RememberPrinterPaper(printer, borderless->isChecked());
}
