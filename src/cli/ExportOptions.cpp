/*
 * Reads the options after the two paths in one pass, in any order, and gives up at the first word
 * it cannot place. Conflicts and the print-service resolution are settled after the loop, once
 * every word has been seen.
 */
#include "cli/ExportOptions.h"

#include "cli/CliNumbers.h"

namespace {

constexpr size_t kFirstOption = 2;

}  // namespace

std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& args, ExportTarget target)
{
    if (args.size() < kFirstOption)
        return std::nullopt;
    ExportOptions options;
    for (size_t i = kFirstOption; i < args.size(); ++i) {
        const std::string& option = args[i];
        const bool hasValue = i + 1 < args.size();
        if (option == "--print-service") {
            options.printService = true;
        } else if (option == "--marks") {
            // Marks exist only in a print-service file, so asking for them selects that output
            // too.
            options.printService = options.service.marks = true;
        } else if (option == "--bleed" && hasValue) {
            const std::optional<double> bleed = DecimalIn(args[++i], 0, kMaxBleedMm);
            if (!bleed)
                return std::nullopt;
            options.printService = true;
            options.service.bleedMm = *bleed;
        } else if (option == "--dpi" && hasValue) {
            // A repeated --dpi replaces the earlier value, but each one must be in range.
            options.dpi = WholeNumberIn(args[++i], kMinExportDpi, kMaxExportDpi);
            if (!options.dpi)
                return std::nullopt;
        } else if (option == "--quality" && hasValue && target == ExportTarget::Jpeg) {
            const std::optional<int> quality = WholeNumberIn(args[++i], 0, 100);
            if (!quality)
                return std::nullopt;
            options.quality = *quality;
        } else if (target == ExportTarget::Pdf && !options.paper && option.rfind("--", 0) != 0) {
            // Taken once and only for PDF; a second paper name falls through to the refusal, as
            // does an option lacking its value.
            options.paper = option;
        } else {
            return std::nullopt;
        }
    }
    if (options.printService && options.paper)
        return std::nullopt;
    // options.dpi stays empty when not given, so an ordinary export can apply its own default;
    // with --dpi 400 both fields hold 400.
    options.service.dpi = options.dpi.value_or(kPrintServiceDpi);
    return options;
}

std::string ExportUsage(ExportTarget target)
{
    const std::string service = " [--print-service] [--bleed MM] [--marks] (N 150..600, MM 0..10)";
    switch (target) {
    case ExportTarget::Pdf:
        return "usage: export-pdf IN.pst OUT.pdf [PAPER | --print-service] [--dpi N] [--bleed MM] [--marks] "
               "(N 150..600, MM 0..10)";
    case ExportTarget::Png: return "usage: export-png IN.pst OUT.png [--dpi N]" + service;
    case ExportTarget::Jpeg: return "usage: export-jpeg IN.pst OUT.jpg [--dpi N] [--quality Q]" + service + " Q 0..100";
    }
    return {};
}
