#pragma once
// The program's clip files (".clp"): a picture already cut out, with what makes its background
// transparent. Every clip file starts with an 8-byte header whose first 16-bit word is the kind.
//
// CLP1 (kind 0 or 11, version word 1): N outline points (x, y as 16-bit words, y counting lines
// from 1 at the top), a 14-byte "BM" file header, then a packed DIB to the end of the file.
// CLP2 (kind 5): the picture DIB's length S (32 bits at byte 4), the picture, then the mask's
// 40-byte header, its 256-entry table and biSizeImage bytes of mask rows.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codecs/PictureStatus.h"
#include "imaging/DibBlock.h"
#include "imaging/Geometry.h"

// Probe results besides the kind word itself.
constexpr int kClipProbeCannotOpen = 100;
constexpr int kClipProbeReadError = 200;
constexpr int kClipProbeShort = 300;

// The kind word of the clip file at path, or one of the three results above.
int ClipProbeKind(const std::string& path);
// The same with the reason when there is no kind word to read.
PictureStatus ClipProbe(const std::string& path, int& kind);
// The same for a file in memory (kClipProbeShort below 8 bytes).
int ClipProbeKindBytes(std::span<const uint8_t> file);

// More outline points than this do not fit the reader's buffer; such files are refused.
constexpr uint16_t kClp1MaxPoints = 5000;

struct Clp1Contents {
    DibBlock picture;  // as long as the DIB plus 14 zero bytes
    std::vector<POINT> points;
};

// Refused with the reason: a kind other than 0 or 11, a version other than 1, more than 5000
// points, a short file, a missing "BM", a side of 0 or below or a picture over the pixel limit
// (from its header, before anything is allocated), or a picture in neither the palette nor the
// true-colour form.
PictureStatus Clp1Read(std::span<const uint8_t> file, Clp1Contents& out);

struct Clp2Contents {
    DibBlock picture;  // S bytes
    DibBlock mask;  // S bytes: header, table and rows as read, zero after them
    int kind = 0;
};

// Refused with the reason: a short file, a mask (40 + 1024 + biSizeImage bytes) that does not
// fit in S bytes, a picture whose header gives a side of 0 or below, too many pixels or neither
// form, or a mask that is not an 8-bit block of the picture's size.
PictureStatus Clp2Read(std::span<const uint8_t> file, Clp2Contents& out);
