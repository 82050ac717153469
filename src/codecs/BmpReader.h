#pragma once
// Reads a Windows bitmap file into a block that holds the file's bytes from offset 14 on and is
// as long as the whole file; the pixel rows follow the colour table in the block.
//
// The rows are read from where the file header says they start (bfOffBits) when that lies at or
// after the end of the colour table and all rows fit from there; otherwise (0, inside the table,
// past the end, rows that would not fit) from the end of the colour table, as long as they fit.
//
// Refused, with the reason: a file without the "BM" signature, one too short for its headers or
// rows (CutShort), a header other than the 40-byte information header, a compressed or top-down
// file, a bit count other than 1, 4, 8 or 24 (Unsupported), a side of 0 or below (BadSize), a side
// above 65535 or more than kMaxPicturePixels (TooLarge), a colour table longer than the pixels can
// index (Corrupt). Everything is checked from the headers before the picture is allocated.

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/PictureStatus.h"
#include "imaging/DibBlock.h"

constexpr size_t kBmpFileHeaderSize = 14;

// The file's bytes in memory.
PictureStatus BmpRead(const uint8_t* data, size_t size, DibBlock& out);
// The file at path (a regular file only).
PictureStatus BmpReadFile(const std::string& path, DibBlock& out);
