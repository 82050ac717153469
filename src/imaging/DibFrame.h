#pragma once
// A frame laid on a picture: the mask keeps only what lies inside the frame's shape, a border of
// the frame's colour runs along the inside of the shape's edge, and a feathered edge thins the
// mask out towards the edge (an ordered dither, so every output, which shows a mask as shown or
// not, fades it alike and a reduced picture averages it into a smooth fade).

#include <cstdint>

#include "imaging/DibBlock.h"
#include "imaging/FrameShape.h"

struct FrameStyle {
    FrameShape shape = FrameShape::Circle;
    int widthPercent = 0;  // the border, in percent of the picture's shorter side; 0 none
    int featherPercent = 0;  // the feathered edge, likewise
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
};

// A polaroid or plain border asked for without a width gets this one.
inline constexpr int kDefaultRectangularBorderPercent = 5;
// The border runs this many times wider along the bottom of a polaroid.
inline constexpr int kPolaroidBottomFactor = 3;

struct FramedPicture {
    DibBlock picture;
    DibBlock mask;
};

// How wide the border of a width x height picture is, in pixels (0 for none).
int32_t FrameBorderPixels(const FrameStyle& style, int32_t width, int32_t height);

// The framed picture and mask. A palette picture given a border comes back in true colour; one
// without keeps its form. With borderFill (a 24-bit block of the picture's sides, such as a 和柄
// pattern) the border takes its pixels instead of the style's colour; a fill of other sides or
// form is passed over. Null blocks when the picture or mask is in neither form, their sizes
// differ, or memory runs out.
FramedPicture DibFrame(const DibBlock& picture, const DibBlock& mask, const FrameStyle& style,
                       const DibBlock* borderFill = nullptr);
