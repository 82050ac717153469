// HEIC and WebP photos read through their libraries: the picture as it is seen (orientation), its
// transparency as the mask, the sides checked from the file before decoding, and every damaged
// file refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "codecs/DibPixels.h"
#include "codecs/HeifDecode.h"
#include "codecs/PictureFormats.h"
#include "codecs/RgbaLoader.h"
#include "codecs/WebpDecode.h"
#include "imaging/DibQuery.h"
#include "support/PhonePhotos.h"

namespace {

std::vector<int> FixtureRgb(const RgbaFixture& f, uint32_t x, uint32_t y)
{
    const uint8_t* p = f.At(x, y);
    return {p[0], p[1], p[2]};
}

// The largest difference of any channel of any pixel from the fixture.
int WorstDifference(const DibBlock& picture, const RgbaFixture& f)
{
    int worst = 0;
    for (uint32_t y = 0; y < f.height; ++y)
        for (uint32_t x = 0; x < f.width; ++x) {
            const std::vector<int> have = Rgb(picture, x, y);
            const std::vector<int> want = FixtureRgb(f, x, y);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(have[c] - want[c]));
        }
    return worst;
}

// A 4 x 3 picture with one pixel of each kind of alpha.
RgbaFixture TransparentCorners()
{
    RgbaFixture f = GradientFixture(4, 3);
    f.Set(0, 0, 10, 20, 30, 0);  // hidden
    f.Set(3, 0, 200, 100, 0, 128);  // half: shown, laid over white
    return f;
}

}  // namespace

TEST(PhonePhotos, LosslessWebpKeepsEveryPixelAndItsTransparency)
{
    const RgbaFixture f = TransparentCorners();
    const std::vector<uint8_t> file = EncodeWebp(f, -1);
    ASSERT_FALSE(file.empty());
    RgbaPicture decoded = WebpDecodeBytes(file.data(), file.size());
    ASSERT_TRUE(decoded.status.Ok());
    ASSERT_TRUE(decoded.mask);
    EXPECT_EQ(DibGetWidth(decoded.picture.Data()), 4);
    EXPECT_EQ(DibGetHeight(decoded.picture.Data()), 3);
    EXPECT_EQ(Shown(decoded.mask, 0, 0), 0);
    EXPECT_EQ(Shown(decoded.mask, 3, 0), 255);
    EXPECT_EQ(Shown(decoded.mask, 1, 1), 255);
    EXPECT_EQ(Rgb(decoded.picture, 3, 0), (std::vector<int>{227, 177, 127}));  // 200,100,0 half over white
    EXPECT_EQ(Rgb(decoded.picture, 2, 2), FixtureRgb(f, 2, 2));
}

TEST(PhonePhotos, WebpExifOrientationTurnsThePhotoUpright)
{
    RgbaFixture f = GradientFixture(6, 4);
    f.Set(0, 0, 255, 0, 0);  // the stored top-left corner
    // Orientation 6: the stored picture is shown turned a quarter clockwise, so its top-left
    // corner becomes the top-right one and the sides are exchanged.
    const std::vector<uint8_t> file = EncodeWebp(f, -1, 6);
    RgbaPicture decoded = WebpDecodeBytes(file.data(), file.size());
    ASSERT_TRUE(decoded.status.Ok());
    EXPECT_EQ(DibGetWidth(decoded.picture.Data()), 4);
    EXPECT_EQ(DibGetHeight(decoded.picture.Data()), 6);
    EXPECT_EQ(Rgb(decoded.picture, 3, 0), (std::vector<int>{255, 0, 0}));
}

TEST(PhonePhotos, LossyHeicAndWebpComeOutCloseToThePhoto)
{
    const RgbaFixture f = GradientFixture(64, 48);
    const std::vector<uint8_t> heic = EncodeHeic(f, 95, false);
    const std::vector<uint8_t> webp = EncodeWebp(f, 95);
    ASSERT_FALSE(heic.empty()) << "libheif has no HEVC encoder";
    for (const char* name : {"heic", "webp"}) {
        const RgbaPicture decoded =
            name[0] == 'h' ? HeifDecodeBytes(heic.data(), heic.size()) : WebpDecodeBytes(webp.data(), webp.size());
        ASSERT_TRUE(decoded.status.Ok()) << name;
        EXPECT_FALSE(decoded.mask) << name << ": an opaque photo has no transparency of its own";
        EXPECT_EQ(DibGetWidth(decoded.picture.Data()), 64) << name;
        EXPECT_EQ(DibGetHeight(decoded.picture.Data()), 48) << name;
        EXPECT_LT(WorstDifference(decoded.picture, f), 24) << name;
    }
}

TEST(PhonePhotos, HeicAlphaPlaneBecomesTheMask)
{
    RgbaFixture f = GradientFixture(64, 48);
    for (uint32_t y = 0; y < 48; ++y)
        for (uint32_t x = 0; x < 32; ++x)
            f.Set(x, y, 0, 0, 0, 0);
    const std::vector<uint8_t> heic = EncodeHeic(f, 95, true);
    RgbaPicture decoded = HeifDecodeBytes(heic.data(), heic.size());
    ASSERT_TRUE(decoded.status.Ok());
    ASSERT_TRUE(decoded.mask);
    EXPECT_EQ(Shown(decoded.mask, 8, 20), 0);
    EXPECT_EQ(Shown(decoded.mask, 56, 20), 255);
}

TEST(PhonePhotos, DamagedAndHugeAnnouncingFilesAreRefusedWithReasons)
{
    const RgbaFixture f = GradientFixture(64, 48);
    std::vector<uint8_t> heic = EncodeHeic(f, 80, false);
    std::vector<uint8_t> webp = EncodeWebp(f, -1);
    const std::vector<uint8_t> heicCut(heic.begin(), heic.begin() + heic.size() / 2);
    const std::vector<uint8_t> webpCut(webp.begin(), webp.begin() + webp.size() / 2);
    EXPECT_FALSE(HeifDecodeBytes(heicCut.data(), heicCut.size()).status.Ok());
    EXPECT_FALSE(WebpDecodeBytes(webpCut.data(), webpCut.size()).status.Ok());
    EXPECT_EQ(HeifDecodeBytes(webp.data(), webp.size()).status.fault, PictureFault::NotThisFormat);
    EXPECT_EQ(WebpDecodeBytes(heic.data(), heic.size()).status.fault, PictureFault::NotThisFormat);

    // A HEIC whose image-size boxes (of the coded picture and of the picture shown) announce
    // 60000 x 60000 pixels.
    const std::string ispe = "ispe";
    int boxes = 0;
    for (auto at = heic.begin(); (at = std::search(at, heic.end(), ispe.begin(), ispe.end())) != heic.end(); ++at) {
        const size_t sides = size_t(at - heic.begin()) + 8;  // after the box's version and flags
        ASSERT_LE(sides + 8, heic.size());
        for (size_t i = 0; i < 8; ++i)
            heic[sides + i] = std::array<uint8_t, 4>{0, 0, 0xEA, 0x60}[i % 4];
        ++boxes;
    }
    ASSERT_GT(boxes, 0);
    EXPECT_EQ(HeifDecodeBytes(heic.data(), heic.size()).status.fault, PictureFault::TooLarge);

    // A lossless WebP announcing 16384 x 16384 pixels (the format's largest), over our limit.
    webp[21] = 0xFF;
    webp[22] = 0xFF;
    webp[23] = 0xFF;
    webp[24] = (webp[24] & 0xF0) | 0x0F;
    EXPECT_EQ(WebpDecodeBytes(webp.data(), webp.size()).status.fault, PictureFault::TooLarge);
}

TEST(PhonePhotos, TheFormatTableLoadsThemByExtensionInBothColourModes)
{
    const RgbaFixture f = GradientFixture(32, 24);
    const std::string folder = testing::TempDir();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{"phone.HEIC", EncodeHeic(f, 90, false)}, Case{"phone.heif", EncodeHeic(f, 90, false)},
                          Case{"phone.webp", EncodeWebp(f, 90)}}) {
        const std::string path = folder + "/" + c.name;
        ASSERT_TRUE(WriteBytes(path.c_str(), c.bytes));
        for (const int mode : {kColorModeTrueColor, kColorMode256}) {
            LoadedPicture loaded;
            const PictureLoadResult result = LoadPictureFile(path, {.colorMode = mode}, loaded);
            ASSERT_TRUE(result) << c.name;
            EXPECT_EQ(loaded.width, 32) << c.name;
            EXPECT_EQ(loaded.height, 24) << c.name;
            EXPECT_EQ(loaded.colorCount, mode == kColorMode256 ? 256 : 0) << c.name;
        }
    }
}
