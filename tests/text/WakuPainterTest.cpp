// The frame box drawn behind a text block and around a thumbnail cell.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "text/WakuPainter.h"

namespace {

// Paints frame boxes onto a small canvas and reads single pixels to check fill, bevel bands and
// outline. WakuDraw grows its bands outward from the rectangle it is given, while WakuDrawCell
// keeps them inside the cell. The canvas colour differs from every expected box colour, so a pixel
// that still has it was not painted.
constexpr QRgb kCanvas = qRgb(1, 2, 3);

QImage Canvas()
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(kCanvas);
    return image;
}

CWaku Box(int type, int width, uint8_t r, uint8_t g, uint8_t b)
{
    CWaku waku;
    waku.Init(type, width, r, g, b);
    return waku;
}

TEST(WakuShades, LightComponentsBelow150AreLifted)
{
    // The two percentages are for the dark and the light shade: 70 % of 100, 150 and 200 gives 70,
    // 105 and 140, and 125 % of 150 is 187.5, cut to 187.
    const WakuShades shades = ComputeWakuShades(Box(1, 3, 100, 150, 200), 70, 125);
    EXPECT_EQ(shades.dark[0], 70);
    EXPECT_EQ(shades.dark[1], 105);
    EXPECT_EQ(shades.dark[2], 140);
    // 125, 187, 250: the 125 is below 150 and becomes the brightest, 250.
    EXPECT_EQ(shades.light[0], 250);
    EXPECT_EQ(shades.light[1], 187);
    EXPECT_EQ(shades.light[2], 250);

    const WakuShades capped = ComputeWakuShades(Box(1, 3, 240, 0, 0), 50, 150);
    // 240 at 150 % is 360, capped at 255. The zero components stay 0, fall below 150 and are
    // lifted to that capped maximum.
    EXPECT_EQ(capped.light[0], 255);
    EXPECT_EQ(capped.light[1], 255);
}

TEST(WakuDraw, RaisedAndSunkenBevelsAroundTheInnerRectangle)
{
    struct Case {
        int type;
        QRgb upper;
        QRgb lower;
        QRgb outline;
    };
    // These are the shades of (100, 150, 200) at 125 % and 70 %, as worked out in the test above.
    // Type 2 swaps them and turns the outline white.
    const QRgb light = qRgb(250, 187, 250);
    const QRgb dark = qRgb(70, 105, 140);
    const Case cases[] = {{1, light, dark, qRgb(0, 0, 0)}, {2, dark, light, qRgb(255, 255, 255)}};
    for (const Case& c : cases) {
        QImage image = Canvas();
        {
            QPainter painter(&image);
            // The inner rectangle covers pixels 20 to 39. With a width of 4 the bands take 16 to
            // 19 and 40 to 43, so 18 and 42 fall inside them, and the outline runs along 16 and
            // 44.
            WakuDraw(painter, Box(c.type, 4, 100, 150, 200), RECT{20, 20, 40, 40});
        }
        EXPECT_EQ(image.pixel(30, 30), qRgb(100, 150, 200)) << c.type;  // inner filled
        EXPECT_EQ(image.pixel(30, 18), c.upper) << c.type;  // top band
        EXPECT_EQ(image.pixel(18, 30), c.upper) << c.type;  // left band
        EXPECT_EQ(image.pixel(30, 42), c.lower) << c.type;  // bottom band
        EXPECT_EQ(image.pixel(42, 30), c.lower) << c.type;  // right band
        EXPECT_EQ(image.pixel(30, 16), c.outline) << c.type;  // outline on the outer edges
        EXPECT_EQ(image.pixel(44, 30), c.outline) << c.type;
        EXPECT_EQ(image.pixel(30, 44), c.outline) << c.type;
        EXPECT_EQ(image.pixel(16, 30), c.outline) << c.type;
        EXPECT_EQ(image.pixel(30, 14), kCanvas) << c.type;  // nothing further out
        EXPECT_EQ(image.pixel(46, 30), kCanvas) << c.type;
    }
}

TEST(WakuDraw, TypeZeroDrawsNothingAndWidthZeroOnlyFills)
{
    QImage image = Canvas();
    {
        QPainter painter(&image);
        // Leaves the canvas as it was, which lets the second half of the test reuse the same
        // image.
        WakuDraw(painter, CWaku{}, RECT{20, 20, 40, 40});
    }
    EXPECT_EQ(image.pixel(30, 30), kCanvas);

    {
        QPainter painter(&image);
        WakuDraw(painter, Box(1, 0, 9, 8, 7), RECT{20, 20, 40, 40});
    }
    // The fill includes 20 and 39 but not 40, as the right and bottom of the RECT are exclusive.
    // Pixels 19 and 40 also show that no outline is drawn at width 0.
    EXPECT_EQ(image.pixel(20, 20), qRgb(9, 8, 7));
    EXPECT_EQ(image.pixel(39, 39), qRgb(9, 8, 7));
    EXPECT_EQ(image.pixel(40, 40), kCanvas);
    EXPECT_EQ(image.pixel(19, 30), kCanvas);
}

TEST(WakuDrawCell, BevelsInsideTheCellAndInteriorUntouched)
{
    QImage image = Canvas();
    {
        QPainter painter(&image);
        // The bands lie within 10 to 50, so pixels 11 and 48 are already bevel.
        WakuDrawCell(painter, Box(1, 3, 200, 200, 200), 10, 10, 50, 50);
    }
    EXPECT_EQ(image.pixel(30, 30), kCanvas);  // interior left as it was
    EXPECT_EQ(image.pixel(30, 11), qRgb(255, 255, 255));  // light: 200 x 150 % capped
    EXPECT_EQ(image.pixel(30, 48), qRgb(100, 100, 100));  // dark: 200 x 50 %
    EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 0));  // outline along the outer edge
    EXPECT_EQ(image.pixel(30, 8), kCanvas);

    QImage flat = Canvas();
    {
        QPainter painter(&flat);
        WakuDrawCell(painter, Box(1, 0, 5, 6, 7), 10, 10, 50, 50);
    }
    // At width 0 the cell's interior is filled with the box colour, unlike the bevelled case
    // above, where it stays untouched.
    EXPECT_EQ(flat.pixel(30, 30), qRgb(5, 6, 7));
}

}  // namespace
