/*
 * Writes the pictures' edit lists as one marked block and reads them back. Writing encodes the
 * payload first and then puts marker, version and length before it. Reading goes the other way: it
 * recognises the marker, takes the payload out by its length, and decodes it only when the version
 * is known. Decoding fills lists of its own, and the caller's lists are replaced only when every
 * part was accepted.
 */
#include "model/CardEditBlock.h"

#include <algorithm>
#include <optional>

#include "model/Archive.h"

namespace {

// Far more than any user makes; a larger count is damage, not a card.
constexpr uint16_t kMaxEditsPerPicture = 10000;

// One picture with one edit of two arguments takes 2 + 8 + 3 + 8 = 21 bytes: the picture count,
// four words for the picture, kind and argument count, and two longs.
std::vector<uint8_t> EncodeVersion1(const CardSlots<PictureEditList>& edits, const std::vector<int>& slots)
{
    ArchiveWriter payload;
    payload.WriteWord(static_cast<uint32_t>(slots.size()));
    for (int slot : slots) {
        const PictureEditList& list = edits[static_cast<size_t>(slot)];
        payload.WriteWord(static_cast<uint32_t>(slot));
        payload.WriteWord(static_cast<uint32_t>(list.baseScaleX));
        payload.WriteWord(static_cast<uint32_t>(list.baseScaleY));
        payload.WriteWord(static_cast<uint32_t>(list.edits.size()));
        for (const PictureEdit& edit : list.edits) {
            payload.WriteWord(static_cast<uint32_t>(edit.kind));
            payload.WriteByte(static_cast<uint8_t>(edit.arguments.size()));
            for (int argument : edit.arguments)
                payload.WriteLong(argument);
        }
    }
    // Without slots the payload would still hold a zero count; returning no bytes instead tells
    // WriteCardEditBlock to write no block.
    return slots.empty() ? std::vector<uint8_t>{} : payload.Bytes();
}

std::optional<PictureEdit> ReadEdit(ArchiveReader& ar)
{
    uint16_t kind = 0;
    uint8_t count = 0;
    if (!ar.ReadWord(kind) || !ar.ReadByte(count))
        return std::nullopt;
    PictureEdit edit{static_cast<PictureEditKind>(kind), {}};
    for (uint8_t i = 0; i < count; ++i) {
        int32_t argument = 0;
        if (!ar.ReadLong(argument))
            return std::nullopt;
        edit.arguments.push_back(argument);
    }
    // The edit is completed before it is checked, so validity is judged on the completed form.
    edit = CompletedPictureEdit(std::move(edit));
    if (!IsValidPictureEdit(edit))
        return std::nullopt;
    return edit;
}

// The version 1 payload into lists, or nothing when any part of it is wrong.
std::optional<CardSlots<PictureEditList>> DecodeVersion1(std::span<const uint8_t> bytes,
                                                         const CardSlots<int>& pictureStates)
{
    ArchiveReader ar(bytes);
    CardSlots<PictureEditList> lists;
    uint16_t pictures = 0;
    if (!ar.ReadWord(pictures) || pictures > kPictureSlotCount)
        return std::nullopt;
    for (uint16_t n = 0; n < pictures; ++n) {
        uint16_t slot = 0, scaleX = 0, scaleY = 0, count = 0;
        if (!ar.ReadWord(slot) || !ar.ReadWord(scaleX) || !ar.ReadWord(scaleY) || !ar.ReadWord(count))
            return std::nullopt;
        // The slot's range is tested first because the next two tests index by it. A list already
        // active means the slot came twice in this payload.
        if (slot >= kPictureSlotCount || pictureStates[slot] != IMG_PRESENT || lists[slot].active ||
            count > kMaxEditsPerPicture)
            return std::nullopt;
        PictureEditList& list = lists[slot];
        list.active = true;
        list.baseScaleX = scaleX;
        list.baseScaleY = scaleY;
        for (uint16_t e = 0; e < count; ++e) {
            std::optional<PictureEdit> edit = ReadEdit(ar);
            if (!edit)
                return std::nullopt;
            list.edits.push_back(std::move(*edit));
        }
    }
    // Bytes left over mean the counts and the data disagree, so the whole payload is refused.
    if (ar.Remaining() != 0)
        return std::nullopt;
    return lists;
}

}  // namespace

void WriteCardEditBlock(const CardSlots<PictureEditList>& edits, const std::vector<int>& slots, ArchiveWriter& ar)
{
    const std::vector<uint8_t> payload = EncodeVersion1(edits, slots);
    if (payload.empty())
        return;
    ar.WriteBytes(kEditBlockMarker);
    ar.WriteWord(kEditBlockVersion);
    ar.WriteLong(static_cast<int32_t>(payload.size()));
    ar.WriteBytes(payload);
}

EditBlockStatus ReadCardEditBlock(ArchiveReader& ar, const CardSlots<int>& pictureStates,
                                  CardSlots<PictureEditList>& edits)
{
    // The marker is compared on a view of the unread bytes, so nothing has been consumed when the
    // answer is Absent.
    const std::span<const uint8_t> rest = ar.Rest();
    if (rest.size() < kEditBlockMarker.size() ||
        !std::equal(kEditBlockMarker.begin(), kEditBlockMarker.end(), rest.begin()))
        return EditBlockStatus::Absent;
    std::span<const uint8_t> marker;
    uint16_t version = 0;
    int32_t length = 0;
    std::span<const uint8_t> payload;
    // A negative length is refused before the cast to size_t, which would turn -1 into an enormous
    // count.
    if (!ar.ReadBytes(kEditBlockMarker.size(), marker) || !ar.ReadWord(version) || !ar.ReadLong(length) || length < 0 ||
        !ar.ReadBytes(static_cast<size_t>(length), payload))
        return EditBlockStatus::Damaged;
    // The version is looked at after the payload has been taken, which leaves the reader just past
    // the block, ready for whatever follows.
    if (version != kEditBlockVersion)
        return EditBlockStatus::UnknownVersion;
    std::optional<CardSlots<PictureEditList>> lists = DecodeVersion1(payload, pictureStates);
    if (!lists)
        return EditBlockStatus::Damaged;
    edits = std::move(*lists);
    return EditBlockStatus::Read;
}
