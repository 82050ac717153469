/*
 * Brings a JPEG picture, or a block from elsewhere, into a form the adoption step takes. LoadJpeg
 * decodes, SetFromDecodedJpeg passes on the decoder's reason or warning, and SetFromJpegDib checks
 * the block and widens small palettes.
 */
#include "codecs/JpegLoader.h"

#include "codecs/JpegDecode.h"
#include "codecs/PictureAdoption.h"
#include "imaging/DibQuery.h"
#include "imaging/DibWiden.h"

PictureStatus SetFromJpegDib(DibBlock picture, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    // The size is tested first, so the header fields are read only from a block long enough to
    // hold them.
    if (!picture || picture.Size() < kInfoHeaderSize || !DibHasInfoHeader(picture.Data()) ||
        DibGetCompression(picture.Data()) != 0 || DibGetBitCount(picture.Data()) == 1)
        return PictureStatus::Fail(PictureFault::Corrupt);
    // Only blocks from elsewhere can need widening; the decoder always gives true colour.
    const uint32_t colors = DibGetColorCount(picture.Data()) & 0xFFFF;
    if (DibGetBitCount(picture.Data()) == 4)
        picture = DibUnpack4To8(picture, colors);
    else if (DibGetBitCount(picture.Data()) == 8 && colors < 256)
        picture = DibWidenPalette8(picture, colors);
    if (!picture)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    if (DibGetWidth(picture.Data()) < 0 || DibGetHeight(picture.Data()) < 0)
        return PictureStatus::Fail(PictureFault::Corrupt);
    return AdoptWhiteMaskedPicture(std::move(picture), 5, nColorMode, ColorModeHalves::ReduceOnly, out);
}

PictureStatus SetFromDecodedJpeg(JpegPicture decoded, int nColorMode, LoadedPicture& out)
{
    if (!decoded.picture) {
        // SetFromJpegDib, which otherwise clears out, is not reached on this path.
        out.Clear();
        return decoded.status;
    }
    PictureStatus adopted = SetFromJpegDib(std::move(decoded.picture), nColorMode, out);
    // Adoption returns a status of its own, so the decoder's warning is copied over; a failed
    // adoption keeps just its reason.
    if (adopted)
        adopted.warning = decoded.status.warning;
    return adopted;
}

PictureStatus LoadJpeg(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return SetFromDecodedJpeg(JpegDecode(path), nColorMode, out);
}
