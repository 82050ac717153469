/*
 * Turns a picture file into a filled clip. ReloadPicture picks the kind from the extension, probes
 * clip files for their kind word, decodes into a new clip and hands it over only on success,
 * otherwise telling the user what failed. GIF files take their own route through ReadGifFile,
 * because their transparency has to reach the clip along with the pixels.
 */
#include "editor/PictureImport.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <vector>

#include "codecs/ClipFile.h"
#include "codecs/JpegDecode.h"
#include "codecs/LoadedPicture.h"
#include "codecs/PictureFile.h"
#include "editor/HandOff.h"
#include "model/CClipDIB2.h"
#include "platform/MessageService.h"

namespace {

void Tell(const char* text) { AfxMessage(QString::fromUtf8(text), MsgIcon::Information); }

const char* ReloadFailure(PictureKind kind, int clipKind)
{
    switch (kind) {
    case PictureKind::Bmp:
        return kMsgBmpReload;
    case PictureKind::Gif:
        return kMsgGifReload;
    case PictureKind::Clp:
        return clipKind == kClip2Kind ? kMsgClp2Reload : kMsgClp1Reload;
    // JPEG has no message of its own and gets the general one.
    default:
        return kMsgCannotRead;
    }
}

} // namespace

PictureKind PictureKindOf(std::string_view path)
{
    // The folder part is cut off first, so a dot in a folder name is not taken for an extension:
    // "a.bmp/photo" is Unknown. Neither '/' nor '.' can be the second byte of a Shift-JIS
    // character, so searching byte by byte cannot split one.
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return PictureKind::Unknown;
    std::string extension(name.substr(dot + 1));
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F may be as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "bmp")
        return PictureKind::Bmp;
    if (extension == "clp")
        return PictureKind::Clp;
    if (extension == "gif")
        return PictureKind::Gif;
    if (extension == "jpg")
        return PictureKind::Jpg;
    return PictureKind::Unknown;
}

std::optional<GifDecodeResult> ReadGifFile(const std::string& fileSystemPath)
{
    std::vector<uint8_t> bytes;
    if (ReadPictureFile(fileSystemPath, bytes) != PictureFileResult::Read)
        return std::nullopt;
    return GifDecode(bytes);
}

int LoadPictureFile(CClipDIB2& clip, PictureKind kind, const std::string& fileSystemPath, int clipKind)
{
    switch (kind) {
    case PictureKind::Bmp:
        return clip.LoadBmp(fileSystemPath, kColorModeTrueColor);
    case PictureKind::Jpg: {
        DibBlock decoded = JpegDecode(fileSystemPath);
        // A failed decode leaves a null block and gives 0 without touching the clip.
        return !decoded.IsNull() && clip.SetFromJpegDib(std::move(decoded), kColorModeTrueColor);
    }
    case PictureKind::Clp:
        return clipKind == kClip2Kind ? clip.LoadClip2(fileSystemPath, kColorModeTrueColor)
                                      : clip.LoadClip1(fileSystemPath, kColorModeTrueColor);
    // GIF ends here as well as Unknown, so callers must decode a GIF themselves.
    default:
        return 0;
    }
}

int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path)
{
    // Dropped first, so each early return below leaves clip null; the old picture is lost even if
    // the reload fails.
    clip.reset();
    const PictureKind kind = PictureKindOf(path);
    if (kind == PictureKind::Unknown) {
        Tell(kMsgExtensionCheck);
        return 0;
    }
    const std::string fileSystemPath = FileSystemPath(path);
    int clipKind = 0;
    if (kind == PictureKind::Clp) {
        clipKind = ClipProbeKind(fileSystemPath);
        // Checked before any loading, since LoadPictureFile treats each kind other than CLP2 as
        // CLP1.
        if (clipKind >= kClipKindLimit) {
            Tell(kMsgClpReload);
            return 0;
        }
    }
    auto made = std::make_unique<CClipDIB2>();
    int loaded = 0;
    if (kind == PictureKind::Gif) {
        std::optional<GifDecodeResult> decoded = ReadGifFile(fileSystemPath);
        // Stops at the first failure: file not read, nothing decoded, or the clip refusing the
        // picture.
        loaded = decoded && !decoded->picture.IsNull() &&
                 made->SetFromGifDib(std::move(decoded->picture), decoded->transparent, decoded->transparentIndex,
                                     kColorModeTrueColor);
    } else {
        loaded = LoadPictureFile(*made, kind, fileSystemPath, clipKind);
    }
    if (!loaded) {
        Tell(ReloadFailure(kind, clipKind));
        return 0;
    }
    clip = std::move(made);
    return 1;
}
