#pragma once
// Reading one picture file of the image browser for its cell. Safe to run on a worker thread:
// it touches no widget and no shared state (the desktop's thumbnail cache is written whole or not at
// all), and the decoded picture is gone when it returns; only the shown pixels at the drawn size
// remain.

#include <cstdint>
#include <string>

#include <QtGlobal>

#include "browsers/ThumbnailCell.h"
#include "codecs/PictureFormats.h"

// The browser lists and loads the kinds in the order of the table of picture formats.
using ThumbnailKind = PictureKind;
constexpr size_t kThumbnailKindCount = kPictureFormatCount;

// The picture at path read with its format's loader (colorMode as the loaders take it) and made
// ready for a cell of the given pitch; loaded 0 when the file cannot be read or decoded, or is a
// clip file of a kind above 11. Formats that can decode at a reduced size (JPEG) do so, no smaller
// than the drawn size; the natural size reported is the file's.
// The desktop's thumbnail cache is asked first and given what was read (CacheOrFile), or only
// the file is read (FileOnly). ratio is the screen's device pixels per unit: the shown pixels are
// made at that many pixels a unit so they are sharp on a high-density screen.
enum class ThumbnailSource { CacheOrFile, FileOnly };
ThumbnailPicture ReadThumbnailPicture(ThumbnailKind kind, const std::string& path, int colorMode, int pitch,
                                      ThumbnailSource source = ThumbnailSource::CacheOrFile, qreal ratio = 1.0);

// The divisor (8, 4, 2 or 1) for decoding a width x height picture: the largest that keeps the
// decoded picture at least as large as its drawn size in both directions.
unsigned ThumbnailJpegDivisor(uint32_t width, uint32_t height, int pitch);
