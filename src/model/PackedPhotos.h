#pragma once
// The photos a card carries inside itself (saved with 「写真をカードに含めて保存」), in its own
// block after the records: per photo the path the picture records name it by and the photo
// file's original bytes, so the card opens with its pictures wherever it is copied. The pictures
// are decoded from these bytes by the same decoders as files; the records keep their paths, so
// a reader that stops at the records reads the card as before.
//
// Payload, version 1: WORD count (at most one photo per picture slot), then per photo its path
// (Shift-JIS, the card's string form) and LONG length followed by that many bytes. A picture
// slot finds its photo by its path, so a picture placed twice is carried once.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/CardExtensionBlocks.h"

inline constexpr BlockMarker kPackedPhotosMarker = BlockMarkerOf("HGRPHOTO");
inline constexpr uint16_t kPackedPhotosVersion = 1;

// One photo; bytes point into the payload (or file) it was taken from and live as long as it.
struct PackedPhoto {
    std::string path;
    std::span<const uint8_t> bytes;
};

enum class PackedPhotosRead { Read, UnknownVersion, Damaged };

// The payload of the photos; empty for none.
std::vector<uint8_t> EncodePackedPhotos(std::span<const PackedPhoto> photos);
// The photos of a payload of that version; every length is checked against the bytes there. On
// anything but Read, photos is empty.
PackedPhotosRead DecodePackedPhotos(uint16_t version, std::span<const uint8_t> payload,
                                    std::vector<PackedPhoto>& photos);

// The photos the card carries (none when it has no such block or it cannot be used).
std::vector<PackedPhoto> PackedPhotosOf(const CardExtensionBlocks& blocks);
// The photo stored under path, or null.
const PackedPhoto* FindPackedPhoto(std::span<const PackedPhoto> photos, const std::string& path);
