// Text blocks drawn on offscreen images: column placement, upright and turned characters in
// vertical writing, the turned horizontal block and the shadow offset.

#include <gtest/gtest.h>

#include <QPainter>

#include <memory>

#include "TextTestSupport.h"

namespace {

using namespace texttest;

// Draws text blocks with CClptext onto white images and measures the box of dark pixels to check
// where the ink falls and what shape it has. The tests compare whole-number boxes and sides of
// cells rather than exact glyph pixels, so they do not depend on the precise outline of a
// character. Screen drawing goes mostly through DrawOnScreen, and the vertical tests build their
// blocks with VerticalBlock. The last tests cover the selection frame and the frame box, and
// printing at twice the size.
constexpr int kHeight = 40;

QImage DrawOnScreen(CClptext& clip, int width = 400, int height = 300)
{
    QImage image = WhiteImage(width, height);
    QPainter painter(&image);
    // A style other than 0 keeps the selection frame out of the picture. Its colour (128, 0, 0)
    // has a grey value of 44, below the limit of 160 in IsInk, so it would be measured as text.
    clip.Draw(painter, 255);
    return image;
}

// The anchor is the right edge of the first column, not its left, because further columns are
// added to the left. Both coordinates are narrowed to 16 bits without a sign, so they must lie
// between 0 and 65535.
std::unique_ptr<CClptext> VerticalBlock(const std::string& utf8, int right, int top)
{
    auto clip = std::make_unique<CClptext>();
    const LOGFONT lf = Font(kVerticalFace, kHeight);
    clip->ApplyStyle(&lf, RGB(0, 0, 0), 0);
    clip->SetText(Sjis(utf8).c_str(), static_cast<uint16_t>(right), static_cast<uint16_t>(top));
    return clip;
}

TEST(VerticalWriting, ColumnsRunLeftFromTheRightEdge)
{
    const auto block = VerticalBlock("一二\n三四\n五", 300, 20);
    CClptext& clip = *block;
    // With kHeight 40 the block is 3 * 40 wide, from 180 to 300. Its length is 41 * 5 = 205,
    // halved to 102 in whole numbers, so the bottom is 122. Sjis turns each line break into CR LF,
    // which is why a CR counts towards the longest line.
    ASSERT_EQ(clip.m_rcText,
              (RECT{300 - 3 * kHeight, 20, 300, 20 + (kHeight + 1) * 5 / 2}));  // "一二" and its CR: 5 columns
    const QImage image = DrawOnScreen(clip);
    for (int column = 0; column < 3; ++column) {
        const int right = 300 - column * kHeight;
        // The strip is cut out at full image height, so y in the box is still an image coordinate
        // and can be compared with the block's top of 20; x counts from the strip's left edge.
        const QRect box = InkBox(image.copy(right - kHeight, 0, kHeight, image.height()));
        ASSERT_FALSE(box.isEmpty()) << "column " << column;
        EXPECT_GE(box.top(), 20) << "column " << column;
    }
    // Nothing right of the anchor, nothing left of the block.
    EXPECT_TRUE(InkBox(image.copy(300, 0, 100, 300)).isEmpty());
    EXPECT_TRUE(InkBox(image.copy(0, 0, 300 - 3 * kHeight, 300)).isEmpty());
    // The first column's two characters stack downward.
    const QRect first = InkBox(image.copy(300 - kHeight, 0, kHeight, 300));
    // One cell is 40 high, so ink taller than that must come from both characters.
    EXPECT_GT(first.height(), kHeight);
}

TEST(VerticalWriting, UprightAndTurnedCharacters)
{
    struct Case {
        const char* text;
        bool tallInk;  // ink taller than wide once drawn in the column
        const char* why;
    };
    // "一" and "ー" are both flat strokes in horizontal writing, yet expect opposite results: this
    // pair tells upright characters from turned ones.
    const Case cases[] = {
        {"一", false, "a full-width character stands upright: the stroke stays flat"},
        {"ト", true, "upright katakana stays tall"},
        {"ー", true, "the long vowel mark turns into a vertical bar"},
        {"―", true, "a dash turns"},
        {"「", false, "an opening bracket turns: its long stroke lies flat"},
        {"-", true, "a half-width character turns a quarter clockwise"},
        {"I", false, "a half-width letter turns and lies flat"},
    };
    for (const Case& c : cases) {
        const auto block = VerticalBlock(c.text, 200, 20);
        CClptext& clip = *block;
        const QRect box = InkBox(DrawOnScreen(clip));
        ASSERT_FALSE(box.isEmpty()) << c.text;
        EXPECT_EQ(box.height() > box.width(), c.tallInk)
            << c.why << " (" << box.width() << " x " << box.height() << ")";
        EXPECT_GE(box.left(), 200 - kHeight) << c.text;
        // QRect::right() is the last column inside the box, so 199 is the final pixel of the cell
        // that covers 160 to 199.
        EXPECT_LE(box.right(), 199) << c.text;
    }
}

// In horizontal writing these marks sit in the lower left of their cell. A quarter turn clockwise
// would bring them to the upper left, so neither plain nor turned drawing passes; the mark has to
// be moved.
TEST(VerticalWriting, CommaAndFullStopSitInTheUpperRight)
{
    for (const char* mark : {"、", "。"}) {
        const auto block = VerticalBlock(mark, 200, 20);
        CClptext& clip = *block;
        const QRect box = InkBox(DrawOnScreen(clip));
        ASSERT_FALSE(box.isEmpty()) << mark;
        // The cell spans 160 to 200 across and 20 to 60 down, which puts its centre at (180, 40).
        const QPoint cellCentre(200 - kHeight / 2, 20 + kHeight / 2);
        EXPECT_GT(box.center().x(), cellCentre.x()) << mark;
        EXPECT_LT(box.center().y(), cellCentre.y()) << mark;
    }
}

TEST(HorizontalWriting, BlockTurnsByItsEscapement)
{
    struct Case {
        // Tenths of a degree, counterclockwise: 900 sends the line straight up from the anchor,
        // 2700 straight down.
        int escapement;
        bool tallInk;
        QRect region;  // where all the ink must lie, around the anchor (200, 150)
    };
    // The anchor is the corner where the line starts, and the lines' thickness turns with it. At 0
    // the ink lies right of and below (200, 150), at 900 above it and to the right, at 1800 to the
    // left and above, at 2700 below it and to the left.
    const Case cases[] = {
        {0, false, QRect(200, 150, 200, kHeight)},
        {900, true, QRect(200, 0, kHeight, 150)},
        {1800, false, QRect(0, 150 - kHeight, 200, kHeight)},
        {2700, true, QRect(200 - kHeight, 150, kHeight, 150)},
    };
    for (const Case& c : cases) {
        CClptext clip;
        const LOGFONT lf = Font(kHorizontalFace, kHeight, 0, c.escapement);
        clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
        clip.SetText(Sjis("一一一一").c_str(), 200, 150);
        const QRect box = InkBox(DrawOnScreen(clip, 400, 300));
        ASSERT_FALSE(box.isEmpty()) << c.escapement;
        EXPECT_EQ(box.height() > box.width(), c.tallInk) << c.escapement;
        EXPECT_TRUE(c.region.adjusted(-1, -1, 1, 1).contains(box))
            << c.escapement << ": ink at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    }
}

TEST(HorizontalWriting, TurnedBlockLeansUpRight)
{
    CClptext clip;
    const LOGFONT lf = Font(kHorizontalFace, kHeight, 0, 450);
    clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    clip.SetText(Sjis("一一一一").c_str(), 100, 200);
    const QRect box = InkBox(DrawOnScreen(clip));
    ASSERT_FALSE(box.isEmpty());
    // The two limits together prove a slant. An unturned line would not rise above y 200, and one
    // turned by 900 would stay within 40 pixels right of x 100, short of 150.
    EXPECT_LT(box.top(), 200 - 50);
    EXPECT_GT(box.right(), 100 + 50);
    // The frame rectangle covers the turned line.
    const RECT& f = clip.m_rcFrame;
    EXPECT_TRUE(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)).adjusted(-2, -2, 2, 2).contains(box));
}

TEST(Shadow, FallsWhereItsAngleAndDistancePutIt)
{
    struct Case {
        int angle;
        QPoint offset;
    };
    // Angles run counterclockwise from the right while y grows downward, so 90 gives a negative y
    // and -45 moves the shadow right and down.
    const Case cases[] = {{-45, {7, 7}}, {90, {0, -9}}, {180, {-9, 0}}};
    for (const Case& c : cases) {
        CClptext clip;
        const LOGFONT lf = Font(kHorizontalFace, kHeight);
        clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
        clip.SetText(Sjis("影A").c_str(), 100, 100);
        // Any pixel that is not pure white counts here. IsInk would cut the two colours at
        // different places: a half-covered edge is grey 128 in black and passes, but (255, 128,
        // 128) in red has grey 171 and does not, so the boxes would not match.
        const auto painted = [](QRgb p) { return p != qRgb(255, 255, 255); };
        // Measured before the shadow is switched on, as the reference box that the offset is
        // applied to.
        const QRect text = InkBox(DrawOnScreen(clip), painted);

        clip.m_bShadow = 1;
        clip.m_nShadowAngle = c.angle;
        clip.m_crShadow = RGB(255, 0, 0);
        const QImage image = DrawOnScreen(clip);
        const QRect all = InkBox(image, painted);
        // White fails on its green of 255 and black on its red of 0, which leaves the shadow where
        // the text does not cover it.
        const QRect shadow = InkBox(image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80; });
        ASSERT_FALSE(shadow.isEmpty()) << c.angle;
        EXPECT_EQ(all, text.united(text.translated(c.offset))) << c.angle;
        EXPECT_EQ(clip.m_rcShadow.left - clip.m_rcText.left, c.offset.x()) << c.angle;
        EXPECT_EQ(clip.m_rcShadow.top - clip.m_rcText.top, c.offset.y()) << c.angle;
    }
}

TEST(Drawing, SelectionFrameOnlyForStyleZero)
{
    CClptext clip;
    clip.SetText("AB", 50, 60);
    QImage selected = WhiteImage(200, 200);
    {
        QPainter painter(&selected);
        clip.Draw(painter, 0);
    }
    const RECT& f = clip.m_rcFrame;
    EXPECT_EQ(selected.pixel(f.left, f.top), qRgb(128, 0, 0));
    // The right and bottom of a RECT lie just outside it, so the frame's last pixel is one less on
    // both axes; the next check finds white at the corner itself.
    EXPECT_EQ(selected.pixel(f.right - 1, f.bottom - 1), qRgb(128, 0, 0));
    EXPECT_EQ(selected.pixel(f.right, f.bottom), qRgb(255, 255, 255));
    const QImage plain = DrawOnScreen(clip, 200, 200);
    EXPECT_EQ(plain.pixel(f.left, f.top), qRgb(255, 255, 255));
}

TEST(Drawing, FrameBoxOnScreenButNotOnThePrinter)
{
    CClptext clip;
    clip.SetText("AB", 50, 60);
    clip.m_pWaku->Init(1, 3, 0, 0, 255);
    const QImage screen = DrawOnScreen(clip, 200, 200);
    EXPECT_EQ(screen.pixel(clip.m_rcFrame.left + 1, clip.m_rcFrame.bottom - 2), qRgb(0, 0, 255));

    QImage printed = WhiteImage(400, 400);
    {
        QPainter painter(&printed);
        clip.Print(painter, 0, 2.0f, 2.0f);
    }
    // Only the box's blue passes: white has too much red and black has no blue.
    EXPECT_TRUE(InkBox(printed, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 50; }).isEmpty());
    // Scaled by two: the ink lies in the doubled text rectangle.
    const QRect ink = InkBox(printed);
    ASSERT_FALSE(ink.isEmpty());
    // The anchor (50, 60) doubles to (100, 120).
    EXPECT_GE(ink.left(), 100);
    EXPECT_GE(ink.top(), 120);
    EXPECT_GT(ink.height(), 18);
}

TEST(Drawing, PrintedVerticalColumnsScale)
{
    const auto block = VerticalBlock("一\n一", 100, 10);
    CClptext& clip = *block;
    QImage printed = WhiteImage(400, 400);
    {
        QPainter painter(&printed);
        clip.Print(painter, 255, 2.0f, 2.0f);
    }
    // Two columns of 80 pixels each to the left of the doubled right edge 200.
    for (int column = 0; column < 2; ++column) {
        // The right edges are 200 and 120, since a printed column is 2 * 40 = 80 pixels wide.
        const int right = 200 - column * 2 * kHeight;
        EXPECT_FALSE(InkBox(printed.copy(right - 2 * kHeight, 0, 2 * kHeight, 400)).isEmpty()) << column;
    }
    EXPECT_TRUE(InkBox(printed.copy(200, 0, 200, 400)).isEmpty());
}

}  // namespace
