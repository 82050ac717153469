/*
 * Draws small clips onto a canvas and reads the pixels back, covering screen drawing, printing and
 * the images kept between repaints. Pictures are written as rows of characters; Draw paints them
 * and Read turns the canvas back into characters, so expected results look like the pictures.
 * Canvas supplies a background colour that marks untouched pixels. The cache tests watch the build
 * counter of the ClipDisplay that belongs to the clip, and the print tests call Print with a
 * factor and page limits.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "card/ClipDisplay.h"
#include "model/ClipPictures.h"

using cliptest::CharColour;
using cliptest::Form;
using cliptest::GridPicture;
using cliptest::SolidPicture;

namespace {

const QRgb kBackground = qRgb(10, 20, 30);

QImage Canvas(int width = 60, int height = 60)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kBackground);
    return canvas;
}

// Turns a picture character into the colour the fixture gives it, so that Read can compare it with
// canvas pixels.
QRgb Rgb(char c)
{
    const cliptest::Colour colour = CharColour(c);
    return qRgb(colour.red, colour.green, colour.blue);
}

// The canvas region as rows of characters: the picture character whose colour is there, '_'
// for the untouched background and '?' for anything else.
std::vector<std::string> Read(const QImage& canvas, int left, int top, int width, int height,
                              const std::string& alphabet)
{
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            char seen = pixel == kBackground ? '_' : '?';
            // A match with the alphabet overrides '_' and '?', and the last matching character
            // wins, so the characters passed in need distinct colours, none equal to the
            // background.
            for (char c : alphabet)
                if (pixel == Rgb(c))
                    seen = c;
            row += seen;
        }
        rows.push_back(row);
    }
    return rows;
}

// The painter lives only for this call, so painting has ended when the canvas is read. By default
// the limits are far away and hideFrame is 1, which leaves the frame out.
int Draw(CClipDIB2& clip, QImage& canvas, int limitRight = 1000, int limitBottom = 1000, int hideFrame = 1)
{
    QPainter painter(&canvas);
    return ClipDisplay::Draw(clip, painter, limitRight, limitBottom, hideFrame);
}

}  // namespace

TEST(ClipDisplayDraw, TransparentPixelsLeaveTheBackgroundUntouched)
{
    for (Form form : {Form::TrueColour, Form::Palette}) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(GridPicture({"r.g", ".b.", "kyk"}, form)), 1);
        ASSERT_EQ(ClipDisplay::Realize(clip, nullptr), 1);
        clip.MoveTo(5, 6);
        QImage canvas = Canvas();
        ASSERT_EQ(Draw(clip, canvas), 1);
        // Reading starts one pixel left of and above the clip at (5, 6), so the border shows that
        // nothing is painted outside it.
        EXPECT_EQ(Read(canvas, 4, 5, 5, 5, "rgbky"),
                  (std::vector<std::string>{"_____", "_r_g_", "__b__", "_kyk_", "_____"}));
    }
}

TEST(ClipDisplayDraw, HalfSizeTakesWholePixelsWithoutBlending)
{
    const std::vector<std::string> picture = {"abcd", "efgh", "ijkl", "mnop"};
    for (Form form : {Form::TrueColour, Form::Palette}) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(GridPicture(picture, form)), 1);
        clip.MoveTo(0, 0);
        ASSERT_TRUE(clip.SetScale(50, 50));
        QImage canvas = Canvas();
        ASSERT_EQ(Draw(clip, canvas), 1);
        EXPECT_EQ(Read(canvas, 0, 0, 3, 3, "abcdefghijklmnop"), (std::vector<std::string>{"ac_", "ik_", "___"}));
    }
}

TEST(ClipDisplayDraw, StretchesOnlyAlongTheScaledAxis)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(GridPicture({"abcd", "efgh"})), 1);
    clip.MoveTo(0, 0);
    // 75 % of four columns is three, and the nearest ones from the left are 0, 1 and 2, so the
    // last column is lost and both lines stay.
    ASSERT_TRUE(clip.SetScale(75, 100));
    QImage canvas = Canvas();
    ASSERT_EQ(Draw(clip, canvas), 1);
    EXPECT_EQ(Read(canvas, 0, 0, 4, 2, "abcdefgh"), (std::vector<std::string>{"abc_", "efg_"}));
}

TEST(ClipDisplayDraw, WatermarkRowsLineUpWithThePicturesTopRow)
{
    // Pattern 0 shows tile rows 0 and 2 (DIB rows counted from the pattern's bottom). The pattern
    // of a 5-row picture is 8 rows high, so the picture's top line meets tile row 3: hidden.
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(4, 5, 'r')), 1);
    ASSERT_TRUE(clip.SetPattern(0));
    clip.MoveTo(0, 0);
    QImage canvas = Canvas();
    ASSERT_EQ(Draw(clip, canvas), 1);
    // From the top the five lines meet tile rows 3, 2, 1, 0 and 3, so only the second and the
    // fourth are shown.
    EXPECT_EQ(Read(canvas, 0, 0, 4, 5, "r"), (std::vector<std::string>{"____", "rrrr", "____", "rrrr", "____"}));

    // Taking the pattern off brings the hidden lines back: a watermark changes what is shown and
    // leaves the picture's pixels alone.
    ASSERT_TRUE(clip.SetPattern(kNoWatermark));
    QImage plain = Canvas();
    ASSERT_EQ(Draw(clip, plain), 1);
    EXPECT_EQ(Read(plain, 0, 0, 4, 5, "r"), std::vector<std::string>(5, "rrrr"));
}

TEST(ClipDisplayDraw, WatermarkAndMaskBothHide)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(GridPicture({"r.rr", "rrr.", "r.rr", "rrrr"})), 1);
    ASSERT_TRUE(clip.SetPattern(1));  // every tile row 1010
    clip.MoveTo(0, 0);
    QImage canvas = Canvas();
    ASSERT_EQ(Draw(clip, canvas), 1);
    // The pattern shows columns 0 and 2. The masked pixels lie in columns 1 and 3, so they are
    // hidden twice and must stay hidden instead of cancelling out.
    EXPECT_EQ(Read(canvas, 0, 0, 4, 4, "r"), (std::vector<std::string>{"r_r_", "r_r_", "r_r_", "r_r_"}));
}

TEST(ClipDisplayDraw, NothingIsDrawnFromTheLimitsOn)
{
    struct Case {
        int limitRight, limitBottom, result;
    };
    // The clip's rectangle starts at (20, 20).
    const Case cases[] = {{20, 100, 0}, {100, 20, 0}, {21, 21, 1}};
    for (const Case& c : cases) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(SolidPicture(3, 3, 'g')), 1);
        QImage canvas = Canvas();
        EXPECT_EQ(Draw(clip, canvas, c.limitRight, c.limitBottom), c.result);
        EXPECT_EQ(canvas.pixel(21, 21) == Rgb('g'), c.result == 1) << c.limitRight << ", " << c.limitBottom;
    }
    // A clip that has adopted no picture also gives 0.
    CClipDIB2 empty;
    QImage canvas = Canvas();
    EXPECT_EQ(Draw(empty, canvas), 0);
}

TEST(ClipDisplayDraw, FrameInvertsEveryOtherEdgePixelAndUndoesItself)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(6, 4, 'k')), 1);  // (20, 20, 26, 24), black
    QImage canvas = Canvas();
    ASSERT_EQ(Draw(clip, canvas, 1000, 1000, 0), 1);
    // Black inverted is white ('w'); edge pixels with odd x + y and the inside stay black.
    EXPECT_EQ(Read(canvas, 19, 19, 8, 6, "kw"), (std::vector<std::string>{
                                                    "________",
                                                    "_wkwkwk_",
                                                    "_kkkkkw_",
                                                    "_wkkkkk_",
                                                    "_kwkwkw_",
                                                    "________",
                                                }));
    // Inverting the same edge pixels once more restores them, so a frame can be removed without
    // repainting the clip. The rectangle has to be the same one, or other pixels would change.
    QPainter painter(&canvas);
    DrawFocusRect(painter, QRect(20, 20, 6, 4));
    // Ends painting before the canvas is read.
    painter.end();
    EXPECT_EQ(Read(canvas, 20, 20, 6, 4, "kw"), std::vector<std::string>(4, "kkkkkk"));
}

TEST(ClipDisplayCache, RebuiltOnlyWhenPixelsOrDrawnSizeChange)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(8, 8, 'r')), 1);
    ASSERT_EQ(ClipDisplay::Realize(clip, nullptr), 1);
    ClipDisplay& display = ClipDisplay::Of(clip);
    // Realize makes no shown image; the first draw does.
    EXPECT_EQ(display.Builds(), 0u);

    QImage canvas = Canvas();
    Draw(clip, canvas);
    Draw(clip, canvas, 1000, 1000, 0);
    clip.OffsetBy(5, 5);
    Draw(clip, canvas);
    EXPECT_EQ(display.Builds(), 1u) << "repaints and moves reuse the shown image";

    // Size, pixels and pattern each go into the shown image, so the three changes that follow cost
    // one build apiece, taking the counter from 1 to 4.
    ASSERT_TRUE(clip.SetScale(50, 50));
    Draw(clip, canvas);
    EXPECT_EQ(display.Builds(), 2u);
    ASSERT_TRUE(clip.Invert());
    Draw(clip, canvas);
    EXPECT_EQ(display.Builds(), 3u);
    ASSERT_TRUE(clip.SetPattern(2));
    Draw(clip, canvas);
    EXPECT_EQ(display.Builds(), 4u);
    // The clip keeps one display object through all these changes, so the reference taken at the
    // start stays valid.
    EXPECT_EQ(&ClipDisplay::Of(clip), &display);
}

TEST(ClipDisplayCache, EnlargingZoomsMakeTheNaturalSizeImageOnceUntilThePixelsChange)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(8, 8, 'r')), 1);
    ASSERT_EQ(ClipDisplay::Realize(clip, nullptr), 1);
    ClipDisplay& display = ClipDisplay::Of(clip);
    QImage canvas(200, 200, QImage::Format_RGB32);
    // Sets the zoom on the painter and leaves the clip's own scale alone, as a zoomed view does.
    const auto drawZoomed = [&](double zoom) {
        QPainter painter(&canvas);
        painter.scale(zoom, zoom);
        ClipDisplay::Draw(clip, painter, 1000, 1000, 1);
    };
    // The first enlarging zoom makes the shown pixels at natural size and the zoomed image; each
    // zoom after it only the zoomed image, scaled from the kept one.
    drawZoomed(2);
    EXPECT_EQ(display.Builds(), 2u);
    drawZoomed(3);
    drawZoomed(4);
    drawZoomed(3);
    // Three more builds for zooms 3, 4 and 3: only the latest zoomed image is kept, so going back
    // to an earlier zoom makes it again.
    EXPECT_EQ(display.Builds(), 5u);
    drawZoomed(3);
    EXPECT_EQ(display.Builds(), 5u) << "a repaint at the same zoom reuses the zoomed image";
    ASSERT_TRUE(clip.Invert());
    drawZoomed(3);
    EXPECT_EQ(display.Builds(), 7u) << "new pixels: both made again";
}

TEST(ClipDisplayPrint, ScalesAndCutsAtTheLimitsInProportion)
{
    struct Case {
        const char* name;
        int limitRight, limitBottom;
        std::vector<std::string> want;
    };
    // A 4 x 2 picture at (10, 10) printed at twice the size lands on (20, 20)-(28, 24).
    const Case cases[] = {
        {"no cut", 1000, 1000, {"aabbccdd_", "aabbccdd_", "eeffgghh_", "eeffgghh_", "_________"}},
        {"cut at the right", 24, 1000, {"aabb_____", "aabb_____", "eeff_____", "eeff_____", "_________"}},
        {"cut at the bottom", 1000, 22, {"aabbccdd_", "aabbccdd_", "_________", "_________", "_________"}},
        {"wholly right of the limit", 19, 1000, std::vector<std::string>(5, "_________")},
    };
    for (const Case& c : cases) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(GridPicture({"abcd", "efgh"})), 1);
        clip.MoveTo(10, 10);
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        // The result is 1 even when the whole clip lies beyond the limit, unlike Draw, which gives
        // 0 there.
        EXPECT_EQ(ClipDisplay::Print(clip, painter, 2.0f, 2.0f, c.limitRight, c.limitBottom), 1);
        // The painter must finish before Read looks at the canvas.
        painter.end();
        EXPECT_EQ(Read(canvas, 20, 20, 9, 5, "abcdefgh"), c.want) << c.name;
    }
}

// Shrunk onto a raster page, each page pixel is the mean of the picture pixels it covers, a
// transparent one counting as see-through, whatever the picture's form.
TEST(ClipDisplayPrint, ShrunkOntoARasterPageEachPixelAveragesItsPictureRun)
{
    // Mean in whole numbers, a half rounded up by adding half the count first: 0, 255, 0, 255
    // gives (510 + 2) / 4 = 128.
    const auto channelMean = [](std::initializer_list<int> values) {
        int total = 0;
        for (int v : values)
            total += v;
        return (total + static_cast<int>(values.size()) / 2) / static_cast<int>(values.size());
    };
    const QRgb r = Rgb('r'), g = Rgb('g'), b = Rgb('b');
    for (Form form : {Form::TrueColour, Form::Palette}) {
        CClipDIB2 clip;
        // At half size the 4 x 2 picture covers two page pixels. The left one takes r, g, r, g;
        // the right one takes the transparent pixel and three blue ones.
        ASSERT_EQ(clip.Adopt(GridPicture({"rg.b", "rgbb"}, form)), 1);
        clip.MoveTo(0, 0);
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        EXPECT_EQ(ClipDisplay::Print(clip, painter, 0.5f, 0.5f, 1000, 1000), 1);
        painter.end();
        const QRgb mixed = canvas.pixel(0, 0);
        EXPECT_EQ(qRed(mixed), channelMean({qRed(r), qRed(g), qRed(r), qRed(g)}));
        EXPECT_EQ(qGreen(mixed), channelMean({qGreen(r), qGreen(g), qGreen(r), qGreen(g)}));
        EXPECT_EQ(qBlue(mixed), channelMean({qBlue(r), qBlue(g), qBlue(r), qBlue(g)}));
        // Three quarters blue over a quarter of the page's own colour.
        const QRgb partly = canvas.pixel(1, 0);
        // Averaging rounds once and laying the result over the page rounds again, so a difference
        // of up to 1.5 is accepted.
        EXPECT_NEAR(qRed(partly), (3 * qRed(b) + qRed(kBackground)) / 4.0, 1.5);
        EXPECT_NEAR(qGreen(partly), (3 * qGreen(b) + qGreen(kBackground)) / 4.0, 1.5);
        EXPECT_NEAR(qBlue(partly), (3 * qBlue(b) + qBlue(kBackground)) / 4.0, 1.5);
        // The pixels just right of and below the 2 x 1 result keep the page's colour, so averaging
        // does not spill past the edge.
        EXPECT_EQ(canvas.pixel(2, 0), kBackground);
        EXPECT_EQ(canvas.pixel(0, 1), kBackground);
    }
}
