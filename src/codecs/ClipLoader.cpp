#include "codecs/ClipLoader.h"

#include <vector>

#include "codecs/ClipFile.h"
#include "codecs/PictureAdoption.h"
#include "codecs/PictureFile.h"
#include "imaging/CRgn.h"
#include "imaging/DibMask.h"

namespace {
constexpr int kClp2Kind = 5;
constexpr int kHighestClipKind = 11;

template <typename LoadBytes>
int LoadFile(const std::string& path, int nColorMode, LoadedPicture& out, LoadBytes load)
{
    out.Clear();
    std::vector<uint8_t> bytes;
    if (ReadPictureFile(path, bytes) != PictureFileResult::Read)
        return 0;
    return load(bytes, nColorMode, out);
}
}  // namespace

int LoadClip1Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    Clp1Contents contents;
    if (!Clp1Read(file, contents))
        return 0;
    CRgn region;
    if (!region.CreatePolygonRgn(contents.points.data(), static_cast<int>(contents.points.size()), PolyFillMode::Winding))
        return 0;
    DibBlock mask = DibMaskFromRegion(contents.picture, region);
    return AdoptLoadedPicture(std::move(contents.picture), std::move(mask), kClp2Kind, nColorMode, ColorModeHalves::Both,
                              out);
}

int LoadClip2Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    Clp2Contents contents;
    if (!Clp2Read(file, contents))
        return 0;
    return AdoptLoadedPicture(std::move(contents.picture), std::move(contents.mask), contents.kind, nColorMode,
                              ColorModeHalves::Both, out);
}

int LoadClip1(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return LoadFile(path, nColorMode, out, LoadClip1Bytes);
}

int LoadClip2(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return LoadFile(path, nColorMode, out, LoadClip2Bytes);
}

int LoadClip(const std::string& path, int nColorMode, LoadedPicture& out, int& kind)
{
    out.Clear();
    kind = ClipProbeKind(path);
    if (kind > kHighestClipKind)
        return 0;
    return kind == kClp2Kind ? LoadClip2(path, nColorMode, out) : LoadClip1(path, nColorMode, out);
}
