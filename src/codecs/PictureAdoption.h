#pragma once
// The steps every picture loader ends with once it holds a picture and its mask: the
// colour-mode rule (each loader applies the halves its format calls for), the sizes, and the
// palettes of picture and mask. The clip that adopts the picture places it.

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"

enum class ColorModeHalves {
    Both,  // reduce true colour in 256-colour mode, expand 256 colours in full-colour mode
    ReduceOnly,  // only reduce true colour in 256-colour mode
    ExpandOnly,  // only expand 256 colours in full-colour mode
};

// A true-colour picture reduced with DibReduceTo8 when nColorMode is 256, a 256-colour picture
// expanded with DibExpand8To24 when it is 0, as far as halves allows; otherwise the picture
// itself. Null when the conversion fails.
DibBlock ApplyColorModeRule(DibBlock picture, int nColorMode, ColorModeHalves halves);

// Fills out from picture and mask (the mask already built from the picture as read): kind, sizes,
// the colour-mode rule, and both palettes. The
// colour count is taken after the rule, so it always describes the picture held. OutOfMemory
// with out left empty when a conversion or a palette fails.
PictureStatus AdoptLoadedPicture(DibBlock picture, DibBlock mask, int kind, int nColorMode, ColorModeHalves halves,
                                 LoadedPicture& out);

// As AdoptLoadedPicture with the mask of the white rule (DibMaskFromWhite of the picture as
// read); a picture the rule hides nothing of gets no mask block (allShown) rather than one of its
// size shown throughout.
PictureStatus AdoptWhiteMaskedPicture(DibBlock picture, int kind, int nColorMode, ColorModeHalves halves,
                                      LoadedPicture& out);
