/*
 * Checks the size at which thumbnails are drawn and what ReadThumbnailPicture returns for BMP,
 * JPEG, GIF, PNG and clip files. The fixtures write solid-colour pictures or broken files to a
 * fresh folder, and each read is given a kind, a path and the cell pitch. A loaded picture carries
 * two sizes: its natural one and that of the shown image. The size table is shared, so the
 * calculation and the real read must agree on the same numbers.
 */
#include <gtest/gtest.h>

#include "browsers/PictureFixtures.h"
#include "browsers/ThumbnailRead.h"

namespace {

// A natural size and the size it is drawn at. The smaller of the width and height ratios is used
// and fractions are cut off: 640 x 480 takes 65 / 480, giving 86.67 x 65, drawn as 86 x 65.
struct SizeCase {
    int width, height;
    int drawnWidth, drawnHeight;
};

// Small pictures are enlarged to the width limit; tall ones meet the height limit; 65 / 100 is
// held in single precision, a little below 0.65, so 100 x 100 gives 64 x 64.
constexpr SizeCase kSizeCases[] = {
    {45, 30, 90, 60},
    {130, 260, 32, 65},
    {640, 480, 86, 65},
    {100, 100, 64, 64},
};

}  // namespace

TEST(ThumbnailDrawSize, ScalesByTheSmallerSinglePrecisionRatio)
{
    for (const SizeCase& c : kSizeCases) {
        EXPECT_EQ(ThumbnailDrawSize(c.width, c.height, kThumbnailPitch), QSize(c.drawnWidth, c.drawnHeight))
            << c.width << " x " << c.height;
    }
    // A picture without width has no ratio to scale by, so the result is an empty size.
    EXPECT_TRUE(ThumbnailDrawSize(0, 10, kThumbnailPitch).isEmpty());
}

TEST(ThumbnailRead, ShownPixelsAreAtTheDrawnSizeWithTheNaturalSizeKept)
{
    const TempFolder folder("read_sizes");
    for (const SizeCase& c : kSizeCases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + ".bmp";
        folder.Write(name, SolidBmp(c.width, c.height, {255, 0, 0}));
        const ThumbnailPicture picture =
            ReadThumbnailPicture(ThumbnailKind::Bmp, (folder.Path() / name).string(), 0, kThumbnailPitch);
        ASSERT_EQ(picture.loaded, 1) << name;
        // Width and height stay those of the file, while shown has the drawn size.
        EXPECT_EQ(picture.width, c.width) << name;
        EXPECT_EQ(picture.height, c.height) << name;
        EXPECT_EQ(picture.shown.size(), QSize(c.drawnWidth, c.drawnHeight)) << name;
        EXPECT_EQ(picture.shown.pixel(0, 0), qRgb(255, 0, 0)) << name;
    }
}

TEST(ThumbnailRead, PhotosAreDecodedSmallButCaptionedWithTheirFileSize)
{
    const TempFolder folder("read_jpeg");
    folder.Write("photo.jpg", SolidJpeg(800, 600, {0, 200, 0}));
    const ThumbnailPicture picture =
        ReadThumbnailPicture(ThumbnailKind::Jpeg, (folder.Path() / "photo.jpg").string(), 0, kThumbnailPitch);
    ASSERT_EQ(picture.loaded, 1);
    EXPECT_EQ(picture.width, 800);
    EXPECT_EQ(picture.height, 600);
    EXPECT_EQ(picture.shown.size(), QSize(86, 65));
    // JPEG is lossy, so the colour at the middle of the 86 x 65 image is compared with a small
    // tolerance instead of exactly.
    const QColor centre = picture.shown.pixelColor(43, 32);
    EXPECT_LE(std::abs(centre.green() - 200), 4);
    EXPECT_LE(centre.red() + centre.blue(), 8);
}

TEST(ThumbnailRead, JpegDivisorKeepsTheDecodedPictureNoSmallerThanDrawn)
{
    struct Case {
        uint32_t width, height;
        unsigned divisor;
    };
    // 800 x 600 is drawn 86 x 65: an eighth (100 x 75) still covers it; 400 x 300 needs a
    // quarter; 100 x 100 (drawn 64 x 64) and enlarged pictures are decoded whole.
    for (const Case& c : {Case{800, 600, 8}, Case{4000, 3000, 8}, Case{400, 300, 4}, Case{200, 150, 2},
                          Case{100, 100, 1}, Case{45, 30, 1}}) {
        // The divisor is the largest that still covers the drawn size. At 200 x 150 a half gives
        // 100 x 75, enough for 86 x 65, while a quarter gives 50 x 37, too small. 4000 x 3000
        // would allow more, but 8 is the highest expected.
        EXPECT_EQ(ThumbnailJpegDivisor(c.width, c.height, kThumbnailPitch), c.divisor) << c.width << " x " << c.height;
    }
}

TEST(ThumbnailRead, UnreadableFilesAndForeignClipKindsAreNotLoaded)
{
    const TempFolder folder("read_failures");
    folder.Write("kind12.clp", ClipOfKind(12, 64));
    // Four bytes hold the right kind, 5, and two zero bytes, so reading has to fail on the length
    // and not on the kind.
    folder.Write("short.clp", ClipOfKind(5, 4));
    // The junk files start with their format's real signature and break off or turn wrong after
    // it, so a check of the first bytes alone would let them through.
    folder.Write("junk.gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0});
    folder.Write("junk.jpg", {0xFF, 0xD8, 0xFF, 0x00});
    folder.Write("junk.bmp", {'B', 'M', 1, 2, 3});
    folder.Write("junk.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    struct Case {
        ThumbnailKind kind;
        const char* name;
    };
    for (const Case& c : {Case{ThumbnailKind::Clp, "kind12.clp"}, Case{ThumbnailKind::Clp, "short.clp"},
                          Case{ThumbnailKind::Clp, "missing.clp"}, Case{ThumbnailKind::Gif, "junk.gif"},
                          Case{ThumbnailKind::Jpeg, "junk.jpg"}, Case{ThumbnailKind::Bmp, "junk.bmp"},
                          Case{ThumbnailKind::Bmp, "missing.bmp"}, Case{ThumbnailKind::Png, "junk.png"}}) {
        const ThumbnailPicture picture =
            ReadThumbnailPicture(c.kind, (folder.Path() / c.name).string(), 0, kThumbnailPitch);
        EXPECT_EQ(picture.loaded, 0) << c.name;
        // A failed read leaves the shown image null, so a caller can tell it from a picture.
        EXPECT_TRUE(picture.shown.isNull()) << c.name;
    }
}

TEST(ThumbnailRead, OnAHighDensityScreenCellsAreMadeAtDevicePixelsFromFileOrCache)
{
    const TempFolder folder("read_dense");
    folder.Write("photo.bmp", SolidBmp(640, 480, {0, 0, 255}));
    const std::string path = (folder.Path() / "photo.bmp").string();
    // The first read decodes the file; the second finds the large thumbnail it left.
    for (const char* pass : {"file", "cache"}) {
        const ThumbnailPicture picture =
            ReadThumbnailPicture(ThumbnailKind::Bmp, path, 0, kThumbnailPitch, ThumbnailSource::CacheOrFile, 2.0);
        ASSERT_EQ(picture.loaded, 1) << pass;
        EXPECT_EQ(picture.width, 640) << pass;
        // The drawn size is cut to whole units first and then doubled: 86 x 65 gives 172 x 130.
        // Scaling 640 x 480 straight to a height of 130 would give a width of 173.
        EXPECT_EQ(picture.shown.size(), QSize(172, 130)) << pass;  // 86 x 65 units
        // The image carries its device pixel ratio, so a painter lays it out at 86 x 65 units on
        // both passes.
        EXPECT_EQ(picture.shown.deviceIndependentSize(), QSizeF(86, 65)) << pass;
        EXPECT_EQ(picture.shown.pixel(80, 60), qRgb(0, 0, 255)) << pass;
    }
}
