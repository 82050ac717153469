// export-png IN.pst OUT.png [--dpi N] and export-jpeg IN.pst OUT.jpg [--dpi N] [--quality Q]: the
// card built as the card window builds it and written at print resolution by the window's export
// (300 dpi unless told; 150 to 600 dpi, quality 0 to 100). With --print-service (or --bleed MM,
// --marks) the whole card with its bleed for a print service, at 350 dpi unless told.
#include <optional>
#include <string>
#include <vector>

#include "card/CardGround.h"
#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "cli/ExportOptions.h"
#include "output/CardImageExport.h"
#include "output/PrintServiceExport.h"
#include "platform/SafeFileWrite.h"

namespace {

int ExportImage(const std::vector<std::string>& args, ImageFileKind kind)
{
    const ExportTarget target = kind == ImageFileKind::Jpeg ? ExportTarget::Jpeg : ExportTarget::Png;
    const std::optional<ExportOptions> options = ParseExportOptions(args, target);
    if (!options)
        return CliFail(ExportUsage(target));
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);
    const OutputResult result =
        options->printService ? ExportPrintServiceImage(batch.Slots(), batch.card, batch.rcCard, args[1], kind,
                                                        options->service, CardGroundOf(batch.card), options->quality)
                              : ExportCardImage(batch.Slots(), batch.card, batch.rcCard, args[1], kind,
                                                options->dpi.value_or(kDefaultExportDpi), options->quality);
    if (!result.Ok())
        return CliFail(WriteFailureText(kMsgExportFailed, args[1], OutputFailureReason(result)));
    ReportMissingPictures(batch);
    return 0;
}

const bool pngRegistered =
    RegisterCliCommand("export-png", {"IN.pst OUT.png [--dpi N] [--print-service] [--bleed MM] [--marks]",
                                      [](const auto& args) { return ExportImage(args, ImageFileKind::Png); }});
const bool jpegRegistered = RegisterCliCommand(
    "export-jpeg", {"IN.pst OUT.jpg [--dpi N] [--quality Q] [--print-service] [--bleed MM] [--marks]",
                    [](const auto& args) { return ExportImage(args, ImageFileKind::Jpeg); }});

}  // namespace
