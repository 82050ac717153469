#pragma once
// The painter's side of the 和柄 patterns: a pattern laid over an area of any painter, in any
// painter units, seamless and at the same place whatever the resolution. On a raster page that is
// not turned, one block of whole tiles is drawn once per resolution and copied side by side (a
// full card costs about what filling it with one colour does); a turned pattern, a PDF or a
// printer gets the shapes themselves.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "design/DesignPath.h"
#include "design/WagaraLook.h"

class QPainter;

struct WagaraPlacement {
    QPointF origin;  // painter units: where the pattern's (0, 0) lies; it turns about it
    double unitsPerMm = 1;  // painter units per millimetre
};

// Fills area with the pattern, ground first; nothing for a look without two colours.
void PaintWagara(QPainter& painter, const WagaraLook& look, const QRectF& area, const WagaraPlacement& place);
// The same inside a shape (a seal, a frame), the shape in painter units.
void PaintWagaraIn(QPainter& painter, const WagaraLook& look, const QPainterPath& shape, const WagaraPlacement& place);

QColor QColorOf(DesignRgb colour);
QPainterPath PainterPathOf(const DesignPath& path);
