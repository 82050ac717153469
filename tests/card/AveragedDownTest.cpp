/*
 * Checks AveragedDown, which shrinks a clip by averaging runs of picture pixels, against a slow
 * reference written straight from the definition. RandomRows makes the pictures, SourcesCovering
 * prepares the part to be read, and ReferenceMeans works out the expected image from the full-size
 * shown image. DifferingPixels then has to be zero, so even the rounding must agree. Both sides
 * see the same clip with the same watermark, source rectangle and target size.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <random>
#include <string>
#include <vector>

#include "card/AveragedDown.h"
#include "card/ClipDisplay.h"
#include "model/ClipPictures.h"

using cliptest::Form;
using cliptest::GridPicture;

namespace {

// Rows of random colours; a row holds hidden pixels ('.') with the given chance, so that bands
// of target pixels mix wholly shown rows with partly hidden ones.
std::vector<std::string> RandomRows(int width, int height, double hiddenRowChance, std::mt19937& random)
{
    const std::string colours = "rgbkwyMNPQ";
    // The distribution includes both ends, hence size() - 1; the same holds for the columns.
    std::uniform_int_distribution<size_t> colour(0, colours.size() - 1);
    std::uniform_int_distribution<int> column(0, width - 1);
    std::bernoulli_distribution hiddenRow(hiddenRowChance);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += colours[colour(random)];
        // A chosen row gets three draws of a column, which may coincide, so it ends up with one to
        // three hidden pixels.
        if (hiddenRow(random))
            for (int n = 0; n < 3; ++n)
                row[static_cast<size_t>(column(random))] = '.';
        rows.push_back(row);
    }
    return rows;
}

// Each target pixel straight from its definition: the mean of the full-size shown image (hidden
// pixels transparent black) over the pixel's run of columns and rows, rounded as drawing does.
QImage ReferenceMeans(const CClipDIB2& clip, const QRect& source, const QSize& target)
{
    // Built with the target equal to the source's own size, so no scaling takes place and each
    // pixel is a picture pixel.
    const QImage shown = ClipDisplay::BuildShownImage(clip, source, source.size());
    // Entry i is the first source column of target column i; its run ends where the next one
    // starts, and the last run ends at the source's edge. The target must not be larger than the
    // source, or a run could be empty and the count below zero pixels.
    const std::vector<int32_t> columns = NearestIndices(0, source.width(), target.width());
    const std::vector<int32_t> lines = NearestIndices(0, source.height(), target.height());
    QImage means(target, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < target.height(); ++j) {
        const int lineEnd = j + 1 < target.height() ? lines[static_cast<size_t>(j) + 1] : source.height();
        for (int i = 0; i < target.width(); ++i) {
            const int columnEnd = i + 1 < target.width() ? columns[static_cast<size_t>(i) + 1] : source.width();
            uint64_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
            for (int y = lines[static_cast<size_t>(j)]; y < lineEnd; ++y)
                for (int x = columns[static_cast<size_t>(i)]; x < columnEnd; ++x, ++count) {
                    const QRgb pixel = shown.pixel(x, y);
                    // A hidden pixel adds nothing to the totals but is still counted. With one of
                    // four hidden, alpha is 765 / 4 = 191.25, giving 191, and the colours are
                    // lowered in the same proportion.
                    const bool visible = qAlpha(pixel) != 0;
                    red += visible ? static_cast<uint64_t>(qRed(pixel)) : 0;
                    green += visible ? static_cast<uint64_t>(qGreen(pixel)) : 0;
                    blue += visible ? static_cast<uint64_t>(qBlue(pixel)) : 0;
                    alpha += visible ? 255 : 0;
                }
            // Multiplying by the reciprocal instead of dividing can move the last bit of a double,
            // which decides a mean lying on a half.
            const double perPixel = 1.0 / static_cast<double>(count);
            const auto mean = [perPixel](uint64_t total) {
                return static_cast<int>(static_cast<double>(total) * perPixel + 0.5);
            };
            // The colour means are already weighted by the visible share, which is what the
            // premultiplied format holds, so they are stored without another multiplication.
            means.setPixel(i, j, qRgba(mean(red), mean(green), mean(blue), mean(alpha)));
        }
    }
    return means;
}

// Compares the raw 32-bit words because comparing two QImages of different formats finds them
// unequal. An RGB32 result must therefore have 255 in its top byte, as the opaque reference has. A
// count tells more than a yes or no when the test fails.
int DifferingPixels(const QImage& got, const QImage& want)
{
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            differing += reinterpret_cast<const QRgb*>(got.constScanLine(y))[x] !=
                         reinterpret_cast<const QRgb*>(want.constScanLine(y))[x];
    return differing;
}

}  // namespace

TEST(AveragedDown, EveryPixelIsTheMeanOfItsRunWhateverHidesPartsOfThePicture)
{
    struct Case {
        const char* name;
        Form form;
        double hiddenRowChance;
        bool watermark;
        QRect source;
        QSize target;
    };
    // 37 x 23 does not divide evenly by the targets, so run lengths vary within one picture. The
    // case with whole runs takes 30 x 19 to 15 x 19: two columns and one line per target pixel,
    // starting away from the corner.
    const Case cases[] = {
        {"photo, all shown", Form::TrueColour, 0.0, false, {0, 0, 37, 23}, {10, 7}},
        {"photo, some rows hidden", Form::TrueColour, 0.3, false, {0, 0, 37, 23}, {10, 7}},
        {"photo, part of it, by whole runs", Form::TrueColour, 0.3, false, {3, 2, 30, 19}, {15, 19}},
        {"photo, watermarked", Form::TrueColour, 0.3, true, {0, 0, 37, 23}, {9, 8}},
        {"palette, all shown", Form::Palette, 0.0, false, {0, 0, 37, 23}, {10, 7}},
        {"palette, hidden and watermarked", Form::Palette, 0.3, true, {1, 1, 36, 22}, {5, 4}},
    };
    // The fixed seed gives the same pictures on each run. The generator carries on from case to
    // case, so reordering the cases changes the pictures they get.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(GridPicture(RandomRows(37, 23, c.hiddenRowChance, random), c.form)), 1);
        if (c.watermark) {
            ASSERT_TRUE(clip.SetPattern(1));
        }
        const auto sources = SourcesCovering(clip, c.source);
        ASSERT_TRUE(sources);
        const QImage averaged = AveragedDown(*sources, clip, c.source, c.target);
        ASSERT_EQ(averaged.size(), c.target);
        const QImage want = ReferenceMeans(clip, c.source, c.target);
        EXPECT_EQ(DifferingPixels(averaged, want), 0);
        // Wholly opaque results are plain RGB, which a painter copies without blending.
        const bool opaque = c.hiddenRowChance == 0 && !c.watermark;
        EXPECT_EQ(averaged.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    }
}

TEST(AveragedDown, ATargetLargerThanItsSourceIsRefused)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(GridPicture({"rgb", "rgb"})), 1);
    const QRect whole(0, 0, 3, 2);
    const auto sources = SourcesCovering(clip, whole);
    ASSERT_TRUE(sources);
    // Four columns out of three would leave a target column without a pixel of its own, so a null
    // image comes back; so it does for a height of zero. The same size is allowed, each run then
    // being one pixel.
    EXPECT_TRUE(AveragedDown(*sources, clip, whole, {4, 2}).isNull());
    EXPECT_TRUE(AveragedDown(*sources, clip, whole, {3, 0}).isNull());
    EXPECT_FALSE(AveragedDown(*sources, clip, whole, {3, 2}).isNull());
}
