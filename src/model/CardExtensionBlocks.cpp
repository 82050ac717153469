/*
 * Holds a card's further blocks as marker, version and raw bytes, without interpreting any
 * payload. Read appends blocks until the data ends or something does not fit, and Write puts them
 * out in the order held. Markers stay unique: Read stops at a repeated one, and Set replaces the
 * block that has the marker already.
 */
#include "model/CardExtensionBlocks.h"

#include <algorithm>

#include "model/Archive.h"

namespace {

// Just the prefix is compared, so blocks of an unknown kind are accepted too. The edit block's
// marker also begins this way, so that block must be read before Read runs.
constexpr std::array<uint8_t, 3> kOurPrefix{'H', 'G', 'R'};
// Marker, version and length: 14 bytes, the least a block can take. A shorter remainder counts as
// damage in Read.
constexpr size_t kHeaderBytes = 8 + 2 + 4;

}  // namespace

std::span<const uint8_t> CardExtensionBlock::Bytes() const
{
    if (!payload)
        return {};
    return {payload->data(), payload->size()};
}

bool AtExtensionBlock(std::span<const uint8_t> rest)
{
    return rest.size() >= kHeaderBytes && std::equal(kOurPrefix.begin(), kOurPrefix.end(), rest.begin());
}

CardExtensionBlocks::ReadStatus CardExtensionBlocks::Read(ArchiveReader& ar)
{
    while (ar.Remaining() != 0) {
        if (!AtExtensionBlock(ar.Rest()))
            return ReadStatus::Damaged;
        std::span<const uint8_t> marker;
        uint16_t version = 0;
        int32_t length = 0;
        std::span<const uint8_t> payload;
        if (!ar.ReadBytes(8, marker) || !ar.ReadWord(version) || !ar.ReadLong(length) || length < 0 ||
            static_cast<size_t>(length) > ar.Remaining() || !ar.ReadBytes(static_cast<size_t>(length), payload))
            return ReadStatus::Damaged;
        CardExtensionBlock block;
        std::copy(marker.begin(), marker.end(), block.marker.begin());
        block.version = version;
        // The payload is copied out of the reader's span, so the block does not depend on the
        // archive's buffer.
        block.payload = std::make_shared<const std::vector<uint8_t>>(payload.begin(), payload.end());
        // A marker twice is damage; the first one counts.
        if (Find(block.marker))
            return ReadStatus::Damaged;
        m_blocks.push_back(std::move(block));
    }
    return ReadStatus::Read;
}

void CardExtensionBlocks::Write(ArchiveWriter& ar) const
{
    for (const CardExtensionBlock& block : m_blocks) {
        const std::span<const uint8_t> bytes = block.Bytes();
        ar.WriteBytes(block.marker);
        ar.WriteWord(block.version);
        ar.WriteLong(static_cast<int32_t>(bytes.size()));
        ar.WriteBytes(bytes);
    }
}

const CardExtensionBlock* CardExtensionBlocks::Find(const BlockMarker& marker) const
{
    const auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                                    [&](const CardExtensionBlock& block) { return block.marker == marker; });
    // The pointer leads into m_blocks; adding or removing blocks can make it invalid, so don't
    // keep it across Set, Remove or Read.
    return found == m_blocks.end() ? nullptr : &*found;
}

void CardExtensionBlocks::Set(const BlockMarker& marker, uint16_t version, std::vector<uint8_t> payload)
{
    if (payload.empty()) {
        Remove(marker);
        return;
    }
    // A new payload is allocated rather than the old one altered, so copies of the card that share
    // the old bytes keep them. A replaced block also keeps its place in the order.
    CardExtensionBlock block{marker, version, std::make_shared<const std::vector<uint8_t>>(std::move(payload))};
    const auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                                    [&](const CardExtensionBlock& held) { return held.marker == marker; });
    if (found == m_blocks.end())
        m_blocks.push_back(std::move(block));
    else
        *found = std::move(block);
}

void CardExtensionBlocks::Remove(const BlockMarker& marker)
{
    std::erase_if(m_blocks, [&](const CardExtensionBlock& block) { return block.marker == marker; });
}
