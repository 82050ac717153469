#pragma once
// The pixel side of turning a text block into an 8-bit picture: classifying the rendered
// signal colours into the picture's indexes and painting the frame box into its background.

#include <cstdint>

#include "imaging/CPalette.h"
#include "imaging/ColorRef.h"
#include "imaging/DibBlock.h"

class QImage;

// Indexes of the text picture's colour table.
constexpr uint8_t kTextIndex = 153;
constexpr uint8_t kShadowIndex = 151;
constexpr uint8_t kOutlineIndex = 152;
constexpr uint8_t kBackgroundIndex = 255;
constexpr uint8_t kFrameIndex = 100;
constexpr uint8_t kFrameDarkIndex = 101;
constexpr uint8_t kFrameLightIndex = 102;

// What text or shadow drawn in white is stored as, so it is not taken for background.
constexpr COLORREF kWhiteInk = RGB(254, 255, 255);

struct TextInks {
    COLORREF text;
    COLORREF shadow;
    COLORREF outline;
};

// Reads a rendering made in black text, red shadow and blue outline on white (the image's row 0
// is the picture's top row) into the picture: black becomes 153, red 151, blue 152, everything
// else 255. Then entries 255, 153, 151 and 152 of the table get white and the three inks.
// The image must be the picture's size.
void MapRenderedPixels(const QImage& rendered, DibBlock& picture, const TextInks& inks);

// Paints a frame box of the given type (1 raised, 2 sunken) and band width into every
// background pixel: the band along the bottom and right edges, the band along the top and
// left edges, and the frame colour in between. Text and shadow pixels stay as they are. The
// indexes are looked up in palette, the picture's table as it was created.
void PaintFrameIntoDib(DibBlock& picture, int frameType, int width, uint8_t red, uint8_t green, uint8_t blue,
                       const CPalette& palette);
