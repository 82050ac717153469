/*
 * Picks a loader by a path's extension and runs it on the file or on bytes already in memory.
 * kFormats ties each kind to its extensions, its two loaders and its failure message, and small
 * adapters give the different codecs the one signature the table needs. LoadPictureFile and
 * LoadPictureBytes both clear the output, look up the format and call through the table.
 * Afterwards FailureMessageOf can turn the format and the result into the message to show.
 */
#include "codecs/PictureFormats.h"

#include <algorithm>
#include <array>

#include "codecs/BmpLoader.h"
#include "codecs/ClipFile.h"
#include "codecs/ClipLoader.h"
#include "codecs/GifDecode.h"
#include "codecs/GifLoader.h"
#include "codecs/JpegDecode.h"
#include "codecs/JpegLoader.h"
#include "codecs/PngLoader.h"
#include "codecs/RgbaLoader.h"
#include "imaging/DibBlock.h"

namespace {

// Like the other plain adapters, it fills only the status; the rest of the result keeps its
// defaults.
PictureLoadResult LoadGifFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadGif(path, options.colorMode, out)};
}

// A decoded JPEG into the picture; a reduced one tells the size the file stores.
PictureLoadResult FromJpeg(JpegPicture decoded, const PictureLoadOptions& options, LoadedPicture& out)
{
    PictureLoadResult result;
    // The stored sizes must be copied before decoded is moved away below.
    if (options.reduce) {
        result.storedWidth = decoded.fileWidth;
        result.storedHeight = decoded.fileHeight;
    }
    result.status = SetFromDecodedJpeg(std::move(decoded), options.colorMode, out);
    return result;
}

PictureLoadResult LoadJpegFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    // A reduce of zero means a full decode; any other value is handed on to the scaled decoder.
    return FromJpeg(options.reduce ? JpegDecodeScaled(path, options.reduce) : JpegDecode(path), options, out);
}

PictureLoadResult LoadBmpFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadBmp(path, options.colorMode, out)};
}

PictureLoadResult LoadClipFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    PictureLoadResult result;
    // LoadClip also fills in clipKind, which FailureMessageOf needs to choose among the clip
    // messages.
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

PictureLoadResult LoadGifBytes(std::span<const uint8_t> file, const PictureLoadOptions& options, LoadedPicture& out)
{
    // Emptied before decoding starts, so nothing of an earlier picture is held while the GIF is
    // decoded.
    out.Clear();
    return {SetFromGifDib(GifDecode(file), options.colorMode, out)};
}

PictureLoadResult LoadJpegBytes(std::span<const uint8_t> file, const PictureLoadOptions& options, LoadedPicture& out)
{
    // Makes the same choice as LoadJpegFile but from memory; FromJpeg then treats both results
    // alike.
    return FromJpeg(options.reduce ? JpegDecodeScaledBytes(file.data(), file.size(), options.reduce)
                                   : JpegDecodeBytes(file.data(), file.size()),
                    options, out);
}

PictureLoadResult LoadBmpFromBytes(std::span<const uint8_t> file, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadBmpBytes(file.data(), file.size(), options.colorMode, out)};
}

PictureLoadResult LoadClipBytes(std::span<const uint8_t> file, const PictureLoadOptions& options, LoadedPicture& out)
{
    out.Clear();
    PictureLoadResult result;
    // The kind is stored in the result before anything can fail, so it is there for the failure
    // message too.
    result.clipKind = ClipProbeKindBytes(file);
    // Too few bytes to tell the kind is tested first, so that it is reported as a cut-short file
    // and not as an unknown kind. Kinds from kClipKindLimit up are refused, kClip2Kind has its own
    // loader, and all the rest go to LoadClip1Bytes.
    if (result.clipKind == kClipProbeShort)
        result.status = PictureStatus::CutShortAt(file.size());
    else if (result.clipKind >= kClipKindLimit)
        result.status =
            PictureStatus::UnsupportedVariant(PictureVariant::ClipKind, static_cast<uint32_t>(result.clipKind));
    else if (result.clipKind == kClip2Kind)
        result.status = LoadClip2Bytes(file, options.colorMode, out);
    else
        result.status = LoadClip1Bytes(file, options.colorMode, out);
    return result;
}

PictureLoadResult LoadPngFromBytes(std::span<const uint8_t> file, const PictureLoadOptions& options, LoadedPicture& out)
{
    return {LoadPngBytes(file.data(), file.size(), options.colorMode, out)};
}

PictureLoadResult LoadHeifFromBytes(std::span<const uint8_t> file, const PictureLoadOptions& options,
                                    LoadedPicture& out)
{
    return {LoadHeifBytes(file.data(), file.size(), options.colorMode, out)};
}

PictureLoadResult LoadWebpFromBytes(std::span<const uint8_t> file, const PictureLoadOptions& options,
                                    LoadedPicture& out)
{
    return {LoadWebpBytes(file.data(), file.size(), options.colorMode, out)};
}

// The entries stand in the order of PictureKind, which the assertions below enforce. A new format
// needs its entry at the place its kind's value gives. Extensions are written in lower case, as
// SameLetters expects.
constexpr std::array kFormats = {
    PictureFormat{PictureKind::Gif, "gif", LoadGifFile, LoadGifBytes, PictureFailureMessage::Gif},
    PictureFormat{PictureKind::Jpeg, "jpg", LoadJpegFile, LoadJpegBytes, PictureFailureMessage::CannotRead, "jpeg"},
    PictureFormat{PictureKind::Bmp, "bmp", LoadBmpFile, LoadBmpFromBytes, PictureFailureMessage::Bmp},
    PictureFormat{PictureKind::Clp, "clp", LoadClipFile, LoadClipBytes, PictureFailureMessage::ClipByKind},
    PictureFormat{PictureKind::Png, "png", LoadPngFile, LoadPngFromBytes, PictureFailureMessage::Png},
    PictureFormat{PictureKind::Heif, "heic", LoadHeifFile, LoadHeifFromBytes, PictureFailureMessage::CannotRead,
                  "heif"},
    PictureFormat{PictureKind::Webp, "webp", LoadWebpFile, LoadWebpFromBytes, PictureFailureMessage::CannotRead},
};

static_assert(kFormats.size() == kPictureFormatCount);
// The entry at index i must hold the kind of value i. Together with the size check, this gives
// every value from 0 to kPictureFormatCount - 1 exactly one entry, which PictureFormatFor relies
// on.
static_assert(std::ranges::all_of(kFormats, [](const PictureFormat& f) {
    return static_cast<size_t>(f.kind) == static_cast<size_t>(&f - kFormats.data());
}));

// Only a is folded to lower case, and only the letters A to Z, so the locale plays no part. The
// lengths must agree as well: "JPG" equals "jpg", but "jpe" does not equal "jpeg".
bool SameLetters(std::string_view a, std::string_view lower)
{
    return std::equal(a.begin(), a.end(), lower.begin(), lower.end(), [](char c, char l) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == l;
    });
}

}  // namespace

std::span<const PictureFormat> PictureFormats()
{
    // The span points at the constant table, so it stays valid for the whole run.
    return kFormats;
}

const PictureFormat* PictureFormatOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    // The folders are cut off first, so a dot in a folder's name is not taken for an extension:
    // "/a.b/photo" has none.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return nullptr;
    // Only what follows the last dot counts: "shot.old.PNG" gives "PNG".
    const std::string_view extension = name.substr(dot + 1);
    // otherExtension is compared only when there is one. Otherwise a name ending in a dot, such as
    // "photo.", would have an empty extension that equals the empty otherExtension and match that
    // format.
    for (const PictureFormat& format : kFormats)
        if (SameLetters(extension, format.extension) ||
            (!format.otherExtension.empty() && SameLetters(extension, format.otherExtension)))
            return &format;
    return nullptr;
}

const PictureFormat& PictureFormatFor(PictureKind kind)
{
    // The result is used without a test for not found, so kind must be one of the values in the
    // table.
    return *std::find_if(kFormats.begin(), kFormats.end(), [kind](const PictureFormat& f) { return f.kind == kind; });
}

PictureFailureMessage FailureMessageOf(const PictureFormat& format, const PictureLoadResult& result)
{
    // ClipByKind is not a message itself but a sign that the clip's kind decides. Every other
    // format has one fixed message, whatever the result says.
    if (format.failure != PictureFailureMessage::ClipByKind)
        return format.failure;
    // Kinds that no loader takes get the general clip message; the others get the one for the
    // loader they were sent to.
    if (result.clipKind >= kClipKindLimit)
        return PictureFailureMessage::Clp;
    return result.clipKind == kClip2Kind ? PictureFailureMessage::Clp2 : PictureFailureMessage::Clp1;
}

PictureLoadResult LoadPictureFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out)
{
    // Cleared before the lookup, so an unknown extension also leaves out empty.
    out.Clear();
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr)
        return {PictureStatus::Fail(PictureFault::NotThisFormat)};
    // The extension alone chooses the loader; the content is not looked at here.
    return format->load(path, options, out);
}

PictureLoadResult LoadPictureBytes(std::string_view path, std::span<const uint8_t> file,
                                   const PictureLoadOptions& options, LoadedPicture& out)
{
    out.Clear();
    // path serves only to find the format by its extension; no file is opened, and the data comes
    // from the bytes given.
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr)
        return {PictureStatus::Fail(PictureFault::NotThisFormat)};
    // As a file of that size is refused before it is read.
    if (file.size() > DibBlock::kMaxBytes)
        return {PictureStatus::Fail(PictureFault::TooLarge)};
    return format->loadBytes(file, options, out);
}
