#include "output/CardGround.h"

#include <QPainter>

// Cards are plain paper until designs give them a ground of their own.
CardGround CardGroundOf(const CHagiroDoc&) { return {}; }

void PaintCardGround(QPainter& painter, const CardGround& ground, const QRectF& area)
{
    if (ground.colour)
        painter.fillRect(area, *ground.colour);
}
