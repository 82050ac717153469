// The card file's extension block: the pictures' ordered edits after the records, written only
// when they say more than the records, read back whole or not at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "CardBytes.h"
#include "model/Archive.h"
#include "model/CHagiroDoc.h"
#include "model/CardEditBlock.h"

namespace {

using K = PictureEditKind;

std::vector<uint8_t> Written(const CHagiroDoc& doc)
{
    ArchiveWriter writer;
    const_cast<CHagiroDoc&>(doc).Serialize(writer);
    return writer.Bytes();
}

// The simple card of version 21 read into a document: picture 0 present, scale 50 x 60, angle
// -15, mirrored, watermark 2.
CHagiroDoc ReadSimpleCard()
{
    CHagiroDoc doc;
    const std::vector<uint8_t> bytes = SimpleCard(21).bytes;
    ArchiveReader reader(bytes);
    EXPECT_EQ(doc.Serialize(reader), 1);
    return doc;
}

// The marker takes 8 bytes, the version 2 and the length 4, so the payload starts at offset 14.
// The length counts the payload only; the damage test patches it afterwards at offset 10.
CardBytes Block(uint16_t version, const CardBytes& payload)
{
    CardBytes block;
    block.Raw("HGREDITS").Word(version).Long(static_cast<uint32_t>(payload.bytes.size()));
    block.bytes.insert(block.bytes.end(), payload.bytes.begin(), payload.bytes.end());
    return block;
}

// Puts the tail directly behind a complete card. Serialize must return 1 even when the block is
// bad, because the records themselves are whole; the block's fate comes back in found, and left is
// the number of bytes not consumed.
CHagiroDoc ReadWithTail(const CardBytes& tail, EditBlockStatus& found, size_t& left)
{
    std::vector<uint8_t> bytes = SimpleCard(21).bytes;
    bytes.insert(bytes.end(), tail.bytes.begin(), tail.bytes.end());
    CHagiroDoc doc;
    ArchiveReader reader(bytes);
    EXPECT_EQ(doc.Serialize(reader), 1);
    found = doc.m_readFindings.editBlock;
    left = reader.Rest().size();
    return doc;
}

TEST(CardEditBlock, EditsTheRecordsReplayWriteTheCardAsWithoutThem)
{
    // The card's angle, mirroring and watermark fit the records, so an untouched card must go back
    // out byte for byte, with no block.
    const std::vector<uint8_t> plain = Written(ReadSimpleCard());
    ASSERT_EQ(plain, SimpleCard(21).bytes);

    // A rotation with filling, grey scale and a watermark, in that order, are what the records replay.
    CHagiroDoc doc = ReadSimpleCard();
    // Clearing resets the record fields too: the two turns below give -40 + 15 = -25 from zero,
    // where the card's own -15 would have led to -40. The size taken here is that of a card
    // without a block.
    doc.ClearPictureEdits(0);
    const size_t cleared = Written(doc).size();
    doc.RecordPictureEdit(0, {K::Rotate, {-40, 1}});
    doc.RecordPictureEdit(0, {K::Rotate, {15, 1}});
    doc.RecordPictureEdit(0, {K::Grayscale, {}});
    doc.RecordPictureEdit(0, {K::Watermark, {4}});
    // The angle is kept as magnitude and sign, so -25 is 25 with the flag set, and the watermark
    // number is stored plus one.
    EXPECT_EQ(doc.m_nImgAngle[0], 25);
    EXPECT_EQ(doc.m_bImgAngleNeg[0], 1);
    EXPECT_EQ(doc.m_wImgGray[0], 1);
    EXPECT_EQ(doc.m_wImgPattern[0], 5);
    // Two turns are not one turn by their sum.
    EXPECT_TRUE(doc.EditsBeyondRecords(0));

    doc.ClearPictureEdits(0);
    doc.RecordPictureEdit(0, {K::Rotate, {-40, 1}});
    doc.RecordPictureEdit(0, {K::Grayscale, {}});
    doc.RecordPictureEdit(0, {K::Watermark, {4}});
    EXPECT_FALSE(doc.EditsBeyondRecords(0));
    EXPECT_EQ(Written(doc).size(), cleared);
}

TEST(CardEditBlock, EditsBeyondTheRecordsTravelInOrderAfterThem)
{
    // The card starts mirrored, so Mirror switches the flag off. Scale works in percent of the
    // current scale: 50 * 80 / 100 = 40 and 60 * 90 / 100 = 54.
    CHagiroDoc doc = ReadSimpleCard();
    doc.RecordPictureEdit(0, {K::Sepia, {}});
    doc.RecordPictureEdit(0, {K::Mirror, {}});
    doc.RecordPictureEdit(0, {K::Gradation, {1, 2, 150, 50, 3, 1, 0, 1}});
    doc.RecordPictureEdit(0, {K::Scale, {80, 90}});
    ASSERT_TRUE(doc.EditsBeyondRecords(0));
    EXPECT_EQ(doc.m_wImgMirror[0], 0);
    EXPECT_EQ(doc.m_nImgScaleX[0], 40);
    EXPECT_EQ(doc.m_nImgScaleY[0], 54);

    const std::vector<uint8_t> bytes = Written(doc);
    // The edits change fixed-width numbers and not the path, so the records keep their length and
    // the block must start at this same offset.
    const std::vector<uint8_t> records = SimpleCard(21).bytes;
    ASSERT_GT(bytes.size(), records.size());
    EXPECT_TRUE(std::equal(kEditBlockMarker.begin(), kEditBlockMarker.end(), bytes.begin() + records.size()));

    CHagiroDoc back;
    ArchiveReader reader(bytes);
    ASSERT_EQ(back.Serialize(reader), 1);
    EXPECT_EQ(back.m_readFindings.editBlock, EditBlockStatus::Read);
    EXPECT_EQ(reader.Rest().size(), 0u);
    const PictureEditList& list = back.m_imgEdits[0];
    EXPECT_EQ(list, doc.m_imgEdits[0]);
    // The list starts from what the records said before the first edit.
    EXPECT_EQ(list.baseScaleX, 50);
    EXPECT_EQ(list.baseScaleY, 60);
    // The rotation, mirroring and watermark already in the records come first, then the four edits
    // recorded above. The base scale stays 50 x 60 although the records now say 40 x 54, because
    // the Scale edit is itself in the list.
    ASSERT_EQ(list.edits.size(), 7u);
    EXPECT_EQ(list.edits[0], (PictureEdit{K::Rotate, {-15, 1}}));
    EXPECT_EQ(list.edits[1], (PictureEdit{K::Mirror, {}}));
    EXPECT_EQ(list.edits[2], (PictureEdit{K::Watermark, {2}}));
    EXPECT_EQ(list.edits[3], (PictureEdit{K::Sepia, {}}));
    EXPECT_EQ(Written(back), bytes);

    // Cut off after the records, the card reads exactly as the records say.
    CHagiroDoc cut;
    ArchiveReader cutReader{std::span<const uint8_t>(bytes).first(records.size())};
    ASSERT_EQ(cut.Serialize(cutReader), 1);
    EXPECT_EQ(cut.m_readFindings.editBlock, EditBlockStatus::Absent);
    EXPECT_FALSE(cut.m_imgEdits[0].active);
    EXPECT_EQ(Written(cut), std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(records.size())));
}

// Each operation of the table, as its dialog starts, is kept by the block and read back as it was.
TEST(CardEditBlock, EveryOperationOfTheTableTravelsInTheBlock)
{
    for (const PictureEditDescriptor& row : PictureEditDescriptors()) {
        CHagiroDoc doc = ReadSimpleCard();
        // Sepia comes first so that every row needs a block, even one whose operation the records
        // could replay alone.
        doc.RecordPictureEdit(0, {K::Sepia, {}});
        doc.RecordPictureEdit(0, InitialPictureEdit(row));
        const std::vector<uint8_t> bytes = Written(doc);
        CHagiroDoc back;
        ArchiveReader reader(bytes);
        ASSERT_EQ(back.Serialize(reader), 1) << row.name;
        EXPECT_EQ(back.m_readFindings.editBlock, EditBlockStatus::Read) << row.name;
        EXPECT_EQ(back.m_imgEdits[0], doc.m_imgEdits[0]) << row.name;
    }
}

TEST(CardEditBlock, OtherBytesAfterTheRecordsAreNotTaken)
{
    EditBlockStatus found{};
    size_t left = 0;
    // The marker counts only when complete: its first five bytes alone are foreign data and stay
    // in the reader.
    ReadWithTail(CardBytes().Raw("HGRED"), found, left);
    EXPECT_EQ(found, EditBlockStatus::Absent);
    EXPECT_EQ(left, 5u);
    ReadWithTail(CardBytes().Raw("garbage after the card"), found, left);
    EXPECT_EQ(found, EditBlockStatus::Absent);
    EXPECT_EQ(left, 22u);
}

TEST(CardEditBlock, AnotherVersionIsPassedOverWithAWarning)
{
    CardBytes payload;
    // Kind 99 would be damage in a version 1 block. Here the version decides first and the payload
    // is skipped by its length, which leaves only the four bytes of "tail".
    payload.Word(1).Word(0).Word(100).Word(100).Word(1).Word(99).Byte(0);
    EditBlockStatus found{};
    size_t left = 0;
    const CHagiroDoc doc = ReadWithTail(Block(2, payload).Raw("tail"), found, left);
    EXPECT_EQ(found, EditBlockStatus::UnknownVersion);
    EXPECT_EQ(left, 4u);
    EXPECT_FALSE(doc.m_imgEdits[0].active);

    std::vector<uint8_t> bytes = SimpleCard(21).bytes;
    const CardBytes block = Block(7, payload);
    bytes.insert(bytes.end(), block.bytes.begin(), block.bytes.end());
    const std::string path = testing::TempDir() + "edit_block_" + std::to_string(getpid()) + ".pst";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before ReadFile opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    CHagiroDoc read;
    // An unknown block does not make the read fail; the loss shows only in the findings.
    ASSERT_TRUE(read.ReadFile(path));
    EXPECT_EQ(read.m_readFindings.editBlock, EditBlockStatus::UnknownVersion);
    EXPECT_TRUE(read.m_readFindings.BlocksLost());
    std::remove(path.c_str());
}

TEST(CardEditBlock, ADamagedBlockIsReadNoFurtherAndChangesNothing)
{
    // Slot, base scales, edit count, then the edits.
    auto one = [](CardBytes edits, uint16_t slot = 0, uint16_t count = 1) {
        // The count is passed apart from the edits, so a case can claim more edits than it
        // supplies.
        CardBytes payload;
        payload.Word(1).Word(slot).Word(100).Word(100).Word(count);
        payload.bytes.insert(payload.bytes.end(), edits.bytes.begin(), edits.bytes.end());
        return payload;
    };
    // An edit is a kind word, an argument count byte and 32 bits per argument; sepia is kind 11
    // with no arguments.
    const CardBytes sepia = CardBytes().Word(11).Byte(0);
    struct Case {
        const char* what;
        CardBytes tail;
    };
    CardBytes twice;
    twice.Word(2).Word(0).Word(100).Word(100).Word(0).Word(0).Word(100).Word(100).Word(0);
    CardBytes longer = Block(1, one(sepia));
    longer.bytes[8 + 2] += 1;  // the length says one byte more than there is
    CardBytes negative = Block(1, one(sepia));
    // This is the top byte of the length, so 13 becomes 0x8000000D, negative when taken as signed.
    negative.bytes[8 + 2 + 3] = 0x80;
    // Kind 7 takes one argument, and 201 is outside its range. Slots run from 0 to 19 and
    // SimpleCard has a picture in slot 0 only, so slot 20 fails for its number and slot 1 for
    // being empty. From "unknown kind" on, the header is correct and the fault lies in the
    // payload.
    const std::vector<Case> cases = {
        {"length past the end", longer},
        {"negative length", negative},
        {"header cut short", CardBytes().Raw("HGREDITS").Word(1).Word(0)},
        {"unknown kind", Block(1, one(CardBytes().Word(99).Byte(0)))},
        {"kind zero", Block(1, one(CardBytes().Word(0).Byte(0)))},
        {"too few arguments", Block(1, one(CardBytes().Word(7).Byte(0)))},
        {"too many arguments", Block(1, one(CardBytes().Word(11).Byte(1).Long(3)))},
        {"argument out of range", Block(1, one(CardBytes().Word(7).Byte(1).Long(201)))},
        {"edit cut short", Block(1, one(CardBytes().Word(7).Byte(1).Word(1)))},
        {"more edits than given", Block(1, one(sepia, 0, 2))},
        {"slot out of range", Block(1, one(sepia, 20))},
        {"slot without a picture", Block(1, one(sepia, 1))},
        {"slot twice", Block(1, twice)},
        {"bytes left in the block", Block(1, one(sepia).Byte(0))},
        {"more pictures than slots", Block(1, CardBytes().Word(21))},
    };
    for (const Case& c : cases) {
        EditBlockStatus found{};
        size_t left = 0;
        const CHagiroDoc doc = ReadWithTail(c.tail, found, left);
        EXPECT_EQ(found, EditBlockStatus::Damaged) << c.what;
        // A bad block is dropped whole: where two edits are claimed and one is given, the valid
        // sepia goes as well, and the card is written as if no block had followed it.
        for (const PictureEditList& list : doc.m_imgEdits)
            EXPECT_FALSE(list.active) << c.what;
        EXPECT_EQ(Written(doc), SimpleCard(21).bytes) << c.what;
    }
}

TEST(CardEditBlock, CopyingAndClearingAPictureCarryItsEdits)
{
    CHagiroDoc doc = ReadSimpleCard();
    doc.RecordPictureEdit(0, {K::Invert, {}});
    // The target slot is empty in the simple card, so it is marked present before the copy.
    doc.m_nImgState[3] = IMG_PRESENT;
    doc.CopyPictureRecord(0, 3);
    EXPECT_EQ(doc.m_imgEdits[3], doc.m_imgEdits[0]);
    EXPECT_EQ(doc.m_strImgPath[3], doc.m_strImgPath[0]);
    // The copy in slot 3 is a list of its own, so clearing slot 0 must not reach it.
    doc.ClearPictureEdits(0);
    EXPECT_FALSE(doc.m_imgEdits[0].active);
    EXPECT_TRUE(doc.EditsBeyondRecords(3));
}

}  // namespace
