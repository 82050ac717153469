// The card as a PDF page, built as the card window builds it. PAPER is a paper name (はがき when
// left out, 往復はがき, L判, 2L判, A4, A5, B5, Letter, ...) or a size in millimetres WIDTHxHEIGHT.
//   print-pdf IN.pst OUT.pdf [PAPER]: printed by the window's print code to a PDF file whose page
//   has no margins, so the printable area is the whole sheet.
//   export-pdf IN.pst OUT.pdf [PAPER] [--dpi N]: written by the window's PDF export: the same
//   layout, texts as real text in embedded fonts, unedited photos as their JPEG data, other
//   pictures at most N dpi (350 unless told). With --print-service (or --bleed MM, --marks): the
//   whole card with its bleed and trim boxes for a print service.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <optional>
#include <string>
#include <vector>

#include "card/CardGround.h"
#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "cli/ExportOptions.h"
#include "output/CardPdfExport.h"
#include "output/CardPrinter.h"
#include "output/PaperSize.h"
#include "output/PrintServiceExport.h"
#include "platform/PrinterFileOutput.h"
#include "platform/SafeFileWrite.h"

namespace {

constexpr const char* kMsgPdfNotWritten = "PDFファイルを書き込めません";
constexpr const char* kMsgPdfNotMade = "PDFを作れませんでした";

std::optional<QPageSize> PaperOf(const std::optional<std::string>& name)
{
    return PaperNamed(name.value_or("はがき"));
}

int BuildForPdf(const std::string& path, BatchCard& batch)
{
    std::string error;
    if (!BuildBatchCard(path, batch, error))
        return CliFail(error);
    return 0;
}

int PrintPdf(const std::vector<std::string>& args)
{
    if (args.size() != 2 && args.size() != 3)
        return CliFail("usage: print-pdf IN.pst OUT.pdf [PAPER]");
    const std::optional<QPageSize> paper = PaperOf(args.size() == 3 ? std::optional(args[2]) : std::nullopt);
    if (!paper)
        return CliFail("用紙の大きさが分かりません: " + args[2]);
    StderrMessageService messages;
    BatchCard batch;
    if (BuildForPdf(args[0], batch) != 0)
        return 1;
    QPrinter printer(QPrinter::HighResolution);
    PrinterFileOutput file(printer, args[1]);
    std::string reason = kMsgPdfNotMade;
    if (!file.Ready(reason))
        return CliFail(WriteFailureText(kMsgPdfNotWritten, args[1], reason));
    printer.setPageLayout(QPageLayout(*paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    if (OnPrint(printer, batch.Slots(), batch.card, batch.rcCard) == 0 || !file.Finish(reason))
        return CliFail(WriteFailureText(kMsgPdfNotWritten, args[1], reason));
    ReportMissingPictures(batch);
    return 0;
}

int ExportPdf(const std::vector<std::string>& args)
{
    const std::optional<ExportOptions> options = ParseExportOptions(args, ExportTarget::Pdf);
    if (!options)
        return CliFail(ExportUsage(ExportTarget::Pdf));
    const std::optional<QPageSize> paper = PaperOf(options->paper);
    if (!paper)
        return CliFail("用紙の大きさが分かりません: " + *options->paper);
    StderrMessageService messages;
    BatchCard batch;
    if (BuildForPdf(args[0], batch) != 0)
        return 1;
    const OutputResult result =
        options->printService
            ? ExportPrintServicePdf(batch.Slots(), batch.card, batch.rcCard, args[1], options->service,
                                    CardGroundOf(batch.card))
            : ExportCardPdf(batch.Slots(), batch.card, batch.rcCard, args[1], *paper, options->service.dpi);
    if (!result.Ok())
        return CliFail(WriteFailureText(kMsgPdfNotWritten, args[1], OutputFailureReason(result)));
    ReportMissingPictures(batch);
    return 0;
}

const bool printRegistered = RegisterCliCommand("print-pdf", {"IN.pst OUT.pdf [PAPER]", PrintPdf});
const bool exportRegistered = RegisterCliCommand(
    "export-pdf", {"IN.pst OUT.pdf [PAPER | --print-service] [--dpi N] [--bleed MM] [--marks]", ExportPdf});

}  // namespace
