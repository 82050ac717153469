#pragma once
// The painter's side of the 和柄 patterns: a pattern laid over an area of any painter, in any
// painter units, seamless and at the same place whatever the resolution. On a raster page that is
// not turned, the pattern's pixels are kept per resolution and laid over the page (WagaraPixels: a
// full card costs less than twice filling it with one colour); a turned pattern, a PDF or a
// printer gets the shapes themselves (WagaraShapes).

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "design/WagaraLook.h"
#include "design/WagaraShapes.h"

class QPainter;

struct WagaraPlacement {
    QPointF origin;  // painter units: where the pattern's (0, 0) lies; it turns about it
    double unitsPerMm = 1;  // painter units per millimetre
};

// Fills area with the pattern, ground first; nothing for a look without two colours.
void PaintWagara(QPainter& painter, const WagaraLook& look, const QRectF& area, const WagaraPlacement& place);
// The same inside a shape (a seal, a frame), the shape in painter units.
void PaintWagaraIn(QPainter& painter, const WagaraLook& look, const QPainterPath& shape, const WagaraPlacement& place);
