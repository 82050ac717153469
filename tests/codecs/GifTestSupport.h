#pragma once
// Small GIF fixtures built byte by byte, and giflib as an independent decoder of our files.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "imaging/DibBlock.h"

// Appends the blocks of a GIF file in the order the test writes them.
class GifBuilder {
public:
    // Header and logical screen; a global table of 2^(sizeBits + 1) entries when given.
    GifBuilder(uint16_t screenWidth, uint16_t screenHeight, const std::vector<uint8_t>& globalRgb = {});

    GifBuilder& Bytes(std::initializer_list<uint8_t> bytes);
    GifBuilder& Bytes(const std::vector<uint8_t>& bytes);
    GifBuilder& GraphicControl(uint8_t packed, uint8_t transparentIndex);
    // Image descriptor (local table when localRgb is not empty), minimum code size and the code
    // stream cut into sub-blocks of at most 255 bytes, then the terminator.
    GifBuilder& Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height, bool interlaced,
                      uint8_t minimumCodeSize, const std::vector<uint8_t>& codeStream,
                      const std::vector<uint8_t>& localRgb = {});
    GifBuilder& Trailer();

    const std::vector<uint8_t>& Data() const { return m_data; }

private:
    std::vector<uint8_t> m_data;
};

// The packed byte's size field for a table of the given entry count (a power of two, 2..256).
uint8_t GifTableSizeBits(size_t entries);

struct GiflibFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;  // top row first
    std::vector<uint8_t> rgb;  // the frame's colour map (local, else global), 3 bytes per entry
    int transparentIndex = -1;  // from the frame's graphic control block, -1 when none
};

// Every frame of the file as giflib's DGifSlurp reads it; empty when giflib refuses the file.
std::vector<GiflibFrame> DecodeWithGiflib(const std::vector<uint8_t>& file);

// Pixel index at (x, y), y counted from the top, of an 8-bit block.
uint8_t IndexAt(const DibBlock& block, uint32_t x, uint32_t y);

std::vector<uint8_t> ReadWholeFile(const std::string& path);
