#pragma once
// What a picture loader hands to the image clip: the picture in palette or true-colour form, its
// mask, their palettes and the clip's bookkeeping, all without any GUI type. The loaders fill it
// completely on success and leave it empty on failure.

#include "imaging/CPalette.h"
#include "imaging/DibBlock.h"
#include "imaging/Geometry.h"

struct LoadedPicture {
    DibBlock picture;
    DibBlock mask;  // null when allShown
    CPalette picturePalette;  // empty for a true-colour picture
    CPalette maskPalette;
    int kind = 0;  // the clip file's kind word, 5 for pictures from any other source
    int width = 0;
    int height = 0;
    int colorCount = 0;  // 0 for a true-colour picture, 256 for a palette picture
    bool allShown = false;  // no pixel is transparent: no mask block is kept (a photo's usual case)

    void Clear() { *this = LoadedPicture{}; }
};

// The loaders' colour-mode argument: keep pictures in true colour or in 256-colour form.
constexpr int kColorModeTrueColor = 0;
constexpr int kColorMode256 = 256;
