/*
 * Takes a clip file from path or bytes to an adopted picture: the readers parse it, an outline is
 * turned into a mask, and AdoptLoadedPicture fills out. The path versions read the whole file and
 * hand it to the matching bytes version.
 */
#include "codecs/ClipLoader.h"

#include <vector>

#include "codecs/ClipFile.h"
#include "codecs/PictureAdoption.h"
#include "codecs/PictureFile.h"
#include "imaging/CRgn.h"
#include "imaging/DibMask.h"

namespace {
template <typename LoadBytes>
PictureStatus LoadFile(const std::string& path, int nColorMode, LoadedPicture& out, LoadBytes load)
{
    out.Clear();
    std::vector<uint8_t> bytes;
    if (PictureStatus read = ReadPictureFile(path, bytes); !read)
        return read;
    return load(bytes, nColorMode, out);
}
}  // namespace

PictureStatus LoadClip1Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    Clp1Contents contents;
    if (PictureStatus read = Clp1Read(file, contents); !read)
        return read;
    CRgn region;
    if (!region.CreatePolygonRgn(contents.points.data(), static_cast<int>(contents.points.size()),
                                 PolyFillMode::Winding))
        return PictureStatus::Fail(PictureFault::Corrupt);
    // The mask is made from the picture, so this must come before the picture is moved away below.
    // With the outline now a mask, the result is adopted under the CLP2 kind.
    DibBlock mask = DibMaskFromRegion(contents.picture, region);
    return AdoptLoadedPicture(std::move(contents.picture), std::move(mask), kClip2Kind, nColorMode,
                              ColorModeHalves::Both, out);
}

PictureStatus LoadClip2Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    Clp2Contents contents;
    if (PictureStatus read = Clp2Read(file, contents); !read)
        return read;
    return AdoptLoadedPicture(std::move(contents.picture), std::move(contents.mask), contents.kind, nColorMode,
                              ColorModeHalves::Both, out);
}

PictureStatus LoadClip1(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return LoadFile(path, nColorMode, out, LoadClip1Bytes);
}

PictureStatus LoadClip2(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return LoadFile(path, nColorMode, out, LoadClip2Bytes);
}

PictureStatus LoadClip(const std::string& path, int nColorMode, LoadedPicture& out, int& kind)
{
    out.Clear();
    if (PictureStatus probe = ClipProbe(path, kind); !probe)
        return probe;
    // Kinds below the limit may still be refused by their reader: 7 passes here, goes to LoadClip1
    // and is turned down by Clp1Read, which takes 0 and 11 only. The chosen reader opens the file
    // again from its start.
    if (kind >= kClipKindLimit)
        return PictureStatus::UnsupportedVariant(PictureVariant::ClipKind, static_cast<uint32_t>(kind));
    return kind == kClip2Kind ? LoadClip2(path, nColorMode, out) : LoadClip1(path, nColorMode, out);
}
