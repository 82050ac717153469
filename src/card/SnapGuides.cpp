/*
 * Snaps a moved item to the edges and centres of the card and of the other items. ItemBounds gives
 * an item's rectangle, or an empty one when it is not shown; ShownItems and SnapTargetsOf build on
 * that to collect the lines. SnapMove then corrects a proposed move on each axis separately and
 * reports the guide lines it hit.
 */
#include "card/SnapGuides.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "design/CardStamps.h"
#include "design/StampPainter.h"

namespace {

// A RECT's right and bottom lie just outside it, while QRect's corner points are inclusive, hence
// the - 1: left 10 and right 30 give a width of 20.
QRect FromRect(const RECT& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// Left, centre and right (or top, middle and bottom) of a span [low, high).
std::array<int, 3> Anchors(int low, int high)
{
    return {low, (low + high) / 2, high};
}

void AddLines(SnapTargets& targets, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    // Uses left plus width because QRect::right() is one less than the edge.
    for (const int x : Anchors(rect.left(), rect.left() + rect.width()))
        targets.xs.push_back(x);
    for (const int y : Anchors(rect.top(), rect.top() + rect.height()))
        targets.ys.push_back(y);
}

struct AxisSnap {
    int shift;
    int line;
};

std::optional<AxisSnap> SnapAxis(const std::array<int, 3>& anchors, int proposed, const std::vector<int>& lines,
                                 int tolerance)
{
    std::optional<AxisSnap> best;
    for (const int line : lines) {
        for (const int anchor : anchors) {
            const int shift = line - (anchor + proposed);
            if (std::abs(shift) <= tolerance && (!best || std::abs(shift) < std::abs(best->shift)))
                best = AxisSnap{shift, line};
        }
    }
    return best;
}

}  // namespace

QRect ItemBounds(const CHagiroDoc& card, const CardItems& items, const SnapItem& item)
{
    // A negative slot turns into a huge value here and fails every bound check below.
    const size_t slot = static_cast<size_t>(item.slot);
    switch (item.kind) {
    case SnapItemKind::Picture:
        if (slot < kPictureSlotCount && card.m_nImgState[slot] == IMG_PRESENT && items.m_pImage[slot])
            return FromRect(items.m_pImage[slot]->ImageRect());
        break;
    case SnapItemKind::Text:
        if (slot < kTextSlotCount && card.m_nTextState[slot] == 1 && items.m_pText[slot])
            return FromRect(items.m_pText[slot]->m_rcFrame);
        break;
    case SnapItemKind::Sender:
        if (slot < kSenderItemCount && card.m_nSenderShow[slot] == 1 && items.m_pSender[slot])
            return FromRect(items.m_pSender[slot]->m_rcText);
        break;
    case SnapItemKind::Stamp: {
        const std::vector<CardStamp> stamps = CardStampsOf(card);
        // The outline's bounding box is widened to whole pixels, so no part of it is cut off.
        if (slot < stamps.size())
            return StampOutline(stamps[slot]).boundingRect().toAlignedRect();
        break;
    }
    }
    return {};
}

std::vector<SnapItem> ShownItems(const CHagiroDoc& card, const CardItems& items)
{
    std::vector<SnapItem> shown;
    const auto add = [&](SnapItemKind kind, int count) {
        for (int slot = 0; slot < count; ++slot)
            if (!ItemBounds(card, items, {kind, slot}).isEmpty())
                shown.push_back({kind, slot});
    };
    add(SnapItemKind::Picture, kPictureSlotCount);
    add(SnapItemKind::Text, kTextSlotCount);
    add(SnapItemKind::Sender, kSenderItemCount);
    add(SnapItemKind::Stamp, static_cast<int>(CardStampsOf(card).size()));
    return shown;
}

SnapTargets SnapTargetsOf(const CHagiroDoc& card, const CardItems& items, const QRect& cardArea,
                          const std::vector<SnapItem>& excluded)
{
    SnapTargets targets;
    AddLines(targets, cardArea);
    for (const SnapItem& item : ShownItems(card, items)) {
        // Excluded items, such as those being moved, add no lines and so cannot attract
        // themselves.
        if (std::find(excluded.begin(), excluded.end(), item) == excluded.end())
            AddLines(targets, ItemBounds(card, items, item));
    }
    return targets;
}

SnapResult SnapMove(const QRect& bounds, QPoint proposed, const SnapTargets& targets, int tolerance)
{
    // With no line in reach on an axis, the proposed move stands there and no guide is added.
    SnapResult result{proposed, {}};
    const int right = bounds.left() + bounds.width();
    const int bottom = bounds.top() + bounds.height();
    if (const auto x = SnapAxis(Anchors(bounds.left(), right), proposed.x(), targets.xs, tolerance)) {
        result.delta.rx() += x->shift;
        result.guides.push_back({Qt::Vertical, x->line});
    }
    if (const auto y = SnapAxis(Anchors(bounds.top(), bottom), proposed.y(), targets.ys, tolerance)) {
        result.delta.ry() += y->shift;
        result.guides.push_back({Qt::Horizontal, y->line});
    }
    return result;
}
