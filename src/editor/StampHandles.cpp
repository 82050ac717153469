/*
 * Finds and drags the handles of a turned stamp by undoing the turn, using the plain
 * picture-handle functions on the upright box, and turning the result back. Places go through
 * StampTurn, which turns about the stamp's centre, and directions through TurnOnly, which has no
 * offset. A drag is worked out from the stamp as it was at its start, so rounding does not add up
 * over successive moves from the same start.
 */
#include "editor/StampHandles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTenthsPerDegree = 10;
constexpr int kHalfTurnTenths = 1800;

QPoint Rounded(const QPointF& point)
{
    return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))};
}

// The stamp's turn alone, for directions rather than places.
QTransform TurnOnly(const CardStamp& stamp)
{
    QTransform turn;
    turn.rotate(stamp.angle / double(kTenthsPerDegree));
    return turn;
}

// The stamp's new angle in tenths of a degree. With a start of 0 and a handle angle of -30 the
// result is 300. Snapping rounds the final angle and not the amount turned, so a stamp that
// started askew also lands on a whole step.
int16_t TurnedBy(const CardStamp& start, const QPoint& from, const QPoint& to, bool snap)
{
    // The handle's angle counts counter-clockwise, the stamp's clockwise.
    const int degrees = DraggedAngle(QPointF(start.x, start.y), from, to, false);
    int tenths = start.angle - degrees * kTenthsPerDegree;
    if (snap) {
        const int step = kRotateSnapDegrees * kTenthsPerDegree;
        tenths = static_cast<int>(std::lround(tenths / double(step))) * step;
    }
    // Brings the angle into the range above -1800 up to 1800, which fits int16_t: 1900 becomes
    // -1700, and -1800 becomes 1800.
    while (tenths > kHalfTurnTenths)
        tenths -= 2 * kHalfTurnTenths;
    while (tenths <= -kHalfTurnTenths)
        tenths += 2 * kHalfTurnTenths;
    return static_cast<int16_t>(tenths);
}

}  // namespace

QRect StampHandleBox(const CardStamp& stamp)
{
    // x and y are the stamp's centre. The halving is in integers, so a width of 45 puts the left
    // side at x - 22.
    return QRect(stamp.x - stamp.width / 2, stamp.y - stamp.height / 2, stamp.width, stamp.height);
}

QTransform StampTurn(const CardStamp& stamp)
{
    // QTransform applies the last call first: the centre moves to the origin, the stamp turns
    // there, and then it moves back.
    QTransform turn;
    turn.translate(stamp.x, stamp.y);
    turn.rotate(stamp.angle / double(kTenthsPerDegree));
    turn.translate(-stamp.x, -stamp.y);
    return turn;
}

std::optional<PictureHandle> StampHandleAt(const CardStamp& stamp, const QPoint& point, int tolerance)
{
    // Turning keeps distances, so the tolerance means the same length in the unturned frame as on
    // the card.
    const QPoint unturned = Rounded(StampTurn(stamp).inverted().map(QPointF(point)));
    return HandleAt(StampHandleBox(stamp), unturned, tolerance);
}

CardStamp DraggedStamp(const CardStamp& start, PictureHandle handle, const QPoint& from, const QPoint& to, bool shift,
                       const QSize& limit)
{
    CardStamp stamp = start;
    if (handle == PictureHandle::Rotate) {
        stamp.angle = TurnedBy(start, from, to, shift);
        return stamp;
    }
    // The drag in the stamp's own directions; the box's opposite corner or edge stays where it is.
    const QPoint delta = Rounded(TurnOnly(start).inverted().map(QPointF(to - from)));
    const QRect box = StampHandleBox(start);
    const QRect dragged = DraggedRect(box, handle, delta, shift, limit);
    // The centre's shift is found in the upright frame and then turned. Pulling the right edge of
    // a 70 wide box out by 10 shifts the centre by (5, 0), which for a stamp turned 90 degrees is
    // (0, 5) on the card. QRectF keeps the half units that QRect::center() would drop.
    const QPointF moved = TurnOnly(start).map(QRectF(dragged).center() - QRectF(box).center());
    const QPoint centre = Rounded(QPointF(start.x, start.y) + moved);
    stamp.x = static_cast<int16_t>(centre.x());
    stamp.y = static_cast<int16_t>(centre.y());
    stamp.width = static_cast<uint16_t>(std::max(1, dragged.width()));
    stamp.height = static_cast<uint16_t>(std::max(1, dragged.height()));
    return stamp;
}
