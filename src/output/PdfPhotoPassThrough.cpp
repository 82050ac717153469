/*
 * Decides which photos can go into a PDF as their own JPEG data, and exchanges them after
 * painting. DrawStandIn asks PhotoOf whether the file still matches what the card shows, paints a
 * placeholder and remembers the JPEG in m_images. Apply then hands the finished PDF and the
 * remembered images to RewritePdf. It must therefore run after the page has been painted, and
 * since the images are never cleared here, one object belongs to one PDF.
 */
#include "output/PdfPhotoPassThrough.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "card/CardDrawLayers.h"
#include "codecs/JpegDecode.h"
#include "design/StampPainter.h"
#include "imaging/DibQuery.h"
#include "model/FileBytes.h"
#include "model/ShiftJis.h"

namespace {

// Stand-ins are one pixel wide and this many pixels high and more, a shape no photo has.
constexpr uint32_t kStandInHeight = 7717;
// 256 MiB; a file that ReadFileBytes does not deliver within this limit makes PhotoOf give up, and
// the photo is drawn normally.
constexpr size_t kMaxPhotoBytes = size_t{256} << 20;

// Scaling edits are allowed because they change the size on the card, not the file's pixels; an
// empty edit list passes too. Any other edit, a rotation, mirroring, grey or a pattern would be
// lost if the file's data took the picture's place.
bool PixelsAsRead(const CHagiroDoc& card, size_t slot, const CClipDIB2& clip)
{
    const PictureEditList& list = card.m_imgEdits[slot];
    const bool onlyScaled = std::all_of(list.edits.begin(), list.edits.end(), [](const PictureEdit& edit) {
        return edit.kind == PictureEditKind::Scale || edit.kind == PictureEditKind::ShownSize;
    });
    return onlyScaled && card.m_nImgAngle[slot] == 0 && card.m_wImgMirror[slot] == 0 && card.m_wImgGray[slot] == 0 &&
           card.m_wImgPattern[slot] == 0 && !clip.PatternOn() && clip.Colors() == 0;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: a right edge at 100
// and a left edge at 100 share nothing.
bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Without a mask the whole picture shows. A mask of another size or depth cannot be matched to the
// pixels and counts as not wholly shown, which leads to normal drawing. Otherwise a single 0 in
// the mask is enough to refuse.
bool WhollyShown(const CClipDIB2& clip)
{
    if (clip.ShownMask() == nullptr)
        return true;
    const DibBlock& mask = *clip.ShownMask();
    const int width = DibGetWidth(mask.Data());
    const int height = DibGetHeight(mask.Data());
    if (width != clip.Width() || height != clip.Height() || DibGetBitCount(mask.Data()) != 8)
        return false;
    const uint8_t* bits = DibGetBits(mask.Data());
    const size_t stride = DibRowStride(static_cast<size_t>(std::max(width, 0)));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bits + stride * static_cast<size_t>(y);
        if (std::any_of(row, row + width, [](uint8_t shown) { return shown == 0; }))
            return false;
    }
    return true;
}

// Nothing under the picture to show through where its mask makes it transparent.
bool NothingShowsThrough(const CardItemSlots& items, const CHagiroDoc& card, size_t slot, bool groundUnder)
{
    const CClipDIB2& clip = *items.pictures[slot];
    bool covers = groundUnder;
    // The pictures and stamps drawn before it lie under it.
    for (const CardDrawLayer& layer : CardDrawLayers(card)) {
        // A stamp layer has a negative picture number, which becomes a huge value here and so
        // never equals slot.
        const size_t lower = static_cast<size_t>(layer.picture);
        if (lower == slot || covers)
            break;
        if (layer.picture < 0)
            covers = std::any_of(layer.stamps.begin(), layer.stamps.end(), [&clip](const CardStamp& stamp) {
                // The outline is rounded outwards to whole units, so a stamp that covers only part
                // of a unit still counts. Right and bottom are computed as left + width and top +
                // height, because QRect::right() would be one less.
                const QRect box = StampOutline(stamp).boundingRect().toAlignedRect();
                return Overlap(RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()},
                               clip.ImageRect());
            });
        else
            covers = items.pictures[lower] && Overlap(items.pictures[lower]->ImageRect(), clip.ImageRect());
    }
    // The mask matters only when something lies beneath, so its pixels are scanned only then.
    return !covers || WhollyShown(clip);
}

// Returns the file's bytes with their size and component count, or nothing as soon as one
// condition fails. The card's own records are checked before the file is read.
std::optional<PdfJpegImage> PhotoOf(const CardItemSlots& items, const CHagiroDoc& card, size_t slot, bool groundUnder)
{
    const CClipDIB2* clip = items.pictures[slot].get();
    if (!clip || !clip->HasPicture() || !PixelsAsRead(card, slot, *clip))
        return std::nullopt;
    const std::string& stored = card.m_strImgPath[slot];
    PdfJpegImage image;
    if (ReadFileBytes(ShiftJisToUtf8(stored).value_or(ShiftJisToUtf8Lossy(stored)), kMaxPhotoBytes, image.jpeg) !=
        FileReadResult::Ok)
        return std::nullopt;
    const JpegHeader header = JpegReadHeader(image.jpeg.data(), image.jpeg.size());
    // The file must still be the picture on the card, as a PDF reader decodes it.
    if (!header.read || !header.upright || !header.ycc || (header.components != 1 && header.components != 3) ||
        header.width != static_cast<uint32_t>(clip->Width()) || header.height != static_cast<uint32_t>(clip->Height()))
        return std::nullopt;
    if (!NothingShowsThrough(items, card, slot, groundUnder))
        return std::nullopt;
    image.width = header.width;
    image.height = header.height;
    image.components = header.components;
    return image;
}

}  // namespace

bool PdfPhotoPassThrough::DrawStandIn(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card,
                                      size_t slot, const QRect& destination, const QRect& limits, bool groundUnder)
{
    std::optional<PdfJpegImage> photo = PhotoOf(items, card, slot, groundUnder);
    if (!photo)
        return false;
    photo->standInHeight = kStandInHeight + static_cast<uint32_t>(m_images.size());
    QImage standIn(1, static_cast<int>(photo->standInHeight), QImage::Format_RGB32);
    if (standIn.isNull())
        return false;
    standIn.fill(Qt::gray);
    painter.save();
    // Intersecting keeps a clip the caller has already set; replacing it could let the picture
    // show outside that area.
    painter.setClipRect(limits, Qt::IntersectClip);
    painter.drawImage(QRectF(destination), standIn);
    painter.restore();
    m_images.push_back(std::move(*photo));
    return true;
}

std::optional<std::vector<uint8_t>> PdfPhotoPassThrough::Apply(std::span<const uint8_t> pdf,
                                                               const std::optional<PdfPageBoxes>& boxes) const
{
    return RewritePdf(pdf, m_images, boxes);
}
