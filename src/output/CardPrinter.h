#pragma once
// Printing the card area on one page: scaled to postcard size (93 x 130 mm, or 130 x 93 mm for a
// horizontal card) at the printable area's top-left corner when the printable page is larger
// than a postcard; otherwise as large as the printable page allows at one scale for both
// directions, centred on it, so circles stay round. Pictures, then texts, then sender items; no
// frames, no blank card behind them.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include "output/OutputCard.h"
#include "output/PrinterOffsets.h"

class QPaintDevice;
class QPainter;

// The resolution the program's printer works at (QPrinter::HighResolution) and the PDF export
// lays its page out at: exports that must look like the printed page lay out at it too.
inline constexpr int kPrintLayoutDpi = 1200;

inline constexpr const char* kMsgNoPageSize = "プリンタの用紙サイズが分からないので印刷できません！！";

// The printable page as the printer reports it: millimetres and printer pixels.
struct PrinterPage {
    int horzSize = 0;
    int vertSize = 0;
    int horzRes = 0;
    int vertRes = 0;
};

// The printable area of a paint device (printer, PDF writer).
PrinterPage PrinterPageOf(const QPaintDevice& device);

// The card area's size on a postcard, in millimetres: 93 x 130, or 130 x 93 for a horizontal card.
QSize PostcardSizeMm(bool vertical);
// The whole card (100 x 148 mm, or lying) around its card area, in the units the area is given in:
// the area lies in the middle of the card, as a postcard prints it.
QRectF CardRectAround(const QRectF& cardArea, bool vertical);

// Where the card area lies on the printable page: its corner from the printable area's corner
// and its size, in millimetres.
struct CardPlace {
    QPointF cornerMm;
    QSizeF sizeMm;
};

// The card area of cardUnits view units (282 x 410 for a vertical card) on the printable page.
CardPlace PrintTargetPlace(bool vertical, const QSize& cardUnits, const PrinterPage& page);

// Where the card's ground is painted, in the units of the card's rectangle: the card and a bleed
// cut by the printable area, or (borderless) 2 mm past each of the card's edges, uncut.
QRectF GroundAreaOnPage(const QRectF& cardRect, const QRectF& printable, GroundReach reach);

class PdfPhotoPassThrough;

// Which items a call draws: all of them, or the pictures and the texts (sender items included)
// in two passes laid out at different resolutions.
enum class CardLayers { All, Pictures, Texts };

// Draws the items of the card into the page so that the card area covers width x height
// millimetres from the painter's origin; with photos, each photo that can be passed through as
// its file is drawn as its stand-in. 0 (nothing drawn) when the page reports no size. The items
// are left where they were.
int PrintCard(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
              const PrinterPage& page, double widthMm, double heightMm, CardLayers layers = CardLayers::All,
              PdfPhotoPassThrough* photos = nullptr);

// One page of the card on the device, shifted by the placement's offset; with centreOnHagaki a
// card on はがき paper (100 x 148 mm either way round) is printed at postcard size in the middle
// of the sheet. Shows kMsgNoPageSize and returns 0 when the device reports a page size of 0 mm.
int OnPrint(QPaintDevice& device, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
            const PrintPlacement& placement = {}, PdfPhotoPassThrough* photos = nullptr);

// The same page on the painter's device (the painter begun on it), leaving the painter as it was
// given, so a job of several pages can print the card on each: 0 when the device has no page size.
int PrintCardPage(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                  const PrintPlacement& placement = {}, PdfPhotoPassThrough* photos = nullptr);
