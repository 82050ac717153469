#include "model/TextExtras.h"

#include "model/Archive.h"

namespace {

constexpr uint16_t kEntryBytes = 11;

bool OutlineKnown(uint8_t value)
{
    return value <= static_cast<uint8_t>(TextOutline::Hollow);
}

bool UprightRunKnown(uint8_t value)
{
    return value == kUprightRunOff || (value >= 2 && value <= kMaxUprightRun);
}

bool ReadEntry(ArchiveReader& ar, uint16_t& slot, TextExtras& extras)
{
    uint8_t outline = 0;
    if (!ar.ReadWord(slot) || !ar.ReadByte(outline) || !ar.ReadWord(extras.outlinePermille) ||
        !ar.ReadByte(extras.outlineRed) || !ar.ReadByte(extras.outlineGreen) || !ar.ReadByte(extras.outlineBlue) ||
        !ar.ReadByte(extras.uprightRun) || !ar.ReadWord(extras.wrapExtent))
        return false;
    extras.outline = static_cast<TextOutline>(outline);
    return OutlineKnown(outline) && UprightRunKnown(extras.uprightRun) &&
           extras.outlinePermille >= kMinOutlinePermille && extras.outlinePermille <= kMaxOutlinePermille &&
           extras.wrapExtent <= kMaxWrapExtent;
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
    if (count == 0)
        return {};
    ArchiveWriter ar;
    ar.WriteWord(count);
    ar.WriteWord(kEntryBytes);
    for (size_t slot = 0; slot < table.size(); ++slot) {
        const TextExtras& extras = table[slot];
        if (extras.IsPlain())
            continue;
        ar.WriteWord(static_cast<uint16_t>(slot));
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
    if (!ar.ReadWord(count) || !ar.ReadWord(entryBytes) || entryBytes < kEntryBytes ||
        size_t{count} * entryBytes != ar.Remaining())
        return std::nullopt;
    TextExtrasTable table{};
    std::array<bool, kTextSlotCount> seen{};
    for (uint16_t k = 0; k < count; ++k) {
        std::span<const uint8_t> entry;
        if (!ar.ReadBytes(entryBytes, entry))
            return std::nullopt;
        ArchiveReader fields(entry);
        uint16_t slot = 0;
        TextExtras extras;
        if (!ReadEntry(fields, slot, extras) || slot >= kTextSlotCount || seen[slot])
            return std::nullopt;
        seen[slot] = true;
        table[slot] = extras;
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
    return TextExtrasOf(card)[static_cast<size_t>(slot)];
}

void StoreTextExtras(CHagiroDoc& card, const TextExtrasTable& table)
{
    TextExtrasTable kept = table;
    for (size_t slot = 0; slot < kept.size(); ++slot) {
        if (card.m_nTextState[slot] != 1)
            kept[slot] = {};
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
