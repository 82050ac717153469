#pragma once
// Copies a clip's shown pixels into the export canvas, in memory: scaled into the clip's rectangle
// exactly as the screen shows it (nearest pixel: column x of a rectangle w wide takes picture
// column floor(x * W / w), line y from the top takes picture line floor(y * H / h) from the top),
// cut at the canvas edges. At natural size that is a copy pixel for pixel.

#include "imaging/CPalette.h"
#include "imaging/DibBlock.h"
#include "imaging/Geometry.h"

struct CompositeClip {
    const DibBlock* picture = nullptr;  // palette form or true colour
    const DibBlock* mask = nullptr;  // 8 bits, the picture's size; 0 = transparent
    // Watermark pattern (rows matched from the bottom); null when no watermark is in effect.
    const DibBlock* pattern = nullptr;
    // The picture's palette; when empty the picture's own colour table is used.
    const CPalette* palette = nullptr;
    RECT rect;  // canvas coordinates, y growing downward
    bool allShown = false;  // no mask: every pixel is shown
};

// canvas: 24-bit, or 8-bit with canvasPalette giving the colours its indices stand for (a
// palette picture's colours are mapped to their nearest indices; a true-colour picture is not
// copied onto it). Pixels are copied where the mask (and the pattern, when given) is non-zero
// and the canvas is left as it was elsewhere. 1 on success; 0, with the canvas unchanged, when
// the canvas is of neither pixel form.
int DibCompositeClip(DibBlock& canvas, const CompositeClip& clip, const CPalette& canvasPalette);
