#pragma once
// Putting a card's photos into the card and taking them out again: the photo file of every
// present picture goes into the card's packed photos (a photo the card already carries for that
// path is kept as it is, so a packed card saves again without its photo files), and unpacking
// writes them out as files and points the pictures at them.

#include <string>
#include <vector>

class CHagiroDoc;

// The save dialog's check box, and the menu entry that makes it checked from the start.
inline constexpr const char* kSavePackPhotosOption = "写真をカードに含めて保存";

enum class PackFault {
    None,
    CannotRead,  // a photo's file could not be read (path, reason)
    PhotoTooLarge,  // a photo's file is larger than any picture (path)
    CardTooLarge,  // with its photos the card would be larger than a card file may be
};

struct PackResult {
    PackFault fault = PackFault::None;
    std::string path;  // the photo's file (UTF-8)
    std::string reason;  // the system's reason
    // Saving without packing: the photos kept in the card all the same, their files not being there.
    std::vector<std::string> keptWithoutFile;

    explicit operator bool() const { return fault == PackFault::None; }
};

enum class PackChoice {
    All,  // every present picture's photo
    OnlyWithoutFile,  // only the carried photos whose files are not there (nothing is lost)
};

// Builds the card's packed photos for its present pictures. On failure the card is unchanged.
PackResult PackCardPhotos(CHagiroDoc& card, PackChoice choice);

enum class UnpackFault {
    None,
    NothingPacked,  // the card carries no photos
    NameNotCardPath,  // the new path cannot be kept in the card (not Shift-JIS, too long)
    CannotWrite,  // a photo file could not be written (path, reason)
};

struct UnpackResult {
    UnpackFault fault = UnpackFault::None;
    std::string path;  // the file concerned (the file system's bytes)
    std::string reason;  // the system's reason
    std::vector<std::string> written;  // the photo files written (the file system's bytes)

    explicit operator bool() const { return fault == UnpackFault::None; }
};

// Writes each carried photo that a picture uses into folder (the file system's bytes) under its
// own file name, never over another file (a file there with the same bytes is used as it is),
// points those pictures at the files and drops the packed photos. On failure the card is
// unchanged; the photos already written stay.
UnpackResult UnpackCardPhotos(CHagiroDoc& card, const std::string& folder);

// What the user reads about a failed packing or unpacking (UTF-8), the file and reason on lines
// of their own; and about the photos kept in a card saved without packing.
std::string PackFailureText(const PackResult& result);
std::string UnpackFailureText(const UnpackResult& result);
std::string KeptWithoutFileText(const PackResult& result);
