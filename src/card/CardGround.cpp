/*
 * Turns a card's ground look into a paintable ground and fills a given area with it. CardGroundOf
 * reads the look from the card and passes it to CardGroundFrom, which fetches a picture only for a
 * picture ground, from the few kept or from its file. PaintScreenGround supplies the window's
 * rectangles and shares PaintCardGround with callers that bring their own.
 */
#include "card/CardGround.h"

#include <QPainter>

#include <deque>
#include <utility>

#include "card/CardBackground.h"
#include "card/ClipDisplay.h"
#include "codecs/PictureFormats.h"
#include "design/GroundBlock.h"
#include "design/GroundPainter.h"
#include "model/CClipDIB2.h"
#include "model/CHagiroDoc.h"

namespace {

// The pictures of the last grounds drawn: every repaint of a card asks for its picture again.
constexpr size_t kKeptPictures = 3;

QImage ReadPicture(const std::string& path)
{
    LoadedPicture loaded;
    if (!LoadPictureFile(path, {}, loaded))
        return {};
    CClipDIB2 clip;
    if (!clip.Adopt(std::move(loaded)) || clip.Width() <= 0 || clip.Height() <= 0)
        return {};
    return ClipDisplay::BuildShownImage(clip, QRect(0, 0, clip.Width(), clip.Height()),
                                        QSize(clip.Width(), clip.Height()));
}

QImage PictureOf(const std::string& path)
{
    // Keyed by path alone, newest read first. A failed read is kept too, as a null image, so an
    // unreadable file is not tried again at each repaint while its entry lasts.
    static std::deque<std::pair<std::string, QImage>> kept;
    for (const auto& [keptPath, image] : kept) {
        if (keptPath == path)
            return image;
    }
    QImage image = ReadPicture(path);
    // Makes room before adding: a fourth path drops the one read longest ago, since a hit does not
    // move an entry forward.
    if (kept.size() >= kKeptPictures)
        kept.pop_back();
    kept.emplace_front(path, image);
    return image;
}

}  // namespace

CardGround CardGroundFrom(const GroundLook& look)
{
    CardGround ground{look, {}};
    if (look.kind == GroundKind::Picture)
        ground.picture = PictureOf(look.picturePath);
    return ground;
}

CardGround CardGroundOf(const CHagiroDoc& card)
{
    return CardGroundFrom(ReadCardGround(card).ground);
}

void PaintCardGround(QPainter& painter, const CardGround& ground, const QRectF& card, const QRectF& area)
{
    if (!ground.Empty())
        PaintGround(painter, ground.look, ground.picture, card, area);
}

QRectF ScreenCardRect(CardOrientation orientation)
{
    // The outline's corners are inclusive: the card covers them and everything between.
    const QRect outline = CardGeometryFor(orientation).outline;
    return QRectF(outline.left(), outline.top(), outline.width(), outline.height());
}

void PaintScreenGround(QPainter& painter, const CardGround& ground, CardOrientation orientation)
{
    // Inside the outline's black line, which stays.
    const QRectF card = ScreenCardRect(orientation);
    // The vertical card's rectangle is 300 x 441 from (10, 10); one unit off each side leaves 298
    // x 439 from (11, 11).
    PaintCardGround(painter, ground, card, card.adjusted(1, 1, -1, -1));
}
