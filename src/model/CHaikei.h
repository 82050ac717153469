#pragma once
// An off-screen 8-bit canvas with a fixed 256-colour table: the postcard view uses a small one
// for its palette, the image browser draws its thumbnails on a large one. This is the canvas's
// data; the window layer puts it on the screen.

#include <array>
#include <cstdint>

#include "imaging/CPalette.h"
#include "imaging/ColorRef.h"
#include "imaging/DibBlock.h"

class CHaikei {
public:
    // The index that carries the fill colour and that every pixel of a new canvas holds.
    static constexpr uint8_t kFillIndex = 255;

    // Builds the fixed table: for g 0..3, b 0..7, r 0..7 entry 64 g + 8 b + r is
    // (32 r + 31, 64 g + 63, 32 b + 31); then entry 0 black and entry 1 white.
    CHaikei();

    // Makes the canvas block and its palette: width and height are kept as 16-bit values, every
    // pixel is the fill index, table entry 255 is the fill colour. 1 on success; 0 when the block or
    // the palette cannot be made (a canvas made earlier is kept then).
    int CreateCanvas(int width, int height, COLORREF fill);

    DibBlock m_hCanvas;
    CPalette m_pCanvasPalette;  // empty until CreateCanvas
    int m_nCanvasWidth = 0;
    int m_nCanvasHeight = 0;
    std::array<RGBQUAD, 256> m_aColors{};
};
