#pragma once
// The shapes a picture can be framed by, drawn by the program: each says for a pixel of a
// width x height picture whether it lies inside the shape fitted to the picture.

#include <cstdint>
#include <optional>

// Stored in the card file as numbers: never renumber.
enum class FrameShape : uint8_t {
    Circle = 0,  // the largest circle, centred
    Ellipse = 1,
    Rounded = 2,  // rounded rectangle
    Heart = 3,
    Cloud = 4,  // 雲形
    Fan = 5,  // 扇形, its pivot at the bottom centre
    Flower = 6,  // 花形, five petals
    Stamp = 7,  // 切手形, perforated edges
    Polaroid = 8,  // the whole picture in a border that is wider at the bottom
    Border = 9,  // the whole picture in an even border
};
inline constexpr int kFrameShapeCount = 10;

std::optional<FrameShape> FrameShapeFromNumber(int number);

// True when the centre of pixel (x, y), top row 0, lies inside the shape fitted to the picture.
bool InsideFrameShape(FrameShape shape, int32_t x, int32_t y, int32_t width, int32_t height);

// Shapes that keep the whole rectangle and only lay a border over it.
bool IsRectangularFrame(FrameShape shape);
