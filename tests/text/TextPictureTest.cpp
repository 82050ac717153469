// A text block turned into an 8-bit picture for the export: its size, its indexes, the colour
// table, the size limit and the frame box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"
#include "imaging/DibTextCanvas.h"
#include "platform/ClipMessages.h"
#include "platform/MessageService.h"
#include "text/TextPicture.h"

namespace {

using namespace texttest;

constexpr int kHeight = 24;

// Sets a horizontal one-line block at 40, 60. With width 0 a column is (24 + 1) / 2 wide before
// rounding, so "賀正", four bytes and the spare column, is 25 x 5 / 2 = 62 wide. A width above 0 is
// taken per column as it is.
void MakeBlock(CClptext& clip, const char* utf8, int width = 0)
{
    const LOGFONT lf = Font(kHorizontalFace, kHeight, width);
    clip.ApplyStyle(&lf, RGB(10, 20, 30), 0);
    clip.SetText(Sjis(utf8).c_str(), 40, 60);
}

int Count(const DibBlock& picture, uint8_t index)
{
    int count = 0;
    for (int y = 0; y < DibGetHeight(picture.Data()); ++y) {
        for (int x = 0; x < DibGetWidth(picture.Data()); ++x)
            count += PictureIndex(picture, x, y) == index;
    }
    return count;
}

// The text pixels of a picture, moved by (dx, dy).
std::vector<QPoint> TextPixels(const DibBlock& picture, QPoint shift = {})
{
    // Pixels are gathered row by row and all get the same shift, so two lists can be compared
    // directly without sorting.
    std::vector<QPoint> pixels;
    for (int y = 0; y < DibGetHeight(picture.Data()); ++y) {
        for (int x = 0; x < DibGetWidth(picture.Data()); ++x) {
            if (PictureIndex(picture, x, y) == kTextIndex)
                pixels.push_back(QPoint(x, y) + shift);
        }
    }
    return pixels;
}

TEST(RenderToDib, PlainBlockIsItsFrameInTextAndBackground)
{
    CClptext clip;
    MakeBlock(clip, "賀正A");
    const RECT frame = clip.m_rcFrame;
    const DibBlock picture = clip.RenderToDib();
    ASSERT_FALSE(picture.IsNull());
    const uint8_t* dib = picture.Data();
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    EXPECT_EQ(DibGetWidth(dib), width);
    EXPECT_EQ(DibGetHeight(dib), height);
    EXPECT_EQ(DibGetBitCount(dib), 8);
    // An 8-bit DIB has a 40-byte header and 256 colours of four bytes, 1064 in all, followed by
    // the rows, each padded to its stride.
    EXPECT_EQ(picture.Size(), 1064 + DibRowStride(width) * height);
    EXPECT_EQ(clip.m_rcFrameSave, frame);
    EXPECT_EQ(clip.m_rcFrame, frame);
    // The render rectangle is the frame moved to the origin, while the frame itself stays where
    // the block lies on the page.
    EXPECT_EQ(clip.m_rcRender, (RECT{0, 0, width, height}));

    const int text = Count(picture, kTextIndex);
    EXPECT_GT(text, 30);
    // If the two counts add up to the whole area, no pixel has a blended colour between text and
    // background.
    EXPECT_EQ(text + Count(picture, kBackgroundIndex), width * height);  // aliased: nothing in between
    EXPECT_EQ(PictureTableColor(picture, kTextIndex), qRgb(10, 20, 30));
    EXPECT_EQ(PictureTableColor(picture, kShadowIndex), qRgb(128, 128, 128));
    EXPECT_EQ(PictureTableColor(picture, kBackgroundIndex), qRgb(255, 255, 255));
    EXPECT_EQ(clip.m_crText, RGB(10, 20, 30));  // colours restored after the signal pass
}

// The shadow distance is the default 10, which at these angles moves the shadow by 7 on each axis.
// The 62 x 24 picture therefore becomes 69 x 31, while m_rcFrameSave keeps the frame without the
// shadow.
TEST(RenderToDib, ShadowGrowsThePictureOnItsSide)
{
    CClptext plain;
    MakeBlock(plain, "賀正");
    const RECT frame = plain.m_rcFrame;
    const DibBlock reference = plain.RenderToDib();
    const std::vector<QPoint> referenceText = TextPixels(reference);

    struct Case {
        int angle;
        QPoint textShift;  // where the text starts inside the grown picture
    };
    // At -45 the shadow falls to the right and below, so the text stays at the corner. At 135 it
    // falls to the left and above, and the text has to move by 7, 7 to make room.
    for (const Case& c : {Case{-45, {0, 0}}, Case{135, {7, 7}}}) {
        CClptext clip;
        MakeBlock(clip, "賀正");
        clip.m_bShadow = 1;
        clip.m_nShadowAngle = c.angle;
        const DibBlock picture = clip.RenderToDib();
        ASSERT_FALSE(picture.IsNull()) << c.angle;
        EXPECT_EQ(DibGetWidth(picture.Data()), frame.right - frame.left + 7) << c.angle;
        EXPECT_EQ(DibGetHeight(picture.Data()), frame.bottom - frame.top + 7) << c.angle;
        // Every text pixel must be found again, so the shadow may only lie under the text and
        // never over it.
        EXPECT_EQ(TextPixels(picture), TextPixels(reference, c.textShift)) << c.angle;
        EXPECT_GT(Count(picture, kShadowIndex), 10) << c.angle;
        EXPECT_EQ(clip.m_rcFrameSave, frame) << c.angle;
    }
    // Two empty lists would also be equal, so this makes sure that the comparisons above had
    // pixels to compare.
    EXPECT_FALSE(referenceText.empty());
}

// White ink would have the same colour as the white background. Text and shadow therefore go into
// the table as 254, 255, 255, one step off in red, and the block's own colour is white again
// afterwards.
TEST(RenderToDib, WhiteInkIsKeptApartFromTheBackground)
{
    CClptext clip;
    MakeBlock(clip, "白");
    // The block's own font is passed back in, so only the colour changes.
    clip.ApplyStyle(&clip.m_lf, RGB(255, 255, 255), 0);
    clip.m_bShadow = 1;
    clip.m_crShadow = RGB(255, 255, 255);
    const DibBlock picture = clip.RenderToDib();
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(PictureTableColor(picture, kTextIndex), qRgb(254, 255, 255));
    EXPECT_EQ(PictureTableColor(picture, kShadowIndex), qRgb(254, 255, 255));
    EXPECT_GT(Count(picture, kTextIndex), 10);
    EXPECT_EQ(clip.m_crText, RGB(255, 255, 255));
}

// A picture wider than 800 is cut, not scaled, and the user is told once. The cut also reaches the
// block: its frame shrinks from 900 to 800 from the same left edge, and the saved frame follows.
TEST(RenderToDib, OversizedBlockIsCutWithOneMessage)
{
    // The message is caught by this service and read back below, so no box waits for an answer.
    ScriptedMessageService messages;
    InstallClipMessageSink();
    CClptext clip;
    // 89 characters of width 10 and the spare column: 900 wide.
    MakeBlock(clip, std::string(89, 'W').c_str(), 10);
    ASSERT_EQ(clip.m_rcFrame.right - clip.m_rcFrame.left, 900);
    const int left = clip.m_rcFrame.left;
    const DibBlock picture = clip.RenderToDib();
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(DibGetWidth(picture.Data()), 800);
    EXPECT_EQ(DibGetHeight(picture.Data()), kHeight);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("寸法が大き過ぎますので調整します！！"));
    EXPECT_EQ(messages.Boxes()[0].request.icon, MsgIcon::Information);
    EXPECT_EQ(clip.m_rcFrame, (RECT{left, 60, left + 800, 60 + kHeight}));
    EXPECT_EQ(clip.m_rcFrameSave, clip.m_rcFrame);
}

TEST(RenderToDib, OpaqueCellBackgroundIsDropped)
{
    CClptext clip;
    MakeBlock(clip, "地");
    clip.m_bOpaque = 1;
    clip.m_crBack = RGB(255, 255, 0);
    const DibBlock picture = clip.RenderToDib();
    ASSERT_FALSE(picture.IsNull());
    const int all = DibGetWidth(picture.Data()) * DibGetHeight(picture.Data());
    // The block asks for a filled cell, yet each pixel still has the text or the background index.
    EXPECT_EQ(Count(picture, kTextIndex) + Count(picture, kBackgroundIndex), all);
    EXPECT_EQ(PictureTableColor(picture, 252), qRgb(255, 255, 0));
}

TEST(RenderToDib, FrameBoxFillsTheBackground)
{
    CClptext clip;
    MakeBlock(clip, "框");
    // Counted before the frame box is switched on, as the number that the framed picture has to
    // match.
    const int textAlone = Count(clip.RenderToDib(), kTextIndex);

    clip.m_pWaku->Init(1, 3, 100, 150, 200);
    const DibBlock picture = clip.RenderToDib();
    ASSERT_FALSE(picture.IsNull());
    const int w = DibGetWidth(picture.Data());
    const int h = DibGetHeight(picture.Data());
    // The box may only replace background pixels. The text count stays the same and, with the next
    // check, no background is left.
    EXPECT_EQ(Count(picture, kTextIndex), textAlone);
    EXPECT_EQ(Count(picture, kBackgroundIndex), 0);
    EXPECT_EQ(PictureTableColor(picture, kFrameIndex), qRgb(100, 150, 200));
    // The dark shade is 70 percent of the frame colour: 100, 150, 200 become 70, 105, 140.
    EXPECT_EQ(PictureTableColor(picture, kFrameDarkIndex), qRgb(70, 105, 140));
    // The light shade is 125 percent, rounded down: 150 gives 187.5 and is stored as 187.
    EXPECT_EQ(PictureTableColor(picture, kFrameLightIndex), qRgb(125, 187, 250));
    EXPECT_EQ(PictureIndex(picture, w - 1, h - 1), kFrameDarkIndex);  // bottom and right band
    EXPECT_EQ(PictureIndex(picture, w - 1, h / 2), kFrameDarkIndex);
    EXPECT_EQ(PictureIndex(picture, 0, 0), kFrameLightIndex);  // top and left band
    // The band is 3 pixels wide, so a point one pixel in from the edge still belongs to it.
    EXPECT_EQ(PictureIndex(picture, 1, h / 2), kFrameLightIndex);
    EXPECT_EQ(PictureIndex(picture, w / 2, 1), kFrameLightIndex);
}

// Type 1 has its light bands at the top and left, type 2 has light and dark swapped. For another
// type the bands keep the background index, but the middle is still filled.
TEST(PaintFrameIntoDib, BandsByTypeAroundAnEmptyPicture)
{
    struct Case {
        int type;
        uint8_t lowerRight;
        uint8_t upperLeft;
        uint8_t middle;
    };
    const Case cases[] = {
        {1, kFrameDarkIndex, kFrameLightIndex, kFrameIndex},
        {2, kFrameLightIndex, kFrameDarkIndex, kFrameIndex},
        {3, kBackgroundIndex, kBackgroundIndex, kFrameIndex},  // unknown types fill only the middle
    };
    for (const Case& c : cases) {
        // The frame colour is given to the canvas here and again to PaintFrameIntoDib below, and
        // the palette is made from the finished canvas in between.
        DibBlock picture = DibNewTextCanvas(20, 12, RGB(0, 0, 0), RGB(255, 255, 255), RGB(1, 1, 1), RGB(90, 60, 30));
        CPalette palette;
        ASSERT_EQ(DibCreatePalette(picture, palette), 1);
        PaintFrameIntoDib(picture, c.type, 2, 90, 60, 30, palette);
        // On a canvas of 20 x 12 with bands of 2, the points lie on the right, bottom, left and
        // top edge in turn, and 10, 6 lies well inside.
        EXPECT_EQ(PictureIndex(picture, 19, 6), c.lowerRight) << c.type;
        EXPECT_EQ(PictureIndex(picture, 10, 11), c.lowerRight) << c.type;
        EXPECT_EQ(PictureIndex(picture, 0, 6), c.upperLeft) << c.type;
        EXPECT_EQ(PictureIndex(picture, 10, 0), c.upperLeft) << c.type;
        EXPECT_EQ(PictureIndex(picture, 10, 6), c.middle) << c.type;
    }
}

}  // namespace
