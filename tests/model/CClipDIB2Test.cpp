/*
 * Checks a clip: a picture kept as device-independent bitmaps with its mask, watermark pattern,
 * palette and place on a card. A typical test adopts a small picture, runs an operation and
 * compares the rectangle, the bitmap bytes and the display version before and after. A refused
 * operation must leave the clip as it was, and a refused new picture must leave it empty. The last
 * tests paint clips into a white 24-bit canvas and read it back as rows of letters, which covers
 * placement, scaling, transparency and watermark rows together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CClipDIB2.h"
#include "model/ClipPictures.h"
#include "model/PictureEdit.h"

using cliptest::Form;
using cliptest::GridPicture;
using cliptest::SolidPicture;

namespace {

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Copies the whole block, header and colour table included, so the result is a snapshot that later
// operations on the clip cannot alter. The two pointers are taken as a range, because a pointer
// does not convert to uint8_t.
std::vector<uint8_t> Bytes(const DibBlock& block)
{
    return {block.Data(), block.Data() + block.Size()};
}

// Records what the clip would show the user.
struct MessageLog {
    std::vector<ClipMessage> texts;
    // The sink holds the address of this log, so the log must stay in place while the clip can
    // still send a message. One log may serve several clips.
    void Attach(CClipDIB2& clip)
    {
        clip.SetMessageSink([this](ClipMessage message) { texts.push_back(message); });
    }
};

}  // namespace

TEST(CClipDIB2Adopt, PlacesThePictureAtTwentyTwentyAtNaturalSize)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(30, 12, 'g', Form::Palette)), 1);
    EXPECT_EQ(clip.ImageRect(), (RECT{20, 20, 50, 32})) << "have " << Describe(clip.ImageRect());
    EXPECT_EQ(clip.Width(), 30);
    EXPECT_EQ(clip.Height(), 12);
    EXPECT_EQ(clip.Colors(), 256);
    EXPECT_EQ(clip.Kind(), 5);
    EXPECT_EQ(clip.PatternNumber(), kNoWatermark);
    ASSERT_NE(clip.DibPalette(), nullptr);
    EXPECT_EQ(clip.DibPalette()->GetEntryCount(), 256u);
}

// Each case starts from a complete palette picture and spoils one part, so a refusal can come from
// that part alone. The clip already holds a good picture when the spoilt one arrives; a refused
// Adopt must drop that one too.
TEST(CClipDIB2Adopt, RefusesIncompletePicturesAndStaysEmpty)
{
    struct Case {
        const char* name;
        void (*spoil)(LoadedPicture&);
    };
    const Case cases[] = {
        {"no mask", [](LoadedPicture& p) { p.mask.Reset(); }},
        {"no picture", [](LoadedPicture& p) { p.picture.Reset(); }},
        {"mask of another size", [](LoadedPicture& p) { p.mask = SolidPicture(3, 4, 'w', Form::Palette).picture; }},
        {"recorded size differs", [](LoadedPicture& p) { p.width = 5; }},
        {"palette picture without palette", [](LoadedPicture& p) { p.picturePalette.DeleteObject(); }},
        {"no mask palette", [](LoadedPicture& p) { p.maskPalette.DeleteObject(); }},
        {"true-colour count on a palette picture", [](LoadedPicture& p) { p.colorCount = 0; }},
        {"24-bit mask", [](LoadedPicture& p) { p.mask = SolidPicture(4, 4).picture; }},
    };
    for (const Case& c : cases) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(SolidPicture(4, 4, 'r', Form::Palette)), 1);
        LoadedPicture spoilt = SolidPicture(4, 4, 'r', Form::Palette);
        c.spoil(spoilt);
        EXPECT_EQ(clip.Adopt(std::move(spoilt)), 0) << c.name;
        EXPECT_FALSE(clip.HasPicture()) << c.name;
        EXPECT_EQ(clip.ShownMask(), nullptr) << c.name;
    }
}

TEST(CClipDIB2Adopt, SetFromDibWidensAShortTableAndMakesWhiteTransparent)
{
    // An 8-bit text bitmap with a 2-entry table: index 0 white background, index 1 black ink.
    PaletteEntries entries{};
    entries[0] = {255, 255, 255, 0};
    DibBlock bitmap = DibNew8FromEntries(3, 1, entries);
    uint8_t* dib = bitmap.Data();
    // Byte 32 is the low byte of the colour count in the 40-byte header. It is written before
    // DibGetBits is called, so the ink pixel goes where a reader of the changed header finds the
    // pixels.
    dib[32] = 2;  // biClrUsed
    DibGetBits(dib)[1] = 1;

    CClipDIB2 clip;
    ASSERT_EQ(clip.SetFromDib(bitmap), 1);
    EXPECT_EQ(clip.Kind(), 5);
    EXPECT_EQ(clip.Colors(), 256);
    EXPECT_EQ(clip.ImageRect(), (RECT{20, 20, 23, 21}));
    ASSERT_NE(clip.ShownMask(), nullptr);
    // One mask byte per pixel: 0 hides and 255 shows. White at columns 0 and 2 disappears and the
    // ink at column 1 stays.
    const uint8_t* mask = DibGetBits(clip.ShownMask()->Data());
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[1], 255);
    EXPECT_EQ(mask[2], 0);
}

TEST(CClipDIB2Adopt, SetFromDibRefusesForeignHeaders)
{
    struct Case {
        const char* name;
        void (*spoil)(uint8_t*);
    };
    // The offsets are those of BITMAPINFOHEADER. Byte 0 starts the header size, where 12 means the
    // older core header; byte 16 starts the compression, where 1 is run-length coding; bytes 8 to
    // 11 are the height, and four times 0xFF is -1, a bitmap stored from the top down.
    const Case cases[] = {
        {"core header", [](uint8_t* d) { d[0] = 12; }},
        {"compressed", [](uint8_t* d) { d[16] = 1; }},
        {"negative height", [](uint8_t* d) { d[8] = 0xFF, d[9] = 0xFF, d[10] = 0xFF, d[11] = 0xFF; }},
    };
    for (const Case& c : cases) {
        DibBlock bitmap = SolidPicture(2, 2, 'k', Form::Palette).picture;
        c.spoil(bitmap.Data());
        CClipDIB2 clip;
        EXPECT_EQ(clip.SetFromDib(bitmap), 0) << c.name;
        EXPECT_FALSE(clip.HasPicture()) << c.name;
    }
    CClipDIB2 clip;
    EXPECT_EQ(clip.SetFromDib(DibBlock{}), 0);
}

// Percentages from 1 to 100 are taken and the others refused, even if only one of the two is
// wrong. 33 % of 200 x 100 is 66 x 33, so the far corner is (86, 53); after a refusal the
// rectangle is still (20, 20, 220, 120).
TEST(CClipDIB2Geometry, SetScaleResults)
{
    struct Case {
        int px, py;
        bool done;
        RECT rect;
    };
    // A 200 x 100 picture at (20, 20).
    const Case cases[] = {
        {50, 100, 1, {20, 20, 120, 120}},  {100, 100, 1, {20, 20, 220, 120}}, {1, 1, 1, {20, 20, 22, 21}},
        {33, 33, 1, {20, 20, 86, 53}},     {0, 50, 0, {20, 20, 220, 120}},    {120, 50, 0, {20, 20, 220, 120}},
        {101, 100, 0, {20, 20, 220, 120}}, {50, 0, 0, {20, 20, 220, 120}},    {-5, 50, 0, {20, 20, 220, 120}},
    };
    for (const Case& c : cases) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(SolidPicture(200, 100)), 1);
        EXPECT_EQ(clip.SetScale(c.px, c.py), c.done ? ClipResult{} : ClipProblem::ArgumentRefused)
            << c.px << " x " << c.py;
        EXPECT_EQ(clip.ImageRect(), c.rect)
            << c.px << " x " << c.py << ": have " << Describe(clip.ImageRect()) << ", want " << Describe(c.rect);
    }
}

// Scaling twice by 50 % must still give 100 x 50 and not 50 x 25, because the percentage applies
// to the natural size and not to the rectangle last shown. The corner (7, 9) stays, so the far
// corner is (107, 59).
TEST(CClipDIB2Geometry, ScaleIsTakenFromTheNaturalSizeAndKeepsTheCorner)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(200, 100)), 1);
    clip.MoveTo(7, 9);
    ASSERT_TRUE(clip.SetScale(50, 50));
    ASSERT_TRUE(clip.SetScale(50, 50));
    EXPECT_EQ(clip.ImageRect(), (RECT{7, 9, 107, 59}));
}

// The rectangle is half open: in (20, 20, 30, 25) the last column that hits is 29 and the last row
// 24.
TEST(CClipDIB2Geometry, HitTestExcludesRightAndBottomEdges)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(10, 5)), 1);  // (20, 20, 30, 25)
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{20, 20, true}, {29, 24, true}, {30, 20, false}, {20, 25, false}, {19, 22, false}, {25, 19, false}};
    for (const auto& c : cases)
        EXPECT_EQ(clip.HitTest(c.x, c.y), c.hit) << "(" << c.x << ", " << c.y << ")";
}

// At 50 % width the rectangle is 5 x 5 at (20, 20). OffsetBy adds to the corner, giving (-10, 24),
// and may make it negative; MoveTo sets it outright. The version is read after the scaling, so it
// shows that neither the moves nor Realize counts as a change.
TEST(CClipDIB2Geometry, MovesKeepTheSizeAndLeaveTheDisplayAlone)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(10, 5)), 1);
    ASSERT_TRUE(clip.SetScale(50, 100));
    const uint64_t version = clip.DisplayVersion();
    clip.OffsetBy(-30, 4);
    EXPECT_EQ(clip.ImageRect(), (RECT{-10, 24, -5, 29}));
    clip.MoveTo(100, 200);
    EXPECT_EQ(clip.ImageRect(), (RECT{100, 200, 105, 205}));
    EXPECT_TRUE(clip.Realize(nullptr));
    EXPECT_EQ(clip.DisplayVersion(), version);
}

// Removing a pattern that is not there counts as success, yet the display version must stay, since
// nothing on show has changed.
TEST(CClipDIB2Pattern, SevenWithoutAPatternChangesNothing)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(5, 5)), 1);
    const uint64_t version = clip.DisplayVersion();
    EXPECT_TRUE(clip.SetPattern(kNoWatermark));
    EXPECT_FALSE(clip.PatternOn());
    EXPECT_EQ(clip.PatternNumber(), kNoWatermark);
    EXPECT_EQ(clip.DisplayVersion(), version);
}

// The pattern lives in a block of its own. The picture bytes are saved first and compared last to
// prove that neither setting nor removing a watermark writes into the picture.
TEST(CClipDIB2Pattern, SettingAndRemovingAPatternChangesTheDisplayEachTime)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(5, 5)), 1);
    const std::vector<uint8_t> picture = Bytes(clip.Dib());
    const uint64_t plain = clip.DisplayVersion();

    ASSERT_TRUE(clip.SetPattern(3));
    EXPECT_TRUE(clip.PatternOn());
    EXPECT_EQ(clip.PatternNumber(), 3);
    ASSERT_FALSE(clip.Pattern().IsNull());
    EXPECT_EQ(DibGetWidth(clip.Pattern().Data()), 8);  // a row stride of the picture, whole tiles
    EXPECT_EQ(DibGetHeight(clip.Pattern().Data()), 8);
    const uint64_t patterned = clip.DisplayVersion();
    EXPECT_NE(patterned, plain);

    EXPECT_TRUE(clip.SetPattern(kNoWatermark));
    EXPECT_FALSE(clip.PatternOn());
    EXPECT_TRUE(clip.Pattern().IsNull());
    EXPECT_NE(clip.DisplayVersion(), patterned);
    EXPECT_EQ(Bytes(clip.Dib()), picture);
}

// A copy takes over the scale, the watermark and the palette but not the position: it starts at
// (20, 20) wherever the source lies. The 40 x 20 source at 25 % by 50 % is shown as 10 x 10, so
// the copy covers (20, 20, 30, 30).
TEST(CClipDIB2Copy, PlacementSizeAndWatermarkFollowTheSource)
{
    struct Case {
        const char* name;
        int moveX, moveY, scaleX, scaleY, pattern;
        RECT want;
    };
    // A 40 x 20 source.
    const Case cases[] = {
        {"natural size, moved", 150, 90, 100, 100, kNoWatermark, {20, 20, 60, 40}},
        {"half width", 3, 4, 50, 100, kNoWatermark, {20, 20, 40, 40}},
        {"shrunk, watermarked", 0, 0, 25, 50, 2, {20, 20, 30, 30}},
        {"left of the card", -70, 300, 100, 100, 5, {20, 20, 60, 40}},
    };
    for (const Case& c : cases) {
        CClipDIB2 source;
        ASSERT_EQ(source.Adopt(SolidPicture(40, 20)), 1);
        source.MoveTo(c.moveX, c.moveY);
        ASSERT_TRUE(source.SetScale(c.scaleX, c.scaleY));
        source.SetPattern(c.pattern);
        CPalette screen;

        // Realize comes before CopyFrom so that there is a screen palette to pass on. The copy
        // hands back the same address, not an equal palette, so the palette must live as long as
        // either clip may use it.
        ASSERT_TRUE(source.Realize(&screen));
        CClipDIB2 copy;
        ASSERT_TRUE(copy.CopyFrom(&source)) << c.name;
        EXPECT_EQ(copy.ImageRect(), c.want) << c.name << ": have " << Describe(copy.ImageRect());
        EXPECT_EQ(copy.PatternNumber(), c.pattern) << c.name;
        EXPECT_EQ(copy.PatternOn(), c.pattern != kNoWatermark) << c.name;
        EXPECT_EQ(copy.DisplayPalette(), &screen) << c.name;
        EXPECT_EQ(copy.Width(), 40);
        EXPECT_EQ(copy.Kind(), source.Kind());
        EXPECT_EQ(Bytes(copy.Dib()), Bytes(source.Dib())) << c.name;
    }
}

// On a palette picture Invert changes the colour table and MirrorLeftRight the pixels, so the two
// together reach both parts of a block that a copy could wrongly share with its source.
TEST(CClipDIB2Copy, TheCopyOwnsItsPixels)
{
    CClipDIB2 source;
    ASSERT_EQ(source.Adopt(GridPicture({"rg", "b."}, Form::Palette)), 1);
    const std::vector<uint8_t> before = Bytes(source.Dib());
    CClipDIB2 copy;
    ASSERT_TRUE(copy.CopyFrom(&source));
    ASSERT_TRUE(copy.Invert());
    ASSERT_TRUE(copy.MirrorLeftRight());
    EXPECT_EQ(Bytes(source.Dib()), before);
    EXPECT_NE(Bytes(copy.Dib()), before);
}

// The copy holds a picture beforehand, which must be gone after the failed CopyFrom. A null source
// gives the same answer as an empty one.
TEST(CClipDIB2Copy, AnEmptySourceGivesAnEmptyCopy)
{
    CClipDIB2 empty;
    CClipDIB2 copy;
    ASSERT_EQ(copy.Adopt(SolidPicture(3, 3)), 1);
    EXPECT_EQ(copy.CopyFrom(&empty), ClipProblem::NoPicture);
    EXPECT_FALSE(copy.HasPicture());
    EXPECT_EQ(copy.CopyFrom(nullptr), ClipProblem::NoPicture);
}

// The '.' cell is transparent, so there is a mask to keep. The pattern is set before the snapshots
// are taken; the later change of version can then come only from Invert.
TEST(CClipDIB2Operations, ColourOperationsChangeThePictureAndKeepMaskAndPattern)
{
    for (Form form : {Form::TrueColour, Form::Palette}) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(GridPicture({"r.", "gb"}, form)), 1);
        ASSERT_TRUE(clip.SetPattern(1));
        ASSERT_NE(clip.ShownMask(), nullptr);
        const std::vector<uint8_t> mask = Bytes(*clip.ShownMask());
        const std::vector<uint8_t> pattern = Bytes(clip.Pattern());
        const std::vector<uint8_t> picture = Bytes(clip.Dib());
        const uint64_t version = clip.DisplayVersion();

        ASSERT_TRUE(clip.Invert());
        EXPECT_NE(Bytes(clip.Dib()), picture);
        EXPECT_EQ(Bytes(*clip.ShownMask()), mask);
        EXPECT_EQ(Bytes(clip.Pattern()), pattern);
        EXPECT_TRUE(clip.PatternOn());
        EXPECT_NE(clip.DisplayVersion(), version);
        if (form == Form::Palette) {
            // The palette follows the inverted table: red became cyan.
            const PaletteEntry red = clip.DibPalette()->Entries()[0];
            EXPECT_EQ((std::vector<int>{red.red, red.green, red.blue}), (std::vector<int>{0, 255, 255}));
        }
    }
}

TEST(CClipDIB2Operations, GradationWorksOnTrueColourOnlyAndRefusesQuietly)
{
    CClipDIB2 palette;
    MessageLog log;
    log.Attach(palette);
    ASSERT_EQ(palette.Adopt(SolidPicture(4, 4, 'r', Form::Palette)), 1);
    EXPECT_EQ(palette.Gradation(GradationDirection::Columns, GradationShape::Rising, 150, 50, 1, {}),
              ClipProblem::NeedsTrueColour);

    CClipDIB2 clip;
    log.Attach(clip);
    ASSERT_EQ(clip.Adopt(SolidPicture(4, 4, 'r')), 1);
    const uint64_t version = clip.DisplayVersion();
    // A direction or shape number no card holds is refused where the stored numbers are read.
    const PictureLimits limits{282, 410};
    EXPECT_EQ(ApplyPictureEdit(clip, {PictureEditKind::Gradation, {4, 0, 150, 50, 1, 1, 1, 1}}, limits),
              ClipProblem::ArgumentRefused);
    EXPECT_EQ(ApplyPictureEdit(clip, {PictureEditKind::Gradation, {0, -1, 150, 50, 1, 1, 1, 1}}, limits),
              ClipProblem::ArgumentRefused);
    EXPECT_EQ(clip.Gradation(GradationDirection::Columns, GradationShape::Rising, 150, 50, 0, {}),
              ClipProblem::ArgumentRefused);
    EXPECT_EQ(clip.DisplayVersion(), version);
    EXPECT_TRUE(log.texts.empty());

    // A constant factor of 50 % halves the red channel.
    ASSERT_TRUE(ApplyPictureEdit(clip, {PictureEditKind::Gradation, {0, 0, 50, 50, 1, 1, 1, 1}}, limits));
    // Pixels are stored blue, green, red, so byte 2 is red: 50 % of 255 is 127.5, cut to 127.
    EXPECT_EQ(DibGetBits(clip.Dib().Data())[2], 127);
    EXPECT_NE(clip.DisplayVersion(), version);
}

// The rows differ from their own reflection, so a step left undone would show in the bytes. The
// mask must turn with the picture: 'rg.' becomes '.gr', which moves the transparent cell to the
// left.
TEST(CClipDIB2Operations, MirrorTwiceRestoresPictureAndMask)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(GridPicture({"rg.", "b.y"})), 1);
    const std::vector<uint8_t> picture = Bytes(clip.Dib());
    ASSERT_NE(clip.ShownMask(), nullptr);
    const std::vector<uint8_t> mask = Bytes(*clip.ShownMask());
    ASSERT_TRUE(clip.MirrorLeftRight());
    EXPECT_NE(Bytes(*clip.ShownMask()), mask);
    ASSERT_TRUE(clip.FlipUpDown());
    ASSERT_TRUE(clip.FlipUpDown());
    ASSERT_TRUE(clip.MirrorLeftRight());
    EXPECT_EQ(Bytes(clip.Dib()), picture);
    EXPECT_EQ(Bytes(*clip.ShownMask()), mask);
}

TEST(CClipDIB2Operations, TrapezoidRefusalsChangeNothingAndSayNothing)
{
    const struct {
        int rate, side;
    } refused[] = {{0, 1}, {100, 1}, {-3, 2}, {50, 0}, {50, 5}};
    for (const auto& c : refused) {
        CClipDIB2 clip;
        MessageLog log;
        log.Attach(clip);
        ASSERT_EQ(clip.Adopt(SolidPicture(8, 8)), 1);
        const uint64_t version = clip.DisplayVersion();
        // The edge arrives as the number a card stores, refused where it is read.
        EXPECT_EQ(ApplyPictureEdit(clip, {PictureEditKind::Trapezoid, {c.rate, c.side}}, {282, 410}),
                  ClipProblem::ArgumentRefused)
            << c.rate << ", " << c.side;
        EXPECT_EQ(clip.DisplayVersion(), version);
        EXPECT_TRUE(log.texts.empty());
    }
}

// The trapezoid keeps the 8 x 8 outline and hides the cut corners through the mask instead of
// making the rectangle smaller. The watermark must survive with its number.
TEST(CClipDIB2Operations, TrapezoidHidesTheCutCornersAndMakesThePatternAgain)
{
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(8, 8)), 1);
    ASSERT_TRUE(clip.SetPattern(6));
    ASSERT_TRUE(clip.Trapezoid(50, TrapezoidEdge::Top));
    EXPECT_EQ(clip.ImageRect(), (RECT{20, 20, 28, 28}));
    EXPECT_TRUE(clip.PatternOn());
    EXPECT_EQ(clip.PatternNumber(), 6);
    // Top row (DIB row 7) is narrowed: its first column is now transparent.
    ASSERT_NE(clip.ShownMask(), nullptr) << "the cut corners need a mask";
    const uint8_t* mask = DibGetBits(clip.ShownMask()->Data());
    EXPECT_EQ(mask[DibRowStride(8) * 7], 0);
    EXPECT_EQ(mask[0], 255);
}

// A turned picture can outgrow the card, so Rotate also gets the limits and must fit the display
// into them, keeping the corner at (15, 25). A 400 x 30 picture turned by 90 degrees is 400 high
// and has to come down to 282. The 600 x 40 picture at 40 % needs only about 181 x 181 after 45
// degrees.
TEST(CClipDIB2Operations, RotationKeepsTheDisplayWithinTheLimits)
{
    struct Case {
        const char* name;
        int width, height, scale, angle;
        int limitWidth, limitHeight;
    };
    const Case cases[] = {
        {"wide picture, vertical card", 500, 20, 100, 0, 282, 410},
        {"turned upright, horizontal card", 20, 20, 100, 90, 410, 282},
        {"tall after turning", 400, 30, 100, 90, 282, 282},
        {"already shown small", 600, 40, 40, 45, 282, 410},
    };
    for (const Case& c : cases) {
        CClipDIB2 clip;
        ASSERT_EQ(clip.Adopt(SolidPicture(c.width, c.height)), 1);
        clip.MoveTo(15, 25);
        ASSERT_TRUE(clip.SetScale(c.scale, c.scale));
        ASSERT_TRUE(clip.Rotate(100, c.angle, true, c.limitWidth, c.limitHeight)) << c.name;
        const RECT& rc = clip.ImageRect();
        EXPECT_EQ(rc.left, 15) << c.name;
        EXPECT_EQ(rc.top, 25) << c.name;
        EXPECT_LE(rc.right - rc.left, c.limitWidth) << c.name << ": " << Describe(rc);
        EXPECT_LE(rc.bottom - rc.top, c.limitHeight) << c.name << ": " << Describe(rc);
        EXPECT_GT(rc.right - rc.left, 0) << c.name;
        EXPECT_EQ(clip.Width(), DibGetWidth(clip.Dib().Data())) << c.name;
        EXPECT_EQ(clip.Height(), DibGetHeight(clip.Dib().Data())) << c.name;
        if (const DibBlock* mask = clip.ShownMask()) {
            EXPECT_EQ(clip.Height(), DibGetHeight(mask->Data())) << c.name;
        }
    }
}

TEST(CClipDIB2Operations, AnEmptyClipRefusesEveryOperationQuietly)
{
    CClipDIB2 clip;
    MessageLog log;
    log.Attach(clip);
    // The braces build the whole list first, so all six operations have run on the empty clip
    // before the first result is checked.
    for (const ClipResult result :
         {clip.ToGrayscale(), clip.Brightness(120), clip.MirrorLeftRight(), clip.Trapezoid(50, TrapezoidEdge::Top),
          clip.Rotate(100, 30, true, 282, 410), clip.SetPattern(2)})
        EXPECT_EQ(result, ClipProblem::NoPicture);
    EXPECT_EQ(clip.Realize(nullptr), ClipProblem::NoPicture);
    EXPECT_TRUE(log.texts.empty());
}

namespace {

// A white true-colour canvas.
DibBlock WhiteCanvas(uint32_t width, uint32_t height)
{
    DibBlock canvas = DibNew24(width, height);
    // The fill starts behind the header and runs to the end of the block, so the header stays
    // intact and the padding at the row ends becomes white too.
    std::fill(DibGetBits(canvas.Data()), canvas.Data() + canvas.Size(), uint8_t{255});
    return canvas;
}

// The canvas as rows of picture characters, top row first; '_' for white.
std::vector<std::string> ReadCanvas(const DibBlock& canvas, const std::string& alphabet)
{
    const uint8_t* dib = canvas.Data();
    const int32_t width = DibGetWidth(dib);
    const int32_t height = DibGetHeight(dib);
    const size_t stride = DibRowStride(3 * static_cast<size_t>(width));
    std::vector<std::string> rows;
    for (int32_t y = 0; y < height; ++y) {
        std::string row;
        for (int32_t x = 0; x < width; ++x) {
            // Row 0 of the text is the top one, which a bitmap stores last, hence height - 1 - y.
            // The bytes come as blue, green, red and are turned round for the Colour.
            const uint8_t* px =
                DibGetBits(dib) + stride * static_cast<size_t>(height - 1 - y) + 3 * static_cast<size_t>(x);
            const cliptest::Colour colour{px[2], px[1], px[0]};
            // '?' marks a colour that is neither white nor in the alphabet, so a blended or wrong
            // pixel fails the comparison visibly. A letter of the alphabet wins over '_'.
            char seen = colour == cliptest::Colour{255, 255, 255} ? '_' : '?';
            for (char c : alphabet)
                if (cliptest::CharColour(c) == colour)
                    seen = c;
            row += seen;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(CClipDIB2Composite, PaintsIntoItsRectangleScaledAsTheScreenShowsIt)
{
    struct Case {
        const char* name;
        int x, y, scale;
        std::vector<std::string> want;
    };
    const std::vector<std::string> picture = {"abc.", "efgh", "ijkl", "mnop"};
    const std::string alphabet = "abcdefghijklmnop";
    // At 50 % the 4 x 4 picture shrinks to its columns and rows 0 and 2, which gives 'ac' over
    // 'ik'. At (-1, -2) the first visible cell is column 1 of row 2, the 'j'. At x = 6 the clip
    // lies just beyond the last column, 5; painting nothing still counts as success.
    const Case cases[] = {
        {"natural size", 1, 0, 100, {"_abc__", "_efgh_", "_ijkl_", "_mnop_", "______"}},
        {"shown at 50 %: every second column and row, as the screen shows it",
         0,
         0,
         50,
         {"ac____", "ik____", "______", "______", "______"}},
        {"past the left and top edges", -1, -2, 100, {"jkl___", "nop___", "______", "______", "______"}},
        {"wholly outside", 6, 0, 100, std::vector<std::string>(5, "______")},
    };
    for (Form form : {Form::TrueColour, Form::Palette})
        for (const Case& c : cases) {
            CClipDIB2 clip;
            ASSERT_EQ(clip.Adopt(GridPicture(picture, form)), 1);
            clip.MoveTo(c.x, c.y);
            ASSERT_TRUE(clip.SetScale(c.scale, c.scale));
            DibBlock canvas = WhiteCanvas(6, 5);
            EXPECT_EQ(clip.Composite(CPalette{}, canvas), 1) << c.name;
            EXPECT_EQ(ReadCanvas(canvas, alphabet), c.want) << c.name;
        }
}

TEST(CClipDIB2Composite, WatermarkRowsCountFromTheBottom)
{
    // Pattern 0 shows the tile rows 0 and 2, counted from the bottom of both blocks (on screen
    // the same clip shows the other rows, being matched from the top).
    CClipDIB2 clip;
    ASSERT_EQ(clip.Adopt(SolidPicture(4, 5, 'r')), 1);
    ASSERT_TRUE(clip.SetPattern(0));
    clip.MoveTo(0, 0);
    DibBlock canvas = WhiteCanvas(4, 5);
    ASSERT_EQ(clip.Composite(CPalette{}, canvas), 1);
    // Row 4 from the bottom begins the four-row tile again, so rows 0, 2 and 4 are painted and the
    // top line is filled like the bottom one.
    EXPECT_EQ(ReadCanvas(canvas, "r"), (std::vector<std::string>{"rrrr", "____", "rrrr", "____", "rrrr"}));

    ASSERT_TRUE(clip.SetPattern(kNoWatermark));
    // A fresh canvas is needed: the rows painted in the first pass would otherwise already hold
    // the colour that this pass has to put there.
    DibBlock plain = WhiteCanvas(4, 5);
    ASSERT_EQ(clip.Composite(CPalette{}, plain), 1);
    EXPECT_EQ(ReadCanvas(plain, "r"), std::vector<std::string>(5, "rrrr"));
}
