/*
 * Turns a card's stamps into the bytes of its stamp block and back. SetCardStamps encodes a list
 * and stores it under the marker and version, and CardStampsOf finds the block and decodes it.
 * Writer and reader walk the same fields in the same order with no tags between them, so a field
 * added or moved in one must change in the other, together with the block version. Decoding stops
 * at the first bad record and keeps the stamps before it.
 */
#include "design/CardStamps.h"

#include <algorithm>

#include "model/Archive.h"
#include "model/CHagiroDoc.h"

namespace {

// One record: kind, x, y, width, height, angle, variant, shape, ink, colour, seed, text.
void WriteStamp(ArchiveWriter& out, const CardStamp& stamp)
{
    out.WriteWord(static_cast<uint16_t>(stamp.kind));
    out.WriteWord(static_cast<uint16_t>(stamp.x));
    out.WriteWord(static_cast<uint16_t>(stamp.y));
    out.WriteWord(stamp.width);
    out.WriteWord(stamp.height);
    out.WriteWord(static_cast<uint16_t>(stamp.angle));
    out.WriteByte(stamp.variant);
    out.WriteByte(static_cast<uint8_t>(stamp.shape));
    out.WriteByte(static_cast<uint8_t>(stamp.ink));
    out.WriteLong(static_cast<int32_t>(stamp.colour));
    out.WriteLong(static_cast<int32_t>(stamp.seed));
    const size_t length = std::min(stamp.text.size(), kMaxStampTextBytes);
    out.WriteByte(static_cast<uint8_t>(length));
    out.WriteBytes({reinterpret_cast<const uint8_t*>(stamp.text.data()), length});
}

// The writer stores a signed value as the word with the same bits, and this casts it back: an
// angle of -120 is stored as 65416 and reads as -120 again.
bool ReadSigned(ArchiveReader& in, int16_t& value)
{
    uint16_t word = 0;
    if (!in.ReadWord(word))
        return false;
    value = static_cast<int16_t>(word);
    return true;
}

bool ReadStamp(ArchiveReader& in, CardStamp& stamp)
{
    uint16_t kind = 0;
    uint8_t shape = 0;
    uint8_t ink = 0;
    int32_t colour = 0;
    int32_t seed = 0;
    uint8_t length = 0;
    std::span<const uint8_t> text;
    if (!in.ReadWord(kind) || !ReadSigned(in, stamp.x) || !ReadSigned(in, stamp.y) || !in.ReadWord(stamp.width) ||
        !in.ReadWord(stamp.height) || !ReadSigned(in, stamp.angle) || !in.ReadByte(stamp.variant) ||
        !in.ReadByte(shape) || !in.ReadByte(ink) || !in.ReadLong(colour) || !in.ReadLong(seed) || !in.ReadByte(length))
        return false;
    // Kinds above kLastStampKind pass on purpose, while a shape or ink above 1 has no enumerator
    // and ends the read. The length is tested before ReadBytes uses it.
    if (kind == 0 || length > kMaxStampTextBytes || shape > 1 || ink > 1 || !in.ReadBytes(length, text))
        return false;
    stamp.kind = static_cast<StampKind>(kind);
    stamp.shape = static_cast<SealShape>(shape);
    stamp.ink = static_cast<SealInk>(ink);
    stamp.colour = static_cast<uint32_t>(colour);
    stamp.seed = static_cast<uint32_t>(seed);
    stamp.text.assign(text.begin(), text.end());
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeStampBlock(const std::vector<CardStamp>& stamps)
{
    ArchiveWriter out;
    // Stamps past the first 64 are dropped, so the reader's own limit accepts the count.
    const size_t count = std::min(stamps.size(), kMaxCardStamps);
    out.WriteWord(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i)
        WriteStamp(out, stamps[i]);
    return out.Bytes();
}

StampBlockResult DecodeStampBlock(std::span<const uint8_t> payload)
{
    StampBlockResult result;
    ArchiveReader in(payload);
    uint16_t count = 0;
    if (!in.ReadWord(count) || count > kMaxCardStamps) {
        result.status = StampBlockStatus::Damaged;
        return result;
    }
    for (uint16_t i = 0; i < count; ++i) {
        CardStamp stamp;
        if (!ReadStamp(in, stamp)) {
            result.status = StampBlockStatus::Damaged;
            return result;
        }
        result.stamps.push_back(std::move(stamp));
    }
    // Bytes left after the last record mark the block as damaged, but the stamps already read stay
    // in the result.
    if (in.Remaining() != 0)
        result.status = StampBlockStatus::Damaged;
    return result;
}

std::vector<CardStamp> CardStampsOf(const CHagiroDoc& card)
{
    const CardExtensionBlock* block = card.m_extensionBlocks.Find(kStampBlockMarker);
    // A block of another version counts as no stamps, since its records may be laid out
    // differently.
    if (!block || block->version != kStampBlockVersion)
        return {};
    return DecodeStampBlock(block->Bytes()).stamps;
}

void SetCardStamps(CHagiroDoc& card, const std::vector<CardStamp>& stamps)
{
    if (stamps.empty())
        card.m_extensionBlocks.Remove(kStampBlockMarker);
    else
        card.m_extensionBlocks.Set(kStampBlockMarker, kStampBlockVersion, EncodeStampBlock(stamps));
}
