// The texts' further styles in the card file: kept per text slot and sender item in the HGRTEXTS block, read back
// as written, absent from a card whose texts are all plain, and a damaged block read as plain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Archive.h"
#include "model/CHagiroDoc.h"
#include "model/TextExtras.h"

namespace {

std::vector<uint8_t> Written(CHagiroDoc& doc)
{
    ArchiveWriter writer;
    doc.Serialize(writer);
    return writer.Bytes();
}

CHagiroDoc CardWithTexts(std::initializer_list<int> slots)
{
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    card.ResetTextStyles();
    for (const int slot : slots) {
        card.m_nTextState[static_cast<size_t>(slot)] = 1;
        card.m_strText[static_cast<size_t>(slot)] = "12";
    }
    return card;
}

TEST(TextExtras, StylesTravelThroughTheCardFileAndPlainCardsCarryNoBlock)
{
    CHagiroDoc card = CardWithTexts({0, 7, 19});
    // Taken before any style is stored, as the yardstick for the end of the test.
    const std::vector<uint8_t> plainBytes = Written(card);

    TextExtras edged;
    edged.outline = TextOutline::Edged;
    edged.outlinePermille = 12;
    edged.outlineRed = 10;
    edged.outlineGreen = 20;
    edged.outlineBlue = 30;
    TextExtras upright = TextExtras::ForNewText();
    upright.wrapExtent = 150;
    StoreTextExtras(card, 7, edged);
    StoreTextExtras(card, 19, upright);
    // A sender item keeps its own styles, apart from the text of its number.
    card.m_nSenderShow[7] = 1;
    // Differs from the style of text 7 in the outline alone, so a mix-up of text 7 and sender item
    // 7 would show. The item is switched on beforehand because styles of a hidden item are not
    // kept.
    TextExtras hollow = edged;
    hollow.outline = TextOutline::Hollow;
    StoreSenderExtras(card, 7, hollow);

    std::vector<uint8_t> bytes = Written(card);
    ArchiveReader reader(bytes);
    CHagiroDoc read;
    ASSERT_EQ(read.Serialize(reader), 1);
    EXPECT_EQ(TextExtrasOf(read, 7), edged);
    EXPECT_EQ(TextExtrasOf(read, 19), upright);
    EXPECT_EQ(SenderExtrasOf(read, 7), hollow);
    EXPECT_TRUE(TextExtrasOf(read, 0).IsPlain());
    EXPECT_TRUE(SenderExtrasOf(read, 0).IsPlain());
    EXPECT_EQ(Written(read), bytes);
    // The item's flag goes back to 0 as well, since the plain bytes were written with it off.
    StoreSenderExtras(card, 7, {});
    card.m_nSenderShow[7] = 0;

    // Back to plain: the card is written byte for byte as one that never had the styles.
    StoreTextExtras(card, 7, {});
    // With the last style gone the block itself is removed, not left behind empty.
    StoreTextExtras(card, 19, {});
    EXPECT_EQ(card.m_extensionBlocks.Find(kTextExtrasMarker), nullptr);
    EXPECT_EQ(Written(card), plainBytes);
}

TEST(TextExtras, OnlyPresentTextsKeepTheirStyles)
{
    CHagiroDoc card = CardWithTexts({2});
    // One table holds the styles of texts and sender items, and SenderExtrasIndex gives an item's
    // place in it. Entries not set here are plain.
    TextExtrasTable table{};
    table[2] = TextExtras::ForNewText();
    table[3] = TextExtras::ForNewText();  // no text in slot 3
    table[SenderExtrasIndex(4)] = TextExtras::ForNewText();  // sender item 4 hidden
    StoreTextExtras(card, table);
    const TextExtrasTable kept = TextExtrasOf(card);
    EXPECT_EQ(kept[2], TextExtras::ForNewText());
    EXPECT_TRUE(kept[3].IsPlain());
    EXPECT_TRUE(kept[SenderExtrasIndex(4)].IsPlain());
}

// The count and the entry size are written as given, not worked out from the entries, so a case
// can make them contradict the data.
std::vector<uint8_t> Payload(uint16_t count, uint16_t entryBytes, std::vector<std::vector<uint8_t>> entries)
{
    ArchiveWriter ar;
    ar.WriteWord(count);
    ar.WriteWord(entryBytes);
    for (const auto& entry : entries)
        ar.WriteBytes(entry);
    return ar.Bytes();
}

// The fields take 2 + 1 + 2 + 3 + 1 + 2 = 11 bytes, the entry size most cases state. Padding
// stands for fields added after these and is filled with a non-zero byte.
std::vector<uint8_t> Entry(uint16_t slot, uint8_t outline, uint16_t permille, uint8_t run, uint16_t wrap,
                           size_t padding = 0)
{
    ArchiveWriter ar;
    ar.WriteWord(slot);
    ar.WriteByte(outline);
    ar.WriteWord(permille);
    ar.WriteByte(1);
    ar.WriteByte(2);
    ar.WriteByte(3);
    ar.WriteByte(run);
    ar.WriteWord(wrap);
    std::vector<uint8_t> bytes = ar.Bytes();
    bytes.resize(bytes.size() + padding, 0xEE);
    return bytes;
}

TEST(TextExtras, DamagedPayloadsAreRefused)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> payload;
        bool accepted;
    };
    // The first two cases sit on the limits: outline 2 or 1, width 50 or 5 permille, upright run 3
    // or 2, wrap 2000 or 0. A run of 0 is accepted too, but not 1. Slots are 0 to 19 for texts and
    // 256 to 265 for sender items, each at most once. An entry may be longer than 11 bytes if the
    // stated size says so: 14 is 11 fields and 3 of padding. A count of 2 with one entry needs 26
    // bytes where there are 15.
    const Case cases[] = {
        {"one entry", Payload(1, 11, {Entry(4, 2, 50, 3, 2000)}), true},
        {"entries a later version made longer", Payload(1, 14, {Entry(4, 1, 5, 2, 0, 3)}), true},
        {"no entries", Payload(0, 11, {}), true},
        {"empty", {}, false},
        {"count past the data", Payload(2, 11, {Entry(4, 1, 30, 0, 0)}), false},
        {"bytes after the entries", Payload(1, 11, {Entry(4, 1, 30, 0, 0, 1)}), false},
        {"entry size below the fields", Payload(1, 10, {Entry(4, 1, 30, 0, 0)}), false},
        {"slot past the texts", Payload(1, 11, {Entry(20, 1, 30, 0, 0)}), false},
        {"the first and last sender items", Payload(2, 11, {Entry(256, 1, 30, 0, 0), Entry(265, 2, 30, 2, 0)}), true},
        {"slot before the sender items", Payload(1, 11, {Entry(255, 1, 30, 0, 0)}), false},
        {"slot past the sender items", Payload(1, 11, {Entry(266, 1, 30, 0, 0)}), false},
        {"sender item twice", Payload(2, 11, {Entry(260, 1, 30, 0, 0), Entry(260, 2, 30, 0, 0)}), false},
        {"slot twice", Payload(2, 11, {Entry(4, 1, 30, 0, 0), Entry(4, 2, 30, 0, 0)}), false},
        {"outline unknown", Payload(1, 11, {Entry(4, 3, 30, 0, 0)}), false},
        {"outline too thin", Payload(1, 11, {Entry(4, 1, 4, 0, 0)}), false},
        {"outline too wide", Payload(1, 11, {Entry(4, 1, 51, 0, 0)}), false},
        {"upright run of one", Payload(1, 11, {Entry(4, 0, 30, 1, 0)}), false},
        {"upright run of four", Payload(1, 11, {Entry(4, 0, 30, 4, 0)}), false},
        {"wrap past any card", Payload(1, 11, {Entry(4, 0, 30, 0, 2001)}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeTextExtras(c.payload).has_value(), c.accepted) << c.what;

    // A card with a damaged block shows its texts plain and opens whole.
    CHagiroDoc card = CardWithTexts({4});
    // The block is set directly, with the right marker and version, so the unknown outline 3 is
    // all that is wrong with it. Reading the styles then falls back to plain without an error for
    // the caller.
    card.m_extensionBlocks.Set(kTextExtrasMarker, kTextExtrasVersion, Payload(1, 11, {Entry(4, 3, 30, 0, 0)}));
    EXPECT_TRUE(TextExtrasOf(card, 4).IsPlain());
}

}  // namespace
