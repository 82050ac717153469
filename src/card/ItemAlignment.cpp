/*
 * Works out how far items must move to line up or spread out, and moves single items on the card.
 * AlignmentMoves only computes offsets, one for each rectangle in the order given, and changes
 * nothing. MoveItemBy applies an offset to one item and updates the card's record of its position.
 */
#include "card/ItemAlignment.h"

#include <algorithm>
#include <numeric>

#include "design/CardStamps.h"

namespace {

// The edge just past the last pixel; QRect::right() would be one less.
int Right(const QRect& r)
{
    return r.left() + r.width();
}
int Bottom(const QRect& r)
{
    return r.top() + r.height();
}

QPoint LineUp(const QRect& r, Alignment alignment, const QRect& to)
{
    switch (alignment) {
    case Alignment::Left: return {to.left() - r.left(), 0};
    // Each centre is halved on its own: an item from 10 to 30 on an area from 0 to 101 moves by 50
    // - 20 = 30.
    case Alignment::Centre: return {(to.left() + Right(to)) / 2 - (r.left() + Right(r)) / 2, 0};
    case Alignment::Right: return {Right(to) - Right(r), 0};
    case Alignment::Top: return {0, to.top() - r.top()};
    case Alignment::Middle: return {0, (to.top() + Bottom(to)) / 2 - (r.top() + Bottom(r)) / 2};
    case Alignment::Bottom: return {0, Bottom(to) - Bottom(r)};
    default: return {};
    }
}

// Sorts indices, not rectangles, so the moves can be returned in the caller's order. Rectangles 10
// wide at 0, 15 and 50 span 60 and leave 30 free for two gaps, so the middle one goes to 25, a
// move of 10.
std::vector<QPoint> Distribute(const std::vector<QRect>& bounds, bool across)
{
    std::vector<QPoint> moves(bounds.size());
    if (bounds.size() < 3)
        return moves;
    const auto low = [across](const QRect& r) { return across ? r.left() : r.top(); };
    const auto length = [across](const QRect& r) { return across ? r.width() : r.height(); };
    std::vector<size_t> order(bounds.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return low(bounds[a]) < low(bounds[b]); });
    const QRect& first = bounds[order.front()];
    const QRect& last = bounds[order.back()];
    int lengths = 0;
    for (const QRect& r : bounds)
        lengths += length(r);
    // Negative when the rectangles overlap too much to fit; they then overlap by equal amounts.
    const int free = low(last) + length(last) - low(first) - lengths;
    const int gaps = static_cast<int>(bounds.size()) - 1;
    int before = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        // Multiplying before dividing keeps rounding from piling up: 5 free units over two gaps
        // give 2, then the full 5.
        const QRect& r = bounds[order[k]];
        // The first and the last stay: the lengths and the gaps between them add up to the span.
        const int target = low(first) + before + free * static_cast<int>(k) / gaps;
        moves[order[k]] = across ? QPoint(target - low(r), 0) : QPoint(0, target - low(r));
        before += length(r);
    }
    return moves;
}

// A stamp's centre stays on the card area, so it can always be taken hold of again.
bool MoveStampBy(CHagiroDoc& card, size_t index, QPoint delta, const QRect& cardArea)
{
    // This is a copy, so the change reaches the card only through SetCardStamps.
    std::vector<CardStamp> stamps = CardStampsOf(card);
    CardStamp& stamp = stamps.at(index);
    const int x = std::clamp(stamp.x + delta.x(), cardArea.left(), cardArea.right());
    const int y = std::clamp(stamp.y + delta.y(), cardArea.top(), cardArea.bottom());
    if (x == stamp.x && y == stamp.y)
        return false;
    stamp.x = static_cast<int16_t>(x);
    stamp.y = static_cast<int16_t>(y);
    SetCardStamps(card, stamps);
    return true;
}

}  // namespace

std::vector<QPoint> AlignmentMoves(const std::vector<QRect>& bounds, Alignment alignment,
                                   const std::optional<QRect>& reference)
{
    if (alignment == Alignment::DistributeAcross || alignment == Alignment::DistributeDown)
        return Distribute(bounds, alignment == Alignment::DistributeAcross);
    QRect to = reference.value_or(QRect());
    // Uniting with a null rectangle gives the other one, so the first rectangle starts the common
    // bounds.
    if (!reference)
        for (const QRect& r : bounds)
            to |= r;
    std::vector<QPoint> moves;
    moves.reserve(bounds.size());
    for (const QRect& r : bounds)
        moves.push_back(LineUp(r, alignment, to));
    return moves;
}

bool MoveItemBy(CHagiroDoc& card, CardItems& items, const SnapItem& item, QPoint delta, const QRect& cardArea)
{
    // Must come before the slot is used, since the pointers below are dereferenced unchecked.
    if (ItemBounds(card, items, item).isEmpty() || delta.isNull())
        return false;
    const size_t slot = static_cast<size_t>(item.slot);
    const int limitX = cardArea.left() + cardArea.width();
    const int limitY = cardArea.top() + cardArea.height();
    if (item.kind == SnapItemKind::Stamp)
        return MoveStampBy(card, slot, delta, cardArea);
    if (item.kind == SnapItemKind::Picture) {
        CClipDIB2& clip = *items.m_pImage[slot];
        // A picture that would pass the left or top zero line does not move at all; the right and
        // bottom are not limited here.
        if (clip.ImageRect().left + delta.x() < 0 || clip.ImageRect().top + delta.y() < 0)
            return false;
        clip.OffsetBy(delta.x(), delta.y());
        card.m_nImgX[slot] = clip.ImageRect().left;
        card.m_nImgY[slot] = clip.ImageRect().top;
        return true;
    }
    CClptext& text = item.kind == SnapItemKind::Text ? *items.m_pText[slot] : *items.m_pSender[slot];
    CMojimode& style = item.kind == SnapItemKind::Text ? card.m_TextStyle[slot] : card.m_SenderStyle[slot];
    const RECT before = text.m_rcText;
    text.MoveBy(delta.x(), delta.y(), limitX, limitY);
    // The record takes the position the text has after MoveBy, not the one asked for, so the two
    // agree even if the move was refused.
    style.m_nX = text.GetAnchorX();
    style.m_nY = text.GetTop();
    return text.m_rcText.left != before.left || text.m_rcText.top != before.top;
}
