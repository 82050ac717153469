#pragma once
// Photos on a PDF page as the JPEG files they were read from: a photo with no edit that changes
// its pixels, upright, in colour or grey, is drawn as a tiny stand-in picture while the page is
// painted, and the stand-in is swapped for the file's own JPEG data afterwards. The PDF then holds
// the photo at its own resolution, never enlarged or encoded again, and is barely larger than the
// photo itself. A photo whose white parts are see-through over something else is drawn as it is.

#include <QRect>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "codecs/PdfRewrite.h"
#include "output/CardItemSlots.h"

class QPainter;

class PdfPhotoPassThrough {
public:
    // For the picture of slot, printed into destination and cut at limits (the painter's units):
    // draws its stand-in and returns true when its file's data can stand for it; false, and
    // nothing drawn, otherwise. groundUnder: the card has a ground the picture lies on.
    bool DrawStandIn(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, size_t slot,
                     const QRect& destination, const QRect& limits, bool groundUnder);

    bool Empty() const { return m_images.empty(); }
    // The PDF with every stand-in replaced and the boxes set; nothing when that fails.
    std::optional<std::vector<uint8_t>> Apply(std::span<const uint8_t> pdf,
                                              const std::optional<PdfPageBoxes>& boxes) const;

private:
    std::vector<PdfJpegImage> m_images;
};
