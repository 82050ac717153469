#pragma once
// The card on a raster page (an exported picture): the kinds of picture file and their
// resolutions, the one way the items are painted onto such a page, and the one way the page is
// encoded.

#include <QImage>
#include <QRect>
#include <QSizeF>

#include "output/OutputCard.h"

class QIODevice;
class QPainter;
struct PrinterPage;

inline constexpr int kDefaultExportDpi = 300;
inline constexpr int kMinExportDpi = 150;
inline constexpr int kMaxExportDpi = 600;
inline constexpr int kDefaultJpegQuality = 90;

enum class ImageFileKind { Png, Jpeg };

// The card's items on a raster page, the card area covering areaMm from the painter's origin on a
// page of that size and resolution: pictures averaged down to its pixels, texts set at printer
// resolution and scaled down. 0 when the page has no size.
int PaintCardOnRaster(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                      const PrinterPage& page, const QSizeF& areaMm, int dpi);

// The picture written to file as PNG (our own encoder) or JPEG at quality; false when it fails.
bool WriteCardImage(const QImage& image, ImageFileKind kind, int quality, QIODevice& file);
