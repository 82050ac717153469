/*
 * Turns photos into a block payload and back. Reading copies the paths but leaves the photo bytes
 * as views into the payload. Decoding fills a local list and hands it over only once the count,
 * the records and the end of the payload have passed their checks, so a caller never gets part of
 * the photos.
 */
#include "model/PackedPhotos.h"

#include <algorithm>

#include "imaging/DibBlock.h"
#include "model/Archive.h"
#include "model/CardSlots.h"

namespace {

bool ReadPhoto(ArchiveReader& ar, PackedPhoto& photo)
{
    // The length's sign is tested before the casts, as a negative one would turn into a huge
    // unsigned size.
    int32_t length = 0;
    std::span<const uint8_t> bytes;
    // No photo file may be larger than the largest picture block, as when it is read from disk.
    if (!ar.ReadString(photo.path) || photo.path.empty() || !ar.ReadLong(length) || length <= 0 ||
        static_cast<uint64_t>(length) > DibBlock::kMaxBytes || static_cast<size_t>(length) > ar.Remaining() ||
        !ar.ReadBytes(static_cast<size_t>(length), bytes))
        return false;
    photo.bytes = bytes;
    return true;
}

}  // namespace

std::vector<uint8_t> EncodePackedPhotos(std::span<const PackedPhoto> photos)
{
    // No photos give no payload at all, since a count of 0 is refused on reading.
    if (photos.empty())
        return {};
    ArchiveWriter ar;
    ar.WriteWord(static_cast<uint32_t>(photos.size()));
    for (const PackedPhoto& photo : photos) {
        ar.WriteString(photo.path);
        ar.WriteLong(static_cast<int32_t>(photo.bytes.size()));
        ar.WriteBytes(photo.bytes);
    }
    return ar.Bytes();
}

PackedPhotosRead DecodePackedPhotos(uint16_t version, std::span<const uint8_t> payload,
                                    std::vector<PackedPhoto>& photos)
{
    photos.clear();
    if (version != kPackedPhotosVersion)
        return PackedPhotosRead::UnknownVersion;
    ArchiveReader ar(payload);
    uint16_t count = 0;
    if (!ar.ReadWord(count) || count == 0 || count > kPictureSlotCount)
        return PackedPhotosRead::Damaged;
    std::vector<PackedPhoto> read(count);
    // Each photo is compared with those read before it: for the third, the span covers read[0] and
    // read[1]. A repeated path makes the payload count as damaged.
    for (PackedPhoto& photo : read) {
        if (!ReadPhoto(ar, photo) ||
            FindPackedPhoto({read.data(), static_cast<size_t>(&photo - read.data())}, photo.path))
            return PackedPhotosRead::Damaged;
    }
    if (ar.Remaining() != 0)
        return PackedPhotosRead::Damaged;
    photos = std::move(read);
    return PackedPhotosRead::Read;
}

std::vector<PackedPhoto> PackedPhotosOf(const CardExtensionBlocks& blocks)
{
    std::vector<PackedPhoto> photos;
    // The result can be ignored here, as photos stays empty after a failure.
    if (const CardExtensionBlock* block = blocks.Find(kPackedPhotosMarker))
        DecodePackedPhotos(block->version, block->Bytes(), photos);
    return photos;
}

const PackedPhoto* FindPackedPhoto(std::span<const PackedPhoto> photos, const std::string& path)
{
    const auto found =
        std::find_if(photos.begin(), photos.end(), [&](const PackedPhoto& photo) { return photo.path == path; });
    return found == photos.end() ? nullptr : &*found;
}
