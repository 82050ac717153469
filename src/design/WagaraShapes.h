#pragma once
// The shapes of a 和柄 pattern's tiles drawn as outlines on any painter, and the conversions the
// painters of the design layer share.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include "design/DesignPath.h"
#include "design/WagaraLook.h"
#include "design/WagaraPatterns.h"

class QPainter;

// Every shape of every copy of tile that reaches into within (pattern millimetres, the painter
// already in them), the copies of one shape gathered into one outline per row, so that copies
// that meet or overlap are filled as one. The ground is left to the caller.
void PaintWagaraTiles(QPainter& painter, const WagaraLook& look, const WagaraTile& tile, const QRectF& within);

QColor QColorOf(DesignRgb colour);
QPainterPath PainterPathOf(const DesignPath& path);
