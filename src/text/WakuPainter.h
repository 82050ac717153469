#pragma once
// Drawing a frame box (CWaku): the bevelled box behind a text block, around its inner rectangle,
// and its twin around an image-browser thumbnail cell, inside the cell's outer rectangle.

#include "imaging/Geometry.h"
#include "model/CWaku.h"

class QPainter;

struct WakuShades {
    uint8_t dark[3];
    uint8_t light[3];
};

// Dark and light shades of a base colour for the given percentages, light capped at 255; every
// light component below 150 is then lifted to the largest light component, so a dark base still
// shows a visible highlight.
WakuShades ComputeWakuShades(const CWaku& waku, int darkPercent, int lightPercent);

// Nothing for type 0. Bevels of width W outside inner (raised: light top and left; sunken: the
// reverse), the inner rectangle filled with the base colour, and a one-pixel outline.
void WakuDraw(QPainter& painter, const CWaku& waku, RECT inner);

// The same inside the outer rectangle, with deeper shades; with bevels the interior is left as
// it was.
void WakuDrawCell(QPainter& painter, const CWaku& waku, int left, int top, int right, int bottom);
