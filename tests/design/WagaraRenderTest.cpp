// The patterns as pixels: each tiles without a seam, the same seed gives the same pixels, and a
// pattern drawn at 300 and at 600 dpi has the same geometry.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "design/WagaraPainter.h"
#include "design/WagaraPatterns.h"

namespace {

constexpr double kMmPerInch = 25.4;

QImage Render(const WagaraLook& look, QSize pixels, double sx, double sy)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(sx, sy);
    PaintWagara(painter, look, QRectF(0, 0, pixels.width() / sx, pixels.height() / sy), {QPointF(0, 0), 1});
    return image;
}

int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The largest difference between the two parts of the image, the second moved by (dx, dy).
int LargestDifference(const QImage& image, QRect part, int dx, int dy)
{
    int largest = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            largest = std::max(largest, Difference(image.pixel(x, y), image.pixel(x + dx, y + dy)));
    }
    return largest;
}

TEST(WagaraRenderTest, EveryPatternTilesWithoutASeam)
{
    // A whole number of pixels to a tile each way, so that the tile beside the first one and the
    // one under it must be the same pixels, seam included.
    constexpr int kTilePixels = 90;
    for (const WagaraKindRow& row : WagaraKindTable()) {
        const WagaraLook look = DefaultWagaraLook(row.kind);
        const WagaraTile tile = WagaraTileOf(look);
        const double sx = kTilePixels / tile.widthMm;
        const double sy = kTilePixels / tile.heightMm;
        const QImage image = Render(look, QSize(2 * kTilePixels, 2 * kTilePixels), sx, sy);
        const QRect first(0, 0, kTilePixels, kTilePixels);
        EXPECT_LE(LargestDifference(image, first, kTilePixels, 0), 4) << row.id << " across";
        EXPECT_LE(LargestDifference(image, first, 0, kTilePixels), 4) << row.id << " down";
        // And it draws something on its ground.
        int fromGround = 0;
        for (int y = 0; y < kTilePixels; ++y)
            for (int x = 0; x < kTilePixels; ++x)
                fromGround = std::max(fromGround, Difference(image.pixel(x, y), QColorOf(look.colours[0]).rgb()));
        EXPECT_GT(fromGround, 20) << row.id;
    }
}

TEST(WagaraRenderTest, TheSameSeedGivesTheSamePixelsAndAnotherSeedOthers)
{
    const double dots = 300 / kMmPerInch;
    for (const WagaraKind kind :
         {WagaraKind::Sakura, WagaraKind::Ume, WagaraKind::Zuiun, WagaraKind::Kinpaku, WagaraKind::Washi}) {
        WagaraLook look = DefaultWagaraLook(kind);
        look.seed = 12345;
        const QImage first = Render(look, QSize(400, 400), dots, dots);
        EXPECT_EQ(Render(look, QSize(400, 400), dots, dots), first) << WagaraKindOf(kind).id;
        look.seed = 54321;
        EXPECT_NE(Render(look, QSize(400, 400), dots, dots), first) << WagaraKindOf(kind).id;
    }
}

int Channel(QRgb pixel, int c)
{
    return c == 0 ? qRed(pixel) : c == 1 ? qGreen(pixel) : qBlue(pixel);
}

// Whether every edge of a lies within one pixel of an edge of b: each channel is cut in two at
// the middle of its range over both pictures, and every pixel clearly on one side of the cut in a
// has a pixel within one pixel of it in b that is not clearly on the other side (a pixel the
// edge itself blends, near the cut, may fall either way).
bool EdgesWithinOnePixel(const QImage& a, const QImage& b, QPoint& where)
{
    for (int c = 0; c < 3; ++c) {
        int low = 255;
        int high = 0;
        for (const QImage* image : {&a, &b}) {
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) {
                    low = std::min(low, Channel(image->pixel(x, y), c));
                    high = std::max(high, Channel(image->pixel(x, y), c));
                }
        }
        const int cut = (low + high) / 2;
        const int blend = (high - low) / 5;
        for (int y = 1; y + 1 < a.height(); ++y) {
            for (int x = 1; x + 1 < a.width(); ++x) {
                const int value = Channel(a.pixel(x, y), c);
                if (std::abs(value - cut) <= blend)
                    continue;
                const bool above = value > cut;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const int there = Channel(b.pixel(x + dx, y + dy), c);
                        found = above ? there >= cut - blend : there <= cut + blend;
                    }
                if (!found) {
                    where = QPoint(x, y);
                    return false;
                }
            }
        }
    }
    return true;
}

TEST(WagaraRenderTest, At300And600DpiThePatternHasTheSameGeometry)
{
    // 60 x 60 mm: far enough from the origin for any error in where the tiles go to add up.
    const double at300 = 300 / kMmPerInch;
    const double at600 = 600 / kMmPerInch;
    const int side300 = static_cast<int>(60 * at300);
    for (const WagaraKindRow& row : WagaraKindTable()) {
        WagaraLook look = DefaultWagaraLook(row.kind);
        look.scaleMm = 7;
        const QImage low = Render(look, QSize(side300, side300), at300, at300);
        const QImage high = Render(look, QSize(2 * side300, 2 * side300), at600, at600)
                                .scaled(side300, side300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPoint where;
        EXPECT_TRUE(EdgesWithinOnePixel(low, high, where)) << row.id << " at " << where.x() << "," << where.y();
        EXPECT_TRUE(EdgesWithinOnePixel(high, low, where)) << row.id << " at " << where.x() << "," << where.y();
    }
}

TEST(WagaraRenderTest, TurnedAndShapedPatternsStayInsideWhatTheyFill)
{
    WagaraLook look = DefaultWagaraLook(WagaraKind::Asanoha);
    look.angleDeg = 30;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterPath seal;
        seal.addEllipse(QRectF(50, 50, 100, 100));
        PaintWagaraIn(painter, look, seal, {QPointF(100, 100), 5});
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(55, 55), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(100, 100), qRgb(255, 255, 255));
}

}  // namespace
