#pragma once
// The handles of a selected stamp: the picture handles (PictureHandles) on the stamp's box as it
// stands before its turn, turned with it. A corner scales the stamp about the opposite corner
// keeping its aspect, an edge stretches it, the turning handle turns it about its centre.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <optional>

#include "design/CardStamps.h"
#include "editor/PictureHandles.h"

// The stamp's box before its turn, in card units.
QRect StampHandleBox(const CardStamp& stamp);
// Maps the box (and its handles) to where the turned stamp lies on the card.
QTransform StampTurn(const CardStamp& stamp);

std::optional<PictureHandle> StampHandleAt(const CardStamp& stamp, const QPoint& point, int tolerance);

// The stamp after the handle was dragged from from to to (card units): its size within limit,
// or its turn. With Shift a corner leaves the aspect free and a turn goes in whole steps of
// kRotateSnapDegrees from upright.
CardStamp DraggedStamp(const CardStamp& start, PictureHandle handle, const QPoint& from, const QPoint& to, bool shift,
                       const QSize& limit);
