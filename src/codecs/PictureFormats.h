#pragma once
// The one table of picture formats: every place that reads a picture file (import into a card,
// reloading a card's pictures, the image browser, hagiro-cli decode and op) finds the format
// here by the file's extension and loads through the row's loader. A new format is one row and
// its loader.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"

// One value per row, in the table's order.
enum class PictureKind { Gif, Jpeg, Bmp, Clp, Png, Heif, Webp };
inline constexpr size_t kPictureFormatCount = 7;

// The fixed first line of the box when reading fails where the message names the kind (reloading
// a card's picture, hagiro-cli). The words are chosen at the edge (platform/PictureMessages).
enum class PictureFailureMessage {
    CannotRead,  // "うまくリード出来ません！！"
    Bmp,
    Gif,
    Clp,  // a clip file of a kind above 11
    Clp1,
    Clp2,
    Png,
    ClipByKind,  // a table entry only: Clp, Clp1 or Clp2, after the file's kind word
};

struct PictureLoadOptions {
    int colorMode = kColorModeTrueColor;
    // Previews: given the stored width and height, the divisor (1, 2, 4 or 8) by which a format
    // that can decode at a reduced size should shrink the picture. Empty: full size.
    std::function<unsigned(uint32_t width, uint32_t height)> reduce;
};

struct PictureLoadResult {
    PictureStatus status;  // success (perhaps with a warning) or why not
    int clipKind = 0;  // a clip file's kind word
    uint32_t storedWidth = 0;  // the size the file stores, when it was decoded smaller; else 0
    uint32_t storedHeight = 0;

    explicit operator bool() const { return status.Ok(); }
};

using PictureLoader = PictureLoadResult (*)(const std::string& path, const PictureLoadOptions& options,
                                            LoadedPicture& out);
// The same decoder over a file's bytes already in memory (a photo the card carries).
using PictureBytesLoader = PictureLoadResult (*)(std::span<const uint8_t> file, const PictureLoadOptions& options,
                                                 LoadedPicture& out);

struct PictureFormat {
    PictureKind kind;
    std::string_view extension;  // lower case, without the dot
    PictureLoader load;
    PictureBytesLoader loadBytes;
    PictureFailureMessage failure;
    std::string_view otherExtension;  // a second spelling in common use ("jpeg"), or empty
};

// Every format, in the order the image browser lists them.
std::span<const PictureFormat> PictureFormats();

// The format of the file's extension (after the last dot of its name, in any letter case); null
// when there is none or it names no picture format.
const PictureFormat* PictureFormatOf(std::string_view path);
const PictureFormat& PictureFormatFor(PictureKind kind);

// The message for a failed load: the row's own, or for clip files the one its kind word calls for.
PictureFailureMessage FailureMessageOf(const PictureFormat& format, const PictureLoadResult& result);

// Loads the file at path with its format's loader; NotThisFormat when no format has its extension.
PictureLoadResult LoadPictureFile(const std::string& path, const PictureLoadOptions& options, LoadedPicture& out);
// The bytes of a file named path, decoded by the format of path's extension; NotThisFormat when no
// format has it, TooLarge when the bytes are more than any file of a picture may be.
PictureLoadResult LoadPictureBytes(std::string_view path, std::span<const uint8_t> file,
                                   const PictureLoadOptions& options, LoadedPicture& out);
