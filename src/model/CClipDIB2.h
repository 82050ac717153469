#pragma once
// One picture as the program shows it: on a card (one clip per used picture slot) or as an image
// browser thumbnail. The clip owns the picture, its mask and, while a watermark is set, the
// pattern; it knows its display rectangle on the card; it adopts pictures from the loaders, moves,
// scales, copies and hit-tests itself, runs the picture operations and paints itself into the
// export canvas.
//
// Display model: what the screen shows of a clip is the picture where the mask (and, while a
// watermark is in effect, the pattern aligned at the picture's top row) is non-zero, nothing
// elsewhere, stretched to the display rectangle by nearest-pixel selection. The GUI keeps that
// as a cached image beside the clip (DisplayCache) and rebuilds it only when DisplayVersion()
// changes, which happens exactly when picture, mask or pattern pixels change.
//
// Adoption returns 1 on success and 0 on failure; the picture operations return a ClipResult,
// done or the cause they were not. What the user is told (out of memory) goes to a message sink
// as a cause, so the clip needs no GUI.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "imaging/CPalette.h"
#include "imaging/DibBlock.h"
#include "imaging/DibCrop.h"
#include "imaging/DibFrame.h"
#include "imaging/DibGradation.h"
#include "imaging/DibTrapezoid.h"
#include "imaging/DibWatermark.h"
#include "imaging/Geometry.h"

#include "model/ClipMessage.h"
#include "model/ClipResult.h"

struct LoadedPicture;

// Whatever the GUI keeps to show a clip quickly; owned by the clip so it lives and dies with it.
class ClipDisplayCache {
public:
    virtual ~ClipDisplayCache() = default;
};

class CClipDIB2 {
public:
    CClipDIB2();
    ~CClipDIB2();
    CClipDIB2(const CClipDIB2&) = delete;
    CClipDIB2& operator=(const CClipDIB2&) = delete;

    // A sink of this clip's own; without one its messages go to the default sink (ClipMessage.h).
    void SetMessageSink(ClipMessageSink sink) { m_messageSink = std::move(sink); }

    // Adoption: each returns 1 when the clip now holds picture, mask and both palettes, placed at
    // (20, 20) at natural size; 0 leaves the clip empty. Paths are the file system's (UTF-8).
    int LoadBmp(const std::string& path, int nColorMode);
    int LoadClip1(const std::string& path, int nColorMode);
    int LoadClip2(const std::string& path, int nColorMode);
    int SetFromJpegDib(DibBlock dib, int nColorMode);
    // transparent: the pixels of transparentIndex are transparent.
    int SetFromGifDib(DibBlock dib, bool transparent, int transparentIndex, int nColorMode);
    // A rendered text block: white is transparent, no colour-mode rule.
    int SetFromDib(const DibBlock& dib);
    // Takes what a loader produced; 0 (and the clip empty) unless it is complete.
    int Adopt(LoadedPicture&& picture);

    // Records the display palette (the screen's palette on an 8-bit display, else null).
    ClipResult Realize(const CPalette* pDisplayPalette);

    // Geometry. The rectangle's right and bottom edges are exclusive.
    bool HitTest(int x, int y) const;
    void OffsetBy(int dx, int dy);
    void MoveTo(int x, int y);
    // Refused (nothing changed) unless 0 < px <= 100 and 0 < py <= 100.
    ClipResult SetScale(int px, int py);
    // Picture, mask, size and watermark of source, placed at (20, 20) with its displayed size;
    // the clip is left empty when source is empty or memory runs out (no message: the callers
    // word that failure themselves).
    ClipResult CopyFrom(const CClipDIB2* source);

    // Colour operations: the picture changes, mask and pattern stay.
    ClipResult ToGrayscale();
    ClipResult Brightness(int percent);
    ClipResult Contrast(int percent);
    ClipResult Colorize(int hue);
    ClipResult Invert();
    ClipResult RgbShift();
    ClipResult Sepia();
    ClipResult Gold();
    ClipResult Copper();
    // Any other colour operation: the picture replaced by what operation makes of it.
    ClipResult Recolour(const std::function<DibBlock(const DibBlock&)>& operation);

    // A true-colour picture only: a palette picture, or a pitch below 1, is refused without a
    // message.
    ClipResult Gradation(GradationDirection direction, GradationShape shape, int max, int min, int pitch,
                         GradationChannels channels);

    // Geometric operations on picture and mask together.
    ClipResult MirrorLeftRight();
    ClipResult FlipUpDown();
    // rate 1..99 percent; any other rate is refused without a message.
    ClipResult Trapezoid(int rate, TrapezoidEdge side);

    // sizePercent as DibRotateMasked takes it; the displayed scale is kept but shrunk to fit
    // limitWidth x limitHeight (the card's drawing area); a watermark is made again.
    ClipResult Rotate(int sizePercent, int angle, bool fill, int limitWidth, int limitHeight);

    // Paints the shown pixels into the export canvas stretched into the picture's rectangle as
    // the screen shows it (the displayed scale, a handle's size), with the watermark's rows
    // matched from the bottom. canvasPalette gives an 8-bit canvas's colours.
    // 0 when the canvas is of neither pixel form.
    int Composite(const CPalette& canvasPalette, DibBlock& canvas) const;

    // Keeps only rect of the picture and mask (source pixels, top row 0), shown at the scale the
    // picture had, its top-left corner where it was; refused (nothing changed) for a rect outside it.
    ClipResult Crop(const PixelRect& rect);
    // Masks the picture by the frame's shape, with its border and feathered edge; a watermark is
    // made again.
    // pattern: a 和柄 for the border (FramePatterns), refused when none is drawn by that number.
    ClipResult Frame(const FrameStyle& style, int pattern = 0);
    // The picture shown width x height card units large, its top-left corner where it was;
    // refused for a size below one unit.
    ClipResult SetShownSize(int width, int height);

    // Watermark: n 0..6 sets a pattern, 7 removes it (done whether there was one or not).
    ClipResult SetPattern(int n);

    const DibBlock& Dib() const { return m_hDib; }
    // The mask, or null while every pixel is shown: a picture with no transparent pixel (most
    // photographs) keeps no mask block.
    const DibBlock* ShownMask() const { return m_hMask ? &m_hMask : nullptr; }
    // The mask to change in place, made first (shown throughout) when there was none; a null
    // block when the clip is empty or memory runs out.
    DibBlock& MaskForEditing();
    const DibBlock& Pattern() const { return m_hPattern; }
    // Null while the clip is empty; the picture's palette is empty for a true-colour picture.
    const CPalette* DibPalette() const { return m_pDibPalette.get(); }
    const CPalette* MaskPalette() const { return m_pMaskPalette.get(); }
    const CPalette* DisplayPalette() const { return m_pDisplayPalette; }
    const RECT& ImageRect() const { return m_rcImage; }
    void SetImageRect(const RECT& rect) { m_rcImage = rect; }
    int Kind() const { return m_nKind; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Colors() const { return m_nColors; }
    bool HasPicture() const { return !m_hDib.IsNull(); }
    // True while a watermark pattern is in effect.
    bool PatternOn() const { return m_bPattern; }
    int PatternNumber() const { return m_nPattern; }

    // Changes exactly when the shown pixels of picture, mask or pattern change.
    uint64_t DisplayVersion() const { return m_nDisplayVersion; }
    ClipDisplayCache* DisplayCache() const { return m_pDisplayCache.get(); }
    void SetDisplayCache(std::unique_ptr<ClipDisplayCache> cache) { m_pDisplayCache = std::move(cache); }

private:
    void Clear();
    template <typename Loader>
    int AdoptFrom(Loader&& load);
    void ShowMessage(ClipMessage message) const;
    void PixelsChanged() { ++m_nDisplayVersion; }
    // Adopts a changed picture from a colour operation; out of memory (and the old picture kept)
    // when it is null or its palette cannot be made.
    ClipResult AdoptColourResult(DibBlock result);
    // Adopts a new picture and mask of the current natural size from a geometric operation; the
    // mask may be null (shown throughout) unless maskExpected.
    ClipResult AdoptGeometryResult(DibBlock picture, DibBlock mask, bool maskExpected);
    // The mask, or one shown throughout made into made for an operation that needs its pixels.
    const DibBlock& MaskOrAllShown(DibBlock& made) const;
    void RebuildPatternIfSet();

    DibBlock m_hDib;
    DibBlock m_hMask;
    DibBlock m_hPattern;
    std::unique_ptr<CPalette> m_pDibPalette;
    std::unique_ptr<CPalette> m_pMaskPalette;
    const CPalette* m_pDisplayPalette = nullptr;
    RECT m_rcImage;
    int m_nKind = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nColors = 0;
    bool m_bPattern = false;
    int m_nPattern = kNoWatermark;

    uint64_t m_nDisplayVersion = 0;
    std::unique_ptr<ClipDisplayCache> m_pDisplayCache;
    ClipMessageSink m_messageSink;
};
