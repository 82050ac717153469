#include "codecs/GifLoader.h"

#include "codecs/PictureAdoption.h"
#include "codecs/PictureFile.h"
#include "imaging/DibMask.h"
#include "imaging/DibQuery.h"

int SetFromGifDib(GifDecodeResult decoded, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    const DibBlock& picture = decoded.picture;
    if (!picture || DibGetWidth(picture.Data()) < 0 || DibGetHeight(picture.Data()) < 0)
        return 0;
    DibBlock mask = DibMaskFromIndex(picture, decoded.transparent, decoded.transparentIndex);
    return AdoptLoadedPicture(std::move(decoded.picture), std::move(mask), 5, nColorMode, ColorModeHalves::ExpandOnly,
                              out);
}

int LoadGif(const std::string& path, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    std::vector<uint8_t> bytes;
    if (ReadPictureFile(path, bytes) != PictureFileResult::Read)
        return 0;
    return SetFromGifDib(GifDecode(bytes), nColorMode, out);
}
