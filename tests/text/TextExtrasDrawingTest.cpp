// A text's further styles as drawn: the outline under the fill (縁取り) or alone (袋文字), in
// horizontal and vertical writing, in the 8-bit text picture of the GIF; 縦中横 runs upright in
// one cell, set as the same letters read across.

#include <gtest/gtest.h>

#include <QPainter>

#include <memory>
#include <set>
#include <utility>

#include "TextTestSupport.h"
#include "text/TextPicture.h"

namespace {

using namespace texttest;

constexpr int kHeight = 40;
constexpr COLORREF kOutline = RGB(220, 0, 0);

std::unique_ptr<CClptext> Block(const char* face, const std::string& utf8, TextExtras extras, int x = 200, int y = 20)
{
    auto clip = std::make_unique<CClptext>();
    const LOGFONT lf = Font(face, kHeight);
    clip->ApplyStyle(&lf, RGB(0, 0, 0), 0);
    clip->SetText(Sjis(utf8).c_str(), static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    clip->SetExtras(extras);
    return clip;
}

TextExtras Outlined(TextOutline outline, uint16_t permille = kMaxOutlinePermille)
{
    TextExtras extras;
    extras.outline = outline;
    extras.outlinePermille = permille;
    extras.outlineRed = GetRValue(kOutline);
    extras.outlineGreen = GetGValue(kOutline);
    extras.outlineBlue = GetBValue(kOutline);
    return extras;
}

using PixelSet = std::set<std::pair<int, int>>;

PixelSet IndexPixels(const DibBlock& picture, uint8_t index)
{
    PixelSet found;
    for (int y = 0; y < DibGetHeight(picture.Data()); ++y)
        for (int x = 0; x < DibGetWidth(picture.Data()); ++x)
            if (PictureIndex(picture, x, y) == index)
                found.insert({x, y});
    return found;
}

QImage DrawOnScreen(CClptext& clip)
{
    QImage image = WhiteImage(400, 300);
    QPainter painter(&image);
    clip.Draw(painter, 255);
    return image;
}

int CountPixels(const QImage& image, bool (*keep)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += keep(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool IsOutlineRed(QRgb p)
{
    return qRed(p) > 160 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool IsFillBlack(QRgb p)
{
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}

TEST(TextOutline, EdgeLiesUnderTheFillAndHollowDrawsOnlyTheEdge)
{
    for (const char* face : {kHorizontalFace, kVerticalFace}) {
        SCOPED_TRACE(face == kHorizontalFace ? "horizontal" : "vertical");
        const auto plain = Block(face, "縁取り文字", {});
        const auto edged = Block(face, "縁取り文字", Outlined(TextOutline::Edged));
        const auto hollow = Block(face, "縁取り文字", Outlined(TextOutline::Hollow));
        const DibBlock plainPicture = plain->RenderToDib();
        const DibBlock edgedPicture = edged->RenderToDib();
        const DibBlock hollowPicture = hollow->RenderToDib();
        ASSERT_FALSE(plainPicture.IsNull());
        ASSERT_FALSE(edgedPicture.IsNull());

        // The fill is drawn last: every character pixel stays where it was, the outline only
        // around it, and 袋文字 keeps the outline without any fill.
        // The outlined picture is larger by the outline's margin on every side.
        const int margin = edged->OutlineMargin();
        EXPECT_GT(margin, 0);
        EXPECT_EQ(DibGetWidth(edgedPicture.Data()), DibGetWidth(plainPicture.Data()) + 2 * margin);
        PixelSet fill;
        for (const auto& [x, y] : IndexPixels(plainPicture, kTextIndex))
            fill.insert({x + margin, y + margin});
        ASSERT_FALSE(fill.empty());
        // (Where the plain picture ends a glyph may go on into the margin.)
        const QRect plainArea(margin, margin, DibGetWidth(plainPicture.Data()), DibGetHeight(plainPicture.Data()));
        PixelSet edgedFill;
        for (const auto& [x, y] : IndexPixels(edgedPicture, kTextIndex))
            if (plainArea.contains(x, y))
                edgedFill.insert({x, y});
        EXPECT_EQ(edgedFill, fill);
        const PixelSet edge = IndexPixels(edgedPicture, kOutlineIndex);
        EXPECT_GT(edge.size(), fill.size() / 4);
        EXPECT_TRUE(IndexPixels(plainPicture, kOutlineIndex).empty());
        EXPECT_TRUE(IndexPixels(hollowPicture, kTextIndex).empty());
        EXPECT_FALSE(IndexPixels(hollowPicture, kOutlineIndex).empty());
        EXPECT_EQ(PictureTableColor(edgedPicture, kOutlineIndex), qRgb(220, 0, 0));

        // On the screen the same: red around black, and 袋文字 red alone.
        const QImage screen = DrawOnScreen(*edged);
        EXPECT_GT(CountPixels(screen, IsOutlineRed), 100);
        EXPECT_GT(CountPixels(screen, IsFillBlack), 100);
        const QImage hollowScreen = DrawOnScreen(*hollow);
        EXPECT_GT(CountPixels(hollowScreen, IsOutlineRed), 100);
        EXPECT_EQ(CountPixels(hollowScreen, IsFillBlack), 0);
    }
}

TEST(TextOutline, WidthFollowsTheCharacterHeight)
{
    const auto thin = Block(kHorizontalFace, "縁", Outlined(TextOutline::Edged, kMinOutlinePermille));
    const auto thick = Block(kHorizontalFace, "縁", Outlined(TextOutline::Edged, kMaxOutlinePermille));
    const QRect thinBox = InkBox(DrawOnScreen(*thin), [](QRgb p) { return qGray(p) < 250; });
    const QRect thickBox = InkBox(DrawOnScreen(*thick), [](QRgb p) { return qGray(p) < 250; });
    // 5 % of 40 pixels on each side: the ink grows by about 2 x 2 pixels more than at 0.5 %.
    EXPECT_GE(thickBox.width() - thinBox.width(), 3);
    EXPECT_LE(thickBox.width() - thinBox.width(), 5);
}

// The ink of an image cut to its bounding box, as a set of points from the box's corner.
PixelSet InkShape(const QImage& image)
{
    const QRect box = InkBox(image);
    PixelSet shape;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (IsInk(image.pixel(x, y)))
                shape.insert({x - box.left(), y - box.top()});
    return shape;
}

double Overlap(const PixelSet& a, const PixelSet& b)
{
    size_t both = 0;
    for (const auto& point : a)
        both += b.count(point);
    const size_t either = a.size() + b.size() - both;
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

TEST(UprightRuns, TwoDigitsStandInOneCellAsTheyReadAcross)
{
    TextExtras upright;
    upright.uprightRun = kNewTextUprightRun;
    const auto across = Block(kHorizontalFace, "12", {}, 100, 100);
    const auto set = Block(kVerticalFace, "12", upright, 300, 20);
    const auto turned = Block(kVerticalFace, "12", {}, 300, 20);
    const QImage acrossImage = DrawOnScreen(*across);
    const QImage setImage = DrawOnScreen(*set);
    const QImage turnedImage = DrawOnScreen(*turned);

    const QRect setBox = InkBox(setImage);
    const QRect acrossBox = InkBox(acrossImage);
    // One cell: no taller than a character, inside the column.
    EXPECT_LE(setBox.height(), kHeight);
    EXPECT_GE(setBox.left(), 300 - kHeight);
    EXPECT_NEAR(setBox.width(), acrossBox.width(), 1);
    EXPECT_NEAR(setBox.height(), acrossBox.height(), 1);
    EXPECT_GT(Overlap(InkShape(setImage), InkShape(acrossImage)), 0.8);
    // Without 縦中横 the same digits lie turned: the horizontal "12" turned a quarter clockwise.
    QTransform quarter;
    quarter.rotate(90);
    const QImage acrossTurned = acrossImage.copy(acrossBox.adjusted(-2, -2, 2, 2)).transformed(quarter);
    EXPECT_GT(Overlap(InkShape(turnedImage), InkShape(acrossTurned)), 0.8);
    EXPECT_LT(Overlap(InkShape(setImage), InkShape(turnedImage)), 0.5);
}

TEST(UprightRuns, OnlyRunsUpToTheLimitStandUpright)
{
    struct Case {
        const char* text;
        uint8_t run;
        bool wide;  // ink wider than tall: an upright run of two or more, or one digit turned
    };
    const Case cases[] = {
        {"9", 2, false},   {"9", 0, true},   {"12", 2, true}, {"12", 0, false},
        {"123", 2, false}, {"123", 3, true}, {"AB", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " run " + std::to_string(c.run));
        TextExtras extras;
        extras.uprightRun = c.run;
        const auto block = Block(kVerticalFace, c.text, extras, 300, 20);
        const QRect box = InkBox(DrawOnScreen(*block));
        ASSERT_FALSE(box.isEmpty());
        EXPECT_EQ(box.width() > box.height(), c.wide) << box.width() << " x " << box.height();
        EXPECT_GE(box.left(), 300 - kHeight);
    }
}

}  // namespace
