// The card as a PDF page, built as the card window builds it. PAPER is a paper name (A4, A5, B5,
// Letter, ...; A4 when left out), はがき, or a size in millimetres written WIDTHxHEIGHT.
//   print-pdf IN.pst OUT.pdf [PAPER]: printed by the window's print code to a PDF file whose page
//   has no margins, so the printable area is the whole sheet.
//   export-pdf IN.pst OUT.pdf [PAPER]: written by the window's PDF export: the same layout,
//   texts as real text in embedded fonts, pictures at full resolution.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "output/CardPdfExport.h"
#include "output/CardPrinter.h"
#include "output/PaperSize.h"
#include "platform/PrinterFileOutput.h"
#include "platform/SafeFileWrite.h"

namespace {

using PdfWriter =
    std::function<bool(BatchCard& batch, const std::string& path, const QPageSize& paper, std::string& reason)>;

int RunPdfCommand(const std::vector<std::string>& args, const std::string& name, const PdfWriter& write)
{
    if (args.size() != 2 && args.size() != 3)
        return CliFail("usage: " + name + " IN.pst OUT.pdf [PAPER]");
    const std::optional<QPageSize> paper = PaperNamed(args.size() == 3 ? args[2] : "A4");
    if (!paper)
        return CliFail("用紙の大きさが分かりません: " + args[2]);
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);
    std::string reason = "PDFを作れませんでした";
    if (!write(batch, args[1], *paper, reason))
        return CliFail(WriteFailureText("PDFファイルを書き込めません", args[1], reason));
    ReportMissingPictures(batch);
    return 0;
}

bool PrintToPdf(BatchCard& batch, const std::string& path, const QPageSize& paper, std::string& reason)
{
    QPrinter printer(QPrinter::HighResolution);
    PrinterFileOutput file(printer, path);
    if (!file.Ready(reason))
        return false;
    printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    return OnPrint(printer, batch.Slots(), batch.card, batch.rcCard) != 0 && file.Finish(reason);
}

bool ExportToPdf(BatchCard& batch, const std::string& path, const QPageSize& paper, std::string& reason)
{
    const OutputResult result = ExportCardPdf(batch.Slots(), batch.card, batch.rcCard, path, paper);
    reason = OutputFailureReason(result);
    return result.Ok();
}

const bool printRegistered = RegisterCliCommand(
    "print-pdf", {"IN.pst OUT.pdf [PAPER]", [](const auto& args) { return RunPdfCommand(args, "print-pdf", PrintToPdf); }});
const bool exportRegistered = RegisterCliCommand(
    "export-pdf",
    {"IN.pst OUT.pdf [PAPER]", [](const auto& args) { return RunPdfCommand(args, "export-pdf", ExportToPdf); }});

} // namespace
