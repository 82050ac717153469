#include "codecs/PngLoader.h"

#include "codecs/PictureAdoption.h"
#include "imaging/DibMask.h"

int SetFromPngDecoded(PngDecodeResult decoded, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    if (!decoded.picture)
        return 0;
    DibBlock mask = decoded.mask ? std::move(decoded.mask) : DibMaskFromWhite(decoded.picture);
    if (!mask)
        return 0;
    return AdoptLoadedPicture(std::move(decoded.picture), std::move(mask), 5, nColorMode, ColorModeHalves::ReduceOnly,
                              out)
               .Ok();
}

int LoadPng(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return SetFromPngDecoded(PngDecode(path), nColorMode, out);
}
