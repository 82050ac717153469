#pragma once
// The handles of a selected picture on the card, in card units: eight around its rectangle and
// one above it that turns it. What a drag of each does to the rectangle or the angle.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

enum class PictureHandle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, Rotate };

inline constexpr std::array<PictureHandle, 9> kPictureHandles = {
    PictureHandle::TopLeft,    PictureHandle::Top,         PictureHandle::TopRight,
    PictureHandle::Right,      PictureHandle::BottomRight, PictureHandle::Bottom,
    PictureHandle::BottomLeft, PictureHandle::Left,        PictureHandle::Rotate};

// How far above the rectangle the turning handle stands, in card units.
inline constexpr int kRotateHandleDistance = 18;
// The smallest side a handle leaves a picture, in card units.
inline constexpr int kSmallestShownSide = 4;
// With Shift the turning handle snaps to whole steps of this many degrees.
inline constexpr int kRotateSnapDegrees = 15;

QPoint HandleCentre(const QRect& rect, PictureHandle handle);
// The handle within tolerance card units of point, the turning handle first.
std::optional<PictureHandle> HandleAt(const QRect& rect, const QPoint& point, int tolerance);
bool IsCornerHandle(PictureHandle handle);

// The rectangle after the handle was dragged by delta: a corner scales it keeping its aspect
// (free with freeAspect), an edge stretches it; the opposite corner or edge stays, and the size
// stays within limit (the card's area).
QRect DraggedRect(const QRect& start, PictureHandle handle, const QPoint& delta, bool freeAspect, const QSize& limit);

// The angle (whole degrees, positive counter-clockwise on screen, as the rotation takes it) the
// turning handle gives when dragged from from to to around centre; snapped with snap.
int DraggedAngle(const QPointF& centre, const QPoint& from, const QPoint& to, bool snap);
