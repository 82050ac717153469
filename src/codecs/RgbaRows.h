#pragma once
// Turns the four-byte rows a picture library hands back (PNG, HEIF, WebP) into our picture and
// its mask: a 24-bit block with bottom-up rows and, where the file carries transparency, an 8-bit
// mask hiding exactly the pixels of alpha 0. A partly transparent pixel is shown, its colour laid
// over white, the colour of the card it will most often stand on.

#include <cstddef>
#include <cstdint>

#include "codecs/PictureStatus.h"
#include "imaging/DibBlock.h"
#include "imaging/DibCreate.h"

// The order of the colour bytes in each four-byte pixel; alpha is always the fourth.
enum class ChannelOrder { Bgra, Rgba };

// A gray ramp: the mask's table, entry 0 black and entry 255 white.
PaletteEntries GrayRampEntries();

// Rows from the top, each stride bytes from the next, into picture (a 24-bit block of width x
// height) and, when mask is given, into it (an 8-bit block of the same sides).
void SplitRgbaRows(const uint8_t* rows, size_t stride, ChannelOrder order, uint32_t width, uint32_t height,
                   DibBlock& picture, DibBlock* mask);

// What a library decoder hands to its loader: the picture and its mask (null when the file has
// no transparency), or the reason there is none.
struct RgbaPicture {
    DibBlock picture;
    DibBlock mask;
    PictureStatus status;
};

// Allocates and fills picture (and mask when withAlpha); OutOfMemory when a block cannot be had.
RgbaPicture PictureFromRgbaRows(const uint8_t* rows, size_t stride, ChannelOrder order, uint32_t width, uint32_t height,
                                bool withAlpha);

// BadSize for a side of zero or below, TooLarge for a side above 65535 (our blocks' limit), more
// pixels than any picture may hold, or rows larger than a block may be; else success.
PictureStatus CheckLibraryPictureSides(int64_t width, int64_t height);
