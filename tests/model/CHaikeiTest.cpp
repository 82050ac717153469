/*
 * Checks the 8-bit canvas bitmap that CHaikei builds from a fixed 256-entry colour table, and the
 * settings CWaku starts with. CreateCanvas carries the table into the bitmap, puts the fill colour
 * in entry 255 of that copy only, and sets each visible pixel to index 255. It returns 1 on
 * success and 0 on refusal.
 */
#include <gtest/gtest.h>

#include "imaging/DibQuery.h"
#include "model/CHaikei.h"
#include "model/CWaku.h"

TEST(CHaikei, FixedColourTable)
{
    const CHaikei haikei;
    struct Case {
        size_t index;
        RGBQUAD want;
    };
    // RGBQUAD lists blue, green, red, reserved, so entry 2 has red 95, the byte the canvas test
    // reads at offset 2 of that entry.
    const Case cases[] = {
        {0, {0, 0, 0, 0}},      {1, {255, 255, 255, 0}},   {2, {31, 63, 95, 0}},      {63, {255, 63, 255, 0}},
        {64, {31, 127, 31, 0}}, {254, {255, 255, 223, 0}}, {255, {255, 255, 255, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(haikei.m_aColors[c.index], c.want) << "entry " << c.index;
}

TEST(CHaikei, CanvasIsFilledWithEntry255InTheFillColour)
{
    CHaikei haikei;
    ASSERT_EQ(haikei.CreateCanvas(5, 3, RGB(224, 224, 179)), 1);
    const uint8_t* dib = haikei.m_hCanvas.Data();
    // 40 header bytes and 256 * 4 table bytes give 1064; a row of 5 one-byte pixels is padded to
    // 8.
    EXPECT_EQ(haikei.m_hCanvas.Size(), 1064u + 8u * 3u);
    EXPECT_EQ(DibGetWidth(dib), 5);
    EXPECT_EQ(DibGetHeight(dib), 3);
    EXPECT_EQ(DibGetBitCount(dib), 8);
    EXPECT_EQ(DibGetColorCount(dib), 256u);
    const uint8_t* entry255 = dib + 40 + 4 * 255;
    EXPECT_EQ(entry255[0], 179);
    EXPECT_EQ(entry255[1], 224);
    EXPECT_EQ(entry255[2], 224);
    EXPECT_EQ(dib[40 + 4 * 2 + 2], 95);  // the fixed entries stay
    for (size_t r = 0; r < 3; ++r)
        for (size_t x = 0; x < 8; ++x)
            EXPECT_EQ(dib[1064 + 8 * r + x], x < 5 ? 255 : 0) << "row " << r << " byte " << x;
    EXPECT_EQ(haikei.m_pCanvasPalette.GetEntryCount(), 256u);
    EXPECT_EQ(haikei.m_pCanvasPalette.Entries()[255].blue, 179);
    // The object's own table keeps entry 255 white for the next canvas.
    EXPECT_EQ(haikei.m_aColors[255], (RGBQUAD{255, 255, 255, 0}));
}

TEST(CHaikei, SizesAreSixteenBitAndCapped)
{
    CHaikei haikei;
    // Only the low 16 bits of a size count: 0x10010 becomes 0x10.
    ASSERT_EQ(haikei.CreateCanvas(0x10010, 2, RGB(1, 2, 3)), 1);
    EXPECT_EQ(haikei.m_nCanvasWidth, 0x10);
    EXPECT_EQ(DibGetWidth(haikei.m_hCanvas.Data()), 0x10);
    // 65535 x 65535 bytes is over the block cap: refused, the earlier canvas kept.
    EXPECT_EQ(haikei.CreateCanvas(65535, 65535, RGB(1, 2, 3)), 0);
    EXPECT_TRUE(haikei.m_hCanvas);
}

TEST(CWaku, DefaultsDrawNothingUntilInit)
{
    CWaku waku;
    EXPECT_EQ(waku.m_nType, CWaku::kNoFrame);
    EXPECT_EQ(waku.m_nBevelWidth, 3);
    EXPECT_EQ(waku.m_byRed, 192);
    EXPECT_EQ(waku.m_byGreen, 192);
    EXPECT_EQ(waku.m_byBlue, 192);
    waku.Init(CWaku::kSunken, 5, 1, 2, 3);
    EXPECT_EQ(waku.m_nType, 2);
    EXPECT_EQ(waku.m_nBevelWidth, 5);
    EXPECT_EQ(waku.m_byBlue, 3);
}
