// A picture with no transparent pixel keeps no mask; every way a clip reaches pixels must show
// it exactly as it shows the same picture with a mask that hides nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "card/ClipDisplay.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/ClipPictures.h"

using cliptest::Form;
using cliptest::GridPicture;

namespace {

// A photo-like picture, 37 x 23, of many colours and no pure white.
LoadedPicture Photo(Form form)
{
    // Each character stands for a colour. The x * y term changes the step along x from row to row,
    // so rows are not just shifted copies: x = 1, y = 1 gives 7 + 3 + 1 = 11, the character '6'.
    std::vector<std::string> rows;
    for (int y = 0; y < 23; ++y) {
        std::string row;
        for (int x = 0; x < 37; ++x)
            row += "rgbky0123456789ABCDEF"[(x * 7 + y * 3 + x * y) % 21];
        rows.push_back(row);
    }
    return GridPicture(rows, form);
}

// Runs one way of drawing on a new canvas of fixed size and colour, so two results differ only by
// what the clip drew.
QImage Drawn(CClipDIB2& clip, const std::function<void(CClipDIB2&, QPainter&)>& draw)
{
    QImage canvas(120, 90, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(qRgb(10, 20, 30));
    QPainter painter(&canvas);
    draw(clip, painter);
    return canvas;
}

// Takes the path without a painter: the clip is composited into a 24-bit block. The bytes are
// copied out because the block ends with this function.
std::vector<uint8_t> Composited(const CClipDIB2& clip)
{
    DibBlock canvas = DibNew24(120, 90);
    clip.Composite(CPalette{}, canvas);
    return {canvas.Data(), canvas.Data() + canvas.Size()};
}

}  // namespace

TEST(AllShownClip, DrawsAsWithAMaskThatHidesNothing)
{
    // The unequal zoom factors catch a mix-up of the axes. The last way is really cut: the clip
    // starts at (20, 20) and is 33 x 18 after scaling, so printing it at 1.7 and 1.9 would reach
    // about 90 x 72, past the limits 70 and 60.
    const std::vector<std::pair<const char*, std::function<void(CClipDIB2&, QPainter&)>>> ways = {
        {"screen at natural size", [](CClipDIB2& c, QPainter& p) { ClipDisplay::Draw(c, p, 1000, 1000, 1); }},
        {"screen zoomed out",
         [](CClipDIB2& c, QPainter& p) {
             p.scale(0.37, 0.41);
             ClipDisplay::Draw(c, p, 1000, 1000, 1);
         }},
        {"screen zoomed in",
         [](CClipDIB2& c, QPainter& p) {
             p.scale(2.5, 2.5);
             ClipDisplay::Draw(c, p, 1000, 1000, 1);
         }},
        {"page reduced", [](CClipDIB2& c, QPainter& p) { ClipDisplay::Print(c, p, 0.6f, 0.5f, 1000, 1000); }},
        {"page enlarged and cut", [](CClipDIB2& c, QPainter& p) { ClipDisplay::Print(c, p, 1.7f, 1.9f, 70, 60); }},
    };
    // Four rounds: each picture form without a watermark and with pattern 3.
    for (Form form : {Form::TrueColour, Form::Palette})
        for (int pattern : {kNoWatermark, 3}) {
            CClipDIB2 bare;
            CClipDIB2 masked;
            ASSERT_EQ(bare.Adopt(Photo(form)), 1);
            ASSERT_EQ(masked.Adopt(Photo(form)), 1);
            EXPECT_EQ(bare.ShownMask(), nullptr) << "an opaque picture keeps no mask";
            // Asking for a mask to edit creates one. Nothing is painted into it, so it hides
            // nothing and the two clips differ only in having it.
            ASSERT_TRUE(masked.MaskForEditing());
            ASSERT_NE(masked.ShownMask(), nullptr);
            // Both clips get the same scale and pattern; otherwise a difference in the images
            // would say nothing about the mask.
            for (CClipDIB2* clip : {&bare, &masked}) {
                clip->SetScale(90, 80);
                ASSERT_TRUE(clip->SetPattern(pattern));
            }
            const std::string what = std::string(form == Form::Palette ? "palette" : "true colour") +
                                     (pattern == kNoWatermark ? "" : ", watermarked");
            for (const auto& [name, draw] : ways)
                EXPECT_EQ(Drawn(bare, draw), Drawn(masked, draw)) << name << ", " << what;
            EXPECT_EQ(Composited(bare), Composited(masked)) << what;
        }
}

// The operations that move pixels give a maskless picture the mask it then needs (the corners a
// trapezoid or a turn uncovers) and keep none where nothing is hidden.
TEST(AllShownClip, GeometricOperationsMakeAMaskOnlyWhereOneIsNeeded)
{
    // The flag tells whether a picture that began without a mask has one afterwards. A turn by 90
    // degrees fills its new rectangle completely, while one by 30 degrees leaves empty corners
    // that must be hidden.
    const struct {
        const char* name;
        std::function<ClipResult(CClipDIB2&)> run;
        bool masked;
    } cases[] = {
        {"mirror", [](CClipDIB2& c) { return c.MirrorLeftRight(); }, false},
        {"flip", [](CClipDIB2& c) { return c.FlipUpDown(); }, false},
        {"trapezoid", [](CClipDIB2& c) { return c.Trapezoid(40, TrapezoidEdge::Top); }, true},
        {"turned 30 degrees, corners open", [](CClipDIB2& c) { return c.Rotate(100, 30, false, 400, 400); }, true},
        {"turned 90 degrees", [](CClipDIB2& c) { return c.Rotate(100, 90, false, 400, 400); }, false},
    };
    for (const auto& c : cases) {
        CClipDIB2 bare;
        CClipDIB2 masked;
        ASSERT_EQ(bare.Adopt(Photo(Form::TrueColour)), 1);
        ASSERT_EQ(masked.Adopt(Photo(Form::TrueColour)), 1);
        ASSERT_TRUE(masked.MaskForEditing());
        ASSERT_TRUE(c.run(bare)) << c.name;
        ASSERT_TRUE(c.run(masked)) << c.name;
        // Only the bare clip's mask is checked for presence; the masked clip serves as the
        // reference for the pixels.
        EXPECT_EQ(bare.ShownMask() != nullptr, c.masked) << c.name;
        EXPECT_EQ(Composited(bare), Composited(masked)) << c.name;
        CClipDIB2 copy;
        ASSERT_TRUE(copy.CopyFrom(&bare)) << c.name;
        // A copy must keep the mask, and equally must not gain one when its source has none.
        EXPECT_EQ(copy.ShownMask() != nullptr, c.masked) << c.name;
        // Composite places the clip by its rectangle, so the copy is given the source's one and
        // the comparison does not depend on where CopyFrom leaves it.
        copy.SetImageRect(bare.ImageRect());
        EXPECT_EQ(Composited(copy), Composited(bare)) << c.name;
    }
}
