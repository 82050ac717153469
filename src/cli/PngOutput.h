#pragma once
// Writes a picture as an RGBA PNG: the picture's colours, alpha 255 where the mask is non-zero
// and 0 where it is 0 (no mask: fully opaque). Rows of mask and picture are matched from the bottom.
// With a watermark pattern the alpha is the mask AND the pattern, the pattern's rows matched from
// the bottom too, as the export composes a watermarked picture. Encoded in memory and written
// through the one safe write; on failure reason says why and an old file is untouched.

#include <string>

#include "imaging/DibBlock.h"

bool WritePicturePng(const DibBlock& picture, const DibBlock* mask, const std::string& path, std::string& reason,
                     const DibBlock* pattern = nullptr);

// "PNGファイルを書き込めません" with the file and the reason on the second line.
std::string PngWriteFailure(const std::string& path, const std::string& reason);
