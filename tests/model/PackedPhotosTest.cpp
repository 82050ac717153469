// The packed photos' block: photos come back as they were written, and a payload that lies about
// any length, repeats a path or carries anything after the last photo is refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Archive.h"
#include "model/PackedPhotos.h"

namespace {

const std::vector<uint8_t> kJpeg{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
const std::vector<uint8_t> kGif{'G', 'I', 'F', '8', '9', 'a'};

std::vector<uint8_t> TwoPhotos()
{
    // The four escaped bytes in the first path are not valid UTF-8, so the round trip also shows
    // that paths come back byte for byte.
    const std::vector<PackedPhoto> photos{{"/home/u/\x8e\xca\x90\x5e.jpg", kJpeg}, {"/p/b.gif", kGif}};
    return EncodePackedPhotos(photos);
}

TEST(PackedPhotos, ReadsBackWhatWasWritten)
{
    const std::vector<uint8_t> payload = TwoPhotos();
    std::vector<PackedPhoto> photos;
    ASSERT_EQ(DecodePackedPhotos(kPackedPhotosVersion, payload, photos), PackedPhotosRead::Read);
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(photos[0].path, "/home/u/\x8e\xca\x90\x5e.jpg");
    EXPECT_TRUE(std::ranges::equal(photos[0].bytes, kJpeg));
    EXPECT_TRUE(std::ranges::equal(photos[1].bytes, kGif));
    // The result points into the list that was passed in, so it is good only as long as that list
    // is left alone.
    EXPECT_EQ(FindPackedPhoto(photos, "/p/b.gif"), &photos[1]);
    EXPECT_EQ(FindPackedPhoto(photos, "/p/c.gif"), nullptr);

    CardExtensionBlocks blocks;
    blocks.Set(kPackedPhotosMarker, kPackedPhotosVersion, payload);
    EXPECT_EQ(PackedPhotosOf(blocks).size(), 2u);
    // The same payload under the next version number is not read at all, and the card then counts
    // as having no packed photos.
    blocks.Set(kPackedPhotosMarker, kPackedPhotosVersion + 1, payload);
    EXPECT_TRUE(PackedPhotosOf(blocks).empty());
    EXPECT_TRUE(EncodePackedPhotos({}).empty());
}

TEST(PackedPhotos, RefusesEveryDamagedPayloadWhole)
{
    const std::vector<uint8_t> good = TwoPhotos();
    // Takes its bytes by value, so each case damages a copy and calls can be nested to change two
    // bytes.
    auto with = [](std::vector<uint8_t> bytes, size_t at, uint8_t value) {
        bytes.at(at) = value;
        return bytes;
    };
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    // Both photos are well formed and the count is right, which leaves the repeated path as the
    // only reason to refuse.
    ArchiveWriter twice;
    twice.WriteWord(2);
    for (int i = 0; i < 2; ++i) {
        twice.WriteString("/p/a.gif");
        twice.WriteLong(static_cast<int32_t>(kGif.size()));
        twice.WriteBytes(kGif);
    }
    // This is offset 19, where the first photo's length of 7 stands as four bytes, lowest first.
    // Writing 0x7F there claims 127 bytes, 0x80 three bytes on sets the sign, and zeros in the low
    // two bytes make the length 0.
    const size_t firstLength = 2 + 1 + 16;  // count, then the first path's prefix and bytes
    const struct {
        const char* name;
        std::vector<uint8_t> payload;
    } cases[] = {
        {"empty", {}},
        {"no photos", {0, 0}},
        {"more photos than slots", with(good, 0, 21)},
        {"count past the photos", with(good, 0, 3)},
        {"length past the end", with(good, firstLength, 0x7F)},
        {"negative length", with(good, firstLength + 3, 0x80)},
        {"zero length", with(with(good, firstLength, 0), firstLength + 1, 0)},
        {"cut inside a photo", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"bytes after the last photo", trailing},
        {"the same path twice", twice.Bytes()},
    };
    for (const auto& c : cases) {
        // The list starts with an entry in it to show that a refusal also clears what the caller
        // had there.
        std::vector<PackedPhoto> photos{{"left over", kGif}};
        EXPECT_EQ(DecodePackedPhotos(kPackedPhotosVersion, c.payload, photos), PackedPhotosRead::Damaged) << c.name;
        EXPECT_TRUE(photos.empty()) << c.name;
    }
}

}  // namespace
