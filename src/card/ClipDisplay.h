#pragma once
// How an image clip reaches the screen and the printer. The clip's shown pixels (picture where
// the mask, and a watermark pattern aligned at the picture's top row, are non-zero; transparent
// elsewhere) are kept as a premultiplied image already stretched to the size they are drawn at,
// by nearest-pixel selection: the first source column and row of each run are kept and the
// others dropped, never blended. A painter that scales (a zoomed card window, a high-density
// screen) gets the picture smoothly resampled from all its pixels to the device pixels it covers
// instead, so a zoomed photo stays sharp. The image is made again only when the clip's pixels
// change or it is drawn at another size; a repaint or a move reuses it.

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

#include "model/CClipDIB2.h"

class QPainter;

class ClipDisplay final : public ClipDisplayCache {
public:
    // The display kept with the clip, made on first use.
    static ClipDisplay& Of(CClipDIB2& clip);

    // Records the display palette with the clip; 0 when the clip holds no picture.
    static int Realize(CClipDIB2& clip, const CPalette* pDisplayPalette);
    // Draws the clip into its rectangle; 0 (nothing drawn) when it has no picture or its
    // rectangle starts at or beyond limitRight or limitBottom. With hideFrame 0 a dotted
    // inverting frame, one device pixel wide at any zoom, marks the rectangle.
    static int Draw(CClipDIB2& clip, QPainter& painter, int limitRight, int limitBottom, int hideFrame);
    // Draws the clip as it is shown now, stretched into rect and turned by degrees (counter-
    // clockwise) around rect's centre, from the image already made for it: a handle's drag step
    // redraws without making the picture again.
    static int DrawTurned(CClipDIB2& clip, QPainter& painter, const QRect& rect, int degrees);
    // Draws the clip into its rectangle scaled by (sx, sy); the part beyond limitRight and
    // limitBottom is cut off together with the matching part of the picture. On a raster page a
    // picture printed smaller than its natural size is averaged down to the page's pixels, a
    // larger one stretched by nearest pixels. A printer or PDF page is given the picture's own
    // pixels (never more), shrunk to the PagedPictureLimit while one lives.
    static int Print(CClipDIB2& clip, QPainter& painter, float sx, float sy, int limitRight, int limitBottom);

    // The shown pixels of the source rectangle (picture pixels, top row 0) stretched to target;
    // a null image when the clip's blocks are not consistent or memory runs out.
    static QImage BuildShownImage(const CClipDIB2& clip, const QRect& source, const QSize& target);

    // How many times the shown image was made (for the tests of the cache).
    uint64_t Builds() const { return m_nBuilds; }

private:
    struct Entry {
        QImage image;
        uint64_t version = 0;
        QRect source;
        QSize target;
        bool valid = false;
    };

    template <typename Build>
    const QImage& Cached(Entry& entry, const CClipDIB2& clip, const QRect& source, const QSize& target, Build&& build);
    const QImage& Shown(Entry& entry, const CClipDIB2& clip, const QRect& source, const QSize& target);
    static QImage Resampled(const CClipDIB2& clip, const QRect& source, const QSize& target);
    // The whole picture resampled smoothly to target device pixels.
    const QImage& Smooth(const CClipDIB2& clip, const QSize& target);
    void PrintReduced(const CClipDIB2& clip, QPainter& painter, const QRect& source, const QRect& destination);
    static void PrintPaged(const CClipDIB2& clip, QPainter& painter, const QRect& source, const QRect& destination);

    Entry m_screen;
    Entry m_printer;
    Entry m_reduced;
    Entry m_zoomed;
    Entry m_natural;  // the shown pixels at natural size, for enlarging
    uint64_t m_nBuilds = 0;
};

// While it lives, pictures on a printer or PDF page carry at most dpi pixels per inch of their
// printed size (a PDF for a print service needs no more); 0 keeps their own pixels.
class PagedPictureLimit {
public:
    explicit PagedPictureLimit(int dpi);
    ~PagedPictureLimit();
    PagedPictureLimit(const PagedPictureLimit&) = delete;
    PagedPictureLimit& operator=(const PagedPictureLimit&) = delete;

private:
    int m_previous;
};

// Inverts every other pixel along the inside of rect (right and bottom exclusive), the pixels
// whose x + y is even; drawing it twice restores what was there. Under a scaling painter the
// frame follows the scaled rectangle in device pixels.
void DrawFocusRect(QPainter& painter, const QRect& rect);
