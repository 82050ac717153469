#pragma once
// Phone photos made by the libraries' own encoders, for the tests: a HEIC as an iPhone writes it
// (HEVC in a HEIF container, alpha as an auxiliary picture when there is one) and a WebP as
// Android and the web write it, lossless or lossy, with an optional EXIF chunk naming an
// orientation.

#include <cstddef>
#include <cstdint>
#include <vector>

// Four bytes a pixel, red, green, blue, alpha, rows from the top.
struct RgbaFixture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;

    void Set(uint32_t x, uint32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    const uint8_t* At(uint32_t x, uint32_t y) const { return rgba.data() + 4 * (size_t{width} * y + x); }
};

// A smooth picture of width x height (red across, green down, blue constant), opaque.
RgbaFixture GradientFixture(uint32_t width, uint32_t height);

// quality 0..100; withAlpha keeps the fixture's alpha as the file's alpha plane.
std::vector<uint8_t> EncodeHeic(const RgbaFixture& picture, int quality, bool withAlpha);

// Lossless when quality is negative. exifOrientation 0 writes no EXIF chunk.
std::vector<uint8_t> EncodeWebp(const RgbaFixture& picture, int quality, int exifOrientation = 0);

bool WriteBytes(const char* path, const std::vector<uint8_t>& bytes);
