/*
 * Turns a decoded GIF into a clip's picture: it checks the sides, derives a mask from the
 * transparent index and passes both blocks to the shared adoption step, with LoadGif reading and
 * decoding the file first.
 */
#include "codecs/GifLoader.h"

#include "codecs/PictureAdoption.h"
#include "codecs/PictureFile.h"
#include "imaging/DibMask.h"
#include "imaging/DibQuery.h"

PictureStatus SetFromGifDib(GifDecodeResult decoded, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    const DibBlock& picture = decoded.picture;
    if (!picture)
        return decoded.status.Ok() ? PictureStatus::Fail(PictureFault::NoPicture) : decoded.status;
    if (const PictureStatus sides = CheckPictureSides(DibGetWidth(picture.Data()), DibGetHeight(picture.Data()));
        !sides)
        return sides;
    // Has to come before the move below, because picture is only a reference to decoded.picture,
    // which is given away there.
    DibBlock mask = DibMaskFromIndex(picture, decoded.transparent, decoded.transparentIndex);
    return AdoptLoadedPicture(std::move(decoded.picture), std::move(mask), 5, nColorMode, ColorModeHalves::ExpandOnly,
                              out);
}

PictureStatus LoadGif(const std::string& path, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    std::vector<uint8_t> bytes;
    if (PictureStatus read = ReadPictureFile(path, bytes); !read)
        return read;
    return SetFromGifDib(GifDecode(bytes), nColorMode, out);
}
