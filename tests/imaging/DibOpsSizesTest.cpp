// Every pixel operation on every small size, both pixel forms: results keep their sizes and,
// under the sanitizers, nothing is read or written outside a block.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PictureOpsFixture.h"
#include "imaging/DibColorOps.h"
#include "imaging/DibComposite.h"
#include "imaging/DibGradation.h"
#include "imaging/DibMirror.h"
#include "imaging/DibRotate.h"
#include "imaging/DibTrapezoid.h"
#include "imaging/DibWatermark.h"

namespace {
// Gives operations with different parameters one signature, so a single loop can run them. Lambdas
// in the table fix the extra arguments; functions that take just a block are stored directly.
struct SameSizeOp {
    const char* name;
    std::function<DibBlock(const DibBlock&)> run;
};

// Belongs here only if the result has the same byte size as the input. Operations that crop, or
// that draw on another canvas, are exercised separately in the test below.
const SameSizeOp kSameSizeOps[] = {
    {"grayscale", DibGrayscale},
    {"brightness", [](const DibBlock& b) { return DibBrightness(b, 200); }},
    {"contrast", [](const DibBlock& b) { return DibContrast(b, 0); }},
    {"invert", DibInvert},
    {"colorize", [](const DibBlock& b) { return DibColorize(b, 100); }},
    {"sepia", DibSepia},
    {"gold", DibGold},
    {"copper", DibCopper},
    {"rgb shift", DibShiftRGB},
    {"mirror", DibMirrorLR},
    {"flip", DibMirrorUD},
    {"trapezoid top", [](const DibBlock& b) { return DibTrapezoid(b, 1, TrapezoidEdge::Top); }},
    {"trapezoid left", [](const DibBlock& b) { return DibTrapezoid(b, 99, TrapezoidEdge::Left); }},
    {"trapezoid right", [](const DibBlock& b) { return DibTrapezoid(b, 50, TrapezoidEdge::Right); }},
};

// Colours vary with both column and row, and the remainders keep each channel within a byte: row 6
// gives 546 % 256 = 34 for green.
DibBlock Noise(int w, int h)
{
    return MakeTrueColour(w, h, [](int x, int r) { return Rgb{(x * 37) % 256, (r * 91) % 256, (x + r) % 256}; });
}

// The remainder by 4 keeps each index inside the four-entry table.
DibBlock PaletteNoise(int w, int h)
{
    return MakePalette(w, h, {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {9, 9, 9}},
                       [](int x, int r) { return static_cast<uint8_t>((x + 2 * r) % 4); });
}
}  // namespace

TEST(DibOpsOnSmallSizes, KeepSizesInBothForms)
{
    // Starts at 0 so that empty pictures are covered. Widths 0 to 6 also pass through each
    // possible amount of row padding, from 0 to 3 bytes, in both pixel forms.
    for (int w = 0; w <= 6; ++w)
        for (int h = 0; h <= 6; ++h)
            for (const bool palette : {false, true}) {
                const DibBlock picture = palette ? PaletteNoise(w, h) : Noise(w, h);
                const std::string where =
                    std::to_string(w) + "x" + std::to_string(h) + (palette ? " palette" : " true colour");
                for (const auto& op : kSameSizeOps) {
                    const DibBlock result = op.run(picture);
                    ASSERT_TRUE(result) << op.name << ' ' << where;
                    EXPECT_EQ(result.Size(), picture.Size()) << op.name << ' ' << where;
                }
                // The palette test sits in the loop condition, so gradation runs on true-colour
                // pictures only. Numbers 0 to 3 must convert to a value, since the results are
                // dereferenced unchecked.
                for (int direction = 0; !palette && direction < 4; ++direction) {
                    for (int shape = 0; shape < 4; ++shape)
                        EXPECT_EQ(DibGradation(picture, *GradationDirectionFromNumber(direction),
                                               *GradationShapeFromNumber(shape), 200, 0, 20, {})
                                      .Size(),
                                  picture.Size())
                            << "gradation " << direction << ',' << shape << ' ' << where;
                }
                for (int type = 0; type <= 7; ++type)
                    EXPECT_TRUE(DibWatermarkPattern(picture, type)) << "pattern " << where;

                // A fully shown mask of the picture's own size, shared by the rotations and the
                // compositing below.
                const DibBlock mask = MakePalette(w, h, {}, [](int, int) { return uint8_t{255}; });
                for (const int angle : {-180, -45, 0, 1, 90, 135, 180}) {
                    const MaskedPicture r = DibRotateMasked(picture, mask, CPalette{}, 100, angle, true);
                    ASSERT_TRUE(r.picture) << "rotate " << angle << ' ' << where;
                    // Rotation may change the size, so picture and mask are compared with each
                    // other and not with the input.
                    EXPECT_EQ(DibGetWidth(r.picture.Data()), DibGetWidth(r.mask.Data())) << where;
                    EXPECT_EQ(DibGetHeight(r.picture.Data()), DibGetHeight(r.mask.Data())) << where;
                }
                // Targets hang over the top left, hang over the bottom right, miss the canvas on
                // the left, stretch far beyond it, and run backwards with right below left. With w
                // or h at 0 the first two are empty.
                for (const RECT rect : {RECT{-3, -3, w - 3, h - 3}, RECT{2, 2, 2 + w, 2 + h}, RECT{-9, 0, -1, 4},
                                        RECT{0, 0, 100, 100}, RECT{5, 5, 1, 1}}) {
                    // A fresh canvas for each rectangle keeps the cases independent. The call must
                    // report 1 even where no pixel can land on the canvas.
                    DibBlock canvas = MakeSolid(4, 3, {255, 255, 255});
                    const CompositeClip clip{&picture, &mask, nullptr, nullptr, rect};
                    EXPECT_EQ(DibCompositeClip(canvas, clip, CPalette{}), 1) << where;
                }
            }
}
