#pragma once
// Reads a conformance suite's reference PNG as 8-bit RGBA rows from the top, whatever its colour
// type, so a decoded picture can be compared pixel by pixel.

#include <cstdint>
#include <string>
#include <vector>

struct PngReference {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // 4 bytes per pixel, top row first

    const uint8_t* At(uint32_t x, uint32_t y) const { return rgba.data() + 4 * (size_t{y} * width + x); }
};

// False when the file cannot be read as PNG.
bool ReadPngReference(const std::string& path, PngReference& out);
