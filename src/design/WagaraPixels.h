#pragma once
// A 和柄 pattern on an upright raster page: one block of whole tiles drawn once per resolution and
// kept, then copied at the whole pixel nearest to where each copy belongs (no error adds up). On a
// picture of four bytes a pixel whose area lies on whole pixels (an export's page) the rows are
// written into it directly: the ground's colour where the block shows only ground, the block's
// pixels where it shows shapes, so that a scattered pattern costs little more than a fill and a
// close one about a copy. Elsewhere (a window, a band on a fraction of a pixel) the painter draws
// the copies.

#include <QRectF>
#include <QTransform>

#include "design/WagaraLook.h"

class QPainter;

// Fills area (painter units) with the pattern placed by patternToDevice (pattern millimetres to
// device pixels, a scale and a move only); false, drawing nothing, when its tile is too large to
// be kept as pixels at that scale.
bool PaintWagaraPixels(QPainter& painter, const WagaraLook& look, const QRectF& area,
                       const QTransform& patternToDevice);
