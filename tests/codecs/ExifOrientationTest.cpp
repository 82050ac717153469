/*
 * Checks that the Exif orientation tag is read correctly and that decoded JPEGs come out upright.
 * The picture tests encode a grid of six coloured cells, add an Exif block with WithApp1, decode
 * the result and name each cell by its nearest colour, so that a turned picture can be compared as
 * a short string. The damaged-block test goes without a JPEG: it passes payloads straight to
 * ExifOrientation, with one byte changed or the end cut off.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "codecs/ExifOrientation.h"
#include "codecs/JpegDecode.h"
#include "codecs/JpegTestSupport.h"
#include "imaging/DibQuery.h"

namespace {

Orientation Read(const std::vector<uint8_t>& bytes)
{
    return ExifOrientation(bytes.data(), bytes.size());
}

// Six colours far apart, named by one letter, for pictures drawn as grids of letters.
struct Named {
    char name;
    uint8_t r, g, b;
};
constexpr std::array<Named, 6> kColours = {
    {{'R', 255, 0, 0}, {'G', 0, 255, 0}, {'B', 0, 0, 255}, {'C', 0, 255, 255}, {'M', 255, 0, 255}, {'Y', 255, 255, 0}}};

// The stored picture: 3 x 2 cells of 8 x 8 pixels.
const std::vector<std::string> kStored = {"RGB", "CMY"};

std::vector<uint8_t> StoredJpeg()
{
    JpegFixture f;
    f.width = 24;
    f.height = 16;
    f.sample = [](uint32_t x, uint32_t y) {
        // With x below 24 and y below 16 both indices stay inside kStored: pixel (17, 9) gives row
        // 1, column 2, which is 'Y'.
        const char name = kStored[y / 8][x / 8];
        for (const Named& c : kColours)
            if (c.name == name)
                return std::vector<uint8_t>{c.r, c.g, c.b};
        return std::vector<uint8_t>{0, 0, 0};
    };
    return EncodeJpeg(f);
}

// The cells of a decoded picture, each named by the colour nearest its centre pixel.
std::vector<std::string> Cells(const DibBlock& picture)
{
    const uint8_t* dib = picture.Data();
    const int width = DibGetWidth(dib);
    const int height = DibGetHeight(dib);
    std::vector<std::string> rows;
    for (int cy = 0; cy < height / 8; ++cy) {
        std::string row;
        for (int cx = 0; cx < width / 8; ++cx) {
            // DIB rows are stored bottom-up, so image row y is stored row height - 1 - y, and the
            // stride includes the row padding. Adding 4 lands in the middle of the cell, away from
            // edges that lossy coding may blur. Cell cx = 1, cy = 2 of a 16 x 24 picture is pixel
            // (12, 20), in stored row 3.
            const uint8_t* bgr = DibGetBits(dib) + DibRowStride(3 * size_t(width)) * size_t(height - 1 - (cy * 8 + 4)) +
                                 3 * size_t(cx * 8 + 4);
            char best = '?';
            // Greater than the largest possible distance, 3 * 255 * 255 = 195075, so the first
            // colour always replaces the '?'.
            int bestDistance = 1 << 30;
            for (const Named& c : kColours) {
                const int d =
                    (bgr[2] - c.r) * (bgr[2] - c.r) + (bgr[1] - c.g) * (bgr[1] - c.g) + (bgr[0] - c.b) * (bgr[0] - c.b);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c.name;
                }
            }
            row += best;
        }
        rows.push_back(row);
    }
    return rows;
}

// The last row gets its slash too, so literals compared with this must end in one.
std::string Joined(const std::vector<std::string>& rows)
{
    std::string s;
    for (const auto& r : rows)
        s += r + "/";
    return s;
}

}  // namespace

// Each tag value against the upright picture a viewer shows for it.
TEST(ExifOrientation, PhotosAreTurnedUprightForAllEightValues)
{
    struct Case {
        uint16_t tag;
        std::vector<std::string> upright;
    };
    // Tag 6 turns the stored grid clockwise: its left column read from the bottom, C then R,
    // becomes the top row. Tags 5 to 8 swap the sides, hence three rows of two.
    const Case cases[] = {
        {1, {"RGB", "CMY"}},     {2, {"BGR", "YMC"}},     {3, {"YMC", "BGR"}},     {4, {"CMY", "RGB"}},
        {5, {"RC", "GM", "BY"}}, {6, {"CR", "MG", "YB"}}, {7, {"YB", "MG", "CR"}}, {8, {"BY", "GM", "RC"}},
    };
    const std::vector<uint8_t> plain = StoredJpeg();
    for (const Case& c : cases) {
        // The tag is stored in the byte order the block itself declares, so both orders must give
        // the same picture.
        for (const bool bigEndian : {false, true}) {
            const auto bytes = WithApp1(plain, ExifBlock(c.tag, bigEndian));
            const DibBlock picture = JpegDecodeBytes(bytes.data(), bytes.size()).picture;
            ASSERT_TRUE(picture) << "tag " << c.tag;
            EXPECT_EQ(Joined(Cells(picture)), Joined(c.upright)) << "tag " << c.tag << (bigEndian ? " MM" : " II");
        }
    }
}

TEST(ExifOrientation, PreviewsAreUprightAndReportTheUprightSize)
{
    const auto bytes = WithApp1(StoredJpeg(), ExifBlock(6, true));
    uint32_t offeredWidth = 0;
    uint32_t offeredHeight = 0;
    // The callback must be offered the size after turning: 24 x 16 as stored becomes 16 x 24.
    // Returning 1 keeps the cells 8 pixels wide, which Cells relies on.
    const JpegPicture preview = JpegDecodeScaledBytes(bytes.data(), bytes.size(), [&](uint32_t w, uint32_t h) {
        offeredWidth = w;
        offeredHeight = h;
        return 1u;
    });
    ASSERT_TRUE(preview.picture);
    EXPECT_EQ(offeredWidth, 16u);
    EXPECT_EQ(offeredHeight, 24u);
    EXPECT_EQ(preview.fileWidth, 16u);
    EXPECT_EQ(preview.fileHeight, 24u);
    EXPECT_EQ(Joined(Cells(preview.picture)), "CR/MG/YB/");
}

// Damaged or unusual blocks read as Normal (or as what they plainly say); none reads outside.
TEST(ExifOrientation, DamagedBlocksReadAsNormal)
{
    const std::vector<uint8_t> good = ExifBlock(6, false);
    // Shows that the untouched block is readable, so that a Normal below comes from the changed
    // byte.
    ASSERT_EQ(Read(good), Orientation::RotateRight);

    auto withByte = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    // Offsets within the payload: 6 byte order, 8 magic, 10 directory offset, 14 entry count,
    // 16 first entry, 28 the orientation entry (its type at 30, count at 32, value at 36).
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        Orientation want;
    };
    // The block is little-endian, so offset 13 is the top byte of the directory offset and 14 the
    // low byte of the entry count. The oversized count still gives RotateRight because the
    // orientation is the second entry and is met before the data ends.
    const Case cases[] = {
        {"no signature", withByte(0, 'e'), Orientation::Normal},
        {"unknown byte order", withByte(6, 'X'), Orientation::Normal},
        {"wrong magic", withByte(8, 43), Orientation::Normal},
        {"directory beyond the end", withByte(13, 0x7F), Orientation::Normal},
        {"entry count beyond the end", withByte(14, 0xFF), Orientation::RotateRight},
        {"value 0", withByte(36, 0), Orientation::Normal},
        {"value 9", withByte(36, 9), Orientation::Normal},
        {"count 0", withByte(32, 0), Orientation::Normal},
        {"type ASCII", withByte(30, 2), Orientation::Normal},
        {"type LONG", withByte(30, 4), Orientation::RotateRight},
        {"empty", {}, Orientation::Normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.bytes), c.want) << c.what;
    // Every prefix of the block: those that end before the orientation's value read as Normal.
    for (size_t length = 0; length < good.size(); ++length) {
        const std::vector<uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Read(prefix), length >= 38 ? Orientation::RotateRight : Orientation::Normal) << length;
    }
}

TEST(ExifOrientation, OnlyTheExifBlockCountsAndAFileWithoutOneIsUnchanged)
{
    // At 60 bytes this payload is longer than the 38 an orientation needs, so it is its signature
    // and not its length that rules it out.
    std::vector<uint8_t> xmp = {'h', 't', 't', 'p', ':', '/', '/'};
    xmp.resize(60, 0);
    const std::vector<uint8_t> plain = StoredJpeg();
    const auto withXmp = WithApp1(WithApp1(plain, ExifBlock(3, false)), xmp);
    const DibBlock picture = JpegDecodeBytes(withXmp.data(), withXmp.size()).picture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(Joined(Cells(picture)), "YMC/BGR/");
    const DibBlock unchanged = JpegDecodeBytes(plain.data(), plain.size()).picture;
    EXPECT_EQ(Joined(Cells(unchanged)), "RGB/CMY/");
}
