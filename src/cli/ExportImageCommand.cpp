// export-png IN.pst OUT.png [--dpi N] and export-jpeg IN.pst OUT.jpg [--dpi N] [--quality Q]: the
// card built as the card window builds it and written at print resolution by the window's export
// (300 dpi unless told; 150 to 600 dpi, quality 0 to 100).
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "cli/CliNumbers.h"
#include "output/CardImageExport.h"
#include "platform/SafeFileWrite.h"

namespace {

struct ImageOptions {
    int dpi = kDefaultExportDpi;
    int quality = kDefaultJpegQuality;
};

// The options after the two paths; nothing (after the message) when one is unknown or out of range.
std::optional<ImageOptions> ParseOptions(const std::vector<std::string>& args, bool withQuality)
{
    ImageOptions options;
    for (size_t i = 2; i < args.size(); i += 2) {
        const bool known = args[i] == "--dpi" || (withQuality && args[i] == "--quality");
        if (!known || i + 1 >= args.size())
            return std::nullopt;
        const bool dpi = args[i] == "--dpi";
        const std::optional<int> value =
            dpi ? WholeNumberIn(args[i + 1], kMinExportDpi, kMaxExportDpi) : WholeNumberIn(args[i + 1], 0, 100);
        if (!value)
            return std::nullopt;
        (dpi ? options.dpi : options.quality) = *value;
    }
    return options;
}

int ExportImage(const std::vector<std::string>& args, ImageFileKind kind)
{
    const bool jpeg = kind == ImageFileKind::Jpeg;
    const std::string usage = jpeg ? "usage: export-jpeg IN.pst OUT.jpg [--dpi N] [--quality Q] (N 150..600, Q 0..100)"
                                   : "usage: export-png IN.pst OUT.png [--dpi N] (N 150..600)";
    const std::optional<ImageOptions> options = args.size() >= 2 ? ParseOptions(args, jpeg) : std::nullopt;
    if (!options)
        return CliFail(usage);
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);
    const OutputResult result =
        ExportCardImage(batch.Slots(), batch.card, batch.rcCard, args[1], kind, options->dpi, options->quality);
    if (!result.Ok())
        return CliFail(WriteFailureText(kMsgExportFailed, args[1], OutputFailureReason(result)));
    ReportMissingPictures(batch);
    return 0;
}

const bool pngRegistered = RegisterCliCommand(
    "export-png", {"IN.pst OUT.png [--dpi N]", [](const auto& args) { return ExportImage(args, ImageFileKind::Png); }});
const bool jpegRegistered =
    RegisterCliCommand("export-jpeg", {"IN.pst OUT.jpg [--dpi N] [--quality Q]",
                                       [](const auto& args) { return ExportImage(args, ImageFileKind::Jpeg); }});

}  // namespace
