// The stamp block: what is written reads back the same, and damaged bytes end the reading with
// the stamps before the damage kept.
#include <gtest/gtest.h>

#include "design/CardStamps.h"
#include "model/Archive.h"
#include "model/CHagiroDoc.h"

namespace {

// A stamp with a negative x and angle, a seed with its top bit set and non-ASCII text, so that a
// lost sign, a narrowed field or a wrong text length shows as an unequal stamp.
CardStamp Seal()
{
    CardStamp seal;
    seal.kind = StampKind::Seal;
    seal.x = -12;
    seal.y = 400;
    seal.width = 44;
    seal.height = 40;
    seal.angle = -125;
    seal.shape = SealShape::Round;
    seal.ink = SealInk::RedOnWhite;
    seal.colour = 0xC81E24;
    seal.seed = 0xDEADBEEF;
    seal.text = "謹賀新年";
    return seal;
}

// Leaves the text unset, so the encoded record ends in its text length byte; the damage cases
// below count on that.
CardStamp Sheep()
{
    CardStamp sheep;
    sheep.kind = StampKind::Eto;
    sheep.variant = 7;
    sheep.x = 150;
    sheep.y = 200;
    return sheep;
}

TEST(CardStamps, StampsReadBackAsWrittenAndThroughTheCardFile)
{
    const std::vector<CardStamp> stamps = {Seal(), Sheep(), CardStamp{}};
    const StampBlockResult read = DecodeStampBlock(EncodeStampBlock(stamps));
    EXPECT_EQ(read.status, StampBlockStatus::Read);
    EXPECT_EQ(read.stamps, stamps);

    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    SetCardStamps(card, stamps);
    ArchiveWriter out;
    card.Serialize(out);
    CHagiroDoc again;
    ArchiveReader in(out.Bytes());
    ASSERT_EQ(again.Serialize(in), 1);
    EXPECT_EQ(CardStampsOf(again), stamps);

    // Setting an empty list must remove the block from the card, not store one with a count of
    // zero.
    SetCardStamps(again, {});
    EXPECT_EQ(again.m_extensionBlocks.Find(kStampBlockMarker), nullptr);
}

TEST(CardStamps, DamagedBlocksKeepTheStampsBeforeTheDamage)
{
    const std::vector<uint8_t> two = EncodeStampBlock({Sheep(), Seal()});
    const std::vector<uint8_t> one = EncodeStampBlock({Sheep()});
    // Both encodings start with the same Sheep record, so the length of the one-stamp block is
    // also the offset at which the second record starts in two.
    const size_t firstEnd = one.size();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t kept;
    };
    // kept is the number of whole records read before the damage; a stray byte after the last
    // record still makes the block Damaged, yet that record is kept.
    std::vector<Case> cases = {
        {"empty payload", {}, 0},
        {"cut inside the second record", {two.begin(), two.end() - 3}, 1},
        {"count above the limit", {0xFF, 0x00}, 0},
        {"bytes after the last record", one, 1},
    };
    // Extends the case listed last, so it has to run before further cases are pushed.
    cases.back().bytes.push_back(0);
    std::vector<uint8_t> badShape = two;
    badShape[firstEnd + 13] = 9;  // the second record's shape byte
    cases.push_back({"unknown seal shape", badShape, 1});
    std::vector<uint8_t> longText = one;
    // The damage sits in the only record, so nothing is kept.
    longText[firstEnd - 1] = static_cast<uint8_t>(kMaxStampTextBytes + 1);  // text length of an empty text
    cases.push_back({"text longer than the limit", longText, 0});
    for (const Case& c : cases) {
        const StampBlockResult read = DecodeStampBlock(c.bytes);
        EXPECT_EQ(read.status, StampBlockStatus::Damaged) << c.what;
        EXPECT_EQ(read.stamps.size(), c.kept) << c.what;
    }
}

TEST(CardStamps, KindsOfALaterVersionAreKept)
{
    CardStamp later = Sheep();
    // A kind number past the last known one is not damage: it reads back unchanged, so saving a
    // newer card does not lose the stamp.
    later.kind = static_cast<StampKind>(kLastStampKind + 7);
    const StampBlockResult read = DecodeStampBlock(EncodeStampBlock({later}));
    EXPECT_EQ(read.status, StampBlockStatus::Read);
    ASSERT_EQ(read.stamps.size(), 1u);
    EXPECT_EQ(read.stamps[0], later);
}

}  // namespace
