// Every stamp's art stays inside its box (nothing cut at the card's edge when the box is inside),
// shows enough ink to be seen, and a seal's worn edge is the same for the same seed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "design/StampPainter.h"

namespace {

constexpr int kSide = 240;

// Starts from a transparent picture, so a pixel's alpha alone tells whether the stamp touched it.
QImage Drawn(const CardStamp& stamp)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintStamp(painter, stamp);
    return image;
}

// A 120 by 120 stamp centred in the picture, with a fixed seed so that drawings can be repeated.
// Ink and shape stay at CardStamp's defaults.
CardStamp StampOf(StampKind kind, uint8_t variant = 0)
{
    CardStamp stamp;
    stamp.kind = kind;
    stamp.variant = variant;
    stamp.x = kSide / 2;
    stamp.y = kSide / 2;
    stamp.width = 120;
    stamp.height = 120;
    stamp.seed = 7;
    stamp.text = kind == StampKind::Emoji ? "🐑" : "未";
    return stamp;
}

struct Ink {
    int inside = 0;
    int outside = 0;
};

// Pixels with alpha of 40 or less are ignored, so the faint fringe of a smoothed edge counts
// neither as ink nor as a spill.
Ink InkOf(const QImage& image, const QRect& box)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                (box.contains(x, y) ? ink.inside : ink.outside) += 1;
    return ink;
}

TEST(StampArt, EveryKindAndAnimalDrawsInsideItsBox)
{
    std::vector<CardStamp> stamps;
    // Eto is left out here because its picture depends on the variant; the next loop adds it once
    // for each of the twelve animals.
    for (uint16_t code = 1; code <= kLastStampKind; ++code)
        if (static_cast<StampKind>(code) != StampKind::Eto)
            stamps.push_back(StampOf(static_cast<StampKind>(code)));
    for (uint8_t animal = 0; animal < 12; ++animal)
        stamps.push_back(StampOf(StampKind::Eto, animal));
    // The stamp spans 60 to 180; the box covers pixels 59 to 180, which leaves a pixel on each
    // side for smoothed edges.
    const QRect box(kSide / 2 - 61, kSide / 2 - 61, 122, 122);
    for (const CardStamp& stamp : stamps) {
        const Ink ink = InkOf(Drawn(stamp), box);
        const std::string what = std::to_string(static_cast<int>(stamp.kind)) + "/" + std::to_string(stamp.variant);
        EXPECT_EQ(ink.outside, 0) << what;
        // 120 * 120 / 12 is 1200 pixels, a twelfth of the stamp's area.
        EXPECT_GT(ink.inside, 120 * 120 / 12) << what;
    }
}

TEST(StampArt, SealsWearBySeedAndInkBothWays)
{
    CardStamp seal = StampOf(StampKind::Seal);
    // Two separate drawings, so any state carried from one to the next would show here.
    EXPECT_EQ(Drawn(seal), Drawn(seal));
    CardStamp other = seal;
    other.seed = 8;
    EXPECT_NE(Drawn(seal), Drawn(other));

    // White on red: the middle is mostly red; red on white: mostly white paper with red strokes.
    const QRect middle(kSide / 2 - 40, kSide / 2 - 40, 80, 80);
    // The share of the middle 80 by 80 pixels that are nearly opaque and clearly red; white also
    // has high red, so the green limit is what rules it out.
    auto redShare = [&](const QImage& image) {
        int red = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                red += qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 90 ? 1 : 0;
            }
        return static_cast<double>(red) / (middle.width() * middle.height());
    };
    // Taken before the ink is changed, so this relies on the default ink being the mostly red one.
    const double whiteOnRed = redShare(Drawn(seal));
    seal.ink = SealInk::RedOnWhite;
    const double redOnWhite = redShare(Drawn(seal));
    EXPECT_GT(whiteOnRed, 0.5);
    EXPECT_LT(redOnWhite, 0.5);
    // The lower bound catches a seal whose red strokes are missing altogether.
    EXPECT_GT(redOnWhite, 0.05);
}

TEST(StampArt, TurnedStampsTurnTheirOutline)
{
    CardStamp stamp = StampOf(StampKind::Fuji);
    stamp.width = 100;
    stamp.height = 40;
    // 900 is a quarter turn, so the 100 by 40 outline must measure 40 by 100.
    stamp.angle = 900;
    const QRectF turned = StampOutline(stamp).boundingRect();
    EXPECT_NEAR(turned.width(), 40, 0.01);
    EXPECT_NEAR(turned.height(), 100, 0.01);
    // 45 below the centre lies outside the unturned half height of 20 but inside the turned one of
    // 50.
    EXPECT_TRUE(StampOutline(stamp).contains(QPointF(stamp.x, stamp.y + 45)));
}

}  // namespace
