#pragma once
// Writes a page of 32-bit pixels (0xffRRGGBB in the machine's byte order, as a Qt RGB32 image
// holds them) as an 8-bit RGB PNG with its resolution in a pHYs chunk. Built for exported
// pages: every row is filtered with one cheap filter and deflated in the fastest way that still
// compresses well, which keeps the file lossless and writes it about twice as fast as libpng's
// default of trying every filter on every row at a higher level.

#include <cstddef>
#include <cstdint>
#include <vector>

struct PngPage {
    const uint8_t* top = nullptr;  // the top row
    size_t stride = 0;  // bytes from one row to the next
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t dotsPerMetre = 0;  // written as the horizontal and vertical resolution
};

// The whole file's bytes; empty when the page is empty, its rows do not hold its width, or
// memory runs out.
std::vector<uint8_t> PngEncodePage(const PngPage& page);
