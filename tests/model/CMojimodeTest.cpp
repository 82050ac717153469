/*
 * Checks how CMojimode, a text style made of an anchor, a colour and a logical font, passes
 * through Serialize in both directions. Reading takes the fields and then corrects those out of
 * range; writing stores them untouched and corrects the object afterwards. A record that ends
 * early returns 0 and is left uncorrected. The expected bytes come from CardBytes, so matching
 * mistakes in reader and writer cannot cancel out.
 */
#include "model/CMojimode.h"

#include <gtest/gtest.h>

#include "CardBytes.h"
#include "model/Archive.h"

namespace {

const std::string kMincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";

// The record must be consumed to its last byte. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value.
CMojimode ReadStyle(const CardBytes::Style& record)
{
    const CardBytes bytes = CardBytes().StyleRecord(record);
    ArchiveReader reader(bytes.bytes);
    CMojimode style;
    EXPECT_EQ(style.Serialize(reader), 1);
    EXPECT_EQ(reader.Remaining(), 0u);
    return style;
}

TEST(CMojimode, DefaultsAndNewCardFonts)
{
    const CMojimode style;
    EXPECT_EQ(style.m_nX, 0);
    EXPECT_EQ(style.m_byRed + style.m_byGreen + style.m_byBlue + style.m_byReserved, 0);
    EXPECT_EQ(style.m_lf.lfHeight, 32);
    EXPECT_EQ(style.m_lf.lfWidth, 32);
    EXPECT_EQ(style.m_lf.lfCharSet, 128);
    EXPECT_EQ(style.m_lf.FaceName(), kMincho);
    EXPECT_FALSE(style.IsVertical());

    CMojimode card;
    card.m_nX = 7;
    card.m_byGreen = 9;
    // Changing the font must leave the anchor and colour set above alone; the vertical face is the
    // horizontal one with @ in front.
    card.SetVerticalFont();
    EXPECT_EQ(card.m_lf.lfHeight, 16);
    EXPECT_EQ(card.m_lf.lfWidth, 0);
    EXPECT_EQ(card.m_lf.lfCharSet, 128);
    EXPECT_EQ(card.m_lf.FaceName(), "@" + kMincho);
    EXPECT_TRUE(card.IsVertical());
    EXPECT_EQ(card.m_nX, 7);
    EXPECT_EQ(card.m_byGreen, 9);
    card.SetHorizontalFont();
    EXPECT_EQ(card.m_lf.FaceName(), kMincho);
    EXPECT_EQ(card.m_lf.lfHeight, 16);
}

TEST(CMojimode, SetAnchorKeepsTheLow16Bits)
{
    struct Case {
        int x, y, wantX, wantY;
    };
    // 70000 - 65536 = 4464, and -5 wraps to 65531. Nothing is clamped here; the range check comes
    // with Serialize.
    for (const Case& c : {Case{70000, 5, 4464, 5}, Case{-5, 1024, 65531, 1024}, Case{65536, -1, 0, 65535}}) {
        CMojimode style;
        style.SetAnchor(c.x, c.y);
        EXPECT_EQ(style.m_nX, c.wantX) << c.x;
        EXPECT_EQ(style.m_nY, c.wantY) << c.y;
    }
}

TEST(CMojimode, ReadingCorrectsAnchorsAndOverlargeFonts)
{
    struct Case {
        const char* name;
        uint16_t x, y, height;
        int wantX, wantY;
        bool wantDefaultFont;
    };
    // An anchor coordinate above 1024 becomes 10, each on its own, and a height above 500 swaps
    // the entire font for the default while the colour stays. Values count as unsigned, so 0xFFFB
    // (-5) and height 65520 (-16) are too large.
    const Case cases[] = {
        {"in range", 0, 1024, 500, 0, 1024, false},
        {"x too far", 2000, 30, 16, 10, 30, false},
        {"y too far", 30, 1025, 16, 30, 10, false},
        {"negative anchor read as large", 0xFFFB, 0xFFFF, 16, 10, 10, false},
        {"height 501", 5, 5, 501, 5, 5, true},
        {"height 600", 5, 5, 600, 5, 5, true},
        {"height 65520", 5, 5, 65520, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardBytes::Style record;
        record.x = c.x;
        record.y = c.y;
        record.height = c.height;
        record.width = 3;
        record.weight = 700;
        record.face = "@" + kMincho;
        record.red = 200;
        const CMojimode style = ReadStyle(record);
        EXPECT_EQ(style.m_nX, c.wantX);
        EXPECT_EQ(style.m_nY, c.wantY);
        EXPECT_EQ(style.m_byRed, 200);
        if (c.wantDefaultFont) {
            EXPECT_EQ(style.m_lf, CMojimode::DefaultFont());
        } else {
            EXPECT_EQ(style.m_lf.lfHeight, c.height);
            EXPECT_EQ(style.m_lf.lfWidth, 3);
            EXPECT_EQ(style.m_lf.lfWeight, 700);
            EXPECT_EQ(style.m_lf.FaceName(), "@" + kMincho);
        }
    }
}

TEST(CMojimode, FaceNamesAreKeptTo31BytesOfWholeCharacters)
{
    struct Case {
        std::string face;
        size_t wantBytes;
    };
    const std::string thirtyTwo(32, 'F');
    const std::string fifteenKanji = [] {
        std::string s;
        for (int i = 0; i < 15; ++i)
            s += "\x96\xBE";
        return s;
    }();
    // With a limit of 31 bytes, @ and 15 two-byte characters fit exactly, while "ab" and the same
    // 15 need 32, so the last one goes and 2 + 14 * 2 = 30 remain. A zero byte also ends the name.
    const Case cases[] = {
        {kMincho, 9},
        {"@" + kMincho, 10},
        {thirtyTwo, 31},
        {"@" + fifteenKanji, 31},
        // A two-byte character that would straddle the limit is left out whole.
        {"ab" + fifteenKanji, 30},
        {std::string("Face\0Tail", 9), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        CardBytes::Style record;
        record.face = c.face;
        const CMojimode style = ReadStyle(record);
        EXPECT_EQ(style.m_lf.FaceName().size(), c.wantBytes);
        EXPECT_EQ(style.m_lf.FaceName(), c.face.substr(0, c.wantBytes));

        // What is written is the face as kept: 26 bytes, the one-byte prefix and the name.
        ArchiveWriter writer;
        // Serialize may correct the object after writing, so it needs a copy that is not const.
        CMojimode copy = style;
        copy.Serialize(writer);
        EXPECT_EQ(writer.Bytes().size(), 27 + c.wantBytes);
    }
}

TEST(CMojimode, WritingStoresTheRecordAsItStandsThenCorrects)
{
    CMojimode style;
    style.m_byReserved = 4;
    style.SetAnchor(2000, -3);
    style.m_byRed = 1;
    style.m_byGreen = 2;
    style.m_byBlue = 3;
    style.m_lf.lfHeight = 700;
    style.m_lf.lfEscapement = -450;
    style.m_lf.lfItalic = 1;
    style.m_lf.lfPitchAndFamily = 0x31;

    ArchiveWriter writer;
    // The record gets the raw 2000, 65533 (-3 in 16 bits) and height 700; only afterwards does the
    // object change to 10, 10 and the default font.
    style.Serialize(writer);
    CardBytes::Style want;
    want.reserved = 4;
    want.x = 2000;
    want.y = 65533;
    want.red = 1;
    want.green = 2;
    want.blue = 3;
    want.height = 700;
    want.width = 32;
    want.escapement = static_cast<uint16_t>(-450);
    want.italic = 1;
    want.pitch = 0x31;
    EXPECT_EQ(writer.Bytes(), CardBytes().StyleRecord(want).bytes);

    EXPECT_EQ(style.m_nX, 10);
    EXPECT_EQ(style.m_nY, 10);
    EXPECT_EQ(style.m_lf, CMojimode::DefaultFont());
}

TEST(CMojimode, ARecordCutShortIsReportedAndNotCorrected)
{
    CardBytes::Style record;
    record.x = 2000;
    const CardBytes bytes = CardBytes().StyleRecord(record);
    // The x field fills bytes 1 and 2, so from 3 bytes on it has been read, and 2000 stays because
    // no correction follows. The last length lacks just the final byte of the face, and no
    // shortened name may be taken over.
    for (size_t length : {size_t{0}, size_t{3}, size_t{20}, bytes.bytes.size() - 1}) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> cut(bytes.bytes.begin(), bytes.bytes.begin() + static_cast<std::ptrdiff_t>(length));
        ArchiveReader reader(cut);
        CMojimode style;
        EXPECT_EQ(style.Serialize(reader), 0);
        EXPECT_EQ(style.m_lf.FaceName(), kMincho);
        EXPECT_EQ(style.m_nX, length >= 3 ? 2000 : 0);
    }
}

}  // namespace
