/*
 * Lays a pattern over an area by one of two routes: copies of kept pixels, or the shapes drawn
 * afresh. PaintWagara builds the transform from pattern millimetres to painter units, tries the
 * pixels on an upright raster page and draws the shapes when that route declines. PaintWagaraIn
 * only adds a clip around the same path.
 */
#include "design/WagaraPainter.h"

#include <QPaintEngine>
#include <QPainter>

#include "design/WagaraPatterns.h"
#include "design/WagaraPixels.h"
#include "design/WagaraShapes.h"

namespace {

// The pattern in painter units: the ground over area, then the shapes.
void PaintShapes(QPainter& painter, const WagaraLook& look, const QRectF& area, const QTransform& patternToPainter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, QColorOf(look.colours[0]));
    // For a turned pattern this is the bounding box of the turned area, so the tiles reach its
    // corners.
    const QRectF within = patternToPainter.inverted().mapRect(area);
    painter.setTransform(patternToPainter, true);
    PaintWagaraTiles(painter, look, WagaraTileOf(look), within);
    painter.restore();
}

}  // namespace

void PaintWagara(QPainter& painter, const WagaraLook& look, const QRectF& area, const WagaraPlacement& place)
{
    if (look.colours.size() < kWagaraMinColours || area.isEmpty() || !(place.unitsPerMm > 0))
        return;
    QTransform patternToPainter;
    // Points are turned first, then scaled, then moved: at 10 units per mm and origin (50, 0), an
    // unturned (2, 0) lands on (70, 0).
    patternToPainter.translate(place.origin.x(), place.origin.y());
    patternToPainter.scale(place.unitsPerMm, place.unitsPerMm);
    patternToPainter.rotate(look.angleDeg);
    const QTransform toDevice = patternToPainter * painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    const bool upright = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    if (!(raster && upright && PaintWagaraPixels(painter, look, area, toDevice)))
        PaintShapes(painter, look, area, patternToPainter);
}

void PaintWagaraIn(QPainter& painter, const WagaraLook& look, const QPainterPath& shape, const WagaraPlacement& place)
{
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    PaintWagara(painter, look, shape.boundingRect(), place);
    painter.restore();
}
