#pragma once
// The styles a text of the card has beyond its records: an outline (縁取り, or 袋文字 drawn as
// outline only), upright runs of half-width letters in vertical text (縦中横) and a width the
// text wraps in. Kept per text slot in the card's HGRTEXTS block; a card without the block, or a
// text without an entry, is plain, so older cards look as they always did.
//
// Block version 1: WORD entry count, WORD entry size (at least 11; a later version may add
// fields behind), then per entry: WORD slot (a text slot, or kSenderEntryBase + a sender item), BYTE outline (0 none, 1 縁取り, 2 袋文字), WORD
// outline width in tenths of a percent of the character height, BYTE red, green, blue of the
// outline, BYTE longest upright run (0 off, 2 or 3), WORD wrap extent in card units (0 none).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/CHagiroDoc.h"
#include "model/CardExtensionBlocks.h"

inline constexpr BlockMarker kTextExtrasMarker = BlockMarkerOf("HGRTEXTS");
inline constexpr uint16_t kTextExtrasVersion = 1;

enum class TextOutline : uint8_t { None = 0, Edged = 1, Hollow = 2 };

// The outline's width in tenths of a percent of the character height (0.5 % to 5 %).
inline constexpr uint16_t kMinOutlinePermille = 5;
inline constexpr uint16_t kMaxOutlinePermille = 50;
inline constexpr uint16_t kDefaultOutlinePermille = 30;
// 縦中横 sets runs of at most this many half-width digits or letters upright; a new text takes 2.
inline constexpr uint8_t kUprightRunOff = 0;
inline constexpr uint8_t kNewTextUprightRun = 2;
inline constexpr uint8_t kMaxUprightRun = 3;
// A wrap extent no card reaches.
inline constexpr uint16_t kMaxWrapExtent = 2000;

struct TextExtras {
    TextOutline outline = TextOutline::None;
    uint16_t outlinePermille = kDefaultOutlinePermille;
    uint8_t outlineRed = 255;
    uint8_t outlineGreen = 255;
    uint8_t outlineBlue = 255;
    uint8_t uprightRun = kUprightRunOff;
    uint16_t wrapExtent = 0;

    bool operator==(const TextExtras&) const = default;
    bool IsPlain() const { return *this == TextExtras{}; }
    // What a text the user makes now starts with.
    static TextExtras ForNewText();
};

// A sender item's entry in the block names it after the text slots' range.
inline constexpr uint16_t kSenderEntryBase = 256;

// The texts' styles, then the sender items'.
using TextExtrasTable = std::array<TextExtras, kTextSlotCount + kSenderItemCount>;
constexpr size_t SenderExtrasIndex(int item)
{
    return static_cast<size_t>(kTextSlotCount + item);
}

std::vector<uint8_t> EncodeTextExtras(const TextExtrasTable& table);
// Nothing when the payload is damaged: a length past the data, a slot (or sender item) out of range or twice,
// a value no entry holds.
std::optional<TextExtrasTable> DecodeTextExtras(std::span<const uint8_t> payload);

// The card's text styles (plain where its block is absent, of another version or damaged).
TextExtrasTable TextExtrasOf(const CHagiroDoc& card);
TextExtras TextExtrasOf(const CHagiroDoc& card, int slot);
TextExtras SenderExtrasOf(const CHagiroDoc& card, int item);
// Stores the styles of the present texts and shown sender items; the block goes when all of them are plain.
void StoreTextExtras(CHagiroDoc& card, const TextExtrasTable& table);
void StoreTextExtras(CHagiroDoc& card, int slot, const TextExtras& extras);
void StoreSenderExtras(CHagiroDoc& card, int item, const TextExtras& extras);
