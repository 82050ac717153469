/*
 * Tests finding the date a photo was taken, first in an EXIF block and then the block itself
 * inside a JPEG. One helper builds a small TIFF structure with fixed offsets in either byte order,
 * and the tests feed it whole, cut short, or wrapped in JPEG markers. The shot's own time must win
 * over the file's modification time, and damage must give no date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codecs/ExifDateTaken.h"

namespace {

// A TIFF block in either byte order: a first directory with DateTime and a pointer to the EXIF
// directory, which holds DateTimeOriginal (when given).
std::vector<uint8_t> Exif(bool bigEndian, const std::string& modified, const std::string& taken)
{
    std::vector<uint8_t> b{'E', 'x', 'i', 'f', 0, 0};
    // Offsets inside the block count from here, after the six-byte "Exif" lead.
    const size_t tiff = b.size();
    const auto put16 = [&](uint16_t v) {
        b.insert(b.end(), bigEndian ? std::initializer_list<uint8_t>{uint8_t(v >> 8), uint8_t(v)}
                                    : std::initializer_list<uint8_t>{uint8_t(v), uint8_t(v >> 8)});
    };
    // The halves are ordered here and the bytes within each half by put16, so 8 becomes 00 00 00
    // 08 or 08 00 00 00.
    const auto put32 = [&](uint32_t v) {
        put16(bigEndian ? uint16_t(v >> 16) : uint16_t(v));
        put16(bigEndian ? uint16_t(v) : uint16_t(v >> 16));
    };
    b.insert(b.end(), bigEndian ? std::initializer_list<uint8_t>{'M', 'M'} : std::initializer_list<uint8_t>{'I', 'I'});
    put16(42);
    put32(8);
    put16(2);  // first directory at 8, two entries
    put16(0x0132);
    put16(2);
    // Twenty is 19 characters plus the closing zero.
    put32(20);
    put32(100);  // DateTime at 100
    put16(0x8769);
    put16(4);
    put32(1);
    put32(50);  // EXIF directory at 50
    put32(0);
    // The first directory ends at 8 + 2 + 2 * 12 + 4 = 38; zeros fill the gap up to 50.
    b.resize(tiff + 50, 0);
    put16(taken.empty() ? 0 : 1);
    if (!taken.empty()) {
        put16(0x9003);
        put16(2);
        put32(20);
        put32(130);
    }
    put32(0);
    b.resize(tiff + 100, 0);
    b.insert(b.end(), modified.begin(), modified.end());
    // The padding also ends the first date with a zero. A text longer than 30 bytes would be cut
    // here.
    b.resize(tiff + 130, 0);
    b.insert(b.end(), taken.begin(), taken.end());
    b.push_back(0);
    return b;
}

}  // namespace

TEST(ExifDateTaken, TheShotBeforeTheFilesTimeInEitherByteOrderAndNothingFromDamage)
{
    for (const bool big : {false, true}) {
        const auto both = Exif(big, "2020:05:06 07:08:09", "2019:01:02 03:04:05");
        EXPECT_EQ(ExifDateTaken(both.data(), both.size()), "2019:01:02 03:04:05") << big;
        const auto onlyModified = Exif(big, "2020:05:06 07:08:09", "");
        EXPECT_EQ(ExifDateTaken(onlyModified.data(), onlyModified.size()), "2020:05:06 07:08:09") << big;
        // This text has 19 characters too, so length alone must not pass for a date.
        const auto notADate = Exif(big, "yesterday at noon!!", "");
        EXPECT_EQ(ExifDateTaken(notADate.data(), notADate.size()), "") << big;
        // Cut anywhere, the block gives a whole date or none.
        for (size_t cut = 0; cut < both.size(); ++cut) {
            const std::string date = ExifDateTaken(both.data(), cut);
            EXPECT_TRUE(date.empty() || date.size() == 19) << cut;
        }
    }
}

TEST(ExifDateTaken, TheExifMarkerIsFoundAmongTheMarkersBeforeThePicture)
{
    const std::vector<uint8_t> exif = Exif(false, "2020:05:06 07:08:09", "");
    // A marker's length counts its own two bytes, hence the + 2. The EXIF data starts at 2 + 6 + 4
    // = 12.
    std::vector<uint8_t> jpeg{
        0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xE1, uint8_t((exif.size() + 2) >> 8), uint8_t(exif.size() + 2)};
    jpeg.insert(jpeg.end(), exif.begin(), exif.end());
    jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0, 2});
    size_t offset = 0;
    size_t length = 0;
    ASSERT_TRUE(FindJpegExif(jpeg.data(), jpeg.size(), offset, length));
    EXPECT_EQ(offset, 12u);
    EXPECT_EQ(length, exif.size());
    // A marker whose length runs past the file, or no EXIF before the scan: none.
    jpeg[4 + 1] = 0xFF;
    EXPECT_FALSE(FindJpegExif(jpeg.data(), jpeg.size(), offset, length));
    const std::vector<uint8_t> plain{0xFF, 0xD8, 0xFF, 0xDA, 0, 2};
    EXPECT_FALSE(FindJpegExif(plain.data(), plain.size(), offset, length));
}
