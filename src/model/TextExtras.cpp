/*
 * Turns the table of text styles into the payload of the card's extension block and back. Reading
 * decodes the whole block, and a block that is absent, of another version or damaged comes out as
 * a plain table. Changing one entry reads the whole table, replaces that entry and writes
 * everything again. Before writing, entries of absent texts and hidden sender items are made
 * plain, so a text has to be marked present on the card before its style is stored.
 */
#include "model/TextExtras.h"

#include "model/Archive.h"

#include <tuple>

namespace {

// Slot 2, outline 1, width 2, colour 3, upright run 1 and wrap extent 2 bytes make 11.
// EncodeTextExtras and ReadEntry must agree on this sum and on the order.
constexpr uint16_t kEntryBytes = 11;

bool OutlineKnown(uint8_t value)
{
    return value <= static_cast<uint8_t>(TextOutline::Hollow);
}

bool UprightRunKnown(uint8_t value)
{
    // A run of 1 is refused: just 0, 2 and 3 pass.
    return value == kUprightRunOff || (value >= 2 && value <= kMaxUprightRun);
}

bool ReadEntry(ArchiveReader& ar, uint16_t& slot, TextExtras& extras)
{
    uint8_t outline = 0;
    if (!ar.ReadWord(slot) || !ar.ReadByte(outline) || !ar.ReadWord(extras.outlinePermille) ||
        !ar.ReadByte(extras.outlineRed) || !ar.ReadByte(extras.outlineGreen) || !ar.ReadByte(extras.outlineBlue) ||
        !ar.ReadByte(extras.uprightRun) || !ar.ReadWord(extras.wrapExtent))
        return false;
    // The value is cast before it is checked, so extras may be used only when the result is true.
    extras.outline = static_cast<TextOutline>(outline);
    return OutlineKnown(outline) && UprightRunKnown(extras.uprightRun) &&
           extras.outlinePermille >= kMinOutlinePermille && extras.outlinePermille <= kMaxOutlinePermille &&
           extras.wrapExtent <= kMaxWrapExtent;
}

// The table's index of an entry's slot; nothing for a slot that names no text or sender item.
std::optional<size_t> IndexOfSlot(uint16_t slot)
{
    if (slot < kTextSlotCount)
        return slot;
    if (slot >= kSenderEntryBase && slot < kSenderEntryBase + kSenderItemCount)
        return SenderExtrasIndex(slot - kSenderEntryBase);
    return std::nullopt;
}

// The inverse of IndexOfSlot: the first sender item, at index kTextSlotCount, is written as 256,
// the next as 257. A sender item's stored number therefore does not depend on how many text slots
// there are.
uint16_t SlotOfIndex(size_t index)
{
    return static_cast<uint16_t>(index < kTextSlotCount ? index : kSenderEntryBase + (index - kTextSlotCount));
}

bool IsPresent(const CHagiroDoc& card, size_t index)
{
    return index < kTextSlotCount ? card.m_nTextState[index] == 1 : card.m_nSenderShow[index - kTextSlotCount] == 1;
}

}  // namespace

TextExtras TextExtras::ForNewText()
{
    TextExtras extras;
    extras.uprightRun = kNewTextUprightRun;
    return extras;
}

std::vector<uint8_t> EncodeTextExtras(const TextExtrasTable& table)
{
    uint16_t count = 0;
    for (const TextExtras& extras : table)
        count += extras.IsPlain() ? 0 : 1;
    // An all-plain table gives an empty payload, not a header with a count of 0.
    if (count == 0)
        return {};
    ArchiveWriter ar;
    ar.WriteWord(count);
    ar.WriteWord(kEntryBytes);
    for (size_t index = 0; index < table.size(); ++index) {
        const TextExtras& extras = table[index];
        if (extras.IsPlain())
            continue;
        ar.WriteWord(SlotOfIndex(index));
        ar.WriteByte(static_cast<uint8_t>(extras.outline));
        ar.WriteWord(extras.outlinePermille);
        ar.WriteByte(extras.outlineRed);
        ar.WriteByte(extras.outlineGreen);
        ar.WriteByte(extras.outlineBlue);
        ar.WriteByte(extras.uprightRun);
        ar.WriteWord(extras.wrapExtent);
    }
    return ar.Bytes();
}

std::optional<TextExtrasTable> DecodeTextExtras(std::span<const uint8_t> payload)
{
    ArchiveReader ar(payload);
    uint16_t count = 0;
    uint16_t entryBytes = 0;
    // The entries must fill the rest exactly: 2 entries of 11 bytes need 22 bytes after the
    // header. The size_t keeps the product of two large words from overflowing int.
    if (!ar.ReadWord(count) || !ar.ReadWord(entryBytes) || entryBytes < kEntryBytes ||
        size_t{count} * entryBytes != ar.Remaining())
        return std::nullopt;
    TextExtrasTable table{};
    std::array<bool, std::tuple_size_v<TextExtrasTable>> seen{};
    for (uint16_t k = 0; k < count; ++k) {
        std::span<const uint8_t> entry;
        if (!ar.ReadBytes(entryBytes, entry))
            return std::nullopt;
        // A reader of its own keeps each entry within its bytes: in entries of 13 bytes the last 2
        // are passed over, and the next entry still starts in the right place.
        ArchiveReader fields(entry);
        uint16_t slot = 0;
        TextExtras extras;
        if (!ReadEntry(fields, slot, extras))
            return std::nullopt;
        const std::optional<size_t> index = IndexOfSlot(slot);
        // A slot named twice spoils the whole payload; neither entry is preferred.
        if (!index || seen[*index])
            return std::nullopt;
        seen[*index] = true;
        table[*index] = extras;
    }
    return table;
}

TextExtrasTable TextExtrasOf(const CHagiroDoc& card)
{
    const CardExtensionBlock* block = card.m_extensionBlocks.Find(kTextExtrasMarker);
    if (!block || block->version != kTextExtrasVersion)
        return {};
    return DecodeTextExtras(block->Bytes()).value_or(TextExtrasTable{});
}

TextExtras TextExtrasOf(const CHagiroDoc& card, int slot)
{
    if (slot < 0 || slot >= kTextSlotCount)
        return {};
    // Each call decodes the whole block, so a caller that needs many slots does better to take the
    // table once.
    return TextExtrasOf(card)[static_cast<size_t>(slot)];
}

TextExtras SenderExtrasOf(const CHagiroDoc& card, int item)
{
    if (item < 0 || item >= kSenderItemCount)
        return {};
    return TextExtrasOf(card)[SenderExtrasIndex(item)];
}

void StoreTextExtras(CHagiroDoc& card, const TextExtrasTable& table)
{
    TextExtrasTable kept = table;
    for (size_t index = 0; index < kept.size(); ++index) {
        if (!IsPresent(card, index))
            kept[index] = {};
    }
    card.m_extensionBlocks.Set(kTextExtrasMarker, kTextExtrasVersion, EncodeTextExtras(kept));
}

void StoreTextExtras(CHagiroDoc& card, int slot, const TextExtras& extras)
{
    if (slot < 0 || slot >= kTextSlotCount)
        return;
    TextExtrasTable table = TextExtrasOf(card);
    table[static_cast<size_t>(slot)] = extras;
    StoreTextExtras(card, table);
}

void StoreSenderExtras(CHagiroDoc& card, int item, const TextExtras& extras)
{
    if (item < 0 || item >= kSenderItemCount)
        return;
    TextExtrasTable table = TextExtrasOf(card);
    table[SenderExtrasIndex(item)] = extras;
    StoreTextExtras(card, table);
}
