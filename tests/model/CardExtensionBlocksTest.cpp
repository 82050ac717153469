// The card's further blocks after the records: kept as they came (a later version's too), written
// back in their order after the edit block, and a damaged one ends the reading without losing the
// card or the blocks before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardBytes.h"
#include "model/Archive.h"
#include "model/CHagiroDoc.h"

namespace {

CardBytes Block(const std::string& marker, uint16_t version, const std::string& payload)
{
    CardBytes block;
    block.Raw(marker).Word(version).Long(static_cast<uint32_t>(payload.size())).Raw(payload);
    return block;
}

std::vector<uint8_t> CardWith(const std::vector<CardBytes>& tail)
{
    std::vector<uint8_t> bytes = SimpleCard(21).bytes;
    for (const CardBytes& block : tail)
        bytes.insert(bytes.end(), block.bytes.begin(), block.bytes.end());
    return bytes;
}

std::vector<uint8_t> Written(CHagiroDoc& doc)
{
    ArchiveWriter writer;
    doc.Serialize(writer);
    return writer.Bytes();
}

std::string PayloadOf(const CHagiroDoc& doc, const char* marker)
{
    const CardExtensionBlock* block = doc.m_extensionBlocks.Find(BlockMarkerOf(marker));
    if (!block)
        return "(none)";
    const auto bytes = block->Bytes();
    return {bytes.begin(), bytes.end()};
}

TEST(CardExtensionBlocks, BlocksOfAnyKindAreReadAndWrittenBackAsTheyCame)
{
    // With and without the pictures' edit block before them; one of a kind this program does not know.
    const CardBytes edits = Block("HGREDITS", 1, std::string("\0\0", 2));
    for (bool withEdits : {false, true}) {
        std::vector<CardBytes> tail{Block("HGRGROUN", 1, "ground"), Block("HGRLATER", 7, std::string("x\0y", 3))};
        if (withEdits)
            tail.insert(tail.begin(), edits);
        const std::vector<uint8_t> bytes = CardWith(tail);
        CHagiroDoc doc;
        ArchiveReader reader(bytes);
        ASSERT_EQ(doc.Serialize(reader), 1);
        EXPECT_EQ(doc.m_readFindings.trailingBytes, 0u);
        EXPECT_TRUE(doc.m_readFindings.extensionBlocksWhole);
        EXPECT_EQ(PayloadOf(doc, "HGRGROUN"), "ground");
        EXPECT_EQ(PayloadOf(doc, "HGRLATER"), std::string("x\0y", 3));
        EXPECT_EQ(doc.m_extensionBlocks.Find(BlockMarkerOf("HGRLATER"))->version, 7);
        // An edit block of no pictures is not written again; everything else is, byte for byte.
        EXPECT_EQ(Written(doc),
                  CardWith({Block("HGRGROUN", 1, "ground"), Block("HGRLATER", 7, std::string("x\0y", 3))}));
    }
}

TEST(CardExtensionBlocks, SettingReplacesInPlaceAndAnEmptyPayloadRemoves)
{
    CHagiroDoc doc;
    doc.m_extensionBlocks.Set(BlockMarkerOf("HGRFIRST"), 1, {'a'});
    doc.m_extensionBlocks.Set(BlockMarkerOf("HGRSECND"), 1, {'b'});
    doc.m_extensionBlocks.Set(BlockMarkerOf("HGRFIRST"), 2, {'c', 'd'});
    ASSERT_EQ(doc.m_extensionBlocks.All().size(), 2u);
    EXPECT_EQ(PayloadOf(doc, "HGRFIRST"), "cd");
    EXPECT_EQ(doc.m_extensionBlocks.All().front().version, 2);

    // A copy (an undo step) shares the bytes and is not changed by a later edit of the original.
    const CHagiroDoc before = doc;
    EXPECT_EQ(before.m_extensionBlocks.Find(BlockMarkerOf("HGRSECND"))->payload,
              doc.m_extensionBlocks.Find(BlockMarkerOf("HGRSECND"))->payload);
    doc.m_extensionBlocks.Set(BlockMarkerOf("HGRFIRST"), 1, {});
    EXPECT_EQ(PayloadOf(doc, "HGRFIRST"), "(none)");
    EXPECT_EQ(PayloadOf(before, "HGRFIRST"), "cd");
}

TEST(CardExtensionBlocks, DamageEndsTheReadingAndKeepsWhatCameBefore)
{
    CardBytes cut = Block("HGRSTAMP", 1, "stamps");
    cut.bytes.resize(cut.bytes.size() - 2);
    CardBytes negative;
    negative.Raw("HGRSTAMP").Word(1).Long(0x80000000u);
    const struct {
        const char* name;
        CardBytes damage;
    } cases[] = {
        {"length past the end", cut},
        {"negative length", negative},
        {"a marker twice", Block("HGRGROUN", 1, "again")},
        {"bytes that are no block", CardBytes().Raw("HGRxx")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = CardWith({Block("HGRGROUN", 1, "ground"), c.damage});
        CHagiroDoc doc;
        ArchiveReader reader(bytes);
        ASSERT_EQ(doc.Serialize(reader), 1);
        EXPECT_FALSE(doc.m_readFindings.extensionBlocksWhole);
        EXPECT_EQ(PayloadOf(doc, "HGRGROUN"), "ground");
        EXPECT_EQ(doc.m_readFindings.trailingBytes, 0u);
    }
}

}  // namespace
