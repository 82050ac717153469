#pragma once
// Files a print service accepts: the whole card (100 x 148 mm, 148 x 100 lying) with a bleed
// around it that the card's ground reaches into, optionally crop marks (トンボ) outside the
// bleed, the card area (93 x 130 mm) in the middle of the card as a postcard prints it. A PDF
// has its TrimBox on the card and its BleedBox on the card and bleed, texts in embedded fonts,
// unedited photos as their own JPEG data and other pictures at most at the file's resolution; a
// PNG or JPEG is the sheet at that resolution.

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <string>

#include "output/OutputCard.h"
#include "output/OutputResult.h"
#include "output/RasterCard.h"

struct CardGround;

inline constexpr double kDefaultBleedMm = 3;
inline constexpr double kMaxBleedMm = 10;
inline constexpr int kPrintServiceDpi = 350;

struct PrintServiceOptions {
    double bleedMm = kDefaultBleedMm;  // 0 .. kMaxBleedMm
    int dpi = kPrintServiceDpi;  // kMinExportDpi .. kMaxExportDpi
    bool marks = false;
};

// The sheet in millimetres from its top-left corner.
struct PrintServiceSheet {
    QSizeF sizeMm;  // the whole sheet: card, bleed and the room for the marks
    QRectF cardMm;  // the trimmed card
    QRectF bleedMm;  // the card and its bleed
    QRectF cardAreaMm;  // where the items are laid out
};

PrintServiceSheet PrintServiceSheetFor(bool vertical, const PrintServiceOptions& options);

// The sheet as a picture at options.dpi, white where nothing is drawn; null when an option is out
// of range or memory is short.
QImage RenderPrintServiceImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                               const PrintServiceOptions& options, const CardGround& ground);

// The card on the ground given (CardGroundOf the card for every caller but the tests); the path
// is the file system's bytes. On failure no file is left behind and an existing file is untouched.
OutputResult ExportPrintServicePdf(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                   const std::string& path, const PrintServiceOptions& options,
                                   const CardGround& ground);
OutputResult ExportPrintServiceImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                     const std::string& path, ImageFileKind kind, const PrintServiceOptions& options,
                                     const CardGround& ground, int quality = kDefaultJpegQuality);
