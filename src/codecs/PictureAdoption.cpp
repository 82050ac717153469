/*
 * Turns a decoded picture and its mask into a LoadedPicture. Both public functions end in
 * AdoptMasked, which applies the colour-mode rule, takes the colour count and palettes from the
 * result, and hands everything over in one move. Masks are made from the picture before that rule
 * can change its colours.
 */
#include "codecs/PictureAdoption.h"

#include "codecs/DibReduceTo8.h"
#include "imaging/DibCreate.h"
#include "imaging/DibMask.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"

DibBlock ApplyColorModeRule(DibBlock picture, int nColorMode, ColorModeHalves halves)
{
    if (!picture)
        return picture;
    // A count of 0 is taken as true colour. Pictures with other palette sizes, such as 16 colours,
    // match neither case and pass through unchanged.
    const uint32_t colors = DibGetColorCount(picture.Data()) & 0xFFFF;
    if (colors == 0 && nColorMode == kColorMode256 && halves != ColorModeHalves::ExpandOnly)
        return DibReduceTo8(picture);
    if (colors == 256 && nColorMode == kColorModeTrueColor && halves != ColorModeHalves::ReduceOnly)
        return DibExpand8To24(picture);
    return picture;
}

namespace {

// The table an all-shown mask would carry, taken from a one-pixel mask of that kind.
bool AllShownMaskPalette(CPalette& palette)
{
    const DibBlock sample = DibAllShownMask(1, 1);
    return sample && DibCreatePalette(sample, palette);
}

// A null mask stands for one shown throughout when allShown.
PictureStatus AdoptMasked(DibBlock picture, DibBlock mask, bool allShown, int kind, int nColorMode,
                          ColorModeHalves halves, LoadedPicture& out)
{
    // Every step that can fail here fails for want of memory: the picture was checked when read.
    const PictureStatus noMemory = PictureStatus::Fail(PictureFault::OutOfMemory);
    // out is emptied first and filled only by the move at the end, so a failure at any step
    // between leaves it empty.
    out.Clear();
    if (!picture || (!mask && !allShown))
        return noMemory;
    LoadedPicture loaded;
    loaded.kind = kind;
    // The sizes are read before the picture is moved into the colour-mode rule.
    loaded.width = DibGetWidth(picture.Data());
    loaded.height = DibGetHeight(picture.Data());
    loaded.mask = std::move(mask);
    loaded.allShown = allShown;
    loaded.picture = ApplyColorModeRule(std::move(picture), nColorMode, halves);
    if (!loaded.picture)
        return noMemory;
    loaded.colorCount = static_cast<int>(DibGetColorCount(loaded.picture.Data()) & 0xFFFF);
    // A picture without a colour table has no palette to make, so failing here counts only when
    // there are colours.
    if (!DibCreatePalette(loaded.picture, loaded.picturePalette) && loaded.colorCount != 0)
        return noMemory;
    if (!(allShown ? AllShownMaskPalette(loaded.maskPalette) : DibCreatePalette(loaded.mask, loaded.maskPalette)))
        return noMemory;
    out = std::move(loaded);
    return {};
}

}  // namespace

PictureStatus AdoptLoadedPicture(DibBlock picture, DibBlock mask, int kind, int nColorMode, ColorModeHalves halves,
                                 LoadedPicture& out)
{
    // With allShown false, a null mask means that building it failed, and it is reported as
    // OutOfMemory.
    return AdoptMasked(std::move(picture), std::move(mask), false, kind, nColorMode, halves, out);
}

PictureStatus AdoptWhiteMaskedPicture(DibBlock picture, int kind, int nColorMode, ColorModeHalves halves,
                                      LoadedPicture& out)
{
    if (DibWhiteRuleShowsAll(picture))
        return AdoptMasked(std::move(picture), {}, true, kind, nColorMode, halves, out);
    // The mask has to be built before the next line moves the picture away.
    DibBlock mask = DibMaskFromWhite(picture);
    return AdoptMasked(std::move(picture), std::move(mask), false, kind, nColorMode, halves, out);
}
