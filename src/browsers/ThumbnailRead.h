#pragma once
// Reading one picture file of the image browser for its cell. Safe to run on a worker thread:
// it touches no widget and no shared state, and the decoded picture is gone when it returns;
// only the shown pixels at the drawn size remain.

#include <cstdint>
#include <string>

#include "browsers/ThumbnailCell.h"

// The four kinds, in the order the browser lists and loads them.
enum class ThumbnailKind { Gif, Jpeg, Bmp, Clp };
constexpr int kThumbnailKindCount = 4;

// The picture at path read as its kind with the loaders (colorMode as they take it) and made
// ready for a cell of the given pitch; loaded 0 when the file cannot be read or decoded, or is a
// clip file of a kind above 11. JPEG photos are decoded at a reduced size no smaller than the
// drawn size; the natural size reported is the file's.
ThumbnailPicture ReadThumbnailPicture(ThumbnailKind kind, const std::string& path, int colorMode, int pitch);

// The divisor (8, 4, 2 or 1) for decoding a width x height JPEG: the largest that keeps the
// decoded picture at least as large as its drawn size in both directions.
unsigned ThumbnailJpegDivisor(uint32_t width, uint32_t height, int pitch);
