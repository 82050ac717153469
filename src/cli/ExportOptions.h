#pragma once
// The options of the export commands after their two paths: --dpi N, --quality Q (JPEG),
// --print-service (the whole card with a bleed, for a print service), --bleed MM and --marks
// (which mean a print-service file too), and for export-pdf one paper name.

#include <optional>
#include <string>
#include <vector>

#include "output/PrintServiceExport.h"

enum class ExportTarget { Pdf, Png, Jpeg };

struct ExportOptions {
    std::optional<std::string> paper;  // export-pdf without the print service
    std::optional<int> dpi;  // as given
    int quality = kDefaultJpegQuality;
    bool printService = false;
    PrintServiceOptions service;  // its dpi is the given one or kPrintServiceDpi
};

// Nothing when an option is unknown, repeated where it may not be, missing its value or out of
// range, or a paper is given with the print service.
std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& args, ExportTarget target);

// The usage line of the command.
std::string ExportUsage(ExportTarget target);
