#pragma once
// Reads a Windows bitmap file into a block that holds the file's bytes from offset 14 on and is
// as long as the whole file (its last 14 bytes stay zero).
//
// Beyond the "BM" signature and the header's presence, the reader refuses anything whose pixel
// rows it could not hand on safely: a header other than the 40-byte information header, a
// compressed file, a bit count other than 1, 4, 8 or 24, a width or height of 0, below 0
// (top-down) or above 65535, a colour table longer than the pixels can index (or 256 entries),
// rows that do not start where the file header says, and rows that reach past the block.

#include <cstddef>
#include <cstdint>
#include <string>

#include "imaging/DibBlock.h"

constexpr size_t kBmpFileHeaderSize = 14;

// The file's bytes in memory; null on any failure.
DibBlock BmpRead(const uint8_t* data, size_t size);
// The file at path; null when it cannot be opened or read, or on any failure above.
DibBlock BmpReadFile(const std::string& path);
