#pragma once
// The card's further blocks after the records and the pictures' edit block: each kind of card
// content this program adds beyond the records (background, stamps, text styles, packed photos,
// the order of items) keeps its data in a block of its own, shaped like the edit block:
// 8 marker bytes "HGR.....", WORD version, LONG length, then length bytes.
//
// The card holds the blocks as bytes; each kind decodes its own block where it is used, so the
// records code needs no change for a new kind, an undo step (a copy of the card) keeps them, and a
// block a later version of the program wrote is kept and written back as it came.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class ArchiveReader;
class ArchiveWriter;

using BlockMarker = std::array<uint8_t, 8>;

// A marker from its eight characters, e.g. BlockMarkerOf("HGRGROUN").
constexpr BlockMarker BlockMarkerOf(std::string_view text)
{
    BlockMarker marker{};
    for (size_t i = 0; i < marker.size() && i < text.size(); ++i)
        marker[i] = static_cast<uint8_t>(text[i]);
    return marker;
}

struct CardExtensionBlock {
    BlockMarker marker{};
    uint16_t version = 1;
    // Shared: copies of the card (undo steps) do not copy large blocks such as packed photos.
    std::shared_ptr<const std::vector<uint8_t>> payload;

    std::span<const uint8_t> Bytes() const;
};

// The blocks of one card, in the order they are written.
class CardExtensionBlocks {
public:
    enum class ReadStatus { Read, Damaged };

    // Reads every block from the reader's position to the end. A block whose length runs past the
    // data, or bytes that are no block of ours, end the reading: the blocks before are kept.
    ReadStatus Read(ArchiveReader& ar);
    void Write(ArchiveWriter& ar) const;

    const CardExtensionBlock* Find(const BlockMarker& marker) const;
    // Puts the block in place of the one with its marker (or last); an empty payload removes it.
    void Set(const BlockMarker& marker, uint16_t version, std::vector<uint8_t> payload);
    void Remove(const BlockMarker& marker);

    bool Empty() const { return m_blocks.empty(); }
    const std::vector<CardExtensionBlock>& All() const { return m_blocks; }
    void Clear() { m_blocks.clear(); }

private:
    std::vector<CardExtensionBlock> m_blocks;
};

// True when the reader stands at the start of a block of ours (the marker's first three bytes).
bool AtExtensionBlock(std::span<const uint8_t> rest);
