#pragma once
// The card as a true-colour picture at print resolution: the card area laid out exactly as
// printing lays it out on a postcard (93 x 130 mm, or 130 x 93 mm for a horizontal card),
// pictures drawn smoothly from their full-resolution pixels, texts anti-aliased at that
// resolution. Written as PNG or JPEG with the resolution recorded in the file (pHYs, JFIF
// density), encoded in memory and written through the one safe write.

#include <QImage>
#include <QRect>
#include <QString>

#include <string>

#include "output/OutputCard.h"
#include "output/OutputResult.h"
#include "output/RasterCard.h"

// The pixels of a postcard of mm millimetres at dpi.
int PixelsAtDpi(int mm, int dpi);

// The card area at dpi (kMinExportDpi..kMaxExportDpi): 1098 x 1535 pixels for a vertical card at
// 300 dpi, white where nothing is drawn. Null when the dpi is out of range or memory is short.
QImage RenderCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, int dpi);

// Renders and writes the card (the file system's bytes of the path); quality 0..100 for JPEG. On
// failure no file is left behind and an existing file is untouched.
OutputResult ExportCardImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                             const std::string& path, ImageFileKind kind, int dpi, int quality = kDefaultJpegQuality);

// The File menu's "PNG画像として保存..." and "JPEG画像として保存...": the check before output,
// the save dialog, the export at kDefaultExportDpi, and the messages after it.
void OnSaveAsImage(const OutputCard& output, ImageFileKind kind, QWidget* parent);
