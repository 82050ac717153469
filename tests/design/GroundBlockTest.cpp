// The ground's block of the card file: every kind comes back as it went in, a damaged or
// shortened block is refused whole, and the card keeps the block through a save.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/GroundBlock.h"
#include "model/Archive.h"
#include "model/CHagiroDoc.h"

namespace {

std::vector<GroundLook> Grounds()
{
    std::vector<GroundLook> grounds;
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"colour", "#102030"},
             {"gradient", "linear", "#ffffff", "#c71f37", "angle=-33.3"},
             {"gradient", "radial", "#ffffff", "#1c305c"},
             {"pattern", "kinpaku", "scale=12.5", "angle=30", "seed=99", "colors=#b82a25,#e2bf5a,#f8e8b0"},
             {"pattern", "seigaiha", "band=left:18.5"},
             {"picture", "/home/user/写真/富士山.jpg", "fit", "#fafafa"},
         })
        grounds.push_back(*ParseGroundWords(words).look);
    return grounds;
}

TEST(GroundBlockTest, EveryKindReadsBackWhatWasWritten)
{
    for (const GroundLook& ground : Grounds()) {
        const std::optional<GroundLook> read = DecodeGroundBlock(EncodeGroundBlock(ground));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, ground);
    }
}

TEST(GroundBlockTest, AShortenedOrDamagedBlockIsRefused)
{
    for (const GroundLook& ground : Grounds()) {
        const std::vector<uint8_t> bytes = EncodeGroundBlock(ground);
        for (size_t length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(DecodeGroundBlock(std::span(bytes).first(length))) << length;
    }
    std::vector<uint8_t> bytes = EncodeGroundBlock(Grounds()[3]);
    const std::vector<std::pair<size_t, uint8_t>> damages = {
        {0, 9},  // no such kind
        {1, 4},  // four colours
        {11, 2},  // no such gradient
        {13, 0x40},  // angle beyond a turn
        {14, 7},  // no such edge
    };
    for (const auto& [at, value] : damages) {
        std::vector<uint8_t> damaged = bytes;
        damaged[at] = value;
        EXPECT_FALSE(DecodeGroundBlock(damaged)) << at;
    }
    // A pattern whose text does not read is no ground: "kinpaku" made "kinpakx".
    const size_t name = static_cast<size_t>(
        std::search(bytes.begin(), bytes.end(), std::begin("kinpaku"), std::end("kinpaku") - 1) - bytes.begin());
    ASSERT_LT(name, bytes.size());
    bytes[name + 6] = 'x';
    EXPECT_FALSE(DecodeGroundBlock(bytes));
}

TEST(GroundBlockTest, TheCardKeepsItsGroundThroughASaveAndDropsItForNone)
{
    CHagiroDoc card;
    EXPECT_EQ(ReadCardGround(card).status, GroundRead::NoGround);
    const GroundLook ground = Grounds()[3];
    WriteCardGround(card, ground);
    ArchiveWriter out;
    card.Serialize(out);
    CHagiroDoc reread;
    ArchiveReader in(out.Bytes());
    ASSERT_EQ(reread.Serialize(in), 1);
    const CardGroundRead read = ReadCardGround(reread);
    EXPECT_EQ(read.status, GroundRead::Read);
    EXPECT_EQ(read.ground, ground);

    WriteCardGround(reread, GroundLook{});
    EXPECT_EQ(reread.m_extensionBlocks.Find(kGroundMarker), nullptr);

    // A block of a later version is kept as it is and drawn as no ground.
    reread.m_extensionBlocks.Set(kGroundMarker, kGroundBlockVersion + 1, {1, 2, 3});
    EXPECT_EQ(ReadCardGround(reread).status, GroundRead::LaterVersion);
    reread.m_extensionBlocks.Set(kGroundMarker, kGroundBlockVersion, {1, 2, 3});
    EXPECT_EQ(ReadCardGround(reread).status, GroundRead::Damaged);
}

}  // namespace
