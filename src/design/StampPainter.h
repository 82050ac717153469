#pragma once
// Stamps drawn as vector art by the painter they are given: the same paths on the screen, the
// printer, every export and the GIF, sharp at any resolution.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <optional>
#include <vector>

#include "design/CardStamps.h"

class QPainter;

// Every stamp in order, in the painter's units (the card's view units, as pictures are drawn).
void PaintCardStamps(QPainter& painter, const std::vector<CardStamp>& stamps);
void PaintStamp(QPainter& painter, const CardStamp& stamp);

// The box a stamp covers before it is turned (view units).
QRectF StampBox(const CardStamp& stamp);
// The turned box's outline, for hit tests and frames.
QPainterPath StampOutline(const CardStamp& stamp);
// The topmost stamp whose outline holds the point (view units), if any.
std::optional<size_t> StampAt(const std::vector<CardStamp>& stamps, const QPointF& point);

// A small picture of a stamp for palettes: the art fitted into a square of side pixels.
QImage StampIcon(const CardStamp& stamp, int side);

// The art of one kind in a 100 x 100 box centred on the origin (what PaintStamp scales).
void PaintOrnament(QPainter& painter, StampKind kind, const QColor& colour);
void PaintEtoAnimal(QPainter& painter, int etoIndex);
void PaintSeal(QPainter& painter, const CardStamp& seal);
void PaintEmoji(QPainter& painter, const CardStamp& emoji);
void PaintPhotoPlace(QPainter& painter, const CardStamp& place);

// The faces stamps and templates write with (installed by scripts/deps.sh).
inline constexpr const char* kBrushFace = "KouzanBrushFont";
inline constexpr const char* kEmojiFace = "Noto Color Emoji";
