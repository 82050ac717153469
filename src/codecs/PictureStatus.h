#pragma once
// Why a picture reader refused a file, with the details a user needs to understand it, and the
// one size limit every reader checks from the header before it allocates anything. The words
// the user reads are chosen at the edge (platform/PictureMessages).

#include <cstdint>

// One value per cause.
enum class PictureFault {
    None,
    CannotOpen,  // systemError holds the system's reason
    NotRegularFile,  // a folder, named pipe or device: never opened for reading, never waited on
    NotThisFormat,  // the signature is not the format's
    CutShort,  // the data ends at byte offset before the picture does
    Unsupported,  // a variant of the format this program does not read (variant, variantValue)
    BadSize,  // a side of zero or below (width x height as the header gives them)
    TooLarge,  // width x height over kMaxPicturePixels
    Corrupt,  // data that contradicts itself
    NoPicture,  // a well-formed file without a picture in it
    OutOfMemory,
};

// The variants named when a file is refused as Unsupported.
enum class PictureVariant {
    None,
    BmpBitCount,  // variantValue: bits per pixel
    BmpCompressed,  // variantValue: the compression code
    BmpTopDown,
    BmpHeader,  // variantValue: the header's length
    ClipKind,  // variantValue: the kind word
    ClipVersion,  // variantValue: the version word
    ClipPixelForm,  // neither the 256-colour nor the true-colour form (a CMYK clip, say)
    JpegFeature,  // a coding process or colour space libjpeg does not decode
    HeifCoding,  // a HEIF file whose pictures are coded in a way no decoder here reads
};

// Which kind of not-regular file was named.
enum class FileNodeKind { Folder, Pipe, Device, Other };

// What a picture may hold: enough for any camera, far below what a few header bytes could make
// us allocate.
constexpr uint64_t kMaxPicturePixels = 200'000'000;

// Something wrong that still let the picture be read.
enum class PictureWarning {
    None,
    DamagedData,  // parts of the picture could not be decoded and show as the decoder filled them
};

struct PictureStatus {
    PictureFault fault = PictureFault::None;
    PictureVariant variant = PictureVariant::None;
    uint32_t variantValue = 0;
    uint64_t offset = 0;
    int64_t width = 0;
    int64_t height = 0;
    int systemError = 0;
    FileNodeKind node = FileNodeKind::Other;
    PictureWarning warning = PictureWarning::None;

    bool Ok() const { return fault == PictureFault::None; }
    explicit operator bool() const { return Ok(); }

    static PictureStatus Fail(PictureFault fault) { return {.fault = fault}; }
    static PictureStatus CutShortAt(uint64_t offset) { return {.fault = PictureFault::CutShort, .offset = offset}; }
    static PictureStatus UnsupportedVariant(PictureVariant variant, uint32_t value = 0)
    {
        return {.fault = PictureFault::Unsupported, .variant = variant, .variantValue = value};
    }
    static PictureStatus CannotOpenFile(int systemError)
    {
        return {.fault = PictureFault::CannotOpen, .systemError = systemError};
    }
    static PictureStatus NotRegular(FileNodeKind node) { return {.fault = PictureFault::NotRegularFile, .node = node}; }
};

// BadSize for a side of zero or below, TooLarge beyond kMaxPicturePixels, else success. Every
// reader asks this of the header's sides before it allocates the picture.
inline PictureStatus CheckPictureSides(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return {.fault = PictureFault::BadSize, .width = width, .height = height};
    if (static_cast<uint64_t>(width) > kMaxPicturePixels / static_cast<uint64_t>(height))
        return {.fault = PictureFault::TooLarge, .width = width, .height = height};
    return {};
}
