#include "codecs/PictureFormats.h"

#include <algorithm>
#include <array>

#include "codecs/BmpLoader.h"
#include "codecs/ClipLoader.h"
#include "codecs/GifLoader.h"
#include "codecs/JpegDecode.h"
#include "codecs/JpegLoader.h"
#include "codecs/PngLoader.h"
#include "codecs/RgbaLoader.h"

namespace {

PictureLoadResult LoadGifFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadGif(path, options.colorMode, out)};
}

PictureLoadResult LoadJpegFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    JpegPicture decoded = options.reduce ? JpegDecodeScaled(path, options.reduce) : JpegDecode(path);
    PictureLoadResult result;
    if (options.reduce) {
        result.storedWidth = decoded.fileWidth;
        result.storedHeight = decoded.fileHeight;
    }
    result.status = SetFromDecodedJpeg(std::move(decoded), options.colorMode, out);
    return result;
}

PictureLoadResult LoadBmpFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadBmp(path, options.colorMode, out)};
}

PictureLoadResult LoadClipFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    PictureLoadResult result;
    result.status = LoadClip(path, options.colorMode, out, result.clipKind);
    return result;
}

PictureLoadResult LoadPngFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadPng(path, options.colorMode, out)};
}

PictureLoadResult LoadHeifFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadHeif(path, options.colorMode, out)};
}

PictureLoadResult LoadWebpFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadWebp(path, options.colorMode, out)};
}

constexpr std::array kFormats = {
    PictureFormat{PictureKind::Gif, "gif", LoadGifFile, PictureFailureMessage::Gif},
    PictureFormat{PictureKind::Jpeg, "jpg", LoadJpegFile, PictureFailureMessage::CannotRead, "jpeg"},
    PictureFormat{PictureKind::Bmp, "bmp", LoadBmpFile, PictureFailureMessage::Bmp},
    PictureFormat{PictureKind::Clp, "clp", LoadClipFile, PictureFailureMessage::ClipByKind},
    PictureFormat{PictureKind::Png, "png", LoadPngFile, PictureFailureMessage::Png},
    PictureFormat{PictureKind::Heif, "heic", LoadHeifFile, PictureFailureMessage::CannotRead, "heif"},
    PictureFormat{PictureKind::Webp, "webp", LoadWebpFile, PictureFailureMessage::CannotRead},
};

static_assert(kFormats.size() == kPictureFormatCount);
static_assert(std::ranges::all_of(kFormats, [](const PictureFormat& f) {
    return static_cast<size_t>(f.kind) == static_cast<size_t>(&f - kFormats.data());
}));

bool SameLetters(std::string_view a, std::string_view lower)
{
    return std::equal(a.begin(), a.end(), lower.begin(), lower.end(), [](char c, char l) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == l;
    });
}

}  // namespace

std::span<const PictureFormat> PictureFormats()
{
    return kFormats;
}

const PictureFormat* PictureFormatOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return nullptr;
    const std::string_view extension = name.substr(dot + 1);
    for (const PictureFormat& format : kFormats)
        if (SameLetters(extension, format.extension) ||
            (!format.otherExtension.empty() && SameLetters(extension, format.otherExtension)))
            return &format;
    return nullptr;
}

const PictureFormat& PictureFormatFor(PictureKind kind)
{
    return *std::find_if(kFormats.begin(), kFormats.end(), [kind](const PictureFormat& f) { return f.kind == kind; });
}

PictureFailureMessage FailureMessageOf(const PictureFormat& format, const PictureLoadResult& result)
{
    if (format.failure != PictureFailureMessage::ClipByKind)
        return format.failure;
    if (result.clipKind >= kClipKindLimit)
        return PictureFailureMessage::Clp;
    return result.clipKind == kClip2Kind ? PictureFailureMessage::Clp2 : PictureFailureMessage::Clp1;
}

PictureLoadResult LoadPictureFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    out.Clear();
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr)
        return {PictureStatus::Fail(PictureFault::NotThisFormat)};
    return format->load(path, options, out);
}
