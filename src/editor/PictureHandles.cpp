/*
 * Works out where a picture's handles stand, which one a point hits, and what a drag does to the
 * rectangle or the angle. Each resizing handle is reduced to a pair of signs, and the hit test and
 * the resizing both build on those signs. The functions keep no state: a drag is computed from its
 * starting rectangle or point.
 */
#include "editor/PictureHandles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The signs also serve as factors for the drag: moving a left handle by -10 gives -1 * -10, so the
// picture grows by 10.
struct Sides {
    int x;  // -1 left, 0 none, 1 right
    int y;  // -1 top, 0 none, 1 bottom
};

Sides SidesOf(PictureHandle handle)
{
    switch (handle) {
    case PictureHandle::TopLeft: return {-1, -1};
    case PictureHandle::Top: return {0, -1};
    case PictureHandle::TopRight: return {1, -1};
    case PictureHandle::Right: return {1, 0};
    case PictureHandle::BottomRight: return {1, 1};
    case PictureHandle::Bottom: return {0, 1};
    case PictureHandle::BottomLeft: return {-1, 1};
    case PictureHandle::Left: return {-1, 0};
    // The turning handle has no sides, so it is no corner and DraggedRect returns the starting
    // rectangle for it.
    case PictureHandle::Rotate: break;
    }
    return {0, 0};
}

}  // namespace

bool IsCornerHandle(PictureHandle handle)
{
    const Sides sides = SidesOf(handle);
    return sides.x != 0 && sides.y != 0;
}

QPoint HandleCentre(const QRect& rect, PictureHandle handle)
{
    // Not QRect::right(), which is one less than x plus width.
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const int middleX = rect.x() + rect.width() / 2;
    if (handle == PictureHandle::Rotate)
        return {middleX, rect.y() - kRotateHandleDistance};
    const Sides sides = SidesOf(handle);
    const int x = sides.x < 0 ? rect.x() : sides.x > 0 ? right : middleX;
    const int y = sides.y < 0 ? rect.y() : sides.y > 0 ? bottom : rect.y() + rect.height() / 2;
    return {x, y};
}

std::optional<PictureHandle> HandleAt(const QRect& rect, const QPoint& point, int tolerance)
{
    // Walks the list backwards, so where handles of a small picture overlap, the later entry wins.
    for (auto it = kPictureHandles.rbegin(); it != kPictureHandles.rend(); ++it) {
        const QPoint centre = HandleCentre(rect, *it);
        if (std::abs(point.x() - centre.x()) <= tolerance && std::abs(point.y() - centre.y()) <= tolerance)
            return *it;
    }
    return std::nullopt;
}

QRect DraggedRect(const QRect& start, PictureHandle handle, const QPoint& delta, bool freeAspect, const QSize& limit)
{
    const Sides sides = SidesOf(handle);
    const int most = kSmallestShownSide;
    double width = start.width() + sides.x * delta.x();
    double height = start.height() + sides.y * delta.y();
    // The upper bound is raised to at least the smallest side, because std::clamp needs its bounds
    // in order.
    width = std::clamp(width, double(most), double(std::max(most, limit.width())));
    height = std::clamp(height, double(most), double(std::max(most, limit.height())));
    if (IsCornerHandle(handle) && !freeAspect && start.width() > 0 && start.height() > 0) {
        // The larger of the two changes sets the scale, within the card either way.
        double scale = std::max(width / start.width(), height / start.height());
        // For example, 100 x 50 dragged at the bottom right by (20, 30) gives scales 1.2 and 1.6;
        // a limit of 150 x 100 cuts 1.6 to 1.5, so the result is 150 x 75.
        scale = std::min({scale, double(limit.width()) / start.width(), double(limit.height()) / start.height()});
        // Applied last, so the smallest side wins if it conflicts with the limit.
        scale = std::max({scale, double(most) / start.width(), double(most) / start.height()});
        width = start.width() * scale;
        height = start.height() * scale;
    }
    // An edge drag leaves the other side exactly as it was, undoing the clamp above.
    if (sides.x == 0)
        width = start.width();
    if (sides.y == 0)
        height = start.height();
    const int w = static_cast<int>(std::lround(width));
    const int h = static_cast<int>(std::lround(height));
    // Uses the rounded width so the right edge stays put: x 10 and width 100 shrunk to 80 gives
    // left 30, still ending at 110.
    const int left = sides.x < 0 ? start.x() + start.width() - w : start.x();
    const int top = sides.y < 0 ? start.y() + start.height() - h : start.y();
    return QRect(left, top, w, h);
}

int DraggedAngle(const QPointF& centre, const QPoint& from, const QPoint& to, bool snap)
{
    const double before = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    const double after = std::atan2(to.y() - centre.y(), to.x() - centre.x());
    // On screen y grows downwards: a clockwise turn grows the angle, which the rotation counts negative.
    double degrees = -(after - before) * 180.0 / std::numbers::pi;
    // Crossing the atan2 seam gives almost a full turn: from 170 to -170 degrees comes out as 340,
    // which becomes -20.
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    // Rounds to the nearest step: 22 degrees gives 15, 23 gives 30.
    if (snap)
        return static_cast<int>(std::lround(degrees / kRotateSnapDegrees)) * kRotateSnapDegrees;
    return static_cast<int>(std::lround(degrees));
}
