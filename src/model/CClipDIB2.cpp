/*
 * Holds one placed picture: its pixels, an optional mask, an optional watermark pattern, their
 * palettes, the natural size and the rectangle it is shown in. Loaders fill a LoadedPicture that
 * Adopt installs only if IsComplete accepts it; the old picture is cleared first, so a failed load
 * leaves the clip empty. Editing operations instead compute new blocks from the current ones and
 * install them through AdoptColourResult or AdoptGeometryResult, so a failed result leaves the old
 * picture in place. A missing mask means shown throughout, and steps that need real mask pixels
 * make them on demand.
 */
#include "model/CClipDIB2.h"

#include <algorithm>
#include <utility>

#include "codecs/BmpLoader.h"
#include "codecs/ClipLoader.h"
#include "codecs/GifLoader.h"
#include "codecs/JpegLoader.h"
#include "codecs/LoadedPicture.h"
#include "imaging/DibColorOps.h"
#include "imaging/DibComposite.h"
#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibMask.h"
#include "imaging/DibMirror.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"
#include "imaging/DibRotate.h"
#include "imaging/DibWiden.h"
#include "model/FramePatterns.h"

namespace {

// Adoptions place a new picture here, at its natural size.
constexpr int kAdoptedLeft = 20;
constexpr int kAdoptedTop = 20;

// Picture and mask in the two pixel forms, of the recorded size, with the palettes they need:
// everything the operations and the display take for granted.
bool IsComplete(const LoadedPicture& picture)
{
    // A picture marked allShown must come without a mask block; otherwise the mask must be there
    // and in palette form. The size test below may read maskLayout only because this check has
    // passed.
    const auto pictureLayout = DibLayoutOf(picture.picture);
    const auto maskLayout = DibLayoutOf(picture.mask);
    if (!pictureLayout || (picture.allShown ? !picture.mask.IsNull() : !maskLayout || !maskLayout->IsPalette()))
        return false;
    const bool maskSized =
        picture.allShown || (maskLayout->width == picture.width && maskLayout->height == picture.height);
    const bool sized = picture.width > 0 && picture.height > 0 && pictureLayout->width == picture.width &&
                       pictureLayout->height == picture.height && maskSized;
    // The colour count doubles as the pixel form: 256 for a palette picture, 0 for true colour.
    // Other counts are refused.
    const bool counted = picture.colorCount == (pictureLayout->IsPalette() ? 256 : 0);
    // The mask palette is required even when there is no mask, because MaskForEditing can add a
    // mask later and makes no palette for it.
    const bool palettes =
        (picture.colorCount == 0 || !picture.picturePalette.IsEmpty()) && !picture.maskPalette.IsEmpty();
    return sized && counted && palettes;
}

}  // namespace

CClipDIB2::CClipDIB2() = default;
CClipDIB2::~CClipDIB2() = default;

void CClipDIB2::ShowMessage(ClipMessage message) const
{
    if (m_messageSink)
        m_messageSink(message);
    else
        ReportClipMessage(message);
}

void CClipDIB2::Clear()
{
    // The rectangle, the kind and the display palette pointer are left as they were; Adopt and
    // CopyFrom set the first two again.
    m_hDib.Reset();
    m_hMask.Reset();
    m_hPattern.Reset();
    m_pDibPalette.reset();
    m_pMaskPalette.reset();
    m_nWidth = 0;
    m_nHeight = 0;
    m_nColors = 0;
    m_bPattern = false;
    m_nPattern = kNoWatermark;
    PixelsChanged();
}

int CClipDIB2::Adopt(LoadedPicture&& picture)
{
    Clear();
    if (!IsComplete(picture))
        return 0;
    m_hDib = std::move(picture.picture);
    // A mask that hides nothing is not kept: every drawing takes a missing mask as shown throughout.
    if (!picture.allShown && !DibMaskShowsAll(picture.mask))
        m_hMask = std::move(picture.mask);
    m_pDibPalette = std::make_unique<CPalette>(picture.picturePalette);
    m_pMaskPalette = std::make_unique<CPalette>(picture.maskPalette);
    m_nKind = picture.kind;
    m_nWidth = picture.width;
    m_nHeight = picture.height;
    m_nColors = picture.colorCount;
    // The right and bottom edges are exclusive, so a 300 x 200 picture gets {20, 20, 320, 220}.
    m_rcImage = {kAdoptedLeft, kAdoptedTop, kAdoptedLeft + m_nWidth, kAdoptedTop + m_nHeight};
    PixelsChanged();
    return 1;
}

// Runs a loader into a fresh LoadedPicture and adopts what it produced.
template <typename Loader>
int CClipDIB2::AdoptFrom(Loader&& load)
{
    // The old blocks are let go before the loader runs, so the old and the new picture need not be
    // in memory together.
    Clear();
    LoadedPicture loaded;
    if (!load(loaded))
        return 0;
    return Adopt(std::move(loaded));
}

int CClipDIB2::LoadBmp(const std::string& path, int nColorMode)
{
    return AdoptFrom([&](LoadedPicture& out) { return ::LoadBmp(path, nColorMode, out); });
}

int CClipDIB2::LoadClip1(const std::string& path, int nColorMode)
{
    return AdoptFrom([&](LoadedPicture& out) { return ::LoadClip1(path, nColorMode, out); });
}

int CClipDIB2::LoadClip2(const std::string& path, int nColorMode)
{
    return AdoptFrom([&](LoadedPicture& out) { return ::LoadClip2(path, nColorMode, out); });
}

int CClipDIB2::SetFromJpegDib(DibBlock dib, int nColorMode)
{
    return AdoptFrom([&](LoadedPicture& out) { return ::SetFromJpegDib(std::move(dib), nColorMode, out); });
}

int CClipDIB2::SetFromGifDib(DibBlock dib, bool transparent, int transparentIndex, int nColorMode)
{
    return AdoptFrom([&](LoadedPicture& out) {
        return ::SetFromGifDib(GifDecodeResult{std::move(dib), transparent ? 1 : 0, transparentIndex}, nColorMode, out);
    });
}

int CClipDIB2::SetFromDib(const DibBlock& dib)
{
    // Clear comes before dib is read, so dib must not be a block this clip owns.
    Clear();
    // The size is tested first because the header fields below are read straight from the block.
    if (!dib || dib.Size() < kInfoHeaderSize)
        return 0;
    const uint8_t* header = dib.Data();
    if (!DibHasInfoHeader(header) || DibGetCompression(header) != 0 || DibGetWidth(header) < 0 ||
        DibGetHeight(header) < 0)
        return 0;
    // A bitmap whose table is shorter than 256 entries is widened to the palette form.
    const uint32_t colors = DibGetColorCount(header) & 0xFFFF;
    // An 8-bit bitmap with 16 colours is widened, while one with 256 is simply duplicated. Without
    // the widening, IsComplete would refuse the count of 16.
    const bool shortTable = DibGetBitCount(header) == 8 && colors != 0 && colors < 256;
    LoadedPicture loaded;
    loaded.picture = shortTable ? DibWidenPalette8(dib, colors) : DibDuplicate(dib);
    if (!loaded.picture)
        return 0;
    loaded.mask = DibMaskFromWhite(loaded.picture);
    if (!loaded.mask)
        return 0;
    const uint8_t* picture = loaded.picture.Data();
    loaded.kind = 5;
    loaded.width = DibGetWidth(picture);
    loaded.height = DibGetHeight(picture);
    // The count is read from the new block, not taken from colors, since widening changes it.
    loaded.colorCount = static_cast<int>(DibGetColorCount(picture) & 0xFFFF);
    // A palette that could not be made stays empty, and IsComplete then refuses the picture if it
    // needs one.
    DibCreatePalette(loaded.picture, loaded.picturePalette);
    DibCreatePalette(loaded.mask, loaded.maskPalette);
    return Adopt(std::move(loaded));
}

ClipResult CClipDIB2::Realize(const CPalette* pDisplayPalette)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    // Only the pointer is kept, so the palette must outlive its use by this clip and by clips
    // copied from it.
    m_pDisplayPalette = pDisplayPalette;
    return {};
}

bool CClipDIB2::HitTest(int x, int y) const
{
    // The left and top edges hit, the right and bottom edges do not, so two clips side by side
    // share no pixel. The mask is not consulted: a hidden pixel inside the rectangle still hits.
    return x >= m_rcImage.left && x < m_rcImage.right && y >= m_rcImage.top && y < m_rcImage.bottom;
}

void CClipDIB2::OffsetBy(int dx, int dy)
{
    // Both edges of each axis move by the same amount, which keeps the shown size.
    m_rcImage.left += dx;
    m_rcImage.right += dx;
    m_rcImage.top += dy;
    m_rcImage.bottom += dy;
}

void CClipDIB2::MoveTo(int x, int y)
{
    OffsetBy(x - m_rcImage.left, y - m_rcImage.top);
}

ClipResult CClipDIB2::SetScale(int px, int py)
{
    if (px <= 0 || px > 100 || py <= 0 || py > 100)
        return ClipProblem::ArgumentRefused;
    // The percentage is taken of the natural size, not of the size shown now, so setting 50 twice
    // still gives half. A width of 333 at 50 becomes 166.
    m_rcImage.right = m_rcImage.left + static_cast<int32_t>(int64_t{px} * m_nWidth / 100);
    m_rcImage.bottom = m_rcImage.top + static_cast<int32_t>(int64_t{py} * m_nHeight / 100);
    return {};
}

// The colour operations and the mirrors keep the watermark pattern as it is (it is not rebuilt from
// the changed picture); the shown pixels are the new picture's, still restricted by it.
ClipResult CClipDIB2::AdoptColourResult(DibBlock result)
{
    // The palette is built before anything is replaced, so a failure keeps the old picture and
    // palette together. A true-colour picture does without one. The recorded size is not updated,
    // so result must have the size of the current picture.
    auto palette = std::make_unique<CPalette>();
    if (!result || (!DibCreatePalette(result, *palette) && m_nColors != 0)) {
        ShowMessage(ClipMessage::OutOfMemory);
        return ClipProblem::OutOfMemory;
    }
    m_hDib = std::move(result);
    m_pDibPalette = std::move(palette);
    PixelsChanged();
    return {};
}

ClipResult CClipDIB2::Recolour(const std::function<DibBlock(const DibBlock&)>& operation)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    // The operation only reads the current pixels and returns a new block; an empty one is
    // reported as out of memory.
    return AdoptColourResult(operation(m_hDib));
}

ClipResult CClipDIB2::ToGrayscale()
{
    return Recolour(DibGrayscale);
}
ClipResult CClipDIB2::Brightness(int percent)
{
    return Recolour([percent](const DibBlock& dib) { return DibBrightness(dib, percent); });
}
ClipResult CClipDIB2::Contrast(int percent)
{
    return Recolour([percent](const DibBlock& dib) { return DibContrast(dib, percent); });
}
ClipResult CClipDIB2::Colorize(int hue)
{
    return Recolour([hue](const DibBlock& dib) { return DibColorize(dib, hue); });
}
ClipResult CClipDIB2::Invert()
{
    return Recolour(DibInvert);
}
ClipResult CClipDIB2::RgbShift()
{
    return Recolour(DibShiftRGB);
}
ClipResult CClipDIB2::Sepia()
{
    return Recolour(DibSepia);
}
ClipResult CClipDIB2::Gold()
{
    return Recolour(DibGold);
}
ClipResult CClipDIB2::Copper()
{
    return Recolour(DibCopper);
}

ClipResult CClipDIB2::Gradation(GradationDirection direction, GradationShape shape, int max, int min, int pitch,
                                GradationChannels channels)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    // A colour count of 0 means true colour; a palette picture is refused before any work is done.
    if (m_nColors != 0)
        return ClipProblem::NeedsTrueColour;
    if (pitch < 1)
        return ClipProblem::ArgumentRefused;
    return AdoptColourResult(DibGradation(m_hDib, direction, shape, max, min, pitch, channels));
}

DibBlock& CClipDIB2::MaskForEditing()
{
    // The caller gets the clip's own mask to write into. If it still shows everything at the next
    // geometry operation, it is dropped again. Without a picture the returned block is empty.
    if (!m_hMask && HasPicture()) {
        m_hMask = DibAllShownMask(m_nWidth, m_nHeight);
        PixelsChanged();
    }
    return m_hMask;
}

const DibBlock& CClipDIB2::MaskOrAllShown(DibBlock& made) const
{
    // Leaves the clip unchanged and puts a mask it has to make into the caller's block. The
    // returned reference may point to that block, so it must live as long as the reference is
    // used.
    if (m_hMask || !HasPicture())
        return m_hMask;
    made = DibAllShownMask(m_nWidth, m_nHeight);
    return made;
}

ClipResult CClipDIB2::AdoptGeometryResult(DibBlock picture, DibBlock mask, bool maskExpected)
{
    // maskExpected tells a mask that could not be made from one that was not there to begin with.
    // The recorded size is left to the caller, who must update it if the blocks changed size.
    if (!picture || (maskExpected && !mask)) {
        ShowMessage(ClipMessage::OutOfMemory);
        return ClipProblem::OutOfMemory;
    }
    m_hDib = std::move(picture);
    m_hMask = mask && !DibMaskShowsAll(mask) ? std::move(mask) : DibBlock{};
    PixelsChanged();
    return {};
}

ClipResult CClipDIB2::MirrorLeftRight()
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    // Without a mask there is nothing to mirror, as a mask that shows everything would look the
    // same afterwards.
    return AdoptGeometryResult(DibMirrorLR(m_hDib), m_hMask ? DibMirrorLR(m_hMask) : DibBlock{}, !m_hMask.IsNull());
}

ClipResult CClipDIB2::FlipUpDown()
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    return AdoptGeometryResult(DibMirrorUD(m_hDib), m_hMask ? DibMirrorUD(m_hMask) : DibBlock{}, !m_hMask.IsNull());
}

ClipResult CClipDIB2::Trapezoid(int rate, TrapezoidEdge side)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    if (rate <= 0 || rate >= 100)
        return ClipProblem::ArgumentRefused;
    // A mask goes in even when the clip keeps none, so the result can hide what the slanted
    // picture no longer covers. The recorded size stays, which relies on the result being as large
    // as the input.
    DibBlock allShown;
    const ClipResult adopted =
        AdoptGeometryResult(DibTrapezoid(m_hDib, rate, side), DibTrapezoid(MaskOrAllShown(allShown), rate, side), true);
    // The pattern is rebuilt only from an installed picture. A failure there is shown by
    // SetPattern itself; the value returned here speaks for picture and mask.
    if (adopted)
        RebuildPatternIfSet();
    return adopted;
}

ClipResult CClipDIB2::Rotate(int sizePercent, int angle, bool fill, int limitWidth, int limitHeight)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    // The shown width and, below, the natural width are saved before they are overwritten;
    // together they give the scale in use before the rotation.
    const int32_t displayWidth = m_rcImage.right - m_rcImage.left;
    DibBlock allShown;
    MaskedPicture rotated = DibRotateMasked(m_hDib, MaskOrAllShown(allShown), *m_pDibPalette, sizePercent, angle, fill);
    // A mask made just for this call is released before the pattern is built, which keeps the peak
    // memory down.
    allShown.Reset();
    const int32_t naturalWidth = m_nWidth;
    if (const ClipResult adopted = AdoptGeometryResult(std::move(rotated.picture), std::move(rotated.mask), true);
        !adopted)
        return adopted;
    // The turned picture may need a larger or smaller block, so the new size is read from its
    // header.
    m_nWidth = DibGetWidth(m_hDib.Data());
    m_nHeight = DibGetHeight(m_hDib.Data());
    const DisplaySize shown =
        RotatedDisplaySize(displayWidth, naturalWidth, m_nWidth, m_nHeight, limitWidth, limitHeight);
    m_rcImage.right = m_rcImage.left + shown.width;
    m_rcImage.bottom = m_rcImage.top + shown.height;
    RebuildPatternIfSet();
    return {};
}

ClipResult CClipDIB2::Crop(const PixelRect& rect)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    if (!IsInsidePicture(rect, m_nWidth, m_nHeight))
        return ClipProblem::ArgumentRefused;
    // 64 bits keep the products below from overflowing. A picture 1000 wide shown at 500 and
    // cropped to 300 is shown at 500 * 300 / 1000 = 150, so the scale stays. Shown at 100 and
    // cropped to 5 it would come to 0, which is raised to 1.
    const int64_t shownWidth = m_rcImage.right - m_rcImage.left;
    const int64_t shownHeight = m_rcImage.bottom - m_rcImage.top;
    const int32_t naturalWidth = m_nWidth;
    const int32_t naturalHeight = m_nHeight;
    if (const ClipResult adopted = AdoptGeometryResult(
            DibCrop(m_hDib, rect), m_hMask ? DibCrop(m_hMask, rect) : DibBlock{}, !m_hMask.IsNull());
        !adopted)
        return adopted;
    m_nWidth = rect.Width();
    m_nHeight = rect.Height();
    m_rcImage.right = m_rcImage.left + static_cast<int32_t>(std::max<int64_t>(1, shownWidth * m_nWidth / naturalWidth));
    m_rcImage.bottom =
        m_rcImage.top + static_cast<int32_t>(std::max<int64_t>(1, shownHeight * m_nHeight / naturalHeight));
    RebuildPatternIfSet();
    return {};
}

ClipResult CClipDIB2::Frame(const FrameStyle& style, int pattern)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    // The fill is made before the clip is touched, so a pattern number that yields none is refused
    // with the picture unchanged.
    DibBlock fill;
    if (pattern != kNoFramePattern) {
        fill = FramePatternFill(pattern, m_nWidth, m_nHeight, FrameBorderPixels(style, m_nWidth, m_nHeight));
        if (!fill)
            return ClipProblem::ArgumentRefused;
    }
    DibBlock allShown;
    FramedPicture framed = DibFrame(m_hDib, MaskOrAllShown(allShown), style, fill ? &fill : nullptr);
    allShown.Reset();
    // Framing may turn a palette picture into a 24-bit one. The colour count must then become 0,
    // since later operations tell the pixel form by it.
    const bool widened = framed.picture && m_nColors != 0 && DibGetBitCount(framed.picture.Data()) == 24;
    auto palette = std::make_unique<CPalette>();
    // DibCreatePalette stands ahead of the other tests so that it runs whenever there is a
    // picture. Its failure counts only if the result is still a palette picture.
    const bool paletteMissing =
        framed.picture && !DibCreatePalette(framed.picture, *palette) && !widened && m_nColors != 0;
    if (!framed.picture || !framed.mask || paletteMissing) {
        ShowMessage(ClipMessage::OutOfMemory);
        return ClipProblem::OutOfMemory;
    }
    if (const ClipResult adopted = AdoptGeometryResult(std::move(framed.picture), std::move(framed.mask), true);
        !adopted)
        return adopted;
    // Installed only after the picture it belongs to, so an early return above leaves the old pair
    // matched.
    m_pDibPalette = std::move(palette);
    if (widened)
        m_nColors = 0;
    RebuildPatternIfSet();
    return {};
}

ClipResult CClipDIB2::SetShownSize(int width, int height)
{
    if (!HasPicture())
        return ClipProblem::NoPicture;
    if (width < 1 || height < 1)
        return ClipProblem::ArgumentRefused;
    // The top left corner stays and the pixels are untouched. Unlike SetScale, this may enlarge
    // beyond the natural size or change the proportions.
    m_rcImage.right = m_rcImage.left + width;
    m_rcImage.bottom = m_rcImage.top + height;
    return {};
}

ClipResult CClipDIB2::SetPattern(int n)
{
    // The number is recorded even if no pattern can be made, while m_bPattern becomes true only
    // once one exists. Drawing tests both, so a failed pattern leaves the picture without a
    // watermark.
    m_nPattern = n;
    // A change is announced here only if a pattern is being removed; choosing none when there was
    // none changes no pixels.
    if (m_hPattern || m_bPattern)
        PixelsChanged();
    m_hPattern.Reset();
    m_bPattern = false;
    if (n == kNoWatermark)
        return {};
    if (!HasPicture())
        return ClipProblem::NoPicture;
    m_hPattern = DibWatermarkPattern(m_hDib, n);
    if (!m_hPattern) {
        ShowMessage(ClipMessage::OutOfMemory);
        return ClipProblem::OutOfMemory;
    }
    m_bPattern = true;
    PixelsChanged();
    return {};
}

// Trapezoid and rotation move pixels, so the pattern is made again for the new picture.
void CClipDIB2::RebuildPatternIfSet()
{
    if (m_bPattern && m_nPattern != kNoWatermark)
        SetPattern(m_nPattern);
}

ClipResult CClipDIB2::CopyFrom(const CClipDIB2* source)
{
    // Copying a clip onto itself must return before Clear, which would wipe the source.
    if (source == this)
        return source->HasPicture() ? ClipResult{} : ClipProblem::NoPicture;
    Clear();
    if (source == nullptr || !source->HasPicture())
        return ClipProblem::NoPicture;
    m_rcImage = source->m_rcImage;
    m_nWidth = source->m_nWidth;
    m_nHeight = source->m_nHeight;
    m_nKind = source->m_nKind;
    m_nColors = source->m_nColors;
    const bool masked = !source->m_hMask.IsNull();
    if (masked)
        m_hMask = DibDuplicate(source->m_hMask);
    m_hDib = DibDuplicate(source->m_hDib);
    // The copy keeps the shown size but goes to the adoption place: {100, 50, 400, 250} becomes
    // {20, 20, 320, 220}.
    MoveTo(kAdoptedLeft, kAdoptedTop);
    auto dibPalette = std::make_unique<CPalette>();
    auto maskPalette = std::make_unique<CPalette>();
    const bool paletteMissing = !DibCreatePalette(m_hDib, *dibPalette) && m_nColors != 0;
    // With a mask its palette is made from the copied block; without one the source's mask palette
    // is copied, so that a mask added later has its palette. If neither works, the copy fails.
    bool maskPaletteMade = false;
    if (masked) {
        maskPaletteMade = DibCreatePalette(m_hMask, *maskPalette);
    } else if (source->m_pMaskPalette) {
        *maskPalette = *source->m_pMaskPalette;
        maskPaletteMade = true;
    }
    if (!m_hDib || (masked && !m_hMask) || paletteMissing || !maskPaletteMade) {
        // The callers word this failure themselves (no copy, or no backup to undo with).
        Clear();
        return ClipProblem::OutOfMemory;
    }
    m_pDibPalette = std::move(dibPalette);
    m_pMaskPalette = std::move(maskPalette);
    PixelsChanged();
    // The display palette is shared with the source, not duplicated.
    Realize(source->m_pDisplayPalette);
    // The pattern is made from the copied pixels, so this has to follow their installation. Its
    // result is not passed on: the copy counts as made without it.
    SetPattern(source->m_nPattern);
    return {};
}

int CClipDIB2::Composite(const CPalette& canvasPalette, DibBlock& canvas) const
{
    // An empty clip returns 1 and leaves the canvas as it is.
    if (!HasPicture())
        return 1;
    const bool watermarked = m_bPattern && m_nPattern != kNoWatermark;
    // The record borrows the clip's blocks and palette by address, so it is good only for this
    // call. The last field says that no mask is kept.
    const CompositeClip clip{&m_hDib,   ShownMask(),     watermarked ? &m_hPattern : nullptr, m_pDibPalette.get(),
                             m_rcImage, m_hMask.IsNull()};
    return DibCompositeClip(canvas, clip, canvasPalette);
}
